// The tree page beside the tree: the description and difficulty of the
// current row, the amount of problems of a chosen type and the items in
// each of a list type, with their spinners, and the total.
#include <QPainter>

#include "core/modules/topic_tree.h"
#include "platform/qt/qt_text.h"
#include "platform/runtime.h"
#include "ui/wizard/frm_wizard.h"
#include "ui/wizard/wizard_art.h"
#include "ui/wizard/wizard_state.h"

namespace {

// Grey for the border of each number box (through Recuadro) on the tree page.
const QColor kBordeGris(128, 128, 128);

// The difficulty marks: 0 progressive (50 × 24), 1 to 3 low, medium and
// high (49 × 24): a row of three bars, as many of them filled as the level.
QPixmap ArteDificultad(int nivel, qreal dpr) {
  // The progressive mark is one pixel wider because its diagonal runs to x = 47. The bars end at x
  // = 45 (4 + 15 × 2 + 11), so 49 pixels are enough for the other levels.
  const int ancho = nivel == 0 ? 50 : 49;
  // The pixmap is made dpr times larger and then tagged with dpr, so it lays out at 50 or 49 × 24
  // but stays sharp. At dpr 2 it is 100 × 48 device pixels.
  QPixmap imagen(QSize(ancho, 24) * dpr);
  imagen.setDevicePixelRatio(dpr);
  imagen.fill(Qt::transparent);
  QPainter p(&imagen);
  p.setRenderHint(QPainter::Antialiasing);
  const std::array<QColor, 4> colores = {QColor(0, 120, 200), QColor(40, 160, 60),
                                         QColor(230, 160, 0), QColor(200, 40, 40)};
  for (int b = 0; b < 3; ++b) {
    // Bar heights are 8, 14 and 20, and each bottom sits at y = 22 (22 − alto + alto), so the bars
    // rise from left to right like steps.
    const int alto = 8 + 6 * b;
    const QRectF barra(4 + 15 * b, 22 - alto, 11, alto);
    // Progressive fills all three bars, each with its own colour (colores[1] to [3]). Level n
    // fills the first n bars in colores[n]. For example, level 2 fills bars 0 and 1 with
    // colores[2] and leaves bar 2 light grey.
    const bool llena = nivel == 0 || b < nivel;
    p.setPen(QPen(QColor(90, 90, 90), 1));
    p.setBrush(llena ? (nivel == 0 ? colores[static_cast<size_t>(b + 1)]
                                   : colores[static_cast<size_t>(nivel)])
                     : QColor(235, 235, 235));
    p.drawRect(barra);
  }
  // The diagonal from lower left to upper right, drawn over the filled bars, is what tells the
  // progressive mark apart from level 3.
  if (nivel == 0) {
    p.setPen(QPen(QColor(60, 60, 60), 1.5));
    p.drawLine(QPointF(3, 20), QPointF(47, 3));
  }
  return imagen;
}

// Makes a frameless, centred, bold number field. It is laid over a Recuadro box a couple of pixels
// inside it, and the box draws the border and the white ground.
QLineEdit* CajaNumero(QWidget* padre, QRect caja) {
  auto* t = new QLineEdit(padre);
  t->setGeometry(caja);
  t->setFont(FuenteAsistente(11.25, true));
  t->setFrame(false);
  t->setAlignment(Qt::AlignCenter);
  return t;
}

// Makes a white box. A plain QFrame draws its border in the WindowText colour, which is why that
// colour is set to grey.
QWidget* Recuadro(QWidget* padre, QRect caja) {
  auto* w = new QFrame(padre);
  w->setGeometry(caja);
  w->setAutoFillBackground(true);
  QPalette pal = w->palette();
  pal.setColor(QPalette::Window, Qt::white);
  pal.setColor(QPalette::WindowText, kBordeGris);
  w->setPalette(pal);
  w->setFrameStyle(QFrame::Box | QFrame::Plain);
  return w;
}

// A number typed in a box: read from its start, rounded (halves to even)
// into 16 bits; 0 when it does not start with a number or does not fit.
int NumeroCaja(const QString& texto) {
  // Traces: "12abc" gives 12, "2.5" gives 2, "3.5" gives 4, "40000" gives 0. The range check comes
  // before the cast, so the result always fits the 16-bit counts that TxCan_Change stores.
  const double v = rt::RoundHalfEven(rt::Val(FromQString(texto)));
  if (v < -32768 || v > 32767) return 0;
  return static_cast<int>(v);
}

}  // namespace

