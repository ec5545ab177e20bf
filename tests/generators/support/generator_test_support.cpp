/*
 * Implements the helpers shared by the generator modules' tests: a fixture that points the program
 * at the built folder and resets its global texts and parameters, and one problem generated on a
 * fixed seed and checked for articles, wording and keys. NumeroEn is the one parser of markup
 * numbers ("1&.5&E-3") that LeerNumero, NumeroTras, NumerosAntesDe and NumerosSueltos go through.
 * Reproduce and Concuerda compare those readings with values worked from the data, allowing half a
 * unit in the last place plus the rounding the data carry. The rest audits markup structure, takes
 * molar masses and element counts from formulas, builds catalogue records and runs qcdev through a
 * pipe.
 */
#include "tests/generators/support/generator_test_support.h"
#include "tests/generators/support/printed_keys.h"
#include "tests/generators/support/sheet_wording.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <limits>
#include <map>
#include <memory>
#include <regex>
#include <sstream>

#include "core/generator_params.h"
#include "core/modules/educational_system.h"
#include "core/modules/generator_module.h"
#include "core/modules/module_registry.h"
#include "core/program_state.h"
#include "core/texts/common_texts.h"
#include "core/texts/language_files.h"
#include "engine/blocks.h"
#include "generators/chemistry/cep/cep_module.h"
#include "generators/chemistry/dis/dis_module.h"
#include "generators/chemistry/eab/eab_module.h"
#include "generators/chemistry/eat/eat_module.h"
#include "generators/chemistry/ega/ega_module.h"
#include "generators/chemistry/etq/etq_module.h"
#include "generators/chemistry/fin/fin_module.h"
#include "generators/chemistry/for/for_module.h"
#include "generators/chemistry/rdx/rdx_module.h"
#include "generators/chemistry/ter/ter_module.h"
#include "generators/common/common_module.h"
#include "platform/random_stream.h"
#include "tests/support/test_support.h"

