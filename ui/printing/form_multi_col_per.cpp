/*
 * A dialog that sets up one collection per student: the student list file, the target folder (a
 * parent plus a new folder name made from the current time) and the problems to use from the open
 * collection. The constructor loads the list path from the settings or a default file, lists every
 * problem selected, and starts a 200 ms timer that enables Create and shows hints. Command2_Click
 * runs the folder chooser in mode 1 through mostrar_buscador and keeps the old folder when it is
 * refused. CmdOK_Click records the chosen problems, reads and checks the list, asks about alike
 * names and long lists, then stores the list in PorAlumno(), sets CarpetaAceptada and accepts;
 * done saves the list path.
 */
#include "ui/printing/form_multi_col_per.h"

#include <QDateTime>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>

#include "core/collection/collection_state.h"
#include "core/collection/student_list.h"
#include "core/program/collection_io.h"
#include "core/program_state.h"
#include "core/texts/common_texts.h"
#include "platform/cp1252.h"
#include "platform/files.h"
#include "platform/qt/file_dialogs.h"
#include "platform/qt/fixed_dialog.h"
#include "platform/qt/qt_text.h"
#include "platform/runtime.h"
#include "platform/services.h"
#include "ui/main/main_settings.h"
#include "ui/printing/form_busca_carpeta.h"
#include "ui/printing/print_settings.h"
#include "ui/startup/picture_button.h"

namespace {

constexpr int kAncho = 698, kAlto = 531;  // client area of the 704 x 561 window
// The buttons sit inside the band at y = H - 44 = 487.
constexpr int kAltoBanda = 55;
constexpr ClaveAjuste kArchivoLista{"Alumnos", "ListFile"};

std::string Texto(const char* clave) {
  return IdiomaPRI().GetL_win(clave);
}

QFont Arial(double puntos, bool negrita = false, bool cursiva = false) {
  QFont f(QStringLiteral("Arial"));
  f.setPointSizeF(puntos);
  f.setBold(negrita);
  f.setItalic(cursiva);
  return f;
}

// A wrapped, top-left-aligned label, used for every caption.
QLabel* Etiqueta(QWidget* padre, int x, int y, int ancho, int alto) {
  auto* l = new QLabel(padre);
  l->setGeometry(x, y, ancho, alto);
  l->setWordWrap(true);
  l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return l;
}

// A sunken grey 523 x 38 box that shows a path; the text can be selected but not edited.
QLabel* Casilla(QWidget* padre, int x, int y) {
  QLabel* l = Etiqueta(padre, x, y, 523, 38);
  l->setFont(Arial(11));
  l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  l->setAutoFillBackground(true);
  QPalette pal = l->palette();
  pal.setColor(QPalette::Window, QColor(232, 232, 232));
  l->setPalette(pal);
  l->setFrameShape(QFrame::Panel);
  l->setFrameShadow(QFrame::Sunken);
  l->setTextInteractionFlags(Qt::TextSelectableByMouse);
  return l;
}

QString RutaQ(const std::filesystem::path& ruta) {
  return QString::fromStdString(ruta.string());
}

// Asks whether to go on when two or more students would print alike, naming
// them as typed and as they would print; true to go on (or when none do).
bool PreguntarNombresIguales(const std::vector<std::string>& nombres,
                             const std::vector<NombreCambiado>& cambiados) {
  // Each group holds the indices of names that would print alike. With no groups the function
  // returns true without asking.
  const std::vector<std::vector<size_t>> grupos = NombresIguales(nombres);
  if (grupos.empty()) return true;
  // Gives the name as typed when LeerListaAlumnos recorded a change for that index, and otherwise
  // the name as read.
  const auto tecleado = [&](size_t i) {
    for (const NombreCambiado& c : cambiados)
      if (c.indice == i) return c.tecleado;
    return cp1252::ToUtf8(nombres[i]);
  };
  std::string pregunta = Texto("StudentNamesAlike");
  if (pregunta.empty())
    pregunta =
        "These students would get sheets that bear the same name (as typed, then as printed):";
  std::string texto = cp1252::ToUtf8(pregunta);
  for (const std::vector<size_t>& grupo : grupos) {
    texto += "\r\n    ";
    for (size_t k = 0; k < grupo.size(); ++k) texto += (k ? ", " : "") + tecleado(grupo[k]);
    // The printed form is the group's first name cut to kMaxNombreCabecera.
    texto += " \xE2\x86\x92 " +  // U+2192, a right arrow
             cp1252::ToUtf8(nombres[grupo.front()].substr(0, kMaxNombreCabecera));
  }
  texto += cp1252::ToUtf8("\r\n\r\n" + Texto("DoYouContinue"));
  // Only Yes goes on.
  return ShowMessageUtf8(texto, MsgIcon::Question, MsgButtons::YesNo) == MsgAnswer::Yes;
}

}  // namespace

