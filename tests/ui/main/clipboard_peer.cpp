// One of two running copies of the main window that pass a problem through
// the desktop's clipboard (run under an X server by
// two_process_clipboard.sh):
//
//   clipboard_peer copy WORK   opens a collection of its own, selects its
//                              problem 2 with the mouse, copies it, writes
//                              WORK/copied (the record) and WORK/ready, and
//                              serves the clipboard until WORK/done appears
//   clipboard_peer paste WORK  opens a collection of two other problems,
//                              waits until Paste is enabled, pastes with
//                              nothing selected, saves WORK/pasted.col and
//                              writes WORK/pasted (its problem 1's record)
//
// Settings, temporary files and messages stay inside WORK.
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QThread>
#include <cstdio>
#include <filesystem>

#include "core/collection/clipboard_record.h"
#include "core/program/collection_io.h"
#include "core/texts/language_files.h"
#include "core/pages/page_composition.h"
#include "core/program_state.h"
#include "engine/engine_state.h"
#include "engine/symbols.h"
#include "platform/files.h"
#include "platform/services.h"
#include "platform/settings_store.h"
#include "tests/support/test_support.h"
#include "ui/main/form_main.h"
#include "ui/main/main_state.h"
#include "ui/main/page_area.h"
#include "ui/main/page_box.h"

namespace fs = std::filesystem;

namespace {

// Pumps the Qt event loop for `ms` milliseconds, so clipboard requests from the other process,
// timers and repaints keep being handled; the 5 ms sleep keeps the loop from spinning the
// processor.
void Wait(int ms) {
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < ms) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QThread::msleep(5);
  }
}

// Polls `done` between 20 ms rounds of event handling. It is tested before any wait, so a
// condition already true returns at once. It gives false only after more than `ms` have passed
// with the condition still false.
template <class Condition>
bool WaitFor(Condition done, int ms) {
  QElapsedTimer t;
  t.start();
  while (!done()) {
    if (t.elapsed() > ms) return false;
    Wait(20);
  }
  return true;
}

// Builds the collection in the global state, saves it to `file`, then empties the global state so
// the window later opens it from disk like any other file. The reset happens whether or not the
// save succeeded. `Problemas` is indexed from 0 while `NProb` counts the records, so the vector
// must fit the array.
bool WriteCollection(const fs::path& file, const std::vector<TProblema>& problems) {
  EstadoColeccion& c = Coleccion();
  c.Cabecera = TCabecera{};
  c.Cabecera.Titulo = "Clipboard";
  c.Cabecera.PosSol = 1;
  c.Cabecera.NProb = static_cast<int32_t>(problems.size());
  for (size_t i = 0; i < problems.size(); ++i) c.Problemas[i] = problems[i];
  c.ArchivoColeccion = file;
  const bool ok = GuardarColeccion();
  Coleccion() = EstadoColeccion{};
  return ok;
}

// Every record gets the same module; fields not passed keep their `TProblema` defaults.
TProblema Problem(int16_t tipo, int16_t aux, int16_t variante, int16_t a, int16_t b,
                  const std::string& statement, const std::string& answer) {
  TProblema p;
  p.Modulo = "ANEU_QUIM_DIS";
  p.NumTipo = tipo;
  p.Aux = aux;
  p.NumVariante = variante;
  p.OpcionA = a;
  p.OpcionB = b;
  p.Enunciado = statement;
  p.Solucion = answer;
  return p;
}

