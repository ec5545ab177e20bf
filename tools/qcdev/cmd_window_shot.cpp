// qcdev window-shot OUT.png [FILE.col] [--zoom width|50|75|100|150|200]
//   [--page N] [--down N] [--hover I] [--press I] [--size WxH] [--ratio R]
//   [--edit-buttons] [--wizard N [--sed FILE] [--welcome-off] [--basic]]:
// starts the main window as the program does (with settings kept in
// memory), opens the collection file if one is given, and saves a picture
// of the screen area the window covers. Before the picture it can choose a
// zoom, turn to page N, press the Down key N times, and put the pointer
// over tool-bar button I or press it; --size sets the window's size and
// --ratio the screen's pixel ratio (QT_SCALE_FACTOR); --edit-buttons
// switches the editing buttons on. --wizard N shows the collection
// wizard over the main window instead, walked with Next to page N (the
// advanced pages on unless --basic; on the tree page the first topic is
// opened and its first two types ticked, so that Next goes on), with the
// educational system FILE of the program folder (--sed), or none;
// --welcome-off starts it without its welcome page. Run it under a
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
#include "core/program/startup.h"
#include "core/modules/topic_tree.h"
#include "engine/engine_state.h"
#include "generators/registry.h"
#include "platform/qt/painter_surface.h"
#include "platform/services.h"
#include "tools/qcdev/commands.h"
#include "ui/main/form_main.h"
#include "ui/main/page_area.h"
#include "ui/main/tool_bar.h"
#include "ui/main/tool_button.h"
#include "ui/wizard/frm_wizard.h"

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

bool Save(QWidget& w, const std::string& out) {
  const QRect frame = w.frameGeometry();
  const QPixmap picture =
      w.screen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height());
  const bool saved = picture.save(QString::fromStdString(out));
  if (!saved) std::cerr << "could not write " << out << '\n';
  return saved;
}

// The wizard walked to page `page`; on the tree page its first topic is
// opened and its first two types chosen with the tree's own handlers (the
// second one current, so the details show).
bool ShootWizard(FormMain& main, int page, bool advanced, const std::string& out) {
  FrmWizard wizard(&main);
  wizard.Check2().setChecked(advanced);
  wizard.show();
  wizard.activateWindow();
  Wait(300);
  bool chosen = false;
  for (int guard = 0; guard < 10; ++guard) {
    if (wizard.Paso() == 4 && !chosen) {
      chosen = true;
      EstadoArbol& tree = ArbolTemas();
      ArbolVista& view = wizard.Picture1();
      int picked = 0;
      for (int r = 1; r <= tree.NumItemsArbol && picked < 2; ++r) {
        if (tree.Item(r).Clase == kClaseTema && picked == 0) {
          view.PMImg_MouseDown(r, true);
          continue;
        }
        if (tree.Item(r).Clase > kClaseTeoria || !view.Fila(r).visible) continue;
        view.ItemCHK_MouseDown(r);
        view.ItemCHK_MouseUp(r);
        view.ItemCHK_Click(r);
        ++picked;
      }
      Wait(120);
    }
    if (wizard.Paso() >= page) break;
    wizard.CmdNext_Click();
    Wait(120);
  }
  Wait(300);
  const bool saved = Save(wizard, out);
  wizard.CmdCancel_Click();
  return saved;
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
  std::string wizard_page, sed;
  TakeOption(args, "--wizard", wizard_page);
  TakeOption(args, "--sed", sed);
  const bool welcome_off = TakeFlag(args, "--welcome-off");
  const bool basic = TakeFlag(args, "--basic");
  if (args.empty() || args.size() > 2) return 2;
  if (!shot.ratio.empty()) qputenv("QT_SCALE_FACTOR", QByteArray::fromStdString(shot.ratio));
  int argc = 1;
  char name[] = "qcdev";
  char* argv[] = {name, nullptr};
  QApplication app(argc, argv);
  if (SettingsStore* settings = Platform().settings) {
    settings->Save(kTituloApp, "SYSEDU", "cmbtext", sed);
    if (welcome_off) settings->Save(kTituloApp, "Wizard", "Showini", "N");
  }
  IniciarPrograma();
  RegistrarModulosGeneradores();
  SetBusyPointer(false);
  QtPictureLoader pictures;
  EstadoHTFC().HTFC_CargadorImagenes = &pictures;

  QStringList files;
  if (args.size() == 2) files << QString::fromStdString(args[1]);
  FormMain window;
  window.PonerAsistente([&window] { return MostrarAsistente(&window); });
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
  const bool saved = wizard_page.empty()
                         ? Save(window, args[0])
                         : ShootWizard(window, Number(wizard_page), !basic, args[0]);
  window.hide();
  return saved ? 0 : 1;
}
