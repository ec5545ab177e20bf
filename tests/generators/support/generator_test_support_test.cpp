// The checks every generator soak runs on every problem it makes: each
// fault they must see.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <string>

#include "tests/generators/support/generator_test_support.h"

namespace {

using generator_test::GenerarCon;

// A dispatcher that writes the given statement.
generator_test::Despachador Escribe(const std::string& texto) {
  return [texto](const std::string&, std::string& enunciado, std::string& solucion, bool) {
    enunciado = texto;
    solucion = "&SP=10:answer&LF";
    return std::string();
  };
}

TEST(GeneratorSoakChecks, AnArticleThatDoesNotGoWithWhatFollowsFailsTheProblem) {
  for (const char* mal : {"A 11& mL sample", "a 8&.02 mol/L solution", "in a 8p orbital",
                          "a 80 g mass", "a F^- ion", "an 1&.5 g sample", "an 100 mL flask",
                          "&LFAn 12 g", "an U&hytube"}) {
    SCOPED_TRACE(mal);
    EXPECT_NONFATAL_FAILURE(GenerarCon(Escribe(mal), "0010000000000000", 1), "seed 1");
  }
  for (const char* bien : {"An 11& mL sample", "an 8&.02 mol/L solution", "a 1_ 100 g block",
                           "an 18_ 500 J heat", "a 0&.5 g sample", "an F^- ion", "a Na atom",
                           "2 ha 5 a 80 ca", "&+Ba)&-B 8 g", "convert to a"}) {
    const generator_test::Problema p = GenerarCon(Escribe(bien), "0010000000000000", 1);
    EXPECT_EQ(p.enunciado, bien);
  }
}

}  // namespace
