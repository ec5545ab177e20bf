#pragma once
// The constants of the atomic-physics problems (photoelectric effect,
// hydrogen spectrum), each printed one way on every sheet and worked with
// as printed: CODATA 2018 to four significant figures, so that they never
// limit an answer below the figures of the problem's own data.

#include <string>

#include "generators/common/common_helpers.h"

namespace comun {

inline constexpr double kPlanck = 6.626E-34;          // J·s (6.62607015E-34)
inline constexpr double kLuz = 2.998E8;               // m/s (299 792 458)
inline constexpr double kJulioPorEv = 1.602E-19;      // J (1.602176634E-19)
inline constexpr double kMasaElectron = 9.109E-31;    // kg (9.1093837E-31)
inline constexpr double kEnergiaRydberg = 2.180E-18;  // J, hcR: E_n = -this / n²
inline constexpr int kCifrasConstantes = 4;

// A constant as a printed quantity: its value (the constants are held at
// their printed four figures) and those four figures.
inline Medida Constante(double x) {
  return {x, kCifrasConstantes};
}

// The data line's pieces, as markup: "&+Ih&-I = 6&.626&E-34& J·s" and so on.
const std::string& DatoPlanck();
const std::string& DatoLuz();
const std::string& DatoMasaElectron();
const std::string& DatoElectronvoltio();

}  // namespace comun
