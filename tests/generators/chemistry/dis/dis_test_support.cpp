/*
 * Helpers for the DIS tests. Generar runs one problem of the module with a fixed seed. Antes and
 * Uno read the numbers that stand just before a unit in markup, and ALaCifra compares such a
 * number with a recomputed value to the last figure printed. MasaMolar sums atomic masses over the
 * counts that Atomos gives.
 */
#include "tests/generators/chemistry/dis/dis_test_support.h"

#include <cctype>
#include <cmath>
#include <limits>

#include "generators/chemistry/dis/dis_module.h"
#include "tests/generators/support/answer_figures.h"

namespace dis_test {

Problema Generar(const std::string& codigo, uint64_t semilla) {
  return generator_test::GenerarCon(ModuloDIS(), codigo, semilla);
}

std::vector<Numero> Antes(const std::string& texto, const std::string& unidad) {
  std::vector<Numero> out;
  for (size_t p = texto.find(unidad); p != std::string::npos; p = texto.find(unidad, p + 1)) {
    const size_t tras = p + unidad.size();
    // A unit followed by a letter, digit, '/' or '^' belongs to a longer unit ("& g" of "& g/mL"),
    // so it is skipped.
    if (tras < texto.size() && (std::isalnum(static_cast<unsigned char>(texto[tras])) ||
                                texto[tras] == '/' || texto[tras] == '^'))
      continue;
    // Step back over number markup, then forward to the first digit or minus sign: in "is 1&.65&
    // g" the text kept is "1&.65".
    size_t i = p;
    while (i > 0 && std::string("0123456789&.E-").find(texto[i - 1]) != std::string::npos) --i;
    while (i < p && !(std::isdigit(static_cast<unsigned char>(texto[i])) || texto[i] == '-')) ++i;
    // Nothing numeric stands before this unit.
    if (i == p) continue;
    const std::string t = texto.substr(i, p - i);
    out.push_back({generator_test::LeerNumero(t), t});
  }
  return out;
}

Numero Uno(const std::string& texto, const std::string& unidad) {
  const std::vector<Numero> v = Antes(texto, unidad);
  EXPECT_EQ(v.size(), 1u) << "numbers before \"" << unidad << "\" in " << texto;
  // On an empty result it returns NaN, so the caller's comparisons fail instead of reading past
  // the end.
  return v.empty() ? Numero{std::numeric_limits<double>::quiet_NaN(), ""} : v.front();
}

::testing::AssertionResult ALaCifra(const Numero& impreso, double recalculado, double medios) {
  // The place of the last figure printed, a power of ten included
  // ("1&.65&E3" is to the ten).
  const int decimales = generator_test::DecimalesLeidos(impreso.texto);
  // With two decimals shown and medios 1, the tolerance is 0.005, plus a tiny relative slack for
  // rounding.
  const double tolerancia =
      medios * 0.5 * std::pow(10.0, -decimales) * (1 + 1e-9) + 1e-9 * std::fabs(recalculado);
  // A NaN or infinite value on either side always fails.
  if (std::isfinite(impreso.valor) && std::isfinite(recalculado) &&
      std::fabs(impreso.valor - recalculado) <= tolerancia)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "printed " << impreso.texto << ", recomputed from the data " << recalculado
         << " (tolerance " << tolerancia << ")";
}

double MasaMolar(const std::string& formula, const std::map<std::string, double>& masas) {
  double m = 0;
  for (const auto& [s, n] : Atomos(formula)) {
    const auto it = masas.find(s);
    // An element missing from the table makes the whole mass NaN.
    if (it == masas.end()) return std::numeric_limits<double>::quiet_NaN();
    m += n * it->second;
  }
  return m;
}

}  // namespace dis_test
