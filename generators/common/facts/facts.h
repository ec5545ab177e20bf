#pragma once
// The shared chemical facts that every chemistry generator consults, so
// that a sheet holds only substances that exist, ions that exist free,
// compounds in the state the problem puts them, and reactions that occur:
//
//   elements.h       symbols, groups, Pauling electronegativities
//   formula.h        formulas and equations read back from markup or text
//   ions.h           oxidation states of the metals (in solids, in water),
//                    free monatomic ions, the anions and their acids
//   compounds.h      which compounds exist, by ions or by formula
//   water.h          solubility, decomposition in water, double displacement
//   redox.h          standard potentials, activity series, oxidising acids
//   bonding.h        ionic, network, molecular; formula units or molecules
//   standards.h      the primary standards of acid-base titrations
//   organic_facts.h  the smallest rings that hold a triple bond or an allene
//
// Every table names the handbook it comes from; all functions are pure.
//
// How a generator uses them: it draws as its Part fixes (same draws, same
// order), asks the facts about what it has composed, and when the answer
// is not the one the problem needs it draws again within the loop bound it
// already has; when the bound runs out it takes a fixed row known to be
// valid (or gives the module's error statement), never one the facts
// reject:
//
//   Fila fila = kFilaValida;  // kept when the bound runs out
//   for (int intento = 0; intento < kMaxIntentos; ++intento) {
//     const Fila f = SortearFila();
//     if (comun::quimica::ConsultarCompuesto(f.metal, f.estado, f.anion).Existe()) {
//       fila = f;
//       break;
//     }
//   }
//
// Existe is the only answer that lets a substance be weighed or named as a
// compound; EnDisolucion suits a problem set in aqueous solution;
// Inestable suits at most a molecule whose shape is asked; NoExiste and
// Desconocida (the tables say nothing) are drawn again. A module's soak
// asks the same functions of every formula it prints (ConsultarFormula,
// ComportamientoEnAguaFormula, ReaccionMetalAcido, Oxida, EnlaceCompuesto),
// beside the handbook data written into the test itself.

#include "generators/common/facts/bonding.h"
#include "generators/common/facts/compounds.h"
#include "generators/common/facts/elements.h"
#include "generators/common/facts/existence.h"
#include "generators/common/facts/formula.h"
#include "generators/common/facts/ions.h"
#include "generators/common/facts/organic_facts.h"
#include "generators/common/facts/redox.h"
#include "generators/common/facts/standards.h"
#include "generators/common/facts/water.h"
