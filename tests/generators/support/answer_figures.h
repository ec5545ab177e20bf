#pragma once
// The one test-side oracle of the figures rule: the figures a sheet's
// answers carry, read back from the printed text (their figures and
// decimals are in their digits, counted here apart from the program's own
// reading), a quantity a pupil works out from the printed data with the
// figures the rule allows it, and the checks: an answer worked out by
// products and quotients has the figures of its least precise datum, one
// worked out by sums and differences the decimals of its coarsest term, a
// natural logarithm as many decimals as its argument has figures, a power,
// root or exponential the figures of its argument.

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

// The significant figures and the decimals of a printed number, markup or
// plain ("0&.0500" 3 and 4, "1&.20&E-3" 3 and 5, "1_ 250" 4 and 0, "0&.00"
// 2 and 2: a zero is known to the decimals it is written with), and its
// value; 0 for a text that starts with no number.
int CifrasLeidas(const std::string& impreso);
int DecimalesLeidos(const std::string& impreso);
double ValorLeido(const std::string& impreso);

// The figures of an answer from data of these figures: the fewest of them;
// entries of 0 or less (exact numbers) do not limit. 0 when none limits.
int CifrasDeLosDatos(std::initializer_list<int> cifrasDatos);

// A quantity a pupil works out from printed data: its value and the
// figures the data allow it. Exact numbers (counts, coefficients, defined
// constants, 1000 mL in a litre) carry kExacta and never limit; a
// value-initialised one is an exact zero.
inline constexpr int kExacta = 99;
struct Cifrada {
  double valor = 0;
  int cifras = kExacta;
};

// A printed datum (its figures from its text) and an exact number.
Cifrada Dada(const std::string& impreso);
Cifrada Exacto(double x);
Cifrada operator*(Cifrada a, Cifrada b);
Cifrada operator/(Cifrada a, Cifrada b);
// A sum or difference keeps at least one figure.
Cifrada operator+(Cifrada a, Cifrada b);
Cifrada operator-(Cifrada a, Cifrada b);
// a - b for an excess that may be none: no figures at all where it rounds
// to nothing at the decimals of its terms (the acid and base of a mixture
// that neutralise each other exactly leave water, pH 7).
Cifrada Exceso(Cifrada a, Cifrada b);
Cifrada LogNatural(Cifrada a);
// A power, root or exponential of a, of value `valor`.
Cifrada FuncionDe(Cifrada a, double valor);

// Why the printed answer does not carry the figures of `esperada`; empty
// when it does.
std::string FalloDeCifras(const std::string& respuesta, Cifrada esperada);

// The same, and why the printed answer is not the value of `esperada`
// (worked from the data as printed, nothing rounded on the way) rounded
// once, at its last figure; empty when it is.
std::string FalloDeRespuesta(const std::string& respuesta, Cifrada esperada);

// Whether a printed answer shows exactly these figures, or (a logarithm,
// a sum) these decimals.
::testing::AssertionResult TieneCifras(const std::string& respuesta, int cifras);
::testing::AssertionResult TieneDecimales(const std::string& respuesta, int decimales);

// Every printed number that stands right before `unidad` ("0&.100" in
// "0&.100& mol/L"), as text, in order.
std::vector<std::string> TextosNumeroAntesDe(const std::string& texto, const std::string& unidad);

// The decimals a value of `cifras` significant figures is known to
// (negative from the tens up): 2.479 with four figures, 3; 1250 with three, -1.
int DecimalesDeValor(double valor, int cifras);

// The figures of a value known to `decimales` decimals: 971.4 to 0, 3.
int CifrasDeValor(double valor, int decimales);

// `x` rounded at `decimales` decimals as the decimal it stands for, a half
// going up (away from zero): 2.135 to two decimals is 2.14, whatever its
// double.
double Redondeado(double x, int decimales);

// The figures of x known to `decimales` decimals, after rounding there
// (9.96 to one decimal is 10.0, three figures); 0 where nothing is left,
// kExacta for an exact x.
int CifrasHasta(double x, int decimales);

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
