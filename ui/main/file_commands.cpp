// The File menu's commands on collection files: Open, Save, Save As, the
// recent files and Exit, with the save question they share.
#include <QAction>
#include <QMenu>

#include "core/program/collection_io.h"
#include "core/program_state.h"
#include "core/texts/common_texts.h"
#include "platform/cp1252.h"
#include "platform/files.h"
#include "platform/qt/file_dialogs.h"
#include "platform/services.h"
#include "ui/main/form_main.h"
#include "ui/main/main_texts.h"
#include "ui/main/proposed_name.h"

namespace {

bool Vacia(const EstadoColeccion& c) {
  return c.NumBloques == 0 || c.Cabecera.NProb == 0;
}

// Asked before Save As writes over a file that exists.
bool ConfirmarReemplazo(const std::filesystem::path& archivo) {
  std::string pregunta = GetL_win("FileExistsReplace");
  if (pregunta.empty()) pregunta = "Ya existe un archivo con este nombre. ¿Desea reemplazarlo?";
  // Replacing cannot be taken back: No is the default answer.
  return ShowMessage(pregunta + "\r\n" + TextoRuta(archivo), MsgIcon::Question,
                     MsgButtons::YesNoDefaultNo) == MsgAnswer::Yes;
}

// The path from the root; as given when that cannot be had.
std::filesystem::path Absoluta(const std::filesystem::path& ruta) {
  std::error_code ec;
  const std::filesystem::path absoluta = std::filesystem::absolute(ruta, ec);
  return ec ? ruta : absoluta;
}

}  // namespace

bool FormMain::PreguntarGuardar() {
  EstadoColeccion& c = Coleccion();
  if (!c.HayCambios) return true;
  const MsgAnswer r = ShowMessage(textos_.Txtmsg_Ask2Save + "\r\n" + TextoRuta(c.ArchivoColeccion),
                                  MsgIcon::Question, MsgButtons::YesNoCancel);
  if (r == MsgAnswer::Cancel) return false;
  if (r == MsgAnswer::Yes) {
    mnu_File_Save_Click();
    return !c.HayCambios;
  }
  return true;
}

std::string FormMain::FiltroColecciones() const {
  return GetL_win("FileTypeWork", true) + "  (*.col)|*.col|" + Comunes().TxtAllFiles +
         "  (*.*)|*.*";
}

void FormMain::mnu_File_Click() {
  menus_.mnu_File_MuliColPer->setEnabled(Coleccion().Cabecera.NProb != 0);
}

void FormMain::mnu_File_Open_Click() {
  if (Coleccion().AppOcupada || !PreguntarGuardar()) return;
  const std::filesystem::path elegido =
      DialogoAbrir(FiltroColecciones(), Comunes().TxtFile_Open, UltimaCarpeta_, this);
  if (elegido.empty()) return;
  SetBusyPointer(true);
  UltimaCarpeta_ = elegido.parent_path();
  AbrirArchivo(elegido);
  SetUNDO("");
  ActualizarBotones();
}

void FormMain::mnu_File_Save_Click() {
  EstadoColeccion& c = Coleccion();
  if (Vacia(c) || c.AppOcupada) return;
  // A collection without a file, or read in part from a damaged one, gets
  // a name first: the damaged file is not written over unasked.
  if (c.ArchivoColeccion.empty() || c.ArchivoDanado()) {
    mnu_File_SaveAs_Click();
    return;
  }
  SetBusyPointer(true);
  GuardarColeccion();
  SetBusyPointer(false);
}

std::filesystem::path FormMain::NombrePropuesto() const {
  const EstadoColeccion& c = Coleccion();
  if (c.ArchivoDanado() && !c.ArchivoColeccion.empty()) {
    // Beside the damaged file, under its name numbered: never the damaged
    // file's own name.
    const std::filesystem::path danado = Absoluta(c.ArchivoColeccion);
    const std::filesystem::path nombre =
        PropuestaPorTitulo(cp1252::FromUtf8(danado.stem().string()), danado.parent_path());
    return nombre == danado.stem() ? std::filesystem::path() : nombre;
  }
  if (!c.ArchivoColeccion.empty()) return c.ArchivosRecientes[0];
  return PropuestaPorTitulo(c.Cabecera.Titulo, UltimaCarpeta_);
}

// Save As starts in the last folder used, or beside a damaged file.
std::filesystem::path FormMain::CarpetaGuardar() const {
  const EstadoColeccion& c = Coleccion();
  if (c.ArchivoDanado() && !c.ArchivoColeccion.empty()) {
    return Absoluta(c.ArchivoColeccion).parent_path();
  }
  return UltimaCarpeta_;
}

// The name, caption and recent list change only once the file is written:
// a failed write leaves the collection with the file it had.
void FormMain::mnu_File_SaveAs_Click() {
  EstadoColeccion& c = Coleccion();
  if (Vacia(c) || c.AppOcupada) return;
  std::filesystem::path elegido = DialogoGuardar(FiltroColecciones(), GetL_win("File_Save", true),
                                                 CarpetaGuardar(), NombrePropuesto(), this);
  if (elegido.empty()) return;
  UltimaCarpeta_ = elegido.parent_path();
  // The dialog asked about replacing the name as chosen; when the extension
  // is added here, the name is a new one and the question is asked for it.
  if (!EsArchivoColeccion(elegido)) {
    elegido += ".col";
    if (files::FileExists(elegido) && !ConfirmarReemplazo(elegido)) return;
  }
  const std::filesystem::path anterior = c.ArchivoColeccion;
  c.ArchivoColeccion = elegido;
  SetBusyPointer(true);
  const bool escrito = GuardarColeccion(DestinoGuardado::Elegido);
  // A write-protected file made the writer run Save As once more, which
  // has then done the rest on the name chosen there.
  if (c.ArchivoColeccion != elegido) return;
  if (!escrito) {
    c.ArchivoColeccion = anterior;
    SetBusyPointer(false);
    return;
  }
  c.DanosArchivo.clear();
  PonerTitulo(TituloConArchivo(elegido));
  PonerArchivoReciente(elegido);
  SetBusyPointer(false);
}

void FormMain::mnu_File_Reciente_Click(int i) {
  EstadoColeccion& c = Coleccion();
  if (c.AppOcupada || !PreguntarGuardar()) return;
  const std::filesystem::path archivo = c.ArchivosRecientes[static_cast<size_t>(i - 1)];
  if (!files::FileExists(archivo)) {
    ShowMessage(GetL_win("FileNotFound") + "\r\n" + TextoRuta(archivo), MsgIcon::Exclamation);
    return;
  }
  SetBusyPointer(true);
  AbrirArchivo(archivo);
}

// Reads a collection file into the window; the reader shows the pages, the
// caption and the recent list, and reports a file that is not valid.
void FormMain::AbrirArchivo(const std::filesystem::path& archivo) {
  AbrirColeccion(archivo);
  SetBusyPointer(false);
}
