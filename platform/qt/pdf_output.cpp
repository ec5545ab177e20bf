#include "platform/qt/pdf_output.h"

#include <QIODevice>
#include <cerrno>
#include <cstring>

#include "platform/pdf/pdf_compact.h"
#include "platform/qt/qt_text.h"

// Qt's PDF writer puts its output out through a device and does not look
// at what the writes return: this one hands every piece to the file's
// writing, which keeps the first failure and writes nothing after it.
class DispositivoEscritura : public QIODevice {
 public:
  explicit DispositivoEscritura(files::EscrituraAtomica& escritura) : escritura_(escritura) {
    open(QIODevice::WriteOnly | QIODevice::Unbuffered);
  }
  bool isSequential() const override { return true; }

 protected:
  qint64 readData(char*, qint64) override { return -1; }
  qint64 writeData(const char* datos, qint64 largo) override {
    return escritura_.Escribir(std::string_view(datos, static_cast<size_t>(largo))) ? largo : -1;
  }

 private:
  files::EscrituraAtomica& escritura_;
};

DocumentoPdf::DocumentoPdf(const std::filesystem::path& destino, files::Limpieza limpieza)
    : escritura_(std::make_unique<files::EscrituraAtomica>(destino, limpieza)),
      dispositivo_(std::make_unique<DispositivoEscritura>(*escritura_)),
      writer_(std::make_unique<QPdfWriter>(dispositivo_.get())) {}

DocumentoPdf::~DocumentoPdf() {
  Abandonar();
}

bool DocumentoPdf::Terminar(bool compactar) {
  if (terminado_) return false;
  terminado_ = true;
  if (!escritura_->Confirmar()) return false;
  // Written compactly in the same safe way: where that cannot be done (no
  // room for the second file, say) the file stays whole as Qt wrote it.
  if (compactar) CompactarArchivoPdf(escritura_->Destino());
  return true;
}

void DocumentoPdf::Abandonar() {
  if (terminado_) return;
  terminado_ = true;
  escritura_->Abandonar();
}

bool DocumentoPdf::Fallo() const {
  return escritura_->Fallo();
}

int DocumentoPdf::Error() const {
  return escritura_->Error();
}

std::string TextoErrorSistema(int error) {
  return FromQString(QString::fromLocal8Bit(std::strerror(error)));
}

bool EsDiscoLleno(int error) {
  return error == ENOSPC || error == EDQUOT;
}
