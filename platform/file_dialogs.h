#pragma once
// The two common file dialogs, as the program's windows ask for them: open
// an existing file, or choose where to save one. The program installs the
// Qt dialogs at start-up; tests install a recorder that answers from a
// queue. Filters are written as "description|pattern|description|pattern"
// (Windows-1252 text); paths are native.

#include <deque>
#include <filesystem>
#include <string>
#include <vector>

class FileDialogs {
 public:
  virtual ~FileDialogs() = default;
  // An existing file in an existing folder, or an empty path when cancelled.
  virtual std::filesystem::path Open(const std::string& filter, const std::string& title,
                                     const std::filesystem::path& start_folder) = 0;
  // The path to save to, or an empty path when cancelled. The dialog itself
  // neither adds an extension nor asks before replacing a file: the caller
  // does both, once it knows the final name.
  virtual std::filesystem::path Save(const std::string& filter, const std::string& title,
                                     const std::filesystem::path& start_folder,
                                     const std::filesystem::path& proposed) = 0;
};

// The dialogs in force (never null; without an installed one every dialog
// is cancelled).
FileDialogs& Dialogs();
// Installs `dialogs` (null puts the cancelling default back); returns the
// previous one.
FileDialogs* InstallFileDialogs(FileDialogs* dialogs);

// One filter pair of a filter text.
struct FilterPair {
  std::string description;
  std::string pattern;  // one or more patterns separated by ";"
};
// The pairs of "description|pattern|...": a trailing "|" is allowed, a
// description without its pattern is dropped.
std::vector<FilterPair> SplitFilter(const std::string& filter);

// The name a save dialog starts with: the part of a proposed path after its
// last "\" and then after its last "/".
std::filesystem::path ProposedFileName(const std::filesystem::path& proposed);

// Records every dialog and answers from queues (an empty queue cancels);
// for tests.
class RecordingDialogs : public FileDialogs {
 public:
  struct Asked {
    bool save;
    std::string filter, title;
    std::filesystem::path start_folder;
    std::filesystem::path proposed;
  };
  std::filesystem::path Open(const std::string& filter, const std::string& title,
                             const std::filesystem::path& start_folder) override;
  std::filesystem::path Save(const std::string& filter, const std::string& title,
                             const std::filesystem::path& start_folder,
                             const std::filesystem::path& proposed) override;
  std::vector<Asked> asked;
  std::deque<std::filesystem::path> open_answers, save_answers;
};
