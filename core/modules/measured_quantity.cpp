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

// 0 known to `decimales` decimals ("0&.00", "0").
std::string Cero(int decimales) {
  return decimales > 0 ? "0&." + std::string(static_cast<size_t>(decimales), '0') : "0";
}

// x rounded to `decimales` decimals as the rule rounds a printed number:
// its size, a half away from zero (-0.095 to the hundredths is -0.10).
double RedondeadoA(double x, int decimales) {
  const double r = RedondearPotencia(std::fabs(x), -decimales - 1.0);
  return x < 0 ? -r : r;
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

Medida Tabulada(Tabulado t) {
  if (t.valor() == 0 && t.decimales() == 0) return Exacta(0);
  return {t.valor(), CifrasDe(FormatoTabulado(t))};
}

Medida ConocidaA(double x, int decimales) {
  return {x, CifrasConDecimales(x, decimales), decimales};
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
  if (a.decimales != kPorCifras) return a.decimales;
  return a.cifras - 1 - Orden(a.valor);
}

namespace {

// x, a sum or difference of terms known to `decimales` decimals.
Medida Suma(double x, int decimales) {
  if (decimales >= kCifrasExactas) return Exacta(x);
  return ConocidaA(x, decimales);
}

}  // namespace

Medida operator+(Medida a, Medida b) {
  return Suma(a.valor + b.valor, std::min(Decimales(a), Decimales(b)));
}

Medida operator-(Medida a, Medida b) {
  return Suma(a.valor - b.valor, std::min(Decimales(a), Decimales(b)));
}

Medida Diferencia(Medida a, Medida b) {
  const Medida d = a - b;
  if (d.cifras < kCifrasExactas && RedondeadoA(d.valor, std::min(Decimales(a), Decimales(b))) == 0)
    return {d.valor, 0};
  return d;
}

Medida Ln(Medida a) {
  const double ln = std::log(a.valor);
  if (a.cifras >= kCifrasExactas) return Exacta(ln);
  return ConocidaA(ln, a.cifras);
}

Medida Funcion(Medida a, double valor) {
  return {valor, a.cifras};
}

std::string EscribirMedida(Medida a) {
  const int cifras = std::clamp(a.cifras, 1, 15);
  if (a.decimales != kPorCifras && a.cifras < kCifrasExactas) {
    // Rounded where the sum is known to; its figures are counted on the
    // rounded value (CifrasConDecimales).
    // A sum that rounds to nothing is a zero known to those decimals.
    const double r = RedondeadoA(a.valor, a.decimales);
    if (r == 0) return Cero(a.decimales);
    return FormatoDato(r, cifras);
  }
  return FormatoDato(a.valor, cifras);
}