namespace generator_test {

namespace {
// The readers' result for "no number here", so callers test it with std::isnan.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
// The caller's program folder, held in this one file-scope slot between SetUp and TearDown.
std::filesystem::path carpeta_guardada;

// Returns every global a generator reads to its default-constructed state and forgets registered
// modules, so nothing one test loaded or changed reaches the next; SetUp and TearDown both call
// it.
void Restablecer() {
  TextosMGE() = TextosGenerador{};
  Generador() = ParametrosGenerador{};
  SistemaEducativo() = DatosSYSEDU{};
  Comunes() = TextosComunes{};
  OlvidarModulosRegistrados();
}
}  // namespace

// Four alternatives, each the trace of a value that was not printed: "=& " followed by no sign or
// digit; "& " and a unit after something other than a digit or "]"; "&E" with no exponent digits;
// "&." with no decimal digits.
const char* const kFaltaNumero =
    "=& (?![-+0-9])|[^0-9\\]]& (mol|mg|g |g\\.|mL|kJ|°C|s\\^)|&E(?!-?[0-9])|&\\.(?![0-9])";

void GeneratorTest::SetUp() {
  // Saved before it is overwritten so TearDown can put the caller's folder back.
  carpeta_guardada = Programa().CarpetaPrograma;
  Programa().CarpetaPrograma = testing_support::ProgramFolder();
  Restablecer();
}

void GeneratorTest::TearDown() {
  Programa().CarpetaPrograma = carpeta_guardada;
  Restablecer();
  // Undoes the fixed seed GenerarCon sets.
  SharedRandom().UseClock();
}

std::string Codigo(int tipo, int variante, int apartados, int opcionA, int opcionB) {
  char codigo[40];
  // Fields are zero-padded to 3, 4, 2, 2 and 2 digits around a literal "000", 16 characters in
  // all: Codigo(5, 12, 1) is "0050000012010000". A value wider than its field widens the code and
  // shifts the later fields.
  std::snprintf(codigo, sizeof codigo, "%03d000%04d%02d%02d%02d", tipo, variante, apartados,
                opcionA, opcionB);
  return codigo;
}

namespace {

// The indefinite articles of a text that do not go with what is read after
// them: "a" before a number or a lone letter read with a vowel sound ("a
// 8&.02 mol/L", "a 11 mL", "A F^- ion"), "an" before one read with a
// consonant ("an 1&.5 g", "an 100 mL"); one "a 8" for each, empty when all
// are right. An "a" after a number is the are, and words are not read.
std::string ArticulosMalPuestos(const std::string& texto) {
  // The article as a word of its own, the codes that are not read, and the
  // number (digits grouped in threes by "_ ") or lone letter after it.
  static const std::regex kArticulo(
      "(^|[ (:\"]|&LF)(an|An|a|A) +((?:&[-+][A-Za-z]|&F[SC]=[^:]*:)*)"
      "([0-9]+(?:_ [0-9]{3})*|[A-Za-z](?![A-Za-z]))");
  std::string fallos;
  for (auto it = std::sregex_iterator(texto.begin(), texto.end(), kArticulo);
       it != std::sregex_iterator(); ++it) {
    const std::smatch& m = *it;
    // After a number the "a" is the unit of area.
    if (m[1] == " ") {
      // position(1) is the blank itself, so the search from there finds the last non-blank before
      // it; a digit there means the "a" follows a number.
      const size_t antes = texto.find_last_not_of(' ', static_cast<size_t>(m.position(1)));
      if (antes != std::string::npos && std::isdigit(static_cast<unsigned char>(texto[antes])))
        continue;
    }
    // Group 4 is what follows any skipped codes; blanks and the "_" of digit grouping are dropped,
    // so "1_ 250" is read as 1250.
    std::string leido = m[4];
    leido.erase(std::remove(leido.begin(), leido.end(), ' '), leido.end());
    leido.erase(std::remove(leido.begin(), leido.end(), '_'), leido.end());
    bool vocal;
    if (std::isdigit(static_cast<unsigned char>(leido[0]))) {
      // Eight..., eleven and eighteen, and the thousands and millions
      // that begin with them; any other number begins with a consonant.
      const bool once = leido.rfind("11", 0) == 0 || leido.rfind("18", 0) == 0;
      // Worked: "8" and "80" start with eight; "11" (2 digits, 2 mod 3) is eleven and "18_ 000" (5
      // digits) eighteen thousand, both vowels; "110" (3 digits) is one hundred ten, a consonant.
      vocal = leido[0] == '8' || (once && leido.size() % 3 == 2);
    } else {
      vocal = std::string("AEFHILMNORSX").find(static_cast<char>(
                  std::toupper(static_cast<unsigned char>(leido[0])))) != std::string::npos;
    }
    // Group 2 has two characters only for "an" or "An"; a mismatch with the sound is recorded as,
    // say, "a 8; ".
    const bool an = m[2].length() == 2;
    if (vocal != an) fallos += m[2].str() + " " + m[4].str() + "; ";
  }
  return fallos;
}

}  // namespace

// Every problem made here has its English articles and its wording checked
// (the questions fit their verb, several quantities of an answer are named,
// a positive change carries its sign ...): a fault fails the test that made
// it, whichever module it came from.
Problema GenerarCon(const Despachador& despachar, const std::string& codigo, uint64_t semilla) {
  // Set before dispatching, so a false read back afterwards can only come from this problem's
  // generation.
  Generador().TextosOK = true;
  SharedRandom().UseFixedSeed(semilla);
  Problema p;
  despachar(codigo, p.enunciado, p.solucion, false);
  p.textosOK = Generador().TextosOK;
  // Joined with "&LF" so the solution's first word meets the regex's line-start alternative just
  // as the statement's does.
  const std::string articulos = ArticulosMalPuestos(p.enunciado + "&LF" + p.solucion);
  // EXPECT rather than ASSERT: a fault is reported with its code and seed, and the problem is
  // still returned for the caller's own checks.
  EXPECT_EQ(articulos, "") << "code " << codigo << ", seed " << semilla;
  EXPECT_EQ(FallosDeRedaccion(p.enunciado, p.solucion), "")
      << "code " << codigo << ", seed " << semilla << "\n"
      << p.enunciado << "\n"
      << p.solucion;
  EXPECT_EQ(FallosDeClave(p.enunciado, p.solucion), "")
      << "code " << codigo << ", seed " << semilla << "\n"
      << p.enunciado << "\n"
      << p.solucion;
  return p;
}


Problema GenerarCon(const ModuloGenerador& modulo, const std::string& codigo, uint64_t semilla) {
  // The lambda holds modulo by reference and is used only within this call.
  return GenerarCon([&modulo](const std::string& c, std::string& e, std::string& s,
                              bool catalogo) { return GenerarProblema(modulo, c, e, s, catalogo); },
                    codigo, semilla);
}

std::vector<ModuloProbado> TodosLosModulos() {
  std::vector<ModuloProbado> r;
  for (const ModuloGenerador* m :
       {&ModuloCEP(), &ModuloDIS(), &ModuloEAB(), &ModuloEAT(), &ModuloEGA(), &ModuloETQ(),
        &ModuloFIN(), &ModuloFOR(), &ModuloRDX(), &ModuloTER()}) {
    r.push_back({m->Nombre,
                 [m](const std::string& codigo, std::string& e, std::string& s, bool cat) {
                   return GenerarProblema(*m, codigo, e, s, cat);
                 },
                 static_cast<int>(m->Tipos.size())});
  }
  // The shared module goes last, dispatched through GenerarProblemaComun rather than
  // GenerarProblema.
  r.push_back({kModuloComun, GenerarProblemaComun, static_cast<int>(ModuloComun().Tipos.size())});
  return r;
}

double NumeroEn(const std::string& t, size_t pos, size_t* largo) {
  size_t i = pos;
  std::string plano;
  // A change may carry its sign: "+49&.08".
  if (i < t.size() && (t[i] == '-' || t[i] == '+')) plano += t[i++];
  auto digitos = [&] {
    const size_t inicio = i;
    while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) plano += t[i++];
    return i > inicio;
  };
  // At least one digit is needed; a bare sign is no number, and *largo is then left as the caller
  // set it.
  if (!digitos()) return kNaN;
  // "&." is a point only when a digit follows, so "2&." reads as 2 with length 1 and leaves the
  // "&." to the caller.
  if (t.compare(i, 2, "&.") == 0 && i + 2 < t.size() &&
      std::isdigit(static_cast<unsigned char>(t[i + 2]))) {
    i += 2;
    plano += '.';
    digitos();
  }
  if (t.compare(i, 2, "&E") == 0) {
    const size_t antes = i;
    const std::string guardado = plano;
    i += 2;
    plano += 'e';
    if (i < t.size() && (t[i] == '-' || t[i] == '+')) plano += t[i++];
    // An "&E" with no digits after it is undone, so the mantissa and its length stand alone:
    // "3&Ex" reads 3, length 1.
    if (!digitos()) {
      i = antes;
      plano = guardado;
    }
  }
  if (largo) *largo = i - pos;
  // The plain form read whatever the C library's locale: std::stod would
  // stop at the point under a decimal comma.
  double x = kNaN;
  // from_chars rejects a leading "+", so it is skipped: "+49&.08" reads 49.08 with length 7. A
  // value from_chars cannot parse or hold leaves x NaN.
  const char* inicio = plano.data() + (plano[0] == '+' ? 1 : 0);
  std::from_chars(inicio, plano.data() + plano.size(), x);
  return x;
}

