/*
 * Runs the print options dialog. The constructor builds the widgets and loads the language texts.
 * It shows the folder list only when Impresion().NumArchivosCarpeta is above zero at that moment,
 * then sizes the window and fills the printer list. Picking a printer writes Impresion().Impresora
 * at once, so opening the dialog already sets it. The copies box and its spinner keep each other
 * in step through textChanged, editingFinished and valueChanged, with a signal blocker so they do
 * not loop. Print checks the copies, then the pages, then the PDF path; any refusal shows a
 * message and leaves the dialog open, and ImpresionAceptada becomes true only when every check
 * passes.
 */
#include "ui/printing/frm_imprimir.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QHash>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <algorithm>

#include "core/collection/collection_state.h"
#include "core/texts/common_texts.h"
#include "platform/qt/file_dialogs.h"
#include "platform/qt/fixed_dialog.h"
#include "platform/qt/frame_painter.h"
#include "platform/qt/qt_text.h"
#include "platform/runtime.h"
#include "platform/services.h"
#include "ui/printing/collate_art.h"
#include "ui/printing/folder_print.h"
#include "ui/startup/picture_button.h"

namespace {

// The client size without folder mode; the constructor uses kAltoCarpeta as the height instead
// when folder mode is on.
constexpr int kAncho = 624, kAlto = 356;
constexpr int kAltoCarpeta = 570;  // client height of the 600-pixel window of folder mode
constexpr int kAltoBanda = 66;     // the band of the picture buttons
// The spinner goes up to 1999, but Print accepts at most kMaxCopias (499), so 500 to 1999 can be
// shown yet are refused with TooMuchCopies.
constexpr int kMaxEspinera = 1999;
constexpr int kMaxCopias = 499;

// Removes every '&' from the text; it is used for the window title, the PDF entry and the file
// dialog title.
std::string SinAmpersand(std::string texto) {
  std::erase(texto, '&');
  return texto;
}

QFont Arial(double puntos, bool negrita = false) {
  QFont f(QStringLiteral("Arial"));
  f.setPointSizeF(puntos);
  f.setBold(negrita);
  return f;
}

std::string Texto(const char* clave) {
  return IdiomaPRI().GetL_win(clave);
}

// The number in the copies box: its digits after leading blanks.
int32_t LeerNumero(const QString& texto) {
  // Stops at the first character that is not a digit, so " 12a3" gives 12, while "" and "-5" give
  // 0, which Print refuses.
  int32_t n = 0;
  for (QChar c : texto.trimmed()) {
    if (!c.isDigit()) break;
    n = n * 10 + c.digitValue();
  }
  return n;
}

}  // namespace

// modo_carpeta_ is fixed here from NumArchivosCarpeta, so changing the folder after construction
// does not change the layout.
frmImprimir::frmImprimir(QWidget* parent, int32_t ultima_pagina, int32_t pagina_actual,
                         int32_t paginas_coleccion)
    : QDialog(parent),
      ultima_pagina_(ultima_pagina),
      pagina_actual_(pagina_actual),
      paginas_coleccion_(paginas_coleccion),
      modo_carpeta_(Impresion().NumArchivosCarpeta > 0) {
  setModal(true);
  setFont(Arial(10));
  CrearControles();
  // Reset first, so a dialog closed any other way than Print reads as not accepted.
  Impresion().ImpresionAceptada = false;
  IdiomaPRI().LoadIdioma("PRI");
  SetLanguage();
  Text1_->setText(QStringLiteral(" 1"));
  VScroll1_->setValue(1);
  Option_[1]->setChecked(true);
  if (modo_carpeta_) ColocarCarpeta();
  // The size is set before the picture buttons are placed, because their positions are measured
  // from height().
  BordeDialogoFijo(*this, kAncho, modo_carpeta_ ? kAltoCarpeta : kAlto);
  // The picture buttons on the band along the bottom.
  Label3_[0]->colocar(width() - 313, height() - 47);
  Label3_[1]->colocar(471, height() - 47);
  // Comes last because it calls Combo1_Click, which writes the chosen printer into Impresion()
  // even if the dialog is then cancelled.
  LlenarImpresoras();
}

