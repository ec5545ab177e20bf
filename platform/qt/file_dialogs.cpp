/*
 * Turns the windows' "|" filters into Qt's filter form and shows the Open and Save As dialogs
 * through a replaceable runner. DialogoAbrir and DialogoGuardar fill a FileDialogRequest: FiltroQt
 * splits the pairs, Patrones splits each pattern list and AnyCase spells it in both cases,
 * ComoQString turns paths into text. The installed runner shows the dialog, and Elegido turns its
 * answer back into a path. The only state is the installed runner, which starts as the desktop's
 * own.
 */
#include "platform/qt/file_dialogs.h"

#include <QFile>
#include <QFileDialog>
#include <QStringList>

#include "platform/cp1252.h"
#include "platform/qt/qt_text.h"

namespace {

// The default runner: a QFileDialog shown modally over the request's owner.
class DesktopDialogs : public FileDialogRunner {
 public:
  QString Run(const FileDialogRequest& r) override {
    QFileDialog dialog(r.owner, r.title, r.start_folder, r.filter);
    // The descriptions already name their patterns; the any-case spelling
    // of the patterns is not for the user's eyes.
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    if (r.save) {
      dialog.setAcceptMode(QFileDialog::AcceptSave);
      // AnyFile lets Save As take a name that does not exist yet, while ExistingFile makes Open
      // accept only files that are already there.
      dialog.setFileMode(QFileDialog::AnyFile);
      if (!r.proposed_name.isEmpty()) dialog.selectFile(r.proposed_name);
    } else {
      dialog.setAcceptMode(QFileDialog::AcceptOpen);
      dialog.setFileMode(QFileDialog::ExistingFile);
    }
    // Cancelling, or accepting with nothing selected, gives an empty string, which Elegido turns
    // into an empty path.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().front();
  }
};

DesktopDialogs desktop;
FileDialogRunner* installed = &desktop;

// A pattern that matches in any letter case: every letter becomes the
// bracket of its two cases.
QString AnyCase(const std::string& patron) {
  if (patron == "*.*") return "*";  // every file, with or without a dot
  // Letters are cased by the Windows-1252 rules, so "*.col" becomes "*.[cC][oO][lL]", and bytes
  // with no case, such as "*" and ".", are kept as they are.
  std::string out;
  for (char c : patron) {
    const char lower = cp1252::ToLower(c), upper = cp1252::ToUpper(c);
    if (lower == upper) {
      out += c;
    } else {
      out += std::string("[") + lower + upper + "]";
    }
  }
  return ToQString(out);
}

// With "<=" the piece after the last ";" is read too. Pieces are trimmed of spaces and blank ones
// are dropped, so " *.col ; ;*.txt" gives "*.[cC][oO][lL] *.[tT][xX][tT]", and "" gives an empty
// string.
QString Patrones(const std::string& patrones) {
  QStringList out;
  size_t inicio = 0;
  while (inicio <= patrones.size()) {
    size_t fin = patrones.find(';', inicio);
    if (fin == std::string::npos) fin = patrones.size();
    std::string p = patrones.substr(inicio, fin - inicio);
    const size_t a = p.find_first_not_of(' '), b = p.find_last_not_of(' ');
    if (a != std::string::npos) out << AnyCase(p.substr(a, b - a + 1));
    inicio = fin + 1;
  }
  return out.join(' ');
}

// The path's native bytes are decoded as Qt decodes file names.
QString ComoQString(const std::filesystem::path& ruta) {
  return QFile::decodeName(QByteArray::fromStdString(ruta.string()));
}

// The path as the dialog gave it, without NULs and blanks around it.
std::filesystem::path Elegido(QString ruta) {
  // Only spaces are trimmed; tabs and other blanks stay in the path.
  ruta.remove(QChar(u'\0'));
  qsizetype a = 0, b = ruta.size();
  while (a < b && ruta[a] == u' ') ++a;
  while (b > a && ruta[b - 1] == u' ') --b;
  ruta = ruta.mid(a, b - a);
  if (ruta.isEmpty()) return {};
  // encodeName turns the text back into the native bytes that ComoQString decoded.
  return std::filesystem::path(QFile::encodeName(ruta).toStdString());
}

}  // namespace

FileDialogRunner* InstallFileDialogRunner(FileDialogRunner* runner) {
  FileDialogRunner* previous = installed;
  // A null runner puts the desktop's dialogs back, and the desktop is reported as null, so a
  // caller can restore whatever it got back.
  installed = runner ? runner : &desktop;
  return previous == &desktop ? nullptr : previous;
}

QString FiltroQt(const std::string& filtro) {
  std::vector<std::string> partes;
  size_t inicio = 0;
  // A trailing "|" adds no empty last piece, because the loop stops at the end of the text.
  while (inicio < filtro.size()) {
    size_t barra = filtro.find('|', inicio);
    if (barra == std::string::npos) barra = filtro.size();
    partes.push_back(filtro.substr(inicio, barra - inicio));
    inicio = barra + 1;
  }
  QStringList filtros;
  // Pairs are read as description, patterns; with an odd count the last description has no pair
  // and is skipped.
  for (size_t i = 0; i + 1 < partes.size(); i += 2) {
    const QString patrones = Patrones(partes[i + 1]);
    if (patrones.isEmpty()) continue;
    QString descripcion = ToQString(partes[i]).trimmed();
    // An empty description falls back to the pattern text, so the entry still shows a name.
    if (descripcion.isEmpty()) descripcion = ToQString(partes[i + 1]).trimmed();
    filtros << descripcion + " (" + patrones + ")";
  }
  return filtros.join(";;");
}

QString NombrePropuesto(const std::filesystem::path& rutaPropuesta) {
  QString nombre = ComoQString(rutaPropuesta);
  // Both separators are cut, whatever the platform, so a path written with either "\" or "/" gives
  // only its last part.
  nombre = nombre.mid(nombre.lastIndexOf('\\') + 1);
  return nombre.mid(nombre.lastIndexOf('/') + 1);
}

std::filesystem::path DialogoAbrir(const std::string& filtro, const std::string& titulo,
                                   const std::filesystem::path& carpetaInicial,
                                   QWidget* propietario) {
  FileDialogRequest r;
  r.owner = propietario;
  r.title = ToQString(titulo);
  r.filter = FiltroQt(filtro);
  r.start_folder = ComoQString(carpetaInicial);
  return Elegido(installed->Run(r));
}

std::filesystem::path DialogoGuardar(const std::string& filtro, const std::string& titulo,
                                     const std::filesystem::path& carpetaInicial,
                                     const std::filesystem::path& rutaPropuesta,
                                     QWidget* propietario) {
  FileDialogRequest r;
  r.save = true;
  r.owner = propietario;
  r.title = ToQString(titulo);
  r.filter = FiltroQt(filtro);
  r.start_folder = ComoQString(carpetaInicial);
  // The proposed name is kept to at most 254 characters.
  r.proposed_name = NombrePropuesto(rutaPropuesta).left(254);
  return Elegido(installed->Run(r));
}
