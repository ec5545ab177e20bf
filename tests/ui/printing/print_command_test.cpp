// File > Print on the main window: the sheets of one job, the window while
// the run draws them and afterwards, stopping, and printer failures.
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPdfWriter>
#include <QProgressDialog>
#include <QTest>
#include <QTimer>
#include <cerrno>
#include <cstring>
#include <functional>
#include <set>

#include "engine/engine_state.h"
#include "platform/qt/page_render.h"
#include "platform/qt/painter_surface.h"
#include "tests/support/pdf_streams.h"
#include "tests/support/small_disk.h"
#include "tests/ui/printing/print_fixture.h"
#include "ui/main/page_area.h"
#include "ui/main/page_box.h"
#include "ui/main/tool_bar.h"
#include "ui/main/tool_button.h"

namespace {

TEST_F(PrintTest, CopiesAreSetsWhenCollatedAndRepeatedPagesOtherwise) {
  ShownWith(6);
  const auto collated = work_.path() / "collated.pdf";
  AnswerDialog(collated, "2, 5", 2, true);
  window_->Menus().mnu_File_Print->trigger();
  EXPECT_EQ(PdfPageWords(collated, work_.path(), 6), "2 5 2 5");

  const auto uncollated = work_.path() / "uncollated.pdf";
  AnswerDialog(uncollated, "5,2", 3, false);
  window_->Menus().mnu_File_Print->trigger();
  EXPECT_EQ(PdfPageWords(uncollated, work_.path(), 6), "2 2 2 5 5 5");
  EXPECT_TRUE(messages_->shown.empty());
}

TEST_F(PrintTest, APdfFileHoldsTheSamePagesAsTheDeveloperTool) {
  ShownWith(3);
  const auto printed = work_.path() / "printed.pdf";
  AnswerDialog(printed, "", 1, true);
  window_->Menus().mnu_File_Print->trigger();

  const auto out = work_.path() / "tool";
  const std::string command = "\"" + (testing_support::ProgramFolder() / "qcdev").string() +
                              "\" pages \"" + PagedCollection(3, "Tool.col").string() + "\" \"" +
                              out.string() + "\" --pdf > /dev/null 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0);
  const std::vector<std::string> expected = PdfPageTexts(out / "pages.pdf", work_.path());
  ASSERT_EQ(expected.size(), 3u);
  EXPECT_EQ(PdfPageTexts(printed, work_.path()), expected);
  // Both carry their text compactly, not a glyph at a time as Qt writes it.
  for (const auto& pdf : {printed, out / "pages.pdf"}) {
    const std::string streams = testing_support::PdfStreams(*files::ReadWholeFile(pdf));
    EXPECT_NE(streams.find("TJ\n"), std::string::npos) << pdf;
    EXPECT_EQ(streams.find(" Td <"), std::string::npos) << pdf;
  }
}

TEST_F(PrintTest, TheRunHoldsTheWindowAndPutsTheViewBackAfterwards) {
  FormMain& w = ShownWith(4);
  const QImage before = ViewAtHalfOn(w, 3);
  AnswerDialog(work_.path() / "held.pdf", "1-2", 1, true);
  std::vector<std::string> seen;
  // The tool bar looks off as well: every button shown paints its
  // disabled picture.
  const auto toolbar_looks_on = [&] {
    BarraHerramientas& bar = w.Area().tbToolbar1();
    for (int i = 0; i < BarraHerramientas::kBotones; ++i) {
      BotonHerramienta& b = bar.PicToolB(i);
      if (b.isVisible() && b.grab().toImage() != b.ImgDISAB().toImage()) return true;
    }
    return false;
  };
  command_->tras_hoja = [&](int32_t page) {
    const MenusPrincipales& m = w.Menus();
    const auto* progress = w.findChild<QProgressDialog*>();
    seen.push_back(
        std::to_string(page) + (Coleccion().AppOcupada ? " busy" : "") +
        (w.Area().tbToolbar1().isEnabled() || toolbar_looks_on() ? " toolbar" : "") +
        (m.mnu_File->menuAction()->isEnabled() ? " file" : "") +
        (m.mnu_Edicion->menuAction()->isEnabled() ? " edit" : "") +
        (m.mnu_COLEC->menuAction()->isEnabled() ? " collection" : "") +
        (m.mnu_Help->menuAction()->isEnabled() ? " help" : "") +
        (w.Area().ImgLPage().isEnabled() || w.Area().ImgRPage().isEnabled() ? " arrows" : "") +
        (m.mnu_setup->menuAction()->isEnabled() ? " setup" : "") +
        (progress && progress->isVisible() ? " progress" : "") + " page " +
        std::to_string(Coleccion().PaginaActual));
  };
  w.Menus().mnu_File_Print->trigger();
  EXPECT_EQ(seen, (std::vector<std::string>{"1 busy setup progress page 1",
                                            "2 busy setup progress page 2"}));
  EXPECT_FALSE(Coleccion().AppOcupada);
  EXPECT_EQ(Coleccion().PaginaActual, 3);
  EXPECT_DOUBLE_EQ(PaginaHTFC().Zoom, 0.5);
  EXPECT_TRUE(w.Area().tbToolbar1().isEnabled());
  EXPECT_TRUE(toolbar_looks_on());
  EXPECT_TRUE(w.Menus().mnu_Edicion->menuAction()->isEnabled());
  EXPECT_TRUE(w.Area().ImgRPage().isEnabled());
  EXPECT_EQ(w.Area().Imagen(), before);
  EXPECT_EQ(w.findChild<QProgressDialog*>(), nullptr);
}

// "9" on a 3-page collection names no page of it: no job at all (not even a
// blank sheet), a word to the teacher, and the view as it was.
TEST_F(PrintTest, APageChoiceOutsideTheCollectionStartsNoJobAndSaysSo) {
  FormMain& w = ShownWith(3);
  const QImage before = ViewAtHalfOn(w, 2);
  const auto pdf = work_.path() / "nothing.pdf";
  AnswerDialog(pdf, "9", 2, false);
  int jobs = 0;
  command_->crear_trabajo = CountedJobs(jobs);
  w.Menus().mnu_File_Print->trigger();
  EXPECT_EQ(jobs, 0);
  EXPECT_FALSE(std::filesystem::exists(pdf));
  ASSERT_EQ(messages_->shown.size(), 1u);
  EXPECT_EQ(messages_->shown[0].text,
            "None of the chosen pages is in this collection (it has 3 pages): nothing was "
            "printed.");
  EXPECT_EQ(messages_->shown[0].icon, MsgIcon::Exclamation);
  EXPECT_FALSE(Coleccion().AppOcupada);
  EXPECT_EQ(Coleccion().PaginaActual, 2);
  EXPECT_DOUBLE_EQ(PaginaHTFC().Zoom, 0.5);
  EXPECT_TRUE(w.Area().tbToolbar1().isEnabled());
  EXPECT_TRUE(w.Menus().mnu_File->menuAction()->isEnabled());
  EXPECT_EQ(w.Area().Imagen(), before);
}

TEST_F(PrintTest, CancelGivesTheWholeJobUpAndSaysSo) {
  ShownWith(4);
  const auto pdf = work_.path() / "stopped.pdf";
  AnswerDialog(pdf, "", 1, true);
  int sheets = 0;
  command_->tras_hoja = [&](int32_t) {
    ++sheets;
    command_->Cancelar();
  };
  window_->Menus().mnu_File_Print->trigger();
  EXPECT_EQ(sheets, 1);
  EXPECT_FALSE(std::filesystem::exists(pdf)) << "the sheet drawn before Cancel went out";
  ASSERT_EQ(messages_->shown.size(), 1u);
  EXPECT_EQ(messages_->shown[0].text, "Printing was cancelled: nothing was printed.");
  EXPECT_FALSE(Coleccion().AppOcupada);
  EXPECT_TRUE(window_->Area().tbToolbar1().isEnabled());
}

// A printer that fails when it is asked for sheet `fails_at` (0: as the
// job starts; -1: as it ends).
class FailingJob : public TrabajoImpresion {
 public:
  FailingJob(const std::filesystem::path& pdf, int fails_at)
      : writer_(QString::fromStdString(pdf.string())), surface_(&writer_), fails_at_(fails_at) {}
  Surface* Superficie() override { return fails_at_ == 0 ? nullptr : &surface_; }
  bool NuevaHoja() override {
    failed_ = failed_ || ++sheet_ + 1 == fails_at_;
    if (!failed_) surface_.NewPage();
    return !failed_;
  }
  bool Terminar() override {
    surface_.EndDoc();
    failed_ = failed_ || fails_at_ == -1;
    return !failed_;
  }
  void Abortar() override { surface_.EndDoc(); }
  bool Fallo() const override { return failed_; }

