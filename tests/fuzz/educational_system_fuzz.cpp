// Any bytes read as an educational-system file.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/modules/educational_system.h"

// Reading any input must never give more than 99 blocks; the trap makes the fuzzer keep an input
// that does.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  LecturaSED sed = LeerBloquesSED(bytes);
  if (sed.Bloques.size() > 99) __builtin_trap();
  return 0;
}
