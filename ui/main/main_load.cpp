// The main window's load: texts, program settings, educational systems,
// printers, recent files and the command line, ending in the state without
// a collection.
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QPrinterInfo>
#include <algorithm>

#include "core/collection/picture_folders.h"
#include "core/texts/common_texts.h"
#include "core/modules/educational_system.h"
#include "core/program_state.h"
#include "engine/engine_state.h"
#include "engine/notation.h"
#include "platform/cp1252.h"
#include "platform/qt/page_render.h"
#include "platform/qt/qt_text.h"
#include "platform/services.h"
#include "ui/main/form_main.h"
#include "ui/main/main_settings.h"
#include "ui/main/main_state.h"
#include "ui/main/page_area.h"
#include "ui/main/page_bars.h"
#include "ui/main/page_box.h"
#include "ui/main/scroll_bar.h"
#include "ui/main/tool_bar.h"

namespace {

// Window size at load, in pixels.
constexpr int kAnchoVentana = 1244;
constexpr int kAltoVentana = 747;

ajustes_main::DefectosNotacion DefectosDelIdioma() {
  return {GetL_win("DefaultDecimalSeparator"), GetL_win("DefaultListSeparator"),
          GetL_win("DefaultCurrencySYMBOL"),   GetL_win("DefaultCurrencyNameS"),
          GetL_win("DefaultCurrencyNameP"),    GetL_win("GeomeOptiMirrol_POS_OBJ"),
          GetL_win("GeomeOptiMirrol_POS_IMG"), GetL_win("GeomeOptiMirrol_POS_FOC"),
          GetL_win("GeomeOptiMirrol_POS_RAD"), GetL_win("GeomeOptiLen_POS_OBJ"),
          GetL_win("GeomeOptiLen_POS_IMG"),    GetL_win("GeomeOptiLen_POS_FOC"),
          GetL_win("GeomeOptiLen_POS_RAD")};
}

bool MenorSinMayusculas(const std::string& a, const std::string& b) {
  return cp1252::ToUpper(a) < cp1252::ToUpper(b);
}

// A caption shows a "&" as itself, not as an access key.
QString CaptionLiteral(const std::string& texto) {
  return ToQString(texto).replace('&', QStringLiteral("&&"));
}

}  // namespace

void FormMain::Form_Load(const QStringList& argumentos) {
  resize(kAnchoVentana, kAltoVentana);
  setEnabled(false);
  // Before any collection: the pictures it unpacks or finds in the cache
  // stay while this program runs.
  uso_imagenes_ = UsarCacheImagenes();
  VentanaMain().SplashMostrado = false;
  IdiomaMAI().LoadIdioma("MAI");
  SetLanguage(menus_, textos_);
  LeerAjustesVentana();
  AvisoAjustes_ = ajustes_main::AvisoAjustesIgnorados(
      ajustes_main::LeerNotacion(Notacion(), DefectosDelIdioma()),
      GetL_win("NotationSettingsIgnored", true));
  CargarSistemasEducativos();

  EstadoColeccion& c = Coleccion();
  c.NumBloques = 0;
  c.Cabecera.NProb = 0;
  PaginaHTFC().Zoom = 1.0;
  BotonVisible_.fill(true);
  BotonActivo_.fill(true);
  for (int i = 2; i <= 7; ++i) BotonActivo_[i] = false;
  BotonActivo_[1] = static_cast<bool>(asistente_);
  // The switch's own command puts flag, check mark and tool bar in step.
  VentanaMain().VerBotonesEdicion = !ajustes_main::LeerBotonesEdicion();
  mnu_setup_BotEdic_Click();
  setWindowTitle(ToQString(Programa().TituloApp));
  ColocarVistaInicial();
  MostrarMenu(menus_.mnu_Edicion, false);
  MostrarMenu(menus_.mnu_COLEC, false);
  menus_.mnu_setup_Colecc->setEnabled(false);
  YieldToEvents();

  ComprobarImpresoras();
  c.ArchivoColeccion.clear();
  if (SettingsStore* store = Platform().settings) CargarRecientes(*store, c.ArchivosRecientes);
  MostrarRecientes(c.ArchivosRecientes);
  UltimaCarpeta_ = ajustes_main::LeerUltimaCarpeta();
  ArchivosPendientes_.clear();
  ProcesaCommand(argumentos);
  YieldToEvents();
  setEnabled(true);
  FijarTextoLabelsPicTool();
  WheelHook(*this);
  ComprobarPortapapeles();
  NoColeccion();
  area_->VScroll1().setVisible(false);
}