frmImprimir::~frmImprimir() = default;

void frmImprimir::CrearControles() {
  // The three frames paintEvent draws; the third, from y 284 to 483, fits only the taller
  // folder-mode window and also lays out the folder widgets.
  Shape1_[0] = QRect(33, 29, 556, 41);
  Shape1_[1] = QRect(33, 114, 556, 127);
  Shape1_[2] = QRect(33, 284, 556, 200);

  Combo1_ = new QComboBox(this);
  Combo1_->setGeometry(40, 35, 540, 26);
  connect(Combo1_, &QComboBox::activated, this, [this](int i) { Combo1_Click(i); });

  opciones_ = new QButtonGroup(this);
  // Entry 0 is empty so that the button ids and Option_ indices run 1 to 5, the ids Eleccion
  // switches on.
  const struct {
    int x, y;
    const char* caption;
  } opciones[6] = {{},
                   {40, 123, "All pages"},
                   {40, 175, "Pages:"},
                   {40, 150, "Current page"},
                   {174, 150, "ODD pages"},
                   {309, 150, "EVEN pages"}};
  for (int i = 1; i <= 5; ++i) {
    auto* o = new QRadioButton(QString::fromLatin1(opciones[i].caption), this);
    o->move(opciones[i].x, opciones[i].y);
    o->adjustSize();
    opciones_->addButton(o, i);
    Option_[static_cast<size_t>(i)] = o;
  }

  Label1_ = new QLabel(QStringLiteral("Number of copies:"), this);
  Label1_->setGeometry(260, 125, 183, 20);
  Label1_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  Text1_ = new QLineEdit(this);
  Text1_->setGeometry(449, 123, 48, 23);
  // Four characters keep the typed number below 10000.
  Text1_->setMaxLength(4);
  Text1_->installEventFilter(this);
  connect(Text1_, &QLineEdit::textChanged, this, [this] { Text1_Change(); });
  connect(Text1_, &QLineEdit::editingFinished, this, [this] { Text1_LostFocus(); });
  // The spinner: its top end is the highest number, so the upper arrow
  // raises the copies.
  VScroll1_ = new QScrollBar(Qt::Vertical, this);
  VScroll1_->setGeometry(498, 122, 19, 24);
  VScroll1_->setRange(1, kMaxEspinera);
  VScroll1_->setInvertedAppearance(true);
  VScroll1_->setInvertedControls(false);
  // Writing the text fires Text1_Change, which sets the spinner under a QSignalBlocker, so the two
  // do not call each other endlessly.
  connect(VScroll1_, &QScrollBar::valueChanged, this,
          [this](int v) { Text1_->setText(QString::number(v)); });

  ChkCOLLATE_ = new QCheckBox(QStringLiteral("Collate"), this);
  ChkCOLLATE_->move(452, 154);
  ChkCOLLATE_->adjustSize();
  ChkCOLLATE_->setChecked(true);
  // Both pictures sit at the same spot; index 1 (collated) shows while the box is checked, index 0
  // otherwise.
  for (int i = 0; i < 2; ++i) {
    auto* img = new QLabel(this);
    img->setPixmap(DibujoIntercalar(i == 1));
    img->move(437, 187);
    img->adjustSize();
    ImgCOLLATE_[static_cast<size_t>(i)] = img;
  }
  ImgCOLLATE_[0]->hide();
  connect(ChkCOLLATE_, &QCheckBox::toggled, this, [this](bool marcado) {
    ImgCOLLATE_[1]->setVisible(marcado);
    ImgCOLLATE_[0]->setVisible(!marcado);
  });

  Text2_ = new QLineEdit(this);
  Text2_->setGeometry(131, 172, 265, 25);
  Text2_->setFont(Arial(11));
  // Typing any range text selects option 2, the typed-ranges choice.
  connect(Text2_, &QLineEdit::textChanged, this, [this] { Option_[2]->setChecked(true); });

  Label5_ = new QLabel(
      QStringLiteral("Type page numbers and/or page ranges separated by commas. For example, "
                     "type 1, 3, 6-9"),
      this);
  Label5_->setGeometry(40, 199, 369, 30);
  Label5_->setFont(Arial(9));
  Label5_->setWordWrap(true);

  LblFOLDER_ = new QLabel(QStringLiteral("Folder:"), this);
  TxtPATH_ = new QLineEdit(this);
  TxtPATH_->setReadOnly(true);
  List1_ = new QListWidget(this);
  // Sorted, so row order may differ from ArchivosCarpeta; Print matches rows to files by name.
  List1_->setSelectionMode(QAbstractItemView::MultiSelection);
  List1_->setSortingEnabled(true);
  Lbl_SEL_ = new QLabel(QStringLiteral("Select:"), this);
  const char* seleccion[3] = {"All", "None", "Inverse"};
  for (int i = 0; i < 3; ++i) {
    auto* b = new QPushButton(QString::fromLatin1(seleccion[i]), this);
    b->setAutoDefault(false);
    connect(b, &QPushButton::clicked, this, [this, i] { Cmd_SEL_Click(i); });
    Cmd_SEL_[static_cast<size_t>(i)] = b;
  }
  // Hidden until ColocarCarpeta shows them in folder mode.
  for (QWidget* w : std::initializer_list<QWidget*>{LblFOLDER_, TxtPATH_, List1_, Lbl_SEL_,
                                                    Cmd_SEL_[0], Cmd_SEL_[1], Cmd_SEL_[2]})
    w->hide();

  for (int i = 0; i < 2; ++i) {
    auto* b = new BotonImagen(this);
    b->setCaption(i == 0 ? QStringLiteral("Print") : QStringLiteral("Cancel"));
    Label3_[static_cast<size_t>(i)] = b;
  }
  Label3_[0]->al_pulsar = [this] { cmdImprimir_Click(); };
  Label3_[1]->al_pulsar = [this] { CmdCancelar_Click(); };
  setWindowTitle(QStringLiteral("Print"));
}

