// qcdev generate --notation shows a problem as a sheet prints it under a
// notation: the locale tokens replaced, so that the list separator between
// the parts of an answer can be read as the teacher reads it.
#include <gtest/gtest.h>

#include <string>

#include "platform/files.h"
#include "tests/support/test_support.h"

// Named: the tests of this folder are built as one unit.
namespace qcdev_generate {

using Salida = testing_support::QcdevRun;
constexpr auto Qcdev = testing_support::RunQcdev;

// The line after "== solution".
std::string Solucion(const std::string& salida) {
  const size_t i = salida.find("== solution\n");
  if (i == std::string::npos) return {};
  const size_t desde = i + 12;
  return salida.substr(desde, salida.find('\n', desde) - desde);
}

// A limiting-reagent problem answers with the reagent's formula and name,
// then the mass: three parts, parted by the list separator, the mass with
// the decimal separator.
TEST(QcdevGenerate, ANotationPrintsItsSeparatorsInPlaceOfTheTokens) {
  testing_support::TempFolder dir;
  const std::string problema = "generate ANEU_QUIM_ETQ 0030000001000000 --seed 5";
  // Without a notation, the markup with its tokens.
  const std::string marcas = Solucion(Qcdev(problema, dir).output);
  EXPECT_NE(marcas.find("&+Ba)&-B "), std::string::npos) << marcas;
  EXPECT_NE(marcas.find("&, "), std::string::npos) << marcas;
  struct Caso {
    const char* notacion;
    std::string lista, decimal;
  };
  for (const Caso& c : {Caso{"comma", ";", ","}, Caso{"point", ",", "."}}) {
    const Salida s = Qcdev(problema + " --notation " + c.notacion, dir);
    ASSERT_EQ(s.code, 0) << s.output;
    const std::string linea = Solucion(s.output);
    // "a) O_2; oxygen;     b) 66,4& g." under the comma.
    const size_t a = linea.find("&+Ba)&-B "), b = linea.find("&+Bb)&-B ");
    ASSERT_NE(a, std::string::npos) << linea;
    ASSERT_NE(b, std::string::npos) << linea;
    // The formula, the name, and the next answer: no other separator.
    const std::string primera = linea.substr(a, b - a);
    const size_t uno = primera.find(c.lista + " ");
    ASSERT_NE(uno, std::string::npos) << linea;
    EXPECT_NE(primera.find(c.lista + " ", uno + 1), std::string::npos) << linea;
    EXPECT_EQ(primera.find(c.lista == ";" ? ',' : ';'), std::string::npos) << linea;
    const std::string masa = linea.substr(b + 9, linea.find("& g.") - b - 9);
    EXPECT_NE(masa.find(c.decimal), std::string::npos) << linea;
    EXPECT_EQ(linea.find("&,"), std::string::npos) << linea;
  }
  EXPECT_EQ(Qcdev(problema + " --notation semicolon", dir).code, 2);
}

}  // namespace qcdev_generate
