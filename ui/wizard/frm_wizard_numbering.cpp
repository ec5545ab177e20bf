// The numbering page (text around each problem number, the first number,
// the colour behind it, page numbers and their place) and the answers and
// sorting page. Every control writes its header field at once.
#include <QButtonGroup>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpressionValidator>

#include "core/collection/collection_state.h"
#include "platform/qt/qt_text.h"
#include "platform/runtime.h"
#include "ui/wizard/frm_wizard.h"
#include "ui/wizard/wizard_art.h"
#include "ui/wizard/wizard_state.h"

// Each entry packs one red, green, blue triple as red + 256 × green + 65536 × blue; for example
// {224, 192, 192} gives 224 + 49152 + 12582912 = 12632288. The entries are matched by exact value
// against the header's ColResPro.
const std::array<int32_t, 22> FrmWizard::kColoresResalte = [] {
  constexpr std::array<std::array<int, 3>, 22> rgb = {
      {{255, 255, 255}, {224, 192, 192}, {255, 192, 192}, {224, 255, 192}, {192, 255, 224},
       {192, 255, 192}, {192, 192, 255}, {192, 255, 255}, {255, 192, 255}, {255, 224, 224},
       {255, 255, 192}, {255, 224, 192}, {192, 192, 192}, {255, 255, 224}, {255, 224, 255},
       {192, 224, 255}, {224, 224, 255}, {192, 224, 192}, {224, 255, 255}, {192, 224, 255},
       {224, 192, 255}, {192, 224, 224}}};
  std::array<int32_t, 22> c{};
  for (size_t i = 0; i < rgb.size(); ++i) c[i] = rgb[i][0] + 256 * rgb[i][1] + 65536 * rgb[i][2];
  return c;
}();

