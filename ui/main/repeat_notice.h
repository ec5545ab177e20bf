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
// them (the first problem is `primero`), in one sentence style: the items
// two lists share, each as both print it ("Problems 1 and 3 share 2
// items: 1 a) CO2 and 3 b) carbon dioxide; 1 c) SO2 and 3 a) SO2."), else
// what the two are about. At most `maximo` lines, then one that counts
// the others. Lines are parted by `salto`.
std::string LineasRepeticiones(const std::vector<RepeticionEnHoja>& repeticiones, int32_t primero,
                               size_t maximo, std::string_view salto);

// The lines a notice shows; the other pairs are counted.
inline constexpr size_t kLineasAviso = 12;

// The items a line names of those two lists share; the others are counted
// (one more is named).
inline constexpr size_t kItemsPorLinea = 4;

// The whole notice: the paragraph of the language key `clave`, then the
// lines (kLineasAviso at most). Empty when nothing repeats.
std::string AvisoRepeticiones(std::string_view clave,
                              const std::vector<RepeticionEnHoja>& repeticiones, int32_t primero);
