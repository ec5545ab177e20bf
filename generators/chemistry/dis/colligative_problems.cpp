// Types 5 and 10: boiling-point elevation and freezing-point depression of
// water, osmotic pressure and vapour-pressure lowering, for solutions of
// non-electrolytes (van 't Hoff factor 1).
#include <cmath>
#include <string>

#include "core/generator_params.h"
#include "core/modules/generator_services.h"
#include "core/modules/significant_figures.h"
#include "generators/chemistry/dis/dis_module.h"
#include "generators/chemistry/dis/dis_text.h"
#include "generators/common/atomic_masses.h"
#include "generators/common/gas_constant.h"

namespace dis {
namespace {

struct Soluto {
  const char* clave;
  const char* formula;
};

// Row 0 is the unnamed solute; urea and glucose fill two rows each.
constexpr Soluto kSolutos[9] = {
    {"", ""},
    {"N_urea", "CO(NH_2)_2"},
    {"N_urea", "CO(NH_2)_2"},
    {"N_glicerol", "C_3H_8O_3"},
    {"N_sorbitol", "C_6H_1_4O_6"},
    {"N_sacarosa", "C_1_2H_2_2O_1_1"},
    {"N_etilenglicol", "C_2H_6O_2"},
    {"N_glucosa", "C_6H_1_2O_6"},
    {"N_glucosa", "C_6H_1_2O_6"},
};

// The molar mass of a named solute, from the atomic masses the statement
// prints.
double MasaMolar(int s) {
  return comun::MasaMolarDeFila(kSolutos, kSolutos[s]);
}

// The atomic masses of the formulas a key works with, on the statement's
// last line.
std::string LineaMasas(std::initializer_list<std::string_view> formulas) {
  return comun::LineaMasasAtomicas(formulas);
}

// Ebullioscopic and cryoscopic constants of water (CRC Handbook).
constexpr double kKe = 0.512;  // °C·kg/mol
constexpr double kKc = 1.86;   // °C·kg/mol

// An unnamed solute is a real one: none is lighter than urea (60 g/mol),
// and its molar mass drawn from 62 g/mol stays at 60 or more when it is
// worked back from the rounded change of temperature or pressure.
constexpr double kMasaMolarMinima = 62;  // g/mol

// Data and answers carry three figures (kCifras); the changes of
// temperature are read to three figures too (a boiling point to the
// thousandth).

// A boiling point 100 °C + dTb, written with the decimals of the rise to
// three figures: "100&.523".
std::string TextoEbullicion(double dTb) {
  const std::string subida = TextoDato(dTb);
  return FormatoDato(100 + ValorDe(subida), 3 + DecimalesDe(subida));
}

// The laws of dilute solutions hold, near enough for a problem sheet, up to
// 2 mol/kg; below that the change must still show on a thermometer or a
// manometer: at least 1 °C on freezing, 0.5 °C on boiling, 0.2 mmHg of
// vapour pressure.
constexpr double kMolalidadMaxima = 2;          // mol/kg
constexpr double kDescensoMinimo = 1;           // °C
constexpr double kAscensoMinimo = 0.5;          // °C
constexpr double kDescensoPresionMinimo = 0.2;  // mmHg

struct TablaSolutos {
  std::string nombres[9];
  TablaSolutos() {
    for (int i = 1; i <= 8; ++i) nombres[i] = T(kSolutos[i].clave);
  }
};

// The vapour pressure of pure water is given to four figures.
constexpr int kCifrasP0 = 4;

// Vapour pressure of pure water (mmHg) at 10, 15, ... 50 °C.
double PresionVaporAgua(double t) {
  static constexpr double kP0[9] = {9.209,  12.788, 17.535, 23.756, 31.824,
                                    42.175, 55.324, 71.882, 92.511};
  const int i = static_cast<int>(std::lround(t / 5)) - 2;
  return i >= 0 && i < 9 ? kP0[i] : 0;
}

}  // namespace

void ProblemaCrioscopiaEbulloscopia() {
  if (RamaCatalogo("3", "770", "T_Disoluciones", "080")) return;
  ParametrosGenerador& g = Generador();
  const TablaSolutos tabla;
  const int v = Forma(8);
  int s = 0;
  double M = 0, ms = 0, Vw = 0, dTf = 0, dTb = 0;
  auto molalidad = [&] { return (ms / M) / (Vw / 1000); };
  // Draws the solute (rows 1 .. filas, or an unnamed one), its mass and the
  // water until the solution is dilute and its change of temperature shows.
  auto sortear = [&](bool conTabla, int filas, double vMax, bool congelacion) {
    for (int n = 0; n < kMaxSorteos; ++n) {
      if (conTabla) {
        s = AEntero(1, filas);
        M = MasaMolar(s);
      } else {
        M = A(kMasaMolarMinima, 400, 1);
      }
      ms = A(10, 120, 1);
      Vw = A(130, vMax, 10);
      const double delta = (congelacion ? kKc : kKe) * molalidad();
      if (molalidad() <= kMolalidadMaxima &&
          delta >= (congelacion ? kDescensoMinimo : kAscensoMinimo))
        return;
    }
    // Fallback, always accepted: 18 g of urea (or of a 60 g/mol solute) in
    // 200 mL of water, 1.5 mol/kg.
    s = conTabla ? 1 : 0;
    M = conTabla ? MasaMolar(s) : 60;
    ms = 18;
    Vw = 200;
  };
  std::string clave, respuesta;
  // Molar masses and masses asked for are worked from the temperature as
  // printed, with the three figures it carries.
  auto masaMolarImpresa = [&](double deltaImpreso, double k) {
    return TextoDato(ms / (deltaImpreso / k * Vw / 1000)) + "& g/mol.&LF";
  };
  auto masaImpresa = [&](double deltaImpreso, double k) {
    return TextoDato(deltaImpreso / k * Vw / 1000 * M) + "& g.&LF";
  };
  // The rise of the boiling point as the statement prints it.
  auto subidaImpresa = [](double dTb) { return ValorImpreso(dTb, kCifras); };
  switch (v) {
    case 1:
      clave = "TE_de_TC";
      dTf = A(10, 37, 1) / 10;  // 1.0 to 3.7 °C: at most 2 mol/kg
      dTb = dTf * kKe / kKc;
      respuesta = TextoEbullicion(dTb) + "& °C.&LF";
      break;
    case 2:
      clave = "MS_de_VDT_TC";
      sortear(true, 8, 900, true);
      dTf = kKc * molalidad();
      respuesta = masaImpresa(-ValorImpreso(-dTf, kCifras), kKc);
      break;
    case 3:
      clave = "TE_de_MS_VDT";
      sortear(true, 8, 900, false);
      dTb = kKe * molalidad();
      respuesta = TextoEbullicion(dTb) + "& °C.&LF";
      break;
    case 4:
      clave = "MMOL_de_MS_VDT_TC";
      sortear(false, 8, 600, true);
      dTf = kKc * molalidad();
      respuesta = masaMolarImpresa(-ValorImpreso(-dTf, kCifras), kKc);
      break;
    case 5:
      clave = "TC_de_TE";
      dTb = A(50, 100, 1) / 100;  // 0.50 to 1.00 °C: at most 2 mol/kg
      dTf = dTb * kKc / kKe;
      respuesta = TextoDato(-dTf) + "& °C.&LF";
      break;
    case 6:
      clave = "MS_de_VDT_TE";
      sortear(true, 6, 900, false);
      dTb = kKe * molalidad();
      respuesta = masaImpresa(subidaImpresa(dTb), kKe);
      break;
    case 7:
      clave = "TC_de_MS_VDT";
      sortear(true, 8, 900, true);
      dTf = kKc * molalidad();
      respuesta = TextoDato(-dTf) + "& °C.&LF";
      break;
    default:
      clave = "TE_de_MS_VDT_unk";
      sortear(false, 8, 600, false);
      dTb = kKe * molalidad();
      respuesta = masaMolarImpresa(subidaImpresa(dTb), kKe);
      break;
  }
  const double TC = -dTf;
  // A named solute's molar mass follows from the atomic masses given.
  g.Enunciado = T(clave) + ".&LF" + (s > 0 ? LineaMasas({kSolutos[s].formula}) : "");
  g.Solucion = "&SP=10:" + respuesta;
  g.Enunciado = RellenarUsados(g.Enunciado,
                               {{"%TC%", [&] { return TextoDato(TC) + "& °C"; }},
                                {"%TE%", [&] { return TextoEbullicion(dTb) + "& °C"; }},
                                {"%NS%", [&] { return tabla.nombres[s]; }},
                                {"%deNS%", [&] { return PreposicionDe(tabla.nombres[s], false); }},
                                {"%FS%", [&] { return kSolutos[s].formula; }},
                                {"%VDT%", [&] { return TextoDato(Vw) + "& mL"; }},
                                {"%MS%", [&] { return TextoDato(ms) + "& g"; }}});
}

void ProblemaPresionOsmotica() {
  if (RamaCatalogo("3", "770", "T_Disoluciones", "090")) return;
  ParametrosGenerador& g = Generador();
  const TablaSolutos tabla;
  const int v = Forma(4);
  constexpr double kR = comun::kRGases;  // as the statements give it
  int s = 0;
  double M = 0, ms = 0, X = 0, Tc = 0, pi = 0, dP = 0;
  static const double mAgua = comun::MasaMolar("H_2O");  // g/mol
  std::string posm;
  std::string clave, respuesta;
  const bool conTabla = v == 1 || v == 3;
  if (v <= 2) {
    clave = v == 1 ? "POS_de_MS_VD_T0" : "MMOL_de_MS_VD_T0_POS";
    int n = 0;
    do {
      if (conTabla) {
        s = AEntero(1, 8);
        M = MasaMolar(s);
      } else {
        M = A(kMasaMolarMinima, 400, 1);
      }
      ms = A(10, 120, 1);
      X = A(130, 600, 10);
      Tc = A(15, 40, 10);
      pi = (ms / M) / (X / 1000) * kR * (Tc + 273.15) * 760;
    } while (!(pi >= 100 && pi / 760 <= 30) && ++n < kMaxSorteos);
    if (n == kMaxSorteos) {  // 18 g of glucose (or 180 g/mol) in 500 mL at 25 °C
      s = conTabla ? 7 : 0;
      M = conTabla ? MasaMolar(s) : 180;
      ms = 18;
      X = 500;
      Tc = 25;
      pi = (ms / M) / (X / 1000) * kR * (Tc + 273.15) * 760;
    }
    posm = pi < 600 ? TextoDato(pi) + "& mmHg" : TextoDato(pi / 760) + "& atm";
    if (v == 1) {
      respuesta = posm + ".&LF";
    } else {
      // The molar mass that follows from the pressure as printed.
      const double piImpreso =
          pi < 600 ? ValorImpreso(pi, kCifras) : ValorImpreso(pi / 760, kCifras) * 760;
      const double c = piImpreso / 760 / (kR * (Tc + 273.15));
      respuesta = TextoDato(ms / (c * X / 1000)) + "& g/mol.&LF";
    }
  } else {
    clave = v == 3 ? "DP_de_MS_MDT_T0" : "MMOL_MS_MDT_T0_DP";
    int n = 0;
    do {
      if (conTabla) {
        s = AEntero(1, 8);
        M = MasaMolar(s);
      } else {
        M = A(kMasaMolarMinima, 400, 1);
      }
      Tc = A(10, 50, 5);
      ms = A(10, 120, 1);
      X = A(130, 900, 10);
      // The lowering from the vapour pressure of water as printed.
      const double x = (ms / M) / (ms / M + X / mAgua);
      dP = x * ValorImpreso(PresionVaporAgua(Tc), kCifrasP0);
    } while (!((ms / M) / (X / 1000) <= kMolalidadMaxima && dP >= kDescensoPresionMinimo) &&
             ++n < kMaxSorteos);
    if (n == kMaxSorteos) {  // 12 g of urea (or 60 g/mol) in 200 g of water at 50 °C
      s = conTabla ? 1 : 0;
      M = conTabla ? MasaMolar(s) : 60;
      Tc = 50;
      ms = 12;
      X = 200;
      dP = (ms / M) / (ms / M + X / mAgua) * ValorImpreso(PresionVaporAgua(Tc), kCifrasP0);
    }
    if (v == 3) {
      respuesta = TextoDato(dP) + "& mmHg.&LF";
    } else {
      // Raoult's law worked back from the lowering and vapour pressure as printed.
      const double x = ValorImpreso(dP, kCifras) / ValorImpreso(PresionVaporAgua(Tc), kCifrasP0);
      const double moles = x * (X / mAgua) / (1 - x);
      respuesta = TextoDato(ms / moles) + "& g/mol.&LF";
    }
  }
  // The atomic masses of a named solute, and those of water where the
  // vapour pressure's lowering counts its moles.
  g.Enunciado = T(clave) + ".&LF";
  if (v == 1) g.Enunciado += LineaMasas({kSolutos[s].formula});
  if (v == 3) g.Enunciado += LineaMasas({kSolutos[s].formula, "H_2O"});
  if (v == 4) g.Enunciado += LineaMasas({"H_2O"});
  g.Solucion = "&SP=10:" + respuesta;
  g.Enunciado = RellenarUsados(
      g.Enunciado,
      {{"%NS%", [&] { return tabla.nombres[s]; }},
       {"%deNS%", [&] { return PreposicionDe(tabla.nombres[s], false); }},
       {"%FS%", [&] { return kSolutos[s].formula; }},
       {"%MS%", [&] { return TextoDato(ms) + "& g"; }},
       {"%MDT%", [&] { return TextoDato(X) + "& g"; }},
       {"%T0%", [&] { return FN(Tc) + "& °C"; }},
       {"%VD%", [&] { return TextoDato(X) + "& mL"; }},
       {"%DP%", [&] { return TextoDato(dP) + "& mmHg"; }},
       {"%POSM%", [&] { return posm; }},
       {"%R%", [] { return comun::DatoR(); }},
       {"%P0%", [&] { return FormatoDato(PresionVaporAgua(Tc), kCifrasP0) + "& mmHg"; }}});
}

}  // namespace dis
