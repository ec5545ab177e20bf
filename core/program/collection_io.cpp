#include "core/program/collection_io.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <memory>

#include "core/collection/collection_window.h"
#include "core/collection/picture_folders.h"
#include "core/collection/reader_texts.h"
#include "core/collection/recent_files.h"
#include "core/pages/page_composition.h"
#include "core/program_state.h"
#include "core/texts/common_texts.h"
#include "engine/picture_files.h"
#include "platform/cp1252.h"
#include "platform/files.h"
#include "platform/runtime.h"
#include "platform/services.h"

namespace {

const std::string kCrLf = "\r\n";

// Error numbers of the save messages.
constexpr int kPermisoDenegado = 70;   // the saved file is not there as written
constexpr int kAccesoRuta = 75;        // the file or its folder is write-protected
constexpr int kRutaNoEncontrada = 76;  // the folder does not exist
constexpr int kErrorDispositivo = 57;  // any other failure to read or write

// A picture a save writes: the program's own from "img", else the bytes
// the open collection's file carried (even when they could not be stored
// on this computer), else, unless the file named it without holding it
// whole, the cache's (a problem pasted from another collection), else
// none. A picture the file lost is never another collection's of that
// name: the save leaves it out.
ImagenBuscada BuscarImagen(const std::string& nombre) {
  ImagenBuscada out;
  std::optional<std::filesystem::path> archivo;
  if (imagenes::NombreSeguro(nombre)) {
    archivo = imagenes::BuscarEnCarpeta(CarpetaImagenesPrograma(), nombre);
    if (!archivo) {
      if (const ImagenPropia* propia = BuscarImagenPropia(nombre)) {
        out.Bytes = propia->Bytes;
        return out;
      }
      if (!EsImagenPerdida(nombre)) archivo = BuscarEnCarpetasImagenes(nombre);
    }
  }
  if (!archivo) {
    out.Perdida = EsImagenPerdida(nombre);
    return out;
  }
  out.Bytes = files::ReadWholeFile(*archivo);
  if (!out.Bytes)
    out.Error =
        ErrorEscritura{kErrorDispositivo, "The picture \"" + nombre + "\" cannot be read.", {}};
  return out;
}

// Why `archivo` cannot be written, before trying: its folder is missing or
// the file or folder is write-protected.
std::optional<ErrorEscritura> ComprobarDestino(const std::filesystem::path& ruta) {
  // Saving through a link writes the file it points to, in that file's folder.
  const std::filesystem::path archivo = files::DestinoFinal(ruta);
  const std::filesystem::path carpeta =
      archivo.has_parent_path() ? archivo.parent_path() : std::filesystem::path(".");
  if (!files::FolderExists(carpeta)) {
    return ErrorEscritura{kRutaNoEncontrada, "Path not found", {}};
  }
  const bool protegido = (files::FileExists(archivo) && access(archivo.c_str(), W_OK) != 0) ||
                         access(carpeta.c_str(), W_OK) != 0;
  if (protegido) return ErrorEscritura{kAccesoRuta, "Path/File access error", {}};
  return std::nullopt;
}

std::optional<ErrorEscritura> EscribirVerificado(
    const std::filesystem::path& archivo, const std::string& bytes,
    files::Limpieza limpieza = files::Limpieza::TemporalesViejos) {
  if (auto error = ComprobarDestino(archivo)) return error;
  std::string motivo;
  if (!files::WriteFileAtomic(archivo, bytes, &motivo, limpieza)) {
    return ErrorEscritura{kErrorDispositivo, motivo, {}};
  }
  YieldToEvents();
  if (files::ReadWholeFile(archivo) != bytes) {
    return ErrorEscritura{kPermisoDenegado, "Permission denied", {}};
  }
  return std::nullopt;
}

void AvisarErrorGuardado(const ErrorEscritura& error) {
  const TextosComunes& t = Comunes();
  const std::string archivo = TextoRuta(Coleccion().ArchivoColeccion);
  SetBusyPointer(false);
  if (error.ImagenFaltante) {
    ShowMessage(t.TxtCantSaveImage + kCrLf + *error.ImagenFaltante, MsgIcon::Critical);
  } else if (error.Numero == kAccesoRuta) {
    ShowMessage(
        t.TxtErrorWriteProtectFile + kCrLf + archivo + kCrLf + kCrLf + t.TxtSelectOtherFileName,
        MsgIcon::Critical);
    Ventana().GuardarComo();
  } else {
    ShowMessage(t.TxtCantSaveFile + kCrLf + archivo + kCrLf +
                    "Error = " + std::to_string(error.Numero) + kCrLf + error.Descripcion,
                MsgIcon::Critical);
  }
}

bool TieneExtensionCOL(const std::filesystem::path& archivo) {
  const std::string nombre = archivo.filename().string();
  return nombre.size() >= 4 && rt::UCase(nombre.substr(nombre.size() - 4)) == ".COL";
}

// The pictures of a file that could not be stored, and why the first of
// them could not.
struct ImagenesNoGuardadas {
  std::vector<std::string> nombres;
  std::string motivo;
};

// The pictures a file carried become the collection's own, each stored in
// the cache where the pages find it: a picture of the program's "img"
// folder is the program's, drawn from there. A picture that cannot be
// stored (a full disk, a write-protected folder) is drawn missing, and the
// teacher is told; its bytes stay with the collection, which a save writes.
ImagenesNoGuardadas RestaurarImagenes(const std::vector<ImagenColeccion>& imagenes,
                                      std::vector<ImagenPropia>& propias) {
  ImagenesNoGuardadas out;
  for (const ImagenColeccion& imagen : imagenes) {
    if (imagenes::NombreSeguro(imagen.Nombre) &&
        imagenes::BuscarEnCarpeta(CarpetaImagenesPrograma(), imagen.Nombre)) {
      continue;
    }
    std::string motivo;
    const std::optional<std::filesystem::path> archivo =
        GuardarImagenEnCache(imagen.Nombre, imagen.Bytes, motivo);
    propias.push_back({imagen.Nombre, imagen.Bytes, archivo.value_or(std::filesystem::path())});
    if (archivo) continue;
    if (out.nombres.empty()) out.motivo = "\"" + imagen.Nombre + "\" cannot be written: " + motivo;
    out.nombres.push_back(imagen.Nombre);
  }
  return out;
}

// Names the pictures that are missing from the collection just opened.
void AvisarImagenesNoGuardadas(const std::filesystem::path& archivo,
                               const ImagenesNoGuardadas& faltan) {
  const TextosComunes& t = Comunes();
  std::string mensaje = t.TxtPicturesNotStored + kCrLf + TextoRuta(archivo.filename()) + kCrLf;
  for (const std::string& nombre : faltan.nombres) mensaje += kCrLf + nombre;
  mensaje += kCrLf + kCrLf + (t.TxtDetails.empty() ? "" : t.TxtDetails + " ") + faltan.motivo;
  ShowMessage(mensaje, MsgIcon::Exclamation);
}

// The problems of the open collection whose texts draw the picture `nombre`.
std::vector<size_t> ProblemasQueDibujan(const std::string& nombre) {
  const EstadoColeccion& col = Coleccion();
  std::vector<size_t> out;
  for (int i = 1; i <= col.Cabecera.NProb; ++i) {
    const TProblema& p = col.Problemas[static_cast<size_t>(i - 1)];
    for (const std::string* texto : {&p.Enunciado, &p.Solucion}) {
      const std::vector<std::string> nombres = BuscarNombresImagenes(*texto, 1).Nombres;
      if (std::any_of(nombres.begin(), nombres.end(), [&](const std::string& n) {
            return rt::UCase(n) == rt::UCase(nombre);
          })) {
        out.push_back(static_cast<size_t>(i));
        break;
      }
    }
  }
  return out;
}

// A message about the collection `archivo`: `texto` (the English `defecto`
// where the language file lacks it), the file's name, and a line each.
void AvisarConLineas(const std::string& texto, const char* defecto,
                     const std::filesystem::path& archivo, const std::vector<std::string>& lineas) {
  std::string mensaje =
      (texto.empty() ? std::string(defecto) : texto) + kCrLf + TextoRuta(archivo.filename()) + kCrLf;
  for (const std::string& linea : lineas) mensaje += kCrLf + linea;
  ShowMessage(mensaje, MsgIcon::Exclamation);
}

// A collection saved without the pictures it had lost: the problems that
// draw each are named.
void AvisarGuardadaSinImagenes(const std::vector<std::string>& omitidas) {
  const std::vector<std::string> lineas = LineasImagenesOmitidas(omitidas);
  AvisarConLineas(Comunes().TxtSavedWithoutPictures,
                  "The collection was saved without these pictures, which neither its file nor "
                  "this computer holds: the problems that draw them show them missing. The "
                  "collection, and the problems with the pictures they lack:",
                  Coleccion().ArchivoColeccion, lineas);
}

// Names what a damaged collection, just opened, has lost.
void AvisarDanos(const std::filesystem::path& archivo, const std::vector<std::string>& danos) {
  AvisarConLineas(Comunes().TxtDamagedOpened,
                  "This collection is damaged. What it holds intact has been opened; the damaged "
                  "parts listed below are left out. Save asks for a new name, so that the file "
                  "stays as it is. The collection and what is damaged:",
                  archivo, danos);
}

// ---- The file as read, and the running copies that hold it -----------------

// This copy's hold on the open collection's file: the other running copies
// that open it see it held.
std::unique_ptr<files::UsoCompartido>& UsoArchivo() {
  static std::unique_ptr<files::UsoCompartido> uso;
  return uso;
}
// The file that hold is for (as Identidad gives it); empty with none.
std::filesystem::path& ArchivoDelUso() {
  static std::filesystem::path archivo;
  return archivo;
}

// The file a path names, from the root and with its links followed, so
// that two copies that reach it by different paths meet on it.
std::filesystem::path Identidad(const std::filesystem::path& archivo) {
  std::error_code ec;
  std::filesystem::path ruta = std::filesystem::weakly_canonical(archivo, ec);
  if (ec) ruta = std::filesystem::absolute(archivo, ec);
  return ec ? archivo : ruta;
}

bool MismoArchivo(const std::filesystem::path& a, const std::filesystem::path& b) {
  return Identidad(a) == Identidad(b);
}

// The mark by which the running copies hold one collection file.
std::filesystem::path MarcaArchivo(const std::filesystem::path& archivo) {
  char nombre[40];
  std::snprintf(nombre, sizeof nombre, "%016llx.lock",
                static_cast<unsigned long long>(files::Huella(Identidad(archivo).string())));
  return CarpetaArchivosAbiertos() / nombre;
}

// The file as it is on disk now, `bytes` being what was read from or
// written to it; nothing when it is not there.
std::optional<HuellaArchivo> HuellaDe(const std::filesystem::path& archivo,
                                      std::string_view bytes) {
  std::error_code ec;
  HuellaArchivo h;
  h.Archivo = archivo;
  h.Tamano = std::filesystem::file_size(archivo, ec);
  if (ec) return std::nullopt;
  h.Cambio = std::filesystem::last_write_time(archivo, ec);
  if (ec) return std::nullopt;
  h.Contenido = files::Huella(bytes);
  return h;
}

// Whether the file a save is about to write over is no longer the one the
// open collection read or last wrote: its size, its time or its content
// changed (another copy of the program, or another program, wrote it). A
// file that is gone, or another file, has nothing of the collection's to
// lose.
bool CambiadoEnDisco(const std::filesystem::path& archivo) {
  const std::optional<HuellaArchivo>& leida = Coleccion().ArchivoEnDisco;
  if (!leida || !files::FileExists(archivo) || !MismoArchivo(leida->Archivo, archivo)) return false;
  std::error_code ec;
  if (std::filesystem::file_size(archivo, ec) != leida->Tamano || ec) return true;
  if (std::filesystem::last_write_time(archivo, ec) != leida->Cambio || ec) return true;
  const std::optional<std::string> bytes = files::ReadWholeFile(archivo);
  return bytes && files::Huella(*bytes) != leida->Contenido;
}

// The message that another running copy holds the file just opened.
void AvisarAbiertoEnOtraCopia(const std::filesystem::path& archivo) {
  const std::string& texto = Comunes().TxtOpenInOtherCopy;
  ShowMessage((texto.empty() ? std::string("This collection is also open in another running copy "
                                           "of the program:")
                             : texto) +
                  kCrLf + TextoRuta(archivo.filename()),
              MsgIcon::Exclamation);
}

// The file's bytes, or why they cannot be had.
std::optional<std::string> LeerArchivo(const std::filesystem::path& archivo, std::string& error,
                                       MotivoArchivoNoValido& motivo) {
  std::error_code ec;
  const auto largo = std::filesystem::file_size(archivo, ec);
  if (!ec && largo >= kMaxLargoArchivo) {
    error = lector::Texto("Col_TooLarge");
    motivo = MotivoArchivoNoValido::NoEsColeccion;
    return std::nullopt;
  }
  motivo = MotivoArchivoNoValido::Ilegible;
  auto bytes = files::ReadWholeFile(archivo);
  if (!bytes) error = "The file cannot be read.";
  return bytes;
}

}  // namespace

