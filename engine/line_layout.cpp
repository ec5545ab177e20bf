#include "engine/line_layout.h"

#include <algorithm>
#include <cmath>

#include "engine/blocks.h"
#include "engine/construct_registry.h"
#include "engine/constructs/plain_body.h"
#include "engine/engine_state.h"
#include "engine/line_pass.h"
#include "engine/symbols.h"
#include "platform/runtime.h"

// ---- The pass state ---------------------------------------------------------

PasoLinea::PasoLinea(Contexto& c, bool d)
    : ctx(c),
      s(c.destino),
      dibujo(d),
      origen_x(d ? s.CurrentX() : 0),
      origen_y(d ? s.CurrentY() : 0),
      fuente_texto(s.FontName()),
      tamano(s.FontSize()),
      th(s.TextHeight("Hp")),
      eje(kEjeTexto * th),
      ascenso_linea(s.FontAscent()),
      ascenso_actual(ascenso_linea),
      clase(ClaseTamano(th)) {}

void PasoLinea::ReleerFuente() {
  ascenso_actual = s.FontAscent();
  th = s.TextHeight("Hp");
  eje = kEjeTexto * th;
  s.SetCurrentY(origen_y + ascenso_linea - ascenso_actual);
}

void PasoLinea::RestaurarFuenteTexto() {
  s.SetFontName("Courier New");  // so that the font is selected anew
  s.SetFontName(fuente_texto);
}

// ---- Constructs -------------------------------------------------------------

namespace {

// Keeps the nesting levels of one construct's measuring, so that a family
// that fails half-way leaves them as they were.
class GuardaNiveles {
 public:
  GuardaNiveles()
      : fraccion_(EstadoHTFC().HTFC_NivelFraccion), exponente_(EstadoHTFC().HTFC_NivelExponente) {}
  void Restaurar() {
    EstadoHTFC().HTFC_NivelFraccion = fraccion_;
    EstadoHTFC().HTFC_NivelExponente = exponente_;
  }