// Builds the right-hand controls of page 4. Frame1_[4] must already exist, which is why
// CrearPaginasSiguientes calls this only after CrearVentana has made the pages.
void FrmWizard::CrearDetalles() {
  PaginaAsistente& f = *Frame1_[4];
  Picture1_ = new ArbolVista(&f);
  Picture1_->move(20, 37);
  // Each change of the tree's current row reruns AE_ItemEXProyect, which redraws the description,
  // the difficulty mark and the boxes for that row.
  Picture1_->al_cambiar = [this] { AE_ItemEXProyect(); };

  Label1_[6] = new QLabel(&f);
  Label1_[6]->setGeometry(27, 401, 487, 56);
  Label1_[6]->setFont(FuenteAsistente(11.25));
  Label1_[6]->setWordWrap(true);
  Label1_[6]->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  // Row 0 is the amount of problems and row 1 the items in each. Each row has a bordered box, a
  // text field inset about 2 px, and a spinner just right of the box.
  const std::array<QRect, 2> cajas = {QRect(638, 67, 53, 35), QRect(638, 123, 53, 35)};
  const std::array<QRect, 2> textos = {QRect(640, 72, 48, 26), QRect(640, 127, 48, 24)};
  const std::array<QRect, 2> giros = {QRect(692, 67, 19, 36), QRect(692, 122, 19, 36)};
  for (int i = 0; i < 2; ++i) {
    const auto k = static_cast<size_t>(i);
    CajaCan_[k] = Recuadro(&f, cajas[k]);
    TxCan_[k] = CajaNumero(&f, textos[k]);
    // The spinner's up arrow raises the number: its Qt value is minus it.
    auto* g = new QScrollBar(Qt::Vertical, &f);
    g->setGeometry(giros[k]);
    g->setRange(-kTopeVScroll2[k], -kFondoVScroll2[k]);
    // Starts at the lowest allowed number, which is the bottom of the bar because the values are
    // negated.
    g->setValue(-kFondoVScroll2[k]);
    g->setSingleStep(1);
    // A page step of 1 makes a click in the trough move by one, like the arrows.
    g->setPageStep(1);
    // Clicking the arrows leaves the keyboard focus in the number field.
    g->setFocusPolicy(Qt::NoFocus);
    VScroll2_[k] = g;
    // A spinner move only writes the new number into the field. The field's textChanged then
    // stores it through TxCan_Change, so typing and spinning share one path.
    connect(g, &QScrollBar::valueChanged, this, [this, i] { VScroll2_Change(i); });
    connect(TxCan_[k], &QLineEdit::textChanged, this, [this, i] { TxCan_Change(i); });
    // terminando_ is raised around the call so that TxCan_Change stops deferring a lone 1 in the
    // items field once editing ends. The 1 is then handled like any other number outside the items
    // range.
    connect(TxCan_[k], &QLineEdit::editingFinished, this, [this, i] {
      terminando_ = true;
      TxCan_Change(i);
      terminando_ = false;
    });
  }
  // Label 16 captions the amount row. Label 21 captions the items row and wraps over its 55‑pixel
  // height.
  Label1_[16] = new QLabel(&f);
  Label1_[16]->setGeometry(535, 77, 98, 17);
  Label1_[21] = new QLabel(&f);
  Label1_[21]->setGeometry(535, 117, 98, 55);
  Label1_[21]->setWordWrap(true);
  Label1_[21]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // A one-pixel grey rule separates the two rows from the total.
  auto* linea = new QFrame(&f);
  linea->setGeometry(530, 172, 198, 1);
  linea->setFrameStyle(QFrame::HLine | QFrame::Plain);
  QPalette gris = linea->palette();
  gris.setColor(QPalette::WindowText, kBordeGris);
  linea->setPalette(gris);
  Label1_[27] = new QLabel(QStringLiteral("TOTAL"), &f);
  Label1_[27]->setGeometry(547, 186, 56, 17);
  // The total's box keeps no pointer. Only its field, TxTOTCaja_, is written, by RECUENTA.
  Recuadro(&f, QRect(638, 178, 53, 35));
  TxTOTCaja_ = CajaNumero(&f, QRect(640, 183, 47, 24));
  // The total is derived from the tree, so its field cannot be edited or focused.
  TxTOTCaja_->setReadOnly(true);
  TxTOTCaja_->setFocusPolicy(Qt::NoFocus);
  TxTOTCaja_->setText(QStringLiteral("0"));
  for (int i : {16, 21, 27}) Label1_[static_cast<size_t>(i)]->setFont(FuenteAsistente(11.25));

  // All four marks share one spot and are indexed by level. AE_ItemEXProyect shows at most one of
  // them.
  for (int nivel = 0; nivel <= 3; ++nivel) {
    auto* img = new QLabel(&f);
    img->setGeometry(528, 404, nivel == 0 ? 50 : 49, 24);
    // The mark is rendered once, at the pixel ratio the window has when the page is built.
    img->setPixmap(ArteDificultad(nivel, devicePixelRatioF()));
    img->setVisible(false);
    ImgDIF_[static_cast<size_t>(nivel)] = img;
  }
  // Label 10 names the level shown beside the mark.
  Label1_[10] = new QLabel(&f);
  Label1_[10]->setGeometry(583, 407, 158, 24);
  Label1_[10]->setFont(FuenteAsistente(11.25));
  Label1_[10]->setVisible(false);
  // The amount boxes show only for a chosen type.
  for (int i = 0; i < 2; ++i) {
    const auto k = static_cast<size_t>(i);
    for (QWidget* w :
         {static_cast<QWidget*>(VScroll2_[k]), CajaCan_[k], static_cast<QWidget*>(TxCan_[k])})
      w->setVisible(false);
  }
  Label1_[16]->setVisible(false);
  Label1_[21]->setVisible(false);
}

