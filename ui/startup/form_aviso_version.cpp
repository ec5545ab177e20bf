#include "ui/startup/form_aviso_version.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QWindow>

#include "core/program/update_answer.h"
#include "core/texts/common_texts.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/shell_open.h"
#include "ui/startup/picture_button.h"
#include "ui/startup/startup_art.h"
#include "ui/startup/update_check.h"

namespace {

constexpr int kAncho = 494;  // the client width CW
constexpr int kAlto = 414;
const QColor kBorde(102, 153, 255);
const QRect kPanel(3, 5, kAncho - 5, 333);
const QRect kBandaBotones(3, 333, kAncho - 5, 77);

// "%NOM%" made the product's name and code.
std::string ConNombre(std::string texto) {
  const std::string nombre = "Quillomar - Chemistry QCH1";
  for (size_t at; (at = texto.find("%NOM%")) != std::string::npos;) texto.replace(at, 5, nombre);
  return texto;
}

}  // namespace

FormAvisoVersion::FormAvisoVersion(QWidget* parent) : QDialog(parent) {
  // No title bar, so no title text: a thin border of its own, and the
  // window moves when its background is dragged.
  setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
  setFixedSize(kAncho, kAlto);
  caja_ = ArteCajaProducto(devicePixelRatioF());
  const char* iniciales[6] = {"A new version of Quillomar - Chemistry is available.",
                              "Installed version:",
                              "",
                              "Available version:",
                              "",
                              "Close the program before installing the new version."};
  for (int i = 0; i < 6; ++i) {
    Label1_[i] = new QLabel(QString::fromLatin1(iniciales[i]), this);
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPointSize(i == 5 ? 10 : 12);
    f.setBold(i == 3 || i == 4);
    Label1_[i]->setFont(f);
    Label1_[i]->setAttribute(Qt::WA_TranslucentBackground);
  }
  Label1_[0]->setGeometry(19, 15, 462, 50);
  Label1_[0]->setWordWrap(true);
  Label1_[5]->setGeometry(19, 270, kAncho - 25, 45);
  Label1_[5]->setWordWrap(true);
  Text1_ = new QLineEdit(this);
  Text1_->setGeometry(29, 65, kAncho - 39, 20);
  QFont f(QStringLiteral("Liberation Sans"));
  f.setPointSize(13);
  Text1_->setFont(f);
  Text1_->setStyleSheet(QStringLiteral("color: rgb(0, 0, 128); border: none; background: white;"));
  Text1_->setCursor(Qt::PointingHandCursor);
  Text1_->setFocusPolicy(Qt::NoFocus);  // keys go to the window (Esc, C)
  Text1_->installEventFilter(this);
  for (int i = 0; i < 2; ++i) {
    Label3_[i] = new BotonImagen(this);
    Label3_[i]->setCaption(QString::fromLatin1(i == 0 ? "Download" : "Close"));
  }
  Label3_[0]->al_pulsar = [this] { Descargar(); };
  Label3_[1]->al_pulsar = [this] { reject(); };
  idioma_.LoadIdioma("A2R");
  if (Arranque().HayActualizacion) SetLanguage_VER();
  // The buttons' rest places: symmetric about the middle, 20 below the band's top.
  Label3_[0]->colocar(qRound(kAncho / 2.0 - 10 - kAnchoBotonImagen), kBandaBotones.top() + 20);
  Label3_[1]->colocar(qRound(kAncho / 2.0 + 10), kBandaBotones.top() + 20);
}

void FormAvisoVersion::SetLanguage_VER() {
  if (!idioma_.IdiomaCargado()) idioma_.LoadIdioma("A2R");
  if (!idioma_.IdiomaCargado()) return;
  Label1_[0]->setText(ToQString(ConNombre(idioma_.GetL_win("New_ver_avail"))));
  Text1_->setText(ToQString(Arranque().UrlDescarga));
  Text1_->setCursorPosition(0);
  Label1_[1]->setText(ToQString(idioma_.GetL_win("Installed_ver")));
  Label1_[3]->setText(ToQString(idioma_.GetL_win("Available_ver")));
  Label1_[5]->setText(ToQString(ConNombre(idioma_.GetL_win("Close_bef_ins"))));
  Label3_[0]->setCaption(ToQString(idioma_.GetL_win("But_Ok")));
  Label3_[1]->setCaption(ToQString(idioma_.GetL_win("But_Cancel")));
  // The captions size themselves; each value stands 8 pixels after its caption.
  for (int i : {1, 3}) {
    Label1_[i]->adjustSize();
    Label1_[i]->move(19, i == 1 ? 130 : 157);
    Label1_[i + 1]->move(Label1_[i]->x() + Label1_[i]->width() + 8, Label1_[i]->y());
  }
  Label1_[2]->setText(QString::fromStdString(TextoVersion(VersionInstalada())));
  Label1_[4]->setText(ToQString(Arranque().VersionDisponible));
  Label1_[2]->adjustSize();
  Label1_[4]->adjustSize();
}

void FormAvisoVersion::Descargar() {
  // The address the check found, not what the box may have been edited to;
  // only a web address is ever handed to the browser.
  AbrirDocumento(Arranque().UrlDescarga, Comunes().TxtNo_connect);
  accept();
}

void FormAvisoVersion::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), QColor(240, 240, 240));
  p.setPen(kBorde);
  p.setBrush(Qt::white);
  p.drawRect(kPanel.adjusted(0, 0, -1, -1));
  // The band behind the buttons, with its 10-pixel border.
  p.setPen(QPen(kBorde, 10));
  p.setBrush(QColor(226, 234, 255));
  p.drawRect(kBandaBotones.adjusted(5, 5, -5, -5));
  if (Arranque().HayActualizacion) p.drawPixmap(360, 110, caja_);
  p.setPen(QColor(128, 128, 128));
  p.setBrush(Qt::NoBrush);
  p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void FormAvisoVersion::mousePressEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return QDialog::mousePressEvent(e);
  // The window system moves it where it can; elsewhere it follows the mouse.
  if (windowHandle() && windowHandle()->startSystemMove()) return;
  arrastre_ = e->globalPosition().toPoint() - frameGeometry().topLeft();
}

void FormAvisoVersion::mouseMoveEvent(QMouseEvent* e) {
  if (arrastre_ && (e->buttons() & Qt::LeftButton))
    move(e->globalPosition().toPoint() - *arrastre_);
}

void FormAvisoVersion::mouseReleaseEvent(QMouseEvent* e) {
  arrastre_.reset();
  QDialog::mouseReleaseEvent(e);
}

bool FormAvisoVersion::eventFilter(QObject* objeto, QEvent* e) {
  if (objeto == Text1_ && e->type() == QEvent::MouseButtonRelease) {
    Descargar();
    return true;
  }
  return QDialog::eventFilter(objeto, e);
}

void FormAvisoVersion::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape || e->key() == Qt::Key_C) {
    reject();
    return;
  }
  QDialog::keyPressEvent(e);
}

void MostrarAvisoVersion(QWidget* parent) {
  FormAvisoVersion aviso(parent);
  aviso.exec();
}
