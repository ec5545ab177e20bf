// The twenty inorganic nomenclature exercises of ATEM_QUIM_FIN: lettered
// lists of species from the naming engine, odd types asking for formulas
// and even types for names. The texts are the module's own English.
#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/generator_params.h"
#include "core/modules/generator_services.h"
#include "core/problem_subjects.h"
#include "generators/chemistry/fin/fin_module.h"
#include "generators/chemistry/fin/inorganic_names.h"
#include "generators/common/common_helpers.h"
#include "platform/random_stream.h"

namespace fin {
namespace {

enum class Eleccion { Fija, PorIntento, CicloPorItem, CicloPorSorteo };
enum class Nombres { R2, R3, R3x };

struct Tipo {
  bool formular;  // W: give the formula; N: give the name
  Eleccion eleccion;
  std::vector<const char*> clases;  // class k of the choice is clases[k - 1]
  Nombres nombres;
};

// Statement layouts.
enum class Enunciado { S1, S2, S4, S8a, S8b };
enum class Respuesta { A1, A2, A4, A8 };

struct Disposicion {
  Enunciado enunciado;
  Respuesta respuesta;
};

const char* const kLetras = "abcdefghijklmnopqrstuvwxyz";

const Tipo& DatosTipo(int tipo) {
  static const std::array<Tipo, 20> tipos = {{
      {true, Eleccion::Fija, {"E"}, Nombres::R2},
      {false, Eleccion::Fija, {"E"}, Nombres::R2},
      {true, Eleccion::PorIntento, {"MO", "MO", "AO", "AO", "PEROX", "PEROX"}, Nombres::R3x},
      {false, Eleccion::PorIntento, {"MO", "MO", "AO", "AO", "PEROX", "PEROX"}, Nombres::R3x},
      {true,
       Eleccion::CicloPorSorteo,
       {"HA", "HA/ac", "MA", "MHA", "HA", "MA", "AX", "HA/ac", "MA", "MA"},
       Nombres::R3},
      {false,
       Eleccion::CicloPorSorteo,
       {"HA", "HA/ac", "MA", "MHA", "HA", "MA", "AX", "HA/ac", "MA", "MA"},
       Nombres::R3},
      {true,
       Eleccion::PorIntento,
       {"HAO/f", "HAO/f", "HAO/f", "HAO/s", "HAO/s", "HAO/s"},
       Nombres::R3},
      {false,
       Eleccion::PorIntento,
       {"HAO/f", "HAO/f", "HAO/f", "HAO/s", "HAO/s", "HAO/s"},
       Nombres::R3},
      {true, Eleccion::CicloPorItem, {"M+", "A-", "M+"}, Nombres::R2},
      {false, Eleccion::CicloPorItem, {"M+", "A-", "M+"}, Nombres::R2},
      {true,
       Eleccion::CicloPorSorteo,
       {"HA-", "AO-", "HAO-", "AO-", "M+", "M+", "M+", "M+"},
       Nombres::R3},
      {false,
       Eleccion::CicloPorSorteo,
       {"HA-", "AO-", "HAO-", "AO-", "M+", "M+", "M+", "M+"},
       Nombres::R3},
      {true, Eleccion::PorIntento, {"MH", "MH", "AH", "AH"}, Nombres::R3x},
      {false, Eleccion::PorIntento, {"MH", "MH", "AH", "AH"}, Nombres::R3x},
      {true, Eleccion::Fija, {"MOH"}, Nombres::R3x},
      {false, Eleccion::Fija, {"MOH"}, Nombres::R3x},
      {true, Eleccion::Fija, {"MAO"}, Nombres::R3},
      {false, Eleccion::Fija, {"MAO"}, Nombres::R3},
      {true, Eleccion::Fija, {"MHAO"}, Nombres::R3},
      {false, Eleccion::Fija, {"MHAO"}, Nombres::R3},
  }};
  return tipos[static_cast<size_t>(tipo - 1)];
}

Disposicion DisposicionTipo(int tipo) {
  switch (tipo) {
    case 1:
    case 9:
      return {Enunciado::S2, Respuesta::A8};
    case 2:
      return {Enunciado::S8a, Respuesta::A2};
    case 10:
      return {Enunciado::S8b, Respuesta::A2};
    default:
      break;
  }
  return tipo % 2 == 1 ? Disposicion{Enunciado::S1, Respuesta::A4}
                       : Disposicion{Enunciado::S4, Respuesta::A1};
}

int Aleat(int k) {
  return static_cast<int>(Aleatorio(1, k, 1, 1));
}

// The class choice of one exercise.
class Selector {
 public:
  explicit Selector(const Tipo& t) : tipo_(t), k_(static_cast<int>(t.clases.size())) {
    if (EsCiclo()) c_ = Aleat(k_);
  }
  // Before each item.
  void NuevoItem() {
    if (tipo_.eleccion == Eleccion::CicloPorItem) Avanzar();
  }
  // Before each draw; gives the class code.
  const char* Clase() {
    switch (tipo_.eleccion) {
      case Eleccion::Fija:
        return tipo_.clases[0];
      case Eleccion::PorIntento:
        return tipo_.clases[static_cast<size_t>(Aleat(k_) - 1)];
      case Eleccion::CicloPorSorteo:
        Avanzar();
        break;
      case Eleccion::CicloPorItem:
        break;
    }
    return tipo_.clases[static_cast<size_t>(c_ - 1)];
  }
  // An item that finds nothing new in its class moves on to the next one.
  void Atascado() {
    if (tipo_.eleccion == Eleccion::CicloPorItem) Avanzar();
  }

