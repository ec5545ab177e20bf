#pragma once
// ANEU_QUIM_ETQ: stoichiometry, six problem types on topic 780. Each type
// routine takes no arguments and works on the shared block Generador(): in
// catalogue mode it fills the catalogue fields, otherwise it writes
// Enunciado and Solucion.

#include "core/modules/generator_module.h"

namespace etq {

// Type 1: masses, amounts and gas or solution volumes from one given
// quantity (12 forms, four of them also asked the other way round).
void ProblemaEstequiometriaCompleto();
// Type 2: impure samples and reactions of less than full yield.
void ProblemaPurezaRendimiento();
// Type 3: the limiting reagent.
void ProblemaReactivoLimitante();
// Type 4: a double-displacement reaction between two ionic compounds.
void ProblemaDobleDesplazamiento();
// Type 4's test of a drawn pair, by rows of its 16 cations and 16 anions
// (from 0): the compounds AX and BY react in water to AY and BX as the
// shared facts see it. The type asks the kept answer, which asks the facts
// once per pair.
bool DobleDesplazamientoAdmitido(int a, int x, int b, int y);
bool DobleDesplazamientoAdmitidoGuardado(int a, int x, int b, int y);
// Type 5: a lettered list of equations to balance.
void ListaAjusteReacciones();
// Type 6: type 1 restricted to a given mass or amount of the first reactant.
void ProblemaEstequiometriaBasico();

// Types 1 and 6: `soloBasico` keeps to the forms of type 6.
void ProblemaEstequiometria(bool soloBasico);

// What the last numeric problem of types 1, 2, 3 and 6 drew: the reaction
// row, the form, and the species its questions are about. The module's
// tests read the numbers off the printed sheet and need only to know which
// species each of them belongs to.
struct SorteoEtq {
  int Fila = 0;                        // row of the reaction table, 1 .. 25
  int Variante = 0;                    // form, 1 .. 12 (type 1), 1 .. 8 (type 2), 1 .. 4 (type 3)
  bool Inversa = false;                // type 1: the mass of a product to obtain is given
  bool RendimientoPreguntado = false;  // type 2
  int K1 = 0, K2 = 0;                  // products asked for (types 1, 2); type 3: K1 only
  int Limitante = 0;                   // type 3: slot 1 or 2
};
const SorteoEtq& UltimoSorteo();

}  // namespace etq

// The module: its name and its type routines, in type order.
const ModuloGenerador& ModuloETQ();
