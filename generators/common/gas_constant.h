#pragma once
// The gas constant in atm·L/(mol·K), as every problem that needs it
// prints it and works with it: four figures, so that it never limits an
// answer of three. A key that used another R (the CODATA 0.0820574)
// would mark wrong a student who works from the sheet.

#include <string>
#include <string_view>

namespace comun {

inline constexpr double kRGases = 0.08206;  // atm·L/(mol·K)

// R as the statement gives it, in brackets: "(&+IR&-I = 0&.08206 atm·L/(mol·K))".
inline const std::string& DatoR() {
  static const std::string t = "(&+IR&-I = 0&.08206 atm·L/(mol·K))";
  return t;
}

// `texto` with R given in brackets right after the first `tras` it holds
// (the conditions a gas is measured at: unchanged where it holds none),
// or, with no `tras`, at the end of its sentence (before a closing
// question mark).
inline std::string ConDatoR(std::string texto, std::string_view tras = {}) {
  if (!tras.empty()) {
    const size_t i = texto.find(tras);
    return i == std::string::npos ? texto : texto.insert(i + tras.size(), " " + DatoR());
  }
  if (!texto.empty() && texto.back() == '?') return texto.insert(texto.size() - 1, " " + DatoR());
  return texto + " " + DatoR();
}

}  // namespace comun
