// Types 7 and 12: a table of atoms (and monatomic ions) to complete with
// their atomic and mass numbers and their protons, neutrons and electrons.
#include <algorithm>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/generator_params.h"
#include "core/modules/generator_services.h"
#include "core/problem_subjects.h"
#include "generators/chemistry/eat/composition_table.h"
#include "generators/chemistry/eat/eat_module.h"
#include "generators/chemistry/eat/eat_text.h"
#include "generators/common/common_helpers.h"
#include "generators/common/facts/ions.h"
#include "generators/common/nuclide_table.h"
#include "platform/random_stream.h"

namespace eat {
namespace {

// Only monatomic ions that exist free, in ionic solids or in solution
// (Greenwood & Earnshaw, Chemistry of the Elements, 2nd ed.; IUPAC Red Book
// 2005, IR-5.3). Higher "charges" such as N5+, S6+, Cr6+, Mn7+ or Pb4+ are
// oxidation states of covalent compounds and oxoanions, never free ions; C4-
// and Si4- are formal charges of carbides and silicides, B3+ one of boron
// compounds; Hg+ exists only as the pair Hg2 2+; K- (an alkalide) needs a
// cryptand. So B, C and Si stand here as atoms only and nickel's ion is
// Ni2+; iodine's mass number is 127 (its one stable isotope).
constexpr ElementoTabla kElementos[48] = {
    {"Li", 3, 7, {1}},        {"Be", 4, 9, {2}},       {"B", 5, 11, {}},
    {"C", 6, 12, {}},         {"N", 7, 14, {-3}},      {"O", 8, 16, {-2}},
    {"F", 9, 19, {-1}},       {"Ne", 10, 20, {}},      {"Na", 11, 23, {1}},
    {"Mg", 12, 24, {2}},      {"Al", 13, 27, {3}},     {"Si", 14, 28, {}},
    {"P", 15, 31, {-3}},      {"S", 16, 32, {-2}},     {"Cl", 17, 35, {-1}},
    {"Ar", 18, 40, {}},       {"K", 19, 39, {1}},      {"Ca", 20, 40, {2}},
    {"Ti", 22, 48, {2, 3}},   {"V", 23, 51, {2, 3}},   {"Cr", 24, 52, {2, 3}},
    {"Mn", 25, 55, {2, 3}},   {"Fe", 26, 56, {2, 3}},  {"Co", 27, 59, {2, 3}},
    {"Ni", 28, 59, {2}},      {"Cu", 29, 64, {1, 2}},  {"Zn", 30, 65, {2}},
    {"As", 33, 75, {-3}},     {"Se", 34, 79, {-2}},    {"Br", 35, 80, {-1}},
    {"Kr", 36, 84, {}},       {"Rb", 37, 85, {1}},     {"Sr", 38, 88, {2}},
    {"Ag", 47, 108, {1}},     {"Cd", 48, 112, {2}},    {"Sn", 50, 119, {2}},
    {"Sb", 51, 122, {-3, 3}}, {"Te", 52, 128, {-2}},   {"I", 53, 127, {-1}},
    {"Xe", 54, 131, {}},      {"Cs", 55, 133, {1}},    {"Ba", 56, 137, {2}},
    {"Pt", 78, 195, {2}},     {"Au", 79, 197, {1, 3}}, {"Hg", 80, 201, {2}},
    {"Pb", 82, 207, {2}},     {"Bi", 83, 209, {3}},    {"H", 1, 1, {1}},
};

// A mass number drawn around the tabulated one must give a nuclide a
// teacher puts in such a table: a stable one that makes up at least 1 % of
// its element in nature (the shared nuclide table). Radioactive nuclides
// (beryllium-10, zinc-65, bismuth-210) and rare ones (oxygen-17, argon-36,
// deuterium) are drawn again; carbon-13, at 1.07 %, stays.
constexpr double kAbundanciaMinima = 1;  // %

bool NucleidoComun(int z, int a) {
  const comun::Nucleido* n = comun::BuscarNucleido(z, a);
  return n != nullptr && comun::EsEstable(*n) &&
         comun::AbundanciaNatural(z, a) >= kAbundanciaMinima;
}

const char kR1[] =
    "&SP=10:&FC=BLANCO:#DOL(*********************************************************************"
    "#DOL)&FC=NEGRO:&LF";
const char kR2[] =
    "&SP=10:&FC=BLANCO:#SEG(*********************************************************************"
    "#SEG)&FC=NEGRO:&LF";

// A cell: the number followed by blanks, 7 - 2 x its length of them.
std::string Celda(int x) {
  std::string t = FormatoNumero(x);
  const int blancos = 7 - 2 * static_cast<int>(t.size());
  if (blancos > 0) t += std::string(static_cast<size_t>(blancos), ' ');
  return t;
}

std::string Fila(const std::string& especie, const std::string c[5]) {
  return "&SP=10:   " + especie + "&SP=22:" + c[0] + "&SP=36:" + c[1] + "&SP=50:" + c[2] +
         "&SP=64:" + c[3] + "&SP=78:" + c[4] + "&LF";
}

// One row of the table: the species as markup and the five numbers.
struct FilaTabla {
  std::string especie, celdas[5];
  int z = 0, masico = 0;
};

FilaTabla Componer(const ElementoTabla& e, int masico, int q) {
  FilaTabla f;
  f.z = e.z;
  f.masico = masico;
  f.celdas[0] = Celda(e.z);
  f.celdas[1] = Celda(masico);
  f.celdas[2] = Celda(e.z);
  f.celdas[3] = Celda(masico - e.z);
  f.celdas[4] = Celda(e.z - q);
  f.especie = e.simbolo;
  if (q != 0) {
    std::string carga = (q == 1 || q == -1) ? "" : FormatoNumero(q < 0 ? -q : q);
    carga += q > 0 ? "+" : "-";
    f.especie += "#SPB(L" + carga + "#T)( #SPB)";
  }
  return f;
}

bool Repetida(const std::vector<std::string>& especies, const std::string& especie) {
  return std::find(especies.begin(), especies.end(), especie) != especies.end();
}

// The row used when the draws run out: the first atom of the table not yet
// in it, with its tabulated mass number.
FilaTabla FilaFija(const std::vector<std::string>& especies) {
  for (const ElementoTabla& e : kElementos) {
    FilaTabla f = Componer(e, e.a, 0);
    if (!Repetida(especies, f.especie) && NucleidoComun(e.z, e.a)) return f;
  }
  return Componer(kElementos[0], kElementos[0].a, 0);
}

// What a row is about: its species with its mass number, whose row of
// answers another table would print whole.
ClaveEntidad NucleidoDeFila(std::string_view especie, std::string_view masico) {
  return EntidadNombrada("composition of " + std::string(especie) + " A=" + std::string(masico));
}

ClaveEntidad NucleidoDeFila(const FilaTabla& f) {
  return NucleidoDeFila(f.especie, std::to_string(f.masico));
}

// A row of the table to complete prints the mass number, the neutrons and
// the protons (or the atomic number) of its nucleus that it fills in, and
// asks those it leaves empty.
void NucleoDeFila(int z, int masico, bool conMasico, bool conNeutrones, bool conProtones,
                  AsuntosProblema& asuntos) {
  const comun::ClavesNucleido nucleo = comun::ClavesDeNucleido(z, masico);
  const auto poner = [&asuntos](bool dado, ClaveAsunto k) {
    if (dado) {
      asuntos.Dar(k);
    } else {
      asuntos.Pedir(k);
    }
  };
  poner(conMasico, nucleo.masico);
  poner(conNeutrones, nucleo.neutrones);
  poner(conProtones, nucleo.protones);
}

// What a row is about, and what its cells print and ask of its nucleus.
// While it is drawn, before its cells are chosen, all of them are asked,
// whichever its cells leave empty, so that no other problem prints any
// and no other row of the sheet asks or prints them.
void DeclararFila(const FilaTabla& f, bool conMasico, bool conNeutrones, bool conProtones,
                  AsuntosProblema& asuntos) {
  asuntos.TratarDe(NucleidoDeFila(f));
  NucleoDeFila(f.z, f.masico, conMasico, conNeutrones, conProtones, asuntos);
}

bool EsNumero(std::string_view t) {
  return !t.empty() && t.size() <= 3 &&
         std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; });
}

