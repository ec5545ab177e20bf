// The program's entry: start-up, then the main window's event loop.
#include <QApplication>
#include <QMainWindow>

#include "core/program_state.h"
#include "core/startup.h"
#include "platform/qt/qt_services.h"
#include "platform/qt/qt_text.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QtMessages messages(kTituloApp);
  InstallQtServices(&messages);
  IniciarPrograma();
  messages.SetDefaultTitle(Programa().TituloApp);
  SetBusyPointer(false);

  QMainWindow window;
  window.setWindowTitle(ToQString(Programa().TituloApp));
  window.resize(1024, 768);
  window.show();
  return app.exec();
}
