// Any bytes as a class-list file: every name is non-empty, has no blank at
// either end and no line break of the chosen kind; escaped for the header
// it never leaves a lone markup character or a bare "-" behind.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/collection/student_list.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view texto(reinterpret_cast<const char*>(data), size);
  for (const std::string& nombre : LeerListaAlumnos(texto)) {
    if (nombre.empty() || nombre.front() == ' ' || nombre.back() == ' ') __builtin_trap();
    if (nombre.find("\r\n") != std::string::npos) __builtin_trap();
    const std::string linea = EscaparMarkup(nombre);
    for (size_t i = 0; i < linea.size(); ++i) {
      const char c = linea[i];
      if (c == '-') __builtin_trap();  // would print as a minus sign
      if (linea.compare(i, 3, "&hy") == 0) {
        i += 2;
        continue;
      }
      if (c == '#' || c == '&' || c == '_' || c == '^') {
        if (i + 1 >= linea.size() || linea[i + 1] != c) __builtin_trap();
        ++i;
      }
    }
    const std::string archivo = NombreArchivoAlumno(nombre);
    if (archivo.size() > kMaxNombreArchivo || archivo.find('/') != std::string::npos ||
        archivo.find('\\') != std::string::npos)
      __builtin_trap();
  }
  return 0;
}