namespace {

const QColor kAzulTexto(64, 64, 128);
const QColor kBordeCaja(176, 192, 224);

QColor ColorDe(int32_t rgb) {
  // Reverses the packing of kColoresResalte: red from the low byte, green from the next, blue from
  // the third. 12632288 gives back (224, 192, 192).
  return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}

// One of the sample pages of the page-number preview, 73 × 96: 5 top left,
// 6 top centre, 7 top right, 8 bottom left, 9 bottom centre, 10 bottom right.
QPixmap ArtePaginaMuestra(int sitio, qreal dpr) {
  QPixmap imagen(QSize(73, 96) * dpr);
  imagen.setDevicePixelRatio(dpr);
  imagen.fill(Qt::white);
  QPainter p(&imagen);
  p.setPen(QColor(120, 120, 120));
  p.drawRect(0, 0, 72, 95);
  // Ten grey text lines, 6 pixels apart from y 20 to 74. The lines at 20, 38, 56 and 74 (y % 18 ==
  // 2) are 40 wide and the rest 53, so every third line looks like a paragraph end.
  for (int y = 20; y <= 74; y += 6)
    p.fillRect(10, y, y % 18 == 2 ? 40 : 53, 2, QColor(200, 200, 200));
  // Places 5 to 7 give columns 0 to 2 on top, and 8 to 10 give the same columns at the bottom. For
  // example, place 9 is column 1 and bottom, so the number box lands at (30, 82).
  const int columna = (sitio - 5) % 3;  // left, centre, right
  const bool abajo = sitio >= 8;
  const int x = columna == 0 ? 6 : columna == 1 ? 30 : 54;
  const int y = abajo ? 82 : 5;
  p.fillRect(x, y, 13, 9, QColor(64, 64, 128));
  p.setPen(Qt::white);
  p.setFont(FuenteAsistente(6, true));
  // The digit is a fixed sample. Only the box's position changes between the six pictures.
  p.drawText(QRect(x, y, 13, 9), Qt::AlignCenter, QStringLiteral("7"));
  return imagen;
}

// The answers previews: one page (81 × 103) or two facing pages (164 × 103),
// drawn inside the 168 × 112 picture.
QPixmap ArteVistaRespuestas(bool dosPaginas, qreal dpr) {
  QPixmap imagen(QSize(168, 112) * dpr);
  imagen.setDevicePixelRatio(dpr);
  imagen.fill(Qt::transparent);
  QPainter p(&imagen);
  const int paginas = dosPaginas ? 2 : 1;
  for (int k = 0; k < paginas; ++k) {
    // Page k starts at x 1 + 83k, so the pages sit at 1 and 84, each 81 wide. The shadow offset by
    // 2 ends at x 167 and y 106, inside the 168 × 112 picture.
    const QRect hoja(1 + 83 * k, 1, 81, 103);
    p.fillRect(hoja.translated(2, 2), QColor(200, 200, 200));
    p.fillRect(hoja, Qt::white);
    p.setPen(QColor(120, 120, 120));
    p.drawRect(hoja.adjusted(0, 0, -1, -1));
  }
  return imagen;
}

QLabel* Texto(QWidget* padre, QRect caja, double puntos) {
  auto* l = new QLabel(padre);
  l->setGeometry(caja);
  l->setFont(FuenteAsistente(puntos));
  return l;
}

// The white frame goes at recuadro and a frameless edit goes at caja inside it. Both are children
// of padre, and the frame is created first so the edit stacks above it. Only the edit is returned;
// padre owns the frame.
QLineEdit* Caja(QWidget* padre, QRect recuadro, QRect caja, int largo) {
  auto* marco = new QFrame(padre);
  marco->setGeometry(recuadro);
  marco->setFrameStyle(QFrame::Box | QFrame::Plain);
  marco->setAutoFillBackground(true);
  QPalette pal = marco->palette();
  pal.setColor(QPalette::Window, Qt::white);
  pal.setColor(QPalette::WindowText, kBordeCaja);
  marco->setPalette(pal);
  auto* t = new QLineEdit(padre);
  t->setGeometry(caja);
  t->setFrame(false);
  t->setMaxLength(largo);
  t->setFont(FuenteAsistente(12, true));
  QPalette texto = t->palette();
  texto.setColor(QPalette::Text, kAzulTexto);
  t->setPalette(texto);
  return t;
}

// A whole number typed in a box: read from its start and rounded (halves
// to even); -1 when it does not fit 16 bits.
int NumeroCaja(const QString& texto) {
  const double v = rt::RoundHalfEven(rt::Val(FromQString(texto)));
  // -1 also stands for any value beyond 16 bits, such as "40000". The callers accept only 1 to
  // 1999, so -1 always counts as a rejected value and is never stored.
  if (v < -32768 || v > 32767) return -1;
  return static_cast<int>(v);
}

}  // namespace

// The palette box: the 22 swatches drawn once, the marker on the chosen one.
class PaletaResalte : public QWidget {
 public:
  explicit PaletaResalte(QWidget* parent) : QWidget(parent) {}
  // Called with the x of a press, in the palette's own coordinates. The y is not passed.
  std::function<void(int)> al_bajar;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Window));
    for (int k = 0; k < 22; ++k) {
      // Swatch k spans x 20k + 3 to 20k + 17, so the 22 swatches end at x 437 within the 449-wide
      // strip. Picture2_MouseDown divides x by 20 to undo this.
      const int x = 20 * k + 3;
      p.fillRect(QRect(QPoint(x + 1, 4), QPoint(x + 14, 17)),
                 ColorDe(FrmWizard::kColoresResalte[static_cast<size_t>(k)]));
      p.setPen(QColor(96, 96, 96));
      p.drawRect(QRect(QPoint(x, 3), QPoint(x + 14, 17)).adjusted(0, 0, -1, -1));
    }
  }
  void mousePressEvent(QMouseEvent* e) override {
    if (al_bajar) al_bajar(static_cast<int>(e->position().x()));
  }
};

// The marker around the chosen swatch: a dark grey square, 3 pixels wide.
class MarcaResalte : public QWidget {
 public:
  explicit MarcaResalte(QWidget* parent) : QWidget(parent) {
    // Presses on the marker fall through to the palette underneath. A press on the chosen swatch
    // therefore still reaches al_bajar.
    setAttribute(Qt::WA_TransparentForMouseEvents);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    const QColor gris(64, 64, 64);
    // Only the four 3-pixel edges are painted. The inside is left unpainted, so the chosen swatch
    // shows through.
    p.fillRect(0, 0, width(), 3, gris);
    p.fillRect(0, height() - 3, width(), 3, gris);
    p.fillRect(0, 0, 3, height(), gris);
    p.fillRect(width() - 3, 0, 3, height(), gris);
  }
};

