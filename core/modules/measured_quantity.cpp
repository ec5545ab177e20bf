#include "core/modules/measured_quantity.h"

#include <algorithm>
#include <cmath>

#include "core/modules/generator_services.h"
#include "core/modules/significant_figures.h"

namespace {

// The power of ten of x's first figure (0 for 0).
int Orden(double x) {
  return x == 0 ? 0 : static_cast<int>(std::floor(std::log10(std::fabs(x))));
}

// x rounded to `decimales` decimals as the rule rounds a printed number.
double RedondeadoA(double x, int decimales) {
  return RedondearPotencia(x, -decimales - 1.0);
}

// The figures of x known to `decimales` decimals, as x rounds at them (9.96
// to one decimal is 10.0, three figures); at least one.
int CifrasConDecimales(double x, int decimales) {
  if (decimales >= kCifrasExactas) return kCifrasExactas;
  const double r = RedondeadoA(x, decimales);
  return std::max(1, Orden(r == 0 ? x : r) + 1 + decimales);
}

}  // namespace

Medida Exacta(double x) {
  return {x, kCifrasExactas};
}

Medida Leida(std::string_view impreso) {
  return {ValorDe(impreso), CifrasDe(impreso)};
}

Medida MedidaDe(double x, int cifras) {
  return {ValorImpreso(x, cifras), cifras};
}

Medida operator*(Medida a, Medida b) {
  return {a.valor * b.valor, std::min(a.cifras, b.cifras)};
}

Medida operator/(Medida a, Medida b) {
  return {a.valor / b.valor, std::min(a.cifras, b.cifras)};
}

int Decimales(Medida a) {
  if (a.cifras >= kCifrasExactas) return kCifrasExactas;
  return a.cifras - 1 - Orden(a.valor);
}

Medida operator+(Medida a, Medida b) {
  const double suma = a.valor + b.valor;
  return {suma, CifrasConDecimales(suma, std::min(Decimales(a), Decimales(b)))};
}

Medida operator-(Medida a, Medida b) {
  const double diferencia = a.valor - b.valor;
  return {diferencia, CifrasConDecimales(diferencia, std::min(Decimales(a), Decimales(b)))};
}

Medida Diferencia(Medida a, Medida b) {
  const Medida d = a - b;
  if (d.cifras < kCifrasExactas && RedondeadoA(d.valor, std::min(Decimales(a), Decimales(b))) == 0)
    return {d.valor, 0};
  return d;
}

Medida Ln(Medida a) {
  const double ln = std::log(a.valor);
  return {ln, CifrasConDecimales(ln, a.cifras)};
}

Medida Funcion(Medida a, double valor) {
  return {valor, a.cifras};
}

std::string EscribirMedida(Medida a) {
  return FormatoDato(a.valor, std::clamp(a.cifras, 1, 15));
}
