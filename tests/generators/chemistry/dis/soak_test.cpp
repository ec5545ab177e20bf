// Every type of ANEU_QUIM_DIS over 1,000 seeds: the texts are complete, the
// markup is sound, and every answer agrees, to the precision it is printed
// with, with the chemistry recomputed from the numbers of the statement.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <numeric>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "generators/common/facts/compounds.h"
#include "tests/generators/chemistry/dis/dis_test_support.h"
#include "tests/generators/chemistry/dis/handbook_data.h"
#include "tests/generators/common/common_test_support.h"
#include "tests/generators/common/conversion_checks.h"
#include "tests/generators/support/answer_figures.h"
#include "tests/generators/support/printed_answers.h"
#include "tests/generators/support/printed_keys.h"

namespace {

using namespace dis_test;
using generator_test::FallosMarkup;
using generator_test::LeerNumero;
using generator_test::MasasImpresas;
using generator_test::MedioUlp;
using generator_test::NumeroTras;
using generator_test::Reproduce;

constexpr int kSemillas = generator_test::SemillasDeRemojo(1000);

// The rounded masses of the gases a problem does not name (worked back
// from the molar mass found).
const std::map<std::string, double> kEnteras = {{"H", 1},  {"He", 4},    {"C", 12},
                                                {"N", 14}, {"O", 16},    {"F", 19},
                                                {"S", 32}, {"Cl", 35.5}, {"Ar", 40}};

// The figures the answers of the problem under test are printed with (set
// per problem by the soak); an answer is reproduced to those figures.
int gCifras = 4;
::testing::AssertionResult ReproduceCifras(double impreso, double recalculado, int cifras = 4) {
  return generator_test::Reproduce(impreso, recalculado, std::min(cifras, gCifras));
}

std::vector<double> Valores(const std::vector<Numero>& v) {
  std::vector<double> out;
  for (const Numero& n : v) out.push_back(n.valor);
  return out;
}

// The formulas written in brackets after the names ("hydrogen (H_2)").
std::vector<std::string> FormulasEntreParentesis(const std::string& t) {
  static const std::regex formula("\\(([A-Z][A-Za-z0-9_()]*?)\\)(?= |\\.|,|&)");
  std::vector<std::string> out;
  for (std::sregex_iterator it(t.begin(), t.end(), formula), fin; it != fin; ++it)
    out.push_back((*it)[1]);
  return out;
}

// The volumes of a text in mL, in the order they stand, whether written in
// mL or, from 1000 mL up, in litres.
std::vector<Numero> Volumenes(const std::string& texto) {
  static const std::regex volumen("(-?[0-9][0-9_]*(?:&\\.[0-9]+)?(?:&E-?[0-9]+)?)& (mL|L)\\b");
  std::vector<Numero> out;
  for (std::sregex_iterator it(texto.begin(), texto.end(), volumen), fin; it != fin; ++it) {
    const bool litros = (*it)[2] == "L";
    out.push_back({LeerNumero((*it)[1]) * (litros ? 1000 : 1), (*it)[1]});
    if (litros) out.back().texto += "&E3";  // the place of its last figure, in mL
  }
  return out;
}

// The text with its masses in kilograms written in grams ("1&.25& kg" as
// "1&.25&E3& g", to the same place), for the checks that read grams.
std::string EnGramos(const std::string& texto) {
  if (texto.find("& kg") == std::string::npos) return texto;
  static const std::regex kg("([0-9][0-9_]*(?:&\\.[0-9]+)?)& kg\\b");
  return std::regex_replace(texto, kg, "$1&E3& g");
}

// The one volume of a text, in mL.
Numero UnVolumen(const std::string& texto) {
  const auto v = Volumenes(texto);
  EXPECT_EQ(v.size(), 1u) << texto;
  return v.empty() ? Numero{NAN, ""} : v[0];
}

// ---- Gases ------------------------------------------------------------------

// The highest pressure of a vessel in these problems, and the temperatures
// at which a gas with no name (air, nitrogen ...) is a gas in a vessel.
constexpr double kPresionMaxima = 40;                                 // atm
constexpr double kTemperaturaMinima = -50, kTemperaturaMaxima = 300;  // °C

void LeyesGases(const Problema& p, int v, const std::string& d) {
  const auto P = Valores(Antes(p.enunciado, "& atm"));
  const auto V = Valores(Antes(p.enunciado, "& L"));
  const auto T = Valores(Antes(p.enunciado, "& °C"));
  std::vector<double> presiones = P;
  switch (v) {
    case 1: {
      ASSERT_TRUE(P.size() == 1 && V.size() == 2 && T.size() == 2) << d;
      EXPECT_GT(std::fabs(T[1] - T[0]), 30) << d;
      EXPECT_GT(std::fabs(V[1] - V[0]), 4) << d;
      const Numero P2 = Uno(p.solucion, "& atm");
      EXPECT_TRUE(ALaCifra(P2, P[0] * V[0] * (T[1] + 273.15) / ((T[0] + 273.15) * V[1]))) << d;
      presiones.push_back(P2.valor);
      break;
    }
    case 2: {
      ASSERT_TRUE(P.size() == 1 && V.size() == 2) << d;
      EXPECT_GT(std::fabs(V[1] - V[0]), 4) << d;
      const Numero P2 = Uno(p.solucion, "& atm");
      EXPECT_TRUE(ALaCifra(P2, P[0] * V[0] / V[1])) << d;
      presiones.push_back(P2.valor);
      break;
    }
    case 3: {
      ASSERT_TRUE(P.size() == 2 && T.size() == 1) << d;
      EXPECT_GT(std::fabs(P[1] - P[0]), 8) << d;
      const Numero T2 = Uno(p.solucion, "& °C");
      EXPECT_TRUE(ALaCifra(T2, (T[0] + 273.15) * P[1] / P[0] - 273.15)) << d;
      EXPECT_TRUE(T2.valor >= kTemperaturaMinima && T2.valor <= kTemperaturaMaxima) << d;
      break;
    }
    default:
      ASSERT_TRUE(V.size() == 1 && T.size() == 2) << d;
      EXPECT_GT(std::fabs(T[1] - T[0]), 30) << d;
      EXPECT_TRUE(ALaCifra(Uno(p.solucion, "& L"), V[0] * (T[1] + 273.15) / (T[0] + 273.15))) << d;
      break;
  }
  // A pressure a vessel holds, and enough of it to show in hundredths.
  for (double x : presiones) EXPECT_TRUE(x >= 0.5 && x <= kPresionMaxima) << d;
}

// The gas of the table with this molar mass, worked back to three figures
// (the answer of the forms that do not name it): no two of them lie within
// 5 % of each other.
std::string FormulaDeMasa(double M) {
  for (const char* f :
       {"H_2", "He", "N_2", "O_2", "F_2", "Cl_2", "NO", "CO_2", "SO_2", "SO_3", "Ar", "CH_4"})
    if (std::fabs(MasaMolar(f, kEnteras) / M - 1) < 0.01) return f;
  return "";
}

void GasIdeal(const Problema& p, int v, const std::string& d) {
  const std::string& e = p.enunciado;
  // The gas constant every problem of the type prints, and works with.
  constexpr double R = 0.08206;  // atm·L/(mol·K)
  const auto atm = Valores(Antes(e, "& atm")), mmHg = Valores(Antes(e, "& mmHg"));
  double P = atm.size() == 1 ? atm[0] : (mmHg.size() == 1 ? mmHg[0] / 760 : NAN);
  // mmHg only near one atmosphere, as a mercury manometer reads it.
  for (double mm : mmHg) EXPECT_LE(mm, 1000) << d;
  const auto t = Valores(Antes(e, "& °C"));
  ASSERT_EQ(t.size(), 1u) << d;
  const double T = t[0] + 273.15;
  const auto f = FormulasEntreParentesis(e);
  // The molar masses from the atomic masses the statement prints.
  const std::map<std::string, double> dadas = MasasImpresas(e);
  const double M1 = f.empty() ? NAN : MasaMolar(f[0], dadas);
  auto uno = [&](const char* u) { return Uno(e, u).valor; };
  // Each gas of the table at its partial pressure.
  std::vector<std::pair<std::string, double>> gases;
  if (!f.empty()) gases.emplace_back(f[0], P);
  switch (v) {
    case 1:
      EXPECT_TRUE(ALaCifra(Uno(p.solucion, "& L"), uno("& mol") * R * T / P)) << d;
      break;
    case 2: {
      const auto V = Antes(p.solucion, "& L");
      ASSERT_EQ(V.size(), 2u) << d;
      // Both volumes named.
      EXPECT_EQ(p.solucion, "&SP=10:&+IV&-I& =& " + V[0].texto + "& L&,  &+IV&-I(STP)& =& " +
                                V[1].texto + "& L.&LF")
          << d;
      const double n = uno("& g") / M1;
      EXPECT_TRUE(ALaCifra(V[0], n * R * T / P)) << d;
      EXPECT_TRUE(ALaCifra(V[1], n * R * 273.15)) << d;  // at 0 °C and 1 atm
      // Also a gas at 0 °C and 1 atm.
      EXPECT_LT(1, PresionVaporManual(f.at(0), 0)) << d;
      break;
    }
    case 3:
      EXPECT_TRUE(ReproduceCifras(Uno(p.solucion, "& g/L").valor, M1 * P / (R * T))) << d;
      break;
    case 4: {
      const double m = uno("& g"), V = uno("& L");
      const Numero M = Uno(p.solucion, "& g/mol");
      EXPECT_TRUE(ALaCifra(M, m * R * T / (P * V))) << d;
      EXPECT_TRUE(ReproduceCifras(Uno(p.solucion, "& g/L").valor, m / V)) << d;
      gases.emplace_back(FormulaDeMasa(M.valor), P);
      break;
    }
    case 5: {
      const Numero M = Uno(p.solucion, "& g/mol");
      EXPECT_TRUE(ALaCifra(M, uno("& g/L") * R * T / P)) << d;
      gases.emplace_back(FormulaDeMasa(M.valor), P);
      break;
    }
    case 6:
      P = Uno(p.solucion, "& atm").valor;
      EXPECT_TRUE(ALaCifra(Uno(p.solucion, "& atm"), uno("& mol") * R * T / uno("& L"))) << d;
      break;
    case 7:
      P = Uno(p.solucion, "& atm").valor;
      gases = {{f.at(0), P}};
      EXPECT_TRUE(ALaCifra(Uno(p.solucion, "& atm"), uno("& g") / M1 * R * T / uno("& L"))) << d;
      break;
    case 8:
      EXPECT_TRUE(ALaCifra(Uno(p.solucion, "& g"), P * uno("& L") * M1 / (R * T))) << d;
      break;
    case 9: {
      const auto m = Valores(Antes(e, "& g"));
      ASSERT_TRUE(m.size() == 2 && f.size() == 2) << d;
      EXPECT_NE(f[0], f[1]) << d;
      EXPECT_FALSE(ReaccionanManual(f[0], f[1])) << d;
      const double porMol = R * T / uno("& L");
      const double n1 = m[0] / M1, n2 = m[1] / MasaMolar(f[1], dadas);
      P = Uno(p.solucion, "& atm").valor;
      EXPECT_TRUE(ALaCifra(Uno(p.solucion, "& atm"), (n1 + n2) * porMol)) << d;
      gases = {{f[0], n1 * porMol}, {f[1], n2 * porMol}};
      break;
    }
    default:
      EXPECT_TRUE(ALaCifra(Uno(p.solucion, "& mol"), P * uno("& L") / (R * T))) << d;
      break;
  }
  EXPECT_LE(P, kPresionMaxima) << d;
  for (const auto& [formula, presion] : gases) {
    EXPECT_FALSE(formula.empty()) << d;
    EXPECT_LT(presion, PresionVaporManual(formula, t[0]))
        << d << "\n"
        << formula << " liquefies at " << presion << " atm";
  }
  // The atomic masses given are those of the gases named, no more (their
  // values are those of every sheet, which the wording check holds).
  std::set<std::string> esperados, dados;
  const bool conLinea = v == 2 || v == 3 || v == 7 || v == 8 || v == 9;
  for (const std::string& formula : f)
    for (const auto& [s, n] : Atomos(formula))
      if (conLinea) esperados.insert(s);
  for (const auto& [s, masa] : dadas) dados.insert(s);
  EXPECT_EQ(dados, esperados) << d;
}

// ---- Colligative properties ---------------------------------------------------

// The laws of dilute solutions serve up to 2 mol/kg; a change below 1 °C on
// freezing, 0.5 °C on boiling or 0.2 mmHg of vapour pressure would hardly
// show.
constexpr double kMolalidadMaxima = 2;

// The solutes a colligative problem may name: nonvolatile nonelectrolytes
// (CRC Handbook, "Physical constants of organic compounds": each boils
// above 190 °C or decomposes before it boils, and none ionises in water),
// with the grams that dissolve in 100 g of water at 25 °C (CRC; Merck
// Index), infinite for a liquid that mixes with water. Nicotine is none: it
// boils at 247 °C but distils with steam, and it is a base (pKb 6.0).
struct NoVolatil {
  const char* nombre;
  const char* formula;
  double solubilidad;  // g per 100 g of water
};
constexpr NoVolatil kNoVolatiles[] = {{"urea", "CO(NH_2)_2", 108},
                                      {"glycerol", "C_3H_8O_3", INFINITY},
                                      {"ethylene glycol", "C_2H_6O_2", INFINITY},
                                      {"glucose", "C_6H_1_2O_6", 90},
                                      {"fructose", "C_6H_1_2O_6", 375},
                                      {"sucrose", "C_1_2H_2_2O_1_1", 200},
                                      {"sorbitol", "C_6H_1_4O_6", 235},
                                      {"mannitol", "C_6H_1_4O_6", 21.6},
                                      {"lactose", "C_1_2H_2_2O_1_1", 19.5}};

// The solute a statement names with its formula, "glycerol (C_3H_8O_3)",
// among them; null when it is none.
const NoVolatil* SolutoNoVolatil(const std::string& e, const std::string& formula) {
  const size_t en = e.find(" (" + formula + ")");
  if (en == std::string::npos) return nullptr;
  for (const NoVolatil& s : kNoVolatiles) {
    const size_t largo = std::string(s.nombre).size();
    if (s.formula == formula && en >= largo && e.compare(en - largo, largo, s.nombre) == 0)
      return &s;
  }
  return nullptr;
}

// The solute named, if any, is a nonvolatile nonelectrolyte, and no more of
// it is dissolved than water takes up: `gramos` in 100 g (or mL) of water.
void SolutoReal(const std::string& e, const std::vector<std::string>& formulas, double gramos,
                const std::string& d) {
  if (formulas.empty()) return;
  const NoVolatil* s = SolutoNoVolatil(e, formulas[0]);
  ASSERT_NE(s, nullptr) << formulas[0] << " is no nonvolatile nonelectrolyte\n" << d;
  EXPECT_LE(gramos, s->solubilidad) << s->nombre << "\n" << d;
}

void Crioscopia(const Problema& p, int v, const std::string& d) {
  const std::string& e = p.enunciado;
  const auto f = FormulasEntreParentesis(e);
  // A named solute's molar mass from the atomic masses the statement prints.
  const double M = f.empty() ? NAN : MasaMolar(f[0], MasasImpresas(e));
  const auto temperatura = Antes(e, "& °C");
  const auto masa = Antes(e, "& g");
  const auto agua = Antes(e, "& mL");
  // A boiling point is 100 °C and a rise read to three figures, as a
  // freezing point is: "100&.413", "100&.76", never "100&.4131".
  for (const Numero& t : Antes(e + p.solucion, "& °C")) {
    if (t.valor < 99) continue;
    const double subida = t.valor - 100;
    EXPECT_EQ(std::floor(std::log10(subida) + 1e-9) + 1 + generator_test::DecimalesLeidos(t.texto),
              3)
        << t.texto << d;
  }
  const double t = temperatura.empty() ? NAN : temperatura[0].valor;
  const double ms = masa.empty() ? NAN : masa[0].valor;
  const double kg = agua.empty() ? NAN : agua[0].valor / 1000;
  const Numero respuesta =
      Antes(p.solucion, v == 4 || v == 8 ? "& g/mol" : (v == 2 || v == 6 ? "& g" : "& °C")).at(0);
  // The molality of the solution, and whether it freezes or boils.
  double b = NAN;
  bool congelacion = true;
  switch (v) {
    case 1:
      b = -t / 1.86;
      // A boiling point to the decimals of its rise: "100&.413".
      EXPECT_TRUE(ALaCifra(respuesta, 100 - t * 0.512 / 1.86)) << d;
      break;
    case 2:
      b = -t / 1.86;
      EXPECT_TRUE(ReproduceCifras(respuesta.valor, b * kg * M, 3)) << d;
      break;
    case 3:
      b = ms / M / kg;
      congelacion = false;
      EXPECT_TRUE(ALaCifra(respuesta, 100 + 0.512 * b)) << d;
      break;
    case 4:
      b = -t / 1.86;
      EXPECT_TRUE(ReproduceCifras(respuesta.valor, ms / (b * kg), 3)) << d;
      break;
    case 5:
      b = (t - 100) / 0.512;
      congelacion = false;
      EXPECT_TRUE(ReproduceCifras(respuesta.valor, -b * 1.86, 3)) << d;
      break;
    case 6:
      EXPECT_NE(M, 180) << d;  // never glucose here
      b = (t - 100) / 0.512;
      congelacion = false;
      EXPECT_TRUE(ReproduceCifras(respuesta.valor, b * kg * M, 3)) << d;
      break;
    case 7:
      b = ms / M / kg;
      EXPECT_TRUE(ReproduceCifras(respuesta.valor, -1.86 * b, 3)) << d;
      break;
    default:
      b = (t - 100) / 0.512;
      congelacion = false;
      EXPECT_TRUE(ReproduceCifras(respuesta.valor, ms / (b * kg), 3)) << d;
      break;
  }
  EXPECT_LE(b, kMolalidadMaxima * (1 + 1e-3)) << d;
  SolutoReal(e, f, b * M / 10, d);
  if (congelacion) {
    EXPECT_GE(1.86 * b, 1 - 1e-3) << d;
  } else {
    EXPECT_GE(0.512 * b, 0.5 - 5e-3) << d;
  }
}

// Vapour pressure of water (mmHg): CRC Handbook, "Vapor pressure of water
// from 0 to 370 °C".
const std::map<int, double> kPresionAgua = {{10, 9.209},  {15, 12.788}, {20, 17.535},
                                            {25, 23.756}, {30, 31.824}, {35, 42.175},
                                            {40, 55.324}, {45, 71.88},  {50, 92.51}};

void Osmotica(const Problema& p, int v, const std::string& d) {
  const std::string& e = p.enunciado;
  constexpr double R = 0.08206;  // atm·L/(mol·K), as the statement gives it
  const auto f = FormulasEntreParentesis(e);
  const double M = f.empty() ? NAN : MasaMolar(f[0], MasasImpresas(e));
  const auto t = Antes(e, "& °C");
  ASSERT_FALSE(t.empty()) << d;
  const double T = t[0].valor + 273.15;
  const auto masas = Valores(Antes(e, "& g"));
  ASSERT_FALSE(masas.empty()) << d;
  const double ms = masas[0];
  if (v <= 2) {
    EXPECT_NE(e.find("(&+IR&-I = 0&.08206 atm·L/(mol·K))"), std::string::npos) << d;
    const double L = UnVolumen(e).valor / 1000;
    SolutoReal(e, f, ms / L / 10, d);  // g in 100 mL of solution: less water than that
    const std::string& conPresion = v == 1 ? p.solucion : e;
    const auto mm = Antes(conPresion, "& mmHg"), atm = Antes(conPresion, "& atm");
    ASSERT_EQ(mm.size() + atm.size(), 1u) << d;
    const double piAtm = mm.empty() ? atm[0].valor : mm[0].valor / 760;
    EXPECT_TRUE(piAtm * 760 >= 99.5 && piAtm <= 30.05) << d;
    if (!mm.empty()) {
      EXPECT_LT(mm[0].valor, 600) << d;
    }
    if (v == 1) {
      const double pi = ms / M / L * R * T;
      EXPECT_TRUE(
          ReproduceCifras(mm.empty() ? atm[0].valor : mm[0].valor, mm.empty() ? pi : pi * 760, 3))
          << d;
    } else {
      EXPECT_TRUE(ReproduceCifras(Uno(p.solucion, "& g/mol").valor, ms / (piAtm / (R * T) * L), 3))
          << d;
    }
  } else {
    ASSERT_EQ(masas.size(), 2u) << d;
    const double kg = masas[1] / 1000, moles = masas[1] / MasaMolar("H_2O", MasasImpresas(e));
    SolutoReal(e, f, ms / masas[1] * 100, d);
    const auto presiones = Valores(Antes(e, "& mmHg"));
    const double P0 = presiones.back();
    const auto agua = kPresionAgua.find(static_cast<int>(t[0].valor));
    ASSERT_NE(agua, kPresionAgua.end()) << d;
    EXPECT_NEAR(P0 / agua->second, 1, 0.005) << d;
    double soluto = NAN;  // mol
    if (v == 3) {
      soluto = ms / M;
      const Numero dP = Uno(p.solucion, "& mmHg");
      EXPECT_TRUE(ReproduceCifras(dP.valor, soluto / (soluto + moles) * P0)) << d;
      EXPECT_GE(dP.valor, 0.2) << d;
    } else {
      ASSERT_EQ(presiones.size(), 2u) << d;
      const double x = presiones[0] / P0;
      const Numero Mr = Uno(p.solucion, "& g/mol");
      EXPECT_TRUE(ReproduceCifras(Mr.valor, ms / (x * moles / (1 - x)))) << d;
      EXPECT_GE(presiones[0], 0.2) << d;
      soluto = ms / Mr.valor;
    }
    EXPECT_LE(soluto / kg, kMolalidadMaxima * (1 + 1e-3)) << d;
  }
}

// ---- Formula units ------------------------------------------------------------

// The lettered items of a list: letter and text up to the next item.
std::map<char, std::string> Apartados(const std::string& t) {
  static const std::regex item("&\\+B([a-z])\\)&-B (.*?)(?=&SP=|&LF|$)");
  std::map<char, std::string> out;
  for (std::sregex_iterator it(t.begin(), t.end(), item), fin; it != fin; ++it)
    out[std::string((*it)[1])[0]] = (*it)[2];
  return out;
}

// The compound of a list item: a substance the handbooks list (never one
// that exists only in solution or not at all), which the shared facts
// admit as well.
std::optional<Cuenta> CompuestoAdmitido(const std::string& formula, const std::string& d) {
  const std::optional<Cuenta> cuenta = CompuestoDeListaManual(formula);
  EXPECT_TRUE(cuenta.has_value()) << d << "\nnot a substance of the handbooks: " << formula;
  // The facts judge no organic compound (those of the fixed rows).
  const auto atomos = Atomos(formula);
  if (!(atomos.count("C") && atomos.count("H"))) {
    const auto veredicto = comun::quimica::ConsultarFormula(formula);
    EXPECT_TRUE(veredicto.Existe()) << d << "\n" << formula << ": " << veredicto.motivo;
  }
  return cuenta;
}

// A molar mass from the handbook's atomic weights stands within 2.5E-4 of
// the module's (the older values of S, Se and Sb); an answer that goes
// through it is checked to that much beside its rounding.
::testing::AssertionResult Aproxima(double impreso, double recalculado, int cifras) {
  const double margen = MedioUlp(impreso, cifras) + 2.5e-4 * std::fabs(recalculado);
  if (std::fabs(impreso - recalculado) <= margen) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << impreso << " against " << recalculado;
}

void MasaMoles(const Problema& p, const std::string& d) {
  // The Avogadro constant the statement prints, which the answers use.
  const double NA = NumeroTras(p.enunciado, "_A = ");
  ASSERT_NEAR(NA, 6.02214076e23, 1e20) << d;
  const auto preguntas = Apartados(p.enunciado), respuestas = Apartados(p.solucion);
  ASSERT_EQ(preguntas.size(), respuestas.size()) << d;
  std::set<std::string> vistas;
  for (const auto& [letra, pregunta] : preguntas) {
    static const std::regex palabra("(?:^| )([A-Z][A-Za-z0-9_]*)(?= |\\.|$)");
    std::string formula;
    for (std::sregex_iterator it(pregunta.begin(), pregunta.end(), palabra), fin; it != fin; ++it)
      if ((*it)[1] != "The") formula = (*it)[1];
    EXPECT_TRUE(vistas.insert(formula).second) << d << " repeated " << formula;
    const std::optional<Cuenta> cuenta = CompuestoAdmitido(formula, d);
    const std::string particulas =
        cuenta == Cuenta::UnidadesFormula ? "formula units" : "molecules";
    const std::string otras = cuenta == Cuenta::UnidadesFormula ? "molecules" : "formula units";
    const std::string& r = respuestas.at(letra);
    EXPECT_EQ(pregunta.find(otras), std::string::npos) << d << " " << pregunta;
    EXPECT_EQ(r.find(otras), std::string::npos) << d << " " << r;

    // The molar mass from the atomic masses the statement prints, where an
    // item weighs the compound.
    const double M = MasaMolar(formula, MasasImpresas(p.enunciado));
    const int oxigenos = Atomos(formula)["O"];
    static const std::regex dato(
        "(-?[0-9]+(?:&\\.[0-9]+)?(?:&E[0-9]+)?)(& g of|& mol of| molecules| formula units| "
        "oxygen atoms)");
    std::smatch m;
    ASSERT_TRUE(std::regex_search(pregunta, m, dato)) << d << " " << pregunta;
    const double x = LeerNumero(m[1]);
    const std::string clase = m[2];
    const bool gramos = clase == "& g of";
    const double n = gramos                     ? x / M
                     : clase == "& mol of"      ? x
                     : clase == " oxygen atoms" ? x / oxigenos / NA
                                                : x / NA;
    const double y = LeerNumero(r);
    const int cifras = generator_test::CifrasLeidas(r);
    if (clase == " oxygen atoms" || r.find("oxygen atoms") != std::string::npos) {
      EXPECT_GT(oxigenos, 0) << d << " " << formula;
    }
    // Answers reached without a molar mass follow from the printed data to
    // the last figure.
    if (r.find("& g.") != std::string::npos) {
      EXPECT_TRUE(Aproxima(y, n * M, cifras)) << d << " " << pregunta;
    } else if (r.find("& mol.") != std::string::npos) {
      EXPECT_TRUE(gramos ? Aproxima(y, n, cifras) : ReproduceCifras(y, n)) << d << " " << pregunta;
    } else if (r.find("& " + particulas + ".") != std::string::npos) {
      EXPECT_TRUE(gramos ? Aproxima(y, n * NA, cifras) : ReproduceCifras(y, n * NA))
          << d << " " << pregunta;
    } else {
      ASSERT_NE(r.find("& oxygen atoms."), std::string::npos) << d << r;
      EXPECT_TRUE(gramos ? Aproxima(y, n * NA * oxigenos, cifras)
                         : ReproduceCifras(y, n * NA * oxigenos))
          << d << " " << pregunta;
    }
  }
}

void Composicion(const Problema& p, const std::string& d) {
  const auto compuestos = Apartados(p.enunciado), respuestas = Apartados(p.solucion);
  ASSERT_EQ(compuestos.size(), respuestas.size()) << d;
  std::set<std::string> vistas;
  for (const auto& [letra, formula] : compuestos) {
    EXPECT_TRUE(vistas.insert(formula).second) << d << " repeated " << formula;
    CompuestoAdmitido(formula, d);
    auto atomos = Atomos(formula);
    const std::map<std::string, double> masas = MasasImpresas(p.enunciado);
    const double M = MasaMolar(formula, masas);
    // Every element once, parted by the list separator, each to the figures its
    // atomic mass and the molar mass allow (the shared check of printed
    // keys counts them).
    static const std::regex tanto("^([0-9]+&\\.[0-9]+)& % ([A-Z][a-z]?)(?:&,  |$)");
    const std::string& r = respuestas.at(letra);
    std::set<std::string> listados;
    double suma = 0, redondeo = 0;
    for (auto it = r.cbegin(); it != r.cend();) {
      std::smatch m;
      ASSERT_TRUE(std::regex_search(it, r.cend(), m, tanto)) << d << " " << r;
      const std::string simbolo = m[2];
      EXPECT_TRUE(listados.insert(simbolo).second) << d << " " << simbolo << " twice: " << r;
      const double impreso = LeerNumero(m[1]);
      const double medio = 0.5 * std::pow(10.0, -generator_test::DecimalesLeidos(m[1]));
      suma += impreso;
      redondeo += medio;
      EXPECT_NEAR(impreso, atomos[simbolo] * masas.at(simbolo) / M * 100, medio * 1.0001)
          << d << " " << formula << " " << simbolo;
      it = m[0].second;
    }
    EXPECT_EQ(listados.size(), atomos.size()) << d << " " << r;
    EXPECT_NEAR(suma, 100, redondeo * 1.0001) << d << " " << formula;
  }
}

void FormulaEmpirica(const Problema& p, int v, const std::string& d) {
  const std::string& e = p.enunciado;
  // Each formula named, and the answer ended, as every answer of a sheet.
  static const std::regex sol(
      "&SP=10: Empirical formula: (\\S+?)(?:;   molecular formula: (\\S+))?\\.&LF");
  std::smatch m;
  ASSERT_TRUE(std::regex_match(p.solucion, m, sol)) << d << p.solucion;
  auto emp = Atomos(m[1]);
  const int c = emp["C"], h = emp["H"], o = emp["O"];
  EXPECT_EQ(std::gcd(std::gcd(c, h), o), 1) << d;
  ASSERT_EQ(m[2].matched, v > 1) << d;
  if (v > 1) {
    auto mol = Atomos(m[2]);
    const int f = mol["C"] / c;
    EXPECT_TRUE(mol["H"] == f * h && mol["O"] == f * o && mol["C"] == f * c) << d;
    EXPECT_EQ(mol["H"] % 2, 0) << d << " " << m[2];
    EXPECT_LE(mol["H"], 2 * mol["C"] + 2) << d << " " << m[2];
  }
  // Data of comparable figures, their zeros written: the percentages to
  // the same decimals ("45&.27" beside "9&.50", not "9&.5"), and no mass,
  // volume, pressure, density or molar mass short of three figures beside
  // others of four ("17 g" of compound burnt to "51&.49 g").
  const auto porcentajes = Antes(e, "& %");
  if (porcentajes.size() == 2) {
    EXPECT_EQ(generator_test::DecimalesLeidos(porcentajes[0].texto),
              generator_test::DecimalesLeidos(porcentajes[1].texto))
        << d << e;
  }
  for (const char* unidad : {"& g", "& mL", "& L", "& atm", "& g/L", "& g/mol"}) {
    for (const Numero& x : Antes(e, unidad))
      EXPECT_GE(generator_test::CifrasLeidas(x.texto), 3) << d << " " << x.texto << unidad << e;
  }
  // The composition the statement gives, as masses of C, H and O.
  double mC, mH, mO;
  if (v <= 4) {
    const auto pc = Valores(Antes(e, "& %"));
    ASSERT_EQ(pc.size(), 2u) << d;
    mC = pc[0];
    mH = pc[1];
    mO = 100 - mC - mH;
  } else {
    const auto g = Valores(Antes(e, "& g"));
    const bool co2 = e.find("of carbon dioxide") != std::string::npos;
    const bool h2o = e.find("of water") != std::string::npos;
    const double total = g.at(0);
    mC = co2 ? g.at(1) * 12.011 / 44.009 : NAN;
    mH = h2o ? g.at(co2 ? 2 : 1) * 2.016 / 18.015 : NAN;
    if (!co2) mC = total - mH;
    if (!h2o) mH = total - mC;
    mO = total - mC - mH;
  }
  if (o == 0) {
    EXPECT_NEAR(mO / (mC + mH + mO), 0, 0.002) << d;
  }
  const double nC = mC / 12.011, nH = mH / 1.008, nO = mO / 15.999;
  EXPECT_NEAR(nH / nC, static_cast<double>(h) / c, 0.01 * h / c) << d;
  if (o > 0) {
    EXPECT_NEAR(nO / nC, static_cast<double>(o) / c, 0.01 * o / c) << d;
  }
  // The second clue gives the factor.
  if (v == 1) return;
  const double Memp = 12.011 * c + 1.008 * h + 15.999 * o;
  const double fMol = Atomos(m[2])["C"] / static_cast<double>(c);
  double Mmol;
  if (v == 2) {
    Mmol = Uno(e, "& g/mol").valor;
  } else {
    const double T = Uno(e, "& °C").valor + 273.15, P = Uno(e, "& atm").valor;
    // Weighed as a vapour: a compound of the formula boils low enough to be
    // one at the temperature and pressure printed (its vapour pressure by
    // the Clausius-Clapeyron equation with Trouton's rule).
    auto mol = Atomos(m[2]);
    const std::optional<double> eb = EbullicionMasVolatil(mol["C"], mol["H"], mol["O"]);
    ASSERT_TRUE(eb.has_value()) << d << " no compound " << m[2] << " is a vapour below 130 C";
    const double tb = *eb + 273.15;
    EXPECT_LT(P, std::exp(88.0 / 8.314 * (1 - tb / T))) << d << " " << m[2] << " condenses";
    if (v == 3 || v == 5) {
      const auto L = Antes(e, "& L"), mL = Antes(e, "& mL");
      const double V = L.empty() ? mL.at(0).valor / 1000 : L[0].valor;
      Mmol = Antes(e, "& g").back().valor * 0.08206 * T / (P * V);
    } else {
      Mmol = Uno(e, "& g/L").valor * 0.08206 * T / P;
    }
  }
  EXPECT_NEAR(Mmol / Memp, fMol, 0.015 * fMol) << d;
}

// ---- Solutions ---------------------------------------------------------------

// The formulas of the acids and bases, by the names the statements give.
const std::map<std::string, std::string> kFormulas = {
    {"sulfuric acid", "H_2SO_4"},  {"phosphoric acid", "H_3PO_4"},
    {"hydrogen bromide", "HBr"},   {"ethanoic acid (acetic acid)", "CH_3COOH"},
    {"nitric acid", "HNO_3"},      {"hydrochloric acid", "HCl"},
    {"sodium hydroxide", "NaOH"},  {"potassium hydroxide", "KOH"},
    {"perchloric acid", "HClO_4"}, {"ammonia", "NH_3"},
};

// The acid or base of the statement, and its molar mass from the atomic
// masses the statement gives.
const Disolucion* Soluto(const std::string& e, double* M) {
  const Disolucion* hallado = DisolucionEn(e);
  if (!hallado || !kFormulas.count(hallado->nombre)) return nullptr;
  std::map<std::string, double> masas;
  static const std::regex par("([A-Z][a-z]?) = ([0-9]+(?:&\\.[0-9]+)?)");
  for (std::sregex_iterator it(e.begin(), e.end(), par), fin; it != fin; ++it)
    masas[(*it)[1]] = LeerNumero((*it)[2]);
  *M = masas.empty() ? NAN : MasaMolar(kFormulas.at(hallado->nombre), masas);
  return hallado;
}

// The atomic masses a solution's statement gives are those of its solute,
// with oxygen for water only where the mole fraction is asked, and no
// others: no "O = 16" for hydrochloric acid or ammonia in a molarity.
void MasasDelSoluto(const std::string& e, bool agua, const std::string& d) {
  const Disolucion* soluto = DisolucionEn(e);
  ASSERT_TRUE(soluto && kFormulas.count(soluto->nombre)) << d;
  std::set<std::string> dados, esperados;
  static const std::regex par("([A-Z][a-z]?) = [0-9]");
  for (std::sregex_iterator it(e.begin(), e.end(), par), fin; it != fin; ++it)
    dados.insert((*it)[1]);
  for (const auto& [elemento, n] : Atomos(kFormulas.at(soluto->nombre))) esperados.insert(elemento);
  if (agua) esperados.insert({"H", "O"});
  EXPECT_EQ(dados, esperados) << d;
}

// A solution the problem can hold: its percentage within what the solute
// reaches in water and, where the problem gives the density, that density
// within 1 % of the handbook's at the percentage. The percentage is the
// statement's first, or else the answer's.
void SolucionReal(const Problema& p, const std::string& d) {
  const Disolucion* soluto = DisolucionEn(p.enunciado);
  ASSERT_TRUE(soluto) << d;
  auto tanto = Antes(p.enunciado, "& %");
  if (tanto.empty()) tanto = Antes(p.solucion, "& %");
  if (tanto.empty()) return;
  const double w = tanto[0].valor;
  EXPECT_LE(w, soluto->maximo) << d;
  const auto den = Antes(p.enunciado, "& g/mL");
  if (den.empty()) return;
  const double manual = DensidadManual(*soluto, w);
  EXPECT_NEAR(den[0].valor / manual, 1, 0.01)
      << d << "\n"
      << soluto->nombre << " at " << w << " %: handbook " << manual << " g/mL";
  // Where the handbook's table is close enough to read between its points,
  // the density printed is the handbook's to a part in about a thousand.
  const double fina = DensidadManualFina(*soluto, w);
  if (!std::isnan(fina)) {
    EXPECT_NEAR(den[0].valor / fina, 1, 0.0015)
        << d << "\n"
        << soluto->nombre << " at " << w << " %: handbook " << fina << " g/mL";
  }
}

// The water of a solution is its share, (100 - w) % of the solution's
// mass, a product of data of three figures (the share, 100 less a
// percentage of at most 50, has three or four): three figures, however
// large the solution's mass (54.0 % of 1531 g is 827 g, not 8.3E2 g).
::testing::AssertionResult AguaTresCifras(const Numero& r) {
  if (generator_test::CifrasLeidas(r.texto) == 3) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << r.texto << " g of water, not three figures";
}

// Types 1 to 3 give their data with three figures (densities four), and
// every answer follows from the data as printed, to its last figure; an
// answer worked from an earlier one (a mass of water from the masses of
// solution and solute) follows from that one whole, not as rounded (23.0 %
// nitric acid of 1.134 g/mL, 405 mL: 354 g of water, 4.74 mol/kg).
void ConcentracionMasica(const Problema& p, int v, const std::string& d) {
  const std::string& e = p.enunciado;
  SolucionReal(p, d);
  const auto g = Antes(e, "& g");
  auto dato = [&](const char* u) { return Uno(e, u).valor; };
  const auto sol_g = Antes(p.solucion, "& g");
  switch (v) {
    case 1:
      EXPECT_TRUE(
          ALaCifra(Uno(p.solucion, "& %"), g.at(0).valor / (g.at(0).valor + g.at(1).valor) * 100))
          << d;
      break;
    case 2: {
      const double md = g.at(0).valor, w = dato("& %");
      ASSERT_EQ(sol_g.size(), 2u) << d;
      EXPECT_TRUE(ALaCifra(sol_g[0], md * w / 100)) << d;
      EXPECT_TRUE(ALaCifra(sol_g[1], md - md * w / 100)) << d;
      EXPECT_TRUE(AguaTresCifras(sol_g[1])) << d;
      break;
    }
    case 3: {
      const double V = UnVolumen(e).valor, den = dato("& g/mL"), w = dato("& %");
      ASSERT_EQ(sol_g.size(), 3u) << d;
      EXPECT_TRUE(ALaCifra(sol_g[2], V * den)) << d;
      EXPECT_TRUE(ALaCifra(sol_g[0], V * den * w / 100)) << d;
      EXPECT_TRUE(ALaCifra(sol_g[1], V * den - V * den * w / 100)) << d;
      EXPECT_TRUE(AguaTresCifras(sol_g[1])) << d;
      EXPECT_TRUE(ALaCifra(Uno(p.solucion, "& g/L"), den * w * 10)) << d;
      break;
    }
    case 4: {
      const double ms = g.at(0).valor, md = g.at(0).valor + g.at(1).valor;
      const Numero V = UnVolumen(p.solucion);
      EXPECT_TRUE(ALaCifra(V, md / dato("& g/mL"))) << d;
      EXPECT_TRUE(ALaCifra(Uno(p.solucion, "& %"), ms / md * 100)) << d;
      EXPECT_TRUE(ALaCifra(Uno(p.solucion, "& g/L"), ms / (md / dato("& g/mL")) * 1000)) << d;
      break;
    }
    case 5: {
      const double md = g.at(0).valor * 100 / dato("& %");
      ASSERT_EQ(sol_g.size(), 2u) << d;
      EXPECT_TRUE(ALaCifra(sol_g[1], md)) << d;
      EXPECT_TRUE(ALaCifra(sol_g[0], md - g.at(0).valor)) << d;
      EXPECT_TRUE(AguaTresCifras(sol_g[0])) << d;
      break;
    }
    case 6: {
      const double V = UnVolumen(e).valor;
      // 123 g/L of a solution of 1.076 g/mL is 11.4 % (the grams in the
      // volume taken, whole, over its mass).
      const Numero ms = Uno(p.solucion, "& g");
      EXPECT_TRUE(ALaCifra(ms, dato("& g/L") * V / 1000)) << d;
      EXPECT_TRUE(ALaCifra(Uno(p.solucion, "& %"), dato("& g/L") / (10 * dato("& g/mL")))) << d;
      break;
    }
    default: {
      const double ms = g.at(0).valor, md = g.at(0).valor + g.at(1).valor;
      EXPECT_TRUE(ALaCifra(Uno(p.solucion, "& %"), ms / md * 100)) << d;
      EXPECT_TRUE(ALaCifra(Uno(p.solucion, "& g/L"), ms / UnVolumen(e).valor * 1000)) << d;
      break;
    }
  }
}

// The reagents sold as their solutions in water, by the name the
// statements give them: the formula their strength is given in, and the
// greatest strength sold (CRC Handbook, 97th ed., "Concentrative
// properties of aqueous solutions" and its azeotropes: hydrochloric acid
// saturates near 38 % at 20 C, ammonia near 35 %; perchloric acid boils
// constant at 72.5 %, hydrobromic acid at 47.6 % (48 % sold), nitric acid
// at 68 % (70 % sold), sulfuric acid at 98.3 %; phosphoric acid is sold at
// 85 %, acetic acid glacial).
const std::map<std::string, std::pair<std::string, double>> kVendidosEnDisolucion = {
    {"hydrochloric acid", {"HCl", 38}},
    {"hydrogen bromide", {"HBr", 49}},
    {"ammonia", {"NH_3", 35}},
    {"nitric acid", {"HNO_3", 70}},
    {"perchloric acid", {"HClO_4", 72.5}},
    {"sulfuric acid", {"H_2SO_4", 98.3}},
    {"phosphoric acid", {"H_3PO_4", 85}},
    {"ethanoic acid (acetic acid)", {"CH_3COOH", 100}}};

// A commercial sample of a reagent sold as a solution is that solution, of
// a percentage by mass within its strength ("hydrobromic acid that is 48 %
// HBr by mass"), never a sample of some purity with impurities.
void MuestraComercial(const Problema& p, int v, const Disolucion& soluto, const std::string& d) {
  const auto it = kVendidosEnDisolucion.find(soluto.nombre);
  if (it == kVendidosEnDisolucion.end()) return;
  const auto& [formula, maximo] = it->second;
  EXPECT_EQ(p.enunciado.find(" pure"), std::string::npos) << d;
  EXPECT_EQ(p.enunciado.find("impurities"), std::string::npos) << d;
  EXPECT_NE(
      p.enunciado.find(v == 8 ? "percentage by mass of " + formula : "& % " + formula + " by mass"),
      std::string::npos)
      << d;
  const double riqueza = Uno(v == 8 ? p.solucion : p.enunciado, "& %").valor;
  EXPECT_LE(riqueza, maximo) << d;
}

// A school laboratory makes up sodium or potassium hydroxide from the solid
// to the bench strength of 6 mol/L at most: stronger solutions are bought
// made (NaOH 50 %, 19 mol/L), for the solid gives out 44.5 kJ per mole as
// it dissolves (CRC Handbook, "Enthalpy of solution of electrolytes"), and
// a litre of a stronger solution made at once would boil.
constexpr double kHidroxidoAlDisolverMaximo = 6;  // mol/L

// The figures of the mole fraction of a solution: the three of the masses
// of solute and water, given or worked out (the water as its share of the
// solution).
constexpr int kCifrasFraccionMolar = 3;

void ConcentracionMolar(const Problema& p, int v, const std::string& d) {
  const std::string& e = p.enunciado;
  double M = NAN;
  const Disolucion* soluto = Soluto(e, &M);
  ASSERT_TRUE(soluto && std::isfinite(M)) << d << e;
  MasasDelSoluto(e, v == 3 || v == 6, d);
  SolucionReal(p, d);
  // Every form but 5 and 6 (a solution already made up) dissolves the
  // solute: a hydroxide to a few mol/L, from the molarity printed or, where
  // none is (form 3), from the masses and the handbook's density.
  const std::string nombre = soluto->nombre;
  if (v != 5 && v != 6 && (nombre == "sodium hydroxide" || nombre == "potassium hydroxide")) {
    const auto molar = Antes(e + p.solucion, "& mol/L");
    double c = NAN;
    if (!molar.empty()) {
      c = molar[0].valor;
    } else {
      const auto masas = Valores(Antes(e, "& g"));
      ASSERT_EQ(masas.size(), 2u) << d;
      const double w = masas[0] / (masas[0] + masas[1]) * 100;
      c = w * 10 * DensidadManual(*soluto, w) / M;
    }
    EXPECT_LE(c, kHidroxidoAlDisolverMaximo) << d;
  }
  const auto g = Valores(Antes(e, "& g"));
  auto dato = [&](const char* u) { return Uno(e, u).valor; };
  auto respuesta = [&](const char* u) { return Uno(p.solucion, u); };
  const auto volumenes = Volumenes(e);
  const double mL = volumenes.size() == 1 ? volumenes[0].valor : NAN;
  if (v >= 7) {
    // The commercial sample goes into the solution: it weighs less than the
    // solution, whose density the handbook gives at its percentage.
    const auto mol = Antes(e, "& mol/L");
    const double V = mL / 1000;
    const double soluto_g = (mol.empty() ? respuesta("& mol/L") : mol[0]).valor * V * M;
    const double muestra = g.empty() ? respuesta("& g").valor : g[0];
    const double tope = soluto->densidades.back().porcentaje;
    double densidad = 1;
    for (int i = 0; i < 8; ++i)
      densidad = DensidadManual(*soluto, std::min(soluto_g / (V * 1000 * densidad) * 100, tope));
    EXPECT_LT(muestra, V * 1000 * densidad) << d;
    MuestraComercial(p, v, *soluto, d);
  }
  switch (v) {
    case 1:
      EXPECT_TRUE(ALaCifra(respuesta("& mol/L"), g.at(0) / M / mL * 1000)) << d;
      break;
    case 2:
      EXPECT_TRUE(ALaCifra(respuesta("& g"), dato("& mol/L") * mL / 1000 * M)) << d;
      break;
    case 3: {
      const double n = g.at(0) / M;
      EXPECT_TRUE(ALaCifra(respuesta("& mol/kg"), n / g.at(1) * 1000)) << d;
      const auto xs =
          generator_test::NumerosSueltos(p.solucion.substr(p.solucion.find("mol/kg") + 6));
      ASSERT_EQ(xs.size(), 1u) << d << p.solucion;
      EXPECT_TRUE(Reproduce(xs[0], n / (n + g.at(1) / MasaMolar("H_2O", MasasImpresas(e))),
                            kCifrasFraccionMolar))
          << d;
      break;
    }
    case 4: {
      const auto masas = Antes(e, "& g");
      const double n = g.at(0) / M, m = masas.at(0).valor + masas.at(1).valor;
      EXPECT_TRUE(ALaCifra(respuesta("& mol/L"), n / (m / dato("& g/mL")) * 1000)) << d;
      EXPECT_TRUE(ALaCifra(respuesta("& mol/kg"), n / g.at(1) * 1000)) << d;
      EXPECT_TRUE(ALaCifra(respuesta("& %"), g.at(0) / (g.at(0) + g.at(1)) * 100)) << d;
      break;
    }
    case 5: {
      // The mass of solute, then of water from it, then the molality from
      // that mass of water, each whole.
      const double m = mL * dato("& g/mL"), soluto = m * dato("& %") / 100, agua = m - soluto;
      const auto masas = Antes(p.solucion, "& g");
      ASSERT_EQ(masas.size(), 2u) << d;
      EXPECT_TRUE(ALaCifra(masas[0], soluto)) << d;
      EXPECT_TRUE(ALaCifra(masas[1], agua)) << d;
      EXPECT_TRUE(AguaTresCifras(masas[1])) << d;
      const double n = soluto / M;
      EXPECT_TRUE(ALaCifra(respuesta("& mol/L"), n / mL * 1000)) << d;
      EXPECT_TRUE(ALaCifra(respuesta("& mol/kg"), n / agua * 1000)) << d;
      break;
    }
    case 6: {
      const double ms = g.at(0), m = mL * dato("& g/mL"), n = ms / M;
      const Numero agua = respuesta("& g");
      EXPECT_TRUE(ALaCifra(agua, m - ms)) << d;
      EXPECT_TRUE(AguaTresCifras(agua)) << d;
      EXPECT_TRUE(ALaCifra(respuesta("& mol/L"), n / mL * 1000)) << d;
      EXPECT_TRUE(ALaCifra(respuesta("& %"), ms / m * 100)) << d;
      const auto xs = generator_test::NumerosSueltos(p.solucion.substr(p.solucion.find("& %") + 3));
      ASSERT_EQ(xs.size(), 1u) << d << p.solucion;
      EXPECT_TRUE(Reproduce(xs[0], n / (n + (m - ms) / MasaMolar("H_2O", MasasImpresas(e))),
                            kCifrasFraccionMolar))
          << d;
      break;
    }
    case 7:
      EXPECT_TRUE(ALaCifra(respuesta("& mol/L"), g.at(0) * dato("& %") / 100 / M / mL * 1000)) << d;
      break;
    case 8:
      EXPECT_TRUE(ALaCifra(respuesta("& %"), dato("& mol/L") * mL / 1000 * M / g.at(0) * 100)) << d;
      break;
    default:
      EXPECT_TRUE(ALaCifra(respuesta("& g"), dato("& mol/L") * mL / 1000 * M / dato("& %") * 100))
          << d;
      break;
  }
}

void Dilucion(const Problema& p, int v, const std::string& d) {
  const std::string& e = p.enunciado;
  double M = NAN;
  const Disolucion* soluto = Soluto(e, &M);
  ASSERT_TRUE(soluto) << d << e;
  EXPECT_EQ(std::isfinite(M), v <= 4) << d;  // the last form needs no atomic masses
  if (v <= 4) MasasDelSoluto(e, false, d);
  const auto mL = Valores(Volumenes(e));
  const auto molar = Valores(Antes(e, "& mol/L"));
  const auto tanto = Valores(Antes(e, "& %"));
  const auto den = Antes(e, "& g/mL");
  SolucionReal(p, d);
  switch (v) {
    case 1: {
      const double n = mL.at(0) * den.at(0).valor * tanto.at(0) / 100 / M;
      EXPECT_TRUE(ALaCifra(Uno(p.solucion, "& mol/L"), n / mL.at(1) * 1000)) << d;
      break;
    }
    case 2:
      EXPECT_TRUE(
          ALaCifra(Uno(p.solucion, "& g"), molar.at(0) * mL.at(0) / 1000 * M * 100 / tanto.at(0)))
          << d;
      break;
    case 3:
      EXPECT_TRUE(ALaCifra(UnVolumen(p.solucion),
                           molar.at(0) * mL.at(0) / 1000 * M * 100 / tanto.at(0) / den.at(0).valor))
          << d;
      break;
    case 4:
      EXPECT_TRUE(ALaCifra(UnVolumen(p.solucion), molar.at(1) * mL.at(0) / molar.at(0))) << d;
      break;
    default:
      EXPECT_TRUE(ALaCifra(UnVolumen(p.solucion),
                           Uno(e, "& g").valor * tanto.at(1) / tanto.at(0) / den.at(0).valor))
          << d;
      break;
  }
}

// Every answer number before a unit has three significant figures, its
// zeros written: the data are given with three (densities four).
void TresCifras(const std::string& solucion, const std::string& d) {
  static const std::regex numero(
      "(-?[0-9][0-9_]*(?:&\\.[0-9]+)?(?:&E-?[0-9]+)?)& "
      "(?:g/mol|g/L|g|mol/L|mol/kg|mol|mL|L|atm|mmHg|"
      "%|°C)");
  for (std::sregex_iterator it(solucion.begin(), solucion.end(), numero), fin; it != fin; ++it)
    EXPECT_EQ(generator_test::CifrasLeidas((*it)[1].str()), 3) << (*it)[1].str() << "\n" << d;
}

// The forms whose answers are all products and quotients of the data (no
// mass found by difference, no temperature on the Celsius scale from a sum).
bool SoloProductos(int tipo, int v) {
  switch (tipo) {
    case 1:
      // (Form 4's volume is a sum of masses over the density.)
      return v == 1 || v == 6 || v == 7;
    case 2:
      return v != 5 && v != 6;
    case 4:
      return v != 3;
    case 5:
      return v != 1 && v != 3;
    case 3:
    case 6:
    case 9:
    case 10:
      return true;
    default:
      return false;
  }
}

// Sheet-wide style and data a teacher gives: "mol/L" (never the unit "M"),
// litres from 1000 mL up, one way of writing atomic masses, R wherever the
// ideal-gas equation is used, hydrogen chloride and bromide weighed out (the
// acids are their solutions), commercial hydroxides as pure as they are
// sold, "concentrated" only at a strength that is sold, and an unnamed
// solute no lighter than urea.
void EstiloYDatos(const Problema& p, int tipo, int v, const std::string& d) {
  const std::string& e = p.enunciado;
  const std::string todo = e + p.solucion;
  // (The patterns run only on texts that hold what they look for: the
  // soak walks every seed.)
  if (todo.find(" M") != std::string::npos) {
    static const std::regex unidadM("& M\\b|[0-9] M ");
    EXPECT_FALSE(std::regex_search(todo, unidadM)) << d;
  }
  for (const Numero& x : Antes(todo, "& mL")) EXPECT_LT(x.valor, 1000) << d;
  // Masses from 1000 g up in kilograms, as volumes in litres (the mole
  // exercises aside, where powers of ten are the point).
  if (tipo != 6) {
    for (const Numero& x : Antes(todo, "& g")) EXPECT_LT(x.valor, 1000) << d;
  }
  for (size_t igual = e.find('='); igual != std::string::npos; igual = e.find('=', igual + 1)) {
    static const std::regex pegada("(^|[^A-Za-z&])[A-Z][a-z]?=[0-9]");
    if (igual > 0 && std::isalpha(static_cast<unsigned char>(e[igual - 1])) &&
        igual + 1 < e.size() && std::isdigit(static_cast<unsigned char>(e[igual + 1]))) {
      EXPECT_FALSE(std::regex_search(e, pegada)) << d;
      break;
    }
  }
  if (tipo == 9) {
    EXPECT_NE(e.find("(&+IR&-I = 0&.08206 atm·L/(mol·K))"), std::string::npos) << d;
  }
  // (A mass of the acid is a mass of its solution, whose strength follows.)
  static const std::regex hidracido(
      "g of hydro(chloric|bromic) acid(?! that is)|solution of hydrogen (chloride|bromide)|"
      "hydro(chloric|bromic) acid \\(H|mol/L in hydrogen (chloride|bromide)");
  if (e.find("hydro") != std::string::npos) {
    EXPECT_FALSE(std::regex_search(e, hidracido)) << d;
  }
  // Commercial purities: NaOH pellets 97-99 %, KOH 85-90 % (Merck Index;
  // Greenwood & Earnshaw, ch. 4).
  for (const auto& [nombre, minimo, maximo] : {std::tuple{"sodium hydroxide", 97.0, 99.0},
                                               std::tuple{"potassium hydroxide", 85.0, 90.0}}) {
    const std::string muestra = std::string("commercial sample of ") + nombre + " that is ";
    const size_t en = e.find(muestra);
    if (en == std::string::npos) continue;
    const double pureza = LeerNumero(e.substr(en + muestra.size()));
    EXPECT_GE(pureza, minimo) << d;
    EXPECT_LE(pureza, maximo) << d;
  }
  // Strengths sold as concentrated reagents (CRC Handbook, "Concentrations
  // of commercial reagents"): HCl 36-38 %, HBr 48 %, NH3 28-30 %.
  const size_t concentrada = e.find("concentrated ");
  if (tipo == 3 && concentrada != std::string::npos) {
    const double w = Antes(e, "& %").at(0).valor;
    const bool vendida = (e.find("hydrochloric") != std::string::npos && w >= 32 && w <= 38) ||
                         (e.find("hydrobromic") != std::string::npos && w >= 47 && w <= 49) ||
                         (e.find("ammonia") != std::string::npos && w >= 25 && w <= 32);
    EXPECT_TRUE(vendida) << d;
  }
  // Amounts a teacher prepares: a sample of a stock weighed or measured out
  // in round tens, water weighed out in round tens, and a solution made up
  // to a volume in a volumetric flask.
  auto redonda = [](double x) { return std::fabs(std::remainder(x, 10)) < 1e-6; };
  static const std::set<double> kMatraces = {50, 100, 250, 500, 1000, 2000};
  const auto masas = Antes(EnGramos(e), "& g");
  const auto volumenes = Valores(Volumenes(e));
  if (tipo == 1 && v == 2) {
    EXPECT_TRUE(redonda(masas.at(0).valor)) << d;
  }
  if (tipo == 1 && (v == 3 || v == 6)) {
    EXPECT_TRUE(redonda(volumenes.at(0))) << d;
  }
  if (tipo == 2 && (v == 3 || v == 4)) {
    EXPECT_TRUE(redonda(masas.at(1).valor)) << d;
  }
  if (tipo == 2 && (v <= 2 || v >= 7)) {
    EXPECT_EQ(kMatraces.count(volumenes.at(0)), 1u) << d;
  }
  if (tipo == 3 && v <= 4) {
    EXPECT_EQ(kMatraces.count(*std::max_element(volumenes.begin(), volumenes.end())), 1u) << d;
  }
  if (tipo == 3 && v == 5) {
    EXPECT_TRUE(redonda(masas.at(0).valor)) << d;
  }
  // A gas warmed at constant pressure in a balloon stays at temperatures a
  // balloon stands.
  if (tipo == 4 && e.find("balloon") != std::string::npos) {
    for (const Numero& t : Antes(e, "& °C")) EXPECT_LE(t.valor, 50) << d;
  }
  // No solute is lighter than urea, CO(NH2)2, 60.06 g/mol.
  if ((tipo == 5 && (v == 4 || v == 8)) || (tipo == 10 && (v == 2 || v == 4))) {
    EXPECT_GE(Uno(p.solucion, "& g/mol").valor, 60) << d;
  }
  if (SoloProductos(tipo, v)) TresCifras(p.solucion, d);
}

class Soak : public DisTest, public ::testing::WithParamInterface<int> {};

TEST_P(Soak, EveryProblemIsCompleteSoundAndRight) {
  const int tipo = GetParam();
  const int formas[] = {0, 7, 9, 5, 4, 8, 1, 1, 6, 10, 4};
  for (int semilla = 1; semilla <= kSemillas; ++semilla) {
    const int variante = (semilla * 7919) % 10000;
    const int apartados = semilla % 31;
    Problema p = Generar(Codigo(tipo, variante, apartados), static_cast<uint64_t>(semilla));
    const int v = tipo <= 10 ? variante % formas[tipo] + 1 : 0;
    const std::string d = "type " + std::to_string(tipo) + " variant " + std::to_string(variante) +
                          " items " + std::to_string(apartados) + " seed " +
                          std::to_string(semilla) + "\n" + p.enunciado + "\n" + p.solucion;
    ASSERT_TRUE(p.textosOK) << d;
    ASSERT_FALSE(p.enunciado.empty() || p.solucion.empty()) << d;
    EXPECT_EQ(FallosMarkup(p.enunciado), "") << d;
    EXPECT_EQ(FallosMarkup(p.solucion), "") << d;
    EXPECT_EQ(p.enunciado.find("?."), std::string::npos) << d;
    if (tipo <= 10) EstiloYDatos(p, tipo, tipo == 8 ? variante % 6 + 1 : v, d);
    // The check of printed keys reads every answer a numeric type prints
    // (form 8's formulas by their counts of atoms); a quarter of the seeds
    // meet every form, at a quarter of the cost of a second reading.
    if (tipo <= 10 && semilla % 4 == 0) {
      const int leidas = generator_test::RespuestasComprobadas(p.enunciado, p.solucion);
      if (tipo == 8) {
        EXPECT_GT(leidas, 0) << d;
      } else {
        EXPECT_EQ(leidas, generator_test::RespuestasImpresas(p.solucion)) << d;
      }
    }
    if (tipo <= 10) {
      p.enunciado = EnGramos(p.enunciado);
      p.solucion = EnGramos(p.solucion);
    }
    gCifras = tipo <= 10 && tipo != 7 && tipo != 8 ? 3 : 4;
    switch (tipo) {
      case 1:
        ConcentracionMasica(p, v, d);
        break;
      case 2:
        ConcentracionMolar(p, v, d);
        break;
      case 3:
        Dilucion(p, v, d);
        break;
      case 4:
        LeyesGases(p, v, d);
        break;
      case 5:
        Crioscopia(p, v, d);
        break;
      case 6:
        MasaMoles(p, d);
        break;
      case 7:
        Composicion(p, d);
        break;
      case 8:
        FormulaEmpirica(p, variante % 6 + 1, d);
        break;
      case 9:
        GasIdeal(p, v, d);
        break;
      case 10:
        Osmotica(p, v, d);
        break;
      case 18:
        comun_test::ComprobarHuecos(p, true, d);
        break;
      case 19:
        comun_test::ComprobarHuecos(p, true, d);
        break;
      case 20:
      case 21:
        comun_test::ComprobarHuecos(p, false, d);
        break;
      default:
        comun_test::ComprobarCompuesta(p, d);
        break;
    }
    if (tipo == 6 || tipo == 7 || tipo >= 11) {
      const int maximo = tipo <= 7 ? 20 : (tipo <= 17 ? 8 : 26);
      const int esperados = std::min(std::max(apartados, 2), maximo);
      EXPECT_EQ(comun_test::ContarApartados(p.enunciado), esperados) << d;
    }
    if (::testing::Test::HasFailure()) break;
  }
}

INSTANTIATE_TEST_SUITE_P(TodosLosTipos, Soak, ::testing::Range(1, 22));

}  // namespace