FormMultiColPer::FormMultiColPer(QWidget* parent) : QDialog(parent) {
  BordeDialogoFijo(*this, kAncho, kAlto);
  setModal(true);
  setFont(Arial(10));
  const int W = kAncho, H = kAlto;

  Label1_[0] = Etiqueta(this, 21, 15, 589 + 60, 40);
  // Rows go at y 56, 76, 96 and 116; the last one is 38 high for two lines.
  for (int i = 1; i <= 4; ++i)
    Label1_[static_cast<size_t>(i)] = Etiqueta(this, 32, 36 + 20 * i, 640, i == 4 ? 38 : 20);
  Label1_[5] = Etiqueta(this, 25, 164, 520, 20);
  Label1_[5]->setFont(Arial(10, true));
  Label1_[5]->setStyleSheet(QStringLiteral("color: rgb(64, 64, 64)"));
  LblALUMFILE_ = Casilla(this, 25, 185);
  Command1_ = new QPushButton(this);
  Command1_->setGeometry(557, 185, 111, 27);
  Label1_[6] = Etiqueta(this, 25, 236, 520, 20);
  Label1_[6]->setFont(Arial(10, true));
  Label1_[6]->setStyleSheet(QStringLiteral("color: rgb(64, 64, 64)"));
  LblFOLDER_ = Casilla(this, 25, 258);
  Command2_ = new QPushButton(this);
  Command2_->setGeometry(557, 258, 111, 27);
  // Created empty and hidden so that every index from 0 to 10 holds a label.
  Label1_[7] = Etiqueta(this, 0, 0, 0, 0);
  Label1_[7]->hide();
  Label1_[8] = Etiqueta(this, 25, 315, 576, 20);
  List1_ = new QListWidget(this);
  List1_->setGeometry(27, 341, 188, 112);
  // In MultiSelection mode each click toggles a row without clearing the others.
  List1_->setSelectionMode(QAbstractItemView::MultiSelection);
  List1_->setStyleSheet(QStringLiteral("QListWidget { background: rgb(232, 232, 232); }"));
  for (int i : {9, 10}) {
    QLabel* l = Etiqueta(this, 225, i == 9 ? 354 : 372, 448, 18);
    l->setFont(Arial(10, true, true));
    l->setStyleSheet(QStringLiteral("color: rgb(128, 128, 128)"));
    l->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    Label1_[static_cast<size_t>(i)] = l;
  }
  Lbl_SEL_ = Etiqueta(this, 235, 408, 200, 18);
  for (int i = 0; i < 3; ++i) {
    auto* b = new QPushButton(this);
    // The buttons go at x 234, 335 and 436.
    b->setGeometry(234 + 101 * i, 427, 93, 23);
    // Not auto-default, so Enter clicks none of them; keyPressEvent also swallows Enter.
    b->setAutoDefault(false);
    connect(b, &QPushButton::clicked, this, [this, i] { Cmd_SEL_Click(i); });
    Cmd_SEL_[static_cast<size_t>(i)] = b;
  }
  for (QPushButton* b : {Command1_, Command2_}) b->setAutoDefault(false);
  connect(Command1_, &QPushButton::clicked, this, [this] { Command1_Click(); });
  connect(Command2_, &QPushButton::clicked, this, [this] { Command2_Click(); });
  for (int i = 0; i < 2; ++i) {
    auto* b = new BotonImagen(this);
    // Create goes at x 378 and Cancel at 538, both at y 487.
    b->colocar(i == 0 ? W - 320 : W - 160, H - 44);
    Label3_[static_cast<size_t>(i)] = b;
  }
  Label3_[0]->al_pulsar = [this] {
    if (crear_habilitado_) CmdOK_Click();
  };
  Label3_[1]->al_pulsar = [this] { CmdCancel_Click(); };
  // Replaceable; by default it shows FormBuscaCarpeta modally, which reads the ModoBuscaCarpeta
  // value that Command2_Click sets.
  mostrar_buscador = [this] {
    FormBuscaCarpeta buscador(this);
    buscador.exec();
  };

  IdiomaPRI().LoadIdioma("PRI");
  SetLanguage();

  ColeccionesPorAlumno& pa = PorAlumno();
  pa.ArchivoAlumnos = cp1252::ToUtf8(LeerAjuste(kArchivoLista, ""));
  // Without a saved path, it uses the default file name from the language texts in the program
  // folder, provided that name is not empty, does not start with '.', and the file exists.
  if (pa.ArchivoAlumnos.empty()) {
    const std::string defecto = Texto("StudentListDef_FileName");
    const std::filesystem::path ruta = Programa().CarpetaPrograma / cp1252::ToUtf8(defecto);
    if (!defecto.empty() && defecto.front() != '.' && files::FileExists(ruta))
      pa.ArchivoAlumnos = ruta;
  }
  LblALUMFILE_->setText(RutaQ(pa.ArchivoAlumnos));

  // The new folder goes where the last one went, else into the documents
  // folder (the home folder on an account without one).
  AjustesImpresion& a = Impresion();
  if (a.CarpetaColecciones.empty()) a.CarpetaColecciones = CarpetaDocumentos();
  const QDateTime ahora = QDateTime::currentDateTime();
  // The new folder's name comes from the current date and time.
  Resultados().NombreCarpetaNueva =
      NombreCarpetaFecha(ahora.date().year(), ahora.date().month(), ahora.date().day(),
                         ahora.time().hour(), ahora.time().minute(), ahora.time().second());
  Resultados().CarpetaAceptada = false;
  MostrarCarpeta();

  const TCabecera& c = Coleccion().Cabecera;
  // One row per problem: prefix, number, then suffix. With ProIni 5 and NProb 3 the numbers are 5,
  // 6 and 7.
  for (int i = 1; i <= c.NProb; ++i)
    List1_->addItem(ToQString(c.ProPre + rt::NumTextTrim(c.ProIni + i - 1) + c.ProSuf));
  List1_->selectAll();

  connect(&Timer1_, &QTimer::timeout, this, [this] { Timer1_Timer(); });
  Timer1_.start(200);
  // Run once now so the button and hints are right before the first tick.
  Timer1_Timer();
}

