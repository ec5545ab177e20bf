#include "generators/chemistry/cep/sparingly_soluble_salts.h"

#include <array>
#include <string_view>

#include "generators/chemistry/cep/cep_text.h"

namespace cep {
namespace {

struct FilaSal {
  const char* formula;
  const char* claveNombre;
  double kps;
  double masaMolar;
  const char* cation;
  const char* anion;
  double coefCation;
  double coefAnion;
};

// One row per salt; the residues below map onto them.
constexpr FilaSal kSales[] = {
    {"AgCl", "N_AgCl", 1.7e-10, 143.32, "Ag^+", "Cl#SPB(L-#T)( #SPB)", 1, 1},                  // 0
    {"CaF_2", "N_CaF2", 3.4e-11, 78.08, "Ca^2^+", "F#SPB(L-#T)( #SPB)", 1, 2},                 // 1
    {"BaSO_4", "N_BaSO4", 1.1e-10, 233.4, "Ba^2^+", "SO#SPB(L2-#T)(4#SPB)", 1, 1},             // 2
    {"Ag_3PO_4", "N_Ag3PO4", 1.6e-19, 418.58, "Ag^+", "PO#SPB(L3-#T)(4#SPB)", 3, 1},           // 3
    {"Ba(IO_3)_2", "N_Ba(IO3)2", 6.5e-10, 487.13, "Ba^2^+", "IO#SPB(L-#T)(3#SPB)", 1, 2},      // 4
    {"Ca_3(PO_4)_2", "N_Ca3(PO4)2", 1.3e-32, 310.18, "Ca^2^+", "PO#SPB(L3-#T)(4#SPB)", 3, 2},  // 5
    {"Ag_2CrO_4", "N_Ag2CrO4", 1.9e-12, 331.73, "Ag^+", "CrO#SPB(L2-#T)(4#SPB)", 2, 1},        // 6
    {"AgBr", "N_AgBr", 5e-13, 187.78, "Ag^+", "Br#SPB(L-#T)( #SPB)", 1, 1},                    // 7
    {"AgI", "N_AgI", 8.5e-17, 234.77, "Ag^+", "I#SPB(L-#T)( #SPB)", 1, 1},                     // 8
    {"Al(OH)_3", "N_Al(OH)3", 5e-33, 78.0, "Al^3^+", "OH#SPB(L-#T)( #SPB)", 1, 3},             // 9
    {"Mn(OH)_2", "N_Mn(OH)2", 2e-13, 88.95, "Mn^2^+", "OH#SPB(L-#T)( #SPB)", 1, 2},            // 10
    {"Mg(OH)_2", "N_Mg(OH)2", 1.2e-11, 58.33, "Mg^2^+", "OH#SPB(L-#T)( #SPB)", 1, 2},          // 11
    {"Zn(OH)_2", "N_Zn(OH)2", 4.5e-17, 99.38, "Zn^2^+", "OH#SPB(L-#T)( #SPB)", 1, 2},          // 12
    {"Ag_2S", "N_Ag2S", 5.5e-51, 247.8, "Ag^+", "S#SPB(L2-#T)( #SPB)", 2, 1},                  // 13
    {"Cu_2S", "N_Cu2S", 2e-47, 159.14, "Cu^+", "S#SPB(L2-#T)( #SPB)", 2, 1},                   // 14
    // Calcium bromide dissolves freely in water; the sparingly soluble
    // bromide of this row is lead(II) bromide.
    {"PbBr_2", "N_PbBr2", 6.6e-6, 367.01, "Pb^2^+", "Br#SPB(L-#T)( #SPB)", 1, 2},         // 15
    {"ZnS", "N_ZnS", 4e-24, 97.43, "Zn^2^+", "S#SPB(L2-#T)( #SPB)", 1, 1},                // 16
    {"BaCrO_4", "N_BaCrO4", 2.1e-10, 253.33, "Ba^2^+", "CrO#SPB(L2-#T)(4#SPB)", 1, 1},    // 17
    {"Cu(IO_3)_2", "N_Cu(IO3)2", 7.4e-8, 413.33, "Cu^2^+", "IO#SPB(L-#T)(3#SPB)", 1, 2},  // 18
    {"PbCl_2", "N_PbCl2", 1.7e-5, 278.1, "Pb^2^+", "Cl#SPB(L-#T)( #SPB)", 1, 2},          // 19
    {"BaF_2", "N_BaF2", 1.7e-6, 175.34, "Ba^2^+", "F#SPB(L-#T)( #SPB)", 1, 2},            // 20
};

// Residue of the index mod 29 -> row of kSales: four salts answer to three
// residues each.
constexpr std::array<int, 29> kFilaDeResto = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,
                                              10, 11, 12, 13, 14, 15, 16, 17, 18, 0,
                                              1,  2,  6,  19, 20, 0,  1,  2,  6};

struct SalAfin {
  const char* ion;
  const char* formula;
  const char* claveNombre;
};

constexpr SalAfin kSalesSodio[] = {
    {"Cl#SPB(L-#T)( #SPB)", "NaCl", "N_NaCl"},
    {"F#SPB(L-#T)( #SPB)", "NaF", "N_NaF"},
    {"SO#SPB(L2-#T)(4#SPB)", "Na_2SO_4", "N_Na2SO4"},
    {"PO#SPB(L3-#T)(4#SPB)", "Na_3PO_4", "N_Na3PO4"},
    {"IO#SPB(L-#T)(3#SPB)", "NaIO_3", "N_NaIO3"},
    {"CrO#SPB(L2-#T)(4#SPB)", "Na_2CrO_4", "N_Na2CrO4"},
    {"Br#SPB(L-#T)( #SPB)", "NaBr", "N_NaBr"},
    {"I#SPB(L-#T)( #SPB)", "NaI", "N_NaI"},
    {"OH#SPB(L-#T)( #SPB)", "NaOH", "N_NaOH"},
    {"S#SPB(L2-#T)( #SPB)", "Na_2S", "N_Na2S"},
};

constexpr SalAfin kNitratos[] = {
    {"Ag^+", "AgNO_3", "N_AgNO3"},          {"Cu^+", "CuNO_3", "N_CuNO3"},
    {"Ca^2^+", "Ca(NO_3)_2", "N_Ca(NO3)2"}, {"Mg^2^+", "Mg(NO_3)_2", "N_Mg(NO3)2"},
    {"Ba^2^+", "Ba(NO_3)_2", "N_Ba(NO3)2"}, {"Zn^2^+", "Zn(NO_3)_2", "N_Zn(NO3)2"},
    {"Cu^2^+", "Cu(NO_3)_2", "N_Cu(NO3)2"}, {"Pb^2^+", "Pb(NO_3)_2", "N_Pb(NO3)2"},
    {"Mn^2^+", "Mn(NO_3)_2", "N_Mn(NO3)2"}, {"Al^3^+", "Al(NO_3)_3", "N_Al(NO3)3"},
};

// Every ion of the salt table has its row, so the search always succeeds.
template <size_t N>
const SalAfin& BuscarAfin(const SalAfin (&tabla)[N], std::string_view ion) {
  for (const SalAfin& s : tabla) {
    if (ion == s.ion) return s;
  }
  return tabla[0];
}

}  // namespace

SalPocoSoluble DatosSalPocoSoluble(int32_t indice) {
  int resto = indice % 29;
  if (resto < 0) resto += 29;
  const FilaSal& f = kSales[kFilaDeResto[static_cast<size_t>(resto)]];
  SalPocoSoluble sal;
  sal.formula = f.formula;
  sal.kps = f.kps;
  sal.masaMolar = f.masaMolar;
  sal.cation = f.cation;
  sal.anion = f.anion;
  sal.coefCation = f.coefCation;
  sal.coefAnion = f.coefAnion;
  sal.nombre = T(f.claveNombre);
  const SalAfin& nitrato = BuscarAfin(kNitratos, sal.cation);
  sal.nitrato = nitrato.formula;
  sal.nombreNitrato = T(nitrato.claveNombre);
  const SalAfin& sodio = BuscarAfin(kSalesSodio, sal.anion);
  sal.salSodio = sodio.formula;
  sal.nombreSalSodio = T(sodio.claveNombre);
  return sal;
}

}  // namespace cep
