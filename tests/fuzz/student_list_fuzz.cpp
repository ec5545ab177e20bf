// Any bytes as a class-list file: every name is non-empty, has no blank at
// either end and no line break of the chosen kind; escaped for the header,
// which reads it as typed text, it holds plain characters only and no bare
// "-" (which would print as a minus sign).
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/collection/student_list.h"
#include "engine/markup_items.h"

// The transliteration of other scripts reads its rules the first time a
// script comes up, Chinese taking the longest: done before the first input,
// so that no input is timed with it.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  LeerListaAlumnos("\xE6\x9D\x8E \xD0\x98 \xCE\x91\n");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view texto(reinterpret_cast<const char*>(data), size);
  for (const std::string& nombre : LeerListaAlumnos(texto)) {
    if (nombre.empty() || nombre.front() == ' ' || nombre.back() == ' ') __builtin_trap();
    if (nombre.find("\r\n") != std::string::npos) __builtin_trap();
    // As the header reads it, the escaped name is plain characters only.
    const std::string linea = TextoComoEscrito(EscaparMarkup(nombre));
    for (size_t i = 0; i < linea.size();) {
      const Elemento e = SiguienteElemento(linea, i);
      if (e.tipo != TipoElemento::Caracter && e.tipo != TipoElemento::Literal) __builtin_trap();
      if (linea[i] == '-') __builtin_trap();  // would print as a minus sign
      i = e.fin;
    }
    const std::string archivo = NombreArchivoAlumno(nombre);
    if (archivo.size() > kMaxNombreArchivo || archivo.find('/') != std::string::npos ||
        archivo.find('\\') != std::string::npos)
      __builtin_trap();
  }
  return 0;
}