QWidget& FrmWizard::Picture2() {
  // Picture2_ is set only by CrearPaginaNumeracion, so this must not be called before that page is
  // built.
  return *Picture2_;
}

void FrmWizard::CrearPaginaNumeracion() {
  PaginaAsistente& f = *Frame1_[5];
  Label1_[5] = Texto(&f, QRect(163, 65, 57, 18), 9.75);
  // The prefix allows up to 16 characters. The first number and the suffix allow 4 each.
  TxProPre_ = Caja(&f, QRect(162, 83, 95, 25), QRect(166, 86, 86, 20), 16);
  Label1_[0] = Texto(&f, QRect(276, 65, 108, 18), 9.75);
  TxNumProbINI_ = Caja(&f, QRect(276, 83, 74, 25), QRect(279, 86, 67, 20), 4);
  // The validator accepts an empty box too ([0-9]* matches ""). TxNumProbINI_Change treats empty
  // as 1.
  TxNumProbINI_->setText(QStringLiteral("1"));
  // Only digits can be typed into the first number.
  TxNumProbINI_->setValidator(
      new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), TxNumProbINI_));
  Label1_[9] = Texto(&f, QRect(399, 65, 51, 18), 9.75);
  TxProSuf_ = Caja(&f, QRect(399, 83, 94, 25), QRect(405, 86, 83, 20), 4);
  TxProSuf_->setText(QStringLiteral(")"));
  Label1_[14] = Texto(&f, QRect(163, 111, 456, 18), 9.75);
  auto* recuadro = new QFrame(&f);
  recuadro->setGeometry(163, 129, 457, 28);
  recuadro->setFrameStyle(QFrame::Box | QFrame::Plain);
  QPalette borde = recuadro->palette();
  borde.setColor(QPalette::WindowText, kBordeCaja);
  recuadro->setPalette(borde);
  Picture2_ = new PaletaResalte(&f);
  Picture2_->setGeometry(166, 132, 449, 24);
  // Only the x position is used. Any press in a swatch's 20-pixel column picks that swatch,
  // whatever its height.
  Picture2_->al_bajar = [this](int x) { Picture2_MouseDown(x); };
  Shape2_ = new MarcaResalte(Picture2_);
  // The marker starts around swatch 0. IniciarPaginasNumeracion moves it to the header's colour.
  Shape2_->setGeometry(2, 2, 17, 17);

  Check1_ = new QCheckBox(&f);
  Check1_->setGeometry(169, 234, 230, 25);
  Check1_->setFont(FuenteAsistente(9.75));
  // Holds the start page, position, alignment and previews. It is visible only while Check1_ is
  // checked.
  Frame2_ = new QWidget(&f);
  Frame2_->setGeometry(271, 259, 335, 157);
  Frame2_->setAutoFillBackground(true);
  QPalette blanco = Frame2_->palette();
  blanco.setColor(QPalette::Window, Qt::white);
  Frame2_->setPalette(blanco);
  Label1_[13] = Texto(Frame2_, QRect(9, 1, 131, 18), 9.75);
  TxINIPAG_ = Caja(Frame2_, QRect(7, 19, 62, 25), QRect(10, 20, 56, 20), 4);
  TxINIPAG_->setText(QStringLiteral("1"));
  Label1_[11] = Texto(Frame2_, QRect(6, 54, 146, 18), 9.75);
  Combo1_ = new QComboBox(Frame2_);
  Combo1_->setGeometry(6, 73, 146, 24);
  Label1_[12] = Texto(Frame2_, QRect(6, 106, 146, 18), 9.75);
  Combo2_ = new QComboBox(Frame2_);
  Combo2_->setGeometry(6, 125, 146, 24);
  for (QComboBox* c : {Combo1_, Combo2_}) c->setFont(FuenteAsistente(9.75));
  // Two sample pages side by side. The right one is shown by Combo1_Click only for the inner and
  // outer alignments, where facing pages differ.
  for (int i = 0; i < 2; ++i) {
    auto* img = new QLabel(Frame2_);
    img->setGeometry(176 + 73 * i, 54, 73, 96);
    Image4_[static_cast<size_t>(i)] = img;
  }
  Image4_[1]->setVisible(false);

  // textChanged fires for text set by the program as well as typed text, so setText calls
  // elsewhere can also run these handlers and write the header.
  connect(TxProPre_, &QLineEdit::textChanged, this, [this] { TxProPre_Change(); });
  connect(TxProSuf_, &QLineEdit::textChanged, this, [this] { TxProSuf_Change(); });
  connect(TxNumProbINI_, &QLineEdit::textChanged, this, [this] { TxNumProbINI_Change(); });
  connect(TxINIPAG_, &QLineEdit::textChanged, this, [this] { TxINIPAG_Change(); });
  connect(Check1_, &QCheckBox::toggled, this, [this] { Check1_Click(); });
  // activated fires only for a user's choice, not for setCurrentIndex. IniciarPaginasNumeracion
  // therefore calls Combo1_Click itself.
  connect(Combo1_, &QComboBox::activated, this, [this] { Combo1_Click(); });
  connect(Combo2_, &QComboBox::activated, this, [this] { Combo2_Click(); });
}