std::vector<std::string> LineasImagenesOmitidas(const std::vector<std::string>& omitidas) {
  std::vector<std::string> lineas;
  for (const std::string& nombre : omitidas) {
    const std::vector<size_t> problemas = ProblemasQueDibujan(nombre);
    lineas.push_back(problemas.empty() ? nombre : ListaProblemas(problemas) + ": " + nombre);
  }
  return lineas;
}

std::string TextoRuta(const std::filesystem::path& ruta) {
  return cp1252::FromUtf8(ruta.string());
}

std::string TituloConArchivo(const std::filesystem::path& archivo) {
  return Programa().TituloApp + "  -  " + TextoRuta(archivo.filename());
}

namespace {

// Writes the open collection to `archivo`; the lost pictures it was
// written without go to `omitidas`, the file as written to `huella`.
std::optional<ErrorEscritura> EscribirAbierta(
    const std::filesystem::path& archivo,
    files::Limpieza limpieza = files::Limpieza::TemporalesViejos,
    std::vector<std::string>* omitidas = nullptr, std::optional<HuellaArchivo>* huella = nullptr) {
  const EstadoColeccion& col = Coleccion();
  ArchivoEscrito escrito = EscribirBytesColeccion(
      col.Cabecera,
      std::span<const TProblema>(col.Problemas.data(), static_cast<size_t>(col.Cabecera.NProb)),
      BuscarImagen);
  if (escrito.Error) return escrito.Error;
  if (omitidas) *omitidas = std::move(escrito.Omitidas);
  if (auto error = EscribirVerificado(archivo, escrito.Bytes, limpieza)) return error;
  if (huella) *huella = HuellaDe(archivo, escrito.Bytes);
  return std::nullopt;
}

// What the teacher answers when the file a save would write over has
// changed since the collection read it.
enum class RespuestaCambiado { Sobrescribir, GuardarComo, NoGuardar };

RespuestaCambiado PreguntarCambiadoEnDisco(const std::filesystem::path& archivo,
                                           DestinoGuardado destino) {
  const TextosComunes& t = Comunes();
  const std::string& aviso = t.TxtFileChangedOnDisk;
  std::string mensaje = (aviso.empty() ? std::string("The file has changed since this collection "
                                                     "was opened or last saved here:")
                                       : aviso) +
                        kCrLf + TextoRuta(archivo) + kCrLf + kCrLf;
  SetBusyPointer(false);
  if (destino == DestinoGuardado::Elegido) {
    // Save As: the name was chosen, the question is only whether to write.
    mensaje += t.TxtFileChangedReplace.empty() ? "Write over it?" : t.TxtFileChangedReplace;
    return ShowMessage(mensaje, MsgIcon::Exclamation, MsgButtons::YesNoDefaultNo) == MsgAnswer::Yes
               ? RespuestaCambiado::Sobrescribir
               : RespuestaCambiado::NoGuardar;
  }
  mensaje += t.TxtFileChangedChoose.empty()
                 ? "Yes: write over it. No: save under another name. Cancel: do not save."
                 : t.TxtFileChangedChoose;
  switch (ShowMessage(mensaje, MsgIcon::Exclamation, MsgButtons::YesNoCancelDefaultCancel)) {
    case MsgAnswer::Yes:
      return RespuestaCambiado::Sobrescribir;
    case MsgAnswer::No:
      return RespuestaCambiado::GuardarComo;
    default:
      return RespuestaCambiado::NoGuardar;
  }
}

}  // namespace