 private:
  long fraccion_, exponente_;
};

// The construct's box keeps its block, which the item gives up.
std::unique_ptr<Construccion> MedirConstruccionEn(Elemento& e, PasoLinea& p) {
  std::unique_ptr<Construccion> c;
  if (p.ctx.Profundidad() < Contexto::kMaxProfundidad) {
    GuardaNiveles niveles;
    try {
      c = BuscarMedidor(e.codigo)(e.texto, e.codigo, p.ctx);
    } catch (const std::exception&) {
      niveles.Restaurar();
      c = nullptr;
    }
  }
  if (!c) c = MedirConstruccionErronea(e.codigo, p.ctx);
  c->caja.Texto = std::move(e.texto);
  p.s.SetFontName(p.fuente_texto);
  p.s.SetFontSize(p.tamano);
  return c;
}

// Debug switch: the box in light grey, its axis in cyan.
void Contorno(Surface& s, double x, double y, const HTFC_Caja& caja) {
  if (!EstadoHTFC().DepurarCajas) return;
  const double cx = s.CurrentX(), cy = s.CurrentY();
  const int pen = s.DrawWidth();
  s.SetDrawWidth(1);
  s.Line(x - caja.X0, y - caja.Ascenso, x + caja.Ancho, y + caja.Alto, LineShape::Box, 0xC0C0C0);
  s.Line(x - caja.X0, y + caja.Base, x + caja.Ancho, y + caja.Base, LineShape::Segment, 0xFFFF00);
  s.SetDrawWidth(pen);
  s.MoveTo(cx, cy);
}

void DibujarConstruccionEn(Construccion& c, Colocacion colocacion, PasoLinea& p) {
  Surface& s = p.s;
  const double x = s.CurrentX(), y = s.CurrentY();
  s.SetCurrentX(x + c.caja.X0);
  if (colocacion == Colocacion::SobreEje) s.SetCurrentY(p.origen_y + p.eje - c.caja.Base);
  c.caja.PosX = s.CurrentX();
  c.caja.PosY = s.CurrentY();
  c.Dibujar(p.ctx);
  Contorno(s, c.caja.PosX, c.caja.PosY, c.caja);
  s.MoveTo(x + c.caja.X0 + c.caja.Ancho, y);
  s.SetFontName(p.fuente_texto);
  s.SetFontSize(p.tamano);
}

// ---- The measure pass -------------------------------------------------------

// Lines with more counted constructs than this keep a running sum of their
// widths instead of adding them up after every item.
constexpr size_t kSegmentosSumados = 32;

// The segment list (slot 0 and the constructs) holds boxes without their
// text: only the measures count.
void AnadirSegmento(Acumulado& a, const HTFC_Caja& caja) {
  HTFC_Caja b;
  b.X0 = caja.X0;
  b.Ancho = caja.Ancho;
  b.Ascenso = caja.Ascenso;
  b.Base = caja.Base;
  b.Alto = caja.Alto;
  a.segmentos.push_back(b);
}

double Contado(const Acumulado& a) {
  const size_t primero = std::max<size_t>(a.primer_segmento, 1);
  if (a.segmentos.size() > primero + kSegmentosSumados) return a.W + a.suma_segmentos;
  double total = a.W;
  for (size_t k = primero; k < a.segmentos.size(); ++k) {
    total += a.segmentos[k].X0 + a.segmentos[k].Ancho;
  }
  return total;
}

bool Desborda(const Acumulado& a) {
  const HTFC_Pagina& pg = PaginaHTFC();
  return Contado(a) + pg.HTFC_Sangria + pg.HTFC_MargenIzq + pg.HTFC_MargenDer > pg.HTFC_AnchoPagina;
}

// How far text set in another size than the line's first reaches above and
// below the line's nominal top (the text stands on the first font's baseline).
struct AlcanceTexto {
  double arriba = 0;  // the highest text top, from the nominal top (negative: above it)
  double abajo = 0;   // the lowest text bottom
};

// The line's box from its segments and its text: the tallest reach above
// and below the axis of the line's first font, so that text after a larger
// "&FS=" or a construct makes the line as tall as it needs.
HTFC_Caja CajaLinea(const Acumulado& a, double eje, const AlcanceTexto& texto) {
  double above = eje - texto.arriba, below = texto.abajo - eje;
  for (size_t k = 0; k < a.segmentos.size(); ++k) {
    const HTFC_Caja& b = a.segmentos[k];
    above = std::max(above, b.Ascenso + b.Base);
    below = std::max(below, b.Alto - b.Base);
  }
  HTFC_Caja caja;
  caja.Ancho = Contado(a);
  caja.Ascenso = above - eje;
  caja.Base = eje;
  caja.Alto = below + eje;
  return caja;
}

bool EsTab(const Elemento& e) {
  return e.tipo == TipoElemento::Valor && e.codigo == "SP";
}

bool EsBlanco(const Elemento& e) {
  return (e.tipo == TipoElemento::Caracter || e.tipo == TipoElemento::Literal) && e.texto == " ";
}

// Codes that draw nothing and take no room: styles, fonts, colours.
bool EsCodigo(const Elemento& e) {
  return e.tipo == TipoElemento::Estilo || (e.tipo == TipoElemento::Valor && !EsTab(e)) ||
         e.tipo == TipoElemento::Marca || e.tipo == TipoElemento::Nada;
}

// Where the text of the item after a tab begins: after the tab, its codes,
// a label (a first word that ends in ")", as "a)" or "12)") and the blanks
// after it. A part that goes on after a break starts there, under the text.
class ColganteTab {
 public:
  // Called with every item before it is measured, `x` the width so far.
  void Ver(const Elemento& e, double x) {
    if (EsTab(e)) {
      estado_ = Estado::TrasTab;
      tab_ = e.inicio;
      return;
    }
    switch (estado_) {
      case Estado::Nada:
        return;
      case Estado::TrasTab:
        if (EsCodigo(e)) return;
        if (EsBlanco(e)) {
          estado_ = Estado::TrasRotulo;
        } else if (e.tipo == TipoElemento::Caracter) {
          estado_ = Estado::EnRotulo;
          palabra_ = x;
          cierra_ = e.texto == ")";
        } else {
          Hallado(x);
        }
        return;
      case Estado::EnRotulo:
        if (EsCodigo(e)) return;
        if (EsBlanco(e)) {
          if (cierra_) {
            estado_ = Estado::TrasRotulo;
          } else {
            Hallado(palabra_);  // no label: the text is that word
          }
        } else if (e.tipo == TipoElemento::Caracter) {
          cierra_ = e.texto == ")";
        } else {
          Hallado(palabra_);
        }
        return;
      case Estado::TrasRotulo:
        if (!EsCodigo(e) && !EsBlanco(e)) Hallado(x);
        return;
    }
  }

