/*
 * Module-level wrappers over the shared helpers: they fix the kind "3" for the catalogue branch,
 * lay out statements with lettered questions, and end failed redraw loops with this module's
 * message and kMaxSorteosSal.
 */
#include "generators/chemistry/cep/cep_text.h"

#include "core/generator_params.h"
#include "core/modules/generator_services.h"
#include "core/texts/language_files.h"
#include "platform/random_stream.h"
#include "platform/runtime.h"

namespace cep {

bool RamaCatalogo(const char* numTema, const char* claveTema, const char* numSubtema) {
  return comun::RamaCatalogo("3", numTema, claveTema, numSubtema);
}

std::string EnunciadoConPreguntas(std::string_view claveLead,
                                  std::initializer_list<const char*> clavesPreguntas) {
  std::string texto = T(claveLead);
  if (clavesPreguntas.size() == 0) return texto + ".&LF";
  texto += ". " + T("DCH") + ":&LF";
  char letra = 'a';
  for (const char* clave : clavesPreguntas) {
    // std::string comes first so that + appends the letter; letra++ gives a), b), ... in list
    // order.
    texto += std::string("    &+B") + letra++ + ")&-B " + T(clave) + ".&LF";
  }
  return texto;
}

void FallaSorteo(const char* rutina) {
  comun::FallaSorteo(rutina, "salt of the table fits the problem", kMaxSorteosSal);
}

}  // namespace cep
