#pragma once
// ANEU_QUIM_EAB: acid-base equilibria, eight problem types. Each type
// routine takes no arguments and works on the shared block Generador(): in
// catalogue mode it fills the catalogue fields, otherwise it writes
// Enunciado and Solucion for the form that NumVariante picks (the three
// lists draw their items from the random stream alone).

#include <cstddef>

#include "core/modules/generator_module.h"

namespace eab {

// Type 1: strong acids and bases: pH, concentration, mass or volume, and
// mixtures of two solutions (11 forms).
void ProblemaAcidosBasesFuertes();
// Type 2: weak acids and bases: two of pH, degree of dissociation,
// constant and concentration from the other two (18 forms).
void ProblemaAcidosBasesDebiles();
// Type 3: hydrolysis of a salt with one weak ion (8 forms).
void ProblemaHidrolisis();
// Type 4: buffer solutions, and what an added strong acid or base does to
// them (6 forms).
void ProblemaReguladoras();
// Type 5: list of species to classify as Brønsted acids, bases or amphoteric.
void ListaEspeciesBronsted();
// Type 6: list of salts whose solutions are acidic, basic or neutral.
void ListaSalesAcidasBasicas();
// Type 7: list of acid-base equilibria with one species to supply.
void ListaReaccionesAcidoBase();
// Type 8: acid-base titrations (11 forms).
void ProblemaValoracion();

// Type 7's test of two rows of the conjugate pairs table (from 1): whether
// they can make one item, worked out, and as the type asks it (kept once
// worked out).
bool ParesCompatibles(size_t i, size_t j);
bool ParesCompatiblesGuardado(size_t i, size_t j);

}  // namespace eab

// The module: its name and its type routines, in type order.
const ModuloGenerador& ModuloEAB();
