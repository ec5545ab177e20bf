// Net ionic equations, checked against those a general chemistry text
// writes (Petrucci, General Chemistry, 11th ed., "Net ionic equations"
// and the redox chapters): the soluble salts, the strong acids and the
// soluble hydroxides stand as ions, and the spectators go.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/problem_subjects.h"
#include "generators/common/facts/net_ionic.h"

namespace {

using comun::quimica::EcuacionIonicaNeta;

// The sides as canonical formulas, sorted: "MnO4[-]".
std::vector<std::string> Canonicas(const std::vector<std::string>& especies) {
  std::vector<std::string> v;
  for (const std::string& e : especies) v.push_back(FormulaCanonica(e));
  std::sort(v.begin(), v.end());
  return v;
}

TEST(FactsNetIonic, TheIonicEquationsOfTheTexts) {
  const struct {
    const char* ecuacion;
    std::vector<std::string> reactivos, productos;
  } casos[] = {
      // Permanganate and hydrogen peroxide in base: K+ stands by.
      {"2KMnO_4 + 3H_2O_2 = 2MnO_2 + 3O_2 + 2KOH + 2H_2O",
       {"H2O2", "MnO4[-]"},
       {"H2O", "MnO2", "O2", "OH[-]"}},
      // Sulfuric acid as the acid: sulfate and potassium stand by.
      {"2KMnO_4 + 5Na_2SO_3 + 3H_2SO_4 = 2MnSO_4 + 5Na_2SO_4 + K_2SO_4 + 3H_2O",
       {"H[+]", "MnO4[-]", "SO3[2-]"},
       {"H2O", "Mn[2+]", "SO4[2-]"}},
      // Chromium(III) chloride: the chloride it brings stands by, and the
      // one chlorate gives is a product.
      {"2CrCl_3 + KClO_3 + 10KOH = 2K_2CrO_4 + 7KCl + 5H_2O",
       {"ClO3[-]", "Cr[3+]", "OH[-]"},
       {"Cl[-]", "CrO4[2-]", "H2O"}},
      // A weak acid and an insoluble product stand as written.
      {"2HNO_3 + 3H_2S = 2NO + 3S + 4H_2O", {"H2S", "H[+]", "NO3[-]"}, {"H2O", "NO", "S"}},
      // A precipitate: sodium and nitrate stand by.
      {"AgNO_3 + NaCl = AgCl + NaNO_3", {"Ag[+]", "Cl[-]"}, {"AgCl"}},
      // Mercury(I) is Hg2 2+.
      {"Hg_2(NO_3)_2 + 2NaCl = Hg_2Cl_2 + 2NaNO_3", {"Cl[-]", "Hg2[2+]"}, {"Hg2Cl2"}},
  };
  for (const auto& c : casos) {
    const auto r = EcuacionIonicaNeta(c.ecuacion);
    ASSERT_TRUE(r.has_value()) << c.ecuacion;
    EXPECT_EQ(Canonicas(r->reactivos), c.reactivos) << c.ecuacion;
    EXPECT_EQ(Canonicas(r->productos), c.productos) << c.ecuacion;
  }
  EXPECT_FALSE(EcuacionIonicaNeta("Xq + O_2 = XqO").has_value());
}

// What a sheet counts as one reaction: two equations that differ only in
// their spectators give one key.
TEST(FactsNetIonic, SpectatorsMakeNoOtherReaction) {
  const auto clave = [](const char* ecuacion) {
    const auto r = EcuacionIonicaNeta(ecuacion);
    std::vector<std::string_view> a(r->reactivos.begin(), r->reactivos.end()),
        b(r->productos.begin(), r->productos.end());
    return Reaccion(a, b);
  };
  EXPECT_EQ(clave("2NaMnO_4 + 3H_2O_2 = 2MnO_2 + 3O_2 + 2NaOH + 2H_2O"),
            clave("2KMnO_4 + 3H_2O_2 = 2MnO_2 + 3O_2 + 2KOH + 2H_2O"));
  EXPECT_EQ(clave("Cr_2(SO_4)_3 + KClO_3 + 10KOH = 2K_2CrO_4 + KCl + 3K_2SO_4 + 5H_2O"),
            clave("2CrCl_3 + KClO_3 + 10KOH = 2K_2CrO_4 + 7KCl + 5H_2O"));
  EXPECT_EQ(clave("KMnO_4 + 5FeCl_2 + 8HCl = MnCl_2 + 5FeCl_3 + KCl + 4H_2O"),
            clave("2KMnO_4 + 10FeSO_4 + 8H_2SO_4 = 2MnSO_4 + 5Fe_2(SO_4)_3 + K_2SO_4 + 8H_2O"));
  EXPECT_NE(clave("2KMnO_4 + 3H_2O_2 = 2MnO_2 + 3O_2 + 2KOH + 2H_2O"),
            clave("2KMnO_4 + 5H_2O_2 + 3H_2SO_4 = 5O_2 + 2MnSO_4 + K_2SO_4 + 8H_2O"));
}

}  // namespace
