#pragma once
// The main window: the open collection page by page, the menus, the file
// commands, the files that come from the command line or are dropped, and
// the start and end of the program. It is the one modeless window; the
// collection routines of the core reach it through VentanaColeccion.
//
// The window is split by area, each in its own source file:
//   form_main.cpp         life cycle: activation, timers, close, shutdown
//   main_load.cpp         the load sequence and the educational systems
//   collection_states.cpp the two collection states, check marks, undo point
//   file_commands.cpp     Open, Save, Save As, recent files, Exit
//   main_pending.cpp      command line and drag and drop
//   core_window.cpp       what the core's collection routines ask of the window
//   main_tool_bar.cpp     the tool bar's layout, captions and commands
//   page_view.cpp         page placement, zoom, scroll bars and the wheel
//   page_turning.cpp      the page buttons and the keyboard
//   page_selection.cpp    choosing a problem on the page, the context menu
//   main_creation.cpp     New, making the problems, regenerating them all
//   main_editing.cpp      Undo, Redo and the Edit menu's problem commands
//   main_clipboard.cpp    Copy and Paste of a problem, the clipboard watcher
//   main_layout_commands.cpp answer placement, collection properties, program options
//   help_commands.cpp     the Help and Setup menus' commands, the update notice
//   developer_listings.cpp the hidden developer listings
//   main_printing.cpp     what the print commands do to the window
//   main_options.cpp      the options window's two commands
// and, beside the class: main_menus (the menus), main_texts (language file
// and captions), main_settings (typed settings), page_area (the client
// area, with page_box, page_bars, scroll_bar and page_placement), tool_bar,
// tool_button, tool_art and tool_icons (the tool bar and its pictures),
// pending_files and proposed_name (pure rules), main_state and undo_state
// (the flags other windows share).

#include <QMainWindow>
#include <QPoint>
#include <QStringList>
#include <QTimer>
#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "core/collection/collection_state.h"
#include "core/collection/collection_window.h"
#include "core/collection/recent_files.h"
#include "core/program/update_answer.h"
#include "platform/files.h"
#include "platform/qt/wheel_hook.h"
#include "ui/main/main_menus.h"
#include "ui/main/main_texts.h"
#include "ui/main/pending_files.h"

class AreaPagina;
class ImageSurface;
class QAction;

class FormMain : public QMainWindow, public VentanaColeccion, public ReceptorRueda {
 public:
  FormMain();
  ~FormMain() override;

  // ---- Life cycle (form_main.cpp, main_load.cpp) ----
  // Loads the window: texts, settings, educational systems, recent files,
  // and the command line's files (the program's arguments without its own
  // name), ending in the state without a collection.
  void Form_Load(const QStringList& argumentos);
  // Runs every time the window becomes the active window, and when it
  // stops being it.
  void Form_Activate();
  void Form_Deactivate();
  // The close question; true keeps the window open.
  bool Form_QueryUnload();
  // Writes the window's settings and empties the picture cache.
  void Form_Unload();

  // ---- Collection states (collection_states.cpp) ----
  void HayColeccion() override;
  void NoColeccion() override;
  void ActualizaMenusCheckeados() override;
  void ActualizarBotones() override;
  void SetUNDO(const std::string& descripcion) override;

  // ---- What the core's collection routines do to the window (core_window.cpp) ----
  void PonerTitulo(const std::string& titulo) override;
  // The page view's picture, 796 x 1125 pixels times the zoom, on which the
  // core lays out and draws the current page.
  Surface* VistaPagina() override;
  void MostrarVistaPagina(bool visible) override;
  void EnfocarVistaPagina() override;
  void HabilitarMandos(bool habilitados) override;
  void MostrarMenusColeccion(bool visibles) override;
  void EtiquetaPagina(const std::string& texto) override;
  void DesplazarVistaArriba() override;
  void ColorSombra(int32_t color) override;
  void MostrarRecientes(const ListaRecientes& recientes) override;
  void GuardarComo() override { mnu_File_SaveAs_Click(); }
  // Shows what has been drawn on the page view's picture.
  void RefrescarVistaPagina();

