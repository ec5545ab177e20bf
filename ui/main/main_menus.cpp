/*
 * Builds the main window's menu bar and the Edit context menu from fixed Spanish captions, storing
 * every action in MenusPrincipales so the rest of the window can reach it. Most bar items are also
 * pushed onto textos_principales or textos_ayuda together with a text key and a flag. CrearMenus
 * must run first, since every other function here reads members it fills. The context items mirror
 * their Edit twins through CopiarMenuContextual, which the Edit menu's handler runs again each
 * time it updates those twins.
 */
#include "ui/main/main_menus.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include "platform/qt/qt_text.h"

namespace {

// An empty key sequence, the default, leaves the action without any shortcut rather than setting
// an empty one.
QAction* Item(QMenu* menu, const char* caption, const QKeySequence& atajo = {}) {
  QAction* a = menu->addAction(ToQString(caption));
  if (!atajo.isEmpty()) a->setShortcut(atajo);
  return a;
}

// A checkable item, unchecked unless asked; it joins no QActionGroup, so keeping only one of
// several marked is the caller's job.
QAction* Marca(QMenu* menu, const char* caption, bool marcado = false) {
  QAction* a = Item(menu, caption);
  a->setCheckable(true);
  a->setChecked(marcado);
  return a;
}

QKeySequence Ctrl(Qt::Key tecla) {
  return QKeySequence(Qt::CTRL | tecla);
}

// The File menu; its bar entry and each item but the recent-file slots are recorded with their
// text key.
void CrearArchivo(QMenuBar* barra, MenusPrincipales& m) {
  auto& t = m.textos_principales;
  m.mnu_File = barra->addMenu(ToQString("&Archivo"));
  t.push_back({m.mnu_File->menuAction(), "File0", false});
  QMenu* f = m.mnu_File;
  m.mnu_File_New = Item(f, "&Nueva colección...", Ctrl(Qt::Key_N));
  t.push_back({m.mnu_File_New, "File_new", true});
  m.mnu_File_Open = Item(f, "&Abrir...", Ctrl(Qt::Key_O));
  t.push_back({m.mnu_File_Open, "File_Open", true});
  m.mnu_File_MuliColPer = Item(f, "&Crear colecciones para grupo de alumnos...");
  t.push_back({m.mnu_File_MuliColPer, "File_MultiWS", true});
  f->addSeparator();
  m.mnu_File_Save = Item(f, "&Guardar", Ctrl(Qt::Key_S));
  t.push_back({m.mnu_File_Save, "File_Save", false});
  m.mnu_File_SaveAs = Item(f, "G&uardar como...");
  t.push_back({m.mnu_File_SaveAs, "File_SaveAs", true});
  f->addSeparator();
  m.mnu_File_Print = Item(f, "&Imprimir...", Ctrl(Qt::Key_P));
  t.push_back({m.mnu_File_Print, "File_Print", true});
  m.mnu_File_Print_folder = Item(f, "Imprimir colecciones de una carpeta...");
  t.push_back({m.mnu_File_Print_folder, "File_Print_Fold", true});
  m.zep04 = f->addSeparator();
  // Slots 1 to 9 are filled, so mnu_File_Reciente needs at least ten entries and index 0 stays
  // unused; the "Reciente" caption holds until the recent-file list is shown, and none of these
  // slots joins the text list.
  for (int i = 1; i <= 9; ++i) m.mnu_File_Reciente[i] = Item(f, "Reciente");
  f->addSeparator();
  m.mnu_File_Exit = Item(f, "&Salir");
  // Ctrl+Q besides the window's own Ctrl+F4, as every Linux desktop program.
  m.mnu_File_Exit->setShortcuts({Ctrl(Qt::Key_F4), QKeySequence(QKeySequence::Quit)});
  t.push_back({m.mnu_File_Exit, "File_Exit", false});
}

void CrearEdicion(QMenuBar* barra, MenusPrincipales& m) {
  auto& t = m.textos_principales;
  m.mnu_Edicion = barra->addMenu(ToQString("&Edición"));
  t.push_back({m.mnu_Edicion->menuAction(), "Edit0", false});
  QMenu* e = m.mnu_Edicion;
  // Both start disabled; the undo code later writes the real caption after the leading word, as
  // mnu_Edicion_Undo_Click does for Redo.
  m.mnu_Edicion_Undo = Item(e, "No se puede deshacer", Ctrl(Qt::Key_Z));
  t.push_back({m.mnu_Edicion_Undo, "Edit_Undo0", false});
  m.mnu_Edicion_Redo = Item(e, "No se puede rehacer", Ctrl(Qt::Key_Y));
  t.push_back({m.mnu_Edicion_Redo, "Edit_Redo0", false});
  m.mnu_Edicion_Undo->setEnabled(false);
  m.mnu_Edicion_Redo->setEnabled(false);
  e->addSeparator();
  m.mnu_Edicion_Cut = Item(e, "Cor&tar", Ctrl(Qt::Key_X));
  t.push_back({m.mnu_Edicion_Cut, "Edit_Cut", false});
  m.mnu_Edicion_Copy = Item(e, "&Copiar", Ctrl(Qt::Key_C));
  t.push_back({m.mnu_Edicion_Copy, "Edit_Copy", false});
  m.mnu_Edicion_Paste = Item(e, "&Pegar", Ctrl(Qt::Key_V));
  t.push_back({m.mnu_Edicion_Paste, "Edit_Paste", false});
  m.mnu_Edicion_Del = Item(e, "Borr&ar", QKeySequence(Qt::Key_Delete));
  t.push_back({m.mnu_Edicion_Del, "Edit_Del", false});
  e->addSeparator();
  // The order is the index the move commands use: 0 to the start, 1 to the end, 2 up, 3 down,
  // matching the destinations in mnu_Edicion_Mover_Click.
  const char* mover[4][2] = {{"Poner al pr&incipio", "Edit_MoveBEG"},
                             {"Poner al &final", "Edit_MoveEND"},
                             {"Mover hacia arri&ba", "Edit_MoveUP"},
                             {"Mover hacia aba&jo", "Edit_MoveDOWN"}};
  for (int i = 0; i < 4; ++i) {
    m.mnu_Edicion_Mover[i] = Item(e, mover[i][0]);
    t.push_back({m.mnu_Edicion_Mover[i], mover[i][1], false});
  }
  // Only up and down get keys, so only Mover[2] and Mover[3] have keys for ConectarEdicion to pass
  // on to the context twins.
  m.mnu_Edicion_Mover[2]->setShortcut(QKeySequence(Qt::Key_F2));
  m.mnu_Edicion_Mover[3]->setShortcut(QKeySequence(Qt::Key_F3));
  e->addSeparator();
  m.mnu_Edicion_REGEN1 = Item(e, "R&egenerar problema", Ctrl(Qt::Key_E));
  t.push_back({m.mnu_Edicion_REGEN1, "Edit_ReCreatePro", false});
  m.mnu_Edicion_INS = Item(e, "In&sertar del mismo tipo", Ctrl(Qt::Key_I));
  t.push_back({m.mnu_Edicion_INS, "Edit_PasteSimPro", false});
}

// Context items get no keys and no text keys here: ConectarEdicion copies the Edit twins'
// shortcuts onto them and CopiarMenuContextual their captions, so this must run after CrearEdicion
// has made the twins.
void CrearContextual(QMainWindow& ventana, MenusPrincipales& m) {
  m.cmnu_edicion = new QMenu(ToQString("CEdicion"), &ventana);
  QMenu* c = m.cmnu_edicion;
  m.cmnu_Edicion_Undo = Item(c, "No se puede deshacer");
  m.cmnu_Edicion_Redo = Item(c, "No se puede rehacer");
  c->addSeparator();
  m.cmnu_Edicion_Cut = Item(c, "Cor&tar");
  m.cmnu_Edicion_Copy = Item(c, "&Copiar");
  m.cmnu_Edicion_Paste = Item(c, "&Pegar");
  m.cmnu_Edicion_Del = Item(c, "Borr&ar");
  c->addSeparator();
  // Empty until CopiarMenuContextual at the end of CrearMenus copies the move captions in.
  for (int i = 0; i < 4; ++i) m.cmnu_Edicion_Mover[i] = Item(c, "");
  c->addSeparator();
  m.cmnu_Edicion_REGEN1 = Item(c, "R&egenerar problema");
  m.cmnu_Edicion_INS = Item(c, "In&sertar del mismo tipo");
  c->addSeparator();
  m.cmnu_Edicion_COLEC_Prop = Item(c, "Propie&dades de la colección...");
}

// The four answer placements are listed in the order of PosSol 0 to 3, the same order as
// kColocaciones; the check marks are set later by ActualizaMenusCheckeados, as none starts
// checked.
void CrearColeccion(QMenuBar* barra, MenusPrincipales& m) {
  auto& t = m.textos_principales;
  m.mnu_COLEC = barra->addMenu(ToQString("&Colección"));
  t.push_back({m.mnu_COLEC->menuAction(), "Worksheet0", false});
  QMenu* c = m.mnu_COLEC;
  m.mnu_COLEC_RECREAR = Item(c, "&Regenerar colección", Ctrl(Qt::Key_R));
  t.push_back({m.mnu_COLEC_RECREAR, "Worksheet_ReCreate", false});
  c->addSeparator();
  m.mnu_COLEC_SinSol = Marca(c, "Si&n soluciones");
  t.push_back({m.mnu_COLEC_SinSol, "Worksheet_NoSol", false});
  m.mnu_COLEC_SolDespPro = Marca(c, "Soluciones &después de cada problema");
  t.push_back({m.mnu_COLEC_SolDespPro, "Worksheet_SolAfter", false});
  m.mnu_COLEC_SolJuntasFinal = Marca(c, "Soluciones juntas al &final");
  t.push_back({m.mnu_COLEC_SolJuntasFinal, "Worksheet_SolEnd", false});
  m.mnu_COLEC_SolPagAparte = Marca(c, "Soluciones en página &aparte");
  t.push_back({m.mnu_COLEC_SolPagAparte, "Worksheet_SolPag", false});
  c->addSeparator();
  // F4 alone, unlike the Ctrl keys elsewhere; the context Properties item takes this key only
  // through ConectarEdicion.
  m.mnu_COLEC_Prop = Item(c, "Pr&opiedades de esta colección...", QKeySequence(Qt::Key_F4));
  t.push_back({m.mnu_COLEC_Prop, "Worksheet_Setup", true});
}

void CrearAjustes(QMenuBar* barra, MenusPrincipales& m) {
  auto& t = m.textos_principales;
  m.mnu_setup = barra->addMenu(ToQString("Ajuste&s"));
  t.push_back({m.mnu_setup->menuAction(), "Setup0", false});
  QMenu* s = m.mnu_setup;
  m.mnu_setup_BotEdic = Marca(s, "Botones de &edición", true);
  t.push_back({m.mnu_setup_BotEdic, "Setup_EditButtons", false});
  m.mnu_setup_zoom = s->addMenu(ToQString("&Zoom"));
  // The zoom items other than page width join no text list, so their percentage captions are never
  // replaced; 100 % starts checked, matching the zoom of 1 set at load.
  m.mnu_setup_zoomANCHO = Marca(m.mnu_setup_zoom, "&Ancho de página");
  t.push_back({m.mnu_setup_zoomANCHO, "Setup_Zoom2Page", false});
  m.mnu_setup_zoom->addSeparator();
  m.mnu_setup_zoom50 = Marca(m.mnu_setup_zoom, "&50 %");
  m.mnu_setup_zoom75 = Marca(m.mnu_setup_zoom, "&75 %");
  m.mnu_setup_zoom100 = Marca(m.mnu_setup_zoom, "&100 %", true);
  m.mnu_setup_zoom150 = Marca(m.mnu_setup_zoom, "150 %");
  m.mnu_setup_zoom200 = Marca(m.mnu_setup_zoom, "&200 %");
  m.mnu_setup_WIN_INI = Marca(s, "Mostrar ventana de opciones al iniciar la aplicación", true);
  t.push_back({m.mnu_setup_WIN_INI, "Setup_WinIni", false});
  m.mnu_setup_SYSEDU = s->addMenu(ToQString("&Sistema educativo"));
  t.push_back({m.mnu_setup_SYSEDU->menuAction(), "Setup_SysEdu", false});
  // The single starting item becomes entry 0, the no-system entry; CargarSistemasEducativos reuses
  // it and adds more through AgregarItemSysEdu when the list is longer.
  m.mnu_setup_SYSEDU_IDX.push_back(Marca(m.mnu_setup_SYSEDU, "SYSEDU00"));
  s->addSeparator();
  m.mnu_setup_Colecc = Item(s, "&Propiedades de esta colección...");
  t.push_back({m.mnu_setup_Colecc, "Worksheet_Setup", true});
  s->addSeparator();
  m.mnu_setup_App = Item(s, "Ajustes de la &aplicación...");
  t.push_back({m.mnu_setup_App, "Setup_SetupApp", true});
}

void CrearAyuda(QMenuBar* barra, MenusPrincipales& m) {
  auto& t = m.textos_ayuda;
  m.mnu_Help = barra->addMenu(ToQString("Ay&uda"));
  t.push_back({m.mnu_Help->menuAction(), "Help0", false});
  QMenu* h = m.mnu_Help;
  m.mnu_Help_Manual = Item(h, "&Manual del usuario (documento PDF)...", QKeySequence(Qt::Key_F1));
  t.push_back({m.mnu_Help_Manual, "Help_Manual", true});
  h->addSeparator();
  m.mnu_Help_WEB = Item(h, "Página &web de Quillomar...");
  t.push_back({m.mnu_Help_WEB, "Help_WebPage", true});
  m.mnu_Help_Contact = Item(h, "&Contactar...");
  t.push_back({m.mnu_Help_Contact, "Help_Contact", true});
  m.mnu_Help_update = h->addMenu(ToQString("Actualizaciones"));
  t.push_back({m.mnu_Help_update->menuAction(), "Help_Updates", false});
  m.mnu_Help_update_now = Item(m.mnu_Help_update, "Comprobar ahora");
  t.push_back({m.mnu_Help_update_now, "Help_Updates_Now", true});
  m.mnu_Help_Upd_Set = m.mnu_Help_update->addMenu(ToQString("Periodicidad..."));
  t.push_back({m.mnu_Help_Upd_Set->menuAction(), "Help_Updates_Settings", false});
  m.mnu_Help_Upd_Set_1 = Marca(m.mnu_Help_Upd_Set, "Una vez al día");
  t.push_back({m.mnu_Help_Upd_Set_1, "Help_Updates_Settings_1day", false});
  // Weekly starts checked; LeerAjustesVentana keeps it checked for any stored period other than
  // "1" or "30".
  m.mnu_Help_Upd_Set_7 = Marca(m.mnu_Help_Upd_Set, "Una vez a la semana", true);
  t.push_back({m.mnu_Help_Upd_Set_7, "Help_Updates_Settings_1week", false});
  m.mnu_Help_Upd_Set_30 = Marca(m.mnu_Help_Upd_Set, "Una vez al mes");
  t.push_back({m.mnu_Help_Upd_Set_30, "Help_Updates_Settings_1month", false});
  m.mnu_Help_About = Item(h, "&Acerca de...");
  t.push_back({m.mnu_Help_About, "Help_About", true});
  // These five items join no text list; LeerAjustesVentana hides each of them at load.
  m.mnu_PROGRAMADOR_LISTAASIG = Item(h, "Lista Asignaturas");
  m.mnu_PROGRAMADOR_LISTAT_S_SIM = Item(h, "Lista Temas y subtemas (SIN #ID)");
  m.mnu_PROGRAMADOR_LISTATEMASUB = Item(h, "Lista Temas y subtemas");
  m.mnu_PROGRAMADOR_LIST_LMO = Item(h, "Listado para LMO (language module)");
  m.mnu_PROGRAMADOR_VERIDPROD = Item(h, "Ver IDPROD APP etc");
}

// Only caption and enabled state travel; shortcut, visibility and check state of the copy are left
// as they are.
void CopiarItem(QAction* destino, const QAction* origen) {
  destino->setText(origen->text());
  destino->setEnabled(origen->isEnabled());
}

}  // namespace