// Sends a move, a press and a release to `box` synchronously. `held` is the buttons down after
// each event: left during the press, none after the release.
void Click(QWidget& box, QPointF at) {
  for (auto [type, button, held] :
       {std::tuple{QEvent::MouseMove, Qt::NoButton, Qt::MouseButtons(Qt::NoButton)},
        std::tuple{QEvent::MouseButtonPress, Qt::LeftButton, Qt::MouseButtons(Qt::LeftButton)},
        std::tuple{QEvent::MouseButtonRelease, Qt::LeftButton, Qt::MouseButtons(Qt::NoButton)}}) {
    QMouseEvent e(type, at, box.mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(&box, &e);
  }
}

// Clicks problem `k` on the page shown.
bool Select(FormMain& w, int k) {
  // `ZonaBloque` numbers blocks from 1, hence the `- 1`. Only the first zone of problem `k` is
  // clicked, at mid height and 300 twips right of the left margin, with the same division by 15
  // that the editing fixture's `PointIn` uses. The result is true only if the click really
  // selected `k`, and false when `k` has no zone on the page shown.
  const MarcaPagina& m = MarcasPagina();
  for (long z = 0; z < m.NumZonas; ++z) {
    if (Coleccion().Bloques[static_cast<size_t>(m.ZonaBloque[z] - 1)].Problema != k) continue;
    const double y = (m.ZonaArriba[z] + m.ZonaAbajo[z]) / 2;
    Click(w.Area().Picture1(), {(PaginaHTFC().HTFC_MargenIzq + 300) / 15, y / 15});
    return w.SeleccionActual().problema == k;
  }
  return false;
}

// Returns 1 so that `return Fail(...)` ends `main` with a failing exit code.
int Fail(const char* why) {
  std::fprintf(stderr, "clipboard_peer: %s\n", why);
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  testing_support::PrivateEnvironment private_environment;
  QApplication app(argc, argv);  // the desktop's platform: its clipboard is shared
  if (argc != 3) return Fail("usage: clipboard_peer copy|paste WORK");
  const std::string role = argv[1];
  const fs::path work = argv[2];
  // Each role works in its own subfolder, WORK/copy or WORK/paste, so the two processes never
  // share settings or temporary files.
  const fs::path own = work / role;
  fs::create_directories(own / "settings");
  fs::create_directories(own / "temp");

  RecordingMessages messages;
  FileSettingsStore store(own / "settings");
  Platform().messages = &messages;
  Platform().settings = &store;
  Programa().CarpetaPrograma = testing_support::ProgramFolder();
  Programa().CarpetaTemp = own / "temp";
  Programa().TituloApp = kTituloApp;
  IdiomaMAI().LoadIdioma("MAI");
  HTFC_IniciarSimbolos();
  store.Save(kTituloApp, "INI_WIN", "SHOW", "0");

  FormMain w;
  w.Form_Load({});
  w.resize(1244, 747);
  w.show();
  Wait(100);
  if (w.AnchoPendiente()) w.Form_Activate();
  w.Timer4_Timer();
  w.mnu_setup_zoom100_Click();

  if (role == "copy") {
    const fs::path file = own / "Sheet.col";
    if (!WriteCollection(file, {Problem(1, 1, 1, 2, 1, "First problem.&LF", "One.&LF"),
                                Problem(4, 37, 512, 3, 2,
                                        "Disuelve 2,5 g de NaCl en 250 mL de agua; "
                                        "k en mol/(L·s) a 25 ºC.&LF",
                                        "c = 0,171 mol/L&LF")})) {
      return Fail("cannot write the collection");
    }
    if (!AbrirColeccion(file)) return Fail("cannot open the collection");
    // Lets the opened collection be laid out and drawn, so that `MarcasPagina` holds the zones
    // `Select` searches.
    Wait(50);
    if (!Select(w, 2)) return Fail("problem 2 is not selectable");
    // Goes through the menu action, as a user would, rather than calling the click handler.
    w.Menus().mnu_Edicion_Copy->trigger();
    // The expected record is written before WORK/ready, so when the other process sees ready,
    // copied is already complete.
    if (!files::WriteFileAtomic(work / "copied", RegistroPortapapeles(Coleccion().Problema(2))) ||
        !files::WriteFileAtomic(work / "ready", "ready")) {
      return Fail("cannot write the copied record");
    }
    // The clipboard's owner serves it while the other copy pastes.
    if (!WaitFor([&] { return fs::exists(work / "done"); }, 60000)) return Fail("no paste came");
    return 0;
  }

  if (role == "paste") {
    const fs::path file = own / "Other.col";
    if (!WriteCollection(file, {Problem(2, 5, 9, 1, 1, "Another.&LF", "A.&LF"),
                                Problem(3, 6, 8, 1, 1, "And another.&LF", "B.&LF")})) {
      return Fail("cannot write the collection");
    }
    if (!AbrirColeccion(file)) return Fail("cannot open the collection");
    // The copy side writes ready only after copying, so the clipboard holds the record from here
    // on.
    if (!WaitFor([&] { return fs::exists(work / "ready"); }, 60000)) {
      return Fail("the other copy never copied");
    }
    // The watcher enables Paste within its 300 ms.
    if (!WaitFor([&] { return w.Menus().mnu_Edicion_Paste->isEnabled(); }, 10000)) {
      return Fail("Paste was never enabled");
    }
    // With nothing selected the pasted problem goes first, so the collection grows from 2 to 3 and
    // problem 1 is the pasted one.
    w.Menus().mnu_Edicion_Paste->trigger();
    // Any message, a refusal for instance, ends the run with that message's text as the failure.
    if (!messages.shown.empty()) return Fail(messages.shown[0].text.c_str());
    if (Coleccion().Cabecera.NProb != 3) return Fail("nothing was pasted");
    // Saved under WORK, beside copied, where the script can read both.
    Coleccion().ArchivoColeccion = work / "pasted.col";
    if (!GuardarColeccion()) return Fail("cannot save");
    if (!files::WriteFileAtomic(work / "pasted", RegistroPortapapeles(Coleccion().Problema(1)))) {
      return Fail("cannot write the pasted record");
    }
    // Written last, releasing the copy process; a failure to write it is not checked here.
    files::WriteFileAtomic(work / "done", "done");
    return 0;
  }
  return Fail("unknown role");
}