double LeerNumero(const std::string& markup) {
  return NumeroEn(markup, 0);
}

double NumeroTras(const std::string& texto, const std::string& ancla, size_t desde) {
  const size_t p = texto.find(ancla, desde);
  if (p == std::string::npos) return kNaN;
  // The number must start right at the anchor's end; no blank is skipped, so the anchor includes
  // any blank before the number.
  return NumeroEn(texto, p + ancla.size());
}

std::vector<double> NumerosAntesDe(const std::string& texto, const std::string& despues) {
  std::vector<double> out;
  for (size_t p = texto.find(despues); p != std::string::npos; p = texto.find(despues, p + 1)) {
    // Walk back over the characters a markup number is made of.
    size_t inicio = p;
    // Walking back may pass over more than the number, such as a bond's "-" or an "E"; the forward
    // skip and the end check below discard what does not parse as one number.
    while (inicio > 0 && (std::isdigit(static_cast<unsigned char>(texto[inicio - 1])) ||
                          texto[inicio - 1] == '&' || texto[inicio - 1] == '.' ||
                          texto[inicio - 1] == 'E' || texto[inicio - 1] == '-')) {
      --inicio;
    }
    while (inicio < p && !std::isdigit(static_cast<unsigned char>(texto[inicio])) &&
           texto[inicio] != '-')
      ++inicio;
    size_t largo = 0;
    const double x = NumeroEn(texto, inicio, &largo);
    // Kept only when the number parsed from inicio ends exactly at the anchor: "0&.100& mol/L"
    // gives 0.1.
    if (!std::isnan(x) && inicio + largo == p) out.push_back(x);
  }
  return out;
}

