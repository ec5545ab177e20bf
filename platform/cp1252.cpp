/*
 * Converts between Windows-1252 bytes and Unicode, and changes letter case within the code page.
 * Bytes outside 0x80-0x9F are their own code point; the 32 bytes in that range go through a table,
 * which FromUnicode searches in reverse. ToUtf8 sends each byte through ToUnicode and then
 * AppendUtf8. FromUtf8 walks the input with DecodeUtf8, which always moves the index forward, and
 * maps each result back with FromUnicode. Case mapping relies on Latin-1 upper and lower letters
 * lying 0x20 apart, with four pairs inside the table range handled one by one.
 */
#include "platform/cp1252.h"

namespace cp1252 {
namespace {

// Code points of the bytes 0x80-0x9F; the rest of the code page equals
// ISO-8859-1 (byte value = code point).
constexpr char32_t kHighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98-9F
};

}  // namespace

// The byte count follows the code point's range, 6 payload bits per continuation byte. For
// example, 0xE9 is below 0x800, so it becomes 0xC0|(0xE9>>6) = 0xC3, then 0x80|(0xE9&0x3F) = 0xA9.
void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

char32_t ToUnicode(unsigned char byte) {
  // Only this range differs from ISO-8859-1, so the table is indexed by the byte minus 0x80.
  if (byte >= 0x80 && byte <= 0x9F) return kHighControls[byte - 0x80];
  return byte;
}

int FromUnicode(char32_t cp) {
  // Code points 0x80-0x9F are not identity here, because their bytes hold other characters; they
  // can only be reached through the table search below.
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<int>(cp);
  for (int i = 0; i < 32; ++i) {
    if (kHighControls[i] == cp) return 0x80 + i;
  }
  return -1;
}

std::string ToUtf8(std::string_view text) {
  std::string out;
  // A quarter extra is room for the bytes above 0x7F that grow to two or three UTF-8 bytes.
  out.reserve(text.size() + text.size() / 4);
  for (char c : text) AppendUtf8(out, ToUnicode(static_cast<unsigned char>(c)));
  return out;
}

bool DecodeUtf8(std::string_view utf8, size_t& i, char32_t& cp) {
  const auto b0 = static_cast<unsigned char>(utf8[i]);
  int extra = 0;
  if (b0 < 0x80) {
    cp = b0;
  } else if ((b0 & 0xE0) == 0xC0) {
    extra = 1;
    cp = b0 & 0x1F;
  } else if ((b0 & 0xF0) == 0xE0) {
    extra = 2;
    cp = b0 & 0x0F;
  } else if ((b0 & 0xF8) == 0xF0) {
    extra = 3;
    cp = b0 & 0x07;
  } else {
    // Moving one byte on keeps FromUtf8's loop advancing, and each bad byte costs exactly one
    // replacement.
    ++i;  // stray continuation or invalid lead byte
    return false;
  }
  for (int k = 1; k <= extra; ++k) {
    // A sequence cut short by the end of the text also advances only one byte, so the following
    // bytes are read again as characters of their own.
    if (i + k >= utf8.size()) {
      ++i;
      return false;
    }
    const auto b = static_cast<unsigned char>(utf8[i + k]);
    if ((b & 0xC0) != 0x80) {
      ++i;
      return false;
    }
    cp = (cp << 6) | (b & 0x3F);
  }
  i += 1 + extra;
  return true;
}

std::string FromUtf8(std::string_view utf8, char replacement) {
  std::string out;
  out.reserve(utf8.size());
  for (size_t i = 0; i < utf8.size();) {
    char32_t cp = 0;
    // Malformed input and characters the code page lacks both take the same path, ending as
    // `replacement`.
    const int byte = DecodeUtf8(utf8, i, cp) ? FromUnicode(cp) : -1;
    out += byte < 0 ? replacement : static_cast<char>(byte);
  }
  return out;
}

char ToUpper(char c) {
  const auto b = static_cast<unsigned char>(c);
  if (b >= 'a' && b <= 'z') return static_cast<char>(b - 0x20);
  // 0xF7 sits inside the accented lowercase run but is excluded, so it stays as it is. For
  // example, 0xE9 becomes 0xC9.
  if (b >= 0xE0 && b <= 0xFE && b != 0xF7) return static_cast<char>(b - 0x20);
  switch (b) {
    case 0x9A:
      return static_cast<char>(0x8A);  // š
    case 0x9C:
      return static_cast<char>(0x8C);  // œ
    case 0x9E:
      return static_cast<char>(0x8E);  // ž
    case 0xFF:
      return static_cast<char>(0x9F);  // ÿ
    default:
      return c;
  }
}

char ToLower(char c) {
  const auto b = static_cast<unsigned char>(c);
  if (b >= 'A' && b <= 'Z') return static_cast<char>(b + 0x20);
  // The mirror of ToUpper's range: 0xD7 is skipped, so it stays as it is.
  if (b >= 0xC0 && b <= 0xDE && b != 0xD7) return static_cast<char>(b + 0x20);
  switch (b) {
    case 0x8A:
      return static_cast<char>(0x9A);
    case 0x8C:
      return static_cast<char>(0x9C);
    case 0x8E:
      return static_cast<char>(0x9E);
    case 0x9F:
      return static_cast<char>(0xFF);
    default:
      return c;
  }
}

std::string ToUpper(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = ToUpper(c);
  return out;
}

std::string ToLower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = ToLower(c);
  return out;
}

}  // namespace cp1252