void FrmWizard::CrearPaginaRespuestas() {
  PaginaAsistente& f = *Frame1_[6];
  auto* respuestas = new QWidget(&f);  // Picture4(1)
  respuestas->setGeometry(163, 76, 420, 123);
  auto* orden = new QWidget(&f);  // Picture4(0)
  orden->setGeometry(161, 287, 414, 73);
  for (QWidget* w : {respuestas, orden}) {
    w->setAutoFillBackground(true);
    QPalette blanco = w->palette();
    blanco.setColor(QPalette::Window, Qt::white);
    w->setPalette(blanco);
  }
  // The group makes the four choices exclusive. Switching choices toggles two buttons, and
  // OptionSol_Click ignores the one being unchecked.
  auto* grupoSol = new QButtonGroup(respuestas);
  const std::array<QRect, 4> sitios = {QRect(16, 7, 160, 19), QRect(16, 34, 214, 19),
                                       QRect(16, 61, 213, 19), QRect(16, 88, 206, 19)};
  for (int s = 0; s < 4; ++s) {
    auto* b = new QRadioButton(respuestas);
    b->setGeometry(sitios[static_cast<size_t>(s)]);
    b->setFont(FuenteAsistente(11.25));
    grupoSol->addButton(b);
    connect(b, &QRadioButton::toggled, this, [this, s] { OptionSol_Click(s); });
    OptionSol_[static_cast<size_t>(s)] = b;
  }
  // OptionSol_Click reads this picture's position as the origin for the preview labels. The labels
  // share its parent, so their coordinates match.
  Image2_ = new QLabel(respuestas);
  Image2_->setGeometry(235, 5, 168, 112);
  for (int i = 0; i < 5; ++i) {
    for (bool prob : {true, false}) {
      auto* l = new QLabel(respuestas);
      l->resize(69, 15);
      l->setFont(FuenteAsistente(9));
      l->setAlignment(Qt::AlignCenter);
      QPalette pal = l->palette();
      pal.setColor(QPalette::Window, QColor(239, 176, 239));
      pal.setColor(QPalette::WindowText, Qt::black);
      l->setPalette(pal);
      // Only the problem labels fill their background with the pink colour. The answer labels stay
      // transparent on the white page.
      l->setAutoFillBackground(prob);
      // Hidden until OptionSol_Click places them for the chosen layout.
      l->setVisible(false);
      (prob ? LblProb_ : LblSol_)[static_cast<size_t>(i)] = l;
    }
  }
  auto* grupoOrden = new QButtonGroup(orden);
  Option11_ = new QRadioButton(orden);
  Option11_->setGeometry(25, 12, 211, 19);
  Option12_ = new QRadioButton(orden);
  Option12_->setGeometry(25, 41, 213, 19);
  for (QRadioButton* b : {Option11_, Option12_}) {
    b->setFont(FuenteAsistente(11.25));
    grupoOrden->addButton(b);
  }
  // As with the answers group, both buttons signal on each switch. Each handler writes only when
  // its own button is checked.
  connect(Option11_, &QRadioButton::toggled, this, [this] { Option11_Click(); });
  connect(Option12_, &QRadioButton::toggled, this, [this] { Option12_Click(); });
}

