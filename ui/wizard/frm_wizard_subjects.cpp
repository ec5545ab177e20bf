// The educational system and subject page: the system list, the grid of
// subject pictures with its scroll bar, the window's keys and the wheel.
#include <QApplication>
#include <QPixmap>

#include "core/modules/catalogue.h"
#include "core/modules/educational_system.h"
#include "core/modules/module_registry.h"
#include "core/program_state.h"
#include "platform/qt/qt_text.h"
#include "platform/runtime.h"
#include "platform/services.h"
#include "ui/wizard/frm_wizard.h"
#include "ui/wizard/wizard_art.h"
#include "ui/wizard/wizard_settings.h"
#include "ui/wizard/wizard_state.h"
#include "ui/wizard/wizard_subjects.h"

namespace {

constexpr int kAltoFila = 68;        // one row of the grid, pixels
constexpr int kEnVista = 15;         // subjects in view: five rows of three
// With the scroll bar shown, the grid narrows by 21 pixels and the columns move closer together
// (see ColocarAsignatura).
constexpr int kAnchoConBarra = 611;  // the grid's width beside its scroll bar
constexpr int kAnchoSinBarra = 632;

// A subject's picture, fitted into the grid's cell.
QPixmap ImagenCelda(const std::filesystem::path& archivo) {
  QPixmap original;
  // An unreadable file gives a null pixmap. ColocarAsignatura then draws the default art.
  if (!original.load(QString::fromStdString(archivo.string()))) return {};
  if (original.size() == QSize(kAnchoImagenAsignatura, kAltoImagenAsignatura)) return original;
  // Scaling covers the whole cell, keeping proportions. The overflow is cut from the right or
  // bottom, since the copy keeps the top-left corner.
  return original
      .scaled(kAnchoImagenAsignatura, kAltoImagenAsignatura, Qt::KeepAspectRatioByExpanding,
              Qt::SmoothTransformation)
      .copy(0, 0, kAnchoImagenAsignatura, kAltoImagenAsignatura);
}

}  // namespace

std::string FrmWizard::AsignaturaElegida() const {
  // Returns an empty name while nothing is chosen, for example right after Recopilar_Asignaturas
  // sets the index to -1.
  if (LstAsigIndex_ < 0 || LstAsigIndex_ >= static_cast<int>(LstAsig_.size())) return {};
  return NombreDeItem(LstAsig_[static_cast<size_t>(LstAsigIndex_)]);
}

int FrmWizard::ValorVScroll3() const {
  // The bar runs from 0 up, but the code works with the negated value, from 0 down to
  // maximoVScroll3_. A bar at 2 reads as -2.
  return -VScroll3_->value();
}

void FrmWizard::PonerValorVScroll3(int valor) {
  VScroll3_->setValue(-valor);
}

void FrmWizard::CmbSYSEDU_Click() {
  if (Asistente().SuprimirEventos) return;
  SetBusyPointer(true);
  DatosSYSEDU& s = SistemaEducativo();
  const int elegida = CmbSYSEDU_->currentIndex();
  std::string archivo;
  // Index 0 stands for no system. archivo stays empty, and SYSEDU_Nombre is cleared below.
  if (elegida > 0) {
    const std::string nombre = FromQString(CmbSYSEDU_->currentText());
    // Names are kept from slot 1. The search stops at the first empty slot and compares names
    // ignoring case.
    for (int i = 1; i <= kMaxSistemas; ++i) {
      const std::string& candidato = s.SYSEDU_Nombres[static_cast<size_t>(i)];
      if (candidato.empty()) break;
      if (rt::UCase(candidato) == rt::UCase(nombre)) {
        archivo = s.SYSEDU_Archivos[static_cast<size_t>(i)];
        break;
      }
    }
  }
  GuardarSistemaEducativo(archivo);
  // Reads the system's subjects and their texts; the catalogue is built
  // again for them.
  ElegirSistemaEducativo(archivo);
  if (elegida <= 0)
    s.SYSEDU_Nombre.clear();
  else
    s.SYSEDU_Nombre = FromQString(CmbSYSEDU_->currentText());
  Recopilar_Asignaturas();
  if (Frame1_[2]->isVisible()) Frame1_[2]->setFocus();
  // After a reload, the first subject is chosen, which also enables Next.
  if (Asistente().NumAsignaturas > 0) ImageASIG_Click(1);
  SetBusyPointer(false);
}