FormMultiColPer::~FormMultiColPer() = default;

// Every keyed caption is written, so without the language file they are
// empty; the captions from the main window's texts are kept.
void FormMultiColPer::SetLanguage() {
  const TextosComunes& c = Comunes();
  setWindowTitle(ToQString(c.TxtFile_MultiWS));
  const char* instrucciones[5] = {"Instruction0", "Instruction1", "Instruction2", "Instruction3",
                                  "Instruction4"};
  for (int i = 0; i < 5; ++i)
    Label1_[static_cast<size_t>(i)]->setText(ToQString(Texto(instrucciones[i])));
  Label1_[5]->setText(ToQString(Texto("StudentList")));
  Command1_->setText(ToQString(Texto("Search")));
  Label1_[6]->setText(ToQString(Texto("TargetFolder")));
  Command2_->setText(ToQString(Texto("Change")));
  Label1_[8]->setText(ToQString(Texto("Instruction5")));
  Lbl_SEL_->setText(ToQString(Texto("Select")));
  const char* seleccion[3] = {"All_prob", "None_prob", "Invert_Sel"};
  for (int i = 0; i < 3; ++i)
    Cmd_SEL_[static_cast<size_t>(i)]->setText(ToQString(Texto(seleccion[i])));
  Label3_[0]->setCaption(ToQString(c.TxtBut_OK));
  Label3_[1]->setCaption(ToQString(c.TxtBut_Cancel));
}

