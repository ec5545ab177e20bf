/*
 * Reads the ".sed" educational-system files of the program folder and keeps the chosen system in
 * the one DatosSYSEDU that SistemaEducativo() returns. LeerBloquesSED walks the "<ASIG>" blocks
 * one after another and LeerBloque takes the four tagged values from each. CargarAsignaturasSYSEDU
 * then copies those values into the ASIG_ arrays from entry 1. ListarSistemasEducativos fills the
 * list of systems to choose from. ElegirSistemaEducativo sets the chosen file and name, reloads
 * the subjects and then their texts, in that order.
 */
#include "core/modules/educational_system.h"

#include <algorithm>
#include <system_error>

#include "core/modules/catalogue.h"
#include "core/program_state.h"
#include "core/modules/subject_texts.h"
#include "platform/cp1252.h"
#include "platform/files.h"
#include "platform/runtime.h"
#include "platform/services.h"

// A function-local static: every caller shares the one instance, built on the first call.
DatosSYSEDU& SistemaEducativo() {
  static DatosSYSEDU datos;
  return datos;
}

namespace {

// The text between the first `abre` and the first `cierra` of `texto`, when
// both are there in that order.
std::optional<std::string_view> Entre(std::string_view texto, std::string_view abre,
                                      std::string_view cierra) {
  const size_t a = texto.find(abre);
  const size_t b = texto.find(cierra);
  // Both searches start at the top of `texto`, so a closing tag anywhere before the first opening
  // one gives nothing. Example: "x<N>ab</N>" has abre at 1 and cierra at 6, giving substr(4, 2),
  // "ab".
  if (a == std::string_view::npos || b == std::string_view::npos || a > b) return std::nullopt;
  return texto.substr(a + abre.size(), b - a - abre.size());
}

// A name shown to the user (the system's, a subject's) is cut to this.
constexpr size_t kMaxLargoNombre = 80;
// A file name or list longer than this is no file name or list at all.
constexpr size_t kMaxLargoValor = 255;

std::string NombreAcotado(std::string_view nombre) {
  return std::string(nombre.substr(0, kMaxLargoNombre));
}

// The four values of one block, or what is wrong with the block.
bool LeerBloque(std::string_view bloque, BloqueAsignatura& valores, std::string& fallo) {
  struct Campo {
    const char* nombre;
    std::string* valor;
  };
  const Campo campos[] = {{"NOM", &valores.NOM},
                          {"MODG", &valores.MODG},
                          {"IMG", &valores.IMG},
                          {"MODB", &valores.MODB}};
  for (const Campo& c : campos) {
    const std::string abre = std::string("<") + c.nombre + ">";
    const std::string cierra = std::string("</") + c.nombre + ">";
    const auto valor = Entre(bloque, abre, cierra);
    if (!valor) {
      fallo = abre + " missing, or its closing tag comes first";
      return false;
    }
    // Only the name is cut to fit; the three file-name and area values are refused when too long
    // instead.
    if (c.valor == &valores.NOM) {
      *c.valor = NombreAcotado(*valor);
    } else if (valor->size() > kMaxLargoValor) {
      fallo = abre + " is longer than " + std::to_string(kMaxLargoValor) + " characters";
      return false;
    } else {
      *c.valor = std::string(*valor);
    }
  }
  return true;
}

// Why a file whose blocks gave no subject has none.
std::string SinAsignaturas(std::string_view contenido) {
  const size_t abre = contenido.find("<ASIG>");
  if (abre == std::string_view::npos) return "it holds no subject (no \"<ASIG>\" block)";
  const size_t cierra = contenido.find("</ASIG>");
  if (cierra == std::string_view::npos) {
    return "it holds no subject: \"<ASIG>\" has no closing \"</ASIG>\"";
  }
  return "it holds no subject: \"</ASIG>\" comes before the first \"<ASIG>\"";
}

}  // namespace

std::string LeerNombreSYSEDU(const std::filesystem::path& ruta) {
  if (ruta.empty() || !files::FileExists(ruta)) return {};
  const auto contenido = files::ReadWholeFile(ruta);
  if (!contenido) return {};
  return NombreAcotado(Entre(*contenido, "<NOMSYS>", "</NOMSYS>").value_or(""));
}

LecturaSED LeerBloquesSED(std::string_view contenido) {
  LecturaSED lectura;
  std::string_view resto = contenido;
  int numero = 0;
  while (const auto bloque = Entre(resto, "<ASIG>", "</ASIG>")) {
    // Drops everything up to and including this block's "</ASIG>", so the next search starts after
    // it. Example: in "<ASIG>ab</ASIG>c" the block ends at offset 8, and 8 + 7 drops 15
    // characters, leaving "c".
    resto.remove_prefix(static_cast<size_t>(bloque->data() + bloque->size() - resto.data()) +
                        std::string_view("</ASIG>").size());
    ++numero;
    BloqueAsignatura valores;
    std::string fallo;
    // Blocks beyond the 99th are still checked here, so a bad 120th block spoils the file too.
    if (!LeerBloque(*bloque, valores, fallo)) {
      lectura.Error = "subject " + std::to_string(numero) + ": " + fallo;
      return lectura;
    }
    if (numero > kMaxAsignaturas) {
      ++lectura.Sobrantes;
    } else {
      lectura.Bloques.push_back(std::move(valores));
    }
  }
  return lectura;
}

