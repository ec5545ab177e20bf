/*
 * Turns the program's filter strings into Qt's name-filter form and shows Qt's open and save
 * dialogs over the active window. Each filter pair becomes "description (patterns)", and the pairs
 * are joined with ";;". A cancelled dialog, or a blank answer, gives an empty path.
 */
#include "platform/qt/qt_file_dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QStringList>

#include "platform/qt/qt_text.h"

namespace {

// A description that already names its patterns ("Collections  (*.col)")
// would show them twice once Qt appends its own list.
QString WithoutPatternList(QString description) {
  description = description.trimmed();
  // "Collections  (*.col)" becomes "Collections". Requiring open > 0 keeps a description that is
  // only "(...)" as it is, rather than leaving it empty.
  if (description.endsWith(')')) {
    const qsizetype open = description.lastIndexOf('(');
    if (open > 0) description = description.left(open).trimmed();
  }
  return description;
}

// Each pattern is listed in lower and upper case, with duplicates and empty pieces dropped:
// "*.col;*.Txt" gives "*.col *.COL *.txt *.TXT".
QString BothCases(const std::string& patterns) {
  QStringList out;
  for (const QString& p : ToQString(patterns).split(';', Qt::SkipEmptyParts)) {
    for (const QString& variant : {p.trimmed().toLower(), p.trimmed().toUpper()}) {
      if (!variant.isEmpty() && !out.contains(variant)) out << variant;
    }
  }
  return out.join(' ');
}

QString StartFolder(const std::filesystem::path& folder) {
  // An empty folder gives an empty string, so Qt picks its own starting folder.
  return folder.empty() ? QString() : QString::fromStdString(folder.string());
}

std::filesystem::path Chosen(const QString& path) {
  const QString trimmed = path.trimmed();
  // Cancel returns an empty string, which becomes an empty path rather than a path of blanks.
  return trimmed.isEmpty() ? std::filesystem::path() : std::filesystem::path(trimmed.toStdString());
}

}  // namespace

QString ToQtFilter(const std::string& filter) {
  QStringList parts;
  for (const FilterPair& pair : SplitFilter(filter)) {
    parts << WithoutPatternList(ToQString(pair.description)) + " (" + BothCases(pair.pattern) + ")";
  }
  return parts.join(";;");
}

std::filesystem::path QtFileDialogs::Open(const std::string& filter, const std::string& title,
                                          const std::filesystem::path& start_folder) {
  return Chosen(QFileDialog::getOpenFileName(QApplication::activeWindow(), ToQString(title),
                                             StartFolder(start_folder), ToQtFilter(filter)));
}

std::filesystem::path QtFileDialogs::Save(const std::string& filter, const std::string& title,
                                          const std::filesystem::path& start_folder,
                                          const std::filesystem::path& proposed) {
  QString start = StartFolder(start_folder);
  const QString name = QString::fromStdString(ProposedFileName(proposed).string());
  // The proposed name goes after the folder: folder "docs" and name "a.col" start the dialog at
  // "docs/a.col". Without a folder, the name alone is used.
  if (!name.isEmpty()) start = start.isEmpty() ? name : start + '/' + name;
  // Qt asks nothing when an existing file is chosen.
  return Chosen(QFileDialog::getSaveFileName(QApplication::activeWindow(), ToQString(title), start,
                                             ToQtFilter(filter), nullptr,
                                             QFileDialog::DontConfirmOverwrite));
}
