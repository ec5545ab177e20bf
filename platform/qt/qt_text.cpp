/*
 * Converts between Windows-1252 byte strings and QString one character at a time through the
 * cp1252 tables.
 */
#include "platform/qt/qt_text.h"

#include "platform/cp1252.h"

QString ToQString(std::string_view cp1252_text) {
  QString out;
  out.reserve(static_cast<qsizetype>(cp1252_text.size()));
  // Each byte gives one UTF-16 unit, so the result has as many characters as the input has bytes.
  for (char c : cp1252_text) {
    out += QChar(static_cast<char16_t>(cp1252::ToUnicode(static_cast<unsigned char>(c))));
  }
  return out;
}

std::string FromQString(const QString& text) {
  std::string out;
  out.reserve(static_cast<size_t>(text.size()));
  // Goes by UTF-16 units, each looked up on its own.
  for (QChar ch : text) {
    const int b = cp1252::FromUnicode(ch.unicode());
    out += b < 0 ? '?' : static_cast<char>(b);
  }
  return out;
}
