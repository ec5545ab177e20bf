/*
 * Reads the module's printed markup back into values the tests can check apart from the module.
 * Species text goes through LeerEspecie, which turns charge markers into a signed charge and hands
 * the bare formula to an atom counter that understands parentheses. Those atom counts give the
 * molar mass from the sheets' rounded masses. Printed numbers are compared with recomputed ones
 * within half a unit of the last printed decimal, and printed volumes are brought to mL. Markup
 * faults gather the shared checks plus a balance count of bold, italic and underline switches.
 */
#include "tests/generators/chemistry/eab/eab_test_support.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <regex>
#include <sstream>

#include "generators/chemistry/eab/eab_module.h"

namespace eab_test {

namespace {
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
}  // namespace

Problema Generar(int tipo, int variante, uint64_t semilla, int apartados) {
  return generator_test::GenerarCon(ModuloEAB(), generator_test::Codigo(tipo, variante, apartados),
                                    semilla);
}

::testing::AssertionResult ReproduceDecimales(double impreso, double recalculado, int decimales) {
  // Half a unit of the last decimal, widened a little so an exact half-way case still passes
  // despite float error: for 3 decimals about 0.0005, so 1.717 against 1.7165 passes.
  const double tolerancia = 0.5 * std::pow(10.0, -decimales) * (1 + 1e-6) + 1e-9;
  // A NaN or infinite value on either side always fails.
  if (std::isfinite(impreso) && std::isfinite(recalculado) &&
      std::fabs(impreso - recalculado) <= tolerancia)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "printed " << impreso << " (" << decimales
         << " decimals), recomputed from the printed data " << recalculado;
}

namespace {

// Adds the atoms of a plain formula ("CH3COO", "Ca(OH)2") times `veces`.
void SumarAtomos(const std::string& f, int veces, std::map<std::string, int>& atomos) {
  // One map of counts per open parenthesis; the bottom map holds the whole formula.
  std::vector<std::map<std::string, int>> pila(1);
  size_t i = 0;
  // Reads the digits after a symbol or ')'; a missing count reads as 1.
  auto cuenta = [&] {
    int n = 0;
    while (i < f.size() && std::isdigit(static_cast<unsigned char>(f[i])))
      n = n * 10 + (f[i++] - '0');
    return n == 0 ? 1 : n;
  };
  while (i < f.size()) {
    if (f[i] == '(') {
      pila.emplace_back();
      ++i;
    } else if (f[i] == ')') {
      ++i;
      const int n = cuenta();
      // The closed group is copied, popped and multiplied into the enclosing level: in "Ca(OH)2"
      // this gives O 2 and H 2.
      auto grupo = pila.back();
      pila.pop_back();
      for (auto& [e, k] : grupo) pila.back()[e] += k * n;
    } else if (std::isupper(static_cast<unsigned char>(f[i]))) {
      std::string simbolo(1, f[i++]);
      while (i < f.size() && std::islower(static_cast<unsigned char>(f[i]))) simbolo += f[i++];
      pila.back()[simbolo] += cuenta();
    } else {
      // Any other character, such as a dot, is skipped.
      ++i;
    }
  }
  for (auto& [e, k] : pila.back()) atomos[e] += k * veces;
}

}  // namespace

Especie LeerEspecie(const std::string& markup) {
  Especie r;
  std::string m = markup;
  // The digits before the sign are the charge size (1 when absent), and the third group is the
  // subscript kept in the formula: "HPO#SPB(L2-#T)(4#SPB)" gives charge -2 and leaves "HPO4".
  static const std::regex spb(R"(#SPB\(L([0-9]*)([+-])#T\)\(([0-9]*)#SPB\))");
  std::smatch mt;
  while (std::regex_search(m, mt, spb)) {
    const int n = mt[1].str().empty() ? 1 : std::stoi(mt[1].str());
    r.carga += mt[2].str() == "+" ? n : -n;
    m = mt.prefix().str() + mt[3].str() + mt.suffix().str();
  }
  // Each of "^+" and "^-" is counted and removed at most once.
  for (const char* s : {"^+", "^-"}) {
    const size_t p = m.find(s);
    if (p != std::string::npos) {
      r.carga += s[1] == '+' ? 1 : -1;
      m.erase(p, 2);
    }
  }
  std::string plano;
  for (char c : m) {
    // Dropping '_', '-' and ' ' lets "CH_3-NH_2" read as CH3NH2.
    if (c != '_' && c != '-' && c != ' ') plano += c;
  }
  SumarAtomos(plano, 1, r.atomos);
  return r;
}

double MasaImpresa(const std::string& formula) {
  static const std::map<std::string, double> kMasas = {
      {"H", 1},  {"C", 12}, {"N", 14},    {"O", 16},   {"F", 19},    {"Na", 23},
      {"P", 31}, {"S", 32}, {"Cl", 35.5}, {"K", 39.1}, {"Br", 79.9}, {"I", 126.9}};
  const Especie e = LeerEspecie(formula);
  double m = 0;
  for (const auto& [el, n] : e.atomos) {
    const auto it = kMasas.find(el);
    // One element without a printed mass makes the whole mass NaN.
    if (it == kMasas.end()) return kNaN;
    m += it->second * n;
  }
  return m;
}

Cifrada VolumenML(const std::string& impreso) {
  // A trailing "& L" marks litres: "1&.20& L" is 1200 mL, with its figures kept.
  const bool litros = impreso.size() > 3 && impreso.compare(impreso.size() - 3, 3, "& L") == 0;
  const Cifrada v = generator_test::Dada(impreso);
  return {v.valor * (litros ? 1000 : 1), v.cifras};
}

std::string FallosMarkup(const std::string& texto) {
  std::ostringstream fallos;
  fallos << generator_test::FallosMarkup(
      texto, "=& (?![-0-9])|[^0-9A-Za-z\\)]& (mol|g |g\\.|g/|mL|%)|&E(?![-+]?[0-9])|&\\.(?![0-9])");
  int estilo[3] = {0, 0, 0};
  for (size_t i = 0; i + 2 < texto.size(); ++i) {
    if (texto[i] != '&' || (texto[i + 1] != '+' && texto[i + 1] != '-')) continue;
    const int k = texto[i + 2] == 'B' ? 0 : texto[i + 2] == 'I' ? 1 : texto[i + 2] == 'U' ? 2 : -1;
    if (k >= 0) estilo[k] += texto[i + 1] == '+' ? 1 : -1;
  }
  if (estilo[0] != 0 || estilo[1] != 0 || estilo[2] != 0) fallos << "style switches unbalanced; ";
  return fallos.str();
}

}  // namespace eab_test
