// Any bytes typed as the print dialog's page ranges, read up to a short and
// a long collection; a text that passes must flag only pages it may name.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/pages/page_selection.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view texto(reinterpret_cast<const char*>(data), size);
  for (int32_t ultima : {1, 199, 500}) {
    const SeleccionPaginas s = CalcularPaginas(EleccionPaginas::Intervalos, texto, 1, ultima);
    if (s.fallo != FalloPaginas::Ninguno) continue;
    if (s.paginas.size() != static_cast<size_t>(ultima) + 1 || s.paginas[0]) __builtin_trap();
  }
  return 0;
}
