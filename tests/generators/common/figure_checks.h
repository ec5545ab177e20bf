#pragma once
// The figures rule checked on printed problems: each answer must carry the
// significant figures that the data it is worked from, as printed, allow
// (products and quotients the fewest figures, sums and differences the
// fewest decimals, a natural logarithm as many decimals as its argument
// has figures; a power, root or exponential those of its argument), no
// more and no fewer.

#include <string>
#include <vector>

#include "tests/generators/support/answer_figures.h"
#include "tests/generators/support/generator_test_support.h"

namespace comun_test {

// The quantities a pupil works out from printed data, and the check of a
// printed answer against one (tests/generators/support/answer_figures.h).
using generator_test::Cifrada;
using generator_test::Dada;
using generator_test::Exacto;
using generator_test::FalloDeCifras;
using generator_test::FuncionDe;
using generator_test::LogNatural;

// The answers of a problem of the shared generators (the developer module's
// type numbers) whose figures break the rule; empty for a type whose
// answers are exact or four-figure conversions.
std::vector<std::string> FallosDeCifras(int tipo, int variante, const generator_test::Problema& p);

}  // namespace comun_test