void FrmWizard::AplicarTextosPaginas() {
  const TextosAsistente& t = textos_;
  Label1_[5]->setText(ToQString(t.Prefix));
  Label1_[0]->setText(ToQString(t.StartAt));
  Label1_[9]->setText(ToQString(t.Suffix));
  Label1_[14]->setText(ToQString(t.ProblemColorHighlight));
  Check1_->setText(ToQString(t.ShowPageNUM));
  Label1_[13]->setText(ToQString(t.PageStartAt));
  Label1_[11]->setText(ToQString(t.PagePOS));
  Label1_[12]->setText(ToQString(t.PageALIG));
  const std::array<const std::string*, 4> sol = {&t.AnswersNo, &t.AnswersAfter, &t.AnswersEnd,
                                                 &t.AnswersPage};
  // The order of sol must match OptionSol_, whose index is the PosSol value written by
  // OptionSol_Click.
  for (size_t s = 0; s < 4; ++s) OptionSol_[s]->setText(ToQString(*sol[s]));
  Option11_->setText(ToQString(t.SortByTopics));
  Option12_->setText(ToQString(t.Unsorted));
  for (size_t i = 0; i < 5; ++i) {
    LblProb_[i]->setText(ToQString(t.Problem));
    LblSol_[i]->setText(ToQString(t.Answer));
  }
  // These labels and the three check boxes below are not made by the numbering pages. Every page
  // builder must have run before this, or the pointers are null.
  Label1_[16]->setText(ToQString(t.Amount));
  Label1_[21]->setText(ToQString(t.ItemsEach));
  Label1_[10]->setText(ToQString(t.ProgreDiff));
  Label1_[7]->setText(ToQString(t.EducationalCenter));
  Label1_[2]->setText(ToQString(t.TitleWorkSheet));
  Label1_[15]->setText(ToQString(t.AdditionalText));
  for (QCheckBox* c : {ChkPRETIT_, ChkPOSTI1_, ChkPOSTI2_}) c->setText(ToQString(t.SetAsDefault));
}

// The numbering and answers pages from the header, once the settings are read.
void FrmWizard::IniciarPaginasNumeracion() {
  TCabecera& c = Coleccion().Cabecera;
  TxProPre_->setText(ToQString(c.ProPre));
  TxProSuf_->setText(ToQString(c.ProSuf));
  TxNumProbINI_->setText(QStringLiteral("1"));
  TxINIPAG_->setText(QStringLiteral("1"));
  int marca = 0;
  // When the header colour is not one of the 22, marca stays 0 and the marker sits on the first
  // swatch. For example, 12632288 finds k = 1 and puts the marker at x 22.
  for (size_t k = 0; k < kColoresResalte.size(); ++k)
    if (kColoresResalte[k] == c.ColResPro) {
      marca = static_cast<int>(k);
      break;
    }
  Shape2_->move(20 * marca + 2, 2);

  // A reference to the shared flag, so setting it here silences the handlers (Combo1_Click and
  // others) that check it.
  bool& suprimir = Asistente().SuprimirEventos;
  suprimir = true;
  Combo1_->clear();
  for (const std::string& s : textos_.Posiciones) Combo1_->addItem(ToQString(s));
  // Index 1 in both lists is the default shown when page numbers are off. It is also the fallback
  // for unknown alignment bits.
  Combo1_->setCurrentIndex(1);
  Combo2_->clear();
  for (const std::string& s : textos_.Alineaciones) Combo2_->addItem(ToQString(s));
  Combo2_->setCurrentIndex(1);
  if (c.PosNumPag != 0) {
    // While events are suppressed, the toggle runs Check1_Click, which shows Frame2_, but its
    // Combo1_Click returns at once.
    Check1_->setChecked(true);
    // Bit 8 selects bottom and the low three bits the alignment, inverting Combo1_Click's codes.
    // For example, 12 has bit 8 and low bits 4, giving bottom and alignment index 3, and
    // Combo1_Click later writes 12 back.
    Combo1_->setCurrentIndex((c.PosNumPag & 8) == 0 ? 0 : 1);
    static constexpr std::array<int, 6> kAlineacion = {1, 2, 0, 1, 3, 4};  // by the low bits 0 to 5
    const int bajos = c.PosNumPag & 7;
    Combo2_->setCurrentIndex(bajos <= 5 ? kAlineacion[static_cast<size_t>(bajos)] : 1);
    // The flag is lowered first because Combo1_Click does nothing while it is set. That call draws
    // the previews and rewrites PosNumPag from the two lists.
    suprimir = false;
    Combo1_Click();
  }
  suprimir = false;
  // With PosNumPag 0, unchecking a checked box runs Check1_Click, which writes 0 again and hides
  // Frame2_. The next line still sets the visibility in case no toggle fires.
  Check1_->setChecked(c.PosNumPag != 0);
  Frame2_->setVisible(c.PosNumPag != 0);

  // Out-of-range values are pulled into 0 to 3, so a stored 7 shows and writes choice 3.
  const int posSol = std::clamp(c.PosSol, 0, 3);
  OptionSol_[static_cast<size_t>(posSol)]->setChecked(true);
  // setChecked emits toggled only on a change. The explicit call makes sure the preview is drawn
  // even when the button was already checked.
  OptionSol_Click(posSol);
  (c.Ordena ? Option11_ : Option12_)->setChecked(true);
}

