// The titles page: the centre line, the title and two more lines, each
// copied trimmed into the header as it changes; the three remembered lines
// with their "set as default" boxes; Up, Down and Enter move between them.
#include "platform/qt/qt_text.h"
#include "platform/runtime.h"
#include "ui/wizard/frm_wizard.h"
#include "ui/wizard/wizard_art.h"

namespace {

const QColor kAzulTexto(64, 64, 128);

// A plain line edit with its own frame, unlike the numbering page's boxed ones.
QLineEdit* CajaTitulo(QWidget* padre, QRect caja, int largo, bool negrita) {
  auto* t = new QLineEdit(padre);
  t->setGeometry(caja);
  t->setMaxLength(largo);
  t->setFont(FuenteAsistente(12, negrita));
  QPalette pal = t->palette();
  pal.setColor(QPalette::Text, kAzulTexto);
  t->setPalette(pal);
  return t;
}

QLabel* Rotulo(QWidget* padre, QRect caja) {
  auto* l = new QLabel(padre);
  l->setGeometry(caja);
  l->setFont(FuenteAsistente(11.25));
  QPalette pal = l->palette();
  pal.setColor(QPalette::WindowText, QColor(0, 0, 64));
  l->setPalette(pal);
  return l;
}

QCheckBox* Recordar(QWidget* padre, QRect caja) {
  auto* c = new QCheckBox(padre);
  c->setGeometry(caja);
  c->setFont(FuenteAsistente(9.75));
  return c;  // the grey panel shows through
}

// Puts a line's text into its box when the program changed it.
void Mostrar(QLineEdit* caja, const std::string& texto) {
  // A null box is skipped, so a handler can run before its page is built.
  if (caja == nullptr) return;
  const QString q = ToQString(texto);
  // When the text came from typing, the box already holds it and nothing changes, so the cursor
  // stays put.
  if (caja->text() != q) {
    // Blocking keeps setText from emitting textChanged and re-entering the change handler that
    // called this.
    const QSignalBlocker bloqueo(caja);
    caja->setText(q);
  }
}

}  // namespace

void FrmWizard::CrearPaginaTitulos() {
  PaginaAsistente& f = *Frame1_[7];
  Label1_[7] = Rotulo(&f, QRect(75, 85, 422, 23));
  TxtPRETIT_ = CajaTitulo(&f, QRect(75, 107, 420, 25), 200, false);
  ChkPRETIT_ = Recordar(&f, QRect(504, 112, 207, 17));
  Label1_[2] = Rotulo(&f, QRect(75, 163, 422, 23));
  TxTITULOCaja_ = CajaTitulo(&f, QRect(75, 187, 420, 25), 150, true);
  Label1_[15] = Rotulo(&f, QRect(75, 225, 422, 23));
  TxtPOSTI1_ = CajaTitulo(&f, QRect(75, 248, 420, 25), 500, false);
  ChkPOSTI1_ = Recordar(&f, QRect(504, 254, 207, 17));
  TxtPOSTI2_ = CajaTitulo(&f, QRect(75, 309, 420, 25), 500, false);
  ChkPOSTI2_ = Recordar(&f, QRect(504, 314, 207, 17));
  // Tab runs down the lines, then through the boxes.
  setTabOrder(TxtPRETIT_, TxTITULOCaja_);
  setTabOrder(TxTITULOCaja_, TxtPOSTI1_);
  setTabOrder(TxtPOSTI1_, TxtPOSTI2_);
  setTabOrder(TxtPOSTI2_, ChkPRETIT_);
  setTabOrder(ChkPRETIT_, ChkPOSTI1_);
  setTabOrder(ChkPOSTI1_, ChkPOSTI2_);

  connect(TxtPRETIT_, &QLineEdit::textChanged, this,
          [this](const QString& t) { TxtPRETIT_Change(FromQString(t)); });
  connect(TxTITULOCaja_, &QLineEdit::textChanged, this,
          [this](const QString& t) { TxTITULO_Change(FromQString(t)); });
  connect(TxtPOSTI1_, &QLineEdit::textChanged, this,
          [this](const QString& t) { TxtPOSTI1_Change(FromQString(t)); });
  connect(TxtPOSTI2_, &QLineEdit::textChanged, this,
          [this](const QString& t) { TxtPOSTI2_Change(FromQString(t)); });
  // Each box only stores its flag in the line's remembered record. Nothing is written to the
  // header.
  connect(ChkPRETIT_, &QCheckBox::toggled, this, [this](bool b) { pretit_.Recordar = b; });
  connect(ChkPOSTI1_, &QCheckBox::toggled, this, [this](bool b) { posti1_.Recordar = b; });
  connect(ChkPOSTI2_, &QCheckBox::toggled, this, [this](bool b) { posti2_.Recordar = b; });
}

void FrmWizard::Titulo_KeyDown(int caja, int tecla) {
  const std::array<QLineEdit*, 4> cajas = {TxtPRETIT_, TxTITULOCaja_, TxtPOSTI1_, TxtPOSTI2_};
  int destino = -1;
  // Up wraps around: from box 0 it goes to box 3, since (0 + 3) % 4 = 3.
  if (tecla == Qt::Key_Up) destino = (caja + 3) % 4;
  if (tecla == Qt::Key_Down || tecla == Qt::Key_Return || tecla == Qt::Key_Enter)
    destino = (caja + 1) % 4;
  // The box index is checked before use, so keys from an unknown box move nothing.
  if (destino >= 0 && caja >= 0 && caja < 4)
    cajas[static_cast<size_t>(destino)]->setFocus(Qt::OtherFocusReason);
}

void FrmWizard::TxTITULO_Change(const std::string& texto) {
  // The raw text is kept as typed, while the header gets it trimmed. For example, "  Sums " stores
  // "Sums".
  TxTITULO_ = texto;
  Coleccion().Cabecera.Titulo = rt::Trim(texto);
  Mostrar(TxTITULOCaja_, texto);
}

void FrmWizard::TxtPRETIT_Change(const std::string& texto) {
  pretit_.Texto = texto;
  Coleccion().Cabecera.PreTit = rt::Trim(texto);
  Mostrar(TxtPRETIT_, texto);
}

void FrmWizard::TxtPOSTI1_Change(const std::string& texto) {
  posti1_.Texto = texto;
  Coleccion().Cabecera.PosTi1 = rt::Trim(texto);
  Mostrar(TxtPOSTI1_, texto);
}

void FrmWizard::TxtPOSTI2_Change(const std::string& texto) {
  posti2_.Texto = texto;
  Coleccion().Cabecera.PosTi2 = rt::Trim(texto);
  Mostrar(TxtPOSTI2_, texto);
}
