// Every structure of the organic name tables, laid out by the engine: no
// error mark, and no branch or ring drawn over another part of the formula.
#include <gtest/gtest.h>

#include "generators/chemistry/for/organic_names.h"
#include "tests/engine/construct_fixture.h"
#include "tests/engine/drawn_geometry.h"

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

}  // namespace
