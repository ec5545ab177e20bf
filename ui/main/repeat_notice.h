#pragma once
// The teacher's word on problems of a collection that repeat one another,
// where the problem tables hold fewer different problems than the
// collection asks for: which problems, and what they share, so that the
// teacher can regenerate or delete them.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/collection/collection_creation.h"

// One line for each pair of problems, numbered as the collection prints
// them (the first problem is `primero`); at most `maximo` lines, then one
// that counts the others. Lines are parted by `salto`.
std::string LineasRepeticiones(const std::vector<RepeticionEnHoja>& repeticiones, int32_t primero,
                               size_t maximo, std::string_view salto);

// The lines a notice shows; the other pairs are counted.
inline constexpr size_t kLineasAviso = 12;

// The whole notice: the paragraph of the language key `clave`, then the
// lines (kLineasAviso at most). Empty when nothing repeats.
std::string AvisoRepeticiones(std::string_view clave,
                              const std::vector<RepeticionEnHoja>& repeticiones, int32_t primero);
