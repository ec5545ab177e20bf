/*
 * Builds, in the shared engine state, the entity table of names and one-character font codes, with
 * the Symbol rows first and a count marking where the MT Extra rows begin, plus the operator
 * offsets and PI. BuscarEntidad reads that table, so the tables must be filled before any lookup,
 * and ClaseTamano maps a text height to its size class.
 */
#include "engine/symbols.h"

#include <cmath>

#include "engine/engine_state.h"

namespace {

// One table row: the entity name with its "&" and its code in the font that draws it.
struct Fila {
  const char* nombre;
  unsigned char codigo;
};

// Drawn with the font "Symbol"; the codes are that font's own.
constexpr Fila kSymbol[] = {
    {"&alfa", 97},     {"&beta", 98},     {"&gamma", 103},  {"&Gamma", 71},   {"&delta", 100},
    {"&Delta", 68},    {"&epsilon", 101}, {"&zeta", 122},   {"&eta", 104},    {"&teta", 113},
    {"&Teta", 81},     {"&iota", 105},    {"&kappa", 107},  {"&lambda", 108}, {"&Lambda", 76},
    {"&mu", 109},      {"&nu", 110},      {"&xi", 120},     {"&Xi", 88},      {"&pi", 112},
    {"&Pi", 80},       {"&ro", 114},      {"&sigma", 115},  {"&Sigma", 83},   {"&tau", 116},
    {"&ypsilon", 117}, {"&Ypsilon", 161}, {"&fi", 106},     {"&Fi", 70},      {"&ji", 99},
    {"&psi", 121},     {"&Psi", 89},      {"&omega", 119},  {"&Omega", 87},   {"&ald", 220},
    {"&aud", 221},     {"&ard", 222},     {"&add", 223},    {"&alrd", 219},   {"&als", 172},
    {"&aus", 173},     {"&ars", 174},     {"&ads", 175},    {"&alrs", 171},   {"&divi", 184},
    {"&!=", 185},      {"&vacio", 198},   {"&iorden", 187}, {"&aprox", 64},   {"&real", 194},
    {"&<=", 163},      {"&>=", 179},      {"&oo", 165},     {"&Vacio", 198},  {"&theta", 113},
    {"&Theta", 81},    {"&perte", 206},   {"&nabla", 209},  {"&perpen", 94},  {"&todo", 34},
    {"&exist", 36},    {"&parci", 182},   {"&itg", 242},    {"&pm", 177},     {"&aspa", 180},
    {"&noperte", 207}, {"&TRE", 167},     {"&DIA", 168},    {"&COR", 169},    {"&PIC", 170},
    {"&rho", 114},     {"&or", 218}};

// Drawn with the font "MT Extra".
constexpr Fila kMTExtra[] = {
    {"&union", 85}, {"&inter", 73}, {"&mp", 109}, {"&hbar", 104}, {"&comp", 111}};

// Rows "+", minus, "="; columns size class 1, 2, 3 (fractions of TH, down).
constexpr float kEspaciado[9] = {0.072f,  0.07f, 0.072f, -0.012f, 0.0f,
                                 -0.012f, 0.07f, 0.07f,  0.07f};

}  // namespace

void LlenarTablasSimbolos(HTFC_Estado& s) {
  // Cleared first so that a second fill replaces the rows instead of appending duplicates; this
  // also invalidates the views that earlier lookups handed out.
  s.HTFC_SimbNombre.clear();
  s.HTFC_SimbCaracter.clear();
  for (const Fila& f : kSymbol) {
    s.HTFC_SimbNombre.emplace_back(f.nombre);
    s.HTFC_SimbCaracter.emplace_back(1, static_cast<char>(f.codigo));
  }
  // Taken after the Symbol rows and before the MT Extra ones, so an index below this count means
  // the Symbol font in BuscarEntidad.
  s.HTFC_NumSimbolosSymbol = s.HTFC_SimbNombre.size();
  for (const Fila& f : kMTExtra) {
    s.HTFC_SimbNombre.emplace_back(f.nombre);
    s.HTFC_SimbCaracter.emplace_back(1, static_cast<char>(f.codigo));
  }
  for (int i = 0; i < 9; ++i) s.HTFC_Espaciado[i] = kEspaciado[i];
  s.PI = 4 * std::atan(1.0);
}

void HTFC_IniciarSimbolos() {
  HTFC_Estado& s = EstadoHTFC();
  LlenarTablasSimbolos(s);
  s.HTFC_ColorLinea = 0;
}

bool BuscarEntidad(std::string_view text, Entidad& found) {
  const HTFC_Estado& s = EstadoHTFC();
  for (size_t i = 0; i < s.HTFC_SimbNombre.size(); ++i) {
    const std::string& name = s.HTFC_SimbNombre[i];
    // substr stops at the end of the text, so a text shorter than the name never matches; the
    // first row in table order whose whole name begins the text wins.
    if (text.substr(0, name.size()) == name) {
      found = {name, s.HTFC_SimbCaracter[i], i < s.HTFC_NumSimbolosSymbol ? "Symbol" : "MT Extra"};
      return true;
    }
  }
  return false;
}

int ClaseTamano(double th) {
  return th < 120 ? 1 : th < 300 ? 2 : 3;
}
