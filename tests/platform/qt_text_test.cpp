/*
 * Converts between the program's byte strings and QString: the sample symbols map to Unicode and
 * back, a character with no byte becomes "?", and all 256 bytes round-trip.
 */
#include "platform/qt/qt_text.h"

#include <gtest/gtest.h>

namespace {

TEST(QtText, Windows1252TextBecomesTheRightUnicodeString) {
  const QString q = ToQString("5 €, ±2 °C, mol/(L·s), ‰");
  EXPECT_EQ(q, QString::fromUtf8(reinterpret_cast<const char*>(u8"5 €, ±2 °C, mol/(L·s), ‰")));
  EXPECT_EQ(FromQString(q), "5 €, ±2 °C, mol/(L·s), ‰");
  const QString alpha = QString::fromUtf8(reinterpret_cast<const char*>(u8"α"));
  EXPECT_EQ(FromQString(alpha), "?");
  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  EXPECT_EQ(FromQString(ToQString(all)), all);
}

}  // namespace
