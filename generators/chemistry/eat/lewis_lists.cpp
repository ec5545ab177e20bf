// Types 5 and 13: lettered lists of small molecules whose Lewis structure
// (and, for type 5, VSEPR geometry and polarity) is asked; the solutions
// show the molecules' pictures.
#include <algorithm>
#include <string>
#include <vector>

#include "core/generator_params.h"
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

// The n molecules of one list, none twice; the running index makes
// successive items tend to come from successive groups.
std::vector<Item> SortearMoleculas(int n) {
  std::vector<Item> items;
  int k = Entero(1, 100);
  for (int i = 0; i < n; ++i) {
    Item item;
    // 56 molecules for at most 26 items: a new one always turns up.
    for (int intento = 0;; ++intento) {
      ++k;
      if (RndMayorQue(0.7)) k = Entero(1, 100);
      DatosGeometriaMolecular(k, item.formula, item.geometria, item.polaridad, item.numeros);
      const bool repetida = std::any_of(items.begin(), items.end(),
                                        [&](const Item& x) { return x.formula == item.formula; });
      if (!repetida || intento >= kMaxSorteos) break;
    }
    items.push_back(item);
  }
  return items;
}

std::string Imagen(const std::string& archivo) {
  return "#IMG('" + archivo + "'DXmm=22:DYmm=-22:#IMG)";
}

// The statement of a list, two molecules to a line.
void EnunciadoLista(const char* clave, const std::vector<Item>& items) {
  ParametrosGenerador& g = Generador();
  g.Enunciado = T(clave) + ":&LF";
  const int n = static_cast<int>(items.size());
  for (int i = 1; i <= n; ++i) {
    const Item& x = items[static_cast<size_t>(i - 1)];
    g.Enunciado += (i % 2 == 1 ? "&SP=3:" : "&SP=52:");
    g.Enunciado +=
        std::string("&+B") + kLetras[i - 1] + ")&-B " + x.formula + "  (" + x.numeros + ").";
    if (i % 2 == 0 || i == n) g.Enunciado += "&LF";
  }
  g.Enunciado += "&LF";
}

}  // namespace

void ListaLewisVSEPR() {
  if (RamaCatalogo("2", "110", "008")) return;
  ParametrosGenerador& g = Generador();
  const std::vector<Item> items = SortearMoleculas(NumeroApartados());
  EnunciadoLista("Hallar_LWGeomMolec_TREPEV", items);
  for (size_t i = 0; i < items.size(); ++i) {
    const Item& x = items[i];
    g.Solucion += std::string("&SP=10:&+B") + kLetras[i] +
                  ")&-B &SP=13:" + Imagen(ArchivoLewis(x.formula)) + "    " +
                  Imagen(ArchivoGeometria(x.formula)) + "    " + x.formula + ", " + x.geometria +
                  ", " + x.polaridad + ".&LF&LF&LF&LF";
  }
}

void ListaEstructurasLewis() {
  if (RamaCatalogo("2", "100", "027")) return;
  ParametrosGenerador& g = Generador();
  const std::vector<Item> items = SortearMoleculas(NumeroApartados());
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