  // ---- File commands (file_commands.cpp) ----
  void mnu_File_Click();
  void mnu_File_Open_Click();
  void mnu_File_Save_Click();
  void mnu_File_SaveAs_Click();
  void mnu_File_Reciente_Click(int i);
  void mnu_File_Exit_Click();
  // The save question before the open collection is replaced or left;
  // true goes on (saved, or not to be saved), false ends the command.
  bool PreguntarGuardar();

  // ---- Pending files (main_pending.cpp) ----
  void ProcesaCommand(const QStringList& argumentos);
  void OpenDRAGDROPFiles_Command();
  // A drop of files on the page view.
  void SoltarArchivos(const ListaArchivos& soltados);
  bool AceptaArrastreAhora(const ListaArchivos& arrastrados) const;

  // ---- Tool bar (main_tool_bar.cpp) ----
  // Prints the captions into the buttons' pictures.
  void FijarTextoLabelsPicTool();
  // The command of button `indice`, chosen by its tag.
  void PicToolB_Click(int indice);

  // ---- Page view (page_view.cpp) ----
  // Sizes the page box to the zoom and places it in the page area.
  void Form_Resize();
  void Timer1_Timer();
  void Timer4_Timer();
  void mnu_setup_zoomANCHO_Click();
  void mnu_setup_zoom50_Click();
  void mnu_setup_zoom75_Click();
  void mnu_setup_zoom100_Click();
  void mnu_setup_zoom150_Click();
  void mnu_setup_zoom200_Click();
  void HScroll1_Change();
  void HScroll1_Scroll();
  void VScroll1_Change();
  void VScroll1_Scroll();
  // One notch of the mouse wheel: only the sign of the turn counts.
  void MouseWheel(int32_t teclas, int32_t giro, int32_t x, int32_t y) override;

  // ---- Page turning and keys (page_turning.cpp) ----
  void ImgLPage_Click();
  void ImgRPage_Click();
  // The window's key handler, ahead of its controls. `tecla` is a Qt::Key;
  // `mayus` holds 1 for Shift, 2 for Ctrl and 4 for Alt. A handled key is
  // set to 0.
  void Form_KeyDown(int& tecla, int mayus);

  // ---- Creation and regeneration (main_creation.cpp) ----
  void mnu_File_New_Click();
  // The wizard's tree turned into problem records (fresh seeds).
  void Arbol_to_Var();
  // Generates every problem (shuffled first unless the collection keeps the
  // topic order) and shows the page of problem `IDProb` (0: the page shown).
  void CrearColeccion(int IDProb);
  void mnu_COLEC_RECREAR_Click();
  // The wizard: shown modally, it leaves the header record and the topic
  // tree, and answers whether it was finished. New stays disabled until the
  // program gives it.
  void PonerAsistente(std::function<bool()> asistente);

  // ---- Undo, redo and the problem commands (main_editing.cpp) ----
  void mnu_Edicion_Undo_Click();
  void mnu_Edicion_Redo_Click();
  // Enables the Edit items by the selection, and the context menu with them.
  void mnu_Edicion_Click();
  void mnu_Edicion_Del_Click();
  void mnu_Edicion_Cut_Click();
  void mnu_Edicion_INS_Click();
  // 0 to the beginning, 1 to the end, 2 one up, 3 one down.
  void mnu_Edicion_Mover_Click(int indice);
  void mnu_Edicion_REGEN1_Click();
  // Moves problem `origen` to place `destino`, the others closing up; false
  // (and nothing moved) unless both are problems and differ.
  bool MoverProblema(int origen, int destino);

  // ---- The clipboard (main_clipboard.cpp) ----
  void mnu_Edicion_Copy_Click();
  // Inserts the clipboard's problem before the selected one (first without
  // a selection); a text that is no whole record is refused with a message.
  void mnu_Edicion_Paste_Click();
  // Every 300 ms: Paste follows whether the clipboard holds a record.
  void Timer5_Timer();

  // ---- Answer placement, properties, options (main_layout_commands.cpp) ----
  // PosSol 0 no answers, 1 after each problem, 2 all at the end, 3 on
  // separate pages; an undo point only when the placement changes.
  void ColocarRespuestas(int pos_sol);
  void mnu_COLEC_SinSol_Click();
  void mnu_COLEC_SolDespPro_Click();
  void mnu_COLEC_SolJuntasFinal_Click();
  void mnu_COLEC_SolPagAparte_Click();
  // Setup > collection properties: the properties, unless busy.
  void mnu_setup_Colecc_Click();

