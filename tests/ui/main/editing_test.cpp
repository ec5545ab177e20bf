// The commands that change the open collection: New from the wizard's
// tree, Regenerate, the Edit menu's problem commands, and Undo and Redo
// over them, with the menus and buttons they leave.
#include <gtest/gtest.h>

#include <QMenu>
#include <functional>
#include <set>

#include "core/collection/collection_creation.h"
#include "core/collection/picture_folders.h"
#include "core/modules/catalogue.h"
#include "core/modules/module_registry.h"
#include "core/modules/problem_code.h"
#include "core/modules/topic_tree.h"
#include "core/pages/page_composition.h"
#include "core/problem_subjects.h"
#include "core/program/collection_io.h"
#include "platform/random_stream.h"
#include "tests/ui/main/editing_fixture.h"
#include "ui/main/main_texts.h"
#include "ui/main/scroll_bar.h"

namespace {

std::string Caption(const QAction* a) {
  return FromQString(a->text());
}

bool SameRecords(const std::vector<TProblema>& a, const std::vector<TProblema>& b) {
  return a == b;
}

using Editing = EditingTest;

TEST_F(Editing, MovesPutTheSelectedProblemInItsNewPlaceAndUndoPutsItBack) {
  struct Case {
    int index;
    const char* undo;
    std::vector<int> order;
  };
  const Case cases[] = {{0, "Undo Move to the beginning", {3, 1, 2, 4, 5}},
                        {1, "Undo Move to the end", {1, 2, 4, 5, 3}},
                        {2, "Undo Move up", {1, 3, 2, 4, 5}},
                        {3, "Undo Move down", {1, 2, 4, 3, 5}}};
  FormMain& w = WithProblems(5);
  const std::vector<TProblema> original = Records();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.undo);
    Select(w, 3);
    w.mnu_Edicion_Mover_Click(c.index);
    EXPECT_EQ(Order(original), c.order);
    EXPECT_EQ(Caption(w.Menus().mnu_Edicion_Undo), c.undo);
    EXPECT_FALSE(w.Menus().mnu_Edicion_Redo->isEnabled());
    // The moved problem keeps its texts; the page is drawn anew.
    EXPECT_EQ(w.SeleccionActual().zonas, 0);
    EXPECT_FALSE(w.BotonActivo(6));
    EXPECT_TRUE(Coleccion().HayCambios);
    w.mnu_Edicion_Undo_Click();
    EXPECT_TRUE(SameRecords(Records(), original));
  }
  // Moving keeps the file: nothing was generated.
  EXPECT_FALSE(Coleccion().ArchivoColeccion.empty());
  EXPECT_EQ(generated_, 0);
}

TEST_F(Editing, MoveItemsFollowThePlaceOfTheSelectedProblem) {
  FormMain& w = WithProblems(5);
  const auto& mover = w.Menus().mnu_Edicion_Mover;
  const auto enabled = [&] {
    w.mnu_Edicion_Click();
    std::vector<bool> on;
    for (QAction* a : mover) on.push_back(a->isEnabled());
    return on;
  };
  EXPECT_EQ(enabled(), (std::vector<bool>{false, false, false, false}));
  Select(w, 1);
  EXPECT_EQ(enabled(), (std::vector<bool>{false, true, false, true}));
  Select(w, 5);
  EXPECT_EQ(enabled(), (std::vector<bool>{true, false, true, false}));
  Select(w, 3);
  EXPECT_EQ(enabled(), (std::vector<bool>{true, true, true, true}));
  // Moving the first problem up moves nothing.
  Select(w, 1);
  const std::vector<TProblema> before = Records();
  w.mnu_Edicion_Mover_Click(2);
  EXPECT_TRUE(SameRecords(Records(), before));
  EXPECT_FALSE(w.MoverProblema(2, 2));
  EXPECT_FALSE(w.MoverProblema(0, 2));
  EXPECT_FALSE(w.MoverProblema(5, 6));
}

TEST_F(Editing, AOneProblemCollectionOffersNoMove) {
  FormMain& w = WithProblems(1);
  Select(w, 1);
  for (QAction* a : w.Menus().mnu_Edicion_Mover) EXPECT_FALSE(a->isEnabled());
  EXPECT_TRUE(w.Menus().mnu_Edicion_Del->isEnabled());
}

