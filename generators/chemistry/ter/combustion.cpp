#include "generators/chemistry/ter/combustion.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "core/generator_params.h"
#include "core/modules/generator_services.h"
#include "core/modules/significant_figures.h"
#include "core/problem_subjects.h"
#include "generators/chemistry/ter/ter_text.h"
#include "generators/chemistry/ter/thermo_data.h"
#include "generators/common/atomic_masses.h"
#include "platform/runtime.h"

namespace ter {
namespace {

constexpr std::array<Combustible, kNumCombustibles> kCombustibles = {{
    {"N_C6H6", "C_6H_6_ _(_l_)", 49.08, 6, 6, 0},
    {"N_CH3CH2OH", "C_2H_5(OH)_ _(_l_)", -277.69, 2, 6, 1},
    {"N_CH4", "CH_4_ _(_g_)", -74.85, 1, 4, 0},
    {"N_CH3COOH", "CH_3COOH_ _(_l_)", -484.5, 2, 4, 2},
    {"N_C3H8", "C_3H_8_ _(_g_)", -104.68, 3, 8, 0},
    {"N_C2H2", "C_2H_2_ _(_g_)", 227.48, 2, 2, 0},
    {"N_C2H4", "C_2H_4_ _(_g_)", 52.5, 2, 4, 0},
    {"N_glucosa", "C_6H_1_2O_6_ _(_s_)", -1273.3, 6, 12, 6},
    {"N_C2H6", "C_2H_6_ _(_g_)", -83.9, 2, 6, 0},
    {"N_C4H10", "C_4H_1_0_ _(_g_)", -125.7, 4, 10, 0},
    {"N_CH3OH", "CH_3OH_ _(_l_)", -238.66, 1, 4, 1},
    {"N_nC6H14", "C_6H_1_4_ _(_l_)", -198.6, 6, 14, 0},
    {"N_HCOOH", "HCOOH_ _(_l_)", -424.72, 1, 2, 2},
    // Methoxymethane boils at -24 °C: a gas in standard conditions.
    {"N_CH3OCH3", "CH_3OCH_3_ _(_g_)", -184.1, 2, 6, 1},
    {"N_CH3CHO", "CH_3CHO_ _(_l_)", -192.3, 2, 4, 1},
    {"N_ciclohexano", "C_6H_1_2_ _(_l_)", -156.3, 6, 12, 0},
    {"N_metilpropano", "C_4H_1_0_ _(_g_)", -134.5, 4, 10, 0},
    {"N_C6H5OH", "C_6H_6O_ _(_s_)", -165.1, 6, 6, 1},
    {"N_pHidroquin", "C_6H_6O_2_ _(_s_)", -364.5, 6, 6, 2},
    {"N_hexanoico", "C_6H_1_2O_2_ _(_l_)", -583.8, 6, 12, 2},
    {"N_tolueno", "C_7H_8_ _(_l_)", 12.4, 7, 8, 0},
    {"N_nC7H16", "C_7H_1_6_ _(_l_)", -224.8, 7, 16, 0},
    {"N_ciclooctano", "C_8H_1_6_ _(_l_)", -167.7, 8, 16, 0},
    {"N_nC8H18", "C_8H_1_8_ _(_l_)", -250.1, 8, 18, 0},
    {"N_Naftaleno", "C_1_0H_8_ _(_s_)", 78.5, 10, 8, 0},
    {"N_C6H5-O-C6H5", "C_1_2H_1_0O_ _(_s_)", -32.1, 12, 10, 1},
    {"N_nC5H12", "C_5H_1_2_ _(_l_)", -173.5, 5, 12, 0},
    {"N_1pentanol", "C_5H_1_2O_ _(_l_)", -351.6, 5, 12, 1},
}};

constexpr double kCO2 = -393.51;  // kJ/mol
constexpr double kH2O = -285.83;  // kJ/mol, liquid
const char* const kTextoCO2 = "-393&.51";
const char* const kTextoH2O = "-285&.83";
// The molar mass of a fuel from the atomic masses the statements give, to
// their hundredths.
double MasaMolar(const Combustible& f) {
  static const double kC = comun::MasaAtomica("C"), kH = comun::MasaAtomica("H"),
                      kO = comun::MasaAtomica("O");
  return kC * f.c + kH * f.h + kO * f.o;
}

using Nombres = std::array<std::string, kNumCombustibles>;

Nombres BuscarNombres() {
  Nombres nombres;
  for (size_t i = 0; i < kCombustibles.size(); ++i) nombres[i] = T(kCombustibles[i].clave);
  return nombres;
}

// x rounded to hundredths.
double ADecimales2(double x) {
  return RedondearPotencia(x, -3);
}

void Escribir(int tipo, int entrada, double g, const Nombres& nombres) {
  if (tipo != 2 && tipo != 4 && tipo != 6 && tipo != 8 && tipo != 10) return;
  ParametrosGenerador& gen = Generador();
  const size_t i = static_cast<size_t>(entrada - 1);
  const Combustible& f = kCombustibles.at(i);
  // The molar mass from the atomic masses printed, to their hundredths.
  const double M = ADecimales2(MasaMolar(f));
  const double productos = f.c * kCO2 + f.h / 2 * kH2O;

  // Every number follows one rule: a sum or difference of enthalpies is
  // known to the decimals of the coarsest of them, a product or quotient to
  // the figures of the least precise factor; the heat of one mole is given
  // to the decimals of the data it comes from, the heat of a gram or of a
  // mass burnt to four figures, the mass to four.
  const std::string textoDHF = FormatoNumero(f.entalpiaF);
  double dHc = EntalpiaCombustion(f);
  // The molar mass to the hundredths of the atomic masses: its figures.
  const int cifrasM = static_cast<int>(std::floor(std::log10(M))) + 3;

  const char* clave = "Hallar_DHCOM_de_DHFOR";
  std::string a, b;                                // the answers
  std::string calorMol, calor1g, calorNg, textoG;  // the data each form prints
  switch (tipo) {
    case 4:
      clave = "Hallar_DHFOR_de_DHCOM";
      calorMol = FormatoSuma(std::abs(dHc), {kTextoCO2, kTextoH2O, textoDHF});
      a = FormatoSuma(productos + ADecimales(std::abs(dHc), DecimalesDe(calorMol)),
                      {kTextoCO2, kTextoH2O, calorMol});
      break;
    case 6:
    case 8: {
      clave = tipo == 6 ? "Hallar_DHFOR_de_1gCOMB" : "Hallar_DHFOR_de_ngCOMB";
      // Both answers follow from the heat as the statement prints it (per
      // gram, or for the g grams burnt): the enthalpy of combustion with
      // the figures of the heat, the mass and the molar mass, and the
      // formation enthalpy to the decimals that leaves.
      int cifras = 0;
      if (tipo == 6) {
        const double q1g = Impreso(std::abs(dHc) / M);
        calor1g = FormatoDato(q1g, 4);
        dHc = -M * q1g;
        cifras = CifrasResultado({4, cifrasM});
      } else {
        const double qng = Impreso(std::abs(dHc) / M * g);
        calorNg = FormatoDato(qng, 4);
        textoG = FormatoDato(g, 4);
        dHc = -M * qng / g;
        cifras = CifrasResultado({4, 4, cifrasM});
      }
      a = FormatoDato(dHc, cifras);
      // From the combustion enthalpy as worked out, not as rounded for a).
      b = FormatoSuma(productos - dHc, {kTextoCO2, kTextoH2O, a});
      break;
    }
    case 10:
      clave = "Hallar_DHCOM_Q1kg_de_DHFOR";
      a = FormatoSuma(dHc, {kTextoCO2, kTextoH2O, textoDHF});
      b = FormatoDato(std::abs(dHc) / M * 1000, CifrasResultado({CifrasDe(a), cifrasM}));
      break;
    default:
      a = FormatoSuma(dHc, {kTextoCO2, kTextoH2O, textoDHF});
      break;
  }
  std::string s = T(clave) + ".&LF";
  // The forms that weigh the fuel give the atomic masses of its elements.
  if (tipo >= 6)
    s += f.o != 0 ? comun::LineaMasasAtomicas({"C", "H", "O"})
                  : comun::LineaMasasAtomicas({"C", "H"});
  gen.Enunciado = RellenarMarcadores(s, {{"%F%", f.formula},
                                         {"%N%", nombres[i]},
                                         {"%deN%", PreposicionDe(nombres[i], false)},
                                         {"%DHF%", comun::ConSigno(textoDHF) + "& kJ/mol"},
                                         {"%DHFCO2%", std::string(kTextoCO2) + "& kJ/mol"},
                                         {"%DHFH2O%", std::string(kTextoH2O) + "& kJ/mol"},
                                         {"%CALOR1mol%", calorMol + "& kJ"},
                                         {"%CALOR1g%", calor1g + "& kJ"},
                                         {"%CALORng%", calorNg + "& kJ"},
                                         {"%G%", textoG}});
  // The enthalpies asked for carry their signs; the heat of a kilogram is
  // a quantity of heat given out.
  a = comun::ConSigno(a);
  if (tipo != 10) b = comun::ConSigno(b);
  // The formation enthalpies of carbon dioxide and water are data of every
  // form; the fuel's formation enthalpy and its combustion enthalpy are
  // given or asked by form (the heat of one mole burnt is the latter).
  const ClaveAsunto combustion =
      Asunto(magnitud::kEntalpia,
             Reaccion({f.formula, "O_2_ _(_g_)"}, {"CO_2_ _(_g_)", "H_2O_ _(_l_)"}));
  const ClaveAsunto formacion = Asunto(magnitud::kEntalpia, Formacion(f.formula));
  AsuntosProblema& asuntos = gen.Asuntos;
  asuntos.Dar(Asunto(magnitud::kEntalpia, Formacion("CO_2_ _(_g_)")));
  asuntos.Dar(Asunto(magnitud::kEntalpia, Formacion("H_2O_ _(_l_)")));
  switch (tipo) {
    case 4:
      asuntos.Dar(combustion);
      asuntos.Pedir(formacion);
      break;
    case 6:
    case 8:
      asuntos.Pedir(combustion);
      asuntos.Pedir(formacion);
      break;
    default:
      asuntos.Dar(formacion);
      asuntos.Pedir(combustion);
      break;
  }
  switch (tipo) {
    case 2:
    case 4:
      gen.Solucion = "&SP=10:" + a + "& kJ/mol.&LF";
      break;
    case 10:
      gen.Solucion = "&SP=10:&+Ba)&-B " + a + "& kJ/mol;    &+Bb)&-B " + b + "& kJ.&LF";
      break;
    default:
      gen.Solucion = "&SP=10:&+Ba)&-B " + a + "& kJ/mol;    &+Bb)&-B " + b + "& kJ/mol.&LF";
      break;
  }
}

}  // namespace

const Combustible* CombustiblePorClave(std::string_view clave) {
  for (const Combustible& f : kCombustibles) {
    if (clave == f.clave) return &f;
  }
  return nullptr;
}

double EntalpiaCombustion(const Combustible& f) {
  return f.c * kCO2 + f.h / 2 * kH2O - f.entalpiaF;
}

void DatosCombustion(int tipo) {
  const Nombres nombres = BuscarNombres();
  const int i = rt::CLng(Aleatorio(1, kNumCombustibles, 1, 1));
  const Combustible& f =
      kCombustibles.at(static_cast<size_t>(std::clamp(i, 1, kNumCombustibles) - 1));
  double g = Aleatorio(6, 80, 2, 1);
  if (g == 12 * f.c + f.h + 16 * f.o) g = rt::Int(0.7 * g);
  Escribir(tipo, std::clamp(i, 1, kNumCombustibles), g, nombres);
}

void EscribirCombustion(int tipo, int entrada, double g) {
  Escribir(tipo, entrada, g, BuscarNombres());
}

}  // namespace ter