  // ---- Developer listings (developer_listings.cpp) ----
  void mnu_PROGRAMADOR_LISTAASIG_Click();
  void mnu_PROGRAMADOR_LISTAT_S_SIM_Click();
  void mnu_PROGRAMADOR_LISTATEMASUB_Click();
  void mnu_PROGRAMADOR_LIST_LMO_Click();
  void mnu_PROGRAMADOR_VERIDPROD_Click();

  // ---- Selection on the page (page_selection.cpp) ----
  // x and y in twips of the page box; `boton` 1 left, 2 right, 4 middle.
  void Picture1_MouseMove(int boton, int mayus, double x, double y);
  void Picture1_MouseDown(int boton, int mayus, double x, double y);
  // The selected zones and the problem of the last of them (0 without one).
  struct Seleccion {
    int zonas = 0;
    int problema = 0;
  };
  Seleccion SeleccionActual() const;
  // The pointer mode: "Normal", or "Edición" over the selection area.
  const std::string& ModoPuntero() const { return Tag_; }

  // ---- Start-up window command and settings switches ----
  // Carries out the start-up window's answer: "OPEN:" and a path,
  // "OPEN?:" or "WIZARD:".
  void EjecutarComandoInicio(const std::string& comando);
  void mnu_setup_BotEdic_Click();
  void mnu_setup_WIN_INI_Click();
  // Item i of the educational-system submenu (0: none).
  void mnu_setup_SYSEDU_IDX_Click(int i);

  // ---- Help menu (help_commands.cpp) ----
  void mnu_Help_About_Click();
  void mnu_Help_update_now_Click();
  // Writes the check period (1, 7 or 30 days) and ticks its item.
  void mnu_Help_Upd_Set_Click(int dias);
  void TimerUPD_Timer();
  void mnu_Help_Manual_Click();
  void mnu_Help_WEB_Click();
  void mnu_Help_Contact_Click();
  // "Manual_" and the product identifier, ".pdf", in the program folder.
  static std::filesystem::path ArchivoManual();

  // ---- The options window's commands (main_options.cpp) ----
  // The open collection's properties: an undo point only when OK changed
  // the collection, then its pages composed again.
  void mnu_COLEC_Prop_Click();
  // The program's settings; they never change the open collection's
  // header, but its pages are composed again with the new notation.
  void mnu_setup_App_Click();
  // The options window, set by the program: shown modally in program mode
  // (true) or for the open collection (false); answers whether it was
  // left by OK. Both commands do nothing while it is not set.
  std::function<bool(bool modo_programa)> opciones;

  // ---- What the print commands do to the window (main_printing.cpp) ----
  // Once a print command ran the start-up window is not shown any more.
  void SuprimirVentanaInicio();
  // The print button's tooltip.
  void TooltipImprimir(const std::string& texto);
  // The tool bar, the File, Edit, Collection and Help menus and the page
  // arrows, off while a print run draws its sheets.
  void HabilitarMandosImpresion(bool habilitados);
  // Draws PaginaActual at the current zoom and shows it.
  void DibujarPaginaActual();

  // ---- What tests and the other windows look at ----
  const MenusPrincipales& Menus() const { return menus_; }
  const TextosVentana& Textos() const { return textos_; }
  AreaPagina& Area() { return *area_; }
  const std::filesystem::path& UltimaCarpeta() const { return UltimaCarpeta_; }
  const ListaArchivos& ArchivosPendientes() const { return ArchivosPendientes_; }
  bool BotonVisible(int i) const { return BotonVisible_[i]; }
  bool BotonActivo(int i) const { return BotonActivo_[i]; }
  bool HayLineaDeOrdenes() const { return linea_de_ordenes_; }
  bool AnchoPendiente() const { return AnchoPendiente_; }

