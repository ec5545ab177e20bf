#include "core/modules/generator_services.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <string_view>

#include "platform/random_stream.h"
#include "platform/runtime.h"

namespace {

// Numeric failures inside a service give 0, as do infinities and NaNs that
// plain floating-point arithmetic would let through.
double OrZero(double x) { return std::isfinite(x) ? x : 0.0; }

// Euclid's loops on doubles end for whole numbers; a non-whole input could
// make the rounded remainders cycle, so the loops are bounded.
constexpr int kMaxEuclidSteps = 5000;

std::string GroupDigits(const std::string& digits, bool from_right) {
  if (digits.size() <= 4) return digits;
  std::string out;
  const size_t n = digits.size();
  for (size_t i = 0; i < n; ++i) {
    const size_t counted = from_right ? n - i : i;
    if (i > 0 && counted % 3 == 0) out += ' ';
    out += digits[i];
  }
  return out;
}

}  // namespace

double RedondearPotencia(double x, double e) {
  // Scaled by an exact power of ten, so that the place rounded at falls on
  // the units.
  const double n = -1.0 - e;
  const double k = std::pow(10.0, std::fabs(n));
  if (!std::isfinite(k) || k == 0) return 0;
  // The size is rounded and the sign put back, so that a change of -155.15
  // kJ is written -155.2 as 155.15 is written 155.2: a pupil rounds a
  // negative value as its size.
  const double a = std::fabs(x);
  const double medio = (n >= 0 ? a * k : a / k) + 0.5;
  // The value is the decimal a pupil reads or works out: 2.135 is held as
  // 2.13499999999999978..., and a sum or product of printed data can fall
  // a few units of the last binary place short of the half it is. A value
  // that close below a whole number after the half is added rounds up, as
  // the decimal does; no quantity of a problem lies that close to a half
  // without being one (from a thousand million on, the units are as
  // fine as a double holds them).
  double r = rt::Int(medio);
  const double arriba = r + 1;
  if (medio < 1e9 && arriba - medio <= medio * 1e-12) r = arriba;
  const double redondeado = OrZero(n >= 0 ? r / k : r * k);
  // A value that rounds to nothing is 0, not -0.
  return x < 0 && redondeado != 0 ? -redondeado : redondeado;
}

std::string FormatoNumero(double x) {
  rt::Finite(x);
  if (std::fabs(x) < 1e15 && x == std::trunc(x)) {
    // A whole number (a count, a power of ten's exponent) is its digits.
    char texto[24];
    return std::string(texto, std::to_chars(texto, texto + sizeof texto,
                                            static_cast<long long>(x)).ptr);
  }
  std::string s = rt::NumTextTrim(std::fabs(x));
  if (!s.empty() && s[0] == '.') s = "0" + s;
  if (const long p = rt::InStr(s, "E"); p > 0) {
    std::string exponent = rt::Mid(s, p + 1);
    s = rt::Left(s, p - 1) + "&E";
    if (!exponent.empty() && exponent[0] == '-') {
      s += "-";
      exponent.erase(0, 1);
    }
    if (!exponent.empty() && exponent[0] == '0') exponent.erase(0, 1);
    s += exponent;
  }
  if (x < 0) s = "-" + s;
  return rt::Replace(s, ".", "&.");
}

std::string FormatoCientifico(double x, double cifras) {
  const int sgn = rt::Sgn(x);
  const double a = std::fabs(x);
  if (a == 0) return "0";
  double e = rt::Int(std::log(a) / std::log(10.0));
  if (a >= 0.01 && a < 100000) return FormatoNumero(RedondearPotencia(a, e - cifras) * sgn);
  const double r = RedondearPotencia(a, e - cifras);
  std::string t = FormatoNumero(r / std::pow(10.0, e));
  if (t == "10") {
    t = "1";
    e += 1;
  }
  if (cifras >= 2) {
    if (t.find("&.") == std::string::npos) t += "&.";
    while (t.size() < cifras + 2) t += "0";
  }
  t = t + "&E" + FormatoNumero(e);
  if (x < 0) t = "-" + t;
  return t;
}