 private:
  QPdfWriter writer_;
  PagedSurface surface_;
  int fails_at_;
  int sheet_ = 0;
  bool failed_ = false;
};

TEST_F(PrintTest, APrinterFailureIsReportedWithThePagesThatWentOut) {
  ShownWith(6);
  struct Case {
    int fails_at;
    std::string last_line;
  } cases[] = {
      {3, "Pages sent to the printer before the error: 2, 5"},
      {0, "No page reached the printer."},
      {-1, "No page reached the printer."},
  };
  for (const Case& c : cases) {
    messages_->shown.clear();
    AnswerDialog(work_.path() / "unused.pdf", "2,5,6", 1, true);
    command_->crear_trabajo = [&](const DestinoImpresion&, const std::string&) {
      return std::make_unique<FailingJob>(work_.path() / "failing.pdf", c.fails_at);
    };
    window_->Menus().mnu_File_Print->trigger();
    ASSERT_EQ(messages_->shown.size(), 1u) << c.fails_at;
    EXPECT_EQ(messages_->shown[0].text,
              "The printer reported an error and the print job was stopped.\r\n" + c.last_line);
    EXPECT_EQ(messages_->shown[0].icon, MsgIcon::Exclamation);
    EXPECT_FALSE(Coleccion().AppOcupada);
    EXPECT_TRUE(window_->Area().tbToolbar1().isEnabled());
  }
}

TEST_F(PrintTest, NothingToPrintOrACancelledDialogPrintsNothing) {
  FormMain& w = Shown();
  command_ = std::make_unique<ComandoImprimir>(w);
  int dialogs = 0, jobs = 0;
  command_->mostrar_dialogo = [&] { ++dialogs; };
  command_->crear_trabajo = [&](const DestinoImpresion&, const std::string&) {
    ++jobs;
    return std::unique_ptr<TrabajoImpresion>();
  };
  command_->Ejecutar();  // no collection
  EXPECT_EQ(dialogs, 0);
  EXPECT_TRUE(VentanaMain().SaltarVentanaInicio);

  ASSERT_TRUE(AbrirColeccion(PagedCollection(2)));
  Coleccion().AppOcupada = true;
  command_->Ejecutar();
  EXPECT_EQ(dialogs, 0);
  Coleccion().AppOcupada = false;

  // Cancelled after choosing the PDF file: the button's tooltip names it.
  command_->mostrar_dialogo = [&] {
    ++dialogs;
    Impresion().Impresora = DestinoImpresion{true, {}, {}};
    Impresion().ImpresionAceptada = false;
  };
  command_->Ejecutar();
  EXPECT_EQ(dialogs, 1);
  EXPECT_EQ(jobs, 0);
  EXPECT_EQ(w.Textos().TooltipBoton[9], "Print (PDF file)");
}

// The print dialog as File > Print shows it, on a collection of `pages`
// pages, with the PDF file chosen and given as `pdf`; `fill` sets the rest
// as the teacher would before pressing Print.
void PrintToPdfThroughTheDialog(FormMain& w, ComandoImprimir& command, RecordingDialogs& dialogs,
                                int pages, const std::filesystem::path& pdf,
                                std::function<void(frmImprimir&)> fill) {
  command.mostrar_dialogo = [&w, &dialogs, pages, pdf, fill] {
    frmImprimir d(&w, UltimaPaginaElegible(pages), 1, pages);
    const int file = d.Combo1().count() - 1;
    d.Combo1().setCurrentIndex(file);
    Q_EMIT d.Combo1().activated(file);
    if (fill) fill(d);
    dialogs.save_answers.push_back(pdf);  // an existing file: "replace it?" answered Yes
    d.cmdImprimir_Click();
  };
}

// Two copies of pages 2-3, collated, typed as a teacher types them into the
// copies box: four sheets, whether the 1 was deleted or chosen with Ctrl+A.
TEST_F(PrintTest, CopiesTypedIntoTheBoxPrintThatManySets) {
  FormMain& w = ShownWith(6);
  const std::function<void(QLineEdit&)> ways[] = {
      [](QLineEdit& copies) {
        copies.end(false);
        QTest::keyClick(&copies, Qt::Key_Backspace);
      },
      [](QLineEdit& copies) { QTest::keyClick(&copies, Qt::Key_A, Qt::ControlModifier); },
  };
  for (const auto& clear : ways) {
    const auto pdf = work_.path() / "copies.pdf";
    PrintToPdfThroughTheDialog(w, *command_, dialogs_, 6, pdf, [&](frmImprimir& d) {
      clear(d.Text1());
      QTest::keyClicks(&d.Text1(), "2");
      d.Text2().setText("2-3");
    });
    w.Menus().mnu_File_Print->trigger();
    EXPECT_EQ(PdfPageWords(pdf, work_.path(), 6), "2 3 2 3");
    EXPECT_TRUE(messages_->shown.empty());
  }
}

// File > Print with "9" on a 3-page collection, the dialog the command
// shows: refused there, before any PDF file is asked for.
TEST_F(PrintTest, TheCommandsDialogRefusesPagesTheCollectionLacksBeforeAskingForAFile) {
  FormMain& w = ShownWith(3);
  command_ = std::make_unique<ComandoImprimir>(w);  // its own dialog
  Impresion().Impresora = DestinoImpresion{true, {}, {}};
  bool seen = false;
  QTimer::singleShot(0, [&] {
    auto* d = dynamic_cast<frmImprimir*>(QApplication::activeModalWidget());
    ASSERT_NE(d, nullptr);
    seen = true;
    d->Text2().setText("9");
    d->cmdImprimir_Click();
    d->CmdCancelar_Click();
  });
  command_->Ejecutar();
  EXPECT_TRUE(seen);
  EXPECT_TRUE(dialogs_.asked.empty());
  ASSERT_EQ(messages_->shown.size(), 1u);
  EXPECT_EQ(messages_->shown[0].text,
            "None of the chosen pages is in this collection (it has 3 pages): nothing was "
            "printed.");
}

// A PDF file onto a disk without room enough for it, through File > Print
// and its dialog: the teacher is told the disk is full; the PDF file of
// that name printed before, which the new one was to replace, stays whole;
// nothing else is left on the disk, not even an empty file. Given room, the
// same print comes out whole.
TEST_F(PrintTest, APdfFileOnAFullDiskKeepsTheOldFileAndSaysTheDiskIsFull) {
  if (testing_support::RanAgainAsNamespaceRoot()) return;
  const testing_support::SmallDisk disk(work_.path() / "disk", 1024);
  if (!disk.ok()) GTEST_SKIP() << "no small disk here: " << disk.reason();
  FormMain& w = ShownWith(6);
  const auto old = disk.path() / "Paged.pdf";
  const std::string old_bytes = "%PDF-1.4 the sheets printed last week";
  ASSERT_TRUE(files::WriteFileAtomic(old, old_bytes));
  const auto listing = [&] {
    std::set<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(disk.path()))
      names.insert(e.path().filename().string());
    return names;
  };
  struct Case {
    std::uintmax_t room;
    std::filesystem::path pdf;
  } cases[] = {{16 * 1024, old}, {0, old}, {0, disk.path() / "New.pdf"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.room) + " " + c.pdf.filename().string());
    messages_->shown.clear();
    disk.Fill(c.room);
    PrintToPdfThroughTheDialog(w, *command_, dialogs_, 6, c.pdf, {});
    w.Menus().mnu_File_Print->trigger();
    ASSERT_EQ(messages_->shown.size(), 1u);
    EXPECT_EQ(messages_->shown[0].text,
              "The PDF file " + c.pdf.string() +
                  " could not be written: the disk is full. Nothing was printed; a file of that "
                  "name from before is kept as it was.");
    EXPECT_EQ(files::ReadWholeFile(old), old_bytes);
    EXPECT_EQ(listing(), (std::set<std::string>{"Paged.pdf", "filler"}));
    EXPECT_FALSE(Coleccion().AppOcupada);
  }

  std::filesystem::remove(disk.path() / "filler");
  messages_->shown.clear();
  PrintToPdfThroughTheDialog(w, *command_, dialogs_, 6, old, {});
  w.Menus().mnu_File_Print->trigger();
  EXPECT_TRUE(messages_->shown.empty());
  EXPECT_EQ(PdfPageWords(old, work_.path(), 6), "1 2 3 4 5 6");
  EXPECT_EQ(listing(), (std::set<std::string>{"Paged.pdf"}));
}

