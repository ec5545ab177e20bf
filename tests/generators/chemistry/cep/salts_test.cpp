// The table of sparingly soluble salts: residues, ions, common-ion salts
// and the chemistry of every row.
#include <cmath>

#include "core/generator_params.h"
#include "generators/chemistry/cep/sparingly_soluble_salts.h"
#include "tests/generators/chemistry/cep/cep_test_support.h"

namespace {

using cep::DatosSalPocoSoluble;
using cep_test::CepTest;

class SalesPocoSolubles : public CepTest {};

// The charge of an ion as the table writes it: "Ca^2^+" -> 2, "SO#SPB(L2-..." -> 2.
int Carga(const std::string& ion) {
  const size_t l = ion.find("#SPB(L");
  const char c = l == std::string::npos ? ion[ion.find('^') + 1] : ion[l + 6];
  return std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : 1;
}

TEST_F(SalesPocoSolubles, ResiduesPickTheirRows) {
  for (int indice : {0, 29, 58, 19, 25}) {
    const cep::SalPocoSoluble sal = DatosSalPocoSoluble(indice);
    EXPECT_EQ(sal.formula, "AgCl") << indice;
    EXPECT_EQ(sal.nombre, "silver chloride");
  }
  const cep::SalPocoSoluble plomo = DatosSalPocoSoluble(23);
  EXPECT_EQ(plomo.formula, "PbCl_2");
  EXPECT_EQ(plomo.kps, 1.7e-5);
  EXPECT_EQ(plomo.coefAnion, 2);
  EXPECT_EQ(plomo.salSodio, "NaCl");

  const cep::SalPocoSoluble cobre = DatosSalPocoSoluble(14);
  EXPECT_EQ(cobre.formula, "Cu_2S");
  EXPECT_EQ(cobre.cation, "Cu^+");
  EXPECT_EQ(cobre.coefCation, 2);
  EXPECT_EQ(cobre.coefAnion, 1);
  EXPECT_EQ(cobre.salSodio, "Na_2S");
  // Copper(I) nitrate cannot be isolated: no nitrate supplies Cu+.
  EXPECT_EQ(cobre.nitrato, "");
  EXPECT_EQ(cobre.nombreNitrato, "");
  EXPECT_EQ(cobre.solubilidadNitrato, 0);

  const cep::SalPocoSoluble aluminio = DatosSalPocoSoluble(9);
  EXPECT_EQ(aluminio.formula, "Al(OH)_3");
  EXPECT_EQ(aluminio.coefAnion, 3);
  EXPECT_EQ(aluminio.salSodio, "NaOH");
  EXPECT_EQ(aluminio.nitrato, "Al(NO_3)_3");
  EXPECT_TRUE(Generador().TextosOK);
}

// Row 15 holds lead(II) bromide: calcium bromide is freely soluble.
TEST_F(SalesPocoSolubles, TheBromideRowIsLeadBromide) {
  const cep::SalPocoSoluble sal = DatosSalPocoSoluble(15);
  EXPECT_EQ(sal.formula, "PbBr_2");
  EXPECT_EQ(sal.nombre, "lead(II) bromide");
  EXPECT_EQ(sal.kps, 6.6e-6);
  EXPECT_EQ(sal.nitrato, "Pb(NO_3)_2");
  EXPECT_EQ(sal.salSodio, "NaBr");
}

// Every row is electrically neutral, its molar mass fits its formula, its
// ions are those of its formula and of its common-ion salts, and every name
// is in the texts.
TEST_F(SalesPocoSolubles, EveryRowIsSoundChemistry) {
  for (int indice = 0; indice < 29; ++indice) {
    SCOPED_TRACE(indice);
    const cep::SalPocoSoluble sal = DatosSalPocoSoluble(indice);
    EXPECT_EQ(sal.coefCation * Carga(sal.cation), sal.coefAnion * Carga(sal.anion));
    EXPECT_NEAR(sal.masaMolar, cep_test::MasaMolar(sal.formula), 5e-4 * sal.masaMolar);

    const std::string elementoCation = sal.cation.substr(0, sal.cation.find('^'));
    const std::string grupoAnion = sal.anion.substr(0, sal.anion.find('#'));
    EXPECT_EQ(sal.formula.rfind(elementoCation, 0), 0u);
    EXPECT_NE(sal.formula.find(grupoAnion), std::string::npos);
    if (sal.cation != "Cu^+") {
      EXPECT_EQ(sal.nitrato.rfind(elementoCation, 0), 0u);
      EXPECT_NE(sal.nitrato.find("NO_3"), std::string::npos);
      EXPECT_FALSE(sal.nombreNitrato.empty());
      EXPECT_GT(sal.solubilidadNitrato, 0.3);  // mol/L: the nitrates dissolve well
    }
    EXPECT_EQ(sal.salSodio.rfind("Na", 0), 0u);
    EXPECT_NE(sal.salSodio.find(grupoAnion), std::string::npos);
    EXPECT_GT(sal.solubilidadSalSodio, 0.3);

    EXPECT_FALSE(sal.nombre.empty());
    EXPECT_FALSE(sal.nombreSalSodio.empty());
    EXPECT_GT(sal.kps, 0);
    EXPECT_LT(sal.kps, 1e-4);
  }
  EXPECT_TRUE(Generador().TextosOK);
}

}  // namespace
