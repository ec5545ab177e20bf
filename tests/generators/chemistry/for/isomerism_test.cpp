// The isomerism exercise (type 11 of the organic module): every variant's
// answer draws every isomer asked for, each with the molecular formula of
// the question, and the quizzes hide their one right compound among three.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "core/generator_params.h"
#include "core/modules/generator_module.h"
#include "generators/chemistry/for/for_module.h"
#include "platform/random_stream.h"
#include "tests/generators/chemistry/cep/cep_test_support.h"
#include "tests/generators/chemistry/for/for_test_support.h"

namespace {

class Isomeria : public cep_test::CepTest {
 protected:
  void Generar(int variante, uint64_t semilla) {
    char codigo[17];
    std::snprintf(codigo, sizeof codigo, "011000%04d000000", variante);
    SharedRandom().UseFixedSeed(semilla);
    e_ = s_ = "";
    GenerarProblema(ModuloFOR(), codigo, e_, s_, false);
  }
  std::string e_, s_;
};

// The pieces of a text between column marks and line ends that are drawn
// structures (they parse as formulas with carbon in them).
std::vector<fin_test::Composicion> Estructuras(const std::string& t) {
  std::vector<fin_test::Composicion> r;
  static const std::regex corte(R"re(&SP=\d+:|&LF|\(\d\) )re");
  for (std::sregex_token_iterator it(t.begin(), t.end(), corte, -1), fin; it != fin; ++it) {
    std::string pieza = *it;
    pieza.erase(0, pieza.find_first_not_of(' '));
    pieza.erase(pieza.find_last_not_of(' ') + 1);
    if (pieza.empty()) continue;
    const auto c = for_test::FormulaDibujada(pieza);
    if (c && c->atomos.count("C")) r.push_back(*c);
  }
  return r;
}

TEST_F(Isomeria, EveryFormulaQuestionIsAnsweredWithEveryIsomer) {
  struct Caso {
    int variante;
    std::map<std::string, int> formula;
    size_t isomeros;
  } casos[] = {
      {0, {{"C", 4}, {"H", 8}, {"O", 1}}, 3},  // butanone, butanal, 2-methylpropanal
      {1, {{"C", 3}, {"H", 9}, {"N", 1}}, 4},  // both propanamines, N-methylethanamine, Me3N
      {3, {{"C", 5}, {"H", 10}}, 5},           // the five pentenes
      {4, {{"C", 2}, {"H", 6}, {"O", 1}}, 2},  // ethanol, methoxymethane
      {6, {{"C", 5}, {"H", 12}}, 3},           // the three pentanes
      {9, {{"C", 3}, {"H", 8}, {"O", 1}}, 3},  // the propanols, methoxyethane
      {11, {{"C", 4}, {"H", 8}}, 6},           // cis/trans but-2-ene, ... cyclobutane
      {12, {{"C", 4}, {"H", 10}}, 2},          // butane, methylpropane
      {16, {{"C", 4}, {"H", 8}}, 2},           // cis/trans but-2-ene
  };
  for (const Caso& c : casos) {
    Generar(c.variante, 1);
    ASSERT_TRUE(Generador().TextosOK) << c.variante;
    EXPECT_EQ(e_.find('%'), std::string::npos) << e_;
    const auto estructuras = Estructuras(s_);
    EXPECT_EQ(estructuras.size(), c.isomeros) << c.variante << ": " << s_;
    for (const auto& e : estructuras) EXPECT_EQ(e.atomos, c.formula) << c.variante << ": " << s_;
  }
}

TEST_F(Isomeria, QuizzesHideTheirCompoundAmongThreeWithout) {
  // NumVariante 2 and 7: the chiral quiz with compounds 3 and 1; 5 and 10:
  // the cis-trans quiz with compounds 6 and 4. 24 and 44 give the rows
  // that once held compounds that do not keep: 1-bromoethanamine (an
  // alpha-haloamine) and 2-chloroethenamine (a primary enamine).
  const std::pair<int, const char*> casos[] = {{2, "CH_3-CHBr-COOH"},       {7, "CH_3-CHOH-COOH"},
                                               {5, "CH_3-CH&=CH-CH_3"},     {10, "CHI&=CH-CH_3"},
                                               {24, "CH_3-CHBr-CH_2-CH_3"}, {44, "CHCl&=CHCl"}};
  for (const auto& [variante, compuesto] : casos) {
    std::set<char> letras;
    for (uint64_t semilla = 1; semilla <= 200; ++semilla) {
      Generar(variante, semilla);
      ASSERT_TRUE(Generador().TextosOK);
      static const std::regex item(R"re(&\+B([a-d])\)&-B  (.*?)(?=&SP=|&LF))re");
      std::map<char, std::string> items;
      for (std::sregex_iterator it(e_.begin(), e_.end(), item), fin; it != fin; ++it)
        items[(*it)[1].str()[0]] = (*it)[2];
      ASSERT_EQ(items.size(), 4u) << e_;
      const std::smatch m = [&] {
        std::smatch r;
        std::regex_search(s_, r, std::regex(R"re(&\+B([a-d])\)&-B)re"));
        return r;
      }();
      ASSERT_FALSE(m.empty()) << s_;
      const char letra = m[1].str()[0];
      letras.insert(letra);
      EXPECT_EQ(items[letra], compuesto) << e_;
      for (const auto& [l, texto] : items)
        if (l != letra) {
          EXPECT_NE(texto, compuesto);
        }
    }
    EXPECT_EQ(letras.size(), 4u) << "the right item stands at every place";
  }
}

TEST_F(Isomeria, PositionVariantsNameTheCompoundOfTheVariantNumber) {
  Generar(8, 1);  // variant 9, row 8 mod 7 + 1 = 2
  EXPECT_NE(e_.find("ethylmethylbenzene"), std::string::npos) << e_;
  // Named with locants, as the naming lists name them (no o-, m-, p-
  // beside "3-ethyl-5-methylphenol" on one sheet), the prefixes joined by
  // real hyphens, not by minus signs.
  for (const char* nombre : {"1&hyethyl&hy2&hymethylbenzene", "1&hyethyl&hy3&hymethylbenzene",
                             "1&hyethyl&hy4&hymethylbenzene"})
    EXPECT_NE(s_.find(nombre), std::string::npos) << nombre << " in " << s_;
  EXPECT_EQ(s_.find("&+Io&-I"), std::string::npos) << s_;
  EXPECT_EQ(Estructuras(s_).size(), 3u);
  for (const auto& c : Estructuras(s_))
    EXPECT_EQ(c.atomos, (std::map<std::string, int>{{"C", 9}, {"H", 12}}));
}

}  // namespace
