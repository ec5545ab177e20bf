#pragma once
// The two common file dialogs: open an existing file, or choose where to
// save one. Filters are written as the windows build them, pairs of a
// description and a pattern separated by "|" ("Collections  (*.col)|*.col|
// All files  (*.*)|*.*"); patterns match names in any letter case, and
// "*.*" matches every file. The dialogs themselves can be replaced (tests
// cannot click a dialog of the desktop).

#include <QString>
#include <QWidget>
#include <filesystem>
#include <string>

// What a dialog is asked to show.
struct FileDialogRequest {
  bool save = false;  // a Save As dialog, else an Open dialog
  QWidget* owner = nullptr;
  QString title;
  QString filter;  // Qt's form: "Description (patterns);;..."
  QString start_folder;
  QString proposed_name;  // Save As: the file name it starts with
};

// Shows a dialog and returns the path chosen as the dialog gives it, or ""
// when the user cancels.
class FileDialogRunner {
 public:
  virtual ~FileDialogRunner() = default;
  virtual QString Run(const FileDialogRequest& request) = 0;
};

// Installs `runner` for the dialogs to come (null: the desktop's own
// dialogs again); returns the one it replaces (null for the desktop's).
FileDialogRunner* InstallFileDialogRunner(FileDialogRunner* runner);

// A "|" filter in Qt's form. Each pair becomes "description (patterns)",
// its ";"-separated patterns spelt to match any letter case ("*.col" as
// "*.[cC][oO][lL]"); a last description without pattern is dropped. The
// dialog shows the descriptions as they are written.
QString FiltroQt(const std::string& filtro);

// The name a Save As dialog starts with: what follows the last "\" of the
// proposed path, then its last "/".
QString NombrePropuesto(const std::filesystem::path& rutaPropuesta);

// Open: an existing file in an existing folder. Save As: asks before
// replacing an existing file; adds no extension. Both return the chosen
// path without blanks around it, or an empty path when cancelled.
std::filesystem::path DialogoAbrir(const std::string& filtro, const std::string& titulo,
                                   const std::filesystem::path& carpetaInicial,
                                   QWidget* propietario);
std::filesystem::path DialogoGuardar(const std::string& filtro, const std::string& titulo,
                                     const std::filesystem::path& carpetaInicial,
                                     const std::filesystem::path& rutaPropuesta,
                                     QWidget* propietario);
