/*
 * Builds the modal settings dialog. A list of page names sits on the left, the pages are stacked
 * on the right with only the selected one visible, and the OK and Cancel picture buttons sit
 * below. Var_2_Controls fills the working copy v_ once, and most controls write their changes
 * straight into v_ through captured pointers or references. OK first checks the currency, then
 * Controls_2_Var writes v_ to the context and to the store. If the store's failure count rises on
 * the first try, the context values saved beforehand are put back and the dialog stays open.
 * AbrirOpciones points the context at the program's global state.
 */
#include "ui/options/frm_setup.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>

#include "core/program_state.h"
#include "core/texts/common_texts.h"
#include "platform/qt/fixed_dialog.h"
#include "platform/qt/qt_text.h"
#include "platform/services.h"
#include "ui/main/main_state.h"
#include "ui/startup/picture_button.h"
#include "ui/wizard/wizard_art.h"
#include "ui/wizard/wizard_texts.h"
#include "ui/wizard/wizard_widgets.h"

namespace {

const QColor kRaya(229, 229, 229);
const QColor kRellenoPanel(236, 241, 252), kBordePanel(176, 188, 216);

std::string L(std::string_view clave) {
  return GetL_WIZ(clave);
}
// A caption with "&" marks: Qt shows them as access keys, as the window does.
QString Q(const std::string& s) {
  return ToQString(s);
}

// Creates a W under padre with the given geometry and wizard font; padre owns the new widget.
template <class W>
W* Poner(QWidget* padre, int x, int y, int ancho, int alto, double puntos, bool negrita,
         const std::string& texto = {}) {
  auto* w = new W(padre);
  w->setGeometry(x, y, ancho, alto);
  w->setFont(FuenteAsistente(puntos, negrita));
  // QComboBox has no setText and the callers fill line edits themselves, so both types are left
  // empty here.
  if constexpr (!std::is_same_v<W, QLineEdit> && !std::is_same_v<W, QComboBox>)
    w->setText(Q(texto));
  return w;
}

// A white group box.
QWidget* Grupo(QWidget* padre, int x, int y, int ancho, int alto) {
  auto* g = new QWidget(padre);
  g->setGeometry(x, y, ancho, alto);
  g->setAutoFillBackground(true);
  QPalette pal = g->palette();
  pal.setColor(QPalette::Window, Qt::white);
  g->setPalette(pal);
  return g;
}

// The heading frame and the panel of a page, around its outline.
void Encabezar(PaginaAsistente* p, QRect contorno, const std::string& titulo, int extra_alto = 52) {
  // The frame reaches 20 pixels left and 30 up of the outline and is 42 wider and extra_alto
  // taller: the outline (151, 112, 294, 73) gets the frame (131, 82, 336, 125).
  p->AnadirMarco({QRect(contorno.x() - 20, contorno.y() - 30, contorno.width() + 42,
                        contorno.height() + extra_alto),
                  titulo, true});
  p->AnadirPanel({contorno, kRellenoPanel, kBordePanel, true});
}

// A pair of exclusive options bound to a flag: the first sets it, the second clears it.
void Pareja(QRadioButton* si, QRadioButton* no, bool& valor) {
  // The group makes the pair exclusive and is parented to the buttons' parent, so it is deleted
  // with them.
  auto* g = new QButtonGroup(si->parent());
  g->addButton(si);
  g->addButton(no);
  (valor ? si : no)->setChecked(true);
  // Only the first button is connected: in the exclusive group, checking the second unchecks the
  // first, which clears the flag. The flag is captured by reference, so it must outlive the
  // buttons; every caller passes a member of v_.
  QObject::connect(si, &QRadioButton::toggled, si, [&valor](bool on) { valor = on; });
}

// The name and heading of page n.
std::string NombrePagina(int n, bool coleccion_abierta) {
  // Indexed directly by page number; the entries for 0, 1 and 6 are never read, because pages 1
  // and 6 take their names from other texts below.
  static const char* const kClaves[18] = {"",
                                          nullptr,
                                          "ProblemSorting",
                                          "AnswerPOSITION",
                                          "ProblemNumbering",
                                          "PageNumbering",
                                          nullptr,
                                          "ScientificNotation",
                                          "IntervalsNotation",
                                          "StatisticsNotation",
                                          "Currency0",
                                          "Multiplic_Division_Sign",
                                          "GeomecOptic_Mirror_Signs",
                                          "Wizard_Win_Options",
                                          "EditingButtons",
                                          "StartUp_Win_options",
                                          "Decimal_List_Separator",
                                          "GeomecOptic_Lens_Signs"};
  // Page 1's heading changes with whether a collection is open.
  if (n == 1) return GetL_WIZ(coleccion_abierta ? "EduCenterTitlesXtext" : "EduCenterXtext", true);
  if (n == 6) return Comunes().TxtSetup_SysEdu;
  return GetL_WIZ(kClaves[n], true);
}

// The 22 swatches of the highlight palette; a press picks one.
}  // namespace

// Writes the picked swatch's colour straight into the referenced setting, so nothing needs to be
// read back on OK.
class PaletaOpciones : public QWidget {
 public:
  PaletaOpciones(QWidget* padre, int32_t& color) : QWidget(padre), color_(color) {
    // A negative index puts the marker on swatch 0 without changing the stored colour.
    marcador_ = std::max(0, IndicePaleta(color));
  }
  int Marcador() const { return marcador_; }
  void Pulsar(int x) {
    // Each swatch is 20 pixels wide, so x = 47 picks swatch 2 and any x from 440 on is ignored.
    // Negative x is tested first because integer division would turn -5 into swatch 0.
    const int i = x < 0 ? -1 : x / 20;
    if (i < 0 || i > 21) return;
    color_ = ColoresResalte()[static_cast<size_t>(i)];
    marcador_ = i;
    update();
  }

