// Every structure of the organic name tables and of the hybridisation
// exercise, laid out by the engine: no error mark, and no branch, ring or
// label drawn over another part of the formula.
#include <gtest/gtest.h>

#include <cstdio>
#include <regex>
#include <set>

#include "core/generator_params.h"
#include "core/modules/module_dispatch.h"
#include "core/program_state.h"
#include "core/texts/language_files.h"
#include "generators/chemistry/for/for_module.h"
#include "generators/chemistry/for/organic_names.h"
#include "platform/random_stream.h"
#include "tests/engine/construct_fixture.h"
#include "tests/engine/drawn_geometry.h"
#include "tests/support/test_support.h"

namespace {

using DibujoEstructuras = ConstructTest;

// A bond drawn into its own atom's letter is how chain atoms are drawn;
// what counts is text running into text.
constexpr double kHolgura = 40;

TEST_F(DibujoEstructuras, EveryStructureDrawsCleanly) {
  const std::vector<organica::FilaNombre> tablas[] = {
      organica::TablaAlcanos(), organica::TablaAlquenosAlquinos(),
      organica::TablaCiclicosBencenicos(), organica::TablaGruposOxigenados(),
      organica::TablaGruposNitrogenados()};
  for (const auto& tabla : tablas) {
    for (const organica::FilaNombre& f : tabla) {
      Layout(f.estructura);
      EXPECT_EQ(PaginaHTFC().HTFC_Marca, 0) << f.nombre << ": " << f.estructura;
      EXPECT_EQ(drawn::Choque(drawn::Leer(Draw(f.estructura)), kHolgura), "")
          << f.nombre << ": " << f.estructura;
    }
  }
}

TEST_F(DibujoEstructuras, BranchesThatRunIntoEachOtherAreCaught) {
  // Two neighbouring quaternary carbons with all branches written to the
  // right overlap; the left one's branches written leftwards do not.
  const std::string dime = "#UDB(CSS#R1(CH_3#R1)#R2(CH_3#R2)#UDB)";
  EXPECT_NE(drawn::Choque(drawn::Leer(Draw("CH_3-" + dime + "-" + dime + "-CH_3")), kHolgura), "");
  EXPECT_EQ(drawn::Choque(drawn::Leer(Draw(organica::TablaAlcanos()[14].estructura)), kHolgura),
            "");
}

// The twelve structures of the hybridisation exercise with their labels
// under the marked carbons, every substituent slot filled both ways: the
// labels of neighbouring carbons stand apart and clear of the formula.
class DibujoHibridacion : public DibujoEstructuras {
 protected:
  // The exercise reads its structures from the program's language files.
  void SetUp() override {
    DibujoEstructuras::SetUp();
    carpeta_ = Programa().CarpetaPrograma;
    Programa().CarpetaPrograma = testing_support::ProgramFolder();
    TextosMGE() = TextosGenerador{};
  }
  void TearDown() override {
    Programa().CarpetaPrograma = carpeta_;
    TextosMGE() = TextosGenerador{};
    Generador() = ParametrosGenerador{};
    SharedRandom().UseClock();
    DibujoEstructuras::TearDown();
  }
  std::filesystem::path carpeta_;
};

TEST_F(DibujoHibridacion, LabelsOfNeighbouringCarbonsStandApart) {
  static const std::regex item(R"re(&SP=\d+:&\+B[a-z]\)&-B (.*?)(?=&SP=|&LF))re");
  std::set<std::string> vistas;
  for (uint64_t semilla = 1; semilla <= 40; ++semilla) {
    SharedRandom().UseFixedSeed(semilla);
    std::string e, s;
    GenerarProblema(ModuloFOR(), "0130000000120000", e, s, false);
    for (std::sregex_iterator it(s.begin(), s.end(), item), fin; it != fin; ++it) {
      const std::string estructura = (*it)[1];
      if (!vistas.insert(estructura).second) continue;
      Layout(estructura);
      EXPECT_EQ(PaginaHTFC().HTFC_Marca, 0) << estructura;
      EXPECT_EQ(drawn::Choque(drawn::Leer(Draw(estructura)), kHolgura), "") << estructura;
    }
  }
  EXPECT_GE(vistas.size(), 12u);
}

// Every answer of the isomerism exercise laid out on the page: its names
// and verdicts stay clear of its structures.
using DibujoIsomeria = DibujoHibridacion;

TEST_F(DibujoIsomeria, AnswersStandClearOfEachOther) {
  for (int variante = 0; variante < 17 * 2; ++variante) {
    SharedRandom().UseFixedSeed(1);
    char codigo[17];
    std::snprintf(codigo, sizeof codigo, "011000%04d000000", variante);
    std::string e, s;
    GenerarProblema(ModuloFOR(), codigo, e, s, false);
    const drawn::Dibujo d = drawn::Leer(Layout(s));
    EXPECT_EQ(PaginaHTFC().HTFC_Marca, 0) << s;
    EXPECT_EQ(drawn::Choque(d, kHolgura), "") << codigo << ": " << s;
  }
}

// Answers in two columns, as a sheet composes them ("Answer:" and the
// structures a) to j), two to a line): a structure wider than its column
// takes the line to itself, and nothing is drawn over anything else.
using DibujoRespuestas = DibujoHibridacion;

TEST_F(DibujoRespuestas, TwoColumnAnswersNeverOverprint) {
  for (uint64_t semilla = 1; semilla <= 12; ++semilla) {
    SharedRandom().UseFixedSeed(semilla);
    // The ten types that draw or name structures, ten items each.
    for (int tipo = 1; tipo <= 10; ++tipo) {
      char codigo[17];
      std::snprintf(codigo, sizeof codigo, "%03d0010000100101", tipo);
      std::string e, s;
      GenerarProblema(ModuloRespaldoFOR(), codigo, e, s, false);
      ASSERT_NE(s.find("&SP=50:"), std::string::npos) << codigo << ": " << s;
      const std::string respuesta = "&+IAnswer&-I:& " + s;
      const drawn::Dibujo d = drawn::Leer(Layout(respuesta));
      EXPECT_GT(PaginaHTFC().HTFC_Marca, -1) << respuesta;
      EXPECT_EQ(drawn::Choque(d, kHolgura), "") << semilla << " " << codigo << ": " << respuesta;
    }
  }
}

}  // namespace
