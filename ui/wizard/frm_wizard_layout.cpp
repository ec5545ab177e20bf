// The wizard's layout: the window, its seven pages with their frames and
// panels, the controls of the welcome, subject and kinds pages, the bottom
// band, and the captions put on them. Positions and sizes are pixels of
// the client area (768 × 558); font sizes are points on a 96-dpi screen.
#include "platform/qt/qt_text.h"
#include "ui/wizard/frm_wizard.h"
#include "ui/wizard/wizard_art.h"
#include "ui/wizard/wizard_state.h"

namespace {

// Rest positions of the picture buttons: Cancel, Back, Next.
constexpr std::array<int, 3> kBotonIzq = {608, 294, 451};
// Top of all three picture buttons.
constexpr int kBotonSup = 510;

const QColor kAzulTexto(64, 64, 128);
const QColor kGrisBienvenida(80, 80, 80);
const QColor kRojoAviso(128, 0, 0);
const QColor kBordePanel(160, 160, 160);
const QColor kBordeGris(128, 128, 128);

// Makes a word-wrapped label aligned top-left. The text colour is set through the palette's
// WindowText.
QLabel* Etiqueta(QWidget* padre, QRect caja, double puntos, bool negrita, QColor color) {
  auto* l = new QLabel(padre);
  l->setGeometry(caja);
  l->setFont(FuenteAsistente(puntos, negrita));
  QPalette pal = l->palette();
  pal.setColor(QPalette::WindowText, color);
  l->setPalette(pal);
  l->setWordWrap(true);
  l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return l;
}

QString Literal(const std::string& texto) {
  return ToQString(texto);
}

}  // namespace

// ---- Layout ---------------------------------------------------------------

void FrmWizard::CrearVentana() {
  // Fixed-size, modal window.
  setFixedSize(kAncho, kAlto);
  setWindowIcon(IconoAsistente());
  setModal(true);
  // Pages are numbered from 1 so that each index matches Paso_. All pages start hidden until
  // CambiarPagina shows one.
  for (int i = 1; i <= kPaginas; ++i) {
    auto* pagina = new PaginaAsistente(this);
    // Each page sits inside a one-pixel margin.
    pagina->setGeometry(1, 1, 766, 481);
    pagina->setVisible(false);
    Frame1_[static_cast<size_t>(i)] = pagina;
  }
  // The pages must exist before these fill them. CrearPaginasSiguientes also fills page 4 through
  // CrearDetalles.
  CrearPaginaBienvenida();
  CrearPaginaAsignatura();
  CrearPaginaTipos();
  CrearPaginasSiguientes();

  // The bottom band: the two boxes with their captions, the buttons.
  Check2_ = new QCheckBox(QStringLiteral(" "), this);
  Check2_->setGeometry(50, 501, 13, 15);
  LabelOA_ = new EtiquetaPulsable(this);
  LabelOA_->setGeometry(67, 502, 198, 18);
  Check3_ = new QCheckBox(QStringLiteral(" "), this);
  Check3_->setGeometry(50, 524, 13, 13);
  // The welcome page is on by default.
  Check3_->setChecked(true);
  LabelVI_ = new EtiquetaPulsable(this);
  LabelVI_->setGeometry(67, 523, 193, 18);
  for (QCheckBox* c : {Check2_, Check3_}) {
    c->setFont(FuenteAsistente(9));
    c->setText(QString());
  }
  for (QLabel* l : {static_cast<QLabel*>(LabelOA_), static_cast<QLabel*>(LabelVI_)}) {
    l->setFont(FuenteAsistente(9));
    l->setCursor(Qt::PointingHandCursor);
  }
  // The label clicks toggle the box and then also call the handler, so each handler can run twice.
  // Both handlers read the box's state, so the second run gives the same result.
  connect(Check2_, &QCheckBox::toggled, this, [this] { Check2_Click(); });
  connect(Check3_, &QCheckBox::toggled, this, [this] { Check3_Click(); });
  LabelOA_->al_pulsar = [this] { LabelOA_Click(); };
  LabelVI_->al_pulsar = [this] { LabelVI_Click(); };
  // Index 0 is Cancel, 1 is Back and 2 is Next. Label3_Click dispatches on the same order.
  for (int i = 0; i < 3; ++i) {
    auto* b = new BotonAsistente(this);
    b->move(kBotonIzq[static_cast<size_t>(i)], kBotonSup);
    b->al_pulsar = [this, i] { Label3_Click(i); };
    Image1_[static_cast<size_t>(i)] = b;
  }
}

