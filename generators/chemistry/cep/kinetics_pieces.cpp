/*
 * Builds the text pieces shared by the rate-law problems: drawn rate constants and concentrations,
 * the unit of k for an overall order, the concentration part of a rate law, the labelled orders
 * and a model reaction.
 */
#include "generators/chemistry/cep/kinetics_pieces.h"

#include <cstdlib>

#include "core/modules/generator_services.h"
#include "generators/chemistry/cep/cep_text.h"

namespace cep {

double SortearConstanteVelocidad() {
  double k = Aleatorio(15, 90, 5, 1) / 10;
  for (int i = 0; i < 4; ++i) {
    if (RndMayorQue(0.5)) k *= 10;
  }
  return k;
}

double SortearConcentracion() {
  return Aleatorio(2, 90, 1, 1) / 100;
}

std::string UnidadConstante(int p) {
  std::string u = "& ";
  // The mol power is 1-p and the L power p-1; for p = 3 this gives "& mol^-^2·L^2·s^-^1", and for
  // p = 1 both parts drop, leaving "& s^-^1".
  if (1 - p != 0) u += "mol^-^" + std::to_string(std::abs(1 - p)) + "·";
  if (p - 1 != 0) {
    u += "L";
    if (p - 1 > 1) u += "^" + std::to_string(p - 1);
    if (p - 1 < 0) u += "^-^" + std::to_string(std::abs(p - 1));
    u += "·";
  }
  return u + "s^-^1";
}

std::string LeyVelocidad(int m, int n) {
  std::string ley;
  if (m != 0) {
    ley += "[A]";
    if (m > 1) ley += "^" + FormatoNumero(m);
  }
  // The dot goes only between two present factors, so m = 0, n = 1 gives just "[B]".
  if (m != 0 && n != 0) ley += "·";
  if (n != 0) {
    ley += "[B]";
    if (n > 1) ley += "^" + FormatoNumero(n);
  }
  return ley;
}

std::string RespuestaOrdenes(int m, int n) {
  return RellenarMarcadores(
      T("Cinet_Ordenes_sol"),
      {{"%M%", FormatoNumero(m)}, {"%N%", FormatoNumero(n)}, {"%P%", FormatoNumero(m + n)}});
}

const char* ReaccionModelo(int variante) {
  static const char* const kReacciones[4] = {"A  +  B  &ars  C", "A  +  2B  &ars  C  +  D",
                                             "2A  +  B  &ars  3C  +  D",
                                             "A  +  3B  &ars  C  +  2D"};
  // Any variant outside 0 .. 3 falls back to row 0 instead of reading past the array.
  return kReacciones[variante < 0 || variante > 3 ? 0 : variante];
}

}  // namespace cep
