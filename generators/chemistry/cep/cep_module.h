#pragma once
// ANEU_QUIM_CEP: solubility equilibria of sparingly soluble salts and
// chemical kinetics, five problem types. Each type routine takes no
// arguments and works on the shared block Generador(): in catalogue mode it
// fills the catalogue fields, otherwise it writes Enunciado and Solucion for
// the form that NumVariante picks.

#include "core/modules/generator_module.h"

namespace cep {

// Type 1: solubility in pure water, Ksp, saturated volume or mass, ion
// concentrations, pH of a saturated hydroxide (7 forms).
void ProblemaSolubilidad();
// Type 2: solubility with a common ion, or of a hydroxide at a given pH (4 forms).
void ProblemaIonComun();
// Type 3: a given rate law, or the rates of the species of a reaction (3 forms).
void ProblemaVelocidadReaccion();
// Type 4: orders, rate law and rate constant from initial rates (6 forms).
void ProblemaVelocidadesIniciales();
// Type 5: rate constants at several temperatures and the activation energy (3 forms).
void ProblemaArrhenius();

}  // namespace cep

// The module: its name and its type routines, in type order.
const ModuloGenerador& ModuloCEP();
