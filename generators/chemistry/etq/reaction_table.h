#pragma once
// The 25 balanced reactions of the mass, amount and volume problems, the
// purity and yield problems and the limiting-reagent problems: two
// reactants in slots 1 and 2, a product in slot 3 and a second product or
// nothing in slot 4.

#include <array>
#include <string>

namespace etq {

inline constexpr int kNumReacciones = 25;

struct EspecieEtq {
  int Coef = 0;              // signed: reactant < 0, product > 0, 0 empty slot
  const char* Formula = "";  // markup, no state mark
  const char* Estado = "";   // "g", "l", "ac" or "s"
  const char* Clave = "";    // language key of the name
  double MasaMolar = 0;      // g/mol
};

struct FilaEtq {
  EspecieEtq Especie[4];
};

// Row `numero` (1 .. 25) of the table.
const FilaEtq& FilaReaccion(int numero);

// One reaction as drawn for a problem; slots are numbered 1 .. 4 (index 0
// unused).
struct ReaccionEtq {
  int Fila = 0;
  std::array<double, 5> Coef{};
  std::array<std::string, 5> Formula;
  std::array<std::string, 5> Nombre;
  std::array<double, 5> MasaMolar{};
  std::array<std::string, 5> Estado;
  int NumReactivos = 0;
  int NumProductos = 0;
  bool HayGasReactivo = false;
  bool HayGasProducto = false;
  bool HayReactivoAcuoso = false;
  std::string Ecuacion;            // "2H_2  +  O_2  &ars  2H_2O"
  std::string EcuacionSinAjustar;  // "H_2  +  O_2  &ars  H_2O"
};

// Looks up the names of every row (so that a missing name clears TextosOK
// whichever row comes up) and draws one row.
ReaccionEtq DatosReaccionEstequiometria();

// Row `numero` prepared as DatosReaccionEstequiometria hands it over.
ReaccionEtq PrepararReaccion(int numero);

}  // namespace etq
