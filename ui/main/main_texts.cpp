/*
 * Holds the main window's language table and puts its texts in place. IdiomaMAI creates the table
 * on first use, and GetL_win reads any key from it for every window. SetLanguage loads the file
 * once and fills the common texts (and from them the engine's words), the save question, the menu
 * captions, the tool-bar texts and the wait label. When the file does not load, the built-in
 * captions and the Spanish tooltips set at construction stay.
 */
#include "ui/main/main_texts.h"

#include <QAction>

#include "core/collection/reader_texts.h"
#include "core/texts/common_texts.h"
#include "engine/notation.h"
#include "platform/qt/qt_text.h"
#include "ui/main/main_menus.h"

namespace {

// Language keys of the tool-bar buttons, by index: Open, New, Save,
// Regenerate, Undo, Redo, Cut, Copy, Paste, Print, Zoom, Help.
constexpr std::array<const char*, 12> kBotones = {"Open",  "New",   "Save", "ReCreate",
                                                  "Undo",  "Redo",  "Cut",  "Copy",
                                                  "Paste", "Print", "Zoom", "Help"};

// Each item's caption comes from its key, with "&" kept so that menu mnemonics survive. "..." is
// appended where puntos is set, so a key giving "Open" becomes "Open...".
void PonerCaptions(const std::vector<TextoMenu>& textos) {
  for (const TextoMenu& t : textos) {
    std::string texto = GetL_win(t.clave);
    if (t.puntos) texto += "...";
    t.item->setText(ToQString(texto));
  }
}

}  // namespace

TablaIdioma& IdiomaMAI() {
  // A function-local static, so every caller shares one table, built with the "MAI" code on the
  // first call.
  static TablaIdioma tabla("MAI");
  return tabla;
}

std::string GetL_win(std::string_view clave, bool quitarAmpersand) {
  return IdiomaMAI().GetL_win(clave, quitarAmpersand);
}

// Built-in tooltips in kBotones order, so the tool bar has tooltips before a language file is read
// or when none loads. TextoBoton starts with empty strings.
TextosVentana::TextosVentana()
    : TooltipBoton{"Abre un archivo de colección previamente guardado",
                   "Inicia el asistente para crear una nueva colección de problemas",
                   "Guardar el archivo actual / Pregunta por una ubicación para guardar la nueva "
                   "colección",
                   "Vuelve a crear el problema seleccionado o una colección con el mismo tipo y "
                   "cantidad de problemas que la actual",
                   "Deshace la última acción",
                   "Rehace la útima acción",
                   "Copia la selección al portapapeles y luego la borra",
                   "Copia la selección al portapapeles",
                   "Pega el contenido del portapapeles",
                   "Imprimir",
                   "Ajusta el tamaño de la presentación",
                   "Presenta la ayuda"} {}

