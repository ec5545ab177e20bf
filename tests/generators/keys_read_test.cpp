// The check of printed keys proves only what it reads. Every type of every
// module whose key prints a number it works out has its answers read by
// the check, in every form its variants take; a type whose keys print no
// worked-out number (names, formulas, structures, configurations, balanced
// equations) is left alone for what it prints, not for a name on a list.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "tests/generators/support/generator_test_support.h"
#include "tests/generators/support/printed_keys.h"

namespace claves_leidas {

using generator_test::Problema;

class RespuestasLeidas : public generator_test::GeneratorTest {};

// The types whose keys the check reads, by module.
struct Leidos {
  const char* modulo;
  std::set<int> tipos;
};

const Leidos kLeidos[] = {
    {"DEV_COMUN_MAT_FIS_QUI", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17}},
    {"ANEU_QUIM_CEP", {1, 2, 3, 4, 5}},
    {"ANEU_QUIM_DIS", {1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21}},
    {"ANEU_QUIM_EAB", {1, 2, 3, 4, 8}},
    {"ANEU_QUIM_EAT", {1, 2, 3, 4, 6, 7, 9, 10, 11, 12}},
    {"ANEU_QUIM_EGA", {1, 3, 4}},
    {"ANEU_QUIM_ETQ", {1, 2, 3, 4, 6}},
    {"ANEU_QUIM_RDX", {1, 5, 6, 7, 8}},
    {"ANEU_QUIM_TER", {1, 2, 3, 4, 5, 6, 7}},
};

// The numbers a text prints as numbers, not as parts of its markup: not a
// code's value ("&SP=10:"), a subscript or a superscript, a charge or a
// mass number set over a symbol.
std::vector<std::string> Numeros(const std::string& texto) {
  static const std::regex codigo("&[A-Z]{2}=[^:]*:|#[A-Z]{3}\\([^()]*?#T\\)\\([^()]*?#[A-Z]{3}\\)");
  static const std::regex numero(
      R"((?:^|[^-A-Za-z0-9_^&.(=+])(-?[0-9]+(?:_ [0-9]{3})*(?:&\.[0-9]+(?:_ [0-9]{1,3})*)?(?:&E[-+]?[0-9]+)?)(?![0-9A-Za-z^_]|&\.|/[0-9]))");
  const std::string limpio = std::regex_replace(texto, codigo, " ");
  std::vector<std::string> r;
  for (std::sregex_iterator it(limpio.begin(), limpio.end(), numero), fin; it != fin; ++it)
    r.push_back((*it)[1]);
  return r;
}

// A number a key works out rather than copies or counts: one with decimals
// or a power of ten, or one with a unit ("& g", " kJ", "& %").
bool Calculado(const std::string& n, const std::string& solucion) {
  if (n.find("&.") != std::string::npos || n.find("&E") != std::string::npos) return true;
  static const std::regex unidad(
      "^(?:& | )(?:g|kg|mg|µg|ng|pg|mol|mmol|L|mL|dm\\^3|cm\\^3|m\\^3|atm|mmHg|Pa|kPa|bar|K|°C|°F|"
      "%|kJ|J|eV|MeV|nm|m|Hz|s|min|h|d|y|u|V|A|C|W)(?![A-Za-z])");
  for (size_t p = solucion.find(n); p != std::string::npos; p = solucion.find(n, p + 1)) {
    const std::string despues = solucion.substr(p + n.size(), 12);
    if (std::regex_search(despues, unidad)) return true;
  }
  return false;
}

struct Cuenta {
  int nuevos = 0;      // numbers of the key the statement does not print
  int calculados = 0;  // of them, worked-out numbers
  int leidos = 0;      // answers the check reads
};

Cuenta Contar(const Problema& p) {
  const std::vector<std::string> dados = Numeros(p.enunciado);
  const std::set<std::string> enunciado(dados.begin(), dados.end());
  Cuenta l;
  std::set<std::string> vistos;
  for (const std::string& n : Numeros(p.solucion)) {
    if (enunciado.count(n) || !vistos.insert(n).second) continue;
    ++l.nuevos;
    if (Calculado(n, p.solucion)) ++l.calculados;
  }
  l.leidos = generator_test::RespuestasComprobadas(p.enunciado, p.solucion);
  return l;
}

// Every type of every module walked over the variants that pick its forms:
// a type on the table has every key that prints a number of its own read,
// at least half of its worked-out numbers; a type off it prints no
// worked-out number.
TEST_F(RespuestasLeidas, EveryTypeThatWorksOutANumberHasItsKeyRead) {
  for (const generator_test::ModuloProbado& m : generator_test::TodosLosModulos()) {
    std::set<int> leidos;
    for (const Leidos& l : kLeidos)
      if (m.nombre == l.modulo) leidos.insert(l.tipos.begin(), l.tipos.end());
    for (int tipo = 1; tipo <= m.tipos; ++tipo) {
      for (int variante = 0; variante < 26; ++variante) {
        const std::string codigo = generator_test::Codigo(tipo, variante, 5);
        const Problema p = generator_test::GenerarCon(m.despachar, codigo, 4000u + variante);
        const Cuenta l = Contar(p);
        const std::string donde = m.nombre + " " + codigo + "\n" + p.enunciado + "\n" + p.solucion;
        if (leidos.count(tipo)) {
          if (l.nuevos > 0) {
            EXPECT_GT(l.leidos, 0) << donde;
          }
          EXPECT_GE(2 * l.leidos, l.calculados) << donde;
        } else {
          EXPECT_EQ(l.calculados, 0) << "a type whose key works out numbers the check does "
                                        "not read: "
                                     << donde;
        }
      }
    }
  }
}

}  // namespace claves_leidas
