#pragma once
// What the reading of the start of a markup line owes to the rest of it.
//
// The start of a line (a page offered only as much of a long line as it
// can hold) reads as the whole line does, as far as it is read, but where
// the rest of the line holds
// - a closing tag that closes a construct the start opened (the start
//   alone draws it as an error),
// - a ":" that ends a value code the start left without one (the start
//   alone takes it to run to the end of the line),
// - an "&LSAN=" (the indent of the whole line), or
// - a CR or LF (which the layout drops, joining what stands around it).
// The rest is read after its locale tokens are replaced, as the layout
// reads it: "#IMG&)" closes a picture where "&)" prints ")".
// LecturaDeLinea reads a line once and then answers for any point of it in
// time that does not grow with the line, so that a page cut in a line of
// thousands of constructs costs what the page holds.

#include <map>
#include <string>
#include <string_view>
#include <vector>

class LecturaDeLinea {
 public:
  // `linea`: one line as written (no "&LF"; locale tokens in place), with
  // the notation now in force.
  explicit LecturaDeLinea(std::string_view linea);

  // Whether the line's first `corte` characters read as the whole line
  // does, as far as they are read: nothing after them is any of the above,
  // and they do not end inside a locale token.
  bool NadaCambiaTras(size_t corte) const;

 private:
  // The tags of one construct in the line as laid out, in order.
  struct Etiquetas {
    std::vector<size_t> fines;   // where each tag's last character stands
    std::vector<long> abiertas;  // openings still open after each tag
    std::vector<long> minimo;    // the least of `abiertas` from each tag on
  };
  size_t largo_ = 0;
  bool saltos_ = false;  // it holds a CR or LF
  // Of every token replaced: where it starts and ends in the line as
  // written, and how much longer the line as laid out is after it.
  std::vector<size_t> inicios_, fines_;
  std::vector<long> desplazamientos_;
  // In the line as laid out: where each ":" and each value code ("&FS",
  // "&SP", ...) stands, the last "&LSAN=" (npos when there is none), and
  // the tags of every construct.
  std::vector<size_t> dos_puntos_, codigos_;
  size_t sangria_ = std::string::npos;
  std::map<std::string, Etiquetas, std::less<>> etiquetas_;
};