int Numero(std::string_view t) {
  int n = 0;
  for (char c : t) n = n * 10 + (c - '0');
  return n;
}

std::string_view SinBlancos(std::string_view t) {
  while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
  while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
  return t;
}

// A printed row of the table: the species and the texts at the tabs of Z,
// A, protons, neutrons and electrons, without their blanks.
struct FilaLeida {
  std::string_view especie, celdas[5];
};

// The row a line prints; false for a line that is no row of the table.
bool LeerFila(std::string_view fila, FilaLeida& leida) {
  constexpr std::string_view kEspecie = "&SP=10:";
  constexpr std::string_view kTabs[5] = {"&SP=22:", "&SP=36:", "&SP=50:", "&SP=64:", "&SP=78:"};
  if (!fila.starts_with(kEspecie)) return false;
  size_t lugar[6];
  for (size_t k = 0; k < 5; ++k) {
    lugar[k] = fila.find(kTabs[k], k == 0 ? kEspecie.size() : lugar[k - 1]);
    if (lugar[k] == std::string_view::npos) return false;
  }
  lugar[5] = fila.size();
  leida.especie = SinBlancos(fila.substr(kEspecie.size(), lugar[0] - kEspecie.size()));
  for (size_t k = 0; k < 5; ++k) {
    const size_t desde = lugar[k] + kTabs[k].size();
    leida.celdas[k] = SinBlancos(fila.substr(desde, lugar[k + 1] - desde));
  }
  return !leida.especie.empty();
}

