#pragma once
// The common file dialogs on Qt.

#include <QString>

#include "platform/file_dialogs.h"

class QtFileDialogs : public FileDialogs {
 public:
  std::filesystem::path Open(const std::string& filter, const std::string& title,
                             const std::filesystem::path& start_folder) override;
  std::filesystem::path Save(const std::string& filter, const std::string& title,
                             const std::filesystem::path& start_folder,
                             const std::filesystem::path& proposed) override;
};

// A "description|pattern|..." filter as Qt writes it ("Description (*.col
// *.COL);;..."). Each pattern is offered in lower and in upper case, since
// collection files come from systems that ignore the case of names.
QString ToQtFilter(const std::string& filter);
