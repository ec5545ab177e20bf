// The Help menu's commands (the manual, the web page and contact, About
// and the update check), the update notice's timer, and the Setup menu's
// switch of the start-up window and its educational systems. The windows themselves
// are the program's start-up windows, reached through the hooks it sets.
#include <QAction>

#include "core/collection/collection_state.h"
#include "core/modules/educational_system.h"
#include "core/program_state.h"
#include "core/texts/common_texts.h"
#include "platform/cp1252.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/shell_open.h"
#include "platform/runtime.h"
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

// ---- Educational systems ----------------------------------------------------------

// Item i carries a system's name (item 0 none); the system is found by
// name, the first of two alike in letter case taken for both.
void FormMain::mnu_setup_SYSEDU_IDX_Click(int i) {
  const auto& items = menus_.mnu_setup_SYSEDU_IDX;
  if (i < 0 || static_cast<size_t>(i) >= items.size()) return;
  if (Coleccion().AppOcupada) {
    MarcarSistemaEducativo();
    return;
  }
  DatosSYSEDU& s = SistemaEducativo();
  s.SYSEDU_Nombre = FromQString(items[static_cast<size_t>(i)]->data().toString());
  s.SYSEDU_Archivo.clear();
  const std::string buscado = cp1252::ToUpper(s.SYSEDU_Nombre);
  for (int k = 1; k <= kMaxSistemas && !s.SYSEDU_Nombres[static_cast<size_t>(k)].empty(); ++k) {
    if (cp1252::ToUpper(s.SYSEDU_Nombres[static_cast<size_t>(k)]) == buscado) {
      s.SYSEDU_Archivo = s.SYSEDU_Archivos[static_cast<size_t>(k)];
      break;
    }
  }
  if (i == 0) {
    s.SYSEDU_Archivo.clear();
    s.SYSEDU_Nombre.clear();
  }
  ajustes_main::GuardarSysEdu(s.SYSEDU_Archivo);
  for (size_t k = 0; k < items.size(); ++k) items[k]->setChecked(k == static_cast<size_t>(i));
}

// ---- The manual, the web page and contact ---------------------------------------

std::filesystem::path FormMain::ArchivoManual() {
  return Programa().CarpetaPrograma / ("Manual_" + Programa().ReferenciaInicio + ".pdf");
}

void FormMain::mnu_Help_Manual_Click() {
  if (Coleccion().AppOcupada) return;
  const std::filesystem::path manual = ArchivoManual();
  if (!IntentarDocumentoPrograma(manual, Programa().CarpetaPrograma)) {
    ShowMessage(GetL_win("FileNotFoundOpen") + "\r\n" + cp1252::FromUtf8(manual.string()),
                MsgIcon::Exclamation);
  }
}

// The addresses are texts of the language file: a web or mail address goes
// to the desktop; the manual's file name opens the manual of the program
// folder (while the program has no site of its own). Anything else, and an
// opening that fails, gets the no-connection message.
void FormMain::AbrirDireccion(const std::string& clave) {
  if (Coleccion().AppOcupada) return;
  const std::string direccion = rt::Trim(GetL_win(clave));
  const std::filesystem::path manual = ArchivoManual();
  if (!DireccionPermitida(direccion) &&
      cp1252::ToUpper(direccion) == cp1252::ToUpper(cp1252::FromUtf8(manual.filename().string()))) {
    AbrirDocumentoPrograma(manual, Programa().CarpetaPrograma, Comunes().TxtNo_connect);
  } else {
    AbrirDocumento(direccion, Comunes().TxtNo_connect);
  }
}

void FormMain::mnu_Help_WEB_Click() {
  AbrirDireccion("HomePage");
}

void FormMain::mnu_Help_Contact_Click() {
  AbrirDireccion("ContactWEB");
}
