#include "generators/chemistry/cep/sparingly_soluble_salts.h"

#include <array>
#include <string_view>
#include <utility>
#include <vector>

#include "core/generator_params.h"
#include "core/problem_subjects.h"
#include "generators/chemistry/cep/cep_text.h"
#include "generators/common/atomic_masses.h"
#include "generators/common/facts/water.h"

namespace cep {
namespace {

struct FilaSal {
  const char* formula;
  const char* claveNombre;
  double kps;
  const char* cation;
  const char* anion;
  double coefCation;
  double coefAnion;
};

// One row per salt; the residues below map onto them. The constants are
// the handbook's at 25 °C, to the two figures every problem prints them
// with (one value per salt, whatever the problem); the molar masses are
// summed from the atomic masses every sheet prints.
constexpr FilaSal kSales[] = {
    {"AgCl", "N_AgCl", 1.8e-10, "Ag^+", "Cl#SPB(L-#T)( #SPB)", 1, 1},                  // 0
    {"CaF_2", "N_CaF2", 3.4e-11, "Ca^2^+", "F#SPB(L-#T)( #SPB)", 1, 2},                // 1
    {"BaSO_4", "N_BaSO4", 1.1e-10, "Ba^2^+", "SO#SPB(L2-#T)(4#SPB)", 1, 1},            // 2
    {"Ag_3PO_4", "N_Ag3PO4", 8.9e-17, "Ag^+", "PO#SPB(L3-#T)(4#SPB)", 3, 1},           // 3
    {"Ba(IO_3)_2", "N_Ba(IO3)2", 4.0e-9, "Ba^2^+", "IO#SPB(L-#T)(3#SPB)", 1, 2},       // 4
    {"Ca_3(PO_4)_2", "N_Ca3(PO4)2", 2.1e-33, "Ca^2^+", "PO#SPB(L3-#T)(4#SPB)", 3, 2},  // 5
    {"Ag_2CrO_4", "N_Ag2CrO4", 1.1e-12, "Ag^+", "CrO#SPB(L2-#T)(4#SPB)", 2, 1},        // 6
    {"AgBr", "N_AgBr", 5.4e-13, "Ag^+", "Br#SPB(L-#T)( #SPB)", 1, 1},                  // 7
    {"AgI", "N_AgI", 8.5e-17, "Ag^+", "I#SPB(L-#T)( #SPB)", 1, 1},                     // 8
    {"Al(OH)_3", "N_Al(OH)3", 1.3e-33, "Al^3^+", "OH#SPB(L-#T)( #SPB)", 1, 3},         // 9
    {"Mn(OH)_2", "N_Mn(OH)2", 2.1e-13, "Mn^2^+", "OH#SPB(L-#T)( #SPB)", 1, 2},         // 10
    {"Mg(OH)_2", "N_Mg(OH)2", 5.6e-12, "Mg^2^+", "OH#SPB(L-#T)( #SPB)", 1, 2},         // 11
    {"Zn(OH)_2", "N_Zn(OH)2", 3.0e-17, "Zn^2^+", "OH#SPB(L-#T)( #SPB)", 1, 2},         // 12
    {"Ag_2S", "N_Ag2S", 6.3e-50, "Ag^+", "S#SPB(L2-#T)( #SPB)", 2, 1},                 // 13
    {"Cu_2S", "N_Cu2S", 2.3e-48, "Cu^+", "S#SPB(L2-#T)( #SPB)", 2, 1},                 // 14
    // Calcium bromide dissolves freely in water; the sparingly soluble
    // bromide of this row is lead(II) bromide.
    {"PbBr_2", "N_PbBr2", 6.6e-6, "Pb^2^+", "Br#SPB(L-#T)( #SPB)", 1, 2},         // 15
    {"ZnS", "N_ZnS", 2.9e-25, "Zn^2^+", "S#SPB(L2-#T)( #SPB)", 1, 1},             // 16
    {"BaCrO_4", "N_BaCrO4", 1.2e-10, "Ba^2^+", "CrO#SPB(L2-#T)(4#SPB)", 1, 1},    // 17
    {"Cu(IO_3)_2", "N_Cu(IO3)2", 6.9e-8, "Cu^2^+", "IO#SPB(L-#T)(3#SPB)", 1, 2},  // 18
    {"PbCl_2", "N_PbCl2", 1.7e-5, "Pb^2^+", "Cl#SPB(L-#T)( #SPB)", 1, 2},         // 19
    {"BaF_2", "N_BaF2", 1.8e-7, "Ba^2^+", "F#SPB(L-#T)( #SPB)", 1, 2},            // 20
};

// Basic hydroxides besides those of the table, for the solubility of a
// hydroxide in a basic solution; constants as above (CRC Handbook,
// "Solubility product constants", to two figures).
constexpr FilaSal kOtrosHidroxidos[] = {
    {"Fe(OH)_2", "N_Fe(OH)2", 4.9e-17, "Fe^2^+", "OH#SPB(L-#T)( #SPB)", 1, 2},
    {"Co(OH)_2", "N_Co(OH)2", 5.9e-15, "Co^2^+", "OH#SPB(L-#T)( #SPB)", 1, 2},
    {"Ni(OH)_2", "N_Ni(OH)2", 5.5e-16, "Ni^2^+", "OH#SPB(L-#T)( #SPB)", 1, 2},
    {"Cd(OH)_2", "N_Cd(OH)2", 7.2e-15, "Cd^2^+", "OH#SPB(L-#T)( #SPB)", 1, 2},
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
  double solubilidad;  // mol/L at 25 °C, rounded down
};

constexpr SalAfin kSalesSodio[] = {
    {"Cl#SPB(L-#T)( #SPB)", "NaCl", "N_NaCl", 5.4},
    {"F#SPB(L-#T)( #SPB)", "NaF", "N_NaF", 0.95},
    {"SO#SPB(L2-#T)(4#SPB)", "Na_2SO_4", "N_Na2SO4", 1.8},
    {"PO#SPB(L3-#T)(4#SPB)", "Na_3PO_4", "N_Na3PO4", 0.85},
    {"IO#SPB(L-#T)(3#SPB)", "NaIO_3", "N_NaIO3", 0.45},
    {"CrO#SPB(L2-#T)(4#SPB)", "Na_2CrO_4", "N_Na2CrO4", 4.5},
    {"Br#SPB(L-#T)( #SPB)", "NaBr", "N_NaBr", 7.9},
    {"I#SPB(L-#T)( #SPB)", "NaI", "N_NaI", 8.9},
    {"OH#SPB(L-#T)( #SPB)", "NaOH", "N_NaOH", 19},
    {"S#SPB(L2-#T)( #SPB)", "Na_2S", "N_Na2S", 2.3},
};

// Copper(I) has no nitrate: the salt cannot be isolated, so a copper(I)
// salt gets its common ion only from the sodium salt.
constexpr SalAfin kNitratos[] = {
    {"Ag^+", "AgNO_3", "N_AgNO3", 8.9},          {"Ca^2^+", "Ca(NO_3)_2", "N_Ca(NO3)2", 6.6},
    {"Mg^2^+", "Mg(NO_3)_2", "N_Mg(NO3)2", 3.9}, {"Ba^2^+", "Ba(NO_3)_2", "N_Ba(NO3)2", 0.38},
    {"Zn^2^+", "Zn(NO_3)_2", "N_Zn(NO3)2", 5.1}, {"Cu^2^+", "Cu(NO_3)_2", "N_Cu(NO3)2", 5.8},
    {"Pb^2^+", "Pb(NO_3)_2", "N_Pb(NO3)2", 1.5}, {"Mn^2^+", "Mn(NO_3)_2", "N_Mn(NO3)2", 6.3},
    {"Al^3^+", "Al(NO_3)_3", "N_Al(NO3)3", 2.5},
};

// The salt of the table that supplies `ion`; none for an ion without one.
template <size_t N>
const SalAfin* BuscarAfin(const SalAfin (&tabla)[N], std::string_view ion) {
  for (const SalAfin& s : tabla) {
    if (ion == s.ion) return &s;
  }
  return nullptr;
}

// Formula, name and solubility of the salt that supplies a common ion.
void Afin(const SalAfin* afin, std::string& formula, std::string& nombre, double& solubilidad) {
  if (afin == nullptr) return;
  formula = afin->formula;
  nombre = T(afin->claveNombre);
  solubilidad = afin->solubilidad;
}

// The salt of a row, its names looked up.
SalPocoSoluble DeFila(const FilaSal& f, double masaMolar) {
  SalPocoSoluble sal;
  sal.formula = f.formula;
  sal.kps = f.kps;
  sal.masaMolar = masaMolar;
  sal.cation = f.cation;
  sal.anion = f.anion;
  sal.coefCation = f.coefCation;
  sal.coefAnion = f.coefAnion;
  sal.nombre = T(f.claveNombre);
  Afin(BuscarAfin(kNitratos, sal.cation), sal.nitrato, sal.nombreNitrato, sal.solubilidadNitrato);
  Afin(BuscarAfin(kSalesSodio, sal.anion), sal.salSodio, sal.nombreSalSodio,
       sal.solubilidadSalSodio);
  return sal;
}

}  // namespace

SalPocoSoluble DatosSalPocoSoluble(int32_t indice) {
  int resto = indice % 29;
  if (resto < 0) resto += 29;
  const FilaSal& f = kSales[kFilaDeResto[static_cast<size_t>(resto)]];
  return DeFila(f, comun::MasaMolarDeFila(kSales, f));
}

SalPocoSoluble DatosHidroxidoEnBase(int32_t indice) {
  // Every hydroxide of both tables that stays undissolved in excess
  // hydroxide, in table order.
  static const std::vector<std::pair<const FilaSal*, double>> kFilas = [] {
    std::vector<std::pair<const FilaSal*, double>> r;
    auto anadir = [&r](const auto& tabla) {
      for (const FilaSal& f : tabla) {
        if (std::string_view(f.anion) == "OH#SPB(L-#T)( #SPB)" &&
            !comun::quimica::HidroxidoAnfoteroFormula(f.formula))
          r.emplace_back(&f, comun::MasaMolarDeFila(tabla, f));
      }
    };
    anadir(kSales);
    anadir(kOtrosHidroxidos);
    return r;
  }();
  const int n = static_cast<int>(kFilas.size());
  int resto = indice % n;
  if (resto < 0) resto += n;
  const auto& [fila, masaMolar] = kFilas[static_cast<size_t>(resto)];
  return DeFila(*fila, masaMolar);
}

void DeclararAsuntosSal(const SalPocoSoluble& sal, std::initializer_list<std::string_view> dados,
                        std::initializer_list<std::string_view> pedidos) {
  AsuntosProblema& a = Generador().Asuntos;
  const ClaveEntidad s = Sustancia(sal.formula);
  a.TratarDe(s);
  for (std::string_view m : dados) a.Dar(Asunto(m, s));
  for (std::string_view m : pedidos) a.Pedir(Asunto(m, s));
}

}  // namespace cep
