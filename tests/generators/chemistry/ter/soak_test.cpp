// Every form of every type over many seeds: the texts are complete, the
// markup is sound, every equation balances, the answers agree, to the
// precision they are printed with, with the chemistry recomputed from the
// numbers the statement gives, and those numbers and the conditions agree
// with handbook data.
#include <cmath>
#include <map>
#include <regex>
#include <set>

#include "core/texts/language_files.h"
#include "generators/common/facts/bonding.h"
#include "platform/runtime.h"
#include "tests/generators/chemistry/ter/ter_chemistry.h"
#include "tests/generators/chemistry/ter/ter_handbook.h"
#include "tests/generators/support/answer_figures.h"
#include "tests/generators/support/handbook_tables.h"
#include "tests/generators/support/printed_keys.h"

namespace {

using namespace ter_test;
using generator_test::FallosMarkup;
using generator_test::MedioUlp;
using generator_test::NumeroEn;
using generator_test::NumerosAntesDe;
using generator_test::NumerosSueltos;
using generator_test::NumeroTras;
using generator_test::Reproduce;
using generator_test::ConCifrasDe;
using generator_test::ConDecimalesDe;
using generator_test::DecimalesDeValor;
using generator_test::TextoNumeroAntesDe;
using generator_test::TextoNumeroEn;
using generator_test::TextoNumeroTras;

// A printed answer against the value recomputed from the printed data, to
// the figures it is printed with.
::testing::AssertionResult Reproduce(const std::string& impreso, double recalculado) {
  return Reproduce(generator_test::LeerNumero(impreso), recalculado,
                   generator_test::CifrasLeidas(impreso));
}

// A printed answer worked out by sums and differences against the value
// recomputed from the printed data: within half a unit of its last
// decimal (and the last bits of a double).
::testing::AssertionResult CercaDecimales(const std::string& impreso, double recalculado) {
  const double x = generator_test::LeerNumero(impreso);
  const double medio = 0.5 * std::pow(10.0, -generator_test::DecimalesLeidos(impreso)) +
                       1e-9 * std::abs(recalculado);
  if (!impreso.empty() && std::abs(x - recalculado) <= medio) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "printed " << impreso << ", recomputed " << recalculado;
}

// The decimals of every "prefix(SPECIES)& =& VALUE" datum of a line.
std::vector<int> DecimalesDatos(const std::string& e, const std::string& prefijo) {
  std::vector<int> d;
  for (size_t p = e.find(prefijo); p != std::string::npos; p = e.find(prefijo, p + 1)) {
    const size_t b = e.find(")& =& ", p);
    if (b == std::string::npos) break;
    d.push_back(generator_test::DecimalesLeidos(TextoNumeroEn(e, b + 6)));
  }
  return d;
}

// The answer after the bold letter "x)", as printed.
std::string TextoRespuesta(const std::string& s, char letra) {
  return TextoNumeroTras(s, std::string("&+B") + letra + ")&-B");
}

constexpr double kRT = 0.008314 * 298.15;  // kJ/mol, with R as printed
constexpr double kCO2 = -393.51, kH2O = -285.83;
// Handbook tolerances: a formation enthalpy or a reaction enthalpy within a
// few kJ, an entropy within a few J/K.
constexpr double kTolEntalpia = 3, kTolEntropia = 3;
// The hottest temperature of change a school problem may give.
constexpr double kTemperaturaPractica = 2000;  // °C

// The text between two anchors (from the first `desde` on).
std::string Entre(const std::string& t, const std::string& desde, const std::string& hasta) {
  const size_t a = t.find(desde);
  if (a == std::string::npos) return "";
  const size_t b = t.find(hasta, a + desde.size());
  return t.substr(a + desde.size(),
                  b == std::string::npos ? std::string::npos : b - a - desde.size());
}

// The answer after the bold letter "x)", blanks skipped.
double Respuesta(const std::string& s, char letra) {
  const std::string ancla = std::string("&+B") + letra + ")&-B";
  size_t p = s.find(ancla);
  if (p == std::string::npos) return NAN;
  p += ancla.size();
  while (p < s.size() && s[p] == ' ') ++p;
  return NumeroEn(s, p);
}

bool EsElementoEstandar(const std::string& formula) {
  const auto atomos = Atomos(formula);
  return atomos.size() == 1 && !atomos.count("I") && !atomos.count("Br");
}

// The data of the lines "prefijo(species)& =& value" of a statement, by
// species: as printed, and their values.
std::map<std::string, std::string> TextosDatos(const std::string& e, const std::string& prefijo) {
  std::map<std::string, std::string> d;
  for (size_t p = e.find(prefijo); p != std::string::npos; p = e.find(prefijo, p + 1)) {
    const size_t a = p + prefijo.size();
    const size_t b = e.find(")& =& ", a);
    if (b == std::string::npos) break;
    d[e.substr(a, b - a)] = TextoNumeroEn(e, b + 6);
  }
  return d;
}

std::map<std::string, double> Datos(const std::string& e, const std::string& prefijo) {
  std::map<std::string, double> d;
  for (const auto& [especie, texto] : TextosDatos(e, prefijo))
    d[especie] = generator_test::LeerNumero(texto);
  return d;
}

// The substances by the names a statement gives them, as a chemist writes
// their formulas.
const std::map<std::string, std::string>& FormulasPorNombre() {
  static const std::map<std::string, std::string> k = {
      {"hydrogen", "H2"},
      {"oxygen", "O2"},
      {"nitrogen", "N2"},
      {"carbon", "C"},
      {"carbon (graphite)", "C"},
      {"sulfur", "S"},
      {"chlorine", "Cl2"},
      {"bromine", "Br2"},
      {"iodine", "I2"},
      {"iodine vapour", "I2"},
      {"methane", "CH4"},
      {"ethane", "C2H6"},
      {"propane", "C3H8"},
      {"butane", "C4H10"},
      {"methylpropane (isobutane)", "C4H10"},
      {"pentane", "C5H12"},
      {"hexane", "C6H14"},
      {"heptane", "C7H16"},
      {"octane", "C8H18"},
      {"petrol (octane)", "C8H18"},
      {"cyclohexane", "C6H12"},
      {"cyclooctane", "C8H16"},
      {"ethene (ethylene)", "C2H4"},
      {"ethyne (acetylene)", "C2H2"},
      {"benzene", "C6H6"},
      {"methylbenzene (toluene)", "C7H8"},
      {"naphthalene", "C10H8"},
      {"methanol", "CH4O"},
      {"ethanol", "C2H6O"},
      {"pentan&hy1&hyol", "C5H12O"},
      {"phenol", "C6H6O"},
      {"hydroquinone", "C6H6O2"},
      {"methoxymethane (dimethyl ether)", "C2H6O"},
      {"phenoxybenzene (diphenyl ether)", "C12H10O"},
      {"ethanal (acetaldehyde)", "C2H4O"},
      {"methanoic acid (formic acid)", "CH2O2"},
      {"ethanoic acid (acetic acid)", "C2H4O2"},
      {"hexanoic acid", "C6H12O2"},
      {"glucose", "C6H12O6"},
      {"water", "H2O"},
      {"water vapour", "H2O"},
      {"carbon monoxide", "CO"},
      {"carbon dioxide", "CO2"},
      {"sulfur dioxide", "SO2"},
      {"sulfur trioxide", "SO3"},
      {"ammonia", "NH3"},
      {"hydrogen iodide", "HI"},
      {"hydrogen chloride", "HCl"},
      {"hydrogen bromide", "HBr"},
      {"nitrogen monoxide", "NO"},
      {"nitrogen dioxide", "NO2"},
      {"dinitrogen tetroxide", "N2O4"},
      {"phosphorus pentachloride", "PCl5"},
      {"phosphorus trichloride", "PCl3"},
      {"calcium carbonate", "CaCO3"},
      {"calcium oxide", "CaO"},
      {"carbonyl dichloride (phosgene)", "COCl2"},
      {"phosgene (carbonyl dichloride)", "COCl2"},
  };
  return k;
}

// The name the statement gives a substance names that formula.
void NombreDeFormula(const std::string& nombre, const std::string& formula) {
  const auto it = FormulasPorNombre().find(nombre);
  ASSERT_NE(it, FormulasPorNombre().end()) << "unknown name: " << nombre;
  EXPECT_EQ(Atomos(it->second), Atomos(formula)) << nombre << " is not " << formula;
}

// The substance named after "& g of ", with the molar mass the statement
// gives it in one bracket:
// "ethanol (&+IM&-I = 46&.07 g/mol)", "ethyne (acetylene, &+IM&-I = 26&.04 g/mol)".
struct Nombrada {
  std::string nombre;
  double masaMolar;
  int cifras;  // of the molar mass as printed
};
Nombrada Nombrado(const std::string& e) {
  const size_t a = e.find("& g of ");
  const size_t f = e.find(" g/mol)", a);
  if (a == std::string::npos || f == std::string::npos) return {"", NAN, 0};
  const std::string nombre = e.substr(a + 7, f + 7 - a - 7);
  EXPECT_EQ(nombre.find(") ("), std::string::npos) << "two brackets: " << nombre;
  const size_t m = nombre.find("&+IM&-I = ");
  if (m == std::string::npos || m < 2) return {nombre, NAN, 0};
  const std::string masa = TextoNumeroEn(nombre, m + 10);
  // "name (M = ...)" or "name (other name, M = ...)".
  const std::string antes = nombre.substr(0, m);
  const std::string n = antes.compare(antes.size() - 2, 2, ", ") == 0
                            ? antes.substr(0, antes.size() - 2) + ")"
                            : antes.substr(0, antes.size() - 2);
  return {n, generator_test::LeerNumero(masa), generator_test::CifrasLeidas(masa)};
}

// The first reactant as a statement names it: its name and printed molar
// mass fit its formula, and the energy of the answer follows from the
// printed mass and molar mass. The answer carries the figures of the mass, the molar mass and the
// enthalpy change it is worked from (`textoDH` as printed); `conSigno`
// when it is the heat exchanged, signed as ΔH° is (given out, negative).
// Where the enthalpy change is an answer itself, the energy is worked from
// its whole value `dHEntero`, not from the answer as rounded.
void EnergiaDeMasa(const std::string& e, const std::string& s, const Termino& primero,
                   const std::string& textoDH, bool conSigno, double dHEntero = NAN) {
  const Nombrada n = Nombrado(e);
  NombreDeFormula(n.nombre, primero.formula);
  const double manual = MasaMolar(primero.formula);
  // The molar mass to its four figures, summed from atomic masses printed
  // to the hundredths: within 0.1 % of the handbook's and the rounding of
  // each atom's mass (hydrogen 2.020 for 2.016).
  int atomos = 0;
  for (const auto& [simbolo, k] : Atomos(primero.formula)) atomos += k;
  EXPECT_NEAR(n.masaMolar, manual, 0.001 * manual + 0.005 * atomos) << e;
  const std::string textoM = TextoNumeroAntesDe(e, "& g");
  const double m = generator_test::LeerNumero(textoM);
  const double dH = std::isnan(dHEntero) ? generator_test::LeerNumero(textoDH) : dHEntero;
  const double energia = m / n.masaMolar / std::abs(primero.coef) * std::abs(dH);
  const std::string b = TextoRespuesta(s, 'b');
  EXPECT_TRUE(Reproduce(b, conSigno ? std::copysign(energia, dH) : energia)) << e << s;
  EXPECT_TRUE(ConCifrasDe(
      b, {generator_test::CifrasLeidas(textoM), n.cifras, generator_test::CifrasLeidas(textoDH)}))
      << e << s;
}

// The reaction's standard enthalpy from handbook formation enthalpies.
double EntalpiaReaccionManual(const std::vector<Termino>& t) {
  double h = 0;
  for (const Termino& x : t) h += x.coef * EntalpiaFormacionManual(Especie(x.formula, x.estado));
  return h;
}

// The printed data of a line against the handbook: each within
// `tolerancia` of it; a handbook value printed with every decimal the
// handbook gives it, its zeros too (PCl3(g)'s -287.0 kJ/mol is not "-287");
// and the data of one line to comparable decimals, none two or more short
// of another.
void DatosManuales(const std::string& e, const std::string& prefijo,
                   double (*manual)(const std::string&), int (*decimalesManual)(const std::string&),
                   double tolerancia) {
  int menos = 99, mas = -99;
  for (const auto& [especie, texto] : TextosDatos(e, prefijo)) {
    const size_t p = especie.find("_ _(_");
    const size_t q = especie.rfind("_)");
    ASSERT_TRUE(p != std::string::npos && q > p) << especie;
    const std::string clave =
        Especie(especie.substr(0, p), rt::Replace(especie.substr(p + 5, q - p - 5), "_", ""));
    const double valor = generator_test::LeerNumero(texto);
    EXPECT_NEAR(valor, manual(clave), tolerancia) << clave << " in " << e;
    const int decimales = generator_test::DecimalesLeidos(texto);
    if (std::abs(valor - manual(clave)) < 1e-9) {
      EXPECT_GE(decimales, decimalesManual(clave)) << clave << " printed " << texto << " in " << e;
    }
    menos = std::min(menos, decimales);
    mas = std::max(mas, decimales);
  }
  EXPECT_LE(mas - menos, 1) << "data to decimals " << menos << " and " << mas << " in " << e;
}

void ComprobarTexto(const Problema& p) {
  EXPECT_TRUE(p.textosOK);
  ASSERT_FALSE(p.enunciado.empty());
  ASSERT_FALSE(p.solucion.empty());
  // "=& " starts a number, or the italic symbol of a formula kept on one
  // line by unbreakable blanks ("&Delta&+IU&-I& =& &+IQ&-I& +& &+IW&-I").
  static const std::string kFalta =
      std::string(generator_test::kFaltaNumero).replace(0, 14, "=& (?![-+0-9]|&\\+I)");
  EXPECT_EQ(FallosMarkup(p.enunciado, kFalta.c_str()), "") << p.enunciado;
  EXPECT_EQ(FallosMarkup(p.solucion), "") << p.solucion;
  EXPECT_EQ(p.solucion.rfind("&SP=10:", 0), 0u) << p.solucion;
  EXPECT_EQ(p.solucion.substr(p.solucion.size() - 3), "&LF");
  EXPECT_EQ(p.enunciado.substr(p.enunciado.size() - 3), "&LF");
}

std::vector<Termino> EcuacionBalanceada(const std::string& texto) {
  const auto terminos = LeerEcuacion(texto);
  EXPECT_EQ(Desequilibrio(terminos), "") << texto;
  return terminos;
}

// ---- Type 1: the first law ----

// Normal boiling (or sublimation) points at 1 atm, °C (CRC Handbook, 97th
// ed., "Physical constants of inorganic compounds" and "of organic
// compounds"), of the gases of the reactions.
const std::map<std::string, double>& Ebullicion() {
  static const std::map<std::string, double> k = {
      {"H2", -252.9},  {"O2", -183.0},  {"N2", -195.8},  {"CO", -191.5},  {"CO2", -78.5},
      {"CH4", -161.5}, {"C2H2", -84.7}, {"C2H6", -88.6}, {"C3H8", -42.1}, {"C4H10", -0.5},
      {"NH3", -33.3},  {"NO", -151.8},  {"NO2", 21.2},   {"N2O4", 21.2},  {"SO2", -10.0},
      {"SO3", 45.0},   {"H2O", 100.0},  {"HCl", -85.0},  {"HBr", -66.4},  {"HI", -35.4},
      {"Cl2", -34.0},  {"Br2", 58.8},   {"I2", 184.4},   {"PCl3", 76.1},  {"PCl5", 160.0},
      {"COCl2", 8.3}};
  return k;
}

constexpr double kRManual = 8.314462618e-3;  // kJ/(mol·K), CODATA

// The printed work with its sign, by what the statement says it does:
// positive when the surroundings do it on the system.
double TrabajoConSigno(const std::string& e, double impreso) {
  const bool comprime = ContieneTexto(e, "Trabajo_Posit_es");
  EXPECT_NE(comprime, ContieneTexto(e, "Trabajo_Negat_es")) << e;
  return comprime ? impreso : -impreso;
}

// The heat (four figures) and the work (three) as printed against the ones
// the handbook gives, the work smaller than the heat, and ΔU = Q + W to the
// decimals of the coarser datum.
void CalorTrabajoYEnergia(const std::string& e, const std::string& s, double q, double w,
                          double calor, double tolCalor, double trabajo, double dU) {
  EXPECT_NEAR(q, calor, MedioUlp(q, 4) + tolCalor) << e;
  EXPECT_NEAR(w, trabajo, MedioUlp(w, 3) + 1e-3 * std::abs(trabajo)) << e;
  EXPECT_LT(std::abs(w), std::abs(q)) << e;
  auto decimales = [](double x, int cifras) {
    return std::max(0, cifras - 1 - static_cast<int>(std::floor(std::log10(std::abs(x)))));
  };
  const double ultimo = std::pow(10.0, -std::min(decimales(q, 4), decimales(w, 3)));
  EXPECT_NEAR(dU, q + w, ultimo / 2 + 1e-9) << e << s;
  // The amount burnt or reacted is given with its figures ("1&.30 mol"),
  // and ΔU = Q + W stays on one line: no breakable blank inside it.
  EXPECT_EQ(generator_test::CifrasLeidas(TextoNumeroAntesDe(e, "& mol of ")), 3) << e;
  EXPECT_EQ(e.find("&+IU&-I = "), std::string::npos) << e;
  EXPECT_EQ(e.find("&-I + &+IW"), std::string::npos) << e;
}

// ΔU printed with the decimals of the coarser of Q and W as printed.
void DecimalesPrimerPrincipio(const std::string& e, const std::string& dU) {
  const size_t kj = e.find("& kJ");
  const std::string q = TextoNumeroAntesDe(e, "& kJ"), w = TextoNumeroAntesDe(e, "& kJ", kj + 1);
  EXPECT_TRUE(
      ConDecimalesDe(dU, {generator_test::DecimalesLeidos(q), generator_test::DecimalesLeidos(w)}))
      << e;
}

// A reaction between gases at constant pressure: the heat is the enthalpy
// change of the amount that reacts (handbook formation enthalpies), the
// work W = -Δn(gas)·R·T; every species stays a gas at the temperature, the
// reaction can run there, and ΔU = Q + W from the printed values.
void GasesAPresionConstante(const std::string& e, const std::string& s) {
  const auto t = EcuacionBalanceada(Entre(e, "&SP=5:", "&LF"));
  ASSERT_FALSE(t.empty()) << "no reaction in " << e;
  const double celsius = NumeroTras(e, "constant pressure and ");
  ASSERT_FALSE(std::isnan(celsius)) << e;
  double dG = 0;
  for (const Termino& x : t) {
    EXPECT_EQ(x.estado, "g") << x.especie << " in " << e;
    std::string f;
    for (char c : x.formula) f += c == '_' ? "" : std::string(1, c);
    ASSERT_TRUE(Ebullicion().count(f)) << f;
    EXPECT_LT(Ebullicion().at(f), celsius) << f << " condenses at " << celsius << " °C";
    dG += x.coef * GibbsFormacionManual(Especie(x.formula, x.estado));
  }
  EXPECT_LT(dG, 10) << "no reaction at " << celsius << " °C: " << e;
  const double dn = DeltaNGas(t);
  EXPECT_NE(dn, 0) << e;
  const std::vector<double> mol = NumerosAntesDe(e, "& mol of ");
  ASSERT_EQ(mol.size(), 1u) << e;
  NombreDeFormula(Entre(e, "& mol of ", " react"), t[0].formula);
  const double avance = mol[0] / std::abs(t[0].coef);
  const std::vector<double> qw = NumerosAntesDe(e, "& kJ");
  ASSERT_EQ(qw.size(), 2u) << e;
  // The two heat texts differ between the substance and the heat.
  auto dice = [&](const char* clave) {
    const std::string texto = GetL_QUI(clave, 0);
    const size_t a = texto.find("%NOM%") + 5;
    return e.find(texto.substr(a, texto.find("%Q%") - a)) != std::string::npos;
  };
  const bool liberado = dice("Reac_2gases_Q_liberado_es");
  EXPECT_NE(liberado, dice("Reac_2gases_Q_absorbid_es")) << e;
  const double q = liberado ? -qw[0] : qw[0];
  const double w = TrabajoConSigno(e, qw[1]);
  EXPECT_EQ(Respuesta(s, 'a'), q) << e << s;
  EXPECT_EQ(generator_test::CifrasLeidas(TextoRespuesta(s, 'a')),
            generator_test::CifrasLeidas(TextoNumeroAntesDe(e, "& kJ")))
      << e << s;
  CalorTrabajoYEnergia(e, s, q, w, avance * EntalpiaReaccionManual(t), avance * kTolEntalpia,
                       -dn * avance * kRManual * (celsius + 273.15), Respuesta(s, 'b'));
  DecimalesPrimerPrincipio(e, TextoRespuesta(s, 'b'));
}

// A fuel burning at constant pressure in a cylinder closed by a piston: the
// equation is its combustion to carbon dioxide and liquid water, each
// species in its state at the temperature printed; the heat is what the
// amount burnt gives out (handbook formation enthalpies) and the work
// W = -Δn(gas)·R·T, the small part it is; ΔU = Q + W from the printed
// values.
void CombustionEnCilindro(const std::string& e, const std::string& s) {
  const auto t = EcuacionBalanceada(Entre(e, "&SP=5:", "&LF"));
  ASSERT_GE(t.size(), 3u) << "no combustion in " << e;
  const double celsius = NumeroTras(e, "constant pressure and ");
  ASSERT_FALSE(std::isnan(celsius)) << e;
  NombreDeFormula(Entre(e, "Some ", " burns"), t[0].formula);
  EXPECT_LT(t[0].coef, 0);
  EXPECT_EQ(Especie(t[1].formula, t[1].estado), "O2(g)") << e;
  EXPECT_LT(t[1].coef, 0);
  for (size_t i = 2; i < t.size(); ++i) {
    const std::string producto = Especie(t[i].formula, t[i].estado);
    EXPECT_TRUE(producto == "CO2(g)" || producto == "H2O(l)") << producto << " in " << e;
    EXPECT_GT(t[i].coef, 0);
  }
  for (const Termino& x : t) {
    std::string f;
    for (char c : x.formula) f += c == '_' ? "" : std::string(1, c);
    if (x.estado == "g") {
      ASSERT_TRUE(Ebullicion().count(f)) << f;
      EXPECT_LT(Ebullicion().at(f), celsius) << f << " condenses at " << celsius << " °C";
    } else {
      const Intervalo i = EstadoManual(Especie(x.formula, x.estado));
      EXPECT_TRUE(celsius >= i.desde && celsius <= i.hasta && std::isfinite(i.hasta))
          << x.especie << " at " << celsius << " °C";
    }
  }
  const std::vector<double> mol = NumerosAntesDe(e, "& mol of ");
  ASSERT_EQ(mol.size(), 1u) << e;
  const double n = mol[0] / std::abs(t[0].coef);
  const std::vector<double> qw = NumerosAntesDe(e, "& kJ");
  ASSERT_EQ(qw.size(), 2u) << e;
  const double q = -qw[0];  // a combustion gives heat out
  const double w = TrabajoConSigno(e, qw[1]);
  ASSERT_EQ(s.rfind("&SP=10:", 0), 0u) << s;
  CalorTrabajoYEnergia(e, s, q, w, n * EntalpiaReaccionManual(t), n * kTolEntalpia,
                       -DeltaNGas(t) * n * kRManual * (celsius + 273.15), NumeroEn(s, 7));
  DecimalesPrimerPrincipio(e, TextoNumeroEn(s, 7));
  // Beside a combustion's heat the work is a few parts in a hundred at most.
  EXPECT_LT(std::abs(w), 0.05 * std::abs(q)) << e;
}

void PrimerPrincipio(const Problema& p) {
  const std::string& e = p.enunciado;
  const std::string& s = p.solucion;
  if (ContieneTexto(e, "Dada_reaccion25C")) {
    const auto t = EcuacionBalanceada(Entre(e, "&SP=5:", "     &Delta"));
    ASSERT_FALSE(t.empty());
    const double dn = DeltaNGas(t);
    const bool dadoH = e.find("     &Delta&+IH&-I° = ") != std::string::npos;
    const std::string ancla = dadoH ? "&Delta&+IH&-I° = " : "&Delta&+IU&-I° = ";
    const std::string textoDato = TextoNumeroTras(e, ancla);
    const double dato = generator_test::LeerNumero(textoDato);
    const std::string textoA = TextoRespuesta(s, 'a');
    EXPECT_TRUE(CercaDecimales(textoA, dadoH ? dato - dn * kRT : dato + dn * kRT)) << e << s;
    // ΔU = ΔH - Δn·R·T to the decimals of the coarser term: the datum, and
    // Δn·R·T with the figures of R as printed (25 °C, the standard
    // temperature, is exact).
    std::vector<int> decimales = {generator_test::DecimalesLeidos(textoDato)};
    if (dn != 0) {
      const int cR = generator_test::CifrasLeidas(TextoNumeroTras(e, "R = "));
      EXPECT_EQ(cR, 4) << e;
      decimales.push_back(DecimalesDeValor(dn * kRT, cR));
    }
    EXPECT_TRUE(ConDecimalesDe(textoA, decimales)) << e << s;
    // The answer is in the unit of the datum, per mole or not.
    const bool porMol = e.find(" kJ/mol&LF", e.find(ancla)) == e.find(" kJ", e.find(ancla));
    EXPECT_EQ(s.find(" kJ/mol;") != std::string::npos, porMol) << e << s;
    const double dH = dadoH ? dato : generator_test::LeerNumero(textoA);
    EXPECT_NEAR(dH, EntalpiaReaccionManual(t), kTolEntalpia) << e;
    EnergiaDeMasa(e, s, t[0], dadoH ? textoDato : textoA, false,
                  dadoH ? dato : dato + dn * kRT);
    // A change of state is named as what it is: water vaporises, it does
    // not "react according to the equation".
    const bool vaporizacion = t.size() == 2 && t[0].formula == "H_2O" && t[0].estado == "l" &&
                              t[1].formula == "H_2O" && t[1].estado == "g";
    EXPECT_EQ(e.find(" vaporise") != std::string::npos, vaporizacion) << e;
    if (!vaporizacion) {
      EXPECT_TRUE(ContieneTexto(
          e, dH < 0 ? "Ener_Liberada_Pcte_masa_dada" : "Ener_Necesari_Pcte_masa_dada"))
          << e;
    }
    return;
  }
  if (e.find(" burns") != std::string::npos) {  // a fuel burns in a cylinder
    CombustionEnCilindro(e, s);
    return;
  }
  GasesAPresionConstante(e, s);
}

// ---- Type 2: reaction enthalpies and combustion ----

void EntalpiaReaccion(const Problema& p) {
  const std::string& e = p.enunciado;
  const std::string& s = p.solucion;
  if (ContieneTexto(e, "Dada_reaccion")) {
    const auto t = EcuacionBalanceada(Entre(e, "&SP=5:", "&LF"));
    ASSERT_FALSE(t.empty());
    const auto hf = Datos(e, "&Delta&+IH&-I_f°(");
    DatosManuales(e, "&Delta&+IH&-I_f°(", EntalpiaFormacionManual, DecimalesEntalpiaManual,
                  kTolEntalpia);
    double dH = 0;
    int conDato = 0;
    for (const Termino& x : t) {
      const auto it = hf.find(x.especie);
      if (it == hf.end()) {
        EXPECT_TRUE(EsElementoEstandar(x.formula)) << x.especie << " has no datum in " << e;
      } else {
        dH += x.coef * it->second;
        ++conDato;
      }
    }
    EXPECT_GE(conDato, 2);
    // ΔH° to the decimals of the formation enthalpies printed; the heat
    // for the mass signed as ΔH° is, one convention in one problem.
    const std::string a = TextoRespuesta(s, 'a');
    EXPECT_TRUE(CercaDecimales(a, dH)) << e << s;
    EXPECT_TRUE(ConDecimalesDe(a, DecimalesDatos(e, "&Delta&+IH&-I_f°("))) << e << s;
    EnergiaDeMasa(e, s, t[0], a, true, dH);
    EXPECT_EQ(Respuesta(s, 'a') < 0, Respuesta(s, 'b') < 0) << e << s;
    return;
  }
  static const std::regex formula(R"(of ([^,]+), ([A-Za-z0-9_()]+?)_ _\(_([gls])_\), )");
  std::smatch m;
  ASSERT_TRUE(std::regex_search(e, m, formula)) << e;
  std::string nombre = m[1];
  nombre = nombre.substr(nombre.rfind(" of ") == std::string::npos ? 0 : nombre.rfind(" of ") + 4);
  NombreDeFormula(nombre, m[2]);
  // The fuel in its state at 25 °C, with its handbook formation enthalpy
  // (printed, or answered from the printed heat).
  const CombustibleManual* manual = CombustiblePorNombre(nombre);
  ASSERT_NE(manual, nullptr) << nombre;
  EXPECT_EQ(m[3].str(), manual->estado) << nombre << " in " << e;
  const auto at = Atomos(m[2]);
  const double c = at.count("C") ? at.at("C") : 0, h = at.count("H") ? at.at("H") : 0,
               o = at.count("O") ? at.at("O") : 0;
  ASSERT_GT(c, 0) << e;
  // The molar mass from the atomic masses the statement prints (IUPAC,
  // C 12.011, H 1.008, O 15.999: the printed ones to the hundredths, which
  // give a molar mass of four figures), known to the decimals of the
  // coarsest.
  double M = NAN;
  int cifrasM = 0;
  if (e.find("C = ") != std::string::npos) {
    const std::string tc = TextoNumeroTras(e, "C = "), th = TextoNumeroTras(e, "H = ");
    const std::string to = o > 0 ? TextoNumeroTras(e, "O = ") : std::string("0&.00");
    for (const auto& [texto, manualA] :
         {std::pair{tc, 12.011}, std::pair{th, 1.008}, std::pair{to, o > 0 ? 15.999 : 0.0}}) {
      EXPECT_EQ(generator_test::DecimalesLeidos(texto), 2) << texto << " in " << e;
      EXPECT_NEAR(generator_test::LeerNumero(texto), manualA, 0.01) << e;
    }
    M = c * generator_test::LeerNumero(tc) + h * generator_test::LeerNumero(th) +
        o * generator_test::LeerNumero(to);
    const int decimalesM =
        std::min({generator_test::DecimalesLeidos(tc), generator_test::DecimalesLeidos(th),
                  o > 0 ? generator_test::DecimalesLeidos(to) : 9});
    M = std::round(M * std::pow(10.0, decimalesM)) / std::pow(10.0, decimalesM);
    cifrasM = generator_test::CifrasDeValor(M, decimalesM);
  }
  const double productos = c * kCO2 + h / 2 * kH2O;
  const int dCO2 = generator_test::DecimalesLeidos(TextoNumeroTras(e, "(CO_2_ _(_g_)) = "));
  const int dH2O = generator_test::DecimalesLeidos(TextoNumeroTras(e, "(H_2O_ _(_l_)) = "));
  EXPECT_NE(NumerosAntesDe(e, "& kJ/mol").size(), 0u);
  // The kilogram text and the plain combustion text begin alike: the
  // lettered answers tell them apart.
  const bool letras = s.find("&+Ba)") != std::string::npos;
  double entalpiaF = NAN;
  // A formation enthalpy worked from a heat given to four figures carries
  // that heat's rounding, scaled to the mole.
  double redondeoCalor = 0;
  if (!letras && ContieneTexto(e, "Hallar_DHCOM_de_DHFOR")) {
    const std::string dato = TextoNumeroAntesDe(e, "& kJ/mol");
    entalpiaF = generator_test::LeerNumero(dato);
    EXPECT_TRUE(CercaDecimales(TextoNumeroEn(s, 7), productos - entalpiaF)) << e;
    EXPECT_TRUE(
        ConDecimalesDe(TextoNumeroEn(s, 7), {dCO2, dH2O, generator_test::DecimalesLeidos(dato)}))
        << e << s;
  } else if (!letras && ContieneTexto(e, "Hallar_DHFOR_de_DHCOM")) {
    const std::string calor = TextoNumeroAntesDe(e, "& kJ of");
    entalpiaF = NumeroEn(s, 7);
    EXPECT_TRUE(CercaDecimales(TextoNumeroEn(s, 7), productos + generator_test::LeerNumero(calor)))
        << e;
    EXPECT_TRUE(
        ConDecimalesDe(TextoNumeroEn(s, 7), {dCO2, dH2O, generator_test::DecimalesLeidos(calor)}))
        << e << s;
  } else if (ContieneTexto(e, "Hallar_DHCOM_Q1kg_de_DHFOR")) {
    const std::string dato = TextoNumeroAntesDe(e, "& kJ/mol");
    entalpiaF = generator_test::LeerNumero(dato);
    const std::string a = TextoRespuesta(s, 'a'), b = TextoRespuesta(s, 'b');
    EXPECT_TRUE(CercaDecimales(a, productos - entalpiaF)) << e;
    EXPECT_TRUE(ConDecimalesDe(a, {dCO2, dH2O, generator_test::DecimalesLeidos(dato)})) << e << s;
    // From the combustion enthalpy as worked out, not as rounded for a).
    EXPECT_TRUE(Reproduce(b, -(productos - entalpiaF) / M * 1000)) << e << s;
    EXPECT_TRUE(ConCifrasDe(b, {generator_test::CifrasLeidas(a), cifrasM})) << e << s;
  } else {
    const bool unGramo = ContieneTexto(e, "Hallar_DHFOR_de_1gCOMB");
    EXPECT_NE(unGramo, ContieneTexto(e, "Hallar_DHFOR_de_ngCOMB")) << e;
    const std::string calor = TextoNumeroAntesDe(e, "& kJ of");
    const double q = generator_test::LeerNumero(calor);
    const std::string masa = unGramo ? std::string() : TextoNumeroAntesDe(e, "& g of");
    const double g = unGramo ? 1 : generator_test::LeerNumero(masa);
    EXPECT_NE(g, M);
    const std::string a = TextoRespuesta(s, 'a'), b = TextoRespuesta(s, 'b');
    EXPECT_TRUE(Reproduce(a, -M * q / g)) << e << s;
    // One gram is exact; a mass burnt is given with its figures.
    EXPECT_TRUE(ConCifrasDe(a, {generator_test::CifrasLeidas(calor),
                                unGramo ? 0 : generator_test::CifrasLeidas(masa), cifrasM}))
        << e << s;
    entalpiaF = generator_test::LeerNumero(b);
    redondeoCalor = M / g * generator_test::MedioUlp(q, generator_test::CifrasLeidas(calor));
    EXPECT_TRUE(CercaDecimales(b, productos + M * q / g)) << e << s;
    EXPECT_TRUE(ConDecimalesDe(b, {dCO2, dH2O, generator_test::DecimalesLeidos(a)})) << e << s;
  }
  // Within the handbook tolerance and the rounding of an answer known to
  // the tens or units.
  EXPECT_NEAR(entalpiaF, manual->entalpiaF, kTolEntalpia + redondeoCalor)
      << nombre << " in " << e << s;
  if (s.find("&+Ba)") != std::string::npos) {
    EXPECT_EQ(e.find("O = 16") != std::string::npos, o > 0) << e;
  }
}

// ---- Type 3: Hess's law ----

void LeyHess(const Problema& p) {
  const std::string& e = p.enunciado;
  std::vector<EcuacionDada> dadas;
  std::vector<int> decimales;
  char letra = 'a';
  for (size_t i = e.find(":&LF  a) "); i != std::string::npos;) {
    const std::string inicio = std::string("  ") + letra + ") ";
    const size_t a = e.find(inicio, i);
    if (a == std::string::npos) break;
    const size_t tab = e.find("&SP=", a);
    const std::string ecuacion = e.substr(a + inicio.size(), tab - a - inicio.size());
    dadas.push_back({EcuacionBalanceada(ecuacion), NumeroTras(e, "&Delta&+IH&-I° = ", tab)});
    decimales.push_back(
        generator_test::DecimalesLeidos(TextoNumeroTras(e, "&Delta&+IH&-I° = ", tab)));
    ++letra;
    i = tab;
  }
  ASSERT_GE(dadas.size(), 2u) << e;
  const size_t pedida = e.rfind(":&LF      ");
  ASSERT_NE(pedida, std::string::npos);
  const auto objetivo = EcuacionBalanceada(Entre(e.substr(pedida), ":&LF      ", "&LF"));
  const double respuesta = NumeroEn(p.solucion, 7);
  // A sum of the given enthalpies: to the decimals of the coarsest.
  EXPECT_TRUE(CercaDecimales(TextoNumeroEn(p.solucion, 7), EntalpiaHess(dadas, objetivo)))
      << e << p.solucion;
  EXPECT_TRUE(ConDecimalesDe(TextoNumeroEn(p.solucion, 7), decimales)) << e << p.solucion;
  // Every enthalpy, given or asked, within a few kJ of what handbook
  // formation enthalpies give.
  dadas.push_back({objetivo, respuesta});
  for (const EcuacionDada& d : dadas) {
    const double manual = EntalpiaReaccionManual(d.terminos);
    ASSERT_FALSE(std::isnan(manual)) << "a species without handbook data in " << e;
    EXPECT_NEAR(d.entalpia, manual, kTolEntalpia + 0.001 * std::abs(manual)) << e;
  }
}

// ---- Type 4: bond energies ----

void EnergiasEnlace(const Problema& p) {
  const std::string& e = p.enunciado;
  const auto t = EcuacionBalanceada(Entre(e, "&SP=5:", "&LF"));
  ASSERT_FALSE(t.empty());
  std::map<std::string, double> energia;
  std::vector<int> decimales;
  static const std::regex dato(R"(&\+IE&-I\(([^)]*)\)=(\d+))");
  for (std::sregex_iterator i(e.begin(), e.end(), dato), fin; i != fin; ++i) {
    const std::string etiqueta = rt::Replace(rt::Replace((*i)[1].str(), "&=", "="), "&#", "#");
    energia[etiqueta] = std::stod((*i)[2]);
    decimales.push_back(generator_test::DecimalesLeidos((*i)[2].str()));
    // Average bond enthalpies differ among tables by a few per cent.
    EXPECT_NEAR(energia[etiqueta], EnlaceManual(etiqueta), 10) << etiqueta;
  }
  double dH = 0;
  for (const Termino& x : t) {
    std::string clave;
    for (char ch : x.formula) {
      if (ch != '_') clave += ch;
    }
    const std::map<std::string, int>* enlaces = generator_test::EnlacesDe(clave);
    ASSERT_TRUE(enlaces) << clave;
    for (const auto& [enlace, n] : *enlaces) {
      ASSERT_TRUE(energia.count(enlace)) << enlace << " missing in " << e;
      dH -= x.coef * n * energia.at(enlace);  // reactants (coef < 0) are broken
    }
  }
  EXPECT_NEAR(NumeroEn(p.solucion, 7), dH, 1e-9) << e << p.solucion;
  EXPECT_TRUE(ConDecimalesDe(TextoNumeroEn(p.solucion, 7), decimales)) << e << p.solucion;
}

// ---- Type 5: Gibbs energy ----

void EnergiaGibbs(const Problema& p) {
  const std::string& e = p.enunciado;
  const std::string& s = p.solucion;
  const auto t = EcuacionBalanceada(Entre(e, "&SP=5:", "&LF"));
  ASSERT_FALSE(t.empty());
  const bool conDatos = ContieneTexto(e, "Datos_Entrop_Jmol_25C_1atm");
  // ΔH° and ΔS° taken as independent of temperature once in a problem.
  const std::string independientes = "as independent of temperature";
  EXPECT_EQ(e.find(independientes, e.find(independientes) + 1), std::string::npos) << e;
  double dH, dS;
  std::string textoDH, textoDS;
  if (conDatos) {
    const auto hf = Datos(e, "&Delta&+IH&-I_f°(");
    const auto so = Datos(e, "&+IS&-I°(");
    DatosManuales(e, "&Delta&+IH&-I_f°(", EntalpiaFormacionManual, DecimalesEntalpiaManual,
                  kTolEntalpia);
    DatosManuales(e, "&+IS&-I°(", EntropiaManual, DecimalesEntropiaManual, 2);
    double h = 0, sum = 0;
    int conDato = 0;
    for (const Termino& x : t) {
      ASSERT_TRUE(so.count(x.especie)) << x.especie << " has no entropy in " << e;
      sum += x.coef * so.at(x.especie);
      if (hf.count(x.especie)) {
        h += x.coef * hf.at(x.especie);
        ++conDato;
      } else {
        EXPECT_TRUE(EsElementoEstandar(x.formula)) << x.especie;
      }
    }
    EXPECT_GE(conDato, 2);
    textoDH = TextoRespuesta(s, 'a');
    textoDS = TextoRespuesta(s, 'b');
    // ΔG° and the temperature of change from the whole sums, not from the
    // answers a) and b) as rounded.
    dH = h;
    dS = sum;
    EXPECT_TRUE(CercaDecimales(textoDH, h)) << e << s;
    EXPECT_TRUE(CercaDecimales(textoDS, sum)) << e << s;
    EXPECT_TRUE(ConDecimalesDe(textoDH, DecimalesDatos(e, "&Delta&+IH&-I_f°("))) << e << s;
    EXPECT_TRUE(ConDecimalesDe(textoDS, DecimalesDatos(e, "&+IS&-I°("))) << e << s;
  } else {
    textoDH = TextoNumeroTras(e, "&Delta&+IH&-I° = ");
    textoDS = TextoNumeroTras(e, "&Delta&+IS&-I° = ");
    dH = generator_test::LeerNumero(textoDH);
    dS = generator_test::LeerNumero(textoDS);
    double sManual = 0;
    for (const Termino& x : t) sManual += x.coef * EntropiaManual(Especie(x.formula, x.estado));
    EXPECT_NEAR(dH, EntalpiaReaccionManual(t), kTolEntalpia) << e;
    EXPECT_NEAR(dS, sManual, kTolEntropia) << e;
  }
  // A temperature of the problem at which every liquid and solid of the
  // equation keeps its state (handbook melting and boiling points).
  auto enSuEstado = [&](double celsius) {
    for (const Termino& x : t) {
      const Intervalo i = EstadoManual(Especie(x.formula, x.estado));
      if (celsius < i.desde || celsius > i.hasta) return x.especie + " changes state at ";
    }
    return std::string();
  };
  const char l1 = conDatos ? 'c' : 'a', l2 = conDatos ? 'd' : 'b';
  // ΔG° = ΔH° - T·ΔS°: T·ΔS° with the figures of ΔS° (25 °C and the other
  // temperature asked about are exact), the difference to the decimals of
  // the coarser term.
  const std::string textoG25 = TextoRespuesta(s, l1);
  const double g25 = generator_test::LeerNumero(textoG25);
  EXPECT_TRUE(CercaDecimales(textoG25, dH - 298.15 * dS / 1000)) << e << s;
  EXPECT_TRUE(ConDecimalesDe(
      textoG25, {generator_test::DecimalesLeidos(textoDH),
                 DecimalesDeValor(298.15 * dS / 1000, generator_test::CifrasLeidas(textoDS))}))
      << e << s;
  if (s.find("°C") != std::string::npos) {
    EXPECT_GT(dH * dS, 0) << e;
    const double tk = dH * 1000 / dS;
    EXPECT_LE(tk, 10000);
    const double tc = tk - 273.15;
    const std::string textoTC = TextoRespuesta(s, l2);
    EXPECT_TRUE(CercaDecimales(textoTC, tc)) << e << s;
    EXPECT_TRUE(ConDecimalesDe(
        textoTC, {DecimalesDeValor(tk, generator_test::CifrasDeLosDatos({generator_test::CifrasLeidas(textoDH),
                                                        generator_test::CifrasLeidas(textoDS)})),
                  2}))
        << e << s;
    EXPECT_LE(tc, kTemperaturaPractica) << e;
    EXPECT_EQ(enSuEstado(tc), "") << tc << " °C: " << e;
    const std::string veredicto = GetL_QUI(g25 < 0 ? "espontanea" : "no_espontanea", 0);
    EXPECT_NE(s.find(" (" + veredicto + ");"), std::string::npos) << s;
  } else {
    const std::vector<double> temperaturas = NumerosAntesDe(e, "& °C");
    ASSERT_EQ(temperaturas.size(), 1u) << e;
    const double tc = temperaturas[0];
    EXPECT_TRUE(tc >= 10 && tc <= 900 && std::abs(tc - 25) >= 5) << tc;
    EXPECT_EQ(enSuEstado(tc), "") << tc << " °C: " << e;
    const std::string textoGT = TextoRespuesta(s, l2);
    // Not at the temperature where the spontaneity changes: there ΔG is a
    // difference of terms known to the kilojoule, of a figure or none.
    EXPECT_GE(generator_test::CifrasLeidas(textoGT), 2) << e << s;
    // The temperature asked about is a condition of the question, exact as
    // 25 °C is.
    const double tk = tc + 273.15;
    EXPECT_TRUE(CercaDecimales(textoGT, dH - tk * dS / 1000)) << e << s;
    EXPECT_TRUE(ConDecimalesDe(
        textoGT, {generator_test::DecimalesLeidos(textoDH),
                  DecimalesDeValor(tk * dS / 1000, generator_test::CifrasLeidas(textoDS))}))
        << e << s;
  }
}

// ---- Type 6: Born-Haber ----

// One data line of a cycle against the handbook: the step (its language
// key), the species' symbol ("Na", or "Cl" of Cl_2) and the value.
void PasoManual(const std::string& clave, const std::string& simbolo, bool deX2, double valor,
                const std::string& e) {
  SCOPED_TRACE(clave + " of " + simbolo);
  if (clave == "E_disoc" || clave == "EAfiniE_1" || deX2) {
    const NoMetalManual* x = NoMetalPorSimbolo(simbolo);
    ASSERT_NE(x, nullptr) << e;
    const double manual = clave == "E_disoc"     ? x->disociacion
                          : clave == "EAfiniE_1" ? x->afinidad
                                                 : x->cambioEstado;
    EXPECT_NEAR(valor, manual, clave == "E_disoc" ? 3 : 1) << e;
    return;
  }
  const MetalManual* m = MetalPorSimbolo(simbolo);
  ASSERT_NE(m, nullptr) << e;
  if (clave == "dH_Sublim") {
    EXPECT_NEAR(valor, m->atomizacion, 0.03 * m->atomizacion) << e;
  } else if (clave == "dH_Fusion") {
    ASSERT_GT(m->fusion, 0) << e;
    EXPECT_NEAR(valor, m->fusion, std::max(1.0, 0.1 * m->fusion)) << e;
  } else if (clave == "dH_Vapori") {
    // Tables give it at the boiling point or at 25 °C: they differ by up to
    // 8 % (zinc: 115.3 and 123.6 kJ/mol).
    EXPECT_NEAR(valor, m->vaporizacion, 0.08 * m->vaporizacion) << e;
  } else {
    const int k = clave.back() - '1';
    ASSERT_GT(m->ionizacion[k], 0) << e;
    EXPECT_NEAR(valor, m->ionizacion[k], 0.01 * m->ionizacion[k]) << e;
  }
}

void BornHaber(const Problema& p) {
  const std::string& e = p.enunciado;
  auto texto = [](const char* clave) { return "&SP=12:" + GetL_QUI(clave, 0) + " "; };
  static const char* const kPasos[] = {"dH_Formac",  "E_Reticul",  "dH_Fusion",  "dH_Vapori",
                                       "dH_Sublim",  "Eionizac_1", "Eionizac_2", "Eionizac_3",
                                       "E_disoc",    "EAfiniE_1"};
  double metal = 0, x2 = 0, afinidad = 0, dato = NAN;
  std::vector<int> decimales;
  int ionizaciones = 0;
  std::string compuesto;
  bool reticularPedida = false;
  for (const std::string& linea : rt::Split(e, "&LF")) {
    const size_t sp = linea.find("&SP=12:");
    if (sp == std::string::npos) continue;
    const std::string l = linea.substr(sp);
    const double valor = NumeroTras(l, " = ");
    ASSERT_FALSE(std::isnan(valor)) << l;
    decimales.push_back(generator_test::DecimalesLeidos(TextoNumeroTras(l, " = ")));
    std::string clave;
    for (const char* k : kPasos) {
      if (l.rfind(texto(k), 0) == 0) clave = k;
    }
    ASSERT_FALSE(clave.empty()) << l;
    const std::string especie = l.substr(texto(clave.c_str()).size());
    const std::string simbolo = especie.substr(0, especie.find('_'));
    const bool deX2 = especie.compare(simbolo.size(), 3, "_2_") == 0;
    if (clave == "dH_Formac" || clave == "E_Reticul") {
      reticularPedida = clave == "dH_Formac";
      compuesto = especie.substr(0, especie.find("_(_s_) = "));
      dato = valor;
      continue;
    }
    PasoManual(clave, simbolo, deX2, valor, e);
    if (clave == "E_disoc" || deX2) {
      x2 += valor;
    } else if (clave == "EAfiniE_1") {
      afinidad = valor;
    } else {
      ionizaciones += clave.rfind("Eionizac", 0) == 0;
      metal += valor;
    }
  }
  ASSERT_FALSE(compuesto.empty()) << e;
  EXPECT_EQ(e.find(compuesto + "_(_s_)"), e.find("_(_s_)") - compuesto.size()) << e;
  const auto atomos = Atomos(compuesto);
  ASSERT_EQ(atomos.size(), 2u) << compuesto;
  // As many X as the metal's charge, and an ionisation line per charge.
  const double n = std::max(atomos.begin()->second, std::next(atomos.begin())->second);
  EXPECT_EQ(ionizaciones, n) << e;
  const double pasos = metal + n * (x2 / 2 + afinidad);
  const double respuesta = NumeroEn(p.solucion, 7);
  const double esperado = reticularPedida ? dato - pasos : dato + pasos;
  // A sum of the data (the halogen's steps halved, an exact factor): to the
  // decimals of the coarsest of them.
  EXPECT_TRUE(CercaDecimales(TextoNumeroEn(p.solucion, 7), esperado)) << e << p.solucion;
  EXPECT_TRUE(ConDecimalesDe(TextoNumeroEn(p.solucion, 7), decimales)) << e << p.solucion;
  EXPECT_LT(reticularPedida ? respuesta : dato, 0);
  // The formation enthalpy, given or answered, within a few kJ of the
  // handbook's (two compounds are not in the handbook part here).
  const std::string formula = rt::Replace(compuesto, "_", "");
  // A lattice of ions, as the cycle supposes: none of the halides and
  // hydrides of aluminium and beryllium that are molecular or polymeric
  // solids (Al2X6 molecules, BeX2 chains, (AlH3)n; Greenwood & Earnshaw,
  // ch. 5 and 7), and none that the shared facts call molecular or a
  // covalent network.
  static const std::set<std::string> kNoIonicos = {"AlCl3", "AlBr3", "AlI3",  "AlH3",
                                                   "BeCl2", "BeBr2", "BeI2",  "BeH2",
                                                   "GaCl3", "HgCl2", "SnCl4", "TiCl4"};
  EXPECT_FALSE(kNoIonicos.count(formula)) << formula << " is no ionic solid";
  const comun::quimica::TipoEnlace enlace = comun::quimica::EnlaceCompuesto(compuesto);
  EXPECT_NE(enlace, comun::quimica::TipoEnlace::CovalenteMolecular) << formula;
  EXPECT_NE(enlace, comun::quimica::TipoEnlace::CovalenteRed) << formula;
  const double manual = CompuestoManual(formula);
  if (formula != "MnI2" && formula != "FeF3") {
    ASSERT_FALSE(std::isnan(manual)) << formula;
    EXPECT_NEAR(reticularPedida ? dato : respuesta, manual, kTolEntalpia) << e << p.solucion;
  }
}

// The numbers of a key that answer with a unit ("-43&.63 kJ/mol",
// "+118&.9 J/K", "97&.0 °C", "963& J"): the shared check of printed keys
// works every one of them again, none is left unread.
int RespuestasNumericas(const std::string& s) {
  static const std::regex respuesta(
      R"([-+]?[0-9]+(?:&\.[0-9]+)?(?:&E[-+]?[0-9]+)?&? (?:kJ/mol|kJ|J/K|°C|J/\(kg·°C\)|J)(?![A-Za-z]))");
  return static_cast<int>(
      std::distance(std::sregex_iterator(s.begin(), s.end(), respuesta), std::sregex_iterator()));
}

// ---------------------------------------------------------------------------

struct Caso {
  int tipo, variante, opcionB, semillas;
};
void PrintTo(const Caso& c, std::ostream* os) {
  *os << "type " << c.tipo << " variant " << c.variante << " ordinal " << c.opcionB;
}

std::vector<Caso> Casos() {
  std::vector<Caso> casos;
  for (int v = 0; v < 8; ++v) casos.push_back({1, v, 1, 1000});  // every form and fuel
  for (int v = 0; v < 10; ++v) casos.push_back({2, v, 1, 1000});
  for (int v = 0; v < 52; ++v) casos.push_back({3, v, 1, 100});  // every set and asked equation
  for (int v = 0; v < 12; ++v) casos.push_back({4, v, 1, 100});
  for (int v = 0; v < 4; ++v) casos.push_back({5, v, 1, 1000});
  for (int v = 0; v < 96; ++v) casos.push_back({6, v, v % 3, 30});  // every compound
#if __has_include("generators/common/common_generators.h")
  // Calorimetry: the shared generator's own soak checks its heat balances;
  // here, that the type hands every kind over whole.
  for (int v = 0; v < 8; ++v) casos.push_back({7, v, 1, 125});
#endif
  return casos;
}

class Soak : public generator_test::GeneratorTest, public ::testing::WithParamInterface<Caso> {};

TEST_P(Soak, EverySeedGivesSoundMarkupAndRightChemistry) {
  const Caso c = GetParam();
  for (int semilla = 1; semilla <= c.semillas; ++semilla) {
    SCOPED_TRACE("seed " + std::to_string(semilla));
    const Problema p =
        Generar(c.tipo, c.variante, static_cast<uint64_t>(semilla) * 7919, c.opcionB);
    ComprobarTexto(p);
    // That the check reads every answer is seen on the first seeds of each
    // form; the check itself runs over every problem.
    if (semilla <= 100) {
      const int respuestas = RespuestasNumericas(p.solucion);
      EXPECT_GT(respuestas, 0) << p.solucion;
      EXPECT_EQ(generator_test::RespuestasComprobadas(p.enunciado, p.solucion), respuestas)
          << p.enunciado << "\n"
          << p.solucion;
    }
    switch (c.tipo) {
      case 1:
        PrimerPrincipio(p);
        break;
      case 2:
        EntalpiaReaccion(p);
        break;
      case 3:
        LeyHess(p);
        break;
      case 4:
        EnergiasEnlace(p);
        break;
      case 5:
        EnergiaGibbs(p);
        break;
      case 6:
        BornHaber(p);
        break;
      default:
        EXPECT_EQ(p.enunciado.find("ANEU__QUIM__TER"), std::string::npos) << p.enunciado;
        break;
    }
    if (::testing::Test::HasFailure()) break;  // one failing seed tells enough
  }
}

INSTANTIATE_TEST_SUITE_P(AllForms, Soak, ::testing::ValuesIn(Casos()), [](const auto& info) {
  return "type" + std::to_string(info.param.tipo) + "_variant" +
         std::to_string(info.param.variante) + "_ordinal" + std::to_string(info.param.opcionB);
});

}  // namespace
