/*
 * Checks generated answers against significant-figure rules. Leer splits a printed number, in
 * markup or plain form, into its sign, integer digits, decimals and power of ten, and the readers
 * below count figures and decimals or rebuild the value from that split. Cifrada pairs a value
 * with the figures its data allow: Dada and Exacto make one, and the operators carry the count
 * through arithmetic, with products keeping the fewer figures and sums the fewer decimals. The
 * failure texts and gtest assertions compare a printed answer with such a value, and the
 * TextoNumero helpers cut printed numbers out of generated text to feed them.
 */
#include "tests/generators/support/answer_figures.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <locale>
#include <sstream>
#include <string>

#include "tests/generators/support/generator_test_support.h"

namespace generator_test {

namespace {

// A printed number as a pupil reads it: the digits before and after the
// decimal sign ("&." in markup, "." plain), groups of three joined by a
// narrow blank ("_ ") read as one, and the power of ten after "&E" or "E".
struct Lectura {
  bool hay = false;
  bool negativo = false;
  std::string enteros, decimales;
  int potencia = 0;
};

// Bounds-checked, so callers may probe one or two places past the end.
bool Digito(const std::string& t, size_t i) {
  return i < t.size() && t[i] >= '0' && t[i] <= '9';
}

Lectura Leer(const std::string& t) {
  Lectura n;
  size_t i = 0;
  // A sign is read only at the very start, and only "-" sets negativo.
  if (i < t.size() && (t[i] == '-' || t[i] == '+')) n.negativo = t[i++] == '-';
  // Digits go to enteros until a decimal sign switches the target. The switch is allowed once, so
  // a second point ends the number.
  std::string* destino = &n.enteros;
  while (i < t.size()) {
    if (Digito(t, i)) {
      *destino += t[i++];
    } else if (destino == &n.enteros && t.compare(i, 2, "&.") == 0 && Digito(t, i + 2)) {
      destino = &n.decimales;
      i += 2;
    } else if (destino == &n.enteros && t[i] == '.' && Digito(t, i + 1)) {
      destino = &n.decimales;
      ++i;
    } else if (t.compare(i, 2, "_ ") == 0 && Digito(t, i + 2)) {
      i += 2;
    } else {
      break;
    }
  }
  n.hay = !n.enteros.empty() || !n.decimales.empty();
  // Without digits there is nothing to scale, so the exponent is not looked for.
  if (!n.hay) return n;
  size_t e = i;
  if (t.compare(e, 2, "&E") == 0) {
    e += 2;
  } else if (e < t.size() && (t[e] == 'E' || t[e] == 'e')) {
    ++e;
  } else {
    return n;
  }
  const bool menos = e < t.size() && t[e] == '-';
  if (e < t.size() && (t[e] == '-' || t[e] == '+')) ++e;
  // An "E" with no digits after it leaves potencia at 0 and is not part of the number.
  if (!Digito(t, e)) return n;
  int p = 0;
  while (Digito(t, e) && p < 1000) p = p * 10 + (t[e++] - '0');
  n.potencia = menos ? -p : p;
  return n;
}

int Potencia(double x) {
  // The decimal exponent of the leading figure. For example, 0.095 gives floor(-1.02) = -2, and
  // 150 gives 2.
  return x == 0 ? 0 : static_cast<int>(std::floor(std::log10(std::fabs(x))));
}

int DecimalesDe(Cifrada a) {
  // Counts the decimals that a figure count reaches. For example, 15.2 with 3 figures gives 3 - 1
  // - 1 = 1.
  return a.cifras >= kExacta ? kExacta : a.cifras - 1 - Potencia(a.valor);
}

}  // namespace

double Redondeado(double x, int decimales) {
  // Its size rounded, a half going up, though the double of a half (0.095
  // from 15.105 - 15.2) may lie a hair below.
  const double paso = std::pow(10.0, -decimales);
  const double a = std::fabs(x / paso) + 0.5;
  double n = std::floor(a);
  // With decimales 2, an a of 9.9999999999 floors to 9, but 10 - a lies within the slack, so n
  // becomes 10.
  if (n + 1 - a <= 1e-9 * std::max(1.0, a)) n += 1;
  return (x < 0 ? -n : n) * paso;
}

int CifrasHasta(double x, int decimales) {
  if (decimales >= kExacta) return kExacta;
  const double redondeado = Redondeado(x, decimales);
  // A value that rounds to zero keeps no figures here, and the callers decide what to do with
  // that.
  if (redondeado == 0) return 0;
  // For example, 0.095 at 2 decimals rounds to 0.1, so the result is -1 + 1 + 2 = 2 figures
  // ("0.10").
  return Potencia(redondeado) + 1 + decimales;
}

int CifrasLeidas(const std::string& impreso) {
  const Lectura n = Leer(impreso);
  if (!n.hay) return 0;
  const std::string digitos = n.enteros + n.decimales;
  // Leading zeros are not figures, but trailing ones are. "0.0450" gives digits "00450", so 3
  // figures. The exponent never changes the count.
  const size_t primera = digitos.find_first_not_of('0');
  // A zero is known to the decimals it is written with.
  if (primera == std::string::npos) return std::max<int>(1, static_cast<int>(n.decimales.size()));
  return static_cast<int>(digitos.size() - primera);
}

int DecimalesLeidos(const std::string& impreso) {
  const Lectura n = Leer(impreso);
  // The power shifts the decimal place. "1.25E3" gives 2 - 3 = -1, and "4.5E-2" gives 1 + 2 = 3.
  return n.hay ? static_cast<int>(n.decimales.size()) - n.potencia : 0;
}

double ValorLeido(const std::string& impreso) {
  const Lectura n = Leer(impreso);
  if (!n.hay) return 0;
  const std::string plano =
      (n.enteros.empty() ? "0" : n.enteros) + "." + n.decimales + "e" + std::to_string(n.potencia);
  // Read with the C++ library's own plain form, never the C library's
  // locale: under a decimal comma strtod would stop at the point.
  double v = 0;
  std::from_chars(plano.data(), plano.data() + plano.size(), v);
  return n.negativo ? -v : v;
}

int CifrasDeLosDatos(std::initializer_list<int> cifrasDatos) {
  int menor = 0;
  // Zero or negative counts are skipped. {3, 0, 2} gives 2, and a list with no positive count
  // gives 0.
  for (const int c : cifrasDatos)
    if (c > 0 && (menor == 0 || c < menor)) menor = c;
  return menor;
}

Cifrada Dada(const std::string& impreso) {
  return {ValorLeido(impreso), CifrasLeidas(impreso)};
}

Cifrada Exacto(double x) {
  return {x, kExacta};
}

Cifrada operator*(Cifrada a, Cifrada b) {
  // An exact factor keeps the other's count, because the smaller count wins.
  return {a.valor * b.valor, std::min(a.cifras, b.cifras)};
}

Cifrada operator/(Cifrada a, Cifrada b) {
  return {a.valor / b.valor, std::min(a.cifras, b.cifras)};
}

Cifrada operator+(Cifrada a, Cifrada b) {
  const double suma = a.valor + b.valor;
  // Sums keep the fewer decimals. For 15.105 (5 figures, 3 decimals) + -15.2 (3 figures, 1
  // decimal), the sum -0.095 is counted at 1 decimal, rounds to -0.1 and keeps 1 figure.
  const int cifras = CifrasHasta(suma, std::min(DecimalesDe(a), DecimalesDe(b)));
  // Nothing left at those decimals is still a zero known to them.
  return {suma, cifras == 0 ? 1 : cifras};
}

Cifrada operator-(Cifrada a, Cifrada b) {
  return a + Cifrada{-b.valor, b.cifras};
}

// Works like subtraction, except that a result that rounds to zero keeps 0 figures instead of 1.
Cifrada Exceso(Cifrada a, Cifrada b) {
  const double resto = a.valor - b.valor;
  return {resto, CifrasHasta(resto, std::min(DecimalesDe(a), DecimalesDe(b)))};
}

Cifrada LogNatural(Cifrada a) {
  const double ln = std::log(a.valor);
  // The argument's figures become the decimals of the logarithm. For ln 2.50 (3 figures), 0.916 at
  // 3 decimals gives 3 figures. At least 1 is kept.
  return {ln, std::max(1, CifrasHasta(ln, a.cifras))};
}

Cifrada FuncionDe(Cifrada a, double valor) {
  return {valor, a.cifras};
}

std::string FalloDeCifras(const std::string& respuesta, Cifrada esperada) {
  const int impresas = CifrasLeidas(respuesta);
  // An empty string means the figure count matches.
  if (impresas == esperada.cifras) return "";
  return "'" + respuesta + "' has " + std::to_string(impresas) + " figures, its data allow " +
         std::to_string(esperada.cifras);
}

std::string FalloDeRespuesta(const std::string& respuesta, Cifrada esperada) {
  const std::string cifras = FalloDeCifras(respuesta, esperada);
  if (!cifras.empty()) return cifras;
  // Rounded once, at the last figure printed: within half a unit of it.
  const double medio = 0.5 * std::pow(10.0, -DecimalesLeidos(respuesta));
  const double diferencia = std::fabs(ValorLeido(respuesta) - esperada.valor);
  // The small relative slack absorbs the floating-point error in reading and in the expected
  // value.
  if (diferencia <= medio * (1 + 1e-9) + 1e-12 * std::fabs(esperada.valor)) return "";
  std::ostringstream fallo;
  // Uses the classic locale, so the expected value prints with a point whatever the global locale
  // is.
  fallo.imbue(std::locale::classic());
  fallo.precision(10);
  fallo << "'" << respuesta << "' is not " << esperada.valor << " rounded once";
  return fallo.str();
}

::testing::AssertionResult TieneCifras(const std::string& respuesta, int cifras) {
  if (CifrasLeidas(respuesta) == cifras) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "\"" << respuesta << "\" has " << CifrasLeidas(respuesta)
                                       << " figures; its data allow " << cifras;
}

::testing::AssertionResult TieneDecimales(const std::string& respuesta, int decimales) {
  // An empty answer reads as 0 decimals, so it is refused outright rather than passing an expected
  // 0.
  if (!respuesta.empty() && DecimalesLeidos(respuesta) == decimales)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "\"" << respuesta << "\" has " << DecimalesLeidos(respuesta)
         << " decimals; its data allow " << decimales;
}

std::string TextoNumeroEn(const std::string& texto, size_t pos) {
  size_t largo = 0;
  // A NaN from NumeroEn is taken to mean that no number starts at pos, and largo gives the printed
  // length.
  if (pos >= texto.size() || std::isnan(NumeroEn(texto, pos, &largo))) return "";
  return texto.substr(pos, largo);
}

std::string TextoNumeroTras(const std::string& texto, const std::string& ancla, size_t desde) {
  // Only the first anchor at or after desde is used, and only plain spaces after it are skipped.
  const size_t p = texto.find(ancla, desde);
  if (p == std::string::npos) return "";
  size_t i = p + ancla.size();
  while (i < texto.size() && texto[i] == ' ') ++i;
  return TextoNumeroEn(texto, i);
}

namespace {

// The printed number that ends right at `fin`, as text; empty when none does.
std::string NumeroQueAcabaEn(const std::string& texto, size_t fin) {
  size_t inicio = fin;
  // Scans back over the characters a printed number may contain, then checks the result by reading
  // it forward.
  while (inicio > 0 && (std::isdigit(static_cast<unsigned char>(texto[inicio - 1])) ||
                        texto[inicio - 1] == '&' || texto[inicio - 1] == '.' ||
                        texto[inicio - 1] == 'E' || texto[inicio - 1] == '-'))
    --inicio;
  // A leading "&" belongs to the blank before the number, not to it.
  while (inicio < fin && texto[inicio] == '&') ++inicio;
  const std::string numero = TextoNumeroEn(texto, inicio);
  // For "x=2&.5 m", with fin at " m", the scan stops at "=", "2&.5" reads forward to fin and is
  // returned.
  return inicio + numero.size() == fin ? numero : "";
}

}  // namespace

std::string TextoNumeroAntesDe(const std::string& texto, const std::string& unidad, size_t desde) {
  const size_t p = texto.find(unidad, desde);
  return p == std::string::npos ? "" : NumeroQueAcabaEn(texto, p);
}

std::vector<std::string> TextosNumeroAntesDe(const std::string& texto, const std::string& unidad) {
  std::vector<std::string> r;
  // Each search restarts one character after the last match, and matches with no number right
  // before them are dropped.
  for (size_t p = texto.find(unidad); p != std::string::npos; p = texto.find(unidad, p + 1)) {
    const std::string n = NumeroQueAcabaEn(texto, p);
    if (!n.empty()) r.push_back(n);
  }
  return r;
}

int DecimalesDeValor(double valor, int cifras) {
  // For example, 0.0452 with 3 figures gives 3 - 1 + 2 = 4 decimals. A zero takes all but one of
  // its figures as decimals.
  if (valor == 0) return cifras - 1;
  return cifras - 1 - static_cast<int>(std::floor(std::log10(std::abs(valor))));
}

int CifrasDeValor(double valor, int decimales) {
  if (valor == 0) return 1;
  // Inverse of DecimalesDeValor: 0.0452 with 4 decimals gives -2 + 1 + 4 = 3 figures. Zero is 1
  // figure.
  return static_cast<int>(std::floor(std::log10(std::abs(valor)))) + 1 + decimales;
}

::testing::AssertionResult ConCifrasDe(const std::string& respuesta,
                                       std::initializer_list<int> cifrasDatos) {
  const int esperadas = CifrasDeLosDatos(cifrasDatos);
  const int impresas = CifrasLeidas(respuesta);
  // With no positive count among the data, esperadas is 0 and the check always fails.
  if (esperadas > 0 && impresas == esperadas) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "\"" << respuesta << "\" has " << impresas
                                       << " figures; its data allow " << esperadas;
}

::testing::AssertionResult ConDecimalesDe(const std::string& respuesta,
                                          const std::vector<int>& decimalesDatos) {
  if (decimalesDatos.empty()) return ::testing::AssertionFailure() << "no data";
  // The least decimals among the data sets the expected count.
  const int esperados = *std::min_element(decimalesDatos.begin(), decimalesDatos.end());
  const int impresos = DecimalesLeidos(respuesta);
  if (!respuesta.empty() && impresos == esperados) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "\"" << respuesta << "\" has " << impresos
                                       << " decimals; its data allow " << esperados;
}

}  // namespace generator_test
