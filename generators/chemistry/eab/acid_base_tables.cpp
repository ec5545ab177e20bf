#include "generators/chemistry/eab/acid_base_tables.h"

#include <array>

#include "core/modules/generator_services.h"
#include "generators/common/facts/ions.h"
#include "generators/common/facts/water.h"

namespace eab {
namespace {

// Conjugates hold their charge in the stacked construct, over the last
// subscript ("NO#SPB(L-#T)(3#SPB)" is the nitrate ion). Rows whose species
// is not known in water were replaced in place by real species of the same
// class: 13 HCOOH (was HBrO2), 18 H3PO4 (was HIO2), 19 NH4+ (was HIO),
// 38 F- (was BrO2-, whose acid is not known), 41 AsO4 3- (was IO-),
// 42 C2O4 2- (was IO2-), 60 H2PO3- (was HTeO4-: tellurium(VI) acid is
// Te(OH)6) and 61 HCO3- (was HMnO4-, which does not exist). The
// conjugate bases of strong acids take no hydrogen ion from water, so rows
// that gave them as bases were replaced the same way: 36 CrO4 2- (was
// ClO3-), 39 C6H5COO- (was BrO3-) and 40 ethylamine (was BrO4-); and the
// hydrogen anions whose conjugate acid is strong (H2SO4, H2SeO4, H2CrO4,
// H2Cr2O7, the last not known even in solution) are acids only: rows 58,
// 59, 62 and 63 keep their species with the class of an acid. The alkali
// hydroxides of rows 21 to 25 dissociate in water rather than take a
// hydrogen ion from it: they gave way to Brønsted bases, dimethylamine,
// trimethylamine, pyridine, the propanoate and the phenoxide ions.
constexpr FilaBronsted kEspeciesBronsted[] = {
    {"HF", "F#SPB(L-#T)(#SPB)", "", "A"},
    {"HNO_3", "NO#SPB(L-#T)(3#SPB)", "", "A"},
    {"HNO_2", "NO#SPB(L-#T)(2#SPB)", "", "A"},
    {"HMnO_4", "MnO#SPB(L-#T)(4#SPB)", "", "A"},
    {"HCN", "CN#SPB(L-#T)(#SPB)", "", "A"},
    {"HClO_4", "ClO#SPB(L-#T)(4#SPB)", "", "A"},
    {"HClO_3", "ClO#SPB(L-#T)(3#SPB)", "", "A"},
    {"HClO_2", "ClO#SPB(L-#T)(2#SPB)", "", "A"},
    {"HClO", "ClO#SPB(L-#T)(#SPB)", "", "A"},
    {"HCl", "Cl#SPB(L-#T)(#SPB)", "", "A"},
    {"HBrO_4", "BrO#SPB(L-#T)(4#SPB)", "", "A"},
    {"HBrO_3", "BrO#SPB(L-#T)(3#SPB)", "", "A"},
    {"HCOOH", "HCOO#SPB(L-#T)(#SPB)", "", "A"},
    {"HBrO", "BrO#SPB(L-#T)(#SPB)", "", "A"},
    {"HBr", "Br#SPB(L-#T)(#SPB)", "", "A"},
    {"HIO_4", "IO#SPB(L-#T)(4#SPB)", "", "A"},
    {"HIO_3", "IO#SPB(L-#T)(3#SPB)", "", "A"},
    {"H_3PO_4", "H_2PO#SPB(L-#T)(4#SPB)", "", "A"},
    {"NH#SPB(L+#T)(4#SPB)", "NH_3", "", "A"},
    {"HI", "I#SPB(L-#T)(#SPB)", "", "A"},
    {"(CH_3)_2NH", "(CH_3)_2NH#SPB(L+#T)(2#SPB)", "", "B"},
    {"(CH_3)_3N", "(CH_3)_3NH^+", "", "B"},
    {"C_5H_5N", "C_5H_5NH^+", "", "B"},
    {"CH_3-CH_2-COO#SPB(L-#T)(#SPB)", "CH_3-CH_2-COOH", "", "B"},
    {"C_6H_5O#SPB(L-#T)(#SPB)", "C_6H_5OH", "", "B"},
    {"NH_3", "NH#SPB(L+#T)(4#SPB)", "", "B"},
    {"CH_3-NH_2", "CH_3-NH#SPB(L+#T)(3#SPB)", "", "B"},
    {"CO#SPB(L2-#T)(3#SPB)", "HCO#SPB(L-#T)(3#SPB)", "", "B"},
    {"S#SPB(L2-#T)(#SPB)", "HS#SPB(L-#T)(#SPB)", "", "B"},
    {"CH_3COO#SPB(L-#T)(#SPB)", "CH_3COOH", "", "B"},
    {"HCOO#SPB(L-#T)(#SPB)", "HCOOH", "", "B"},
    {"Se#SPB(L2-#T)(#SPB)", "HSe#SPB(L-#T)(#SPB)", "", "B"},
    {"CN#SPB(L-#T)(#SPB)", "HCN", "", "B"},
    {"ClO#SPB(L-#T)(#SPB)", "HClO", "", "B"},
    {"ClO#SPB(L-#T)(2#SPB)", "HClO_2", "", "B"},
    {"CrO#SPB(L2-#T)(4#SPB)", "HCrO#SPB(L-#T)(4#SPB)", "", "B"},
    {"BrO#SPB(L-#T)(#SPB)", "HBrO", "", "B"},
    {"F#SPB(L-#T)(#SPB)", "HF", "", "B"},
    {"C_6H_5COO#SPB(L-#T)(#SPB)", "C_6H_5COOH", "", "B"},
    {"CH_3-CH_2-NH_2", "CH_3-CH_2-NH#SPB(L+#T)(3#SPB)", "", "B"},
    {"AsO#SPB(L3-#T)(4#SPB)", "HAsO#SPB(L2-#T)(4#SPB)", "", "B"},
    {"C_2O#SPB(L2-#T)(4#SPB)", "HC_2O#SPB(L-#T)(4#SPB)", "", "B"},
    {"IO#SPB(L-#T)(3#SPB)", "HIO_3", "", "B"},
    {"IO#SPB(L-#T)(4#SPB)", "HIO_4", "", "B"},
    {"NO#SPB(L-#T)(2#SPB)", "HNO_2", "", "B"},
    {"PO#SPB(L3-#T)(4#SPB)", "HPO#SPB(L2-#T)(4#SPB)", "", "B"},
    {"SO#SPB(L2-#T)(4#SPB)", "HSO#SPB(L-#T)(4#SPB)", "", "B"},
    {"SO#SPB(L2-#T)(3#SPB)", "HSO#SPB(L-#T)(3#SPB)", "", "B"},
    {"SeO#SPB(L2-#T)(4#SPB)", "HSeO#SPB(L-#T)(4#SPB)", "", "B"},
    {"SeO#SPB(L2-#T)(3#SPB)", "HSeO#SPB(L-#T)(3#SPB)", "", "B"},
    {"H_2AsO#SPB(L-#T)(4#SPB)", "HAsO#SPB(L2-#T)(4#SPB)", "H_3AsO_4", "F"},
    {"HAsO#SPB(L2-#T)(4#SPB)", "AsO#SPB(L3-#T)(4#SPB)", "H_2AsO#SPB(L-#T)(4#SPB)", "F"},
    {"H_2PO#SPB(L-#T)(4#SPB)", "HPO#SPB(L2-#T)(4#SPB)", "H_3PO_4", "F"},
    {"HPO#SPB(L2-#T)(4#SPB)", "PO#SPB(L3-#T)(4#SPB)", "H_2PO#SPB(L-#T)(4#SPB)", "F"},
    {"HSO#SPB(L-#T)(3#SPB)", "SO#SPB(L2-#T)(3#SPB)", "H_2SO_3", "F"},
    {"HSeO#SPB(L-#T)(3#SPB)", "SeO#SPB(L2-#T)(3#SPB)", "H_2SeO_3", "F"},
    {"HTeO#SPB(L-#T)(3#SPB)", "TeO#SPB(L2-#T)(3#SPB)", "H_2TeO_3", "F"},
    {"HSO#SPB(L-#T)(4#SPB)", "SO#SPB(L2-#T)(4#SPB)", "", "A"},
    {"HSeO#SPB(L-#T)(4#SPB)", "SeO#SPB(L2-#T)(4#SPB)", "", "A"},
    {"H_2PO#SPB(L-#T)(3#SPB)", "HPO#SPB(L2-#T)(3#SPB)", "H_3PO_3", "F"},
    {"HCO#SPB(L-#T)(3#SPB)", "CO#SPB(L2-#T)(3#SPB)", "H_2CO_3", "F"},
    {"HCrO#SPB(L-#T)(4#SPB)", "CrO#SPB(L2-#T)(4#SPB)", "", "A"},
    {"HCr_2O#SPB(L-#T)(7#SPB)", "Cr_2O#SPB(L2-#T)(7#SPB)", "", "A"},
    {"HS#SPB(L-#T)(#SPB)", "S#SPB(L2-#T)(#SPB)", "H_2S", "F"},
    {"HSe#SPB(L-#T)(#SPB)", "Se#SPB(L2-#T)(#SPB)", "H_2Se", "F"},
    {"HTe#SPB(L-#T)(#SPB)", "Te#SPB(L2-#T)(#SPB)", "H_2Te", "F"},
};
static_assert(std::size(kEspeciesBronsted) == 66);

// Rows replaced in place for the same reasons: 8 H2CO3/HCO3- (was
// HBrO2), 12 H3PO4/H2PO4- (was HIO2), 13 H3AsO4/H2AsO4- (was HIO),
// 30 H2PO3-/HPO3 2- (was HTeO4-) and 31 HC2O4-/C2O4 2- (was HMnO4-).
// Rows 34 and 35 repeated rows 19 and 20, so that one item of a list
// could show the pair another item asks for: they are H2S/HS- and benzoic
// acid/benzoate now.
constexpr ParConjugado kParesConjugados[] = {
    {"HF", "F#SPB(L-#T)(#SPB)"},
    {"HNO_2", "NO#SPB(L-#T)(2#SPB)"},
    {"HCN", "CN#SPB(L-#T)(#SPB)"},
    {"HClO_2", "ClO#SPB(L-#T)(2#SPB)"},
    {"HClO", "ClO#SPB(L-#T)(#SPB)"},
    {"HBrO_4", "BrO#SPB(L-#T)(4#SPB)"},
    {"HBrO_3", "BrO#SPB(L-#T)(3#SPB)"},
    {"H_2CO_3", "HCO#SPB(L-#T)(3#SPB)"},
    {"HBrO", "BrO#SPB(L-#T)(#SPB)"},
    {"HIO_4", "IO#SPB(L-#T)(4#SPB)"},
    {"HIO_3", "IO#SPB(L-#T)(3#SPB)"},
    {"H_3PO_4", "H_2PO#SPB(L-#T)(4#SPB)"},
    {"H_3AsO_4", "H_2AsO#SPB(L-#T)(4#SPB)"},
    {"CH_3COOH", "CH_3COO#SPB(L-#T)(#SPB)"},
    {"HCOOH", "HCOO#SPB(L-#T)(#SPB)"},
    {"NH#SPB(L+#T)(4#SPB)", "NH_3"},
    {"CH_3-NH#SPB(L+#T)(3#SPB)", "CH_3-NH_2"},
    {"HCO#SPB(L-#T)(3#SPB)", "CO#SPB(L2-#T)(3#SPB)"},
    {"HS#SPB(L-#T)(#SPB)", "S#SPB(L2-#T)(#SPB)"},
    {"HSe#SPB(L-#T)(#SPB)", "Se#SPB(L2-#T)(#SPB)"},
    {"HPO#SPB(L2-#T)(4#SPB)", "PO#SPB(L3-#T)(4#SPB)"},
    {"HSO#SPB(L-#T)(4#SPB)", "SO#SPB(L2-#T)(4#SPB)"},
    {"HSO#SPB(L-#T)(3#SPB)", "SO#SPB(L2-#T)(3#SPB)"},
    {"HSeO#SPB(L-#T)(4#SPB)", "SeO#SPB(L2-#T)(4#SPB)"},
    {"HSeO#SPB(L-#T)(3#SPB)", "SeO#SPB(L2-#T)(3#SPB)"},
    {"H_2AsO#SPB(L-#T)(4#SPB)", "HAsO#SPB(L2-#T)(4#SPB)"},
    {"HAsO#SPB(L2-#T)(4#SPB)", "AsO#SPB(L3-#T)(4#SPB)"},
    {"H_2PO#SPB(L-#T)(4#SPB)", "HPO#SPB(L2-#T)(4#SPB)"},
    {"HTeO#SPB(L-#T)(3#SPB)", "TeO#SPB(L2-#T)(3#SPB)"},
    {"H_2PO#SPB(L-#T)(3#SPB)", "HPO#SPB(L2-#T)(3#SPB)"},
    {"HC_2O#SPB(L-#T)(4#SPB)", "C_2O#SPB(L2-#T)(4#SPB)"},
    {"HCrO#SPB(L-#T)(4#SPB)", "CrO#SPB(L2-#T)(4#SPB)"},
    {"HCr_2O#SPB(L-#T)(7#SPB)", "Cr_2O#SPB(L2-#T)(7#SPB)"},
    {"H_2S", "HS#SPB(L-#T)(#SPB)"},
    {"C_6H_5COOH", "C_6H_5COO#SPB(L-#T)(#SPB)"},
    {"HTe#SPB(L-#T)(#SPB)", "Te#SPB(L2-#T)(#SPB)"},
};
static_assert(std::size(kParesConjugados) == 36);

constexpr IonSal kCationes[] = {{"K", 1, 'N'}, {"Na", 1, 'N'}, {"Ca", 2, 'N'}, {"NH_4", 1, 'A'}};

// Anion 5 is fluoride in place of selenide, whose sodium, potassium and
// calcium salts all hydrolyse in water. Whether an anion makes its salts
// basic is the shared facts' word, the one the Brønsted list keeps to: it
// does unless it is the conjugate base of a strong acid.
struct AnionSal {
  const char* simbolo;
  int carga;
};
constexpr AnionSal kAnionesSal[] = {{"I", 1},    {"Br", 1}, {"Cl", 1},   {"NO_3", 1}, {"F", 1},
                                    {"NO_2", 1}, {"S", 2},  {"CO_3", 2}, {"PO_4", 3}};
constexpr size_t kNumAniones = std::size(kAnionesSal);

const std::array<IonSal, kNumAniones>& Aniones() {
  static const std::array<IonSal, kNumAniones> t = [] {
    std::array<IonSal, kNumAniones> r{};
    for (size_t i = 0; i < kNumAniones; ++i) {
      const AnionSal& a = kAnionesSal[i];
      const comun::quimica::Anion* hecho = comun::quimica::BuscarAnion(a.simbolo, a.carga);
      const bool neutro = hecho && comun::quimica::AnionDeAcidoFuerte(*hecho);
      r[i] = {a.simbolo, a.carga, neutro ? 'N' : 'B'};
    }
    return r;
  }();
  return t;
}

// The symbol taken `veces` times: "(PO_4)_2", "Na_2", "Ca".
std::string ParteFormula(const char* simbolo, int veces) {
  const std::string s = simbolo;
  if (veces == 1) return s;
  const std::string grupo = s.size() > 2 ? "(" + s + ")" : s;
  return grupo + "_" + FormatoNumero(veces);
}

}  // namespace

std::span<const FilaBronsted> TablaEspeciesBronsted() {
  return kEspeciesBronsted;
}

std::span<const ParConjugado> TablaParesConjugados() {
  return kParesConjugados;
}

std::span<const IonSal> CationesSal() {
  return kCationes;
}

std::span<const IonSal> AnionesSal() {
  return Aniones();
}

std::string FormulaSal(int c, int a) {
  const IonSal& cat = kCationes[c - 1];
  const IonSal& an = Aniones()[static_cast<size_t>(a - 1)];
  const int mcd = static_cast<int>(MCD(cat.carga, an.carga));
  return ParteFormula(cat.simbolo, an.carga / mcd) + ParteFormula(an.simbolo, cat.carga / mcd);
}

bool SalEnLista(int c, int a) {
  // The facts are asked once for every pair of the tables.
  static const auto admitidas = [] {
    std::array<std::array<bool, kNumAniones>, std::size(kCationes)> t{};
    for (size_t i = 0; i < t.size(); ++i) {
      for (size_t j = 0; j < t[i].size(); ++j) {
        if (kCationes[i].clase != 'N' && Aniones()[j].clase != 'N') continue;
        const auto agua = comun::quimica::ComportamientoEnAguaFormula(
            FormulaSal(static_cast<int>(i) + 1, static_cast<int>(j) + 1));
        t[i][j] = agua.solubilidad == comun::quimica::Solubilidad::Soluble;
      }
    }
    return t;
  }();
  return admitidas[static_cast<size_t>(c - 1)][static_cast<size_t>(a - 1)];
}

}  // namespace eab
