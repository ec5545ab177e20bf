#include "tests/generators/chemistry/etq/etq_test_support.h"

#include <cctype>
#include <cmath>
#include <limits>

#include "core/generator_params.h"
#include "generators/chemistry/etq/etq_module.h"
#include "platform/random_stream.h"

namespace etq_test {

Problema Generar(int tipo, int variante, uint64_t semilla, int items) {
  Generador().TextosOK = true;
  SharedRandom().UseFixedSeed(semilla);
  std::string codigo = cep_test::Codigo(tipo, variante);
  codigo[10] = static_cast<char>('0' + items / 10);
  codigo[11] = static_cast<char>('0' + items % 10);
  Problema p;
  GenerarProblema(ModuloETQ(), codigo, p.enunciado, p.solucion, false);
  p.textosOK = Generador().TextosOK;
  return p;
}

namespace {

bool LeerGrupo(const std::string& f, size_t& i, std::map<std::string, int>& atomos, int factor) {
  while (i < f.size() && f[i] != ')') {
    std::map<std::string, int> parte;
    if (f[i] == '(') {
      ++i;
      if (!LeerGrupo(f, i, parte, 1) || i >= f.size() || f[i] != ')') return false;
      ++i;
    } else if (std::isupper(static_cast<unsigned char>(f[i]))) {
      std::string simbolo(1, f[i++]);
      if (i < f.size() && std::islower(static_cast<unsigned char>(f[i]))) simbolo += f[i++];
      parte[simbolo] = 1;
    } else {
      return false;
    }
    int n = 0;
    while (i < f.size() && std::isdigit(static_cast<unsigned char>(f[i])))
      n = n * 10 + (f[i++] - '0');
    for (const auto& [s, k] : parte) atomos[s] += k * (n == 0 ? 1 : n) * factor;
  }
  return true;
}

std::string Recortar(const std::string& s) {
  const size_t a = s.find_first_not_of(' ');
  if (a == std::string::npos) return "";
  return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

std::vector<Termino> LeerLado(const std::string& lado) {
  std::vector<Termino> terminos;
  size_t inicio = 0;
  while (true) {
    const size_t mas = lado.find(" + ", inicio);
    const std::string t =
        Recortar(lado.substr(inicio, mas == std::string::npos ? mas : mas - inicio));
    Termino termino;
    size_t i = 0;
    int c = 0;
    while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i])))
      c = c * 10 + (t[i++] - '0');
    termino.coef = c == 0 ? 1 : c;
    termino.formula = t.substr(i);
    terminos.push_back(termino);
    if (mas == std::string::npos) break;
    inicio = mas + 3;
  }
  return terminos;
}

}  // namespace

std::map<std::string, int> Atomos(const std::string& formula) {
  std::string f;
  for (char c : formula) {
    if (c != '_') f += c;
  }
  std::map<std::string, int> atomos;
  size_t i = 0;
  if (f.empty() || !LeerGrupo(f, i, atomos, 1) || i != f.size()) return {};
  return atomos;
}

Ecuacion LeerEcuacion(const std::string& texto) {
  Ecuacion e;
  const size_t flecha = texto.find("&ars");
  if (flecha == std::string::npos) return e;
  e.reactivos = LeerLado(texto.substr(0, flecha));
  e.productos = LeerLado(texto.substr(flecha + 4));
  return e;
}

bool Ajustada(const Ecuacion& e) {
  if (e.reactivos.empty() || e.productos.empty()) return false;
  std::map<std::string, int> balance;
  for (int lado = 0; lado < 2; ++lado) {
    for (const Termino& t : lado == 0 ? e.reactivos : e.productos) {
      const std::map<std::string, int> a = Atomos(t.formula);
      if (a.empty()) return false;
      for (const auto& [s, n] : a) balance[s] += (lado == 0 ? 1 : -1) * t.coef * n;
    }
  }
  for (const auto& [s, n] : balance) {
    if (n != 0) return false;
  }
  return true;
}

std::string SinCoeficientes(const Ecuacion& e) {
  std::string t;
  for (size_t k = 0; k < e.reactivos.size(); ++k) t += (k ? " + " : "") + e.reactivos[k].formula;
  t += " &ars ";
  for (size_t k = 0; k < e.productos.size(); ++k) t += (k ? " + " : "") + e.productos[k].formula;
  return t;
}

double MasaRedondeada(const std::string& formula) {
  static const std::map<std::string, double> kMasas = {
      {"H", 1.0},   {"Li", 6.9},   {"C", 12},     {"N", 14},    {"O", 16},    {"F", 19},
      {"Na", 23},   {"Mg", 24.3},  {"Al", 27},    {"P", 31},    {"S", 32},    {"Cl", 35.5},
      {"K", 39.1},  {"Ca", 40.1},  {"Cr", 52},    {"Fe", 55.8}, {"Cu", 63.5}, {"Zn", 65.4},
      {"Br", 79.9}, {"Ag", 107.9}, {"Cd", 112.4}, {"I", 126.9}, {"Pb", 207.2}};
  const std::map<std::string, int> atomos = Atomos(formula);
  if (atomos.empty()) return std::numeric_limits<double>::quiet_NaN();
  double m = 0;
  for (const auto& [s, n] : atomos) {
    const auto it = kMasas.find(s);
    if (it == kMasas.end()) return std::numeric_limits<double>::quiet_NaN();
    m += n * it->second;
  }
  return m;
}

}  // namespace etq_test