std::string FormatoCifras(double x, int cifras) {
  const double a = std::fabs(x);
  if (a == 0 || !std::isfinite(a) || cifras < 1) return FormatoCientifico(x, cifras);
  int e = static_cast<int>(std::floor(std::log10(a)));
  const double r = RedondearPotencia(a, e - cifras);
  if (a >= 0.01 && a < 1000 && e < cifras && r < std::pow(10.0, e + 1)) {
    // The plain numbers most data and answers are (from 0.01 to 1000, no
    // power of ten): r is the double nearest the rounded decimal, written
    // directly with its decimals.
    char texto[48];
    const auto fin = std::to_chars(texto, texto + sizeof texto, x < 0 ? -r : r,
                                   std::chars_format::fixed, cifras - 1 - e)
                         .ptr;
    std::string t(texto, fin);
    const size_t punto = t.find('.');
    if (punto != std::string::npos) t.replace(punto, 1, "&.");
    return t;
  }
  if (r >= std::pow(10.0, e + 1)) ++e;  // 9999.7 is 1.000E4 to four figures
  const bool potencia = a < 0.01 || e >= cifras;
  double mostrado = potencia ? RedondearPotencia(r / std::pow(10.0, e), -cifras) : r;
  if (potencia && mostrado >= 10) {
    // r fell a hair short of the power of ten it rounds to (99995999.99 to
    // three figures is 1.00E8, not "10.00E7").
    mostrado /= 10;
    ++e;
  }
  const int decimales = potencia ? cifras - 1 : cifras - 1 - e;
  std::string t;
  if (cifras <= 15 && decimales >= 0) {
    // `mostrado` is rounded to `decimales` decimals already: written
    // directly with them.
    char texto[48];
    t.assign(texto, std::to_chars(texto, texto + sizeof texto, mostrado,
                                  std::chars_format::fixed, decimales)
                        .ptr);
    if (const size_t punto = t.find('.'); punto != std::string::npos) t.replace(punto, 1, "&.");
  } else {
    t = FormatoNumero(mostrado);
    if (decimales > 0) {
      if (t.find("&.") == std::string::npos) t += "&.";
      const int escritos = static_cast<int>(t.size() - t.find("&.") - 2);
      if (escritos < decimales) t.append(static_cast<size_t>(decimales - escritos), '0');
    }
  }
  if (potencia) t += "&E" + FormatoNumero(e);
  return x < 0 ? "-" + t : t;
}

std::string FormatoFraccion(double numerador, double denominador) {
  const double g = MCD(numerador, denominador);
  double n = numerador / g;
  double d = denominador / g;
  if (d < 0) {
    n = -n;
    d = -d;
  }
  if (n == 0) d = 1;
  if (d == 1) return FormatoNumero(n);
  return "#COC(" + FormatoNumero(n) + (n < 0 ? "  " : "") + "#N)(" + FormatoNumero(d) + "#COC)";
}

double MCD(double a, double b) {
  double x = std::fabs(a);
  double y = std::fabs(b);
  if (!std::isfinite(x) || !std::isfinite(y)) return 0;
  if (x > 1E10 || y > 1E10) return 1;
  if (a == 0 && b == 0) return 1;
  if (a == 0) return y;
  if (b == 0) return x;
  double r = x - rt::Int(x / y) * y;
  for (int step = 0; r != 0; ++step) {
    if (step == kMaxEuclidSteps) return 1;
    x = y;
    y = r;
    r = x - rt::Int(x / y) * y;
  }
  return OrZero(y);
}

double MCM(double a, double b) {
  if (b == 0 || !std::isfinite(a) || !std::isfinite(b)) return 0;  // a / 0 fails
  double x = a;
  double y = b;
  double r = x - rt::Int(x / y) * y;
  for (int step = 0; r != 0; ++step) {
    if (step == kMaxEuclidSteps) return 0;
    x = y;
    y = r;
    r = x - rt::Int(x / y) * y;
  }
  return OrZero(a * b / y);
}