std::optional<std::string> EscribirCopiaColeccion(const std::filesystem::path& archivo,
                                                  files::Limpieza limpieza,
                                                  std::vector<std::string>* omitidas) {
  const std::optional<ErrorEscritura> error = EscribirAbierta(archivo, limpieza, omitidas);
  if (!error) return std::nullopt;
  if (error->ImagenFaltante) return "Missing picture: " + *error->ImagenFaltante;
  return error->Descripcion.empty() ? "Error " + std::to_string(error->Numero) : error->Descripcion;
}

bool GuardarColeccion(DestinoGuardado destino) {
  EstadoColeccion& col = Coleccion();
  if (CambiadoEnDisco(col.ArchivoColeccion)) {
    switch (PreguntarCambiadoEnDisco(col.ArchivoColeccion, destino)) {
      case RespuestaCambiado::Sobrescribir:
        break;
      case RespuestaCambiado::GuardarComo:
        Ventana().GuardarComo();
        return false;
      case RespuestaCambiado::NoGuardar:
        return false;
    }
  }
  SetBusyPointer(true);
  std::vector<std::string> omitidas;
  std::optional<HuellaArchivo> huella;
  const std::optional<ErrorEscritura> error =
      EscribirAbierta(col.ArchivoColeccion, files::Limpieza::TemporalesViejos, &omitidas, &huella);
  if (error) {
    AvisarErrorGuardado(*error);
    return false;
  }
  col.HayCambios = false;
  col.ArchivoEnDisco = std::move(huella);
  SetBusyPointer(false);
  if (!omitidas.empty()) AvisarGuardadaSinImagenes(omitidas);
  // The file written is the collection's now, whatever it held before (the
  // file it was read from, let go when it was drawn again, or none).
  if (!ArchivoAbiertoTomado(col.ArchivoColeccion) && TomarArchivoAbierto(col.ArchivoColeccion))
    AvisarAbiertoEnOtraCopia(col.ArchivoColeccion);
  return true;
}

