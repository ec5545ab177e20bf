// The kinetics types: the worked examples, the unit of the rate constant
// and the text of a rate law.
#include "generators/chemistry/cep/kinetics_pieces.h"
#include "tests/generators/chemistry/cep/cep_test_support.h"

namespace {

using cep_test::CepTest;
using cep_test::Generar;
using cep_test::Problema;

// Fixture for the tests that generate problems; the tests of the pieces alone need none and use
// plain TEST.
class Cinetica : public CepTest {};

// For overall order n the unit is mol^-(n-1)·L^(n-1)·s^-1: order 3 gives mol^-^2·L^2·s^-^1, order
// 2 writes no exponent 1, and order 1 keeps only s^-^1.
TEST(PiezasCinetica, UnitOfTheRateConstantFollowsTheOverallOrder) {
  EXPECT_EQ(cep::UnidadConstante(1), "& s^-^1");
  EXPECT_EQ(cep::UnidadConstante(2), "& mol^-^1·L·s^-^1");
  EXPECT_EQ(cep::UnidadConstante(3), "& mol^-^2·L^2·s^-^1");
  EXPECT_EQ(cep::UnidadConstante(4), "& mol^-^3·L^3·s^-^1");
}

// A species of order 0 is left out, order 1 is written bare and order 2 takes ^2; the factors join
// with a middle dot.
TEST(PiezasCinetica, RateLawWritesOnlyTheSpeciesThatCount) {
  struct Caso {
    int m, n;
    const char* ley;
  } casos[] = {{0, 1, "[B]"},       {1, 0, "[A]"},       {1, 1, "[A]·[B]"},
               {2, 1, "[A]^2·[B]"}, {1, 2, "[A]·[B]^2"}, {2, 2, "[A]^2·[B]^2"}};
  for (const Caso& c : casos) EXPECT_EQ(cep::LeyVelocidad(c.m, c.n), c.ley);
}

// Variant 3 of type 3 is form 1 with orders 1 and 0.
TEST_F(Cinetica, GivenRateLawOfOrdersOneAndZero) {
  // The checked text stops where the numbers begin, so the seed only has to be fixed, not chosen.
  const Problema p = Generar(3, 3, 5);
  EXPECT_EQ(
      p.solucion.rfind(
          "&SP=10: &+Ba)&-B& order 1 in A&, 0 in B; overall order 1;    &+Bb)&-B& &+Ik&-I& =& ", 0),
      0u)
      << p.solucion;
  EXPECT_NE(p.solucion.find("& s^-^1;    &+Bc)&-B& &+Iv&-I& =& "), std::string::npos) << p.solucion;
  // The law's constant has its own units: the rate's follow the law in words.
  const size_t ley = p.enunciado.find("·[A], ");
  // ASSERT, so the units are sought only after a law that was found.
  ASSERT_NE(ley, std::string::npos) << p.enunciado;
  EXPECT_NE(p.enunciado.find("mol/(L·s) and the concentrations ", ley), std::string::npos)
      << p.enunciado;
  EXPECT_TRUE(p.textosOK);
}

// Each variant of type 4 fixes the orders, from 0 in A and 1 in B for variant 0 to 2 in A and 0 in
// B for variant 5.
TEST_F(Cinetica, InitialRatesAnswerTheRateLaw) {
  struct Caso {
    int variante;
    const char* ley;
  } casos[] = {{0, "&+Bb)&-B& &+Iv = k&-I·[B];"},       {1, "&+Bb)&-B& &+Iv = k&-I·[A]^2·[B];"},
               {2, "&+Bb)&-B& &+Iv = k&-I·[A]·[B];"},   {3, "&+Bb)&-B& &+Iv = k&-I·[A];"},
               {4, "&+Bb)&-B& &+Iv = k&-I·[A]·[B]^2;"}, {5, "&+Bb)&-B& &+Iv = k&-I·[A]^2;"}};
  for (const Caso& c : casos) {
    const Problema p = Generar(4, c.variante, 9);
    EXPECT_NE(p.solucion.find(c.ley), std::string::npos) << p.solucion;
  }
}

TEST_F(Cinetica, InitialRatesTableHasThreeNumberedRowsBetweenRules) {
  const Problema p = Generar(4, 2, 4);
  const std::string raya = "&SP=5:&FC=BLANCO:#SEG(" + std::string(64, '*') + "#SEG)&FC=NEGRO:&LF";
  const size_t cabecera =
      p.enunciado.find("&SP=5:Experiment&SP=20:[A]_0 (mol/L)&SP=35:[B]_0 (mol/L)&SP=50:");
  ASSERT_NE(cabecera, std::string::npos) << p.enunciado;
  // The rows are what lies between the first two rules after the header; searching from primera +
  // 1 skips the first rule itself.
  const size_t primera = p.enunciado.find(raya, cabecera);
  const size_t segunda = p.enunciado.find(raya, primera + 1);
  ASSERT_NE(segunda, std::string::npos);
  const std::string filas =
      p.enunciado.substr(primera + raya.size(), segunda - primera - raya.size());
  EXPECT_EQ(filas.find("&SP=10: 1&SP=20:"), 0u) << filas;
  EXPECT_NE(filas.find("&LF&SP=10: 2&SP=20:"), std::string::npos);
  EXPECT_NE(filas.find("&LF&SP=10: 3&SP=20:"), std::string::npos);
  EXPECT_NE(p.enunciado.find("#DOL(" + std::string(64, '*') + "#DOL)"), std::string::npos);
  // Passes if either wording follows a rule: two misses sum to 2*npos, while a found position k
  // plus npos wraps to k-1.
  EXPECT_NE(p.enunciado.find(raya + "Determine:&LF") + p.enunciado.find(raya + "Find:&LF"),
            2 * std::string::npos);
}

// R must read with the 8 and the 3145 parted by &. in every variant.
TEST_F(Cinetica, ArrheniusShowsTheGasConstantWithFiveFigures) {
  for (int variante : {0, 1, 2}) {
    const Problema p = Generar(5, variante, 2);
    EXPECT_NE(p.enunciado.find("&+IData: R = &-I8&.3145& J·mol^-^1·K^-^1"), std::string::npos)
        << p.enunciado;
  }
}

}  // namespace
