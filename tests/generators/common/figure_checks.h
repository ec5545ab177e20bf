#pragma once
// The figures rule checked on printed problems: each answer must carry the
// significant figures that the data it is worked from, as printed, allow
// (products and quotients the fewest figures, sums and differences the
// fewest decimals, a natural logarithm as many decimals as its argument
// has figures; a power, root or exponential those of its argument), no
// more and no fewer. The figures of a printed number are read with the
// program's one rule (core/modules/significant_figures.h).

#include <string>
#include <vector>

#include "tests/generators/support/generator_test_support.h"

namespace comun_test {

// A quantity a pupil works out from printed data: its value and the
// figures the data allow it (kExacto for an exact number).
struct Cifrada {
  double valor = 0;
  int cifras = 0;
};
inline constexpr int kExacto = 1000;

// A printed datum, an exact number and the operations of a working.
Cifrada Dada(const std::string& impreso);
Cifrada Exacto(double x);
Cifrada operator*(Cifrada a, Cifrada b);
Cifrada operator/(Cifrada a, Cifrada b);
Cifrada operator+(Cifrada a, Cifrada b);
Cifrada operator-(Cifrada a, Cifrada b);
Cifrada LogNatural(Cifrada a);
// A power, root or exponential of a, of value `valor`.
Cifrada FuncionDe(Cifrada a, double valor);

// Why the printed answer does not carry the figures of `esperada`; empty
// when it does.
std::string FalloDeCifras(const std::string& respuesta, Cifrada esperada);

// The answers of a problem of the shared generators (the developer module's
// type numbers) whose figures break the rule; empty for a type whose
// answers are exact or four-figure conversions.
std::vector<std::string> FallosDeCifras(int tipo, int variante, const generator_test::Problema& p);

}  // namespace comun_test
