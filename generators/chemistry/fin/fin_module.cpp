/*
 * Describes the twenty types of ANEU_QUIM_FIN: one instance of the Descriptor template per type
 * number 1 to 20 writes that type's item maximum into the shared generator parameters and, in
 * catalogue mode only, its class, subject, topic and subtopic; the module holds those twenty
 * routines.
 */
#include "generators/chemistry/fin/fin_module.h"

#include <array>
#include <cstdio>
#include <utility>

#include "core/generator_params.h"
#include "core/texts/language_files.h"

namespace fin {
namespace {

// Subtopic of each type: by subtopic the families run elements, monoatomic
// ions, oxides, hydrides, hydroxides, hydracids, oxyacids, salts, ions.
constexpr std::array<const char*, 20> kSubtemas = {"020", "040", "100", "120", "220", "240", "260",
                                                   "280", "060", "080", "380", "400", "140", "160",
                                                   "180", "200", "300", "320", "340", "360"};

template <int Tipo>
void Descriptor() {
  ParametrosGenerador& g = Generador();
  char maximo[4];
  // Three digits with leading zeros fit the four-char buffer: 26 gives "026", 18 gives "018".
  std::snprintf(maximo, sizeof maximo, "%03d", MaximoApartados(Tipo));
  g.MaxApartados = maximo;
  if (!g.ModoCatalogo) return;
  g.ClaseProblema = "2";
  g.NombreAsignatura = GetL_QUI("Asig", -1);
  g.NumTema = "860";
  g.ClaveTema = "T_Formulacion_inor";
  g.NumSubtema = kSubtemas[Tipo - 1];
}

template <int... I>
std::vector<RutinaGenerador> Descriptores(std::integer_sequence<int, I...>) {
  // Shifts the sequence 0..19 to types 1..20, so Descriptor<1> reads kSubtemas[0].
  return {Descriptor<I + 1>...};
}

}  // namespace

int MaximoApartados(int tipo) {
  if (tipo == 13 || tipo == 14) return 18;
  if (tipo == 15 || tipo == 16) return 20;
  return 26;
}

}  // namespace fin

const ModuloGenerador& ModuloFIN() {
  // A function-local static, built on the first call and shared afterwards.
  static const ModuloGenerador modulo{"ANEU_QUIM_FIN",
                                      fin::Descriptores(std::make_integer_sequence<int, 20>())};
  return modulo;
}
