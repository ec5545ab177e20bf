// The Collection menu's answer placement, the collection's properties and
// the program's options. The options window is the program's; it edits the
// header record (or the settings) in place and answers whether it was
// accepted.
#include <QAction>

#include "core/page_composition.h"
#include "core/program_state.h"
#include "platform/services.h"
#include "ui/main/form_main.h"

namespace {

struct Colocacion {
  QAction* MenusPrincipales::*item;
  const char* clave;
};

constexpr Colocacion kColocaciones[] = {
    {&MenusPrincipales::mnu_COLEC_SinSol, "Worksheet_NoSol"},
    {&MenusPrincipales::mnu_COLEC_SolDespPro, "Worksheet_SolAfter"},
    {&MenusPrincipales::mnu_COLEC_SolJuntasFinal, "Worksheet_SolEnd"},
    {&MenusPrincipales::mnu_COLEC_SolPagAparte, "Worksheet_SolPag"},
};

}  // namespace

void FormMain::ConectarColeccion() {
  for (int v = 0; v < 4; ++v) {
    connect(menus_.*kColocaciones[v].item, &QAction::triggered, this,
            [this, v] { ColocarRespuestas(v); });
  }
  connect(menus_.mnu_COLEC_Prop, &QAction::triggered, this, [this] { mnu_COLEC_Prop_Click(); });
  connect(menus_.mnu_setup_Colecc, &QAction::triggered, this, [this] { mnu_setup_Colecc_Click(); });
  connect(menus_.mnu_setup_App, &QAction::triggered, this, [this] { mnu_setup_App_Click(); });
}

void FormMain::ColocarRespuestas(int pos_sol) {
  EstadoColeccion& c = Coleccion();
  if (pos_sol < 0 || pos_sol > 3 || c.AppOcupada || c.Cabecera.PosSol == pos_sol) {
    ActualizaMenusCheckeados();  // a click on the checked item leaves its mark
    return;
  }
  // The blank page of an emptied collection has nothing to lay out.
  if (c.Cabecera.NProb == 0) return;
  SetUNDO(GetL_win(kColocaciones[pos_sol].clave, true));
  c.Cabecera.PosSol = static_cast<int16_t>(pos_sol);
  ComponerBloques(0);
  ActualizaMenusCheckeados();
  ActualizarBotones();
}

void FormMain::mnu_COLEC_SinSol_Click() {
  ColocarRespuestas(0);
}
void FormMain::mnu_COLEC_SolDespPro_Click() {
  ColocarRespuestas(1);
}
void FormMain::mnu_COLEC_SolJuntasFinal_Click() {
  ColocarRespuestas(2);
}
void FormMain::mnu_COLEC_SolPagAparte_Click() {
  ColocarRespuestas(3);
}

// The undo point is the header as it was before the window opened, and it
// is set only when the window was accepted with a change: a cancelled
// window leaves the earlier undo point on offer.
void FormMain::mnu_COLEC_Prop_Click() {
  EstadoColeccion& c = Coleccion();
  if (c.NumBloques == 0 || c.Cabecera.NProb == 0 || c.AppOcupada || !ventana_opciones) return;
  const TCabecera antes = c.Cabecera;
  SetBusyPointer(true);
  const bool aceptado = ventana_opciones(false);
  SetBusyPointer(false);
  ActualizaMenusCheckeados();
  ActualizarBotones();
  if (!aceptado) {
    c.Cabecera = antes;  // whatever the window left
  } else if (!(c.Cabecera == antes)) {
    const TCabecera despues = c.Cabecera;
    c.Cabecera = antes;
    SetUNDO(GetL_win("ChangeWorkSheetProp"));
    c.Cabecera = despues;
    ComponerBloques(0);
  }
  ActualizaMenusCheckeados();
  ActualizarBotones();
}

void FormMain::mnu_setup_App_Click() {
  EstadoColeccion& c = Coleccion();
  if (c.AppOcupada || !ventana_opciones) return;
  SetBusyPointer(true);
  const bool aceptado = ventana_opciones(true);
  SetBusyPointer(false);
  ActualizaMenusCheckeados();
  ActualizarBotones();
  if (aceptado && c.NumBloques != 0 && c.Cabecera.NProb != 0 && !c.AppOcupada) ComponerBloques(0);
}

void FormMain::mnu_setup_Colecc_Click() {
  if (!Coleccion().AppOcupada) mnu_COLEC_Prop_Click();
}
