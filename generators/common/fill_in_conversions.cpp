// Fill-in conversion lists: imperial and metric lengths and masses, and
// temperatures. Each item is an equation whose value on the right is an
// underlined blank; the answer fills it in.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/generator_params.h"
#include "core/modules/generator_services.h"
#include "core/problem_subjects.h"
#include "core/texts/language_files.h"
#include "generators/common/common_generators.h"
#include "generators/common/common_helpers.h"

namespace comun {
namespace {

const char* const kHueco = " = &+U            &-U ";  // twelve blanks underlined

struct Conversion {
  std::string enunciado;
  std::string respuesta;
  // The quantity given and the quantity asked, as printed: value and unit.
  double dato = 0, resultado = 0;
  const char* origen = "";
  const char* destino = "";
};

// A number as the list prints it, and its value.
struct Impreso {
  std::string texto;
  double valor;
};

// Source and target units and values of one item.
struct Par {
  const char* origen;
  const char* destino;
  double x, y;
};

// ---- Lengths and masses ----------------------------------------------------

enum class Sorteo { Decimas, Enteros, Quintos };

struct Clase {
  const char* origen;
  const char* destino;
  Sorteo sorteo;
  int desde, hasta;
  double fijo;  // masses: the round value that sometimes replaces x; 0 none
  double (*convertir)(double);
};

constexpr double kYarda = 0.9144;      // m
constexpr double kMilla = 1609.344;    // m
constexpr double kPulgada = 0.0254;    // m
constexpr double kPie = 0.3048;        // m
constexpr double kLibra = 0.45359237;  // kg

const std::array<Clase, 22> kLongitudes = {{
    {"mi", "yd", Sorteo::Decimas, 10, 90, 0, [](double x) { return x * 1760; }},
    {"mi", "m", Sorteo::Decimas, 10, 90, 0, [](double x) { return x * kMilla; }},
    {"mi", "km", Sorteo::Decimas, 10, 90, 0, [](double x) { return x * 1.609344; }},
    {"km", "mi", Sorteo::Decimas, 10, 90, 0, [](double x) { return x / 1.609344; }},
    {"km", "yd", Sorteo::Decimas, 10, 90, 0, [](double x) { return x * 1000 / kYarda; }},
    {"cm", "in", Sorteo::Enteros, 2, 300, 0, [](double x) { return x / 2.54; }},
    {"cm", "ft", Sorteo::Enteros, 2, 300, 0, [](double x) { return x / 30.48; }},
    {"mm", "in", Sorteo::Quintos, 20, 900, 0, [](double x) { return x / 25.4; }},
    {"mm", "ft", Sorteo::Quintos, 20, 1200, 0, [](double x) { return x / 304.8; }},
    {"m", "yd", Sorteo::Enteros, 2, 900, 0, [](double x) { return x / kYarda; }},
    {"m", "ft", Sorteo::Enteros, 2, 90, 0, [](double x) { return x / kPie; }},
    {"m", "in", Sorteo::Decimas, 11, 900, 0, [](double x) { return x / kPulgada; }},
    {"yd", "m", Sorteo::Enteros, 2, 900, 0, [](double x) { return x * kYarda; }},
    {"yd", "ft", Sorteo::Enteros, 2, 900, 0, [](double x) { return x * 3; }},
    {"yd", "in", Sorteo::Decimas, 12, 900, 0, [](double x) { return x * 36; }},
    {"in", "cm", Sorteo::Decimas, 20, 900, 0, [](double x) { return x * 2.54; }},
    {"in", "ft", Sorteo::Decimas, 20, 900, 0, [](double x) { return x / 12; }},
    {"ft", "m", Sorteo::Enteros, 2, 900, 0, [](double x) { return x * kPie; }},
    {"ft", "cm", Sorteo::Enteros, 2, 900, 0, [](double x) { return x * 30.48; }},
    {"ft", "in", Sorteo::Decimas, 20, 900, 0, [](double x) { return x * 12; }},
    {"ft", "yd", Sorteo::Decimas, 20, 900, 0, [](double x) { return x / 3; }},
    {"in", "mm", Sorteo::Decimas, 20, 900, 0, [](double x) { return x * 25.4; }},
}};

const std::array<Clase, 10> kMasas = {{
    {"kg", "lb", Sorteo::Decimas, 10, 900, 1, [](double x) { return x / kLibra; }},
    {"lb", "kg", Sorteo::Decimas, 10, 500, 1, [](double x) { return x * kLibra; }},
    {"kg", "oz", Sorteo::Decimas, 10, 90, 1, [](double x) { return x / kLibra * 16; }},
    {"oz", "kg", Sorteo::Enteros, 20, 500, 10, [](double x) { return x * kLibra / 16; }},
    {"lb", "g", Sorteo::Decimas, 10, 500, 1, [](double x) { return x * 453.59237; }},
    {"oz", "g", Sorteo::Enteros, 10, 300, 1, [](double x) { return x * 453.59237 / 16; }},
    {"g", "lb", Sorteo::Quintos, 80, 8000, 100, [](double x) { return x / 453.59237; }},
    {"g", "oz", Sorteo::Enteros, 5, 600, 100, [](double x) { return x / 453.59237 * 16; }},
    {"lb", "oz", Sorteo::Decimas, 10, 500, 1, [](double x) { return x * 16; }},
    {"oz", "lb", Sorteo::Enteros, 10, 300, 1, [](double x) { return x / 16; }},
}};

double SortearOrigen(const Clase& c) {
  switch (c.sorteo) {
    case Sorteo::Decimas:
      return Aleatorio(c.desde, c.hasta, 1, 1) / 10;
    case Sorteo::Quintos:
      return Aleatorio(c.desde, c.hasta, 5, 1);
    default:
      return Aleatorio(c.desde, c.hasta, 1, 1);
  }
}

// A drawn value to three decimals, rounded half up.
Impreso Tres(double z) {
  const double r = RedondearPotencia(z, -4);
  return {FormatoNumero(r), r};
}

// A converted value to four significant figures, with the zeros that make
// them four ("3810 g = 8.400 lb"), and from 10000 up as a power of ten
// ("46.7 lb = 2.118×10^4 g"), where a whole number could not show them. A
// value that four figures hold exactly is written as it is ("2 yd = 6 ft",
// "10 oz = 0.625 lb", "9 mi = 15840 yd"). No conversion of the tables
// gives less than 0.01, where the figures would take a power of ten.
Impreso Convertido(double z) {
  const double cuatro = ValorImpreso(z, 4);
  return {
      std::fabs(cuatro - z) <= 1e-9 * std::fabs(z) ? FormatoNumero(cuatro) : FormatoCifras(z, 4),
      cuatro};
}

Conversion Escribir(const char* origen, const Impreso& x, const char* destino, const Impreso& y) {
  const std::string izquierda = x.texto + " " + origen;
  return {izquierda + kHueco + destino,
          izquierda + " = " + y.texto + " " + destino,
          x.valor,
          y.valor,
          origen,
          destino};
}

// ---- Temperatures ----------------------------------------------------------

Par SortearTemperatura(int kind) {
  const auto especial = [](double& x, double valor) {
    if (RndMayorQue(0.8)) x = valor;
  };
  double x = 0;
  switch (kind) {
    case 1:
    case 3:
      x = Aleatorio(1, 400, 1, 1) - 200;
      especial(x, 0);
      especial(x, 100);
      break;
    case 2:
    case 5:
      x = Aleatorio(1, 400, 1, 1) - 200;
      especial(x, 32);
      especial(x, 212);
      break;
    default:
      x = Aleatorio(1, 400, 1, 1) - 1;
      especial(x, 0);
      break;
  }
  switch (kind) {
    case 1:
      return {"°C", "°F", x, x * 1.8 + 32};
    case 2:
      return {"°F", "°C", x, (x - 32) / 1.8};
    case 3:
      return {"°C", "K", x, x + 273.15};
    case 4:
      return {"K", "°C", x, x - 273.15};
    case 5:
      return {"°F", "K", x, (x - 32) / 1.8 + 273.15};
    default:
      return {"K", "°F", x, (x - 273.15) * 1.8 + 32};
  }
}

// ---- The list --------------------------------------------------------------

// What an earlier item is compared by: its statement, the quantity given
// and the one asked with the margin within which a value counts as the
// same, worked out once for all the later items of the list.
struct Anterior {
  std::string enunciado;
  size_t huella;  // hash of the statement, tried before the statement
  double dato, resultado;
  double margenDato, margenResultado;
  const char* origen;
  const char* destino;
};

double Margen(double x) { return 1e-9 * std::max(1.0, std::fabs(x)); }

bool MismaUnidad(const char* u, const char* v) { return u == v || std::strcmp(u, v) == 0; }

// Whether item c repeats an earlier one, or gives away an earlier item's
// answer or has its own given away by one: "32 °F = ... °C" beside
// "0 °C = ... °F".
bool ChocaCon(const Conversion& c, size_t huella, const std::vector<Anterior>& anteriores) {
  for (const Anterior& a : anteriores) {
    if ((a.huella == huella && a.enunciado == c.enunciado) ||
        (std::fabs(a.resultado - c.dato) <= a.margenResultado && MismaUnidad(a.destino, c.origen)) ||
        (std::fabs(a.dato - c.resultado) <= a.margenDato && MismaUnidad(a.origen, c.destino)))
      return true;
  }
  return false;
}

// Writes the list of n items; `item` draws one attempt at the item i. An
// item that repeats an earlier one, or whose datum is an earlier item's
// answer (or the other way round), is drawn again; should the draws keep
// clashing, the last one stands. On a sheet, so is an item that another
// list of the sheet asks or answers, until the draws for it run out and
// the one that repeats least stands.
template <typename SortearItem>
void ListaHuecos(SortearItem item) {
  ParametrosGenerador& g = Generador();
  const int n = NumeroApartados();
  g.Enunciado = GetL_MAT("RealizarConversiones", -1) + ":&LF";
  const std::hash<std::string> hash;
  std::vector<Anterior> anteriores;
  anteriores.reserve(static_cast<size_t>(n));
  ItemsSinRepetir lista;
  for (int i = 1; i <= n; ++i) {
    Conversion c = item.Primero(i), guardada;
    size_t huella = hash(c.enunciado);
    for (int intento = 1; intento < kMaxIntentos; ++intento) {
      if (!ChocaCon(c, huella, anteriores)) {
        const ItemsSinRepetir::Peso peso = lista.Pesar(c.enunciado, c.respuesta);
        if (peso == ItemsSinRepetir::Peso::Libre) break;
        if (peso == ItemsSinRepetir::Peso::Mejor) guardada = c;
        if (lista.Agotado()) {
          c = guardada;
          huella = hash(c.enunciado);
          break;
        }
      }
      c = item.Otro();
      huella = hash(c.enunciado);
    }
    lista.Anotar();
    const std::string columna = Columna3(i);
    const char letra = Letra(i);
    g.Enunciado += columna + "&+B" + letra + ")&-B " + c.enunciado;
    g.Solucion += columna + "&-I&+B" + letra + ")&-B " + c.respuesta;
    if (i % 3 == 0 || i == n) {
      g.Enunciado += "&LF";
      g.Solucion += "&LF";
    }
    anteriores.push_back({std::move(c.enunciado), huella, c.dato, c.resultado, Margen(c.dato),
                          Margen(c.resultado), c.origen, c.destino});
  }
  g.Enunciado += "&LF";
}

// Imperial lists: the kind is fixed per item, then each attempt draws x.
template <size_t K>
struct ItemImperial {
  const std::array<Clase, K>& clases;
  bool esMasa;
  int kind = 1;

