#include "generators/chemistry/ega/equilibrium_solver.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ega {
namespace {

constexpr double kSinLimite = 9e+299;          // "no bound yet" in the minimum searches
constexpr double kExtensionSinReactivo = 200;  // extent bound when nothing is consumed
constexpr double kTolerancia = 1e-4;           // relative, on the quotient
constexpr int kMaxPasadas = 300;
constexpr int kMaxPuntosPasada = 1000;  // a pass scans about 100 points at most
constexpr int kPasosBiseccion = 64;     // halvings enough for a double's precision

using Lista = std::array<double, 4>;

// The mass-action quotient at extent x; a reactant used up makes it
// infinite (the constant is always met before that point).
double Cociente(const Lista& nu, const Lista& c, double x) {
  double q = 1;
  for (size_t i = 0; i < 4; ++i) {
    if (nu[i] == 0) continue;
    const double cantidad = c[i] + nu[i] * x;
    if (nu[i] < 0 && cantidad <= 0) return std::numeric_limits<double>::infinity();
    q *= std::pow(std::max(cantidad, 0.0), nu[i]);
  }
  return q;
}

bool LadoCompleto(const Lista& nu, const Lista& c, int signo) {
  for (size_t i = 0; i < 4; ++i) {
    if (nu[i] * signo > 0 && c[i] == 0) return false;
  }
  return true;
}

// Takes the products back to the reactants until the first product is used
// up: the search then only has to run forwards from there.
void RetrocederHastaProductos(const Lista& nu, Lista& c) {
  double m = kSinLimite;
  for (size_t i = 0; i < 4; ++i) {
    if (nu[i] > 0) m = std::min(m, c[i] / nu[i]);
  }
  if (m == kSinLimite) return;  // nothing on the product side
  for (size_t i = 0; i < 4; ++i) {
    if (nu[i] < 0) c[i] += -nu[i] * m;
  }
  for (size_t i = 0; i < 4; ++i) {
    if (nu[i] <= 0) continue;
    // The limiting product comes out as an exact 0, not as a rounding remainder.
    if (std::fabs(c[i] - m * nu[i]) / c[i] < 1e-6) {
      c[i] = 0;
    } else {
      c[i] -= nu[i] * m;
    }
  }
}

double ExtensionMaxima(const Lista& nu, const Lista& c) {
  double xmax = kSinLimite;
  for (size_t i = 0; i < 4; ++i) {
    if (nu[i] < 0) xmax = std::min(xmax, c[i] / -nu[i]);
  }
  return xmax == kSinLimite ? kExtensionSinReactivo : xmax;
}

}  // namespace

ResultadoEquilibrio ResolverEquilibrio(double keq, const Lista& coef, const Lista& inicial) {
  ResultadoEquilibrio r;
  if (!(keq > 0) || !std::isfinite(keq)) return r;
  r.Estado = EstadoEquilibrio::FaltanCantidades;
  for (double c : inicial) {
    if (!(c >= 0) || !std::isfinite(c)) return r;
  }

  // A constant above 1 is handled in the reverse direction, where it is
  // below 1 and the quotient rises steeply enough to scan.
  Lista nu = coef;
  Lista c = inicial;
  double kw = keq;
  if (keq > 1) {
    kw = 1 / keq;
    for (double& v : nu) v = -v;
  }
  const bool reactivos = LadoCompleto(nu, c, -1);
  const bool productos = LadoCompleto(nu, c, +1);
  if (!reactivos && !productos) return r;
  if (productos) RetrocederHastaProductos(nu, c);

  // The quotient grows with the extent: look for the first extent at which
  // it reaches the constant, on a grid ten times finer in every pass.
  const double xmax = ExtensionMaxima(nu, c);
  double h = xmax / 100, lo = 0, hi = xmax;
  double x = 0, q = Cociente(nu, c, 0);
  bool convergido = false;
  for (int pasada = 0; pasada < kMaxPasadas && !convergido; ++pasada) {
    if (!(h > 0) || lo + h == lo) break;  // the grid is finer than the numbers
    bool alcanzado = false;
    for (int k = 1; k <= kMaxPuntosPasada; ++k) {
      const double xk = lo + k * h;
      if (xk > hi - h / 100) break;
      x = xk;
      q = Cociente(nu, c, x);
      if (q >= kw) {
        alcanzado = true;
        break;
      }
    }
    if (alcanzado) {
      lo = std::max(0.0, x - 2 * h);
      hi = std::min(xmax, x + h / 2);
      h /= 10;
    } else {
      h /= 10;
      hi = xmax;
      lo = std::max(0.0, xmax - 10 * h);
    }
    convergido = std::isfinite(q) && std::fabs(q - kw) / kw < kTolerancia;
  }
  if (!convergido) {
    r.Estado = EstadoEquilibrio::SinConvergencia;
    return r;
  }
  // The scan stops within a part in ten thousand of the constant, which
  // may move the fourth figure of an amount; the quotient grows with the
  // extent, so the last bracket closes on the extent to the precision of a
  // double (false position, a stalled end's value halved, which closes in
  // a few steps where halving takes fifty), and the answers printed from
  // it are rounded only once.
  double abajo = x, arriba = x, fAbajo = 0, fArriba = 0;
  bool acotada = false;
  for (double d = std::max(h, xmax * 1e-12); d <= 2 * xmax && !acotada; d *= 2) {
    abajo = std::max(0.0, x - d);
    arriba = std::min(xmax, x + d);
    fAbajo = Cociente(nu, c, abajo) / kw - 1;
    fArriba = Cociente(nu, c, arriba) / kw - 1;
    acotada = fAbajo <= 0 && fArriba >= 0;
  }
  int lado = 0;  // the end kept last time: -1 the lower, +1 the upper
  for (int paso = 0; acotada && paso < kPasosBiseccion; ++paso) {
    double medio = std::isfinite(fArriba) && fArriba != fAbajo
                       ? abajo - fAbajo * (arriba - abajo) / (fArriba - fAbajo)
                       : (abajo + arriba) / 2;
    if (!(medio > abajo && medio < arriba)) medio = (abajo + arriba) / 2;
    if (medio <= abajo || medio >= arriba) break;
    const double f = Cociente(nu, c, medio) / kw - 1;
    if (f == 0) {
      abajo = arriba = medio;
      break;
    }
    if (f < 0) {
      abajo = medio;
      fAbajo = f;
      if (lado == -1) fArriba /= 2;
      lado = -1;
    } else {
      arriba = medio;
      fArriba = f;
      if (lado == 1) fAbajo /= 2;
      lado = 1;
    }
    if (arriba - abajo <= 4 * std::numeric_limits<double>::epsilon() * std::fabs(arriba)) break;
  }
  if (acotada) x = (abajo + arriba) / 2;
  for (size_t i = 0; i < 4; ++i) {
    r.Conc[i] = c[i] + nu[i] * x;
    if (!(r.Conc[i] >= 0) || !std::isfinite(r.Conc[i])) {
      r.Estado = EstadoEquilibrio::SinConvergencia;
      return r;
    }
  }
  r.Estado = EstadoEquilibrio::Resuelto;
  return r;
}

}  // namespace ega
