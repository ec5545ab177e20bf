/*
 * Runs the main window's life cycle. The constructor builds the menus and page area, connects
 * every menu to its handler, and registers the window with the core. Each activation shows the
 * first-time splash, the ignored-settings warning, the pending page-width zoom, the wheel hook and
 * the dropped files, then starts the start-up window timer. Closing asks about unsaved changes and
 * refuses while busy; once accepted, it writes the settings and empties the picture cache. Two
 * function-local statics hold the flags other windows share and the undo state.
 */
#include "ui/main/form_main.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QMenu>
#include <QProcess>
#include <algorithm>
#include <cstdlib>

#include "core/program/collection_io.h"
#include "core/modules/educational_system.h"
#include "core/collection/picture_folders.h"
#include "core/program_state.h"
#include "engine/engine_state.h"
#include "platform/cp1252.h"
#include "platform/files.h"
#include "platform/qt/painter_surface.h"
#include "platform/services.h"
#include "ui/main/main_settings.h"
#include "ui/main/main_state.h"
#include "ui/main/page_area.h"
#include "ui/main/undo_state.h"

EstadoVentanaMain& VentanaMain() {
  static EstadoVentanaMain estado;
  return estado;
}

EstadoDeshacer& Deshacer() {
  static EstadoDeshacer estado;
  return estado;
}

namespace {

// Further collection files open in instances of their own: the program's
// own executable with the file as its one argument, started directly.
void IniciarOtraInstancia(const std::filesystem::path& archivo) {
  // Started detached, so the new instance outlives this one and nothing waits for it. The path
  // goes as a single argument, with no shell quoting.
  QProcess::startDetached(QCoreApplication::applicationFilePath(),
                          {QString::fromStdString(archivo.string())});
}

}  // namespace

FormMain::FormMain() {
  CrearMenus(*this, menus_);
  // area_ is parented to the window, so Qt deletes it with the window. The drag-and-drop callbacks
  // route drops back to this window.
  area_ = new AreaPagina(this);
  setCentralWidget(area_);
  area_->acepta_arrastre = [this](const ListaArchivos& a) { return AceptaArrastreAhora(a); };
  area_->al_soltar = [this](const ListaArchivos& a) { SoltarArchivos(a); };
  // Defaults for the replaceable hooks. std::_Exit ends the process without running destructors,
  // atexit handlers or stream flushes.
  iniciar_instancia = IniciarOtraInstancia;
  terminar_ya = [] { std::_Exit(0); };
  // Both timers are one-shot. Timer6 fires 300 ms after an activation to show the start-up window;
  // TimerUPD shows the new-version notice 3 s after a check finds one.
  Timer6_.setSingleShot(true);
  Timer6_.setInterval(300);
  connect(&Timer6_, &QTimer::timeout, this, [this] { Timer6_Timer(); });
  TimerUPD_.setSingleShot(true);
  TimerUPD_.setInterval(3000);
  connect(&TimerUPD_, &QTimer::timeout, this, [this] { TimerUPD_Timer(); });
  ConectarMenus();
  ConectarVista();
  ConectarBarra();
  ConectarEdicion();
  ConectarSeleccion();
  ConectarPortapapeles();
  ConectarColeccion();
  ConectarListados();
  // New waits for the wizard.
  menus_.mnu_File_New->setEnabled(false);
  // Registered last, so the core's calls find the menus and page area already built.
  InstalarVentana(this);
}

FormMain::~FormMain() {
  // Unregisters only if the core still points at this window, so a window installed later is not
  // cleared.
  if (&Ventana() == this) InstalarVentana(nullptr);
  if (FormHook() == this) WheelUnhook();
}

