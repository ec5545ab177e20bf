#include "core/modules/significant_figures.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "core/modules/generator_services.h"
#include "platform/runtime.h"

namespace {

// A number as printed, read into its digits: the digits before and after
// the decimal sign, and the power of ten written after them.
struct NumeroLeido {
  bool negativo = false;
  std::string enteros;
  std::string decimales;
  int potencia = 0;
  bool valido = false;
};

bool EsDigito(char c) { return c >= '0' && c <= '9'; }

NumeroLeido Leer(std::string_view s) {
  NumeroLeido n;
  size_t i = 0;
  while (i < s.size() && s[i] == ' ') ++i;
  if (i < s.size() && (s[i] == '-' || s[i] == '+')) n.negativo = s[i++] == '-';
  bool enDecimales = false;
  while (i < s.size()) {
    const char c = s[i];
    if (EsDigito(c)) {
      (enDecimales ? n.decimales : n.enteros) += c;
      ++i;
    } else if (!enDecimales && c == '&' && i + 1 < s.size() && s[i + 1] == '.' && i + 2 < s.size() &&
               EsDigito(s[i + 2])) {
      enDecimales = true;
      i += 2;
    } else if (!enDecimales && c == '.' && i + 1 < s.size() && EsDigito(s[i + 1])) {
      enDecimales = true;
      ++i;
    } else if (c == '_' && i + 2 < s.size() && s[i + 1] == ' ' && EsDigito(s[i + 2])) {
      i += 2;  // digits grouped in threes by a narrow blank
    } else {
      break;
    }
  }
  n.valido = !n.enteros.empty() || !n.decimales.empty();
  if (!n.valido) return n;
  // A power of ten: "&E-3" in markup, "E-3" or "e-3" plain.
  size_t j = i;
  if (j + 1 < s.size() && s[j] == '&' && s[j + 1] == 'E') {
    j += 2;
  } else if (j < s.size() && (s[j] == 'E' || s[j] == 'e')) {
    j += 1;
  } else {
    return n;
  }
  bool negativo = false;
  if (j < s.size() && (s[j] == '-' || s[j] == '+')) negativo = s[j++] == '-';
  int potencia = 0;
  bool alguna = false;
  while (j < s.size() && EsDigito(s[j]) && potencia < 1000) {
    potencia = potencia * 10 + (s[j++] - '0');
    alguna = true;
  }
  if (alguna) n.potencia = negativo ? -potencia : potencia;
  return n;
}

// Rounds x to `decimales` decimals (a negative count rounds to tens,
// hundreds, ...), a half away from zero: its size rounded as FormatoCifras
// rounds it, so that -2.135 is written -2.14 whichever writer writes it.
double RedondearDecimales(double x, int decimales) {
  const double r = RedondearPotencia(std::fabs(x), -decimales - 1.0);
  return x < 0 ? -r : r;
}

}  // namespace

std::string FormatoFijo(double x, int decimales) {
  char texto[400];
  decimales = std::max(decimales, 0);
  // Rounded as the decimal x stands for (2.135 to 2.14, -2.135 to -2.14),
  // then written with exactly those decimals.
  if (std::fabs(x) < 1e15) x = RedondearDecimales(x, decimales);
  const auto fin =
      std::to_chars(texto, texto + sizeof texto, x, std::chars_format::fixed, decimales).ptr;
  std::string t(texto, fin);
  // No "-0&.0" for a value that rounds to zero.
  if (!t.empty() && t[0] == '-' && t.find_first_not_of("-0.") == std::string::npos) t.erase(0, 1);
  const size_t punto = t.find('.');
  if (punto != std::string::npos) t.replace(punto, 1, "&.");
  return t;
}

int CifrasDe(std::string_view numero) {
  const NumeroLeido n = Leer(numero);
  if (!n.valido) return 0;
  const std::string digitos = n.enteros + n.decimales;
  const size_t primera = digitos.find_first_not_of('0');
  if (primera == std::string::npos) {
    // A zero counts the digits it is written with after the decimal sign
    // ("0&.00" is known to the hundredths), at least one.
    return std::max<int>(1, static_cast<int>(n.decimales.size()));
  }
  return static_cast<int>(digitos.size() - primera);
}

int DecimalesDe(std::string_view numero) {
  const NumeroLeido n = Leer(numero);
  if (!n.valido) return 0;
  return static_cast<int>(n.decimales.size()) - n.potencia;
}

double ValorDe(std::string_view numero) {
  const NumeroLeido n = Leer(numero);
  if (!n.valido) return 0;
  std::string plano = n.enteros.empty() ? "0" : n.enteros;
  if (!n.decimales.empty()) plano += "." + n.decimales;
  if (n.potencia != 0) plano += "e" + std::to_string(n.potencia);
  double valor = 0;
  std::from_chars(plano.data(), plano.data() + plano.size(), valor);
  return n.negativo ? -valor : valor;
}

