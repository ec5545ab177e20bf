/*
 * Builds a frameless window with labels laid over painted bands, two strip pictures and a logo.
 * The constructor reads VentanaMain().SplashMostrado to choose between two modes. When it is
 * false, the links are hidden and a single-shot timer accepts after 1.5 s. When it is true, the
 * links stay. A press on the background, a press on any plain label, or a key press closes the
 * window, while presses on the web and mail labels open them instead. done stops the timer, marks
 * the splash as shown, and then shows and raises the parent.
 */
#include "ui/startup/form_splash.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include "core/program/update_answer.h"
#include "core/program_state.h"
#include "core/texts/common_texts.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/shell_open.h"
#include "ui/main/main_state.h"
#include "ui/startup/startup_art.h"

namespace {

constexpr int kAncho = 541;
constexpr int kAlto = 377;
const QColor kGrisOscuro(64, 64, 64);
// Where the strips stand; the bands and the frame follow from them.
constexpr QPoint kFranjaArriba(10, 120);
constexpr QPoint kFranjaAbajo(10, 240);
// The web line and, under it and aligned with it, the mail line.
constexpr QRect kLineaWeb(200, 200, 300, 17);
constexpr QRect kLineaCorreo(200, 230, 300, 17);

// The home page is a web address: the language file may name none yet.
bool EsDireccionWeb(const std::string& texto) {
  const QString t = ToQString(texto).trimmed().toLower();
  return DireccionPermitida(texto) &&
         (t.startsWith(QStringLiteral("http://")) || t.startsWith(QStringLiteral("https://")));
}

}  // namespace

// The mail label and LlblMAIL_Click both take the address from here; the click adds "mailto:" in
// front.
const char* FormSplash::DireccionCorreo() {
  return "quillomar@tembrolux.example";
}

// Each label is a child of the window and has a see-through background, so the painted bands show
// behind it.
QLabel* FormSplash::Etiqueta(const QString& texto, QRect lugar, int puntos, bool negrita,
                             QColor color) {
  auto* l = new QLabel(texto, this);
  l->setGeometry(lugar);
  QFont f(QStringLiteral("Liberation Sans"));
  f.setPointSize(puntos);
  f.setBold(negrita);
  l->setFont(f);
  QPalette pal = l->palette();
  pal.setColor(QPalette::WindowText, color);
  l->setPalette(pal);
  l->setAttribute(Qt::WA_TranslucentBackground);
  l->installEventFilter(this);  // a click on a label is a click on the window
  return l;
}

FormSplash::FormSplash(QWidget* parent) : QDialog(parent) {
  setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
  setFixedSize(kAncho, kAlto);
  // The pictures are drawn for the screen's pixel ratio.
  const qreal dpr = devicePixelRatioF();
  arriba_ = ArteFranjaArriba(dpr);
  abajo_ = ArteFranjaAbajo(dpr);
  logo_ = ArteLogo(dpr);

  Etiqueta(QStringLiteral("Quillomar"), {30, 25, 344, 31}, 18, false, Qt::white);
  Etiqueta(QStringLiteral("Chemistry"), {30, 60, 368, 50}, 28, true, Qt::white);
  const VersionPrograma v = VersionInstalada();
  lblVersion_ = Etiqueta(QStringLiteral("Version: ") + QString::fromStdString(TextoVersion(v)),
                         {390, 40, 171, 18}, 11, false, Qt::white);
  LblRef_ = Etiqueta(QStringLiteral("Reference: ") + ToQString(Programa().ReferenciaInicio),
                     {390, 20, 171, 18}, 11, false, Qt::white);
  LblWEB_ = Etiqueta(ToQString(Comunes().TxtHomePage), kLineaWeb, 11, false, kGrisOscuro);
  LblWEB_->setToolTip(ToQString(Comunes().TxtHomePage));
  LblWEB_->setCursor(Qt::PointingHandCursor);
  // Without a web address the mail line stands alone, in the web line's place.
  const bool con_web = EsDireccionWeb(Comunes().TxtHomePage);
  // With a web address, the mail line goes to y 230. Without one, it takes the web line's place at
  // y 200.
  LlblMAIL_ = Etiqueta(QString::fromLatin1(DireccionCorreo()), con_web ? kLineaCorreo : kLineaWeb,
                       11, false, kGrisOscuro);
  LlblMAIL_->setToolTip(QStringLiteral("mailto:") + QString::fromLatin1(DireccionCorreo()));
  LlblMAIL_->setCursor(Qt::PointingHandCursor);
  Etiqueta(QStringLiteral("Built with Qt 6; Liberation and DejaVu fonts."), {20, 321, 330, 17}, 8,
           false, kGrisOscuro);
  Etiqueta(QStringLiteral("© 2026 Tembrolux"), {20, 340, 220, 17}, 9, false, kGrisOscuro);

  Timer1_.setInterval(1500);
  Timer1_.setSingleShot(true);
  // The timer is only started in splash mode.
  connect(&Timer1_, &QTimer::timeout, this, [this] { accept(); });
  if (!VentanaMain().SplashMostrado) {
    // The splash: no links, and it goes by itself.
    LblWEB_->hide();
    LlblMAIL_->hide();
    Timer1_.start();
  } else if (!con_web) {
    LblWEB_->hide();
  }
}