TEST_F(Editing, DeleteUndoRedoGoBackAndForthWithTheSameDescription) {
  FormMain& w = WithProblems(5);
  const MenusPrincipales& m = w.Menus();
  const std::vector<TProblema> original = Records();
  Select(w, 2);
  w.mnu_Edicion_Del_Click();
  const std::vector<TProblema> deleted = Records();
  EXPECT_EQ(Order(original), (std::vector<int>{1, 3, 4, 5}));
  for (int round = 0; round < 2; ++round) {
    EXPECT_EQ(Caption(m.mnu_Edicion_Undo), "Undo Delete");
    EXPECT_TRUE(m.mnu_Edicion_Undo->isEnabled());
    EXPECT_FALSE(m.mnu_Edicion_Redo->isEnabled());
    w.mnu_Edicion_Undo_Click();
    EXPECT_TRUE(SameRecords(Records(), original));
    EXPECT_FALSE(m.mnu_Edicion_Undo->isEnabled());
    EXPECT_EQ(Caption(m.mnu_Edicion_Undo), "Nothing to undo");
    EXPECT_EQ(Caption(m.mnu_Edicion_Redo), "Redo Delete");
    EXPECT_TRUE(m.mnu_Edicion_Redo->isEnabled());
    EXPECT_TRUE(w.BotonActivo(5));
    EXPECT_FALSE(w.BotonActivo(4));
    w.mnu_Edicion_Redo_Click();
    EXPECT_TRUE(SameRecords(Records(), deleted));
  }
  // A change after an Undo takes Redo away at once.
  w.mnu_Edicion_Undo_Click();
  Select(w, 4);
  w.mnu_Edicion_Mover_Click(2);
  EXPECT_FALSE(m.mnu_Edicion_Redo->isEnabled());
  EXPECT_EQ(Caption(m.mnu_Edicion_Undo), "Undo Move up");
  // Undo and Redo leave the file alone; nothing was generated.
  EXPECT_FALSE(Coleccion().ArchivoColeccion.empty());
  EXPECT_EQ(generated_, 0);
}

TEST_F(Editing, DeletingShowsThePageOfTheProblemThatFollowedOrOfTheNewLast) {
  FormMain& w = WithProblems(30);
  ASSERT_GE(Coleccion().NumPaginas, 3);
  w.ImgRPage_Click();
  const int first_on_two =
      std::abs(Coleccion().Bloques[static_cast<size_t>(MarcasPagina().ZonaBloque[0] - 1)].Problema);
  Select(w, first_on_two);
  w.mnu_Edicion_Del_Click();
  EXPECT_EQ(Coleccion().PaginaActual, PaginaDeProblema(first_on_two));
  while (Coleccion().PaginaActual < Coleccion().NumPaginas) w.ImgRPage_Click();
  Select(w, 29);
  w.mnu_Edicion_Del_Click();
  EXPECT_EQ(Coleccion().Cabecera.NProb, 28);
  EXPECT_EQ(Coleccion().PaginaActual, PaginaDeProblema(28));
}

TEST_F(Editing, DeletingTheOnlyProblemKeepsUndoAndTheSaveQuestion) {
  FormMain& w = WithProblems(1);
  const MenusPrincipales& m = w.Menus();
  const std::vector<TProblema> original = Records();
  const std::filesystem::path file = Coleccion().ArchivoColeccion;
  Select(w, 1);
  w.mnu_Edicion_Del_Click();
  EXPECT_EQ(Coleccion().Cabecera.NProb, 0);
  EXPECT_TRUE(Coleccion().HayCambios);
  EXPECT_EQ(Coleccion().ArchivoColeccion, file);
  EXPECT_TRUE(MenuVisible(m.mnu_Edicion));
  EXPECT_TRUE(m.mnu_Edicion_Undo->isEnabled());
  EXPECT_FALSE(m.mnu_Edicion_Del->isEnabled());
  EXPECT_FALSE(m.mnu_File_Save->isEnabled());
  // Leaving the empty collection asks first; Cancel keeps it.
  messages_->answers = {MsgAnswer::Cancel};
  w.mnu_File_Open_Click();
  ASSERT_EQ(messages_->shown.size(), 1u);
  EXPECT_TRUE(dialogs_.asked.empty());
  w.mnu_Edicion_Undo_Click();
  EXPECT_TRUE(SameRecords(Records(), original));
  EXPECT_TRUE(m.mnu_File_Save->isEnabled());
  EXPECT_TRUE(MenuVisible(m.mnu_COLEC));
  EXPECT_EQ(FromQString(w.Area().Etiqueta()), "Page 1/1");
  w.mnu_Edicion_Redo_Click();
  EXPECT_EQ(Coleccion().Cabecera.NProb, 0);
  EXPECT_EQ(Caption(m.mnu_Edicion_Undo), "Undo Delete");
}

TEST_F(Editing, CutCopiesThenDeletes) {
  FormMain& w = WithProblems(3);
  const std::vector<TProblema> original = Records();
  std::vector<int> copied_when;
  QObject::connect(w.Menus().mnu_Edicion_Copy, &QAction::triggered,
                   [&] { copied_when.push_back(Coleccion().Cabecera.NProb); });
  w.mnu_Edicion_Cut_Click();  // nothing selected: nothing happens
  EXPECT_TRUE(copied_when.empty());
  Select(w, 2);
  w.mnu_Edicion_Cut_Click();
  EXPECT_EQ(copied_when, std::vector<int>{3});
  EXPECT_EQ(Order(original), (std::vector<int>{1, 3}));
  EXPECT_EQ(Caption(w.Menus().mnu_Edicion_Undo), "Undo Delete");
}

