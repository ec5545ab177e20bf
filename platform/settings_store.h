#pragma once
// The per-user settings store: texts by application, section and key, as
// the program's windows read and write their settings. Sections and keys
// compare without regard to case ("Pagpos" and "PagPos" are one key).

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

class SettingsStore {
 public:
  virtual ~SettingsStore() = default;
  // The stored text, or `fallback` when there is none.
  virtual std::string Get(std::string_view app, std::string_view section, std::string_view key,
                          std::string_view fallback = {}) = 0;
  // False when the value could not be written (the store is then as it was).
  virtual bool Save(std::string_view app, std::string_view section, std::string_view key,
                    std::string_view value) = 0;
  // Several keys of one section at once, as key and value pairs.
  using Values = std::vector<std::pair<std::string, std::string>>;
  virtual bool SaveAll(std::string_view app, std::string_view section, const Values& values);
  // Deletes one key, or the whole section when `key` is empty.
  virtual void Delete(std::string_view app, std::string_view section,
                      std::string_view key = {}) = 0;
};

// Keeps each application's settings in one file, "<app>.ini" in `folder`
// (normally the user's configuration folder), as UTF-8 text with
// "[section]" and "key=value" lines. Every change is written at once and
// atomically, so two instances of the program never lose each other's
// changes to a half-written file: one rewrite per call, and none when
// nothing changes.
class FileSettingsStore : public SettingsStore {
 public:
  explicit FileSettingsStore(std::filesystem::path folder);
  std::string Get(std::string_view app, std::string_view section, std::string_view key,
                  std::string_view fallback = {}) override;
  bool Save(std::string_view app, std::string_view section, std::string_view key,
            std::string_view value) override;
  bool SaveAll(std::string_view app, std::string_view section, const Values& values) override;
  void Delete(std::string_view app, std::string_view section, std::string_view key = {}) override;

  // The file that holds an application's settings.
  std::filesystem::path FileOf(std::string_view app) const;

 private:
  std::filesystem::path folder_;
};

// Keeps the settings in memory for the life of the object: for tools and
// tests that must neither read nor change the user's own settings.
class MemorySettingsStore : public SettingsStore {
 public:
  std::string Get(std::string_view app, std::string_view section, std::string_view key,
                  std::string_view fallback = {}) override;
  bool Save(std::string_view app, std::string_view section, std::string_view key,
            std::string_view value) override;
  void Delete(std::string_view app, std::string_view section, std::string_view key = {}) override;

 private:
  // Application, section and key, the last two upper-cased.
  using Clave = std::tuple<std::string, std::string, std::string>;
  std::map<Clave, std::string> values_;
};
