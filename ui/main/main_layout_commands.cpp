// The Collection menu's answer placement, the collection's properties and
// the program's options. The options window is the program's; it edits the
// header record (or the settings) in place and answers whether it was
// accepted.
#include <QAction>

#include "core/pages/page_composition.h"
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

void FormMain::mnu_setup_Colecc_Click() {
  if (!Coleccion().AppOcupada) mnu_COLEC_Prop_Click();
}
