#include "generators/common/atomic_masses.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <optional>

#include "core/generator_params.h"
#include "core/modules/significant_figures.h"
#include "core/problem_subjects.h"
#include "generators/common/common_helpers.h"
#include "generators/common/facts/formula.h"
#include "generators/common/facts/memo.h"

namespace comun {
namespace {

struct MasaEscolar {
  const char* simbolo;
  double masa;    // g/mol, as printed
  int decimales;  // as printed
};

// IUPAC abridged standard atomic weights (CIAAW 2021), rounded half up to
// two decimals: the elements the sheets give.
constexpr MasaEscolar kMasas[] = {
    {"H", 1.01, 2},    {"He", 4.00, 2},   {"Li", 6.94, 2},   {"C", 12.01, 2},   {"N", 14.01, 2},
    {"O", 16.00, 2},   {"F", 19.00, 2},   {"Na", 22.99, 2},  {"Mg", 24.31, 2},  {"Al", 26.98, 2},
    {"Si", 28.09, 2},  {"P", 30.97, 2},   {"S", 32.06, 2},   {"Cl", 35.45, 2},  {"Ar", 39.95, 2},
    {"K", 39.10, 2},   {"Ca", 40.08, 2},  {"Ti", 47.87, 2},  {"V", 50.94, 2},   {"Cr", 52.00, 2},
    {"Mn", 54.94, 2},  {"Fe", 55.85, 2},  {"Co", 58.93, 2},  {"Ni", 58.69, 2},  {"Cu", 63.55, 2},
    {"Zn", 65.38, 2},  {"As", 74.92, 2},  {"Se", 78.97, 2},  {"Br", 79.90, 2},  {"Sr", 87.62, 2},
    {"Pd", 106.42, 2}, {"Ag", 107.87, 2}, {"Cd", 112.41, 2}, {"In", 114.82, 2}, {"Sn", 118.71, 2},
    {"Sb", 121.76, 2}, {"Te", 127.60, 2}, {"I", 126.90, 2},  {"Ba", 137.33, 2}, {"Pt", 195.08, 2},
    {"Au", 196.97, 2}, {"Hg", 200.59, 2}, {"Tl", 204.38, 2}, {"Pb", 207.2, 1},  {"B", 10.81, 2},
};

const MasaEscolar* Buscar(std::string_view simbolo) {
  if (simbolo.empty() || simbolo.size() > 2) return nullptr;
  // A symbol is one or two letters: compared letter by letter, with no
  // length to count.
  const char segunda = simbolo.size() == 2 ? simbolo[1] : '\0';
  for (const MasaEscolar& m : kMasas)
    if (m.simbolo[0] == simbolo[0] && m.simbolo[1] == segunda) return &m;
  return nullptr;
}

// The mass of a row as the line prints it ("1&.01"), written once.
const std::string& Impresa(const MasaEscolar& m) {
  static const std::vector<std::string> kTextos = [] {
    std::vector<std::string> t;
    for (const MasaEscolar& x : kMasas) t.push_back(FormatoFijo(x.masa, x.decimales));
    return t;
  }();
  return kTextos[static_cast<size_t>(&m - kMasas)];
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Whether a piece of a line reads as a symbol and its mass ("Cl = 35&.45"):
// a problem read from a file may show other data where another draw
// printed its masses ("(R = 0&.08206 atm·L/(mol·K))").
bool DatoDeMasa(std::string_view simbolo, std::string_view masa) {
  const auto mayuscula = [](char c) { return c >= 'A' && c <= 'Z'; };
  const auto minuscula = [](char c) { return c >= 'a' && c <= 'z'; };
  const bool esSimbolo = (simbolo.size() == 1 || (simbolo.size() == 2 && minuscula(simbolo[1]))) &&
                         mayuscula(simbolo[0]);
  return esSimbolo && (masa == "NaN" || (!masa.empty() && masa[0] >= '0' && masa[0] <= '9'));
}

// The masses a line gives ("H = 1&.01&,  Cl = 35&.45"): a problem that asks
// an element's molar mass finds it here. Read up to each comma, that of the
// list separator or the bare one of a problem stored before the line took
// the separator ("H = 1&.01,  Cl = 35&.45").
void DarMasasAtomicas(std::string_view lista, AsuntosProblema& asuntos) {
  for (size_t desde = 0; desde < lista.size();) {
    const size_t hasta = std::min(lista.find(",  ", desde), lista.size());
    const std::string_view dato = lista.substr(desde, hasta - desde);
    if (const size_t igual = dato.find(" = ");
        igual != std::string_view::npos && DatoDeMasa(dato.substr(0, igual), dato.substr(igual + 3)))
      asuntos.Dar(Asunto(magnitud::kMasaAtomica, Sustancia(dato.substr(0, igual))));
    desde = hasta + 3;
  }
}

}  // namespace

double MasaAtomica(std::string_view simbolo) {
  const MasaEscolar* m = Buscar(simbolo);
  return m ? m->masa : kNaN;
}

std::string MasaAtomicaImpresa(std::string_view simbolo) {
  const MasaEscolar* m = Buscar(simbolo);
  return m ? Impresa(*m) : "";
}

double MasaMolar(std::string_view formula) {
  // The generators ask the same few hundred formulas again and again.
  static quimica::Memoria<double> memoria;
  return memoria.Obtener(formula, [formula] {
    const std::optional<quimica::Formula> f = quimica::LeerFormula(formula);
    if (!f) return kNaN;
    double suma = 0;
    for (const auto& [simbolo, atomos] : f->AtomosTotales()) suma += atomos * MasaAtomica(simbolo);
    return suma;
  });
}

std::string LineaMasasAtomicas(const std::vector<std::string_view>& formulas) {
  std::vector<std::string_view> dados;
  for (std::string_view f : formulas)
    for (size_t i = 0; i < f.size(); ++i) {
      if (!std::isupper(static_cast<unsigned char>(f[i]))) continue;
      const size_t largo =
          i + 1 < f.size() && std::islower(static_cast<unsigned char>(f[i + 1])) ? 2 : 1;
      const std::string_view s = f.substr(i, largo);
      if (std::find(dados.begin(), dados.end(), s) == dados.end()) dados.push_back(s);
    }
  // Written in one string, piece by piece: every statement of a mass
  // problem ends with this line.
  std::string linea;
  linea.reserve(48 + 16 * dados.size());
  linea += "&+I";
  linea += T(dados.size() == 1 ? "Masa_atomica" : "Masas_atomicas");
  linea += " &-I(g/mol): ";
  const size_t inicio = linea.size();
  for (size_t i = 0; i < dados.size(); ++i) {
    const std::string_view s = dados[i];
    const MasaEscolar* m = Buscar(s);
    // The notation's list separator: under a decimal comma the masses
    // would run into one another.
    if (i > 0) linea += "&,  ";
    linea += s;
    linea += " = ";
    linea += m ? std::string_view(Impresa(*m)) : std::string_view("NaN");
  }
  // The masses are given, read off the list as printed: a problem that
  // asks an element's molar mass finds them here.
  DeclararLeyendo(&DarMasasAtomicas, std::string_view(linea).substr(inicio), Generador().Asuntos);
  linea += ".&LF";
  return linea;
}

std::optional<bool> LineaMasasMostrada() {
  const Recetario* recetas = Recetario::Abierto();
  if (recetas == nullptr) return std::nullopt;
  // The units after the name, in every language the line is written in.
  const std::optional<RedaccionContenida> c = recetas->RedaccionMostrada(" &-I(g/mol): ");
  if (!c) return std::nullopt;
  return c->hallado > 0;
}

}  // namespace comun
