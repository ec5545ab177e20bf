/*
 * Holds 56 small covalent molecules in twelve groups, each group with one shared geometry and
 * polarity, plus a bonding table keyed by the unmarked formula. Moleculas() joins the two once, in
 * group order, and works out the lone pairs on the central atom from its valence electrons. The
 * other functions pick one formula of a group, either by position or at random. They return its
 * unmarked formula, the translated geometry and polarity texts, and the atomic numbers of its
 * elements. Stored formulas keep their '.' padding until the last step, because the atomic-number
 * search reads them two characters at a time.
 */
#include "generators/chemistry/eat/molecules.h"

#include <array>
#include <map>

#include "generators/chemistry/eat/eat_text.h"
#include "platform/random_stream.h"
#include "platform/runtime.h"

namespace eat {
namespace {

// The formulas of each group as stored: a one-letter symbol is followed by
// "." so that every symbol takes two characters; the atomic numbers are
// found by those two characters. Selenium difluoride is unknown as a
// substance: hydrogen telluride, bent like the other hydrides of group 16,
// takes its place. Every formula is a molecular substance by the shared
// facts, as the bonding question of the periodic-properties problem calls
// it: beryllium and aluminium fluorides are ionic or network solids and
// their hydrides polymers (Greenwood & Earnshaw, ch. 5 and 7), so the
// linear HgCl2 and HgBr2 molecules and the trigonal planar BBr3 and SO3
// stand in their places.
struct Grupo {
  // A comma-separated list in the padded form. A group with a single formula (group 9) has no
  // comma, and DatosGeometriaMolecular then uses the whole string as it stands.
  const char* formulas;
  // These two fields are language keys, not texts: DatosDe passes them through T on every call,
  // and ClaveGeometria and ClavePolaridad hand them out untranslated.
  const char* geometria;
  const char* polaridad;
};

// Indexed 0 to 11, while the public functions take the group as 1 to 12 and subtract one. Every
// listed formula, once its dots are removed, has an entry in kEnlaces, so Moleculas() finds the
// bonding of all 56.
constexpr Grupo kGrupos[12] = {
    {"BeCl_2,HgCl_2,HgBr_2", "Geom_molec_Lineal", "Molec_NoPolar"},
    {"B.H._3,B.Cl_3,B.F._3,B.Br_3,AlCl_3,S.O._3", "Geom_molec_TrianP", "Molec_NoPolar"},
    {"C.H._4,C.F._4,C.Cl_4,SiH._4,SiF._4,SiCl_4", "Geom_molec_Tetrae", "Molec_NoPolar"},
    {"H._2O.,H._2S.,H._2Se,Cl_2O.,O.F._2,S.Cl_2,S.F._2,H._2Te,SeCl_2", "Geom_molec_Angula",
     "Molec_Polar"},
    {"C.O._2,C.S._2,C.Se_2", "Geom_molec_Lineal", "Molec_NoPolar"},
    {"S.O._2,SeO._2", "Geom_molec_Angula", "Molec_Polar"},
    {"N.H._3,N.F._3,N.Cl_3,P.H._3,P.F._3,P.Cl_3,AsH._3,AsF._3,AsCl_3", "Geom_molec_PiramT",
     "Molec_Polar"},
    {"H.F.,H.Cl,ClF.", "Geom_molec_Lineal", "Molec_Polar"},
    {"H.C.N.", "Geom_molec_Lineal", "Molec_Polar"},
    {"H.C.H.O.,C.O.F._2,C.O.Cl_2", "Geom_molec_TrianP", "Molec_Polar"},
    {"C.H._3Cl,C.H._3F.,H.C.Cl_3,SiH._3Cl,SiH._3F.,H.SiCl_3", "Geom_molec_Tetrae", "Molec_Polar"},
    {"H._2,N._2,F._2,Cl_2,Br_2", "Geom_molec_Lineal", "Molec_NoPolar"},
};

// Searched in this order against the padded formula, so this order is also the order of the parts
// in the result: for BeCl_2, Be comes before Cl. The padding stops "S." from matching Si or Se,
// "C." from matching Cl, and "B." from matching Br. Each element is added at most once, however
// often it occurs in the formula.
constexpr struct {
  const char* buscado;
  const char* pieza;
} kNumerosAtomicos[] = {
    {"Al", "Al: Z=13"}, {"Si", "Si: Z=14"}, {"P.", "P: Z=15"},  {"S.", "S: Z=16"},
    {"As", "As: Z=33"}, {"Se", "Se: Z=34"}, {"Te", "Te: Z=52"}, {"Hg", "Hg: Z=80"},
    {"Be", "Be: Z=4"},  {"B.", "B: Z=5"},   {"C.", "C: Z=6"},   {"N.", "N: Z=7"},
    {"O.", "O: Z=8"},   {"H.", "H: Z=1"},   {"F.", "F: Z=9"},   {"Cl", "Cl: Z=17"},
    {"Br", "Br: Z=35"},
};

// The bonding of every molecule: formula, centre, bonded atoms.
struct Enlaces {
  // The unmarked formula ("H_2O"), which is the key Moleculas() looks the entry up by.
  const char* formula;
  const char* centro;
  // Unused slots are zero-initialised, so their simbolo is null; Moleculas() stops copying at the
  // first null one.
  Ligando ligandos[4];
};

// The order of entries here does not matter: Moleculas() indexes them by formula in a map, and the
// listing order comes from kGrupos.
constexpr Enlaces kEnlaces[] = {
    {"BeCl_2", "Be", {{"Cl", 1}, {"Cl", 1}}},
    {"HgCl_2", "Hg", {{"Cl", 1}, {"Cl", 1}}},
    {"HgBr_2", "Hg", {{"Br", 1}, {"Br", 1}}},
    {"BH_3", "B", {{"H", 1}, {"H", 1}, {"H", 1}}},
    {"BCl_3", "B", {{"Cl", 1}, {"Cl", 1}, {"Cl", 1}}},
    {"BF_3", "B", {{"F", 1}, {"F", 1}, {"F", 1}}},
    {"BBr_3", "B", {{"Br", 1}, {"Br", 1}, {"Br", 1}}},
    {"AlCl_3", "Al", {{"Cl", 1}, {"Cl", 1}, {"Cl", 1}}},
    {"SO_3", "S", {{"O", 2}, {"O", 2}, {"O", 2}}},
    {"CH_4", "C", {{"H", 1}, {"H", 1}, {"H", 1}, {"H", 1}}},
    {"CF_4", "C", {{"F", 1}, {"F", 1}, {"F", 1}, {"F", 1}}},
    {"CCl_4", "C", {{"Cl", 1}, {"Cl", 1}, {"Cl", 1}, {"Cl", 1}}},
    {"SiH_4", "Si", {{"H", 1}, {"H", 1}, {"H", 1}, {"H", 1}}},
    {"SiF_4", "Si", {{"F", 1}, {"F", 1}, {"F", 1}, {"F", 1}}},
    {"SiCl_4", "Si", {{"Cl", 1}, {"Cl", 1}, {"Cl", 1}, {"Cl", 1}}},
    {"H_2O", "O", {{"H", 1}, {"H", 1}}},
    {"H_2S", "S", {{"H", 1}, {"H", 1}}},
    {"H_2Se", "Se", {{"H", 1}, {"H", 1}}},
    {"Cl_2O", "O", {{"Cl", 1}, {"Cl", 1}}},
    {"OF_2", "O", {{"F", 1}, {"F", 1}}},
    {"SCl_2", "S", {{"Cl", 1}, {"Cl", 1}}},
    {"SF_2", "S", {{"F", 1}, {"F", 1}}},
    {"H_2Te", "Te", {{"H", 1}, {"H", 1}}},
    {"SeCl_2", "Se", {{"Cl", 1}, {"Cl", 1}}},
    {"CO_2", "C", {{"O", 2}, {"O", 2}}},
    {"CS_2", "C", {{"S", 2}, {"S", 2}}},
    {"CSe_2", "C", {{"Se", 2}, {"Se", 2}}},
    {"SO_2", "S", {{"O", 2}, {"O", 2}}},
    {"SeO_2", "Se", {{"O", 2}, {"O", 2}}},
    {"NH_3", "N", {{"H", 1}, {"H", 1}, {"H", 1}}},
    {"NF_3", "N", {{"F", 1}, {"F", 1}, {"F", 1}}},
    {"NCl_3", "N", {{"Cl", 1}, {"Cl", 1}, {"Cl", 1}}},
    {"PH_3", "P", {{"H", 1}, {"H", 1}, {"H", 1}}},
    {"PF_3", "P", {{"F", 1}, {"F", 1}, {"F", 1}}},
    {"PCl_3", "P", {{"Cl", 1}, {"Cl", 1}, {"Cl", 1}}},
    {"AsH_3", "As", {{"H", 1}, {"H", 1}, {"H", 1}}},
    {"AsF_3", "As", {{"F", 1}, {"F", 1}, {"F", 1}}},
    {"AsCl_3", "As", {{"Cl", 1}, {"Cl", 1}, {"Cl", 1}}},
    {"HF", "H", {{"F", 1}}},
    {"HCl", "H", {{"Cl", 1}}},
    {"ClF", "Cl", {{"F", 1}}},
    {"HCN", "C", {{"H", 1}, {"N", 3}}},
    {"HCHO", "C", {{"O", 2}, {"H", 1}, {"H", 1}}},
    {"COF_2", "C", {{"O", 2}, {"F", 1}, {"F", 1}}},
    {"COCl_2", "C", {{"O", 2}, {"Cl", 1}, {"Cl", 1}}},
    {"CH_3Cl", "C", {{"H", 1}, {"H", 1}, {"H", 1}, {"Cl", 1}}},
    {"CH_3F", "C", {{"H", 1}, {"H", 1}, {"H", 1}, {"F", 1}}},
    {"HCCl_3", "C", {{"H", 1}, {"Cl", 1}, {"Cl", 1}, {"Cl", 1}}},
    {"SiH_3Cl", "Si", {{"H", 1}, {"H", 1}, {"H", 1}, {"Cl", 1}}},
    {"SiH_3F", "Si", {{"H", 1}, {"H", 1}, {"H", 1}, {"F", 1}}},
    {"HSiCl_3", "Si", {{"H", 1}, {"Cl", 1}, {"Cl", 1}, {"Cl", 1}}},
    {"H_2", "H", {{"H", 1}}},
    {"N_2", "N", {{"N", 3}}},
    {"F_2", "F", {{"F", 1}}},
    {"Cl_2", "Cl", {{"Cl", 1}}},
    {"Br_2", "Br", {{"Br", 1}}},
};

// Removes every '.' padding mark: "B.H._3" becomes "BH_3", and "BeCl_2" stays unchanged.
std::string SinMarcas(const std::string& f) {
  return rt::Replace(f, ".", "");
}

}  // namespace

int ElectronesValencia(const std::string& simbolo) {
  // Holds the valence electrons of the main-group elements in the table; any symbol missing from
  // it gives 0.
  static const std::map<std::string, int> kValencia = {
      {"H", 1},  {"Be", 2}, {"Hg", 2}, {"B", 3},  {"Al", 3}, {"C", 4},
      {"Si", 4}, {"N", 5},  {"P", 5},  {"As", 5}, {"O", 6},  {"S", 6},
      {"Se", 6}, {"Te", 6}, {"F", 7},  {"Cl", 7}, {"Br", 7}};
  const auto it = kValencia.find(simbolo);
  return it == kValencia.end() ? 0 : it->second;
}

const std::vector<Molecula>& Moleculas() {
  // Built from a lambda on the first call and kept as a function-local static, then returned by
  // reference on every later call.
  static const std::vector<Molecula> moleculas = [] {
    std::map<std::string, const Enlaces*> enlaces;
    // The pointers point into the constexpr array, so they stay valid for the whole program.
    for (const Enlaces& e : kEnlaces) enlaces[e.formula] = &e;
    std::vector<Molecula> lista;
    for (int g = 0; g < 12; ++g) {
      for (const std::string& f : rt::Split(kGrupos[g].formulas, ",")) {
        Molecula m;
        m.formula = SinMarcas(f);
        m.grupo = g + 1;
        const auto it = enlaces.find(m.formula);
        if (it != enlaces.end()) {
          m.centro = it->second->centro;
          int enlazados = 0;
          // Copies the ligands up to the first null symbol and sums their bond orders, which gives
          // the centre's electrons spent in bonds.
          for (const Ligando& l : it->second->ligandos) {
            if (!l.simbolo) break;
            m.ligandos.push_back(l);
            enlazados += l.orden;
          }
          // Lone pairs are the unbonded valence electrons halved. For H_2O: O has 6, bonds take
          // 1+1=2, so (6-2)/2 = 2. For SO_3: 6 - 3×2 = 0. For F_2: (7-1)/2 = 3.
          m.paresLibresCentro = (ElectronesValencia(m.centro) - enlazados) / 2;
        }
        lista.push_back(m);
      }
    }
    return lista;
  }();
  return moleculas;
}

// Groups 1 to 12 map to indexes 0 to 11.
const char* ClaveGeometria(int grupo) {
  return kGrupos[(grupo - 1) % 12].geometria;
}

const char* ClavePolaridad(int grupo) {
  return kGrupos[(grupo - 1) % 12].polaridad;
}

namespace {

// The formulas of every group, split once.
const std::vector<std::string>& FormulasGrupo(int g) {
  // Split once on first use; the lambda fills all twelve lists, with index g holding group g+1.
  static const std::array<std::vector<std::string>, 12> kFormulas = [] {
    std::array<std::vector<std::string>, 12> f;
    for (size_t i = 0; i < f.size(); ++i) f[i] = rt::Split(kGrupos[i].formulas, ",");
    return f;
  }();
  // g is the 0-based index, that is, the group minus one.
  return kFormulas[static_cast<size_t>(g)];
}

// Declared here because the public functions below call it before its definition.
void DatosDe(int g, const std::string& elegida, std::string& formula, std::string& geometria,
             std::string& polaridad, std::string& numerosAtomicos);

}  // namespace

int MoleculasDelGrupo(int grupo) {
  // The number of padded formulas equals the number of unmarked ones: 9 for group 4.
  return static_cast<int>(FormulasGrupo(grupo - 1).size());
}

void DatosMolecula(int grupo, int j, std::string& formula, std::string& geometria,
                   std::string& polaridad, std::string& numerosAtomicos) {
  // j is 1-based; at() throws std::out_of_range for any j outside 1..MoleculasDelGrupo(grupo).
  DatosDe(grupo - 1, FormulasGrupo(grupo - 1).at(static_cast<size_t>(j - 1)), formula, geometria,
          polaridad, numerosAtomicos);
}

void DatosGeometriaMolecular(int indice, std::string& formula, std::string& geometria,
                             std::string& polaridad, std::string& numerosAtomicos) {
  // In C++ the result of % keeps the dividend's sign, so a negative index is brought into 0..11.
  // For example, -1 gives 11 (group 12) and 25 gives 1 (group 2).
  int g = indice % 12;
  if (g < 0) g += 12;
  // Starts with the group's whole list, which is kept only when it holds a single formula.
  std::string elegida = kGrupos[g].formulas;
  if (elegida.find(',') != std::string::npos) {
    const std::vector<std::string>& formulas = FormulasGrupo(g);
    const int m = static_cast<int>(formulas.size());
    // Entero(1, 30) % m gives a 0-based position. With m = 2 (group 6), an odd draw gives index 1
    // (SeO_2) and an even draw gives index 0 (SO_2).
    int j = Entero(1, 30) % m;
    // Replaces the drawn index with 0, so the group's first formula comes up more often than the
    // others.
    if (RndMayorQue(0.7)) j = 0;
    elegida = formulas[static_cast<size_t>(j)];
  }
  // Passes the padded formula, because DatosDe needs the padding for the atomic-number search and
  // strips it afterwards.
  DatosDe(g, elegida, formula, geometria, polaridad, numerosAtomicos);
}

namespace {

void DatosDe(int g, const std::string& elegida, std::string& formula, std::string& geometria,
             std::string& polaridad, std::string& numerosAtomicos) {
  const Grupo& grupo = kGrupos[g];
  geometria = T(grupo.geometria);
  polaridad = T(grupo.polaridad);
  // Cleared first because the caller's string may still hold an earlier result; the "&,   "
  // separator goes only between parts, never before the first.
  numerosAtomicos.clear();
  for (const auto& fila : kNumerosAtomicos) {
    if (elegida.find(fila.buscado) == std::string::npos) continue;
    if (!numerosAtomicos.empty()) numerosAtomicos += "&,   ";
    numerosAtomicos += fila.pieza;
  }
  formula = SinMarcas(elegida);
}

}  // namespace

std::string ArchivoLewis(const std::string& formula) {
  // For example, H_2O gives "Q_LW_H_2O.gif": the formula keeps its markup underscore.
  return "Q_LW_" + formula + ".gif";
}

std::string ArchivoGeometria(const std::string& formula) {
  return "Q_GM_" + formula + ".gif";
}

}  // namespace eat
