#pragma once
// Helpers shared by the tests.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/services.h"

namespace testing_support {

// A fresh folder of its own (mode 0700, a new name every time) under the
// temporary folder, removed again when the object goes.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }
  // Writes `bytes` to a file of the folder (sub-folders created) and returns its path.
  std::filesystem::path Write(const std::string& relative, std::string_view bytes) const;

 private:
  std::filesystem::path path_;
};

// For the life of the object, everything a test or a program it starts
// would write into the user's own folders goes to one private folder of
// this run instead: the temporary folder (TMPDIR), the configuration
// folder with the settings file and Qt's own settings (XDG_CONFIG_HOME),
// the caches, the data folder and the program's own temporary folder
// (XDG_CACHE_HOME, XDG_DATA_HOME, XDG_RUNTIME_DIR). The folder and all in
// it go when the object goes; the environment is put back as it was.
class PrivateEnvironment {
 public:
  PrivateEnvironment();
  ~PrivateEnvironment();
  PrivateEnvironment(const PrivateEnvironment&) = delete;
  PrivateEnvironment& operator=(const PrivateEnvironment&) = delete;
  const std::filesystem::path& root() const { return root_; }

 private:
  std::filesystem::path root_;
  std::vector<std::pair<std::string, std::optional<std::string>>> previous_;
};

// Installs a message recorder for the life of the object (and restores the
// previous sink afterwards).
class RecordMessages {
 public:
  RecordMessages();
  ~RecordMessages();
  RecordingMessages& operator*() { return recorder_; }
  RecordingMessages* operator->() { return &recorder_; }

 private:
  RecordingMessages recorder_;
  MessageSink* previous_;
};

// The built program folder (lang/, img/ and the educational systems).
std::filesystem::path ProgramFolder();
// The source tree.
std::filesystem::path SourceFolder();

// A run of the built qcdev with `arguments` (split as the shell splits
// them): its exit code (-1 when it did not exit) and all it printed, kept
// in a file of `folder`.
struct QcdevRun {
  int code = -1;
  std::string output;
};
QcdevRun RunQcdev(const std::string& arguments, const TempFolder& folder);

// Lines joined with CR LF, as the program's text files hold them.
std::string CrLf(std::initializer_list<std::string_view> lines);

}  // namespace testing_support

namespace testing_support {

// Switches the C and C++ locales for the life of the object (as Qt does with
// setlocale); `ok()` tells whether the locale exists on this machine.
class ScopedLocale {
 public:
  explicit ScopedLocale(const char* name);
  ~ScopedLocale();
  bool ok() const { return ok_; }

 private:
  std::string previous_;
  bool ok_ = false;
};

// The locales under which the locale-free services are tested: the plain C
// locale and a German one, whose decimal separator is ",".
inline constexpr const char* kTestLocales[] = {"C", "de_DE.UTF-8"};

}  // namespace testing_support
