#pragma once
// What the shared science and conversion generators have in common:
// chance decisions, whole-number draws, the item count and letters of a
// list, the answer columns, placeholders, numbers as a statement prints
// them, and the bound on every redraw loop.

#include <string>
#include <string_view>
#include <vector>

namespace comun {

// One fresh random fraction, taken in single precision as the program's
// random fractions are, greater than `umbral`.
bool RndMayorQue(double umbral);

// Aleatorio(minimo, maximo, 1, 1) as a whole number (nearest, halves to even).
int SorteoEntero(int minimo, int maximo);

// The nearest whole number, halves to even.
int Redondo(double x);

// NumVariante as a non-negative remainder of `divisor` (a hand-made code
// could hold a negative seed).
int Resto(long long valor, int divisor);

// The items of a list: NumApartados kept within 2 .. 26, then cut to the
// value of MaxApartados when that is smaller.
int NumeroApartados();

// The letter of item i (1 = "a").
char Letra(int i);

// The column code of item i in three columns at 10, 40 and 70 % of the width.
std::string Columna3(int i);

// The name of an element as a nuclide takes it ("carbon-14"): its
// chemistry text without a remark in brackets, so "carbon (graphite)", the
// name the equilibrium problems give the solid, reads "carbon".
std::string NombreNucleido(std::string_view claveNombre);

// Every occurrence of each placeholder replaced, in the order given.
struct Marcador {
  const char* nombre;
  std::string valor;
};
std::string RellenarMarcadores(std::string texto, const std::vector<Marcador>& marcadores);

// A sentence that ends in a question mark takes no full stop after it.
std::string SinPuntoTrasInterrogacion(const std::string& texto);

// The value of a markup number ("1&.23&E-5", "-0&.5", "12_ 345"); 0 when
// the text does not begin with one.
double ValorMarkup(std::string_view markup);

// x as FormatoCientifico(x, cifras) prints it: the value a student reads.
double ComoImpreso(double x, int cifras);

// Every redraw loop stops after this many attempts and takes a fixed valid
// value: in practice a loop ends within a handful of attempts.
inline constexpr int kMaxIntentos = 1000;

}  // namespace comun
