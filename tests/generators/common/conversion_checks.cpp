/*
 * Recomputes each answer of the unit-conversion lists from the statement and checks it with gtest
 * expectations. ComprobarCompuesta reads each lettered item of p.enunciado, sums its parts in SI
 * through UnidadEnSI, and divides by the target unit's factor. It then matches the answers in
 * p.solucion to those sums by letter. ComprobarHuecos keys each blank item by letter and checks
 * every filled line of the solution against it, recomputing the value through Temperatura or the
 * unit factors, with ComprobarCuatroCifras for the rounding. Both compare their item counts with
 * ContarApartados.
 */
#include "tests/generators/common/conversion_checks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tests/generators/common/common_test_support.h"
#include "tests/generators/support/handbook_tables.h"

namespace comun_test {

using generator_test::LeerNumero;
using generator_test::UnidadEnSI;

namespace {

double Temperatura(double x, const std::string& de, const std::string& a) {
  // Goes through kelvin, and any source or target other than "K" or "°C" is taken as °F: 212 °F
  // gives (212 − 32) / 1.8 + 273.15 = 373.15 K, then 100 °C.
  double kelvin = de == "K" ? x : de == "°C" ? x + 273.15 : (x - 32) / 1.8 + 273.15;
  return a == "K" ? kelvin : a == "°C" ? kelvin - 273.15 : (kelvin - 273.15) * 1.8 + 32;
}

int Decimales(const std::string& numero) {
  const size_t coma = numero.find("&.");
  const size_t fin = std::min(numero.find("&E"), numero.size());
  // Counts the digits between "&." and "&E", or the string's end: "2&.118&E4" has coma 1 and fin
  // 6, so 6 − 1 − 2 = 3.
  return coma == std::string::npos ? 0 : static_cast<int>(fin - coma - 2);
}

// A converted value to four significant figures: the value rounded to four
// figures, written with them all ("8&.400"; from 10000 up as a power of
// ten, "2&.118&E4"); or, when four figures hold it exactly, the exact value
// ("6", "0&.625").
void ComprobarCuatroCifras(const std::string& y, double exacto, const std::string& donde) {
  const double a = std::fabs(exacto);
  int e = static_cast<int>(std::floor(std::log10(a)));
  // e is the decimal exponent and ulp the place of the fourth figure: 8.4 gives e 0 and ulp 0.001.
  const double ulp = std::pow(10.0, e - 3);
  const double cuatro = std::round(a / ulp) * ulp;
  // Rounding can carry into a new figure: 9999.6 rounds to 10000, so e rises from 3 to 4.
  if (cuatro >= std::pow(10.0, e + 1)) ++e;
  const double leido = std::fabs(LeerNumero(y));
  // When four figures already hold the value, only its exact reading is required and the format is
  // not checked.
  if (std::fabs(cuatro - a) <= 1e-9 * a) {
    EXPECT_NEAR(leido, a, 1e-9 * a) << donde;
    return;
  }
  EXPECT_NEAR(leido, a, 0.5 * ulp * (1 + 1e-9)) << donde;
  const bool potencia = y.find("&E") != std::string::npos;
  EXPECT_EQ(potencia, leido >= 10000) << donde;
  // A power of ten always carries three decimals, and otherwise 3 − e, never fewer than 0: 8.4
  // needs "8&.400", 123.45 needs one decimal.
  EXPECT_EQ(Decimales(y), potencia ? 3 : std::max(0, 3 - e)) << donde;
}

}  // namespace

// The land units, named in full where a list asks for them: "Convert to a"
// would read as the article.
const std::map<std::string, std::string> kAgrarias = {
    {"ha", "hectares"}, {"a", "ares"}, {"ca", "centiares"}};

// Compound lists: every item's sum, in the target unit, against the answer.
void ComprobarCompuesta(const generator_test::Problema& p, const std::string& donde) {
  static const std::regex item(
      "&\\+B([a-z])\\)&-B [^:&]*? (\\S+|[a-z]+ \\(\\S+\\)):&SP=\\d+:(.*?)\\.&LF");
  static const std::regex respuesta("&\\+B([a-z])\\)&-B ([-0-9&._ E]+) (\\S+?)(?=&SP|&LF)");
  std::map<char, std::pair<double, std::string>> totales;
  for (std::sregex_iterator it(p.enunciado.begin(), p.enunciado.end(), item), fin; it != fin;
       ++it) {
    const std::string componentes = (*it)[3];
    double suma = 0;
    for (const std::string& c : {componentes}) {
      size_t inicio = 0;
      // Parts are split on the five-character "  +  ", hence the step of 5. Each part is a number,
      // then its unit after the last space.
      while (inicio < c.size()) {
        size_t fin = c.find("  +  ", inicio);
        if (fin == std::string::npos) fin = c.size();
        const std::string parte = c.substr(inicio, fin - inicio);
        const size_t blanco = parte.rfind(' ');
        suma += LeerNumero(parte.substr(0, blanco)) * UnidadEnSI(parte.substr(blanco + 1));
        inicio = fin + 5;
      }
    }
    std::string objetivo = (*it)[2];
    if (const size_t parentesis = objetivo.find(" ("); parentesis != std::string::npos) {
      const std::string nombre = objetivo.substr(0, parentesis);
      // "hectares (ha)" leaves nombre "hectares" and objetivo "ha", whose full name must match
      // kAgrarias.
      objetivo = objetivo.substr(parentesis + 2, objetivo.size() - parentesis - 3);
      EXPECT_TRUE(kAgrarias.count(objetivo) && kAgrarias.at(objetivo) == nombre)
          << donde << " " << nombre << " (" << objetivo << ")";
    } else {
      EXPECT_FALSE(kAgrarias.count(objetivo)) << donde << " land unit by its symbol alone";
    }
    // An item repeating a letter overwrites the earlier total.
    totales[std::string((*it)[1])[0]] = {suma / UnidadEnSI(objetivo), objetivo};
  }
  int vistas = 0;
  for (std::sregex_iterator it(p.solucion.begin(), p.solucion.end(), respuesta), fin; it != fin;
       ++it) {
    const char letra = std::string((*it)[1])[0];
    ASSERT_TRUE(totales.count(letra)) << donde;
    const double total =
        LeerNumero(std::regex_replace(std::string((*it)[2]), std::regex("_ "), ""));
    EXPECT_NEAR(total, totales[letra].first, 1e-9 * std::fabs(total) + 1e-12)
        << donde << " " << letra;
    EXPECT_EQ((*it)[3], totales[letra].second) << donde;
    // Every compound answer must come to at least 0.002 of its unit.
    EXPECT_GE(total, 0.002) << donde;
    ++vistas;
  }
  // Each item needs exactly one answer, and the items must cover every numbered part of the
  // statement.
  EXPECT_EQ(vistas, static_cast<int>(totales.size())) << donde;
  EXPECT_EQ(static_cast<int>(totales.size()), ContarApartados(p.enunciado)) << donde;
}

// Fill-in lists: the answer is the statement's item with its blank filled
// in, recomputed from the exact factors; no item repeats, and none gives
// another's answer away ("32 °F" to convert beside "0 °C = 32 °F").
void ComprobarHuecos(const generator_test::Problema& p, bool temperatura,
                     const std::string& donde) {
  static const std::regex hueco(
      "&\\+B([a-z])\\)&-B (\\S+) (\\S+) = &\\+U            &-U (\\S+?)(?=&SP|&LF)");
  static const std::regex lleno("&\\+B([a-z])\\)&-B (\\S+) (\\S+) = (\\S+) (\\S+?)(?=&SP|&LF)");
  std::set<std::string> vistos;
  std::map<char, std::string> enunciados;
  for (std::sregex_iterator it(p.enunciado.begin(), p.enunciado.end(), hueco), fin; it != fin;
       ++it) {
    enunciados[std::string((*it)[1])[0]] =
        std::string((*it)[2]) + " " + std::string((*it)[3]) + " " + std::string((*it)[4]);
    // Two items with the same value, unit and target fail the check.
    EXPECT_TRUE(vistos.insert(enunciados[std::string((*it)[1])[0]]).second) << donde << " repeated";
  }
  int n = 0;
  std::vector<std::pair<double, std::string>> datos, respuestas;
  for (std::sregex_iterator it(p.solucion.begin(), p.solucion.end(), lleno), fin; it != fin;
       ++it, ++n) {
    const std::string x = (*it)[2], u = (*it)[3], y = (*it)[4], v = (*it)[5];
    datos.push_back({LeerNumero(x), u});
    respuestas.push_back({LeerNumero(y), v});
    // The filled line's value, unit and target must equal the blank item with the same letter.
    EXPECT_EQ(enunciados[std::string((*it)[1])[0]], x + " " + u + " " + v) << donde;
    const double esperado = temperatura ? Temperatura(LeerNumero(x), u, v)
                                        : LeerNumero(x) * UnidadEnSI(u) / UnidadEnSI(v);
    if (temperatura) {
      // Temperatures to hundredths, no more.
      EXPECT_NEAR(LeerNumero(y), esperado, 0.005 * (1 + 1e-9) + 1e-9) << donde << " " << x << u;
      EXPECT_LE(Decimales(y), 2) << donde << " " << x << u << " = " << y << v;
      // The given temperature may not lie below absolute zero.
      EXPECT_GE(Temperatura(LeerNumero(x), u, "K"), 0) << donde;
    } else {
      ComprobarCuatroCifras(y, esperado, donde + " " + x + " " + u + " = " + y + " " + v);
    }
  }
  EXPECT_EQ(n, static_cast<int>(enunciados.size())) << donde;
  EXPECT_EQ(n, ContarApartados(p.enunciado)) << donde;
  // Fails when any given value, with its unit, also appears among the answers, since one item
  // would then reveal another's result.
  for (const auto& [valor, unidad] : datos) {
    for (const auto& r : respuestas) {
      EXPECT_FALSE(r.second == unidad && std::fabs(r.first - valor) < 1e-9)
          << donde << ": " << valor << " " << unidad << " is given and asked";
    }
  }
}

}  // namespace comun_test
