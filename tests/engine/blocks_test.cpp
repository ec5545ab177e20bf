#include "engine/blocks.h"

#include <gtest/gtest.h>

namespace {

struct Case {
  const char* texto;
  const char* abre;
  const char* cierra;
  const char* bloque;
};

const Case kCases[] = {
    {"ab#SQR(x#SQR)cd", "#SQR(", "#SQR)", "#SQR(x#SQR)"},
    {"#SQR(#SQR(x#SQR)+1#SQR)", "#SQR(", "#SQR)", "#SQR(#SQR(x#SQR)+1#SQR)"},
    {"#SQR(x", "#SQR(", "#SQR)", "#SQR(&FC=Rojo:*ERROR*&FC=Negro:#SQR)"},
    {"#SQR(#SQR(x#SQR)", "#SQR(", "#SQR)", "#SQR(&FC=Rojo:*ERROR*&FC=Negro:#SQR)"},
    // A closing tag before the opening one passes the first test but closes nothing.
    {"#SQR)#SQR(x", "#SQR(", "#SQR)", "#SQR(&FC=Rojo:*ERROR*&FC=Negro:#SQR)"},
    // Tags that differ in case are different tags.
    {"#sqr(x#SQR)", "#SQR(", "#SQR)", "#SQR(&FC=Rojo:*ERROR*&FC=Negro:#SQR)"},
    {"#SQR(x#sqr)", "#SQR(", "#SQR)", "#SQR(&FC=Rojo:*ERROR*&FC=Negro:#SQR)"},
    {"", "#SQR(", "#SQR)", "#SQR(&FC=Rojo:*ERROR*&FC=Negro:#SQR)"},
    // The parts of a power: the separator counts as an opening tag of the exponent.
    {"#POT(a#PB)(2#POT)", "#POT(", "#PB)", "#POT(a#PB)"},
    {"#PB)(#POT(2#PB)(n#POT)#POT)", "#PB)(", "#POT)", "#PB)(#POT(2#PB)(n#POT)#POT)"},
    {"x#RI(n+1#RI)y", "#RI(", "#RI)", "#RI(n+1#RI)"},
    // Siblings after the block are not part of it.
    {"#COC(1#N)(2#COC)#COC(3#N)(4#COC)", "#COC(", "#COC)", "#COC(1#N)(2#COC)"},
};

TEST(ExtraerBloque, CutsFromTheOpeningTagToItsMatchingClosingTag) {
  for (const Case& c : kCases) {
    EXPECT_EQ(HTFC_ExtraerBloque(c.texto, c.abre, c.cierra), c.bloque) << c.texto;
  }
}

TEST(ExtraerBloque, TheReplacementIs26CharactersLongerThanTheTags) {
  EXPECT_EQ(BloqueError("#RW1(", "#RW1)").size(), 10u + 26u);
  EXPECT_EQ(BloqueError("#RI(", "#RI)").size(), 8u + 26u);
}

TEST(ExtraerBloque, DeepNestingIsCutInLinearTime) {
  std::string deep;
  for (int i = 0; i < 200000; ++i) deep += "#SQR(";
  deep += "x";
  for (int i = 0; i < 200000; ++i) deep += "#SQR)";
  EXPECT_EQ(HTFC_ExtraerBloque(deep, "#SQR(", "#SQR)").size(), deep.size());
  deep.resize(deep.size() - 5);
  EXPECT_EQ(HTFC_ExtraerBloque(deep, "#SQR(", "#SQR)"), BloqueError("#SQR(", "#SQR)"));
}

}  // namespace
