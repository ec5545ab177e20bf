// Making a collection's problems: the topic tree turned into records with
// their seeds, the shuffle, the generation and the seed shift of a
// regeneration.
#include "core/collection/collection_creation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <tuple>
#include <vector>

#include "core/modules/problem_code.h"
#include "tests/core/modules/protocol_fixture.h"

namespace {

// Random fractions from a list, then 0; counts how many were drawn.
struct Draws {
  // Once the list runs out, each draw gives 0.0 and is still counted.
  std::deque<double> values;
  int drawn = 0;
  FuenteAzar Source() {
    // The source captures `this`, so the Draws object must outlive every use of it.
    return [this] {
      ++drawn;
      if (values.empty()) return 0.0;
      const double v = values.front();
      values.pop_front();
      return v;
    };
  }
};

// The fraction that draws `n` from Int(r × range).
double Giving(int n, int range) {
  // The middle of the interval, so Int(r × range) lands on n despite rounding: Giving(37, 900) =
  // 37.5 / 900, and 37.5 gives 37.
  return (n + 0.5) / range;
}

ItemArbol Row(bool chosen, int amount, int type = 1, const std::string& module = "ANEU_QUIM_DIS",
              int items = 0) {
  ItemArbol row;
  row.Nivel = 2;
  row.Seleccionado = chosen;
  row.Cantidad = static_cast<int16_t>(amount);
  row.NumTipo = static_cast<int16_t>(type);
  // Two leading blanks, then the name, padded to 80 characters, which means the name may be at
  // most 78 characters; the records expect the bare name.
  row.Modulo = "  " + module + std::string(80 - module.size() - 2, ' ');
  row.NumApartados = static_cast<int16_t>(items);
  return row;
}

EstadoArbol Tree(std::initializer_list<ItemArbol> rows) {
  EstadoArbol tree;
  tree.NumItemsArbol = 1;
  // Row 1 is the folder, so the rows given start at item 2.
  tree.Item(1).Carpeta = true;  // the subject root yields nothing
  for (const ItemArbol& r : rows) tree.Item(++tree.NumItemsArbol) = r;
  return tree;
}

using Records = std::vector<TProblema>;

class CollectionCreation : public protocol_testing::Protocol {
 protected:
  Records problems = Records(kMaxProblemas);
  TCabecera header;
};

TEST_F(CollectionCreation, EachChosenRowGivesItsAmountOfRecordsWithConsecutiveSeeds) {
  // Items 2 to 5: chosen with 3, unchosen with 2, chosen with 0, and chosen with 2.
  EstadoArbol tree = Tree({Row(true, 3, 4, "ANEU_QUIM_CEP", 6), Row(false, 2), Row(true, 0),
                           Row(true, 2, 7, "ANEU_QUIM_DIS")});
  // One pair per row that gives records: first the aux seed out of 900, then the variant seed out
  // of 9000.
  Draws draws{{Giving(37, 900), Giving(512, 9000), Giving(10, 900), Giving(4000, 9000)}};
  ASSERT_EQ(Arbol_to_Var(tree, header, problems, draws.Source()), 5);
  EXPECT_EQ(header.NProb, 5);
  EXPECT_EQ(draws.drawn, 4);  // two draws for the first problem of each row only
  using Fields = std::tuple<std::string, int, int, int, int, int, int>;
  // Each row's records take consecutive seeds; OpcionA is the row's amount and OpcionB counts 1,
  // 2, ... within the row.
  const std::vector<Fields> expected = {{"ANEU_QUIM_CEP", 4, 37, 512, 3, 1, 6},
                                        {"ANEU_QUIM_CEP", 4, 38, 513, 3, 2, 6},
                                        {"ANEU_QUIM_CEP", 4, 39, 514, 3, 3, 6},
                                        {"ANEU_QUIM_DIS", 7, 10, 4000, 2, 1, 0},
                                        {"ANEU_QUIM_DIS", 7, 11, 4001, 2, 2, 0}};
  for (size_t i = 0; i < expected.size(); ++i) {
    const TProblema& p = problems[i];
    EXPECT_EQ(
        Fields(p.Modulo, p.NumTipo, p.Aux, p.NumVariante, p.OpcionA, p.OpcionB, p.NumApartados),
        expected[i])
        << "record " << i + 1;
  }
  // The rows that gave nothing are left unchosen with amount 0.
  for (int r : {3, 4}) {
    EXPECT_FALSE(tree.Item(r).Seleccionado) << r;
    EXPECT_EQ(tree.Item(r).Cantidad, 0) << r;
  }
  // A row that gave records stays chosen.
  EXPECT_TRUE(tree.Item(2).Seleccionado);
}

TEST_F(CollectionCreation, SeedsNearTheTopOfTheirRangeRunOnPastIt) {
  EstadoArbol tree = Tree({Row(true, 3)});
  // Draws aux 899 and variant 8998; the third record goes on to 901 and 9000 instead of wrapping.
  Draws draws{{Giving(899, 900), Giving(8998, 9000)}};
  Arbol_to_Var(tree, header, problems, draws.Source());
  const std::vector<int> variants = {problems[0].NumVariante, problems[1].NumVariante,
                                     problems[2].NumVariante};
  const std::vector<int> aux = {problems[0].Aux, problems[1].Aux, problems[2].Aux};
  EXPECT_EQ(variants, (std::vector<int>{8998, 8999, 9000}));
  EXPECT_EQ(aux, (std::vector<int>{899, 900, 901}));
  const TProblema& third = problems[2];
  const std::string code = CodigoProblema(third.NumTipo, third.Aux, third.NumVariante,
                                          third.NumApartados, third.OpcionA, third.OpcionB);
  // The code still fits: four digits for 9000 and three for 901.
  EXPECT_EQ(code.substr(6, 4), "9000");
  EXPECT_EQ(code.substr(3, 3), "901");
}

TEST_F(CollectionCreation, NoMoreThanFiveHundredRecordsAreMade) {
  EstadoArbol tree = Tree({Row(true, 300, 1), Row(true, 300, 2)});
  // 300 from the first row and 200 from the second reach the limit of 500, so the last record is
  // number 200 of type 2.
  EXPECT_EQ(Arbol_to_Var(tree, header, problems), kMaxProblemas);
  EXPECT_EQ(problems[kMaxProblemas - 1].NumTipo, 2);
  EXPECT_EQ(problems[kMaxProblemas - 1].OpcionB, 200);
}

TEST_F(CollectionCreation, ShufflingMovesWholeCodesAndLeavesTheTextsInPlace) {
  EstadoArbol tree = Tree({Row(true, 3, 4), Row(true, 2, 9, "ANEU_QUIM_CEP")});
  Arbol_to_Var(tree, header, problems);
  Records five(problems.begin(), problems.begin() + 5);
  for (int i = 0; i < 5; ++i) five[static_cast<size_t>(i)].Enunciado = "text " + std::to_string(i);
  const Records before = five;
  Draws draws{{Giving(0, 5), Giving(4, 5), Giving(1, 5), Giving(3, 5)}};
  Barajar(five, draws.Source());
  EXPECT_EQ(draws.drawn, 12);  // N + 1 exchanges of two draws
  // Records 1 and 5 exchanged, then 2 and 4; the rest drew 1 with itself.
  const auto code = [](const TProblema& p) {
    return std::make_tuple(p.Modulo, p.NumTipo, p.Aux, p.NumVariante, p.OpcionA, p.OpcionB,
                           p.NumApartados);
  };
  // 1↔5 and 2↔4 leave the codes reversed while record 3 stays in place.
  const int from[] = {4, 3, 2, 1, 0};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(code(five[static_cast<size_t>(i)]), code(before[static_cast<size_t>(from[i])])) << i;
    // The statements are compared at the same index: they stay where they were.
    EXPECT_EQ(five[static_cast<size_t>(i)].Enunciado, before[static_cast<size_t>(i)].Enunciado);
  }
}

