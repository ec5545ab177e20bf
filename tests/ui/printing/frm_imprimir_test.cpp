// The print options dialog: its two modes, the copies box, the checks of
// Print, Cancel and the printer choice, and its texts.
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <functional>

#include "tests/ui/printing/print_fixture.h"
#include "ui/startup/picture_button.h"

namespace {

// Tests for the print dialog frmImprimir, each built with kPaginasConMarca and a current page,
// optionally a collection page count. Each test drives the dialog through its controls and slot
// methods, then reads the outcome from Impresion() (ImpresionAceptada, ArchivosElegidos,
// NumCopias, Intercalar, PaginasAImprimir) and the shown messages from messages_. When the
// destination is a PDF file, the test must queue save answers in dialogs_.save_answers before
// calling cmdImprimir_Click, one per print that reaches the file question. Key sends a single
// synchronous KeyPress with no release, and its text argument carries the typed character.
void Key(QWidget& w, int key, const QString& text = {}) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QCoreApplication::sendEvent(&w, &press);
}

class DialogTest : public PrintTest {
 protected:
  void SetUp() override {
    PrintTest::SetUp();
    // Gives the shared Print and Cancel texts fixed values after the base SetUp, so they replace
    // whatever it left.
    Comunes().TxtFile_Print = "&Print";
    Comunes().TxtBut_Cancel = "&Cancel";
  }
  // Where a PDF file goes, when the dialog prints to one (the machine
  // may have no printer).
  void PdfAnswers(int n) {
    // Each answer is the same path, and each print that reaches the file question takes one, so n
    // prints need n answers.
    for (int i = 0; i < n; ++i) dialogs_.save_answers.push_back(work_.path() / "out.pdf");
  }
  std::unique_ptr<frmImprimir> Dialog(int32_t current_page = 1) {
    // Uses the default collection page count; the case table at 158 passes one explicitly.
    return std::make_unique<frmImprimir>(nullptr, kPaginasConMarca, current_page);
  }
  std::string LastMessage() {
    return messages_->shown.empty() ? "<none>" : messages_->shown.back().text;
  }
};

TEST_F(DialogTest, TheOpenCollectionModeShowsNoFilesAndStartsWithItsDefaults) {
  // Set to true first, so the check at 56 shows that building the dialog clears the flag.
  Impresion().ImpresionAceptada = true;
  auto d = Dialog();
  // This size has no file list; folder mode at 77 is 570 pixels high.
  EXPECT_EQ(d->size(), QSize(624, 356));
  // A fixed dialog border: a dialog of one size, with a title and a close
  // box but no minimise or maximise button.
  const Qt::WindowFlags flags = d->windowFlags();
  EXPECT_TRUE(flags.testFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowCloseButtonHint));
  EXPECT_FALSE(flags & Qt::WindowMinMaxButtonsHint);
  // Equal minimum and maximum sizes keep the dialog from being resized.
  EXPECT_EQ(d->minimumSize(), d->maximumSize());
  EXPECT_FALSE(Impresion().ImpresionAceptada);
  EXPECT_TRUE(d->List1().isHidden());
  // The copies box starts with a leading blank, " 1", not "1".
  EXPECT_EQ(d->Text1().text(), " 1");
  EXPECT_TRUE(d->Option(1).isChecked());
  EXPECT_TRUE(d->ChkCOLLATE().isChecked());
  // ImgCOLLATE(1) is shown while collation is checked and ImgCOLLATE(0) while it is not, so
  // unchecking swaps them.
  EXPECT_FALSE(d->ImgCOLLATE(1).isHidden());
  EXPECT_TRUE(d->ImgCOLLATE(0).isHidden());
  d->ChkCOLLATE().setChecked(false);
  EXPECT_TRUE(d->ImgCOLLATE(1).isHidden());
  EXPECT_FALSE(d->ImgCOLLATE(0).isHidden());
  // The printers of the system, then the PDF file.
  EXPECT_EQ(d->Combo1().count(), QPrinterInfo::availablePrinterNames().size() + 1);
  EXPECT_EQ(d->Combo1().itemText(d->Combo1().count() - 1), "PDF file");
}

