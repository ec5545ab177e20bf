/*
 * Drives the main window through the FormMainTest fixture. Each test first calls Load, which
 * builds a fresh FormMain and runs Form_Load with the given arguments. It then calls handlers
 * directly (Form_Activate, click methods, close) and checks the menus, the toolbar buttons, the
 * shared state (Coleccion, VentanaMain, SistemaEducativo, Notacion), the settings store and the
 * recorded messages. Settings are put in the store before Load so that Form_Load reads them. Flags
 * a test raises on the shared collection (HayCambios, AppOcupada) are lowered before it returns,
 * while the window still exists, because the fixture destroys the window before it resets the
 * collection.
 */
#include "ui/main/form_main.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>

#include "core/collection/picture_folders.h"
#include "core/modules/educational_system.h"
#include "core/texts/common_texts.h"
#include "engine/notation.h"
#include "platform/files.h"
#include "tests/core/collection/collection_test_data.h"
#include "tests/ui/main/form_main_fixture.h"
#include "ui/main/main_state.h"
#include "ui/main/page_area.h"
#include "ui/main/tool_bar.h"
#include "ui/main/tool_button.h"

namespace {

// Every command has its window or routine: what works without a collection
// is enabled from the start, and a collection enables the rest.
TEST_F(FormMainTest, EveryCommandIsThereToUse) {
  FormMain& w = Load();
  const MenusPrincipales& m = w.Menus();
  // For the update and zoom submenus the check is on menuAction, the action that stands for the
  // submenu in its parent menu.
  for (const QAction* a :
       {m.mnu_File_New, m.mnu_File_Open, m.mnu_File_Print_folder, m.mnu_File_Exit,
        m.mnu_setup_BotEdic, m.mnu_setup_WIN_INI, m.mnu_setup_App, m.mnu_Help_update->menuAction(),
        m.mnu_Help_About, m.mnu_Help_Manual, m.mnu_Help_WEB, m.mnu_Help_Contact,
        m.mnu_setup_zoom->menuAction(), m.mnu_setup_zoom100}) {
    // Streaming the caption names the command that failed.
    EXPECT_TRUE(a->isEnabled()) << Text(a);
  }
  // Open writes two gas-law problems with the program's own writer and opens the file with
  // AbrirColeccion. An assertion that fails inside it leaves only the helper, so the checks below
  // still run.
  Open(2);
  // The menus are brought up to the opened collection by hand: first HayColeccion, then the check
  // marks, then the copy into the context menu. CopiarMenuContextual takes a mutable reference,
  // which Menus does not give.
  w.HayColeccion();
  w.ActualizaMenusCheckeados();
  CopiarMenuContextual(const_cast<MenusPrincipales&>(m));
  EXPECT_TRUE(m.mnu_File_Save->isEnabled());
  EXPECT_TRUE(m.mnu_File_SaveAs->isEnabled());
  EXPECT_TRUE(m.mnu_File_Print->isEnabled());
  EXPECT_TRUE(m.mnu_COLEC_Prop->isEnabled());
  EXPECT_TRUE(m.mnu_setup_Colecc->isEnabled());
  // The multi-collection item is checked only after the File menu's click handler has run.
  const_cast<FormMain&>(w).mnu_File_Click();
  EXPECT_TRUE(m.mnu_File_MuliColPer->isEnabled());
  // Regenerate and Print have their commands: their buttons are on.
  EXPECT_TRUE(w.BotonActivo(3));
  EXPECT_TRUE(w.BotonActivo(9));
  // The toolbar's own widgets are checked as well as the window's record of the buttons. The index
  // is the button's number on the toolbar.
  for (int i : {1, 2, 3, 9}) EXPECT_TRUE(w.Area().tbToolbar1().PicToolB(i).isEnabled()) << i;
}

TEST_F(FormMainTest, LoadEndsWithoutACollection) {
  // The settings store is empty, so every switch below is at its default.
  FormMain& w = Load();
  const MenusPrincipales& m = w.Menus();
  // kTituloApp is the title the fixture gives the program in SetUp.
  EXPECT_EQ(FromQString(w.windowTitle()), kTituloApp);
  EXPECT_TRUE(w.isEnabled());
  EXPECT_FALSE(MenuVisible(m.mnu_Edicion));
  EXPECT_FALSE(MenuVisible(m.mnu_COLEC));
  EXPECT_TRUE(MenuVisible(m.mnu_File));
  EXPECT_FALSE(m.mnu_File_Save->isEnabled());
  EXPECT_FALSE(m.mnu_File_SaveAs->isEnabled());
  EXPECT_FALSE(m.mnu_setup_Colecc->isEnabled());
  EXPECT_FALSE(m.zep04->isVisible());
  // Recent-file items are numbered 1 to 9; none shows when no recent file is stored.
  for (int i = 1; i <= 9; ++i) EXPECT_FALSE(m.mnu_File_Reciente[i]->isVisible());
  EXPECT_FALSE(m.mnu_PROGRAMADOR_LISTAASIG->isVisible());
  // The defaults are the start-up window on, the 7-day update period, and the editing buttons off.
  EXPECT_TRUE(m.mnu_setup_WIN_INI->isChecked());
  EXPECT_TRUE(m.mnu_Help_Upd_Set_7->isChecked());
  EXPECT_FALSE(m.mnu_setup_BotEdic->isChecked());
  EXPECT_FALSE(VentanaMain().VerBotonesEdicion);
  // Without a collection: Save, Regenerate and Print off, no editing group.
  for (int i : {2, 3, 6, 7, 8, 9}) EXPECT_FALSE(w.BotonActivo(i)) << i;
  for (int i : {0, 1, 10, 11}) EXPECT_TRUE(w.BotonActivo(i)) << i;
  // Buttons 4 to 8 form the editing group, hidden as well as disabled.
  for (int i = 4; i <= 8; ++i) EXPECT_FALSE(w.BotonVisible(i)) << i;
  // The page word comes from the shipped English language file that the fixture copies into the
  // program folder.
  EXPECT_EQ(Comunes().TxtPag, "Page");
  EXPECT_TRUE(messages_->shown.empty());
}

TEST_F(FormMainTest, LoadReadsTheProgramSwitches) {
  Put("INI_WIN", "SHOW", "0");
  // The blanks around 30 do not stop it from selecting the 30-day item, so the value is trimmed
  // before it is matched.
  Put("CheckUPDATE", "PERIOD", " 30 ");
  Put("Ver", "EdicBotones", "S");
  Put("LastPath", "Path", work_.path().string());
  FormMain& w = Load();
  EXPECT_FALSE(w.Menus().mnu_setup_WIN_INI->isChecked());
  // SHOW=0 both clears the check mark and sets the skip flag that the start-up window reads.
  EXPECT_TRUE(VentanaMain().SaltarVentanaInicio);
  EXPECT_TRUE(w.Menus().mnu_Help_Upd_Set_30->isChecked());
  EXPECT_FALSE(w.Menus().mnu_Help_Upd_Set_7->isChecked());
  EXPECT_TRUE(w.Menus().mnu_setup_BotEdic->isChecked());
  EXPECT_TRUE(VentanaMain().VerBotonesEdicion);
  // The stored last folder becomes the window's starting folder for file dialogs.
  EXPECT_EQ(w.UltimaCarpeta(), work_.path());
}

TEST_F(FormMainTest, EducationalSystemsAreListedByNameAfterTheNoSystemItem) {
  // The extension is matched without regard to case (c.SED is listed) and notes.txt is ignored,
  // though it holds a name tag.
  program_.Write("b.sed", "<NOMSYS>secondary school</NOMSYS>");
  program_.Write("a.sed", "<NOMSYS>A-level</NOMSYS>");
  program_.Write("c.SED", "<NOMSYS>Baccalaureate</NOMSYS>");
  program_.Write("notes.txt", "<NOMSYS>Not a system</NOMSYS>");
  // The stored value is a file name. It selects the item whose name came from b.sed, which is item
  // 3 after sorting.
  Put("SYSEDU", "cmbtext", "b.sed");
  FormMain& w = Load();
  const auto& items = w.Menus().mnu_setup_SYSEDU_IDX;
  ASSERT_EQ(items.size(), 4u);
  EXPECT_TRUE(MenuVisible(w.Menus().mnu_setup_SYSEDU));
  EXPECT_EQ(Text(items[0]), "<No educational system>");
  EXPECT_EQ(Text(items[1]), "A-level");
  EXPECT_EQ(Text(items[2]), "Baccalaureate");
  EXPECT_EQ(Text(items[3]), "secondary school");
  EXPECT_FALSE(items[0]->isChecked());
  EXPECT_TRUE(items[3]->isChecked());
  EXPECT_EQ(SistemaEducativo().SYSEDU_Nombre, "secondary school");
  // The file arrays are indexed from 1 in the same sorted order as the menu; index 0 is the
  // no-system item.
  EXPECT_EQ(SistemaEducativo().SYSEDU_Archivos[1], "a.sed");
}

TEST_F(FormMainTest, AStoredSystemThatIsGoneChecksNoSystemAndIsWrittenBackUnchanged) {
  program_.Write("a.sed", "<NOMSYS>A-level</NOMSYS>");
  // The stored file does not exist in the program folder.
  Put("SYSEDU", "cmbtext", "gone.sed");
  FormMain& w = Load();
  EXPECT_TRUE(w.Menus().mnu_setup_SYSEDU_IDX[0]->isChecked());
  EXPECT_FALSE(w.Menus().mnu_setup_SYSEDU_IDX[1]->isChecked());
  // Nothing changed and the program is not busy, so close succeeds without a question.
  EXPECT_TRUE(w.close());
  // The missing file is neither cleared nor replaced when the settings are written at close.
  EXPECT_EQ(Stored("SYSEDU", "cmbtext"), "gone.sed");
}

TEST_F(FormMainTest, WithoutSystemFilesTheSubmenuIsHidden) {
  // No .sed file in the program folder leaves only the no-system item, which is checked.
  FormMain& w = Load();
  EXPECT_FALSE(MenuVisible(w.Menus().mnu_setup_SYSEDU));
  ASSERT_EQ(w.Menus().mnu_setup_SYSEDU_IDX.size(), 1u);
  EXPECT_TRUE(w.Menus().mnu_setup_SYSEDU_IDX[0]->isChecked());
}

TEST_F(FormMainTest, CloseWithChangesCancelKeepsTheProgramRunning) {
  FormMain& w = Load();
  // HayCambios is set directly, so close must ask whether to save.
  Coleccion().HayCambios = true;
  messages_->answers = {MsgAnswer::Cancel};
  EXPECT_FALSE(w.close());
  ASSERT_EQ(messages_->shown.size(), 1u);
  EXPECT_EQ(messages_->shown[0].buttons, MsgButtons::YesNoCancel);
  EXPECT_EQ(messages_->shown[0].icon, MsgIcon::Question);
  // An rfind at position 0 tests for a prefix: the text opens with the ask-to-save line, then
  // CRLF.
  EXPECT_EQ(messages_->shown[0].text.rfind(w.Textos().Txtmsg_Ask2Save + "\r\n", 0), 0u);
  EXPECT_EQ(Stored("LastPath", "Path"), "<none>");  // nothing written yet
}

TEST_F(FormMainTest, CloseWithChangesNoClosesAndWritesTheSettings) {
  // The stored values are loaded and must come back unchanged when the settings are written at
  // close.
  Put("LastPath", "Path", work_.path().string());
  Put("Ver", "EdicBotones", "S");
  FormMain& w = Load();
  Coleccion().HayCambios = true;
  // No closes without saving, and the shutdown writes the settings.
  messages_->answers = {MsgAnswer::No};
  EXPECT_TRUE(w.close());
  EXPECT_EQ(Stored("LastPath", "Path"), work_.path().string());
  EXPECT_EQ(Stored("Ver", "EdicBotones"), "S");
  // No educational system is chosen, so its key is written empty, not left absent.
  EXPECT_EQ(Stored("SYSEDU", "cmbtext"), "");
}

TEST_F(FormMainTest, CloseWhileBusyAsksWithNoAsDefault) {
  FormMain& w = Load();
  // A busy program gets a different question, with No as the default button.
  Coleccion().AppOcupada = true;
  messages_->answers = {MsgAnswer::No};
  EXPECT_FALSE(w.close());
  ASSERT_EQ(messages_->shown.size(), 1u);
  EXPECT_EQ(messages_->shown[0].buttons, MsgButtons::YesNoDefaultNo);
  EXPECT_FALSE(ended_at_once_);

  // Yes ends the program at once through terminar_ya, which the fixture records.
  messages_->answers = {MsgAnswer::Yes};
  w.close();
  EXPECT_TRUE(ended_at_once_);
  EXPECT_EQ(Stored("Ver", "EdicBotones"), "<none>");  // ends without the shutdown
  // Lowered before TearDown destroys the window.
  Coleccion().AppOcupada = false;
}

TEST_F(FormMainTest, ShutdownEmptiesThePictureCacheButKeepsTheFolder) {
  // tbtemp under the temporary folder is the picture cache; keep.txt sits outside it.
  temp_.Write("tbtemp/ring.bmp", "x");
  temp_.Write("tbtemp/arrow.gif", "y");
  temp_.Write("keep.txt", "z");
  FormMain& w = Load();
  EXPECT_TRUE(w.close());
  EXPECT_TRUE(std::filesystem::is_directory(temp_.path() / "tbtemp"));
  EXPECT_TRUE(std::filesystem::is_empty(temp_.path() / "tbtemp"));
  EXPECT_TRUE(files::FileExists(temp_.path() / "keep.txt"));
}

// Two running copies of the program share the picture cache. Closing one
// leaves the pictures the other's collection came with, which only its
// file carries: that one still saves them whole. The last to close
// empties the cache.
TEST_F(FormMainTest, ClosingOneOfTwoCopiesLeavesThePicturesTheOtherNeeds) {
  // Picture bytes come from the collection test data.
  const std::string picture = collection_test::Gif(42);
  // The picture is put where the collection writer finds it, and removed once the file is saved,
  // so afterwards only Lewis.col carries it.
  program_.Write("img/Z_GM_SeO_2.gif", picture);
  EstadoColeccion& c = Coleccion();
  c.Cabecera = TCabecera{};
  c.Cabecera.Titulo = "Lewis structures";
  c.Cabecera.NProb = 2;
  // Both problems name the same picture; the saved file must hold it once.
  for (int i = 1; i <= 2; ++i) {
    TProblema& p = c.Problema(i);
    p.Modulo = "ANEU_QUIM_EAT";
    p.NumTipo = 5;
    p.Enunciado = "Draw the Lewis structure of SeO_2.&LF";
    p.Solucion = "#IMG('Z_GM_SeO_2.gif'DXmm=20:DYmm=20:#IMG)&LF";
  }
  c.ArchivoColeccion = work_.path() / "Lewis.col";
  ASSERT_TRUE(GuardarColeccion());
  const std::filesystem::path lewis = c.ArchivoColeccion;
  std::filesystem::remove(program_.path() / "img/Z_GM_SeO_2.gif");
  // The shared collection is reset so the window starts from nothing.
  Coleccion() = EstadoColeccion{};
  const std::filesystem::path cache = temp_.path() / "tbtemp";

  // This window opens the collection; another copy runs beside it, with a
  // collection of its own, and is closed.
  FormMain& w = Load({QString::fromStdString(lewis.string())});
  w.Form_Activate();
  ASSERT_EQ(Coleccion().Cabecera.NProb, 2);
  EXPECT_EQ(files::ReadWholeFile(cache / "Z_GM_SeO_2.gif"), picture);
  // This registers a second user of the cache, standing for the other copy. Leaving returns
  // whether the cache was emptied: false here, since this window still uses it.
  std::unique_ptr<files::UsoCompartido> otra = UsarCacheImagenes();
  EXPECT_FALSE(DejarCacheImagenes(std::move(otra)));
  EXPECT_EQ(files::ReadWholeFile(cache / "Z_GM_SeO_2.gif"), picture);

  // An edit here saves with the picture whole.
  Coleccion().HayCambios = true;
  // trigger goes through the action's connection, as a user's click does.
  w.Menus().mnu_File_Save->trigger();
  EXPECT_TRUE(messages_->shown.empty());
  EXPECT_FALSE(Coleccion().HayCambios);
  // Read back with the program's reader, the file still holds the one picture with its original
  // bytes, though the program folder no longer has it.
  const LecturaColeccion saved = LeerBytesColeccion(*files::ReadWholeFile(lewis));
  ASSERT_TRUE(saved.Coleccion);
  ASSERT_EQ(saved.Coleccion->Imagenes.size(), 1u);
  EXPECT_EQ(saved.Coleccion->Imagenes[0].Bytes, picture);

  // Closed while the other runs, this window leaves the pictures; the other,
  // closed last, empties the cache.
  otra = UsarCacheImagenes();
  EXPECT_TRUE(w.close());
  EXPECT_TRUE(files::FileExists(cache / "Z_GM_SeO_2.gif"));
  // The other copy leaves last, so its leaving empties the cache.
  EXPECT_TRUE(DejarCacheImagenes(std::move(otra)));
  EXPECT_TRUE(std::filesystem::is_empty(cache));
}

TEST_F(FormMainTest, ACommandLineKeepsTheStartUpWindowAwayAndWaitsForActivation) {
  // The .txt argument is not kept as pending, but it still counts toward having a command line.
  FormMain& w = Load({"/nowhere/a.col", "/nowhere/b.txt", "/nowhere/c.col"});
  EXPECT_TRUE(w.HayLineaDeOrdenes());
  EXPECT_EQ(w.ArchivosPendientes().size(), 2u);
  // Each Load replaces the window, so a fresh FormMain is checked. Arguments that are all .txt
  // still make a command line.
  EXPECT_TRUE(Load({"/nowhere/a.txt", "/nowhere/b.txt"}).HayLineaDeOrdenes());
  EXPECT_FALSE(Load({"  "}).HayLineaDeOrdenes()) << "a blank is no argument";
}

// Notation settings that the options window cannot write are not used, and
// the teacher is told which once, after the splash.
TEST_F(FormMainTest, IgnoredNotationSettingsAreToldOnceAtTheFirstActivation) {
  // Neither value can be written by the options window, so the defaults for decimal separator and
  // division sign stay in force.
  Put("SEPA", "DEC", "&,&,&,&,");
  Put("DIVISION", "PRIMARY", "&(&(");
  FormMain& w = Load();
  EXPECT_EQ(Notacion().SeparadorDecimal, ".");
  EXPECT_EQ(Notacion().SignoDivision, "÷");
  // Nothing is said at Load; the message waits for activation.
  EXPECT_TRUE(messages_->shown.empty());
  w.Form_Activate();
  w.Form_Activate();
  ASSERT_EQ(messages_->shown.size(), 1u);
  EXPECT_EQ(messages_->shown[0].icon, MsgIcon::Exclamation);
  // The text is followed by one line per ignored setting, as [section] key=value, in the order
  // shown.
  EXPECT_EQ(messages_->shown[0].text, GetL_win("NotationSettingsIgnored", true) +
                                          "\r\n[SEPA] DEC=&,&,&,&,\r\n[DIVISION] PRIMARY=&(&(");
  messages_->shown.clear();
  // A second window with the same settings stays silent: the record that the message was told
  // outlives the first window.
  Load().Form_Activate();
  EXPECT_TRUE(messages_->shown.empty());
}

// A first file that cannot be read is reported once: the list is empty
// before the reader runs, so the next activation does not try it again.
TEST_F(FormMainTest, AMissingFirstFileIsReportedOnceAndTheOthersStartElsewhere) {
  // Neither file exists. The first is opened here; every later file goes to iniciar_instancia,
  // which the fixture records in started_.
  FormMain& w = Load({"/nowhere/a.col", "/nowhere/c.col"});
  w.Form_Activate();
  w.Form_Activate();
  ASSERT_EQ(messages_->shown.size(), 1u);
  EXPECT_NE(messages_->shown[0].text.find("a.col"), std::string::npos);
  // The second file is handed on to start elsewhere even though the first failed.
  EXPECT_EQ(started_, (std::vector<std::filesystem::path>{"/nowhere/c.col"}));
  EXPECT_TRUE(w.ArchivosPendientes().empty());
}

TEST_F(FormMainTest, SaveQuestionCancelledDropsEveryPendingFile) {
  FormMain& w = Load({"/nowhere/a.col", "/nowhere/c.col"});
  // Unsaved changes make the activation ask before opening the pending files.
  Coleccion().HayCambios = true;
  messages_->answers = {MsgAnswer::Cancel};
  w.Form_Activate();
  EXPECT_TRUE(w.ArchivosPendientes().empty());
  EXPECT_TRUE(started_.empty());
  // Exactly one question: the save question. No missing-file message follows.
  EXPECT_EQ(messages_->shown.size(), 1u);
  Coleccion().HayCambios = false;
}

// A question box reactivates the window when it closes; the pending files
// must not be asked about a second time from there.
TEST_F(FormMainTest, AReactivationDuringTheSaveQuestionAsksNothingMore) {
  // The sink calls Form_Activate from inside Show, as a closing question box reactivates the
  // window.
  class Reactivating : public MessageSink {
   public:
    MsgAnswer Show(const std::string&, MsgButtons, MsgIcon, const std::string&) override {
      ++shown;
      if (window) window->Form_Activate();
      return MsgAnswer::Cancel;
    }
    FormMain* window = nullptr;
    int shown = 0;
  } sink;
  FormMain& w = Load({"/nowhere/a.col", "/nowhere/c.col"});
  Coleccion().HayCambios = true;
  sink.window = &w;
  // The fixture's recorder is swapped out for this one activation and put back right after.
  MessageSink* previous = Platform().messages;
  Platform().messages = &sink;
  w.Form_Activate();
  Platform().messages = previous;
  // The activation made from inside the question asked nothing of its own.
  EXPECT_EQ(sink.shown, 1);
  EXPECT_TRUE(started_.empty());
  Coleccion().HayCambios = false;
}

TEST_F(FormMainTest, DropsAreRefusedWhileBusyOrWhenTheFirstFileIsNoCollection) {
  FormMain& w = Load();
  // Only the first file decides: a .col first is accepted, a .txt first is refused even with a
  // .col behind it.
  EXPECT_TRUE(w.AceptaArrastreAhora({"/a/1.col", "/a/2.txt"}));
  EXPECT_FALSE(w.AceptaArrastreAhora({"/a/2.txt", "/a/1.col"}));
  Coleccion().AppOcupada = true;
  EXPECT_FALSE(w.AceptaArrastreAhora({"/a/1.col"}));
  // A drop while busy starts no instance and shows no message.
  w.SoltarArchivos({"/a/1.col", "/a/3.col"});
  EXPECT_TRUE(started_.empty());
  EXPECT_TRUE(messages_->shown.empty());
  Coleccion().AppOcupada = false;
}

TEST_F(FormMainTest, EditingButtonsSwitchFollowsItsCheckMark) {
  FormMain& w = Load();
  // The handler flips both the check mark and the VentanaMain flag.
  w.mnu_setup_BotEdic_Click();
  EXPECT_TRUE(w.Menus().mnu_setup_BotEdic->isChecked());
  EXPECT_TRUE(VentanaMain().VerBotonesEdicion);
  // No editing buttons without problems to edit.
  for (int i = 4; i <= 8; ++i) EXPECT_FALSE(w.BotonVisible(i));
  w.mnu_setup_BotEdic_Click();
  EXPECT_FALSE(w.Menus().mnu_setup_BotEdic->isChecked());
  EXPECT_EQ(Stored("Ver", "EdicBotones"), "<none>");  // written only at close
}

TEST_F(FormMainTest, AnswerPlacementAndSystemCheckMarks) {
  program_.Write("a.sed", "<NOMSYS>A-level</NOMSYS>");
  program_.Write("b.sed", "<NOMSYS>a-LEVEL</NOMSYS>");
  FormMain& w = Load();
  const MenusPrincipales& m = w.Menus();
  struct Case {
    int pos_sol;
    QAction* checked;
  } cases[] = {{0, m.mnu_COLEC_SinSol},
               {1, m.mnu_COLEC_SolDespPro},
               {2, m.mnu_COLEC_SolJuntasFinal},
               {3, m.mnu_COLEC_SolPagAparte},
               {7, nullptr}};
  for (const Case& c : cases) {
    Coleccion().Cabecera.PosSol = c.pos_sol;
    w.ActualizaMenusCheckeados();
    for (QAction* a : {m.mnu_COLEC_SinSol, m.mnu_COLEC_SolDespPro, m.mnu_COLEC_SolJuntasFinal,
                       m.mnu_COLEC_SolPagAparte}) {
      // Each item must be checked exactly when it is the case's item.
      EXPECT_EQ(a->isChecked(), a == c.checked) << c.pos_sol;
    }
  }
  // Names that differ only in case both carry the mark.
  SistemaEducativo().SYSEDU_Nombre = "a-level";
  w.ActualizaMenusCheckeados();
  EXPECT_FALSE(m.mnu_setup_SYSEDU_IDX[0]->isChecked());
  EXPECT_TRUE(m.mnu_setup_SYSEDU_IDX[1]->isChecked());
  EXPECT_TRUE(m.mnu_setup_SYSEDU_IDX[2]->isChecked());
}

}  // namespace