void frmImprimir::ColocarCarpeta() {
  const QRect& s = Shape1_[2];
  const AjustesImpresion& a = Impresion();
  // The list stops short of the selection buttons, a whole row above them.
  const QRect lista(s.left() + 15, s.top() + 35, s.width() - 30, s.height() - 66);
  List1_->setGeometry(lista);
  LblFOLDER_->setGeometry(lista.left(), s.top() + 9, 64, 20);
  TxtPATH_->setGeometry(lista.left() + 64, s.top() + 7, s.width() - 95, 23);
  // With the third frame at top 284 and height 200, the list covers y 319 to 452 and the buttons
  // start at 454.
  const int arriba = s.bottom() + 1 - 30;
  for (int i = 0; i < 3; ++i)
    Cmd_SEL_[static_cast<size_t>(i)]->setGeometry(140 + 110 * i, arriba, 93, 23);
  Lbl_SEL_->setGeometry(s.left() + 15, arriba + 2, 95, 20);
  TxtPATH_->setText(QString::fromStdString(a.CarpetaColecciones.string()));
  List1_->clear();
  // ArchivosCarpeta is read from index 1 to NumArchivosCarpeta; entry 0 is not listed.
  for (int k = 1; k <= a.NumArchivosCarpeta; ++k)
    List1_->addItem(ToQString(a.ArchivosCarpeta[static_cast<size_t>(k)]));
  // Every file starts out chosen.
  List1_->selectAll();
  for (QWidget* w : std::initializer_list<QWidget*>{LblFOLDER_, TxtPATH_, List1_, Lbl_SEL_,
                                                    Cmd_SEL_[0], Cmd_SEL_[1], Cmd_SEL_[2]})
    w->show();
}

