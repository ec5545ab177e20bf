#pragma once
// Significant figures: the one rule every generator writes its numbers by.
//
// A datum is printed with the figures it is given with, its zeros written
// ("272&.0" kJ, "0&.100" mol/L), so that a student can tell its precision
// from the sheet. An answer carries the figures of the least precise datum
// it is worked out from: products, quotients, powers and roots by their
// significant figures, sums and differences by their decimals, and a
// logarithm (pH, pKa, log K) has as many decimals as its argument has
// figures. Exact numbers (counts, stoichiometric coefficients, defined
// constants such as 1000 mL/L, the standard 25 °C) do not limit an answer:
// the caller leaves them out of the data it names.
//
// Numbers come out as markup fragments, as FormatoNumero writes them: "&."
// is the decimal sign and "&E" the power of ten.

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>

// The figures of a number as printed, in markup ("0&.1003", "-8&.70",
// "2&.50&E-3", "1_ 250&.5") or plain ("38.0", "2.5E-3"): every digit from the
// first non-zero one, trailing zeros included, since a datum is printed to
// the figures it carries ("250" mL is three figures, "0&.0500" three). A
// zero value ("0", "0&.00") counts its written digits. 0 for a text that
// starts with no number. Leading blanks and a sign are skipped; the number
// ends at the first character that is not part of it.
int CifrasDe(std::string_view numero);

// The decimals of a number as printed, for sums and differences: "272&.0"
// is 1, "-125&.65" 2, "38" 0; a power of ten moves them: "2&.5&E-3" is 4,
// "1&.2&E3" -2. 0 for a text that starts with no number.
int DecimalesDe(std::string_view numero);

// The value of a printed number, markup or plain, read as CifrasDe reads
// it ("1&.23&E-5", "-0&.5", "12_ 345", "2.5E-3"): what a student reads off
// the sheet. 0 for a text that starts with no number.
double ValorDe(std::string_view numero);

// The figures of an answer from data of these figures: the fewest of them
// (0 or fewer entries, which name no datum, are skipped). 0 when no datum
// is named.
int CifrasResultado(std::initializer_list<int> cifrasDatos);

// The same, from the data as printed.
int CifrasResultado(std::initializer_list<std::string_view> datosImpresos);

// x with exactly `decimales` decimals, its zeros written ("21&.0",
// "0&.0500"), whatever the C library's locale; no "-0". A half of the last
// place goes away from zero, as FormatoCifras rounds (2.135 to "2&.14",
// -2.135 to "-2&.14"); so do FormatoSuma and FormatoLogaritmo.
std::string FormatoFijo(double x, int decimales);

// x as a datum or answer of `cifras` significant figures, every one of them
// shown (FormatoCifras): "38&.0", "0&.1003", "8&.400", "1&.145&E5".
std::string FormatoDato(double x, int cifras);

// The value FormatoDato(x, cifras) shows, read back exactly (the double
// nearest the decimal printed), without writing the text: answers are
// worked from the data as printed, never from the unrounded draws.
double ValorImpreso(double x, int cifras);

// A product or quotient of the printed data: x written with the figures of
// the least precise of them.
std::string FormatoResultado(double x, std::initializer_list<std::string_view> datosImpresos);

// A sum or difference of the printed data: x rounded to the fewest decimals
// among them, those decimals written ("-272&.0" from "272&.0" and "0").
// Where the data end in whole tens or beyond (a negative count of decimals)
// the answer is written with the figures that rounding leaves.
std::string FormatoSuma(double x, std::initializer_list<std::string_view> datosImpresos);

// A logarithm (pH, pOH, pKa, log K) of a quantity of `cifrasArgumento`
// figures: as many decimals as those figures ("8&.70" for a concentration
// of three figures).
std::string FormatoLogaritmo(double x, int cifrasArgumento);

// A value of a data table with the decimals its source gives it: a
// handbook's -287.0 kJ/mol is known to the tenth and prints "-287&.0", where
// the double -287.0 alone would print "-287". A table writes it as the
// literal -287.0_tab, which keeps the decimals as written; wherever a number
// is worked with, it reads as the double it stands for.
class Tabulado {
 public:
  constexpr Tabulado() = default;
  constexpr Tabulado(double valor, int decimales) : valor_(valor), decimales_(decimales) {}
  // NOLINTNEXTLINE(google-explicit-constructor): a table value is a number
  constexpr operator double() const { return valor_; }
  constexpr double valor() const { return valor_; }
  constexpr int decimales() const { return decimales_; }
  constexpr Tabulado operator-() const { return {-valor_, decimales_}; }

 private:
  double valor_ = 0;
  int decimales_ = 0;
};

// The literal of a table value: its digits as written, a decimal point
// among them ("287.0", "0.0117", "98"). Anything else does not compile.
consteval Tabulado operator""_tab(const char* texto) {
  unsigned long long digitos = 0;
  int decimales = -1;
  for (const char* c = texto; *c != 0; ++c) {
    if (*c == '.' && decimales < 0) {
      decimales = 0;
    } else if (*c >= '0' && *c <= '9' && digitos < 1000000000000000ULL) {
      digitos = digitos * 10 + static_cast<unsigned long long>(*c - '0');
      if (decimales >= 0) ++decimales;
    } else {
      throw std::logic_error("a table value is written with its digits and a decimal point");
    }
  }
  if (decimales < 0) decimales = 0;
  // The quotient of two exact doubles is the double nearest the decimal.
  double potencia = 1;
  for (int d = 0; d < decimales; ++d) potencia *= 10;
  return {static_cast<double>(digitos) / potencia, decimales};
}

// The table value as its source writes it, every decimal shown ("-287&.0",
// "37&.40", "0&.0117", "0").
std::string FormatoTabulado(Tabulado t);