 protected:
  void mousePressEvent(QMouseEvent* e) override { Pulsar(static_cast<int>(e->position().x())); }
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.setPen(QColor(30, 30, 90));
    p.setBrush(Qt::NoBrush);
    // The marker square surrounds swatch marcador_, one pixel outside its 13-pixel frame.
    p.drawRect(20 * marcador_ + 2, 2, 17, 17);
    for (int k = 0; k < 22; ++k) {
      const int32_t c = ColoresResalte()[static_cast<size_t>(k)];
      const int x = 20 * k + 3;
      // The colour is packed with red in the low byte, then green, then blue, so 0x0000FF paints
      // pure red.
      p.fillRect(x + 1, 4, 13, 13, QColor(c & 255, (c >> 8) & 255, (c >> 16) & 255));
      p.setPen(QColor(96, 96, 96));
      p.drawRect(x, 3, 13, 13);
    }
  }

 private:
  int32_t& color_;
  int marcador_ = 0;
};

namespace {

const QColor kBordeHoja(40, 50, 120), kSombra(160, 160, 160), kLineaTexto(200, 200, 200);

// One thumbnail page: white, a dark-blue border and a grey shadow.
void DibujarHoja(QPainter& p, QRect hoja) {
  // The shadow is filled first, 3 pixels down and right, so the white page then covers all of it
  // except the offset edges.
  p.fillRect(hoja.translated(3, 3), kSombra);
  p.fillRect(hoja, Qt::white);
  p.setPen(kBordeHoja);
  p.setBrush(Qt::NoBrush);
  // Shrunk by one pixel so that the one-pixel pen stays inside the page rectangle.
  p.drawRect(hoja.adjusted(0, 0, -1, -1));
}

// The answer-position preview (Image2 with its boxes): one page, or two
// side by side when the answers go on separate pages.
class VistaSoluciones : public QWidget {
 public:
  // Holds a reference to the answer position, so each repaint shows the current value; the owner
  // calls update after changing it.
  VistaSoluciones(QWidget* padre, const int32_t& posSol) : QWidget(padre), posSol_(posSol) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    DibujarHoja(p, QRect(0, 0, 81, 103));
    if (VistaDosPaginas(posSol_)) DibujarHoja(p, QRect(83, 0, 81, 103));
    p.setFont(FuenteAsistente(7));
    const QString problema = ToQString(GetL_WIZ("Problem"));
    // Falls back to "Answer" when the common text is empty.
    const QString respuesta =
        ToQString(Comunes().TxtAnswer.empty() ? "Answer" : Comunes().TxtAnswer);
    // CajasVistaSoluciones gives the place of each box and whether it is a problem box or an
    // answer box for the current code.
    for (const CajaVista& c : CajasVistaSoluciones(posSol_)) {
      const QRect caja(c.x, c.y, 69, 13);
      p.fillRect(caja, c.respuesta ? QColor(255, 236, 200) : QColor(214, 226, 255));
      p.setPen(c.respuesta ? QColor(150, 80, 0) : QColor(30, 40, 110));
      p.drawText(caja.adjusted(3, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft,
                 c.respuesta ? respuesta : problema);
    }
  }

 private:
  const int32_t& posSol_;
};

// The page-number preview: the page as printed, with the number's place
// marked in red; for inner and outer an even page beside it.
class VistaNumeroPagina : public QWidget {
 public:
  // par selects the even page of a spread, which changes where inner and outer alignment put the
  // number.
  VistaNumeroPagina(QWidget* padre, const int32_t& codigo, bool par)
      : QWidget(padre), codigo_(codigo), par_(par) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    const QRect hoja(0, 0, 69, 92);
    DibujarHoja(p, hoja);
    p.setPen(kLineaTexto);
    for (int y = 16; y < 78; y += 5) p.drawLine(8, y, 60, y);
    // The low three bits hold the alignment and the bit with value 8 moves the number to the
    // bottom: code 11 is 8 + 3, centre at the bottom, a mark at (34, 82).
    const int bajo = codigo_ & 7;
    // Code 0 means no page numbers, and an alignment outside 1 to 5 marks nothing either.
    if (codigo_ <= 0 || bajo < 1 || bajo > 5) return;
    // 1 right, 2 left, 3 centre, 4 inner, 5 outer; odd pages are the first.
    int x = 34;
    // Inner falls on the right of an odd page and outer on the right of an even page; left is the
    // mirror case on the next line.
    if (bajo == 1 || (bajo == 4 && !par_) || (bajo == 5 && par_)) x = 57;
    if (bajo == 2 || (bajo == 4 && par_) || (bajo == 5 && !par_)) x = 8;
    const int y = (codigo_ & 8) ? 82 : 5;
    p.fillRect(x, y, 4, 6, QColor(220, 20, 20));
  }

 private:
  const int32_t& codigo_;
  bool par_;
};

}  // namespace

