#pragma once
// The inorganic naming engine: draws one species of a class (an element, a
// binary compound, a hydroxide, an acid, a salt or an ion) from built-in
// weighted tables and gives its formula in markup with its systematic,
// traditional and Stock names in English. It keeps nothing between calls
// and reads no language text.

#include <functional>
#include <optional>
#include <string>

namespace fin {

struct EspecieInorganica {
  std::string formula;  // markup: "_" subscript, "^" superscript
  std::string sistematico;
  std::string tradicional;
  std::string stock;
};

// One row of each table, as one attempt draws them (1-based row numbers).
struct SorteoInorganico {
  int metal = 1;          // row of the metal table (31 rows)
  int estadoMetal = 1;    // the metal's chosen oxidation state
  int noMetal = 1;        // row of the oxyacid non-metal table (13 rows)
  int estadoNoMetal = 1;  // 1-based index of the non-metal's chosen state
  int oxoanion = 1;       // row of the oxoanion table (60 rows)
  int anion = 1;          // row of the hydracid anion table (7 rows)
  int elemento = 1;       // row of the element table (67 rows)
  int hidruro = 1;        // row of the hydride non-metal table (7 rows)
};

// The random fractions a class rule draws for itself (overrides, partner
// choice, number of hydrogens).
using FuenteAzar = std::function<double()>;

// Whole number from 1 to n from one fraction, as Aleatorio(1, n, 1, 1) draws it.
int EnteroAzar(double r, int n);

// The species that the rule of class `clase` composes from drawn rows, or
// nothing when the rule rejects the rows, before the shared chemical facts
// are asked whether it exists.
std::optional<EspecieInorganica> ComponerClase(const std::string& clase,
                                               const SorteoInorganico& s, const FuenteAzar& azar);

// The species that class `clase` builds from drawn rows, or nothing when the
// rule rejects them, when the shared chemical facts say the species does
// not exist (acids and ions may exist in aqueous solution only; everything
// else must be a substance that can be isolated), or when the class is
// unknown. Pure but for `azar`.
std::optional<EspecieInorganica> AplicarClase(const std::string& clase, const SorteoInorganico& s,
                                              const FuenteAzar& azar);

// AplicarClase's answer, with the facts' verdict kept for the rows and
// choices the class reads: the first attempt on a combination asks the
// facts, later ones that the facts rejected compose no text at all. What
// FormularCompuestoInorganico tries for every attempt. Pure but for `azar`
// and the kept verdicts.
std::optional<EspecieInorganica> IntentarClase(const std::string& clase,
                                               const SorteoInorganico& s, const FuenteAzar& azar);

// Draws a full set of rows from the shared random stream.
SorteoInorganico SortearFilas();

// True for the class codes the engine knows.
bool ClaseConocida(const std::string& clase);

// The fixed species a class gives when its attempts run out: one that
// exists, built by the class from fixed rows.
EspecieInorganica EspecieDeReserva(const std::string& clase);

// Draws attempts until the class accepts one; an unknown class gives an
// empty formula and leaves the three names as they were. Attempts are
// bounded: a class that rejects every one of them ends with its fixed
// species.
void FormularCompuestoInorganico(const std::string& clase, std::string& formula,
                                 std::string& sistematico, std::string& tradicional,
                                 std::string& stock);

// Table sizes, for the tests.
inline constexpr int kFilasMetales = 31;
inline constexpr int kFilasNoMetales = 13;
inline constexpr int kFilasOxoaniones = 60;
inline constexpr int kFilasAniones = 7;
inline constexpr int kFilasElementos = 67;
inline constexpr int kFilasHidruros = 7;

// The states of a metal row (second 0 when it has one) and of a non-metal row.
int EstadoMetal(int fila, int cual);
int EstadoNoMetal(int fila, int cual);
int EstadosNoMetal(int fila);

}  // namespace fin
