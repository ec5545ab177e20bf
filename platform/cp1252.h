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

// UTF-8 to Windows-1252 for text that is read by people, such as names: a
// Latin letter the code page lacks becomes the closest it has (its marks
// dropped down to those the code page keeps: O with macron O, e with
// circumflex and acute �; a letter with a stroke or a hook its plain letter:
// L with stroke L, dotless i i; a ligature its letters: IJ); a letter
// followed by a combining mark becomes the accented letter where the code
// page has one, else the mark is dropped (a mark on no letter is "?"); any
// other character, and malformed UTF-8, becomes "?". `cambiado`, when given, tells whether
// anything was not taken over as it stands.
std::string FromUtf8Cercano(std::string_view utf8, bool* cambiado = nullptr);

// UTF-8 to Windows-1252 for a name that must print in letters a reader of
// the sheet can read: what the code page holds stays as it is (an e with
// diaeresis stays); a Latin letter it lacks becomes the closest it has, as
// FromUtf8Cercano makes it; every run of characters of other scripts is
// transliterated to plain Latin letters (Unicode's Any-Latin, then
// Latin-ASCII transforms: Cyrillic "Ivan Petrov", Chinese "li lei", Greek
// "Alexes"). What no transform turns into Latin letters, and malformed
// UTF-8, becomes "?". `cambiado`, when given, tells whether anything was
// not taken over as it stands.
std::string FromUtf8Latino(std::string_view utf8, bool* cambiado = nullptr);

// The closest Windows-1252 text of a Latin letter the code page lacks
// (the table of FromUtf8Cercano); nullptr when it has none.
const char* LetraCercana(char32_t code_point);

// Reads the code point that starts at byte `i` of `utf8` (i below its size)
// and moves `i` past it; false, with `i` one byte on, for a malformed one.
bool DecodeUtf8(std::string_view utf8, size_t& i, char32_t& cp);

// Appends the UTF-8 bytes of a code point.
void AppendUtf8(std::string& out, char32_t code_point);

// Upper and lower case of Windows-1252 text (a-z, the accented letters, and
// the pairs Š/š, Œ/œ, Ž/ž, Ÿ/ÿ; ß, µ and ÷ have no case partner).
char ToUpper(char c);
char ToLower(char c);
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

}  // namespace cp1252
