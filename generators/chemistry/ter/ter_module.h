#pragma once
// ANEU_QUIM_TER: thermochemistry, seven problem types. Each type routine
// takes no arguments and works on the shared block Generador(): in
// catalogue mode it fills the catalogue fields, otherwise it writes
// Enunciado and Solucion for the form that NumVariante picks.

#include "core/modules/generator_module.h"

namespace ter {

// Type 1: first law, internal energy and enthalpy of a reaction, heat and
// work with their signs (4 forms).
void ProblemaPrimerPrincipio();
// Type 2: reaction enthalpy from formation enthalpies, and combustion
// enthalpies (10 forms).
void ProblemaEntalpiaReaccion();
// Type 3: Hess's law (13 sets of equations).
void ProblemaLeyHess();
// Type 4: reaction enthalpy from average bond energies (12 reactions).
void ProblemaEnergiasEnlace();
// Type 5: Gibbs energy and spontaneity (4 forms).
void ProblemaEnergiaGibbs();
// Type 6: Born-Haber cycles (96 ionic compounds).
void ProblemaBornHaber();
// Type 7: calorimetry, written by the shared calorimetry generator.
void ProblemaCalorimetriaTermo();

// The routine type 7 hands its problems to: the shared calorimetry
// generator, or for tests another one (nullptr: the shared one again).
void UsarCalorimetria(RutinaGenerador rutina);

}  // namespace ter

// The module: its name and its type routines, in type order.
const ModuloGenerador& ModuloTER();
