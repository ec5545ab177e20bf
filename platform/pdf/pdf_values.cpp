/*
 * Parses PDF values from text: numbers, booleans, null, names, literal and hexadecimal strings,
 * arrays, dictionaries, bare words and, when enabled, indirect references. It also writes numbers
 * back as short fixed-point text. A Lector keeps a position in its text. Leer skips blanks and
 * comments, reads one value and records its desde and hasta positions. Where references are
 * enabled, it looks ahead with a second Lector to turn "N G R" into one reference, and it rewinds
 * when the lookahead does not match.
 */
#include "platform/pdf/pdf_values.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace pdf {

namespace {

// Arrays and dictionaries nested deeper than this are not read.
constexpr int kProfundidadMaxima = 64;

bool EsHexadecimal(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

int ValorHexadecimal(char c) {
  // This assumes EsHexadecimal has already passed. The "| 0x20" lowercases 'A' to 'F', so 'B'
  // becomes 'b' and gives 11.
  if (c <= '9') return c - '0';
  return (c | 0x20) - 'a' + 10;
}

// Powers of ten held exactly by a double.
constexpr double kPotencias[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

// Trims "12.500" to "12.5", "0.5" to ".5", "-0" to "0".
std::string SinCerosDeMas(std::string s) {
  // Zeros are trimmed only after a point, so "100" keeps its zeros.
  if (s.find('.') != std::string::npos) {
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
  }
  if (s == "-0") return "0";
  // This turns "0.5" into ".5", and the next line turns "-0.25" into "-.25".
  if (s.rfind("0.", 0) == 0) return s.substr(1);
  if (s.rfind("-0.", 0) == 0) return "-" + s.substr(2);
  return s;
}

}  // namespace

std::optional<double> ComoNumero(std::string_view t) {
  if (t.empty()) return std::nullopt;
  const bool negativo = t[0] == '-';
  const size_t inicio = (t[0] == '+' || t[0] == '-') ? 1 : 0;
  // Up to 15 digits the digits make an exact whole number, and one division
  // by an exact power of ten rounds it correctly.
  uint64_t digitos = 0;
  int cuantos = 0, decimales = 0;
  bool punto = false;
  for (size_t k = inicio; k < t.size(); ++k) {
    // A second point falls through to the last branch and fails the whole number.
    if (t[k] == '.' && !punto) {
      punto = true;
    } else if (t[k] >= '0' && t[k] <= '9') {
      digitos = digitos * 10 + static_cast<uint64_t>(t[k] - '0');
      ++cuantos;
      // This counts the digits after the point. For "-12.50", digitos is 1250 and decimales is 2,
      // so the result is 1250 / 100 = 12.5, then negated.
      decimales += punto;
    } else {
      return std::nullopt;
    }
  }
  // A bare sign or a bare point, such as "-" or ".", has no digits and is not a number.
  if (cuantos == 0) return std::nullopt;
  // Fifteen decimal digits stay below 2^53, so the whole number is exact. Because decimales never
  // exceeds cuantos, kPotencias is indexed within its sixteen entries.
  if (cuantos <= 15) {
    const double x = static_cast<double>(digitos) / kPotencias[decimales];
    return negativo ? -x : x;
  }
  // from_chars takes no "+" and no bare point before the digits.
  std::string limpio(t.substr(inicio));
  // This turns ".5" into "0.5". The sign was already dropped, and it is applied again after
  // parsing.
  if (limpio[0] == '.') limpio.insert(0, "0");
  double x = 0;
  const auto [fin, error] =
      std::from_chars(limpio.data(), limpio.data() + limpio.size(), x, std::chars_format::fixed);
  if (error != std::errc() || fin != limpio.data() + limpio.size() || !std::isfinite(x))
    return std::nullopt;
  return negativo ? -x : x;
}

// The search is linear in the order the entries were read, so for a duplicated key the first entry
// wins.
const Valor* Valor::Entrada(std::string_view clave) const {
  if (tipo != Tipo::Diccionario) return nullptr;
  for (const auto& [k, v] : entradas) {
    if (k == clave) return &v;
  }
  return nullptr;
}

bool Valor::EsEntero() const {
  // The value must be whole and within int range, so callers can cast it to int.
  return tipo == Tipo::Numero && numero == std::floor(numero) &&
         std::fabs(numero) <= std::numeric_limits<int>::max();
}

// A comment runs to the end of its line. The method returns false only when the text ends first.
bool Lector::Saltar() {
  while (pos_ < texto_.size()) {
    if (EsBlanco(texto_[pos_])) {
      ++pos_;
    } else if (texto_[pos_] == '%') {
      while (pos_ < texto_.size() && texto_[pos_] != '\n' && texto_[pos_] != '\r') ++pos_;
    } else {
      return true;
    }
  }
  return false;
}

std::optional<Valor> Lector::Leer() {
  std::optional<Valor> v = Leer(0);
  // A top-level value may itself begin a reference, as an array element or a dictionary value can.
  if (v) TalVezReferencia(*v);
  return v;
}

std::optional<Valor> Lector::Leer(int profundidad) {
  // Depth is checked before reading, so nesting deeper than kProfundidadMaxima makes the whole
  // value fail.
  if (!Saltar() || profundidad > kProfundidadMaxima) return std::nullopt;
  const size_t desde = pos_;
  const bool array = texto_[pos_] == '[';
  // This test for "<<" comes before LeerSimple's '<', which opens a hexadecimal string.
  const bool diccionario = texto_.substr(pos_, 2) == "<<";
  if (!array && !diccionario) return LeerSimple();
  Valor v;
  v.tipo = array ? Valor::Tipo::Array : Valor::Tipo::Diccionario;
  v.desde = desde;
  pos_ += array ? 1 : 2;
  const std::string_view cierre = array ? "]" : ">>";
  while (true) {
    if (!Saltar()) return std::nullopt;
    // The closing mark is tested before each element, so an empty "[]" or "<<>>" is valid.
    if (texto_.substr(pos_, cierre.size()) == cierre) {
      pos_ += cierre.size();
      v.hasta = pos_;
      return v;
    }
    std::optional<Valor> e = Leer(profundidad + 1);
    if (!e) return std::nullopt;
    TalVezReferencia(*e);
    if (array) {
      v.elementos.push_back(std::move(*e));
      continue;
    }
    // Dictionary keys must be names, and the value after a key cannot be a bare word such as a
    // lone "R".
    if (e->tipo != Valor::Tipo::Nombre) return std::nullopt;
    std::optional<Valor> valor = Leer(profundidad + 1);
    if (!valor || valor->tipo == Valor::Tipo::Palabra) return std::nullopt;
    TalVezReferencia(*valor);
    v.entradas.push_back({std::move(e->texto), std::move(*valor)});
  }
}

std::optional<Valor> Lector::LeerSimple() {
  Valor v;
  v.desde = pos_;
  const char c = texto_[pos_];
  bool leido = true;
  if (c == '(') {
    leido = LeerCadena(v);
  } else if (c == '<') {
    leido = LeerHexadecimal(v);
  } else if (c == '/') {
    leido = LeerNombre(v);
  } else if (c == ']' || c == '>' || c == ')' || c == '{' || c == '}') {
    leido = false;
  } else {
    LeerPalabra(v);
  }
  if (!leido) return std::nullopt;
  v.hasta = pos_;
  return v;
}

bool Lector::LeerCadena(Valor& v) {
  v.tipo = Valor::Tipo::Cadena;
  // Unescaped parentheses must balance. For example, "(a(b)c)" reads as "a(b)c".
  int abiertos = 1;
  ++pos_;
  while (pos_ < texto_.size()) {
    const char c = texto_[pos_++];
    if (c == '\\') {
      if (pos_ >= texto_.size()) return false;
      const char e = texto_[pos_++];
      const size_t escape = std::string_view("nrtbf").find(e);
      if (escape != std::string_view::npos) {
        v.texto += "\n\r\t\b\f"[escape];
      } else if (e == '\r' || e == '\n') {  // a line continued
        // A backslash before a line end is dropped, and CR LF counts as one line end.
        if (e == '\r' && pos_ < texto_.size() && texto_[pos_] == '\n') ++pos_;
      } else if (e >= '0' && e <= '7') {
        // Up to three octal digits are read, so "\101" gives 65. The "& 0xFF" keeps a value such
        // as "\777" within one byte.
        int octal = e - '0';
        for (int k = 0; k < 2 && pos_ < texto_.size() && texto_[pos_] >= '0' && texto_[pos_] <= '7';
             ++k) {
          octal = octal * 8 + (texto_[pos_++] - '0');
        }
        v.texto += static_cast<char>(octal & 0xFF);
      } else {
        // Any other escaped character, such as a backslash or a parenthesis, stands for itself.
        v.texto += e;
      }
      continue;
    }
    if (c == '(') ++abiertos;
    // The final closing parenthesis is not added to the text. An unterminated string fails at the
    // end.
    if (c == ')' && --abiertos == 0) return true;
    v.texto += c;
  }
  return false;
}

bool Lector::LeerHexadecimal(Valor& v) {
  v.tipo = Valor::Tipo::Cadena;
  ++pos_;
  // Here -1 means no high digit is waiting.
  int mitad = -1;
  while (pos_ < texto_.size()) {
    const char c = texto_[pos_++];
    if (c == '>') {
      // An odd digit count pads the last digit with zero, so "<ABC>" gives the bytes AB and C0.
      if (mitad >= 0) v.texto += static_cast<char>(mitad << 4);
      return true;
    }
    if (EsBlanco(c)) continue;
    if (!EsHexadecimal(c)) return false;
    if (mitad < 0) {
      mitad = ValorHexadecimal(c);
    } else {
      v.texto += static_cast<char>((mitad << 4) | ValorHexadecimal(c));
      mitad = -1;
    }
  }
  return false;
}

bool Lector::LeerNombre(Valor& v) {
  v.tipo = Valor::Tipo::Nombre;
  ++pos_;
  while (pos_ < texto_.size() && EsRegular(texto_[pos_])) {
    const char c = texto_[pos_++];
    // A "#" followed by two hexadecimal digits is decoded, so "/A#20B" reads as "A B". Otherwise
    // the "#" is kept as it is.
    if (c == '#' && pos_ + 1 < texto_.size() && EsHexadecimal(texto_[pos_]) &&
        EsHexadecimal(texto_[pos_ + 1])) {
      v.texto += static_cast<char>(ValorHexadecimal(texto_[pos_]) * 16 +
                                   ValorHexadecimal(texto_[pos_ + 1]));
      pos_ += 2;
    } else {
      v.texto += c;
    }
  }
  return true;
}

void Lector::LeerPalabra(Valor& v) {
  const size_t desde = pos_;
  while (pos_ < texto_.size() && EsRegular(texto_[pos_])) ++pos_;
  const std::string_view t = texto_.substr(desde, pos_ - desde);
  // Numbers are tried first, and a boolean keeps its value in numero as 1 or 0.
  if (const std::optional<double> x = ComoNumero(t)) {
    v.tipo = Valor::Tipo::Numero;
    v.numero = *x;
  } else if (t == "true" || t == "false") {
    v.tipo = Valor::Tipo::Booleano;
    v.numero = t == "true";
  } else if (t == "null") {
    v.tipo = Valor::Tipo::Nulo;
  } else {
    // Anything else, such as "obj" or "R", is kept as a word for the caller.
    v.tipo = Valor::Tipo::Palabra;
    v.texto = t;
  }
}

void Lector::TalVezReferencia(Valor& v) {
  // Only a non-negative whole number can begin a reference.
  if (!referencias_ || !v.EsEntero() || v.numero < 0) return;
  const size_t antes = pos_;
  // The lookahead reader has references off, so the generation number is not itself read as a
  // reference's start. If the next values are not a non-negative integer and the word R, the
  // position is restored, and "3 4 5" stays three numbers.
  Lector resto(texto_, false);
  resto.Ir(pos_);
  std::optional<Valor> generacion = resto.Leer(kProfundidadMaxima);
  std::optional<Valor> r = generacion ? resto.Leer(kProfundidadMaxima) : std::nullopt;
  if (generacion && generacion->EsEntero() && generacion->numero >= 0 && r &&
      r->tipo == Valor::Tipo::Palabra && r->texto == "R") {
    v.tipo = Valor::Tipo::Referencia;
    v.generacion = static_cast<int>(generacion->numero);
    // The value's end moves past "R", so desde to hasta spans the whole "N G R".
    v.hasta = pos_ = resto.Posicion();
    return;
  }
  pos_ = antes;
}

// This writes exactly `decimales` digits and then trims them. For example, Numero(0.5, 2) writes
// "0.50" and returns ".5".
std::string Numero(double x, int decimales) {
  char buffer[64];
  const auto [fin, error] =
      std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::fixed, decimales);
  if (error != std::errc()) return "0";
  return SinCerosDeMas(std::string(buffer, fin));
}

std::string NumeroExacto(double x) {
  // Without a precision, to_chars writes the shortest fixed form that reads back as the same
  // double. Four hundred bytes hold that form for any finite double.
  char buffer[400];
  const auto [fin, error] =
      std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::fixed);
  if (error != std::errc()) return "0";
  return SinCerosDeMas(std::string(buffer, fin));
}

}  // namespace pdf