TEST_F(Editing, InsertingGivesANewProblemOfTheSameTypeBeforeTheSelectedOne) {
  FormMain& w = WithProblems(4);
  const std::vector<TProblema> original = Records();
  Select(w, 2);
  w.mnu_Edicion_INS_Click();
  const std::vector<TProblema> now = Records();
  ASSERT_EQ(now.size(), 5u);
  EXPECT_EQ(Order(original), (std::vector<int>{1, 0, 2, 3, 4}));
  EXPECT_TRUE(now[2] == original[1]);  // the old problem 2, texts and all
  const TProblema& fresh = now[1];
  EXPECT_EQ(fresh.Modulo, original[1].Modulo);
  EXPECT_EQ(fresh.NumTipo, original[1].NumTipo);
  EXPECT_EQ(fresh.OpcionA, original[1].OpcionA);
  EXPECT_EQ(fresh.OpcionB, original[1].OpcionB);
  EXPECT_EQ(fresh.NumApartados, original[1].NumApartados);
  EXPECT_EQ(fresh.Enunciado.rfind("Problem ", 0), 0u);
  // The four others read from the file are generated once into a scratch
  // record for their subjects, the new one once.
  EXPECT_EQ(generated_, 4 + 1);
  // A generated problem: the collection has no file until it is saved.
  EXPECT_TRUE(Coleccion().ArchivoColeccion.empty());
  EXPECT_EQ(FromQString(w.windowTitle()), kTituloApp);
  EXPECT_EQ(Caption(w.Menus().mnu_Edicion_Undo), "Undo Insert a problem of the same type");
  w.mnu_Edicion_Undo_Click();
  EXPECT_TRUE(SameRecords(Records(), original));
}

TEST_F(Editing, RegeneratingTheSelectedProblemChangesOnlyItsSeedsAndTexts) {
  FormMain& w = WithProblems(30);
  const std::vector<TProblema> original = Records();
  BarraDesplazamiento& v = w.Area().VScroll1();
  ASSERT_TRUE(v.Visible());
  v.SetValue((v.Min() + v.Max()) / 2);
  const int scrolled = v.Value();
  Select(w, 2);
  w.mnu_Edicion_REGEN1_Click();
  const std::vector<TProblema> now = Records();
  ASSERT_EQ(now.size(), original.size());
  for (size_t i = 0; i < now.size(); ++i) {
    if (i == 1) continue;
    EXPECT_TRUE(now[i] == original[i]) << i;
  }
  const TProblema &before = original[1], &after = now[1];
  EXPECT_EQ(std::make_tuple(after.Modulo, after.NumTipo, after.OpcionA, after.OpcionB,
                            after.NumApartados),
            std::make_tuple(before.Modulo, before.NumTipo, before.OpcionA, before.OpcionB,
                            before.NumApartados));
  EXPECT_NE(std::make_pair(after.NumVariante, after.Aux),
            std::make_pair(before.NumVariante, before.Aux));
  EXPECT_NE(after.Enunciado, before.Enunciado);
  EXPECT_NE(after.Solucion, before.Solucion);
  EXPECT_EQ(v.Value(), scrolled);
  EXPECT_TRUE(Coleccion().ArchivoColeccion.empty());
  EXPECT_TRUE(Coleccion().HayCambios);
  EXPECT_EQ(Caption(w.Menus().mnu_Edicion_Undo), "Undo Regenerate problem");
}

TEST_F(Editing, ARegenerationThatAlwaysGivesTheSameTextStopsAfterItsTries) {
  FormMain& w = WithProblems(3);
  fixed_text_ = true;
  Select(w, 1);
  w.mnu_Edicion_REGEN1_Click();
  // The two others' subjects from a scratch generation each; the old text
  // was another: one try is enough.
  EXPECT_EQ(generated_, 2 + 1);
  Select(w, 1);
  w.mnu_Edicion_REGEN1_Click();
  EXPECT_EQ(generated_, 2 + 1 + kIntentosRegenerarEnHoja);
  EXPECT_EQ(Coleccion().Problema(1).Enunciado, "Always the same statement.&LF");
  EXPECT_TRUE(w.Area().PaginaVisible());
  EXPECT_FALSE(Coleccion().AppOcupada);
}

TEST_F(Editing, CommandsWaitWhileALongOperationRuns) {
  FormMain& w = WithProblems(3);
  Select(w, 2);
  w.mnu_Edicion_Del_Click();
  Select(w, 2);
  const std::vector<TProblema> before = Records();
  Coleccion().AppOcupada = true;
  const std::vector<std::pair<const char*, std::function<void()>>> commands = {
      {"undo", [&] { w.mnu_Edicion_Undo_Click(); }},
      {"delete", [&] { w.mnu_Edicion_Del_Click(); }},
      {"cut", [&] { w.mnu_Edicion_Cut_Click(); }},
      {"insert", [&] { w.mnu_Edicion_INS_Click(); }},
      {"move", [&] { w.mnu_Edicion_Mover_Click(0); }},
      {"regenerate one", [&] { w.mnu_Edicion_REGEN1_Click(); }},
      {"regenerate all", [&] { w.mnu_COLEC_RECREAR_Click(); }},
      {"new", [&] { w.mnu_File_New_Click(); }}};
  for (const auto& [name, command] : commands) {
    command();
    EXPECT_TRUE(SameRecords(Records(), before)) << name;
    EXPECT_EQ(Caption(w.Menus().mnu_Edicion_Undo), "Undo Delete") << name;
  }
  Coleccion().AppOcupada = false;
  EXPECT_EQ(generated_, 0);
}

