/*
 * Runs one problem of a type with a fixed seed and reads the sheets' chemistry markup back into
 * numbers a check can compare. Generar resets TextosOK and reseeds the shared random stream before
 * dispatching, then applies the shared wording and key checks to what comes back. LeerEspecie
 * strips state marks and charge markup, then Atomos counts the elements. LeerEcuacion splits an
 * equation into signed terms, and Desequilibrio sums them species by species, so a balanced
 * equation leaves every element and the charge at zero. MasaMolar and Proporcionales work on the
 * same Especie maps, and LeerNombres turns the name parser's readings into them.
 */
#include "tests/generators/chemistry/rdx/rdx_test_support.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <regex>

#include "core/generator_params.h"
#include "generators/chemistry/rdx/rdx_module.h"
#include "platform/random_stream.h"
#include "platform/runtime.h"
#include "tests/generators/support/printed_keys.h"
#include "tests/generators/support/sheet_wording.h"
#include "tests/support/name_parser.h"
#include "tests/support/test_support.h"

namespace rdx_test {

std::string Codigo(int tipo, int variante, int apartados) {
  char codigo[17];
  // Fields of 3, 3, 4, 2 and 4 characters make the 16 that fill the buffer with its terminator:
  // Codigo(3, 0, 3) gives "0030000000030101".
  std::snprintf(codigo, sizeof codigo, "%03d000%04d%02d0101", tipo, variante, apartados);
  return codigo;
}

Problema Generar(int tipo, int variante, uint64_t semilla, int apartados) {
  // Reset first, so a false p.textosOK comes from this generation alone.
  Generador().TextosOK = true;
  // Seeding just before the dispatch makes each semilla give the same problem on every run.
  SharedRandom().UseFixedSeed(semilla);
  Problema p;
  GenerarProblema(ModuloRDX(), Codigo(tipo, variante, apartados), p.enunciado, p.solucion, false);
  p.textosOK = Generador().TextosOK;
  // The wording every module's problems share.
  EXPECT_EQ(generator_test::FallosDeRedaccion(p.enunciado, p.solucion), "")
      << "seed " << semilla << "\n"
      << p.enunciado << "\n"
      << p.solucion;
  // Every key from the printed data, as a student works it.
  EXPECT_EQ(generator_test::FallosDeClave(p.enunciado, p.solucion), "")
      << "seed " << semilla << "\n"
      << p.enunciado << "\n"
      << p.solucion;
  return p;
}

namespace {

double Carga(const std::string& texto) {  // "2-", "-", "3+"
  // An empty charge text is a neutral species; "-" alone counts as -1 and "3+" as +3.
  if (texto.empty()) return 0;
  const double signo = texto.back() == '-' ? -1 : 1;
  const std::string cifra = texto.substr(0, texto.size() - 1);
  return signo * (cifra.empty() ? 1 : std::stod(cifra));
}

// Each '(' pushes a map and each ')' pops one, scales it by the count that follows and merges it
// below: "Mg(OH)2" gives Mg 1, O 2, H 2.
bool Atomos(const std::string& f, std::map<std::string, double>& out) {
  std::vector<std::map<std::string, double>> pila(1);
  size_t i = 0;
  auto cuenta = [&] {
    int n = 0;
    while (i < f.size() && std::isdigit(static_cast<unsigned char>(f[i])))
      n = n * 10 + (f[i++] - '0');
    // A missing count means one atom or one group.
    return n == 0 ? 1 : n;
  };
  while (i < f.size()) {
    if (f[i] == '(') {
      pila.emplace_back();
      ++i;
    } else if (f[i] == ')') {
      ++i;
      // A ')' with no open group makes the text unreadable.
      if (pila.size() < 2) return false;
      const int n = cuenta();
      const auto grupo = pila.back();
      pila.pop_back();
      for (const auto& [e, k] : grupo) pila.back()[e] += k * n;
    } else if (std::isupper(static_cast<unsigned char>(f[i]))) {
      std::string e(1, f[i++]);
      if (i < f.size() && std::islower(static_cast<unsigned char>(f[i]))) e += f[i++];
      pila.back()[e] += cuenta();
    } else {
      return false;
    }
  }
  // An unclosed '(' also fails.
  if (pila.size() != 1) return false;
  out = pila[0];
  return true;
}

}  // namespace

Especie LeerEspecie(const std::string& texto) {
  Especie r;
  // The state marks go first so "(s)" and "(g)" are not read as atoms.
  std::string f = rt::Replace(rt::Replace(texto, "_(&+I_s&-I_)", ""), "_(&+I_g&-I_)", "");
  // The first group holds the charge and the second the trailing subscript:
  // "Cr_2O#SPB(L2-#T)(7#SPB)" gives charge -2 and "Cr_2O7".
  static const std::regex spb(R"(#SPB\(L([0-9]*[-+])#T\)\(([ 0-9]*)#SPB\)$)");
  std::smatch m;
  if (std::regex_search(f, m, spb)) {
    r.carga = Carga(m[1]);
    f = f.substr(0, static_cast<size_t>(m.position(0))) + rt::Trim(m[2].str());
  } else {
    // Otherwise the superscript form, "^3^+" or a bare "^+".
    static const std::regex sup(R"(\^(?:([0-9])\^)?([-+])$)");
    if (std::regex_search(f, m, sup)) {
      r.carga = Carga(m[1].str() + m[2].str());
      f = f.substr(0, static_cast<size_t>(m.position(0)));
    }
  }
  f = rt::Replace(f, "_", "");
  // An electron reads only with charge -1.
  if (f == "e") {
    r.leida = r.carga == -1;
    return r;
  }
  r.leida = !f.empty() && Atomos(f, r.atomos);
  return r;
}

std::vector<Termino> LeerEcuacion(const std::string& texto) {
  // Both spaced and markup-joined separators are reduced to one form, so that a single split
  // handles them all.
  std::string e = rt::Replace(rt::Replace(texto, "& &ars& ", " &ars "), "& +& ", " + ");
  e = rt::Replace(rt::Replace(e, "  &ars  ", " &ars "), "  +  ", " + ");
  const std::vector<std::string> lados = rt::Split(e, " &ars ");
  if (lados.size() != 2) return {};
  std::vector<Termino> out;
  for (int lado = 0; lado < 2; ++lado) {
    for (const std::string& t0 : rt::Split(lados[static_cast<size_t>(lado)], " + ")) {
      const std::string t = rt::Trim(t0);
      size_t i = 0;
      while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) ++i;
      // Leading digits are the coefficient; reactants are negated, so "14H^+" on the left becomes
      // -14 times "H^+".
      const double c = i == 0 ? 1 : std::stod(t.substr(0, i));
      out.push_back({lado == 0 ? -c : c, t.substr(i)});
    }
  }
  return out;
}