// Any other failure to write the PDF file is told with the system's own
// words: here a folder that is gone by the time the file is written.
TEST_F(PrintTest, APdfFileThatCannotBeWrittenIsToldWithTheSystemsReason) {
  FormMain& w = ShownWith(2);
  const auto pdf = work_.path() / "gone" / "Paged.pdf";
  PrintToPdfThroughTheDialog(w, *command_, dialogs_, 2, pdf, {});
  w.Menus().mnu_File_Print->trigger();
  ASSERT_EQ(messages_->shown.size(), 1u);
  EXPECT_EQ(messages_->shown[0].text,
            "The PDF file " + pdf.string() + " could not be written: " + std::strerror(ENOENT) +
                ". Nothing was printed; a file of that name from before is kept as it was.");
  EXPECT_FALSE(std::filesystem::exists(pdf.parent_path()));
}

// A print on a printer goes through a temporary PDF file of the job: where
// that file does not fit, no cut-off file reaches the queue, and the
// teacher is told why in words of their own (the temporary folder only as
// a detail, not a file they never chose); by then nothing is left behind.
TEST_F(PrintTest, APrintJobWhoseFileDoesNotFitNeverReachesTheQueue) {
  if (testing_support::RanAgainAsNamespaceRoot()) return;
  const testing_support::SmallDisk disk(work_.path() / "disk", 64);
  if (!disk.ok()) GTEST_SKIP() << "no small disk here: " << disk.reason();
  ShownWith(4);
  disk.Fill(8 * 1024);
  // What the disk holds while the message is open.
  struct Watching : RecordingMessages {
    MsgAnswer Show(const std::string& text, MsgButtons buttons, MsgIcon icon,
                   const std::string& title) override {
      files_then.emplace_back();
      for (const auto& f : std::filesystem::directory_iterator(folder))
        files_then.back().insert(f.path().filename().string());
      return RecordingMessages::Show(text, buttons, icon, title);
    }
    std::filesystem::path folder;
    std::vector<std::set<std::string>> files_then;
  } watching;
  watching.folder = disk.path();
  MessageSink* const recording = Platform().messages;
  Platform().messages = &watching;
  const QByteArray tmpdir = qgetenv("TMPDIR");
  qputenv("TMPDIR", QByteArray::fromStdString(disk.path().string()));
  command_->mostrar_dialogo = [] {
    AjustesImpresion& a = Impresion();
    a.Impresora = DestinoImpresion{false, "QuillomarNoSuchQueue", {}};
    a.PaginasAImprimir = CalcularPaginas(EleccionPaginas::Todas, "", 1).paginas;
    a.NumCopias = 1;
    a.ImpresionAceptada = true;
  };
  window_->Menus().mnu_File_Print->trigger();
  qputenv("TMPDIR", tmpdir);
  Platform().messages = recording;
  ASSERT_EQ(watching.shown.size(), 1u);
  EXPECT_EQ(watching.shown[0].text,
            "The print job could not be prepared because the disk that holds the temporary "
            "files is full. No page reached the printer.\r\n\r\nDetails: The temporary files go "
            "into " +
                disk.path().string() + ".");
  // Only the disk's own filler, then and now.
  EXPECT_EQ(watching.files_then[0].size(), 1u);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(disk.path()), {}), 1);
}

TEST(PageList, PagesThatWentOutAreListedOnceInRuns) {
  EXPECT_EQ(ListaPaginas({2, 5, 2, 5}), "2, 5");
  EXPECT_EQ(ListaPaginas({3, 1, 2, 7, 9, 8, 12}), "1-3, 7-9, 12");
  EXPECT_EQ(ListaPaginas({}), "");
}

}  // namespace
