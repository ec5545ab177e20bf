#include "tests/generators/support/answer_figures.h"

#include <algorithm>
#include <cmath>

#include "core/modules/significant_figures.h"
#include "tests/generators/support/generator_test_support.h"

namespace generator_test {

std::string TextoNumeroEn(const std::string& texto, size_t pos) {
  size_t largo = 0;
  if (pos >= texto.size() || std::isnan(NumeroEn(texto, pos, &largo))) return "";
  return texto.substr(pos, largo);
}

std::string TextoNumeroTras(const std::string& texto, const std::string& ancla, size_t desde) {
  const size_t p = texto.find(ancla, desde);
  if (p == std::string::npos) return "";
  size_t i = p + ancla.size();
  while (i < texto.size() && texto[i] == ' ') ++i;
  return TextoNumeroEn(texto, i);
}

std::string TextoNumeroAntesDe(const std::string& texto, const std::string& unidad, size_t desde) {
  const size_t p = texto.find(unidad, desde);
  if (p == std::string::npos) return "";
  size_t inicio = p;
  while (inicio > 0 && (std::isdigit(static_cast<unsigned char>(texto[inicio - 1])) ||
                        texto[inicio - 1] == '&' || texto[inicio - 1] == '.' ||
                        texto[inicio - 1] == 'E' || texto[inicio - 1] == '-'))
    --inicio;
  // A leading "&" belongs to the blank before the number, not to it.
  while (inicio < p && texto[inicio] == '&') ++inicio;
  const std::string numero = TextoNumeroEn(texto, inicio);
  return inicio + numero.size() == p ? numero : "";
}

int DecimalesDeValor(double valor, int cifras) {
  if (valor == 0) return cifras - 1;
  return cifras - 1 - static_cast<int>(std::floor(std::log10(std::abs(valor))));
}

int CifrasDeValor(double valor, int decimales) {
  if (valor == 0) return 1;
  return static_cast<int>(std::floor(std::log10(std::abs(valor)))) + 1 + decimales;
}

::testing::AssertionResult ConCifrasDe(const std::string& respuesta,
                                       std::initializer_list<int> cifrasDatos) {
  const int esperadas = CifrasResultado(cifrasDatos);
  const int impresas = CifrasDe(respuesta);
  if (esperadas > 0 && impresas == esperadas) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "\"" << respuesta << "\" has " << impresas
                                       << " figures; its data allow " << esperadas;
}

::testing::AssertionResult ConDecimalesDe(const std::string& respuesta,
                                          const std::vector<int>& decimalesDatos) {
  if (decimalesDatos.empty()) return ::testing::AssertionFailure() << "no data";
  const int esperados = *std::min_element(decimalesDatos.begin(), decimalesDatos.end());
  const int impresos = DecimalesDe(respuesta);
  if (!respuesta.empty() && impresos == esperados) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "\"" << respuesta << "\" has " << impresos
                                       << " decimals; its data allow " << esperados;
}

}  // namespace generator_test
