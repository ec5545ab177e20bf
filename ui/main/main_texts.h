#pragma once
// The main window's texts: its language table (file code "MAI"), the
// common message texts it fills for the whole program, and the captions it
// puts on its menus and tool bar.

#include <array>
#include <string>
#include <string_view>

#include "core/texts/language_files.h"

struct MenusPrincipales;
struct TextosComunes;

// The main window's language table, loaded on first use.
TablaIdioma& IdiomaMAI();

// The text of a key of the main window's file ("" when missing), every
// "%CRLF%" a line break and, with quitarAmpersand, every "&" removed. The
// other windows read the main window's texts through it as well.
std::string GetL_win(std::string_view clave, bool quitarAmpersand = false);

// Texts of the main window that are not menu captions.
struct TextosVentana {
  std::string Txtmsg_Ask2Save;                   // first line of the save question
  std::array<std::string, 12> TextoBoton;        // tool-bar captions, "&" kept
  std::array<std::string, 12> TooltipBoton;      // tool-bar tooltips
  std::string EsperaPanel = "Espere por favor";  // wait label of the progress panel

  TextosVentana();
};

// The common texts, read in their fixed order.
void LeerTextosComunes(TextosComunes& c);

// Puts the language file's texts in place: the common texts, the save
// question, every menu caption (the context menu copied from the Edit
// menu), the tool-bar tooltips and captions and the wait label. Does
// nothing when the file cannot be loaded, so the built-in captions stay.
void SetLanguage(MenusPrincipales& m, TextosVentana& t);