TEST_F(DialogTest, FolderModeListsTheFilesByNameAndReturnsTheChoiceByName) {
  AjustesImpresion& a = Impresion();
  // Giving a collections folder and files to offer puts the dialog in folder mode with its list
  // visible.
  a.CarpetaColecciones = work_.path();
  OfrecerArchivos(a, {"b.col", "a.col", "c.col"});
  PdfAnswers(2);
  auto d = Dialog();
  EXPECT_EQ(d->height(), 570);
  ASSERT_FALSE(d->List1().isHidden());
  ASSERT_EQ(d->List1().count(), 3);
  // The files are offered as b, a, c but listed by name, so "a.col" is item 0.
  EXPECT_EQ(d->List1().item(0)->text(), "a.col");
  EXPECT_EQ(d->List1().selectedItems().size(), 3);
  d->List1().item(0)->setSelected(false);
  d->cmdImprimir_Click();
  ASSERT_TRUE(a.ImpresionAceptada);
  // ArchivosElegidos counts from 1 in the offered order (b, a, c), not the list order, so
  // deselecting list item 0 ("a.col") clears entry 2.
  EXPECT_TRUE(a.ArchivosElegidos[1]);
  EXPECT_FALSE(a.ArchivosElegidos[2]);
  EXPECT_TRUE(a.ArchivosElegidos[3]);

  // The second dialog takes the second queued PDF answer.
  auto again = Dialog();
  again->Cmd_SEL_Click(1);  // none
  again->Cmd_SEL_Click(2);  // invert: all
  // List item 2 is "c.col", offered third, so entry 3 is the one cleared at 94.
  again->List1().item(2)->setSelected(false);
  again->cmdImprimir_Click();
  EXPECT_FALSE(a.ArchivosElegidos[3]);
  EXPECT_TRUE(a.ArchivosElegidos[1] && a.ArchivosElegidos[2]);
}

TEST_F(DialogTest, TheCopiesBoxTakesDigitsOnlyAndTheArrowsCount) {
  auto d = Dialog();
  QLineEdit& copies = d->Text1();
  // Up from " 1" gives "2" without the blank.
  Key(copies, Qt::Key_Up);
  EXPECT_EQ(copies.text(), "2");
  copies.setText("1");
  // Down at 1 stays at 1, the lowest count.
  Key(copies, Qt::Key_Down);
  EXPECT_EQ(copies.text(), "1");
  copies.setText("1999");
  Key(copies, Qt::Key_Up);
  // The spinner takes 1999 and Up does not go past it.
  EXPECT_EQ(copies.text(), "1999");
  EXPECT_EQ(d->VScroll1().value(), 1999);

  copies.setText("");
  // Emptying the box puts "1" back.
  EXPECT_EQ(copies.text(), "1");
  copies.selectAll();
  // The letter, hyphen and blank are refused while the selection stays, so "3" replaces the
  // selected "1".
  for (const char* typed : {"x", "-", " ", "3"}) Key(copies, 0, QString::fromLatin1(typed));
  EXPECT_EQ(copies.text(), "3");
  Key(copies, Qt::Key_Return);
  EXPECT_EQ(copies.text(), "3");

  // A number the spinner cannot take gives way to its value on leaving.
  copies.setText("2500");
  // 2500 is not passed to the spinner, which keeps 3, and editingFinished at 122 writes 3 back
  // into the box.
  EXPECT_EQ(d->VScroll1().value(), 3);
  Q_EMIT copies.editingFinished();
  EXPECT_EQ(copies.text(), "3");
  // The spinner pushes its value into the box.
  d->VScroll1().setValue(40);
  EXPECT_EQ(copies.text(), "40");
}