// Without the language file the built-in captions stay.
void frmImprimir::SetLanguage() {
  if (!IdiomaPRI().IdiomaCargado()) return;
  const TextosComunes& c = Comunes();
  setWindowTitle(ToQString(SinAmpersand(c.TxtFile_Print)));
  Option_[1]->setText(ToQString(Texto("AllPages")));
  Option_[2]->setText(ToQString(Texto("Pages") + ":"));
  Option_[3]->setText(ToQString(Texto("CurrentPage")));
  Option_[4]->setText(ToQString(Texto("OddPages")));
  Option_[5]->setText(ToQString(Texto("EvenPages")));
  for (int i = 1; i <= 5; ++i) Option_[static_cast<size_t>(i)]->adjustSize();
  Label5_->setText(ToQString(Texto("Write_INTERVAL_COMMA")));
  Label1_->setText(ToQString(Texto("NumberCopies")));
  ChkCOLLATE_->setText(ToQString(Texto("Collate")));
  ChkCOLLATE_->adjustSize();
  LblFOLDER_->setText(ToQString(Texto("Folder")));
  Lbl_SEL_->setText(ToQString(Texto("Select")));
  const char* seleccion[3] = {"All_prob", "None_prob", "Invert_Sel"};
  for (int i = 0; i < 3; ++i)
    Cmd_SEL_[static_cast<size_t>(i)]->setText(ToQString(Texto(seleccion[i])));
  Label3_[0]->setCaption(ToQString(c.TxtFile_Print));
  Label3_[1]->setCaption(ToQString(c.TxtBut_Cancel));
}

// The installed printers in the system's order, then the PDF file; the
// current printer is chosen.
void frmImprimir::LlenarImpresoras() {
  // Each printer row carries its name as data; the PDF row carries an invalid QVariant, which is
  // how Combo1_Click recognises it.
  Combo1_->clear();
  for (const QString& nombre : QPrinterInfo::availablePrinterNames())
    Combo1_->addItem(nombre, nombre);
  const std::string pdf = SinAmpersand(Texto("PdfFile"));
  Combo1_->addItem(ToQString(pdf.empty() ? "PDF file" : pdf), QVariant());
  const DestinoImpresion& actual = Impresion().Impresora;
  // The PDF row is the default. For a printer, the saved name (or the system default when none is
  // saved) is looked up; if it is not found, the first printer is used. With no printers
  // installed, PDF stays chosen.
  int elegida = Combo1_->count() - 1;
  if (!actual.archivo_pdf) {
    const QString nombre = actual.impresora.empty() ? QPrinterInfo::defaultPrinterName()
                                                    : QString::fromStdString(actual.impresora);
    const int i = Combo1_->findData(nombre);
    if (i >= 0)
      elegida = i;
    else if (Combo1_->count() > 1)
      elegida = 0;
  }
  Combo1_->setCurrentIndex(elegida);
  Combo1_Click(elegida);
}

void frmImprimir::Combo1_Click(int indice) {
  // -1 arrives when the list has no current row; the destination is then left as it was.
  if (indice < 0) return;
  DestinoImpresion& d = Impresion().Impresora;
  const QVariant nombre = Combo1_->itemData(indice);
  d.archivo_pdf = !nombre.isValid();
  d.impresora = d.archivo_pdf ? std::string() : nombre.toString().toStdString();
}

// Paints a grey line on every second row over white, the bottom band for the picture buttons, and
// one titled frame around each shape, drawn 20 pixels left of and 25 pixels above its rectangle;
// the Files frame appears only in folder mode.
void frmImprimir::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), Qt::white);
  p.setPen(QColor(229, 229, 229));
  for (int y = 0; y < height(); y += 2) p.drawLine(0, y, width() - 1, y);
  p.fillRect(0, height() - kAltoBanda, width(), kAltoBanda, QColor(214, 216, 230));
  const char* titulos[3] = {"Printer", "Pages", "Files"};
  for (int i = 0; i < (modo_carpeta_ ? 3 : 2); ++i) {
    const QRect& s = Shape1_[i];
    DibujarMarco(p, s.left() - 20, s.top() - 25, s.width() + 42, s.height() + 42, Texto(titulos[i]),
                 true);
  }
}

void frmImprimir::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // All pages is chosen again every time the dialog is shown.
  Option_[1]->setChecked(true);
  SetBusyPointer(false);
}

