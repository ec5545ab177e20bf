// A teacher's desktop may use a decimal comma, and the program then runs
// under that locale (the window library sets it): every problem must come
// out exactly as under the C locale, its numbers with the markup's decimal
// sign, never the C library's.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/generators/support/generator_test_support.h"
#include "tests/generators/support/printed_keys.h"
#include "tests/support/test_support.h"

namespace {

using generator_test::Problema;

class BajoComaDecimal : public generator_test::GeneratorTest {};

TEST_F(BajoComaDecimal, EveryTypeWritesTheSameProblemAsUnderTheCLocale) {
  for (const generator_test::ModuloProbado& modulo : generator_test::TodosLosModulos()) {
    for (int tipo = 1; tipo <= modulo.tipos; ++tipo) {
      for (int variante = 0; variante < 8; ++variante) {
        const std::string codigo = generator_test::Codigo(tipo, variante, 10);
        const uint64_t semilla = 1000u + static_cast<uint64_t>(variante);
        const Problema c = generator_test::GenerarCon(modulo.despachar, codigo, semilla);
        Problema coma;
        int leidasConComa = 0;
        {
          const testing_support::ScopedLocale locale("de_DE.UTF-8");
          if (!locale.ok()) GTEST_SKIP() << "locale missing: de_DE.UTF-8";
          // The key is checked as it is made (GenerarCon), under the comma.
          coma = generator_test::GenerarCon(modulo.despachar, codigo, semilla);
          leidasConComa = generator_test::RespuestasComprobadas(coma.enunciado, coma.solucion);
        }
        EXPECT_EQ(leidasConComa, generator_test::RespuestasComprobadas(c.enunciado, c.solucion))
            << modulo.nombre << " " << codigo << ": the check reads other answers under a comma";
        EXPECT_EQ(coma.enunciado, c.enunciado) << modulo.nombre << " " << codigo;
        EXPECT_EQ(coma.solucion, c.solucion) << modulo.nombre << " " << codigo;
      }
    }
  }
}

}  // namespace
