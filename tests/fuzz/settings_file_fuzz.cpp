// Any bytes as the user's settings file: read, changed and read again. A
// value just saved must read back as saved.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/settings_store.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // A private folder of this run, removed when the fuzzer exits.
  struct Folder {
    std::filesystem::path path =
        std::filesystem::temp_directory_path() /
        ("qc-fuzz-settings-" + std::to_string(static_cast<long>(getpid())));
    Folder() { std::filesystem::create_directories(path); }
    ~Folder() {
      std::error_code ec;
      std::filesystem::remove_all(path, ec);
    }
  };
  static const Folder folder;
  static FileSettingsStore store(folder.path);
  {
    std::ofstream out(store.FileOf("App"), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  (void)store.Get("App", "Reciente", "File1");
  (void)store.Get("App", "", "");
  store.Save("App", "SEPA", "Decimal", "=,[x]\n");
  if (store.Get("App", "SEPA", "Decimal") != "=,[x]\n") __builtin_trap();
  store.Delete("App", "Reciente");
  (void)store.Get("App", "SEPA", "Decimal");
  return 0;
}
