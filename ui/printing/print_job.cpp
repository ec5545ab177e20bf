#include "ui/printing/print_job.h"

#include <QFileInfo>
#include <QPageLayout>
#include <QPrinter>

#include "platform/qt/page_render.h"
#include "platform/qt/painter_surface.h"

namespace {

class TrabajoQPrinter : public TrabajoImpresion {
 public:
  TrabajoQPrinter(const DestinoImpresion& destino, const std::string& titulo)
      : printer_(QPrinter::HighResolution) {
    if (destino.archivo_pdf) {
      printer_.setOutputFormat(QPrinter::PdfFormat);
      printer_.setOutputFileName(QString::fromStdString(destino.ruta_pdf.string()));
      ruta_pdf_ = QString::fromStdString(destino.ruta_pdf.string());
    } else if (!destino.impresora.empty()) {
      printer_.setPrinterName(QString::fromStdString(destino.impresora));
    }
    printer_.setResolution(kResolucionImpresora);
    printer_.setCreator(QStringLiteral("Quillomar - Chemistry"));
    printer_.setDocName(QString::fromStdString(titulo));
    // Copies and collation come from drawing the sheets again.
    printer_.setCopyCount(1);
    printer_.setPageLayout(DisenoPaginaImpresa());
    superficie_ = std::make_unique<PagedSurface>(&printer_);
    fallo_ = !superficie_->Activa() || EnError();
  }
  ~TrabajoQPrinter() override {
    if (!terminado_ && superficie_ && superficie_->Activa()) printer_.abort();
  }

  Surface* Superficie() override { return fallo_ ? nullptr : superficie_.get(); }
  bool NuevaHoja() override {
    if (fallo_) return false;
    fallo_ = !superficie_->NewPage() || EnError();
    return !fallo_;
  }
  bool Terminar() override {
    if (terminado_) return !fallo_;
    terminado_ = true;
    if (superficie_->Activa()) superficie_->EndDoc();
    if (EnError()) fallo_ = true;
    // A PDF file that did not come out is a failure too.
    if (!ruta_pdf_.isEmpty() && !fallo_) {
      const QFileInfo archivo(ruta_pdf_);
      fallo_ = !archivo.exists() || archivo.size() == 0;
    }
    return !fallo_;
  }
  bool Fallo() const override { return fallo_; }

 private:
  bool EnError() const {
    return printer_.printerState() == QPrinter::Error ||
           printer_.printerState() == QPrinter::Aborted;
  }

  QPrinter printer_;
  QString ruta_pdf_;
  std::unique_ptr<PagedSurface> superficie_;
  bool fallo_ = false;
  bool terminado_ = false;
};

}  // namespace

std::unique_ptr<TrabajoImpresion> CrearTrabajoImpresion(const DestinoImpresion& destino,
                                                        const std::string& titulo) {
  return std::make_unique<TrabajoQPrinter>(destino, titulo);
}
