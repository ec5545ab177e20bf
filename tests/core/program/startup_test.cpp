/*
 * Tests the program start-up. SinSeparadorFinal drops a trailing slash or backslash from a folder
 * path. IniciarPrograma overwrites the notation settings with their defaults and sets the
 * program's reference and title. It also fills the engine tables and creates a temporary folder
 * that only its owner may use. It then points the engine's picture folders at the program folder
 * and at the temporary folder.
 */
#include "core/program/startup.h"

#include <gtest/gtest.h>

#include "core/texts/language_files.h"
#include "core/program_state.h"
#include "engine/engine_state.h"
#include "engine/notation.h"
#include "tests/support/test_support.h"

namespace {

TEST(Startup, TrailingSeparatorsOfTheTemporaryFolderGo) {
  EXPECT_EQ(SinSeparadorFinal("/tmp/"), "/tmp");
  EXPECT_EQ(SinSeparadorFinal("C:\\TEMP\\"), "C:\\TEMP");
  EXPECT_EQ(SinSeparadorFinal("/tmp"), "/tmp");
  // An empty path stays empty instead of failing.
  EXPECT_EQ(SinSeparadorFinal(""), "");
}

TEST(Startup, NotationDefaultsAndProgramState) {
  // These values differ from the defaults, so the checks below prove that IniciarPrograma
  // overwrote them rather than found them already set.
  Notacion().SeparadorDecimal = ",";
  EstadoHTFC().HTFC_ColorLinea = 255;
  // Set before start-up because the engine's picture folder is derived from it, as the last checks
  // show.
  Programa().CarpetaPrograma = testing_support::ProgramFolder();
  IniciarPrograma();
  const AjustesNotacion& n = Notacion();
  EXPECT_EQ(n.SeparadorDecimal, ".");
  EXPECT_EQ(n.SeparadorLista, ",");
  EXPECT_EQ(n.SignoProducto, "×");
  EXPECT_EQ(n.SignoDivision, ":");
  EXPECT_EQ(n.NotacionCientifica, "×10");
  EXPECT_EQ(n.SimboloDesvTipica, "&sigma");
  EXPECT_EQ(n.MonedaSimbolo, "$");
  EXPECT_EQ(n.MonedaSingular, "dollar");
  EXPECT_EQ(n.MonedaPlural, "dollars");
  EXPECT_EQ(n.EspejoPosObj, -1);
  EXPECT_EQ(n.LentePosObj, -1);
  EXPECT_EQ(n.LentePosFoc, 1);
  EXPECT_EQ(Programa().ReferenciaInicio, "QCH1");
  EXPECT_EQ(Programa().TituloApp, "Tembrolux - Quillomar - Chemistry");
  // The engine's tables are set up: entities, and the line colour at black.
  EXPECT_EQ(EstadoHTFC().HTFC_SimbNombre.size(), 77u);
  EXPECT_EQ(EstadoHTFC().HTFC_ColorLinea, 0u);
  ASSERT_FALSE(Programa().CarpetaTemp.empty());
  EXPECT_TRUE(std::filesystem::is_directory(Programa().CarpetaTemp));
  const auto perms = std::filesystem::status(Programa().CarpetaTemp).permissions();
  // Group and others must get no read, write or run rights on the temporary folder.
  EXPECT_EQ(perms & (std::filesystem::perms::group_all | std::filesystem::perms::others_all),
            std::filesystem::perms::none);
  // The picture construct looks in the program's "img" folder, then in the
  // temporary folder's "tbtemp".
  EXPECT_EQ(EstadoHTFC().CarpetaImagenes, testing_support::ProgramFolder() / "img");
  EXPECT_EQ(EstadoHTFC().CarpetaCacheImagenes, Programa().CarpetaTemp / "tbtemp");
}

}  // namespace
