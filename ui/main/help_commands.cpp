// The Help menu's About and update commands, the update notice's timer and
// the Setup menu's switch of the start-up window. The windows themselves
// are the program's start-up windows, reached through the hooks it sets.
#include "core/collection_state.h"
#include "platform/services.h"
#include "ui/main/form_main.h"
#include "ui/main/main_settings.h"
#include "ui/main/main_state.h"

void FormMain::mnu_setup_WIN_INI_Click() {
  EstadoVentanaMain& v = VentanaMain();
  if (Coleccion().AppOcupada) {
    menus_.mnu_setup_WIN_INI->setChecked(v.MostrarVentanaInicio);
    return;
  }
  v.MostrarVentanaInicio = !v.MostrarVentanaInicio;
  menus_.mnu_setup_WIN_INI->setChecked(v.MostrarVentanaInicio);
  ajustes_main::GuardarVentanaInicio(v.MostrarVentanaInicio);
}

void FormMain::mnu_Help_About_Click() {
  if (Coleccion().AppOcupada || !acerca_de) return;
  acerca_de();
}

void FormMain::mnu_Help_update_now_Click() {
  if (!comprobar_actualizacion) return;
  comprobar_actualizacion(true, [this](ResultadoComprobacion r) {
    switch (r) {
      case ResultadoComprobacion::HayVersion:
        if (aviso_version) aviso_version();
        break;
      case ResultadoComprobacion::AlDia:
        ShowMessage(GetL_win("No_updates"), MsgIcon::None);
        break;
      case ResultadoComprobacion::SinConfigurar:
        ShowMessage(GetL_win("Update_NotSetUp"), MsgIcon::Information);
        break;
      case ResultadoComprobacion::Fallida:
      case ResultadoComprobacion::NoDebida:
        // A check that could not be made is never "no updates".
        ShowMessage(GetL_win("Update_Failed"), MsgIcon::Exclamation);
        break;
    }
  });
}

void FormMain::mnu_Help_Upd_Set_Click(int dias) {
  ajustes_main::GuardarPeriodoActualizacion(dias);
  menus_.mnu_Help_Upd_Set_1->setChecked(dias == 1);
  menus_.mnu_Help_Upd_Set_7->setChecked(dias == 7);
  menus_.mnu_Help_Upd_Set_30->setChecked(dias == 30);
}

void FormMain::TimerUPD_Timer() {
  TimerUPD_.stop();
  if (Arranque().HayActualizacion && aviso_version) aviso_version();
}
