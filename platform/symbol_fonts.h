#pragma once
// The two symbol fonts the markup draws its entities with, "Symbol" and
// "MT Extra", address their glyphs by one-byte codes of their own. The
// surfaces turn those codes into the Unicode characters they stand for, so
// Greek letters, arrows and operators come out right whatever symbol fonts
// a machine has.

#include <string>
#include <string_view>

namespace symbol_fonts {

enum class Encoding { Text, Symbol, MTExtra };

// The encoding of a font name: Symbol for "Symbol", MTExtra for "MT Extra"
// (exact names, as the engine sets them), Text for every other font.
Encoding EncodingOf(std::string_view font_name);

// The Unicode character of a code of the font's encoding; for Text, the
// Windows-1252 character. Codes with no glyph give a blank.
char32_t ToUnicode(Encoding encoding, unsigned char code);

// A whole text of that encoding as UTF-8.
std::string ToUtf8(Encoding encoding, std::string_view text);

}  // namespace symbol_fonts
