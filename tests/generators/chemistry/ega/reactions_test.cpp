// The gas-equilibrium reaction table: equations and quotients as printed,
// reversal, the draw's conditions and the corrected table values.
#include <cmath>
#include <set>

#include "core/generator_params.h"
#include "core/texts/language_files.h"
#include "generators/chemistry/ega/gas_reactions.h"
#include "generators/common/vapour_pressure.h"
#include "platform/random_stream.h"
#include "tests/generators/chemistry/ega/ega_test_support.h"

namespace {

using ega::PrepararReaccion;
using ega::ReaccionGas;
using ega_test::EgaTest;

class TablaReacciones : public EgaTest {};

TEST_F(TablaReacciones, EquationsAndQuotients) {
  struct Caso {
    int numero;
    bool invertir;
    const char* ecuacion;
    const char* kc;
    const char* kp;
  } casos[] = {
      {2, false, "N_2O_4_(_g_)  &Q  2NO_2_(_g_)", "#COC([NO_2]^2#N)([N_2O_4]#COC)",
       "#COC(&+IP&-I#SPB(L 2#T)(NO_2#SPB)#N)(&+IP&-I#SPB(L#T)(N_2O_4#SPB)#COC)"},
      {2, true, "2NO_2_(_g_)  &Q  N_2O_4_(_g_)", "#COC([N_2O_4]#N)([NO_2]^2#COC)",
       "#COC(&+IP&-I#SPB(L#T)(N_2O_4#SPB)#N)(&+IP&-I#SPB(L 2#T)(NO_2#SPB)#COC)"},
      {23, false, "CaCO_3_(_s_)  &Q  CaO_(_s_)  +  CO_2_(_g_)", "[CO_2]",
       "&+IP&-I#SPB(L#T)(CO_2#SPB)"},
      {23, true, "CaO_(_s_)  +  CO_2_(_g_)  &Q  CaCO_3_(_s_)", "#COC(1#N)([CO_2]#COC)",
       "#COC(1#N)(&+IP&-I#SPB(L#T)(CO_2#SPB)#COC)"},
      {12, false, "COCl_2_(_g_)  &Q  CO_(_g_)  +  Cl_2_(_g_)", "#COC([CO] [Cl_2]#N)([COCl_2]#COC)",
       "#COC(&+IP&-I#SPB(L#T)(CO#SPB) "
       "&+IP&-I#SPB(L#T)(Cl_2#SPB)#N)(&+IP&-I#SPB(L#T)(COCl_2#SPB)#COC)"},
      {8, false, "2NH_3_(_g_)  &Q  N_2_(_g_)  +  3H_2_(_g_)", "#COC([N_2] [H_2]^3#N)([NH_3]^2#COC)",
       "#COC(&+IP&-I#SPB(L#T)(N_2#SPB) &+IP&-I#SPB(L 3#T)(H_2#SPB)#N)(&+IP&-I#SPB(L "
       "2#T)(NH_3#SPB)#COC)"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.numero);
    const ReaccionGas r = PrepararReaccion(c.numero, c.invertir);
    EXPECT_EQ(r.Ecuacion, c.ecuacion);
    EXPECT_EQ(r.ExpresionKc, c.kc);
    EXPECT_EQ(r.ExpresionKp, c.kp);
  }
  EXPECT_TRUE(Generador().TextosOK);
}

TEST_F(TablaReacciones, ReversalInvertsConstantsAndEnthalpy) {
  const ReaccionGas directa = PrepararReaccion(2, false);
  const ReaccionGas inversa = PrepararReaccion(2, true);
  EXPECT_EQ(directa.Coef[0], -1);
  EXPECT_EQ(directa.CoefGas[1], 2);
  EXPECT_EQ(inversa.Coef[0], 1);
  EXPECT_EQ(inversa.Coef[1], -2);
  EXPECT_DOUBLE_EQ(inversa.K1, 1 / directa.K1);
  EXPECT_DOUBLE_EQ(inversa.K2, 1 / directa.K2);
  EXPECT_EQ(inversa.T1, 25);
  EXPECT_EQ(inversa.T2, 35);
  EXPECT_EQ(directa.DeltaH, 58);
  EXPECT_EQ(inversa.DeltaH, -58);
  // A row without a second constant keeps 0, reversed or not.
  EXPECT_EQ(PrepararReaccion(4, true).K2, 0);
  const ReaccionGas caliza = PrepararReaccion(23, false);
  EXPECT_FALSE(caliza.Homogenea);
  EXPECT_EQ(caliza.CoefGas[0], 0);
  EXPECT_EQ(caliza.CoefGas[1], 0);
  EXPECT_EQ(caliza.CoefGas[2], 1);
}

// Every row against handbook data kept in the test: each constant within a
// factor of 10 of what the standard enthalpy and entropy of reaction give
// at its temperature, the enthalpy within 5 kJ of the standard one, and
// every gas above its boiling point at 1 atm at the table's temperature
// (the problems that state no amounts print that temperature). The Kc of
// N2O4 <=> 2NO2 is the measured Kp over RT.
TEST_F(TablaReacciones, RowsAgreeWithHandbookData) {
  using ega_test::Especie;
  for (int n = 1; n <= ega::kNumReacciones; ++n) {
    SCOPED_TRACE(n);
    const ReaccionGas r = PrepararReaccion(n, false);
    const std::vector<Especie> ecuacion = ega_test::LeerEcuacion(r.Ecuacion);
    ASSERT_FALSE(ecuacion.empty());
    EXPECT_NEAR(r.DeltaH, ega_test::EntalpiaReaccion(ecuacion), 5);
    for (const auto& [k, t] : {std::pair{r.K1, r.T1}, std::pair{r.K2, r.T2}}) {
      if (k == 0) continue;
      const double manual = ega_test::ConstantesVantHoff(ecuacion, t).kc;
      EXPECT_LE(std::fabs(std::log10(k / manual)), 1)
          << k << " at " << t << " C; handbook " << manual;
    }
    EXPECT_EQ(ega_test::GasesQueCondensan(
                  ecuacion, [](const Especie&) { return 1.0; }, r.T1),
              "");
  }
  const ReaccionGas n2o4 = PrepararReaccion(2, false);
  EXPECT_NEAR(n2o4.K1 * 0.082057 * 298.15, 0.142, 0.001);
  EXPECT_NEAR(n2o4.K2 * 0.082057 * 308.15, 0.32, 0.002);
}

// Solid iodine's vapour pressure, CRC Handbook, "Vapor pressure of the
// elements" (1 Pa at 260 K, 10 Pa at 282 K, 100 Pa at 309 K, 1 kPa at
// 342 K) and 0.309 mmHg (41.2 Pa) at 25 C: the shared curves give it below
// the triple point, and I2(s) <=> I2(g) takes it for its Kp at 25 C.
TEST_F(TablaReacciones, IodineSublimesAtItsHandbookVapourPressure) {
  const std::pair<double, double> puntos[] = {
      {260, 1}, {282, 10}, {298.15, 41.2}, {309, 100}, {342, 1000}};
  for (const auto& [kelvin, pascal] : puntos)
    EXPECT_NEAR(comun::PresionVapor("I_2", kelvin - 273.15) * 101325 / pascal, 1, 0.1) << kelvin;
  const ReaccionGas yodo = PrepararReaccion(24, false);
  ASSERT_EQ(yodo.Ecuacion, "I_2_(_s_)  &Q  I_2_(_g_)");
  EXPECT_EQ(yodo.T1, 25);
  EXPECT_NEAR(yodo.K1 * 0.082057 * 298.15 / 4.07e-4, 1, 0.05);
  EXPECT_NEAR(PrepararReaccion(24, true).K1 * yodo.K1, 1, 1e-12);
}

TEST_F(TablaReacciones, DrawHonoursItsConditions) {
  SharedRandom().UseFixedSeed(3);
  struct Caso {
    int maxMoles;
    bool homogenea;
  } casos[] = {{2, false}, {2, true}, {3, true}, {9, true}, {9, false}};
  for (const Caso& c : casos) {
    std::set<int> vistas;
    for (int n = 0; n < 600; ++n) {
      const std::optional<ReaccionGas> r = ega::DatosEquilibrioGas(c.maxMoles, c.homogenea, n % 2);
      ASSERT_TRUE(r.has_value());
      EXPECT_EQ(r->Homogenea, c.homogenea);
      EXPECT_LE(r->MolesGasMayorLado(), c.maxMoles);
      vistas.insert(r->Numero);
    }
    // With a solid and at most 2 gas moles: exactly reactions 21 to 24.
    if (!c.homogenea) {
      EXPECT_EQ(vistas, (std::set<int>{21, 22, 23, 24}));
    }
    // Ammonia's side of 4 moles and the Deacon process's 5 need room.
    EXPECT_EQ(vistas.count(8) == 1, c.homogenea && c.maxMoles >= 4) << c.maxMoles;
    EXPECT_EQ(vistas.count(11) == 1, c.homogenea && c.maxMoles >= 5) << c.maxMoles;
  }
  EXPECT_FALSE(ega::DatosEquilibrioGas(0, true, false).has_value());
}

// Every name is looked up, whichever row is drawn: one missing name
// clears TextosOK.
TEST_F(TablaReacciones, MissingNameOfAnyRowClearsTextosOK) {
  LoadIdiomaMGE("QUI");
  TablaTextos& qui = TextosMGE().QUI;
  std::vector<LineaIdioma> lineas;
  for (size_t i = 0; i < qui.Claves.size(); ++i) {
    if (qui.Claves[i] != NormalizarClave("N_NOBr"))
      lineas.push_back({qui.Claves[i], qui.Textos[i]});
  }
  qui.Tomar(std::move(lineas));
  Generador().TextosOK = true;
  PrepararReaccion(2, false);
  EXPECT_FALSE(Generador().TextosOK);
}

}  // namespace