// A page choice that prints nothing is refused at once, before a PDF file
// is asked for, and the window stays open to be corrected: ranges that
// name no page at all, and pages the collection does not have. Where the
// pages are not known (a folder's collections), only the first is told.
TEST_F(DialogTest, AChoiceOfNoPageIsRefusedBeforeThePdfFileIsAskedFor) {
  const std::string none = "No page was chosen: type the pages to print, for example 1, 3, 6-9.";
  const std::string outside =
      "None of the chosen pages is in this collection (it has 3 pages): nothing was printed.";
  struct Case {
    int option;
    const char* ranges;
    int32_t collection_pages;
    std::string message;  // "" when accepted
  } cases[] = {
      {2, ",,,", 3, none},
      {2, ", ,", 0, none},
      {2, "9", 3, outside},
      {2, "4-9", 3, outside},
      {5, "", 1,
       "None of the chosen pages is in this collection (it has 1 "
       "pages): nothing was printed."},
      {2, "9", 0, ""},
      {2, "3, 9", 3, ""},
  };
  for (const Case& c : cases) {
    // Identifies the failing case by its ranges and page count.
    SCOPED_TRACE(std::string(c.ranges) + " / " + std::to_string(c.collection_pages));
    messages_->shown.clear();
    dialogs_.asked.clear();
    // A PDF destination makes an accepted print ask for a file, so dialogs_.asked shows whether
    // the choice got that far.
    Impresion().Impresora = DestinoImpresion{true, {}, {}};
    Impresion().ImpresionAceptada = false;
    frmImprimir d(nullptr, kPaginasConMarca, 1, c.collection_pages);
    d.Text2().setText(c.ranges);
    d.Option(c.option).setChecked(true);
    PdfAnswers(1);
    d.cmdImprimir_Click();
    // Zero collection pages means the pages are unknown: "9" is then accepted, while "3, 9" on
    // three pages is accepted because page 3 exists.
    if (c.message.empty()) {
      EXPECT_TRUE(Impresion().ImpresionAceptada);
      EXPECT_EQ(dialogs_.asked.size(), 1u);
      continue;
    }
    EXPECT_EQ(LastMessage(), c.message);
    EXPECT_EQ(messages_->shown.size(), 1u);
    EXPECT_TRUE(dialogs_.asked.empty()) << "the PDF file was asked for first";
    // Drops the answer this refused case did not use, so it cannot feed the next case.
    dialogs_.save_answers.clear();
    EXPECT_FALSE(Impresion().ImpresionAceptada);
    // A result of 0 means the dialog was neither accepted nor rejected, so it stays open to be
    // corrected.
    EXPECT_EQ(d.result(), 0);
    EXPECT_EQ(d.Text2().text().toStdString(), c.ranges);
  }
}

// The copies box as the teacher types in it, from its " 1": the "1" put
// back when the number is deleted is chosen, so that the next digit replaces it, and
// Ctrl+A chooses the whole number.
TEST_F(DialogTest, TheNextDigitReplacesTheOnePutBackOrChosenWithCtrlA) {
  struct Case {
    const char* how;
    std::function<void(QLineEdit&)> keys;
    const char* shown;
  } cases[] = {
      {"Backspace", [](QLineEdit& e) { QTest::keyClick(&e, Qt::Key_Backspace); }, "2"},
      {"Delete",
       [](QLineEdit& e) {
         e.home(false);
         // Unlike Key, QTest::keyClick sends both press and release.
         QTest::keyClick(&e, Qt::Key_Delete);  // the blank
         QTest::keyClick(&e, Qt::Key_Delete);  // the 1
       },
       "2"},
      {"Ctrl+A", [](QLineEdit& e) { QTest::keyClick(&e, Qt::Key_A, Qt::ControlModifier); }, "2"},
      {"Ctrl+A, then 3",
       [](QLineEdit& e) {
         QTest::keyClick(&e, Qt::Key_A, Qt::ControlModifier);
         // The "3" replaces the whole selected " 1" and the caret follows it, so the "2" is
         // appended, giving "32".
         QTest::keyClicks(&e, "3");
       },
       "32"},
  };
  for (const Case& c : cases) {
    auto d = Dialog();
    QLineEdit& copies = d->Text1();  // " 1", the caret at its end
    copies.end(false);
    c.keys(copies);
    QTest::keyClicks(&copies, "2");
    EXPECT_EQ(copies.text().toStdString(), c.shown) << c.how;
  }
}

