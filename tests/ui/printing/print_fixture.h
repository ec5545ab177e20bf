#pragma once
// The main window with the print command installed, the print dialog's
// language file beside the main window's, and collections whose every
// problem fills a page of its own, marked with a word that names it.

#include <QPrinterInfo>
#include <cstdlib>
#include <sstream>

#include "core/collection/collection_format.h"
#include "tests/ui/main/form_main_fixture.h"
#include "ui/main/page_area.h"
#include "ui/printing/frm_imprimir.h"
#include "ui/printing/print_command.h"

// The word on page p of a collection from PagedCollection: "Sheet" and a
// letter, which the PDF text reader finds whole.
inline std::string PageWord(int p) {
  return std::string("Sheet") + static_cast<char>('A' + p - 1);
}

// The text of every page of a PDF file, as poppler's pdftotext reads it.
inline std::vector<std::string> PdfPageTexts(const std::filesystem::path& pdf,
                                             const std::filesystem::path& work) {
  const auto text = work / "pdftext.txt";
  const std::string command =
      "pdftotext -layout \"" + pdf.string() + "\" \"" + text.string() + "\" > /dev/null 2>&1";
  if (std::system(command.c_str()) != 0) return {};
  std::vector<std::string> pages;
  std::stringstream all(files::ReadWholeFile(text).value_or(""));
  std::string page;
  while (std::getline(all, page, '\f')) pages.push_back(page);
  if (!pages.empty() && pages.back().find_first_not_of(" \r\n") == std::string::npos)
    pages.pop_back();
  return pages;
}

// The pages of a PDF by the word each holds: "2 5 2 5".
inline std::string PdfPageWords(const std::filesystem::path& pdf, const std::filesystem::path& work,
                                int collection_pages) {
  std::string order;
  for (const std::string& text : PdfPageTexts(pdf, work)) {
    int found = 0;
    for (int p = 1; p <= collection_pages; ++p)
      if (text.find(PageWord(p)) != std::string::npos) found = p;
    order += (order.empty() ? "" : " ") + std::to_string(found);
  }
  return order;
}

class PrintTest : public FormMainTest {
 protected:
  void SetUp() override {
    FormMainTest::SetUp();
    program_.Write("lang/ENG_WIN_PRI.lmo",
                   *files::ReadWholeFile(testing_support::SourceFolder() / "lang/ENG_WIN_PRI.lmo"));
    IdiomaPRI() = TablaIdioma("PRI");
    Impresion() = AjustesImpresion{};
  }
  void TearDown() override {
    Impresion() = AjustesImpresion{};
    FormMainTest::TearDown();
  }

  // A collection of `pages` problems, each too tall to share a page.
  std::filesystem::path PagedCollection(int pages, const std::string& name = "Paged.col") {
    TCabecera c;
    c.Titulo = "Redox";
    c.PosNumPag = 11;
    c.NProb = pages;
    std::vector<TProblema> problems(static_cast<size_t>(pages));
    for (int i = 0; i < pages; ++i) {
      TProblema& p = problems[static_cast<size_t>(i)];
      p.Modulo = "ANEU_QUIM_RDX";
      p.NumTipo = 1;
      p.Enunciado = PageWord(i + 1) + ": balance in acid medium:";
      for (int line = 1; line <= 32; ++line)
        p.Enunciado += "&LF" + std::to_string(line) + ") MnO_4^- + Fe^2+ &rarr Mn^2+ + Fe^3+";
    }
    const std::string bytes = EscribirBytesColeccion(c, problems, [](const std::string&) {
                                return ImagenBuscada{};
                              }).Bytes;
    return work_.Write(name, bytes);
  }
  // The main window showing a paged collection, with the print command.
  FormMain& ShownWith(int pages) {
    FormMain& w = Shown();
    command_ = std::make_unique<ComandoImprimir>(w);
    w.imprimir = [this] { command_->Ejecutar(); };
    EXPECT_TRUE(AbrirColeccion(PagedCollection(pages)));
    EXPECT_EQ(Coleccion().NumPaginas, pages);
    return w;
  }
  // The dialog's answer without showing it: a PDF file, these pages.
  void AnswerDialog(const std::filesystem::path& pdf, const std::string& ranges, int copies,
                    bool collate) {
    command_->mostrar_dialogo = [=] {
      AjustesImpresion& a = Impresion();
      a.Impresora = DestinoImpresion{true, {}, pdf};
      const SeleccionPaginas s =
          CalcularPaginas(ranges.empty() ? EleccionPaginas::Todas : EleccionPaginas::Intervalos,
                          ranges, 1, UltimaPaginaElegible(Coleccion().NumPaginas));
      ASSERT_EQ(s.fallo, FalloPaginas::Ninguno);
      a.PaginasAImprimir = s.paginas;
      a.NumCopias = copies;
      a.Intercalar = collate;
      a.ImpresionAceptada = true;
    };
  }

  // The page view at half size on `page`, as drawn before a run.
  QImage ViewAtHalfOn(FormMain& w, int16_t page) {
    w.mnu_setup_zoom50_Click();
    Coleccion().PaginaActual = page;
    w.DibujarPaginaActual();
    return w.Area().Imagen().copy();
  }
  // The program's print job, counted in `jobs`.
  static auto CountedJobs(int& jobs) {
    return [&jobs](const DestinoImpresion& to, const std::string& name) {
      ++jobs;
      return CrearTrabajoImpresion(to, name);
    };
  }

  std::unique_ptr<ComandoImprimir> command_;
};