std::vector<double> NumerosSueltos(const std::string& t) {
  std::vector<double> out;
  for (size_t i = 0; i < t.size(); ++i) {
    // Only numbers at the start or after a blank count, so "x=5" and "H_2" give none.
    const bool inicio_ok = i == 0 || t[i - 1] == ' ';
    const bool empieza =
        std::isdigit(static_cast<unsigned char>(t[i])) ||
        (t[i] == '-' && i + 1 < t.size() && std::isdigit(static_cast<unsigned char>(t[i + 1])));
    if (!inicio_ok || !empieza) continue;
    size_t largo = 0;
    const double x = NumeroEn(t, i, &largo);
    const size_t fin = i + largo;
    // A number must end at the text's end or before a blank, comma, semicolon, point or "&"; one
    // followed by a letter, like "5g", is skipped whole, since i jumps past it.
    const bool fin_ok = fin == t.size() || std::string(" ,;.&").find(t[fin]) != std::string::npos;
    if (fin_ok) out.push_back(x);
    i = fin;
  }
  return out;
}

double MedioUlp(double x, int cifras) {
  if (x == 0) return 0;
  // The 1e-12 nudge keeps a power of ten such as 1000 in its decade should its log10 come out a
  // hair low. Worked: 2.479 with 4 figures has exponent 0 and half unit 0.0005; 1250 with 3
  // figures has exponent 3 and half unit 5.
  const double e = std::floor(std::log10(std::fabs(x)) + 1e-12);
  return 0.5 * std::pow(10.0, e - cifras + 1);
}

::testing::AssertionResult Reproduce(double impreso, double recalculado, int cifras) {
  // Half a unit, widened by one part in 10^9, plus 10^-12 of the value for double noise: printed
  // 2.479 and recomputed 2.4794 differ by 0.0004 and pass. A non-finite value fails.
  const double tolerancia = MedioUlp(impreso, cifras) * (1 + 1e-9) + 1e-12 * std::fabs(recalculado);
  if (std::isfinite(impreso) && std::isfinite(recalculado) &&
      std::fabs(impreso - recalculado) <= tolerancia) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure()
         << "printed " << impreso << " (" << cifras
         << " figures), recomputed from the printed data " << recalculado;
}

