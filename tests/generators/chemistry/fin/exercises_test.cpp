// The exercise frame of ATEM_QUIM_FIN: item counts, the column layouts of
// statements and answers, the shown names and the no-routine answer.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "core/texts/common_texts.h"
#include "core/generator_params.h"
#include "generators/chemistry/fin/fin_module.h"
#include "platform/random_stream.h"
#include "tests/generators/chemistry/fin/fin_test_support.h"
#include "tests/generators/support/generator_test_support.h"

namespace {

class EjerciciosFin : public generator_test::GeneratorTest {
 protected:
  void Generar(int tipo, int apartados, uint64_t semilla = 5) {
    char codigo[17];
    std::snprintf(codigo, sizeof codigo, "%03d0000000%02d0000", tipo, apartados);
    SharedRandom().UseFixedSeed(semilla);
    e_ = s_ = "old";
    EXPECT_EQ(GenerarProblemaRespaldo(ModuloRespaldoFIN(), codigo, e_, s_), "");
  }
  std::string e_, s_;
};

// The "&SP=" positions of a text, and where each line ends.
std::string Posiciones(const std::string& t) {
  std::string r;
  static const std::regex marca(R"re(&SP=(\d+):|&LF)re");
  for (std::sregex_iterator it(t.begin(), t.end(), marca), fin; it != fin; ++it)
    r += (*it)[1].matched ? (*it)[1].str() + " " : std::string("| ");
  return r;
}

TEST_F(EjerciciosFin, ItemCountsAreClampedToWhatTheTypeCanMake) {
  const std::pair<int, int> casos[] = {{0, 2}, {1, 2}, {7, 7}, {40, 26}};
  for (int tipo : {1, 6, 13, 14, 15, 16, 19}) {
    for (const auto& [pedidos, esperados] : casos) {
      Generar(tipo, pedidos);
      // Eighteen hydrides exist as substances; the hydroxide lists stop at
      // twenty.
      const int maximo = (tipo == 13 || tipo == 14) ? 18 : (tipo == 15 || tipo == 16) ? 20 : 26;
      EXPECT_EQ(fin_test::ItemsEnunciado(e_).size(),
                static_cast<size_t>(std::min(esperados, maximo)))
          << tipo << " " << pedidos;
      EXPECT_EQ(Generador().MaxApartados, maximo == 18 ? "018" : maximo == 20 ? "020" : "026");
    }
  }
}

TEST_F(EjerciciosFin, StatementsAndAnswersKeepTheirColumns) {
  struct Caso {
    int tipo;
    const char* enunciado;  // positions of nine items, "|" a line end
    const char* solucion;
  } casos[] = {
      {1, "| 5 50 | 5 50 | 5 50 | 5 50 | 5 | | ", "10 20 30 40 50 60 70 80 | 10 | "},
      {2, "| 5 16 26 37 48 59 69 80 | 5 | | ", "10 50 | 10 50 | 10 50 | 10 50 | 10 | "},
      {3, "| 5 | 5 | 5 | 5 | 5 | 5 | 5 | 5 | 5 | ", "10 30 50 70 | 10 30 50 70 | 10 | "},
      {4, "| 5 27 48 70 | 5 27 48 70 | 5 | | ", "10 | 10 | 10 | 10 | 10 | 10 | 10 | 10 | 10 | "},
      {10, "| 10 20 30 40 50 60 70 80 | 10 | | ", "10 50 | 10 50 | 10 50 | 10 50 | 10 | "},
      {19, "| 5 | 5 | 5 | 5 | 5 | 5 | 5 | 5 | 5 | | ", "10 30 50 70 | 10 30 50 70 | 10 | "},
  };
  for (const Caso& c : casos) {
    Generar(c.tipo, 9);
    EXPECT_EQ(Posiciones(e_), c.enunciado) << c.tipo << "\n" << e_;
    EXPECT_EQ(Posiciones(s_), c.solucion) << c.tipo << "\n" << s_;
  }
}

// Two acid salts: the opening line, each item's letter, two blanks and the
// names in the statement; letter, one blank and formula in the answers.
TEST_F(EjerciciosFin, AnAcidSaltListReadsAsAProblemSheet) {
  Generar(19, 2);
  const auto enunciado = fin_test::ItemsEnunciado(e_);
  const auto solucion = fin_test::ItemsSolucion(s_);
  ASSERT_EQ(enunciado.size(), 2u);
  ASSERT_EQ(solucion.size(), 2u);
  EXPECT_EQ(e_, "Give the formula for each of the following:&LF&SP=5:&+Ba)&-B  " +
                    enunciado[0].texto + "&LF&SP=5:&+Bb)&-B  " + enunciado[1].texto + "&LF&LF");
  EXPECT_EQ(s_, "&SP=10:&-I&+Ba)&-B " + solucion[0].texto + "&SP=30:&-I&+Bb)&-B " +
                    solucion[1].texto + "&LF");
  Generar(20, 2);
  EXPECT_EQ(e_.rfind("Name each of the following compounds:&LF&SP=5:&+Ba)&-B  ", 0), 0u) << e_;
}

// Elements and ions are no compounds: their naming lists say what they hold.
TEST_F(EjerciciosFin, NamingListsSayWhatTheyHold) {
  const std::pair<int, const char*> casos[] = {{2, "elements"},  {4, "compounds"}, {10, "ions"},
                                               {12, "ions"},     {14, "compounds"}, {18, "compounds"}};
  for (const auto& [tipo, que] : casos) {
    Generar(tipo, 3);
    EXPECT_EQ(e_.rfind(std::string("Name each of the following ") + que + ":&LF", 0), 0u) << e_;
  }
}

TEST_F(EjerciciosFin, ShownNamesDropRepeatsAndLongTraditionalNames) {
  using fin::NombresMostrados;
  // Two names: the Stock name when it differs, else the traditional one,
  // parted by the list separator.
  EXPECT_EQ(
      NombresMostrados("atomic hydrogen", "nascent hydrogen", "nascent hydrogen", false, false),
      "atomic hydrogen&,  nascent hydrogen");
  EXPECT_EQ(NombresMostrados("iron(III) ion", "iron(III) ion", "iron(III) ion", false, false),
            "iron(III) ion");
  // Three names, each only once.
  EXPECT_EQ(NombresMostrados("dichlorine heptaoxide", "perchloric anhydride", "chlorine(VII) oxide",
                             true, false),
            "dichlorine heptaoxide&,  chlorine(VII) oxide&,  perchloric anhydride");
  EXPECT_EQ(NombresMostrados("sodium hydrogencarbonate", "sodium bicarbonate",
                             "sodium hydrogencarbonate", true, true),
            "sodium hydrogencarbonate&,  sodium bicarbonate");
  // With the limit, no traditional name after 60 characters.
  const std::string largo = "mercury(II) trihydrogen diantimonate";
  const std::string stock = "mercury(II) trihydrogen diantimonate(V)";
  EXPECT_EQ(NombresMostrados(largo, "x", stock, true, true), largo + "&,  " + stock);
  EXPECT_EQ(NombresMostrados(largo, "x", stock, true, false), largo + "&,  " + stock + "&,  x");
}

TEST_F(EjerciciosFin, ATypeBeyondTwentyHasNoRoutine) {
  Comunes().TxtError_in_module = "Error in module";
  Comunes().TxtError_no_routine = "There is no routine for problem type ";
  Generar(21, 5);
  EXPECT_EQ(e_, "<Error in module ATEM__QUIM__FIN:. There is no routine for problem type 021>&LF");
  EXPECT_EQ(s_, "&LF");
}

}  // namespace