// Problems about one of six salts, the salt drawn from the problem's code,
// which each statement names and the module declares: on a sheet of three,
// a problem drawn at random meets another's salt one time in three.
class RegeneratingInASheet : public EditingTest {
 protected:
  void SetUp() override {
    EditingTest::SetUp();
    RegistrarDespachador("ANEU_QUIM_DIS", [this](const std::string& code, std::string& statement,
                                                 std::string& answer, bool catalogue) {
      if (catalogue) return std::string();
      ++generated_;
      statement = "Problem " + code + " draw " + std::to_string(generated_) + " about " + Salt(code) + ".&LF";
      answer = "Answer to " + code + ".&LF";
      Generador().Asuntos.TratarDe(Sustancia(Salt(code)));
      return std::string();
    });
    SharedRandom().UseFixedSeed(58);
  }
  void TearDown() override {
    SharedRandom().UseClock();
    EditingTest::TearDown();
  }
  static std::string Salt(const std::string& code) {
    static const char* const salts[] = {"AgCl", "AgBr", "AgI", "CaF_2", "BaF_2", "PbCl_2"};
    return salts[std::hash<std::string>{}(code) % 6];
  }
  // A file with problems about the first `n` salts, opened: their subjects
  // were never noted, and come from their codes.
  FormMain& WithSalts(int n) {
    FormMain& w = Shown(1244, 747);
    w.mnu_setup_zoom100_Click();
    const EstadoColeccion saved = Coleccion();
    EstadoColeccion& c = Coleccion();
    c.Cabecera = TCabecera{};
    c.Cabecera.NProb = n;
    std::set<std::string> had;
    int16_t variant = 0;
    for (int i = 1; i <= n; ++i) {
      TProblema& p = c.Problema(i);
      p = TProblema{};
      p.Modulo = "ANEU_QUIM_DIS";
      p.NumTipo = 1;
      std::string code;
      do {
        p.NumVariante = ++variant;
        code = CodigoProblema(p.NumTipo, p.Aux, p.NumVariante, p.NumApartados, p.OpcionA, p.OpcionB);
      } while (had.contains(Salt(code)));
      had.insert(Salt(code));
      p.Enunciado = "Stored problem " + std::to_string(i) + " about " + Salt(code) + ".&LF";
      p.Solucion = "Its answer.&LF";
    }
    c.ArchivoColeccion = work_.path() / "Salts.col";
    EXPECT_TRUE(GuardarColeccion());
    const std::filesystem::path file = c.ArchivoColeccion;
    Coleccion() = saved;
    EXPECT_TRUE(AbrirColeccion(file));
    return w;
  }
  // The salts the statements name, each one as often as it comes.
  static std::multiset<std::string> SaltsRead() {
    std::multiset<std::string> salts;
    for (const TProblema& p : Records()) {
      const size_t a = p.Enunciado.find(" about "), b = p.Enunciado.find(".&LF");
      salts.insert(p.Enunciado.substr(a + 7, b - a - 7));
    }
    return salts;
  }
  static std::string Repeated(const std::multiset<std::string>& salts) {
    for (const std::string& s : salts)
      if (salts.count(s) > 1) return s;
    return {};
  }
};

TEST_F(RegeneratingInASheet, RegenerateAndInsertBringNoRepeatIn) {
  FormMain& w = WithSalts(3);
  ASSERT_EQ(Repeated(SaltsRead()), "");
  for (int round = 0; round < 9; ++round) {
    const int k = 1 + round % 3;
    const std::string before = Coleccion().Problema(k).Enunciado;
    Select(w, k);
    w.mnu_Edicion_REGEN1_Click();
    EXPECT_EQ(Repeated(SaltsRead()), "") << "round " << round;
    EXPECT_NE(Coleccion().Problema(k).Enunciado, before);
  }
  // Inserting copies the selected problem and draws the copy again: it
  // must meet neither the copied one nor the others.
  for (int inserted = 1; inserted <= 2; ++inserted) {
    Select(w, 2);
    w.mnu_Edicion_INS_Click();
    ASSERT_EQ(Records().size(), 3u + inserted);
    EXPECT_EQ(Repeated(SaltsRead()), "") << "insert " << inserted;
  }
}

