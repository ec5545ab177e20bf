#pragma once
// Reading a markup line item by item: what item starts at a position and
// where it ends. Pure text work; measuring and drawing are elsewhere.

#include <string>
#include <string_view>

// How the interpreter places a construct vertically before drawing it.
enum class Colocacion {
  AlturaTexto,  // at the line's current text top
  SobreEje,     // its axis on the line's axis (equations, rows, fractions, ...)
};

// The construct tags of the language, in the order the interpreter tries
// them; nullptr when `text` does not begin with one. The closing tag is the
// same four characters followed by ")".
struct EtiquetaConstruccion {
  const char* abre;
  Colocacion colocacion;
};
const EtiquetaConstruccion* BuscarEtiqueta(std::string_view text);

// Whether `text` begins with a value code ("&FS", "&SP", ...), whose value
// runs to the next ":".
bool EsCodigoValor(std::string_view text);

enum class TipoElemento {
  Marca,         // "#MARK=" and three digits: a problem block starts
  Construccion,  // a construct block, cut with HTFC_ExtraerBloque
  Literal,       // "##", "&&", "& ": printed as it stands
  Caracter,      // a plain character, also "__" and "^^"
  Estilo,        // "&+I" "&-I" "&+B" ... : codigo = I, B, U or S
  Valor,         // "&FS=" value ":" and the other value codes: codigo = FS, FN, ...
  SinCierre,     // a value code without its ":": the rest of the line is ignored
  Entidad,       // a symbol of the entity table
  GuionSuave,    // "&_": break point, drawn as "-" when the line breaks there
  Trazos,        // "&#", "&=", "&Q": codigo = #, = or Q
  Potencia10,    // "&E" and its exponent
  Indice,        // "_" or "^" and one character
  Nada,          // a "#" or "&" that starts nothing: dropped
};

struct Elemento {
  TipoElemento tipo = TipoElemento::Nada;
  size_t inicio = 0, fin = 0;  // the characters [inicio, fin) of the line
  // How far the reading looked: past fin only for a construct whose closing
  // tag, or a value code whose ":", was searched for to the end of the line.
  size_t alcance = 0;
  std::string texto;    // the character(s), value, exponent or block
  std::string codigo;   // code letters; the entity's font; the construct's tag
  bool activo = false;  // style switched on; subscript (not superscript)
  Colocacion colocacion = Colocacion::AlturaTexto;
};

// The item that begins at position i (0-based, i < line size). Its end
// never lies beyond the line.
Elemento SiguienteElemento(std::string_view linea, size_t i);

// Markup (a construct's parts, say) made ready to lay out with every hyphen
// printing as a hyphen ("&hy") instead of the minus sign a bare "-" draws.
// Codes, scripts, powers of ten and a picture's file name are left as they
// stand.
std::string GuionesComoEscritos(std::string_view texto);

// A text the teacher typed (a header line, the text around a problem's
// number) as markup that prints it as typed, keeping the markup a teacher
// may mean: a "_" or "^" before a letter, a digit or a sign (H_2O, x^2,
// OH^-), the entities, codes, locale tokens, line breaks and closed
// constructs the engine knows (a construct's parts keep their markup), and
// the literal pairs "&&", "##" and "^^". Everything else prints as it
// stands: an "&" or "#" that starts nothing the engine knows (as in
// "Smith & Jones", "Test #1"), a lone "_" or "^" before anything else, a
// run of underscores (a line to write on; only a pair right before what a
// lone "_" would script stays the markup's one underscore), a block mark,
// and every hyphen.
std::string TextoComoEscrito(std::string_view texto);
