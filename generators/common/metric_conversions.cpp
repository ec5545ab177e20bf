// Lists of metric conversions: each item a sum of one to four quantities in
// units of one scale, to express in one unit.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/generator_params.h"
#include "core/modules/generator_services.h"
#include "core/problem_subjects.h"
#include "core/texts/language_files.h"
#include "generators/common/common_generators.h"
#include "generators/common/common_helpers.h"

namespace comun {
namespace {

using Nombres = std::array<const char*, 8>;  // units 1 (largest) .. 7; [0] unused

const Nombres kMasa = {"", "kg", "hg", "dag", "g", "dg", "cg", "mg"};
const Nombres kLongitud = {"", "km", "hm", "dam", "m", "dm", "cm", "mm"};
const Nombres kCapacidad = {"", "kL", "hL", "daL", "L", "dL", "cL", "mL"};
const Nombres kSuperficie = {"", "km^2", "hm^2", "dam^2", "m^2", "dm^2", "cm^2", "mm^2"};
const Nombres kVolumen = {"", "km^3", "hm^3", "dam^3", "m^3", "dm^3", "cm^3", "mm^3"};
// Second names of the same units: the land units and the capacities.
const Nombres kAgrarias = {"", "", "ha", "a", "ca", "", "", ""};
const Nombres kCapacidadesDeVolumen = {"", "", "", "", "kL", "L", "mL", ""};

// The target unit of an attempt; the second-name lists also fix which names
// the statement uses.
enum class Objetivo { Masa, Longitud, Capacidad, Superficie, Volumen, Agraria, VolumenCapacidad };

struct Lista {
  Objetivo objetivo;
  const Nombres* nombres;
  const Nombres* segundos;  // null for the lists without second names
  double factor;            // between neighbouring units
  int maxComponentes;
  int distancia;          // |u - t| must stay below it
  bool admiteObjetivo;    // a component may be in the target unit
  int limiteSpan;         // 0: no span test
  size_t limiteSuma;      // 0: no sum-text test
  double minimo, maximo;  // accepted totals
  int columnas;           // answers per line
  bool lineaFinal;        // "&LF" after the last statement line
};

const Lista kListaMasa = {Objetivo::Masa, &kMasa, nullptr, 10,   4, 6, false, 0, 0,
                          0.01,           1E8,    4,       false};
const Lista kListaLongitud = {
    Objetivo::Longitud, &kLongitud, nullptr, 10, 4, 6, false, 0, 0, 0.01, 1E8, 4, false};
const Lista kListaCapacidad = {
    Objetivo::Capacidad, &kCapacidad, nullptr, 10, 4, 6, false, 0, 0, 0.01, 1E8, 4, false};
const Lista kListaSuperficie = {
    Objetivo::Superficie, &kSuperficie, nullptr, 100, 3, 5, false, 4, 9, 0.009, 1E8, 3, true};
const Lista kListaVolumen = {
    Objetivo::Volumen, &kVolumen, nullptr, 1000, 3, 5, false, 3, 9, 0.002, 9.9E8, 3, true};
const Lista kListaAgraria = {
    Objetivo::Agraria, &kSuperficie, &kAgrarias, 100, 3, 6, true, 0, 8, 0.002, 9.9E8, 3, true};
const Lista kListaVolumenCapacidad = {Objetivo::VolumenCapacidad,
                                      &kVolumen,
                                      &kCapacidadesDeVolumen,
                                      1000,
                                      3,
                                      4,
                                      true,
                                      0,
                                      8,
                                      0.002,
                                      9.9E8,
                                      3,
                                      true};

// The target unit of item i; m is the naming mode of the second-name lists.
int SortearObjetivo(const Lista& lista, long long base, int m) {
  const int b = static_cast<int>(base);
  switch (lista.objetivo) {
    case Objetivo::Masa: {
      int t = Resto(b, 7) + 1;
      if (RndMayorQue(0.9)) t = 4;
      if (RndMayorQue(0.95)) t = 1;
      return t;
    }
    case Objetivo::Longitud: {
      int t = Resto(b, 7) + 1;
      if (RndMayorQue(0.9)) t = 4;
      if (RndMayorQue(0.95)) t = 1;
      if (RndMayorQue(0.95)) t = 6;
      return t;
    }
    case Objetivo::Capacidad: {
      int t = Resto(b, 7) + 1;
      if (RndMayorQue(0.9)) t = 4;
      if (RndMayorQue(0.95)) t = 7;
      return t;
    }
    case Objetivo::Superficie: {
      int t = Resto(b, 7) + 1;
      if (RndMayorQue(0.9)) t = 4;
      if (RndMayorQue(0.95)) t = 6;
      if (RndMayorQue(0.95)) t = 1;
      return t;
    }
    case Objetivo::Volumen: {
      int t = Resto(b, 7) + 1;
      if (RndMayorQue(0.9)) t = 4;
      if (RndMayorQue(0.95)) t = 6;
      return t;
    }
    case Objetivo::Agraria: {
      int t = Resto(b, 7) + 1;
      if (RndMayorQue(0.9)) t = SorteoEntero(1, 7);
      if (m == 0) {
        t = Resto(b, 3) + 2;
        if (RndMayorQue(0.9)) t = SorteoEntero(2, 4);
      }
      return t;
    }
    default: {
      int t = Resto(b, 5) + 3;
      if (RndMayorQue(0.9)) t = SorteoEntero(3, 7);
      if (m == 0) {
        t = Resto(b, 3) + 4;
        if (RndMayorQue(0.9)) t = SorteoEntero(4, 6);
      }
      return t;
    }
  }
}

// One component's unit draw: the second-name lists in mode 1 draw among
// the units that have a second name.
int SortearUnidad(const Lista& lista, int m) {
  switch (lista.objetivo) {
    case Objetivo::Agraria: {
      int u = SorteoEntero(1, 7);
      if (m == 1) u = SorteoEntero(2, 4);
      return u;
    }
    case Objetivo::VolumenCapacidad: {
      int u = SorteoEntero(3, 7);
      if (m == 1) u = SorteoEntero(4, 6);
      return u;
    }
    default:
      return SorteoEntero(1, 7);
  }
}

// The value of a component in unit u, with the modifiers that make very
// large or very small units take fitting numbers. Every test draws its
// fraction whatever the unit.
double SortearValor(const Lista& lista, int u) {
  double v = Aleatorio(11, 99, 1, 1);
  if (lista.factor == 10) {
    if (RndMayorQue(0.5) && u == 1) v /= 100;
    if (RndMayorQue(0.5) && (u == 2 || u == 3)) v /= 10;
    if (RndMayorQue(0.5) && (u == 5 || u == 6)) v *= 100;
    if (RndMayorQue(0.5) && u == 7) v *= 100;
    return v;
  }
  if (RndMayorQue(0.5) && u == 1) v /= 1000;
  if (RndMayorQue(0.5) && u == 2) v /= 100;
  if (RndMayorQue(0.5) && u == 3) v /= 10;
  if (RndMayorQue(0.5) && u == 5) v *= 10;
  if (RndMayorQue(0.5) && u == 6) v *= 100;
  if (RndMayorQue(0.5) && u == 7) v *= 1000;
  return v;
}

struct Item {
  int t = 0;
  std::string componentes;
  double total = 0;
};

// Unit u's name in the statement: the components of mode 1 and the target
// of mode 0 take the second names.
const char* Nombre(const Lista& lista, int u, bool esObjetivo, int m) {
  if (lista.segundos && (esObjetivo ? m == 0 : m == 1))
    return (*lista.segundos)[static_cast<size_t>(u)];
  return (*lista.nombres)[static_cast<size_t>(u)];
}

double Total(const Lista& lista, double suma, int t) {
  if (lista.factor == 10) return suma / 1E6 * std::pow(10.0, t - 1);
  if (lista.factor == 100) return suma / (1E6 * 1E6) * std::pow(100.0, t - 1);
  return suma / (1E6 * 1E6 * 1E6) * std::pow(1000.0, t - 1);
}

// The length of the sum (a whole number of the smallest unit) written out
// in full. The number text would switch to the power-of-ten form from 10^15
// on and so let a huge sum pass as a short one.
size_t Cifras(double suma) {
  char texto[64];
  std::snprintf(texto, sizeof texto, "%.0f", suma);
  return std::strlen(texto);
}

// One attempt at item i; false when the attempt is rejected.
bool Intentar(const Lista& lista, long long base, int m, Item& item) {
  item.t = SortearObjetivo(lista, base, m);
  std::array<bool, 8> elegida{};
  const int k = SorteoEntero(1, lista.maxComponentes);
  int menor = 8, mayor = 0, elegidas = 0;
  for (int sorteos = 0; elegidas < k; ++sorteos) {
    if (sorteos >= kMaxIntentos) return false;
    const int u = SortearUnidad(lista, m);
    menor = std::min(menor, u);
    mayor = std::max(mayor, u);
    if (!elegida[static_cast<size_t>(u)] && (lista.admiteObjetivo || u != item.t) &&
        std::abs(u - item.t) < lista.distancia) {
      elegida[static_cast<size_t>(u)] = true;
      ++elegidas;
    }
  }

  item.componentes.clear();
  double suma = 0;
  int escritas = 0;
  for (int u = 1; u <= 7; ++u) {
    if (!elegida[static_cast<size_t>(u)]) continue;
    const double v = SortearValor(lista, u);
    item.componentes += FormatoNumero(v) + " " + Nombre(lista, u, false, m);
    if (++escritas < k) item.componentes += "  +  ";
    suma += std::pow(lista.factor, 7 - u) * v;
  }
  // The span and sum-text tests reject the attempt as the bounds on the
  // total do, once all its values are drawn.
  if (lista.limiteSpan > 0 && mayor - menor > lista.limiteSpan) return false;
  if (lista.limiteSuma > 0 && Cifras(suma) > lista.limiteSuma) return false;
  item.total = Total(lista, suma, item.t);
  return item.total >= lista.minimo && item.total <= lista.maximo;
}

// An item that every list accepts, for a run of rejected attempts: 50 of
// the unit below the target's (or, where a component may be in the target
// unit, of the target unit itself).
Item ItemFijo(const Lista& lista, int m) {
  Item item;
  item.t = lista.objetivo == Objetivo::VolumenCapacidad ? 5 : 4;
  const int u = lista.admiteObjetivo ? item.t : item.t + 1;
  item.componentes = "50 " + std::string(Nombre(lista, u, false, m));
  item.total = Total(lista, std::pow(lista.factor, 7 - u) * 50, item.t);
  return item;
}

// The target unit as the question names it. The land units are named in
// full with their symbols ("Convert to ares (a)"): "Convert to a" would read
// as the article. Every other unit is named by its symbol.
std::string NombreObjetivo(const Lista& lista, const char* objetivo) {
  if (lista.segundos == &kAgrarias && *objetivo != '\0') {
    for (const char* agraria : {"ha", "a", "ca"}) {
      if (std::strcmp(objetivo, agraria) == 0)
        return GetL_MAT(std::string("Unidad_") + agraria, -1);
    }
  }
  return objetivo;
}

// Where the quantities to add up start on the item's line: past the longest
// question, "Convert to centiares (ca):" in the land-unit list.
const char* ColumnaComponentes(const Lista& lista) {
  return lista.segundos == &kAgrarias ? "&SP=35:" : "&SP=25:";
}

std::string ColumnaRespuesta(const Lista& lista, int i) {
  if (lista.columnas == 3) return Columna3(i);
  static const char* const kColumnas4[4] = {"&SP=70:", "&SP=10:", "&SP=30:", "&SP=50:"};
  return kColumnas4[i % 4];
}

// A quantity as a subject: its value and its unit ("2500 cm"), so that an
// item whose answer another item prints among its quantities is drawn
// again.
ClaveAsunto Cantidad(double valor, std::string_view unidad) {
  char texto[32];
  std::snprintf(texto, sizeof texto, "%.10g ", valor);
  return Asunto("quantity", EntidadNombrada(texto + std::string(unidad)));
}

// A quantity as printed ("7&.6 dam", "1&.192_ 77 kg"): its value and unit.
ClaveAsunto CantidadImpresa(std::string_view c) {
  const size_t blanco = c.rfind(' ');
  if (blanco == std::string_view::npos) return 0;
  std::string numero;
  for (size_t k = 0; k < blanco; ++k) {
    if (c[k] == '&' || c[k] == ' ' || (c[k] == '_' && k + 1 < blanco && c[k + 1] == ' ')) continue;
    numero += c[k];
  }
  return Cantidad(std::strtod(numero.c_str(), nullptr), c.substr(blanco + 1));
}

// The quantities an item gives: "7&.6 dam  +  47 dm  +  2500 cm".
void DarComponentes(std::string_view componentes, AsuntosProblema& asuntos) {
  for (size_t desde = 0; desde < componentes.size();) {
    const size_t hasta = std::min(componentes.find("  +  ", desde), componentes.size());
    if (const ClaveAsunto a = CantidadImpresa(componentes.substr(desde, hasta - desde))) asuntos.Dar(a);
    desde = hasta + 5;
  }
}

// The quantity an item's answer gives.
void PedirCantidad(std::string_view respuesta, AsuntosProblema& asuntos) {
  if (const ClaveAsunto a = CantidadImpresa(respuesta)) asuntos.Pedir(a);
}

void ListaCompuesta(const Lista& lista) {
  ParametrosGenerador& g = Generador();
  const int n = NumeroApartados();
  g.Enunciado = GetL_MAT("RealizarConversiones", -1) + ":&LF";
  // On a sheet, an item whose quantities another item of the sheet asks
  // or gives is drawn again, until the draws for it run out and the one
  // that repeats least stands.
  ItemsSinRepetir items;
  AsuntosProblema asuntos;
  for (int i = 1; i <= n; ++i) {
    const long long base = static_cast<long long>(g.NumVariante) + i;
    const int m = lista.segundos ? Resto(base, 2) : 1;
    Item item, guardado;
    bool aceptado = false;
    for (int intento = 0; intento < kMaxIntentos && !aceptado; ++intento) {
      aceptado = Intentar(lista, base, m, item);
      if (!aceptado || !items.HayHoja()) continue;
      asuntos.Vaciar();
      DarComponentes(item.componentes, asuntos);
      asuntos.Pedir(Cantidad(item.total, Nombre(lista, item.t, true, m)));
      const ItemsSinRepetir::Peso peso = items.Pesar({}, {}, asuntos);
      if (peso == ItemsSinRepetir::Peso::Mejor) guardado = item;
      if (peso != ItemsSinRepetir::Peso::Libre && !items.Agotado()) aceptado = false;
      if (peso != ItemsSinRepetir::Peso::Libre && items.Agotado()) item = guardado;
    }
    if (!aceptado) item = ItemFijo(lista, m);
    items.Anotar();

    const char* objetivo = Nombre(lista, item.t, true, m);
    const char letra = Letra(i);
    g.Enunciado += std::string("&SP=5:&-I&+B") + letra + ")&-B " + GetL_MAT("Pasar_a", -1) + " " +
                   NombreObjetivo(lista, objetivo) + ":" + ColumnaComponentes(lista) +
                   item.componentes + ".&LF";
    const std::string respuesta = AgruparMiles(item.total, "") + " " + objetivo;
    g.Solucion += ColumnaRespuesta(lista, i) + "&-I&+B" + letra + ")&-B " + respuesta;
    DeclararLeyendo(&DarComponentes, item.componentes, g.Asuntos);
    DeclararLeyendo(&PedirCantidad, respuesta, g.Asuntos);
    if (i % lista.columnas == 0 || i == n) g.Solucion += "&LF";
  }
  if (lista.lineaFinal) g.Enunciado += "&LF";
}

}  // namespace

void ConversionMasa() {
  ListaCompuesta(kListaMasa);
}
void ConversionLongitud() {
  ListaCompuesta(kListaLongitud);
}
void ConversionSuperficie() {
  ListaCompuesta(kListaSuperficie);
}
void ConversionSuperficieAgraria() {
  ListaCompuesta(kListaAgraria);
}
void ConversionVolumen() {
  ListaCompuesta(kListaVolumen);
}
void ConversionCapacidad() {
  ListaCompuesta(kListaCapacidad);
}
void ConversionVolumenCapacidad() {
  ListaCompuesta(kListaVolumenCapacidad);
}

}  // namespace comun
