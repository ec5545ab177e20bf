/*
 * Turns one-byte codes of the "Symbol" and "MT Extra" fonts into the Unicode characters they draw,
 * and codes of any other font into Windows-1252 characters. EncodingOf picks the table from the
 * exact font name, ToUnicode maps one code, and ToUtf8 maps every byte of a text and appends it as
 * UTF-8.
 */
#include "platform/symbol_fonts.h"

#include <array>

#include "platform/cp1252.h"

namespace symbol_fonts {
namespace {

// The Symbol font's codes 32 to 126 that differ from ASCII.
char32_t SymbolLow(unsigned char c) {
  static constexpr char32_t kUpper[26] = {0x0391, 0x0392, 0x03A7, 0x0394, 0x0395, 0x03A6, 0x0393,
                                          0x0397, 0x0399, 0x03D1, 0x039A, 0x039B, 0x039C, 0x039D,
                                          0x039F, 0x03A0, 0x0398, 0x03A1, 0x03A3, 0x03A4, 0x03A5,
                                          0x03C2, 0x03A9, 0x039E, 0x03A8, 0x0396};
  static constexpr char32_t kLower[26] = {0x03B1, 0x03B2, 0x03C7, 0x03B4, 0x03B5, 0x03C6, 0x03B3,
                                          0x03B7, 0x03B9, 0x03D5, 0x03BA, 0x03BB, 0x03BC, 0x03BD,
                                          0x03BF, 0x03C0, 0x03B8, 0x03C1, 0x03C3, 0x03C4, 0x03C5,
                                          0x03D6, 0x03C9, 0x03BE, 0x03C8, 0x03B6};
  // Letters index the Greek tables by their offset from 'A' or 'a', so 'a' gives kLower[0].
  if (c >= 'A' && c <= 'Z') return kUpper[c - 'A'];
  if (c >= 'a' && c <= 'z') return kLower[c - 'a'];
  // Codes that are not listed, such as digits, keep their ASCII character.
  switch (c) {
    case 34:
      return 0x2200;  // for all
    case 36:
      return 0x2203;  // there exists
    case 39:
      return 0x220B;  // contains as member
    case 42:
      return 0x2217;  // asterisk operator
    case 45:
      return 0x2212;  // minus
    case 64:
      return 0x2245;  // approximately equal
    case 92:
      return 0x2234;  // therefore
    case 94:
      return 0x22A5;  // perpendicular
    case 96:
      return 0x203E;  // overline
    case 126:
      return 0x223C;  // tilde operator
    default:
      return c;
  }
}

// The Symbol font's codes 160 to 254.
constexpr std::array<char32_t, 95> kSymbolHigh = {
    0x20AC, 0x03D2, 0x2032, 0x2264, 0x2044, 0x221E, 0x0192, 0x2663,  // 160
    0x2666, 0x2665, 0x2660, 0x2194, 0x2190, 0x2191, 0x2192, 0x2193,  // 168
    0x00B0, 0x00B1, 0x2033, 0x2265, 0x00D7, 0x221D, 0x2202, 0x2022,  // 176
    0x00F7, 0x2260, 0x2261, 0x2248, 0x2026, 0x23D0, 0x23AF, 0x21B5,  // 184
    0x2135, 0x2111, 0x211C, 0x2118, 0x2297, 0x2295, 0x2205, 0x2229,  // 192
    0x222A, 0x2283, 0x2287, 0x2284, 0x2282, 0x2286, 0x2208, 0x2209,  // 200
    0x2220, 0x2207, 0x00AE, 0x00A9, 0x2122, 0x220F, 0x221A, 0x22C5,  // 208
    0x00AC, 0x2227, 0x2228, 0x21D4, 0x21D0, 0x21D1, 0x21D2, 0x21D3,  // 216
    0x25CA, 0x27E8, 0x00AE, 0x00A9, 0x2122, 0x2211, 0x239B, 0x239C,  // 224
    0x239D, 0x23A1, 0x23A2, 0x23A3, 0x23A7, 0x23A8, 0x23A9, 0x23AA,  // 232
    0x0020, 0x27E9, 0x222B, 0x2320, 0x23AE, 0x2321, 0x239E, 0x239F,  // 240
    0x23A0, 0x23A4, 0x23A5, 0x23A6, 0x23AB, 0x23AC, 0x23AD};         // 248

char32_t FromSymbol(unsigned char c) {
  // Only 32–126 and 160–254 have glyphs; the index c - 160 runs from 0 to 94, the last of the
  // table's 95 entries.
  if (c >= 32 && c <= 126) return SymbolLow(c);
  if (c >= 160 && c <= 254) return kSymbolHigh[c - 160];
  // Codes 0–31, 127–159 and 255 all give a blank.
  return U' ';
}

// The MT Extra codes the markup uses; others fall back to their letters.
char32_t FromMTExtra(unsigned char c) {
  switch (c) {
    case 'U':
      return 0x222A;  // union
    case 'I':
      return 0x2229;  // intersection
    case 'm':
      return 0x2213;  // minus-or-plus
    case 'h':
      return 0x210F;  // h-bar
    case 'o':
      return 0x2218;  // composition ring
    default:
      // Every other code reads as Windows-1252, so 'A' stays 'A'.
      return cp1252::ToUnicode(c);
  }
}

}  // namespace

Encoding EncodingOf(std::string_view font_name) {
  // The comparison is case-sensitive, so "symbol" counts as a text font.
  if (font_name == "Symbol") return Encoding::Symbol;
  if (font_name == "MT Extra") return Encoding::MTExtra;
  return Encoding::Text;
}

char32_t ToUnicode(Encoding encoding, unsigned char code) {
  switch (encoding) {
    case Encoding::Symbol:
      return FromSymbol(code);
    case Encoding::MTExtra:
      return FromMTExtra(code);
    case Encoding::Text:
      break;
  }
  // Text falls out of the switch and reaches this line.
  return cp1252::ToUnicode(code);
}

std::string ToUtf8(Encoding encoding, std::string_view text) {
  std::string out;
  // The cast keeps bytes above 127 from turning negative before they are looked up.
  for (char c : text) cp1252::AppendUtf8(out, ToUnicode(encoding, static_cast<unsigned char>(c)));
  return out;
}

}  // namespace symbol_fonts