// Each row a printed table prints, in turn.
template <typename F>
void CadaFila(std::string_view tabla, F&& hacer) {
  for (size_t desde = 0; desde < tabla.size();) {
    const size_t fin = std::min(tabla.find("&LF", desde), tabla.size());
    FilaLeida leida;
    if (LeerFila(tabla.substr(desde, fin - desde), leida)) hacer(leida);
    desde = fin + 3;
  }
}

// The rows of a printed table of answers, each the nuclide it is about: a
// table read from a file counts with the rows it prints.
void TratarFilas(std::string_view tabla, AsuntosProblema& asuntos) {
  CadaFila(tabla, [&asuntos](const FilaLeida& f) {
    // The heading's rows name the columns.
    if (EsNumero(f.celdas[1])) asuntos.TratarDe(NucleidoDeFila(f.especie, f.celdas[1]));
  });
}

// The rows of the printed table to complete, read so: its element gives
// Z; its mass number or its neutrons, whichever it prints, the nucleus.
void NucleosDeFilas(std::string_view tabla, AsuntosProblema& asuntos) {
  CadaFila(tabla, [&asuntos](const FilaLeida& f) {
    const int z = comun::NumeroAtomico(f.especie.substr(0, f.especie.find('#')));
    const bool conMasico = EsNumero(f.celdas[1]), conNeutrones = EsNumero(f.celdas[3]);
    if (z < 1 || (!conMasico && !conNeutrones)) return;
    const int masico = conMasico ? Numero(f.celdas[1]) : z + Numero(f.celdas[3]);
    NucleoDeFila(z, masico, conMasico, conNeutrones, EsNumero(f.celdas[0]) || EsNumero(f.celdas[2]),
                 asuntos);
  });
}

// Draws rows until one is valid: a neutral atom or (with `conIones`) an
// ion that exists free, of a nuclide that lasts, not already in the table.
// On a sheet, a row another table of the sheet holds is drawn again, and
// when the draws find none free the row that repeats least is taken.
FilaTabla SortearFila(bool conIones, const std::vector<std::string>& especies,
                      ItemsSinRepetir& lista) {
  AsuntosProblema asuntos;
  FilaTabla guardada;
  for (int intento = 0; intento < kMaxSorteos; ++intento) {
    const ElementoTabla& e = kElementos[Entero(1, 48) - 1];
    int q = 0;
    for (int k = 0; k < 5; ++k) {
      if (RndMayorQue(0.4) && e.cargas[k] != 0) {
        q = e.cargas[k];
      } else {
        break;
      }
    }
    int m = e.a;
    if (RndMayorQue(0.7) && m > 1) --m;
    if (RndMayorQue(0.6)) ++m;
    if (RndMayorQue(0.6)) ++m;
    bool valida = true;
    if (!conIones && q != 0) valida = false;
    if (RndMayorQue(0.5) && conIones && q == 0) valida = false;
    if (RndMayorQue(0.2) && m - e.z == e.z) valida = false;
    // The row is written only once the checks that need no text pass.
    if (!valida || !NucleidoComun(e.z, m)) continue;
    if (q != 0 && !comun::quimica::IonMonoatomicoExiste(e.simbolo, q)) continue;
    FilaTabla f = Componer(e, m, q);
    if (Repetida(especies, f.especie)) continue;
    if (!lista.HayHoja()) return f;
    asuntos.Vaciar();
    DeclararFila(f, false, false, false, asuntos);
    const ItemsSinRepetir::Peso peso = lista.Pesar({}, {}, asuntos);
    if (peso == ItemsSinRepetir::Peso::Libre) return f;
    if (peso == ItemsSinRepetir::Peso::Mejor) guardada = f;
    if (!lista.Agotado()) continue;
    // Every row the table can give, from a random element on: the first
    // free one, else the one that repeats least.
    const int desde = Entero(1, 48);
    for (int k = 0; k < 48 && lista.Recorrer(); ++k) {
      const ElementoTabla& x = kElementos[static_cast<size_t>((desde - 1 + k) % 48)];
      for (int masa = x.a - 1; masa <= x.a + 2; ++masa) {
        if (!NucleidoComun(x.z, masa)) continue;
        for (int c = -1; c < (conIones ? 5 : 0); ++c) {
          const int carga = c < 0 ? 0 : x.cargas[c];
          if (c >= 0 && carga == 0) break;
          if (carga != 0 && !comun::quimica::IonMonoatomicoExiste(x.simbolo, carga)) continue;
          FilaTabla otra = Componer(x, masa, carga);
          if (Repetida(especies, otra.especie)) continue;
          asuntos.Vaciar();
          DeclararFila(otra, false, false, false, asuntos);
          const ItemsSinRepetir::Peso p = lista.Pesar({}, {}, asuntos);
          if (p == ItemsSinRepetir::Peso::Libre) return otra;
          if (p == ItemsSinRepetir::Peso::Mejor) guardada = otra;
        }
      }
    }
    return guardada;
  }
  // 48 elements for at most 26 rows: a valid row turns up within a few
  // draws; the bound only guards against a broken table.
  return FilaFija(especies);
}

