#pragma once
// ANEU_QUIM_DIS: solutions, gases, formula units and unit conversions, 21
// problem types. Each type routine takes no arguments and works on the
// shared block Generador(): in catalogue mode it fills the catalogue fields,
// otherwise it writes Enunciado and Solucion for the form that NumVariante
// picks. Types 11 to 21 host the shared unit-conversion lists.

#include "core/modules/generator_module.h"

namespace dis {

// Type 1: percentage by mass, grams per litre, masses, volume and density (7 forms).
void ProblemaConcentracionMasica();
// Type 2: molarity, molality, mole fraction and purity of an acid or a base (9 forms).
void ProblemaConcentracionMolar();
// Type 3: dilution of a commercial concentrated solution (5 forms).
void ProblemaDilucionMezcla();
// Type 4: combined gas law and its special cases (4 forms).
void ProblemaLeyesGases();
// Type 5: boiling-point elevation and freezing-point depression (8 forms).
void ProblemaCrioscopiaEbulloscopia();
// Type 6: mass, amount, molecules and oxygen atoms of compounds (list).
void EjercicioMasaMolesParticulas();
// Type 7: percentage composition of compounds (list).
void EjercicioComposicionCentesimal();
// Type 8: empirical and molecular formulas (6 forms, spread over the
// problems of the type in one collection).
void ProblemaFormulaEmpirica();
// Type 9: the ideal-gas equation, molar mass, density, mixtures (10 forms).
void ProblemaGasIdeal();
// Type 10: osmotic pressure and vapour-pressure lowering (4 forms).
void ProblemaPresionOsmotica();
// Types 11 to 21: unit-conversion lists.
void EjercicioUnidadesMasa();
void EjercicioUnidadesLongitud();
void EjercicioUnidadesSuperficie();
void EjercicioUnidadesSuperficieAgraria();
void EjercicioUnidadesVolumen();
void EjercicioUnidadesCapacidad();
void EjercicioUnidadesVolumenCapacidad();
void EjercicioUnidadesTemperaturaCF();
void EjercicioUnidadesTemperatura();
void EjercicioUnidadesLongitudAnglosajona();
void EjercicioUnidadesMasaAnglosajona();

// The form (1 .. 6) of an empirical-formula problem: from NumVariante for
// a lone problem, spread over the problems of the type when the collection
// holds several (opcionA of them, this one the opcionB-th).
int FormaFormulaEmpirica(int numVariante, double opcionA, double opcionB);

}  // namespace dis

// The module: its name and its type routines, in type order.
const ModuloGenerador& ModuloDIS();
