// Entry of the widget tests: a QApplication (offscreen platform) and a
// private settings store.
#include <gtest/gtest.h>

#include <QApplication>

#include "platform/services.h"
#include "tests/support/test_support.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen"
                                                                  : qgetenv("QT_QPA_PLATFORM"));
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  static testing_support::TempFolder settings_folder;
  static FileSettingsStore settings(settings_folder.path());
  Platform().settings = &settings;
  return RUN_ALL_TESTS();
}
