#include "ui/printing/print_job.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>
#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryFile>

#include "platform/pdf/pdf_compact.h"
#include "platform/qt/page_render.h"
#include "platform/qt/painter_surface.h"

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
class TrabajoQPrinter : public TrabajoImpresion {
 public:
  TrabajoQPrinter(const DestinoImpresion& destino, const std::string& titulo)
      : printer_(QPrinter::HighResolution), titulo_(titulo) {
    printer_.setOutputFormat(QPrinter::PdfFormat);
    if (destino.archivo_pdf) {
      ruta_pdf_ = QString::fromStdString(destino.ruta_pdf.string());
    } else {
      cola_ = destino.impresora.empty() ? QPrinterInfo::defaultPrinterName()
                                        : QString::fromStdString(destino.impresora);
      temporal_.setFileTemplate(QDir::tempPath() + QStringLiteral("/quillomar-job-XXXXXX.pdf"));
      if (temporal_.open()) {
        ruta_pdf_ = temporal_.fileName();
        temporal_.close();
      }
    }
    printer_.setOutputFileName(ruta_pdf_);
    printer_.setResolution(kResolucionImpresora);
    printer_.setCreator(QStringLiteral("Quillomar - Chemistry"));
    printer_.setDocName(QString::fromStdString(titulo));
    // Copies and collation come from drawing the sheets again.
    printer_.setCopyCount(1);
    printer_.setPageLayout(DisenoPaginaImpresa());
    superficie_ = std::make_unique<PagedSurface>(&printer_);
    fallo_ = ruta_pdf_.isEmpty() || (!destino.archivo_pdf && cola_.isEmpty()) ||
             !superficie_->Activa() || EnError();
  }
  ~TrabajoQPrinter() override { Abortar(); }

  Surface* Superficie() override { return fallo_ ? nullptr : superficie_.get(); }
  bool NuevaHoja() override {
    if (fallo_ || terminado_) return false;
    fallo_ = !superficie_->NewPage() || EnError();
    return !fallo_;
  }
  bool Terminar() override {
    if (terminado_) return !fallo_ && !abortado_;
    terminado_ = true;
    if (superficie_->Activa()) superficie_->EndDoc();
    if (EnError()) fallo_ = true;
    // A PDF file that did not come out is a failure too.
    const QFileInfo archivo(ruta_pdf_);
    if (!fallo_) fallo_ = !archivo.exists() || archivo.size() == 0;
    // The file's text written compactly, for the printer's queue too: the
    // file as Qt wrote it where that cannot be done.
    if (!fallo_) CompactarArchivoPdf(QFile::encodeName(ruta_pdf_).toStdString());
    if (!fallo_ && !cola_.isEmpty()) fallo_ = !EnviarACola(cola_, ruta_pdf_, titulo_);
    return !fallo_;
  }
  void Abortar() override {
    if (terminado_) return;
    terminado_ = abortado_ = true;
    if (superficie_ && superficie_->Activa()) superficie_->EndDoc();
    if (!ruta_pdf_.isEmpty()) QFile::remove(ruta_pdf_);
  }
  bool Fallo() const override { return fallo_; }

 private:
  bool EnError() const {
    return printer_.printerState() == QPrinter::Error ||
           printer_.printerState() == QPrinter::Aborted;
  }

  QPrinter printer_;
  std::string titulo_;
  QString ruta_pdf_;
  QString cola_;  // the printer's queue; empty for a PDF file
  QTemporaryFile temporal_;
  std::unique_ptr<PagedSurface> superficie_;
  bool fallo_ = false;
  bool terminado_ = false;
  bool abortado_ = false;
};

}  // namespace

std::unique_ptr<TrabajoImpresion> CrearTrabajoImpresion(const DestinoImpresion& destino,
                                                        const std::string& titulo) {
  return std::make_unique<TrabajoQPrinter>(destino, titulo);
}
