// The carbon hybridisation exercise (type 13 of ANEU_QUIM_FOR): twelve
// structures from the language texts, each with three substituent slots
// filled at random and its marked carbons labelled sp^3, sp^2 or sp. A
// filling that makes a compound which does not keep (an enol, an enamine,
// a thioketone) is drawn again.
#include <algorithm>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/generator_params.h"
#include "core/modules/generator_services.h"
#include "core/problem_subjects.h"
#include "core/texts/language_files.h"
#include "generators/chemistry/for/for_module.h"
#include "generators/common/facts/memo.h"
#include "generators/common/facts/organic_facts.h"

namespace organica {
namespace {

using comun::quimica::CarbonoPortador;

// One piece of a structure's chain between two bonds ("-", "&=", "&#"):
// a chain atom "#UDB(" with its codes and branches, or plain text ("H",
// "ZZ", "N").
struct Pieza {
  std::string texto;
  bool atomo = false;  // holds a chain atom
  char elemento = 0;   // its letter
  char enlaceArriba = 'X';
  std::string arriba;    // the branch above (#R1)
  std::string etiqueta;  // the label below (#R2 with no bond drawn)
};

std::string Entre(const std::string& t, const std::string& abre, const std::string& cierra) {
  const size_t a = t.find(abre);
  if (a == std::string::npos) return "";
  const size_t b = t.find(cierra, a + abre.size());
  if (b == std::string::npos) return "";
  return t.substr(a + abre.size(), b - a - abre.size());
}

std::string SinBlancos(std::string t) {
  t.erase(std::remove(t.begin(), t.end(), ' '), t.end());
  return t;
}

// The pieces of a structure at the top level (not inside a chain atom).
std::vector<Pieza> Piezas(const std::string& t) {
  std::vector<Pieza> piezas(1);
  int nivel = 0;
  for (size_t p = 0; p < t.size();) {
    if (t.compare(p, 5, "#UDB(") == 0) {
      ++nivel;
      piezas.back().texto += t.substr(p, 5);
      p += 5;
    } else if (t.compare(p, 5, "#UDB)") == 0) {
      --nivel;
      piezas.back().texto += t.substr(p, 5);
      p += 5;
    } else if (nivel == 0 && (t.compare(p, 2, "&=") == 0 || t.compare(p, 2, "&#") == 0)) {
      piezas.emplace_back();
      p += 2;
    } else if (nivel == 0 && t[p] == '-') {
      piezas.emplace_back();
      ++p;
    } else {
      piezas.back().texto += t[p++];
    }
  }
  for (Pieza& pz : piezas) {
    const size_t a = pz.texto.find("#UDB(");
    if (a == std::string::npos || a + 8 > pz.texto.size()) continue;
    pz.atomo = true;
    pz.elemento = pz.texto[a + 5];
    pz.enlaceArriba = pz.texto[a + 6];
    pz.arriba = SinBlancos(Entre(pz.texto, "#R1(", "#R1)"));
    if (pz.texto[a + 7] == 'X') pz.etiqueta = SinBlancos(Entre(pz.texto, "#R2(", "#R2)"));
  }
  return piezas;
}

// The carbon of a labelled chain atom, by its label and its branch.
CarbonoPortador Portador(const Pieza& c) {
  if (c.etiqueta == "sp^3") return CarbonoPortador::Saturado;
  if (c.etiqueta == "sp") return CarbonoPortador::Alquino;
  return c.enlaceArriba == 'D' ? CarbonoPortador::Carbonilo : CarbonoPortador::Alqueno;
}

// A substituent as the facts name it: "_ S" (sulfur spaced under its
// bond) is S.
std::string Limpio(const std::string& t) {
  std::string r = SinBlancos(t);
  if (!r.empty() && r[0] == '_') r.erase(0, 1);
  return r;
}

// The verdict on a structure read into its pieces, filled with z, w and y.
bool Aislables(const std::vector<Pieza>& piezas, const std::string& z, const std::string& w,
               const std::string& y) {
  const auto valor = [&](const std::string& t) {
    return Limpio(t == "ZZ" ? z : t == "WW" ? w : t == "YY" ? y : t);
  };
  const auto hueco = [](const std::string& t) { return t == "ZZ" || t == "WW" || t == "YY"; };
  // What stands on the bond to piece k: an atom's letter, a filled slot,
  // "H"; hydrogen past either end of the chain.
  const auto grupo = [&](size_t k) {
    if (k >= piezas.size()) return std::string("H");
    return piezas[k].atomo ? std::string(1, piezas[k].elemento)
                           : valor(SinBlancos(piezas[k].texto));
  };
  for (size_t i = 0; i < piezas.size(); ++i) {
    const Pieza& p = piezas[i];
    if (!p.atomo && hueco(SinBlancos(p.texto))) {
      // A substituent at an end of the chain, on the carbon beside it.
      const size_t k = i > 0 ? i - 1 : i + 1;
      if (k < piezas.size() && piezas[k].atomo &&
          !comun::quimica::GrupoSobreCarbono(valor(SinBlancos(p.texto)), Portador(piezas[k]))
               .Existe())
        return false;
    } else if (p.atomo && hueco(p.arriba)) {
      const std::string g = valor(p.arriba);
      if (p.enlaceArriba != 'D') {
        if (!comun::quimica::GrupoSobreCarbono(g, Portador(p)).Existe()) return false;
      } else if (g == "S" && !comun::quimica::Tiocarbonilo(grupo(i - 1), grupo(i + 1)).Existe()) {
        // C=S, judged by the carbon's other two bonds (i - 1 wraps past
        // the start to "H").
        return false;
      }
    }
  }
  return true;
}

// The substituents drawn for the slots ZZ, WW and YY: ZZ by 1 .. 11, WW by
// 1 .. 12, YY oxygen for 1 .. 10 of 12 and sulfur otherwise. The chain ends
// in the substituent: no blank between it and its bond.
constexpr const char* kZZ[11] = {"OH", "OH", "NH_2", "NH_2", "F", "F", "Cl", "Cl", "Br", "I", "SH"};
// The same written at the start of a chain, ending in the atom its bond
// meets: "HO-CH_2", as a condensed formula writes it.
constexpr const char* kZZDelante[11] = {"HO", "HO", "H_2N", "H_2N", "F", "F",
                                        "Cl", "Cl", "Br",   "I",    "HS"};
constexpr const char* kWW[12] = {"OH", "OH", "OH", "NH_2", "NH_2", "Cl",
                                 "Cl", "F",  "F",  "Br",   "I",    "SH"};
constexpr const char* kYY[2] = {"O", "_ S"};

// The fillings of one structure: the structure read into its pieces once,
// and the verdict on each filling by the rows it was drawn from, worked
// out the first time it is drawn.
class Rellenos {
 public:
  explicit Rellenos(const std::string& estructura) : piezas_(Piezas(estructura)) {}

