/*
 * Asks the configured server whether a newer version exists and reports a ResultadoComprobacion
 * through a callback called once per check. ComprobarActualizacion decides whether a check is due,
 * builds the query, starts a GET and arms a single-shot time limit. readyRead collects the body
 * under a size cap, and finished leads to Recibido, which checks the reply, stores the raw answer
 * and the check time, parses it and fills the start-up state. Terminar moves the callback out
 * before calling it.
 */
#include "ui/startup/update_check.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>
#include <ctime>

#include "core/program_state.h"
#include "core/program/update_answer.h"
#include "platform/cp1252.h"
#include "platform/files.h"
#include "platform/services.h"
#include "ui/main/main_settings.h"

namespace ajustes_actualizacion {
namespace {
constexpr ClaveAjuste kServidor{"CheckUPDATE", "URL"};
constexpr ClaveAjuste kUltima{"CheckUPDATE", "LAST_OLCON"};
constexpr ClaveAjuste kPeriodo{"CheckUPDATE", "PERIOD"};
}  // namespace
std::string LeerServidor() {
  return LeerAjuste(kServidor);
}
void GuardarServidor(const std::string& url) {
  GuardarAjuste(kServidor, url);
}
std::string LeerUltima() {
  return LeerAjuste(kUltima, "0");
}
std::string LeerPeriodo() {
  return LeerAjuste(kPeriodo, "7");
}
}  // namespace ajustes_actualizacion

namespace {

constexpr ClaveAjuste kUltimaConsulta{"CheckUPDATE", "LAST_OLCON"};

double Ahora() {
  return NumeroDia(std::time(nullptr));
}

// The file the answer is kept in, in the program's temporary folder.
std::filesystem::path ArchivoRespuesta() {
  return Programa().CarpetaTemp /
         ("outfile" + std::string(Programa().ReferenciaInicio) + "_UPDT.dat");
}

}  // namespace

ComprobadorActualizacion::ComprobadorActualizacion(QObject* parent) : QObject(parent) {
  red_ = new QNetworkAccessManager(this);
  reloj_ = new QTimer(this);
  reloj_->setSingleShot(true);
  // Running out of time aborts the reply; abort emits finished, so Recibido sees the error and
  // reports Fallida.
  connect(reloj_, &QTimer::timeout, this, [this] {
    if (respuesta_) respuesta_->abort();
  });
}

ComprobadorActualizacion::~ComprobadorActualizacion() {
  // The callback is cleared first, so the finished signal that abort raises reaches Terminar with
  // nothing to call.
  fin_ = nullptr;
  if (respuesta_) respuesta_->abort();
}

void ComprobadorActualizacion::ComprobarActualizacion(
    bool forzar, std::function<void(ResultadoComprobacion)> fin) {
  if (EnCurso()) {
    // The running check keeps its own callback; only the new caller hears Fallida.
    if (fin) fin(ResultadoComprobacion::Fallida);
    return;
  }
  fin_ = std::move(fin);
  EstadoArranque& a = Arranque();
  // The start-up state is reset, so an offer found by an earlier check does not outlive this one.
  a = EstadoArranque{};
  if (!forzar) {
    const double ultima = LeerNumeroAjuste(ajustes_actualizacion::LeerUltima());
    const double periodo = LeerNumeroAjuste(ajustes_actualizacion::LeerPeriodo());
    if (automatica_intentada_ || !ComprobacionDebida(Ahora(), ultima, periodo))
      return Terminar(ResultadoComprobacion::NoDebida);
  }
  const std::string servidor = ajustes_actualizacion::LeerServidor();
  if (servidor.empty()) return Terminar(ResultadoComprobacion::SinConfigurar);
  // The once-a-run flag is set only after a server is found, so an automatic check skipped for
  // lack of a server can run later in the same run.
  if (!forzar) automatica_intentada_ = true;
  if (!DireccionDescargaValida(servidor)) return Terminar(ResultadoComprobacion::Fallida);

  // A server address without '?' gets "?rand=…", one with '?' gets "&rand=…"; the day number
  // varies the query from one check to the next.
  const std::string consulta = std::string(servidor.find('?') == std::string::npos ? "?" : "&") +
                               "rand=" + TextoNumeroDia(Ahora()) +
                               "&idprod=" + Programa().ReferenciaInicio;
  const QUrl url(QString::fromLatin1((servidor + consulta).c_str()), QUrl::StrictMode);
  if (!url.isValid()) return Terminar(ResultadoComprobacion::Fallida);
  std::error_code ec;
  // The previous answer file is removed, so a failed check leaves none behind.
  std::filesystem::remove(ArchivoRespuesta(), ec);

  cuerpo_.clear();
  demasiado_largo_ = false;
  QNetworkRequest peticion(url);
  // Redirects are followed except from HTTPS to HTTP.
  peticion.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                        QNetworkRequest::NoLessSafeRedirectPolicy);
  if (forzar) SetBusyPointer(true);
  respuesta_ = red_->get(peticion);
  connect(respuesta_, &QNetworkReply::readyRead, this, [this] {
    cuerpo_ += respuesta_->readAll().toStdString();
    if (cuerpo_.size() > kMaxLargoRespuesta) {
      demasiado_largo_ = true;
      respuesta_->abort();
    }
  });
  connect(respuesta_, &QNetworkReply::finished, this, [this, forzar] {
    reloj_->stop();
    if (forzar) SetBusyPointer(false);
    Recibido();
  });
  reloj_->start(plazo_ms_);
}

void ComprobadorActualizacion::Recibido() {
  QNetworkReply* r = respuesta_;
  respuesta_ = nullptr;
  r->deleteLater();
  // Bytes that arrived after the last readyRead are collected here.
  if (r->bytesAvailable() > 0) cuerpo_ += r->readAll().toStdString();
  const int estado = r->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  // Status 0 is accepted because replies without HTTP carry no status code.
  if (demasiado_largo_ || r->error() != QNetworkReply::NoError || (estado != 0 && estado != 200) ||
      cuerpo_.empty() || cuerpo_.size() > kMaxLargoRespuesta)
    return Terminar(ResultadoComprobacion::Fallida);

  // A completed download counts for the period, whatever it holds.
  files::WriteFileAtomic(ArchivoRespuesta(), cuerpo_);
  GuardarAjuste(kUltimaConsulta, TextoNumeroDia(Ahora()));

  const LecturaRespuesta lectura =
      LeerRespuestaActualizacion(cuerpo_, Programa().ReferenciaInicio, VersionInstalada());
  switch (lectura.Estado) {
    case LecturaRespuesta::Nueva: {
      EstadoArranque& a = Arranque();
      a.UrlDescarga = lectura.Oferta.Url;
      a.VersionDisponible = TextoVersion(lectura.Oferta.Version);
      a.HayActualizacion = true;
      return Terminar(ResultadoComprobacion::HayVersion);
    }
    case LecturaRespuesta::NoMasNueva:
      return Terminar(ResultadoComprobacion::AlDia);
    case LecturaRespuesta::NoValida:
      return Terminar(ResultadoComprobacion::Fallida);
  }
}

void ComprobadorActualizacion::Terminar(ResultadoComprobacion r) {
  // Moving the callback out before calling it lets that callback start a new check that stores its
  // own callback in fin_.
  auto fin = std::move(fin_);
  fin_ = nullptr;
  if (fin) fin(r);
}
