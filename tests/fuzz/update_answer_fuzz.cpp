// Any bytes as the update server's answer. An offer is always a newer
// version with an empty or web download address.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/program/update_answer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view answer(reinterpret_cast<const char*>(data), size);
  const VersionPrograma installed{1, 18, 3};
  const LecturaRespuesta l = LeerRespuestaActualizacion(answer, "QCH1", installed);
  if (l.Estado == LecturaRespuesta::Nueva) {
    const auto offered = PesoVersion(l.Oferta.Version);
    if (!offered || *offered <= *PesoVersion(installed)) __builtin_trap();
    if (!l.Oferta.Url.empty() && !DireccionDescargaValida(l.Oferta.Url)) __builtin_trap();
  }
  return 0;
}
