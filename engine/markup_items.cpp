/*
 * Splits a markup line into items. SiguienteElemento hands '#', '&', '_' and '^' to helpers that
 * try, in turn, the tag table, the three-character codes, "&hy", the entity table and the
 * two-character codes. Each helper returns an item built by Hecho, and callers step through a line
 * by moving to each item's fin. GuionesComoEscritos and TextoComoEscrito walk text this way and
 * write every item back, rewriting bare hyphens as "&hy" and doubling any '&' or '#' that starts
 * nothing known.
 */
#include "engine/markup_items.h"

#include <algorithm>

#include "engine/blocks.h"
#include "engine/locale_tokens.h"
#include "engine/symbols.h"

namespace {

using enum Colocacion;

// The order in which the interpreter compares the construct tags.
constexpr EtiquetaConstruccion kEtiquetas[] = {
    {"#RAD(", AlturaTexto}, {"#SQR(", AlturaTexto}, {"#CUR(", AlturaTexto}, {"#TDX(", AlturaTexto},
    {"#TDU(", AlturaTexto}, {"#TDD(", AlturaTexto}, {"#REC(", AlturaTexto}, {"#VEC(", AlturaTexto},
    {"#VED(", AlturaTexto}, {"#SEG(", AlturaTexto}, {"#UDL(", AlturaTexto}, {"#SED(", AlturaTexto},
    {"#AND(", AlturaTexto}, {"#ARC(", AlturaTexto}, {"#DOL(", AlturaTexto}, {"#CDE(", AlturaTexto},
    {"#CDI(", AlturaTexto}, {"#INT(", AlturaTexto}, {"#IMG(", AlturaTexto}, {"#UDB(", AlturaTexto},
    {"#BCV(", AlturaTexto}, {"#BCH(", AlturaTexto}, {"#A3V(", AlturaTexto}, {"#A4V(", AlturaTexto},
    {"#A5V(", AlturaTexto}, {"#A6V(", AlturaTexto}, {"#A7V(", AlturaTexto}, {"#A8V(", AlturaTexto},
    {"#A9V(", AlturaTexto}, {"#A3L(", AlturaTexto}, {"#A4L(", AlturaTexto}, {"#A5L(", AlturaTexto},
    {"#A6L(", AlturaTexto}, {"#A7L(", AlturaTexto}, {"#A8L(", AlturaTexto}, {"#A9L(", AlturaTexto},
    {"#A3I(", AlturaTexto}, {"#A4I(", AlturaTexto}, {"#A5I(", AlturaTexto}, {"#A6I(", AlturaTexto},
    {"#A7I(", AlturaTexto}, {"#A8I(", AlturaTexto}, {"#A9I(", AlturaTexto}, {"#A3D(", AlturaTexto},
    {"#A4D(", AlturaTexto}, {"#A5D(", AlturaTexto}, {"#A6D(", AlturaTexto}, {"#A7D(", AlturaTexto},
    {"#A8D(", AlturaTexto}, {"#A9D(", AlturaTexto}, {"#NES(", AlturaTexto}, {"#POT(", AlturaTexto},
    {"#EXP(", AlturaTexto}, {"#COC(", SobreEje},    {"#DDL(", SobreEje},    {"#SPB(", SobreEje},
    {"#ATX(", SobreEje},    {"#TST(", AlturaTexto}, {"#RWS(", SobreEje},    {"#CEQ(", SobreEje}};

// The three-character "&" codes, in the order they are tried.
constexpr const char* kCodigos3[] = {"&+I", "&-I", "&+B", "&-B", "&+U", "&-U", "&+S", "&-S",
                                     "&FS", "&FN", "&FC", "&BC", "&LC", "&FF", "&SP"};

bool EsDigito(char c) {
  return c >= '0' && c <= '9';
}

// alcance starts equal to fin; only Almohadilla widens it, and only for a construct left unclosed.
Elemento Hecho(TipoElemento tipo, size_t inicio, size_t fin, std::string texto = {},
               std::string codigo = {}) {
  Elemento e;
  e.tipo = tipo;
  e.inicio = inicio;
  e.fin = fin;
  e.alcance = fin;
  e.texto = std::move(texto);
  e.codigo = std::move(codigo);
  return e;
}

Elemento Almohadilla(std::string_view linea, size_t i) {
  const std::string_view rest = linea.substr(i);
  // "#MARK" plus four more characters ("=" and three digits), clipped so that fin never passes the
  // line's end.
  if (rest.substr(0, 5) == "#MARK")
    return Hecho(TipoElemento::Marca, i, std::min(i + 9, linea.size()));
  if (const EtiquetaConstruccion* tag = BuscarEtiqueta(rest)) {
    const std::string abre = tag->abre;
    // Example: "#RAD(" closes with "#RAD)".
    const std::string cierra = abre.substr(0, 4) + ")";
    std::string block = ExtraerBloqueAlInicio(rest, abre, cierra);
    // A closed construct comes back as the line's own text and an unclosed one does not, so this
    // comparison tells the two apart.
    const bool cerrado = rest.substr(0, block.size()) == block;
    // The block's length sets fin even when the block is not the line's text, so fin is clipped to
    // the line.
    const size_t fin = std::min(i + block.size(), linea.size());
    Elemento e = Hecho(TipoElemento::Construccion, i, fin, std::move(block), abre);
    e.colocacion = tag->colocacion;
    if (!cerrado) e.alcance = linea.size();  // its closing tag was looked for everywhere
    return e;
  }
  if (rest.substr(0, 2) == "##") return Hecho(TipoElemento::Literal, i, i + 2, "#");
  return Hecho(TipoElemento::Nada, i, i + 1);
}

Elemento CodigoValor(std::string_view linea, size_t i, std::string codigo) {
  // The search starts at i, so the value runs to the first ':' after the code, however far away it
  // is.
  const size_t colon = linea.find(':', i);
  if (colon == std::string_view::npos) {
    return Hecho(TipoElemento::SinCierre, i, linea.size(), {}, std::move(codigo));
  }
  // The first four characters are the code and its "=". For "&FS=10:" at 0, colon is 6, valor is
  // "10" and fin is 7. A ':' before i + 4 leaves the value empty.
  std::string valor = colon >= i + 4 ? std::string(linea.substr(i + 4, colon - i - 4)) : "";
  return Hecho(TipoElemento::Valor, i, colon + 1, std::move(valor), std::move(codigo));
}

Elemento PotenciaDeDiez(std::string_view linea, size_t i) {
  size_t j = i + 2;
  // At most one sign, then any run of digits; "&E" with neither gives an empty exponent and fin =
  // i + 2.
  if (j < linea.size() && (linea[j] == '+' || linea[j] == '-')) ++j;
  while (j < linea.size() && EsDigito(linea[j])) ++j;
  std::string exponente(linea.substr(i + 2, j - i - 2));
  // Example: "&E-3" ends at i + 4 with the exponent "\x96" then "3", and "&E+5" keeps only "5".
  if (!exponente.empty() && exponente[0] == '+') exponente.erase(0, 1);
  if (!exponente.empty() && exponente[0] == '-') exponente[0] = '\x96';  // en dash
  return Hecho(TipoElemento::Potencia10, i, j, std::move(exponente));
}

Elemento Ampersand(std::string_view linea, size_t i) {
  const std::string_view rest = linea.substr(i);
  for (const char* code : kCodigos3) {
    if (rest.substr(0, 3) != code) continue;
    // A sign in the middle marks a style code: "&+B" gives codigo "B" with activo true, and "&-B"
    // gives the same with activo false.
    if (code[1] == '+' || code[1] == '-') {
      Elemento e = Hecho(TipoElemento::Estilo, i, i + 3, {}, std::string(1, code[2]));
      e.activo = code[1] == '+';
      return e;
    }
    // A value code keeps its two letters, such as "FS".
    return CodigoValor(linea, i, std::string(code + 1, 2));
  }
  // "&hy": a real hyphen, as in "but&hy1&hyene" or "half&hylife"; a bare
  // "-" stays the minus sign.
  if (rest.substr(0, 3) == "&hy") return Hecho(TipoElemento::Caracter, i, i + 3, "-");
  Entidad entidad;
  // Entities are tried before the two-character codes, so "&E", "& " and the others are read as
  // such only where no entity name matches at i.
  if (BuscarEntidad(rest, entidad)) {
    return Hecho(TipoElemento::Entidad, i, i + entidad.nombre.size(), std::string(entidad.caracter),
                 entidad.fuente);
  }
  const std::string_view two = rest.substr(0, 2);
  if (two == "& ") return Hecho(TipoElemento::Literal, i, i + 2, " ");
  if (two == "&Q" || two == "&=" || two == "&#") {
    return Hecho(TipoElemento::Trazos, i, i + 2, {}, std::string(1, two[1]));
  }
  if (two == "&_") return Hecho(TipoElemento::GuionSuave, i, i + 2);
  if (two == "&&") return Hecho(TipoElemento::Literal, i, i + 2, "&");
  if (two == "&E") return PotenciaDeDiez(linea, i);
  // Any other "&" is a one-character Nada, so the next item starts right after it.
  return Hecho(TipoElemento::Nada, i, i + 1);
}

Elemento Guion(std::string_view linea, size_t i) {
  const char c = linea[i];
  // Example: a trailing "^" gives an Indice whose text is "^" itself.
  if (i + 1 >= linea.size()) {  // at the very end it scripts itself
    Elemento e = Hecho(TipoElemento::Indice, i, i + 1, std::string(1, c));
    e.activo = c == '_';
    return e;
  }
  // A doubled "__" or "^^" is one literal character that spans both.
  if (linea[i + 1] == c) return Hecho(TipoElemento::Caracter, i, i + 2, std::string(1, c));
  // A raised or lowered "-" is the minus sign a bare one is ("mol^-^1").
  const char scripted = linea[i + 1] == '-' ? '\x96' : linea[i + 1];
  Elemento e = Hecho(TipoElemento::Indice, i, i + 2, std::string(1, scripted));
  e.activo = c == '_';
  return e;
}

}  // namespace