// Undoes the negation: a Qt value of −7 reads as 7.
int FrmWizard::ValorVScroll2(int i) const {
  return -VScroll2_[static_cast<size_t>(i)]->value();
}

void FrmWizard::PonerValorVScroll2(int i, int v) {
  // QScrollBar clamps the value to its range, so a number past a bound lands on that bound. A real
  // change emits valueChanged, which runs VScroll2_Change.
  VScroll2_[static_cast<size_t>(i)]->setValue(-v);
}

void FrmWizard::AE_ItemEXProyect() {
  ItemArbol& c = ArbolTemas().Item(Picture1_->FilaActual());
  // Everything is hidden first, so a row with no mark shows no difficulty at all.
  for (QLabel* img : ImgDIF_) img->setVisible(false);
  Label1_[10]->setVisible(false);
  static constexpr std::array<const char*, 4> kMarcas = {"&DP", "&D1", "&D2", "&D3"};
  std::string descripcion = c.Descripcion;
  for (size_t nivel = 0; nivel < kMarcas.size(); ++nivel) {
    // Only the first three characters are compared against &DP, &D1, &D2 and &D3. On a match, the
    // text from the fourth character on becomes the shown description.
    if (rt::Left(c.Descripcion, 3) != kMarcas[nivel]) continue;
    ImgDIF_[nivel]->setVisible(true);
    Label1_[10]->setText(ToQString(nivel == 0 ? textos_.ProgreDiff : textos_.Dificultad[nivel]));
    Label1_[10]->setVisible(true);
    descripcion = rt::Mid(c.Descripcion, 4);
    break;
  }
  Label1_[6]->setText(ToQString(descripcion));
  // Example: module "ALGEBRA" with NumTipo 5 gives the tooltip "ALGEBRA-5". Module names longer
  // than 13 characters are cut.
  Label1_[27]->setToolTip(
      ToQString(rt::Left(c.Modulo, 13) + "-" + std::to_string(static_cast<int>(c.NumTipo))));

  // The amount applies only to a selected row that is not a folder. Items in each apply only to
  // those rows whose class is question or exercise.
  const bool cantidad = !c.Carpeta && c.Seleccionado;
  const bool apartados = cantidad && (c.Clase == kClaseCuestion || c.Clase == kClaseEjercicio);
  for (QWidget* w : {static_cast<QWidget*>(VScroll2_[0]), CajaCan_[0],
                     static_cast<QWidget*>(TxCan_[0]), static_cast<QWidget*>(Label1_[16])})
    w->setVisible(cantidad);
  for (QWidget* w : {static_cast<QWidget*>(VScroll2_[1]), CajaCan_[1],
                     static_cast<QWidget*>(TxCan_[1]), static_cast<QWidget*>(Label1_[21])})
    w->setVisible(apartados);
  if (cantidad) {
    // An amount of 0 is written back as 1 in the row itself, so a newly chosen type counts at
    // least once in the total.
    if (c.Cantidad == 0) c.Cantidad = 1;
    const QString texto = QString::number(c.Cantidad);
    // When the field already shows the number, setting it again would not run the handler, so the
    // else branch calls TxCan_Change itself to sync the spinner and the row.
    if (TxCan_[0]->text() != texto)
      TxCan_[0]->setText(texto);  // runs TxCan_Change(0)
    else
      TxCan_Change(0);
    if (apartados) {
      // An unset item count defaults to 6 and is stored in the row.
      if (c.NumApartados == 0) c.NumApartados = 6;
      const QString items = QString::number(c.NumApartados);
      if (TxCan_[1]->text() != items)
        TxCan_[1]->setText(items);
      else
        TxCan_Change(1);
      Label1_[21]->setText(ToQString(
          GetL_WIZ(c.Clase == kClaseCuestion ? "NumberQuestionsEach" : "NumberExercicesEach")));
      // Falls back to the built-in caption when the language file has no entry for this class.
      if (Label1_[21]->text().isEmpty()) Label1_[21]->setText(ToQString(textos_.ItemsEach));
    }
  }
  // Runs last, after the amount may have been defaulted, so the total includes it.
  RECUENTA();
}

