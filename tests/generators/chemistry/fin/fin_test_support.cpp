#include "tests/generators/chemistry/fin/fin_test_support.h"

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <numeric>
#include <regex>

#include "tests/support/name_parser.h"
#include "tests/support/test_support.h"

namespace fin_test {

namespace {

bool Mayuscula(char c) {
  return std::isupper(static_cast<unsigned char>(c)) != 0;
}
bool Minuscula(char c) {
  return std::islower(static_cast<unsigned char>(c)) != 0;
}

// Reads "_1_2" as 12 (1 when there is no subscript).
int Subindice(const std::string& f, size_t& i) {
  int n = 0;
  bool hay = false;
  while (i + 1 < f.size() && f[i] == '_' && std::isdigit(static_cast<unsigned char>(f[i + 1]))) {
    n = n * 10 + (f[i + 1] - '0');
    i += 2;
    hay = true;
  }
  return hay ? n : 1;
}

// A group up to its closing ")" (or the end); false on a fault.
bool LeerGrupo(const std::string& f, size_t& i, std::map<std::string, int>& atomos) {
  while (i < f.size() && f[i] != ')' && f[i] != '^') {
    if (f[i] == '(') {
      ++i;
      std::map<std::string, int> dentro;
      if (!LeerGrupo(f, i, dentro) || i >= f.size() || f[i] != ')') return false;
      ++i;
      const int k = Subindice(f, i);
      for (const auto& [e, n] : dentro) atomos[e] += n * k;
    } else if (Mayuscula(f[i])) {
      std::string e(1, f[i++]);
      if (i < f.size() && Minuscula(f[i])) e += f[i++];
      atomos[e] += Subindice(f, i);
    } else {
      return false;
    }
  }
  return true;
}

}  // namespace

std::optional<Composicion> LeerFormula(const std::string& formula) {
  std::string f = formula;
  const std::string acuoso = "_(_a_q_)";
  if (f.size() > acuoso.size() && f.compare(f.size() - acuoso.size(), acuoso.size(), acuoso) == 0)
    f.resize(f.size() - acuoso.size());
  Composicion c;
  size_t i = 0;
  if (!LeerGrupo(f, i, c.atomos) || c.atomos.empty()) return std::nullopt;
  if (i == f.size()) return c;
  // The charge: "^+", "^–", "^2^+", "^3^–".
  int valor = 1;
  if (i + 3 < f.size() && f[i] == '^' && std::isdigit(static_cast<unsigned char>(f[i + 1]))) {
    valor = f[i + 1] - '0';
    i += 2;
  }
  if (i + 2 != f.size() || f[i] != '^') return std::nullopt;
  if (f[i + 1] == '+')
    c.carga = valor;
  else if (f[i + 1] == '\x96')  // en dash in Windows-1252
    c.carga = -valor;
  else
    return std::nullopt;
  return c;
}

bool Proporcionales(const Composicion& a, const Composicion& b) {
  if (a.atomos.size() != b.atomos.size()) return false;
  int ga = std::abs(a.carga), gb = std::abs(b.carga);
  for (const auto& [e, n] : a.atomos) ga = std::gcd(ga, n);
  for (const auto& [e, n] : b.atomos) gb = std::gcd(gb, n);
  for (const auto& [e, n] : a.atomos) {
    const auto it = b.atomos.find(e);
    if (it == b.atomos.end() || n / ga != it->second / gb) return false;
  }
  return a.carga / ga == b.carga / gb;
}

namespace {
bool EstadosRealesComposicion(const Composicion& c) {
  static const std::map<std::string, std::vector<int>> estados = {{"H", {1, -1}},
                                                                  {"Li", {1}},
                                                                  {"Na", {1}},
                                                                  {"K", {1}},
                                                                  {"Rb", {1}},
                                                                  {"Cs", {1}},
                                                                  {"Fr", {1}},
                                                                  {"Ag", {1}},
                                                                  {"Be", {2}},
                                                                  {"Mg", {2}},
                                                                  {"Ca", {2}},
                                                                  {"Sr", {2}},
                                                                  {"Ba", {2}},
                                                                  {"Ra", {2}},
                                                                  {"Zn", {2}},
                                                                  {"Cd", {2}},
                                                                  {"Al", {3}},
                                                                  {"Ga", {3}},
                                                                  {"Cu", {1, 2}},
                                                                  {"Hg", {1, 2}},
                                                                  {"Au", {1, 3}},
                                                                  {"Cr", {2, 3, 6}},
                                                                  {"Mn", {2, 3, 4, 6, 7}},
                                                                  {"Fe", {2, 3}},
                                                                  {"Co", {2, 3}},
                                                                  {"Ni", {2, 3}},
                                                                  {"Sn", {2, 4}},
                                                                  {"Pb", {2, 4}},
                                                                  {"Pt", {2, 4}},
                                                                  {"O", {-2, -1}},
                                                                  {"F", {-1}},
                                                                  {"Cl", {-1, 1, 3, 5, 7}},
                                                                  {"Br", {-1, 1, 3, 5, 7}},
                                                                  {"I", {-1, 1, 3, 5, 7}},
                                                                  {"S", {-2, 4, 6}},
                                                                  {"Se", {-2, 4, 6}},
                                                                  {"Te", {-2, 4, 6}},
                                                                  {"N", {-3, 1, 3, 5}},
                                                                  {"P", {-3, 3, 5}},
                                                                  {"As", {-3, 3, 5}},
                                                                  {"Sb", {-3, 3, 5}},
                                                                  {"B", {-3, 3}},
                                                                  {"C", {-4, 2, 4}},
                                                                  {"Si", {-4, 4}}};
  if (c.atomos.size() == 1 && c.carga == 0) return true;
  // The contribution each element can make: one state for all its atoms,
  // or, for chromium and manganese (cation and oxoanion of one salt), the
  // atoms split between two states.
  std::vector<std::vector<int>> aportes;
  for (const auto& [e, n] : c.atomos) {
    const auto it = estados.find(e);
    if (it == estados.end()) return false;
    std::vector<int> a;
    for (int s : it->second) a.push_back(s * n);
    if (e == "Cr" || e == "Mn") {
      for (int s1 : it->second)
        for (int s2 : it->second)
          for (int k = 1; k < n; ++k) a.push_back(s1 * k + s2 * (n - k));
    }
    aportes.push_back(std::move(a));
  }
  std::function<bool(size_t, int)> buscar = [&](size_t k, int suma) {
    if (k == aportes.size()) return suma == c.carga;
    for (int a : aportes[k])
      if (buscar(k + 1, suma + a)) return true;
    return false;
  };
  return buscar(0, 0);
}
}  // namespace

bool EstadosReales(const std::string& formula) {
  std::string resto = formula;
  int amonios = 0;
  static const std::regex grupo(R"(\(NH_4\)_(\d))");
  std::smatch m;
  if (std::regex_search(resto, m, grupo)) {
    amonios = std::stoi(m[1]);
    resto = m.prefix().str() + m.suffix().str();
  } else if (resto.rfind("NH_4", 0) == 0 && resto.size() > 4 && resto[4] != '^') {
    amonios = 1;
    resto = resto.substr(4);
  }
  const std::optional<Composicion> c = LeerFormula(resto);
  if (!c) return false;
  Composicion sinAmonio = *c;
  sinAmonio.carga -= amonios;
  return EstadosRealesComposicion(sinAmonio);
}

namespace {

std::vector<Item> Items(const std::string& m, const std::string& antes,
                        const std::string& despues) {
  std::vector<Item> items;
  for (size_t p = m.find(antes); p != std::string::npos; p = m.find(antes, p + 1)) {
    const size_t letra = p + antes.size();
    if (letra + 1 + despues.size() > m.size() || m.compare(letra + 1, despues.size(), despues) != 0)
      continue;
    const size_t inicio = letra + 1 + despues.size();
    size_t fin = std::min(m.find("&SP=", inicio), m.find("&LF", inicio));
    if (fin == std::string::npos) fin = m.size();
    items.push_back({m[letra], m.substr(inicio, fin - inicio)});
  }
  return items;
}

}  // namespace

std::vector<Item> ItemsEnunciado(const std::string& markup) {
  return Items(markup, "&+B", ")&-B  ");
}
std::vector<Item> ItemsSolucion(const std::string& markup) {
  return Items(markup, "&-I&+B", ")&-B ");
}

std::vector<std::string> Nombres(const std::string& mostrados) {
  std::vector<std::string> nombres;
  size_t p = 0;
  for (size_t q; (q = mostrados.find(",  ", p)) != std::string::npos; p = q + 3)
    nombres.push_back(mostrados.substr(p, q - p));
  nombres.push_back(mostrados.substr(p));
  return nombres;
}

std::map<std::string, std::optional<Composicion>> LeerNombres(
    const std::vector<std::string>& nombres) {
  std::map<std::string, std::optional<Composicion>> leidos;
  for (const auto& [nombre, l] : testing_support::LeerNombresParser(nombres))
    leidos[nombre] =
        l ? std::optional<Composicion>(Composicion{l->atomos, l->carga}) : std::nullopt;
  return leidos;
}

}  // namespace fin_test