TEST_F(CollectionCreation, ShufflingOneProblemExchangesItWithItselfTwice) {
  Records one(1);
  one[0].NumVariante = 77;
  // One record means 2 exchanges, 4 draws; even 0.999999 picks record 1, because Int(0.999999 × 1)
  // = 0.
  Draws draws{{0.999999, 0.999999, 0.5, 0.5}};
  Barajar(one, draws.Source());
  EXPECT_EQ(draws.drawn, 4);
  EXPECT_EQ(one[0].NumVariante, 77);
}

TEST_F(CollectionCreation, RegenerationShiftsEverySeedOnceWithinItsRange) {
  struct Case {
    int variant, aux, dV, dA, new_variant, new_aux;
  };
  // A sum that reaches the range loses it once: 8700 + 500 = 9200 gives 200, 899 + 1 = 900 gives
  // 0, and 8999 + 8999 = 17998 gives 8998.
  const Case cases[] = {{8700, 10, 500, 0, 200, 10},
                        {9000, 0, 500, 0, 500, 0},
                        {100, 899, 500, 1, 600, 0},
                        {0, 450, 0, 450, 0, 0},
                        {8999, 899, 8999, 899, 8998, 898}};
  for (const Case& c : cases) {
    Records one(1);
    one[0].NumVariante = static_cast<int16_t>(c.variant);
    one[0].Aux = static_cast<int16_t>(c.aux);
    one[0].Enunciado = "kept";
    DesplazarSemillas(one, c.dV, c.dA);
    EXPECT_EQ(one[0].NumVariante, c.new_variant) << c.variant << " + " << c.dV;
    EXPECT_EQ(one[0].Aux, c.new_aux) << c.aux << " + " << c.dA;
    EXPECT_EQ(one[0].Enunciado, "kept");
  }
}

TEST_F(CollectionCreation, GenerationRunsEachRecordsCodeThroughTheDispatcher) {
  RegistrarDespachador("ANEU_QUIM_CEP", [](const std::string& code, std::string& statement,
                                           std::string& answer, bool) {
    statement = "Statement " + code + "&LF";
    answer = "Answer " + code + "&LF";
    return std::string();
  });
  Records two(2);
  two[0].Modulo = "ANEU_QUIM_CEP";
  two[0].NumTipo = 4;
  two[0].NumVariante = 512;
  two[1].Modulo = "NO_SUCH_MODULE";
  std::vector<std::pair<int, int>> progress;
  GenerarProblemas(two, [&](int done, int total) { progress.emplace_back(done, total); });
  // Type 4 and variant 512, with every other part 0, give the code "0040000512000000".
  EXPECT_EQ(two[0].Enunciado, "Statement 0040000512000000&LF");
  EXPECT_EQ(two[0].Solucion, "Answer 0040000512000000&LF");
  // A module that does not exist gives the error texts, and the rest goes on.
  EXPECT_NE(two[1].Enunciado.find("<ERROR"), std::string::npos);
  EXPECT_EQ(two[1].Solucion, "<ERROR>&LF");
  // Progress is reported after each record, the failed one included, as done and total.
  EXPECT_EQ(progress, (std::vector<std::pair<int, int>>{{1, 2}, {2, 2}}));
}

}  // namespace