  // Whether the items after a tab are being read.
  bool Leyendo() const { return estado_ != Estado::Nada; }

  // Where the part after a break at `corte` starts; -1 when no tab before
  // the break told it.
  double Siguiente(size_t corte) const {
    for (auto it = hallados_.rbegin(); it != hallados_.rend(); ++it) {
      if (it->first < corte) return it->second;
    }
    return -1;
  }

 private:
  enum class Estado { Nada, TrasTab, EnRotulo, TrasRotulo };
  void Hallado(double x) {
    hallados_.emplace_back(tab_, x);
    estado_ = Estado::Nada;
  }
  Estado estado_ = Estado::Nada;
  size_t tab_ = 0;       // where the tab being read starts in the line
  double palabra_ = 0;   // where the first word after it starts
  bool cierra_ = false;  // that word ends in ")" so far
  // Each tab read (where it starts) and where its item's text starts.
  std::vector<std::pair<size_t, double>> hallados_;
};

// A part that goes on after a break keeps at least a quarter of the text
// width: further in, it starts at the line's start.
constexpr double kColganteMaximo = 0.75;

double ColganteAdmitido(double x) {
  const HTFC_Pagina& pg = PaginaHTFC();
  const double texto =
      pg.HTFC_AnchoPagina - pg.HTFC_MargenIzq - pg.HTFC_MargenDer - pg.HTFC_Sangria;
  if (x < 0) return -1;
  return x <= kColganteMaximo * texto ? x : 0;
}

}  // namespace

std::unique_ptr<LineaMedida> HTFC_MedirLinea(std::string_view linea, Contexto& ctx, bool ajustar,
                                             double colgante, bool continua_item) {
  auto out = std::make_unique<LineaMedida>();
  PasoLinea p(ctx, false);
  Acumulado a;
  HTFC_Caja slot0;
  slot0.Base = p.eje;
  slot0.Alto = p.th;
  a.segmentos.push_back(slot0);
  a.W = out->colgante = colgante;
  const double eje = p.eje;
  AlcanceTexto texto{0, p.th};
  size_t ultimo_corte = 0, leido = 0;
  // Where the last item drawn ends: a tab left of it (with a blank's room)
  // would draw over it. Known at a tab from the width so far less the
  // blanks after that item; -1 while nothing is drawn.
  double fin_tinta = -1;
  bool tinta = false;  // something was drawn since the last tab
  double blancos = 0;  // the blanks after the last item drawn
  // The part goes on with an item of the line before: the first tab after
  // its text starts a new line, wherever that text ends, so that the next
  // item never stands beside the tail of a wrapped one.
  bool tras_cola = continua_item;
  ColganteTab colgantes;
  const CierresDeTexto cierres(linea);
  for (size_t i = 0; i < linea.size();) {
    Elemento e = SiguienteElemento(linea, i);
    out->alcance = std::max(out->alcance, e.alcance);
    if (ajustar) {
      if (EsTab(e)) {
        if (tinta) fin_tinta = Contado(a) - blancos;
        if ((tras_cola && tinta) ||
            (fin_tinta >= 0 && PosicionTabulador(e.texto) < fin_tinta + p.s.TextWidth(" "))) {
          out->corte = e.inicio;
          break;
        }
        tinta = tras_cola = false;
      }
      if (EsTab(e) || colgantes.Leyendo()) colgantes.Ver(e, Contado(a));
    }
    leido = e.fin;
    bool sigue = true;
    if (e.tipo == TipoElemento::Construccion) {
      LineaMedida::Construida c{e.inicio, e.fin, e.colocacion, MedirConstruccionEn(e, p)};
      AnadirSegmento(a, c.construccion->caja);
      a.suma_segmentos += c.construccion->caja.X0 + c.construccion->caja.Ancho;
      out->construcciones.push_back(std::move(c));
      tinta = true;
      blancos = 0;
    } else {
      const double avance = MedirElemento(e, p, a, sigue);
      a.W += avance;
      if (avance > 0) {
        // Text in the current text font, moved onto the first font's baseline.
        const double arriba = p.ascenso_linea - p.ascenso_actual;
        texto.arriba = std::min(texto.arriba, arriba);
        texto.abajo = std::max(texto.abajo, arriba + p.th);
        if (EsBlanco(e)) {
          blancos += avance;
        } else {
          tinta = true;
          blancos = 0;
        }
      }
    }
    if (!sigue) break;
    if (ajustar && Desborda(a)) {
      out->corte = ultimo_corte ? ultimo_corte : e.fin;
      break;
    }
    const bool blank = e.tipo == TipoElemento::Caracter && linea[e.inicio] == ' ';
    if (blank || e.tipo == TipoElemento::GuionSuave) ultimo_corte = e.fin;
    i = e.fin;
  }
  if (out->corte > 0) out->colgante_siguiente = ColganteAdmitido(colgantes.Siguiente(out->corte));
  out->caja = CajaLinea(a, eje, texto);
  out->caja.Texto = std::string(linea.substr(0, leido));
  return out;
}

