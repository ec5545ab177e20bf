#pragma once
// What the collection reader says about a damaged file, by language key
// of the main window's language file ("Col_RecordLength"). A text holds
// placeholders, a name between two "%" signs ("%N%"), that the reader
// fills. Until the main window has read its language file (and for a key
// it lacks), the reader says them in the English it carries.

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace lector {

struct TextoLector {
  std::string_view clave;
  std::string_view ingles;
};

// Every text of the reader with its English.
std::span<const TextoLector> TextosIngleses();

// The text the language file gave for `clave`; the English while it gave
// none (an empty text keeps the English too).
void PonerTexto(std::string_view clave, std::string texto);

// The text of `clave` with its placeholders filled, each in turn.
std::string Texto(std::string_view clave,
                  std::initializer_list<std::pair<std::string_view, std::string>> valores = {});

// The text of `uno` when `n` is 1, else that of `varios`.
std::string Contado(size_t n, std::string_view uno, std::string_view varios,
                    std::initializer_list<std::pair<std::string_view, std::string>> valores = {});

}  // namespace lector
