#include "generators/chemistry/for/for_module.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>

#include "core/generator_params.h"
#include "core/modules/generator_services.h"
#include "core/texts/language_files.h"
#include "generators/chemistry/for/organic_names.h"

namespace organica {
namespace {

struct Descripcion {
  const char* tema;
  const char* claveTema;
  const char* subtema;
  const char* clase;
  const char* maximo;  // null: the type sets no maximum of its own
};

constexpr std::array<Descripcion, 13> kTipos = {{
    {"880", "T_Formulacion_orga", "020", "2", "020"},
    {"880", "T_Formulacion_orga", "040", "2", "020"},
    {"880", "T_Formulacion_orga", "060", "2", "020"},
    {"880", "T_Formulacion_orga", "080", "2", "020"},
    {"880", "T_Formulacion_orga", "140", "2", "020"},
    {"880", "T_Formulacion_orga", "160", "2", "020"},
    {"880", "T_Formulacion_orga", "180", "2", "020"},
    {"880", "T_Formulacion_orga", "200", "2", "020"},
    {"880", "T_Formulacion_orga", "100", "2", "016"},
    {"880", "T_Formulacion_orga", "120", "2", "016"},
    {"870", "T_Organica", "020", "3", nullptr},
    {"870", "T_Organica", "040", "2", "008"},
    {"870", "T_Organica", "010", "2", "012"},
}};

// The catalogue fields of a type; true in catalogue mode.
bool Describir(int tipo) {
  ParametrosGenerador& g = Generador();
  const Descripcion& d = kTipos[static_cast<size_t>(tipo - 1)];
  if (d.maximo) g.MaxApartados = d.maximo;
  if (!g.ModoCatalogo) return false;
  g.ClaseProblema = d.clase;
  g.NombreAsignatura = GetL_QUI("Asig", -1);
  g.NumTema = d.tema;
  g.ClaveTema = d.claveTema;
  g.NumSubtema = d.subtema;
  return true;
}

template <int Tipo>
void Descriptor() {
  Describir(Tipo);
}

template <int... I>
std::vector<RutinaGenerador> Descriptores(std::integer_sequence<int, I...>) {
  return {Descriptor<I + 1>...};
}

}  // namespace

std::vector<RutinaGenerador> GeneradoresNomenclatura() {
  return {[] { NombresAlcanos("F"); },
          [] { NombresAlcanos("N"); },
          [] { NombresAlquenosAlquinos("F"); },
          [] { NombresAlquenosAlquinos("N"); },
          [] { NombresGruposOxigenados("F"); },
          [] { NombresGruposOxigenados("N"); },
          [] { NombresGruposNitrogenados("F"); },
          [] { NombresGruposNitrogenados("N"); },
          [] { NombresCiclicosBencenicos("F"); },
          [] { NombresCiclicosBencenicos("N"); }};
}

void ProblemaIsomeria() {
  if (!Describir(11)) IsomeriaOrganica();
}
void ProblemaReacciones() {
  if (!Describir(12)) ReaccionesOrganicas();
}
namespace {

void ReemplazarTodo(std::string& t, const std::string& de, const std::string& por) {
  for (size_t p = t.find(de); p != std::string::npos; p = t.find(de, p + por.size()))
    t.replace(p, de.size(), por);
}

int Sorteo(int hasta) {
  return static_cast<int>(std::lround(Aleatorio(1, hasta, 1, 1)));
}

}  // namespace

void ProblemaHibridacion() {
  if (Describir(13)) return;
  ParametrosGenerador& g = Generador();
  const int n = std::min(std::clamp(static_cast<int>(g.NumApartados), 2, 26), 12);
  g.Enunciado = GetL_QUI("IndicHibridCarbono", -1) + ":&LF";
  std::vector<int> usadas;
  for (int i = 1; i <= n; ++i) {
    // n never exceeds the twelve structures; the bound only guards a
    // random stream that keeps repeating.
    const auto usada = [&](int k) { return std::count(usadas.begin(), usadas.end(), k) > 0; };
    int j = Sorteo(12);
    for (int intento = 0; usada(j); ++intento) {
      j = Sorteo(12);
      if (intento == 10000)
        for (j = 1; usada(j); ++j) {
        }
    }
    usadas.push_back(j);
    // The chain ends in the substituent: no blank between it and its bond.
    static const char* const zz[] = {"OH", "OH", "NH_2", "NH_2", "F", "F",
                                     "Cl", "Cl", "Br",   "I",    "SH"};
    static const char* const ww[] = {"OH", "OH", "OH", "NH_2", "NH_2", "Cl",
                                     "Cl", "F",  "F",  "Br",   "I",    "SH"};
    const std::string z = zz[Sorteo(11) - 1];
    const std::string w = ww[Sorteo(12) - 1];
    const std::string y = Sorteo(12) <= 10 ? "O" : "_ S";
    std::string t = GetL_QUI("HibCar_" + std::to_string(j), -1);
    ReemplazarTodo(t, "ZZ", z);
    ReemplazarTodo(t, "WW", w);
    ReemplazarTodo(t, "YY", y);
    std::string q = t;
    for (const char* etiqueta : {"sp^3", "sp^2", "sp"}) ReemplazarTodo(q, etiqueta, " &aus");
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

const ModuloGenerador& ModuloFOR() {
  static const ModuloGenerador modulo{[] {
    ModuloGenerador m{"ANEU_QUIM_FOR",
                      organica::Descriptores(std::make_integer_sequence<int, 10>())};
    m.Tipos.push_back(organica::ProblemaIsomeria);
    m.Tipos.push_back(organica::ProblemaReacciones);
    m.Tipos.push_back(organica::ProblemaHibridacion);
    return m;
  }()};
  return modulo;
}

const ModuloGenerador& ModuloRespaldoFOR() {
  static const ModuloGenerador modulo{"ATEM_QUIM_FOR", organica::GeneradoresNomenclatura()};
  return modulo;
}
