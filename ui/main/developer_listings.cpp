// The hidden developer listings of the Help menu (shown by Shift+Space):
// each builds its text, puts it on the clipboard and says so.
#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>

#include "core/modules/catalogue.h"
#include "core/modules/developer_listings.h"
#include "core/modules/educational_system.h"
#include "core/program_state.h"
#include "core/modules/subject_texts.h"
#include "core/modules/topic_tree.h"
#include "platform/cp1252.h"
#include "platform/qt/qt_text.h"
#include "platform/services.h"
#include "ui/main/form_main.h"

namespace {

// The catalogue loaded as the listings need it, and its entries in order.
std::vector<std::string> PrepararCatalogo() {
  // The subjects load only when a system file is named, and their language texts only when that
  // leaves subjects to name.
  if (!SistemaEducativo().SYSEDU_Archivo.empty()) CargarAsignaturasSYSEDU();
  if (SistemaEducativo().N_ASIG != 0) LoadIdiomaAsig();
  EstadoCatalogo& c = Catalogo();
  // The catalogue is gathered once; later listings reuse it while N_BUILT_CODE stays nonzero.
  if (c.N_BUILT_CODE == 0) RecopilarCatalogo();
  std::vector<std::string> entradas;
  // BUILT_CODE is read from index 1 up to N_BUILT_CODE, and the loop stops early if the vector is
  // shorter. Index 0 is never listed. For example, N_BUILT_CODE 3 with a vector of size 3 gives
  // only entries 1 and 2.
  for (int32_t i = 1; i <= c.N_BUILT_CODE && static_cast<size_t>(i) < c.BUILT_CODE.size(); ++i) {
    entradas.push_back(c.BUILT_CODE[static_cast<size_t>(i)]);
  }
  // Every listing refreshes NumAsignaturas as a side effect.
  c.NumAsignaturas = static_cast<int32_t>(ListaAsignaturas(entradas).size());
  return entradas;
}

// Replaces the clipboard text, then reads it back. Returns true only when the text read equals the
// text written, and false when there is no clipboard.
bool AlPortapapeles(const std::string& texto) {
  QClipboard* portapapeles = QGuiApplication::clipboard();
  if (!portapapeles) return false;
  portapapeles->clear();
  portapapeles->setText(ToQString(texto));
  return FromQString(portapapeles->text()) == texto;
}

// A plain message box with the program's title and only an OK button.
void Avisar(const std::string& texto) {
  ShowMessage(texto, MsgIcon::None, MsgButtons::Ok, Programa().TituloApp);
}

// The three tree listings read the clipboard back before they say so.
void EntregarListado(const std::string& texto, const char* aviso) {
  // When the copy fails, a clipboard error message is shown in place of the success notice.
  Avisar(AlPortapapeles(texto) ? aviso : "El portapapeles no copia el texto");
}

}  // namespace

void FormMain::ConectarListados() {
  const MenusPrincipales& m = menus_;
  connect(m.mnu_PROGRAMADOR_LISTAASIG, &QAction::triggered, this,
          [this] { mnu_PROGRAMADOR_LISTAASIG_Click(); });
  connect(m.mnu_PROGRAMADOR_LISTAT_S_SIM, &QAction::triggered, this,
          [this] { mnu_PROGRAMADOR_LISTAT_S_SIM_Click(); });
  connect(m.mnu_PROGRAMADOR_LISTATEMASUB, &QAction::triggered, this,
          [this] { mnu_PROGRAMADOR_LISTATEMASUB_Click(); });
  connect(m.mnu_PROGRAMADOR_LIST_LMO, &QAction::triggered, this,
          [this] { mnu_PROGRAMADOR_LIST_LMO_Click(); });
  connect(m.mnu_PROGRAMADOR_VERIDPROD, &QAction::triggered, this,
          [this] { mnu_PROGRAMADOR_VERIDPROD_Click(); });
}

void FormMain::mnu_PROGRAMADOR_LISTAASIG_Click() {
  const std::vector<std::string> entradas = PrepararCatalogo();
  // The copy's result is ignored here, so the notice appears even if the clipboard did not take
  // the text.
  AlPortapapeles(ListadoAsignaturas(entradas, Programa().ReferenciaInicio));
  Avisar("Lista de asignaturas copiadas al portapapeles");
}

void FormMain::mnu_PROGRAMADOR_LISTAT_S_SIM_Click() {
  const std::vector<std::string> entradas = PrepararCatalogo();
  EntregarListado(ListadoTemasSinId(entradas, ArbolTemas()),
                  "Listado de TEMAS (SIN NUMEROS ID) copiados al portapapeles");
}

void FormMain::mnu_PROGRAMADOR_LISTATEMASUB_Click() {
  const std::vector<std::string> entradas = PrepararCatalogo();
  EntregarListado(ListadoTemasSubtemas(entradas, ArbolTemas()),
                  "Listado de TEMAS copiados al portapapeles");
}

void FormMain::mnu_PROGRAMADOR_LIST_LMO_Click() {
  const std::vector<std::string> entradas = PrepararCatalogo();
  EntregarListado(ListadoLMO(entradas, ArbolTemas()), "Listado de TEMAS copiados al portapapeles");
}

void FormMain::mnu_PROGRAMADOR_VERIDPROD_Click() {
  // The executable's file name, without its folder and without its last extension.
  const std::string ejecutable =
      FromQString(QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName());
  const std::string texto =
      ListadoIdentidad(Programa().ReferenciaInicio, ejecutable, Programa().TituloApp,
                       cp1252::FromUtf8(Programa().CarpetaPrograma.string()));
  AlPortapapeles(texto);
  // The notice shows the whole listing, followed by the copy note.
  Avisar(texto + "<Datos copiados al portapapeles>");
}
