// Any bytes read as a language file, in each line format, taken into a
// table and looked up, with every wording of every text picked.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/texts/language_files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  for (FormatoLinea formato :
       {FormatoLinea::Ventana, FormatoLinea::Generador, FormatoLinea::Asignatura}) {
    auto lineas = LeerLineasIdioma(bytes, formato);
    if (!lineas) continue;
    TablaTextos tabla;
    std::vector<std::string> claves;
    for (const LineaIdioma& l : *lineas) claves.push_back(l.clave_escrita);
    tabla.Tomar(std::move(*lineas));
    for (const std::string& clave : claves) {
      const std::string* texto = tabla.Buscar(clave);
      if (texto == nullptr) __builtin_trap();  // every key read must be found
      for (int variante = -1; variante < 4; ++variante) (void)ElegirVariante(*texto, variante);
    }
  }
  return 0;
}