bool TomarArchivoAbierto(const std::filesystem::path& archivo) {
  SoltarArchivoAbierto();
  if (Programa().CarpetaTemp.empty() || !files::CreateFolder(CarpetaArchivosAbiertos()))
    return false;
  auto uso = std::make_unique<files::UsoCompartido>(MarcaArchivo(archivo));
  if (!uso->Tomado()) return false;
  const bool otros = uso->OtrosLoUsan();
  UsoArchivo() = std::move(uso);
  ArchivoDelUso() = Identidad(archivo);
  return otros;
}

bool ArchivoAbiertoTomado(const std::filesystem::path& archivo) {
  return UsoArchivo() && !archivo.empty() && ArchivoDelUso() == Identidad(archivo);
}

void SoltarArchivoAbierto() {
  UsoArchivo().reset();
  ArchivoDelUso().clear();
}

void AvisoArchivoNoValido(const std::filesystem::path& archivo, const std::string& detalle,
                          MotivoArchivoNoValido motivo) {
  const TextosComunes& t = Comunes();
  std::string texto;
  switch (motivo) {
    case MotivoArchivoNoValido::Danado:
      texto = t.TxtInvalidFile_Damaged;
      break;
    case MotivoArchivoNoValido::NoEsColeccion:
      texto = t.TxtInvalidFile_NotCollection;
      break;
    case MotivoArchivoNoValido::Ilegible:
      texto = t.TxtInvalidFile_Unreadable;
      break;
    case MotivoArchivoNoValido::Nombre:
      texto = t.TxtInvalidFile_Name;
      break;
  }
  if (texto.empty()) texto = t.TxtInvalidFile;
  std::string mensaje = texto + kCrLf + TextoRuta(archivo.filename());
  if (!detalle.empty()) {
    mensaje += kCrLf + kCrLf + (t.TxtDetails.empty() ? "" : t.TxtDetails + " ") + detalle;
  }
  SetBusyPointer(false);
  ShowMessage(mensaje, MsgIcon::Exclamation);
  if (Coleccion().Cabecera.NProb == 0) SinColeccion();
}

