#pragma once
// The contract between the line interpreter and the construct families
// (roots, fractions, rings, chemical equations, ...).
//
// A family registers, in construct_registry.cpp, its opening tags and one
// measuring function. For each construct of a line the interpreter cuts the
// block (opening tag through the matching closing tag, or the red error
// block when they do not balance) and, in the measure pass, calls
//
//     std::unique_ptr<Construccion> Medir(const std::string& bloque,
//                                         std::string_view etiqueta, Contexto& ctx);
//
// with the surface's font as the line left it. The function lays out each
// nested part with ctx.MedirParte(text), computes from their boxes the
// construct's own box (caja: X0, Ancho, Ascenso, Base, Alto, twips) and
// everything its drawing needs, and returns an object holding them. It
// leaves the font as it found it (GuardaFuente does that); the position is
// free. In the draw pass the interpreter moves CurrentX right by caja.X0,
// puts CurrentY at the line's text top (or, for the tags placed on the
// axis, at the line's axis minus caja.Base) and calls Dibujar(ctx), which
// draws the parts with ctx.DibujarParte(part, x, y) at positions computed
// from the measured boxes, and its own lines with ctx.destino. Dibujar never
// measures again, so the two passes cannot disagree. Afterwards the
// interpreter advances by X0 + Ancho and sets the font name and size back.
//
// Errors: a block whose tags do not balance arrives as the error block
// (tag, red "*ERROR*", closing tag); parts cut from it show the red word. A
// measuring function that throws is replaced by that red word, and so is a
// construct nested deeper than kMaxProfundidad.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/box.h"
#include "engine/surface.h"

class LineaMedida;

// A nested markup line (numerator, radicand, substituent, ...) as measured.
// Its box has X0 0; its nominal top is where its text top goes.
struct Parte {
  HTFC_Caja caja;
  FontSpec fuente;  // the font it was measured in; it is drawn in the same
  std::shared_ptr<LineaMedida> linea;
};

class Contexto {
 public:
  static constexpr int kMaxProfundidad = 32;

  explicit Contexto(Surface& destino) : destino(destino) {}
  Surface& destino;

  // TH, the unit of construct geometry: TextHeight("Hp") of the current font.
  double TH() const { return destino.TextHeight("Hp"); }
  // Twips per pixel for pens: the printer's own on the printer, the screen's elsewhere.
  double TwipsPorPixel() const;
  // A pen of `twips` in whole pixels (halves to even), at least 1.
  int PixelesPluma(double twips) const;
  bool EsImpresora() const { return destino.IsPrinter(); }

  // Measure pass of a nested line, in the surface's current font.
  Parte MedirParte(const std::string& texto);
  // Draw pass of a measured part with its nominal top-left at (x, y).
  void DibujarParte(const Parte& parte, double x, double y);

  int Profundidad() const { return profundidad_; }

 private:
  int profundidad_ = 0;
};

// A construct as measured: its box, and what its drawing needs.
class Construccion {
 public:
  virtual ~Construccion() = default;
  HTFC_Caja caja;
  // Draws at CurrentX, CurrentY (see above).
  virtual void Dibujar(Contexto& ctx) = 0;
};

using MedirConstruccion = std::unique_ptr<Construccion> (*)(const std::string& bloque,
                                                            std::string_view etiqueta,
                                                            Contexto& ctx);

// One construct family: a name for messages, its opening tags ("#SQR(", ...).
struct FamiliaConstruccion {
  const char* nombre;
  std::vector<std::string> etiquetas;
  MedirConstruccion medir;
};

// Saves the surface's font name, size and italic state and puts them back
// when it goes: the families' measure and draw code use it.
class GuardaFuente {
 public:
  explicit GuardaFuente(Surface& s)
      : s_(s), nombre_(s.FontName()), tamano_(s.FontSize()), cursiva_(s.FontItalic()) {}
  ~GuardaFuente() {
    s_.SetFontName(nombre_);
    s_.SetFontSize(tamano_);
    s_.SetFontItalic(cursiva_);
  }
  GuardaFuente(const GuardaFuente&) = delete;
  GuardaFuente& operator=(const GuardaFuente&) = delete;

 private:
  Surface& s_;
  std::string nombre_;
  double tamano_;
  bool cursiva_;
};
