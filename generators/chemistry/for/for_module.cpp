/*
 * Builds the two organic-chemistry modules. ANEU_QUIM_FOR gets ten descriptor routines for its
 * nomenclature types, then three problem routines that describe their type in catalogue mode and
 * generate it otherwise. ATEM_QUIM_FOR gets ten routines that call the naming generators with "F"
 * or "N". Every descriptor reads its row of kTipos through Describir. The file also holds the
 * shared whole-number draw and replace-all helper.
 */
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

// Indexed by type minus one: rows 1 to 10 are the nomenclature lists, rows 11 to 13 the three
// problems of ProblemaIsomeria, ProblemaReacciones and ProblemaHibridacion.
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
  // The maximum is set before the mode check, so generation mode also gets it; type 11 keeps
  // whatever maximum was already there.
  if (d.maximo) g.MaxApartados = d.maximo;
  if (!g.ModoCatalogo) return false;
  g.ClaseProblema = d.clase;
  g.NombreAsignatura = GetL_QUI("Asig", -1);
  g.NumTema = d.tema;
  g.ClaveTema = d.claveTema;
  g.NumSubtema = d.subtema;
  return true;
}

// The result is dropped: outside catalogue mode these types only set their maximum and write no
// statement.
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
  // Describir returns true in catalogue mode, which skips generation.
  if (!Describir(11)) IsomeriaOrganica();
}
void ProblemaReacciones() {
  if (!Describir(12)) ReaccionesOrganicas();
}
void ProblemaHibridacion() {
  if (!Describir(13)) HibridacionCarbono();
}

int SorteoEntero(int desde, int hasta) {
  return static_cast<int>(std::lround(Aleatorio(desde, hasta, 1, 1)));
}

void ReemplazarTodo(std::string& t, const std::string& de, const std::string& por) {
  // The next search starts past the inserted text, so a replacement containing `de` is not
  // rescanned: "aa" with "a" to "aa" gives "aaaa".
  for (size_t p = t.find(de); p != std::string::npos; p = t.find(de, p + por.size()))
    t.replace(p, de.size(), por);
}

}  // namespace organica

const ModuloGenerador& ModuloFOR() {
  // The ten descriptors fill types 1 to 10, so the three pushes land at types 11, 12 and 13 in
  // that order.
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
