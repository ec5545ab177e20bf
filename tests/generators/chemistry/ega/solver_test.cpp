// The equilibrium solver on its own: worked cases, its refusals, and a
// sweep of the table's reactions against a bisection of the same ICE table.
#include <gtest/gtest.h>

#include <cmath>

#include "generators/chemistry/ega/equilibrium_solver.h"
#include "platform/random_stream.h"
#include "tests/generators/chemistry/ega/ega_test_support.h"

namespace {

using ega::EstadoEquilibrio;
using ega::ResolverEquilibrio;

TEST(ResolverEquilibrio, WorkedCases) {
  struct Caso {
    const char* nombre;
    double k;
    std::array<double, 4> coef, inicial, esperado;
  } casos[] = {
      // A <=> B with K = 4, from the reactant side and from the product side.
      {"K 4 from A", 4, {-1, 1, 0, 0}, {1, 0, 0, 0}, {0.2, 0.8, 0, 0}},
      {"K 4 from B", 4, {-1, 1, 0, 0}, {0, 1, 0, 0}, {0.2, 0.8, 0, 0}},
      {"K 0.25 from A", 0.25, {-1, 1, 0, 0}, {1, 0, 0, 0}, {0.8, 0.2, 0, 0}},
      {"K 1 is not inverted", 1, {-1, 1, 0, 0}, {1, 0, 0, 0}, {0.5, 0.5, 0, 0}},
      {"K just above 1", 1.0001, {-1, 1, 0, 0}, {1, 0, 0, 0}, {0.499988, 0.500012, 0, 0}},
      // A species outside the reaction keeps its amount.
      {"bystander", 4, {-1, 0, 1, 0}, {1, 7.5, 0, 0}, {0.2, 7.5, 0.8, 0}},
      // N2O4 <=> 2NO2, K = 4x^2/(1-x) = 0.0058 from 1 mol/L.
      {"dissociation", 0.0058, {-1, 2, 0, 0}, {1, 0, 0, 0}, {0.962639, 0.074722, 0, 0}},
      // H2 + I2 <=> 2HI with K = 49 from 1 and 1: x = 7/9.
      {"two reactants", 49, {-1, -1, 2, 0}, {1, 1, 0, 0}, {2.0 / 9, 2.0 / 9, 14.0 / 9, 0}},
      // CaCO3(s) <=> CaO(s) + CO2(g): only the gas counts, from no gas at all.
      {"one gas", 0.00284, {0, 0, 1, 0}, {0, 0, 0, 0}, {0, 0, 0.00284, 0}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    const ega::ResultadoEquilibrio r = ResolverEquilibrio(c.k, c.coef, c.inicial);
    ASSERT_EQ(r.Estado, EstadoEquilibrio::Resuelto);
    for (size_t i = 0; i < 4; ++i)
      EXPECT_NEAR(r.Conc[i], c.esperado[i], 2e-4 * c.esperado[i] + 1e-12);
  }
}

TEST(ResolverEquilibrio, RefusesWhatCannotReachEquilibrium) {
  const std::array<double, 4> coef = {-1, 1, 0, 0};
  for (double k : {0.0, -2.0, std::nan("")}) {
    EXPECT_EQ(ResolverEquilibrio(k, coef, {1, 0, 0, 0}).Estado, EstadoEquilibrio::ConstanteNoValida)
        << k;
  }
  // A reactant and a product missing: neither direction can start.
  EXPECT_EQ(ResolverEquilibrio(2, {-1, -1, 1, 1}, {1, 0, 0, 1}).Estado,
            EstadoEquilibrio::FaltanCantidades);
  EXPECT_EQ(ResolverEquilibrio(2, coef, {-1, 1, 0, 0}).Estado, EstadoEquilibrio::FaltanCantidades);
}

// Random starts for random coefficient sets of the table's shapes: the
// solver agrees with a bisection of the same ICE table, and no amount comes
// out negative.
TEST(ResolverEquilibrio, AgreesWithBisectionOverRandomStarts) {
  const std::array<double, 4> formas[] = {{-2, 2, 1, 0},  {-1, 2, 0, 0},  {-2, 1, 1, 0},
                                          {-1, 1, 1, 0},  {-1, -1, 1, 1}, {-2, 1, 3, 0},
                                          {-4, -1, 2, 2}, {0, -1, 2, 0},  {0, 0, 1, 0}};
  RandomStream azar(12345);
  int resueltos = 0;
  for (int n = 0; n < 4000; ++n) {
    const std::array<double, 4>& coef = formas[n % std::size(formas)];
    // A lone gas (a solid's decomposition) has its constant below 1 in the table.
    const bool solitario = coef[0] == 0 && coef[1] == 0;
    const double k = std::pow(10.0, -12 + (solitario ? 12 : 24) * azar.Next());
    std::array<double, 4> a0{};
    for (double& a : a0) a = azar.Next() < 0.3 ? 0 : 0.1 + 10 * azar.Next();
    const ega::ResultadoEquilibrio r = ResolverEquilibrio(k, coef, a0);
    if (r.Estado == EstadoEquilibrio::FaltanCantidades) continue;
    ASSERT_EQ(r.Estado, EstadoEquilibrio::Resuelto)
        << "k " << k << " start " << a0[0] << " " << a0[1] << " " << a0[2] << " " << a0[3];
    const auto x =
        ega_test::ExtensionPorBiseccion(k, {coef.begin(), coef.end()}, {a0.begin(), a0.end()});
    ASSERT_TRUE(x.has_value());
    for (size_t i = 0; i < 4; ++i) {
      const double esperado = a0[i] + coef[i] * *x;
      EXPECT_GE(r.Conc[i], 0);
      EXPECT_NEAR(r.Conc[i], esperado, 1e-3 * std::fabs(esperado) + 1e-9 * (1 + a0[i]))
          << "k " << k << " species " << i;
    }
    ++resueltos;
  }
  EXPECT_GT(resueltos, 1000);
}

}  // namespace
