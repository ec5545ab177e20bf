// File > Print on the main window: the sheets of one job, the window while
// the run draws them and afterwards, stopping, and printer failures.
#include <QMenu>
#include <QPdfWriter>
#include <QProgressDialog>

#include "engine/engine_state.h"
#include "platform/qt/page_render.h"
#include "platform/qt/painter_surface.h"
#include "tests/support/pdf_streams.h"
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

TEST(PageList, PagesThatWentOutAreListedOnceInRuns) {
  EXPECT_EQ(ListaPaginas({2, 5, 2, 5}), "2, 5");
  EXPECT_EQ(ListaPaginas({3, 1, 2, 7, 9, 8, 12}), "1-3, 7-9, 12");
  EXPECT_EQ(ListaPaginas({}), "");
}

}  // namespace
