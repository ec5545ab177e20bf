// Any text read as a clipboard problem record; a record that reads is
// written again and must read back to the same problem.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/collection/clipboard_record.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view texto(reinterpret_cast<const char*>(data), size);
  const auto todos = [](std::string_view) { return true; };
  const RegistroLeido leido = LeerRegistroPortapapeles(texto, todos);
  (void)LeerRegistroPortapapeles(texto);
  if (!leido.Problema) return 0;
  const RegistroLeido otra = LeerRegistroPortapapeles(RegistroPortapapeles(*leido.Problema), todos);
  if (!otra.Problema || !(*otra.Problema == *leido.Problema)) std::abort();
  return 0;
}
