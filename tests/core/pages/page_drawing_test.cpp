// Composition, pagination and page drawing through the page layout, on the
// fixed-metric recording surface (a character 0.5 em wide, a line 1.125 em
// high), as the page view at zoom 1 and as a printer.
#include "core/pages/page_drawing.h"

#include <gtest/gtest.h>

#include "core/pages/page_composition.h"
#include "core/pages/pagination.h"
#include "core/program/problem_regen.h"
#include "core/program_state.h"
#include "core/texts/common_texts.h"
#include "engine/engine_state.h"
#include "engine/symbols.h"
#include "tests/core/collection/recording_window.h"

namespace {

class PageDrawing : public ::testing::Test {
 protected:
  void SetUp() override {
    HTFC_IniciarSimbolos();
    PaginaHTFC() = HTFC_Pagina{};
    Programa().TituloApp = kTituloApp;
    Comunes().TxtPag = "Pag";
    Comunes().TxtAnswer = "Answer";
    Comunes().TxtAnswers = "Answers";
    Comunes().TxtTallProblem = "Cut off here.";
    Coleccion() = EstadoColeccion{};
    InstalarVentana(&window_);
  }
  void TearDown() override {
    InstalarVentana(nullptr);
    Coleccion() = EstadoColeccion{};
  }

  // `n` problems of `lineas` statement lines and one answer line each.
  void Collection(int n, int32_t pos_sol, int lineas = 1) {
    EstadoColeccion& col = Coleccion();
    col.Cabecera.NProb = n;
    col.Cabecera.PosSol = pos_sol;
    col.Cabecera.Titulo = "Gases";
    for (int i = 0; i < n; ++i) {
      std::string enunciado = "Find the pressure of gas " + std::to_string(i + 1) + ".";
      for (int l = 1; l < lineas; ++l) enunciado += "&LFMore data.";
      col.Problemas[i].Enunciado = enunciado;
      col.Problemas[i].Solucion = "p = 2&.5 atm&LF";
    }
    ComponerBloques(1);
  }

  // The pages of the statement blocks and of the separate answer blocks.
  std::pair<int32_t, int32_t> LastStatementAndFirstAnswerPage() const {
    const EstadoColeccion& col = Coleccion();
    int32_t last_statement = 0, first_answer = 0;
    for (int k = 1; k <= col.NumBloques; ++k) {
      const TBloque& b = col.Bloques[k - 1];
      if (b.Problema > 0) last_statement = b.Pagina;
      if (b.Problema < 0 && first_answer == 0) first_answer = b.Pagina;
    }
    return {last_statement, first_answer};
  }

  void ExpectEveryBlockPlacedInOrder() const {
    const EstadoColeccion& col = Coleccion();
    int32_t previous = 1;
    for (int k = 1; k <= col.NumBloques; ++k) {
      ASSERT_GE(col.Bloques[k - 1].Pagina, previous) << "block " << k;
      previous = col.Bloques[k - 1].Pagina;
    }
    EXPECT_EQ(previous, col.NumPaginas);
  }