const EtiquetaConstruccion* BuscarEtiqueta(std::string_view text) {
  // Every tag is five characters long, so shorter text cannot hold one.
  if (text.size() < 5) return nullptr;
  for (const EtiquetaConstruccion& tag : kEtiquetas) {
    if (text.substr(0, 5) == tag.abre) return &tag;
  }
  return nullptr;
}

bool EsCodigoValor(std::string_view text) {
  return std::any_of(std::begin(kCodigos3), std::end(kCodigos3), [&](const char* code) {
    // Style codes are left out, which leaves the value codes that CodigoValor reads.
    return code[1] != '+' && code[1] != '-' && text.starts_with(code);
  });
}

Elemento SiguienteElemento(std::string_view linea, size_t i) {
  switch (linea[i]) {
    case '#':
      return Almohadilla(linea, i);
    case '&':
      return Ampersand(linea, i);
    case '_':
    case '^':
      return Guion(linea, i);
    case '-':
      return Hecho(TipoElemento::Caracter, i, i + 1, "\x96");  // drawn as an en dash
    default:
      return Hecho(TipoElemento::Caracter, i, i + 1, std::string(1, linea[i]));
  }
}

std::string GuionesComoEscritos(std::string_view texto) {
  const CierresDeTexto cierres(texto);
  std::string out;
  out.reserve(texto.size());
  bool suelto = false;  // the item before was an "&" that starts nothing
  for (size_t i = 0; i < texto.size();) {
    const Elemento e = SiguienteElemento(texto, i);
    // Only a bare "-" reaches this branch. "&hy", a doubled script sign, and a hyphen inside a
    // script or an exponent belong to other items and are copied unchanged.
    if (e.tipo == TipoElemento::Caracter && texto[i] == '-') {
      // That "&" is dropped when drawn; kept, it would make "&&" of "&hy".
      if (suelto) out.pop_back();
      out += "&hy";
    } else if (e.tipo == TipoElemento::Construccion && e.codigo != "#IMG(") {
      // A construct's parts are markup lines: their hyphens are read too.
      out.append(texto.substr(i, 5));
      // Only the opening tag is copied, and the walk goes on inside the construct. Its closing
      // tag, which is not in the table, is then copied as a Nada '#' followed by plain characters.
      suelto = false;
      i += 5;
      continue;
    } else {
      // A picture's whole block is copied here, so the hyphens in its file name stay as typed.
      out.append(texto.substr(i, e.fin - i));
    }
    // Set again after every item, so only the item right before a hyphen can drop its '&'.
    suelto = e.tipo == TipoElemento::Nada && texto[i] == '&';
    i = e.fin;
  }
  return out;
}

