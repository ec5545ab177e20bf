#pragma once
// The main window under test: a program folder with the shipped language
// file, a settings store and a temporary folder of its own, recorded
// messages and dialogs, and collection files to open.

#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <deque>
#include <memory>

#include "core/program/collection_io.h"
#include "core/texts/common_texts.h"
#include "core/modules/educational_system.h"
#include "core/program_state.h"
#include "engine/engine_state.h"
#include "engine/symbols.h"
#include "platform/files.h"
#include "platform/qt/file_dialogs.h"
#include "platform/qt/qt_text.h"
#include "tests/support/test_support.h"
#include "ui/main/form_main.h"
#include "ui/main/main_state.h"

using testing_support::TempFolder;

// Records every file dialog and answers from queues (an empty queue
// cancels).
class RecordingDialogs : public FileDialogRunner {
 public:
  QString Run(const FileDialogRequest& r) override {
    asked.push_back(r);
    std::deque<std::filesystem::path>& answers = r.save ? save_answers : open_answers;
    if (answers.empty()) return {};
    const std::filesystem::path chosen = answers.front();
    answers.pop_front();
    return QString::fromStdString(chosen.string());
  }
  std::vector<FileDialogRequest> asked;
  std::deque<std::filesystem::path> open_answers, save_answers;
};

inline std::filesystem::path PathOf(const QString& text) {
  return text.toStdString();
}

inline std::string Text(const QAction* a) {
  return FromQString(a->text());
}

// A program folder with the shipped language file, a settings store and a
// temporary folder of its own, recorded messages and dialogs.
class FormMainTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_settings_ = Platform().settings;
    Platform().settings = &store_;
    previous_dialogs_ = InstallFileDialogRunner(&dialogs_);
    saved_program_ = Programa();
    Programa().CarpetaPrograma = program_.path();
    Programa().CarpetaTemp = temp_.path();
    Programa().TituloApp = kTituloApp;
    program_.Write("lang/ENG_WIN_MAI.lmo",
                   *files::ReadWholeFile(testing_support::SourceFolder() / "lang/ENG_WIN_MAI.lmo"));
    IdiomaMAI().LoadIdioma("MAI");
    HTFC_IniciarSimbolos();
    PaginaHTFC() = HTFC_Pagina{};
    Coleccion() = EstadoColeccion{};
    VentanaMain() = EstadoVentanaMain{};
    SistemaEducativo().SYSEDU_Archivo.clear();
    SistemaEducativo().SYSEDU_Nombre.clear();
    // The clipboard is the process's: no test sees what another left there.
    if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->clear();
  }
  void TearDown() override {
    window_.reset();
    Coleccion() = EstadoColeccion{};
    Platform().settings = previous_settings_;
    InstallFileDialogRunner(previous_dialogs_);
    Programa() = saved_program_;
  }
  void Put(const char* section, const char* key, const std::string& value) {
    store_.Save(kTituloApp, section, key, value);
  }
  std::string Stored(const char* section, const char* key) {
    return store_.Get(kTituloApp, section, key, "<none>");
  }
  // A collection file of `n` gas-law problems titled `title`, written by the
  // program's own writer.
  std::filesystem::path WriteCollection(const std::string& name, const std::string& title,
                                        int n = 2) {
    EstadoColeccion saved = Coleccion();
    EstadoColeccion& c = Coleccion();
    c.Cabecera = TCabecera{};
    c.Cabecera.Titulo = title;
    c.Cabecera.PosSol = 1;
    c.Cabecera.NProb = n;
    for (int i = 1; i <= n; ++i) {
      TProblema& p = c.Problema(i);
      p.Modulo = "ANEU_QUIM_DIS";
      p.NumTipo = 1;
      p.NumVariante = static_cast<int16_t>(i);
      p.Enunciado = "A sample of " + std::to_string(i) +
                    "&.50 mol of nitrogen occupies 10&.0 L at 300 K. Find its pressure.&LF";
      p.Solucion = "p = nRT/V = " + std::to_string(6 * i) + "&.16 atm&LF";
    }
    c.ArchivoColeccion = work_.path() / name;
    EXPECT_TRUE(GuardarColeccion());
    const std::filesystem::path written = c.ArchivoColeccion;
    Coleccion() = saved;
    return written;
  }
  FormMain& Load(const QStringList& arguments = {}) {
    window_ = std::make_unique<FormMain>();
    window_->iniciar_instancia = [this](const std::filesystem::path& p) { started_.push_back(p); };
    window_->terminar_ya = [this] { ended_at_once_ = true; };
    // The program's wizard: cancelled unless a test finishes it.
    if (with_wizard_) {
      window_->PonerAsistente([this] { return wizard_ ? wizard_() : false; });
    }
    window_->Form_Load(arguments);
    return *window_;
  }

  // The window shown `ancho` × `alto` pixels, laid out as after the
  // start-up timer; its first activation has chosen the page-width zoom.
  FormMain& Shown(int ancho = 1244, int alto = 747) {
    FormMain& w = window_ ? *window_ : Load();
    w.resize(ancho, alto);
    w.show();
    QCoreApplication::processEvents();
    if (w.AnchoPendiente()) w.Form_Activate();
    w.Timer4_Timer();
    return w;
  }
  // A collection of `n` problems, opened as the Open command opens it.
  void Open(int n, const std::string& name = "Sheet.col") {
    ASSERT_TRUE(AbrirColeccion(WriteCollection(name, "Gas laws", n)));
  }

  TempFolder program_, config_, temp_, work_;
  FileSettingsStore store_{config_.path()};
  testing_support::RecordMessages messages_;
  RecordingDialogs dialogs_;
  std::unique_ptr<FormMain> window_;
  std::vector<std::filesystem::path> started_;
  bool ended_at_once_ = false;
  bool with_wizard_ = true;
  std::function<bool()> wizard_;

 private:
  SettingsStore* previous_settings_ = nullptr;
  FileDialogRunner* previous_dialogs_ = nullptr;
  EstadoPrograma saved_program_;
};
