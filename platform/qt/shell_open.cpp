#include "platform/qt/shell_open.h"

#include <QDesktopServices>
#include <QFile>
#include <algorithm>
#include <system_error>

#include "core/texts/common_texts.h"
#include "core/program_state.h"
#include "platform/cp1252.h"
#include "platform/qt/qt_text.h"
#include "platform/runtime.h"
#include "platform/services.h"

namespace {

AbridorUrl& Abridor() {
  static AbridorUrl abridor;
  return abridor;
}

bool Abrir(const QUrl& url) {
  return Abridor() ? Abridor()(url) : QDesktopServices::openUrl(url);
}

void AvisarNoConexion(const std::string& direccion) {
  ShowMessage(Comunes().TxtNo_connect + "\r\n" + direccion, MsgIcon::Exclamation);
}

QUrl UrlDe(const std::string& direccion) {
  return QUrl(ToQString(rt::Trim(direccion)), QUrl::StrictMode);
}

bool Dentro(const std::filesystem::path& carpeta, const std::filesystem::path& ruta) {
  const auto [fin, _] = std::mismatch(carpeta.begin(), carpeta.end(), ruta.begin(), ruta.end());
  return fin == carpeta.end();
}

}  // namespace

bool DireccionPermitida(const std::string& direccion) {
  const QUrl url = UrlDe(direccion);
  if (!url.isValid()) return false;
  const QString esquema = url.scheme().toLower();
  if (esquema == "http" || esquema == "https") return !url.host().isEmpty();
  if (esquema == "mailto") return !url.path().isEmpty();
  return false;
}

bool DocumentoProgramaPermitido(const std::filesystem::path& archivo) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::path carpeta = fs::canonical(Programa().CarpetaPrograma, ec);
  if (ec) return false;
  const fs::path real = fs::canonical(archivo, ec);  // links followed
  if (ec || !fs::is_regular_file(real, ec) || !Dentro(carpeta, real)) return false;
  const fs::perms ejecucion =
      fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
  return (fs::status(real, ec).permissions() & ejecucion) == fs::perms::none && !ec;
}

void AbrirDocumento(const std::string& direccion) {
  if (!DireccionPermitida(direccion) || !Abrir(UrlDe(direccion))) AvisarNoConexion(direccion);
}

bool IntentarDocumentoPrograma(const std::filesystem::path& archivo) {
  const QUrl url =
      QUrl::fromLocalFile(QFile::decodeName(QByteArray::fromStdString(archivo.string())));
  return DocumentoProgramaPermitido(archivo) && Abrir(url);
}

void AbrirDocumentoPrograma(const std::filesystem::path& archivo) {
  if (!IntentarDocumentoPrograma(archivo)) AvisarNoConexion(cp1252::FromUtf8(archivo.string()));
}

AbridorUrl InstallUrlOpener(AbridorUrl abridor) {
  AbridorUrl anterior = std::move(Abridor());
  Abridor() = std::move(abridor);
  return anterior;
}
