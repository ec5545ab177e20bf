// Copy and Paste of a problem through the clipboard, the refusal of texts
// that are no whole record, and the watcher that enables Paste.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>

#include "core/collection/clipboard_record.h"
#include "tests/ui/main/editing_fixture.h"
#include "ui/main/scroll_bar.h"

namespace {

using Clipboard = EditingTest;

// Sets the text the way any other program would, so the window sees it only through the system
// clipboard.
void PutOnClipboard(const std::string& text) {
  QGuiApplication::clipboard()->setText(ToQString(text));
}
std::string OnClipboard() {
  return FromQString(QGuiApplication::clipboard()->text());
}

TEST_F(Clipboard, CopyThenPasteInsertsTheSameProblemBeforeTheSelectedOne) {
  FormMain& w = WithProblems(5);
  const std::vector<TProblema> original = Records();
  const MenusPrincipales& m = w.Menus();
  EXPECT_FALSE(m.mnu_Edicion_Paste->isEnabled());
  w.mnu_Edicion_Copy_Click();  // nothing selected: nothing copied
  // Copy with nothing selected leaves the clipboard text as it found it, empty here.
  EXPECT_EQ(OnClipboard(), "");

  Select(w, 2);
  w.mnu_Edicion_Copy_Click();
  EXPECT_EQ(OnClipboard(), RegistroPortapapeles(original[1]));
  EXPECT_TRUE(m.mnu_Edicion_Paste->isEnabled());
  EXPECT_TRUE(w.BotonActivo(8));
  EXPECT_FALSE(m.mnu_Edicion_Undo->isEnabled());  // Copy changes nothing

  Select(w, 4);
  BarraDesplazamiento& v = w.Area().VScroll1();
  ASSERT_NE(v.Max(), v.Min()) << "the page should be taller than the view";
  // Scrolled midway so the check after Paste shows it keeps the view where it was.
  v.SetValue((v.Min() + v.Max()) / 2);
  const int scrolled = v.Value();
  // Cleared so that the check below proves Paste itself marked the collection changed.
  Coleccion().HayCambios = false;
  w.mnu_Edicion_Paste_Click();
  // The copy of problem 2 lands before the selected problem 4, at index 3.
  EXPECT_EQ(Order(original), (std::vector<int>{1, 2, 3, 2, 4, 5}));
  EXPECT_TRUE(Records()[3] == original[1]);  // texts and code as copied
  // Pasting uses the copied texts: no module is asked for a new problem.
  EXPECT_EQ(generated_, 0);
  EXPECT_EQ(v.Value(), scrolled);
  EXPECT_TRUE(Coleccion().HayCambios);
  EXPECT_FALSE(Coleccion().ArchivoColeccion.empty());
  EXPECT_EQ(FromQString(m.mnu_Edicion_Undo->text()), "Undo Paste");
  EXPECT_FALSE(w.BotonActivo(6));
  EXPECT_FALSE(w.BotonActivo(7));
  w.mnu_Edicion_Undo_Click();
  EXPECT_TRUE(Records() == original);
}

TEST_F(Clipboard, CutThenPasteWithoutSelectionMovesTheProblemFirst) {
  FormMain& w = WithProblems(4);
  const std::vector<TProblema> original = Records();
  Select(w, 3);
  w.mnu_Edicion_Cut_Click();
  EXPECT_EQ(OnClipboard(), RegistroPortapapeles(original[2]));
  // Cut leaves no selection, so the Paste below goes to the front: {3, 1, 2, 4}, shown on page 1.
  ASSERT_EQ(w.SeleccionActual().zonas, 0);
  w.mnu_Edicion_Paste_Click();
  EXPECT_EQ(Order(original), (std::vector<int>{3, 1, 2, 4}));
  EXPECT_EQ(Coleccion().PaginaActual, 1);
}

TEST_F(Clipboard, PasteRefillsACollectionEmptiedByCut) {
  FormMain& w = WithProblems(1);
  const std::vector<TProblema> original = Records();
  Select(w, 1);
  w.mnu_Edicion_Cut_Click();
  ASSERT_EQ(Coleccion().Cabecera.NProb, 0);
  w.mnu_Edicion_Paste_Click();
  EXPECT_TRUE(Records() == original);
  EXPECT_GT(Coleccion().NumBloques, 0);
  EXPECT_TRUE(w.Menus().mnu_File_Save->isEnabled());
}

TEST_F(Clipboard, NoPasteWithoutACollectionOrIntoAFullOne) {
  FormMain& w = Shown();
  TProblema p;
  p.Modulo = "ANEU_QUIM_DIS";
  p.Enunciado = "E";
  PutOnClipboard(RegistroPortapapeles(p));
  // No collection is open, so Paste adds nothing.
  w.mnu_Edicion_Paste_Click();
  EXPECT_EQ(Coleccion().Cabecera.NProb, 0);

  Open(kMaxProblemas - 1);
  // With nothing selected the record goes first, filling the collection to `kMaxProblemas`; the
  // next Paste adds nothing.
  w.mnu_Edicion_Paste_Click();
  ASSERT_EQ(Coleccion().Cabecera.NProb, kMaxProblemas);
  EXPECT_TRUE(Coleccion().Problema(1) == p);
  w.mnu_Edicion_Paste_Click();
  EXPECT_EQ(Coleccion().Cabecera.NProb, kMaxProblemas);
}

TEST_F(Clipboard, MalformedRecordsAreRefusedWithAMessageAndNothingChanged) {
  FormMain& w = WithProblems(3);
  const std::vector<TProblema> original = Records();
  TProblema p = original[0];
  const std::string good = RegistroPortapapeles(p);
  std::string unknown = good, letter = good;
  // Offset 18 is the length of "GENPROB:NPROB=001:", and 13 is the length of the module name that
  // follows it, so only the module name is swapped.
  unknown.replace(18, 13, "ANEU_QUIM_ZZZ");
  letter[100] = 'x';
  const std::pair<const char*, std::string> cases[] = {
      {"bare prefix", "GENPROB:NPROB=001:"},
      {"truncated", good.substr(0, good.size() - 10)},
      {"no end markers", good.substr(0, good.size() - 5)},
      {"unknown module", unknown},
      {"letter in the code", letter},
      {"picture outside the folders",
       good.substr(0, 114) + "#ENU(#IMG('../secret.png')#IMG)#ENU)#SOL(#SOL)"},
      {"a megabyte of junk", "GENPROB:NPROB=001:" + std::string(1 << 20, '#')}};
  Select(w, 2);
  for (const auto& [name, text] : cases) {
    SCOPED_TRACE(name);
    messages_->shown.clear();
    PutOnClipboard(text);
    w.mnu_Edicion_Paste_Click();
    EXPECT_TRUE(Records() == original);
    EXPECT_FALSE(w.Menus().mnu_Edicion_Undo->isEnabled());
    ASSERT_EQ(messages_->shown.size(), 1u);
    // `rfind(x, 0) == 0` holds only when the text begins with `x`.
    EXPECT_EQ(messages_->shown[0].text.rfind(GetL_win("Paste_Bad"), 0), 0u);
    EXPECT_EQ(messages_->shown[0].icon, MsgIcon::Exclamation);
    EXPECT_EQ(w.SeleccionActual().problema, 2);
  }
  // No refused paste marked the collection as changed.
  EXPECT_EQ(Coleccion().HayCambios, false);
}

TEST_F(Clipboard, TheWatcherFollowsWhatAnyProgramPutsThere) {
  FormMain& w = WithProblems(2);
  const QAction* paste = w.Menus().mnu_Edicion_Paste;
  PutOnClipboard("GENPROB:NPROB=001:ANEU_QUIM_DIS");
  // Calls the watcher's timer handler directly instead of waiting for its timer to fire.
  w.Timer5_Timer();
  EXPECT_TRUE(paste->isEnabled());
  EXPECT_TRUE(w.BotonActivo(8));
  // The prefix is matched case by case: in lower case the text counts as no record at all.
  PutOnClipboard("genprob:nprob=001:ANEU_QUIM_DIS");
  w.Timer5_Timer();
  EXPECT_FALSE(paste->isEnabled());
  EXPECT_FALSE(w.BotonActivo(8));
  // A text that is no record, pasted anyway: Paste turns itself off.
  w.Menus().mnu_Edicion_Paste->setEnabled(true);
  w.mnu_Edicion_Paste_Click();
  EXPECT_FALSE(paste->isEnabled());
  EXPECT_TRUE(messages_->shown.empty());
}

}  // namespace
