#pragma once
// The main window's menus, by the names the program uses for them, with
// their built-in captions, shortcuts and first check marks. The captions
// come from the language file afterwards (SetLanguage); this file only
// builds the menus and lists which key captions each item.

#include <array>
#include <string>
#include <vector>

class QAction;
class QMainWindow;
class QMenu;

// One menu caption that the language file gives: the item, its key and
// whether "..." follows the text (items that open a window).
struct TextoMenu {
  QAction* item;
  const char* clave;
  bool puntos;
};

struct MenusPrincipales {
  QMenu* mnu_File = nullptr;
  QAction *mnu_File_New = nullptr, *mnu_File_Open = nullptr, *mnu_File_MuliColPer = nullptr;
  QAction *mnu_File_Save = nullptr, *mnu_File_SaveAs = nullptr;
  QAction *mnu_File_Print = nullptr, *mnu_File_Print_folder = nullptr;
  QAction* zep04 = nullptr;
  std::array<QAction*, 10> mnu_File_Reciente{};  // items 1 to 9
  QAction* mnu_File_Exit = nullptr;

  QMenu* mnu_Edicion = nullptr;
  QAction *mnu_Edicion_Undo = nullptr, *mnu_Edicion_Redo = nullptr;
  QAction *mnu_Edicion_Cut = nullptr, *mnu_Edicion_Copy = nullptr, *mnu_Edicion_Paste = nullptr;
  QAction* mnu_Edicion_Del = nullptr;
  std::array<QAction*, 4> mnu_Edicion_Mover{};  // beginning, end, up, down
  QAction *mnu_Edicion_REGEN1 = nullptr, *mnu_Edicion_INS = nullptr;

  // The page's context menu: the Edit items again and the collection's
  // properties.
  QMenu* cmnu_edicion = nullptr;
  QAction *cmnu_Edicion_Undo = nullptr, *cmnu_Edicion_Redo = nullptr;
  QAction *cmnu_Edicion_Cut = nullptr, *cmnu_Edicion_Copy = nullptr, *cmnu_Edicion_Paste = nullptr;
  QAction* cmnu_Edicion_Del = nullptr;
  std::array<QAction*, 4> cmnu_Edicion_Mover{};
  QAction *cmnu_Edicion_REGEN1 = nullptr, *cmnu_Edicion_INS = nullptr;
  QAction* cmnu_Edicion_COLEC_Prop = nullptr;

  QMenu* mnu_COLEC = nullptr;
  QAction* mnu_COLEC_RECREAR = nullptr;
  QAction *mnu_COLEC_SinSol = nullptr, *mnu_COLEC_SolDespPro = nullptr;
  QAction *mnu_COLEC_SolJuntasFinal = nullptr, *mnu_COLEC_SolPagAparte = nullptr;
  QAction* mnu_COLEC_Prop = nullptr;

  QMenu* mnu_setup = nullptr;
  QAction* mnu_setup_BotEdic = nullptr;
  QMenu* mnu_setup_zoom = nullptr;
  QAction* mnu_setup_zoomANCHO = nullptr;
  QAction *mnu_setup_zoom50 = nullptr, *mnu_setup_zoom75 = nullptr, *mnu_setup_zoom100 = nullptr;
  QAction *mnu_setup_zoom150 = nullptr, *mnu_setup_zoom200 = nullptr;
  QAction* mnu_setup_WIN_INI = nullptr;
  QMenu* mnu_setup_SYSEDU = nullptr;
  std::vector<QAction*> mnu_setup_SYSEDU_IDX;  // item 0 is the no-system item
  QAction *mnu_setup_Colecc = nullptr, *mnu_setup_App = nullptr;

  QMenu* mnu_Help = nullptr;
  QAction *mnu_Help_Manual = nullptr, *mnu_Help_WEB = nullptr, *mnu_Help_Contact = nullptr;
  QMenu* mnu_Help_update = nullptr;
  QAction* mnu_Help_update_now = nullptr;
  QMenu* mnu_Help_Upd_Set = nullptr;
  QAction *mnu_Help_Upd_Set_1 = nullptr, *mnu_Help_Upd_Set_7 = nullptr,
          *mnu_Help_Upd_Set_30 = nullptr;
  QAction* mnu_Help_About = nullptr;
  QAction *mnu_PROGRAMADOR_LISTAASIG = nullptr, *mnu_PROGRAMADOR_LISTAT_S_SIM = nullptr,
          *mnu_PROGRAMADOR_LISTATEMASUB = nullptr, *mnu_PROGRAMADOR_LIST_LMO = nullptr,
          *mnu_PROGRAMADOR_VERIDPROD = nullptr;

  // The captions the language file gives, in the order they are looked up:
  // File, Edit, Collection and Setup first, then the Help menu.
  std::vector<TextoMenu> textos_principales;
  std::vector<TextoMenu> textos_ayuda;
};

// Builds the menus on the window's menu bar, each item with its built-in
// caption, shortcut and first check mark.
void CrearMenus(QMainWindow& ventana, MenusPrincipales& m);

// Adds educational-system item i (1 onwards) to its submenu, like item 0.
QAction* AgregarItemSysEdu(MenusPrincipales& m);

// The context menu takes the Edit items' captions and enabled states as
// they stand, and the properties item's caption.
void CopiarMenuContextual(MenusPrincipales& m);

// A menu's visibility on the menu bar.
void MostrarMenu(QMenu* menu, bool visible);
bool MenuVisible(const QMenu* menu);
