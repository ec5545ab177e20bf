#pragma once
// ANEU_QUIM_EAT: atomic and molecular structure, thirteen problem types,
// five of them hosted from the shared science generators. Each type routine
// takes no arguments and works on the shared block Generador(): in
// catalogue mode it fills the catalogue fields, otherwise it writes
// Enunciado and Solucion.

#include <string>

#include "core/modules/generator_module.h"

namespace eat {

// Type 1: quantum numbers and orbitals (4 forms by NumVariante).
void ProblemaNumerosCuanticos();
// Type 2: photoelectric effect (shared generator).
void TipoFotoelectrico();
// Type 3: hydrogen spectrum (shared generator).
void TipoEspectroHidrogeno();
// Type 4: electron configuration, period and group of a drawn element.
void ProblemaConfiguracionElectronica();
// Type 5: Lewis structure, VSEPR geometry and polarity of 2 to 8 molecules.
void ListaLewisVSEPR();
// Type 6: nuclear reactions to complete (shared generator).
void TipoReaccionesNucleares();
// Type 7: composition of atoms and monatomic ions, a table to complete.
void TipoComposicionIones();
// Type 8: periodic properties of three main-group elements.
void ProblemaPropiedadesPeriodicas();
// Type 9: mass defect and binding energy (shared generator).
void TipoEnergiaEnlace();
// Type 10: radioactive decay (shared generator).
void TipoDesintegracion();
// Type 11: average atomic mass and isotope abundances (27 elements).
void ProblemaMasaAtomicaMedia();
// Type 12: composition of neutral atoms, a table to complete.
void TipoComposicionAtomos();
// Type 13: Lewis structures of 2 to 26 molecules.
void ListaEstructurasLewis();

// The ground-state electron configuration of element z (1 to 100) in
// markup: the noble-gas core, then the subshells by shell ("[Ar]  3&+Id&-I^ ^6
// 4&+Is&-I^ ^2  " for iron). The subshells are filled in the (n + l) order,
// and the elements whose real ground state differs from that order (Cr, Cu,
// Nb, Mo, Ru, Rh, Pd, Ag, Pt, Au and some f-block elements) are written as
// they are. The out values follow the filling order: the period, and l and
// the electron count of the last subshell filled (so the count of s and d
// electrons gives the group also for the exceptions).
std::string ConfiguracionElectronica(double numeroAtomico, int& periodo, int& ultimoL,
                                     int& ultimosElectrones);

// The group (1 to 18) of element z, from the filling order.
int GrupoElemento(int z);

}  // namespace eat

// The module: its name and its type routines, in type order.
const ModuloGenerador& ModuloEAT();