  Conversion Primero(int i) {
    kind = Resto(static_cast<long long>(Generador().NumVariante) + i, static_cast<int>(K)) + 1;
    if (RndMayorQue(0.7)) kind = SorteoEntero(1, static_cast<int>(K));
    return Otro();
  }
  Conversion Otro() const {
    const Clase& c = clases[static_cast<size_t>(kind - 1)];
    double x = SortearOrigen(c);
    if (esMasa) {
      if (RndMayorQue(0.8)) x = c.fijo;
      if (kind == 10 && RndMayorQue(0.8)) x = 16;
    }
    return Escribir(c.origen, Tres(x), c.destino, Convertido(c.convertir(x)));
  }
};

struct ItemTemperatura {
  bool soloDos;
  int kind = 1;

  Conversion Primero(int i) {
    const long long base = static_cast<long long>(Generador().NumVariante) + i;
    kind = soloDos ? Resto(base, 2) + 1 : Resto(base, 6) + 1;
    return Otro();
  }
  Conversion Otro() const {
    const Par p = SortearTemperatura(kind);
    const double y = RedondearPotencia(p.y, -3);
    return Escribir(p.origen, {FormatoNumero(p.x), p.x}, p.destino, {FormatoNumero(y), y});
  }
};

}  // namespace

void ConversionLongitudAnglosajona() {
  ListaHuecos(ItemImperial<22>{kLongitudes, false});
}

void ConversionMasaAnglosajona() {
  ListaHuecos(ItemImperial<10>{kMasas, true});
}

void ConversionTemperatura(bool soloDos) {
  ListaHuecos(ItemTemperatura{soloDos});
}

}  // namespace comun
