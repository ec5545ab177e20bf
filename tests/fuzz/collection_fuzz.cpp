// Any bytes read as a collection file; a file that reads has its picture
// names looked up and is turned into bytes again.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/collection/collection_format.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  LecturaColeccion leida = LeerBytesColeccion(bytes);
  if (!leida.Coleccion) {
    (void)leida.Error.Detalle();
    return 0;
  }
  const ColeccionLeida& c = *leida.Coleccion;
  for (const TProblema& p : c.Problemas) (void)BuscarNombresImagenes(p.Enunciado + p.Solucion);
  (void)TextoColeccion(c.Cabecera, c.Problemas);
  return 0;
}
