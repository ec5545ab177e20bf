/*
 * Counts the standalone numbers in a solution's text with one regex.
 */
#include "tests/generators/support/printed_answers.h"

#include <regex>

namespace generator_test {

int RespuestasImpresas(const std::string& solucion) {
  // Thousands groups "_ 123", the decimal "&." and the exponent "&E" belong to the same number, so
  // "1_ 250" counts once.
  static const std::regex numero(
      R"((?:^|[ :])-?[0-9]+(?:_ [0-9]{3})*(?:&\.[0-9]+)?(?:&E[-+]?[0-9]+)?)"
      R"((?=& |_ %|\.|,|;|&LF| |$))");
  return static_cast<int>(std::distance(
      std::sregex_iterator(solucion.begin(), solucion.end(), numero), std::sregex_iterator()));
}

}  // namespace generator_test
