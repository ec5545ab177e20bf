// The Collection menu's answer placement and the properties and options
// commands, with the options window replaced by a recorder. Pages are
// compared by the text printed on them.
#include <gtest/gtest.h>

#include <regex>
#include <sstream>

#include "core/pages/page_composition.h"
#include "core/pages/page_drawing.h"
#include "engine/recording_surface.h"
#include "tests/ui/main/editing_fixture.h"

namespace {

class CollectionCommands : public EditingTest {
 protected:
  // `n` problems whose statements read "Sk" and answers "Ak".
  FormMain& Marked(int n) {
    FormMain& w = WithProblems(n);
    for (int k = 1; k <= n; ++k) {
      Coleccion().Problema(k).Enunciado = "S" + std::to_string(k) + "&LF";
      Coleccion().Problema(k).Solucion = "A" + std::to_string(k) + "&LF";
    }
    ComponerBloques(0);
    Coleccion().HayCambios = false;
    return w;
  }
  // The text printed on each page: its characters in drawing order, a new
  // line wherever the baseline changes.
  static std::vector<std::string> PrintedText() {
    RecordingSurface printer({11208, 16265, 2.4, true});
    PaginaHTFC().HayImpresora = true;
    std::vector<std::string> pages(1);
    const auto take = [&] {
      static const std::regex character("^text \\S+ (\\S+) \"(.*)\" ");
      std::istringstream lines(printer.Log());
      std::string y_before;
      for (std::string line; std::getline(lines, line);) {
        std::smatch m;
        if (!std::regex_search(line, m, character)) continue;
        if (m[1] != y_before && !pages.back().empty()) pages.back() += "\n";
        y_before = m[1];
        pages.back() += m[2];
      }
      printer.ClearLog();
    };
    EmpezarImpresion(printer, [&] {
      take();
      pages.emplace_back();
    });
    for (int p = 1; p <= Coleccion().NumPaginas; ++p) ImprimirPagina(p);
    take();
    TerminarImpresion();
    return pages;
  }
  // The statement and answer marks ("S3", "A3") printed on each page.
  static std::vector<std::vector<std::string>> PrintedPages() {
    std::vector<std::vector<std::string>> marks;
    static const std::regex mark("\\b[SA][0-9]+\\b");
    for (const std::string& page : PrintedText()) {
      marks.emplace_back();
      for (auto i = std::sregex_iterator(page.begin(), page.end(), mark);
           i != std::sregex_iterator(); ++i) {
        marks.back().push_back(i->str());
      }
    }
    return marks;
  }
  using Pages = std::vector<std::vector<std::string>>;
};

TEST_F(CollectionCommands, EachAnswerPlacementPrintsAsItSays) {
  FormMain& w = Marked(3);
  const MenusPrincipales& m = w.Menus();
  struct Case {
    int pos_sol;
    QAction* item;
    Pages pages;
  };
  const Case cases[] = {
      {0, m.mnu_COLEC_SinSol, {{"S1", "S2", "S3"}}},
      {2, m.mnu_COLEC_SolJuntasFinal, {{"S1", "S2", "S3", "A1", "A2", "A3"}}},
      {3, m.mnu_COLEC_SolPagAparte, {{"S1", "S2", "S3"}, {"A1", "A2", "A3"}}},
      {1, m.mnu_COLEC_SolDespPro, {{"S1", "A1", "S2", "A2", "S3", "A3"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pos_sol);
    c.item->trigger();
    EXPECT_EQ(Coleccion().Cabecera.PosSol, c.pos_sol);
    EXPECT_TRUE(c.item->isChecked());
    EXPECT_EQ(PrintedPages(), c.pages);
    EXPECT_TRUE(Coleccion().HayCambios);
  }
}

TEST_F(CollectionCommands, UndoBringsThePlacementBackAndTheSameChoiceSetsNoUndoPoint) {
  FormMain& w = Marked(60);
  const MenusPrincipales& m = w.Menus();
  ASSERT_EQ(Coleccion().Cabecera.PosSol, 1);
  ASSERT_GE(Coleccion().NumPaginas, 3);
  w.ImgRPage_Click();
  ASSERT_EQ(Coleccion().PaginaActual, 2);
  w.mnu_COLEC_SolJuntasFinal_Click();
  EXPECT_EQ(Coleccion().PaginaActual, 2);  // still there after the new layout
  EXPECT_EQ(FromQString(m.mnu_Edicion_Undo->text()), "Undo All answers at the end");
  w.mnu_COLEC_SolJuntasFinal_Click();  // already so: nothing
  EXPECT_EQ(FromQString(m.mnu_Edicion_Undo->text()), "Undo All answers at the end");
  EXPECT_TRUE(m.mnu_COLEC_SolJuntasFinal->isChecked());
  w.mnu_Edicion_Undo_Click();
  EXPECT_EQ(Coleccion().Cabecera.PosSol, 1);
  EXPECT_TRUE(m.mnu_COLEC_SolDespPro->isChecked());
  EXPECT_FALSE(m.mnu_COLEC_SolJuntasFinal->isChecked());
  EXPECT_EQ(PrintedPages().front().at(1), "A1");
}

TEST_F(CollectionCommands, PropertiesSetAnUndoPointOnlyWhenAcceptedWithAChange) {
  FormMain& w = Marked(2);
  const MenusPrincipales& m = w.Menus();
  w.mnu_COLEC_Prop_Click();  // no options window yet: nothing
  std::vector<bool> opened;
  std::function<bool()> edit;
  w.opciones = [&](bool program) {
    opened.push_back(program);
    return edit();
  };
  w.mnu_COLEC_SolJuntasFinal_Click();
  const TCabecera before = Coleccion().Cabecera;

  // Cancelled after a change: the header back, the earlier undo point kept.
  edit = [] {
    Coleccion().Cabecera.Titulo = "Changed and cancelled";
    return false;
  };
  w.mnu_COLEC_Prop_Click();
  EXPECT_TRUE(Coleccion().Cabecera == before);
  EXPECT_EQ(FromQString(m.mnu_Edicion_Undo->text()), "Undo All answers at the end");

  // Accepted without a change: still the earlier undo point.
  edit = [] { return true; };
  w.mnu_setup_Colecc_Click();
  EXPECT_EQ(FromQString(m.mnu_Edicion_Undo->text()), "Undo All answers at the end");

  // Accepted with a new title: the page shows it, Undo puts the old one back.
  edit = [] {
    Coleccion().Cabecera.Titulo = "Ideal gases";
    return true;
  };
  w.mnu_COLEC_Prop_Click();
  EXPECT_EQ(opened, (std::vector<bool>{false, false, false}));
  EXPECT_EQ(FromQString(m.mnu_Edicion_Undo->text()), "Undo Collection properties");
  EXPECT_NE(PrintedText().front().find("Ideal gases"), std::string::npos);
  w.mnu_Edicion_Undo_Click();
  EXPECT_TRUE(Coleccion().Cabecera == before);
}

TEST_F(CollectionCommands, ProgramOptionsRedrawOnlyWhenAcceptedAndSetNoUndoPoint) {
  FormMain& w = Marked(2);
  bool accept = false;
  w.opciones = [&](bool program) {
    EXPECT_TRUE(program);
    Coleccion().Bloques[0].Texto = "stale";
    return accept;
  };
  w.mnu_setup_App_Click();  // closed with the close box
  EXPECT_EQ(Coleccion().Bloques[0].Texto, "stale");
  accept = true;
  w.mnu_setup_App_Click();
  EXPECT_NE(Coleccion().Bloques[0].Texto, "stale");
  EXPECT_FALSE(w.Menus().mnu_Edicion_Undo->isEnabled());
}

}  // namespace
