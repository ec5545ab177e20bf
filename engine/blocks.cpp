#include "engine/blocks.h"

namespace {

constexpr size_t kNone = std::string_view::npos;

}  // namespace

std::string BloqueError(std::string_view abre, std::string_view cierra) {
  return std::string(abre) + "&FC=Rojo:*ERROR*&FC=Negro:" + std::string(cierra);
}

std::string HTFC_ExtraerBloque(std::string_view texto, std::string_view abre,
                               std::string_view cierra) {
  const size_t p = texto.find(abre);
  if (abre.empty() || cierra.empty() || p == kNone || texto.find(cierra) == kNone) {
    return BloqueError(abre, cierra);
  }
  // The next closing and opening tags at or after s are found once and
  // reused until s passes them, so deep nesting stays linear.
  size_t s = p + abre.size();
  size_t c = texto.find(cierra, s);
  size_t o = texto.find(abre, s);
  for (long depth = 1;;) {
    if (c < s) c = texto.find(cierra, s);
    if (o != kNone && o < s) o = texto.find(abre, s);
    if (c == kNone) return BloqueError(abre, cierra);
    if (o != kNone && o < c) {
      ++depth;
      s = o + abre.size();
    } else if (--depth == 0) {
      return std::string(texto.substr(p, c + cierra.size() - p));
    } else {
      s = c + cierra.size();
    }
  }
}
