// The window with real collection files: opening from the command line and
// the recent list, saving, Save As with its proposed name and its
// questions, and the settings a restart keeps.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMenu>

#include "core/pages/page_composition.h"
#include "tests/ui/main/form_main_fixture.h"
#include "ui/main/page_area.h"
#include "ui/main/undo_state.h"

namespace {

std::string Caption(const FormMain& w) {
  return FromQString(w.windowTitle());
}

// WithFile builds the caption the window shows while a file is open: the application title, two
// spaces, a dash, two spaces, then the file name alone. For example, "Gas laws.col" gives the
// title followed by "  -  Gas laws.col".
std::string WithFile(const std::string& name) {
  return std::string(kTituloApp) + "  -  " + name;
}

// Whether the page view shows anything but white paper.
bool PageHasInk(AreaPagina& area) {
  // PageHasInk samples every second pixel of every second row, so it reads a quarter of the image
  // and returns at the first pixel that is not white. An empty image gives false.
  const QImage& page = area.Imagen();
  for (int y = 0; y < page.height(); y += 2) {
    for (int x = 0; x < page.width(); x += 2) {
      if (page.pixelColor(x, y) != QColor(Qt::white)) return true;
    }
  }
  return false;
}

TEST_F(FormMainTest, ACollectionOnTheCommandLineOpensAtTheFirstActivation) {
  const auto file = WriteCollection("Gas laws.col", "Gas laws");
  // Loading with an argument does not open the file yet. The caption stays the bare title until
  // Form_Activate.
  FormMain& w = Load({QString::fromStdString(file.string())});
  EXPECT_EQ(Caption(w), kTituloApp);
  w.Form_Activate();
  EXPECT_EQ(Caption(w), WithFile("Gas laws.col"));
  EXPECT_EQ(Coleccion().ArchivoColeccion, file);
  // The whole collection holds two problems. The damaged-file test relies on this count when it
  // expects one problem after cutting a byte.
  EXPECT_EQ(Coleccion().Cabecera.NProb, 2);
  EXPECT_FALSE(Coleccion().HayCambios);
  const MenusPrincipales& m = w.Menus();
  EXPECT_TRUE(MenuVisible(m.mnu_Edicion));
  EXPECT_TRUE(MenuVisible(m.mnu_COLEC));
  EXPECT_TRUE(m.mnu_File_Save->isEnabled());
  EXPECT_TRUE(m.mnu_COLEC_SolDespPro->isChecked());
  // Recent entries are numbered from 1 in the menu, so entry 1 is the newest file.
  EXPECT_TRUE(m.mnu_File_Reciente[1]->isVisible());
  EXPECT_EQ(Text(m.mnu_File_Reciente[1]), "Gas laws.col");
  // zep04 is expected to be visible whenever the recent list has an entry, here and again after a
  // restart.
  EXPECT_TRUE(m.zep04->isVisible());
  EXPECT_FALSE(m.mnu_Edicion_Undo->isEnabled());
  EXPECT_EQ(FromQString(w.Area().Etiqueta()), "Page 1/1");
  EXPECT_TRUE(w.Area().PaginaVisible());
  EXPECT_TRUE(PageHasInk(w.Area()));
  EXPECT_TRUE(messages_->shown.empty());
}

TEST_F(FormMainTest, ABadCollectionOnTheCommandLineGivesOneMessageAndNoCollection) {
  const auto bad = work_.Write("Broken.COL", "this is no collection file");
  FormMain& w = Load({QString::fromStdString(bad.string())});
  w.Form_Activate();
  // The second activation adds no message, so the command-line file is tried only at the first
  // activation.
  w.Form_Activate();
  ASSERT_EQ(messages_->shown.size(), 1u);
  EXPECT_EQ(messages_->shown[0].icon, MsgIcon::Exclamation);
  // In the user's words first, the technical detail after it.
  EXPECT_EQ(messages_->shown[0].text,
            GetL_win("InvalidFile_NotCollection") + "\r\nBroken.COL\r\n\r\n" + GetL_win("Details") +
                " Byte 1: This is not a collection file: it does not begin with \"#CABECERA(\".");
  EXPECT_EQ(Caption(w), kTituloApp);
  EXPECT_EQ(Coleccion().Cabecera.NProb, 0);
  EXPECT_TRUE(Coleccion().ArchivoColeccion.empty());
  EXPECT_FALSE(MenuVisible(w.Menus().mnu_Edicion));
  EXPECT_FALSE(w.Menus().mnu_File_Save->isEnabled());
  EXPECT_FALSE(w.Menus().mnu_File_Reciente[1]->isVisible());
}

// A collection cut short opens with the problems it holds; Save does not
// write over the damaged file unasked: it asks for a name, as Save As.
TEST_F(FormMainTest, ADamagedCollectionOpensInPartAndSaveAsksForAName) {
  const auto whole = WriteCollection("Gas laws.col", "Gas laws");
  const std::string bytes = *files::ReadWholeFile(whole);
  // Dropping the last byte cuts the second problem short. The count falls from two to one and the
  // message names problem 2.
  const auto cut = work_.Write("Cut.col", bytes.substr(0, bytes.size() - 1));
  FormMain& w = Load({QString::fromStdString(cut.string())});
  w.Form_Activate();
  ASSERT_EQ(messages_->shown.size(), 1u);
  const std::string& text = messages_->shown[0].text;
  EXPECT_EQ(text.substr(0, text.find("\r\n")), GetL_win("DamagedOpened"));
  EXPECT_NE(text.find("\r\nCut.col\r\n\r\nByte "), std::string::npos) << text;
  EXPECT_NE(text.find("Problem 2 is missing or cut short"), std::string::npos) << text;
  EXPECT_EQ(Coleccion().Cabecera.NProb, 1);
  EXPECT_EQ(Caption(w), WithFile("Cut.col"));

  // No save answer is queued, so the dialog returns as cancelled and nothing is written.
  w.Menus().mnu_File_Save->trigger();  // the dialog is cancelled
  ASSERT_EQ(dialogs_.asked.size(), 1u);
  EXPECT_EQ(FromQString(dialogs_.asked[0].title), "Save");
  // Beside the damaged file, under another name than its own.
  EXPECT_EQ(PathOf(dialogs_.asked[0].start_folder), work_.path());
  // The proposal is the damaged file's stem numbered "01", without the extension. That way the
  // original name is never offered.
  EXPECT_EQ(PathOf(dialogs_.asked[0].proposed_name), "Cut01");
  EXPECT_EQ(files::ReadWholeFile(cut), bytes.substr(0, bytes.size() - 1));

  // Once saved under a name chosen, Save writes that file.
  const auto kept = work_.path() / "Kept.col";
  dialogs_.save_answers.push_back(kept);
  w.Menus().mnu_File_Save->trigger();
  ASSERT_EQ(dialogs_.asked.size(), 2u);
  EXPECT_TRUE(files::FileExists(kept));
  EXPECT_EQ(Caption(w), WithFile("Kept.col"));
  // ComponerBloques(0) marks the collection as changed. The next Save then writes Kept.col
  // directly, so the dialog count stays at two.
  ComponerBloques(0);
  w.Menus().mnu_File_Save->trigger();
  EXPECT_EQ(dialogs_.asked.size(), 2u);
  EXPECT_FALSE(Coleccion().HayCambios);
  // Across both saves, the cut file still holds exactly the bytes it was written with.
  EXPECT_EQ(files::ReadWholeFile(cut), bytes.substr(0, bytes.size() - 1));
}

TEST_F(FormMainTest, AMissingFileOnTheCommandLineIsReportedAsNotFound) {
  const auto missing = work_.path() / "Gone.COL";
  FormMain& w = Load({QString::fromStdString(missing.string())});
  w.Form_Activate();
  ASSERT_EQ(messages_->shown.size(), 1u);
  // Unlike the invalid-file message, the not-found message gives the full path.
  EXPECT_EQ(messages_->shown[0].text, GetL_win("FileNotFound") + "\r\n" + missing.string());
  EXPECT_EQ(Caption(w), kTituloApp);
  EXPECT_EQ(Coleccion().Cabecera.NProb, 0);
}

TEST_F(FormMainTest, OpenUsesTheDialogAndRemembersItsFolder) {
  const auto file = WriteCollection("Stoichiometry.col", "Stoichiometry");
  // The stored LastPath folder is where the Open dialog starts. After a file is opened,
  // UltimaCarpeta becomes that file's folder.
  Put("LastPath", "Path", "/nowhere");
  FormMain& w = Load();
  dialogs_.open_answers.push_back(file);
  w.mnu_File_Open_Click();
  ASSERT_EQ(dialogs_.asked.size(), 1u);
  EXPECT_EQ(FromQString(dialogs_.asked[0].title), "Open");
  EXPECT_EQ(PathOf(dialogs_.asked[0].start_folder), "/nowhere");
  // The filter is written as pipe-separated description and pattern pairs, and FiltroQt turns it
  // into the dialog's form.
  EXPECT_EQ(dialogs_.asked[0].filter,
            FiltroQt("Quillomar collections  (*.col)|*.col|All files  (*.*)|*.*"));
  EXPECT_EQ(Caption(w), WithFile("Stoichiometry.col"));
  EXPECT_EQ(w.UltimaCarpeta(), work_.path());
  // A cancelled dialog changes nothing.
  w.mnu_File_Open_Click();
  EXPECT_EQ(Caption(w), WithFile("Stoichiometry.col"));
}

TEST_F(FormMainTest, ModifySaveAsANewNameAndReopenFromTheRecentList) {
  const auto first = WriteCollection("Gases.col", "Gases");
  FormMain& w = Load({QString::fromStdString(first.string())});
  w.Form_Activate();
  ComponerBloques(0);  // a change: the pages are composed again
  ASSERT_TRUE(Coleccion().HayCambios);
  const auto second = work_.path() / "Gases week 2";
  dialogs_.save_answers.push_back(second);
  w.mnu_File_SaveAs_Click();
  ASSERT_EQ(dialogs_.asked.size(), 1u);
  // The proposed name is recent entry 1 with its extension, here "Gases.col".
  EXPECT_EQ(PathOf(dialogs_.asked[0].proposed_name), first.filename());  // recent entry 1
  EXPECT_EQ(FromQString(dialogs_.asked[0].title), "Save");
  // The answer had no extension, and ".col" was added to it before writing.
  const auto saved = work_.path() / "Gases week 2.col";
  EXPECT_TRUE(files::FileExists(saved));
  EXPECT_FALSE(Coleccion().HayCambios);
  EXPECT_EQ(Coleccion().ArchivoColeccion, saved);
  EXPECT_EQ(Caption(w), WithFile("Gases week 2.col"));
  EXPECT_EQ(Text(w.Menus().mnu_File_Reciente[1]), "Gases week 2.col");
  // The saved name goes to the top of the recent list, and the earlier file moves down to entry 2.
  EXPECT_EQ(Text(w.Menus().mnu_File_Reciente[2]), "Gases.col");

  w.mnu_File_Reciente_Click(2);
  EXPECT_EQ(Coleccion().ArchivoColeccion, first);
  EXPECT_EQ(Caption(w), WithFile("Gases.col"));
  // Reopening entry 2 moves that file back to the top of the list.
  EXPECT_EQ(Text(w.Menus().mnu_File_Reciente[1]), "Gases.col");
  EXPECT_TRUE(messages_->shown.empty());
}

// The extension is added after the dialog, so the question about replacing
// a file is asked here, for the final name.
TEST_F(FormMainTest, SaveAsAsksBeforeReplacingAFileTheExtensionLeadsTo) {
  const auto file = WriteCollection("Gases.col", "Gases");
  const auto other = WriteCollection("Kinetics.col", "Kinetics", 1);
  const auto before = *files::ReadWholeFile(other);
  FormMain& w = Load({QString::fromStdString(file.string())});
  w.Form_Activate();
  // The bare answer "Kinetics" becomes "Kinetics.col", which already exists. So the replace
  // question can only be asked after the extension is added.
  dialogs_.save_answers.push_back(work_.path() / "Kinetics");
  messages_->answers = {MsgAnswer::No};
  w.mnu_File_SaveAs_Click();
  ASSERT_EQ(messages_->shown.size(), 1u);
  // Replacing cannot be taken back: No is the default answer.
  EXPECT_EQ(messages_->shown[0].buttons, MsgButtons::YesNoDefaultNo);
  EXPECT_NE(messages_->shown[0].text.find("Kinetics.col"), std::string::npos);
  // Answering No leaves the other file's bytes alone and keeps the current collection's file.
  EXPECT_EQ(*files::ReadWholeFile(other), before);
  EXPECT_EQ(Coleccion().ArchivoColeccion, file);

  dialogs_.save_answers.push_back(work_.path() / "Kinetics");
  messages_->answers = {MsgAnswer::Yes};
  w.mnu_File_SaveAs_Click();
  // Answering Yes overwrites Kinetics.col, and the window moves to that file.
  EXPECT_NE(*files::ReadWholeFile(other), before);
  EXPECT_EQ(Coleccion().ArchivoColeccion, other);
  EXPECT_EQ(Caption(w), WithFile("Kinetics.col"));
}

TEST_F(FormMainTest, AFailedSaveAsKeepsTheFileCaptionAndRecentList) {
  const auto file = WriteCollection("Gases.col", "Gases");
  FormMain& w = Load({QString::fromStdString(file.string())});
  w.Form_Activate();
  ComponerBloques(0);
  messages_->answers = {MsgAnswer::Ok};
  // The folder does not exist, so writing fails. The queued Ok answers the writer's error message.
  dialogs_.save_answers.push_back(work_.path() / "missing folder" / "Gases 2.col");
  w.mnu_File_SaveAs_Click();
  EXPECT_FALSE(messages_->shown.empty());  // the writer says why
  EXPECT_EQ(Coleccion().ArchivoColeccion, file);
  EXPECT_EQ(Caption(w), WithFile("Gases.col"));
  EXPECT_EQ(Text(w.Menus().mnu_File_Reciente[1]), "Gases.col");
  // Only the original entry is shown, so the failed name was never added to the recent list.
  EXPECT_FALSE(w.Menus().mnu_File_Reciente[2]->isVisible());
  // The change is still pending, because nothing was saved.
  EXPECT_TRUE(Coleccion().HayCambios);
}

TEST_F(FormMainTest, SaveAsProposesTheTitleNumberedForANewCollection) {
  const auto file = WriteCollection("Acids.col", "Acids: strong and weak");
  // An empty file already takes the plain title name in the folder that Save As starts from.
  work_.Write("Acids strong and weak.col", "");
  Put("LastPath", "Path", work_.path().string());
  FormMain& w = Load({QString::fromStdString(file.string())});
  w.Form_Activate();
  // With no file name, Save falls through to Save As.
  Coleccion().ArchivoColeccion.clear();  // as after New or Regenerate
  w.mnu_File_Save_Click();               // without a file, Save is Save As
  ASSERT_EQ(dialogs_.asked.size(), 1u);
  EXPECT_TRUE(dialogs_.asked[0].save);
  EXPECT_EQ(PathOf(dialogs_.asked[0].start_folder), work_.path());
  // The colon of the title is dropped from the proposed name, and the name is numbered "01".
  EXPECT_EQ(PathOf(dialogs_.asked[0].proposed_name), "Acids strong and weak01");
}

TEST_F(FormMainTest, SaveAndSaveAsDoNothingWithoutACollectionOrWhileBusy) {
  FormMain& w = Load();
  // With no collection loaded, neither Save nor Save As asks for a name.
  w.mnu_File_Save_Click();
  w.mnu_File_SaveAs_Click();
  EXPECT_TRUE(dialogs_.asked.empty());
  const auto file = WriteCollection("Gases.col", "Gases");
  // The not-found message from the empty entry is cleared so the later checks start clean.
  w.mnu_File_Reciente_Click(1);  // no entry yet: not found
  messages_->shown.clear();
  dialogs_.open_answers.push_back(file);
  w.mnu_File_Open_Click();
  // While AppOcupada is set, both Save As and Open are ignored, so the dialog count stays at the
  // one earlier Open.
  Coleccion().AppOcupada = true;
  w.mnu_File_SaveAs_Click();
  w.mnu_File_Open_Click();
  EXPECT_EQ(dialogs_.asked.size(), 1u);
  // Coleccion() outlives the window, so the busy flag is put back here.
  Coleccion().AppOcupada = false;
}

TEST_F(FormMainTest, ARecentFileThatIsGoneIsReportedAndKept) {
  const auto file = WriteCollection("Redox.col", "Redox");
  FormMain& w = Load({QString::fromStdString(file.string())});
  w.Form_Activate();
  // The file is removed after it was opened and put in the recent list.
  std::filesystem::remove(file);
  w.mnu_File_Reciente_Click(1);
  ASSERT_EQ(messages_->shown.size(), 1u);
  // rfind with position 0 checks that the text begins with the not-found line.
  EXPECT_EQ(messages_->shown[0].text.rfind(GetL_win("FileNotFound") + "\r\n", 0), 0u);
  EXPECT_TRUE(w.Menus().mnu_File_Reciente[1]->isVisible());
  // Menu entry 1 is ArchivosRecientes[0]. The vanished file keeps its place rather than being
  // dropped.
  EXPECT_EQ(Coleccion().ArchivosRecientes[0], file);
}

TEST_F(FormMainTest, CloseWithChangesYesOnANeverSavedCollectionOpensSaveAs) {
  const auto file = WriteCollection("Gases.col", "Gases");
  FormMain& w = Load({QString::fromStdString(file.string())});
  w.Form_Activate();
  // Clearing the file name and setting HayCambios imitates a changed collection that was never
  // saved.
  Coleccion().ArchivoColeccion.clear();
  Coleccion().HayCambios = true;
  messages_->answers = {MsgAnswer::Yes};
  // Yes to the save question opens Save As. Cancelling that dialog makes close() return false, so
  // the window stays open.
  EXPECT_FALSE(w.close());  // the Save As dialog was cancelled
  EXPECT_EQ(dialogs_.asked.size(), 1u);

  messages_->answers = {MsgAnswer::Yes};
  dialogs_.save_answers.push_back(work_.path() / "Gases final.col");
  // With a name queued, Yes saves the file and the window closes.
  EXPECT_TRUE(w.close());
  EXPECT_TRUE(files::FileExists(work_.path() / "Gases final.col"));
}

TEST_F(FormMainTest, RecentFilesAndTheLastFolderSurviveARestart) {
  const auto a = WriteCollection("Thermochemistry.col", "Thermochemistry");
  const auto b = WriteCollection("Equilibrium.col", "Equilibrium");
  {
    // Opening a and then b leaves b newest. Closing stores the recent list and the last folder.
    FormMain& w = Load();
    dialogs_.open_answers = {a, b};
    w.mnu_File_Open_Click();
    w.mnu_File_Open_Click();
    EXPECT_TRUE(w.close());
  }
  // The collection state is reset so the second window can only get these values from the stored
  // settings.
  Coleccion() = EstadoColeccion{};
  FormMain& w = Load();
  EXPECT_EQ(w.UltimaCarpeta(), work_.path());
  EXPECT_TRUE(w.Menus().zep04->isVisible());
  EXPECT_EQ(Text(w.Menus().mnu_File_Reciente[1]), "Equilibrium.col");
  EXPECT_EQ(Text(w.Menus().mnu_File_Reciente[2]), "Thermochemistry.col");
  EXPECT_FALSE(w.Menus().mnu_File_Reciente[3]->isVisible());
  // The stored entry keeps the full path, while its title keeps only the file name.
  EXPECT_EQ(Stored("Reciente", "Archivo1"), b.string());
  EXPECT_EQ(Stored("Reciente", "Titulo1"), "Equilibrium.col");
  w.mnu_File_Reciente_Click(2);
  EXPECT_EQ(Caption(w), WithFile("Thermochemistry.col"));
}

TEST_F(FormMainTest, OpeningAskedToSaveAndCancelledLeavesEverythingAsItWas) {
  const auto a = WriteCollection("Gases.col", "Gases");
  const auto b = WriteCollection("Acids.col", "Acids");
  FormMain& w = Load({QString::fromStdString(a.string())});
  w.Form_Activate();
  ComponerBloques(0);
  // Cancel at the save question stops before the Open dialog appears.
  messages_->answers = {MsgAnswer::Cancel};
  dialogs_.open_answers.push_back(b);
  w.mnu_File_Open_Click();
  EXPECT_TRUE(dialogs_.asked.empty());
  EXPECT_EQ(Coleccion().ArchivoColeccion, a);
  // No: the other file opens without saving.
  messages_->answers = {MsgAnswer::No};
  w.mnu_File_Open_Click();
  EXPECT_EQ(Coleccion().ArchivoColeccion, b);
}

TEST_F(FormMainTest, StartUpWindowCommandOpensAnExistingFileOnly) {
  const auto file = WriteCollection("Example 1.col", "Example");
  FormMain& w = Load();
  // An OPEN command for a file that does not exist changes nothing and shows no message.
  w.EjecutarComandoInicio("OPEN:" + (work_.path() / "gone.col").string());
  EXPECT_EQ(Caption(w), kTituloApp);
  EXPECT_TRUE(messages_->shown.empty());
  w.EjecutarComandoInicio("OPEN:" + file.string());
  EXPECT_EQ(Caption(w), WithFile("Example 1.col"));
  // A collection opened this way starts with nothing to undo.
  EXPECT_FALSE(Deshacer().HayUndo);
  dialogs_.open_answers.push_back(file);
  // "OPEN?:" asks for the file through the Open dialog.
  w.EjecutarComandoInicio("OPEN?:");
  EXPECT_EQ(dialogs_.asked.size(), 1u);
}

TEST_F(FormMainTest, DroppedFilesOpenTheFirstHereAndStartTheOthers) {
  const auto a = WriteCollection("Gases.col", "Gases");
  FormMain& w = Load();
  // The first file opens in this window. The text file is ignored. The other collection is passed
  // on to be started, and its upper-case ".COL" still counts as a collection.
  w.SoltarArchivos({a, work_.path() / "notes.txt", work_.path() / "Acids.COL"});
  EXPECT_EQ(Caption(w), WithFile("Gases.col"));
  EXPECT_EQ(started_, (std::vector<std::filesystem::path>{work_.path() / "Acids.COL"}));
}

}  // namespace

