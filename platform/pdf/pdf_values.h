#pragma once
// The values of a PDF file's objects and of its pages' content streams,
// read as far as rewriting the pages' text needs: numbers, names, strings,
// arrays, dictionaries, references to objects, and bare words (keywords and
// the content streams' operators). Every value remembers where it stands in
// the text it was read from, so a rewriter can copy or replace it there.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pdf {

struct Valor {
  enum class Tipo {
    Nulo,
    Booleano,
    Numero,
    Nombre,
    Cadena,
    Array,
    Diccionario,
    Referencia,
    Palabra
  };
  Tipo tipo = Tipo::Nulo;
  double numero = 0;   // Numero; Booleano 1 or 0; Referencia: the object's number
  int generacion = 0;  // Referencia
  std::string texto;   // Nombre (without its "/", escapes undone), Cadena (its bytes), Palabra
  struct Par;
  std::vector<Valor> elementos;  // Array
  std::vector<Par> entradas;     // Diccionario, in the order read
  size_t desde = 0, hasta = 0;   // bytes of the text read

  // The entry of a dictionary, nullptr when it has none (or is no dictionary).
  const Valor* Entrada(std::string_view clave) const;
  bool EsNombre(std::string_view nombre) const { return tipo == Tipo::Nombre && texto == nombre; }
  // A number without a fractional part, within an int.
  bool EsEntero() const;
};

// A dictionary's entry: its key (a name, without its "/") and its value.
struct Valor::Par {
  std::string clave;
  Valor valor;
};

// Reads values one after another from a text. References ("12 0 R") are
// read as such only where `con_referencias` (object syntax; content streams
// hold none). Nesting deeper than a limit, an unterminated string and a
// dictionary key that is no name make the text unreadable there.
class Lector {
 public:
  Lector(std::string_view texto, bool con_referencias)
      : texto_(texto), referencias_(con_referencias) {}

  // Skips blanks and comments; false at the end of the text.
  bool Saltar();
  // The next value, nothing when none can be read there.
  std::optional<Valor> Leer();
  size_t Posicion() const { return pos_; }
  void Ir(size_t pos) { pos_ = pos; }
  std::string_view Texto() const { return texto_; }

 private:
  std::optional<Valor> Leer(int profundidad);
  std::optional<Valor> LeerSimple();
  bool LeerCadena(Valor& v);
  bool LeerHexadecimal(Valor& v);
  bool LeerNombre(Valor& v);
  void LeerPalabra(Valor& v);
  // After a whole number at the top of an array, dictionary or the text:
  // "G R" turns it into a reference.
  void TalVezReferencia(Valor& v);

  std::string_view texto_;
  bool referencias_;
  size_t pos_ = 0;
};

// The classes of the bytes of PDF syntax.
namespace clase {
inline constexpr unsigned char kBlanco = 1, kDelimitador = 2;
inline constexpr auto kTabla = [] {
  std::array<unsigned char, 256> t{};
  for (unsigned char c : {' ', '\n', '\r', '\t', '\f', '\0'}) t[c] = kBlanco;
  for (unsigned char c : {'(', ')', '<', '>', '[', ']', '{', '}', '/', '%'}) t[c] = kDelimitador;
  return t;
}();
}  // namespace clase
inline bool EsBlanco(char c) {
  return clase::kTabla[static_cast<unsigned char>(c)] == clase::kBlanco;
}
inline bool EsDelimitador(char c) {
  return clase::kTabla[static_cast<unsigned char>(c)] == clase::kDelimitador;
}
// Neither blank nor delimiter: a byte of a name, a number or a keyword.
inline bool EsRegular(char c) {
  return clase::kTabla[static_cast<unsigned char>(c)] == 0;
}
// A token of regular characters read as a number: an optional sign,
// digits, at most one point. Nothing when it is no number.
std::optional<double> ComoNumero(std::string_view token);

// A number as a PDF writes it: no exponent, at most `decimales` decimals,
// no trailing zeros, no zero before the point (".5", "-.25", "12").
std::string Numero(double x, int decimales);
// Exactly, in as few characters as hold the value.
std::string NumeroExacto(double x);

}  // namespace pdf
