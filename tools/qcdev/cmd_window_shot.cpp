// qcdev window-shot OUT.png [FILE.col] [--zoom width|50|75|100|150|200]
//   [--page N] [--down N] [--hover I] [--press I] [--size WxH] [--ratio R]
//   [--edit-buttons]:
// starts the main window as the program does (with settings kept in
// memory), opens the collection file if one is given, and saves a picture
// of the screen area the window covers. Before the picture it can choose a
// zoom, turn to page N, press the Down key N times, and put the pointer
// over tool-bar button I or press it; --size sets the window's size and
// --ratio the screen's pixel ratio (QT_SCALE_FACTOR); --edit-buttons
// switches the editing buttons on. Run it under a
// display, for example xvfb-run -a.
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPixmap>
#include <QScreen>
#include <iostream>
#include <map>

#include "core/program_state.h"
#include "core/startup.h"
#include "engine/engine_state.h"
#include "generators/registry.h"
#include "platform/qt/painter_surface.h"
#include "platform/services.h"
#include "tools/qcdev/commands.h"
#include "ui/main/form_main.h"
#include "ui/main/page_area.h"
#include "ui/main/tool_bar.h"
#include "ui/main/tool_button.h"

namespace {

void Wait(int ms) {
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 20);
}

struct Shot {
  std::string zoom, page, down, hover, press, size, ratio;
};

bool RunZoom(FormMain& w, const std::string& zoom) {
  const std::map<std::string, void (FormMain::*)()> commands = {
      {"width", &FormMain::mnu_setup_zoomANCHO_Click}, {"50", &FormMain::mnu_setup_zoom50_Click},
      {"75", &FormMain::mnu_setup_zoom75_Click},       {"100", &FormMain::mnu_setup_zoom100_Click},
      {"150", &FormMain::mnu_setup_zoom150_Click},     {"200", &FormMain::mnu_setup_zoom200_Click}};
  const auto command = commands.find(zoom);
  if (command == commands.end()) return false;
  (w.*command->second)();
  return true;
}

void SendKey(FormMain& w, int key, int times) {
  for (int i = 0; i < times; ++i) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(&w, &press);
  }
}

// The pointer over tool-bar button `index`, and pressed there.
void PointAt(FormMain& w, int index, bool press) {
  if (index < 0 || index >= BarraHerramientas::kBotones) return;
  BotonHerramienta& button = w.Area().tbToolbar1().PicToolB(index);
  const QPointF local(30, 20), global = button.mapToGlobal(local);
  QMouseEvent move(QEvent::MouseMove, local, global, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(&button, &move);
  if (!press) return;
  QMouseEvent down(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton,
                   Qt::NoModifier);
  QApplication::sendEvent(&button, &down);
}

int Number(const std::string& text) {
  return text.empty() ? -1 : std::atoi(text.c_str());
}

}  // namespace

int RunWindowShot(const Args& arguments) {
  Args args = arguments;
  Shot shot;
  TakeOption(args, "--zoom", shot.zoom);
  TakeOption(args, "--page", shot.page);
  TakeOption(args, "--down", shot.down);
  TakeOption(args, "--hover", shot.hover);
  TakeOption(args, "--press", shot.press);
  TakeOption(args, "--size", shot.size);
  TakeOption(args, "--ratio", shot.ratio);
  const bool edit_buttons = TakeFlag(args, "--edit-buttons");
  if (args.empty() || args.size() > 2) return 2;
  if (!shot.ratio.empty()) qputenv("QT_SCALE_FACTOR", QByteArray::fromStdString(shot.ratio));
  int argc = 1;
  char name[] = "qcdev";
  char* argv[] = {name, nullptr};
  QApplication app(argc, argv);
  IniciarPrograma();
  RegistrarModulosGeneradores();
  SetBusyPointer(false);
  QtPictureLoader pictures;
  EstadoHTFC().HTFC_CargadorImagenes = &pictures;

  QStringList files;
  if (args.size() == 2) files << QString::fromStdString(args[1]);
  FormMain window;
  window.Form_Load(files);
  if (edit_buttons) window.mnu_setup_BotEdic_Click();
  int width = 0, height = 0;
  if (std::sscanf(shot.size.c_str(), "%dx%d", &width, &height) == 2) window.resize(width, height);
  window.show();
  window.activateWindow();
  Wait(300);
  window.Form_Activate();
  Wait(700);
  if (!shot.zoom.empty() && !RunZoom(window, shot.zoom)) {
    std::cerr << "unknown zoom " << shot.zoom << '\n';
    return 2;
  }
  SendKey(window, Qt::Key_PageDown, Number(shot.page) - 1);
  SendKey(window, Qt::Key_Down, Number(shot.down));
  PointAt(window, Number(shot.hover), false);
  PointAt(window, Number(shot.press), true);
  Wait(300);
  const QRect frame = window.frameGeometry();
  const QPixmap picture =
      window.screen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height());
  const bool saved = picture.save(QString::fromStdString(args[0]));
  window.hide();
  if (!saved) std::cerr << "could not write " << args[0] << '\n';
  return saved ? 0 : 1;
}
