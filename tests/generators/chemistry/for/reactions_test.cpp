// The organic reaction exercise (type 12 of the organic module): every
// equation balanced in atoms, the statement hiding exactly the part the
// answer shows, the worked examples, and the two-part name template.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "core/generator_params.h"
#include "core/modules/generator_module.h"
#include "generators/chemistry/for/for_module.h"
#include "platform/random_stream.h"
#include "tests/generators/chemistry/cep/cep_test_support.h"
#include "tests/generators/chemistry/for/for_test_support.h"

namespace {

class Reacciones : public cep_test::CepTest {
 protected:
  void Generar(int variante, int apartados, uint64_t semilla) {
    char codigo[17];
    std::snprintf(codigo, sizeof codigo, "012000%04d%02d0000", variante, apartados);
    SharedRandom().UseFixedSeed(semilla);
    e_ = s_ = "";
    GenerarProblema(ModuloFOR(), codigo, e_, s_, false);
  }
  std::string e_, s_;
};

TEST_F(Reacciones, EveryEquationIsBalancedAndHidesItsProducts) {
  for (int variante = 0; variante < 39; ++variante) {
    for (uint64_t semilla = 1; semilla <= 30; ++semilla) {
      Generar(variante, 8, semilla);
      ASSERT_TRUE(Generador().TextosOK);
      static const std::regex item(R"re(&\+B([a-h])\)&-B  (.*?)&LF)re");
      static const std::regex respuesta(
          R"re(&SP=10:&\+B([a-h])\)&-B (.*?)&LF&SP=10:(.+?)\.&LF&SP=10:(.+?)\.&LF)re");
      static const std::regex sinGuion("(^|[^&])-");
      std::vector<std::string> enunciados, completas;
      for (std::sregex_iterator it(e_.begin(), e_.end(), item), fin; it != fin; ++it)
        enunciados.push_back((*it)[2]);
      for (std::sregex_iterator it(s_.begin(), s_.end(), respuesta), fin; it != fin; ++it) {
        completas.push_back((*it)[2]);
        EXPECT_EQ((*it)[3].str().find("  "), std::string::npos) << "an empty name: " << (*it)[3];
        // Names join their parts with real hyphens; a bare "-" is a minus sign.
        EXPECT_FALSE(std::regex_search((*it)[3].str(), sinGuion)) << (*it)[3];
      }
      ASSERT_EQ(enunciados.size(), 8u) << e_;
      ASSERT_EQ(completas.size(), 8u) << s_;
      for (size_t i = 0; i < 8; ++i) {
        const std::string& c = completas[i];
        const auto ec = for_test::LeerEcuacion(c);
        ASSERT_TRUE(ec) << c;
        EXPECT_EQ(for_test::Total(ec->reactivos), for_test::Total(ec->productos))
            << "unbalanced: " << c;
        // The statement is the answer with one stretch after the arrow
        // replaced by the twelve-dot blank.
        const std::string& q = enunciados[i];
        const size_t hueco = q.find("............");
        ASSERT_NE(hueco, std::string::npos) << q;
        EXPECT_GT(hueco, std::min(q.find("&ars"), q.find("#ATX)")));
        const std::string cola = q.substr(hueco + 12);
        EXPECT_EQ(c.substr(0, hueco), q.substr(0, hueco));
        EXPECT_EQ(c.substr(c.size() - cola.size()), cola);
      }
    }
  }
}

TEST_F(Reacciones, WorkedExamples) {
  // Items a-h: templates 2 to 9; only chlorine and bromine add to ethene
  // and substitute methane as written.
  Generar(0, 8, 1);
  EXPECT_TRUE(std::regex_search(
      e_, std::regex(R"re(&SP=5:&\+Bb\)&-B  CH_2&=CH_2  \+  (Cl|Br)_2  &ars  \.{12}&LF)re")))
      << e_;
  Generar(38, 2, 1);  // the first item is the halogenation of methane, in light
  EXPECT_TRUE(std::regex_search(
      e_, std::regex(
              R"re(&\+Ba\)&-B  CH_4  \+  (Cl|Br)_2  #ATX\(UV light#T\)\(#ATX\)  \.{12}  \+  H(Cl|Br)&LF)re")))
      << e_;
  // Template 4 (item c of variant 0): an odd alkane burnt with whole
  // coefficients (3k + 1) / 2, k and k + 1.
  for (uint64_t semilla = 1; semilla <= 40; ++semilla) {
    Generar(0, 3, semilla);
    std::smatch m;
    ASSERT_TRUE(std::regex_search(
        s_, m,
        std::regex(R"re(\+Bc\)&-B (.*?)  \+  (\d+)O_2  &ars  (\d+)CO_2  \+  (\d+)H_2O&LF)re")))
        << s_;
    const int no = std::stoi(m[2]), nc = std::stoi(m[3]), na = std::stoi(m[4]);
    EXPECT_EQ(no, (3 * nc + 1) / 2);
    EXPECT_EQ(na, nc + 1);
  }
  // Item counts: 0 and 1 make two items, 9 and more eight.
  for (const auto& [pedidos, esperados] : {std::pair{0, 2}, {1, 2}, {5, 5}, {9, 8}, {26, 8}}) {
    Generar(3, pedidos, 1);
    size_t items = 0;
    for (size_t p = 0; (p = e_.find("&SP=5:&+B", p)) != std::string::npos; ++p) ++items;
    EXPECT_EQ(items, static_cast<size_t>(esperados)) << pedidos;
  }
}

TEST_F(Reacciones, ReactionsThatDoNotGoAsWrittenAreGone) {
  // Once drawn: methane or ethane with iodine, benzene with iodine and no
  // oxidant, iodine or fluorine added to an alkene, fluorine substituting,
  // an alcohol with HF, Friedel-Crafts with 1-halopropane to 1-halohexane
  // giving the straight chain, the ether of two alcohols called an
  // elimination, water vapour formed in solution, pentanol for
  // pentan-1-ol, a haloalkane with NaOH and no conditions called an
  // elimination (as written the alcohol forms).
  const std::pair<const char*, const char*> nunca[] = {
      {R"re(  \+  (I|F)_2  &ars)re", "iodine or fluorine as X2"},
      {R"re(OH  \+  HF  &ars)re", "an alcohol with HF"},
      {R"re(#BCH\)  \+  CH_2(F|Cl|Br|I)CH_2)re", "a propyl or longer chain on benzene"},
      {R"re(ether \+ water\.&LF&SP=10:Elimination)re", "an ether by elimination"},
      {R"re(water vapour)re", "water vapour"},
      {R"re((^|[^&y])pentanol)re", "pentanol without its locant"},
      {R"re(NaOH  &ars)re", "an elimination with no conditions"},
      {R"re((CH_3|CH_2)OH  \+  CH_[^ ]*[^O ]OH  )re", "an ether from two different alcohols"},
  };
  std::map<std::string, int> vistos;
  for (int variante = 0; variante < 39; ++variante) {
    for (uint64_t semilla = 1; semilla <= 40; ++semilla) {
      Generar(variante, 8, semilla);
      for (const auto& [patron, que] : nunca)
        ASSERT_FALSE(std::regex_search(s_, std::regex(patron))) << que << ": " << s_;
      for (const char* visto :
           {"pentan&hy1&hyol", "Condensation", "CH_3Cl  #ATX(", "CH_3Br  #ATX(",
            "CH_2Cl-CH_3  #ATX(", "I  +  H_2O", "KOH  #ATX(", "ONa  +  CH_3I  &ars", "Williamson"})
        vistos[visto] += s_.find(visto) != std::string::npos;
    }
  }
  // What replaced them is drawn: pentan-1-ol, the condensation of one
  // alcohol, methyl and ethyl halides on benzene, iodoalkanes from alcohols,
  // hot ethanolic KOH, mixed ethers from an alkoxide and a haloalkane.
  for (const auto& [visto, veces] : vistos) EXPECT_GT(veces, 0) << visto;
}

TEST(PlantillaNombre, FillsEveryPlaceholderInItsOrder) {
  EXPECT_EQ(organica::AplicarPlantillaNombre("chloride", "hydrogen", "salt"), "salt");
  EXPECT_EQ(organica::AplicarPlantillaNombre("chloride", "hydrogen", "%C% %A% / %C% %A%"),
            "hydrogen chloride / hydrogen chloride");
  // A placed before C: a "%C%" inside A is filled too.
  EXPECT_EQ(organica::AplicarPlantillaNombre("x%C%", "y", "%A%"), "xy");
  EXPECT_EQ(organica::AplicarPlantillaNombre("", "", "%C% %A%"), " ");
}

}  // namespace
