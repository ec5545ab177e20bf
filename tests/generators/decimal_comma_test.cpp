// A teacher's desktop may use a decimal comma, and the program then runs
// under that locale (the window library sets it): every problem must come
// out exactly as under the C locale, its numbers with the markup's decimal
// sign, never the C library's.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/modules/generator_module.h"
#include "generators/chemistry/cep/cep_module.h"
#include "generators/chemistry/dis/dis_module.h"
#include "generators/chemistry/eab/eab_module.h"
#include "generators/chemistry/eat/eat_module.h"
#include "generators/chemistry/ega/ega_module.h"
#include "generators/chemistry/etq/etq_module.h"
#include "generators/chemistry/fin/fin_module.h"
#include "generators/chemistry/for/for_module.h"
#include "generators/chemistry/rdx/rdx_module.h"
#include "generators/chemistry/ter/ter_module.h"
#include "generators/common/common_module.h"
#include "tests/generators/support/generator_test_support.h"
#include "tests/generators/support/printed_keys.h"
#include "tests/support/test_support.h"

namespace {

using generator_test::Problema;

class BajoComaDecimal : public generator_test::GeneratorTest {};

TEST_F(BajoComaDecimal, EveryTypeWritesTheSameProblemAsUnderTheCLocale) {
  struct Modulo {
    std::string nombre;
    generator_test::Despachador despachar;
    size_t tipos;
  };
  std::vector<Modulo> modulos;
  for (const ModuloGenerador* m :
       {&ModuloCEP(), &ModuloDIS(), &ModuloEAB(), &ModuloEAT(), &ModuloEGA(), &ModuloETQ(),
        &ModuloFIN(), &ModuloFOR(), &ModuloRDX(), &ModuloTER()}) {
    modulos.push_back({m->Nombre,
                       [m](const std::string& codigo, std::string& e, std::string& s, bool cat) {
                         return GenerarProblema(*m, codigo, e, s, cat);
                       },
                       m->Tipos.size()});
  }
  modulos.push_back({kModuloComun, GenerarProblemaComun, ModuloComun().Tipos.size()});
  for (const Modulo& modulo : modulos) {
    for (int tipo = 1; tipo <= static_cast<int>(modulo.tipos); ++tipo) {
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