namespace {

// What a "_" or "^" of typed text may script: a letter (the accented ones
// of the code page too), a digit or a sign.
bool EsIndiceEscrito(char c) {
  // Unsigned, so bytes above 0x7F compare as large values rather than as negative chars.
  const auto u = static_cast<unsigned char>(c);
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || EsDigito(c) || c == '+' || c == '-' ||
         (u >= 0xC0 && u != 0xD7 && u != 0xF7);
}

// True when the item at `i` is markup the engine draws as the teacher would
// mean it; false for an "&" or "#" that only looks like the start of one.
bool EsMarkupConocido(std::string_view texto, size_t i, const Elemento& e) {
  switch (e.tipo) {
    case TipoElemento::Construccion:
      // Closed: the block is the text itself, not the error put in its place.
      return texto.substr(i, e.fin - i) == e.texto;
    case TipoElemento::Literal:
      return texto.substr(i, 2) != "& ";  // "& " is the "&" of "Smith & Jones"
    case TipoElemento::Valor:
      return e.fin > i + 3 && texto[i + 3] == '=';  // "&FS=10:", not "&FSomething:"
    case TipoElemento::Potencia10:
      return !e.texto.empty() && EsDigito(e.texto.back());  // "&E-3", not "R&E"
    // Here Caracter can only be "&hy", because TextoComoEscrito asks only about items that start
    // with '&' or '#'.
    case TipoElemento::Caracter:                            // "&hy"
    case TipoElemento::Estilo:
    case TipoElemento::Entidad:
    case TipoElemento::GuionSuave:
    case TipoElemento::Trazos:
      return true;
    // Marca, SinCierre and Nada fall here, so a block mark, a value code without its ':', and a
    // stray '&' or '#' print as typed.
    default:
      return false;
  }
}

}  // namespace

