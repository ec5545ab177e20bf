/*
 * The folder chooser dialog. The constructor lays out mode 0 or mode 1 from
 * Resultados().ModoBuscaCarpeta, fills the drive combo from the mounted volumes, and starts at the
 * folder saved last time. PonerRuta sets ruta_ and then has Dir1_Change rebuild the folder list,
 * the new-folder path label and the collection list. Activating a row, or pressing Enter in the
 * list, moves into that folder. CmdOK_Click checks the folder for the current mode, writes
 * Impresion().CarpetaColecciones and Resultados().CarpetaAceptada, saves the folder and accepts;
 * CarpetaAceptada is cleared at construction and at the start of OK, so it ends true only after an
 * accepted OK.
 */
#include "ui/printing/form_busca_carpeta.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QStorageInfo>
#include <QStyle>

#include "core/texts/common_texts.h"
#include "platform/cp1252.h"
#include "platform/files.h"
#include "platform/qt/fixed_dialog.h"
#include "platform/qt/frame_painter.h"
#include "platform/qt/qt_text.h"
#include "platform/runtime.h"
#include "platform/services.h"
#include "ui/main/main_settings.h"
#include "ui/printing/print_settings.h"
#include "ui/startup/picture_button.h"

namespace {

// Used by BordeDialogoFijo and by the layout below. For example, in mode 1 the combo is W - 96 =
// 657 pixels wide.
constexpr int kAncho = 753, kAlto = 425;  // client area of the 769 x 464 window
// Height of the blue band painted at the bottom. The buttons sit inside it at y = 425 - 73 + 1 +
// 20 = 373.
constexpr int kAltoBanda = 73;
// Stored in Windows-1252 and converted with ToUtf8 when read.
constexpr ClaveAjuste kCarpetaGuardada{"Colfolder", "path"};
// Each folder row keeps its full path under this role, and EntrarEn reads it back.
constexpr int kRolRuta = Qt::UserRole;

std::string Texto(const char* clave) {
  return IdiomaSEF().GetL_win(clave);
}

QFont Arial(double puntos) {
  QFont f(QStringLiteral("Arial"));
  f.setPointSizeF(puntos);
  return f;
}

QString TextoRutaQ(const std::filesystem::path& ruta) {
  return QString::fromStdString(ruta.string());
}

}  // namespace

