/*
 * Turns the markup's colour values into packed colour numbers, with red in the low byte, and
 * splits a figure's "name,a,b" parameters. Both functions rely on the 1-based runtime helpers,
 * where InStr gives 0 when the text is absent.
 */
#include "engine/colours.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime.h"

namespace {

struct NombreColor {
  const char* nombre;
  uint32_t valor;
};

// Values pack red + 256·green + 65536·blue: RED is 255, BLUE is 16711680, and ORANGE is 33023,
// which is 255 + 256·128.
constexpr NombreColor kColores[] = {
    {"BLACK", 0},          {"NEGRO", 0},       {"BLUE", 16711680},  {"AZUL", 16711680},
    {"CYAN", 16776960},    {"CIAN", 16776960}, {"GREEN", 65280},    {"VERDE", 65280},
    {"MAGENTA", 16711935}, {"PINK", 16744703}, {"ROSA", 16744703},  {"FUCSIA", 16744703},
    {"VIOLETA", 16711808}, {"RED", 255},       {"ROJO", 255},       {"WHITE", 16777215},
    {"BLANCO", 16777215},  {"YELLOW", 65535},  {"AMARILLO", 65535}, {"BROWN", 16512},
    {"MARRON", 16512},     {"CANELO", 16512},  {"GREY", 12632256},  {"GRIS", 12632256},
    {"ORANGE", 33023},     {"NARANJA", 33023}, {"NARANJADO", 33023}};

// One component: nearest whole number (halves to even), within 0 to 255.
uint32_t Componente(const std::string& text) {
  const double v = rt::RoundHalfEven(rt::Val(text));
  return static_cast<uint32_t>(std::clamp(v, 0.0, 255.0));
}

}  // namespace

uint32_t HTFC_ColorDeNombre(const std::string& valor) {
  const std::string text = rt::Trim(valor);
  const long semicolon = rt::InStr(text, ";");
  if (semicolon > 0) {
    // Red is read from the start of the whole text, so "255;128;0" gives 255, 128 and 0, packed as
    // 33023.
    const uint32_t red = Componente(text);
    const std::string rest = rt::Mid(text, semicolon + 1);
    const uint32_t green = Componente(rest);
    const long next = rt::InStr(rest, ";");
    const uint32_t blue = Componente(next > 0 ? rt::Mid(rest, next + 1) : rest);
    return red + 256 * green + 65536 * blue;
  }
  // Only a leading digit makes a plain number; "-5" falls through to the names and, matching none,
  // gives black.
  if (!text.empty() && text[0] >= '0' && text[0] <= '9') {
    const double v = rt::RoundHalfEven(rt::Val(text));
    return static_cast<uint32_t>(std::clamp(v, 0.0, 16777215.0));
  }
  const std::string upper = rt::UCase(text);
  for (const NombreColor& c : kColores) {
    if (upper == c.nombre) return c.valor;
  }
  return 0;
}

bool HTFC_LeerParametros(const std::string& valor, std::string& nombre, double& a, double& b) {
  const std::string text = rt::Trim(valor);
  const long first = rt::InStr(text, ",");
  a = b = 0;
  // "REC,20,5.5" gives REC, 20 and 5.5 and returns true; "REC" alone makes the whole text the name
  // and returns false.
  if (first == 0) {
    nombre = text;
    return false;
  }
  nombre = rt::Left(text, first - 1);
  const long second = rt::InStr(text, ",", first + 1);
  if (second == 0) {
    a = rt::Val(rt::Mid(text, first + 1));
    return false;
  }
  a = rt::Val(rt::Mid(text, first + 1, second - first - 1));
  b = rt::Val(rt::Mid(text, second + 1));
  return true;
}
