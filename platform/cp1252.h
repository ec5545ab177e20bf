#pragma once
// Windows-1252 is the program's one text code page: every text is a
// std::string of Windows-1252 bytes. Conversion to Unicode happens only at
// the edges (Qt strings, the settings file, UTF-8 input of the tools).

#include <string>
#include <string_view>

namespace cp1252 {

// The Unicode code point of a Windows-1252 byte. The five bytes Windows-1252
// leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 control of the
// same value, as Windows itself does, so all 256 bytes survive a round trip.
char32_t ToUnicode(unsigned char byte);

// The Windows-1252 byte of a code point, or -1 when the code page has none.
int FromUnicode(char32_t code_point);

// Windows-1252 text to UTF-8.
std::string ToUtf8(std::string_view text);

// UTF-8 to Windows-1252; characters the code page lacks (and malformed
// UTF-8 sequences) become `replacement`.
std::string FromUtf8(std::string_view utf8, char replacement = '?');

// Appends the UTF-8 bytes of a code point.
void AppendUtf8(std::string& out, char32_t code_point);

// Upper and lower case of Windows-1252 text (a-z, the accented letters, and
// the pairs Š/š, Œ/œ, Ž/ž, Ÿ/ÿ; ß, µ and ÷ have no case partner).
char ToUpper(char c);
char ToLower(char c);
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

}  // namespace cp1252