TEST_F(DialogTest, PrintRefusesTheFirstFaultAndLeavesTheWindowAsTheUserLeftIt) {
  struct Case {
    const char* copies;
    int option;
    const char* ranges;
    int current;
    const char* message;
  } cases[] = {
      {"0", 1, "", 1, "The number of copies must be between 1 and 499."},
      {"700", 2, "1;2", 1, "The number of copies must be between 1 and 499."},
      {"2", 2, "", 1, "Type the pages to print, for example 1, 3, 6-9."},
      {"2", 2, "1;2", 1,
       "The pages to print may only contain digits, commas and hyphens (for example 1, 3, "
       "6-9)."},
      {"2", 2, "199-200", 1, "BadPageInterval"},
      {"2", 3, "", 0, "BadPageInterval"},
      {"2", 3, "", 200, "BadPageInterval"},
  };
  for (const Case& c : cases) {
    messages_->shown.clear();
    auto d = Dialog(c.current);
    d->Text1().setText(c.copies);
    d->Text2().setText(c.ranges);
    d->Option(c.option).setChecked(true);
    d->cmdImprimir_Click();
    const std::string shown = LastMessage();
    // Every message that starts with this sentence is reduced to "BadPageInterval", since its tail
    // varies with the input; rfind at position 0 is a prefix test.
    EXPECT_EQ(shown.rfind("The pages to print are not valid.", 0) == 0 ? "BadPageInterval" : shown,
              c.message)
        << c.copies << " / " << c.ranges;
    EXPECT_EQ(messages_->shown.size(), 1u);
    EXPECT_FALSE(Impresion().ImpresionAceptada);
    EXPECT_EQ(d->result(), 0);
    // A refusal leaves the typed ranges as they were.
    EXPECT_EQ(d->Text2().text().toStdString(), c.ranges);
  }
}

TEST_F(DialogTest, TypedRangesChooseTheRangesAndACorrectedAttemptIsAccepted) {
  auto d = Dialog();
  d->Text1().setText("499");
  d->Text2().setText("1, 3, 6-9;");
  // Typing ranges selects option 2 by itself.
  EXPECT_TRUE(d->Option(2).isChecked());
  // The trailing semicolon makes this attempt fail without needing a PDF answer.
  d->cmdImprimir_Click();
  EXPECT_FALSE(Impresion().ImpresionAceptada);
  d->Text2().setText("1, 3, 6-9");
  d->ChkCOLLATE().setChecked(false);
  PdfAnswers(1);
  d->cmdImprimir_Click();
  const AjustesImpresion& a = Impresion();
  ASSERT_TRUE(a.ImpresionAceptada);
  EXPECT_EQ(d->result(), QDialog::Accepted);
  EXPECT_EQ(a.NumCopias, 499);
  EXPECT_FALSE(a.Intercalar);
  // "1, 3, 6-9" expands to 1, 3, 6, 7, 8, 9; 499 copies, the highest allowed, is kept as typed.
  EXPECT_EQ(HojasAImprimir(a.PaginasAImprimir, 199, 1, true),
            (std::vector<int32_t>{1, 3, 6, 7, 8, 9}));
}

TEST_F(DialogTest, CancelKeepsTheChosenPrinterAndEscCancels) {
  auto d = Dialog();
  QComboBox& printers = d->Combo1();
  const int pdf = printers.count() - 1;
  printers.setCurrentIndex(pdf);
  // Emitted by hand because setCurrentIndex does not emit activated, which the dialog follows to
  // change printer.
  Q_EMIT printers.activated(pdf);
  d->CmdCancelar_Click();
  EXPECT_FALSE(Impresion().ImpresionAceptada);
  EXPECT_TRUE(Impresion().Impresora.archivo_pdf);
  // Cancel still keeps the PDF file as the printer.
  EXPECT_EQ(NombreImpresoraActual(), "PDF file");

  auto again = Dialog();
  EXPECT_EQ(again->Combo1().currentIndex(), pdf);  // the current printer is chosen
  again->show();
  // Escape on the shown dialog rejects it and hides it.
  Key(*again, Qt::Key_Escape);
  EXPECT_FALSE(again->isVisible());
  EXPECT_EQ(again->result(), QDialog::Rejected);
  EXPECT_FALSE(Impresion().ImpresionAceptada);
}

