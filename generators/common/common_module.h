#pragma once
// The shared generators as a module of their own for the developer tools:
// `qcdev generate DEV_COMUN_MAT_FIS_QUI CODE` runs one of them alone, each
// type standing in for the host type that calls it in a topic module (it
// sets MaxApartados as that host does). The catalogue and the wizard never
// show this module: the program itself does not register it.

#include "core/modules/generator_module.h"

inline constexpr const char* kModuloComun = "DEV_COMUN_MAT_FIS_QUI";

// Types 1-7 the metric lists (mass, length, area, land area, volume,
// capacity, volume and capacity), 8 and 9 temperatures (Celsius and
// Fahrenheit only; all three scales), 10 and 11 imperial lengths and
// masses, 12 nuclear reactions, 13 radioactive decay, 14 photoelectric
// effect, 15 binding energy, 16 hydrogen spectrum, 17 calorimetry.
const ModuloGenerador& ModuloComun();

// The dispatch of the developer module: decodes the code, empties the
// outputs, reseeds the random stream and runs the type (a type outside the
// table gets the no-routine statement).
std::string GenerarProblemaComun(const std::string& codigo, std::string& enunciado,
                                 std::string& solucion, bool catalogo);
