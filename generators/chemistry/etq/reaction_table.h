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
  // The language key of the pure substance a mass or an amount of it is
  // counted in, where that is not the species named: a hydracid in
  // solution reacts as hydrochloric acid, but the grams or moles that react
  // are of the solute, hydrogen chloride. Null for every other species.
  const char* ClaveSoluto = nullptr;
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
  // The name a mass or an amount of the species is given or asked in: the
  // solute, as the acid, for a hydracid in solution ("hydrogen chloride
  // (as hydrochloric acid)"); Nombre for every other species.
  std::array<std::string, 5> NombreCantidad;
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

// Whether a reaction of row `numero` is one that runs with a yield below
// 100 %: ammonia's synthesis, an equilibrium, and a metal dissolved in an
// acid, whose salt is crystallised and weighed (or whose hydrogen is
// collected). Combustions and neutralisations go to completion, and the
// reverse water-gas shift of row 2 is no school preparation.
bool AdmiteRendimiento(int numero);

// Whether the reaction of row `numero` goes to completion as written under
// the conditions it is printed with, so that a problem may work its
// products from all of a reactant (the mass, amount and volume problems,
// the limiting reagent). Not the two equilibria: ammonia's synthesis at
// 450 °C (ΔG° = ΔH° - TΔS° = -91.8 kJ + 723 K × 198.1 J/K = +51.4 kJ,
// K about 2E-4; NIST-JANAF) and the reverse water-gas shift at 900 °C
// (+41.2 kJ - 1173 K × 42.0 J/K = -8.1 kJ, K about 2), which leave much of
// their gases unreacted.
bool VaHastaElFinal(int numero);

// The conditions a reaction of row `numero` is run under, as a sheet
// states them beside its equation, in parentheses; "" for one that runs
// as it stands. Nitrogen and hydrogen give ammonia only over an iron
// catalyst at 400-450 °C and 150-300 atm (Greenwood & Earnshaw, ch. 11);
// carbon dioxide and hydrogen give carbon monoxide appreciably only above
// about 700 °C, where ΔG° = ΔH° - TΔS° (+41.2 kJ, +42.0 J/K, NIST-JANAF)
// turns negative, over a catalyst.
std::string CondicionesDeReaccion(int numero);

// The yield of a reaction of row `numero` for a yield drawn from 30 to
// 85 %. Ammonia's synthesis is an equilibrium: at 450 °C and 200 atm it
// can convert at most about half of its gases (ΔH° -91.8 kJ, ΔS° -198.1
// J/K, NIST-JANAF), and a converter turns some 15 to 30 % into ammonia in
// one pass, the rest going round again (Greenwood & Earnshaw, ch. 11):
// its yield is the draw carried into 15 to 30 %, in whole per cent. Every
// other row keeps the draw.
double RendimientoDeFila(int numero, double sorteado);

// Whether slot `j` holds water formed by a neutralisation or a burning: it
// stays in the solution, or leaves with the flue gas, and nobody runs the
// reaction to collect it. What a teacher asks for is the salt, or the
// carbon dioxide that can be collected and weighed.
bool AguaDeNeutralizacionOCombustion(const ReaccionEtq& r, int j);

// Whether slot `j` holds a product worth asking for: one formed, and not
// the water above.
bool ProductoRecogido(const ReaccionEtq& r, int j);

// Looks up the names of every row (so that a missing name clears TextosOK
// whichever row comes up) and draws one row.
ReaccionEtq DatosReaccionEstequiometria();

// Looks up the names of every row once, then draws rows as
// DatosReaccionEstequiometria does (one draw each) until `admitida`
// accepts one, kMaxIntentos at most. The row is judged without its names,
// which only the one taken looks up; Fila is 0 when none is accepted.
ReaccionEtq SortearReaccion(bool (*admitida)(const ReaccionEtq&, int), int forma);

// Row `numero` prepared as DatosReaccionEstequiometria hands it over (its
// names left empty when not `conNombres`).
ReaccionEtq PrepararReaccion(int numero, bool conNombres = true);

}  // namespace etq
