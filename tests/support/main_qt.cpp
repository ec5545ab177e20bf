// Entry of the widget tests: a QApplication (offscreen platform) and, as in
// the plain entry, settings, configuration (Qt's own dialog history among
// them), caches and temporary files in a private folder of this run.
#include <gtest/gtest.h>

#include <QApplication>

#include "platform/services.h"
#include "tests/support/test_support.h"

int main(int argc, char** argv) {
  testing_support::PrivateEnvironment private_environment;
  qputenv("QT_QPA_PLATFORM",
          qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  int result = 0;
  {
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    testing_support::TempFolder settings_folder;
    FileSettingsStore settings(settings_folder.path());
    Platform().settings = &settings;
    result = RUN_ALL_TESTS();
    Platform().settings = nullptr;
  }
  return result;
}