double MasaMolar(const std::string& formula) {
  static const std::map<std::string, double> kMasas = {
      {"H", 1.008},    {"O", 15.999},  {"F", 18.998},   {"Na", 22.990}, {"Mg", 24.305},
      {"Al", 26.982},  {"P", 30.974},  {"S", 32.06},    {"Cl", 35.453}, {"Ca", 40.078},
      {"Cr", 51.996},  {"Mn", 54.938}, {"Cu", 63.546},  {"Zn", 65.38},  {"Br", 79.904},
      {"Ag", 107.868}, {"I", 126.904}, {"Ba", 137.327}, {"Pb", 207.2},  {"N", 14.007},
      {"C", 12.011},   {"K", 39.098}};
  // Subscript marks are dropped first, so "Ca_3" is read as "Ca3".
  std::string f;
  for (char c : formula) {
    if (c != '_') f += c;
  }
  // A stack of partial sums: "(" opens a group, ")" and its count close it.
  std::vector<double> pila{0};
  size_t i = 0;
  auto cuenta = [&] {
    int n = 0;
    while (i < f.size() && std::isdigit(static_cast<unsigned char>(f[i])))
      n = n * 10 + (f[i++] - '0');
    // No digits means a count of 1; a written 0 also becomes 1.
    return n == 0 ? 1 : n;
  };
  while (i < f.size()) {
    if (f[i] == '(') {
      pila.push_back(0);
      ++i;
    } else if (f[i] == ')') {
      ++i;
      // Worked: "Ca_3(PO_4)_2" adds 3 × 40.078 = 120.234, then the group 30.974 + 4 × 15.999 =
      // 94.970 times 2 = 189.940, for a total of 310.174.
      const double grupo = pila.back() * cuenta();
      pila.pop_back();
      pila.back() += grupo;
    } else {
      std::string simbolo(1, f[i++]);
      if (i < f.size() && std::islower(static_cast<unsigned char>(f[i]))) simbolo += f[i++];
      const auto it = kMasas.find(simbolo);
      // Any character that does not begin a listed symbol, such as a charge, a bond or a leading
      // digit, makes the whole mass NaN.
      if (it == kMasas.end()) return kNaN;
      pila.back() += it->second * cuenta();
    }
  }
  return pila.back();
}

std::string SeparadoresComoComas(const std::string& markup) {
  std::string r;
  r.reserve(markup.size());
  for (size_t i = 0; i < markup.size(); ++i) {
    // "&&" is consumed as a pair and kept, so its second "&" never starts a "&,": "&&," stays
    // "&&," while "&," becomes ",".
    if (markup[i] == '&' && i + 1 < markup.size() &&
        (markup[i + 1] == ',' || markup[i + 1] == '&')) {
      if (markup[i + 1] == '&') r += '&';
      r += markup[++i];
      continue;
    }
    r += markup[i];
  }
  return r;
}

