/*
 * Opens web and mail addresses and the program's own files with the desktop. The public entry
 * points first check what they are given (DireccionPermitida, DocumentoProgramaPermitido), then
 * Abrir hands the URL to an installed opener, to xdg-open through AbrirConPrograma, or to
 * QDesktopServices. A refusal or a failure ends in AvisarNoConexion with the caller's message. The
 * opener is kept in one function-local static that InstallUrlOpener swaps.
 */
#include "platform/qt/shell_open.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <algorithm>
#include <system_error>

#include "platform/cp1252.h"
#include "platform/qt/qt_text.h"
#include "platform/runtime.h"
#include "platform/services.h"

namespace {

// Created on first use and empty until InstallUrlOpener gives it a function.
AbridorUrl& Abridor() {
  static AbridorUrl abridor;
  return abridor;
}

// How long the desktop's opener is given to say that it failed.
constexpr int kEsperaAbridorMs = 2000;

bool Abrir(const QUrl& url) {
  // An installed opener replaces the desktop completely; its answer is the result.
  if (Abridor()) return Abridor()(url);
  const QString xdg_open = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
  if (xdg_open.isEmpty()) return QDesktopServices::openUrl(url);
  return AbrirConPrograma(xdg_open, url, kEsperaAbridorMs);
}

void AvisarNoConexion(const std::string& aviso, const std::string& direccion) {
  // The caller's message comes first and the address follows on a line of its own.
  ShowMessage(aviso + "\r\n" + direccion, MsgIcon::Exclamation);
}

QUrl UrlDe(const std::string& direccion) {
  // Only spaces around the address are trimmed. In StrictMode a malformed address makes the QUrl
  // invalid instead of being repaired, and DireccionPermitida then refuses it.
  return QUrl(ToQString(rt::Trim(direccion)), QUrl::StrictMode);
}

bool Dentro(const std::filesystem::path& carpeta, const std::filesystem::path& ruta) {
  // Compares whole path components: "/opt/app" contains "/opt/app/doc.pdf", but not "/opt/app2/x",
  // where "app" and "app2" differ, as a plain string prefix test would allow.
  const auto [fin, _] = std::mismatch(carpeta.begin(), carpeta.end(), ruta.begin(), ruta.end());
  return fin == carpeta.end();
}

}  // namespace

bool DireccionPermitida(const std::string& direccion) {
  const QUrl url = UrlDe(direccion);
  if (!url.isValid()) return false;
  const QString esquema = url.scheme().toLower();
  // A web address needs a host: "http:page" parses, but it has none and is refused.
  if (esquema == "http" || esquema == "https") return !url.host().isEmpty();
  if (esquema == "mailto") return !url.path().isEmpty();
  return false;
}

bool DocumentoProgramaPermitido(const std::filesystem::path& archivo,
                                const std::filesystem::path& carpeta_programa) {
  namespace fs = std::filesystem;
  std::error_code ec;
  // Both paths are made canonical, so links and ".." are resolved before the containment test.
  // canonical fails on a path that does not exist, so a missing file or folder is refused.
  const fs::path carpeta = fs::canonical(carpeta_programa, ec);
  if (ec) return false;
  const fs::path real = fs::canonical(archivo, ec);  // links followed
  if (ec || !fs::is_regular_file(real, ec) || !Dentro(carpeta, real)) return false;
  const fs::perms ejecucion =
      fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
  // Any execute bit, or a failure to read the status, refuses the file.
  return (fs::status(real, ec).permissions() & ejecucion) == fs::perms::none && !ec;
}

void AbrirDocumento(const std::string& direccion, const std::string& aviso) {
  if (!DireccionPermitida(direccion) || !Abrir(UrlDe(direccion)))
    AvisarNoConexion(aviso, direccion);
}

bool IntentarDocumentoPrograma(const std::filesystem::path& archivo,
                               const std::filesystem::path& carpeta) {
  // decodeName turns the path's bytes into a QString in the local 8-bit encoding of file names.
  const QUrl url =
      QUrl::fromLocalFile(QFile::decodeName(QByteArray::fromStdString(archivo.string())));
  return DocumentoProgramaPermitido(archivo, carpeta) && Abrir(url);
}

void AbrirDocumentoPrograma(const std::filesystem::path& archivo,
                            const std::filesystem::path& carpeta, const std::string& aviso) {
  // The file's name is converted from UTF-8 to Windows-1252 so it can join the message text.
  if (!IntentarDocumentoPrograma(archivo, carpeta))
    AvisarNoConexion(aviso, cp1252::FromUtf8(archivo.string()));
}

bool AbrirConPrograma(const QString& programa, const QUrl& url, int espera_ms) {
  // The address is the program's one argument: no shell reads it.
  auto* proceso = new QProcess(QCoreApplication::instance());
  proceso->setProgram(programa);
  // A local file goes as a plain path; any other address goes fully percent-encoded.
  proceso->setArguments({url.isLocalFile() ? url.toLocalFile() : url.toString(QUrl::FullyEncoded)});
  proceso->setStandardOutputFile(QProcess::nullDevice());
  proceso->setStandardErrorFile(QProcess::nullDevice());
  proceso->start();
  // A process that never started is deleted at once and counts as a failure.
  if (!proceso->waitForStarted()) {
    delete proceso;
    return false;
  }
  // The busy pointer covers the wait of up to espera_ms.
  SetBusyPointer(true);
  const bool terminado = proceso->waitForFinished(espera_ms);
  SetBusyPointer(false);
  if (terminado) {
    // A crash or a nonzero exit code means that no program took the address or that the one that
    // did failed.
    const bool abierto = proceso->exitStatus() == QProcess::NormalExit && proceso->exitCode() == 0;
    delete proceso;
    return abierto;
  }
  // Still running: it found the program, which it waits for on some
  // desktops. It is left to end on its own while the program runs.
  QObject::connect(proceso, &QProcess::finished, proceso, &QObject::deleteLater);
  return true;
}

AbridorUrl InstallUrlOpener(AbridorUrl abridor) {
  // An empty function left in Abridor() tests false, so Abrir goes back to the desktop.
  AbridorUrl anterior = std::move(Abridor());
  Abridor() = std::move(abridor);
  return anterior;
}