FrmSetup::FrmSetup(bool modo_programa, bool coleccion_abierta, ContextoOpciones ctx,
                   AlmacenOpciones& almacen, QWidget* parent)
    : QDialog(parent),
      modo_programa_(modo_programa),
      coleccion_abierta_(coleccion_abierta),
      ctx_(std::move(ctx)),
      almacen_(almacen) {
  // The WIZ texts are loaded before the first L call below reads them.
  if (!IdiomaWIZ().IdiomaCargado()) IdiomaWIZ().LoadIdioma("WIZ");
  // The dollar names from the language file replace those of the context only when the file has
  // them.
  ctx_.dolar = L("Dollar").empty() ? ctx_.dolar : GetL_WIZ("Dollar");
  ctx_.dolares = L("Dollars").empty() ? ctx_.dolares : GetL_WIZ("Dollars");
  ctx_.sin_sistema = Comunes().TxtNoneSYSEDU;
  // Built only after ctx_ has been adjusted, so that the working copy sees the localised currency
  // names and the no-system text.
  v_ = Var_2_Controls(modo_programa, coleccion_abierta, ctx_, almacen_);

  BordeDialogoFijo(*this, kAncho, kAlto);
  setModal(true);
  setWindowTitle(Q(modo_programa ? Comunes().TxtSetup_SetupApp : Comunes().TxtWorksheet_Setup));

  List1_ = new QListWidget(this);
  List1_->setGeometry(6, 6, 272, 334);
  List1_->setFont(FuenteAsistente(9));
  // The pages are created before the list is filled; CrearPaginas places them using List1_'s
  // geometry.
  CrearPaginas();
  LlenarLista();
  connect(List1_, &QListWidget::currentRowChanged, this, [this](int fila) { List1_Click(fila); });

  // OK stands left of Cancel, 20 pixels apart, 20 from the right edge.
  const int y = List1_->y() + List1_->height() + 12 + 15;
  for (int i = 0; i < 2; ++i) Image1_[i] = new BotonImagen(this);
  const int x0 = kAncho - 141 - 20;
  Image1_[0]->colocar(x0, y);
  Image1_[1]->colocar(x0 - 141 - 20, y);
  Image1_[0]->setCaption(Q(Comunes().TxtBut_Cancel.empty() ? "Cancel" : Comunes().TxtBut_Cancel));
  Image1_[1]->setCaption(Q(Comunes().TxtBut_OK.empty() ? "OK" : Comunes().TxtBut_OK));
  // Image1_[0] is Cancel and Image1_[1] is OK.
  Image1_[0]->al_pulsar = [this] { CmdCancel_Click(); };
  Image1_[1]->al_pulsar = [this] { CmdNext_Click(); };
  // Set after the row signal is connected, so that List1_Click shows the first listed page.
  List1_->setCurrentRow(0);
}

void FrmSetup::LlenarLista() {
  // The education-system page is useful only when there is more than one system to pick from.
  const bool hay_sistemas = v_.sistemas.size() > 1;
  struct Item {
    int pagina;
    std::string nombre;
    bool listada;
  };
  // The array order is the display order of the list, not the page order; each row keeps its page
  // number under Qt::UserRole for List1_Click and PaginasListadas.
  const Item items[] = {
      {1, NombrePagina(1, coleccion_abierta_), true},
      {6, NombrePagina(6, coleccion_abierta_), modo_programa_ && hay_sistemas},
      {4, NombrePagina(4, coleccion_abierta_), true},
      {5, NombrePagina(5, coleccion_abierta_), true},
      {3, NombrePagina(3, coleccion_abierta_), true},
      {2, NombrePagina(2, coleccion_abierta_), true},
      {16, NombrePagina(16, coleccion_abierta_), modo_programa_},
      {11, NombrePagina(11, coleccion_abierta_), modo_programa_},
      {7, NombrePagina(7, coleccion_abierta_), modo_programa_},
      {8, NombrePagina(8, coleccion_abierta_), modo_programa_},
      {9, NombrePagina(9, coleccion_abierta_), modo_programa_},
      {10, NombrePagina(10, coleccion_abierta_), modo_programa_},
      {12, NombrePagina(12, coleccion_abierta_), modo_programa_},
      {17, NombrePagina(17, coleccion_abierta_), modo_programa_},
      {13, NombrePagina(13, coleccion_abierta_), modo_programa_},
      {14, NombrePagina(14, coleccion_abierta_), modo_programa_},
      {15, NombrePagina(15, coleccion_abierta_), modo_programa_},
  };
  for (const Item& it : items) {
    if (!it.listada) continue;
    auto* w = new QListWidgetItem(Q(it.nombre), List1_);
    w->setData(Qt::UserRole, it.pagina);
  }
}

void FrmSetup::CrearPaginas() {
  const int x = List1_->x() + List1_->width() + 6;
  // Frame1_ is indexed from 1 to kPaginas, so its slot 0 is not used.
  for (int n = 1; n <= kPaginas; ++n) {
    auto* p = new PaginaAsistente(this);
    p->setGeometry(x, 6, 576, 340);
    p->hide();
    Frame1_[n] = p;
  }
  CrearTitulos(Frame1_[1]);
  CrearOrden(Frame1_[2]);
  CrearSoluciones(Frame1_[3]);
  CrearNumeracion(Frame1_[4]);
  CrearPaginacion(Frame1_[5]);
  CrearSistema(Frame1_[6]);
  // CrearNotacion fills pages 7 to 17 itself, reaching them through Frame1_.
  CrearNotacion();
}