// With every salt on the sheet, a problem inserted must repeat one: the
// teacher is told which problem it repeats, and the salt both are about,
// as a line of text writes it ("CaF_2" as "CaF2").
TEST_F(RegeneratingInASheet, AnInsertThatMustRepeatNamesTheSaltItShares) {
  FormMain& w = WithSalts(6);
  messages_->shown.clear();
  Select(w, 3);
  w.mnu_Edicion_INS_Click();
  ASSERT_EQ(Records().size(), 7u);
  const std::string salt = Repeated(SaltsRead());
  ASSERT_NE(salt, "");
  ASSERT_EQ(messages_->shown.size(), 1u);
  const std::string& text = messages_->shown[0].text;
  EXPECT_EQ(text.find(GetL_win("RepeatsProblem") + "\r\n\r\n    Problems "), 0u) << text;
  std::string plain;
  for (char c : salt)
    if (c != '_') plain += c;
  EXPECT_NE(text.find(" are both about " + plain + "."), std::string::npos) << text;
}

// ---- The teacher is told of what repeats -------------------------------------------

// A list type whose table holds three gases (or `gases_` of eight), and
// lists of two (or `items_`) drawn around what the sheet holds, as the
// module generators draw theirs.
class TellingTheTeacher : public EditingTest {
 protected:
  void SetUp() override {
    EditingTest::SetUp();
    Catalogo() = EstadoCatalogo{};
    RegistrarDespachador("ANEU_QUIM_DIS", [this](const std::string&, std::string& statement,
                                                 std::string& answer, bool catalogue) {
      if (catalogue) {
        // One record: type 1, a list.
        std::string record(400, ' ');
        record[231] = '2';
        record.replace(232, 3, "001");
        return "ANEU_QUIM_DIS:" + record;
      }
      static const char* const kGases[8][2] = {
          {"CO_2", "carbon dioxide"},  {"SO_2", "sulfur dioxide"},  {"NO_2", "nitrogen dioxide"},
          {"CO", "carbon monoxide"},   {"NO", "nitrogen monoxide"}, {"N_2O", "dinitrogen oxide"},
          {"SO_3", "sulfur trioxide"}, {"NH_3", "ammonia"}};
      // Drawn, each gas is a picture that no line of text can show.
      const std::string drawing = drawn_ ? "#UDB(CXX#R2( &aus#R2)#UDB)" : "";
      ItemsSinRepetir list;
      statement = "Name these gases:&LF";
      answer.clear();
      size_t k = 0;
      for (char letter = 'a'; letter < 'a' + items_; ++letter) {
        size_t taken = 0;
        for (;; ++k) {
          const ItemsSinRepetir::Peso weight =
              list.Pesar(drawing + kGases[k % gases_][0], drawing + kGases[k % gases_][1]);
          if (weight != ItemsSinRepetir::Peso::Peor) taken = k % gases_;
          if (weight == ItemsSinRepetir::Peso::Libre || list.Agotado()) break;
        }
        ++k;
        list.Anotar();
        statement +=
            std::string("&SP=5:&+B") + letter + ")&-B  " + drawing + kGases[taken][0] + "&LF";
        answer +=
            std::string("&SP=10:&+B") + letter + ")&-B  " + drawing + kGases[taken][1] + "&LF";
      }
      return std::string();
    });
    wizard_ = [this] {
      EstadoArbol& tree = ArbolTemas();
      tree = EstadoArbol{};
      tree.NumItemsArbol = 2;
      ItemArbol& row = tree.Item(2);
      row.Seleccionado = true;
      row.Cantidad = static_cast<int16_t>(lists_);
      row.NumTipo = 1;
      row.Modulo = "ANEU_QUIM_DIS";
      Coleccion().Cabecera.Ordena = true;
      Coleccion().Cabecera.NProb = lists_;
      return true;
    };
  }
  void TearDown() override {
    Catalogo() = EstadoCatalogo{};
    EditingTest::TearDown();
  }
  std::string LastMessage() {
    return messages_->shown.empty() ? std::string() : messages_->shown.back().text;
  }
  int lists_ = 2;
  size_t gases_ = 3;
  int items_ = 2;
  bool drawn_ = false;
};

// Two lists of two from three gases: the second list takes the gas left
// and then the one that repeats least. The collection is made, and the
// teacher told which problems share which item.
TEST_F(TellingTheTeacher, NewSaysWhichProblemsShareAnItemWhenTheTableRunsOut) {
  FormMain& w = Shown();
  w.mnu_File_New_Click();
  ASSERT_EQ(Coleccion().Cabecera.NProb, 2);
  ASSERT_EQ(messages_->shown.size(), 1u);
  EXPECT_EQ(messages_->shown[0].icon, MsgIcon::Exclamation);
  EXPECT_EQ(LastMessage(), GetL_win("RepeatsCollection") + "\r\n\r\n    " +
                               "Problems 1 and 2 share one item: 1 a) CO2 and 2 b) CO2.");
}

