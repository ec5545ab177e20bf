/*
 * Builds the wizard's subject list from the catalogue and the chosen educational system.
 * NombresAsignaturas extracts the distinct names; ListaAsignaturas then prefixes each with a
 * three-digit code from CodigoOrdenAsignatura and sorts, so the code decides the order, and
 * NombreDeItem strips the code off again. ImagenAsignatura finds a subject's picture file. Names
 * are matched to system subjects without regard to case, using cp1252 upper-casing.
 */
#include "ui/wizard/wizard_subjects.h"

#include <algorithm>

#include "platform/cp1252.h"
#include "platform/runtime.h"

namespace {

// The first system subject of that name without regard to case, or 0.
int IndiceEnSistema(const std::string& nombre, const DatosSYSEDU& s) {
  const std::string buscado = cp1252::ToUpper(nombre);
  // System subjects are indexed from 1 to N_ASIG; slot 0 is never examined.
  for (int j = 1; j <= s.N_ASIG; ++j)
    if (cp1252::ToUpper(s.ASIG_NOM[static_cast<size_t>(j)]) == buscado) return j;
  return 0;
}

}  // namespace

std::vector<std::string> NombresAsignaturas(const EstadoCatalogo& catalogo) {
  std::vector<std::string> nombres;
  for (int32_t k = 1; k <= catalogo.N_BUILT_CODE; ++k) {
    const std::string& s = catalogo.BUILT_CODE[static_cast<size_t>(k)];
    const long dosPuntos = rt::InStr(s, ":");
    // The name is taken from the text after the first colon, starting at its seventh character and
    // keeping up to 65 characters, then trimmed.
    const std::string nombre = rt::Trim(rt::Mid(rt::Mid(s, dosPuntos + 1), 7, 65));
    // Duplicates are skipped before the cap is tested, so once the list is full, repeats are
    // passed over and the next new name ends the loop.
    if (std::find(nombres.begin(), nombres.end(), nombre) != nombres.end()) continue;
    if (nombres.size() >= static_cast<size_t>(kMaxAsignaturas)) break;
    nombres.push_back(nombre);
  }
  return nombres;
}

std::string CodigoOrdenAsignatura(const std::string& nombre, const DatosSYSEDU& sistema) {
  if (!sistema.SYSEDU_Archivo.empty()) {
    const int j = IndiceEnSistema(nombre, sistema);
    // A name the system does not list gets N_ASIG + 101, one past the last system code. With 12
    // system subjects, the fifth gives "105" and an unknown name gives "113", which sorts after
    // every named one.
    return std::to_string(j > 0 ? j + 100 : sistema.N_ASIG + 101);
  }
  // Without a system, the code is chosen from the name's first two letters, upper-cased in cp1252.
  const std::string dos = cp1252::ToUpper(rt::Left(nombre, 2));
  if (dos == "MA") return "001";
  if (dos == "FÍ" || dos == "PH") return "002";
  if (dos == "QU" || dos == "CH") return "003";
  return "000";
}

std::vector<std::string> ListaAsignaturas(const std::vector<std::string>& nombres,
                                          const DatosSYSEDU& sistema) {
  std::vector<std::string> items;
  const size_t n = std::min<size_t>(nombres.size(), kMaxAsignaturasOfrecidas);
  for (size_t i = 0; i < n; ++i)
    items.push_back(CodigoOrdenAsignatura(nombres[i], sistema) + " " + nombres[i]);
  // Whole items are compared, so the code prefix decides the order first and the name breaks ties;
  // stable_sort keeps catalogue order among items that are equal without regard to case.
  std::stable_sort(items.begin(), items.end(), [](const std::string& a, const std::string& b) {
    return cp1252::ToUpper(a) < cp1252::ToUpper(b);
  });
  return items;
}

std::string NombreDeItem(const std::string& item) {
  // The code and its blank take four characters, so the name starts at the fifth.
  return rt::Mid(item, 5);
}

std::optional<std::filesystem::path> ImagenAsignatura(const std::string& nombre,
                                                      const DatosSYSEDU& sistema,
                                                      const std::filesystem::path& carpeta) {
  std::string archivo;
  if (!sistema.SYSEDU_Archivo.empty()) {
    const int j = IndiceEnSistema(nombre, sistema);
    archivo = j > 0 ? sistema.ASIG_IMG[static_cast<size_t>(j)] : "nada.jpg";
  } else {
    archivo = nombre + ".jpg";
  }
  auto ruta = ArchivoDeCarpeta(carpeta, archivo);
  std::error_code ec;
  // The error_code overload does not throw. On any error, or for a folder or a missing file,
  // is_regular_file returns false and the path is dropped.
  if (ruta && !std::filesystem::is_regular_file(*ruta, ec)) ruta.reset();
  return ruta;
}