void FrmSetup::CrearTitulos(PaginaAsistente* p) {
  Encabezar(p, QRect(35, 38, 499, 271), NombrePagina(1, coleccion_abierta_), 48);
  Poner<QLabel>(p, 47, 42, 422, 23, 11.25, false, L("EducationalCenter"));
  struct Linea {
    std::string* texto;
    bool* chk;
    int y, max;
    bool negrita;
  };
  // The title line has no "set as default" box, which is why its chk is null.
  const Linea lineas[4] = {{&v_.TxtPRETIT, &v_.ChkPRETIT, 64, 200, false},
                           {&v_.TxTITULO, nullptr, 133, 150, true},
                           {&v_.TxtPOSTI1, &v_.ChkPOSTI1, 194, 500, false},
                           {&v_.TxtPOSTI2, &v_.ChkPOSTI2, 252, 500, false}};
  // The title belongs to a collection; the defaults have none.
  const bool con_titulo = coleccion_abierta_ && !modo_programa_;
  if (con_titulo) Poner<QLabel>(p, 47, 109, 422, 23, 11.25, false, L("TitleWorkSheet"));
  Poner<QLabel>(p, 47, 171, 422, 23, 11.25, false, L("AdditionalText"));
  for (size_t i = 0; i < 4; ++i) {
    const Linea& l = lineas[i];
    // The title box exists only for an open collection outside program mode. The ring slot of a
    // box skipped here is not set, and eventFilter treats a null slot as a missing box.
    if (!l.chk && !con_titulo) continue;
    auto* caja = Poner<QLineEdit>(p, 47, l.y, 472, 25, 12, l.negrita);
    anillo_[i] = caja;
    // The dialog's eventFilter moves the focus around these boxes on Enter and the arrow keys.
    caja->installEventFilter(this);
    caja->setMaxLength(l.max);
    caja->setText(Q(*l.texto));
    // The pointer targets a member of v_, which lives as long as the dialog and therefore outlives
    // the box.
    std::string* destino = l.texto;
    connect(caja, &QLineEdit::textChanged, caja,
            [destino](const QString& t) { *destino = FromQString(t); });
    if (l.chk) {
      auto* chk = Poner<QCheckBox>(p, 214, l.y + 29, 305, 17, 9.75, false, L("SetAsDefault"));
      chk->setChecked(*l.chk);
      bool* b = l.chk;
      connect(chk, &QCheckBox::toggled, chk, [b](bool on) { *b = on; });
    }
  }
}

void FrmSetup::CrearOrden(PaginaAsistente* p) {
  Encabezar(p, QRect(151, 112, 294, 73), NombrePagina(2, coleccion_abierta_));
  QWidget* g = Grupo(p, 156, 116, 285, 63);
  auto* a = Poner<QRadioButton>(g, 16, 9, 207, 19, 11.25, false, L("Sort_by_Topics"));
  auto* b = Poner<QRadioButton>(g, 16, 35, 205, 19, 11.25, false, L("Unsorted"));
  Pareja(a, b, v_.formato.Ordena);
}

void FrmSetup::CrearSoluciones(PaginaAsistente* p) {
  Encabezar(p, QRect(63, 82, 451, 147), NombrePagina(3, coleccion_abierta_));
  QWidget* g = Grupo(p, 79, 94, 420, 122);
  // The button ids 0 to 3 are the PosSol codes themselves, so a click stores its id unchanged.
  const char* claves[4] = {"ANSWERS_NO", "ANSWERS_AFTER", "ANSWERS_END", "ANSWERS_PAGE"};
  const int anchos[4] = {160, 214, 213, 206};
  auto* grupo = new QButtonGroup(g);
  for (int i = 0; i < 4; ++i) {
    auto* o = Poner<QRadioButton>(g, 16, 7 + 27 * i, anchos[i], 19, 11.25, false, L(claves[i]));
    grupo->addButton(o, i);
    if (v_.formato.PosSol == i) o->setChecked(true);
  }
  // The preview shares the PosSol reference and only needs an update after each click.
  auto* vista = new VistaSoluciones(g, v_.formato.PosSol);
  vista->setGeometry(235, 1, 168, 112);
  connect(grupo, &QButtonGroup::idClicked, g, [this, vista](int id) {
    v_.formato.PosSol = id;
    vista->update();
  });
}

void FrmSetup::CrearNumeracion(PaginaAsistente* p) {
  Encabezar(p, QRect(52, 96, 469, 149), NombrePagina(4, coleccion_abierta_));
  Poner<QLabel>(p, 64, 105, 57, 18, 9.75, false, L("Prefix"));
  Poner<QLabel>(p, 301, 105, 51, 18, 9.75, false, L("Suffix"));
  auto* pre = Poner<QLineEdit>(p, 68, 126, 74, 20, 12, true);
  pre->setMaxLength(16);
  pre->setText(Q(v_.formato.ProPre));
  connect(pre, &QLineEdit::textChanged, pre,
          [this](const QString& t) { v_.formato.ProPre = FromQString(t); });
  auto* suf = Poner<QLineEdit>(p, 305, 126, 71, 20, 12, true);
  suf->setMaxLength(4);
  suf->setText(Q(v_.formato.ProSuf));
  connect(suf, &QLineEdit::textChanged, suf,
          [this](const QString& t) { v_.formato.ProSuf = FromQString(t); });
  if (coleccion_abierta_ && !modo_programa_) {
    Poner<QLabel>(p, 178, 105, 108, 18, 9.75, false, L("StartNUMBERat"));
    auto* ini = Poner<QLineEdit>(p, 180, 126, 50, 20, 12, true);
    ini->setMaxLength(4);
    // No validator is used; the textEdited handler below filters the text itself.
    ini->setValidator(nullptr);
    ini->setText(QString::number(v_.formato.ProIni));
    // textEdited fires only for user edits, so the setText inside the handler does not run it
    // again.
    connect(ini, &QLineEdit::textEdited, ini, [this, ini](const QString& t) {
      std::string texto = FromQString(t);
      // Only digits are kept: typing "1a2" leaves "12" in the box.
      std::erase_if(texto, [](char c) { return c < '0' || c > '9'; });
      if (texto.empty()) {
        // An empty box counts as 1, and the box is left empty.
        v_.formato.ProIni = 1;
      } else if (!LeerNumeroInicial(texto, v_.formato.ProIni)) {
        // A number that LeerNumeroInicial refuses is replaced by the stored value.
        texto = std::to_string(v_.formato.ProIni);
      }
      if (Q(texto) != t) ini->setText(Q(texto));
    });
  }
  Poner<QLabel>(p, 63, 185, 431, 18, 9.75, false, L("ProblemColorHighlight"));
  // The palette writes ColResPro directly, so no handler is needed.
  Picture2_ = new PaletaOpciones(p, v_.formato.ColResPro);
  Picture2_->setGeometry(66, 208, 443, 24);
}