  // Replaceable for tests: start another instance of the program on a file
  // (by default the program's own executable, never through a shell), and
  // end the program at once.
  std::function<void(const std::filesystem::path&)> iniciar_instancia;
  std::function<void()> terminar_ya;
  // The start-up window (shown by Timer6); gives its command. Not set until
  // the start-up window exists.
  std::function<std::string()> ventana_inicio;
  // Where the page's context menu opens (global pixels); replaceable for tests.
  std::function<void(const QPoint&)> abrir_menu_contextual;
  // The start-up windows, set by the program: the splash (shown modally at
  // the first activation), the About window, the update check (which calls
  // back with its outcome, perhaps later) and the new-version notice.
  // Their commands stay disabled while they are not set.
  std::function<void()> mostrar_splash;
  std::function<void()> acerca_de;
  std::function<void(bool forzar, std::function<void(ResultadoComprobacion)> fin)>
      comprobar_actualizacion;
  std::function<void()> aviso_version;
  QTimer& TimerUPD() { return TimerUPD_; }
  // File > Print and the print button (the print command, once installed).
  std::function<void()> imprimir;
  // File > Print folder and File > Collections for a class (once installed).
  std::function<void()> imprimir_carpeta;
  std::function<void()> colecciones_alumnos;
  // The folder the next Open or Save As dialog starts in.
  void PonerUltimaCarpeta(const std::filesystem::path& carpeta) { UltimaCarpeta_ = carpeta; }

 protected:
  bool event(QEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  void ConectarMenus();
  void ConectarVista();
  void ConectarBarra();
  void ConectarEdicion();
  void ConectarSeleccion();
  void ConectarPortapapeles();
  void ConectarColeccion();
  void ConectarListados();
  void AbrirDireccion(const std::string& clave);
  // A new picture of the page is shown: nothing is selected on it.
  void SeleccionBorrada();
  void InvertirZona(long k);
  double TwipsPorPixel() const;
  // The collection whose last problem was deleted: a blank page, Undo and
  // the modified flag kept.
  void ColeccionVacia();
  // After Undo or Redo put a state back: its pages, or the blank page.
  void MostrarRestaurada();
  void RegenerarDistinto(int problema);
  bool SeleccionEditable(int& problema) const;
  void QuitarCortarCopiar();
  void ColocarVistaInicial();
  void ColocarCajaPagina();
  void FijarZoom(double zoom, QAction* marca);
  void MarcarZoom(QAction* marca);
  void PasarPagina(int paso);
  bool HayPaginas() const;
  void TeclaVertical(bool abajo);
  void TeclaHorizontal(bool derecha);
  void CargarSistemasEducativos();
  void MarcarSistemaEducativo();
  void LeerAjustesVentana();
  void AvisarAjustesIgnorados();
  void ComprobarImpresoras();
  void ComprobarPortapapeles();
  void VaciarCacheImagenes();
  void Timer6_Timer();
  void AbrirArchivo(const std::filesystem::path& archivo);
  std::string FiltroColecciones() const;
  std::filesystem::path NombrePropuesto() const;
  std::filesystem::path CarpetaGuardar() const;

  MenusPrincipales menus_;
  TextosVentana textos_;
  AreaPagina* area_ = nullptr;

  std::array<bool, 12> BotonVisible_{};
  std::array<bool, 12> BotonActivo_{};
  std::filesystem::path UltimaCarpeta_;
  // This program's share in the picture cache that every running copy uses.
  std::unique_ptr<files::UsoCompartido> uso_imagenes_;
  ListaArchivos ArchivosPendientes_;
  // Notation settings that were not used, told at the first activation.
  std::string AvisoAjustes_;
  bool linea_de_ordenes_ = false;
  bool cerrando_ = false;
  bool AnchoPendiente_ = true;  // the page-width zoom waits for the first activation
  int SaltarResize_ = 0;        // 1: the next resize notification is only consumed
  Qt::WindowStates EstadoVentanaPrevio_;
  QAction* zoom_marcado_ = nullptr;  // the zoom item carrying the check mark
  bool con_coleccion_ = false;       // the window is in its state with a collection
  std::string Tag_ = "Normal";       // Picture1's pointer mode
  std::function<bool()> asistente_;

  std::unique_ptr<ImageSurface> vista_;
  QTimer Timer1_;  // one-shot layout after the window's state changed
  QTimer Timer4_;  // one-shot layout at start-up, showing the right bar
  QTimer Timer5_;  // the clipboard watcher
  QTimer Timer6_;
  QTimer TimerUPD_;  // one-shot: the new-version notice 3 s after a check found one
};
