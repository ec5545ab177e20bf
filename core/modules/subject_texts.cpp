/*
 * Keeps the subject texts in one shared table, fills it by reading each subject's language file in
 * order, and answers key lookups from it. LoadIdiomaAsig must run before GetL_Asig can find
 * anything.
 */
#include "core/modules/subject_texts.h"

#include "core/modules/educational_system.h"
#include "core/generator_params.h"
#include "core/program_state.h"
#include "platform/files.h"

// A function-local static, built on first call and shared by the loader and every lookup.
TablasTextosAsig& TextosAsignaturas() {
  static TablasTextosAsig tablas;
  return tablas;
}

namespace {

// The key lines of subject s's text file, or nothing when the file is
// missing, unreadable or rejected.
std::optional<std::vector<LineaIdioma>> LineasDeAsignatura(int s) {
  const auto ruta = ArchivoDeCarpeta(CarpetaIdiomas(), SistemaEducativo().ASIG_MODG[s]);
  if (!ruta || !files::FileExists(*ruta)) return std::nullopt;
  const auto contenido = files::ReadWholeFile(*ruta);
  if (!contenido) return std::nullopt;
  return LeerLineasIdioma(*contenido, FormatoLinea::Asignatura);
}

}  // namespace

void LoadIdiomaAsig() {
  const int n = SistemaEducativo().N_ASIG;
  TablasTextosAsig& t = TextosAsignaturas();
  // Sized N_ASIG + 1 so subject numbers index it directly; assigning also empties any tables from
  // a previous load.
  t.PorAsignatura.assign(static_cast<size_t>(n) + 1, TablaTextos{});
  t.AvisadasSinNombre.clear();
  for (int s = 1; s <= n; ++s) {
    auto lineas = LineasDeAsignatura(s);
    // Returning here skips setting TextosAsigCargados below.
    if (!lineas) return;  // this subject and the ones after it have no texts
    t.PorAsignatura[static_cast<size_t>(s)].Tomar(std::move(*lineas));
  }
  t.TextosAsigCargados = true;
}

std::string GetL_Asig(std::string_view clave, int asignatura) {
  const TablasTextosAsig& t = TextosAsignaturas();
  const std::string* texto = nullptr;
  if (t.TextosAsigCargados && asignatura >= 1 &&
      static_cast<size_t>(asignatura) < t.PorAsignatura.size()) {
    texto = t.PorAsignatura[static_cast<size_t>(asignatura)].Buscar(clave);
  }
  if (!texto) {
    // "" alone cannot be told from an empty text, so callers clear TextosOK before the call and
    // check it after.
    Generador().TextosOK = false;
    return {};
  }
  return *texto;
}