// Lists that share many items, or one that asks some twice, name each in
// one sentence, as each place prints it; past four, the rest are counted.
TEST_F(TellingTheTeacher, EverySharedItemIsNamedOrTheFirstFewAndTheRestCounted) {
  struct Case {
    int lists, items;
    size_t gases;
    const char* line;
  };
  const Case cases[] = {
      // Two lists of six from seven gases share five: all five are named.
      {2, 6, 7,
       "Problems 1 and 2 share 5 items: 1 a) CO2 and 2 b) CO2; 1 b) SO2 and 2 c) SO2; "
       "1 e) NO and 2 d) NO; 1 c) NO2 and 2 e) NO2; 1 d) CO and 2 f) CO."},
      // Two lists of all eight share eight: four named, four counted. The
      // second, drawn around the first, takes one gas twice as well.
      {2, 8, 8,
       "Problems 1 and 2 share 8 items: 1 a) CO2 and 2 a) CO2; 1 b) SO2 and 2 b) SO2; "
       "1 d) CO and 2 c) CO; 1 g) SO3 and 2 d) SO3; and 4 more.\r\n    "
       "Problem 2 repeats one of its items: 2 e) NO2 and 2 h) NO2."},
      // One list of five from three gases: d) and e) repeat.
      {1, 5, 3, "Problem 1 repeats 2 of its items: 1 a) CO2 and 1 d) CO2; 1 d) CO2 and 1 e) CO2."},
  };
  for (const Case& c : cases) {
    lists_ = c.lists, items_ = c.items, gases_ = c.gases;
    messages_->shown.clear();
    Coleccion().HayCambios = false;
    FormMain& w = Shown();
    w.mnu_File_New_Click();
    ASSERT_EQ(messages_->shown.size(), 1u) << c.line;
    EXPECT_EQ(LastMessage(), GetL_win("RepeatsCollection") + "\r\n\r\n    " + c.line);
  }
}

// Items drawn as pictures cannot be named in a message: their letters say
// which they are.
TEST_F(TellingTheTeacher, DrawnItemsAreToldByTheirLetters) {
  drawn_ = true;
  FormMain& w = Shown();
  w.mnu_File_New_Click();
  ASSERT_EQ(messages_->shown.size(), 1u);
  EXPECT_EQ(LastMessage(), GetL_win("RepeatsCollection") + "\r\n\r\n    " +
                               "Problems 1 and 2 share one item: 1 a) and 2 b).");
}

TEST_F(TellingTheTeacher, ACollectionTheTablesHoldIsMadeWithoutAWord) {
  lists_ = 1;
  FormMain& w = Shown();
  w.mnu_File_New_Click();
  ASSERT_EQ(Coleccion().Cabecera.NProb, 1);
  EXPECT_TRUE(messages_->shown.empty());
}

// A collection made anew after one read from a damaged file is not that
// file's: a class run or a save has nothing it lost to warn of.
TEST_F(TellingTheTeacher, ACollectionMadeAnewLeavesTheDamagedFilesLossesBehind) {
  lists_ = 1;
  Coleccion().DanosArchivo = {"Byte 12: the table of problems is cut short."};
  PonerImagenesColeccion({}, {"LOST.GIF"});
  ASSERT_TRUE(Coleccion().ArchivoDanado());
  FormMain& w = Shown();
  w.mnu_File_New_Click();
  ASSERT_EQ(Coleccion().Cabecera.NProb, 1);
  EXPECT_FALSE(Coleccion().ArchivoDanado());
  EXPECT_EQ(Coleccion().ImagenesPerdidas, std::vector<std::string>{});
}

// Regenerate problem and Insert draw the problem against the rest of the
// collection; when it still repeats one, they say so too.
TEST_F(TellingTheTeacher, RegenerateAndInsertSayWhichProblemTheNewOneRepeats) {
  FormMain& w = Shown();
  w.mnu_File_New_Click();
  messages_->shown.clear();
  Select(w, 2);
  w.mnu_Edicion_REGEN1_Click();
  ASSERT_EQ(messages_->shown.size(), 1u);
  EXPECT_EQ(LastMessage(), GetL_win("RepeatsProblem") + "\r\n\r\n    " +
                               "Problems 1 and 2 share one item: 1 a) CO2 and 2 b) CO2.");
  Select(w, 1);
  w.mnu_Edicion_INS_Click();
  ASSERT_EQ(Coleccion().Cabecera.NProb, 3);
  ASSERT_EQ(messages_->shown.size(), 2u);
  EXPECT_NE(LastMessage().find(GetL_win("RepeatsProblem")), std::string::npos);
  EXPECT_NE(LastMessage().find("Problems 1 and 2 share one item: 1 "), std::string::npos)
      << LastMessage();
}

// ---- New and Regenerate ------------------------------------------------------------

