/*
 * Shows a message too long for a plain message box: a modal dialog with an icon, a read-only text
 * box that scrolls, and a row of standard buttons. Botones, Icono and Respuesta map the program's
 * button, icon and answer enums to Qt's and back. Salida gives the answer Esc or the close box
 * leaves. ConSangrias decides whether the text is laid out as HTML by HtmlConSangrias, so that
 * indented lines keep their indent when they wrap, or shown as plain text.
 */
#include "platform/qt/long_message.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTextEdit>
#include <QVBoxLayout>
#include <algorithm>

namespace {

QDialogButtonBox::StandardButtons Botones(MsgButtons botones) {
  switch (botones) {
    case MsgButtons::Ok:
      return QDialogButtonBox::Ok;
    case MsgButtons::OkCancel:
      return QDialogButtonBox::Ok | QDialogButtonBox::Cancel;
    case MsgButtons::YesNo:
    case MsgButtons::YesNoDefaultNo:
      // Both Yes/No kinds show the same buttons; only the default button differs, chosen in
      // MostrarMensajeLargo.
      return QDialogButtonBox::Yes | QDialogButtonBox::No;
    case MsgButtons::YesNoCancel:
    case MsgButtons::YesNoCancelDefaultCancel:
      return QDialogButtonBox::Yes | QDialogButtonBox::No | QDialogButtonBox::Cancel;
  }
  // Reached only by a value outside the enum.
  return QDialogButtonBox::Ok;
}

// What Esc and the close box answer: the way out that changes nothing.
MsgAnswer Salida(MsgButtons botones) {
  switch (botones) {
    case MsgButtons::OkCancel:
    case MsgButtons::YesNoCancel:
    case MsgButtons::YesNoCancelDefaultCancel:
      return MsgAnswer::Cancel;
    case MsgButtons::YesNo:
    case MsgButtons::YesNoDefaultNo:
      return MsgAnswer::No;
    case MsgButtons::Ok:
      break;
  }
  return MsgAnswer::Ok;
}

MsgAnswer Respuesta(QDialogButtonBox::StandardButton boton) {
  switch (boton) {
    case QDialogButtonBox::Yes:
      return MsgAnswer::Yes;
    case QDialogButtonBox::No:
      return MsgAnswer::No;
    case QDialogButtonBox::Cancel:
      return MsgAnswer::Cancel;
    // Ok, and any button not mapped above, answers Ok.
    default:
      return MsgAnswer::Ok;
  }
}

QStyle::StandardPixmap Icono(MsgIcon icono) {
  switch (icono) {
    case MsgIcon::Information:
      return QStyle::SP_MessageBoxInformation;
    case MsgIcon::Critical:
      return QStyle::SP_MessageBoxCritical;
    case MsgIcon::Question:
      return QStyle::SP_MessageBoxQuestion;
    case MsgIcon::Exclamation:
    // Exclamation, and None, fall through to the warning picture; MostrarMensajeLargo shows no
    // picture for None.
    case MsgIcon::None:
      break;
  }
  return QStyle::SP_MessageBoxWarning;
}

}  // namespace

bool EsMensajeLargo(const QString& texto) {
  // Counts line breaks, so a text with kMaxLineasMensaje breaks has one line more than that.
  return texto.count(QLatin1Char('\n')) >= kMaxLineasMensaje;
}

// True only when a line that is not blank starts with a space; "\r" is removed first so CRLF text
// splits the same way, and lines of spaces alone do not count.
bool ConSangrias(const QString& texto) {
  for (const QString& linea : QString(texto).remove(QLatin1Char('\r')).split(QLatin1Char('\n')))
    if (linea.startsWith(QLatin1Char(' ')) && !linea.trimmed().isEmpty()) return true;
  return false;
}

