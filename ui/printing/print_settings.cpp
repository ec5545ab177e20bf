#include "ui/printing/print_settings.h"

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
    const std::string texto = IdiomaPRI().GetL_win("PdfFile", true);
    return texto.empty() ? "PDF file" : texto;
  }
  if (!d.impresora.empty()) return FromQString(QString::fromStdString(d.impresora));
  return FromQString(QPrinterInfo::defaultPrinterName());
}