class Creating : public EditingTest {
 protected:
  // The wizard finishes with a tree of two chosen types (3 and 2 problems)
  // and the header it edited.
  void FinishWith(std::vector<int> amounts, bool ordered = true) {
    wizard_ = [this, amounts, ordered] {
      wizard_shown_++;
      EstadoArbol& tree = ArbolTemas();
      tree = EstadoArbol{};
      tree.NumItemsArbol = 1;
      int type = 1;
      int total = 0;
      for (int amount : amounts) {
        ItemArbol& row = tree.Item(++tree.NumItemsArbol);
        row.Seleccionado = true;
        row.Cantidad = static_cast<int16_t>(amount);
        row.NumTipo = static_cast<int16_t>(type++);
        row.Modulo = "ANEU_QUIM_CEP";
        total += amount;
      }
      TCabecera& h = Coleccion().Cabecera;
      h.Titulo = "Kinetics";
      h.Ordena = ordered;
      h.PosSol = 2;
      h.NProb = total;
      return true;
    };
  }
  int wizard_shown_ = 0;
};

TEST_F(Creating, NewBuildsTheCollectionFromTheTreeAndUndoRedoTakeItAwayAndBack) {
  FormMain& w = Shown(1244, 747);
  FinishWith({3, 2});
  w.mnu_File_New_Click();
  EXPECT_EQ(wizard_shown_, 1);
  EXPECT_TRUE(VentanaMain().SaltarVentanaInicio);
  const std::vector<TProblema> made = Records();
  ASSERT_EQ(made.size(), 5u);
  // Kept in the tree's order: three of type 1, then two of type 2.
  const std::vector<int> types = {made[0].NumTipo, made[1].NumTipo, made[2].NumTipo,
                                  made[3].NumTipo, made[4].NumTipo};
  EXPECT_EQ(types, (std::vector<int>{1, 1, 1, 2, 2}));
  EXPECT_EQ(made[2].OpcionB, 3);
  EXPECT_EQ(made[2].NumVariante, made[0].NumVariante + 2);
  for (const TProblema& p : made) EXPECT_EQ(p.Enunciado.rfind("Problem ", 0), 0u);
  EXPECT_EQ(generated_, 5);
  EXPECT_EQ(Coleccion().PaginaActual, 1);
  EXPECT_TRUE(Coleccion().HayCambios);
  EXPECT_TRUE(Coleccion().ArchivoColeccion.empty());
  const MenusPrincipales& m = w.Menus();
  EXPECT_TRUE(MenuVisible(m.mnu_COLEC));
  EXPECT_TRUE(m.mnu_File_Save->isEnabled());
  EXPECT_TRUE(m.mnu_COLEC_SolJuntasFinal->isChecked());
  EXPECT_EQ(Caption(m.mnu_Edicion_Undo), "Undo New collection");
  // Undo: the empty window again, with the new collection on offer.
  w.mnu_Edicion_Undo_Click();
  EXPECT_EQ(Coleccion().Cabecera.NProb, 0);
  EXPECT_FALSE(m.mnu_File_Save->isEnabled());
  EXPECT_FALSE(MenuVisible(m.mnu_COLEC));
  EXPECT_TRUE(MenuVisible(m.mnu_Edicion));
  EXPECT_TRUE(m.mnu_Edicion_Redo->isEnabled());
  EXPECT_EQ(Caption(m.mnu_Edicion_Redo), "Redo New collection");
  // Redo: the same problems with the same texts; nothing generated again.
  w.mnu_Edicion_Redo_Click();
  EXPECT_TRUE(SameRecords(Records(), made));
  EXPECT_EQ(Coleccion().Cabecera.Titulo, "Kinetics");
  EXPECT_EQ(generated_, 5);
  EXPECT_TRUE(m.mnu_File_Save->isEnabled());
  EXPECT_TRUE(MenuVisible(m.mnu_COLEC));
  EXPECT_EQ(Caption(m.mnu_Edicion_Undo), "Undo New collection");
  // Undone again, then a wizard cancelled: nothing left to redo or show.
  w.mnu_Edicion_Undo_Click();
  wizard_ = [] { return false; };
  w.mnu_File_New_Click();
  EXPECT_FALSE(m.mnu_Edicion_Redo->isEnabled());
  EXPECT_FALSE(MenuVisible(m.mnu_Edicion));
}

TEST_F(Creating, NewOverACollectionIsUndoneToThatCollection) {
  FormMain& w = WithProblems(3);
  const std::vector<TProblema> before = Records();
  const TCabecera header = Coleccion().Cabecera;
  Coleccion().HayCambios = false;
  FinishWith({2}, /*ordered=*/false);
  w.mnu_File_New_Click();
  EXPECT_EQ(Records().size(), 2u);
  w.mnu_Edicion_Undo_Click();
  EXPECT_TRUE(SameRecords(Records(), before));
  EXPECT_EQ(Coleccion().Cabecera, header);
  // The file went with New.
  EXPECT_TRUE(Coleccion().ArchivoColeccion.empty());
}