 private:
  bool EsCiclo() const {
    return tipo_.eleccion == Eleccion::CicloPorItem || tipo_.eleccion == Eleccion::CicloPorSorteo;
  }
  void Avanzar() {
    if (++c_ > k_) c_ = 1;
    if (Rnd() > 0.7) c_ = Aleat(k_);
  }
  const Tipo& tipo_;
  int k_;
  int c_ = 1;
};

struct Item {
  std::string formula;
  std::string nombres;
};

// The member rules beyond the class draw: the hydracid's "(aq)", and the
// cations each ion type takes.
bool AjustarSorteo(int tipo, const std::string& clase, std::string& formula) {
  const bool poliatomico = formula == "NH_4^+" || formula == "H_3O^+";
  if ((tipo == 5 || tipo == 6) && clase == "HA/ac") formula += "_(_a_q_)";
  if ((tipo == 9 || tipo == 10) && clase == "M+" && poliatomico) return false;
  if ((tipo == 11 || tipo == 12) && clase == "M+" && !poliatomico) return false;
  return true;
}

std::string PosicionItem(Enunciado e, int i) {
  switch (e) {
    case Enunciado::S1:
      return "&SP=5:";
    case Enunciado::S2:
      return i % 2 == 1 ? "&SP=5:" : "&SP=50:";
    case Enunciado::S4: {
      static const char* const p[4] = {"&SP=70:", "&SP=5:", "&SP=27:", "&SP=48:"};
      return p[i % 4];
    }
    case Enunciado::S8a: {
      static const char* const p[8] = {
          "&SP=80:", "&SP=5:", "&SP=16:", "&SP=26:", "&SP=37:", "&SP=48:", "&SP=59:", "&SP=69:"};
      return p[i % 8];
    }
    case Enunciado::S8b:
      return "&SP=" + std::to_string(i % 8 == 0 ? 80 : (i % 8) * 10) + ":";
  }
  return {};
}

bool FinDeLinea(Enunciado e, int i, int n) {
  if (i == n) return true;
  switch (e) {
    case Enunciado::S1:
      return true;
    case Enunciado::S2:
      return i % 2 == 0;
    case Enunciado::S4:
      return i % 4 == 0;
    default:
      return i % 8 == 0;
  }
}

std::string LineaEnunciado(Enunciado e, int i, int n, const std::string& texto) {
  std::string s = PosicionItem(e, i) + "&+B" + kLetras[i - 1] + ")&-B  " + texto;
  if (FinDeLinea(e, i, n)) s += "&LF";
  return s;
}

std::string LineaRespuesta(Respuesta r, int i, int n, const std::string& texto) {
  int porLinea = 1;
  std::string pos;
  switch (r) {
    case Respuesta::A1:
      pos = "&SP=10:";
      break;
    case Respuesta::A2:
      porLinea = 2;
      pos = i % 2 == 1 ? "&SP=10:" : "&SP=50:";
      break;
    case Respuesta::A4:
      porLinea = 4;
      pos = "&SP=" + std::to_string(i % 4 == 0 ? 70 : (i % 4) * 20 - 10) + ":";
      break;
    case Respuesta::A8:
      porLinea = 8;
      pos = "&SP=" + std::to_string(i % 8 == 0 ? 80 : (i % 8) * 10) + ":";
      break;
  }
  std::string s = pos + "&-I&+B" + kLetras[i - 1] + ")&-B " + texto;
  if (i % porLinea == 0 || i == n) s += "&LF";
  return s;
}

// What the items of a naming type are: elements and ions are no compounds.
const char* QueSeNombra(int tipo) {
  if (tipo == 2) return "elements";
  if (tipo == 10 || tipo == 12) return "ions";
  return "compounds";
}

// Each item is about its compound, whichever way it is asked: the formula
// to write from a name, or a name for the formula.
// Made of the formula as printed, so that a list read from a file is known
// by the formulas it shows; its state in water left out, so that "hydrobromic
// acid" (HBr(aq)) is answered by an item that prints HBr.
ClaveEntidad EspecieDe(std::string_view formula) {
  return Asunto("naming", Sustancia(comun::SinAcuoso(formula)));
}
ClaveEntidad Especie(const std::string& formula) {
  return Derivada(&EspecieDe, formula);
}

// Draws tried for one item before its class moves on, and for the whole
// exercise before the list ends with the items found.
constexpr int kSorteosPorItem = 400;
constexpr int kSorteosTotales = 20000;

void GenerarLista(int tipo) {
  ParametrosGenerador& g = Generador();
  const Tipo& t = DatosTipo(tipo);
  const Disposicion d = DisposicionTipo(tipo);
  const int maximo = MaximoApartados(tipo);
  char max[4];
  std::snprintf(max, sizeof max, "%03d", maximo);
  g.MaxApartados = max;
  const int n = std::clamp(static_cast<int>(g.NumApartados), 2, maximo);

  Selector selector(t);
  std::vector<Item> items;
  // Each item is drawn around the items the sheet already asks or answers.
  ItemsSinRepetir lista;
  AsuntosProblema asuntos;
  int sorteos = 0;
  for (int i = 1; i <= n && sorteos < kSorteosTotales; ++i) {
    selector.NuevoItem();
    std::optional<Item> guardado;
    for (int intento = 1; sorteos < kSorteosTotales; ++intento, ++sorteos) {
      if (intento % kSorteosPorItem == 0) selector.Atascado();
      const std::string clase = selector.Clase();
      std::string formula, sis, tra, sto;
      FormularCompuestoInorganico(clase, formula, sis, tra, sto);
      if (formula.empty() || !AjustarSorteo(tipo, clase, formula)) continue;
      // The engine writes one compound in one markup.
      const std::string_view compuesto = comun::SinAcuoso(formula);
      if (std::any_of(items.begin(), items.end(),
                      [&](const Item& it) { return comun::SinAcuoso(it.formula) == compuesto; }))
        continue;
      Item item{formula, NombresMostrados(sis, tra, sto, t.nombres != Nombres::R2,
                                          t.nombres == Nombres::R3)};
      ItemsSinRepetir::Peso peso = ItemsSinRepetir::Peso::Libre;
      if (lista.HayHoja()) {
        asuntos.Vaciar();
        asuntos.TratarDe(Especie(item.formula));
        peso = t.formular ? lista.Pesar(item.nombres, item.formula, asuntos)
                          : lista.Pesar(item.formula, item.nombres, asuntos);
      }
      if (peso == ItemsSinRepetir::Peso::Libre) {
        items.push_back(std::move(item));
        break;
      }
      if (peso == ItemsSinRepetir::Peso::Mejor) guardado = std::move(item);
      if (lista.Agotado()) {
        items.push_back(std::move(*guardado));
        break;
      }
    }
    lista.Anotar();
  }

  const int hechos = static_cast<int>(items.size());
  g.Enunciado = t.formular ? "Give the formula for each of the following:&LF"
                           : std::string("Name each of the following ") + QueSeNombra(tipo) + ":&LF";
  g.Solucion.clear();
  for (int i = 1; i <= hechos; ++i) {
    const Item& it = items[static_cast<size_t>(i - 1)];
    g.Enunciado += LineaEnunciado(d.enunciado, i, hechos, t.formular ? it.nombres : it.formula);
    g.Solucion += LineaRespuesta(d.respuesta, i, hechos, t.formular ? it.formula : it.nombres);
    g.Asuntos.TratarDe(Especie(it.formula));
  }
  if (tipo != 3) g.Enunciado += "&LF";
}

template <int Tipo>
void Generador_() {
  GenerarLista(Tipo);
}

template <int... I>
std::vector<RutinaGenerador> Generadores(std::integer_sequence<int, I...>) {
  return {Generador_<I + 1>...};
}

}  // namespace

std::string NombresMostrados(const std::string& sistematico, const std::string& tradicional,
                             const std::string& stock, bool tresNombres, bool limite) {
  std::string s = sistematico;
  if (!tresNombres) {
    if (stock != sistematico)
      s += "&,  " + stock;
    else if (tradicional != sistematico)
      s += "&,  " + tradicional;
    return s;
  }
  if (stock != sistematico) s += "&,  " + stock;
  // The limit counts the characters printed: the list separator is one.
  const size_t impresos = s.size() - (stock != sistematico ? 1 : 0);
  if (tradicional != sistematico && tradicional != stock && (!limite || impresos < 60))
    s += "&,  " + tradicional;
  return s;
}

}  // namespace fin

const ModuloGenerador& ModuloRespaldoFIN() {
  static const ModuloGenerador modulo{"ATEM_QUIM_FIN",
                                      fin::Generadores(std::make_integer_sequence<int, 20>())};
  return modulo;
}