double ParteDecimal(double x) {
  const double a = std::fabs(x);
  if (!(a <= 1E15)) return 0;
  return (a - rt::Int(a)) * rt::Sgn(x);
}

double Aleatorio(double minimo, double maximo, double paso, double sinCero) {
  const double d = maximo - minimo;
  if (d == 0) return minimo;
  if (!std::isfinite(d) || !std::isfinite(paso)) return 0;
  double x = 0;
  for (long draws = 1;; ++draws) {
    if (std::fabs(paso / d) <= 1E-6) {
      x = d * Rnd() + minimo;
    } else {
      const double k = rt::Int(Rnd() * (d / paso) + 0.5);
      x = k * paso + minimo;
    }
    if (draws > 100000) return 0;
    x = AjustarEntero(x);
    if (sinCero == 0 || x != 0) break;
  }
  return OrZero(x);
}

double AjustarEntero(double x) {
  const double w = rt::Int(x + 0.5);
  if (rt::Int(x * 10000000.0 + 0.5) == w * 10000000.0) return w;
  return x;
}

std::string AgruparMiles(double x, std::string_view texto) {
  std::string sign;
  std::string s;
  if (!texto.empty()) {
    s = rt::Trim(texto);
    s = rt::Replace(s, "&.", ".");
    s = rt::Replace(s, ",", ".");
    s = rt::Replace(s, " ", "");
    if (!s.empty() && s[0] == '-') {
      sign = "-";
      s.erase(0, 1);
    }
  } else {
    if (x < 0) sign = "-";
    s = rt::NumTextTrim(std::fabs(x));
  }
  if (!s.empty() && s[0] == '.') s = "0" + s;
  std::string exponent;
  if (const size_t p = s.find('E'); p != std::string::npos) {
    exponent = "&" + s.substr(p);
    s.erase(p);
  }
  std::string decimals;
  if (const size_t p = s.find('.'); p != std::string::npos) {
    decimals = s.substr(p + 1);
    s.erase(p);
  }
  s = GroupDigits(s, true);
  if (!decimals.empty()) s += "&." + GroupDigits(decimals, false);
  return rt::Replace(sign + s + exponent, " ", "_ ");
}

std::string ArticuloIngles(double n, bool mayuscula) {
  const std::string a = mayuscula ? "A " : "a ";
  const std::string an = mayuscula ? "An " : "an ";
  if (!(n >= 1) || n >= 1E300) return a;
  // A number read aloud begins with a vowel sound when it begins with
  // "eight" (8, 80-89, 800-899, 8000-8999, ...) or is read in groups of
  // three whose first is eleven or eighteen (11, 18, 11000-11999,
  // 18 million, ...). One read "one ..." (1, one hundred, one thousand
  // one hundred) takes "a".
  char cifras[320];
  std::snprintf(cifras, sizeof cifras, "%.0f", rt::Int(n));
  const std::string_view d(cifras);
  if (d[0] == '8') return an;
  if ((d.starts_with("11") || d.starts_with("18")) && d.size() % 3 == 2) return an;
  return a;
}

std::string PreposicionDe(std::string_view palabra, bool mayuscula) {
  static const std::string kVowels = "aeiouáéíóúàèìòùäëïöü";
  // An empty character counts as found, as a search for the empty text does.
  auto is_vowel = [](std::string_view c) { return c.empty() || kVowels.find(c) != std::string::npos; };
  const std::string c1 = rt::LCase(rt::Mid(palabra, 1, 1));
  const std::string c2 = rt::LCase(rt::Mid(palabra, 2, 1));
  const bool elide = is_vowel(c1) || (c1 == "h" && is_vowel(c2));
  if (elide) return std::string(mayuscula ? "D'" : "d'") + std::string(palabra);
  return std::string(mayuscula ? "De " : "de ") + std::string(palabra);
}

std::string Capitalizar(std::string_view s) {
  if (s.size() >= 2) return rt::UCase(s.substr(0, 1)) + std::string(s.substr(1));
  return rt::UCase(s);
}
