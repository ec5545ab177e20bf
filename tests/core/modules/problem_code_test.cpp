/*
 * Tests how a problem code is built and read. CodigoProblema packs six integers into a 16-digit
 * code with fields of 3, 3, 4, 2, 2 and 2 digits. Each field is zero-padded and cut to its last
 * digits, so 1234 becomes "234". DecodificarCodigo reads the same slices back into
 * ParametrosGenerador, keeps the type as text, and raises an overflow when a field exceeds a whole
 * number.
 */
#include "core/modules/problem_code.h"

#include <gtest/gtest.h>

#include "platform/runtime.h"

namespace {

TEST(ProblemCode, BuildsEachFieldZeroPaddedAndCutToItsLastDigits) {
  EXPECT_EQ(CodigoProblema(7, 123, 45, 10, 3, 1), "0071230045100301");
  EXPECT_EQ(CodigoProblema(4, 37, 512, 6, 3, 2), "0040370512060302");
  EXPECT_EQ(CodigoProblema(5, 0, 12345, 1, 2, 3), "0050002345010203");
  EXPECT_EQ(CodigoProblema(1234, 1002, 0, 123, 100, 99), "2340020000230099");
  EXPECT_EQ(CodigoProblema(0, 0, 0, 0, 0, 0), "0000000000000000");
}

TEST(ProblemCode, KeepsTheCodeAllDigitsForANegativeField) {
  // Only the digits of a negative field are kept, so -5 gives "005" and -12 gives "0012".
  EXPECT_EQ(CodigoProblema(-5, 0, -12, 0, 0, 0), "0050000012000000");
}

struct Decoded {
  const char* codigo;
  const char* tipo;
  int32_t aux, variante, apartados;
  double a, b;
};

class ProblemCodeDecoding : public ::testing::TestWithParam<Decoded> {};

TEST_P(ProblemCodeDecoding, FillsTheSixFields) {
  const Decoded& d = GetParam();
  ParametrosGenerador p;
  // Every field is preset to 99, so the cases prove that each field is written, including the 0 of
  // a short code.
  p.CodigoAux = p.NumVariante = p.NumApartados = 99;
  p.OpcionA = p.OpcionB = 99;
  DecodificarCodigo(d.codigo, p);
  EXPECT_EQ(p.NumTipoProblema, d.tipo);
  EXPECT_EQ(p.CodigoAux, d.aux);
  EXPECT_EQ(p.NumVariante, d.variante);
  EXPECT_EQ(p.NumApartados, d.apartados);
  EXPECT_EQ(p.OpcionA, d.a);
  EXPECT_EQ(p.OpcionB, d.b);
}

INSTANTIATE_TEST_SUITE_P(Codes, ProblemCodeDecoding,
                         ::testing::Values(Decoded{"0050001234010203", "005", 0, 1234, 1, 2, 3},
                                           Decoded{"0071230045100301", "007", 123, 45, 10, 3, 1},
                                           // A short code gives 0 for the fields it lacks.
                                           Decoded{"0210071", "021", 7, 1, 0, 0, 0},
                                           Decoded{"", "", 0, 0, 0, 0, 0},
                                           // Each field is the number its characters begin with.
                                           Decoded{"abc12x 7 1.5 x.5", "abc", 12, 71, 0, 0, 0.5},
                                           // Whole numbers are rounded halves to even.
                                           Decoded{"0000002.5.5 2.51", "000", 0, 2, 5, 2, 51}));

// "9E9" in the second field stands for 9×10^9, which is too large for an int32_t; the dispatch
// test shows this error as number 6, Overflow.
TEST(ProblemCode, AFieldTooLargeForAWholeNumberIsAnOverflow) {
  ParametrosGenerador p;
  try {
    DecodificarCodigo("0019E90000000000", p);
    FAIL() << "no failure";
  } catch (const rt::RuntimeError& e) {
    EXPECT_EQ(e.number(), rt::kOverflow);
  }
}

}  // namespace
