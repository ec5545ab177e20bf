/*
 * Checks two parsers. HTFC_ColorDeNombre maps a colour name, a plain number or a
 * semicolon-separated triple to one packed value with red in the low byte and blue in the high
 * one; names ignore case and surrounding blanks. HTFC_LeerParametros splits "name,number,number"
 * and reports whether both commas were there.
 */
#include "engine/colours.h"

#include <gtest/gtest.h>

namespace {

TEST(ColorDeNombre, NamesNumbersAndTriples) {
  // Each pair is an input and its expected colour. For example, "128;64;0" gives 128 + 64·256 =
  // 16512. Parts are held to 0..255 ("300;0;0" → 255), and a fourth part is dropped.
  const std::pair<const char*, uint32_t> cases[] = {
      {"Rojo", 255},
      {"rojo", 255},
      {" ROJO ", 255},
      {"red", 255},
      {"Negro", 0},
      {"BLANCO", 16777215},
      {"Azul", 16711680},
      {"cian", 16776960},
      {"verde", 65280},
      {"magenta", 16711935},
      {"fucsia", 16744703},
      {"violeta", 16711808},
      {"amarillo", 65535},
      {"canelo", 16512},
      {"gris", 12632256},
      {"naranjado", 33023},
      {"Orange", 33023},
      {"MARR\xD3N", 0},  // accented: no name
      {"purple", 0},
      {"", 0},
      {"   ", 0},
      {"255", 255},
      {"65280", 65280},
      {"12.5", 12},  // halves to even
      {"-1", 0},
      {"128;64;0", 16512},
      {"255;128;0", 33023},
      {"0;128", 8421376},
      {"300;0;0", 255},
      {"1;2;3;4", 1 + 512 + 3 * 65536},
      {" 0 ; 0 ; 255 ", 16711680},
      {"-5;0;0", 0},
      {"99999999", 16777215},
      {"2.5;3.5;0", 2 + 4 * 256},
  };
  // The message quotes the input so that blank and empty cases can be told apart.
  for (const auto& [text, colour] : cases) {
    EXPECT_EQ(HTFC_ColorDeNombre(text), colour) << '"' << text << '"';
  }
}

TEST(LeerParametros, NameAndTwoNumbers) {
  std::string nombre;
  double a = -1, b = -1;
  EXPECT_TRUE(HTFC_LeerParametros("REC,12.5,4", nombre, a, b));
  EXPECT_EQ(nombre, "REC");
  EXPECT_EQ(a, 12.5);
  EXPECT_EQ(b, 4);
  EXPECT_TRUE(HTFC_LeerParametros("REC, 10 ,20", nombre, a, b));
  EXPECT_EQ(nombre, "REC");
  EXPECT_EQ(a, 10);
  EXPECT_EQ(b, 20);
  EXPECT_TRUE(HTFC_LeerParametros(" REC,1,2", nombre, a, b));
  EXPECT_EQ(nombre, "REC");
  EXPECT_TRUE(HTFC_LeerParametros("REC,0,5.5", nombre, a, b));
  EXPECT_EQ(a, 0);
  EXPECT_EQ(b, 5.5);
}

// On failure the name and any number already read are kept and the rest are set to 0, so "REC,7"
// leaves a = 7 and b = 0.
TEST(LeerParametros, FewerThanTwoCommasIsMalformed) {
  std::string nombre;
  double a = -1, b = -1;
  EXPECT_FALSE(HTFC_LeerParametros("REC", nombre, a, b));
  EXPECT_EQ(nombre, "REC");
  EXPECT_EQ(a, 0);
  EXPECT_FALSE(HTFC_LeerParametros("REC,7", nombre, a, b));
  EXPECT_EQ(a, 7);
  EXPECT_EQ(b, 0);
}

}  // namespace