QString HtmlConSangrias(const QString& texto, const QFontMetrics& medida) {
  // Each line becomes a paragraph with no vertical margins. Its leading spaces become a left
  // margin of that many space widths, plus a hanging indent of 2 for lines that have any. With a
  // space 4 pixels wide, "   item" gets margin-left 20px and text-indent -8px: the first line
  // starts at 12px, and the lines it wraps onto start at 20px.
  const int blanco = medida.horizontalAdvance(QLatin1Char(' '));
  QString html;
  for (const QString& linea : QString(texto).remove(QLatin1Char('\r')).split(QLatin1Char('\n'))) {
    qsizetype blancos = 0;
    while (blancos < linea.size() && linea[blancos] == QLatin1Char(' ')) ++blancos;
    const QString resto = linea.mid(blancos);
    // An indented line's own lines after its first stand two blanks further
    // in, so that each line of a list shows where it starts.
    const qsizetype colgado = blancos > 0 ? 2 : 0;
    html += QStringLiteral(
                "<p style=\"margin-top:0; margin-bottom:0; margin-left:%1px; "
                "text-indent:%2px; white-space:pre-wrap\">%3</p>")
                .arg((blancos + colgado) * blanco)
                .arg(-colgado * blanco)
                .arg(resto.isEmpty() ? QStringLiteral("&nbsp;") : resto.toHtmlEscaped());
  }
  return html;
}

MsgAnswer MostrarMensajeLargo(QWidget* dueno, const QString& titulo, const QString& texto,
                              MsgButtons botones, MsgIcon icono) {
  QDialog caja(dueno);
  caja.setWindowTitle(titulo);
  auto* columna = new QVBoxLayout(&caja);
  auto* fila = new QHBoxLayout;
  columna->addLayout(fila);
  if (icono != MsgIcon::None) {
    auto* dibujo = new QLabel(&caja);
    const int lado = caja.style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, &caja);
    dibujo->setPixmap(caja.style()->standardIcon(Icono(icono), nullptr, &caja).pixmap(lado, lado));
    dibujo->setAlignment(Qt::AlignTop);
    fila->addWidget(dibujo);
  }
  auto* lineas = new QTextEdit(&caja);
  lineas->setReadOnly(true);
  if (ConSangrias(texto)) {
    lineas->setHtml(HtmlConSangrias(texto, lineas->fontMetrics()));
  } else {
    lineas->setPlainText(QString(texto).remove(QLatin1Char('\r')));
  }
  lineas->setLineWrapMode(QTextEdit::WidgetWidth);
  lineas->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // As tall as the text, up to about half the screen; the rest scrolls.
  const QFontMetrics medida(lineas->font());
  // The text's line count plus one spare line, in line spacings.
  const int alto_texto = (texto.count(QLatin1Char('\n')) + 2) * medida.lineSpacing();
  const QScreen* pantalla = dueno ? dueno->screen() : QApplication::primaryScreen();
  // Without a screen the cap is 400 pixels.
  const int alto_maximo = pantalla ? pantalla->availableGeometry().height() / 2 : 400;
  lineas->setMinimumSize(medida.averageCharWidth() * 60,
                         std::min(alto_texto, std::max(alto_maximo, 6 * medida.lineSpacing())));
  fila->addWidget(lineas);
  auto* pie = new QDialogButtonBox(Botones(botones), &caja);
  columna->addWidget(pie);
  // Starting from the escape answer means that closing by Esc or the close box, which clicks no
  // button, returns it.
  MsgAnswer respuesta = Salida(botones);
  // Every button, Cancel included, records its answer and accepts the dialog; the dialog is
  // rejected only by Esc or the close box.
  QObject::connect(pie, &QDialogButtonBox::clicked, &caja, [&](QAbstractButton* boton) {
    respuesta = Respuesta(pie->standardButton(boton));
    caja.accept();
  });
  const QDialogButtonBox::StandardButton primero =
      botones == MsgButtons::YesNoDefaultNo                          ? QDialogButtonBox::No
      : botones == MsgButtons::YesNoCancelDefaultCancel              ? QDialogButtonBox::Cancel
      : botones == MsgButtons::Ok || botones == MsgButtons::OkCancel ? QDialogButtonBox::Ok
                                                                     : QDialogButtonBox::Yes;
  // button() finds nothing when the chosen default is not in the box.
  if (QPushButton* boton = pie->button(primero)) {
    boton->setDefault(true);
    boton->setFocus();
  }
  // The dialog runs modally here, so the lambda's references to respuesta, pie and caja stay valid
  // while it can be called.
  caja.exec();
  return respuesta;
}
