/*
 * Shared test helpers: private folders made with mkdtemp and removed with their contents, and an
 * environment that points TMPDIR and the XDG folders into one such folder and puts them back.
 * There is also a scoped message recorder, a runner for the built qcdev, CR LF joining and a
 * scoped locale switch. Each class restores in its destructor what its constructor changed, so
 * objects that touch the same setting must end in reverse order. TempFolder reads the temporary
 * folder when made, so it lands in PrivateEnvironment's tmp folder only if made after it.
 */
#include "tests/support/test_support.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <locale>
#include <stdexcept>
#include <vector>

namespace testing_support {

namespace {

// A new folder made by mkdtemp under `parent`: nobody else's, never reused.
std::filesystem::path NewFolder(const std::filesystem::path& parent, const std::string& prefix) {
  std::string templ = (parent / (prefix + "XXXXXX")).string();
  // mkdtemp fills in the six X's in place, so it needs a writable, terminated copy; it makes the
  // folder with mode 0700 and fails rather than reuse a name.
  std::vector<char> name(templ.begin(), templ.end());
  name.push_back('\0');
  if (!mkdtemp(name.data())) {
    throw std::runtime_error("cannot make a folder in " + parent.string() + ": " +
                             std::strerror(errno));
  }
  return name.data();
}

}  // namespace

TempFolder::TempFolder() : path_(NewFolder(std::filesystem::temp_directory_path(), "qc_test_")) {}

TempFolder::~TempFolder() {
  std::error_code ec;
  // Opens the top folder again in case a test made it read-only; errors go to ec and are ignored.
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, ec);
  std::filesystem::remove_all(path_, ec);
}

std::filesystem::path TempFolder::Write(const std::string& relative, std::string_view bytes) const {
  const auto p = path_ / relative;
  // Unlike the destructor, this throws on failure, and an existing file is overwritten.
  std::filesystem::create_directories(p.parent_path());
  std::ofstream out(p, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return p;
}

PrivateEnvironment::PrivateEnvironment()
    : root_(NewFolder(std::filesystem::temp_directory_path(), "qc_tests_")) {
  const std::pair<const char*, const char*> variables[] = {
      {"TMPDIR", "tmp"},         {"XDG_CONFIG_HOME", "config"},  {"XDG_CACHE_HOME", "cache"},
      {"XDG_DATA_HOME", "data"}, {"XDG_RUNTIME_DIR", "runtime"},
  };
  for (const auto& [variable, folder] : variables) {
    const char* value = std::getenv(variable);
    // An unset variable is recorded as nullopt so the destructor unsets it instead of setting it
    // empty.
    previous_.emplace_back(variable, value ? std::optional<std::string>(value) : std::nullopt);
    const std::filesystem::path path = root_ / folder;
    std::filesystem::create_directory(path);
    // Sets exactly owner_all, mode 0700, whatever the umask left.
    std::filesystem::permissions(path, std::filesystem::perms::owner_all);
    setenv(variable, path.c_str(), 1);
  }
}

PrivateEnvironment::~PrivateEnvironment() {
  for (const auto& [variable, value] : previous_) {
    if (value) {
      setenv(variable.c_str(), value->c_str(), 1);
    } else {
      unsetenv(variable.c_str());
    }
  }
  std::error_code ec;
  // Tests make folders read-only to try failing writes; their owner may
  // always open them up again.
  for (auto it = std::filesystem::recursive_directory_iterator(
           root_, std::filesystem::directory_options::skip_permission_denied, ec);
       it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    // Symlinked folders are not followed, so permissions outside root_ are left alone.
    if (it->is_directory(ec) && !it->is_symlink(ec)) {
      std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                   std::filesystem::perm_options::add, ec);
    }
  }
  std::filesystem::permissions(root_, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, ec);
  std::filesystem::remove_all(root_, ec);
}

RecordMessages::RecordMessages() : previous_(Platform().messages) {
  // The destructor restores the saved sink, so nested recorders must end in reverse order.
  Platform().messages = &recorder_;
}
RecordMessages::~RecordMessages() {
  Platform().messages = previous_;
}

std::filesystem::path ProgramFolder() {
  // A path the build defines as a macro.
  return QC_PROGRAM_DIR;
}
std::filesystem::path SourceFolder() {
  return QC_SOURCE_DIR;
}

QcdevRun RunQcdev(const std::string& arguments, const TempFolder& folder) {
  const std::filesystem::path log = folder.path() / "qcdev.txt";
  // Only the program path and the log are quoted; the arguments go to the shell as written.
  const std::string command = "\"" + (ProgramFolder() / "qcdev").string() + "\" " + arguments +
                              " > \"" + log.string() + "\" 2>&1";
  const int status = std::system(command.c_str());
  std::ifstream in(log, std::ios::binary);
  std::string output((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The code is -1 when std::system's status shows no normal exit, such as death by a signal.
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, std::move(output)};
}

std::string CrLf(std::initializer_list<std::string_view> lines) {
  std::string out;
  bool first = true;
  for (auto l : lines) {
    // Separators go between lines only: {"a","b"} gives "a\r\nb", and an empty list gives "".
    if (!first) out += "\r\n";
    out += l;
    first = false;
  }
  return out;
}

ScopedLocale::ScopedLocale(const char* name) {
  // Copied into a string at once, since the next setlocale call may overwrite the buffer it
  // returns.
  previous_ = std::setlocale(LC_ALL, nullptr);
  ok_ = std::setlocale(LC_ALL, name) != nullptr;
  if (ok_) {
    try {
      // ok() reflects only the C locale; if no C++ locale of that name can be built, that is
      // passed over silently.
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