  bool Admite(int z, int w, int y) {
    return veredictos_.Obtener(static_cast<size_t>((z * 12 + w) * 2 + y),
                               [&] { return Aislables(piezas_, kZZ[z], kWW[w], kYY[y]); });
  }

 private:
  std::vector<Pieza> piezas_;
  comun::quimica::Veredictos<11 * 12 * 2> veredictos_;
};

// The fillings kept for a structure, by its text: twelve texts per
// language, so the store stays small; past 64 texts it starts afresh.
std::shared_ptr<Rellenos> RellenosDe(const std::string& estructura) {
  static std::mutex guarda;
  static std::unordered_map<std::string, std::shared_ptr<Rellenos>> guardados;
  const std::lock_guard<std::mutex> cierre(guarda);
  if (const auto it = guardados.find(estructura); it != guardados.end()) return it->second;
  if (guardados.size() >= 64) guardados.clear();
  auto r = std::make_shared<Rellenos>(estructura);
  guardados.emplace(estructura, r);
  return r;
}

}  // namespace

bool SustituyentesAislables(const std::string& estructura, const std::string& z,
                            const std::string& w, const std::string& y) {
  return Aislables(Piezas(estructura), z, w, y);
}

bool SustituyentesAislablesGuardado(const std::string& estructura, int z, int w, int y) {
  if (z < 0 || z >= 11 || w < 0 || w >= 12 || y < 0 || y >= 2) return false;
  return RellenosDe(estructura)->Admite(z, w, y);
}

// The rows of kZZ and kWW that hold each substituent once.
constexpr int kZZDistintos[7] = {0, 2, 4, 6, 8, 9, 10};
constexpr int kWWDistintos[7] = {0, 3, 5, 7, 9, 10, 11};

void HibridacionCarbono() {
  ParametrosGenerador& g = Generador();
  const int n = std::min(std::clamp(static_cast<int>(g.NumApartados), 2, 26), 12);
  g.Enunciado = GetL_QUI("IndicHibridCarbono", -1) + ":&LF";
  std::vector<int> usadas;
  // On a sheet, an item another list of the sheet holds is drawn again,
  // structure and substituents, until the draws run out; then the
  // structures the list has not used are gone through, filling by filling,
  // for one the sheet leaves free, and only where none is left does the one
  // that repeats least stand. A structure found with nothing free stays so
  // for the rest of the list: the sheet only grows.
  ItemsSinRepetir lista;
  bool sinLibres[13] = {};
  // The structure j filled with the rows z, w and y: the item whole (t)
  // and as asked (q).
  std::string t, q;
  const auto rellenar = [&t, &q](const std::string& estructura, int z, int w, int y) {
    t = estructura;
    if (t.rfind("ZZ", 0) == 0) t.replace(0, 2, kZZDelante[z]);
    ReemplazarTodo(t, "ZZ", kZZ[z]);
    ReemplazarTodo(t, "WW", kWW[w]);
    ReemplazarTodo(t, "YY", kYY[y]);
    q = t;
    for (const char* etiqueta : {"sp^3", "sp^2", "sp"}) ReemplazarTodo(q, etiqueta, " &aus");
  };
  // Fills structure j with each substituent that keeps, once each (from
  // the `giro`-th on), until `tomar` takes one: true when it does.
  const auto porRellenos = [&](int j, int giro, const auto& tomar) {
    const std::string estructura = GetL_QUI("HibCar_" + std::to_string(j), -1);
    const std::shared_ptr<Rellenos> rellenos = RellenosDe(estructura);
    const bool hayZ = estructura.find("ZZ") != std::string::npos;
    const bool hayW = estructura.find("WW") != std::string::npos;
    const bool hayY = estructura.find("YY") != std::string::npos;
    for (int a = 0; a < (hayZ ? 7 : 1); ++a) {
      for (int b = 0; b < (hayW ? 7 : 1); ++b) {
        for (int y = 0; y < (hayY ? 2 : 1); ++y) {
          const int z = hayZ ? kZZDistintos[(a + giro) % 7] : 6;
          const int w = hayW ? kWWDistintos[(b + giro) % 7] : 5;
          if (!rellenos->Admite(z, w, y)) continue;
          rellenar(estructura, z, w, y);
          if (tomar()) return true;
        }
      }
    }
    return false;
  };
  // A list that leaves structures out, on a sheet that takes more lists of
  // the type and where the items of all of them may yet be told apart,
  // leaves out the structures with fewer free fillings than the lists
  // still to come, the fewest first: they are kept for the lists that
  // have nothing else left. (Where the lists ask more than all the
  // fillings, repeats come anyway and the walk below keeps them fewest.)
  static const int kRellenos = [&] {
    int total = 0;
    for (int j = 1; j <= 12; ++j)
      porRellenos(j, 0, [&] {
        ++total;
        return false;
      });
    return total;
  }();
  const bool caben = (lista.Pendientes() + 1) * n <= kRellenos;
  if (lista.HayHoja() && lista.Pendientes() > 0 && n < 12 && caben) {
    const int giro = SorteoEntero(0, 11);
    std::vector<std::pair<int, int>> escasas;  // free fillings, and the structure
    for (int k = 0; k < 12; ++k) {
      const int j = (k + giro) % 12 + 1;
      int libres = 0;
      porRellenos(j, 0, [&] {
        libres += lista.Libre(q, t) ? 1 : 0;
        return false;
      });
      if (libres <= lista.Pendientes()) escasas.emplace_back(libres, j);
    }
    std::stable_sort(escasas.begin(), escasas.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t k = 0; k < escasas.size() && static_cast<int>(k) < 12 - n; ++k)
      usadas.push_back(escasas[k].second);
  }
  for (int i = 1; i <= n; ++i) {
    std::string guardada, guardadaQ;
    int jGuardada = 0;
    const auto usada = [&](int k) { return std::count(usadas.begin(), usadas.end(), k) > 0; };
    // Weighs the item in t and q, of structure j: true when it is taken.
    const auto pesar = [&](int j) {
      const ItemsSinRepetir::Peso peso = lista.Pesar(q, t);
      if (peso == ItemsSinRepetir::Peso::Libre) {
        usadas.push_back(j);
        return true;
      }
      if (peso == ItemsSinRepetir::Peso::Mejor) {
        guardada = t;
        guardadaQ = q;
        jGuardada = j;
      }
      return false;
    };
    // Every filling of every structure the list has not used, from
    // structure j on: true when a free one is taken.
    const auto recorrer = [&](int desde) {
      const int giro = SorteoEntero(0, 6);
      for (int paso = 0; paso < 12; ++paso) {
        const int j = (desde + paso) % 12 + 1;
        if (usada(j) || sinLibres[j]) continue;
        if (porRellenos(j, giro, [&] { return pesar(j); })) return true;
        sinLibres[j] = true;
      }
      return false;
    };
    for (;;) {
      // n never exceeds the twelve structures; the bound only guards a
      // random stream that keeps repeating.
      int j = SorteoEntero(1, 12);
      for (int intento = 0; usada(j); ++intento) {
        j = SorteoEntero(1, 12);
        if (intento == 10000)
          for (j = 1; usada(j); ++j) {
          }
      }
      const std::string estructura = GetL_QUI("HibCar_" + std::to_string(j), -1);
      // The three substituents, drawn again while they make a compound
      // that does not keep; chlorine and oxygen, which suit every
      // structure, when the draws run out.
      const std::shared_ptr<Rellenos> rellenos = RellenosDe(estructura);
      int z = 6, w = 5, y = 0;  // Cl, Cl and O
      for (int intento = 0; intento < 100; ++intento) {
        const int iz = SorteoEntero(1, 11) - 1;
        const int iw = SorteoEntero(1, 12) - 1;
        const int iy = SorteoEntero(1, 12) <= 10 ? 0 : 1;
        if (rellenos->Admite(iz, iw, iy)) {
          z = iz, w = iw, y = iy;
          break;
        }
      }
      rellenar(estructura, z, w, y);
      if (pesar(j)) break;
      if (lista.Agotado()) {
        // Once the table is used up on a sheet that asks more than it
        // holds, the walk would find little: the one kept stands.
        if ((caben || lista.Recorrer()) && recorrer(j)) break;
        t = guardada;
        q = guardadaQ;
        usadas.push_back(jGuardada);
        break;
      }
    }
    lista.Anotar();
    const std::string letra = std::string("&+B") + "abcdefghijklmnopqrstuvwxyz"[i - 1] + ")&-B ";
    g.Enunciado += (i % 2 ? "&SP=5:" : "&SP=50:") + letra + q;
    g.Solucion += (i % 2 ? "&SP=10:" : "&SP=50:") + letra + t;
    if (i % 2 == 0 || i == n) {
      g.Enunciado += "&LF";
      g.Solucion += "&LF";
    }
  }
}

}  // namespace organica