// ---- Problem numbering ------------------------------------------------------

void FrmWizard::TxProPre_Change() {
  Coleccion().Cabecera.ProPre = FromQString(TxProPre_->text());
}

void FrmWizard::TxProSuf_Change() {
  Coleccion().Cabecera.ProSuf = FromQString(TxProSuf_->text());
}

void FrmWizard::TxNumProbINI_Change() {
  TCabecera& c = Coleccion().Cabecera;
  // An empty box stores 1 but leaves the box empty, so the user can clear it and type a new
  // number.
  if (TxNumProbINI_->text().isEmpty()) {
    c.ProIni = 1;
    return;
  }
  const int v = NumeroCaja(TxNumProbINI_->text());
  // A value outside 1 to 1999 (such as 0 or 2500) restores the last stored number. That setText
  // runs this handler again with an accepted value.
  if (v >= 1 && v <= 1999)
    c.ProIni = v;
  else
    TxNumProbINI_->setText(QString::number(c.ProIni));
}

void FrmWizard::TxINIPAG_Change() {
  TCabecera& c = Coleccion().Cabecera;
  // No empty-box case here: whatever NumeroCaja returns outside 1 to 1999 restores PagIni into the
  // box.
  const int v = NumeroCaja(TxINIPAG_->text());
  if (v >= 1 && v <= 1999)
    c.PagIni = v;
  else
    TxINIPAG_->setText(QString::number(c.PagIni));
}

void FrmWizard::Picture2_MouseDown(int x) {
  const int i = x / 20;
  // Integer division truncates toward zero, so x from -19 to -1 would give 0; the x < 0 test
  // rejects those presses. Presses at x 440 or more give i above 21 and are ignored. For example,
  // x = 45 picks swatch 2 and moves the marker to 42.
  if (x < 0 || i > 21) return;
  // The colour is the palette's, not a pixel read back from the screen.
  Coleccion().Cabecera.ColResPro = kColoresResalte[static_cast<size_t>(i)];
  Shape2_->move(20 * i + 2, 2);
}

// ---- Page numbers -----------------------------------------------------------

void FrmWizard::Check1_Click() {
  // Checking recomputes the code from the two lists through Combo1_Click. Unchecking writes 0 at
  // once, which means no page numbers.
  if (Check1_->isChecked()) {
    Frame2_->setVisible(true);
    Combo1_Click();
  } else {
    Frame2_->setVisible(false);
    Coleccion().Cabecera.PosNumPag = 0;
  }
}

