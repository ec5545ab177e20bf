/*
 * Keeps one global pointer to the file dialogs in force, starting at a private implementation that
 * cancels everything, so Dialogs() always has a target. InstallFileDialogs swaps that pointer.
 * SplitFilter and ProposedFileName turn the program's filter and path texts into their parts.
 * RecordingDialogs logs each request and answers from the front of a queue.
 */
#include "platform/file_dialogs.h"

namespace {

class CancellingDialogs : public FileDialogs {
 public:
  std::filesystem::path Open(const std::string&, const std::string&,
                             const std::filesystem::path&) override {
    return {};
  }
  std::filesystem::path Save(const std::string&, const std::string&, const std::filesystem::path&,
                             const std::filesystem::path&) override {
    return {};
  }
};

CancellingDialogs cancelling;
FileDialogs* installed = &cancelling;

std::filesystem::path TakeFront(std::deque<std::filesystem::path>& queue) {
  if (queue.empty()) return {};
  std::filesystem::path p = queue.front();
  queue.pop_front();
  return p;
}

}  // namespace

FileDialogs& Dialogs() {
  return *installed;
}

FileDialogs* InstallFileDialogs(FileDialogs* dialogs) {
  FileDialogs* previous = installed;
  installed = dialogs ? dialogs : &cancelling;
  // The default comes back as null, so handing the returned value to InstallFileDialogs again
  // restores the default as well.
  return previous == &cancelling ? nullptr : previous;
}

std::vector<FilterPair> SplitFilter(const std::string& filter) {
  std::vector<std::string> parts;
  size_t start = 0;
  // "Text|*.txt|All" splits into Text, *.txt and All, and yields one pair. A trailing "|" ends the
  // loop without adding an empty part.
  while (start < filter.size()) {
    size_t bar = filter.find('|', start);
    if (bar == std::string::npos) bar = filter.size();
    parts.push_back(filter.substr(start, bar - start));
    start = bar + 1;
  }
  std::vector<FilterPair> pairs;
  // With an odd number of parts, the last description has no pattern and is left out.
  for (size_t i = 0; i + 1 < parts.size(); i += 2) pairs.push_back({parts[i], parts[i + 1]});
  return pairs;
}

std::filesystem::path ProposedFileName(const std::filesystem::path& proposed) {
  std::string name = proposed.string();
  // "C:\a/b.txt" loses "C:\" here and "a/" on the next line, leaving "b.txt".
  if (const size_t b = name.rfind('\\'); b != std::string::npos) name.erase(0, b + 1);
  if (const size_t s = name.rfind('/'); s != std::string::npos) name.erase(0, s + 1);
  return name;
}

std::filesystem::path RecordingDialogs::Open(const std::string& filter, const std::string& title,
                                             const std::filesystem::path& start_folder) {
  // The request is recorded before the answer is taken, so a cancelled dialog is still logged;
  // Open records an empty proposed path.
  asked.push_back({false, filter, title, start_folder, {}});
  return TakeFront(open_answers);
}

std::filesystem::path RecordingDialogs::Save(const std::string& filter, const std::string& title,
                                             const std::filesystem::path& start_folder,
                                             const std::filesystem::path& proposed) {
  asked.push_back({true, filter, title, start_folder, proposed});
  return TakeFront(save_answers);
}
