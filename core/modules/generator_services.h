#pragma once
// Number, text and random services of the problem generators. Numbers come
// out as markup fragments: "&." is the decimal sign and "&E" the power of
// ten, both drawn according to the notation settings.

#include <string>
#include <string_view>

// x rounded at the power of ten e + 1: e = 0 rounds to tens, e = -1 to whole
// numbers, e = -3 to hundredths; a half goes away from zero, a half of the
// decimal x stands for (2.135 to hundredths is 2.14 and -2.135 is -2.14,
// though their doubles lie a hair nearer zero). 0 on a numeric failure.
double RedondearPotencia(double x, double e);

// The number in markup form: "0&.5", "-0&.25", "1&.5&E-5", "1&E+20".
std::string FormatoNumero(double x);

// x with `cifras` significant figures: plain between 0.01 and 100000 (no
// zeros added), else mantissa and power of ten ("1&.23&E6", "1&.00&E7").
std::string FormatoCientifico(double x, double cifras);

// x with `cifras` significant figures, every one of them shown: the zeros
// that make them up written ("8&.400", "0&.02050"), and a power of ten where
// a whole number could not show them, from 10^cifras up and below 0.01
// ("1&.235&E4", "2&.000&E-3").
std::string FormatoCifras(double x, int cifras);

// The reduced fraction numerador/denominador as a "#COC(" fraction, or a
// whole number when the denominator reduces to 1.
std::string FormatoFraccion(double numerador, double denominador);

// Greatest common divisor and least common multiple of whole numbers held
// in doubles (1 for MCD of values above 1E10 or of two zeros).
double MCD(double a, double b);
double MCM(double a, double b);

// The fractional part with the sign of x (0 beyond 1E15).
double ParteDecimal(double x);

// A random value from minimo to maximo on the grid of step `paso` (a
// continuous draw when the step is negligible); with sinCero not 0, never 0.
// 0 when 100000 draws found nothing acceptable.
double Aleatorio(double minimo, double maximo, double paso, double sinCero);

// x, or the whole number it lies within about 5E-8 of.
double AjustarEntero(double x);

// The number (or the number written in `texto`) with its digits grouped in
// threes by narrow blanks ("_ "): "-1_ 234_ 567&.891_ 234".
std::string AgruparMiles(double x, std::string_view texto);

// "a " or "an " (capitalised with mayuscula) for the number as read aloud.
std::string ArticuloIngles(double n, bool mayuscula);

// "de " joined to a word, elided to "d'" before a vowel or an h and a vowel.
std::string PreposicionDe(std::string_view palabra, bool mayuscula);

// The text with its first character in upper case (a shorter text than 2
// characters upper-cased whole).
std::string Capitalizar(std::string_view s);