std::string TextoComoEscrito(std::string_view texto) {
  const CierresDeTexto cierres(texto);
  std::string out;
  out.reserve(texto.size() + 8);
  for (size_t i = 0; i < texto.size();) {
    const char c = texto[i];
    const std::string_view resto = texto.substr(i);
    // Checked before any item is read, so tokens and "&LF" are copied whole and never taken for a
    // stray '&'.
    if (c == '&' && (resto.starts_with("&LF") || HTFC_LargoMarcaIdioma(resto) > 0)) {
      const size_t largo = resto.starts_with("&LF") ? 3 : HTFC_LargoMarcaIdioma(resto);
      out.append(resto.substr(0, largo));
      i += largo;
      continue;
    }
    if (c == '_') {
      size_t n = 1;
      while (i + n < texto.size() && texto[i + n] == '_') ++n;
      const char siguiente = i + n < texto.size() ? texto[i + n] : '\0';
      // Keeps a run of one or two before a scriptable character: "H_2O" stays as written, and
      // "__x" stays as the markup's one literal underscore before x.
      if ((n == 1 && EsIndiceEscrito(siguiente)) || (n == 2 && EsIndiceEscrito(siguiente))) {
        out.append(n, '_');  // a subscript, or the markup's one underscore
      } else {
        // Example: "a___b" gives six underscores, which print as three, and a lone "_" at the end
        // becomes "__".
        out.append(2 * n, '_');  // each one as typed: "__" is one underscore
      }
      i += n;
      continue;
    }
    if (c == '^') {
      const char siguiente = i + 1 < texto.size() ? texto[i + 1] : '\0';
      // "^^" is copied as the literal pair, and "x^2" keeps its superscript.
      if (siguiente == '^' || EsIndiceEscrito(siguiente)) {
        out.append(resto.substr(0, 2));
        i += 2;
      } else {
        // Only the '^' is consumed, so whatever follows it is read on the next turn.
        out += "^^";
        ++i;
      }
      continue;
    }
    if (c == '-') {
      out += "&hy";
      ++i;
      continue;
    }
    if (c != '&' && c != '#') {
      out += c;
      ++i;
      continue;
    }
    const Elemento e = SiguienteElemento(texto, i);
    if (!EsMarkupConocido(texto, i, e)) {
      // Only the '&' or '#' is consumed, and the rest is read on its own: "Test #1" becomes "Test
      // ##1", and "Smith & Jones" becomes "Smith && Jones".
      out.append(2, c);  // "&&" and "##" print the character
      ++i;
      continue;
    }
    if (e.tipo == TipoElemento::Construccion && e.codigo != "#IMG(") {
      // A construct's parts are markup, so only their hyphens are rewritten; a picture's block
      // goes to the copy below with its file name intact.
      out += GuionesComoEscritos(texto.substr(i, e.fin - i));
    } else {
      out.append(texto.substr(i, e.fin - i));
    }
    i = e.fin;
  }
  return out;
}
