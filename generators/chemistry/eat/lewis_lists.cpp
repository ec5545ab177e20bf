// Types 5 and 13: lettered lists of small molecules whose Lewis structure
// (and, for type 5, VSEPR geometry and polarity) is asked; the solutions
// show the molecules' pictures.
#include <algorithm>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/generator_params.h"
#include "core/problem_subjects.h"
#include "generators/chemistry/eat/eat_module.h"
#include "generators/chemistry/eat/eat_text.h"
#include "generators/chemistry/eat/molecules.h"
#include "platform/random_stream.h"

namespace eat {
namespace {

const char kLetras[] = "abcdefghijklmnopqrstuvwxyz";

struct Item {
  std::string formula, geometria, polaridad, numeros;
};

std::string Imagen(const std::string& archivo) {
  return "#IMG('" + archivo + "'DXmm=22:DYmm=-22:#IMG)";
}

// An item as the statement asks it, and its answer: the structure, and
// for type 5 the shape and polarity.
std::string Pregunta(const Item& x) {
  return x.formula + "  (" + x.numeros + ").";
}

// What an item gives another problem: the molecule's formula, printed.
// Each molecule's key is made once and kept, as lists draw the same few
// dozen over and over; made afresh while a problem is read off a file (a
// Recetario open), so that it notes its recipe.
ClaveAsunto FormulaImpresa(const Item& x) {
  if (Recetario::Abierto() != nullptr) return Asunto(magnitud::kFormula, Sustancia(x.formula));
  thread_local std::unordered_map<std::string, ClaveAsunto> hechas;
  if (const auto it = hechas.find(x.formula); it != hechas.end()) return it->second;
  return hechas.emplace(x.formula, Asunto(magnitud::kFormula, Sustancia(x.formula))).first->second;
}

// A reader for DeclararLeido: the molecule each item of a list's
// statement prints ("&+Ba)&-B Cl_2O  (O: Z=8,   Cl: Z=17)."), its formula
// given, as FormulaImpresa gives it.
void DarMoleculas(std::string_view enunciado, AsuntosProblema& asuntos) {
  constexpr std::string_view kLetra = ")&-B ", kNumeros = "  (";
  for (size_t at = enunciado.find(kLetra); at != std::string_view::npos;
       at = enunciado.find(kLetra, at + 1)) {
    const size_t desde = at + kLetra.size(), hasta = enunciado.find(kNumeros, desde);
    if (hasta == std::string_view::npos) return;
    const std::string_view formula = enunciado.substr(desde, hasta - desde);
    if (!formula.empty() && formula.find('&') == std::string_view::npos)
      asuntos.Dar(Asunto(magnitud::kFormula, Sustancia(formula)));
  }
}

AsuntosProblema Dados(const Item& x) {
  AsuntosProblema a;
  a.Dar(FormulaImpresa(x));
  return a;
}

std::string Respuesta(const Item& x, bool vsepr) {
  std::string r = "&SP=13:" + Imagen(ArchivoLewis(x.formula));
  if (vsepr)
    r += "    " + Imagen(ArchivoGeometria(x.formula)) + "    " + x.formula + "&, " + x.geometria +
         "&, " + x.polaridad + ".";
  return r;
}

// The n molecules of one list, none twice; the running index makes
// successive items tend to come from successive groups. On a sheet, a
// molecule the sheet already asks is drawn again; when the draws find
// none free, the first free molecule of the table from a random group on
// is taken, and when the table has none, the one that repeats least.
std::vector<Item> SortearMoleculas(int n, bool vsepr) {
  std::vector<Item> items;
  ItemsSinRepetir lista;
  const auto repetida = [&](const Item& item) {
    return std::any_of(items.begin(), items.end(),
                       [&](const Item& x) { return x.formula == item.formula; });
  };
  int k = Entero(1, 100);
  for (int i = 0; i < n; ++i) {
    Item item, guardado;
    // 56 molecules for at most 26 items: a new one always turns up.
    for (int intento = 0;; ++intento) {
      ++k;
      if (RndMayorQue(0.7)) k = Entero(1, 100);
      DatosGeometriaMolecular(k, item.formula, item.geometria, item.polaridad, item.numeros);
      if (repetida(item) && intento < kMaxSorteos) continue;
      if (!lista.HayHoja()) break;
      const ItemsSinRepetir::Peso peso =
          lista.Pesar(Pregunta(item), Respuesta(item, vsepr), Dados(item));
      if (peso == ItemsSinRepetir::Peso::Libre) break;
      if (peso == ItemsSinRepetir::Peso::Mejor) guardado = item;
      if (!lista.Agotado()) continue;
      const int desde = Entero(1, 12);
      bool libre = false;
      for (int g = 0; g < 12 && !libre && lista.Recorrer(); ++g) {
        const int grupo = (desde + g - 1) % 12 + 1;
        for (int j = 1; j <= MoleculasDelGrupo(grupo) && !libre; ++j) {
          DatosMolecula(grupo, j, item.formula, item.geometria, item.polaridad, item.numeros);
          if (repetida(item)) continue;
          const ItemsSinRepetir::Peso p =
              lista.Pesar(Pregunta(item), Respuesta(item, vsepr), Dados(item));
          if (p != ItemsSinRepetir::Peso::Peor) guardado = item;
          libre = p == ItemsSinRepetir::Peso::Libre;
        }
      }
      item = guardado;
      break;
    }
    lista.Anotar();
    items.push_back(item);
  }
  return items;
}

// The statement of a list, two molecules to a line.
void EnunciadoLista(const char* clave, const std::vector<Item>& items) {
  ParametrosGenerador& g = Generador();
  g.Enunciado = T(clave) + ":&LF";
  const int n = static_cast<int>(items.size());
  for (int i = 1; i <= n; ++i) {
    const Item& x = items[static_cast<size_t>(i - 1)];
    g.Enunciado += (i % 2 == 1 ? "&SP=3:" : "&SP=52:");
    g.Enunciado += std::string("&+B") + kLetras[i - 1] + ")&-B " + Pregunta(x);
    g.Asuntos.Dar(FormulaImpresa(x));
    if (i % 2 == 0 || i == n) g.Enunciado += "&LF";
  }
  g.Enunciado += "&LF";
  DeclararLeido(&DarMoleculas, g.Enunciado, g.Asuntos);
}

}  // namespace

void ListaLewisVSEPR() {
  if (RamaCatalogo("2", "110", "008")) return;
  ParametrosGenerador& g = Generador();
  const std::vector<Item> items = SortearMoleculas(NumeroApartados(), true);
  EnunciadoLista("Hallar_LWGeomMolec_TREPEV", items);
  for (size_t i = 0; i < items.size(); ++i)
    g.Solucion += std::string("&SP=10:&+B") + kLetras[i] + ")&-B " + Respuesta(items[i], true) +
                  "&LF&LF&LF&LF";
}

void ListaEstructurasLewis() {
  if (RamaCatalogo("2", "100", "027")) return;
  ParametrosGenerador& g = Generador();
  const std::vector<Item> items = SortearMoleculas(NumeroApartados(), false);
  EnunciadoLista("Hallar_Estr_Lewis", items);
  static const int kColumna[4] = {76, 10, 32, 54};
  const int n = static_cast<int>(items.size());
  for (int i = 1; i <= n; ++i) {
    const int c = i % 4;
    const int x = kColumna[c];
    g.Solucion += "&SP=" + std::to_string(x) + ":&+B" + kLetras[i - 1] +
                  ")&-B &SP=" + std::to_string(x + 3) + ":" +
                  Imagen(ArchivoLewis(items[static_cast<size_t>(i - 1)].formula));
    if (c == 0 || i == n) g.Solucion += "&LF&LF&LF&LF";
  }
}

}  // namespace eat
