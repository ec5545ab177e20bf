#include "generators/chemistry/cep/cep_text.h"

#include <charconv>

#include "core/generator_params.h"
#include "core/generator_services.h"
#include "core/language_files.h"
#include "platform/random_stream.h"
#include "platform/runtime.h"

namespace cep {

std::string T(std::string_view clave) {
  return GetL_QUI(clave, -1);
}

std::string FC(double x, int cifras) {
  return FormatoCientifico(x, cifras);
}

double Impreso(double x, int cifras) {
  std::string texto = rt::Replace(FC(x, cifras), "&.", ".");
  texto = rt::Replace(texto, "&E", "e");
  double valor = 0;
  std::from_chars(texto.data(), texto.data() + texto.size(), valor);
  return valor;
}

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
    texto += std::string("    &+B") + letra++ + ")&-B " + T(clave) + ".&LF";
  }
  return texto;
}

void FallaSorteo(const char* rutina) {
  comun::FallaSorteo(rutina, "salt of the table fits the problem", kMaxSorteosSal);
}

}  // namespace cep
