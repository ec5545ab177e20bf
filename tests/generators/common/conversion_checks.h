#pragma once
// Checks of the unit-conversion lists, shared by every soak that runs them:
// each answer recomputed from the statement's item with exact unit factors.

#include <string>

#include "tests/generators/support/generator_test_support.h"

namespace comun_test {

// Compound lists (sums of quantities to express in one unit): every item's
// sum, in the target unit, against the answer.
void ComprobarCompuesta(const generator_test::Problema& p, const std::string& donde);

// Fill-in lists (temperatures, or imperial and metric units): the answer is
// the statement's item with its blank filled in, recomputed from the exact
// factors; no item repeats.
void ComprobarHuecos(const generator_test::Problema& p, bool temperatura, const std::string& donde);

}  // namespace comun_test
