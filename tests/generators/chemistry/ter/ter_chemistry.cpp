/*
 * Computes a target equation's enthalpy by Hess's law. Each equation becomes a map from species to
 * signed coefficient, and the least-squares normal equations that fit the given equations to the
 * target are solved by Gauss-Jordan elimination. The weights found then scale the given
 * enthalpies. NaN marks a singular system or a best fit that does not reproduce the target.
 */
#include "tests/generators/chemistry/ter/ter_chemistry.h"

#include <cmath>
#include <limits>
#include <map>

namespace ter_test {

namespace {
// Keys join formula and state, so H2O(l) and H2O(g) stay distinct species; a species listed twice
// adds its coefficients.
std::map<std::string, double> Vector(const std::vector<Termino>& terminos) {
  std::map<std::string, double> v;
  for (const Termino& t : terminos) v[t.formula + "(" + t.estado + ")"] += t.coef;
  return v;
}
}  // namespace

double EntalpiaHess(const std::vector<EcuacionDada>& dadas, const std::vector<Termino>& objetivo) {
  // Least squares over the species: (A^T A) x = A^T b, then the residual.
  std::vector<std::map<std::string, double>> a;
  for (const EcuacionDada& d : dadas) a.push_back(Vector(d.terminos));
  const auto b = Vector(objetivo);
  std::map<std::string, bool> especies;
  for (const auto& v : a)
    for (const auto& [e, c] : v) especies[e] = true;
  for (const auto& [e, c] : b) especies[e] = true;
  auto en = [](const std::map<std::string, double>& v, const std::string& e) {
    const auto it = v.find(e);
    return it == v.end() ? 0.0 : it->second;
  };
  const size_t n = a.size();
  // Augmented n x (n+1) matrix: m[i][j] is the dot product of given equations i and j over all
  // species, m[i][n] that of equation i with the target.
  std::vector<std::vector<double>> m(n, std::vector<double>(n + 1, 0));
  for (size_t i = 0; i < n; ++i) {
    for (const auto& [e, _] : especies) {
      for (size_t j = 0; j < n; ++j) m[i][j] += en(a[i], e) * en(a[j], e);
      m[i][n] += en(a[i], e) * en(b, e);
    }
  }
  for (size_t c = 0; c < n; ++c) {  // Gauss-Jordan with partial pivoting
    size_t p = c;
    for (size_t r = c + 1; r < n; ++r)
      if (std::abs(m[r][c]) > std::abs(m[p][c])) p = r;
    std::swap(m[c], m[p]);
    // A near-zero pivot means the given equations are linearly dependent, so no unique weights
    // exist.
    if (std::abs(m[c][c]) < 1e-12) return std::numeric_limits<double>::quiet_NaN();
    for (size_t r = 0; r < n; ++r) {
      if (r == c) continue;
      const double f = m[r][c] / m[c][c];
      for (size_t k = c; k <= n; ++k) m[r][k] -= f * m[c][k];
    }
  }
  double entalpia = 0;
  std::map<std::string, double> suma;
  for (size_t i = 0; i < n; ++i) {
    // Elimination leaves the matrix diagonal, so each weight is one division: one given equation
    // with the target doubled gives x = 2.
    const double x = m[i][n] / m[i][i];
    entalpia += x * dadas[i].entalpia;
    for (const auto& [e, c] : a[i]) suma[e] += x * c;
  }
  // Least squares always returns a best fit, so this check rejects a target outside what the given
  // equations can combine to.
  for (const auto& [e, _] : especies) {
    if (std::abs(en(suma, e) - en(b, e)) > 1e-9) return std::numeric_limits<double>::quiet_NaN();
  }
  return entalpia;
}

}  // namespace ter_test