void FormMain::ConectarMenus() {
  MenusPrincipales& m = menus_;
  connect(m.mnu_File, &QMenu::aboutToShow, this, [this] { mnu_File_Click(); });
  connect(m.mnu_File_Open, &QAction::triggered, this, [this] { mnu_File_Open_Click(); });
  connect(m.mnu_File_Save, &QAction::triggered, this, [this] { mnu_File_Save_Click(); });
  connect(m.mnu_File_SaveAs, &QAction::triggered, this, [this] { mnu_File_SaveAs_Click(); });
  connect(m.mnu_File_Print, &QAction::triggered, this, [this] {
    if (imprimir) imprimir();
  });
  connect(m.mnu_File_Print_folder, &QAction::triggered, this, [this] {
    if (imprimir_carpeta) imprimir_carpeta();
  });
  connect(m.mnu_File_MuliColPer, &QAction::triggered, this, [this] {
    if (colecciones_alumnos) colecciones_alumnos();
  });
  // Recent items 1 to 9, matching kMaxRecientes; each lambda captures its own i.
  for (int i = 1; i <= 9; ++i) {
    connect(m.mnu_File_Reciente[i], &QAction::triggered, this,
            [this, i] { mnu_File_Reciente_Click(i); });
  }
  connect(m.mnu_File_Exit, &QAction::triggered, this, [this] { mnu_File_Exit_Click(); });
  connect(m.mnu_setup_BotEdic, &QAction::triggered, this, [this] { mnu_setup_BotEdic_Click(); });
  connect(m.mnu_COLEC_Prop, &QAction::triggered, this, [this] { mnu_COLEC_Prop_Click(); });
  connect(m.mnu_setup_Colecc, &QAction::triggered, this, [this] { mnu_setup_Colecc_Click(); });
  connect(m.mnu_setup_App, &QAction::triggered, this, [this] { mnu_setup_App_Click(); });
  connect(m.mnu_setup_WIN_INI, &QAction::triggered, this, [this] { mnu_setup_WIN_INI_Click(); });
  // One connection serves the whole submenu. The triggered action's position in
  // mnu_setup_SYSEDU_IDX becomes the index, and actions not in that list are ignored.
  connect(m.mnu_setup_SYSEDU, &QMenu::triggered, this, [this](QAction* item) {
    const auto& items = menus_.mnu_setup_SYSEDU_IDX;
    const auto i = std::find(items.begin(), items.end(), item);
    if (i != items.end()) mnu_setup_SYSEDU_IDX_Click(static_cast<int>(i - items.begin()));
  });
  connect(m.mnu_Help_Manual, &QAction::triggered, this, [this] { mnu_Help_Manual_Click(); });
  connect(m.mnu_Help_WEB, &QAction::triggered, this, [this] { mnu_Help_WEB_Click(); });
  connect(m.mnu_Help_Contact, &QAction::triggered, this, [this] { mnu_Help_Contact_Click(); });
  connect(m.mnu_Help_About, &QAction::triggered, this, [this] { mnu_Help_About_Click(); });
  connect(m.mnu_Help_update_now, &QAction::triggered, this,
          [this] { mnu_Help_update_now_Click(); });
  connect(m.mnu_Help_Upd_Set_1, &QAction::triggered, this, [this] { mnu_Help_Upd_Set_Click(1); });
  connect(m.mnu_Help_Upd_Set_7, &QAction::triggered, this, [this] { mnu_Help_Upd_Set_Click(7); });
  connect(m.mnu_Help_Upd_Set_30, &QAction::triggered, this, [this] { mnu_Help_Upd_Set_Click(30); });
}

bool FormMain::event(QEvent* e) {
  // The base class handles the event first; the activation hooks run after it, and its result is
  // returned unchanged.
  const bool handled = QMainWindow::event(e);
  if (e->type() == QEvent::WindowActivate) Form_Activate();
  if (e->type() == QEvent::WindowDeactivate) Form_Deactivate();
  return handled;
}

void FormMain::closeEvent(QCloseEvent* e) {
  // cerrando_ makes the question and Form_Unload run only once, even if close is asked for again.
  if (!cerrando_) {
    if (Form_QueryUnload()) {
      e->ignore();
      return;
    }
    cerrando_ = true;
    Form_Unload();
  }
  e->accept();
}

void FormMain::Form_Activate() {
  // The splash greets the user once, at the first activation.
  if (!VentanaMain().SplashMostrado && mostrar_splash) mostrar_splash();
  // Set even when no splash is installed, so a splash installed later is never shown.
  VentanaMain().SplashMostrado = true;
  AvisarAjustesIgnorados();
  if (AnchoPendiente_) mnu_setup_zoomANCHO_Click();
  SaltarResize_ = 0;
  WheelHook(*this);
  OpenDRAGDROPFiles_Command();
  // Timer6_Timer checks both conditions again, because they can change within the 300 ms.
  if (!linea_de_ordenes_ && !VentanaMain().SaltarVentanaInicio) Timer6_.start();
  // The automatic update check: quietly, whatever it finds but a newer version.
  if (!Arranque().HayActualizacion && comprobar_actualizacion) {
    comprobar_actualizacion(false, [this](ResultadoComprobacion r) {
      if (r == ResultadoComprobacion::HayVersion) TimerUPD_.start();
    });
  }
}

