#include "tests/generators/support/sheet_wording.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <map>
#include <regex>
#include <set>
#include <string_view>

#include "core/modules/significant_figures.h"

namespace generator_test {
namespace {

bool EsDigito(char c) {
  return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// The index past blanks ("  ", "& ") from `i` on.
size_t TrasBlancos(std::string_view t, size_t i) {
  while (i < t.size()) {
    if (t[i] == ' ') {
      ++i;
    } else if (t[i] == '&' && i + 1 < t.size() && t[i + 1] == ' ') {
      i += 2;
    } else {
      break;
    }
  }
  return i;
}

// Whether a markup number starts at `i` ("12&.5", "-0&.3").
bool NumeroEn(std::string_view t, size_t i) {
  if (i < t.size() && t[i] == '-') ++i;
  return i < t.size() && EsDigito(t[i]);
}

// Questions no one calculates: which of two things, an equation, the
// orders read from a rate law.
void VerboDeLasPreguntas(std::string_view e, std::string& f) {
  const size_t calcular = e.find("Calculate");
  if (calcular == std::string_view::npos) return;
  static constexpr std::string_view kNoSeCalculan[] = {
      "which reactant",     "the balanced",     "orders with respect",
      "the rate equation", "the rate law",     "and whether"};
  for (std::string_view q : kNoSeCalculan)
    if (e.find(q, calcular) != std::string_view::npos)
      f += "\"Calculate\" asks for " + std::string(q) + "\n";
}

// Two quantities of an answer with nothing but blanks between them
// ("1&.89& mol/L    1&.88& mol/kg").
void CantidadesSeguidas(std::string_view s, std::string& f) {
  static constexpr std::string_view kUnidades[] = {
      "g",    "kg",   "mg",   "mL",  "L",   "mol",  "mol/L", "mol/kg", "%",
      "g/L",  "g/mL", "atm",  "mmHg", "°C", "K",    "kJ",   "kJ/mol", "J/K", "g/mol"};
  for (std::string_view u : kUnidades) {
    const std::string marca = "& " + std::string(u);
    for (size_t i = s.find(marca); i != std::string_view::npos; i = s.find(marca, i + 1)) {
      const size_t fin = i + marca.size();
      if (fin < s.size() && (std::isalpha(static_cast<unsigned char>(s[fin])) || s[fin] == '/' ||
                             s[fin] == '^' || s[fin] == '_'))
        continue;
      if (NumeroEn(s, TrasBlancos(s, fin)))
        f += "quantities run together after \"" + std::string(u) + "\": " +
             std::string(s.substr(i > 20 ? i - 20 : 0, 50)) + "\n";
    }
  }
}

// A change (ΔH, ΔG, ΔS, ΔU, ΔHf) printed without its sign when positive.
void ConSigno(std::string_view t, std::string& f) {
  static constexpr std::string_view kDelta = "&Delta&+I";
  for (size_t i = t.find(kDelta); i != std::string_view::npos; i = t.find(kDelta, i + 1)) {
    const size_t igual = t.find('=', i);
    // The value follows its symbol closely ("&Delta&+IH&-I_f°(CO_2_ _(_g_))& =& ").
    if (igual == std::string_view::npos || igual - i > 45) continue;
    const std::string_view simbolo = t.substr(i, igual - i);
    if (simbolo.find(" is ") != std::string_view::npos || simbolo.find(',') != std::string_view::npos)
      continue;
    const size_t v = TrasBlancos(t, igual + 1);
    if (v >= t.size() || !EsDigito(t[v])) continue;
    // Zero takes no sign.
    size_t j = v;
    bool cero = true;
    while (j < t.size() && (EsDigito(t[j]) || t.compare(j, 2, "&.") == 0)) {
      if (t[j] >= '1' && t[j] <= '9') cero = false;
      j += t[j] == '&' ? 2 : 1;
    }
    if (!cero)
      f += "a positive change without its sign: " + std::string(t.substr(i, j - i)) + "\n";
  }
}

// An answer the question asks "with its sign" has one.
void RespuestasConSigno(std::string_view e, std::string_view s, std::string& f) {
  if (e.find("with its sign") == std::string_view::npos) return;
  for (size_t i = s.find("&-B "); i != std::string_view::npos; i = s.find("&-B ", i + 1)) {
    const size_t v = TrasBlancos(s, i + 3);
    if (v < s.size() && EsDigito(s[v]) && s.compare(v, 1, "0") != 0)
      f += "an answer asked with its sign has none: " + std::string(s.substr(i, 20)) + "\n";
  }
}

// A cell diagram: a phase boundary is "|", never a comma, and a gas
// electrode's solution holds every ion of its half-reaction.
void DiagramaDePila(std::string_view s, std::string& f) {
  if (s.find("||") == std::string_view::npos) return;
  if (s.find(", Pt") != std::string_view::npos || s.find("Pt, ") != std::string_view::npos)
    f += "a phase boundary written as a comma in the cell diagram\n";
  if (s.find("NO#SPB(L-#T)(3#SPB) (1 mol/L)") != std::string_view::npos &&
      s.find("H^+ (1 mol/L)") == std::string_view::npos)
    f += "the nitrate electrode without its H+ (1 mol/L)\n";
}

// A time unit written as a word beside its symbol ("days" and "d^-1").
void UnidadesDeTiempo(std::string_view t, std::string& f) {
  if (t.find("^–^1") == std::string_view::npos) return;
  for (std::string_view palabra : {"& days", "& years"})
    if (t.find(palabra) != std::string_view::npos)
      f += "\"" + std::string(palabra.substr(2)) + "\" beside a reciprocal unit symbol\n";
}

// The IUPAC abridged standard atomic weights (CIAAW 2021) of the elements
// the sheets give, as written there.
const std::map<std::string, std::string, std::less<>>& PesosIupac() {
  static const std::map<std::string, std::string, std::less<>> kIupac = {
      {"H", "1.0080"},  {"He", "4.0026"}, {"Li", "6.94"},   {"C", "12.011"},  {"N", "14.007"},
      {"O", "15.999"},  {"F", "18.998"},  {"Na", "22.990"}, {"Mg", "24.305"}, {"Al", "26.982"},
      {"Si", "28.085"}, {"P", "30.974"},  {"S", "32.06"},   {"Cl", "35.45"},  {"Ar", "39.95"},
      {"K", "39.098"},  {"Ca", "40.078"}, {"Ti", "47.867"}, {"V", "50.942"},  {"Cr", "51.996"},
      {"Mn", "54.938"}, {"Fe", "55.845"}, {"Co", "58.933"}, {"Ni", "58.693"}, {"Cu", "63.546"},
      {"Zn", "65.38"},  {"As", "74.922"}, {"Se", "78.971"}, {"Br", "79.904"}, {"Sr", "87.62"},
      {"Pd", "106.42"}, {"Ag", "107.87"}, {"Cd", "112.41"}, {"In", "114.82"}, {"Sn", "118.71"},
      {"Sb", "121.76"}, {"Te", "127.60"}, {"I", "126.90"},  {"Ba", "137.33"}, {"Pt", "195.08"},
      {"Au", "196.97"}, {"Hg", "200.59"}, {"Tl", "204.38"}, {"Pb", "207.2"}};
  return kIupac;
}

// A weight as the sheet prints it: at most two decimals, halves up (worked
// on the digits, so that no locale's decimal comma enters).
std::string Impreso(const std::string& iupac) {
  const size_t punto = iupac.find('.');
  const size_t decimales = std::min<size_t>(2, iupac.size() - punto - 1);
  const std::string digitos = iupac.substr(0, punto) + iupac.substr(punto + 1);
  long long n = std::stoll(digitos.substr(0, punto + decimales));
  if (punto + decimales < digitos.size() && digitos[punto + decimales] >= '5') ++n;
  std::string r = std::to_string(n);
  return r.insert(r.size() - decimales, "&.");
}

// The atomic masses a problem gives, whichever module wrote it: on a line
// of their own, written one way ("&+IAtomic masses &-I(g/mol): H = 1&.01&,
// Cl = 35&.45.&LF", "Atomic mass" for one element, the masses parted by the
// notation's list separator), each element once and
// at its one value on every sheet: the IUPAC abridged standard atomic
// weight (CIAAW 2021) rounded half up to two decimals, or to the decimals
// it has where it has fewer (lead, 207.2).
void MasasAtomicas(std::string_view t, std::string& f) {
  const auto& kIupac = PesosIupac();
  static const std::regex linea(
      R"(&\+IAtomic (mass|masses) &-I\(g/mol\): [A-Z][a-z]? = [0-9]+(&\.[0-9]+)?(&,  [A-Z][a-z]? = [0-9]+(&\.[0-9]+)?)*\.&LF)");
  static const std::regex par(R"(([A-Z][a-z]?)(?:&)? ?=(?:&)? ?([0-9]+(?:&\.[0-9]+)?))");
  for (size_t i = t.find("tomic mass"); i != std::string_view::npos;
       i = t.find("tomic mass", i + 1)) {
    if (i == 0 || (t[i - 1] != 'A' && t[i - 1] != 'a')) continue;
    // An average atomic mass is asked for, and the atomic mass unit is a unit.
    if (i >= 9 && t.substr(i - 9, 8) == "average ") continue;
    if (t.compare(i + 10, 5, " unit") == 0) continue;
    const size_t previo = t.rfind("&LF", i);
    const size_t inicio = previo == std::string_view::npos ? 0 : previo + 3;
    const size_t fin = t.find("&LF", i);
    const std::string l(t.substr(
        inicio, fin == std::string_view::npos ? std::string_view::npos : fin + 3 - inicio));
    std::smatch m;
    const bool una = std::count(l.begin(), l.end(), '=') == 1;
    if (!std::regex_match(l, m, linea) || (m[1] == "mass") != una)
      f += "atomic masses written another way: " + l + "\n";
    std::set<std::string> dados;
    for (std::sregex_iterator it(l.begin(), l.end(), par), fin2; it != fin2; ++it) {
      const std::string simbolo = (*it)[1], valor = (*it)[2];
      if (!dados.insert(simbolo).second) f += simbolo + " given twice: " + l + "\n";
      const auto iupac = kIupac.find(simbolo);
      if (iupac == kIupac.end()) {
        f += "no handbook atomic mass for " + simbolo + "\n";
      } else if (valor != Impreso(iupac->second)) {
        f += simbolo + " = " + valor + " where every sheet gives " + Impreso(iupac->second) + "\n";
      }
    }
  }
}

}  // namespace

double MasaAtomicaDeLaHoja(const std::string& simbolo) {
  const auto iupac = PesosIupac().find(simbolo);
  if (iupac == PesosIupac().end()) return std::numeric_limits<double>::quiet_NaN();
  return ValorDe(Impreso(iupac->second));
}

std::string FallosDeRedaccion(const std::string& enunciado, const std::string& solucion) {
  std::string f;
  VerboDeLasPreguntas(enunciado, f);
  CantidadesSeguidas(solucion, f);
  ConSigno(enunciado, f);
  ConSigno(solucion, f);
  RespuestasConSigno(enunciado, solucion, f);
  DiagramaDePila(solucion, f);
  for (const std::string* t : {&enunciado, &solucion}) {
    // A colon follows its word without a blank ("Cl2: reducing agent").
    if (t->find(" : ") != std::string::npos) f += "a blank before a colon\n";
  }
  UnidadesDeTiempo(enunciado + solucion, f);
  MasasAtomicas(enunciado, f);
  return f;
}

}  // namespace generator_test
