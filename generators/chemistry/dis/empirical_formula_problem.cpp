// Type 8: the empirical formula of a compound of carbon, hydrogen and
// perhaps oxygen from its percentage composition or its combustion, and in
// five of the six forms its molecular formula from the molar mass, a gas
// sample or a gas density.
#include <string>

#include "core/generator_params.h"
#include "core/modules/generator_services.h"
#include "generators/chemistry/dis/dis_module.h"
#include "generators/chemistry/dis/dis_text.h"

namespace dis {
namespace {

constexpr double kC = 12.011, kH = 1.008, kO = 15.999;

// "_1_4": one subscript sign per digit; a count of 1 is not written.
std::string Cuenta(int n) {
  if (n == 1) return "";
  std::string s;
  for (char d : std::to_string(n)) s += std::string("_") + d;
  return s;
}

std::string Formula(int c, int h, int o) {
  std::string f = "C" + Cuenta(c) + "H" + Cuenta(h);
  if (o > 0) f += "O" + Cuenta(o);
  return f;
}

}  // namespace

int FormaFormulaEmpirica(int numVariante, double opcionA, double opcionB) {
  auto resto = [&](int n) {
    const int r = numVariante % n;
    return r < 0 ? r + n : r;
  };
  int v = resto(6) + 1;
  if (opcionA == 2 && opcionB == 1) v = resto(3) + 1;
  if (opcionA == 2 && opcionB == 2) v = resto(3) + 4;
  if (opcionA == 3 && opcionB == 1) v = resto(2) + 1;
  if (opcionA == 3 && opcionB == 2) v = resto(2) + 3;
  if (opcionA == 3 && opcionB == 3) v = resto(2) + 5;
  if (opcionA > 3) {
    const int p = static_cast<int>(opcionB * 100 / opcionA);
    if (p >= 0 && p <= 16)
      v = 1;
    else if (p >= 17 && p <= 33)
      v = 2;
    else if (p >= 34 && p <= 49)
      v = 3;
    else if (p >= 50 && p <= 66)
      v = 4;
    else if (p >= 67 && p <= 83)
      v = 5;
    else if (p >= 84 && p <= 100)
      v = 6;
  }
  return v;
}

void ProblemaFormulaEmpirica() {
  if (RamaCatalogo("3", "750", "T_Unid_formulas", "060")) return;
  ParametrosGenerador& g = Generador();
  const int v = FormaFormulaEmpirica(g.NumVariante, g.OpcionA, g.OpcionB);

  int nC = 0, nH = 0, nO = 0;
  bool aceptado = false;
  for (int intento = 0; intento < kMaxSorteos && !aceptado; ++intento) {
    nC = AEntero(2, 7);
    nH = 2 * nC + AEntero(1, 3) - 1;
    nO = AEntero(1, 5) / 2 + 1;
    if (Suceso(0.3)) nO = 0;
    if (Suceso(0.4) && v == 1) nO = 0;
    double mcd = MCD(nC, nH);
    if (nO != 0) mcd = MCD(mcd, nO);
    aceptado = mcd == 1 && nO <= nC && !(nO == 0 && nC >= 4);
  }
  if (!aceptado) {  // ethanol, C2H6O
    nC = 2;
    nH = 6;
    nO = 1;
  }
  const double M = kC * nC + kH * nH + kO * nO;
  int f = AEntero(1, 5);
  if (f == 1 && Suceso(0.7)) f = 2;
  // A molecule of carbon, hydrogen and oxygen holds an even number of
  // hydrogen atoms, and at most 2·C + 2 of them: an odd empirical count
  // (C2H5, C3H7O) needs the factor 2, a saturated one (C3H8, C2H6O) the
  // factor 1.
  if (nH == 2 * nC + 2) {
    f = 1;
  } else if (nH % 2 == 1) {
    f = 2;
  }

  double mC = A(12, 80, 1);
  double mG = A(3, 40, 1);
  if (mG == mC) mG += 2;
  const double Tc = A(70, 160, 1);
  const double P = A(90, 250, 1) / 100;
  const double V = mG / (M * f) * 0.082057 * (Tc + 273.15) / P;
  const double d = mG / V;
  const double pC = nC * 1201.1 / M;
  const double pH = nH * 100.8 / M;
  const double mCO2 = pC * 44.009 / 12.011 * mC / 100;
  const double mH2O = pH * 18.015 / 2 / 1.008 * mC / 100;

  g.Solucion = "&SP=10: " + Formula(nC, nH, nO);
  if (v > 1) g.Solucion += ",   " + Formula(f * nC, f * nH, f * nO);
  g.Solucion += "&LF";

  std::string e;
  if (v <= 4) {
    e = T(nO == 0 ? "%_C_de_CH" : "%_C_H_de_CHO") + ". ";
  } else {
    e = T(nO == 0 ? "Comb_m_CH" : "Comb_m_CHO") + ". ";
    if (nO == 0) {
      e += T(Suceso(0.5) ? "Comb_forma_m_CO2" : "Comb_forma_m_H2O") + ". ";
    } else {
      e += T("Comb_forma_m_CO2_H2O") + ". ";
    }
  }
  switch (v) {
    case 1:
      e += T("Hallar_su_FEmpir") + ".&LF";
      break;
    case 2:
      e += T("FEmp_FMolec_de_MM") + ".&LF";
      break;
    case 3:
    case 5:
      e += T("FEmp_FMolec_de_mPVT_GAS") + ". ";
      e += T("Hallar_FEmp_FMolec") + ".&LF";
      break;
    default:
      e += T("FEmp_FMolec_de_dPT_GAS") + ". ";
      e += T("Hallar_FEmp_FMolec") + ".&LF";
      break;
  }
  g.Enunciado = RellenarMarcadores(e, {{"%MGAS%", FN(mG) + "& g"},
                                       {"%MCOMB%", FN(mC) + "& g"},
                                       {"%DEN%", FC(d, 3) + "& g/L"},
                                       {"%MCO2%", FC(mCO2, 4) + "& g"},
                                       {"%MH2O%", FC(mH2O, 4) + "& g"},
                                       {"%PTC%", FC(pC, 4) + "& %"},
                                       {"%PTH%", FC(pH, pH < 10 ? 3 : 4) + "& %"},
                                       {"%V%", V < 1 ? FC(V * 1000, 3) + "& mL" : FC(V, 3) + "& L"},
                                       {"%T%", FN(Tc) + "& °C"},
                                       {"%P%", FC(P, 3) + "& atm"},
                                       {"%MM%", FC(M * f, 4) + "& g/mol"}});
}

}  // namespace dis
