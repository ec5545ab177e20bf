/*
 * Builds the start-up choices window: a title, five EleccionInicio bars stacked from the bottom
 * up, a "show at start" box and a Cancel button over a pale band. The built-in Spanish captions
 * are placed first. SetLanguage then replaces them with texts from the "INO" table, but only when
 * that table loads. A click on a bar calls ImageOP_Click, which writes the command string and
 * accepts. Cancel clears the command and rejects, and Esc rejects. Every close passes through
 * done, which records the box before the dialog finishes.
 */
#include "ui/startup/form_ini_opt.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>

#include "core/program_state.h"
#include "core/texts/common_texts.h"
#include "platform/cp1252.h"
#include "platform/qt/fixed_dialog.h"
#include "platform/qt/qt_text.h"
#include "ui/main/main_settings.h"
#include "ui/main/main_state.h"
#include "ui/startup/picture_button.h"
#include "ui/startup/startup_art.h"

namespace {

constexpr int kAnchoCliente = 509;
constexpr int kAltoCliente = 481;
// The left edge shared by every choice bar.
constexpr int kIzquierdaEleccion = 114;
// The band along the bottom, wider than the window so only its top edge shows.
const QRect kBanda(-16, 406, 765, 79);
const QColor kColorBanda(226, 234, 255);
const QColor kBordeBanda(255, 192, 128);

// Builds a font from family, point size and weight. Every label and caption in this file gets its
// font here.
QFont Fuente(const char* familia, int puntos, bool negrita = false) {
  QFont f(QString::fromLatin1(familia));
  f.setPointSize(puntos);
  f.setBold(negrita);
  return f;
}

// The built-in lines of each choice, for a missing language file.
struct LineasEleccion {
  // primera and segunda are shown until a language file loads. clave1 and clave2 are the keys
  // whose texts replace them.
  const char* primera;
  const char* segunda;
  const char* clave1;
  const char* clave2;
};
// The index matches the choice number: 0 to 2 are the examples, which share the "OpenExampleOf"
// first line, 3 is a saved collection and 4 is a new one.
const LineasEleccion kLineas[5] = {
    {"Abrir ejemplo", "QUÍMICA", "OpenExampleOf", "TitleExample0"},
    {"Abrir ejemplo", "FÍSICA", "OpenExampleOf", "TitleExample1"},
    {"Abrir ejemplo", " MATEMÁTICAS", "OpenExampleOf", "TitleExample2"},
    {"Abrir", "Colección guardada...", "OpenASaved", "Worksheet"},
    {"Crear", "Nueva colección", "Create", "NewWorksheet"},
};

}  // namespace

EleccionInicio::EleccionInicio(QWidget* parent, bool nueva) : QWidget(parent) {
  // The bar, the shadow 2 pixels right and down, and room for the press.
  setFixedSize(kAnchoEleccion + 2, kAltoEleccion + 2);
  setCursor(Qt::PointingHandCursor);
  // Uses the parent's pixel ratio, so the parent must not be null. nueva picks the magic-wand icon
  // and otherwise the open-folder icon.
  barra_ = ArteEleccion(nueva ? IconoEleccion::VaritaMagica : IconoEleccion::CarpetaAbierta,
                        parent->devicePixelRatioF());
}

void EleccionInicio::setLineas(const QString& primera, const QString& segunda) {
  primera_ = primera;
  segunda_ = segunda;
  // The accessible name joins both lines with one space.
  setAccessibleName(primera + QLatin1Char(' ') + segunda);
  update();
}

void EleccionInicio::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setPen(QColor(224, 224, 224));
  p.setBrush(QColor(192, 192, 192));
  // The shadow is drawn first, at (2, 2). The bar goes on top at (0, 0), or at (1, 1) while
  // pressed.
  p.drawRect(2, 2, kAnchoEleccion - 1, kAltoEleccion - 1);
  const int d = pulsado_ ? 1 : 0;
  p.drawPixmap(d, d, barra_);
  p.setPen(Qt::white);
  // The caption lines, 75 pixels from the bar's left edge, 200 wide.
  p.setFont(Fuente("Liberation Sans", 10));
  p.drawText(QRect(75 + d, 4 + d, 200, 18), Qt::AlignLeft | Qt::AlignTop, primera_);
  p.setFont(Fuente("Liberation Sans", 11, true));
  p.drawText(QRect(75 + d, 22 + d, 200, 20), Qt::AlignLeft | Qt::AlignTop, segunda_);
}

// A press of any button sinks the bar; only a left-button release can take the choice.
void EleccionInicio::mousePressEvent(QMouseEvent*) {
  pulsado_ = true;
  update();
}

void EleccionInicio::mouseReleaseEvent(QMouseEvent* e) {
  // A release with no press on this bar does nothing.
  if (!pulsado_) return;
  pulsado_ = false;
  update();
  // The hit area is the bar's own size, not the widget's, which is 2 pixels larger. Releasing over
  // the shadow strip therefore takes no choice.
  const bool dentro = QRect(0, 0, kAnchoEleccion, kAltoEleccion).contains(e->position().toPoint());
  // al_elegir may be unset, in which case the click only redraws.
  if (e->button() == Qt::LeftButton && dentro && al_elegir) al_elegir();
}