void FrmSetup::CrearPaginacion(PaginaAsistente* p) {
  Encabezar(p, QRect(55, 100, 461, 159), NombrePagina(5, coleccion_abierta_));
  Check1_ = Poner<QCheckBox>(p, 67, 104, 271, 21, 9.75, false, L("ShowPageNUM"));
  Frame2_6_ = Grupo(p, 84, 139, 425, 110);
  Poner<QLabel>(Frame2_6_, 124, 0, 146, 18, 9.75, false, L("PagePOS"));
  Poner<QLabel>(Frame2_6_, 124, 60, 146, 18, 9.75, false, L("PageALIG"));
  Combo1_ = Poner<QComboBox>(Frame2_6_, 124, 19, 146, 24, 9.75, false);
  Combo2_ = Poner<QComboBox>(Frame2_6_, 124, 80, 146, 24, 9.75, false);
  for (const char* k : {"Pos_UP", "Pos_DW"}) Combo1_->addItem(Q(L(k)));
  for (const char* k : {"Alig_L", "Alig_C", "Alig_R", "Alig_I", "Alig_E"})
    Combo2_->addItem(Q(L(k)));
  Image4_[0] = new VistaNumeroPagina(Frame2_6_, v_.formato.PosNumPag, false);
  Image4_[0]->setGeometry(275, 6, 73, 96);
  Image4_[1] = new VistaNumeroPagina(Frame2_6_, v_.formato.PosNumPag, true);
  Image4_[1]->setGeometry(347, 6, 73, 96);
  // The defaults apply only when PosicionNumeroPagina reports that no numbering is set.
  int pos = 1, alin = 1;  // bottom, centre until numbering is switched on
  const bool numeradas = PosicionNumeroPagina(v_.formato.PosNumPag, pos, alin);
  Combo1_->setCurrentIndex(pos);
  Combo2_->setCurrentIndex(alin);
  Check1_->setChecked(numeradas);
  Frame2_6_->setVisible(numeradas);
  // Indexes 3 and 4 are inner and outer alignment, the only two that differ between odd and even
  // pages.
  Image4_[1]->setVisible(alin >= 3);
  if (coleccion_abierta_ && !modo_programa_) {
    Poner<QLabel>(Frame2_6_, 4, 1, 115, 19, 9.75, false, L("StartNUMBERat"));
    auto* ini = Poner<QLineEdit>(Frame2_6_, 6, 22, 56, 20, 12, true);
    ini->setText(QString::number(v_.formato.PagIni));
    connect(ini, &QLineEdit::textEdited, ini, [this, ini](const QString& t) {
      // A refused number puts the stored one back; the stored one is
      // always in range, so writing it back is accepted at once.
      if (!LeerNumeroInicial(FromQString(t), v_.formato.PagIni))
        ini->setText(QString::number(v_.formato.PagIni));
    });
  }
  // Unchecking stores code 0 while leaving the combo choices as they are, so checking again
  // rebuilds the code from them.
  connect(Check1_, &QCheckBox::toggled, this, [this](bool on) {
    Frame2_6_->setVisible(on);
    if (on)
      Combo1_Click();
    else
      v_.formato.PosNumPag = 0;
  });
  // Both combo boxes share one handler, because the stored code depends on both of them.
  connect(Combo1_, &QComboBox::currentIndexChanged, this, [this] { Combo1_Click(); });
  connect(Combo2_, &QComboBox::currentIndexChanged, this, [this] { Combo1_Click(); });
}

void FrmSetup::Combo1_Click() {
  // Recomputed from both combo indexes on every change, rather than patched one field at a time.
  v_.formato.PosNumPag = Check1_->isChecked()
                             ? CodigoNumeroPagina(Combo1_->currentIndex(), Combo2_->currentIndex())
                             : 0;
  // The even page only for the alignments that alternate.
  Image4_[1]->setVisible(Combo2_->currentIndex() >= 3);
  Image4_[0]->update();
  Image4_[1]->update();
}

void FrmSetup::CrearSistema(PaginaAsistente* p) {
  Encabezar(p, QRect(39, 85, 494, 92), NombrePagina(6, coleccion_abierta_));
  auto* cmb = Poner<QComboBox>(p, 62, 119, 441, 24, 9.75, false);
  for (const std::string& s : v_.sistemas) cmb->addItem(Q(s));
  // v_.sistema is an index into v_.sistemas, the same order the combo was filled in.
  cmb->setCurrentIndex(v_.sistema);
  connect(cmb, &QComboBox::currentIndexChanged, cmb, [this](int i) { v_.sistema = i; });
}