// The page view as it stands until the first layout: the page box at zoom
// 1 below the tool bar, the right bar hidden until Timer4 shows it.
void FormMain::ColocarVistaInicial() {
  AreaPagina& a = *area_;
  a.Picture1().setGeometry(8, a.tbToolbar1().height() + 5, kAnchoVistaPagina, kAltoVistaPagina);
  a.ColocarSombra(a.Picture1().geometry().translated(2, 2));
  a.HScroll1().move(148, a.HScroll1().y());
  a.Picture3().setVisible(false);
  EstadoVentanaPrevio_ =
      windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen);
  AnchoPendiente_ = true;
  SaltarResize_ = 0;
  Timer4_.start();
}

void FormMain::LeerAjustesVentana() {
  EstadoVentanaMain& v = VentanaMain();
  v.MostrarVentanaInicio = ajustes_main::LeerVentanaInicio();
  if (!v.MostrarVentanaInicio) v.SaltarVentanaInicio = true;
  menus_.mnu_setup_WIN_INI->setChecked(v.MostrarVentanaInicio);
  for (QAction* a : {menus_.mnu_PROGRAMADOR_LISTAASIG, menus_.mnu_PROGRAMADOR_LISTAT_S_SIM,
                     menus_.mnu_PROGRAMADOR_LISTATEMASUB, menus_.mnu_PROGRAMADOR_LIST_LMO,
                     menus_.mnu_PROGRAMADOR_VERIDPROD}) {
    a->setVisible(false);
  }
  const std::string periodo = ajustes_main::LeerPeriodoActualizacion();
  menus_.mnu_Help_Upd_Set_1->setChecked(periodo == "1");
  menus_.mnu_Help_Upd_Set_30->setChecked(periodo == "30");
  menus_.mnu_Help_Upd_Set_7->setChecked(periodo != "1" && periodo != "30");
}

void FormMain::CargarSistemasEducativos() {
  DatosSYSEDU& s = SistemaEducativo();
  s.SYSEDU_Archivo = ajustes_main::LeerSysEdu();
  const auto archivo = ArchivoDeCarpeta(Programa().CarpetaPrograma, s.SYSEDU_Archivo);
  s.SYSEDU_Nombre = archivo ? LeerNombreSYSEDU(*archivo) : std::string();
  const int n = ListarSistemasEducativos();
  MostrarMenu(menus_.mnu_setup_SYSEDU, n > 0);
  std::vector<std::string> lista(s.SYSEDU_Nombres.begin() + 1, s.SYSEDU_Nombres.begin() + 1 + n);
  std::stable_sort(lista.begin(), lista.end(), MenorSinMayusculas);
  // Item 0 is the no-system entry, whatever the names sort like.
  lista.insert(lista.begin(), "<" + Comunes().TxtNoneSYSEDU + ">");
  for (size_t i = 0; i < lista.size(); ++i) {
    QAction* item = i < menus_.mnu_setup_SYSEDU_IDX.size() ? menus_.mnu_setup_SYSEDU_IDX[i]
                                                           : AgregarItemSysEdu(menus_);
    item->setText(CaptionLiteral(lista[i]));
    item->setData(ToQString(lista[i]));
    item->setVisible(true);
  }
  MarcarSistemaEducativo();
}

// Without an installed printer the print commands still print to a PDF
// file, so they stay available.
void FormMain::ComprobarImpresoras() {
  PaginaHTFC().HayImpresora = !QPrinterInfo::availablePrinterNames().isEmpty();
  if (!PaginaHTFC().HayImpresora) return;
  textos_.TooltipBoton[9] =
      GetL_win("File_Print", true) + " (" + FromQString(QPrinterInfo::defaultPrinterName()) + ")";
}

void FormMain::ComprobarPortapapeles() {
  menus_.mnu_Edicion_Paste->setEnabled(false);
  const QClipboard* portapapeles = QGuiApplication::clipboard();
  if (portapapeles && portapapeles->text().startsWith(QStringLiteral("GENPROB:NPROB=001:"))) {
    menus_.mnu_Edicion_Paste->setEnabled(true);
    BotonActivo_[8] = true;
  }
}