namespace {

// RunEventsFor keeps processing events for the given time, up to 10 ms per pass, so that pending
// timers can fire.
void RunEventsFor(int ms) {
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// Timer6 shows the start-up window once after the activation and carries
// out its answer; a command line keeps it away.
TEST_F(FormMainTest, TheStartUpWindowComesAfterTheActivationUnlessFilesWereGiven) {
  const auto file = WriteCollection("Example 2.col", "Example");
  int shown = 0;
  auto start_up_window = [&] {
    ++shown;
    VentanaMain().SaltarVentanaInicio = true;  // as the window does when it closes
    return "OPEN:" + file.string();
  };
  // A collection, or several arguments none of which is one: no start-up
  // window either way.
  for (const QStringList& line : {QStringList{QString::fromStdString(file.string())},
                                  QStringList{"/nowhere/a.txt", "/nowhere/b.txt"}}) {
    FormMain& w = Load(line);
    w.ventana_inicio = start_up_window;
    w.Form_Activate();
    RunEventsFor(450);
    EXPECT_EQ(shown, 0) << line.join(' ').toStdString();
    // Each pass resets the shared collection state so the next Load starts empty.
    Coleccion() = EstadoColeccion{};
  }
  Coleccion() = EstadoColeccion{};
  FormMain& w = Load();
  w.ventana_inicio = start_up_window;
  w.Form_Activate();
  // The start-up window never appears during Form_Activate itself, only once events have run.
  EXPECT_EQ(shown, 0);
  RunEventsFor(450);
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(Caption(w), WithFile("Example 2.col"));
  // A second activation does not show the start-up window again.
  w.Form_Activate();
  RunEventsFor(450);
  EXPECT_EQ(shown, 1);
}

}  // namespace
