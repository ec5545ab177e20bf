#include "ui/printing/print_job.h"

#include <QDir>
#include <QFile>
#include <QLibrary>
#include <QPageLayout>
#include <QPrinterInfo>
#include <QTemporaryFile>
#include <cerrno>

#include "platform/qt/page_render.h"
#include "platform/qt/painter_surface.h"
#include "platform/qt/pdf_output.h"

namespace {

// Hands a finished PDF file to the print system's queue `cola`, which
// prints it as the job `titulo`; the scheduler is the one every CUPS
// program of this session uses. The print system's library is the one Qt
// lists the printers with, loaded here by name so that building needs no
// headers of it. False when it is missing or refuses the job.
bool EnviarACola(const QString& cola, const QString& pdf, const std::string& titulo) {
  struct OpcionCups {  // cups_option_t
    char* name;
    char* value;
  };
  using ImprimirArchivo = int (*)(const char*, const char*, const char*, int, OpcionCups*);
  QLibrary cups(QStringLiteral("cups"), 2);
  const auto imprimir = reinterpret_cast<ImprimirArchivo>(cups.resolve("cupsPrintFile"));
  if (!imprimir) return false;
  // The sheets are laid out on A4, as the job's paper.
  char media[] = "media", a4[] = "A4";
  OpcionCups opciones[] = {{media, a4}};
  return imprimir(cola.toLocal8Bit().constData(), QFile::encodeName(pdf).constData(),
                  titulo.c_str(), 1, opciones) > 0;
}

// The job is drawn into a PDF file: the one chosen, or for a printer a
// temporary one that reaches the printer's queue only when the job ends.
// So a job that is given up sends nothing at all, wherever it was going.
// Either file is written whole or not at all (DocumentoPdf): a cut-off
// file neither takes the place of the chosen one nor reaches the queue.
class TrabajoPdf : public TrabajoImpresion {
 public:
  TrabajoPdf(const DestinoImpresion& destino, const std::string& titulo) : titulo_(titulo) {
    std::filesystem::path ruta;
    if (destino.archivo_pdf) {
      ruta = destino.ruta_pdf;
    } else {
      cola_ = destino.impresora.empty() ? QPrinterInfo::defaultPrinterName()
                                        : QString::fromStdString(destino.impresora);
      // The name is taken here; the job's file is put in its place once whole.
      carpeta_temporal_ = QFile::encodeName(QDir::tempPath()).toStdString();
      temporal_.setFileTemplate(QDir::tempPath() + QStringLiteral("/quillomar-job-XXXXXX.pdf"));
      errno = 0;
      if (temporal_.open()) {
        ruta = QFile::encodeName(temporal_.fileName()).toStdString();
        temporal_.close();
      } else {
        archivo_ = QFile::encodeName(QDir::tempPath()).toStdString();
        error_archivo_ = errno != 0 ? errno : EIO;
      }
    }
    if (ruta.empty() || (!destino.archivo_pdf && cola_.isEmpty())) {
      fallo_ = true;
      return;
    }
    archivo_ = ruta;
    // A temporary file of its own has no leftovers of earlier jobs beside
    // it to look for.
    documento_ = std::make_unique<DocumentoPdf>(
        ruta, destino.archivo_pdf ? files::Limpieza::TemporalesViejos : files::Limpieza::Ninguna);
    QPdfWriter& writer = documento_->Writer();
    writer.setResolution(kResolucionImpresora);
    writer.setCreator(QStringLiteral("Quillomar - Chemistry"));
    writer.setTitle(QString::fromStdString(titulo));
    writer.setPageLayout(DisenoPaginaImpresa());
    // Copies and collation come from drawing the sheets again.
    superficie_ = std::make_unique<PagedSurface>(&writer);
    fallo_ = !superficie_->Activa() || EnError();
  }
  ~TrabajoPdf() override { Abortar(); }

  Surface* Superficie() override { return fallo_ ? nullptr : superficie_.get(); }
  bool NuevaHoja() override {
    if (fallo_ || terminado_) return false;
    fallo_ = !superficie_->NewPage() || EnError();
    return !fallo_;
  }
  bool Terminar() override {
    if (terminado_) return !fallo_ && !abortado_;
    if (fallo_ || !superficie_) {
      Abortar();
      return false;
    }
    terminado_ = true;
    if (superficie_->Activa()) superficie_->EndDoc();
    fallo_ = !documento_->Terminar();
    if (!fallo_ && !cola_.isEmpty())
      fallo_ = !EnviarACola(cola_, QFile::decodeName(archivo_.c_str()), titulo_);
    // A job that failed leaves no file of its own while the teacher reads why.
    if (fallo_) temporal_.remove();
    return !fallo_;
  }
  void Abortar() override {
    if (terminado_) return;
    terminado_ = abortado_ = true;
    if (superficie_ && superficie_->Activa()) superficie_->EndDoc();
    if (documento_) documento_->Abandonar();
    temporal_.remove();
  }
  bool Fallo() const override { return fallo_; }
  int ErrorArchivo() const override {
    return documento_ && documento_->Fallo() ? documento_->Error() : error_archivo_;
  }
  std::filesystem::path ArchivoTrabajo() const override { return archivo_; }
  std::filesystem::path CarpetaTemporal() const override { return carpeta_temporal_; }

 private:
  bool EnError() const { return documento_->Fallo(); }

  std::string titulo_;
  QString cola_;  // the printer's queue; empty for a PDF file
  QTemporaryFile temporal_;
  std::filesystem::path archivo_;           // the file the job writes
  std::filesystem::path carpeta_temporal_;  // where a printer's job file goes
  int error_archivo_ = 0;                   // why no file could be had for it
  std::unique_ptr<DocumentoPdf> documento_;
  std::unique_ptr<PagedSurface> superficie_;
  bool fallo_ = false;
  bool terminado_ = false;
  bool abortado_ = false;
};

}  // namespace

std::unique_ptr<TrabajoImpresion> CrearTrabajoImpresion(const DestinoImpresion& destino,
                                                        const std::string& titulo) {
  return std::make_unique<TrabajoPdf>(destino, titulo);
}