void FrmWizard::CrearPaginaBienvenida() {
  PaginaAsistente& f = *Frame1_[1];
  // The welcome page has a titled frame and a white panel behind its two texts.
  f.AnadirMarco({QRect(210, 50, 470, 310), "", true});
  f.AnadirPanel({QRect(229, 88, 431, 247), Qt::white, kBordePanel});
  Image3_ = new QLabel(&f);
  Image3_->setGeometry(0, 0, kAnchoBanner, kAltoBanner);
  Image3_->setPixmap(ArteBanner(devicePixelRatioF()));
  Label1_[3] = Etiqueta(&f, QRect(246, 103, 418, 43), 12, false, kGrisBienvenida);
  Label1_[4] = Etiqueta(&f, QRect(246, 160, 414, 53), 12, false, kGrisBienvenida);
  Image7_ = new QLabel(&f);
  Image7_->setGeometry(522, 192, kAnchoQuilly, kAltoQuilly);
  Image7_->setPixmap(ArteQuilly(devicePixelRatioF()));
}

void FrmWizard::CrearPaginaAsignatura() {
  PaginaAsistente& f = *Frame1_[2];
  f.AnadirMarco({QRect(44, 12, 675, 409), "", true});
  PicContAsig_ = new VisorAsignaturas(&f);
  PicContAsig_->setGeometry(64, 42, 633, 357);
  // The content is 768 px tall inside a 357‑px viewer, and VScroll3_ scrolls it.
  PicAsig_ = new QWidget(PicContAsig_);
  PicAsig_->setGeometry(0, 0, 611, 768);
  PicAsig_->setAutoFillBackground(true);
  QPalette blanco = PicAsig_->palette();
  blanco.setColor(QPalette::Window, Qt::white);
  PicAsig_->setPalette(blanco);
  VScroll3_ = new QScrollBar(Qt::Vertical, PicContAsig_);
  VScroll3_->setGeometry(612, 1, 20, 355);
  VScroll3_->setSingleStep(1);
  VScroll3_->setPageStep(1);
  // The bar takes seven positions, 0 to 6, moving one at a time.
  VScroll3_->setRange(0, 6);
  connect(VScroll3_, &QScrollBar::valueChanged, this, [this] {
    // While SuprimirEventos is set, code can move the bar without running VScroll3_Change.
    if (!Asistente().SuprimirEventos) VScroll3_Change();
  });
  ShaSelec_ = new MarcoSeleccion(PicAsig_);
  ShaSelec_->move(16, 12);
  ShaSelec_->setVisible(false);
  Label1_[18] = Etiqueta(&f, QRect(49, 419, 369, 41), 11.25, true, kAzulTexto);
  Label1_[1] = Etiqueta(&f, QRect(437, 419, 276, 23), 11.25, true, kAzulTexto);
  CmbSYSEDU_ = new QComboBox(&f);
  CmbSYSEDU_->setGeometry(437, 440, 276, 24);
  CmbSYSEDU_->setFont(FuenteAsistente(9.75));
  // Every change of the combo's index runs CmbSYSEDU_Click.
  connect(CmbSYSEDU_, &QComboBox::currentIndexChanged, this, [this] { CmbSYSEDU_Click(); });
}

void FrmWizard::CrearPaginaTipos() {
  PaginaAsistente& f = *Frame1_[3];
  f.AnadirMarco({QRect(214, 70, 269, 187), "", true});
  f.AnadirPanel({QRect(234, 100, 227, 135), Qt::white, kBordePanel});
  FrameView_ = new QWidget(&f);
  FrameView_->setGeometry(251, 107, 188, 123);
  // Entry 0 is never used, so each index matches k. Box 1 sits lowest (y 74) and box 3 highest (y
  // 7); box 4 is at y 91 but stays hidden.
  const std::array<QPoint, 5> sitios = {QPoint(), QPoint(10, 74), QPoint(10, 40), QPoint(10, 7),
                                        QPoint(7, 91)};
  for (int k = 1; k <= 4; ++k) {
    auto* c = new QCheckBox(FrameView_);
    c->setGeometry(QRect(sitios[static_cast<size_t>(k)], QSize(170, 20)));
    c->setFont(FuenteAsistente(11.25));
    c->setChecked(k <= 3);
    c->setVisible(k <= 3);  // theory topics are not offered
    connect(c, &QCheckBox::toggled, this, [this, k] { ChkTIP_Click(k); });
    ChkTIP_[static_cast<size_t>(k)] = c;
  }
  // Label 30 is the red warning that CmdBack_Click shows when going back to page 3.
  Label1_[30] = Etiqueta(&f, QRect(140, 269, 463, 62), 12, true, kRojoAviso);
  Label1_[30]->setVisible(false);
}

