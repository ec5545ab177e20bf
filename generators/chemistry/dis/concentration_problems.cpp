// Types 1, 2 and 3: solutions in water. Percentage by mass, grams per
// litre and density; molarity, molality, mole fraction and purity of an
// acid or a base; dilution of a commercial concentrated solution.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "core/generator_params.h"
#include "core/modules/generator_services.h"
#include "core/modules/significant_figures.h"
#include "generators/chemistry/dis/dis_module.h"
#include "generators/chemistry/dis/dis_text.h"
#include "generators/chemistry/dis/solution_densities.h"
#include "generators/common/atomic_masses.h"
#include "generators/common/facts/water.h"
#include "platform/random_stream.h"

namespace dis {
namespace {

using Densidad = double (*)(double);

struct SolutoMasico {
  const char* clave;
  Densidad densidad;
  const char* acido;  // the aqueous acid's name, for a hydracid; null otherwise
};

// Hydrogen chloride is the gas weighed out; its aqueous solution is
// hydrochloric acid.
constexpr SolutoMasico kSolutosMasicos[10] = {
    {"N_NaCl", DensidadNaCl, nullptr},       {"N_azucar", DensidadSacarosa, nullptr},
    {"N_glucosa", DensidadGlucosa, nullptr}, {"N_NH3", DensidadNH3, nullptr},
    {"N_HNO3", DensidadHNO3, nullptr},       {"N_HCl", DensidadHCl, "N_HCl_ac"},
    {"N_H2SO4", DensidadH2SO4, nullptr},     {"N_NaOH", DensidadNaOH, nullptr},
    {"N_KOH", DensidadKOH, nullptr},         {"N_CH3COOH", DensidadVinagre, nullptr},
};

struct AcidoBase {
  const char* clave;
  Densidad densidad;
  double maximo;          // the greatest percentage by mass a solution can reach
  const char* formula;    // markup: "H_2SO_4"
  const char* comercial;  // the name of what is sold, where it is not the solute's
  const char* acido;      // the aqueous acid's name, for a hydracid; null otherwise
};

// Sulfurous acid holds a few per cent of SO2 at most, aluminium hydroxide
// does not dissolve, and phosphonic acid has no tabulated densities:
// hydrobromic, perchloric and acetic acid stand in their rows. A gas
// dissolved in water (HCl, HBr, NH3) and the acids are sold as solutions,
// so a commercial sample of them is a solution of a percentage by mass;
// the hydroxides are solids that come impure. The solute weighed out of a
// hydracid is the gas, hydrogen chloride or bromide; its solution is the
// acid.
constexpr AcidoBase kAcidosBases[10] = {
    {"NTS_H2SO4", DensidadH2SO4, 50, "H_2SO_4", nullptr, nullptr},
    {"NTS_H3PO4", DensidadH3PO4, 50, "H_3PO_4", nullptr, nullptr},
    {"NTS_HBr", DensidadHBr, 48, "HBr", "N_HBr_ac", "N_HBr_ac"},
    {"N_CH3COOH", DensidadVinagre, 50, "CH_3COOH", nullptr, nullptr},
    {"NTS_HNO3", DensidadHNO3, 50, "HNO_3", nullptr, nullptr},
    {"N_HCl", DensidadHCl, 37, "HCl", "N_HCl_ac", "N_HCl_ac"},
    {"N_NaOH", DensidadNaOH, 50, "NaOH", nullptr, nullptr},
    {"N_KOH", DensidadKOH, 50, "KOH", nullptr, nullptr},
    {"NTS_HClO4", DensidadHClO4, 50, "HClO_4", nullptr, nullptr},
    {"N_NH3", DensidadNH3, 30, "NH_3", "N_NH3_ac", nullptr},
};

// The commercial solution a row's solute is sold as (null for a solid),
// looked up once for the table.
const comun::quimica::DisolucionComercial* Comercial(const AcidoBase& fila) {
  static const std::vector<const comun::quimica::DisolucionComercial*> kComerciales = [] {
    std::vector<const comun::quimica::DisolucionComercial*> c;
    for (const AcidoBase& f : kAcidosBases)
      c.push_back(comun::quimica::DisolucionComercialDe(f.formula));
    return c;
  }();
  return kComerciales[static_cast<size_t>(&fila - kAcidosBases)];
}

// The purity of a commercial sample, in %: a solution's strength within
// its commercial grades, a hydroxide's purity as the solid is sold.
struct Riqueza {
  double minimo, maximo;
};
Riqueza RiquezaComercial(const AcidoBase& fila) {
  if (const comun::quimica::DisolucionComercial* d = Comercial(fila)) return {d->minimo, d->maximo};
  const comun::quimica::SolidoComercial* s = comun::quimica::SolidoComercialDe(fila.formula);
  return s ? Riqueza{s->minimo, s->maximo} : Riqueza{100, 100};
}

// A school makes up sodium or potassium hydroxide by dissolving the solid
// to a few mol/L at most: a form that dissolves one draws its percentage
// no higher than that of a solution of this molarity.
constexpr double kMolaridadAlDisolver = 5;  // mol/L

// The greatest percentage a form draws for a row: what the solution can
// reach, or for a solid dissolved in the problem the last whole percentage
// within kMolaridadAlDisolver (16 % for NaOH, 23 % for KOH), worked out
// once per row.
double PorcentajeMaximo(const AcidoBase& fila, bool disuelveSolido) {
  static const std::vector<double> kAlDisolver = [] {
    std::vector<double> m;
    for (const AcidoBase& f : kAcidosBases) {
      double w = f.maximo;
      if (comun::quimica::SolidoComercialDe(f.formula)) {
        while (w > 5 && w * 10 * f.densidad(w) / comun::MasaMolarDeFila(kAcidosBases, f) >
                            kMolaridadAlDisolver)
          --w;
      }
      m.push_back(w);
    }
    return m;
  }();
  return disuelveSolido ? kAlDisolver[static_cast<size_t>(&fila - kAcidosBases)] : fila.maximo;
}

// The names of a table, all looked up on every generation.
template <typename Fila, size_t N>
void Nombres(const Fila (&tabla)[N], std::string (&nombres)[N]) {
  for (size_t i = 0; i < N; ++i) nombres[i] = T(tabla[i].clave);
}

// The solution of a solute, with its article: the acid for a hydracid
// ("hydrochloric acid"), else "an aqueous solution of sodium chloride".
std::string DisolucionDe(const std::string& nombre, const char* acido) {
  return acido ? T(acido) : T("Disolucion_acuosa_de") + " " + nombre;
}

std::string Mayuscula(std::string texto) {
  if (!texto.empty())
    texto[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(texto[0])));
  return texto;
}

// The molar mass of a row's solute, g/mol, from the atomic masses the
// statement prints.
double MasaMolarDe(const AcidoBase& fila) {
  return comun::MasaMolarDeFila(kAcidosBases, fila);
}

// The atomic masses of the solute, and those of water where the problem
// asks for the mole fraction: no element the problem does not hold.
std::string LineaMasas(const AcidoBase& fila, bool agua = false) {
  return agua ? comun::LineaMasasAtomicas({fila.formula, "H_2O"})
              : comun::LineaMasasAtomicas({fila.formula});
}

// An amount a teacher would weigh out or make up: to 10 below 100, to 50
// from 100 up ("463" g of solution is "450" g).
double Redondeado(double x) {
  const double paso = x < 100 ? 10 : 50;
  const double r = std::round(x / paso) * paso;
  return r < paso ? paso : r;
}

// A volume of `cifras` figures: in mL below a litre, in litres from
// 1000 mL up.
std::string TextoVolumen(double mL, int cifras = kCifras) {
  const double r = ValorImpreso(mL, cifras);
  return r < 1000 ? FormatoDato(r, cifras) + "& mL" : FormatoDato(r / 1000, cifras) + "& L";
}

// The water's share of a solution of percentage w printed `tW`, in %:
// 100 - w, known to the decimals of w ("54&.0" from "46&.0").
std::string ParteDelAgua(double w, const std::string& tW) {
  return FormatoSuma(100 - w, {tW});
}

// The volumetric flask a dilution is made up in, the nearest to `mL`.
double Matraz(double mL) {
  static constexpr double kMatraces[] = {50, 100, 250, 500, 1000, 2000};
  double mejor = kMatraces[0];
  for (double v : kMatraces)
    if (std::fabs(v - mL) < std::fabs(mejor - mL)) mejor = v;
  return mejor;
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
  // A sample of a stock solution is a round mass; the solution made from
  // weighed solute and water has the mass they add up to.
  const double md = v == 2 ? Redondeado(mdt + ms) : mdt + ms;
  const double TPS = Dato(ms / (mdt + ms) * 100);
  const double DEN = ValorImpreso(kSolutosMasicos[s - 1].densidad(TPS), kCifrasDensidad);
  // The volume of the solution made (forms 4 and 7), or a round volume
  // taken from a stock (forms 3 and 6).
  const double VD =
      v == 3 || v == 6 ? Redondeado(md / DEN) : Dato(static_cast<int>(md / DEN + 0.5));
  // The grams per litre of the solution: of the solution made (form 7), or
  // of the stock a round volume is taken from (form 6).
  const double GL = Dato(ms / (v == 6 ? md / DEN : VD) * 1000);

  const std::string a1 = "&SP=10:&+Ba)&-B ", b5 = "     &+Bb)&-B ", b7 = "       &+Bb)&-B ",
                    gap = kEntreCantidades;
  auto gramos = [](const std::string& x) { return TextoMasa(x); };
  auto porcentaje = [](const std::string& x) { return x + "& %"; };
  auto gl = [](const std::string& x) { return x + "& g/L"; };
  auto tMS = [&] { return TextoDato(ms); };
  auto tMDT = [&] { return TextoDato(mdt); };
  auto tMD = [&] { return TextoDato(md); };
  auto tTPS = [&] { return TextoDato(TPS); };
  auto tDEN = [&] { return FormatoDato(DEN, kCifrasDensidad); };
  auto tVD = [&] { return TextoVolumen(VD); };
  auto tGL = [&] { return TextoDato(GL); };
  static constexpr const char* kClaves[8] = {"",
                                             "TPS_de_MS_MDT",
                                             "MS_MDT_de_MD_TPS",
                                             "MS_MDT_MD_GL_de_VD_TPS_DEN",
                                             "TPS_VD_GL_de_MS_MDT_DEN",
                                             "MD_MDT_de_MS_TPS",
                                             "MS_TPS_de_VD_GL_DEN",
                                             "TPS_GL_de_MS_MDT_VD"};
  // Every answer is worked from the data as printed: products and
  // quotients with three figures, a mass found by difference to the
  // decimals of the masses it comes from. The water of a solution of a
  // percentage given is its share, (100 - w) %, a product of the data. An
  // answer worked from another takes that one whole, not as rounded.
  auto parteAgua = [&] { return ParteDelAgua(TPS, tTPS()); };
  std::string sol;
  switch (v) {
    case 1:
      sol = "&SP=10:" + porcentaje(TextoDato(ms / (ms + mdt) * 100));
      break;
    case 2: {
      const std::string ms2 = TextoDato(md * TPS / 100);
      sol = a1 + gramos(ms2) + b5 +
            gramos(FormatoResultado(md * (100 - TPS) / 100, {tMD(), parteAgua()}));
      break;
    }
    case 3: {
      const double md3 = VD * DEN, ms3 = md3 * TPS / 100;
      const std::string tMd3 = TextoDato(md3), tMs3 = TextoDato(ms3);
      const std::string tMw3 = FormatoResultado(md3 * (100 - TPS) / 100, {tMd3, parteAgua()});
      sol = a1 + Cantidad("m", T("Cantidad_soluto"), gramos(tMs3)) + gap +
            Cantidad("m", "H_2O", gramos(tMw3)) + gap +
            Cantidad("m", T("Cantidad_disolucion"), gramos(tMd3)) + b7 +
            gl(TextoDato(DEN * TPS * 10));
      break;
    }
    case 4: {
      // The solution's mass, a sum, may be known to four figures ("105&.0"
      // g), and the volume with it and the density's four.
      const double V4 = (ms + mdt) / DEN;
      const std::string masa = FormatoSuma(ms + mdt, {tMS(), tMDT()});
      sol = a1 + Cantidad("V", "", TextoVolumen(V4, CifrasResultado({masa, tDEN()}))) + gap +
            Cantidad("w", "", porcentaje(TextoDato(ms / (ms + mdt) * 100))) + b7 +
            gl(TextoDato(ms / V4 * 1000));
      break;
    }
    case 5: {
      const double md5 = ms * 100 / TPS;
      const std::string tMd5 = TextoDato(md5);
      sol = a1 + gramos(FormatoResultado(md5 * (100 - TPS) / 100, {tMd5, parteAgua()})) + b5 +
            gramos(tMd5);
      break;
    }
    case 6: {
      const double ms6 = GL * VD / 1000;
      sol = a1 + gramos(TextoDato(ms6)) + b7 + porcentaje(TextoDato(ms6 / (VD * DEN) * 100));
      break;
    }
    default:
      sol = a1 + porcentaje(TextoDato(ms / (ms + mdt) * 100)) + b7 + gl(tGL());
      break;
  }
  g.Enunciado = T(kClaves[v]) + ".&LF";
  g.Solucion = sol + ".&LF";
  const SolutoMasico& soluto = kSolutosMasicos[s - 1];
  const std::string& ns = nombres[s - 1];
  auto dns = [&] { return DisolucionDe(ns, soluto.acido); };
  g.Enunciado = RellenarUsados(
      g.Enunciado, {{"%DEN%", [&] { return tDEN() + "& g/mL"; }},
                    {"%GL%", [&] { return gl(tGL()); }},
                    {"%MS%", [&] { return gramos(tMS()); }},
                    {"%MDT%", [&] { return gramos(tMDT()); }},
                    {"%MD%", [&] { return gramos(tMD()); }},
                    {"%DNSM%", [&] { return Mayuscula(dns()); }},
                    {"%DNS%", [&] { return dns(); }},
                    {"%NS%", [&] { return ns; }},
                    {"%TPS%", [&] { return porcentaje(tTPS()); }},
                    {"%deNS%", [&] { return PreposicionDe(ns, false); }},
                    {"%VD%", [&] { return tVD(); }},
                    {"%AAN_MD%", [&] { return ArticuloIngles(md, true) + gramos(tMD()); }},
                    {"%AAN_VD%", [&] { return ArticuloIngles(VD, true) + tVD(); }}});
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
  // A solution made up to a volume is made up in a volumetric flask; a
  // volume taken from a solution (forms 5 and 6) may be any.
  if (v == 1 || v == 2 || v >= 7) V = Matraz(V);
  const AcidoBase& fila = kAcidosBases[r - 1];
  // The percentage of the solution, and the purity of the commercial sample
  // (drawn last, as always): in the forms about purity the sample's mass
  // goes into the solution's, so it must be richer than the solution, by 5
  // points; both are drawn again together until it is.
  const Riqueza riqueza = RiquezaComercial(fila);
  const bool disolucion = Comercial(fila) != nullptr;
  // Every form but 5 and 6 (a solution already made) makes the solution.
  const double maximo = PorcentajeMaximo(fila, v != 5 && v != 6);
  double w = 0, RIQ = 0;
  for (int intento = 0; intento == 0 || (intento < kMaxSorteos && v >= 7 && RIQ < w + 5);
       ++intento) {
    w = A(5, maximo, 1);
    RIQ = A(10 * riqueza.minimo, 10 * riqueza.maximo, 1) / 10;
  }
  if (v >= 7 && RIQ < w + 5) {
    w = 5;
    RIQ = riqueza.maximo;
  }
  const std::string datos = LineaMasas(fila, v == 3 || v == 6);
  const std::string& ns = nombres[r - 1];
  const double M = MasaMolarDe(fila);

  // The solution's mass is never printed: it is the product of the volume
  // and the density. Where a solution is made from weighed solute and
  // water (forms 3 and 4), the water is a round mass, the solute what
  // gives the drawn percentage, and the density that of the solution made.
  double d = ValorImpreso(fila.densidad(w), kCifrasDensidad);
  double ms = Dato(w * V * d / 100);
  double mw = Dato(V * d - ms);
  if (v == 3 || v == 4) {
    mw = Redondeado(V * d * (100 - w) / 100);
    ms = Dato(mw * w / (100 - w));
    d = ValorImpreso(fila.densidad(ms / (ms + mw) * 100), kCifrasDensidad);
  }
  const double MLR = Dato(ms / M / V * 1000);
  const double MSIMP = Dato(ms / RIQ * 100);
  auto tV = [&] { return TextoVolumen(V); };
  auto tMS = [&] { return TextoDato(ms); };
  auto tMW = [&] { return TextoDato(mw); };
  auto tD = [&] { return FormatoDato(d, kCifrasDensidad); };
  auto tW = [&] { return TextoDato(w); };
  auto tMLR = [&] { return TextoDato(MLR); };
  auto tRIQ = [&] { return TextoDato(RIQ); };
  auto tMSIMP = [&] { return TextoDato(MSIMP); };

  auto gramos = [](const std::string& x) { return TextoMasa(x); };
  auto molar = [](double x) { return TextoDato(x) + "& mol/L"; };
  auto molal = [](double x) { return TextoDato(x) + "& mol/kg"; };
  const std::string gap = kEntreCantidades;
  const std::string f = fila.formula;
  // The mole fraction of the solute, with water's molar mass from the
  // atomic masses printed beside the solute's, to the figures the masses
  // allow: the amounts of solute and water are added, so known to the
  // decimals of the coarser, and water's may come from a mass found by
  // difference.
  auto fraccionMolar = [&](double soluto, double agua, const std::string& tSoluto,
                           const std::string& tAgua) {
    static const double kAgua = comun::MasaMolar("H_2O");
    static const std::string kTextoAgua = FormatoFijo(kAgua, 2);
    const double n = soluto / M, nAgua = agua / kAgua;
    const std::string tN = FormatoResultado(n, {tSoluto}),
                      tNAgua = FormatoResultado(nAgua, {tAgua, kTextoAgua});
    return FormatoResultado(n / (n + nAgua), {tN, FormatoSuma(n + nAgua, {tN, tNAgua})});
  };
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
  // Every answer is worked from the data as printed, with three figures;
  // a mass found by difference to the decimals of the masses it comes from.
  // An answer worked from another takes that one whole, not as rounded.
  const double msDeMLR = MLR * V / 1000 * M;
  std::string sol;
  switch (v) {
    case 1:
      sol = molar(ms / M / V * 1000);
      break;
    case 2:
      sol = gramos(TextoDato(msDeMLR));
      break;
    case 3:
      sol = Cantidad("b", "", molal(ms / M / mw * 1000)) + gap +
            Cantidad("x", f, fraccionMolar(ms, mw, tMS(), tMW()));
      break;
    case 4: {
      const double V4 = (ms + mw) / d;
      sol = Cantidad("c", "", molar(ms / M / V4 * 1000)) + gap +
            Cantidad("b", "", molal(ms / M / mw * 1000)) + gap +
            Cantidad("w", "", TextoDato(ms / (ms + mw) * 100) + "& %");
      break;
    }
    case 5: {
      // The solution's mass V·d is not asked for: it is carried whole. The
      // water is its share of it, (100 - w) %, a product of the data.
      const double m5 = V * d, ms5 = m5 * w / 100, mw5 = m5 * (100 - w) / 100;
      const std::string tMs5 = TextoDato(ms5);
      const std::string tMw5 = FormatoResultado(mw5, {tV(), tD(), ParteDelAgua(w, tW())});
      // The molality keeps no more figures than the water's mass has.
      sol = Cantidad("m", f, gramos(tMs5)) + gap + Cantidad("m", "H_2O", gramos(tMw5)) + gap +
            Cantidad("c", "", molar(ms5 / M / V * 1000)) + gap +
            Cantidad("b", "", FormatoResultado(ms5 / M / mw5 * 1000, {tMs5, tMw5}) + "& mol/kg");
      break;
    }
    case 6: {
      // The percentage by mass first; the water is the rest of the
      // solution, (100 - w) % of it, known as that share and the solution's
      // mass allow.
      const double m6 = V * d, w6 = ms / m6 * 100, mw6 = m6 * (100 - w6) / 100;
      const std::string tW6 = TextoDato(w6);
      const std::string tMw6 = FormatoResultado(mw6, {tV(), tD(), ParteDelAgua(w6, tW6)});
      sol = Cantidad("m", "H_2O", gramos(tMw6)) + gap +
            Cantidad("c", "", molar(ms / M / V * 1000)) + gap + Cantidad("w", "", tW6 + "& %") +
            gap + Cantidad("x", f, fraccionMolar(ms, mw6, tMS(), tMw6));
      break;
    }
    case 7:
      sol = molar(MSIMP * RIQ / 100 / M / V * 1000);
      break;
    case 8:
      sol = TextoDato(msDeMLR / MSIMP * 100) + "& %";
      break;
    default:
      sol = gramos(TextoDato(msDeMLR / RIQ * 100));
      break;
  }
  g.Enunciado = T(v >= 7 && disolucion ? kClavesDisolucion[v - 7] : kClaves[v]) + ".&LF" + datos;
  g.Solucion = "&SP=10:" + sol + ".&LF";
  auto dns = [&] { return DisolucionDe(ns, fila.acido); };
  g.Enunciado =
      RellenarUsados(g.Enunciado, {{"%VD%", [&] { return tV(); }},
                                   {"%MS%", [&] { return gramos(tMS()); }},
                                   {"%DNSM%", [&] { return Mayuscula(dns()); }},
                                   {"%DNS%", [&] { return dns(); }},
                                   {"%NS%", [&] { return ns; }},
                                   {"%NSA%", [&] { return fila.acido ? T(fila.acido) : ns; }},
                                   {"%deNS%", [&] { return PreposicionDe(ns, false); }},
                                   {"%MLR%", [&] { return tMLR() + "& mol/L"; }},
                                   {"%MDT%", [&] { return gramos(tMW()); }},
                                   {"%DEN%", [&] { return tD() + "& g/mL"; }},
                                   {"%TPS%", [&] { return tW() + "& %"; }},
                                   {"%MSIMP%", [&] { return gramos(tMSIMP()); }},
                                   {"%RIQ%", [&] { return tRIQ() + "& %"; }},
                                   {"%NSC%", [&] { return comerciales[r - 1]; }},
                                   {"%FS%", [&] { return fila.formula; }},
                                   {"%AAN_VD%", [&] { return ArticuloIngles(V, true) + tV(); }}});
}

void ProblemaDilucionMezcla() {
  if (RamaCatalogo("3", "770", "T_Disoluciones", "060")) return;
  ParametrosGenerador& g = Generador();
  const int v = Forma(5);
  std::string nombres[10];
  Nombres(kAcidosBases, nombres);
  const int r = AEntero(1, 10);
  const AcidoBase& fila = kAcidosBases[r - 1];
  const std::string& ns = nombres[r - 1];
  const double M = MasaMolarDe(fila);

  const double VD1 = A(50, 900, 1) / 10;
  const double k = A(5, 10, 1);
  // The diluted solution is made up in a volumetric flask.
  const double VD2 = Matraz(R(k * VD1 + 8 * Rnd(), -1));
  A(100, 850, 5);  // a density, drawn as before; the fit gives it now
  const double f = A(10, 40, 1) / 10;
  // The stock solution: 30 to 50 % where the solute allows it, the last 5 %
  // below its limit otherwise (ammonia 25 to 30 %), with the density of
  // that solution. It is called concentrated only at a strength it is sold
  // at (hydrochloric acid, ammonia).
  const double alto = fila.maximo < 50 ? fila.maximo : 50;
  const double TPS1 = A(alto < 35 ? alto - 5 : 30, alto, 1);
  const comun::quimica::DisolucionComercial* comercial = Comercial(fila);
  const bool concentrada =
      comercial != nullptr && TPS1 >= comercial->minimo && TPS1 <= comercial->maximo;
  const double DEN1 = ValorImpreso(fila.densidad(TPS1), kCifrasDensidad);
  const double DEN2 = (DEN1 * f + 1) / (f + 1);
  const double MD1 = Dato(DEN1 * VD1);
  // The mass of the diluted solution of form 5 is a round amount to make.
  const double MD2 = v == 5 ? Redondeado(DEN2 * VD2) : Dato(DEN2 * VD2);
  const double MS = Dato(MD1 * TPS1 / 100);
  const double TPS2 = Dato(MS / MD2 * 100);
  const double n = MS / M;
  const double MLR1 = Dato(n / VD1 * 1000);
  const double MLR2 = Dato(n / VD2 * 1000);

  // The answers are worked from the data as printed, with three figures.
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
      respuesta = ValorImpreso(VD1, kCifras) * DEN1 * TPS1 / 100 / M / VD2 * 1000;
      unidad = "& mol/L";
      break;
    case 2:
      respuesta = MLR2 * VD2 / 1000 * M * 100 / TPS1;
      unidad = "& g";
      break;
    case 3:
      respuesta = MLR2 * VD2 / 1000 * M * 100 / TPS1 / DEN1;
      break;
    case 4:
      respuesta = MLR2 * VD2 / MLR1;
      break;
    default:
      respuesta = MD2 * TPS2 / TPS1 / DEN1;
      break;
  }
  g.Enunciado = T(kClaves[v]) + ".&LF";
  if (v <= 4) g.Enunciado += LineaMasas(fila);
  g.Solucion = "&SP=10:" +
               (unidad == "& mL"  ? TextoVolumen(Dato(respuesta))
                : unidad == "& g" ? TextoMasa(TextoDato(respuesta))
                                  : TextoDato(respuesta) + unidad) +
               ".&LF";
  // The stock: "concentrated hydrochloric acid", "hydrobromic acid", "an
  // aqueous solution of sulfuric acid".
  auto stock = [&] {
    return concentrada ? T("Concentrado") + " " + (fila.comercial ? T(fila.comercial) : ns)
                       : DisolucionDe(ns, fila.acido);
  };
  g.Enunciado = RellenarUsados(
      g.Enunciado, {{"%MD2%", [&] { return TextoMasa(TextoDato(MD2)); }},
                    {"%DCM%", [&] { return Mayuscula(stock()); }},
                    {"%DC%", [&] { return stock(); }},
                    {"%NSA%", [&] { return fila.acido ? T(fila.acido) : ns; }},
                    {"%NS%", [&] { return ns; }},
                    {"%FS%", [&] { return fila.formula; }},
                    {"%VD1%", [&] { return TextoVolumen(VD1); }},
                    {"%VD2%", [&] { return TextoVolumen(VD2); }},
                    {"%deNS%", [&] { return PreposicionDe(ns, false); }},
                    {"%TPS1%", [&] { return TextoDato(TPS1) + "& %"; }},
                    {"%TPS2%", [&] { return TextoDato(TPS2) + "& %"; }},
                    {"%DEN1%", [&] { return FormatoDato(DEN1, kCifrasDensidad) + "& g/mL"; }},
                    {"%MLR1%", [&] { return TextoDato(MLR1) + "& mol/L"; }},
                    {"%MLR2%", [&] { return TextoDato(MLR2) + "& mol/L"; }}});
}

}  // namespace dis