// ---- The draw pass ----------------------------------------------------------

void HTFC_DibujarLinea(const LineaMedida& linea, Contexto& ctx, size_t caracteres) {
  PasoLinea p(ctx, true);
  if (linea.colgante > 0) p.s.SetCurrentX(p.origen_x + linea.colgante);
  const std::string_view texto = linea.caja.Texto;
  const size_t hasta = std::min(caracteres, texto.size());
  size_t k = 0;  // the next construct
  const CierresDeTexto cierres(texto);
  for (size_t i = 0; i < hasta;) {
    if (k < linea.construcciones.size() && linea.construcciones[k].inicio == i) {
      const LineaMedida::Construida& c = linea.construcciones[k++];
      if (c.fin > hasta) break;
      DibujarConstruccionEn(*c.construccion, c.colocacion, p);
      i = c.fin;
      continue;
    }
    const Elemento e = SiguienteElemento(texto, i);
    if (e.fin > hasta) break;
    // Only a soft hyphen asks whether it ends the part drawn.
    bool ultimo = e.fin >= hasta;
    if (!ultimo && e.tipo == TipoElemento::GuionSuave) {
      const bool construccion =
          k < linea.construcciones.size() && linea.construcciones[k].inicio == e.fin;
      const size_t fin_siguiente =
          construccion ? linea.construcciones[k].fin : SiguienteElemento(texto, e.fin).fin;
      ultimo = fin_siguiente > hasta;
    }
    if (!DibujarElemento(e, ultimo, linea.caja, p)) break;
    i = e.fin;
  }
  Contorno(p.s, p.origen_x, p.origen_y, linea.caja);
}

// ---- The context the families get -------------------------------------------

double Contexto::TwipsPorPixel() const {
  return destino.IsPrinter() ? destino.TwipsPerPixelX() : PaginaHTFC().TwipsPorPixelPantallaX;
}

int Contexto::PixelesPluma(double twips) const {
  // Held to nine decimals first, so that a ratio such as 10.8 / 2.4 counts
  // as the half it is and goes to the even neighbour.
  const double px = std::max(1.0, std::round(twips / TwipsPorPixel() * 1e9) / 1e9);
  return static_cast<int>(std::min(rt::RoundHalfEven(px), 2000.0));
}

Parte Contexto::MedirParte(const std::string& texto) {
  Parte parte;
  parte.fuente = destino.Font();
  ++profundidad_;
  parte.linea = HTFC_MedirLinea(texto, *this, false);
  --profundidad_;
  parte.caja = parte.linea->caja;
  return parte;
}

void Contexto::DibujarParte(const Parte& parte, double x, double y) {
  if (!parte.linea) return;
  destino.SetFont(parte.fuente);
  destino.MoveTo(x, y);
  HTFC_DibujarLinea(*parte.linea, *this);
}
