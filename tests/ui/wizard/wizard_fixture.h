/*
 * Builds a program folder in a temporary directory from the shipped .lmo language files and
 * educational-system files, then resets the global program, catalogue, tree, wizard and collection
 * state before each wizard test. SetUp swaps in a test settings store and program state. TearDown
 * destroys any window made with Open before resetting that state and putting the originals back.
 * Tests read and write settings through Put and Stored, open the window with Open, and tick a type
 * with ChooseFirstType on a window they already opened.
 */
#pragma once
// The wizard window over the shipped language files and educational
// systems, every generator module registered, settings kept in a temporary
// store, and a header of an open collection that Cancel must give back.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>

#include "core/modules/catalogue.h"
#include "core/modules/catalogue_record.h"
#include "core/texts/common_texts.h"
#include "core/modules/educational_system.h"
#include "core/modules/module_registry.h"
#include "core/program_state.h"
#include "core/modules/subject_texts.h"
#include "core/modules/topic_tree.h"
#include "generators/registry.h"
#include "platform/files.h"
#include "platform/qt/qt_text.h"
#include "tests/support/test_support.h"
#include "ui/wizard/wizard_state.h"

#include "ui/wizard/frm_wizard.h"

namespace wizard_test {

using testing_support::TempFolder;

inline constexpr const char* kSistema = "Secondary and upper-secondary chemistry";

class WizardWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    // Both the store pointer and the whole program state are saved before being replaced, so
    // TearDown can restore exactly what earlier tests had.
    previous_settings_ = Platform().settings;
    Platform().settings = &store_;
    saved_program_ = Programa();
    Programa().CarpetaPrograma = program_.path();
    Programa().TituloApp = kTituloApp;
    const std::filesystem::path fuente = testing_support::SourceFolder();
    // Only .lmo files go into lang, while every system file goes into the program folder itself;
    // LoadIdioma below reads from this folder, so these copies must come first.
    for (const auto& e : std::filesystem::directory_iterator(fuente / "lang"))
      if (e.path().extension() == ".lmo")
        program_.Write("lang/" + e.path().filename().string(), *files::ReadWholeFile(e.path()));
    for (const auto& e : std::filesystem::directory_iterator(fuente / "sed"))
      program_.Write(e.path().filename().string(), *files::ReadWholeFile(e.path()));
    IdiomaWIZ().LoadIdioma("WIZ");
    // The wizard takes its Cancel and system captions from these common texts rather than from its
    // own language file.
    Comunes().TxtNoneSYSEDU = "No educational system";
    Comunes().TxtBut_Cancel = "&Cancel";
    Comunes().TxtSetup_SysEdu = "Educational system";
    Comunes().TxtAnswer = "Answer";
    // Forgetting before registering leaves one set of generator modules, however many tests ran
    // before.
    OlvidarModulosRegistrados();
    RegistrarModulosGeneradores();
    Catalogo() = EstadoCatalogo{};
    ArbolTemas() = EstadoArbol{};
    Asistente() = EstadoAsistente{};
    SistemaEducativo() = DatosSYSEDU{};
    ListarSistemasEducativos();
    ElegirSistemaEducativo("Chemistry_secondary.sed");
    Coleccion().Cabecera = previous_;
  }
  void TearDown() override {
    // The window goes first, before the registry and global state are reset.
    window_.reset();
    OlvidarModulosRegistrados();
    SistemaEducativo() = DatosSYSEDU{};
    TextosAsignaturas() = TablasTextosAsig{};
    Catalogo() = EstadoCatalogo{};
    Coleccion() = EstadoColeccion{};
    Platform().settings = previous_settings_;
    Programa() = saved_program_;
  }
  void Put(const char* section, const char* key, const std::string& value) {
    store_.Save(kTituloApp, section, key, value);
  }
  std::string Stored(const char* section, const char* key) {
    return store_.Get(kTituloApp, section, key, "<none>");
  }
  FrmWizard& Open() {
    // Any earlier window is destroyed when replaced; window_ owns it until TearDown.
    window_ = std::make_unique<FrmWizard>();
    return *window_;
  }
  // Chooses the first problem type of the tree with `amount` problems, as
  // the tree page does, and recounts.
  int ChooseFirstType(FrmWizard& w, int16_t amount = 1) {
    EstadoArbol& tree = ArbolTemas();
    for (int r = 1; r <= tree.NumItemsArbol; ++r) {
      // Rows whose class is above kClaseTeoria are not types and are skipped; the first type ends
      // the loop, so the result is its 1-based row, or 0 after a reported failure.
      if (tree.Item(r).Clase > kClaseTeoria) continue;
      tree.Item(r).Seleccionado = true;
      tree.Item(r).Cantidad = amount;
      w.RECUENTA();
      return r;
    }
    ADD_FAILURE() << "no problem type in the tree";
    return 0;
  }
  // Distinctive values such as the 12 problems and the title let a whole-header comparison catch
  // any overwrite.
  static TCabecera PreviousHeader() {
    TCabecera c;
    c.PosSol = 2;
    c.ProSuf = "-";
    c.PosNumPag = 3;
    c.ColResPro = 255;
    c.Titulo = "Gas laws";
    c.PreTit = "St Mary's";
    c.NProb = 12;
    return c;
  }

  const TCabecera previous_ = PreviousHeader();
  // These are declared before store_, so config_'s folder exists when store_ is built from its
  // path.
  TempFolder program_, config_;
  FileSettingsStore store_{config_.path()};
  testing_support::RecordMessages messages_;
  std::unique_ptr<FrmWizard> window_;

 private:
  SettingsStore* previous_settings_ = nullptr;
  EstadoPrograma saved_program_;
};

}  // namespace wizard_test
