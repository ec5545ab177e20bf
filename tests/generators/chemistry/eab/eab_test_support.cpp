#include "tests/generators/chemistry/eab/eab_test_support.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <limits>
#include <regex>
#include <sstream>

#include "core/common_texts.h"
#include "core/educational_system.h"
#include "core/generator_params.h"
#include "core/language_files.h"
#include "core/module_registry.h"
#include "core/program_state.h"
#include "generators/chemistry/eab/eab_module.h"
#include "platform/random_stream.h"
#include "tests/support/test_support.h"

namespace eab_test {

namespace {
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
std::filesystem::path carpeta_guardada;

void Restablecer() {
  TextosMGE() = TextosGenerador{};
  Generador() = ParametrosGenerador{};
  SistemaEducativo() = DatosSYSEDU{};
  Comunes() = TextosComunes{};
  OlvidarModulosRegistrados();
}
}  // namespace

void EabTest::SetUp() {
  carpeta_guardada = Programa().CarpetaPrograma;
  Programa().CarpetaPrograma = testing_support::ProgramFolder();
  Restablecer();
}

void EabTest::TearDown() {
  Programa().CarpetaPrograma = carpeta_guardada;
  Restablecer();
  SharedRandom().UseClock();
}

Problema Generar(int tipo, int variante, uint64_t semilla, int apartados) {
  char codigo[17];
  std::snprintf(codigo, sizeof codigo, "%03d000%04d%02d0000", tipo, variante, apartados);
  Generador().TextosOK = true;
  SharedRandom().UseFixedSeed(semilla);
  Problema p;
  GenerarProblema(ModuloEAB(), codigo, p.enunciado, p.solucion, false);
  p.textosOK = Generador().TextosOK;
  return p;
}

double NumeroEn(const std::string& t, size_t pos, size_t* largo) {
  size_t i = pos;
  std::string plano;
  if (i < t.size() && t[i] == '-') plano += t[i++];
  auto digitos = [&] {
    const size_t inicio = i;
    while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) plano += t[i++];
    return i > inicio;
  };
  if (!digitos()) return kNaN;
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
    if (!digitos()) {
      i = antes;
      plano = guardado;
    }
  }
  if (largo) *largo = i - pos;
  return std::stod(plano);
}

double NumeroTras(const std::string& texto, const std::string& ancla) {
  const size_t p = texto.find(ancla);
  if (p == std::string::npos) return kNaN;
  return NumeroEn(texto, p + ancla.size());
}

std::vector<double> NumerosAntesDe(const std::string& texto, const std::string& despues) {
  std::vector<double> out;
  for (size_t p = texto.find(despues); p != std::string::npos; p = texto.find(despues, p + 1)) {
    size_t inicio = p;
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
    if (!std::isnan(x) && inicio + largo == p) out.push_back(x);
  }
  return out;
}

::testing::AssertionResult Reproduce(double impreso, double recalculado, int cifras) {
  double medio = 0;
  if (recalculado != 0) {
    const double e = std::floor(std::log10(std::fabs(recalculado)) + 1e-12);
    medio = 0.5 * std::pow(10.0, e - cifras + 1);
  }
  const double tolerancia = medio * (1 + 1e-6) + 1e-12 * std::fabs(recalculado);
  if (std::isfinite(impreso) && std::isfinite(recalculado) &&
      std::fabs(impreso - recalculado) <= tolerancia)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "printed " << impreso << " (" << cifras
         << " figures), recomputed from the printed data " << recalculado;
}

::testing::AssertionResult ReproduceDecimales(double impreso, double recalculado, int decimales) {
  const double tolerancia = 0.5 * std::pow(10.0, -decimales) * (1 + 1e-6) + 1e-9;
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
  std::vector<std::map<std::string, int>> pila(1);
  size_t i = 0;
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
      auto grupo = pila.back();
      pila.pop_back();
      for (auto& [e, k] : grupo) pila.back()[e] += k * n;
    } else if (std::isupper(static_cast<unsigned char>(f[i]))) {
      std::string simbolo(1, f[i++]);
      while (i < f.size() && std::islower(static_cast<unsigned char>(f[i]))) simbolo += f[i++];
      pila.back()[simbolo] += cuenta();
    } else {
      ++i;
    }
  }
  for (auto& [e, k] : pila.back()) atomos[e] += k * veces;
}

}  // namespace

Especie LeerEspecie(const std::string& markup) {
  Especie r;
  std::string m = markup;
  static const std::regex spb(R"(#SPB\(L([0-9]*)([+-])#T\)\(([0-9]*)#SPB\))");
  std::smatch mt;
  while (std::regex_search(m, mt, spb)) {
    const int n = mt[1].str().empty() ? 1 : std::stoi(mt[1].str());
    r.carga += mt[2].str() == "+" ? n : -n;
    m = mt.prefix().str() + mt[3].str() + mt.suffix().str();
  }
  for (const char* s : {"^+", "^-"}) {
    const size_t p = m.find(s);
    if (p != std::string::npos) {
      r.carga += s[1] == '+' ? 1 : -1;
      m.erase(p, 2);
    }
  }
  std::string plano;
  for (char c : m) {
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
    if (it == kMasas.end()) return kNaN;
    m += it->second * n;
  }
  return m;
}

std::string FallosMarkup(const std::string& texto) {
  std::ostringstream fallos;
  std::vector<std::string> abiertos;
  for (size_t i = 0; i + 4 < texto.size(); ++i) {
    if (texto[i] != '#') continue;
    const std::string nombre = texto.substr(i + 1, 3);
    if (!std::all_of(nombre.begin(), nombre.end(), [](char c) { return c >= 'A' && c <= 'Z'; }))
      continue;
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
  int estilo[3] = {0, 0, 0};
  for (size_t i = 0; i + 2 < texto.size(); ++i) {
    if (texto[i] != '&' || (texto[i + 1] != '+' && texto[i + 1] != '-')) continue;
    const int k = texto[i + 2] == 'B' ? 0 : texto[i + 2] == 'I' ? 1 : texto[i + 2] == 'U' ? 2 : -1;
    if (k >= 0) estilo[k] += texto[i + 1] == '+' ? 1 : -1;
  }
  if (estilo[0] != 0 || estilo[1] != 0 || estilo[2] != 0) fallos << "style switches unbalanced; ";
  static const std::regex marcador("%[A-Za-z_0-9]+%");
  static const std::regex no_numero("\\b(nan|NaN|NAN|inf|Inf|INF)\\b");
  static const std::regex falta_numero(
      "=& (?![-0-9])|[^0-9A-Za-z\\)]& (mol|g |g\\.|g/|mL|%)|&E(?![-+]?[0-9])|&\\.(?![0-9])");
  if (std::regex_search(texto, marcador)) fallos << "placeholder left; ";
  if (std::regex_search(texto, no_numero)) fallos << "NaN or inf; ";
  if (std::regex_search(texto, falta_numero)) fallos << "number missing; ";
  return fallos.str();
}

}  // namespace eab_test