FormBuscaCarpeta::FormBuscaCarpeta(QWidget* parent)
    : QDialog(parent), modo_(Resultados().ModoBuscaCarpeta == 1 ? 1 : 0) {
  BordeDialogoFijo(*this, kAncho, kAlto);
  setModal(true);
  setWindowTitle(QStringLiteral("Seleccionar carpeta de colecciones guardadas"));
  const int W = kAncho, H = kAlto;

  // These frames are only painted, in paintEvent. Mode 1 uses just the first one, widened to W -
  // 72 = 681.
  Shape1_[0] = QRect(36, 53, modo_ == 1 ? W - 72 : 318, H - 150);
  Shape1_[1] = QRect(412, 53, 318, H - 150);
  Drive1_ = new QComboBox(this);
  Drive1_->setFont(Arial(10));
  Drive1_->setGeometry(48, 66, modo_ == 1 ? W - 96 : 291, 26);
  Dir1_ = new QListWidget(this);
  Dir1_->setFont(Arial(10));
  Dir1_->setGeometry(48, 101, modo_ == 1 ? W - 96 : 291, modo_ == 1 ? 186 : 220);
  // A long path keeps its end, the folder the list is in.
  Dir1_->setTextElideMode(Qt::ElideLeft);
  List1_ = new QListWidget(this);
  List1_->setFont(Arial(10));
  List1_->setGeometry(425, 66, 289, 228);
  List1_->setSelectionMode(QAbstractItemView::NoSelection);
  Label6_ = new QLabel(QStringLiteral("0 archivos"), this);
  Label6_->setFont(Arial(9));
  Label6_->setGeometry(427, 309, 296, 24);
  Label1_ = new QLabel(QStringLiteral("Nueva carpeta en:"), this);
  Label1_->setFont(Arial(10));
  Label1_->setGeometry(49, 293, 289, 18);
  Label2_ = new QLabel(QStringLiteral("----"), this);
  Label2_->setFont(Arial(10));
  Label2_->setGeometry(49, 314, 670, 18);
  for (int i = 0; i < 2; ++i) {
    Label3_[i] = new BotonImagen(this);
    Label3_[i]->setCaption(i == 0 ? QStringLiteral("Aceptar") : QStringLiteral("Cancelar"));
    // The buttons go at x 427 and 597, with y = 373.
    Label3_[i]->colocar(i == 0 ? 427 : 597, H - kAltoBanda + 1 + 20);
  }
  // OK checks ok_habilitado_ itself because Drive1_Change clears it for a drive that cannot be
  // read.
  Label3_[0]->al_pulsar = [this] {
    if (ok_habilitado_) CmdOK_Click();
  };
  Label3_[1]->al_pulsar = [this] { CmdCancel_Click(); };
  if (modo_ == 1) {
    List1_->hide();
    Label6_->hide();
  } else {
    Label1_->hide();
    Label2_->hide();
  }

  // If the language file does not load, SetLanguage leaves the Spanish captions set above.
  IdiomaSEF().LoadIdioma("SEF");
  SetLanguage();
  // Cleared here so that any close other than an accepted OK leaves it false.
  Resultados().CarpetaAceptada = false;

  connect(Dir1_, &QListWidget::itemActivated, this,
          [this](QListWidgetItem* fila) { EntrarEn(Dir1_->row(fila)); });
  // The drives: the mounted volumes that can be read, the root first.
  QStringList raices;
  // Volumes that are invalid or not ready are skipped, and a root path already listed is not added
  // twice.
  for (const QStorageInfo& v : QStorageInfo::mountedVolumes()) {
    if (!v.isValid() || !v.isReady() || raices.contains(v.rootPath())) continue;
    raices << v.rootPath();
  }
  // "/" is always present, so the combo is never empty.
  if (!raices.contains(QStringLiteral("/"))) raices << QStringLiteral("/");
  raices.sort();
  for (const QString& r : raices) Drive1_->addItem(r, r);
  connect(Drive1_, &QComboBox::activated, this, [this] { Drive1_Change(); });

  // The folder accepted last time, else the teacher's documents folder.
  const std::string guardada = LeerAjuste(kCarpetaGuardada, "");
  std::filesystem::path inicial = CarpetaDocumentos();
  if (!guardada.empty() && files::FolderExists(cp1252::ToUtf8(guardada)))
    inicial = cp1252::ToUtf8(guardada);
  // Picks the drive whose root is the longest string prefix of the starting path, with ties going
  // to the later one. With roots "/" and "/home", "/home/a/Docs" picks "/home".
  int unidad = 0;
  for (int i = 0; i < Drive1_->count(); ++i) {
    const std::string raiz = Drive1_->itemData(i).toString().toStdString();
    if (inicial.string().rfind(raiz, 0) == 0 &&
        raiz.size() >= Drive1_->itemData(unidad).toString().toStdString().size())
      unidad = i;
  }
  // Only the combo is set to that drive; the list starts at the saved folder itself, not at the
  // drive root.
  Drive1_->setCurrentIndex(unidad);
  PonerRuta(inicial);
}

FormBuscaCarpeta::~FormBuscaCarpeta() = default;

void FormBuscaCarpeta::SetLanguage() {
  if (!IdiomaSEF().IdiomaCargado()) return;
  const TextosComunes& c = Comunes();
  // In mode 1 the title names the folder that will be created.
  if (modo_ == 1)
    setWindowTitle(
        ToQString(Texto("Select_place_New_Folder") + " " + Resultados().NombreCarpetaNueva));
  else
    setWindowTitle(ToQString(Texto("Open_WKS_folder")));
  Label1_->setText(ToQString(Texto("New_folder")));
  Label6_->setText(ToQString(Texto("No_WS_files")));
  // An empty common text keeps the Spanish caption.
  if (!c.TxtBut_OK.empty()) Label3_[0]->setCaption(ToQString(c.TxtBut_OK));
  if (!c.TxtBut_Cancel.empty()) Label3_[1]->setCaption(ToQString(c.TxtBut_Cancel));
}