std::optional<std::filesystem::path> ArchivoDeCarpeta(const std::filesystem::path& carpeta,
                                                      const std::string& nombre) {
  // Only a bare name of the folder is accepted; an empty name also gives nothing, which leaves the
  // caller without a file.
  if (nombre.empty() || nombre == "." || nombre == ".." ||
      nombre.find_first_of("/\\") != std::string::npos || nombre.find('\0') != std::string::npos)
    return std::nullopt;
  const std::filesystem::path exacto = carpeta / cp1252::ToUtf8(nombre);
  if (files::FileExists(exacto)) return exacto;
  std::error_code ec;
  const std::string buscado = cp1252::ToUpper(nombre);
  // With an error code the iterator does not throw: an unreadable folder is simply walked as
  // empty.
  for (const auto& entrada : std::filesystem::directory_iterator(carpeta, ec)) {
    const std::string candidato = cp1252::FromUtf8(entrada.path().filename().string());
    if (cp1252::ToUpper(candidato) == buscado && files::FileExists(entrada.path()))
      return entrada.path();
  }
  // The exact path is returned even when nothing is there, so the later read is what fails.
  return exacto;  // missing: the caller finds no file there
}

std::string CargarAsignaturasSYSEDU() {
  DatosSYSEDU& s = SistemaEducativo();
  // N_ASIG is zeroed first and set only on success, so on any failure the entries copied below
  // stay uncounted.
  s.N_ASIG = 0;
  if (s.SYSEDU_Archivo.empty()) return {};
  const auto ruta = ArchivoDeCarpeta(Programa().CarpetaPrograma, s.SYSEDU_Archivo);
  if (!ruta) return "not a file name of the program folder: " + s.SYSEDU_Archivo;
  const auto contenido = files::ReadWholeFile(*ruta);
  if (!contenido) return "cannot read " + s.SYSEDU_Archivo;
  const LecturaSED lectura = LeerBloquesSED(*contenido);
  // Entries start at 1; entry 0 of each array is never written here.
  int j = 0;
  for (const BloqueAsignatura& b : lectura.Bloques) {
    ++j;
    s.ASIG_NOM[j] = b.NOM;
    s.ASIG_MODG[j] = b.MODG;
    s.ASIG_IMG[j] = b.IMG;
    s.ASIG_MODB[j] = rt::UCase(b.MODB);
  }
  if (!lectura.Error.empty()) return s.SYSEDU_Archivo + ", " + lectura.Error;
  if (lectura.Bloques.empty()) return s.SYSEDU_Archivo + ", " + SinAsignaturas(*contenido);
  s.N_ASIG = j;
  if (lectura.Sobrantes > 0) {
    // The total named is 99 plus the blocks not kept, e.g. 99 + 4 gives 103.
    ShowMessage("The educational system " + s.SYSEDU_Archivo + " lists " +
                std::to_string(kMaxAsignaturas + lectura.Sobrantes) + " subjects; only the first " +
                std::to_string(kMaxAsignaturas) + " are offered.");
  }
  return {};
}

namespace {

struct SistemaHallado {
  std::string archivo;
  std::string nombre;
};

std::vector<SistemaHallado> SistemasDeCarpeta(const std::filesystem::path& carpeta) {
  std::vector<SistemaHallado> hallados;
  std::error_code ec;
  for (const auto& entrada : std::filesystem::directory_iterator(carpeta, ec)) {
    const std::string utf8 = entrada.path().filename().string();
    const std::string archivo = cp1252::FromUtf8(utf8);
    // A name the code page cannot hold could not be found again from the
    // setting that remembers it.
    if (cp1252::ToUtf8(archivo) != utf8) continue;
    if (cp1252::ToUpper(rt::Right(archivo, 4)) != ".SED" || !files::FileExists(entrada.path()))
      continue;
    hallados.push_back({archivo, LeerNombreSYSEDU(entrada.path())});
  }
  // Named systems sort before unnamed ones; within each group, file names are compared byte by
  // byte, so letter case counts.
  std::sort(hallados.begin(), hallados.end(), [](const auto& a, const auto& b) {
    if (a.nombre.empty() != b.nombre.empty()) return b.nombre.empty();
    return a.archivo < b.archivo;
  });
  return hallados;
}

}  // namespace

int ListarSistemasEducativos() {
  DatosSYSEDU& s = SistemaEducativo();
  // All entries are cleared, so that no name from an earlier, longer listing stays past entry n.
  s.SYSEDU_Archivos.fill({});
  s.SYSEDU_Nombres.fill({});
  const std::vector<SistemaHallado> hallados = SistemasDeCarpeta(Programa().CarpetaPrograma);
  // Files beyond the 99th sorted one are not listed.
  const int n = std::min(static_cast<int>(hallados.size()), kMaxSistemas);
  for (int k = 1; k <= n; ++k) {
    s.SYSEDU_Archivos[k] = hallados[k - 1].archivo;
    s.SYSEDU_Nombres[k] = hallados[k - 1].nombre;
  }
  return n;
}

std::string ElegirSistemaEducativo(const std::string& archivo) {
  DatosSYSEDU& s = SistemaEducativo();
  s.SYSEDU_Archivo = archivo;
  s.SYSEDU_Nombre.clear();
  if (const auto ruta = ArchivoDeCarpeta(Programa().CarpetaPrograma, archivo))
    s.SYSEDU_Nombre = LeerNombreSYSEDU(*ruta);
  // Subjects must be loaded before LoadIdiomaAsig runs, since the texts loaded there follow the
  // subjects just read.
  const std::string fallo = CargarAsignaturasSYSEDU();
  LoadIdiomaAsig();  // with no subjects: drops the texts of the system before
  Catalogo().N_BUILT_CODE = 0;
  return fallo;
}
