/*
 * Small helpers the type routines share: random draws, reading an atomic number out of printed
 * text, clamping a list size, and the catalogue wrapper that fixes topic 850 and its text key.
 */
#include "generators/chemistry/eat/eat_text.h"

#include <algorithm>

#include "core/generator_params.h"
#include "core/modules/generator_services.h"
#include "core/texts/language_files.h"
#include "generators/common/common_helpers.h"
#include "platform/random_stream.h"
#include "platform/runtime.h"

namespace eat {

bool RndMayorQue(double umbral) {
  return static_cast<float>(Rnd()) > static_cast<float>(umbral);
}

int Entero(int minimo, int maximo) {
  return rt::CLng(Aleatorio(minimo, maximo, 1, 1));
}

ClaveEntidad ElementoDeNumeroAtomico(std::string_view impreso) {
  // The digits of the number, whatever stands around them ("11", "B& (Z=11)").
  const size_t desde = std::min(impreso.find_first_of("0123456789"), impreso.size());
  // Only the first run of digits counts: in "B& (Z=11)" the first digit is at 6 and the run ends
  // at 8, giving "11".
  const size_t hasta = std::min(impreso.find_first_not_of("0123456789", desde), impreso.size());
  return EntidadNombrada("element Z=" + std::string(impreso.substr(desde, hasta - desde)));
}

int Resto(int n) {
  return comun::Resto(Generador().NumVariante, n);
}

int NumeroApartados() {
  const ParametrosGenerador& g = Generador();
  int n = g.NumApartados;
  if (n < 2) n = 2;
  if (n > 26) n = 26;
  // The limit is applied after the 2 to 26 clamp, so it can still pull the count below 2; with
  // "000" the count becomes 0.
  const int maximo = rt::CLng(rt::Val(g.MaxApartados));
  if (maximo < n) n = maximo;
  return n;
}

bool RamaCatalogo(const char* clase, const char* numSubtema, const char* maxApartados) {
  ParametrosGenerador& g = Generador();
  // An explicit limit wins in both modes. With nullptr, the field is only reset in catalogue mode
  // and keeps its value in problem mode.
  if (maxApartados) {
    g.MaxApartados = maxApartados;
  } else if (g.ModoCatalogo) {
    g.MaxApartados = "000";
  }
  return comun::RamaCatalogo(clase, "850", "T_EstrucAtomolec", numSubtema);
}

std::string Poner(const std::string& texto, std::string_view marcador, std::string_view valor) {
  return rt::Replace(texto, marcador, valor);
}

}  // namespace eat
