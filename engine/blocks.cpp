#include "engine/blocks.h"

#include <algorithm>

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

namespace {

// The open scopes, innermost last; one layout at a time, on one thread.
std::vector<CierresDeTexto*>& Abiertos() {
  static thread_local std::vector<CierresDeTexto*> abiertos;
  return abiertos;
}

// The open scope whose text holds all of `parte`.
CierresDeTexto* AbiertoCon(std::string_view parte) {
  for (auto it = Abiertos().rbegin(); it != Abiertos().rend(); ++it) {
    const std::string_view t = (*it)->Texto();
    if (parte.data() >= t.data() && parte.data() + parte.size() <= t.data() + t.size()) return *it;
  }
  return nullptr;
}

}  // namespace

CierresDeTexto::CierresDeTexto(std::string_view texto) : texto_(texto) {
  if (AbiertoCon(texto)) return;
  Abiertos().push_back(this);
  activa_ = true;
}

CierresDeTexto::~CierresDeTexto() {
  if (activa_) Abiertos().erase(std::find(Abiertos().begin(), Abiertos().end(), this));
}

size_t CierresDeTexto::Fin(size_t inicio, std::string_view abre, std::string_view cierra) {
  auto tabla = std::find_if(tablas_.begin(), tablas_.end(),
                            [&](const Tabla& t) { return t.abre == abre && t.cierra == cierra; });
  if (tabla == tablas_.end()) {
    // Every tag of the pair in the order of the text; each closing tag ends
    // the innermost construct still open, as the nesting count of
    // HTFC_ExtraerBloque does from any start (the tags cannot overlap).
    Tabla nueva{std::string(abre), std::string(cierra), {}};
    std::vector<size_t> abiertos;
    size_t o = texto_.find(abre), c = texto_.find(cierra);
    while (o != kNone || c != kNone) {
      if (o != kNone && (c == kNone || o < c)) {
        abiertos.push_back(nueva.fines.size());
        nueva.fines.emplace_back(o, kNone);
        o = texto_.find(abre, o + abre.size());
      } else {
        if (!abiertos.empty()) {
          nueva.fines[abiertos.back()].second = c + cierra.size();
          abiertos.pop_back();
        }
        c = texto_.find(cierra, c + cierra.size());
      }
    }
    tablas_.push_back(std::move(nueva));
    tabla = tablas_.end() - 1;
  }
  const auto it =
      std::lower_bound(tabla->fines.begin(), tabla->fines.end(), std::make_pair(inicio, size_t{0}));
  return it != tabla->fines.end() && it->first == inicio ? it->second : kNone;
}

std::string ExtraerBloqueAlInicio(std::string_view texto, std::string_view abre,
                                  std::string_view cierra) {
  CierresDeTexto* abierto =
      abre.empty() || cierra.empty() || !texto.starts_with(abre) ? nullptr : AbiertoCon(texto);
  if (!abierto) return HTFC_ExtraerBloque(texto, abre, cierra);
  const size_t inicio = static_cast<size_t>(texto.data() - abierto->Texto().data());
  const size_t fin = abierto->Fin(inicio, abre, cierra);
  // Closed within the text, not only beyond this part of it.
  if (fin == kNone || fin > inicio + texto.size()) return BloqueError(abre, cierra);
  return std::string(texto.substr(0, fin - inicio));
}