FormIniOpt::FormIniOpt(QWidget* parent) : QDialog(parent) {
  BordeDialogoFijo(*this, kAnchoCliente, kAltoCliente);
  // With autofill on, the palette's white fills the window before paintEvent draws the band.
  setAutoFillBackground(true);
  QPalette fondo = palette();
  fondo.setColor(QPalette::Window, Qt::white);
  setPalette(fondo);

  Label4_ = new QLabel(ToQString("¿Qué quiere usted hacer?"), this);
  Label4_->setGeometry(35, 25, 445, 30);
  Label4_->setFont(Fuente("Liberation Serif", 18));
  Label4_->setStyleSheet(QStringLiteral("color: rgb(0, 0, 128); background: transparent;"));

  // Only choice 4 gets the wand icon. TopeEleccion puts choice 4 at y 80 and choice 0 at 80 + 60 ×
  // 4 = 320.
  for (int i = 0; i < 5; ++i) {
    auto* e = new EleccionInicio(this, i == 4);
    e->move(kIzquierdaEleccion, TopeEleccion(i));
    e->setLineas(ToQString(kLineas[i].primera), ToQString(kLineas[i].segunda));
    // i is captured by value, so each bar calls back with its own index.
    e->al_elegir = [this, i] { ImageOP_Click(i); };
    eleccion_[static_cast<size_t>(i)] = e;
  }

  Check1_ = new QCheckBox(ToQString("Mostrar esta ventana al inicio"), this);
  Check1_->setGeometry(18, 433, 234, 22);
  Check1_->setFont(Fuente("Liberation Sans", 10));
  Check1_->setChecked(true);  // whatever the setting says
  Check1_->setStyleSheet(QStringLiteral("background: rgb(226, 234, 255);"));

  Label3_ = new BotonImagen(this);
  Label3_->colocar(316, 430);
  Label3_->setCaption(ToQString("Cancelar"));
  Label3_->al_pulsar = [this] { Label3_Click(); };

  ComandoInicio_.clear();
  idioma_.LoadIdioma("INO");
  // The built-in captions above are the ones that stay when no table loads.
  SetLanguage();
}

void FormIniOpt::SetLanguage() {
  if (!idioma_.IdiomaCargado()) idioma_.LoadIdioma("INO");
  if (!idioma_.IdiomaCargado()) return;  // the built-in captions stay, no title
  setWindowTitle(QStringLiteral("Quillomar - Chemistry"));
  Label4_->setText(ToQString(idioma_.GetL_win("WhatYouDo")));
  for (int i = 0; i < 5; ++i) {
    eleccion_[static_cast<size_t>(i)]->setLineas(ToQString(idioma_.GetL_win(kLineas[i].clave1)),
                                                 ToQString(idioma_.GetL_win(kLineas[i].clave2)));
  }
  // The Cancel caption comes from the common texts, not from the "INO" table.
  Label3_->setCaption(ToQString(Comunes().TxtBut_Cancel));
  Check1_->setText(ToQString(idioma_.GetL_win("ShowOnStartUp")));
}

void FormIniOpt::ImageOP_Click(int indice) {
  // The examples lie in a folder of the program folder, both named by the
  // language file; whether the file exists is the main window's question.
  const std::string prefijo = cp1252::FromUtf8(Programa().CarpetaPrograma.string()) + "/" +
                              idioma_.GetL_win("FolderExamples") + "/";
  if (indice >= 0 && indice <= 2) {
    ComandoInicio_ = "OPEN:" + prefijo + idioma_.GetL_win("FileExample" + std::to_string(indice));
  } else if (indice == 3) {
    // Carries no path: the main window asks for the file itself.
    ComandoInicio_ = "OPEN?:";
  } else if (indice == 4) {
    ComandoInicio_ = "WIZARD:";
  }
  // An index outside 0 to 4 leaves the command unchanged but still closes the window.
  accept();
}

void FormIniOpt::Label3_Click() {
  ComandoInicio_.clear();
  reject();
}

// Runs on accept, on reject and on any other close routed through done. The switches and the
// stored setting are written before QDialog::done, so they are in place when exec returns.
void FormIniOpt::done(int r) {
  EstadoVentanaMain& v = VentanaMain();
  v.SaltarVentanaInicio = true;
  ajustes_main::GuardarVentanaInicio(Check1_->isChecked());
  v.MostrarVentanaInicio = Check1_->isChecked();
  QDialog::done(r);
}

void FormIniOpt::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape) {
    reject();  // the command stays empty
    return;
  }
  // Other keys are ignored rather than passed to QDialog::keyPressEvent, so its default Enter
  // handling does not run here.
  e->ignore();
}

void FormIniOpt::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(kBanda, kColorBanda);
  // The band's top three rows are repainted in the border colour.
  p.fillRect(QRect(kBanda.left(), kBanda.top(), kBanda.width(), 3), kBordeBanda);
}

std::string MostrarVentanaInicio(QWidget* parent) {
  FormIniOpt ventana(parent);
  ventana.exec();
  // The command is copied out before the window is destroyed on return.
  return ventana.ComandoInicio();
}