void FormMultiColPer::MostrarCarpeta() {
  LblFOLDER_->setText(
      RutaQ(Impresion().CarpetaColecciones / cp1252::ToUtf8(Resultados().NombreCarpetaNueva)));
}

void FormMultiColPer::CmdOK_Click() {
  ColeccionesPorAlumno& pa = PorAlumno();
  // ProblemaElegido counts from 1, so row k sets entry k + 1. It is cleared first, and rows past
  // kMaxProblemasElegibles are not recorded.
  pa.ProblemaElegido.fill(false);
  for (int k = 0; k < List1_->count() && k < kMaxProblemasElegibles; ++k)
    pa.ProblemaElegido[static_cast<size_t>(k + 1)] = List1_->item(k)->isSelected();
  // The path is taken from the label, which Command1_Click and the constructor keep up to date.
  pa.ArchivoAlumnos = LblALUMFILE_->text().toStdString();
  if (pa.ArchivoAlumnos.empty()) {
    ShowMessage(Texto("Error_NoStudentsFile"), MsgIcon::Exclamation);
    return;
  }
  std::vector<NombreCambiado> cambiados;
  const std::vector<std::string> nombres =
      LeerListaAlumnos(files::ReadWholeFile(pa.ArchivoAlumnos).value_or(std::string()), &cambiados);
  if (nombres.empty()) {
    ShowMessage(Texto("Error_InvalidStudentsFile"), MsgIcon::Exclamation);
    return;
  }
  // Two students whose sheets would bear the same name: the teacher may
  // still mend the list first.
  if (!PreguntarNombresIguales(nombres, cambiados)) return;
  // A long list asks first, saying how many collections will be written.
  if (nombres.size() > kMaxAlumnosSinPreguntar &&
      ShowMessage(rt::Replace(Texto("VeryLargeStudentFile"), "%N%",
                              rt::NumTextTrim(static_cast<double>(nombres.size()))) +
                      "\r\n" + Texto("DoYouContinue"),
                  MsgIcon::Question, MsgButtons::YesNo) != MsgAnswer::Yes)
    return;
  // Stored only after every question has been answered Yes.
  pa.ListaAlumnos = nombres;
  pa.AlumnosCambiados = cambiados;
  Resultados().CarpetaAceptada = true;
  accept();
}

void FormMultiColPer::CmdCancel_Click() {
  // A cancel leaves no student list for the run.
  PorAlumno().ListaAlumnos.clear();
  PorAlumno().AlumnosCambiados.clear();
  Resultados().CarpetaAceptada = false;
  reject();
}

void FormMultiColPer::Command1_Click() {
  ColeccionesPorAlumno& pa = PorAlumno();
  const std::string filtro =
      Texto("TextFiles") + "  (*.txt)|*.txt|" + Comunes().TxtAllFiles + "  (*.*)|*.*";
  const std::filesystem::path elegido =
      DialogoAbrir(filtro, Comunes().TxtFile_Open,
                   pa.ArchivoAlumnos.empty() ? CarpetaDocumentos()
                                             : CarpetaExistente(pa.ArchivoAlumnos.parent_path()),
                   this);
  if (elegido.empty()) return;
  pa.ArchivoAlumnos = elegido;
  LblALUMFILE_->setText(RutaQ(elegido));
}