// The copies box takes digits and Backspace; the arrows count up and down.
bool frmImprimir::eventFilter(QObject* objeto, QEvent* evento) {
  // Returning true drops the key. Up and Down are handled first, and anything not listed below is
  // dropped, pasting with Ctrl+V included.
  if (objeto == Text1_ && evento->type() == QEvent::KeyPress) {
    auto* tecla = static_cast<QKeyEvent*>(evento);
    if (Text1_KeyDown(tecla->key())) return true;
    const QString texto = tecla->text();
    const bool movimiento = tecla->key() == Qt::Key_Left || tecla->key() == Qt::Key_Right ||
                            tecla->key() == Qt::Key_Delete || tecla->key() == Qt::Key_Backspace;
    const bool digito = texto.size() == 1 && texto[0].isDigit() &&
                        !(tecla->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    const bool foco = tecla->key() == Qt::Key_Tab || tecla->key() == Qt::Key_Backtab ||
                      tecla->key() == Qt::Key_Escape;
    // Ctrl+A chooses the whole number, so that the next digit replaces it.
    const bool todo = tecla->matches(QKeySequence::SelectAll);
    return !(movimiento || digito || foco || todo);
  }
  return QDialog::eventFilter(objeto, evento);
}

// Up adds one and Down subtracts one, then Text1_LostFocus clamps the result: "1" with Down gives
// "0", which is out of range, so the spinner stays at 1 and the box shows 1 again; "1999" with Up
// comes back as 1999.
bool frmImprimir::Text1_KeyDown(int tecla) {
  if (tecla != Qt::Key_Up && tecla != Qt::Key_Down) return false;
  const int32_t paso = tecla == Qt::Key_Up ? 1 : -1;
  Text1_->setText(QString::number(LeerNumero(Text1_->text()) + paso));
  Text1_LostFocus();
  return true;
}

void frmImprimir::Text1_Change() {
  if (Text1_->text().trimmed().isEmpty()) {
    // The "1" put back is chosen: the digit typed next replaces it rather
    // than following it (deleting the 1 and typing 2 gives 2, not 12).
    Text1_->setText(QStringLiteral("1"));
    Text1_->selectAll();
    return;  // the change of the text set the spinner
  }
  const int32_t n = LeerNumero(Text1_->text());
  // An out-of-range number leaves the spinner alone. The blocker stops valueChanged from rewriting
  // the text mid-typing, which would turn "05" into "5".
  if (n >= 1 && n <= kMaxEspinera) {
    const QSignalBlocker quieto(VScroll1_);
    VScroll1_->setValue(n);
  }
}

// Brings the text back to the spinner's value: "0012" becomes 12, and "0" shows the last valid
// number.
void frmImprimir::Text1_LostFocus() {
  const int32_t n = LeerNumero(Text1_->text());
  if (n >= 1 && n <= kMaxEspinera) VScroll1_->setValue(n);
  Text1_->setText(QString::number(VScroll1_->value()));
}

// Reads the box, not the spinner, so an out-of-range entry such as 600 reaches the copies check.
int32_t frmImprimir::NumeroCopias() const {
  return LeerNumero(Text1_->text());
}

EleccionPaginas frmImprimir::Eleccion() const {
  // checkedId is -1 when no button is checked, which falls through to all pages.
  switch (opciones_->checkedId()) {
    case 2:
      return EleccionPaginas::Intervalos;
    case 3:
      return EleccionPaginas::Actual;
    case 4:
      return EleccionPaginas::Impares;
    case 5:
      return EleccionPaginas::Pares;
    default:
      return EleccionPaginas::Todas;
  }
}

void frmImprimir::Cmd_SEL_Click(int indice) {
  // Index 0 selects every row, 1 clears them all, and any other index inverts each row; the list
  // is hidden while the rows change.
  List1_->hide();
  for (int i = 0; i < List1_->count(); ++i) {
    QListWidgetItem* fila = List1_->item(i);
    fila->setSelected(indice == 0 ? true : indice == 1 ? false : !fila->isSelected());
  }
  List1_->show();
}

// Why the page choice prints nothing: no page at all (ranges such as
// ",,,"), or none of the collection's pages; "" when it prints some.
std::string frmImprimir::FaltanPaginas(const PaginasElegidas& paginas) const {
  // No true flag at all means the ranges named no page.
  if (std::find(paginas.begin(), paginas.end(), true) == paginas.end())
    return Texto("NoPageChosen");
  // Checked only when the collection's page count is known (above 0).
  if (paginas_coleccion_ > 0 && HojasAImprimir(paginas, paginas_coleccion_, 1, true).empty())
    return rt::Replace(Texto("NoChosenPageInCollection"), "%N%",
                       rt::NumTextTrim(paginas_coleccion_));
  return "";
}

// The PDF file the job writes; false when the user gave none.
bool frmImprimir::PedirArchivoPdf() {
  const EstadoColeccion& col = Coleccion();
  // The suggestion is the collection's file with a .pdf extension, so "clase.col" becomes
  // "clase.pdf" in the same folder; with no file it is "Collection.pdf".
  std::filesystem::path propuesta = col.ArchivoColeccion;
  propuesta = propuesta.empty() ? std::filesystem::path("Collection.pdf")
                                : propuesta.replace_extension(".pdf");
  std::string titulo = SinAmpersand(Texto("PdfFileTitle"));
  if (titulo.empty()) titulo = "Print to a PDF file";
  std::filesystem::path ruta =
      DialogoGuardar("PDF  (*.pdf)|*.pdf|", titulo, propuesta.parent_path(), propuesta, this);
  // An empty path means the save dialog was cancelled.
  if (ruta.empty()) return false;
  // The extension check ignores case: "notas" becomes "notas.pdf", while "notas.PDF" is kept as it
  // is.
  if (QString::fromStdString(ruta.extension().string()).toLower() != QStringLiteral(".pdf"))
    ruta += ".pdf";
  Impresion().Impresora.ruta_pdf = ruta;
  return true;
}

void frmImprimir::cmdImprimir_Click() {
  AjustesImpresion& a = Impresion();
  // Collation and the chosen files are stored before the checks, so a refused attempt still leaves
  // them changed in Impresion().
  a.Intercalar = ChkCOLLATE_->isChecked();
  if (modo_carpeta_) {
    // The rows by name, looked up once each: a folder may hold thousands.
    QHash<QString, bool> elegida;
    for (int fila = 0; fila < List1_->count(); ++fila)
      elegida.insert(List1_->item(fila)->text(), List1_->item(fila)->isSelected());
    // Sized like ArchivosCarpeta with entry 0 false; a file whose name has no row in the list
    // counts as not chosen.
    a.ArchivosElegidos.assign(a.ArchivosCarpeta.size(), false);
    for (int k = 1; k <= a.NumArchivosCarpeta; ++k)
      a.ArchivosElegidos[static_cast<size_t>(k)] =
          elegida.value(ToQString(a.ArchivosCarpeta[static_cast<size_t>(k)]), false);
  }
  a.NumCopias = NumeroCopias();
  // An empty box or one without digits gives 0, which is refused here as well.
  if (a.NumCopias < 1 || a.NumCopias > kMaxCopias) {
    ShowMessage(Texto("TooMuchCopies"));
    return;
  }
  const SeleccionPaginas s =
      CalcularPaginas(Eleccion(), FromQString(Text2_->text()), pagina_actual_, ultima_pagina_);
  if (s.fallo != FalloPaginas::Ninguno) {
    ShowMessage(Texto(ClaveFallo(s.fallo)));
    return;
  }
  // Stored before the emptiness check, so a refused choice still stays in Impresion().
  a.PaginasAImprimir = s.paginas;
  // A choice that would print nothing is told now, before a PDF file is
  // asked for, and the window stays open to be corrected.
  if (const std::string falta = FaltanPaginas(s.paginas); !falta.empty()) {
    ShowMessage(falta);
    return;
  }
  // The PDF path is asked for last; cancelling it leaves the dialog open with everything already
  // set.
  if (a.Impresora.archivo_pdf && !PedirArchivoPdf()) return;
  a.ImpresionAceptada = true;
  accept();
}

void frmImprimir::CmdCancelar_Click() {
  // Cleared again in case an earlier step had set it.
  Impresion().ImpresionAceptada = false;
  reject();
}