// Said once: the message box reactivates the window when it closes.
void FormMain::AvisarAjustesIgnorados() {
  if (AvisoAjustes_.empty()) return;
  // Moved out and cleared before the box opens. The box reactivates the window when it closes, and
  // that second call then returns early on the empty string.
  const std::string aviso = std::move(AvisoAjustes_);
  AvisoAjustes_.clear();
  ShowMessage(aviso, MsgIcon::Exclamation);
}

// The modal window opened next takes the wheel.
void FormMain::Form_Deactivate() {
  WheelUnhook();
}

void FormMain::Timer6_Timer() {
  Timer6_.stop();
  if (VentanaMain().SaltarVentanaInicio || linea_de_ordenes_) return;
  if (!ventana_inicio) return;
  const std::string comando = ventana_inicio();
  menus_.mnu_setup_WIN_INI->setChecked(VentanaMain().MostrarVentanaInicio);
  EjecutarComandoInicio(comando);
}

void FormMain::EjecutarComandoInicio(const std::string& comando) {
  // rfind at position 0 tests for a prefix. The text after the five-character "OPEN:" is the path,
  // converted from cp1252 to UTF-8.
  if (comando.rfind("OPEN:", 0) == 0) {
    const std::filesystem::path archivo(cp1252::ToUtf8(comando.substr(5)));
    // An example file that is gone is dropped without a word.
    if (!files::FileExists(archivo)) return;
    AbrirArchivo(archivo);
    SetUNDO("");
    ActualizarBotones();
  } else if (comando == "OPEN?:") {
    mnu_File_Open_Click();
  } else if (comando == "WIZARD:") {
    mnu_File_New_Click();
  }
}

// Returns true to keep the window open. Unlike PreguntarGuardar, it goes on to the busy check
// after the save question.
bool FormMain::Form_QueryUnload() {
  EstadoColeccion& c = Coleccion();
  if (c.HayCambios) {
    const MsgAnswer r =
        ShowMessage(textos_.Txtmsg_Ask2Save + "\r\n" + TextoRuta(c.ArchivoColeccion),
                    MsgIcon::Question, MsgButtons::YesNoCancel);
    if (r == MsgAnswer::Cancel) return true;
    if (r == MsgAnswer::Yes) {
      mnu_File_Save_Click();
      // Save can turn into Save As, which the user may cancel; changes still pending keep the
      // window open.
      if (c.HayCambios) return true;
    }
  }
  if (c.AppOcupada) {
    const MsgAnswer r = ShowMessage(GetL_win("WarnExitWhenAppBusy"), MsgIcon::Exclamation,
                                    MsgButtons::YesNoDefaultNo);
    // Yes ends the program there and then: nothing is written.
    if (r == MsgAnswer::Yes) terminar_ya();
    // A No answer keeps the window open. So does Yes when a replaced terminar_ya returns.
    return true;
  }
  return false;
}

void FormMain::mnu_File_Exit_Click() {
  close();
}

void FormMain::mnu_setup_BotEdic_Click() {
  if (Coleccion().AppOcupada) {
    // While busy, the check mark is put back to the stored flag and nothing else changes.
    menus_.mnu_setup_BotEdic->setChecked(VentanaMain().VerBotonesEdicion);
    return;
  }
  VentanaMain().VerBotonesEdicion = !VentanaMain().VerBotonesEdicion;
  menus_.mnu_setup_BotEdic->setChecked(VentanaMain().VerBotonesEdicion);
  ActualizarBotones();
}

void FormMain::Form_Unload() {
  // Saves the menu's check mark, which mnu_setup_BotEdic_Click keeps equal to VerBotonesEdicion.
  ajustes_main::GuardarBotonesEdicion(menus_.mnu_setup_BotEdic->isChecked());
  // The recent list is written only when the platform provides a settings store.
  if (SettingsStore* store = Platform().settings) {
    GuardarRecientes(*store, Coleccion().ArchivosRecientes);
  }
  ajustes_main::GuardarUltimaCarpeta(UltimaCarpeta_);
  ajustes_main::GuardarSysEdu(SistemaEducativo().SYSEDU_Archivo);
  VaciarCacheImagenes();
}

// The pictures of the collections opened in this run, unless another
// running copy of the program still uses them; the folder itself stays
// for the next run.
void FormMain::VaciarCacheImagenes() {
  // The pointer is moved out, so any later call passes an empty one.
  DejarCacheImagenes(std::move(uso_imagenes_));
}
