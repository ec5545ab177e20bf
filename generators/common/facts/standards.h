#pragma once
// Primary standards: the pure, dry solids of known formula, stable in air,
// that a solution of an acid or a base is standardised against by weighing
// them out (D. C. Harris, Quantitative Chemical Analysis, 9th ed.,
// "Primary standards"; Vogel's Textbook of Quantitative Chemical Analysis,
// 5th ed., ch. 10).

#include <span>

namespace comun::quimica {

struct PatronPrimario {
  const char* formula;  // markup: "KHC_8H_4O_4"
  const char* clave;    // the language key of its name
  int hidrogenos;       // H+ it gives up (an acid) or takes up (a base) to the end point
};

// The acids weighed out to standardise a base: potassium hydrogen
// phthalate, oxalic acid dihydrate and sulfamic acid, each titrated to the
// phenolphthalein end point.
std::span<const PatronPrimario> PatronesParaBases();

// The bases weighed out to standardise an acid: anhydrous sodium
// carbonate and borax, each titrated to the methyl orange end point.
// Potassium carbonate, which takes up water from the air, is none.
std::span<const PatronPrimario> PatronesParaAcidos();

}  // namespace comun::quimica
