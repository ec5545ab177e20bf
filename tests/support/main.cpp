// The tests' entry: settings go to a private temporary store, never to the
// user's own configuration.
#include <gtest/gtest.h>

#include "platform/services.h"
#include "tests/support/test_support.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  static testing_support::TempFolder settings_folder;
  static FileSettingsStore settings(settings_folder.path());
  Platform().settings = &settings;
  return RUN_ALL_TESTS();
}