void AvisoArchivoNoEncontrado(const std::filesystem::path& archivo) {
  const TextosComunes& t = Comunes();
  SetBusyPointer(false);
  ShowMessage((t.TxtFileNotFound.empty() ? t.TxtInvalidFile : t.TxtFileNotFound) + kCrLf +
                  TextoRuta(archivo),
              MsgIcon::Exclamation);
  if (Coleccion().Cabecera.NProb == 0) SinColeccion();
}

void SinColeccion() {
  EstadoColeccion& col = Coleccion();
  col.Cabecera.NProb = 0;
  col.NumBloques = 0;
  col.NumPaginas = 1;
  col.PaginaActual = 1;
  col.HayCambios = false;
  col.DanosArchivo.clear();
  PonerImagenesColeccion(std::move(col.ImagenesPropias), {});
  col.ArchivoEnDisco.reset();
  SoltarArchivoAbierto();
  col.ArchivoColeccion.clear();
  col.CodigosColeccion.clear();
  SetBusyPointer(false);
  Ventana().NoColeccion();
}

void TomarColeccion(ColeccionLeida leida, const std::filesystem::path& archivo) {
  EstadoColeccion& col = Coleccion();
  col.Cabecera = leida.Cabecera;
  std::move(leida.Problemas.begin(), leida.Problemas.end(), col.Problemas.begin());
  std::fill(col.Problemas.begin() + static_cast<long>(leida.Problemas.size()), col.Problemas.end(),
            TProblema{});
  col.CodigosColeccion = std::move(leida.CodigosColeccion);
  col.ArchivoColeccion = archivo;
}

