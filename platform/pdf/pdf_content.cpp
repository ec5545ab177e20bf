#include "platform/pdf/pdf_content.h"

#include <limits>

#include "platform/pdf/pdf_values.h"

namespace pdf {

namespace {

// Where the literal string opened at `i` ends (past its ")"), npos when
// it does not.
size_t FinDeLiteral(std::string_view t, size_t i) {
  int abiertos = 0;
  for (; i < t.size(); ++i) {
    if (t[i] == '\\') {
      ++i;
    } else if (t[i] == '(') {
      ++abiertos;
    } else if (t[i] == ')' && --abiertos == 0) {
      return i + 1;
    }
  }
  return std::string_view::npos;
}

// Where the hexadecimal string opened at `i` ends (past its ">"), npos
// when it does not or holds other characters.
size_t FinDeHexadecimal(std::string_view t, size_t i) {
  for (++i; i < t.size(); ++i) {
    const char c = t[i];
    if (c == '>') return i + 1;
    const bool hex = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
    if (!hex && !EsBlanco(c)) return std::string_view::npos;
  }
  return std::string_view::npos;
}

// Operators begin with a letter or a quote: what begins so is an operand.
bool EmpiezaNumero(char c) {
  return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.';
}

size_t FinDePalabra(std::string_view t, size_t i) {
  while (i < t.size() && EsRegular(t[i])) ++i;
  return i;
}

}  // namespace

std::string Contenido::Bytes(const Ficha& f) const {
  if (f.tipo == Ficha::Tipo::Hexadecimal) {
    // Checked when read: hexadecimal digits and blanks; an odd last digit
    // stands for its high half.
    std::string bytes;
    int alto = -1;
    for (const char c : Texto(f).substr(1, f.hasta - f.desde - 2)) {
      if (EsBlanco(c)) continue;
      const int v = c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10;
      if (alto < 0) {
        alto = v;
      } else {
        bytes += static_cast<char>(alto << 4 | v);
        alto = -1;
      }
    }
    if (alto >= 0) bytes += static_cast<char>(alto << 4);
    return bytes;
  }
  if (f.tipo == Ficha::Tipo::Literal) {
    Lector lector(Texto(f), false);
    if (std::optional<Valor> v = lector.Leer()) return std::move(v->texto);
  }
  return {};
}

std::optional<double> Contenido::Numero(const Ficha& f) const {
  if (f.tipo != Ficha::Tipo::Numero) return std::nullopt;
  return ComoNumero(Texto(f));
}

std::optional<Contenido> LeerContenido(std::string_view t) {
  if (t.size() >= std::numeric_limits<uint32_t>::max()) return std::nullopt;
  Contenido c;
  c.texto = t;
  c.fichas.reserve(t.size() / 8);
  c.operaciones.reserve(t.size() / 16);
  uint32_t primera = 0;  // the first operand of the operation being read
  size_t i = 0;
  while (i < t.size()) {
    const char ch = t[i];
    if (EsBlanco(ch)) {
      ++i;
      continue;
    }
    if (ch == '%') {
      while (i < t.size() && t[i] != '\n' && t[i] != '\r') ++i;
      continue;
    }
    Ficha f;
    f.desde = static_cast<uint32_t>(i);
    const bool doble = i + 1 < t.size() && t[i + 1] == ch;
    if (ch == '/') {
      i = FinDePalabra(t, i + 1);
      f.tipo = Ficha::Tipo::Nombre;
    } else if (ch == '(') {
      i = FinDeLiteral(t, i);
      f.tipo = Ficha::Tipo::Literal;
    } else if (ch == '<' && !doble) {
      i = FinDeHexadecimal(t, i);
      f.tipo = Ficha::Tipo::Hexadecimal;
    } else if ((ch == '<' || ch == '>') && doble) {
      i += 2;
      f.tipo = ch == '<' ? Ficha::Tipo::AbreDiccionario : Ficha::Tipo::CierraDiccionario;
    } else if (ch == '[' || ch == ']') {
      ++i;
      f.tipo = ch == '[' ? Ficha::Tipo::AbreArray : Ficha::Tipo::CierraArray;
    } else if (EsDelimitador(ch)) {
      return std::nullopt;  // ")", a lone ">", "{", "}"
    } else {
      const size_t fin = FinDePalabra(t, i);
      const std::string_view palabra = t.substr(i, fin - i);
      i = fin;
      if (EmpiezaNumero(palabra[0])) {
        f.tipo = Ficha::Tipo::Numero;
      } else if (palabra == "true" || palabra == "false" || palabra == "null") {
        f.tipo = Ficha::Tipo::Constante;
      } else {
        // An inline image's binary data follows "BI ... ID".
        if (palabra == "BI") return std::nullopt;
        const auto hay = static_cast<uint32_t>(c.fichas.size());
        c.operaciones.push_back({palabra, primera, hay,
                                 primera < hay ? c.fichas[primera].desde : f.desde,
                                 static_cast<uint32_t>(fin)});
        primera = hay;
        continue;
      }
    }
    if (i == std::string_view::npos) return std::nullopt;
    f.hasta = static_cast<uint32_t>(i);
    c.fichas.push_back(f);
  }
  if (primera != c.fichas.size()) return std::nullopt;
  return c;
}

}  // namespace pdf