void FrmWizard::CrearPaginasSiguientes() {
  // Frame 0 of each page takes the page title from AplicarTextos. Page 4's frame 1 encloses the
  // kind legend.
  Frame1_[4]->AnadirMarco({QRect(8, 8, 750, 474), "", true});
  Frame1_[4]->AnadirMarco({QRect(532, 242, 190, 120), "", false});
  Frame1_[5]->AnadirMarco({QRect(131, 30, 522, 161), "", true});
  Frame1_[5]->AnadirMarco({QRect(131, 197, 522, 245), "", true});
  Frame1_[5]->AnadirPanel({QRect(151, 60, 480, 109), Qt::white, kBordePanel});
  Frame1_[5]->AnadirPanel({QRect(151, 227, 480, 193), Qt::white, kBordePanel});
  Frame1_[6]->AnadirMarco({QRect(134, 40, 478, 185), "", true});
  Frame1_[6]->AnadirMarco({QRect(134, 254, 478, 133), "", true});
  Frame1_[6]->AnadirPanel({QRect(154, 70, 436, 133), Qt::white, kBordePanel});
  Frame1_[6]->AnadirPanel({QRect(154, 284, 436, 81), Qt::white, kBordePanel});
  Frame1_[7]->AnadirMarco({QRect(44, 44, 693, 339), "", true});
  Frame1_[7]->AnadirPanel({QRect(64, 80, 651, 277), QColor(232, 232, 232), kBordePanel});
  // Panels on page 4: the tree area (the tree sits at 20, 37), the description strip under it
  // (label 6 at 27, 401), the right column with its lower strip, and the white legend panel.
  Frame1_[4]->AnadirPanel({QRect(19, 36, 501, 334), QColor(244, 244, 236), kBordeGris});
  Frame1_[4]->AnadirPanel({QRect(19, 397, 501, 65), QColor(244, 248, 255), kBordeGris});
  Frame1_[4]->AnadirPanel({QRect(519, 36, 225, 362), QColor(), kBordeGris, false});
  Frame1_[4]->AnadirPanel({QRect(519, 397, 225, 65), QColor(244, 248, 255), kBordeGris});
  Frame1_[4]->AnadirPanel({QRect(553, 270, 145, 71), Qt::white, kBordePanel});
  CrearDetalles();
  CrearPaginaNumeracion();
  CrearPaginaRespuestas();
  CrearPaginaTitulos();
  // The legend of the kind icons: problems, exercises, questions.
  for (int k = 3, fila = 0; k >= 1; --k, ++fila) {
    auto* icono = new QLabel(Frame1_[4]);
    icono->setGeometry(569, 275 + 20 * fila, kAnchoIconoTipo, kAltoIconoTipo);
    icono->setPixmap(ArteIconoTipo(k, devicePixelRatioF()));
    Label1_[static_cast<size_t>(31 + fila)] =
        Etiqueta(Frame1_[4], QRect(585, 276 + 20 * fila, 110, 15), 11.25, false, kBordeGris);
  }
}

// Puts the loaded language texts on the controls. Each button's caption goes both to its picture
// and to its Cmd state, so the two stay equal.
void FrmWizard::AplicarTextos() {
  const TextosAsistente& t = textos_;
  setWindowTitle(Literal(t.WizardCaption));
  LabelOA_->setText(Literal(t.ShowAdvancesOptions));
  LabelVI_->setText(Literal(t.ShowWelcomePanel));
  Image1_[0]->FijarCaption(t.Cancel);
  CmdCancel_.Caption = t.Cancel;
  Image1_[1]->FijarCaption(t.Back);
  CmdBack_.Caption = t.Back;
  Image1_[2]->FijarCaption(t.Next);
  CmdNext_.Caption = t.Next;
  Label1_[3]->setText(Literal(t.ThisWizardHelps));
  Label1_[4]->setText(Literal(t.ClickNextOrCancel));
  Image7_->setToolTip(Literal(t.QuillyGreeting));
  Label1_[18]->setText(Literal(t.NoSubjectSelec));
  Label1_[1]->setText(Literal(t.SysEduCaption));
  for (int k = 1; k <= 4; ++k) ChkTIP_[static_cast<size_t>(k)]->setText(Literal(t.Tipos[k]));
  Label1_[30]->setText(Literal(t.WarningChangeDocType));
  // Leyenda[3 − fila] matches the icon drawn with k = 3 − fila on the same row.
  for (int fila = 0; fila < 3; ++fila)
    Label1_[static_cast<size_t>(31 + fila)]->setText(
        Literal(t.Leyenda[static_cast<size_t>(3 - fila)]));
  const TitulosMarcos titulos = LeerTitulosMarcos();
  // Frame 0 of each page gets that page's title. The second frames of pages 4 to 6 get their own
  // titles below.
  for (int p = 1; p <= kPaginas; ++p)
    Frame1_[static_cast<size_t>(p)]->TitularMarco(0, titulos.Pagina[p]);
  Frame1_[4]->TitularMarco(1, titulos.Leyenda);
  Frame1_[5]->TitularMarco(1, titulos.NumeracionPaginas);
  Frame1_[6]->TitularMarco(1, titulos.Ordenacion);
}
