/*
 * Test helpers that generate ANEU_QUIM_TER problems through the shared generator_test dispatcher
 * and check their chemistry. Atomos parses a formula with nested brackets into element counts,
 * which MasaMolar and Desequilibrio build on. LeerEcuacion splits a printed equation at its arrow
 * and plus signs into signed Termino records, read by Desequilibrio, DeltaNGas and the Hess
 * oracle. ContieneTexto loads the QUI language texts on first use.
 */
#include "tests/generators/chemistry/ter/ter_test_support.h"

#include <cctype>
#include <cmath>
#include <limits>
#include <regex>

#include "core/generator_params.h"
#include "core/texts/language_files.h"
#include "generators/chemistry/ter/ter_module.h"
#include "platform/runtime.h"

namespace ter_test {

// The two arguments between variante and opcionB are fixed at 0.
std::string Codigo(int tipo, int variante, int opcionB) {
  return generator_test::Codigo(tipo, variante, 0, 0, opcionB);
}

Problema Generar(int tipo, int variante, uint64_t semilla, int opcionB) {
  return generator_test::GenerarCon(ModuloTER(), Codigo(tipo, variante, opcionB), semilla);
}

std::map<std::string, double> Atomos(const std::string& formula) {
  std::string f;
  for (char c : formula) {
    if (c != '_') f += c;
  }
  // pila holds one map per open bracket. A closing bracket multiplies the top map by the count
  // after it and merges it below: "C2H5(OH)" gives C 2, H 5, then O 1, H 1 times 1, so H 6 and O
  // 1.
  std::vector<std::map<std::string, double>> pila(1);
  size_t i = 0;
  auto cuenta = [&] {
    int n = 0;
    while (i < f.size() && std::isdigit(static_cast<unsigned char>(f[i])))
      n = n * 10 + (f[i++] - '0');
    // No digits, or a written 0, count as 1.
    return n == 0 ? 1 : n;
  };
  while (i < f.size()) {
    if (f[i] == '(') {
      pila.emplace_back();
      ++i;
    } else if (f[i] == ')') {
      ++i;
      // A closing bracket with no open one makes the formula unreadable.
      if (pila.size() < 2) return {};
      const int n = cuenta();
      std::map<std::string, double> grupo = pila.back();
      pila.pop_back();
      for (const auto& [e, k] : grupo) pila.back()[e] += k * n;
    } else if (std::isupper(static_cast<unsigned char>(f[i]))) {
      std::string e(1, f[i++]);
      if (i < f.size() && std::islower(static_cast<unsigned char>(f[i]))) e += f[i++];
      pila.back()[e] += cuenta();
    } else {
      return {};
    }
  }
  // An unclosed bracket leaves more than one map, which also gives an empty result.
  return pila.size() == 1 ? pila[0] : std::map<std::string, double>{};
}

double MasaMolar(const std::string& formula) {
  static const std::map<std::string, double> kMasas = {
      {"H", 1.008},  {"C", 12.011},  {"N", 14.007},  {"O", 15.999}, {"S", 32.06},
      {"Cl", 35.45}, {"Br", 79.904}, {"I", 126.904}, {"P", 30.974}, {"Ca", 40.078}};
  const auto atomos = Atomos(formula);
  // An unreadable formula and any element outside kMasas both give NaN.
  if (atomos.empty()) return std::numeric_limits<double>::quiet_NaN();
  double m = 0;
  for (const auto& [e, n] : atomos) {
    const auto it = kMasas.find(e);
    if (it == kMasas.end()) return std::numeric_limits<double>::quiet_NaN();
    m += it->second * n;
  }
  return m;
}

std::vector<Termino> LeerEcuacion(const std::string& ecuacion) {
  // Exactly one arrow is required; none or two give an empty result.
  const std::vector<std::string> lados = rt::Split(ecuacion, "  &ars  ");
  if (lados.size() != 2) return {};
  static const std::regex termino(
      R"(^(?:(\d+)(?:/(\d+))?_ )?([A-Za-z0-9_()]+?)_? ?_\(_([a-z])_(?:([a-z])_)?\)$)");
  std::vector<Termino> out;
  for (int lado = 0; lado < 2; ++lado) {
    for (const std::string& t : rt::Split(lados[static_cast<size_t>(lado)], "  +  ")) {
      std::smatch m;
      if (!std::regex_match(t, m, termino)) return {};
      double c = m[1].matched ? std::stod(m[1]) : 1;
      if (m[2].matched) c /= std::stod(m[2]);
      const std::string estado = std::string(m[4]) + (m[5].matched ? std::string(m[5]) : "");
      // Reactants get negative coefficients, so a balanced equation sums to zero for each element;
      // especie keeps the printed text from the formula on.
      out.push_back(
          {lado == 0 ? -c : c, t.substr(static_cast<size_t>(m.position(3))), m[3], estado});
    }
  }
  return out;
}

std::string Desequilibrio(const std::vector<Termino>& terminos) {
  // Empty means balanced, so no terms must report a failure instead.
  if (terminos.empty()) return "no equation";
  std::map<std::string, double> balance;
  for (const Termino& t : terminos) {
    const auto atomos = Atomos(t.formula);
    if (atomos.empty()) return "cannot read " + t.formula;
    for (const auto& [e, n] : atomos) balance[e] += t.coef * n;
  }
  std::string fallo;
  for (const auto& [e, n] : balance) {
    // The 1e-9 tolerance absorbs rounding from fractional coefficients such as 1/2.
    if (std::abs(n) > 1e-9) fallo += e + " off by " + std::to_string(n) + "; ";
  }
  return fallo;
}

double DeltaNGas(const std::vector<Termino>& terminos) {
  double n = 0;
  for (const Termino& t : terminos) {
    // Only the state "g" counts: 2 H2(g) + O2(g) to 2 H2O(l) gives -2 - 1 = -3.
    if (t.estado == "g") n += t.coef;
  }
  return n;
}

bool ContieneTexto(const std::string& enunciado, const std::string& clave) {
  if (!TextosMGE().QUI.Cargados) LoadIdiomaMGE("QUI");
  const std::string* texto = TextosMGE().QUI.Buscar(clave);
  if (texto == nullptr) return false;
  // A key's text holds wordings separated by "@@", each matched only up to its first '%'; a
  // wording that starts with '%' has an empty head and is skipped.
  for (const std::string& forma : rt::Split(*texto, "@@")) {
    const std::string cabeza = forma.substr(0, forma.find('%'));
    if (!cabeza.empty() && enunciado.find(cabeza) != std::string::npos) return true;
  }
  return false;
}

}  // namespace ter_test
