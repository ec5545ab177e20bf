#pragma once
// A page's content stream read as operations: each operator with the
// tokens of its operands, and where it stands in the stream. Read in one
// pass without building values, for the pages of a long collection hold
// megabytes of operators; an operation's operands are looked at only where
// the rewriter needs them.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pdf {

struct Ficha {
  enum class Tipo : uint8_t {
    Numero,  // what begins as one (a digit, a sign, a point), read when asked
    Nombre,
    Literal,      // "(...)"
    Hexadecimal,  // "<...>"
    AbreArray,
    CierraArray,
    AbreDiccionario,
    CierraDiccionario,
    Constante,  // true, false, null
  };
  Tipo tipo = Tipo::Numero;
  uint32_t desde = 0, hasta = 0;  // its bytes in the stream
};

struct Operacion {
  std::string_view op;
  uint32_t primera = 0, fin = 0;  // its operands: fichas [primera, fin)
  uint32_t desde = 0, hasta = 0;  // its bytes, operands and operator
  uint32_t Operandos() const { return fin - primera; }
};

struct Contenido {
  std::string_view texto;
  std::vector<Ficha> fichas;
  std::vector<Operacion> operaciones;

  const Ficha& Operando(const Operacion& o, uint32_t k) const { return fichas[o.primera + k]; }
  std::string_view Texto(const Ficha& f) const { return texto.substr(f.desde, f.hasta - f.desde); }
  // The bytes a string token stands for, escapes undone.
  std::string Bytes(const Ficha& f) const;
  // A number token's value; nothing for one that is no number after all.
  std::optional<double> Numero(const Ficha& f) const;
};

// Nothing when the stream cannot be read through: a token that is none, a
// string left open, an inline image (its data is binary), operands with no
// operator at the end, or more than 4 GB.
std::optional<Contenido> LeerContenido(std::string_view texto);

}  // namespace pdf