void FrmWizard::Recopilar_Asignaturas() {
  EstadoCatalogo& catalogo = Catalogo();
  // The catalogue is built only when none has been built yet.
  if (catalogo.N_BUILT_CODE == 0) RecopilarCatalogo();
  const std::vector<std::string> nombres = NombresAsignaturas(catalogo);
  LstAsig_ = ListaAsignaturas(nombres, SistemaEducativo());
  LstAsigIndex_ = -1;
  const int n = static_cast<int>(LstAsig_.size());
  Asistente().NumAsignaturas = n;
  // Cells are numbered from 1. Every existing one is hidden; ColocarAsignatura shows the first n
  // again.
  for (int i = 1; i <= kMaxAsignaturasOfrecidas; ++i)
    if (ImageASIG_[static_cast<size_t>(i)]) ImageASIG_[static_cast<size_t>(i)]->setVisible(false);
  ShaSelec_->setVisible(false);
  Label1_[18]->setText(ToQString(textos_.NoSubjectSelec));
  if (n == 0) {
    // Nothing to choose: say why, and keep Next from going on.
    MostrarSinAsignaturas();
    CmdNext_.Enabled = false;
    VScroll3_->setVisible(false);
    return;
  }
  // Next stays off until a subject is chosen by ImageASIG_Click.
  CmdNext_.Enabled = false;
  const bool conBarra = n > kEnVista;
  PicAsig_->resize(conBarra ? kAnchoConBarra : kAnchoSinBarra, PicAsig_->height());
  VScroll3_->setVisible(conBarra);
  Asistente().SuprimirEventos = true;
  // The scroll range in rows. For n = 20, (20 - 13) / 3 = 2.33 becomes 2, stored as -2, so the bar
  // runs 0 to 2. For fewer than 13 subjects, the result is positive and the next line clamps it to
  // 0.
  maximoVScroll3_ = -static_cast<int>(rt::Int((n - 13) / 3.0));
  if (maximoVScroll3_ > 0) maximoVScroll3_ = 0;
  VScroll3_->setRange(0, -maximoVScroll3_);
  VScroll3_->setValue(0);
  Asistente().SuprimirEventos = false;
  PicAsig_->move(0, 0);
  for (int i = 1; i <= n; ++i)
    ColocarAsignatura(i, NombreDeItem(LstAsig_[static_cast<size_t>(i - 1)]));
}

void FrmWizard::MostrarSinAsignaturas() {
  // No module at all, or modules with nothing for the chosen system.
  bool hayModulos = false;
  for (const ModuloRegistrado& m : ModulosTema()) hayModulos = hayModulos || bool(m.Despachador);
  std::string texto = GetL_WIZ(hayModulos ? "NoSubjectsInSystem" : "NoProblemTypesFound");
  if (texto.empty())
    texto = hayModulos ? "Este sistema educativo no ofrece asignaturas con problemas."
                       : "No hay tipos de problemas disponibles.";
  Label1_[18]->setText(ToQString(texto));
}

void FrmWizard::ColocarAsignatura(int i, const std::string& nombre) {
  EtiquetaPulsable*& imagen = ImageASIG_[static_cast<size_t>(i)];
  // A cell is made the first time its slot is needed and reused on later reloads, keeping its
  // handlers for the same index.
  if (!imagen) {
    imagen = new EtiquetaPulsable(PicAsig_);
    imagen->resize(kAnchoImagenAsignatura, kAltoImagenAsignatura);
    imagen->setCursor(Qt::PointingHandCursor);
    imagen->al_bajar = [this, i] { ImageASIG_Click(i); };
    imagen->al_doble = [this, i] { ImageASIG_DblClick(i); };
  }
  const auto archivo = ImagenAsignatura(nombre, SistemaEducativo(), Programa().CarpetaPrograma);
  QPixmap picture;
  if (archivo) picture = ImagenCelda(*archivo);
  if (picture.isNull()) picture = ArteAsignaturaDefecto(ToQString(nombre), devicePixelRatioF());
  imagen->setPixmap(picture);
  imagen->setToolTip(ToQString(nombre));
  // Three to a row, numbered from 1. For example, i = 5 is column 1, row 1: x 216 with the bar or
  // 225 without, y 83.
  const int c = (i - 1) % 3, r = (i - 1) / 3;
  const bool conBarra = Asistente().NumAsignaturas > kEnVista;
  imagen->move(conBarra ? 196 * c + 20 : 200 * c + 25, kAltoFila * r + 15);
  imagen->setVisible(true);
  imagen->raise();
}

