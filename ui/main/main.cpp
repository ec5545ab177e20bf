// The program's entry: start-up, then the main window's event loop.
#include <QApplication>

#include "core/program/startup.h"
#include "core/program_state.h"
#include "engine/engine_state.h"
#include "generators/registry.h"
#include "platform/folders.h"
#include "platform/qt/painter_surface.h"
#include "platform/qt/qt_services.h"
#include "ui/main/form_main.h"
#include "ui/options/frm_setup.h"
#include "ui/printing/print_command.h"
#include "ui/startup/form_aviso_version.h"
#include "ui/startup/form_ini_opt.h"
#include "ui/startup/form_splash.h"
#include "ui/startup/update_check.h"
#include "ui/wizard/frm_wizard.h"

int main(int argc, char** argv) {
  folders::ProvideRuntimeFolder();
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Quillomar - Chemistry"));
  // Messages are installed before start-up, so anything start-up reports has the title kTituloApp
  // until the program's own title replaces it.
  QtMessages messages(kTituloApp);
  InstallQtServices(&messages);
  IniciarPrograma();
  RegistrarModulosGeneradores();
  messages.SetDefaultTitle(Programa().TituloApp);
  QtPictureLoader pictures;
  // pictures lives on main's stack until main returns, so the stored address stays valid through
  // the event loop.
  EstadoHTFC().HTFC_CargadorImagenes = &pictures;

  // Qt has taken its own options out of argv: what is left are file names.
  QStringList archivos;
  for (int i = 1; i < argc; ++i) archivos << QString::fromLocal8Bit(argv[i]);
  FormMain ventana;
  InstalarImpresion(ventana);
  ComprobadorActualizacion actualizacion;
  // The hooks capture ventana and actualizacion by reference; both outlive app.exec(), since they
  // are destroyed only when main returns.
  ventana.mostrar_splash = [&ventana] { MostrarSplash(&ventana); };
  ventana.acerca_de = [&ventana] { MostrarAcercaDe(&ventana); };
  ventana.ventana_inicio = [&ventana] { return MostrarVentanaInicio(&ventana); };
  ventana.aviso_version = [&ventana] { MostrarAvisoVersion(&ventana); };
  // fin is a generic parameter, moved into the checker together with the forced flag, which the
  // Help menu's immediate check passes as true.
  ventana.comprobar_actualizacion = [&actualizacion](bool forzar, auto fin) {
    actualizacion.ComprobarActualizacion(forzar, std::move(fin));
  };
  ventana.opciones = [&ventana](bool modo_programa) {
    return AbrirOpciones(&ventana, modo_programa);
  };
  ventana.PonerAsistente([&ventana] { return MostrarAsistente(&ventana); });
  // Form_Load runs with every hook already set and receives the file names from the command line.
  ventana.Form_Load(archivos);
  ventana.show();
  return app.exec();
}
