#pragma once
// ANEU_QUIM_RDX: redox, eight problem types. Each type routine takes no
// arguments and works on the shared block Generador(): in catalogue mode it
// fills the catalogue fields, otherwise it writes Enunciado and Solucion for
// the form that NumVariante picks.

#include "core/modules/generator_module.h"

namespace rdx {

// Type 1: oxidation numbers, oxidant and reductant, oxidant solutions and
// redox pairs (5 forms).
void ProblemaNumerosOxidacion();
// Types 2 to 4: lists of equations to balance in acid medium, in basic
// medium and in both.
void ListaRedoxAcido();
void ListaRedoxBasico();
void ListaRedoxAcidoBasico();
// Type 5: stoichiometry of a redox reaction (6 forms).
void ProblemaEstequiometriaRedox();
// Type 6: redox titrations (4 forms).
void ProblemaValoracionRedox();
// Type 7: galvanic cells (3 forms).
void ProblemaPilaGalvanica();
// Type 8: electrolysis and Faraday's laws (11 forms).
void ProblemaElectrolisis();

}  // namespace rdx

// The module: its name and its type routines, in type order.
const ModuloGenerador& ModuloRDX();