bool AbrirColeccion(const std::filesystem::path& archivo, AvisosApertura* avisos) {
  std::error_code ec;
  if (!std::filesystem::exists(archivo, ec)) {
    AvisoArchivoNoEncontrado(archivo);
    return false;
  }
  if (!TieneExtensionCOL(archivo)) {
    AvisoArchivoNoValido(archivo, "The file name does not end in \".COL\".",
                         MotivoArchivoNoValido::Nombre);
    return false;
  }
  YieldToEvents();
  SetBusyPointer(true);
  std::string error;
  MotivoArchivoNoValido motivo_lectura = MotivoArchivoNoValido::Ilegible;
  const std::optional<std::string> bytes = LeerArchivo(archivo, error, motivo_lectura);
  if (!bytes) {
    AvisoArchivoNoValido(archivo, error, motivo_lectura);
    return false;
  }
  // A picture the file names and does not hold whole may come only from
  // the program's own pictures: the cache's of that name are another
  // collection's.
  LecturaColeccion lectura = LeerBytesColeccion(
      *bytes, [](const std::string& nombre) { return EnImagenesPrograma(nombre); });
  if (!lectura.Coleccion) {
    AvisoArchivoNoValido(archivo, lectura.Error.Detalle(),
                         lectura.Error.NoEsColeccion ? MotivoArchivoNoValido::NoEsColeccion
                                                     : MotivoArchivoNoValido::Danado);
    return false;
  }
  std::vector<ImagenPropia> propias;
  const ImagenesNoGuardadas faltan = RestaurarImagenes(lectura.Coleccion->Imagenes, propias);
  VentanaColeccion& ventana = Ventana();
  ventana.HabilitarMandos(false);
  TomarColeccion(std::move(*lectura.Coleccion), archivo);
  PonerImagenesColeccion(std::move(propias), std::move(lectura.ImagenesPerdidas));
  Coleccion().DanosArchivo = lectura.Danos;
  Coleccion().ArchivoEnDisco = HuellaDe(archivo, *bytes);
  const bool en_otra_copia = TomarArchivoAbierto(archivo);
  // A save of this collection that was cut short (the program killed, the
  // machine off) left its hidden temporary file beside it, as large as the
  // collection: it goes now rather than at the next save.
  files::QuitarTemporalesViejos(archivo);
  ventana.ActualizaMenusCheckeados();
  ComponerBloques(1);
  Coleccion().HayCambios = false;
  ventana.PonerTitulo(TituloConArchivo(archivo));
  PonerArchivoReciente(archivo);
  SetBusyPointer(false);
  ventana.HayColeccion();
  ventana.SetUNDO("");
  ventana.ActualizarBotones();
  if (avisos) {
    avisos->danos = std::move(lectura.Danos);
    avisos->no_guardadas = faltan.nombres;
    return true;
  }
  if (!lectura.Danos.empty()) AvisarDanos(archivo, lectura.Danos);
  if (!faltan.nombres.empty()) AvisarImagenesNoGuardadas(archivo, faltan);
  if (en_otra_copia) AvisarAbiertoEnOtraCopia(archivo);
  return true;
}
