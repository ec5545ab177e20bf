/*
 * Holds the printing module's shared state as function-local statics: the print settings, the
 * folder chooser's results, the per-student collections and two text tables. Each object is built
 * on its first call and returned by reference after that. The helpers list a folder's collection
 * files, offer those names to the print dialog's folder mode, and pick a folder a chooser can
 * open. Names are kept in Windows-1252 and converted to and from UTF-8 only where a path is read
 * or built.
 */
#include "ui/printing/print_settings.h"

#include <QDir>
#include <QStandardPaths>
#include <algorithm>

#include "platform/cp1252.h"

#include <QPrinterInfo>

#include "platform/qt/qt_text.h"

AjustesImpresion& Impresion() {
  static AjustesImpresion ajustes;
  return ajustes;
}

TablaIdioma& IdiomaPRI() {
  static TablaIdioma tabla("PRI");
  return tabla;
}

std::string NombreImpresoraActual() {
  const DestinoImpresion& d = Impresion().Impresora;
  if (d.archivo_pdf) {
    // If the "PdfFile" text comes back empty, the English fallback is used.
    const std::string texto = IdiomaPRI().GetL_win("PdfFile", true);
    return texto.empty() ? "PDF file" : texto;
  }
  // An empty device name means none was chosen yet, so the system default's name is given instead.
  if (!d.impresora.empty()) return FromQString(QString::fromStdString(d.impresora));
  return FromQString(QPrinterInfo::defaultPrinterName());
}

ResultadosDialogo& Resultados() {
  static ResultadosDialogo r;
  return r;
}

ColeccionesPorAlumno& PorAlumno() {
  static ColeccionesPorAlumno p;
  return p;
}

TablaIdioma& IdiomaSEF() {
  static TablaIdioma tabla("SEF");
  return tabla;
}

std::vector<std::string> ListarColecciones(const std::filesystem::path& carpeta) {
  std::vector<std::string> nombres;
  std::error_code ec;
  std::filesystem::directory_iterator it(carpeta, ec);
  // If increment fails, the loop stops, and the names gathered so far are still sorted and
  // returned.
  for (; !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
    const std::string nombre = it->path().filename().string();
    // The size check keeps substr in range: for "a.col" the last four characters are ".col". A
    // file named just ".col" is dropped as hidden.
    if (nombre.empty() || nombre.front() == '.' || nombre.size() < 4) continue;
    if (cp1252::ToLower(nombre.substr(nombre.size() - 4)) != ".col") continue;
    std::error_code ec2;
    // This entry gets its own error code, so an entry that cannot be checked is skipped and the
    // listing goes on.
    if (!it->is_regular_file(ec2)) continue;
    nombres.push_back(cp1252::FromUtf8(nombre));
  }
  // Ties under the case-free order fall back to byte order, so "A.col" always comes before
  // "a.col".
  std::sort(nombres.begin(), nombres.end(), [](const std::string& a, const std::string& b) {
    const std::string la = cp1252::ToLower(a), lb = cp1252::ToLower(b);
    return la != lb ? la < lb : a < b;
  });
  return nombres;
}

void OfrecerArchivos(AjustesImpresion& a, const std::vector<std::string>& nombres) {
  // Slot 0 holds an empty placeholder so the names sit at 1 to N. For example, 3 names give 4
  // slots, 4 flags all false, and NumArchivosCarpeta 3.
  a.ArchivosCarpeta.assign(1, std::string());
  a.ArchivosCarpeta.insert(a.ArchivosCarpeta.end(), nombres.begin(), nombres.end());
  a.ArchivosElegidos.assign(a.ArchivosCarpeta.size(), false);
  a.NumArchivosCarpeta = static_cast<int32_t>(nombres.size());
}

std::filesystem::path RutaEnCarpeta(const std::filesystem::path& carpeta,
                                    const std::string& nombre) {
  return carpeta / std::filesystem::path(cp1252::ToUtf8(nombre));
}

std::filesystem::path CarpetaDocumentos() {
  const QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (!docs.isEmpty() && QDir(docs).exists()) return std::filesystem::path(docs.toStdString());
  return std::filesystem::path(QDir::homePath().toStdString());
}

std::filesystem::path CarpetaExistente(const std::filesystem::path& carpeta) {
  std::error_code ec;
  // Climbs one parent at a time. A relative path ends when its parent is empty. An error from
  // is_directory counts as "not a folder".
  for (std::filesystem::path p = carpeta; !p.empty(); p = p.parent_path()) {
    if (std::filesystem::is_directory(p, ec)) return p;
    // A root is its own parent, so this stops the walk there.
    if (p == p.parent_path()) break;
  }
  return std::filesystem::path(QDir::homePath().toStdString());
}