TEST_F(DialogTest, ThePdfFileIsAskedForOnPrintAndNoFileKeepsTheWindowOpen) {
  Impresion().Impresora = DestinoImpresion{true, {}, {}};
  Coleccion().ArchivoColeccion = work_.path() / "Redox.col";
  auto d = Dialog();
  // No save answer is queued, so the file question returns nothing and the print is not accepted.
  d->cmdImprimir_Click();  // the file dialog is cancelled
  ASSERT_EQ(dialogs_.asked.size(), 1u);
  EXPECT_TRUE(dialogs_.asked[0].save);
  // The proposed name is the collection file's name with a .pdf extension.
  EXPECT_EQ(dialogs_.asked[0].proposed_name, "Redox.pdf");
  EXPECT_FALSE(Impresion().ImpresionAceptada);

  dialogs_.save_answers.push_back(work_.path() / "sheet");
  d->cmdImprimir_Click();
  EXPECT_TRUE(Impresion().ImpresionAceptada);
  // A name typed without an extension gets ".pdf" added.
  EXPECT_EQ(Impresion().Impresora.ruta_pdf, work_.path() / "sheet.pdf");
}

TEST_F(DialogTest, WithoutItsLanguageFileTheDialogKeepsItsOwnCaptions) {
  // With the language file gone, the dialog falls back to its built-in captions, which have no
  // ampersands and read "ODD pages".
  std::filesystem::remove(program_.path() / "lang/ENG_WIN_PRI.lmo");
  auto d = Dialog();
  EXPECT_EQ(d->windowTitle(), "Print");
  EXPECT_EQ(d->Label3(0).caption(), "Print");
  EXPECT_EQ(d->Label3(1).caption(), "Cancel");
  EXPECT_EQ(d->Option(4).text(), "ODD pages");
  d->Text1().setText("0");
  d->cmdImprimir_Click();
  EXPECT_EQ(LastMessage(), "");
}

TEST_F(DialogTest, TheLanguageFileHoldsEveryTextTheDialogAndThePrintCommandRead) {
  auto d = Dialog();
  EXPECT_EQ(d->windowTitle(), "Print");
  EXPECT_EQ(d->Label3(0).caption(), "&Print");
  EXPECT_EQ(d->Option(4).text(), "Odd pages");
  EXPECT_EQ(d->Option(2).text(), "Pages:");
  for (const char* key : {"Printer",
                          "Pages",
                          "Files",
                          "AllPages",
                          "NumberCopies",
                          "CurrentPage",
                          "OddPages",
                          "EvenPages",
                          "Collate",
                          "Write_INTERVAL_COMMA",
                          "Folder",
                          "Select",
                          "All_prob",
                          "None_prob",
                          "Invert_Sel",
                          "TooMuchCopies",
                          "MissingPagesIntervals",
                          "BadCHARPageInterval",
                          "BadPageInterval",
                          "PdfFile",
                          "PdfFileTitle",
                          "PrintingPage",
                          "PrintFailed",
                          "PagesSent",
                          "NoPagesSent",
                          "PrintCancelled",
                          "NoChosenPageInCollection",
                          "NoPageChosen",
                          "PdfNotWritten",
                          "PrintJobDiskFull",
                          "PrintJobNotPrepared",
                          "TempFolder",
                          "DiskFull",
                          "FolderNoChosenPage",
                          "StudentNamesChanged",
                          "StudentNamesAlike",
                          "Instruction0",
                          "Instruction1",
                          "Instruction2",
                          "Instruction3",
                          "Instruction4",
                          "Instruction5",
                          "StudentList",
                          "Search",
                          "TargetFolder",
                          "Change",
                          "ModifyAllProb1",
                          "ModifyAllProb2",
                          "ModifyNoneProb1",
                          "ModifyNoneProb2",
                          "TextFiles",
                          "StudentListDef_FileName",
                          "Error_NoStudentsFile",
                          "Error_InvalidStudentsFile",
                          "VeryLargeStudentFile",
                          "DoYouContinue",
                          "FolderPrinted",
                          "FolderNotPrinted",
                          "StudentFilesWritten",
                          "StudentFilesNotWritten"}) {
    // Each key must have a non-empty text in the language file, or the failure names the key.
    EXPECT_NE(IdiomaPRI().GetL_win(key), "") << key;
  }
}

}  // namespace
