// The organic facts checked against cases written here from Clayden,
// Greeves & Warren, Organic Chemistry, 2nd ed. (2012): the smallest rings
// that hold a triple bond (cyclooctyne isolable, cyclohexyne a fleeting
// intermediate), enols and enamines tautomerising, thioketones against
// thioamides, which halogens enter which reactions, Friedel-Crafts
// rearrangement; and March's Advanced Organic Chemistry, 7th ed. (2013).
#include <gtest/gtest.h>

#include "generators/common/facts/organic_facts.h"

namespace {

using namespace comun::quimica;

// CicloalquinoAislable takes the ring size in carbons. Sizes 3 to 7 are refused, and each sampled
// size from 8 up is accepted.
TEST(FactsOrganic, RingsThatHoldATripleBond) {
  for (int n = 3; n <= 7; ++n) EXPECT_FALSE(CicloalquinoAislable(n)) << n;
  for (int n : {8, 9, 10, 12}) EXPECT_TRUE(CicloalquinoAislable(n)) << n;
}

// GrupoSobreCarbono judges a substituent by the kind of carbon that bears it. OH, NH_2 and SH fail
// on an alkene carbon, while a halogen or a methyl group stands there. The compound name only
// labels a failure.
TEST(FactsOrganic, GroupsOnACarbonByItsBonds) {
  const struct {
    const char* grupo;
    CarbonoPortador carbono;
    bool existe;
    const char* compuesto;
  } casos[] = {
      {"OH", CarbonoPortador::Saturado, true, "ethanol"},
      {"OH", CarbonoPortador::Alqueno, false, "ethenol (vinyl alcohol), propa-1,2-dien-1-ol"},
      {"OH", CarbonoPortador::Alquino, false, "ethynol"},
      {"OH", CarbonoPortador::Carbonilo, true, "ethanoic acid"},
      {"OH", CarbonoPortador::Aromatico, true, "phenol"},
      {"NH_2", CarbonoPortador::Alqueno, false, "ethenamine"},
      {"NH_2", CarbonoPortador::Carbonilo, true, "ethanamide"},
      {"NH_2", CarbonoPortador::Aromatico, true, "aniline"},
      {"SH", CarbonoPortador::Alqueno, false, "ethenethiol"},
      {"SH", CarbonoPortador::Saturado, true, "ethanethiol"},
      {"Cl", CarbonoPortador::Alqueno, true, "chloroethene (vinyl chloride)"},
      {"Br", CarbonoPortador::Alquino, true, "bromoethyne"},
      {"CH_3", CarbonoPortador::Alqueno, true, "propene"},
  };
  for (const auto& c : casos)
    EXPECT_EQ(GrupoSobreCarbono(c.grupo, c.carbono).Existe(), c.existe) << c.compuesto;
  // Beyond Existe(), the answer carries a grade, and for the enol that grade is
  // Existencia::Inestable.
  EXPECT_EQ(GrupoSobreCarbono("OH", CarbonoPortador::Alqueno).existencia, Existencia::Inestable);
}

// Tiocarbonilo takes the two groups on the C=S carbon. In the cases shown, carbon, hydrogen, OH or
// Cl leave it refused, while an NH_2 or SH on either side lets it stand.
TEST(FactsOrganic, ThiocarbonylsKeepOnlyAsThioamidesAndDithioacids) {
  const struct {
    const char *a, *b;
    bool existe;
    const char* compuesto;
  } casos[] = {
      {"C", "C", false, "propane-2-thione (thioacetone)"},
      {"C", "H", false, "ethanethial"},
      {"H", "H", false, "methanethial (thioformaldehyde)"},
      {"C", "NH_2", true, "ethanethioamide (thioacetamide)"},
      {"NH_2", "NH_2", true, "thiourea"},
      {"C", "SH", true, "ethanedithioic acid"},
      {"C", "OH", false, "ethanethioic O-acid, kept as its S-acid tautomer"},
      {"C", "Cl", false, "ethanethioyl chloride"},
  };
  for (const auto& c : casos) EXPECT_EQ(Tiocarbonilo(c.a, c.b).Existe(), c.existe) << c.compuesto;
}

// HalogenoReacciona takes a reaction kind and a halogen symbol. Each row's four flags are matched
// by index to the halogenos array below, and porque only labels a failure.
TEST(FactsOrganic, HalogensThatEnterEachReaction) {
  using R = ReaccionHalogeno;
  // F, Cl, Br, I in that order.
  const struct {
    R reaccion;
    bool reacciona[4];
    const char* porque;
  } casos[] = {
      {R::SustitucionAlcano, {false, true, true, false}, "F2 explodes, I2 is endothermic"},
      {R::SustitucionBenceno, {false, true, true, false}, "I2 needs an oxidant"},
      {R::AdicionAlqueno, {false, true, true, false}, "I2 adds reversibly"},
      {R::AdicionHXAlqueno, {true, true, true, true}, "every HX adds (HF anhydrous)"},
      {R::AlcoholConHX, {false, true, true, true}, "HF gives no fluoroalkane"},
      {R::EliminacionKOH, {false, true, true, true}, "the C-F bond resists hydroxide"},
      {R::AlquilacionBenceno, {false, true, true, false}, "chlorides and bromides"},
  };
  // The order must match reacciona, because swapping two symbols here would test each flag against
  // the wrong halogen.
  const char* halogenos[] = {"F", "Cl", "Br", "I"};
  for (const auto& c : casos)
    for (int i = 0; i < 4; ++i)
      EXPECT_EQ(HalogenoReacciona(c.reaccion, halogenos[i]), c.reacciona[i])
          << halogenos[i] << ": " << c.porque;
  EXPECT_FALSE(HalogenoReacciona(R::AdicionAlqueno, "At"));
}

// AlquilacionDaCadenaRecta takes the alkyl chain's carbon count. Of 1 to 6, only 1 and 2 keep the
// chain straight, since from three carbons on it rearranges, as the 1-chloropropane note shows.
TEST(FactsOrganic, FriedelCraftsKeepsOnlyMethylAndEthylStraight) {
  // 1-chloropropane and benzene give mainly (propan-2-yl)benzene.
  EXPECT_TRUE(AlquilacionDaCadenaRecta(1));
  EXPECT_TRUE(AlquilacionDaCadenaRecta(2));
  for (int c = 3; c <= 6; ++c) EXPECT_FALSE(AlquilacionDaCadenaRecta(c)) << c;
}

}  // namespace
