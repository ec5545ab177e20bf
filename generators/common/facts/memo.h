#pragma once
// Answers of the facts kept by the question's text: the generators ask the
// same few hundred formulas again for every candidate they draw, and a
// question asked again costs one lookup instead of reading the formula and
// walking the tables anew. The tables never change, so a kept answer is
// the answer.
//
// A store holds at most `capacidad` questions of at most kLargoGuardado
// bytes; the next one past that empties it first, and a longer question is
// worked out every time, so that a caller asking about endless new texts
// (a fuzzer) never grows it beyond that. Safe to use from several threads:
// the answer is worked out outside the lock, and two threads that work out
// the same one keep either.

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace comun::quimica {

// The longest question kept: formulas and equations are far shorter.
inline constexpr size_t kLargoGuardado = 512;

template <typename Valor>
class Memoria {
 public:
  explicit Memoria(size_t capacidad = 4096) : capacidad_(capacidad) {}

  // The kept answer to `pregunta`, or calcular() kept for the next time.
  template <typename Calcular>
  Valor Obtener(std::string_view pregunta, Calcular calcular) {
    if (pregunta.size() > kLargoGuardado) return calcular();
    {
      const std::lock_guard<std::mutex> cierre(guarda_);
      if (const auto it = tabla_.find(pregunta); it != tabla_.end()) return it->second;
    }
    Valor valor = calcular();
    const std::lock_guard<std::mutex> cierre(guarda_);
    if (tabla_.size() >= capacidad_) tabla_.clear();
    tabla_.try_emplace(std::string(pregunta), valor);
    return valor;
  }

  // How many answers are kept.
  size_t Guardadas() {
    const std::lock_guard<std::mutex> cierre(guarda_);
    return tabla_.size();
  }

 private:
  struct Hash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };

  size_t capacidad_;
  std::mutex guarda_;
  std::unordered_map<std::string, Valor, Hash, std::equal_to<>> tabla_;
};

// One question of several texts as one key: each text after its length,
// so that no two lists of texts give the same key.
inline std::string Clave(std::initializer_list<std::string_view> textos) {
  std::string clave;
  for (std::string_view t : textos) {
    clave += std::to_string(t.size());
    clave += ':';
    clave += t;
  }
  return clave;
}

// Yes-or-no answers kept by their place among `N` questions (a combination
// of table rows), each worked out the first time it is asked. Safe to use
// from several threads: the answer is the tables', so two threads that
// work out the same one store the same value.
template <size_t N>
class Veredictos {
 public:
  // The kept answer to question `i` (below N), or calcular() kept.
  template <typename Calcular>
  bool Obtener(size_t i, Calcular calcular) {
    std::atomic<uint8_t>& celda = celdas_[i];
    uint8_t v = celda.load(std::memory_order_relaxed);
    if (v == kSinPreguntar) {
      v = calcular() ? kSi : kNo;
      celda.store(v, std::memory_order_relaxed);
    }
    return v == kSi;
  }

 private:
  static constexpr uint8_t kSinPreguntar = 0, kSi = 1, kNo = 2;
  std::array<std::atomic<uint8_t>, N> celdas_{};
};

struct Anion;

// The key of a question about a cation and a row of the anion table;
// nothing for an anion that is no row of it (its question is worked out
// every time).
std::optional<std::string> ClaveSal(std::string_view metal, int estado, const Anion& anion);

}  // namespace comun::quimica