void FrmSetup::CrearNotacion() {
  // "07" power of ten.
  PaginaAsistente* p = Frame1_[7];
  Encabezar(p, QRect(97, 89, 359, 100), NombrePagina(7, coleccion_abierta_));
  {
    auto* aspa = Poner<QRadioButton>(p, 114, 107, 324, 25, 11.25, true, L("SciNot_Cross"));
    auto* punto = Poner<QRadioButton>(p, 114, 143, 324, 25, 11.25, true, L("SciNot_Dot"));
    // The dot option comes first, so choosing it sets cientifica_punto and choosing the cross
    // clears it.
    Pareja(punto, aspa, v_.cientifica_punto);
  }
  // "08" interval brackets.
  p = Frame1_[8];
  Encabezar(p, QRect(69, 62, 435, 227), NombrePagina(8, coleccion_abierta_));
  {
    auto* copa = Poner<QRadioButton>(p, 123, 99, 332, 25, 11.25, false, L("Parent_Brackets"));
    auto* coci = Poner<QRadioButton>(p, 123, 145, 332, 25, 11.25, false, L("InvBrackets"));
    Poner<QLabel>(p, 126, 190, 96, 21, 11.25, false, L("Examples"));
    Poner<QLabel>(p, 145, 214, 189, 21, 11.25, true, L("OpenInterval"));
    Poner<QLabel>(p, 145, 247, 206, 21, 11.25, true, L("ClosedInterval"));
    // The closed-interval example never changes; only this open-interval example follows the
    // bracket choice.
    Label1_16_ = Poner<QLabel>(p, 282, 213, 90, 21, 12, true, ::EjemploIntervalo(v_.corchetes));
    Poner<QLabel>(p, 282, 246, 90, 21, 12, true, "[ a ,  b ]");
    // The inverted brackets set corchetes, and the connection below rewrites the example label to
    // match.
    Pareja(coci, copa, v_.corchetes);
    connect(coci, &QRadioButton::toggled, this,
            [this](bool on) { Label1_16_->setText(Q(::EjemploIntervalo(on))); });
  }
  // "09" statistics.
  p = Frame1_[9];
  Encabezar(p, QRect(113, 64, 342, 205), NombrePagina(9, coleccion_abierta_));
  {
    QWidget* g = Grupo(p, 132, 82, 305, 83);
    Poner<QLabel>(g, 16, 9, 282, 23, 11.25, false, L("Abs_Freq"));
    auto* f = Poner<QRadioButton>(g, 16, 33, 80, 23, 12, true, "f");
    auto* n = Poner<QRadioButton>(g, 104, 33, 80, 23, 12, true, "n");
    // Choosing n sets frec_n.
    Pareja(n, f, v_.frec_n);
    QWidget* h = Grupo(p, 132, 165, 305, 84);
    Poner<QLabel>(h, 16, 9, 279, 23, 11.25, false, L("Sta_deviation"));
    auto* sigma = Poner<QRadioButton>(h, 16, 33, 80, 23, 12, true);
    sigma->setText(QString(QChar(0x03C3)));
    auto* s = Poner<QRadioButton>(h, 104, 33, 80, 23, 12, true, "S");
    QFont it = s->font();
    it.setItalic(true);
    s->setFont(it);
    // Choosing sigma sets desv_sigma.
    Pareja(sigma, s, v_.desv_sigma);
  }
  // "10" currency.
  p = Frame1_[10];
  Encabezar(p, QRect(73, 74, 419, 214), NombrePagina(10, coleccion_abierta_));
  {
    QWidget* g = Grupo(p, 81, 83, 402, 200);
    auto* eur = Poner<QRadioButton>(g, 17, 15, 366, 21, 11.25, true, "EUR - € - euro - euros");
    auto* usd = Poner<QRadioButton>(g, 17, 59, 366, 21, 11.25, true, L("USD_Dollar_Dollars"));
    auto* otra = Poner<QRadioButton>(g, 17, 103, 366, 21, 11.25, true, L("CurrencyOther"));
    Poner<QLabel>(g, 37, 127, 63, 20, 11.25, false, L("CurrencySymbol"));
    Poner<QLabel>(g, 108, 127, 100, 20, 11.25, false, L("Singular"));
    Poner<QLabel>(g, 244, 127, 100, 20, 11.25, false, L("Plural"));
    std::string* textos[3] = {&v_.TxtMonSimb, &v_.TxtMonSing, &v_.TxtMonPlur};
    const int xs[3] = {37, 107, 244}, ws[3] = {50, 114, 114};
    const Ajuste ajustes[3] = {Ajuste::MonedaSimbolo, Ajuste::MonedaSingular, Ajuste::MonedaPlural};
    for (int i = 0; i < 3; ++i) {
      auto* caja = Poner<QLineEdit>(g, xs[i], 147, ws[i], 27, 12, true);
      // Each box's maximum length comes from the definition of the setting it edits.
      caja->setMaxLength(static_cast<int>(Definicion(ajustes[i]).largo_maximo));
      caja->setText(Q(*textos[i]));
      std::string* t = textos[i];
      connect(caja, &QLineEdit::textChanged, caja, [t](const QString& q) { *t = FromQString(q); });
    }
    auto* grupo = new QButtonGroup(g);
    grupo->addButton(eur, 0);
    grupo->addButton(usd, 1);
    grupo->addButton(otra, 2);
    // The button ids equal the Moneda values 0 to 2, so the stored value must be one of them for
    // button() to find a button to check.
    grupo->button(static_cast<int>(v_.moneda))->setChecked(true);
    connect(grupo, &QButtonGroup::idClicked, g,
            [this](int id) { v_.moneda = static_cast<Moneda>(id); });
  }
  // "11" multiplication and division.
  p = Frame1_[11];
  Encabezar(p, QRect(89, 79, 385, 173), NombrePagina(11, coleccion_abierta_));
  {
    QWidget* g = Grupo(p, 94, 99, 375, 66);
    Poner<QLabel>(g, 17, 2, 355, 18, 11.25, false, L("Multipli_sign_FPL"));
    auto* pto = Poner<QRadioButton>(g, 20, 26, 61, 24, 14.25, true, " · ");
    auto* aspa = Poner<QRadioButton>(g, 99, 26, 61, 24, 14.25, true, " × ");
    // Choosing the cross sets producto_aspa.
    Pareja(aspa, pto, v_.producto_aspa);
    QWidget* h = Grupo(p, 94, 169, 375, 66);
    Poner<QLabel>(h, 20, 0, 355, 18, 11.25, false, L("Division_sign_FPL"));
    auto* grupo = new QButtonGroup(h);
    const char* signos[3] = {" : ", " / ", " ÷ "};
    // The ids follow the signos order, not the screen order: ":" at x 20, "÷" at x 99 and "/" at x
    // 178.
    const int xs[3] = {20, 178, 99};
    for (int i = 0; i < 3; ++i) {
      auto* o = Poner<QRadioButton>(h, xs[i], 26, 61, 24, 14.25, true, signos[i]);
      grupo->addButton(o, i);
    }
    grupo->button(static_cast<int>(v_.division))->setChecked(true);
    connect(grupo, &QButtonGroup::idClicked, h,
            [this](int id) { v_.division = static_cast<Division>(id); });
  }
  // "12" mirrors and "17" lenses.
  const char* claves[kNumSignos] = {"DIS_OBJ_R_MIRROR", "DIS_IMG_R_MIRROR", "FOC_CVX_MIRROR",
                                    "RAD_CVX_MIRROR",   "DIS_OBJ_R_LENS",   "DIS_IMG_R_LENS",
                                    "FOC_CONV_LENS",    "RAD_SUR_R_LENS"};
  // The lens page lists the radius before the focal distance.
  const int fila[kNumSignos] = {0, 1, 2, 3, 0, 1, 3, 2};
  // Both sign pages share the same frame and the note that changes apply only to new worksheets.
  for (int pag : {12, 17}) {
    p = Frame1_[pag];
    Encabezar(p, QRect(37, 38, 505, 277), NombrePagina(pag, coleccion_abierta_));
    Poner<QLabel>(p, 56, 287, 463, 18, 9.75, true, L("Change_Only_new_WS"));
  }
  for (int i = 0; i < kNumSignos; ++i) {
    // The first four signs go to the mirror page 12 and the last four to the lens page 17.
    p = Frame1_[i < 4 ? 12 : 17];
    // Each row is 59 pixels below the previous one, so row 2 starts at y 167.
    QWidget* g = Grupo(p, 68, 49 + 59 * fila[i], 443, 59);
    Poner<QLabel>(g, 7, 1, 429, 18, 11.25, false, L(claves[i]));
    auto* mas = Poner<QRadioButton>(g, 8, 21, 55, 19, 14.25, true, " + ");
    auto* menos = Poner<QRadioButton>(g, 73, 21, 55, 19, 14.25, true, " - ");
    // The "+" option sets the flag and "-" clears it.
    Pareja(mas, menos, v_.signo_mas[static_cast<size_t>(i)]);
  }
  // "13" wizard, "14" editing buttons, "15" start-up window.
  p = Frame1_[13];
  Encabezar(p, QRect(107, 64, 352, 118), NombrePagina(13, coleccion_abierta_));
  // Binds a check box to a flag of v_ in the same way Pareja binds a pair of options.
  const auto casilla = [](QCheckBox* c, bool& valor) {
    c->setChecked(valor);
    QObject::connect(c, &QCheckBox::toggled, c, [&valor](bool on) { valor = on; });
  };
  casilla(Poner<QCheckBox>(p, 151, 90, 274, 25, 11.25, false, L("ShowAdvancesOptions")), v_.Check2);
  casilla(Poner<QCheckBox>(p, 151, 125, 274, 25, 11.25, false, L("ShowWelcomePanel")), v_.Check3);
  p = Frame1_[14];
  Encabezar(p, QRect(30, 113, 511, 73), NombrePagina(14, coleccion_abierta_));
  casilla(Poner<QCheckBox>(p, 45, 139, 493, 25, 11.25, false, Comunes().TxtSetup_EditButtons),
          v_.ChkVerBotEDic);
  p = Frame1_[15];
  Encabezar(p, QRect(79, 112, 414, 73), NombrePagina(15, coleccion_abierta_));
  casilla(Poner<QCheckBox>(p, 103, 135, 378, 25, 11.25, false, Comunes().TxtSetup_WinIni),
          v_.ChkShowIniWin);
  // "16" separators.
  p = Frame1_[16];
  Encabezar(p, QRect(79, 53, 418, 245), NombrePagina(16, coleccion_abierta_));
  {
    Poner<QLabel>(p, 99, 68, 395, 23, 11.25, false, L("Dec_Mark_List_Sep"));
    const char* claves_sep[3] = {"Dot_Comma", "Dot_Semicolon", "Comma_Semicolon"};
    auto* grupo = new QButtonGroup(p);
    for (int i = 0; i < 3; ++i)
      grupo->addButton(
          Poner<QRadioButton>(p, 100, 96 + 35 * i, 348, 25, 11.25, true, L(claves_sep[i])), i);
    Poner<QLabel>(p, 100, 205, 95, 23, 11.25, false, L("Example"));
    Poner<QLabel>(p, 100, 224, 398, 23, 11.25, false, L("List_SQR_PRIM"));
    Label1_6_ =
        Poner<QLabel>(p, 100, 247, 390, 23, 14.25, true, ::EjemploSeparadores(v_.separadores));
    // The ids 0 to 2 equal the Separadores values, in the order of claves_sep.
    grupo->button(static_cast<int>(v_.separadores))->setChecked(true);
    connect(grupo, &QButtonGroup::idClicked, p, [this](int id) {
      v_.separadores = static_cast<Separadores>(id);
      Label1_6_->setText(Q(::EjemploSeparadores(v_.separadores)));
    });
  }
}