void FormBuscaCarpeta::Drive1_Change() {
  const std::filesystem::path raiz = Drive1_->currentData().toString().toStdString();
  std::error_code ec;
  // Opening an iterator tests whether the root can be read. If it cannot, the list is hidden and
  // OK is disabled through both the flag and the button, and ruta_ keeps its old value.
  std::filesystem::directory_iterator prueba(raiz, ec);
  ok_habilitado_ = !ec;
  Dir1_->setVisible(!ec);
  Label3_[0]->setEnabled(!ec);
  if (!ec) PonerRuta(raiz);
}

void FormBuscaCarpeta::PonerRuta(const std::filesystem::path& ruta) {
  std::error_code ec;
  // weakly_canonical resolves ".." and links in the part that exists. On an error or an empty
  // result the path is kept as given.
  std::filesystem::path limpia = std::filesystem::weakly_canonical(ruta, ec);
  if (ec || limpia.empty()) limpia = ruta;
  ruta_ = limpia;
  Dir1_Change();
}

// The folder list: the folder itself, its parent, then its folders.
void FormBuscaCarpeta::Dir1_Change() {
  Dir1_->clear();
  const QIcon icono = style()->standardIcon(QStyle::SP_DirOpenIcon);
  // Row 0 is the current folder, shown as a full path in bold; EntrarEn ignores that row.
  auto* actual = new QListWidgetItem(icono, TextoRutaQ(ruta_), Dir1_);
  actual->setData(kRolRuta, TextoRutaQ(ruta_));
  QFont negrita = Dir1_->font();
  negrita.setBold(true);
  actual->setFont(negrita);
  // For "/", parent_path() equals the path itself, so the root gets no ".." row.
  if (ruta_.has_parent_path() && ruta_.parent_path() != ruta_) {
    auto* arriba = new QListWidgetItem(style()->standardIcon(QStyle::SP_FileDialogToParent),
                                       QStringLiteral(".."), Dir1_);
    arriba->setData(kRolRuta, TextoRutaQ(ruta_.parent_path()));
  }
  std::vector<std::filesystem::path> carpetas;
  std::error_code ec;
  std::filesystem::directory_iterator it(ruta_, ec);
  // increment(ec) ends the loop on a read error instead of throwing. Hidden names starting with
  // '.' are skipped, and so are entries whose is_directory check fails.
  for (; !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
    const std::string nombre = it->path().filename().string();
    std::error_code ec2;
    if (nombre.empty() || nombre.front() == '.' || !it->is_directory(ec2)) continue;
    carpetas.push_back(it->path());
  }
  // Sorted by name, ignoring case, through QString comparison.
  std::sort(carpetas.begin(), carpetas.end(), [](const auto& a, const auto& b) {
    return QString::fromStdString(a.filename().string())
               .compare(QString::fromStdString(b.filename().string()), Qt::CaseInsensitive) < 0;
  });
  const QIcon cerrada = style()->standardIcon(QStyle::SP_DirIcon);
  for (const auto& c : carpetas) {
    auto* fila =
        new QListWidgetItem(cerrada, QStringLiteral("    ") + TextoRutaQ(c.filename()), Dir1_);
    fila->setData(kRolRuta, TextoRutaQ(c));
  }
  Dir1_->setCurrentRow(0);

  // Label2_ shows where mode 1 would create the new folder.
  Label2_->setText(TextoRutaQ(ruta_ / cp1252::ToUtf8(Resultados().NombreCarpetaNueva)));
  List1_->clear();
  const std::vector<std::string> nombres = ListarColecciones(ruta_);
  for (const std::string& n : nombres) List1_->addItem(ToQString(n));
  // No files gives No_WS_files. One file gives One_WS_file. More files give Count_WS_files with
  // %N% replaced, so 3 files reads "3 collection files" when the English fallback is used.
  std::string cuenta = Texto(nombres.size() == 1 ? "One_WS_file" : "Count_WS_files");
  if (cuenta.empty()) cuenta = nombres.size() == 1 ? "1 collection file" : "%N% collection files";
  Label6_->setText(ToQString(nombres.empty()
                                 ? Texto("No_WS_files")
                                 : rt::Replace(cuenta, "%N%", std::to_string(nombres.size()))));
}

