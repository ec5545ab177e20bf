// Type 8: the empirical formula of a compound of carbon, hydrogen and
// perhaps oxygen from its percentage composition or its combustion, and in
// five of the six forms its molecular formula from the molar mass, a gas
// sample or a gas density.
#include <optional>
#include <string>

#include "core/generator_params.h"
#include "core/modules/generator_services.h"
#include "generators/chemistry/dis/dis_module.h"
#include "generators/chemistry/dis/dis_text.h"
#include "generators/common/atomic_masses.h"
#include "generators/common/gas_constant.h"
#include "generators/common/vapour_pressure.h"

namespace dis {
namespace {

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

// The forms with a gas clue weigh the compound as a vapour, so its
// molecular formula must be that of a compound that is one at the
// temperature and pressure printed: a compound known as a gas or a
// volatile liquid. For each molecular formula the draws can reach that has
// one, the lowest-boiling well-known compound of it and its normal boiling
// point (CRC Handbook of Chemistry and Physics, "Physical constants of
// organic compounds"). A formula not listed (C8H18O6, C35H70O15, C3H8O3,
// whose only compound is glycerol) has no compound that is a vapour below
// about 200 °C, and is drawn again.
struct CompuestoVolatil {
  int c, h, o;
  double ebullicion;  // °C at 1 atm
};
constexpr CompuestoVolatil kVolatiles[] = {
    {2, 4, 1, 10.6},   // oxirane (ethylene oxide)
    {2, 6, 1, -24.8},  // methoxymethane (dimethyl ether)
    {3, 6, 1, 34.2},   // methyloxirane (propylene oxide)
    {3, 6, 2, 54.4},   // ethyl methanoate (ethyl formate)
    {3, 8, 0, -42.1},  // propane
    {3, 8, 1, 7.4},    // methoxyethane
    {3, 8, 2, 42},     // dimethoxymethane
    {4, 8, 1, 35.7},   // ethoxyethene (ethyl vinyl ether)
    {4, 8, 2, 68.2},   // propan-2-yl methanoate (isopropyl formate)
    {4, 10, 0, -0.5},  // butane
    {4, 10, 1, 34.6},  // ethoxyethane (diethyl ether)
    {4, 10, 2, 64},    // 1,1-dimethoxyethane
    {4, 10, 3, 101},   // trimethoxymethane (trimethyl orthoformate)
    {5, 10, 1, 80},    // 2-methyloxolane (2-methyltetrahydrofuran)
    {5, 10, 2, 88.6},  // propan-2-yl ethanoate (isopropyl acetate)
    {5, 12, 1, 55.2},  // 2-methoxy-2-methylpropane (MTBE)
    {5, 12, 2, 83},    // 2,2-dimethoxypropane
    {5, 12, 3, 108},   // 1,1,1-trimethoxyethane (trimethyl orthoacetate)
    {6, 12, 1, 94},    // 1-ethenoxybutane (butyl vinyl ether)
    {6, 12, 2, 97.8},  // tert-butyl ethanoate
    {6, 12, 3, 124},   // 2,4,6-trimethyl-1,3,5-trioxane (paraldehyde)
    {6, 14, 0, 49.7},  // 2,2-dimethylbutane
    {6, 14, 1, 68.5},  // 2-(propan-2-yloxy)propane (diisopropyl ether)
    {6, 14, 2, 102},   // 1,1-diethoxyethane (acetal)
    {7, 14, 1, 124},   // 2,4-dimethylpentan-3-one
    {7, 14, 2, 110},   // ethyl 2-methylpropanoate
    {7, 16, 1, 101},   // 2-ethoxy-2-methylbutane
    {7, 16, 2, 114},   // 2,2-diethoxypropane
};

const CompuestoVolatil* Volatil(int c, int h, int o) {
  for (const CompuestoVolatil& v : kVolatiles) {
    if (v.c == c && v.h == h && v.o == o) return &v;
  }
  return nullptr;
}

// Whether the compound is a vapour at `celsius` and `atm`: at most
// comun::kMargenVapor of its vapour pressure, estimated from its boiling
// point by the Clausius-Clapeyron equation with Trouton's rule (enthalpy of
// vaporization 88 J/(mol·K) times the boiling point), which holds for the
// ethers, esters and ketones of the table.
bool EsVapor(const CompuestoVolatil& v, double celsius, double atm) {
  const double ebullicionK = v.ebullicion + 273.15;
  return atm <= comun::kMargenVapor *
                    comun::PresionVaporClausius(ebullicionK, 0.088 * ebullicionK, celsius);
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

  // The forms 3 to 6 weigh the compound as a vapour (above).
  const bool comoGas = v >= 3;
  // The compound's sentence is a hydrocarbon's or another compound's: a
  // scratch problem made to read a stored one draws a compound of the
  // kind the stored one shows.
  const std::optional<int> mostrado = v <= 4 ? comun::ClaveMostrada({"%_C_de_CH", "%_C_H_de_CHO"})
                                             : comun::ClaveMostrada({"Comb_m_CH", "Comb_m_CHO"});
  int nC = 0, nH = 0, nO = 0, f = 1;
  const CompuestoVolatil* volatil = nullptr;
  for (int compuesto = 0; compuesto < kMaxSorteos; ++compuesto) {
    bool aceptado = false;
    for (int intento = 0; intento < kMaxSorteos && !aceptado; ++intento) {
      nC = AEntero(2, 7);
      nH = 2 * nC + AEntero(1, 3) - 1;
      nO = AEntero(1, 5) / 2 + 1;
      if (Suceso(0.3)) nO = 0;
      if (Suceso(0.4) && v == 1) nO = 0;
      double mcd = MCD(nC, nH);
      if (nO != 0) mcd = MCD(mcd, nO);
      aceptado = mcd == 1 && nO <= nC && !(nO == 0 && nC >= 4) &&
                 (!mostrado || (nO == 0) == (*mostrado == 0));
    }
    if (!aceptado) {  // ethanol, C2H6O
      nC = 2;
      nH = 6;
      nO = 1;
    }
    f = AEntero(1, 5);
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
    volatil = Volatil(f * nC, f * nH, f * nO);
    if (!comoGas || volatil != nullptr) break;
  }
  if (comoGas && volatil == nullptr) {  // C2H4O twice: C4H8O2, ethyl acetate among others
    nC = 2;
    nH = 4;
    nO = 1;
    f = 2;
    volatil = Volatil(4, 8, 2);
  }
  // The molar masses from the atomic masses the statement prints.
  static const double kC = comun::MasaAtomica("C"), kH = comun::MasaAtomica("H"),
                      kO = comun::MasaAtomica("O");
  const double M = kC * nC + kH * nH + kO * nO;

  double mC = A(12, 80, 1);
  double mG = A(3, 40, 1);
  if (mG == mC) mG += 2;
  double Tc = A(70, 160, 1);
  double P = A(90, 250, 1) / 100;
  // The vapour must stay a vapour: the temperature and pressure are drawn
  // again until it does; past the bound 160 °C and 0.90 atm, where every
  // compound of the table is one.
  for (int intento = 1; comoGas && !EsVapor(*volatil, Tc, P); ++intento) {
    if (intento >= kMaxSorteos) {
      Tc = 160;
      P = 0.9;
      break;
    }
    Tc = A(70, 160, 1);
    P = A(90, 250, 1) / 100;
  }
  // R as the statement prints it.
  const double V = mG / (M * f) * comun::kRGases * (Tc + 273.15) / P;
  const double d = mG / V;
  const double pC = nC * kC * 100 / M;
  const double pH = nH * kH * 100 / M;
  const double mCO2 = pC * (kC + 2 * kO) / kC * mC / 100;
  const double mH2O = pH * (2 * kH + kO) / 2 / kH * mC / 100;

  // Each formula named, as the question asks them.
  g.Solucion = "&SP=10: " + T("DIS_Formula_empirica") + ": " + Formula(nC, nH, nO);
  if (v > 1)
    g.Solucion += ";   " + T("DIS_Formula_molecular") + ": " + Formula(f * nC, f * nH, f * nO);
  g.Solucion += ".&LF";

  std::string e;
  if (v <= 4) {
    e = T(nO == 0 ? "%_C_de_CH" : "%_C_H_de_CHO") + ". ";
  } else {
    e = T(nO == 0 ? "Comb_m_CH" : "Comb_m_CHO") + ". ";
    if (nO == 0) {
      const bool conCO2 = Suceso(0.5);
      const int dada =
          comun::ClaveMostrada({"Comb_forma_m_CO2", "Comb_forma_m_H2O"}).value_or(conCO2 ? 0 : 1);
      e += T(dada == 0 ? "Comb_forma_m_CO2" : "Comb_forma_m_H2O") + ". ";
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
  // The atomic masses of the elements the compound holds, and of oxygen
  // where it is burnt.
  e += comun::LineaMasasAtomicas(nO > 0 || v >= 5 ? std::vector<std::string_view>{"C", "H", "O"}
                                                  : std::vector<std::string_view>{"C", "H"});
  // The formulas are asked; the forms that give the percentages give the
  // composition a list of compounds may ask for.
  DeclararLeyendo(&PedirFormulas, Formula(nC, nH, nO), g.Asuntos);
  if (v > 1) DeclararLeyendo(&PedirFormulas, Formula(f * nC, f * nH, f * nO), g.Asuntos);
  if (v <= 4) g.Asuntos.Dar(Asunto(kPorcentajes, ComposicionCentesimal(Formula(nC, nH, nO))));
  // The data of one problem with comparable figures, their zeros written:
  // the percentages to the hundredths, the masses burnt and formed to four
  // figures ("17&.00 g" of compound, "51&.49 g" of carbon dioxide), the
  // gas's mass to the three of its volume, pressure and density.
  g.Enunciado = RellenarMarcadores(
      e, {{"%MGAS%", FormatoDato(mG, 3) + "& g"},
          {"%MCOMB%", FormatoDato(mC, 4) + "& g"},
          {"%DEN%", FormatoDato(d, 3) + "& g/L"},
          {"%MCO2%", FormatoDato(mCO2, 4) + "& g"},
          {"%MH2O%", FormatoDato(mH2O, 4) + "& g"},
          {"%PTC%", FormatoDato(pC, 4) + "& %"},
          {"%PTH%", FormatoDato(pH, pH < 10 ? 3 : 4) + "& %"},
          {"%V%", ValorImpreso(V * 1000, 3) < 1000 ? FormatoDato(V * 1000, 3) + "& mL"
                                                    : FormatoDato(V, 3) + "& L"},
          {"%T%", FN(Tc) + "& °C"},
          {"%P%", FormatoDato(P, 3) + "& atm"},
          {"%R%", comun::DatoR()},
          {"%MM%", FormatoDato(M * f, 4) + "& g/mol"}});
}

}  // namespace dis