TEST_F(Creating, AWizardCancelledOrFinishedWithoutProblemsChangesNothing) {
  FormMain& w = WithProblems(3);
  Coleccion().HayCambios = false;
  const std::vector<TProblema> before = Records();
  const TCabecera header = Coleccion().Cabecera;
  const std::filesystem::path file = Coleccion().ArchivoColeccion;
  const std::vector<std::pair<const char*, std::function<bool()>>> wizards = {
      {"cancelled",
       [] {
         Coleccion().Cabecera.Titulo = "Half edited";
         return false;
       }},
      {"finished empty", [] {
         Coleccion().Cabecera.Titulo = "Nothing chosen";
         Coleccion().Cabecera.NProb = 0;
         return true;
       }}};
  for (const auto& [name, wizard] : wizards) {
    wizard_ = wizard;
    w.mnu_File_New_Click();
    EXPECT_EQ(Coleccion().Cabecera, header) << name;
    EXPECT_TRUE(SameRecords(Records(), before)) << name;
    EXPECT_EQ(Coleccion().ArchivoColeccion, file) << name;
    EXPECT_FALSE(w.Menus().mnu_Edicion_Undo->isEnabled()) << name;
    EXPECT_FALSE(w.Menus().mnu_Edicion_Redo->isEnabled()) << name;
  }
  EXPECT_EQ(generated_, 0);
}

TEST_F(Creating, NewWithUnsavedChangesAndCancelAtTheQuestionKeepsEverything) {
  FormMain& w = WithProblems(3);
  Select(w, 1);
  w.mnu_Edicion_Mover_Click(1);
  const std::vector<TProblema> before = Records();
  FinishWith({2});
  messages_->answers = {MsgAnswer::Cancel};
  w.mnu_File_New_Click();
  EXPECT_EQ(wizard_shown_, 0);
  EXPECT_TRUE(SameRecords(Records(), before));
  EXPECT_TRUE(Coleccion().HayCambios);
  EXPECT_EQ(Caption(w.Menus().mnu_Edicion_Undo), "Undo Move to the end");
  EXPECT_TRUE(VentanaMain().SaltarVentanaInicio);
}

TEST_F(Creating, WithoutTheWizardNewIsDisabled) {
  with_wizard_ = false;
  FormMain& w = Load();
  EXPECT_FALSE(w.Menus().mnu_File_New->isEnabled());
  EXPECT_FALSE(w.BotonActivo(1));
  w.mnu_File_New_Click();
  EXPECT_FALSE(VentanaMain().SaltarVentanaInicio);
  w.PonerAsistente([] { return false; });
  EXPECT_TRUE(w.Menus().mnu_File_New->isEnabled());
  EXPECT_TRUE(w.BotonActivo(1));
}

TEST_F(Creating, TheStartUpWindowsWizardCommandRunsNew) {
  FormMain& w = Shown();
  FinishWith({1});
  w.EjecutarComandoInicio("WIZARD:");
  EXPECT_EQ(wizard_shown_, 1);
  EXPECT_EQ(Coleccion().Cabecera.NProb, 1);
}

TEST_F(Creating, ThePageLabelCountsTheProblemsWhileTheyAreMade) {
  FormMain& w = Shown();
  FinishWith({5});
  std::vector<std::string> labels;
  during_generation_ = [&] { labels.push_back(FromQString(w.Area().Etiqueta())); };
  w.mnu_File_New_Click();
  ASSERT_EQ(labels.size(), 5u);
  EXPECT_EQ(labels[1], "Please wait... 1/5");
  EXPECT_EQ(FromQString(w.Area().Etiqueta()), "Page 1/1");
}

TEST_F(Creating, RegenerateShiftsEverySeedByTheSameAmountAndKeepsThePage) {
  FormMain& w = Shown(1244, 747);
  w.mnu_setup_zoom100_Click();
  FinishWith({12, 12, 12});
  w.mnu_File_New_Click();
  ASSERT_GE(Coleccion().NumPaginas, 2);
  w.ImgRPage_Click();
  const std::vector<TProblema> before = Records();
  Coleccion().ArchivoColeccion = work_.path() / "saved.col";
  w.mnu_COLEC_RECREAR_Click();
  const std::vector<TProblema> after = Records();
  ASSERT_EQ(after.size(), before.size());
  const int dV =
      (after[0].NumVariante - before[0].NumVariante + kSemillasVariante) % kSemillasVariante;
  const int dA = (after[0].Aux - before[0].Aux + kSemillasAux) % kSemillasAux;
  for (size_t i = 0; i < after.size(); ++i) {
    int v = before[i].NumVariante + dV;
    if (v >= kSemillasVariante) v -= kSemillasVariante;
    int a = before[i].Aux + dA;
    if (a >= kSemillasAux) a -= kSemillasAux;
    EXPECT_EQ(after[i].NumVariante, v) << i;
    EXPECT_EQ(after[i].Aux, a) << i;
    EXPECT_NE(after[i].Enunciado, before[i].Enunciado) << i;
  }
  EXPECT_EQ(Coleccion().PaginaActual, 2);
  EXPECT_TRUE(Coleccion().ArchivoColeccion.empty());
  EXPECT_EQ(Caption(w.Menus().mnu_Edicion_Undo), "Undo Regenerate collection");
  w.mnu_Edicion_Undo_Click();
  EXPECT_TRUE(SameRecords(Records(), before));
}

}  // namespace
