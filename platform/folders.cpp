/*
 * Works out the program's folders from the environment. An XDG variable counts only when it holds
 * an absolute path; otherwise the folder falls back under HOME, or /tmp without one. Private
 * folders are checked after they are made, without following links. ProvideRuntimeFolder remembers
 * the runtime folder it set, so PrivateTempFolder still chooses the cache-based folder rather than
 * that one.
 */
#include "platform/folders.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>

namespace folders {
namespace {

Path HomeFolder() {
  const char* home = std::getenv("HOME");
  // An unset or empty HOME gives /tmp, so the configuration folder becomes /tmp/.config.
  return home && *home ? Path(home) : Path("/tmp");
}

Path FromEnv(const char* name) {
  const char* value = std::getenv(name);
  // A relative value such as "cache" counts as unset.
  return value && *value == '/' ? Path(value) : Path();
}

// The runtime folder this process gave itself, if any.
Path& ProvidedRuntime() {
  static Path folder;
  return folder;
}

Path CacheFolder() {
  const Path cache = FromEnv("XDG_CACHE_HOME");
  return cache.empty() ? HomeFolder() / ".cache" : cache;
}

}  // namespace

Path ExecutableFolder() {
  std::error_code ec;
  const Path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  // Without a readable /proc link, the working folder is returned instead, or an empty path when
  // that also fails.
  if (ec) return std::filesystem::current_path(ec);
  return exe.parent_path();
}

Path UserConfigFolder() {
  const Path xdg = FromEnv("XDG_CONFIG_HOME");
  return xdg.empty() ? HomeFolder() / ".config" : xdg;
}

bool EnsurePrivateFolder(const Path& folder) {
  std::error_code ec;
  std::filesystem::create_directories(folder.parent_path(), ec);
  mkdir(folder.c_str(), 0700);  // fails harmlessly when it exists
  struct stat st;
  // lstat rather than stat: a symbolic link at this name is not taken as a folder, so it is
  // refused.
  if (lstat(folder.c_str(), &st) != 0) return false;
  if (!S_ISDIR(st.st_mode) || st.st_uid != getuid()) return false;
  if ((st.st_mode & 077) != 0 && chmod(folder.c_str(), 0700) != 0) return false;
  return true;
}

void ProvideRuntimeFolder(const Path& folder) {
  if (!FromEnv("XDG_RUNTIME_DIR").empty()) return;
  const Path runtime = folder.empty() ? CacheFolder() / "quillomar" / "runtime" : folder;
  if (!EnsurePrivateFolder(runtime)) return;
  setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
  ProvidedRuntime() = runtime;
}

Path PrivateTempFolder() {
  const Path runtime = FromEnv("XDG_RUNTIME_DIR");
  // The folder this process provided itself is skipped here, so the temporary folder stays under
  // the cache folder.
  if (!runtime.empty() && runtime != ProvidedRuntime() &&
      EnsurePrivateFolder(runtime / "quillomar")) {
    return runtime / "quillomar";
  }
  const Path own = CacheFolder() / "quillomar";
  std::error_code ec;
  std::filesystem::create_directories(own, ec);
  if (EnsurePrivateFolder(own / "tmp")) return own / "tmp";
  return {};
}

}  // namespace folders