  RecordingWindow window_;
};

TEST_F(PageDrawing, EveryAnswerPlacementPaginates) {
  for (int32_t pos_sol : {0, 1, 2, 3}) {
    Collection(80, pos_sol);
    SCOPED_TRACE(pos_sol);
    ExpectEveryBlockPlacedInOrder();
    const auto [statements, answers] = LastStatementAndFirstAnswerPage();
    const EstadoColeccion& col = Coleccion();
    switch (pos_sol) {
      case 0:
      case 1:  // short answers stay with their statements
        EXPECT_EQ(col.NumBloques, 80);
        EXPECT_EQ(answers, 0);
        break;
      case 2:
        EXPECT_EQ(col.NumBloques, 160);
        EXPECT_EQ(answers, statements);  // the answers follow on the same page
        break;
      case 3:
        EXPECT_EQ(col.NumBloques, 160);
        EXPECT_EQ(answers, statements + 1);
        break;
    }
    EXPECT_GE(col.NumPaginas, 2);
    EXPECT_EQ(col.PaginaActual, 1);
  }
}

// The characters drawn on the pages from `desde` on, in order (the layout
// prints them one by one), each page checked to fit.
std::string DrawnFrom(int16_t desde, RecordingWindow& window) {
  EstadoColeccion& col = Coleccion();
  std::string drawn;
  for (int16_t p = desde; p <= col.NumPaginas; ++p) {
    col.PaginaActual = p;
    window.page.ClearLog();
    MostrarPagina();
    EXPECT_GT(PaginaHTFC().HTFC_Marca, 0) << p;
    const std::string& log = window.page.Log();
    for (size_t at = log.find("text "); at != std::string::npos; at = log.find("\ntext ", at + 1)) {
      const size_t open = log.find('"', at), close = log.find('"', open + 1);
      drawn += log.substr(open + 1, close - open - 1);
    }
  }
  return drawn;
}

// A problem taller than a page starts a page and goes on over the next
// ones, cut between its lines, or where it wraps when it is one long
// paragraph: every piece of it is drawn once, no page overflows, and each
// piece's zone leads to the problem's block.
TEST_F(PageDrawing, ABlockTallerThanAPageGoesOnOverTheNextPages) {
  for (const char* separator : {"&LF", " "}) {
    SCOPED_TRACE(separator);
    Coleccion() = EstadoColeccion{};
    EstadoColeccion& col = Coleccion();
    col.Cabecera.NProb = 3;
    for (int i = 0; i < 3; ++i) col.Problemas[i].Enunciado = "Short.";
    const int rows = std::string(separator) == " " ? 2000 : 200;
    for (int l = 0; l < rows; ++l) {
      // "&." is a locale token: the cut is found in the text as written.
      col.Problemas[1].Enunciado += separator + ("row" + std::to_string(10000 + l) + "&.5");
    }
    ComponerBloques(3);
    EXPECT_EQ(col.Bloques[0].Pagina, 1);
    EXPECT_EQ(col.Bloques[1].Pagina, 2);
    ASSERT_GE(col.Bloques[1].Cortes.size(), 3u);
    EXPECT_EQ(col.PaginaActual, col.Bloques[2].Pagina);  // the page of problem 3 is shown
    for (int16_t p = 2; p < col.Bloques[2].Pagina; ++p) {
      col.PaginaActual = p;
      MostrarPagina();
      ASSERT_GE(MarcasPagina().NumZonas, 1);
      EXPECT_EQ(MarcasPagina().ZonaBloque[0], 2) << p;
    }
    const std::string drawn = DrawnFrom(2, window_);
    for (int l = 0; l < rows; ++l) {
      const std::string row = "row" + std::to_string(10000 + l) + ".5";
      const size_t at = drawn.find(row);
      EXPECT_NE(at, std::string::npos) << row;
      EXPECT_EQ(drawn.find(row, at + 1), std::string::npos) << row;
    }
  }
}

// A problem taller than a page (a fraction nested 40 deep, at 24 points)
// is not lost: its page draws it, cut off above the page number at the
// foot, and says so under it, on the view and on paper. No page is blank.
TEST_F(PageDrawing, AProblemTallerThanAPageIsDrawnCutOffAndSaysSo) {
  EstadoColeccion& col = Coleccion();
  col.Cabecera.PosNumPag = 9;  // at the foot, on the right
  col.Cabecera.Titulo = "Fractions";
  col.Cabecera.NProb = 3;
  std::string tall = "x";
  for (int i = 0; i < 40; ++i) tall = "#COC(" + tall + "#N)(y#COC)";
  col.Problemas[0].Enunciado = "Short.";
  col.Problemas[1].Enunciado = "&FS=24:" + tall;
  col.Problemas[2].Enunciado = "Short again.";
  ComponerBloques(1);
  const int16_t tall_page = PaginaDeProblema(2);
  ASSERT_GE(col.NumPaginas, tall_page);
  for (int16_t p = 1; p <= col.NumPaginas; ++p) {
    col.PaginaActual = p;
    window_.page.ClearLog();
    MostrarPagina();
    const std::string log = window_.page.Log();
    const bool cut =
        log.find("\"Cut off here.\" Times New Roman 10 i #FF0000") != std::string::npos;
    EXPECT_EQ(cut, p == tall_page) << p;
    // Each page draws a problem: more than the title's letters and the page number.
    size_t texts = 0;
    for (size_t at = log.find("text "); at != std::string::npos; at = log.find("\ntext ", at + 1))
      ++texts;
    EXPECT_GT(texts, std::string("Fractions").size() + 1) << p;
  }
  // Printed, the page is the same: the fraction, cut off above the number
  // (16837.8 - 907.1 - 247.5 at the foot), and the note in the margin.
  col.PaginaActual = tall_page;
  window_.page.ClearLog();
  MostrarPagina();
  const std::string view = window_.page.Log();
  EXPECT_NE(view.find("clip 0 0 11940 15683\n"), std::string::npos);
  EXPECT_NE(view.find("\"y\""), std::string::npos);
  RecordingSurface printer({11208, 16265, 2.4, true});
  PaginaHTFC().HayImpresora = true;
  EmpezarImpresion(printer, [] {});
  ImprimirPagina(tall_page);
  TerminarImpresion();
  const std::string printed = printer.Log();
  EXPECT_NE(printed.find("clip "), std::string::npos);
  EXPECT_NE(printed.find("\"Cut off here.\""), std::string::npos);
  EXPECT_EQ(PaginaHTFC().HTFC_PieReservado, 0);
}

// Trial pages laid out on the fixed-metric page view, counting the
// characters offered.
struct TrialPages {
  size_t offered = 0;
  ResultadoPagina operator()(const std::string& text) {
    offered += text.size();
    return MaquetarEnVista(text);
  }
};

// A problem hundreds of pages long, as lines and as one paragraph, with the
// markup that reads ahead (constructs, some wider than the page, codes,
// tokens, scripts) everywhere:
// the pagination offers each page only the start of what is left, and the
// pages come out exactly as when every try is offered all of it. In all,
// the layout is offered a few times the text, not the text once a page.
TEST_F(PageDrawing, ATallBlockIsPaginatedFromTheStartOfWhatIsLeft) {
  std::string lines, paragraph;
  for (int i = 0; lines.size() < 300'000; ++i) {
    const std::string piece = "row " + std::to_string(i) + " #SQR(x_" + std::to_string(i % 7) +
                              "#SQR) &FS=" + std::to_string(10 + i % 5) + ":p&.5 &NSM H_2O&_" +
                              "#COC(a#N)(b#COC)&FS=12: " + (i % 13 == 0 ? "&FC=Rojo:red " : "") +
                              (i % 17 == 0 ? "#UDL(" + std::string(400, 'u') + "#UDL) " : "");
    lines += piece + (i % 3 == 0 ? "&LF" : "");
    paragraph += piece;
  }
  TCabecera header;
  header.Titulo = "Tall";
  header.PosNumPag = 1;
  for (const std::string* text : {&lines, &paragraph}) {
    const std::vector<TBloque> blocks = {{MarcaBloque(1) + "Short.&LF", 0, 1, {}},
                                         {MarcaBloque(2) + *text + "&LF", 0, 2, {}},
                                         {MarcaBloque(3) + "Short again.&LF", 0, 3, {}}};
    std::vector<TBloque> whole = blocks;
    TrialPages whole_trials;
    const int32_t pages = AsignarPaginas(whole, header, std::ref(whole_trials), {},
                                         std::numeric_limits<size_t>::max());
    ASSERT_GE(pages, 60);
    for (size_t window : {700, 1800, 3100}) {
      SCOPED_TRACE((text == &lines ? "lines " : "paragraph ") + std::to_string(window));
      std::vector<TBloque> windowed = blocks;
      TrialPages windowed_trials;
      EXPECT_EQ(AsignarPaginas(windowed, header, std::ref(windowed_trials), {}, window), pages);
      for (size_t k = 0; k < windowed.size(); ++k) {
        EXPECT_EQ(windowed[k].Pagina, whole[k].Pagina) << k;
        EXPECT_EQ(windowed[k].Cortes, whole[k].Cortes) << k;
      }
      EXPECT_LT(windowed_trials.offered, 10 * text->size());
    }
  }
}

TEST_F(PageDrawing, PaginationShowsTheWindowAgain) {
  Collection(5, 0);
  const std::vector<std::string> expected = {"shadow 16777215", "view hidden",    "commands on",
                                             "view shown",      "shadow 4210752", "menus shown"};
  EXPECT_EQ(window_.log, expected);
  EXPECT_TRUE(Coleccion().HayCambios);
  EXPECT_FALSE(Coleccion().AppOcupada);
}

TEST_F(PageDrawing, NumberPlaces) {
  const MargenesPagina m{1000, 500, 800, 600};
  struct Case {
    int32_t pos, impreso;
    double x, y;
  };
  // Page 10000 × 20000, number 100 wide and 200 high.
  for (const Case& c : std::vector<Case>{{1, 1, 9400, 800},
                                         {2, 1, 1000, 800},
                                         {3, 1, 5200, 800},
                                         {4, 2, 1000, 800},
                                         {4, 3, 9400, 800},
                                         {5, 2, 9400, 800},
                                         {5, 3, 1000, 800},
                                         {9, 1, 9400, 19200},
                                         {12, 6, 1000, 19200},
                                         {13, 1, 1000, 19200},
                                         {14, 1, 9400, 19200}}) {
    const PosicionNumero p = PosicionNumeroPagina(c.pos, c.impreso, 10000, 20000, m, 100, 200);
    EXPECT_DOUBLE_EQ(p.x, c.x) << c.pos << " " << c.impreso;
    EXPECT_DOUBLE_EQ(p.y, c.y) << c.pos << " " << c.impreso;
  }
}

TEST_F(PageDrawing, ThePageNumberFollowsPagIni) {
  Coleccion().Cabecera.PosNumPag = 12;  // left on even printed numbers, at the bottom
  Coleccion().Cabecera.PagIni = 5;
  Collection(150, 0);
  ASSERT_GE(Coleccion().NumPaginas, 2);
  const auto number_line = [&](int16_t page) {
    Coleccion().PaginaActual = page;
    window_.page.ClearLog();
    MostrarPagina();
    const std::string& log = window_.page.Log();
    const size_t last = log.rfind("text ");
    return log.substr(last, log.find('\n', last) - last);
  };
  // On the A4 sheet: 16837.8 - 907.1 - 247.5 (the number's height at 11
  // points) = 15683; 11905.5 - 907.1 - 110 (its width) = 10888.
  EXPECT_EQ(number_line(1), "text 10888 15683 \"5\" Times New Roman 11 #808080");
  EXPECT_EQ(number_line(2), "text 907 15683 \"6\" Times New Roman 11 #808080");
  EXPECT_EQ(window_.label, "Pag 2/" + std::to_string(Coleccion().NumPaginas));
}

TEST_F(PageDrawing, NothingIsDrawnWithoutProblems) {
  window_.label = "old";
  MostrarPagina();
  EXPECT_EQ(window_.label, "");
  EXPECT_EQ(window_.page.Log(), "");
}

TEST_F(PageDrawing, PrintingEndsEachPageWithoutATrailingSheet) {
  Coleccion().Cabecera.PosNumPag = 3;
  Collection(150, 2);
  const int32_t pages = Coleccion().NumPaginas;
  ASSERT_GE(pages, 3);
  RecordingSurface printer({11208, 16265, 2.4, true});
  PaginaHTFC().HayImpresora = true;
  int sheets = 1;
  EmpezarImpresion(printer, [&] {
    ++sheets;
    printer.ClearLog();
  });
  for (int p = 1; p <= pages; ++p) ImprimirPagina(p);
  TerminarImpresion();
  EXPECT_EQ(sheets, pages);
  // The last sheet: its page number, centred, in black at the printer's margins.
  const std::string& log = printer.Log();
  const std::string number = "\"" + std::to_string(pages) + "\" Times New Roman 11 #000000";
  EXPECT_NE(log.find(number), std::string::npos)
      << log.substr(log.size() > 300 ? log.size() - 300 : 0);
}

// Pages the view filled to the last line fit on the printer too, wherever
// the page number stands: a printed page ends with its last block's line.
TEST_F(PageDrawing, EveryFullPageFitsWhenPrinted) {
  for (int32_t pos : {0, 1, 2, 3, 9, 11}) {
    SCOPED_TRACE(pos);
    Coleccion() = EstadoColeccion{};
    Coleccion().Cabecera.PosNumPag = pos;
    Collection(150, 1);
    const int32_t pages = Coleccion().NumPaginas;
    ASSERT_GE(pages, 3);
    RecordingSurface printer({11208, 16265, 2.4, true});
    PaginaHTFC().HayImpresora = true;
    EmpezarImpresion(printer, [] {});
    for (int p = 1; p <= pages; ++p) {
      ImprimirPagina(p);
      EXPECT_GT(PaginaHTFC().HTFC_Marca, 0) << "page " << p;
    }
    TerminarImpresion();
  }
}

TEST_F(PageDrawing, RegeneratingAProblemRecomposesAndForgetsTheFile) {
  Collection(2, 0);
  EstadoColeccion& col = Coleccion();
  col.ArchivoColeccion = "/work/Gases.COL";
  col.HayCambios = false;
  col.Problemas[1].Modulo = "NO_SUCH_MODULE";
  window_.log.clear();
  RegenerarProblema(col.Problemas[1], 2, true);
  EXPECT_TRUE(col.Problemas[1].Enunciado.starts_with("<ERROR: Cannot re-create the problem.>"));
  EXPECT_EQ(col.Problemas[1].Solucion, "<ERROR>&LF");
  EXPECT_NE(col.Bloques[1].Texto.find("Cannot re-create"), std::string::npos);
  EXPECT_TRUE(col.ArchivoColeccion.empty());
  EXPECT_TRUE(col.HayCambios);
  EXPECT_TRUE(window_.Did("caption Tembrolux - Quillomar - Chemistry"));
  EXPECT_EQ(window_.log.front(), "shadow 16777215");

  window_.log.clear();
  RegenerarProblema(col.Problemas[0], 1, false);  // the caller recomposes later
  EXPECT_EQ(window_.log,
            (std::vector<std::string>{"shadow 16777215", "view hidden", "commands off"}));
}

}  // namespace