void FrmWizard::ImageASIG_Click(int indice) {
  const int n = Asistente().NumAsignaturas;
  if (indice < 1 || indice > n) return;
  CmdNext_.Enabled = true;
  LstAsigIndex_ = indice - 1;
  const EtiquetaPulsable& imagen = *ImageASIG_[static_cast<size_t>(indice)];
  // The selection frame sits 7 pixels up and left of the picture and is lowered behind the
  // pictures.
  ShaSelec_->move(imagen.x() - 7, imagen.y() - 7);
  ShaSelec_->setVisible(true);
  ShaSelec_->lower();
  Label1_[18]->setText(ToQString(AsignaturaElegida()));
  if (n > kEnVista) {
    const int v = ValorVScroll3();
    // At value v, rows |v| to |v| + 4 are in view. For v = -2, subjects 7 to 21 are visible.
    // Scrolling one row is enough, since the keys move at most one row at a time.
    const int primera = 3 * std::abs(v) + 1, ultima = 3 * std::abs(v) + kEnVista;
    if (indice < primera)
      PonerValorVScroll3(v + 1);
    else if (indice > ultima)
      PonerValorVScroll3(v - 1);
  }
}

void FrmWizard::ImageASIG_DblClick(int indice) {
  if (indice < 1 || indice > Asistente().NumAsignaturas) return;
  ImageASIG_Click(indice);  // the press before it has chosen it already, as a rule
  CmdNext_Click();
}

void FrmWizard::VScroll3_Change() {
  // The value is 0 or negative, so the grid moves up 68 pixels for each row scrolled.
  PicAsig_->move(0, kAltoFila * ValorVScroll3());
}

void FrmWizard::Form_KeyDown(int& tecla, int /*mayus*/) {
  if (tecla == Qt::Key_Escape) {
    // Setting tecla to 0 tells the caller the key was used.
    tecla = 0;
    CmdCancel_Click();
    return;
  }
  if (Paso_ == 4) {
    for (int i = 0; i < 2; ++i)
      if (QApplication::focusWidget() == TxCan_[static_cast<size_t>(i)]) TxCan_KeyDown(i, tecla);
    return;
  }
  if (Paso_ == 7) {
    const std::array<QWidget*, 4> cajas = {TxtPRETIT_, TxTITULOCaja_, TxtPOSTI1_, TxtPOSTI2_};
    for (int i = 0; i < 4; ++i)
      if (QApplication::focusWidget() == cajas[static_cast<size_t>(i)]) {
        Titulo_KeyDown(i, tecla);  // the key goes on to the box
        break;
      }
    return;
  }
  if (Paso_ != 2) return;
  if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter || tecla == Qt::Key_Space) {
    tecla = 0;
    if (CmdNext_.Enabled) CmdNext_Click();
    return;
  }
  const int n = Asistente().NumAsignaturas;
  const int cur = LstAsigIndex_ + 1;
  int nuevo = -1;
  switch (tecla) {
    case Qt::Key_Right:
      nuevo = std::min(cur + 1, n);
      break;
    case Qt::Key_Left:
      nuevo = std::max(cur - 1, 1);
      break;
    case Qt::Key_Down:
    case Qt::Key_PageDown:
      // Down keeps the choice when no row lies below. For example, with n = 14 and cur = 13, 16 >
      // 14, so it stays at 13.
      nuevo = cur + 3 > n ? cur : cur + 3;
      break;
    case Qt::Key_Up:
    case Qt::Key_PageUp:
      nuevo = cur - 3 < 1 ? cur : cur - 3;
      break;
    case Qt::Key_Home:
      // With fewer subjects than kEnVista there is no bar to move.
      if (n >= kEnVista) PonerValorVScroll3(0);
      nuevo = 1;
      break;
    case Qt::Key_End:
      if (n >= kEnVista) PonerValorVScroll3(maximoVScroll3_);
      nuevo = n;
      break;
    default:
      break;
  }
  if (nuevo >= 1) ImageASIG_Click(nuevo);
  // No key reaches the page's controls: the system is chosen with the mouse.
  tecla = 0;
}

void FrmWizard::MouseWheel(int32_t /*teclas*/, int32_t giro, int32_t /*x*/, int32_t /*y*/) {
  if (Paso_ == 4) {
    // One small step of the tree's bar.
    ArbolVista& arbol = *Picture1_;
    if (arbol.VScroll1().isHidden()) return;
    const int v = arbol.ValorV();
    // The tree's values also run from 0 down to its negative MaximoV. A positive turn moves toward
    // 0, that is up.
    arbol.PonerValorV(giro > 0 ? std::min(v + 1, 0) : std::max(v - 1, arbol.MaximoV()));
    return;
  }
  if (Paso_ != 2 || VScroll3_->isHidden()) return;
  // The window's value runs from 0 down to its negative maximum.
  int v = ValorVScroll3();
  // A positive turn scrolls up one row, stopping at 0. A negative turn scrolls down, stopping at
  // maximoVScroll3_.
  if (giro > 0)
    v = std::min(v + 1, 0);
  else
    v = std::max(v - 1, maximoVScroll3_);
  PonerValorVScroll3(v);
}