// The bar shows menus in the order of these addMenu calls; the context menu is built between Edit
// and Collection, but the Properties caption it copies exists only after CrearColeccion, so the
// final copy must come last.
void CrearMenus(QMainWindow& ventana, MenusPrincipales& m) {
  QMenuBar* barra = ventana.menuBar();
  CrearArchivo(barra, m);
  CrearEdicion(barra, m);
  CrearContextual(ventana, m);
  CrearColeccion(barra, m);
  CrearAjustes(barra, m);
  CrearAyuda(barra, m);
  CopiarMenuContextual(m);
}

// Appends at the end, so the new item's index in mnu_setup_SYSEDU_IDX equals its position in the
// submenu.
QAction* AgregarItemSysEdu(MenusPrincipales& m) {
  QAction* a = Marca(m.mnu_setup_SYSEDU, "");
  m.mnu_setup_SYSEDU_IDX.push_back(a);
  return a;
}

void CopiarMenuContextual(MenusPrincipales& m) {
  CopiarItem(m.cmnu_Edicion_Undo, m.mnu_Edicion_Undo);
  CopiarItem(m.cmnu_Edicion_Redo, m.mnu_Edicion_Redo);
  CopiarItem(m.cmnu_Edicion_Cut, m.mnu_Edicion_Cut);
  CopiarItem(m.cmnu_Edicion_Copy, m.mnu_Edicion_Copy);
  CopiarItem(m.cmnu_Edicion_Paste, m.mnu_Edicion_Paste);
  CopiarItem(m.cmnu_Edicion_Del, m.mnu_Edicion_Del);
  for (int i = 0; i < 4; ++i) CopiarItem(m.cmnu_Edicion_Mover[i], m.mnu_Edicion_Mover[i]);
  CopiarItem(m.cmnu_Edicion_REGEN1, m.mnu_Edicion_REGEN1);
  CopiarItem(m.cmnu_Edicion_INS, m.mnu_Edicion_INS);
  // Only the caption is copied; whether the context Properties item runs is checked in its own
  // handler against AppOcupada.
  m.cmnu_Edicion_COLEC_Prop->setText(m.mnu_COLEC_Prop->text());
}

// Showing or hiding the menu's own action removes or restores the whole entry in the bar, not just
// its items.
void MostrarMenu(QMenu* menu, bool visible) {
  menu->menuAction()->setVisible(visible);
}
bool MenuVisible(const QMenu* menu) {
  return menu->menuAction()->isVisible();
}