std::vector<std::string> FrmSetup::PaginasListadas() const {
  std::vector<std::string> r;
  for (int i = 0; i < List1_->count(); ++i) {
    char dos[3];
    // Each page becomes a two-digit code such as "06"; the three bytes hold the two digits and the
    // terminator.
    std::snprintf(dos, sizeof dos, "%02d", List1_->item(i)->data(Qt::UserRole).toInt());
    r.push_back(dos);
  }
  return r;
}

int FrmSetup::PaginaVisible() const {
  // isVisibleTo(this) answers correctly even before the dialog is shown. 0 means that no page is
  // visible.
  for (int n = 1; n <= kPaginas; ++n)
    if (Frame1_[n]->isVisibleTo(this)) return n;
  return 0;
}

QWidget& FrmSetup::Pagina(int n) {
  // n indexes Frame1_ directly, so the pages are 1 to kPaginas.
  return *Frame1_[static_cast<size_t>(n)];
}

void FrmSetup::List1_Click(int fila) {
  // currentRowChanged sends -1 when no row is current; that leaves the page on show.
  if (fila < 0 || fila >= List1_->count()) return;
  const int n = List1_->item(fila)->data(Qt::UserRole).toInt();
  // Exactly the chosen page is shown and every other page is hidden.
  for (int i = 1; i <= kPaginas; ++i) Frame1_[i]->setVisible(i == n);
}

