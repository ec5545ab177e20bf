#pragma once
// Inorganic nomenclature. ANEU_QUIM_FIN describes the twenty list types to
// the catalogue and writes no statement, so every problem of the topic is
// made by its English module ATEM_QUIM_FIN, whose type numbers match:
// odd types ask for the formulas of named species, even types for the names
// of formulas, two types per family of species.

#include <string>
#include <vector>

#include "core/modules/generator_module.h"

namespace fin {

// The largest item count a type makes: 26, 20 for types 15 and 16, and 18
// for the hydrides of types 13 and 14 (no more of them exist as substances:
// twelve saline or polymeric metal hydrides and six non-metal hydrides).
int MaximoApartados(int tipo);

// The shown names of a species: the distinct ones of its systematic, Stock
// and traditional names, the systematic first, joined by ",  ". With
// `tresNombres` false only two are shown; with `limite` the traditional
// name is left out once the text before it has 60 characters.
std::string NombresMostrados(const std::string& sistematico, const std::string& tradicional,
                             const std::string& stock, bool tresNombres, bool limite);

}  // namespace fin

// The topic module (catalogue descriptors) and its English module (the
// exercise generators).
const ModuloGenerador& ModuloFIN();
const ModuloGenerador& ModuloRespaldoFIN();
