#pragma once
// The figures a sheet's answers carry, read back from the printed text:
// the numbers as printed (their figures and decimals are in their digits),
// and the checks of the one rule: an answer worked out by products and
// quotients has the figures of its least precise datum, one worked out by
// sums and differences the decimals of its coarsest term.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace generator_test {

// The markup number printed at `pos` ("0&.1003", "-272&.0", "1&.5&E-3"),
// as text; empty when no number starts there.
std::string TextoNumeroEn(const std::string& texto, size_t pos);

// The printed number right after the first `ancla` at or after `desde`
// (blanks skipped), as text; empty when there is none.
std::string TextoNumeroTras(const std::string& texto, const std::string& ancla, size_t desde = 0);

// The printed number right before the first `unidad` at or after `desde`,
// as text; empty when there is none.
std::string TextoNumeroAntesDe(const std::string& texto, const std::string& unidad,
                               size_t desde = 0);

// The decimals a value of `cifras` significant figures is known to
// (negative from the tens up): 2.479 with four figures, 3; 1250 with three, -1.
int DecimalesDeValor(double valor, int cifras);

// The figures of a value known to `decimales` decimals: 971.4 to 0, 3.
int CifrasDeValor(double valor, int decimales);

// `respuesta`, a printed answer worked out by products and quotients,
// shows exactly the figures of the least precise of `cifrasDatos` (the
// figures of the data it comes from; 0 or less for an exact number).
::testing::AssertionResult ConCifrasDe(const std::string& respuesta,
                                       std::initializer_list<int> cifrasDatos);

// `respuesta`, worked out by sums and differences, shows exactly the
// decimals of the coarsest of `decimalesDatos`.
::testing::AssertionResult ConDecimalesDe(const std::string& respuesta,
                                          const std::vector<int>& decimalesDatos);

}  // namespace generator_test