void FormMultiColPer::Command2_Click() {
  AjustesImpresion& a = Impresion();
  ResultadosDialogo& r = Resultados();
  // Kept so that a refused or cancelled choice restores it.
  const std::filesystem::path antes = a.CarpetaColecciones;
  r.ModoBuscaCarpeta = 1;
  mostrar_buscador();
  // Read before it is cleared, since the chooser's OK sets it.
  const bool aceptada = r.CarpetaAceptada;
  // Only Create accepts this window.
  r.CarpetaAceptada = false;
  if (!aceptada) {
    a.CarpetaColecciones = antes;
    return;
  }
  const std::filesystem::path destino = a.CarpetaColecciones / cp1252::ToUtf8(r.NombreCarpetaNueva);
  std::error_code ec;
  // An entry of the new folder's name already in the chosen parent shows the full path and
  // restores the previous folder.
  if (std::filesystem::exists(std::filesystem::symlink_status(destino, ec))) {
    ShowMessage(Comunes().TxtTargetFolderAlreadyExits + "\r\n" + cp1252::FromUtf8(destino.string()),
                MsgIcon::Exclamation);
    a.CarpetaColecciones = antes;
    return;
  }
  MostrarCarpeta();
}

void FormMultiColPer::Cmd_SEL_Click(int indice) {
  // Hidden while the rows change and shown again afterwards.
  List1_->hide();
  for (int i = 0; i < List1_->count(); ++i) {
    QListWidgetItem* fila = List1_->item(i);
    // 0 selects all rows, 1 selects none, and 2 inverts the selection.
    fila->setSelected(indice == 0 ? true : indice == 1 ? false : !fila->isSelected());
  }
  List1_->show();
}

void FormMultiColPer::Timer1_Timer() {
  // Create is enabled only when both path labels have text; setEnabled is called only when that
  // state changes.
  const bool habilitar = !LblFOLDER_->text().isEmpty() && !LblALUMFILE_->text().isEmpty();
  if (habilitar != crear_habilitado_) {
    crear_habilitado_ = habilitar;
    Label3_[0]->setEnabled(habilitar);
  }
  int marcadas = 0;
  for (int i = 0; i < List1_->count(); ++i) marcadas += List1_->item(i)->isSelected() ? 1 : 0;
  std::string l9, l10;
  // The hint shows one text when every row is selected and another when none is, including an
  // empty list. A mixed selection clears it.
  if (List1_->count() > 0 && marcadas == List1_->count()) {
    l9 = Texto("ModifyAllProb1");
    l10 = Texto("ModifyAllProb2");
  } else if (marcadas == 0) {
    l9 = Texto("ModifyNoneProb1");
    l10 = Texto("ModifyNoneProb2");
  }
  Label1_[9]->setText(ToQString(l9));
  Label1_[10]->setText(ToQString(l10));
}

void FormMultiColPer::done(int r) {
  Timer1_.stop();
  // Saved on every close, including a cancel, so a list file chosen with Search is offered again.
  GuardarAjuste(kArchivoLista, cp1252::FromUtf8(PorAlumno().ArchivoAlumnos.string()));
  QDialog::done(r);
}

void FormMultiColPer::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape) {
    CmdCancel_Click();
    return;
  }
  // Enter is ignored; only the Create button accepts.
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) return;
  QDialog::keyPressEvent(e);
}

void FormMultiColPer::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), QColor(244, 244, 246));
  p.setPen(QColor(192, 192, 192));
  p.setBrush(Qt::white);
  // Four white panels, each given as a top and a height, all 671 wide from x 13.
  const int areas[4][2] = {{9, 151}, {159, 74}, {232, 74}, {305, 166}};
  for (const auto& a : areas) p.drawRect(13, a[0], 671, a[1]);
  p.setPen(QColor(64, 64, 144));
  p.setBrush(QColor(226, 234, 255));
  p.drawRect(-1, height() - kAltoBanda, width() + 1, kAltoBanda);
}