void FrmWizard::Combo1_Click() {
  if (Asistente().SuprimirEventos) return;
  const int arriba = Combo1_->currentIndex(), alineacion = Combo2_->currentIndex();
  // Index 3 is inner and 4 is outer, the only alignments where the right-hand page differs and
  // needs its own sample.
  Image4_[1]->setVisible(alineacion == 3 || alineacion == 4);
  // The entries are told apart by their place in the lists, not by their
  // texts (two equal texts would be mistaken for one another).
  struct Sitio {
    int codigo, izquierda, derecha;  // derecha 0: unchanged
  };
  // By alignment: left, centre, right, inner, outer; top then bottom.
  static constexpr std::array<std::array<Sitio, 5>, 2> kSitios = {{
      {{{2, 5, 7}, {3, 6, 0}, {1, 7, 5}, {4, 7, 5}, {5, 5, 7}}},
      {{{10, 8, 10}, {11, 9, 0}, {9, 10, 8}, {12, 10, 8}, {13, 8, 10}}},
  }};
  // currentIndex is -1 on an empty list, so the guard skips the table then, and the code already
  // in the header is kept.
  if (arriba >= 0 && arriba <= 1 && alineacion >= 0 && alineacion <= 4) {
    const Sitio& s = kSitios[static_cast<size_t>(arriba)][static_cast<size_t>(alineacion)];
    Coleccion().Cabecera.PosNumPag = s.codigo;
    image4Pagina_[0] = s.izquierda;
    Image4_[0]->setPixmap(ArtePaginaMuestra(s.izquierda, devicePixelRatioF()));
    if (s.derecha != 0) {
      image4Pagina_[1] = s.derecha;
      Image4_[1]->setPixmap(ArtePaginaMuestra(s.derecha, devicePixelRatioF()));
    }
  }
  // Unless the box is checked, the code just written is replaced by 0.
  if (!Check1_->isChecked()) Coleccion().Cabecera.PosNumPag = 0;
}

// ---- Answers and sorting ----------------------------------------------------

void FrmWizard::OptionSol_Click(int posSol) {
  // Also reached for the button being unchecked in a switch. Returning then leaves the newly
  // checked button's call to write the header.
  if (posSol < 0 || posSol > 3 || !OptionSol_[static_cast<size_t>(posSol)]->isChecked()) return;
  Coleccion().Cabecera.PosSol = posSol;
  Image2_->setPixmap(ArteVistaRespuestas(posSol == 3, devicePixelRatioF()));
  const int L = Image2_->x(), T = Image2_->y();
  for (int i = 0; i < 5; ++i) {
    QLabel& p = *LblProb_[static_cast<size_t>(i)];
    QLabel& s = *LblSol_[static_cast<size_t>(i)];
    bool verP = true, verS = true;
    // 0 shows five problems with no answers. 1 puts each answer under its problem, three pairs in
    // rows of 31. 2 lists three problems, then three answers from T + 54. 3 puts problems on the
    // left page and answers on the right one, at L + 88.
    switch (posSol) {
      case 0:
        p.move(L + 5, T + 6 + 18 * i);
        verS = false;
        break;
      case 1:
        p.move(L + 5, T + 6 + 31 * i);
        s.move(L + 5, T + 21 + 31 * i);
        verP = verS = i <= 2;
        break;
      case 2:
        p.move(L + 5, T + 6 + 17 * i);
        s.move(L + 5, T + 54 + 15 * i);
        verP = verS = i <= 2;
        break;
      default:
        p.move(L + 5, T + 6 + 18 * i);
        s.move(L + 88, T + 6 + 18 * i);
        break;
    }
    p.setVisible(verP);
    s.setVisible(verS);
    // Keeps the labels stacked above the preview picture they sit on.
    p.raise();
    s.raise();
  }
}

void FrmWizard::Option11_Click() {
  // Only the newly checked button writes, since toggled fires for both buttons in a switch.
  if (Option11_->isChecked()) Coleccion().Cabecera.Ordena = true;
}

void FrmWizard::Option12_Click() {
  if (Option12_->isChecked()) Coleccion().Cabecera.Ordena = false;
}
