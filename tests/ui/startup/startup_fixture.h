/*
 * Gives the start-up window tests a world of their own: the platform's settings point at a file
 * store in a temporary folder, the program state points at temporary program and temp folders that
 * hold copies of two shipped language files, and the URL opener is replaced by one that records
 * each URL in opened_. TearDown puts back the opener, the settings pointer and the program state
 * that SetUp saved, so SetUp must have run first. Put and Stored reach the store under the
 * program's title.
 */
#pragma once
// The start-up windows under test: a program folder with the shipped
// language files, a settings store and a temporary folder of their own,
// recorded messages, and the desktop's URL opener replaced by a recorder.

#include <gtest/gtest.h>

#include <QUrl>
#include <vector>

#include "core/texts/common_texts.h"
#include "core/program_state.h"
#include "core/program/update_answer.h"
#include "platform/files.h"
#include "platform/qt/shell_open.h"
#include "platform/services.h"
#include "tests/support/test_support.h"
#include "ui/main/main_state.h"

class StartupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Saved here and restored in TearDown, so later tests see the settings store they had before.
    previous_settings_ = Platform().settings;
    Platform().settings = &store_;
    saved_program_ = Programa();
    Programa().CarpetaPrograma = program_.path();
    Programa().CarpetaTemp = temp_.path();
    Programa().TituloApp = kTituloApp;
    Programa().ReferenciaInicio = kReferenciaProducto;
    for (const char* file : {"ENG_WIN_INO.lmo", "ENG_WIN_A2R.lmo"}) {
      program_.Write(std::string("lang/") + file,
                     *files::ReadWholeFile(testing_support::SourceFolder() / "lang" / file));
    }
    Comunes().TxtBut_Cancel = "Cancel";
    Comunes().TxtHomePage = "https://quillomar.tembrolux.example/";
    VentanaMain() = EstadoVentanaMain{};
    Arranque() = EstadoArranque{};
    // The recorder answers true, so the windows behave as if every URL opened.
    previous_opener_ = InstallUrlOpener([this](const QUrl& url) {
      opened_.push_back(url.toString().toStdString());
      return true;
    });
  }
  void TearDown() override {
    InstallUrlOpener(previous_opener_);
    Platform().settings = previous_settings_;
    Programa() = saved_program_;
    Arranque() = EstadoArranque{};
  }
  void Put(const char* section, const char* key, const std::string& value) {
    store_.Save(kTituloApp, section, key, value);
  }
  std::string Stored(const char* section, const char* key) {
    return store_.Get(kTituloApp, section, key, "<none>");
  }

  testing_support::TempFolder program_, config_, temp_;
  // Declared after config_, so config_'s folder already exists when the store is built from it;
  // members are built in declaration order.
  FileSettingsStore store_{config_.path()};
  testing_support::RecordMessages messages_;
  std::vector<std::string> opened_;

 private:
  SettingsStore* previous_settings_ = nullptr;
  EstadoPrograma saved_program_;
  AbridorUrl previous_opener_;
};