void FrmSetup::CmdNext_Click() {
  // Messages go to the mensaje hook when one is set, otherwise to a warning box.
  const auto decir = [this](const std::string& texto) {
    if (mensaje)
      mensaje(texto);
    else
      QMessageBox::warning(this, Q(Programa().TituloApp), Q(texto));
  };
  // Checked before anything is written, so an invalid currency leaves the context and the store
  // untouched.
  if (!MonedaValida(v_)) {
    decir(L("InvalidCurrency"));
    return;
  }
  // The store's failure count is taken before writing, so that only failures from this OK are
  // noticed.
  const int antes = almacen_.Fallos();
  // What OK changes, kept so that a first failed write changes nothing.
  const TCabecera cabecera = *ctx_.cabecera;
  const AjustesNotacion notacion = *ctx_.notacion;
  const std::string archivo = ctx_.sysedu ? ctx_.sysedu->SYSEDU_Archivo : "";
  const std::string nombre = ctx_.sysedu ? ctx_.sysedu->SYSEDU_Nombre : "";
  const bool botones = ctx_.ver_botones_edicion && *ctx_.ver_botones_edicion;
  const bool inicio = ctx_.mostrar_ventana_inicio && *ctx_.mostrar_ventana_inicio;
  // Writes v_ both into the context, through its pointers, and into the store.
  Controls_2_Var(v_, ctx_, almacen_);
  if (almacen_.Fallos() > antes && !aviso_escritura_) {
    // Said once, and the window stays open as it was: a second OK keeps
    // the values for this session even if the store still refuses them.
    aviso_escritura_ = true;
    *ctx_.cabecera = cabecera;
    *ctx_.notacion = notacion;
    // The system file and name are restored together, and only when the context has a system.
    if (ctx_.sysedu) ctx_.sysedu->SYSEDU_Archivo = archivo, ctx_.sysedu->SYSEDU_Nombre = nombre;
    if (ctx_.ver_botones_edicion) *ctx_.ver_botones_edicion = botones;
    if (ctx_.mostrar_ventana_inicio) *ctx_.mostrar_ventana_inicio = inicio;
    decir(L("SettingsNotSaved"));
    return;
  }
  // Reached after a successful write, or on a later OK once the warning has been given.
  accept();
}

void FrmSetup::CmdCancel_Click() {
  reject();
}

void FrmSetup::keyPressEvent(QKeyEvent* e) {
  // Escape takes the same path as the Cancel button.
  if (e->key() == Qt::Key_Escape) {
    CmdCancel_Click();
    return;
  }
  QDialog::keyPressEvent(e);
}

bool FrmSetup::eventFilter(QObject* objeto, QEvent* e) {
  if (e->type() == QEvent::KeyPress) {
    const int tecla = static_cast<QKeyEvent*>(e)->key();
    int paso = 0;
    // Enter and Down move one box forward; Up moves 3, which modulo 4 is one box back, so Up from
    // box 0 reaches box 3.
    if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter || tecla == Qt::Key_Down) paso = 1;
    if (tecla == Qt::Key_Up) paso = 3;
    for (size_t i = 0; paso && i < anillo_.size(); ++i) {
      if (anillo_[i] != objeto) continue;
      // A box that is not there keeps the focus where it was.
      if (QLineEdit* destino = anillo_[(i + static_cast<size_t>(paso)) % 4]) destino->setFocus();
      // The key is consumed even when the target box is missing, so the line edit never sees it.
      return true;
    }
  }
  return QDialog::eventFilter(objeto, e);
}

void FrmSetup::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), Qt::white);
  p.setPen(kRaya);
  // Grey stripes every second pixel row across the whole dialog.
  for (int y = 0; y <= height(); y += 2) p.drawLine(1, y, width(), y);
  // The decorative band starts 12 pixels below the list, the same offset the button row uses.
  const int franja = List1_->y() + List1_->height() + 12;
  p.translate(0, franja);
  DibujarFranja(p, width(), height() - franja);
}

bool MostrarOpciones(QWidget* parent, bool modo_programa, bool coleccion_abierta,
                     const ContextoOpciones& ctx, AlmacenOpciones& almacen) {
  // A local dialog; exec blocks until it is closed, and the result reports whether OK was
  // accepted.
  FrmSetup ventana(modo_programa, coleccion_abierta, ctx, almacen, parent);
  return ventana.exec() == QDialog::Accepted;
}

bool AbrirOpciones(QWidget* parent, bool modo_programa) {
  EstadoColeccion& c = Coleccion();
  ContextoOpciones ctx;
  ctx.cabecera = &c.Cabecera;
  ctx.notacion = &Notacion();
  ctx.sysedu = &SistemaEducativo();
  ctx.ver_botones_edicion = &VentanaMain().VerBotonesEdicion;
  ctx.mostrar_ventana_inicio = &VentanaMain().MostrarVentanaInicio;
  AlmacenOpciones almacen(Platform().settings, Programa().TituloApp);
  // A collection counts as open only when it has both blocks and problems.
  return MostrarOpciones(parent, modo_programa, c.NumBloques != 0 && c.Cabecera.NProb != 0, ctx,
                         almacen);
}
