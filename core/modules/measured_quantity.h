#pragma once
// A quantity worked out from the printed data of a problem, carrying the
// significant figures the figures rule (significant_figures.h) allows it.
// Every generator works its answers with this one type, so that an answer
// is written with the figures its data allow wherever it is worked out:
// products and quotients take the fewest figures of their factors; sums
// and differences the figures left at the fewest decimals of their terms;
// a natural logarithm as many decimals as its argument has figures; a
// power, root or exponential the figures of its argument. Exact numbers
// (counts, coefficients, defined constants, the data's own conversions
// such as 1000 mL/L) carry kCifrasExactas and never limit.

#include <string>
#include <string_view>

#include "core/modules/significant_figures.h"

inline constexpr int kCifrasExactas = 99;

// The decimals of a quantity that rounds at its figures: a datum, a
// product, a quotient.
inline constexpr int kPorCifras = -999;

// A value-initialised quantity is an exact zero: "nothing of it", which a
// sum can start from. A sum or difference also keeps the decimals it is
// known to, where it rounds: 9.99 known to the tenths is "10&.0", which no
// count of figures of 9.99 writes.
struct Medida {
  double valor = 0;
  int cifras = kCifrasExactas;
  int decimales = kPorCifras;
};

// An exact number.
Medida Exacta(double x);

// A datum as the sheet prints it ("4&.08", "467&.0", "1&.20&E-3"): the
// value a student reads and the figures its text shows.
Medida Leida(std::string_view impreso);

// A table value as the sheet prints it (FormatoTabulado): its value and the
// figures its decimals give it (an exact zero where it is 0 with no
// decimals, as the formation enthalpy of an element).
Medida Tabulada(Tabulado t);

// A sum of data worked out elsewhere, known to `decimales` decimals (a
// reaction's enthalpy from formation enthalpies to the hundredths).
Medida ConocidaA(double x, int decimales);

// A datum x printed with `cifras` figures (FormatoDato): the value that
// text shows (ValorImpreso) and those figures, without writing the text.
Medida MedidaDe(double x, int cifras);

Medida operator*(Medida a, Medida b);
Medida operator/(Medida a, Medida b);

// A sum or difference keeps at least one figure: a difference that rounds
// to nothing at the decimals of its terms is known to those decimals
// ("0&.0" from "12&.3" - "12&.3" carries one figure).
Medida operator+(Medida a, Medida b);
Medida operator-(Medida a, Medida b);

// a - b, where a difference that rounds to nothing at the decimals of its
// terms carries no figures at all (cifras 0). For an excess that may be
// none: the acid left over at the equivalence point of a titration of
// 25.0 mL of 0.100 mol/L acid with 25.0 mL of 0.100 mol/L base is nothing,
// and the pH is that of water, not a number worked from a zero of one
// figure. Any other difference, and every sum, keeps a figure (operator-).
Medida Diferencia(Medida a, Medida b);

// The natural logarithm.
Medida Ln(Medida a);

// f(a) for a power, root or exponential of a, of value `valor`: the
// figures of a.
Medida Funcion(Medida a, double valor);

// The decimals a quantity is known to (negative from the tens up:
// 1250 of three figures is known to -1); kCifrasExactas for an exact one.
// A sum's are those of its coarsest term.
int Decimales(Medida a);

// The quantity written with its figures, zeros shown (FormatoDato); a sum
// or difference rounded at its decimals.
std::string EscribirMedida(Medida a);
