// The keys of the unit-conversion lists worked again from what the sheet
// prints: sums of metric quantities expressed in one unit, exactly;
// imperial and metric units to four significant figures; temperatures to
// the hundredth.
#include <cmath>
#include <map>
#include <regex>
#include <string>

#include "tests/generators/support/answer_figures.h"
#include "tests/generators/support/handbook_tables.h"
#include "tests/generators/support/printed_keys_internal.h"

namespace generator_test::claves {

namespace {

// A temperature in another scale: T/K = t/°C + 273.15, t/°F = 1.8·t/°C + 32.
double Temperatura(double x, const std::string& de, const std::string& a) {
  const double kelvin = de == "K"    ? x
                        : de == "°C" ? x + kCeroCelsius
                                     : (x - 32) / 1.8 + kCeroCelsius;
  return a == "K" ? kelvin : a == "°C" ? kelvin - kCeroCelsius : (kelvin - kCeroCelsius) * 1.8 + 32;
}

}  // namespace

// A sum of quantities in units of one scale expressed in one of them: the
// key is the sum itself, every figure of it (the units' factors are exact).
void ConversionCompuesta(Clave& c) {
  const std::string& e = c.e();
  if (!Tiene(e, "Convert to ")) return;
  static const std::regex item(
      R"(&\+B([a-z])\)&-B [^:&]*? (\S+|[a-z]+ \(\S+\)):&SP=\d+:(.*?)\.&LF)"),
      componente(kNumLargo + R"( (\S+))"),
      respuesta(R"(&\+B([a-z])\)&-B )" + kNumLargo + R"( (\S+?)(?=&SP|&LF))");
  std::map<char, std::pair<double, std::string>> sumas;
  for (std::sregex_iterator it(e.begin(), e.end(), item), fin; it != fin; ++it) {
    const std::string componentes = (*it)[3];
    double suma = 0;
    for (std::sregex_iterator x(componentes.begin(), componentes.end(), componente); x != fin; ++x)
      suma += Valor((*x)[1]) * UnidadEnSI((*x)[2]);
    std::string unidad = (*it)[2];
    if (const size_t p = unidad.find(" ("); p != kNo)
      unidad = unidad.substr(p + 2, unidad.size() - p - 3);
    sumas[std::string((*it)[1])[0]] = {suma / UnidadEnSI(unidad), unidad};
  }
  const std::string& s = c.s();
  for (std::sregex_iterator it(s.begin(), s.end(), respuesta), fin; it != fin; ++it) {
    const char letra = std::string((*it)[1])[0];
    const std::string impreso = (*it)[2];
    const auto suma = sumas.find(letra);
    if (suma == sumas.end() || suma->second.second != (*it)[3]) {
      c.fallos() += std::string("conversion ") + letra + ": '" + impreso + " " + (*it)[3].str() +
                    "' is not in the unit asked\n";
      continue;
    }
    const double exacto = suma->second.first;
    c.Comprobar(std::string("conversion ") + letra, impreso, exacto);
    if (std::fabs(Valor(impreso) - exacto) > 1e-9 * std::fabs(exacto))
      c.fallos() += std::string("conversion ") + letra + ": '" + impreso +
                    "' is not the whole sum " + Texto(exacto) + "\n";
  }
}

// A quantity to write in another unit, the blank of "x u = ____ v" filled
// in: a temperature to the hundredth (the zeros after its last figure not
// written), another quantity to four significant figures, or exactly where
// fewer figures hold it.
void ConversionConHueco(Clave& c) {
  const std::string& e = c.e();
  if (!Tiene(e, " = &+U            &-U ")) return;
  static const std::regex lleno(R"(&\+B([a-z])\)&-B (\S+) (\S+) = )" + kNumLargo +
                                R"( (\S+?)(?=&SP|&LF))");
  const std::string& s = c.s();
  for (std::sregex_iterator it(s.begin(), s.end(), lleno), fin; it != fin; ++it) {
    const std::string x = (*it)[2], u = (*it)[3], y = (*it)[4], v = (*it)[5];
    const std::string que = x + " " + u + " in " + v;
    if (!Tiene(e, (x + " " + u + " = &+U            &-U " + v).c_str()))
      c.fallos() += que + ": the key fills in no blank of the statement\n";
    const bool temperatura = u == "K" || u == "°C" || u == "°F";
    if (temperatura) {
      const double exacto = Temperatura(Valor(x), u, v);
      c.Comprobar(que, y, exacto);
      if (DecimalesLeidos(y) > 2 ||
          std::fabs(Valor(y) - Redondeado(exacto, 2)) > 1e-9 * std::max(1.0, std::fabs(exacto)))
        c.fallos() += que + ": '" + y + "' is not " + Texto(exacto) + " to the hundredth\n";
      continue;
    }
    const double exacto = Valor(x) * UnidadEnSI(u) / UnidadEnSI(v);
    c.Comprobar(que, y, exacto);
    const int potencia = static_cast<int>(std::floor(std::log10(std::fabs(exacto))));
    const bool cabe =
        std::fabs(Redondeado(exacto, 3 - potencia) - exacto) <= 1e-9 * std::fabs(exacto);
    if (cabe ? std::fabs(Valor(y) - exacto) > 1e-9 * std::fabs(exacto) : CifrasLeidas(y) != 4)
      c.fallos() += que + ": '" + y + "' is not " + Texto(exacto) + " to four figures\n";
  }
}

}  // namespace generator_test::claves
