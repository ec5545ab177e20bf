/*
 * Checks how the main window's language file captions the menus and fills the common, window and
 * engine texts. The fixture points the program folder at a temporary folder, clears the common
 * texts and builds the menus into a window. Each test then writes lang/ENG_WIN_MAI.lmo there,
 * either copied from the source tree or built from CrLf lines, reloads the MAI language and calls
 * SetLanguage to apply it to the menus and TextosVentana. The order matters: the file must be
 * written before LoadIdioma, and loaded before SetLanguage. TearDown restores the folder and
 * reloads the language from it.
 */
#include "ui/main/main_texts.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <map>
#include <set>

#include "core/collection/collection_format.h"
#include "core/collection/reader_texts.h"
#include "core/program_state.h"
#include "core/texts/common_texts.h"
#include "engine/notation.h"
#include "platform/cp1252.h"
#include "platform/files.h"
#include "platform/qt/qt_text.h"
#include "tests/support/test_support.h"
#include "ui/main/main_menus.h"

namespace {

using testing_support::CrLf;
using testing_support::TempFolder;

// Converts an action's caption to std::string so that it can be compared with literals.
std::string ActionText(const QAction* a) {
  return FromQString(a->text());
}

class MainTexts : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_folder_ = Programa().CarpetaPrograma;
    Programa().CarpetaPrograma = program_.path();
    // The common texts are reset so that words loaded by an earlier test cannot make an empty-file
    // check pass.
    Comunes() = TextosComunes{};
    CrearMenus(window_, menus_);
  }
  void TearDown() override {
    Programa().CarpetaPrograma = previous_folder_;
    // Reloading after the folder is restored drops the test's language file from the loaded texts.
    IdiomaMAI().LoadIdioma("MAI");
  }
  void UseLanguageFile(const std::string& bytes) {
    // LoadIdioma reads the file from the program folder, so it must follow this write.
    program_.Write("lang/ENG_WIN_MAI.lmo", bytes);
    IdiomaMAI().LoadIdioma("MAI");
  }
  void UseShippedLanguageFile() {
    UseLanguageFile(
        *files::ReadWholeFile(testing_support::SourceFolder() / "lang/ENG_WIN_MAI.lmo"));
  }

  TempFolder program_;
  std::filesystem::path previous_folder_;
  QMainWindow window_;
  MenusPrincipales menus_;
  TextosVentana textos_;
};

// Within one menu no two items share an access key, with the built-in
// captions and with the shipped language file's.
void ExpectUniqueAccessKeys(const QMenu* menu) {
  // Maps each upper-cased access key to the caption that claimed it first.
  std::map<QString, QString> keys;
  for (const QAction* a : menu->actions()) {
    if (a->isSeparator()) continue;
    // Submenus are checked on their own, while the submenu's own caption still counts among this
    // menu's keys.
    if (a->menu()) ExpectUniqueAccessKeys(a->menu());
    // mnemonic extracts the key marked by "&"; a caption without one gives an empty sequence and
    // is skipped.
    const QKeySequence key = QKeySequence::mnemonic(a->text());
    if (key.isEmpty()) continue;
    // Upper-casing makes "&a" and "&A" clash. When emplace refuses a duplicate, it points at the
    // first holder, which is named in the failure message.
    const auto [it, added] = keys.emplace(key.toString().toUpper(), a->text());
    EXPECT_TRUE(added) << FromQString(menu->title()) << ": " << FromQString(a->text()) << " and "
                       << FromQString(it->second);
  }
}

TEST_F(MainTexts, AccessKeysAreUniqueInEveryMenu) {
  // The first pass uses whatever captions are loaded before any file is written; the second uses
  // the shipped file.
  for (bool shipped : {false, true}) {
    if (shipped) UseShippedLanguageFile();
    SetLanguage(menus_, textos_);
    for (const QMenu* menu : {menus_.mnu_File, menus_.mnu_Edicion, menus_.cmnu_edicion,
                              menus_.mnu_COLEC, menus_.mnu_setup, menus_.mnu_Help}) {
      ExpectUniqueAccessKeys(menu);
    }
  }
}

TEST_F(MainTexts, WithoutTheFileTheBuiltInCaptionsStayAndCommonTextsAreEmpty) {
  // No language file exists in the temporary folder. The menus therefore keep their built-in
  // Spanish captions, while keyed texts such as File0 and the common texts stay empty.
  IdiomaMAI().LoadIdioma("MAI");
  SetLanguage(menus_, textos_);
  EXPECT_EQ(ActionText(menus_.mnu_File->menuAction()), "&Archivo");
  EXPECT_EQ(ActionText(menus_.mnu_File_New), "&Nueva colección...");
  EXPECT_EQ(ActionText(menus_.mnu_Edicion_Undo), "No se puede deshacer");
  EXPECT_EQ(textos_.EsperaPanel, "Espere por favor");
  // The built-in window texts fill the tooltips but leave the button captions empty.
  EXPECT_EQ(textos_.TooltipBoton[9], "Imprimir");
  EXPECT_EQ(textos_.TextoBoton[0], "");
  EXPECT_EQ(Comunes().TxtError_in_module, "");
  EXPECT_EQ(GetL_win("File0"), "");
}

