// Types 5, 6 and 7 of ANEU_QUIM_EAB: lettered lists. Brønsted acids, bases
// and amphoteric species with their reactions with water; salts whose
// solutions are acidic, basic or neutral; acid-base equilibria with one
// species to supply. The items come from the random stream alone.
#include <array>
#include <string>
#include <vector>

#include "core/generator_params.h"
#include "core/modules/generator_services.h"
#include "core/modules/swaps.h"
#include "generators/chemistry/eab/eab_module.h"
#include "generators/chemistry/eab/eab_text.h"
#include "platform/runtime.h"

namespace eab {
namespace {

const char* const kOH = "OH#SPB(L-#T)(#SPB)";

// ---- Brønsted species -------------------------------------------------------

struct EspecieBronsted {
  std::string especie, conjugado, segundo, clase;
};

// "A" acid, "H" metal hydroxide, "B" base, "F" amphoteric.
std::vector<EspecieBronsted> TablaBronsted() {
  return {
      {},  // row 0 stays empty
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
      {"HBrO_2", "BrO#SPB(L-#T)(2#SPB)", "", "A"},
      {"HBrO", "BrO#SPB(L-#T)(#SPB)", "", "A"},
      {"HBr", "Br#SPB(L-#T)(#SPB)", "", "A"},
      {"HIO_4", "IO#SPB(L-#T)(4#SPB)", "", "A"},
      {"HIO_3", "IO#SPB(L-#T)(3#SPB)", "", "A"},
      {"HIO_2", "IO#SPB(L-#T)(2#SPB)", "", "A"},
      {"HIO", "IO#SPB(L-#T)(#SPB)", "", "A"},
      {"HI", "I#SPB(L-#T)(#SPB)", "", "A"},
      {"LiOH", "Li^+", "", "H"},
      {"NaOH", "Na^+", "", "H"},
      {"KOH", "K^+", "", "H"},
      {"RbOH", "Rb^+", "", "H"},
      {"CsOH", "Cs^+", "", "H"},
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
      {"ClO#SPB(L-#T)(3#SPB)", "HClO_3", "", "B"},
      {"BrO#SPB(L-#T)(#SPB)", "HBrO", "", "B"},
      {"BrO#SPB(L-#T)(2#SPB)", "HBrO_2", "", "B"},
      {"BrO#SPB(L-#T)(3#SPB)", "HBrO_3", "", "B"},
      {"BrO#SPB(L-#T)(4#SPB)", "HBrO_4", "", "B"},
      {"IO#SPB(L-#T)(#SPB)", "HIO", "", "B"},
      {"IO#SPB(L-#T)(2#SPB)", "HIO_2", "", "B"},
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
      {"HSO#SPB(L-#T)(4#SPB)", "SO#SPB(L2-#T)(4#SPB)", "H_2SO_4", "F"},
      {"HSeO#SPB(L-#T)(4#SPB)", "SeO#SPB(L2-#T)(4#SPB)", "H_2SeO_4", "F"},
      {"HTeO#SPB(L-#T)(4#SPB)", "TeO#SPB(L2-#T)(4#SPB)", "H_2TeO_4", "F"},
      {"HMnO#SPB(L-#T)(4#SPB)", "MnO#SPB(L2-#T)(4#SPB)", "H_2MnO_4", "F"},
      {"HCrO#SPB(L-#T)(4#SPB)", "CrO#SPB(L2-#T)(4#SPB)", "H_2CrO_4", "F"},
      {"HCr_2O#SPB(L-#T)(7#SPB)", "Cr_2O#SPB(L2-#T)(7#SPB)", "H_2Cr_2O_7", "F"},
      {"HS#SPB(L-#T)(#SPB)", "S#SPB(L2-#T)(#SPB)", "H_2S", "F"},
      {"HSe#SPB(L-#T)(#SPB)", "Se#SPB(L2-#T)(#SPB)", "H_2Se", "F"},
      {"HTe#SPB(L-#T)(#SPB)", "Te#SPB(L2-#T)(#SPB)", "H_2Te", "F"},
  };
}

void Barajar(std::vector<EspecieBronsted>& tabla) {
  for (int k = 0; k < 132; ++k) {
    const auto i = static_cast<size_t>(Sorteo(1, 66));
    const auto j = static_cast<size_t>(Sorteo(1, 66));
    IntercambiarCadena(tabla[i].especie, tabla[j].especie);
    IntercambiarCadena(tabla[i].conjugado, tabla[j].conjugado);
    IntercambiarCadena(tabla[i].segundo, tabla[j].segundo);
    IntercambiarCadena(tabla[i].clase, tabla[j].clase);
  }
}

bool MismaClase(const std::vector<EspecieBronsted>& tabla, int n) {
  for (int i = 2; i <= n; ++i) {
    if (tabla[static_cast<size_t>(i)].clase != tabla[1].clase) return false;
  }
  return true;
}

// The column of item i in a line of four.
const char* Columna(int i, const char* const (&posiciones)[4]) {
  return posiciones[i % 4];
}

constexpr const char* kColumnasEnunciado[4] = {"&SP=80:", "&SP=5:", "&SP=30:", "&SP=55:"};
constexpr const char* kColumnasSales[4] = {"&SP=70:", "&SP=10:", "&SP=30:", "&SP=50:"};

// ---- Salts --------------------------------------------------------------------

struct IonSal {
  const char* simbolo;
  double carga;
  char clase;  // 'N' does not react with water, 'A' acidic cation, 'B' basic anion
};

constexpr IonSal kCationes[] = {{"K", 1, 'N'}, {"Na", 1, 'N'}, {"Ca", 2, 'N'}, {"NH_4", 1, 'A'}};
constexpr IonSal kAniones[] = {{"I", 1, 'N'},    {"Br", 1, 'N'},   {"Cl", 1, 'N'},
                               {"NO_3", 1, 'N'}, {"Se", 2, 'B'},   {"NO_2", 1, 'B'},
                               {"S", 2, 'B'},    {"CO_3", 2, 'B'}, {"PO_4", 3, 'B'}};

std::string ParteFormula(const char* simbolo, double veces) {
  const std::string s = simbolo;
  if (veces == 1) return s;
  const std::string grupo = s.size() > 2 ? "(" + s + ")" : s;
  return grupo + "_" + FormatoNumero(veces);
}

// ---- Reactions ----------------------------------------------------------------

struct Par {
  std::string acido, base;
};

std::vector<Par> TablaPares() {
  return {
      {},
      {"HF", "F#SPB(L-#T)(#SPB)"},
      {"HNO_2", "NO#SPB(L-#T)(2#SPB)"},
      {"HCN", "CN#SPB(L-#T)(#SPB)"},
      {"HClO_2", "ClO#SPB(L-#T)(2#SPB)"},
      {"HClO", "ClO#SPB(L-#T)(#SPB)"},
      {"HBrO_4", "BrO#SPB(L-#T)(4#SPB)"},
      {"HBrO_3", "BrO#SPB(L-#T)(3#SPB)"},
      {"HBrO_2", "BrO#SPB(L-#T)(2#SPB)"},
      {"HBrO", "BrO#SPB(L-#T)(#SPB)"},
      {"HIO_4", "IO#SPB(L-#T)(4#SPB)"},
      {"HIO_3", "IO#SPB(L-#T)(3#SPB)"},
      {"HIO_2", "IO#SPB(L-#T)(2#SPB)"},
      {"HIO", "IO#SPB(L-#T)(#SPB)"},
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
      {"HTeO#SPB(L-#T)(4#SPB)", "TeO#SPB(L2-#T)(4#SPB)"},
      {"HMnO#SPB(L-#T)(4#SPB)", "MnO#SPB(L2-#T)(4#SPB)"},
      {"HCrO#SPB(L-#T)(4#SPB)", "CrO#SPB(L2-#T)(4#SPB)"},
      {"HCr_2O#SPB(L-#T)(7#SPB)", "Cr_2O#SPB(L2-#T)(7#SPB)"},
      {"HS#SPB(L-#T)(#SPB)", "S#SPB(L2-#T)(#SPB)"},
      {"HSe#SPB(L-#T)(#SPB)", "Se#SPB(L2-#T)(#SPB)"},
      {"HTe#SPB(L-#T)(#SPB)", "Te#SPB(L2-#T)(#SPB)"},
  };
}

void IntercambiarPares(std::vector<Par>& t, size_t i, size_t j) {
  IntercambiarCadena(t[i].acido, t[j].acido);
  IntercambiarCadena(t[i].base, t[j].base);
}

// The table repeats two pairs; an item that met one of them with its twin
// would react a species with itself to give itself. Such an item takes a
// row of the unused rest of the table in place of its second row, or, when
// the whole table is in use, exchanges second rows with an earlier item
// where neither equation comes out that way.
void SepararGemelos(std::vector<Par>& t, int n) {
  const size_t usadas = 2 * static_cast<size_t>(n);
  for (size_t p = 1; p < usadas; p += 2) {
    const size_t q = p + 1;
    if (t[p].acido != t[q].acido) continue;
    bool hecho = false;
    for (size_t k = q + 1; k < t.size() && !hecho; ++k) {
      if (k <= usadas && k % 2 == 1)
        continue;  // a later item's first row: keep its pairing checkable
      if (t[k].acido != t[p].acido) {
        IntercambiarPares(t, q, k);
        hecho = true;
      }
    }
    for (size_t otra = 2; otra < p && !hecho; otra += 2) {
      if (t[otra].acido != t[p].acido && t[q].acido != t[otra - 1].acido) {
        IntercambiarPares(t, q, otra);
        hecho = true;
      }
    }
  }
}

std::string Sin(const std::string& s, char c) {
  std::string r;
  for (char x : s) {
    if (x != c) r += x;
  }
  return r;
}

}  // namespace

void ListaEspeciesBronsted() {
  if (RamaCatalogo("2", "080", "012")) return;
  ParametrosGenerador& g = Generador();
  const int n = NumeroDeApartados(12);
  std::vector<EspecieBronsted> tabla = TablaBronsted();
  Barajar(tabla);
  for (int ronda = 0; MismaClase(tabla, n); ++ronda) {
    if (ronda == kMaxIntentos) return FallaSorteo("ListaEspeciesBronsted");
    Barajar(tabla);
  }
  std::string enunciado = T("Indicar_Acido_Base_Anfot") + ".&LF";
  std::string solucion;
  for (int i = 1; i <= n; ++i) {
    const EspecieBronsted& e = tabla[static_cast<size_t>(i)];
    enunciado +=
        std::string(Columna(i, kColumnasEnunciado)) + "&+B" + Letra(i) + ")&-B  " + e.especie;
    if (i % 4 == 0 || i == n) enunciado += "&LF";
    solucion += std::string("&SP=10:&+B") + Letra(i) + ")&-B  ";
    if (e.clase == "A") {
      solucion += T("Esp_Acido") + ":&SP=28:" + e.especie + "  +  H_2O  &ars  " + e.conjugado +
                  "  +  H_3O^+&LF";
    } else if (e.clase == "B") {
      solucion += T("Esp_Base") + ":&SP=28:" + e.especie + "  +  H_2O  &ars  " + e.conjugado +
                  "  +  " + kOH + "&LF";
    } else if (e.clase == "H") {
      solucion +=
          T("Esp_Base") + ":&SP=28:" + e.especie + "  &ars  " + e.conjugado + "  +  " + kOH + "&LF";
    } else {
      solucion += T("Esp_Anfot") + ":&SP=28:" + e.especie + "  +  H_2O  &ars  " + e.conjugado +
                  "  +  H_3O^+&LF";
      solucion += "&SP=28:" + e.especie + "  +  H_2O  &ars  " + e.segundo + "  +  " + kOH + "&LF";
    }
  }
  g.Enunciado = enunciado;
  g.Solucion = solucion;
}

void ListaSalesAcidasBasicas() {
  if (RamaCatalogo("2", "110", "027")) return;
  ParametrosGenerador& g = Generador();
  const int n = NumeroDeApartados(27);
  std::string enunciado = T("Indicar_Acido_Basico_Neutro") + ".&LF";
  std::string solucion;
  std::vector<int> usados;
  for (int i = 1; i <= n; ++i) {
    int c = 0, a = 0, codigo = 0;
    for (int intento = 0;; ++intento) {
      if (intento == kMaxIntentos) return FallaSorteo("ListaSalesAcidasBasicas");
      c = Sorteo(1, 4);
      a = Sorteo(1, 9);
      codigo = c * 100 + a;
      bool repetido = false;
      for (int u : usados) repetido = repetido || u == codigo;
      const bool reacciona = kCationes[c - 1].clase != 'N' && kAniones[a - 1].clase != 'N';
      if (!repetido && !reacciona) break;
    }
    usados.push_back(codigo);
    const IonSal& cat = kCationes[c - 1];
    const IonSal& an = kAniones[a - 1];
    const double mcd = static_cast<int32_t>(MCD(cat.carga, an.carga));
    const double x = an.carga / mcd, y = cat.carga / mcd;
    const std::string formula = ParteFormula(cat.simbolo, x) + ParteFormula(an.simbolo, y);
    const char* clave = cat.clase == 'A'  ? "Caracter_Acido"
                        : an.clase == 'B' ? "Caracter_Basico"
                                          : "Caracter_Neutro";
    enunciado +=
        std::string(Columna(i, kColumnasEnunciado)) + "&+B" + Letra(i) + ")&-B  " + formula;
    solucion += std::string(Columna(i, kColumnasSales)) + "&+B" + Letra(i) + ")&-B  " + T(clave);
    if (i % 4 == 0 || i == n) {
      enunciado += "&LF";
      solucion += "&LF";
    }
  }
  g.Enunciado = enunciado;
  g.Solucion = solucion;
}

void ListaReaccionesAcidoBase() {
  if (RamaCatalogo("2", "060", "018")) return;
  ParametrosGenerador& g = Generador();
  const int n = NumeroDeApartados(18);
  std::vector<Par> t = TablaPares();
  for (int k = 0; k < 72; ++k) {
    IntercambiarPares(t, static_cast<size_t>(Sorteo(1, 36)), static_cast<size_t>(Sorteo(1, 36)));
  }
  SepararGemelos(t, n);
  std::string enunciado = T("Completar_Reac_AB") + ".&LF";
  std::string solucion;
  for (int i = 1; i <= n; ++i) {
    const Par& p = t[static_cast<size_t>(2 * i - 1)];
    const Par& q = t[static_cast<size_t>(2 * i)];
    std::string s1 = p.acido, s2 = q.base, s3 = q.acido, s4 = p.base;
    if (RndMayorQue(0.5)) {
      s1 = "*" + s1;
    } else {
      s2 = "*" + s2;
    }
    if (RndMayorQue(0.5)) {
      IntercambiarCadena(s1, s3);
      IntercambiarCadena(s2, s4);
    }
    if (RndMayorQue(0.5)) IntercambiarCadena(s1, s2);
    if (RndMayorQue(0.5)) IntercambiarCadena(s3, s4);
    const std::string ecuacion = s1 + "  +  " + s2 + "  &ars  " + s3 + "  +  " + s4 + " ";
    const size_t marca = ecuacion.find('*');
    const size_t fin = ecuacion.find(' ', marca);
    const std::string hueco = ecuacion.substr(0, marca) + "............." + ecuacion.substr(fin);
    enunciado += std::string("&SP=5:&+B") + Letra(i) + ")&-B  " + hueco + "&LF";
    solucion += std::string("&SP=10:&+B") + Letra(i) + ")&-B  " + Sin(ecuacion, '*') + "&LF";
  }
  g.Enunciado = enunciado;
  g.Solucion = solucion;
}

}  // namespace eab