void LeerTextosComunes(TextosComunes& c) {
  c.TxtError_in_module = GetL_win("Error_in_module");
  c.TxtError_no_routine = GetL_win("Error_no_routine");
  c.TxtBut_OK = GetL_win("But_OK");
  c.TxtBut_Cancel = GetL_win("But_Cancel");
  c.TxtTargetFolderAlreadyExits = GetL_win("TargetFolderAlreadyExits");
  c.TxtNoneSYSEDU = GetL_win("NoneSYSEDU");
  // Most keys from here on drop "&"; the few read without true keep it.
  c.TxtAllFiles = GetL_win("AllFiles", true);
  c.TxtInvalidFile = GetL_win("InvalidFile", true);
  c.TxtInvalidFile_NotCollection = GetL_win("InvalidFile_NotCollection", true);
  c.TxtInvalidFile_Damaged = GetL_win("InvalidFile_Damaged", true);
  c.TxtInvalidFile_Unreadable = GetL_win("InvalidFile_Unreadable", true);
  c.TxtInvalidFile_Name = GetL_win("InvalidFile_Name", true);
  c.TxtPicturesNotStored = GetL_win("PicturesNotStored", true);
  c.TxtDamagedOpened = GetL_win("DamagedOpened", true);
  c.TxtDetails = GetL_win("Details", true);
  c.TxtFileNotFound = GetL_win("FileNotFound", true);
  c.TxtPag = GetL_win("Pag", true);
  c.TxtAnswer = GetL_win("Answer", true);
  c.TxtAnswers = GetL_win("Answers", true);
  c.TxtTallProblem = GetL_win("TallProblem");
  c.TxtCantSaveImage = GetL_win("CantSaveImage", true);
  c.TxtSavedWithoutPictures = GetL_win("SavedWithoutPictures", true);
  c.TxtErrorWriteProtectFile = GetL_win("ErrorWriteProtectFile", true);
  c.TxtSelectOtherFileName = GetL_win("SelectOtherFileName", true);
  c.TxtCantSaveFile = GetL_win("CantSaveFile", true);
  c.TxtFileChangedOnDisk = GetL_win("FileChangedOnDisk", true);
  c.TxtFileChangedChoose = GetL_win("FileChangedChoose", true);
  c.TxtFileChangedReplace = GetL_win("FileChangedReplace", true);
  c.TxtOpenInOtherCopy = GetL_win("OpenInOtherCopy", true);
  c.TxtNo_connect = GetL_win("No_connect", true);
  c.TxtNo_EMailClient = GetL_win("No_EMailClient", true);
  c.TxtHomePage = GetL_win("HomePage");
  c.TxtSin = GetL_win("sin", true);
  c.TxtAnd = GetL_win("and", true);
  c.TxtFile_Open = GetL_win("File_Open", true);
  c.TxtFile_MultiWS = GetL_win("File_MultiWS", true);
  c.TxtFile_Print = GetL_win("File_Print");
  c.TxtWorksheet_Setup = GetL_win("Worksheet_Setup", true);
  c.TxtSetup_EditButtons = GetL_win("Setup_EditButtons", true);
  c.TxtSetup_WinIni = GetL_win("Setup_WinIni", true);
  c.TxtSetup_SysEdu = GetL_win("Setup_SysEdu", true);
  c.TxtSetup_SetupApp = GetL_win("Setup_SetupApp", true);
  // What the collection reader says about a damaged file.
  for (const lector::TextoLector& t : lector::TextosIngleses())
    lector::PonerTexto(t.clave, GetL_win(t.clave));
}

void SetLanguage(MenusPrincipales& m, TextosVentana& t) {
  TablaIdioma& tabla = IdiomaMAI();
  // A table that is already loaded is not read again, so repeated calls only put the texts back in
  // place.
  if (!tabla.IdiomaCargado()) tabla.LoadIdioma("MAI");
  if (!tabla.IdiomaCargado()) return;
  // The common texts come first because the engine's words below are copied from them.
  LeerTextosComunes(Comunes());
  // The engine writes these words for the markup's "&sen" and "&and".
  Notacion().TxtSin = Comunes().TxtSin;
  Notacion().TxtAnd = Comunes().TxtAnd;
  t.Txtmsg_Ask2Save = GetL_win("msg_Ask2Save");
  // The main captions must be set before CopiarMenuContextual, which copies the Edit items'
  // captions as they stand. The Help captions are not copied and follow afterwards.
  PonerCaptions(m.textos_principales);
  CopiarMenuContextual(m);
  PonerCaptions(m.textos_ayuda);
  for (size_t i = 0; i < kBotones.size(); ++i) {
    // For index 9, the keys are "But_PrintTTT" for the tooltip and "But_PrintCAP" for the caption,
    // replacing the built-in tooltip.
    t.TooltipBoton[i] = GetL_win(std::string("But_") + kBotones[i] + "TTT");
    t.TextoBoton[i] = GetL_win(std::string("But_") + kBotones[i] + "CAP");
  }
  // "..." is appended to the label text, so "Wait" becomes "Wait...".
  t.EsperaPanel = GetL_win("Lbl_Wait") + "...";
}