TEST_F(MainTexts, ShippedFileCaptionsEveryMenuAndFillsTheCommonTexts) {
  UseShippedLanguageFile();
  SetLanguage(menus_, textos_);
  EXPECT_EQ(ActionText(menus_.mnu_File->menuAction()), "&File");
  EXPECT_EQ(ActionText(menus_.mnu_File_Open), "&Open...");
  // It opens a window of its own.
  EXPECT_EQ(ActionText(menus_.mnu_File_MuliColPer), "&Collections for a class of students...");
  EXPECT_EQ(ActionText(menus_.mnu_File_Save), "&Save");
  EXPECT_EQ(ActionText(menus_.mnu_COLEC_Prop), "Collection pr&operties...");
  EXPECT_EQ(ActionText(menus_.mnu_Help_About), "&About Quillomar - Chemistry...");
  // Menus without a key keep their own captions.
  EXPECT_EQ(ActionText(menus_.mnu_setup_zoom100), "&100 %");
  // Recent-file entries are not captioned from the file.
  EXPECT_EQ(ActionText(menus_.mnu_File_Reciente[1]), "Reciente");
  // The open-dialog title is the Open caption without its access key.
  EXPECT_EQ(Comunes().TxtFile_Open, "Open");
  EXPECT_EQ(Comunes().TxtBut_Cancel, "&Cancel");
  EXPECT_EQ(Comunes().TxtPag, "Page");
  EXPECT_EQ(Comunes().TxtSin, "sin");
  EXPECT_EQ(Comunes().TxtAnd, "and");
  // The engine's notation receives the same sin and and words as the common texts.
  EXPECT_EQ(Notacion().TxtSin, "sin");
  EXPECT_EQ(Notacion().TxtAnd, "and");
  EXPECT_EQ(Comunes().TxtError_no_routine, "There is no routine for problem type ");
  EXPECT_FALSE(textos_.Txtmsg_Ask2Save.empty());
  EXPECT_EQ(textos_.TextoBoton[3], "Regenerate");
  EXPECT_EQ(textos_.EsperaPanel, "Please wait...");
}

// Every text the program reads from the main window's file is there.
TEST_F(MainTexts, ShippedFileHoldsEveryKeyTheProgramReads) {
  UseShippedLanguageFile();
  SetLanguage(menus_, textos_);
  // Every key listed for the main and help menus must have a text in the file.
  for (const auto& list : {menus_.textos_principales, menus_.textos_ayuda}) {
    for (const TextoMenu& t : list) EXPECT_NE(GetL_win(t.clave), "") << t.clave;
  }
  const char* others[] = {"msg_Ask2Save",
                          "Edit_Undo1",
                          "Edit_Redo1",
                          "ChangeWorkSheetProp",
                          "DefaultDecimalSeparator",
                          "DefaultListSeparator",
                          "DefaultCurrencySYMBOL",
                          "DefaultCurrencyNameS",
                          "DefaultCurrencyNameP",
                          "GeomeOptiMirrol_POS_OBJ",
                          "GeomeOptiMirrol_POS_IMG",
                          "GeomeOptiMirrol_POS_FOC",
                          "GeomeOptiMirrol_POS_RAD",
                          "GeomeOptiLen_POS_OBJ",
                          "GeomeOptiLen_POS_IMG",
                          "GeomeOptiLen_POS_FOC",
                          "GeomeOptiLen_POS_RAD",
                          "WarnExitWhenAppBusy",
                          "FileTypeWork",
                          "FileNotFound",
                          "ContactWEB",
                          "HomePage",
                          "FileNotFoundOpen",
                          "No_updates",
                          "Opening",
                          "Printing",
                          "WarnSolucApart",
                          "CannotCreateTargetFolder",
                          "Student",
                          "Lbl_Wait",
                          "FileExistsReplace",
                          "Error_in_module",
                          "Error_no_routine",
                          "But_OK",
                          "TargetFolderAlreadyExits",
                          "NoneSYSEDU",
                          "AllFiles",
                          "InvalidFile",
                          "InvalidFile_NotCollection",
                          "InvalidFile_Damaged",
                          "InvalidFile_Unreadable",
                          "InvalidFile_Name",
                          "PicturesNotStored",
                          "Details",
                          "Answer",
                          "Answers",
                          "CantSaveImage",
                          "ErrorWriteProtectFile",
                          "SelectOtherFileName",
                          "CantSaveFile",
                          "No_connect",
                          "No_EMailClient"};
  for (const char* key : others) EXPECT_NE(GetL_win(key), "") << key;
  // All twelve tool-bar buttons need both a caption and a tooltip.
  for (size_t i = 0; i < 12; ++i) {
    EXPECT_NE(textos_.TextoBoton[i], "") << i;
    EXPECT_NE(textos_.TooltipBoton[i], "") << i;
  }
}

