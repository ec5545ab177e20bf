#include "tests/support/test_support.h"

#include <unistd.h>

#include <atomic>
#include <clocale>
#include <locale>
#include <fstream>

namespace testing_support {

TempFolder::TempFolder() {
  static std::atomic<int> counter{0};
  path_ = std::filesystem::temp_directory_path() /
          ("qc_test_" + std::to_string(getpid()) + "_" + std::to_string(counter++));
  std::filesystem::remove_all(path_);
  std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder() {
  std::error_code ec;
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, ec);
  std::filesystem::remove_all(path_, ec);
}

std::filesystem::path TempFolder::Write(const std::string& relative, std::string_view bytes) const {
  const auto p = path_ / relative;
  std::filesystem::create_directories(p.parent_path());
  std::ofstream out(p, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return p;
}

RecordMessages::RecordMessages() : previous_(Platform().messages) {
  Platform().messages = &recorder_;
}
RecordMessages::~RecordMessages() { Platform().messages = previous_; }

std::filesystem::path ProgramFolder() { return QC_PROGRAM_DIR; }
std::filesystem::path SourceFolder() { return QC_SOURCE_DIR; }

std::string CrLf(std::initializer_list<std::string_view> lines) {
  std::string out;
  bool first = true;
  for (auto l : lines) {
    if (!first) out += "\r\n";
    out += l;
    first = false;
  }
  return out;
}

ScopedLocale::ScopedLocale(const char* name) {
  previous_ = std::setlocale(LC_ALL, nullptr);
  ok_ = std::setlocale(LC_ALL, name) != nullptr;
  if (ok_) {
    try {
      std::locale::global(std::locale(name));
    } catch (const std::exception&) {
    }
  }
}

ScopedLocale::~ScopedLocale() {
  std::setlocale(LC_ALL, previous_.c_str());
  std::locale::global(std::locale::classic());
}

}  // namespace testing_support