void FormSplash::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), QColor(192, 192, 192));
  const QRect u(kFranjaArriba, QSize(kAnchoFranja, kAltoFranjaArriba));
  const QRect d(kFranjaAbajo, QSize(kAnchoFranja, kAltoFranjaAbajo));
  // Each band overlaps the strip beside it by one pixel, so no gap shows.
  p.fillRect(QRect(u.left(), 10, u.width() + 1, u.top() - 10 + 1), QColor(9, 63, 171));
  // Starts on the top strip's last row, u.bottom(). Its height, d.top() − u.top() − u.height() +
  // 2, makes it end on the bottom strip's first row, d.top().
  p.fillRect(QRect(u.left(), u.bottom(), u.width() + 1, d.top() - u.top() - u.height() + 2),
             QColor(159, 221, 237));
  // Fifty rows under the bottom strip, starting on its last row.
  p.fillRect(QRect(u.left(), d.bottom(), u.width() + 1, 50), QColor(229, 229, 229));
  p.drawPixmap(u.topLeft(), arriba_);
  p.drawPixmap(d.topLeft(), abajo_);
  p.drawPixmap(361, 296, logo_);
  p.setPen(Qt::white);
  p.setBrush(Qt::NoBrush);
  // A white frame around the strips and their bands, from y 9 and 354 rows high.
  p.drawRect(u.left() - 1, 9, u.width() + 1, 354);
  // The window's thin border.
  p.setPen(QColor(96, 96, 96));
  p.drawRect(rect().adjusted(0, 0, -1, -1));
}

bool FormSplash::eventFilter(QObject* objeto, QEvent* e) {
  // Only the labels made by Etiqueta are filtered. Returning true keeps the press from reaching
  // the label.
  if (e->type() == QEvent::MouseButtonPress) {
    if (objeto == LblWEB_) {
      LblWEB_Click();
    } else if (objeto == LlblMAIL_) {
      LlblMAIL_Click();
    } else {
      // A press on any other label closes the window, as a press on the background would.
      accept();
    }
    return true;
  }
  return QDialog::eventFilter(objeto, e);
}

// A press with any button closes the window.
void FormSplash::mousePressEvent(QMouseEvent*) {
  accept();
}

void FormSplash::keyPressEvent(QKeyEvent* e) {
  // A key that types text, or Esc, Return or Enter, closes the window. Keys such as arrows or a
  // modifier alone go on to QDialog.
  if (!e->text().isEmpty() || e->key() == Qt::Key_Escape || e->key() == Qt::Key_Return ||
      e->key() == Qt::Key_Enter) {
    accept();
    return;
  }
  QDialog::keyPressEvent(e);
}

void FormSplash::LblWEB_Click() {
  // The window stays open. Comunes().TxtNo_connect is passed as the second argument.
  AbrirDocumento(Comunes().TxtHomePage, Comunes().TxtNo_connect);
}

void FormSplash::LlblMAIL_Click() {
  AbrirDocumento(std::string("mailto:") + DireccionCorreo(), Comunes().TxtNo_connect);
}

void FormSplash::done(int r) {
  // Stopping the timer keeps it from calling accept again after the window has closed.
  Timer1_.stop();
  // After this, MostrarSplash returns at once, and later windows are built in About mode.
  VentanaMain().SplashMostrado = true;
  QDialog::done(r);
  // The parent is shown only after QDialog::done has ended the dialog.
  if (parentWidget()) {
    parentWidget()->show();
    parentWidget()->raise();
  }
}

void MostrarSplash(QWidget* parent) {
  // Shown once per run: after the first close, done has set the flag.
  if (VentanaMain().SplashMostrado) return;
  FormSplash splash(parent);
  splash.exec();
}

void MostrarAcercaDe(QWidget* parent) {
  FormSplash acerca(parent);
  // If this window was built before the splash was shown, the constructor started the timer.
  // Stopping it keeps the window open until a click or a key.
  acerca.Timer1().stop();
  acerca.exec();
}