void FormBuscaCarpeta::EntrarEn(int fila) {
  // Row 0 is the folder already shown, and -1 means no current row.
  if (fila <= 0) return;
  PonerRuta(Dir1_->item(fila)->data(kRolRuta).toString().toStdString());
}

void FormBuscaCarpeta::CmdOK_Click() {
  ResultadosDialogo& r = Resultados();
  AjustesImpresion& a = Impresion();
  const std::filesystem::path candidata = ruta_;
  r.CarpetaAceptada = false;
  // Offered with no files first, in either mode. Mode 0 then offers the folder's list as read now,
  // and refuses the folder when NumArchivosCarpeta comes out as 0.
  OfrecerArchivos(a, {});
  if (modo_ == 0) {
    // The names as listed now: the folder may have changed since it was shown.
    OfrecerArchivos(a, ListarColecciones(candidata));
    if (a.NumArchivosCarpeta == 0) {
      ShowMessage(Texto("Folder_hasnot_COL"), MsgIcon::Exclamation);
      return;
    }
  } else {
    std::error_code ec;
    // symlink_status counts a dangling link as an existing entry. A status error gives a status
    // that exists() reports as false.
    if (std::filesystem::exists(std::filesystem::symlink_status(
            candidata / cp1252::ToUtf8(r.NombreCarpetaNueva), ec))) {
      ShowMessage(Comunes().TxtTargetFolderAlreadyExits, MsgIcon::Exclamation);
      return;
    }
  }
  // Set only after the mode's check passes.
  a.CarpetaColecciones = candidata;
  r.CarpetaAceptada = true;
  // Saved in Windows-1252 and read back by the constructor next time.
  GuardarAjuste(kCarpetaGuardada, cp1252::FromUtf8(candidata.string()));
  accept();
}

void FormBuscaCarpeta::CmdCancel_Click() {
  Resultados().CarpetaAceptada = false;
  // A cancel also leaves no files counted for the folder.
  Impresion().NumArchivosCarpeta = 0;
  reject();
}

void FormBuscaCarpeta::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape) {
    CmdCancel_Click();
    return;
  }
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
    // Enter opens the folder chosen in the list; it never accepts.
    if (Dir1_->hasFocus()) EntrarEn(Dir1_->currentRow());
    return;
  }
  QDialog::keyPressEvent(e);
}

void FormBuscaCarpeta::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), Qt::white);
  p.setPen(QColor(229, 229, 229));
  // Grey lines on every second row over the white fill.
  for (int y = 0; y < height(); y += 2) p.drawLine(0, y, width() - 1, y);
  // Mode 1 draws one frame, mode 0 draws two. Each frame extends 20 pixels left of and 30 pixels
  // above its box.
  for (int i = 0; i < (modo_ == 1 ? 1 : 2); ++i) {
    const QRect& s = Shape1_[i];
    DibujarMarco(p, s.left() - 20, s.top() - 30, s.width() + 42, s.height() + 50,
                 Texto(i == 0 ? "Drive_and_folders" : "Files"), true);
    p.setPen(QColor(192, 192, 192));
    p.setBrush(QColor(232, 232, 232));
    p.drawRect(s);
  }
  p.setPen(QColor(64, 64, 144));
  p.setBrush(QColor(226, 234, 255));
  // The band starts at x = -1 and runs one pixel wider, so its left and right borders fall outside
  // the window.
  p.drawRect(-1, height() - kAltoBanda, width() + 1, kAltoBanda);
}