void FrmWizard::TxCan_Change(int indice) {
  // Reads the field, keeps the spinner in step, and stores the count in the current row. Only the
  // amount (index 0) triggers a recount; item counts do not change the total.
  const auto k = static_cast<size_t>(indice);
  ItemArbol& c = ArbolTemas().Item(Picture1_->FilaActual());
  // For a folder or an unselected row, no count is written.
  if (c.Carpeta || !c.Seleccionado) return;  // the boxes belong to a chosen type
  const int v = NumeroCaja(TxCan_[k]->text());
  // A 1 being typed in the items box may still become 12: it waits, storing
  // nothing, until the typing ends.
  if (indice == 1 && v == 1 && TxCan_[k]->hasFocus() && !terminando_) return;
  // The items box takes 2 to 26: a 1 is as out of range as a 27, so the box
  // and the stored count never disagree.
  if (v >= kFondoVScroll2[k] && v <= kTopeVScroll2[k]) {
    if (indice == 0) {
      // Moving the spinner re-enters through VScroll2_Change. The field already holds v, so
      // nothing is rewritten.
      PonerValorVScroll2(0, v);
      c.Cantidad = static_cast<int16_t>(v);
      RECUENTA();
      return;
    }
    // A positive MaxApartados caps the items, and 0 means no cap. Example: with a cap of 8, typing
    // 12 stores 8 and puts "8" back in the field.
    if (c.MaxApartados > 0 && v > c.MaxApartados) {
      c.NumApartados = c.MaxApartados;
      PonerValorVScroll2(1, c.MaxApartados);  // puts the number into the box
      const QString tope = QString::number(c.MaxApartados);
      if (TxCan_[1]->text() != tope) TxCan_[1]->setText(tope);
      return;
    }
    PonerValorVScroll2(1, v);
    c.NumApartados = static_cast<int16_t>(v);
    return;
  }
  // Unreadable or out-of-range text falls back to the spinner's current number. Example: typing 30
  // in the items field while the spinner shows 6 puts "6" back.
  const int actual = ValorVScroll2(indice);
  const QString texto = QString::number(actual);
  if (TxCan_[k]->text() != texto) {
    TxCan_[k]->setText(texto);  // runs this handler again with a valid number
    return;
  }
  // The field already shows the spinner's number, so the count is stored directly.
  if (indice == 0) {
    c.Cantidad = static_cast<int16_t>(actual);
    RECUENTA();
  } else {
    c.NumApartados = static_cast<int16_t>(actual);
  }
}

void FrmWizard::VScroll2_Change(int indice) {
  const auto k = static_cast<size_t>(indice);
  const QString texto = QString::number(ValorVScroll2(indice));
  // The field is only written when it differs, so a spinner move caused by TxCan_Change does not
  // start another round of writes.
  if (TxCan_[k]->text() != texto) TxCan_[k]->setText(texto);
}

void FrmWizard::TxCan_KeyDown(int indice, int& tecla) {
  const auto k = static_cast<size_t>(indice);
  // Up and Down step the spinner by one, within its bounds. The key is zeroed whether or not it
  // moved, so the field never handles the arrows itself. Up at the top bound does nothing.
  const int v = ValorVScroll2(indice);
  if (tecla == Qt::Key_Up) {
    if (v + 1 <= kTopeVScroll2[k]) PonerValorVScroll2(indice, v + 1);
    tecla = 0;
  } else if (tecla == Qt::Key_Down) {
    if (v - 1 >= kFondoVScroll2[k]) PonerValorVScroll2(indice, v - 1);
    tecla = 0;
  }
}
