// The tests' entry: settings, configuration, caches and temporary files go
// to a private folder of this run, never to the user's own.
#include <gtest/gtest.h>

#include "platform/services.h"
#include "tests/support/test_support.h"

int main(int argc, char** argv) {
  testing_support::PrivateEnvironment private_environment;
  ::testing::InitGoogleTest(&argc, argv);
  testing_support::TempFolder settings_folder;
  FileSettingsStore settings(settings_folder.path());
  Platform().settings = &settings;
  const int result = RUN_ALL_TESTS();
  Platform().settings = nullptr;
  return result;
}