double ValorImpreso(double x, int cifras) {
  const double a = std::fabs(x);
  if (!(a >= 0.01 && a < 100000)) {
    // With a power of ten the text shows the figures N that FormatoCientifico
    // rounds a to, times a power of ten 10^q: the double nearest that
    // decimal is N times or over the exact 10^|q| (to 10^22), worked out
    // without writing the text.
    const double e = rt::Int(std::log(a) / std::log(10.0));
    const double q = e - cifras + 1;
    if (!(a > 0) || !std::isfinite(a) || cifras < 1 || cifras > 15 || std::fabs(q) > 22)
      return ValorDe(FormatoCientifico(x, cifras));
    const double n = std::round(RedondearPotencia(a, e - cifras) * std::pow(10.0, -q));
    const double r = q >= 0 ? n * std::pow(10.0, q) : n / std::pow(10.0, -q);
    return x < 0 ? -r : r;
  }
  // The text rounds at the power of ten of its last figure and shows the
  // rounded decimal, which reads back as the double nearest it: the
  // quotient by an exact power of ten, or a whole number where the last
  // figure stands at the tens or beyond.
  const double e = std::floor(std::log(a) / std::log(10.0)) - cifras;
  double r = RedondearPotencia(a, e);
  if (e >= 0) r = std::round(r);
  return x < 0 ? -r : r;
}

int CifrasResultado(std::initializer_list<int> cifrasDatos) {
  int menor = 0;
  for (const int c : cifrasDatos) {
    if (c > 0 && (menor == 0 || c < menor)) menor = c;
  }
  return menor;
}

int CifrasResultado(std::initializer_list<std::string_view> datosImpresos) {
  int menor = 0;
  for (const std::string_view d : datosImpresos) {
    const int c = CifrasDe(d);
    if (c > 0 && (menor == 0 || c < menor)) menor = c;
  }
  return menor;
}

std::string FormatoDato(double x, int cifras) { return FormatoCifras(x, cifras); }

std::string FormatoResultado(double x, std::initializer_list<std::string_view> datosImpresos) {
  const int cifras = CifrasResultado(datosImpresos);
  return FormatoCifras(x, cifras > 0 ? cifras : 3);
}

std::string FormatoSuma(double x, std::initializer_list<std::string_view> datosImpresos) {
  bool alguno = false;
  int decimales = 0;
  for (const std::string_view d : datosImpresos) {
    if (!Leer(d).valido) continue;
    const int n = DecimalesDe(d);
    if (!alguno || n < decimales) decimales = n;
    alguno = true;
  }
  if (!std::isfinite(x)) return FormatoNumero(x);
  const double r = RedondearDecimales(x, decimales);
  if (decimales < 0) {
    // Known to the tens or beyond: the figures left above that place.
    if (r == 0) return "0";
    const int cifras = static_cast<int>(std::floor(std::log10(std::fabs(r)))) + 1 + decimales;
    return FormatoCifras(r, std::max(1, cifras));
  }
  std::string t = FormatoNumero(r);
  if (t.find("&E") != std::string::npos) {
    // Too large or small for plain digits: write the figures the decimals
    // leave, with a power of ten.
    const int cifras = r == 0 ? 1 : static_cast<int>(std::floor(std::log10(std::fabs(r)))) + 1 + decimales;
    return FormatoCifras(r, std::max(1, cifras));
  }
  if (decimales > 0) {
    if (t.find("&.") == std::string::npos) t += "&.";
    const int escritos = static_cast<int>(t.size() - t.find("&.") - 2);
    if (escritos < decimales) t.append(static_cast<size_t>(decimales - escritos), '0');
  }
  if (t == "-0") t = "0";
  return t;
}

std::string FormatoLogaritmo(double x, int cifrasArgumento) {
  const int decimales = std::max(0, cifrasArgumento);
  const double r = RedondearDecimales(x, decimales);
  // The logarithms of a sheet (pH, pKa, log K) are written directly.
  if (std::fabs(x) < 1000) return FormatoFijo(r, decimales);
  std::string t = FormatoNumero(r == 0 ? 0.0 : r);
  if (decimales > 0) {
    if (t.find("&.") == std::string::npos) t += "&.";
    const int escritos = static_cast<int>(t.size() - t.find("&.") - 2);
    if (escritos < decimales) t.append(static_cast<size_t>(decimales - escritos), '0');
  }
  return t;
}

std::string FormatoTabulado(Tabulado t) {
  return FormatoFijo(t.valor(), t.decimales());
}
