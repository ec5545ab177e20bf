#pragma once
// The check for a newer version on the maker's server. The server's address
// is a setting ("CheckUPDATE"/"URL"): while it is empty no request ever
// leaves the machine. The request runs in the background, so the window
// stays alive; it gives up after a time limit. What a check finds is kept
// in the start-up globals for the new-version notice.

#include <QObject>
#include <QPointer>
#include <functional>
#include <string>

#include "core/program/update_answer.h"

class QNetworkAccessManager;
#include <QNetworkReply>
class QTimer;

class ComprobadorActualizacion : public QObject {
 public:
  explicit ComprobadorActualizacion(QObject* parent = nullptr);
  ~ComprobadorActualizacion() override;

  // Checks once: with `forzar` false only when the period since the last
  // completed check has passed, and at most once in a run; with it true at
  // once. `fin` is called once with the outcome, possibly before this
  // returns. A check already under way is not started again: `fin` then
  // gets Fallida at once.
  void ComprobarActualizacion(bool forzar, std::function<void(ResultadoComprobacion)> fin);
  bool EnCurso() const { return respuesta_ != nullptr; }

  // The time limit of one request, milliseconds (10 s unless changed).
  void FijarPlazo(int ms) { plazo_ms_ = ms; }

 private:
  void Terminar(ResultadoComprobacion r);
  void Recibido();

  QNetworkAccessManager* red_ = nullptr;
  QPointer<QNetworkReply> respuesta_;
  QTimer* reloj_ = nullptr;
  std::string cuerpo_;
  bool demasiado_largo_ = false;
  bool automatica_intentada_ = false;
  int plazo_ms_ = 10000;
  std::function<void(ResultadoComprobacion)> fin_;
};

// The settings of the check, in the per-user store.
namespace ajustes_actualizacion {
std::string LeerServidor();  // "CheckUPDATE"/"URL", empty: not set up
void GuardarServidor(const std::string& url);
std::string LeerUltima();   // "CheckUPDATE"/"LAST_OLCON", "0" when absent
std::string LeerPeriodo();  // "CheckUPDATE"/"PERIOD", "7" when absent
}  // namespace ajustes_actualizacion
