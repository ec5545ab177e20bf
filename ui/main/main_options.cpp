/*
 * Runs the two menu commands that open the options window through the opciones callback: false for
 * the collection's properties and true for the program's setup. Afterwards each command refreshes
 * the check marks and tool-bar buttons. When the change was accepted and a collection is open, it
 * also recomposes the pages from the first block.
 */
#include <QAction>

#include "core/collection/collection_state.h"
#include "core/modules/educational_system.h"
#include "core/pages/page_composition.h"
#include "core/program_state.h"
#include "ui/main/form_main.h"
#include "ui/main/main_texts.h"

namespace {

bool ColeccionAbierta() {
  const EstadoColeccion& c = Coleccion();
  return c.NumBloques != 0 && c.Cabecera.NProb != 0;
}

}  // namespace

void FormMain::mnu_COLEC_Prop_Click() {
  EstadoColeccion& c = Coleccion();
  if (!opciones || !ColeccionAbierta() || c.AppOcupada) return;
  const TCabecera antes = c.Cabecera;
  const bool aceptado = opciones(false);
  ActualizaMenusCheckeados();
  ActualizarBotones();
  if (!aceptado) {
    c.Cabecera = antes;  // whatever the window left
  } else {
    // A header that compares equal leaves no undo point and no unsaved mark, but the pages are
    // still recomposed below.
    if (c.Cabecera != antes) {
      // The undo point holds the collection as it was before the window.
      const TCabecera despues = c.Cabecera;
      c.Cabecera = antes;
      SetUNDO(GetL_win("ChangeWorkSheetProp"));
      c.Cabecera = despues;
      c.HayCambios = true;
    }
    ComponerBloques(0);
  }
  ActualizaMenusCheckeados();
  ActualizarBotones();
}

void FormMain::mnu_setup_App_Click() {
  if (!opciones || Coleccion().AppOcupada) return;
  const std::string sistema = SistemaEducativo().SYSEDU_Archivo;
  const bool aceptado = opciones(true);
  // Another educational system brings its own subjects to the wizard.
  if (aceptado && SistemaEducativo().SYSEDU_Archivo != sistema)
    ElegirSistemaEducativo(SistemaEducativo().SYSEDU_Archivo);
  ActualizaMenusCheckeados();
  ActualizarBotones();
  if (aceptado && ColeccionAbierta() && !Coleccion().AppOcupada) ComponerBloques(0);
}