std::string FallosMarkup(const std::string& texto, const char* falta_numero) {
  std::ostringstream fallos;
  std::vector<std::string> abiertos;
  // A construct needs "#", three capitals and a bracket, so the scan stops once fewer than four
  // characters follow. A ")" must close the most recently opened name, as on a stack.
  for (size_t i = 0; i + 4 < texto.size(); ++i) {
    if (texto[i] != '#') continue;
    const std::string nombre = texto.substr(i + 1, 3);
    const bool letras =
        std::all_of(nombre.begin(), nombre.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
    if (!letras) continue;
    if (texto[i + 4] == '(') abiertos.push_back(nombre);
    if (texto[i + 4] == ')') {
      if (abiertos.empty() || abiertos.back() != nombre) {
        fallos << "#" << nombre << ") without its opening; ";
      } else {
        abiertos.pop_back();
      }
    }
  }
  for (const std::string& n : abiertos) fallos << "#" << n << "( never closed; ";
  // The engine cuts every construct out as it draws it: none may come out
  // as its error block.
  for (size_t i = texto.find('#'); i != std::string::npos; i = texto.find('#', i + 1)) {
    if (i + 4 >= texto.size() || texto[i + 4] != '(') continue;
    const std::string nombre = texto.substr(i + 1, 3);
    const std::string bloque = HTFC_ExtraerBloque(std::string_view(texto).substr(i),
                                                  "#" + nombre + "(", "#" + nombre + ")");
    if (bloque.find("*ERROR*") != std::string::npos)
      fallos << "engine cannot cut #" << nombre << "(; ";
  }
  static const std::regex marcador("%[A-Za-z_0-9]+%");
  static const std::regex no_numero("\\b(nan|NaN|NAN|inf|Inf|INF)\\b");
  if (std::regex_search(texto, marcador)) fallos << "placeholder left; ";
  if (std::regex_search(texto, no_numero)) fallos << "NaN or inf; ";
  // Every sheet writes the atomic masses it gives one way, whichever module
  // wrote the problem: "&+IAtomic masses &-I(g/mol): H = 1&.0&,  O = 16&.0.&LF",
  // "Atomic mass" where one element is given, the masses parted by the
  // notation's list separator.
  for (size_t p = texto.find("(g/mol):"); p != std::string::npos;
       p = texto.find("(g/mol):", p + 1)) {
    // The line runs from just after the previous "&LF" through the next one, and must match one of
    // the two forms in full, ending ".&LF".
    const size_t previo = texto.rfind("&LF", p);
    const size_t inicio = previo == std::string::npos ? 0 : previo + 3;
    const size_t fin = texto.find("&LF", p);
    const std::string linea =
        texto.substr(inicio, fin == std::string::npos ? std::string::npos : fin + 3 - inicio);
    static const std::regex una(
        R"(&\+IAtomic mass &-I\(g/mol\): [A-Z][a-z]? = [0-9]+(&\.[0-9]+)?\.&LF)");
    static const std::regex varias(
        R"(&\+IAtomic masses &-I\(g/mol\): [A-Z][a-z]? = [0-9]+(&\.[0-9]+)?(&,  [A-Z][a-z]? = [0-9]+(&\.[0-9]+)?)+\.&LF)");
    if (!std::regex_match(linea, una) && !std::regex_match(linea, varias))
      fallos << "atomic masses written another way: " << linea << "; ";
  }
  // A temperature is never written with a power of ten: "2&.4&E2 °C" is
  // no temperature a sheet gives or asks for.
  for (size_t p = texto.find("&E"); p != std::string::npos; p = texto.find("&E", p + 2)) {
    // After "&E" come an optional "-", the digits and at most one blank form ("& ", "_ " or " ");
    // then "°C", or a "K" not followed by a letter or digit, is a fault. The excerpt starts up to
    // eight characters before the "&E".
    size_t q = p + 2;
    if (q < texto.size() && texto[q] == '-') ++q;
    const size_t digitos = q;
    while (q < texto.size() && texto[q] >= '0' && texto[q] <= '9') ++q;
    // An "&E" with no exponent digits is left to the missing-number pattern.
    if (q == digitos) continue;
    for (const char* blanco : {"& ", "_ ", " "}) {
      if (texto.compare(q, std::strlen(blanco), blanco) == 0) {
        q += std::strlen(blanco);
        break;
      }
    }
    const bool kelvin =
        texto.compare(q, 1, "K") == 0 &&
        (q + 1 == texto.size() || !std::isalnum(static_cast<unsigned char>(texto[q + 1])));
    const std::string_view celsius = "°C";
    if (texto.compare(q, celsius.size(), celsius) == 0 || kelvin)
      fallos << "a temperature with a power of ten: "
             << texto.substr(p > 8 ? p - 8 : 0, q + 2 - (p > 8 ? p - 8 : 0)) << "; ";
  }
  // Compiled patterns are cached by their text, so each distinct falta_numero is compiled once per
  // process.
  static std::map<std::string, std::regex> compilados;
  auto it = compilados.find(falta_numero);
  if (it == compilados.end()) it = compilados.emplace(falta_numero, std::regex(falta_numero)).first;
  if (std::regex_search(texto, it->second)) fallos << "number missing; ";
  return fallos.str();
}

Dato DatoImpreso(double valor, int cifras) {
  // Worked: 2.00 with 3 figures carries an error of ±0.005.
  return {valor, MedioUlp(valor, cifras)};
}

::testing::AssertionResult Concuerda(double impreso,
                                     const std::function<double(const std::vector<double>&)>& f,
                                     const std::vector<Dato>& datos, int cifras) {
  std::vector<double> valores;
  for (const Dato& d : datos) valores.push_back(d.valor);
  const double centro = f(valores);
  // Rounding is carried to first order: each datum alone is moved by its error, and the changes in
  // f are summed in absolute value.
  double propagado = 0;
  for (size_t i = 0; i < datos.size(); ++i) {
    std::vector<double> v = valores;
    v[i] += datos[i].error;
    propagado += std::fabs(f(v) - centro);
  }
  // Worked: f = a·b with a = 2.00 and b = 3.00, each ±0.005, has centre 6; each shift moves f by
  // 0.015, 0.03 in all, so the tolerance is 0.005 + 0.033 + 6e-12, about 0.038.
  const double tolerancia = MedioUlp(impreso, cifras) + 1.1 * propagado + 1e-12 * std::fabs(centro);
  if (std::isfinite(impreso) && std::fabs(impreso - centro) <= tolerancia) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << "printed " << impreso << ", recomputed " << centro
                                       << " (tolerance " << tolerancia << ")";
}

std::string Relleno(const std::string& s, size_t ancho) {
  // It cuts as well as pads, so a longer field is truncated and the fields after it keep their
  // columns.
  std::string r = s.substr(0, ancho);
  r.resize(ancho, ' ');
  return r;
}

std::string RegistroDeTema(const std::string& numTema, const std::string& nombreTema) {
  return numTema + "000" + Relleno("Chemistry", 65) + Relleno(nombreTema, 80) +
         std::string(80, ' ') + "5000000" + std::string(160, ' ') + "\r\n";
}

std::string EjecutarQcdev(const std::string& argumentos) {
  // The arguments reach the shell as written, so a caller quotes any that hold blanks or shell
  // characters.
  const std::string orden =
      (testing_support::ProgramFolder() / "qcdev").string() + " " + argumentos;
  // pclose as deleter closes the pipe and waits for qcdev on every return path; the exit status is
  // discarded.
  std::unique_ptr<FILE, int (*)(FILE*)> tubo(popen(orden.c_str(), "r"), pclose);
  std::string salida;
  // A pipe that cannot be opened gives empty output, the same as a run that prints nothing.
  if (!tubo) return salida;
  char bloque[4096];
  for (size_t n; (n = fread(bloque, 1, sizeof bloque, tubo.get())) > 0;) salida.append(bloque, n);
  return salida;
}

namespace {

// Counts of the formula from position i up to a closing bracket or the end.
std::map<std::string, int> Grupo(const std::string& f, size_t& i) {
  std::map<std::string, int> atomos;
  auto cuenta = [&] {
    int n = 0;
    bool hay = false;
    // Each digit written as a subscript ("_1_0") or plain ("10").
    while (i < f.size()) {
      const size_t d = f[i] == '_' ? i + 1 : i;
      if (d >= f.size() || !std::isdigit(static_cast<unsigned char>(f[d]))) break;
      n = n * 10 + (f[d] - '0');
      i = d + 1;
      hay = true;
    }
    return hay ? n : 1;
  };
  while (i < f.size()) {
    const char c = f[i];
    if (c == '(') {
      ++i;
      // The recursion stops at the matching ")" without consuming it, so the next line steps over
      // it before the group's count is read.
      const std::map<std::string, int> dentro = Grupo(f, i);
      ++i;  // ')'
      const int n = cuenta();
      // Worked: "Ca_3(PO_4)_2" gives Ca 3, and the group's P 1 and O 4, each times 2: P 2 and O 8.
      for (const auto& [s, k] : dentro) atomos[s] += k * n;
    } else if (c == ')') {
      return atomos;
    } else if (std::isupper(static_cast<unsigned char>(c))) {
      std::string simbolo(1, c);
      ++i;
      if (i < f.size() && std::islower(static_cast<unsigned char>(f[i]))) simbolo += f[i++];
      atomos[simbolo] += cuenta();
    } else {
      // Charges, state marks and digits that follow no element are also skipped here.
      ++i;  // bonds drawn as "-"
    }
  }
  return atomos;
}

}  // namespace

std::map<std::string, int> Atomos(const std::string& formula) {
  // i is shared by reference through the recursion, so each level resumes where the inner group
  // stopped.
  size_t i = 0;
  return Grupo(formula, i);
}

}  // namespace generator_test
