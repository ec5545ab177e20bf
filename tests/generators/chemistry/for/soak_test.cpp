// Soak of the organic module: every nomenclature type at every item count,
// every isomerism variant and the reaction list, over many seeds: texts
// found, no placeholder left, every construct closed, the asked number of
// items.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <map>
#include <string>

#include "core/modules/generator_module.h"
#include "core/generator_params.h"
#include "generators/chemistry/for/for_module.h"
#include "platform/random_stream.h"
#include "tests/generators/chemistry/cep/cep_test_support.h"

namespace {

using SoakOrganica = cep_test::CepTest;

// "" when every "#TAG(" of the markup has its "#TAG)" after it, in order.
std::string Equilibrado(const std::string& t) {
  std::map<std::string, int> abiertos;
  for (size_t p = t.find('#'); p != std::string::npos; p = t.find('#', p + 1)) {
    size_t q = p + 1;
    while (q < t.size() && std::isalnum(static_cast<unsigned char>(t[q]))) ++q;
    if (q == p + 1 || q >= t.size() || (t[q] != '(' && t[q] != ')')) continue;
    int& n = abiertos[t.substr(p + 1, q - p - 1)];
    n += t[q] == '(' ? 1 : -1;
    if (n < 0) return "closed before opened: " + t.substr(p, q - p + 1);
  }
  for (const auto& [tag, n] : abiertos)
    if (n) return "#" + tag + "( left open";
  return "";
}

size_t Items(const std::string& t) {
  size_t n = 0;
  for (size_t p = t.find("&+B"); p != std::string::npos; p = t.find("&+B", p + 1)) ++n;
  return n;
}

TEST_F(SoakOrganica, NomenclatureListsAtEveryCount) {
  for (int tipo = 1; tipo <= 10; ++tipo) {
    const int maximo = tipo >= 9 ? 16 : 20;
    for (int apartados = 1; apartados <= maximo; ++apartados) {
      for (uint64_t semilla = 1; semilla <= generator_test::SemillasDeRemojo(1000); ++semilla) {
        char codigo[17];
        std::snprintf(codigo, sizeof codigo, "%03d0000000%02d0000", tipo, apartados);
        SharedRandom().UseFixedSeed(semilla);
        std::string e, s;
        GenerarProblemaRespaldo(ModuloRespaldoFOR(), codigo, e, s);
        ASSERT_EQ(Items(e), static_cast<size_t>(apartados)) << codigo;
        ASSERT_EQ(Items(s), static_cast<size_t>(apartados)) << codigo;
        ASSERT_EQ(Equilibrado(e) + Equilibrado(s), "") << codigo << " " << semilla;
        ASSERT_EQ((e + s).find('['), std::string::npos) << "a slot left: " << e << s;
      }
    }
  }
}

TEST_F(SoakOrganica, IsomerismReactionsAndHybridisation) {
  struct Caso {
    const char* codigo;  // printf pattern over the variant number
    int variantes;
  } casos[] = {{"011000%04d000000", 17}, {"012000%04d080000", 39}, {"013000%04d120000", 1}};
  for (const Caso& c : casos) {
    for (int variante = 0; variante < c.variantes; ++variante) {
      for (uint64_t semilla = 1; semilla <= generator_test::SemillasDeRemojo(1000); ++semilla) {
        char codigo[17];
        std::snprintf(codigo, sizeof codigo, c.codigo, variante);
        SharedRandom().UseFixedSeed(semilla);
        std::string e, s;
        GenerarProblema(ModuloFOR(), codigo, e, s, false);
        ASSERT_TRUE(Generador().TextosOK) << codigo;
        ASSERT_FALSE(e.empty() || s.empty()) << codigo;
        ASSERT_EQ((e + s).find('%'), std::string::npos) << e << s;
        ASSERT_EQ((e + s).find('['), std::string::npos) << e << s;
        ASSERT_EQ(Equilibrado(e) + Equilibrado(s), "") << codigo << " " << semilla;
      }
    }
  }
}

}  // namespace