// The table of n rows; `conIones` lets the rows be ions.
void TablaComposicionAtomica(bool conIones) {
  ParametrosGenerador& g = Generador();
  const int n = NumeroApartados();
  const std::string masicoL1 = T("Num_masico_L1"), masicoL2 = T("Num_masico_L2");
  const std::string atomicoL1 = T("Num_atomico_L1"), atomicoL2 = T("Num_atomico_L2");
  const std::string protonesL1 = T("Num_protones_L1"), protonesL2 = T("Num_protones_L2");
  const std::string neutronesL1 = T("Num_neutrones_L1"), neutronesL2 = T("Num_neutrones_L2");
  const std::string electronesL1 = T("Num_electrones_L1"), electronesL2 = T("Num_electrones_L2");
  const std::string especieL1 = T("Especie_L1");
  std::string especieL2 = T("Especie_L2");
  if (!conIones) especieL2.clear();

  std::string cabeza = kR1;
  cabeza += "&SP=10: " + especieL1 + "&SP=22:" + atomicoL1 + "&SP=36:" + masicoL1 +
            "&SP=50:" + protonesL1 + "&SP=64:" + neutronesL1 + "&SP=78:" + electronesL1 + "&LF";
  cabeza += "&SP=10: " + especieL2 + "&SP=22:" + atomicoL2 + "&SP=36:" + masicoL2 +
            "&SP=50:" + protonesL2 + "&SP=64:" + neutronesL2 + "&SP=78:" + electronesL2 + "&LF";
  cabeza += kR2;
  g.Solucion = cabeza;
  g.Enunciado = T("Completar_tabla") + "&LF" + cabeza;

  std::vector<std::string> especies;
  ItemsSinRepetir lista;
  for (int i = 1; i <= n; ++i) {
    int disposicion = (g.NumVariante + i) % 7;
    if (disposicion < 0) disposicion += 7;
    ++disposicion;
    FilaTabla fila = SortearFila(conIones, especies, lista);
    lista.Anotar();
    const std::string& especie = fila.especie;
    std::string* celdas = fila.celdas;
    g.Solucion += Fila(especie, celdas);
    if (RndMayorQue(0.8)) disposicion = Entero(1, 7);
    // The cells asked: Z, A, protons, neutrons, electrons by layout.
    static const bool kVacias[7][5] = {
        {false, false, true, true, true}, {true, false, false, true, true},
        {true, false, true, false, true}, {true, false, true, true, false},
        {false, true, true, false, true}, {true, true, false, false, true},
        {true, true, true, false, false}};
    for (int c = 0; c < 5; ++c) {
      if (kVacias[disposicion - 1][c]) celdas[c].clear();
    }
    g.Enunciado += Fila(especie, celdas);
    especies.push_back(especie);
    // What the row's answers are about, and what its cells print and ask,
    // as TratarFilas and NucleosDeFilas read them off the two tables.
    if (especie.empty() || fila.z < 1) continue;
    DeclararFila(fila, !celdas[1].empty(), !celdas[3].empty(),
                 !celdas[0].empty() || !celdas[2].empty(), g.Asuntos);
  }
  g.Enunciado += kR2;
  g.Solucion += kR2;
  DeclararLeido(&TratarFilas, g.Solucion, g.Asuntos);
  DeclararLeido(&NucleosDeFilas, g.Enunciado, g.Asuntos);
}

}  // namespace

std::span<const ElementoTabla> ElementosComposicion() {
  return kElementos;
}

void TipoComposicionIones() {
  if (RamaCatalogo("2", "020", "010")) return;
  TablaComposicionAtomica(true);
}

void TipoComposicionAtomos() {
  if (RamaCatalogo("2", "015", "010")) return;
  TablaComposicionAtomica(false);
}

}  // namespace eat