std::string Desequilibrio(const std::string& ecuacion) {
  const auto terminos = LeerEcuacion(ecuacion);
  if (terminos.empty()) return "no equation: " + ecuacion;
  std::map<std::string, double> balance;
  double carga = 0;
  for (const Termino& t : terminos) {
    const Especie e = LeerEspecie(t.formula);
    if (!e.leida) return "cannot read " + t.formula;
    // Each element's sum of coefficient times count is zero when balanced: in "2H_2 + O_2 &ars
    // 2H_2O", H gives -4 + 4 and O gives -2 + 2.
    for (const auto& [el, n] : e.atomos) balance[el] += t.coef * n;
    carga += t.coef * e.carga;
  }
  std::string fallo;
  for (const auto& [el, n] : balance) {
    // The tolerance absorbs the rounding of double sums.
    if (std::abs(n) > 1e-9) fallo += el + " off by " + std::to_string(n) + "; ";
  }
  if (std::abs(carga) > 1e-9) fallo += "charge off by " + std::to_string(carga);
  return fallo;
}

double MasaMolar(const std::string& formula) {
  static const std::map<std::string, double> kMasas = {
      {"H", 1.008},   {"N", 14.007},  {"O", 15.999},  {"S", 32.06},   {"Cl", 35.45},
      {"Br", 79.904}, {"I", 126.90},  {"K", 39.098},  {"Na", 22.990}, {"Mn", 54.938},
      {"Cr", 51.996}, {"Al", 26.982}, {"Zn", 65.38},  {"Fe", 55.845}, {"Cd", 112.41},
      {"Ca", 40.078}, {"Mg", 24.305}, {"Ni", 58.693}, {"Co", 58.933}, {"Hg", 200.59},
      {"Cu", 63.546}, {"Sn", 118.71}, {"Pb", 207.2},  {"P", 30.974},  {"As", 74.922},
      {"Ag", 107.87}, {"C", 12.011},  {"Sr", 87.62},  {"Ba", 137.33}, {"Ti", 47.867},
      {"V", 50.942},  {"Tl", 204.38}, {"In", 114.82}, {"Se", 78.971}, {"B", 10.81}};
  const Especie e = LeerEspecie(formula);
  // NaN also for an electron, which has no atoms.
  if (!e.leida || e.atomos.empty()) return std::numeric_limits<double>::quiet_NaN();
  double m = 0;
  for (const auto& [el, n] : e.atomos) {
    const auto it = kMasas.find(el);
    if (it == kMasas.end()) return std::numeric_limits<double>::quiet_NaN();
    m += it->second * n;
  }
  return m;
}

std::map<std::string, std::optional<Especie>> LeerNombres(const std::vector<std::string>& nombres) {
  std::map<std::string, std::optional<Especie>> leidos;
  for (const auto& [nombre, l] : testing_support::LeerNombresParser(nombres)) {
    // Unread names stay in the map as nullopt, so every name asked for has an entry.
    if (!l) {
      leidos[nombre] = std::nullopt;
      continue;
    }
    Especie e;
    for (const auto& [el, n] : l->atomos) e.atomos[el] = n;
    e.carga = l->carga;
    e.leida = true;
    leidos[nombre] = e;
  }
  return leidos;
}

bool Proporcionales(const Especie& a, const Especie& b) {
  if (a.atomos.size() != b.atomos.size() || a.atomos.empty()) return false;
  const auto& [el, n] = *a.atomos.begin();
  if (!b.atomos.count(el)) return false;
  // The ratio comes from a's first element: Cl_2 against Cl gives k = 0.5, and each other element
  // and the charge must scale by it.
  const double k = b.atomos.at(el) / n;
  for (const auto& [x, m] : a.atomos) {
    if (!b.atomos.count(x) || std::abs(b.atomos.at(x) - k * m) > 1e-9) return false;
  }
  return std::abs(b.carga - k * a.carga) < 1e-9;
}

}  // namespace rdx_test
