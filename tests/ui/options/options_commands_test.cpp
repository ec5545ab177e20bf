// The main window's two commands around the options window: the undo
// point and the recomposition.
#include <gtest/gtest.h>

#include <QAction>

#include "tests/ui/main/editing_fixture.h"

namespace {

using OptionsCommands = EditingTest;

TEST_F(OptionsCommands, CancelledPropertiesKeepTheEarlierUndoPoint) {
  FormMain& w = WithProblems(3);
  w.SetUNDO("Earlier");
  const TCabecera earlier = Deshacer().CabeceraUndo;
  bool asked_program = true;
  // opciones receives whether program mode was asked for, and its return value is taken as OK or
  // Cancel. Collection properties ask with false.
  w.opciones = [&](bool program) {
    asked_program = program;
    return false;
  };
  const TCabecera before = Coleccion().Cabecera;
  w.Menus().mnu_COLEC_Prop->trigger();
  EXPECT_FALSE(asked_program);
  EXPECT_TRUE(Deshacer().HayUndo);
  EXPECT_EQ(Deshacer().CabeceraUndo, earlier);
  EXPECT_EQ(Coleccion().Cabecera, before);
}

// An accepted change sets an undo point holding the earlier header, marks the collection changed
// and recomposes it, so its blocks exist. Undo then restores the header.
TEST_F(OptionsCommands, AcceptedPropertiesThatChangeTheCollectionCanBeUndone) {
  FormMain& w = WithProblems(3);
  w.SetUNDO("");
  Coleccion().HayCambios = false;
  const TCabecera before = Coleccion().Cabecera;
  w.opciones = [](bool) {
    Coleccion().Cabecera.PosSol = 2;
    Coleccion().Cabecera.Titulo = "Rates";
    return true;
  };
  w.Menus().mnu_COLEC_Prop->trigger();
  EXPECT_TRUE(Deshacer().HayUndo);
  EXPECT_EQ(Deshacer().CabeceraUndo, before);
  EXPECT_EQ(Coleccion().Cabecera.PosSol, 2);
  EXPECT_TRUE(Coleccion().HayCambios);
  EXPECT_GT(Coleccion().NumBloques, 0);
  w.mnu_Edicion_Undo_Click();
  EXPECT_EQ(Coleccion().Cabecera, before);
}

TEST_F(OptionsCommands, AcceptedPropertiesWithoutAChangeSetNoUndoPoint) {
  FormMain& w = WithProblems(3);
  w.SetUNDO("");
  // Accepting with nothing changed sets no undo point.
  w.opciones = [](bool) { return true; };
  w.Menus().mnu_COLEC_Prop->trigger();
  EXPECT_FALSE(Deshacer().HayUndo);
}

TEST_F(OptionsCommands, ProgramSettingsRecomposeAndNeverSetAnUndoPoint) {
  FormMain& w = WithProblems(3);
  w.SetUNDO("");
  int shown = 0;
  w.opciones = [&](bool program) {
    EXPECT_TRUE(program);
    ++shown;
    // The text survives only if the pages are not recomposed after program settings are accepted.
    Coleccion().Bloque(1).Texto = "stale";  // replaced only if the pages are composed
    return true;
  };
  w.Menus().mnu_setup_App->trigger();
  EXPECT_EQ(shown, 1);
  EXPECT_FALSE(Deshacer().HayUndo);
  EXPECT_NE(Coleccion().Bloque(1).Texto, "stale");
}

TEST_F(OptionsCommands, NothingOpensWhileTheProgramIsBusy) {
  FormMain& w = WithProblems(3);
  int shown = 0;
  w.opciones = [&](bool) { return ++shown, true; };
  // While the program is busy, neither command calls opciones.
  Coleccion().AppOcupada = true;
  w.mnu_setup_App_Click();
  w.mnu_COLEC_Prop_Click();
  Coleccion().AppOcupada = false;
  EXPECT_EQ(shown, 0);
}

}  // namespace
