#pragma once
// ANEU_QUIM_EGA: gas-phase chemical equilibrium, four problem types on
// topic 810. Each type routine takes no arguments and works on the shared
// block Generador(): in catalogue mode it fills the catalogue fields,
// otherwise it writes Enunciado and Solucion for the form that NumVariante
// picks.

#include "core/modules/generator_module.h"

namespace ega {

// Type 1: Kc and Kp expressions, Kc <=> Kp, Kc or Kp from an equilibrium
// mixture (6 forms).
void ProblemaConstanteEquilibrio();
// Type 2: Le Chatelier's principle (5 forms).
void ProblemaLeChatelier();
// Type 3: the equilibrium from initial amounts and one equilibrium datum (5 forms).
void ProblemaEquilibrioMolesIniciales();
// Type 4: the equilibrium from initial amounts and the constant (5 forms).
void ProblemaEquilibrioDesdeConstante();

}  // namespace ega

// The module: its name and its type routines, in type order.
const ModuloGenerador& ModuloEGA();
