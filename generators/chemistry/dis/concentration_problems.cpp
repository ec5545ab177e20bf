// Types 1, 2 and 3: solutions in water. Percentage by mass, grams per
// litre and density; molarity, molality, mole fraction and purity of an
// acid or a base; dilution of a commercial concentrated solution.
#include <string>

#include "core/generator_params.h"
#include "core/modules/generator_services.h"
#include "generators/chemistry/dis/dis_module.h"
#include "generators/chemistry/dis/dis_text.h"
#include "generators/chemistry/dis/solution_densities.h"
#include "generators/common/facts/water.h"
#include "platform/random_stream.h"

namespace dis {
namespace {

using Densidad = double (*)(double);

struct SolutoMasico {
  const char* clave;
  Densidad densidad;
};

constexpr SolutoMasico kSolutosMasicos[10] = {
    {"N_NaCl", DensidadNaCl},       {"N_azucar", DensidadSacarosa}, {"N_glucosa", DensidadGlucosa},
    {"N_NH3", DensidadNH3},         {"N_HNO3", DensidadHNO3},       {"N_HCl_ac", DensidadHCl},
    {"N_H2SO4", DensidadH2SO4},     {"N_NaOH", DensidadNaOH},       {"N_KOH", DensidadKOH},
    {"N_CH3COOH", DensidadVinagre},
};

struct AcidoBase {
  const char* clave;
  double masaMolar;
  const char* masas;
  Densidad densidad;
  double maximo;          // the greatest percentage by mass a solution can reach
  const char* formula;    // markup: "H_2SO_4"
  const char* comercial;  // the name of what is sold, where it is not the solute's
};

// Sulfurous acid holds a few per cent of SO2 at most, aluminium hydroxide
// does not dissolve, and phosphonic acid has no tabulated densities:
// hydrobromic, perchloric and acetic acid stand in their rows. A gas
// dissolved in water (HCl, HBr, NH3) and the acids are sold as solutions,
// so a commercial sample of them is a solution of a percentage by mass;
// the hydroxides are solids that come impure.
constexpr AcidoBase kAcidosBases[10] = {
    {"NTS_H2SO4", 98, "H=1    S=32    O=16", DensidadH2SO4, 50, "H_2SO_4", nullptr},
    {"NTS_H3PO4", 98, "H=1    P=31    O=16", DensidadH3PO4, 50, "H_3PO_4", nullptr},
    {"NTS_HBr", 81, "H=1    Br=80", DensidadHBr, 48, "HBr", "N_HBr_ac"},
    {"N_CH3COOH", 60, "H=1    C=12    O=16", DensidadVinagre, 50, "CH_3COOH", nullptr},
    {"NTS_HNO3", 63, "H=1    N=14    O=16", DensidadHNO3, 50, "HNO_3", nullptr},
    {"N_HCl_ac", 36.5, "H=1    Cl=35&.5", DensidadHCl, 37, "HCl", nullptr},
    {"N_NaOH", 40, "Na=23    O=16    H=1", DensidadNaOH, 50, "NaOH", nullptr},
    {"N_KOH", 56.1, "K=39&.1   O=16    H=1", DensidadKOH, 50, "KOH", nullptr},
    {"NTS_HClO4", 100.5, "H=1    Cl=35&.5    O=16", DensidadHClO4, 50, "HClO_4", nullptr},
    {"N_NH3", 17, "N=14    H=1", DensidadNH3, 30, "NH_3", "N_NH3_ac"},
};

// The purity of a commercial sample, in %: a solution's strength within
// its commercial grades; a solid hydroxide from 10 to 95 %.
struct Riqueza {
  double minimo, maximo;
};
Riqueza RiquezaComercial(const AcidoBase& fila) {
  if (const comun::quimica::DisolucionComercial* d =
          comun::quimica::DisolucionComercialDe(fila.formula))
    return {d->minimo, d->maximo};
  return {10, 95};
}

// The names of a table, all looked up on every generation.
template <typename Fila, size_t N>
void Nombres(const Fila (&tabla)[N], std::string (&nombres)[N]) {
  for (size_t i = 0; i < N; ++i) nombres[i] = T(tabla[i].clave);
}

// The atomic masses of the solute, and those of water where the problem
// asks for the mole fraction: no element the problem does not hold.
std::string LineaMasas(const AcidoBase& fila, bool agua = false) {
  const std::string masas = fila.masas;
  const bool conOxigeno = masas.find("O=") != std::string::npos;
  return "&+I" + T("Masas_atomicas") + " &-I(g/mol)" + ":  " + masas +
         (agua && !conOxigeno ? "    O=16" : "") + "&LF";
}

// A mass: one decimal above 1000 g, two up to it.
double RedondearMasa(double m) {
  const double r = R(m, -3);
  return r > 1000 ? R(r, -2) : r;
}

}  // namespace

void ProblemaConcentracionMasica() {
  if (RamaCatalogo("3", "770", "T_Disoluciones", "020")) return;
  ParametrosGenerador& g = Generador();
  const int v = Forma(7);
  std::string nombres[10];
  Nombres(kSolutosMasicos, nombres);
  const int s = AEntero(1, 10);
  const double ms = A(5, 90, 1);
  const double k = A(3, 8, 1);
  const double c = A(50, 99, 1);
  const double mdt = k * ms + c;
  const double md = mdt + ms;
  const double TPS = R(ms / md * 100, -3);
  // The density as the statement shows it gives the volume, so that the
  // volume follows from the printed data.
  const double DEN = R(kSolutosMasicos[s - 1].densidad(TPS), -4);
  const double VD = static_cast<int>(md / DEN + 0.5);
  const double GL = R(ms / VD * 1000, -3);

  const std::string a1 = "&SP=10:&+Ba)&-B ", b5 = "     &+Bb)&-B ", b7 = "       &+Bb)&-B ",
                    gap = "    ";
  auto gramos = [](double x) { return FN(x) + "& g"; };
  auto porcentaje = [](double x) { return FN(x) + "& %"; };
  auto gl = [](double x) { return FN(x) + "& g/L"; };
  static constexpr const char* kClaves[8] = {"",
                                             "TPS_de_MS_MDT",
                                             "MS_MDT_de_MD_TPS",
                                             "MS_MDT_MD_GL_de_VD_TPS_DEN",
                                             "TPS_VD_GL_de_MS_MDT_DEN",
                                             "MD_MDT_de_MS_TPS",
                                             "MS_TPS_de_VD_GL_DEN",
                                             "TPS_GL_de_MS_MDT_VD"};
  std::string sol;
  switch (v) {
    case 1:
      sol = "&SP=10:" + porcentaje(TPS);
      break;
    case 2:
      sol = a1 + gramos(ms) + b5 + gramos(mdt);
      break;
    case 3: {
      // Worked from the printed volume, percentage and density.
      const double md3 = R(VD * DEN, -3);
      const double ms3 = R(md3 * TPS / 100, -3);
      sol = a1 + gramos(ms3) + gap + gramos(R(md3 - ms3, -3)) + gap + gramos(md3) + b7 +
            gl(R(DEN * TPS * 10, -3));
      break;
    }
    case 4:
      sol = a1 + FN(VD) + "& mL" + gap + porcentaje(TPS) + b7 + gl(GL);
      break;
    case 5: {
      // The solution's mass from the printed percentage.
      const double md5 = R(ms * 100 / TPS, -2);
      sol = a1 + gramos(R(md5 - ms, -2)) + b5 + gramos(md5);
      break;
    }
    case 6: {
      const double ms6 = R(GL * VD / 1000, -3);
      sol = a1 + gramos(ms6) + b7 + porcentaje(R(ms6 / (VD * DEN) * 100, -3));
      break;
    }
    default:
      sol = a1 + porcentaje(TPS) + b7 + gl(GL);
      break;
  }
  g.Enunciado = T(kClaves[v]) + ".&LF";
  g.Solucion = sol + "&LF";
  const std::string& ns = nombres[s - 1];
  g.Enunciado =
      RellenarMarcadores(g.Enunciado, {{"%DEN%", FN(DEN) + "& g/mL"},
                                       {"%GL%", gl(GL)},
                                       {"%MS%", gramos(ms)},
                                       {"%MDT%", gramos(mdt)},
                                       {"%MD%", gramos(md)},
                                       {"%NS%", ns},
                                       {"%TPS%", porcentaje(TPS)},
                                       {"%deNS%", PreposicionDe(ns, false)},
                                       {"%VD%", FN(VD) + "& mL"},
                                       {"%AAN_MD%", ArticuloIngles(md, true) + gramos(md)},
                                       {"%AAN_VD%", ArticuloIngles(VD, true) + FN(VD) + "& mL"}});
}

void ProblemaConcentracionMolar() {
  if (RamaCatalogo("3", "770", "T_Disoluciones", "040")) return;
  ParametrosGenerador& g = Generador();
  const int v = Forma(9);
  std::string nombres[10], comerciales[10];
  Nombres(kAcidosBases, nombres);
  for (size_t i = 0; i < 10; ++i)
    comerciales[i] = kAcidosBases[i].comercial ? T(kAcidosBases[i].comercial) : nombres[i];
  const int r = AEntero(1, 10);
  double V = A(200, 500, 5);
  if (Suceso(0.2)) V = A(500, 2000, 10);
  const AcidoBase& fila = kAcidosBases[r - 1];
  // The percentage of the solution, and the purity of the commercial sample
  // (drawn last, as always): in the forms about purity the sample's mass
  // goes into the solution's, so it must be richer than the solution, by 5
  // points; both are drawn again together until it is.
  const Riqueza riqueza = RiquezaComercial(fila);
  const bool disolucion = comun::quimica::DisolucionComercialDe(fila.formula) != nullptr;
  double w = 0, RIQ = 0;
  for (int intento = 0; intento == 0 || (intento < kMaxSorteos && v >= 7 && RIQ < w + 5);
       ++intento) {
    w = A(5, fila.maximo, 1);
    RIQ = A(10 * riqueza.minimo, 10 * riqueza.maximo, 1) / 10;
  }
  if (v >= 7 && RIQ < w + 5) {
    w = 5;
    RIQ = riqueza.maximo;
  }
  const std::string datos = LineaMasas(fila, v == 3 || v == 6);
  const std::string& ns = nombres[r - 1];
  const double M = fila.masaMolar;

  const double d = R(fila.densidad(w), -4);
  // The solution's mass is never printed: it stays the product of the
  // printed volume and density, so that the masses worked from it follow
  // from the data as printed.
  const double m = R(V * d, -3);
  const double ms = RedondearMasa(w * m / 100);
  const double mw = RedondearMasa(m - ms);
  const double n = ms / M;
  const double MLR = R(n / V * 1000, -3);
  const double MLL = R(n / mw * 1000, -3);
  // The mole fraction with three figures: a dilute solution's is a few
  // thousandths.
  auto fraccionMolar = [&](double agua) { return FN(Impreso(n / (agua / 18 + n), 3)); };
  const double MSIMP = R(ms / RIQ * 100, -3);

  auto gramos = [](double x) { return FN(x) + "& g"; };
  const std::string tMLR = FN(MLR) + "& mol/L", tMLL = FN(MLL) + "& mol/kg", tMS = gramos(ms),
                    tMDT = gramos(mw), tTPS = FN(w) + "& %", gap = "    ";
  // A commercial solution is "hydrobromic acid that is 48 % HBr by mass".
  static constexpr const char* kClavesDisolucion[3] = {
      "MLR_de_MSIMP_RIQ_CD_dis", "RIQ_de_MSIMP_VD_MLR_dis", "MSIMP_de_VD_MLR_RIQ_dis"};
  static constexpr const char* kClaves[10] = {"",
                                              "MLR_de_MS_VD",
                                              "MS_N_de_VD_MLR",
                                              "MLL_XS_de_MS_MDT",
                                              "MLR_MLL_TPS_de_MS_MDT_DEN",
                                              "MS_MDT_MLR_MLL_de_VD_TPS_DEN",
                                              "MDT_MLR_TPS_XS_de_MS_VD_DEN",
                                              "MLR_de_MSIMP_RIQ_CD",
                                              "RIQ_de_MSIMP_VD_MLR",
                                              "MSIMP_de_VD_MLR_RIQ"};
  // The mass of pure solute that the printed molarity gives: the answers
  // that start from the molarity are worked from it.
  const double msDeMLR = MLR * V / 1000 * M;
  std::string sol;
  switch (v) {
    case 1:
      sol = tMLR;
      break;
    case 2:
      sol = gramos(RedondearMasa(msDeMLR));
      break;
    case 3:
      sol = tMLL + gap + fraccionMolar(mw);
      break;
    case 4:
      sol = tMLR + gap + tMLL + gap + tTPS;
      break;
    case 5:
      sol = tMS + gap + tMDT + gap + tMLR + gap + tMLL;
      break;
    case 6:
      sol = tMDT + gap + tMLR + gap + tTPS + gap + fraccionMolar(mw);
      break;
    case 7:
      sol = tMLR;
      break;
    case 8:
      sol = FN(R(msDeMLR / MSIMP * 100, -2)) + "& %";
      break;
    default:
      sol = gramos(R(msDeMLR / RIQ * 100, -3));
      break;
  }
  g.Enunciado = T(v >= 7 && disolucion ? kClavesDisolucion[v - 7] : kClaves[v]) + ".&LF" + datos;
  g.Solucion = "&SP=10:" + sol + "&LF";
  g.Enunciado =
      RellenarMarcadores(g.Enunciado, {{"%VD%", FN(V) + "& mL"},
                                       {"%MS%", tMS},
                                       {"%NS%", ns},
                                       {"%deNS%", PreposicionDe(ns, false)},
                                       {"%MLR%", tMLR},
                                       {"%MDT%", tMDT},
                                       {"%DEN%", FN(d) + "& g/mL"},
                                       {"%TPS%", tTPS},
                                       {"%MSIMP%", gramos(MSIMP)},
                                       {"%RIQ%", FN(RIQ) + "& %"},
                                       {"%NSC%", comerciales[r - 1]},
                                       {"%FS%", fila.formula},
                                       {"%AAN_VD%", ArticuloIngles(V, true) + FN(V) + "& mL"}});
}

void ProblemaDilucionMezcla() {
  if (RamaCatalogo("3", "770", "T_Disoluciones", "060")) return;
  ParametrosGenerador& g = Generador();
  const int v = Forma(5);
  std::string nombres[10];
  Nombres(kAcidosBases, nombres);
  const int r = AEntero(1, 10);
  const AcidoBase& fila = kAcidosBases[r - 1];
  const std::string datos = LineaMasas(fila);
  const std::string& ns = nombres[r - 1];
  const double M = fila.masaMolar;

  const double VD1 = A(50, 900, 1) / 10;
  const double k = A(5, 10, 1);
  const double VD2 = R(k * VD1 + 8 * Rnd(), -1);
  A(100, 850, 5);  // a density, drawn as before; the fit gives it now
  const double f = A(10, 40, 1) / 10;
  // A commercial concentrated solution: 30 to 50 % where the solute allows
  // it, the last 5 % below its limit otherwise (ammonia 25 to 30 %), with
  // the density of that solution.
  const double alto = fila.maximo < 50 ? fila.maximo : 50;
  const double TPS1 = A(alto < 35 ? alto - 5 : 30, alto, 1);
  const double DEN1 = R(fila.densidad(TPS1), -4);
  const double DEN2 = (DEN1 * f + 1) / (f + 1);
  const double MD1 = R(DEN1 * VD1, -3);
  const double MD2 = R(DEN2 * VD2, -3);
  const double MS = R(MD1 * TPS1 / 100, -3);
  const double TPS2 = R(MS / MD2 * 100, -3);
  const double n = MS / M;
  const double MLR1 = R(n / VD1 * 1000, -3);
  const double MLR2 = R(n / VD2 * 1000, -3);

  // The answers are worked from the data as printed: the molarities and the
  // percentage of the dilution carry two decimals only.
  double respuesta = 0;
  std::string unidad = "& mL";
  static constexpr const char* kClaves[6] = {"",
                                             "MLR2_de_VD1_VD2_TPS1_DEN1",
                                             "MD1_de_ML2_VD2_TPS1",
                                             "VD1_de_MLR2_VD2_TPS1_DEN1",
                                             "VD1_de_MLR1_MLR2_VD2",
                                             "VD1_de_TPS1_DEN1_MD2_TPS2"};
  switch (v) {
    case 1:
      respuesta = MLR2;
      unidad = "& M";
      break;
    case 2:
      respuesta = R(MLR2 * VD2 / 1000 * M * 100 / TPS1, -3);
      unidad = "& g";
      break;
    case 3:
      respuesta = R(MLR2 * VD2 / 1000 * M * 100 / TPS1 / DEN1, -3);
      break;
    case 4:
      respuesta = R(MLR2 * VD2 / MLR1, -3);
      break;
    default:
      respuesta = R(MD2 * TPS2 / TPS1 / DEN1, -3);
      break;
  }
  g.Enunciado = T(kClaves[v]) + ".&LF";
  if (v <= 4) g.Enunciado += datos;
  g.Solucion = "&SP=10:" + FN(respuesta) + unidad + "&LF";
  g.Enunciado = RellenarMarcadores(g.Enunciado, {{"%MD2%", FN(MD2) + "& g"},
                                                 {"%NS%", ns},
                                                 {"%VD1%", FN(VD1) + "& mL"},
                                                 {"%VD2%", FN(VD2) + "& mL"},
                                                 {"%deNS%", PreposicionDe(ns, false)},
                                                 {"%TPS1%", FN(TPS1) + "& %"},
                                                 {"%TPS2%", FN(TPS2) + "& %"},
                                                 {"%DEN1%", FN(DEN1) + "& g/mL"},
                                                 {"%MLR1%", FN(MLR1) + "& M"},
                                                 {"%MLR2%", FN(MLR2) + "& M"}});
}

}  // namespace dis
