// The shared nuclide table against the handbook facts written in the tests.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>

#include "generators/common/nuclide_table.h"
#include "tests/generators/common/nuclear_checks.h"

namespace {

std::string Nombre(const comun::Nucleido& n) {
  return std::string(comun::SimboloElemento(n.z)) + "-" + std::to_string(n.a);
}

TEST(TablaNucleidos, EveryNuclideIsFoundAndAgreesWithTheHandbook) {
  const struct {
    comun::ModoDesintegracion modo;
    const char* nombre;
  } modos[] = {{comun::kBetaMenos, "B-"},
               {comun::kCapturaElectronica, "EC"},
               {comun::kBetaMas, "B+"},
               {comun::kAlfa, "A"},
               {comun::kEmisionProton, "p"}};
  for (const comun::Nucleido& n : comun::Nucleidos()) {
    SCOPED_TRACE(Nombre(n));
    EXPECT_EQ(comun::BuscarNucleido(n.z, n.a), &n);  // sorted, each once
    const comun_test::DatosNucleido d = comun_test::Nucleido(n.z, n.a);
    ASSERT_TRUE(d.conocido);
    EXPECT_EQ(comun::EsEstable(n), d.estable);
    if (d.estable) continue;
    // Within 5 %, or a factor of 2 for the heaviest elements, whose
    // half-lives of milliseconds rest on a few atoms.
    const double razon = comun::SemividaEnSegundos(n) / d.semivida;
    if (d.semivida >= 0.1) {
      EXPECT_NEAR(razon, 1, 0.05);
    } else {
      EXPECT_TRUE(razon > 0.5 && razon < 2) << razon;
    }
    EXPECT_NE(n.modos, 0u);
    for (const auto& m : modos) {
      if (n.modos & m.modo) {
        EXPECT_NE((" " + d.modos + " ").find(" " + std::string(m.nombre) + " "), std::string::npos)
            << m.nombre << " not among " << d.modos;
      }
    }
  }
  EXPECT_EQ(comun::BuscarNucleido(1, 4), nullptr);  // hydrogen-4 is unbound
  EXPECT_EQ(comun::BuscarNucleido(94, 216), nullptr);
}

TEST(TablaNucleidos, SymbolsAndDaughters) {
  EXPECT_EQ(comun::SimboloElemento(0), "n");
  EXPECT_EQ(comun::SimboloElemento(109), "Mt");
  EXPECT_EQ(comun::SimboloElemento(114), "");
  EXPECT_EQ(comun::NumeroAtomico("Nh"), 113);
  EXPECT_EQ(comun::NumeroAtomico("Xx"), -1);
  // Every symbol back to its element; the neutron, a symbol in other
  // letters or with more of them is none.
  for (int z = 1; z <= 113; ++z) EXPECT_EQ(comun::NumeroAtomico(comun::SimboloElemento(z)), z);
  for (std::string_view otro : {"n", "", "h", "CL", "Hee", "Na+", "1", "Q"})
    EXPECT_EQ(comun::NumeroAtomico(otro), -1) << otro;
  const comun::Nucleido* u238 = comun::BuscarNucleido(92, 238);
  ASSERT_NE(u238, nullptr);
  const comun::ZA torio = comun::Hija(*u238, comun::kAlfa);
  EXPECT_EQ(torio.z * 1000 + torio.a, 90234);
  const comun::Nucleido* c14 = comun::BuscarNucleido(6, 14);
  ASSERT_NE(c14, nullptr);
  EXPECT_NEAR(comun::SemividaEnSegundos(*c14), 5700 * 365.25 * 86400, 1);
  EXPECT_TRUE(std::isinf(comun::SemividaEnSegundos(*comun::BuscarNucleido(6, 12))));
}

}  // namespace
