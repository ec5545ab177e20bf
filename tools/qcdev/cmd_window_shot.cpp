// qcdev window-shot OUT.png [FILE.col]: starts the main window as the
// program does (with a throwaway settings store), opens the collection file
// if one is given, and saves a picture of the screen area the window covers.
// Run it under a display, for example xvfb-run -a.
#include <QApplication>
#include <QElapsedTimer>
#include <QPixmap>
#include <QScreen>
#include <iostream>

#include "core/program_state.h"
#include "core/startup.h"
#include "engine/engine_state.h"
#include "platform/qt/painter_surface.h"
#include "platform/services.h"
#include "tools/qcdev/commands.h"
#include "ui/main/form_main.h"

namespace {

void Wait(int ms) {
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 20);
}

}  // namespace

int RunWindowShot(const Args& args) {
  if (args.empty() || args.size() > 2) return 2;
  int argc = 1;
  char name[] = "qcdev";
  char* argv[] = {name, nullptr};
  QApplication app(argc, argv);
  const std::filesystem::path settings_folder =
      std::filesystem::temp_directory_path() / "qcdev_window_shot";
  FileSettingsStore settings(settings_folder);
  Platform().settings = &settings;
  IniciarPrograma();
  SetBusyPointer(false);
  QtPictureLoader pictures;
  EstadoHTFC().HTFC_CargadorImagenes = &pictures;

  QStringList files;
  if (args.size() == 2) files << QString::fromStdString(args[1]);
  FormMain window;
  window.Form_Load(files);
  window.show();
  window.activateWindow();
  Wait(300);
  window.Form_Activate();
  Wait(700);
  const QRect frame = window.frameGeometry();
  const QPixmap shot =
      window.screen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height());
  const bool saved = shot.save(QString::fromStdString(args[0]));
  window.hide();
  std::error_code ec;
  std::filesystem::remove_all(settings_folder, ec);
  if (!saved) std::cerr << "could not write " << args[0] << '\n';
  return saved ? 0 : 1;
}