// What the collection reader says about a damaged file comes from the
// file, each text with the placeholders the reader fills; a text the file
// lacks stays in the reader's English.
TEST_F(MainTexts, TheCollectionReadersTextsComeFromTheFile) {
  UseShippedLanguageFile();
  SetLanguage(menus_, textos_);
  // Collects every span from one "%" to the next as a placeholder. For example, "At byte %N%,
  // %TEXT%" gives {"%N%", "%TEXT%"}; a trailing unpaired "%" is dropped. A multiset is used so
  // that counts matter and order does not.
  const auto marcas = [](std::string_view texto) {
    std::multiset<std::string> out;
    for (size_t en = texto.find('%'); en != std::string_view::npos;) {
      const size_t fin = texto.find('%', en + 1);
      if (fin == std::string_view::npos) break;
      out.insert(std::string(texto.substr(en, fin - en + 1)));
      en = texto.find('%', fin + 1);
    }
    return out;
  };
  // Each of the reader's texts must be in the file and carry the same placeholders as its English
  // form.
  for (const lector::TextoLector& t : lector::TextosIngleses()) {
    EXPECT_NE(GetL_win(t.clave), "") << t.clave;
    EXPECT_EQ(marcas(GetL_win(t.clave)), marcas(t.ingles)) << t.clave;
  }
  // This file holds only the byte frame and the not-a-collection text.
  UseLanguageFile(CrLf({"[Col_Byte]=At byte %N%, %TEXT%", "[Col_NotCollection]=Not one of ours."}));
  SetLanguage(menus_, textos_);
  // The not-a-collection text comes in the file's wording at byte 1.
  EXPECT_EQ(LeerBytesColeccion("GIF89a").Error.Detalle(), "At byte 1, Not one of ours.");
  // The header text is missing from this file, so it stays in English but still fills the file's
  // byte frame. Byte 11 is just past the ten characters given.
  EXPECT_EQ(LeerBytesColeccion("#CABECERA(").Error.Detalle(),
            "At byte 11, The header has no end (\"#CABECERA)\" is missing).");
  UseShippedLanguageFile();
  SetLanguage(menus_, textos_);
}

TEST_F(MainTexts, AMissingKeyEmptiesItsCaptionButKeepsTheDots) {
  // Only File0 and File_Open are given, so every other caption loses its text.
  UseLanguageFile(CrLf({"[File0]=&File", "[File_Open]=&Open a collection"}));
  SetLanguage(menus_, textos_);
  // Save As keeps only its "..." suffix, while Save, which has no suffix, is left empty.
  EXPECT_EQ(ActionText(menus_.mnu_File_SaveAs), "...");
  EXPECT_EQ(ActionText(menus_.mnu_File_Save), "");
  EXPECT_EQ(ActionText(menus_.mnu_File_Open), "&Open a collection...");
  // The dialog title drops both the "&" and the dots added to the caption.
  EXPECT_EQ(Comunes().TxtFile_Open, "Open a collection");
}

TEST_F(MainTexts, TheEnginesWordsComeFromTheFile) {
  UseLanguageFile(CrLf({"[sin]=s&in", "[and]=plus"}));
  SetLanguage(menus_, textos_);
  // The "&" in "s&in" is removed before the word reaches the engine.
  EXPECT_EQ(Notacion().TxtSin, "sin");
  EXPECT_EQ(Notacion().TxtAnd, "plus");
  // The notation is global, so it is reset to keep "plus" out of later tests.
  Notacion() = AjustesNotacion{};
}

TEST_F(MainTexts, ContextMenuCopiesTheEditCaptions) {
  UseShippedLanguageFile();
  SetLanguage(menus_, textos_);
  // The context menu's items take their captions from the Edit menu's.
  EXPECT_EQ(ActionText(menus_.cmnu_Edicion_Cut), ActionText(menus_.mnu_Edicion_Cut));
  EXPECT_EQ(ActionText(menus_.cmnu_Edicion_Mover[2]), ActionText(menus_.mnu_Edicion_Mover[2]));
  EXPECT_EQ(ActionText(menus_.cmnu_Edicion_COLEC_Prop), "Collection pr&operties...");
}

TEST_F(MainTexts, LineBreakMarkerInATextBecomesCrLf) {
  // GetL_win reads the loaded language directly, so no SetLanguage call is needed to see "%CRLF%"
  // turn into "\r\n".
  UseLanguageFile(CrLf({"[FileNotFound]=Not found.%CRLF%Check the name:"}));
  EXPECT_EQ(GetL_win("FileNotFound"), "Not found.\r\nCheck the name:");
}

}  // namespace
