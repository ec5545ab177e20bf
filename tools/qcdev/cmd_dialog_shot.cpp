// qcdev dialog-shot OUT.png startup|splash|about|notice|options:NN|properties:NN [--ratio R]:
// a picture of one of the start-up windows, or of the options window on
// its page NN (program settings, or the properties of a made-up open
// collection), as the program shows it (with a throwaway settings store;
// the notice offers a made-up version 9.9.9).
#include <QApplication>
#include <QElapsedTimer>
#include <QPixmap>
#include <QWidget>
#include <iostream>
#include <memory>

#include <unistd.h>
#include <QListWidget>

#include "core/collection/collection_state.h"
#include "core/texts/common_texts.h"
#include "core/modules/educational_system.h"
#include "core/program_state.h"
#include "core/program/startup.h"
#include "core/program/update_answer.h"
#include "engine/notation.h"
#include "platform/services.h"
#include "tools/qcdev/commands.h"
#include "ui/main/main_state.h"
#include "ui/main/main_texts.h"
#include "ui/options/frm_setup.h"
#include "ui/startup/form_aviso_version.h"
#include "ui/startup/form_ini_opt.h"
#include "ui/startup/form_splash.h"

// Returns 2 for wrong arguments, an unknown window name or an unlisted page, 1 when the picture
// cannot be saved, and 0 otherwise; args[0] is the output picture and args[1] names the window.
int RunDialogShot(const Args& arguments) {
  Args args = arguments;
  std::string ratio;
  TakeOption(args, "--ratio", ratio);
  if (args.size() != 2) return 2;
  // The scale factor has to be in the environment before QApplication is built, because Qt reads
  // it then; an empty --ratio leaves whatever the environment already holds.
  if (!ratio.empty()) qputenv("QT_SCALE_FACTOR", QByteArray::fromStdString(ratio));
  int argc = 1;
  char name[] = "qcdev";
  char* argv[] = {name, nullptr};
  QApplication app(argc, argv);
  // Naming the folder after the process id keeps two runs at the same time apart.
  const std::filesystem::path settings_folder =
      std::filesystem::temp_directory_path() / ("qcdev_dialog_shot_" + std::to_string(getpid()));
  FileSettingsStore settings(settings_folder);
  // The throwaway store is installed before any start-up step runs, and the AlmacenOpciones below
  // wraps the same store.
  Platform().settings = &settings;
  IniciarPrograma();
  Comunes().TxtBut_Cancel = GetL_win("But_Cancel");
  Comunes().TxtHomePage = GetL_win("HomePage");

  std::unique_ptr<QWidget> window;
  const std::string& which = args[1];
  AlmacenOpciones almacen(&settings, Programa().TituloApp);
  bool shown_by_page = false;
  if (which == "startup") {
    window = std::make_unique<FormIniOpt>();
  } else if (which == "splash" || which == "about") {
    // "about" differs from "splash" only in this flag, which is set before the form is built.
    VentanaMain().SplashMostrado = which == "about";
    auto splash = std::make_unique<FormSplash>();
    // The timer is stopped so that the splash stays as built while events are processed before the
    // grab.
    splash->Timer1().stop();
    window = std::move(splash);
  } else if (which == "notice") {
    Arranque() = {true, "https://quillomar.tembrolux.example/download/quillomar-9.9.9.deb",
                  "9.9.9"};
    window = std::make_unique<FormAvisoVersion>();
  } else if (which.rfind("options:", 0) == 0 || which.rfind("properties:", 0) == 0) {
    LeerTextosComunes(Comunes());
    ListarSistemasEducativos();
    // Names starting with 'o' open program settings, and the others open collection properties;
    // the second FrmSetup flag is always the opposite of the first.
    const bool programa = which[0] == 'o';
    // atoi yields 0 for text that is not a number, so "options:abc" looks for a page whose number
    // is 0.
    const int pagina = std::atoi(which.substr(which.find(':') + 1).c_str());
    TCabecera& cab = Coleccion().Cabecera;
    // Only properties mode fills the open collection's header with made-up values for the window
    // to show.
    if (!programa) {
      cab.NProb = 12;
      cab.Titulo = "Reaction rates";
      cab.PreTit = "Riverside High School";
      cab.PosTi1 = "Chemistry, year 12";
      cab.PosNumPag = 11;
      cab.PosSol = 1;
      cab.ColResPro = ColoresResalte()[2];
    }
    ContextoOpciones ctx;
    ctx.cabecera = &cab;
    ctx.notacion = &Notacion();
    ctx.sysedu = &SistemaEducativo();
    ctx.ver_botones_edicion = &VentanaMain().VerBotonesEdicion;
    ctx.mostrar_ventana_inicio = &VentanaMain().MostrarVentanaInicio;
    auto setup = std::make_unique<FrmSetup>(programa, !programa, ctx, almacen);
    // Pages are matched by the number each list item holds as UserRole data, not by row; if two
    // items carried the same number, the later row would be the one left selected.
    for (int i = 0; i < setup->List1().count(); ++i)
      if (setup->List1().item(i)->data(Qt::UserRole).toInt() == pagina)
        setup->List1().setCurrentRow(i), shown_by_page = true;
    if (!shown_by_page) {
      std::cerr << "qcdev dialog-shot: page " << pagina << " is not listed in this mode\n";
      return 2;
    }
    window = std::move(setup);
  } else {
    std::cerr << "qcdev dialog-shot: startup, splash, about, notice, options:NN or properties:NN\n";
    return 2;
  }
  window->show();
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < 300) QApplication::processEvents(QEventLoop::AllEvents, 20);
  const bool saved = window->grab().save(QString::fromStdString(args[0]));
  // The window goes before its settings folder is removed.
  window.reset();
  std::error_code ec;
  std::filesystem::remove_all(settings_folder, ec);
  if (!saved) std::cerr << "could not write " << args[0] << '\n';
  return saved ? 0 : 1;
}
