// The items of a line other than constructs: style switches, value codes,
// entities, two-character codes, powers of ten, scripts and plain
// characters. Each item's measure and draw code stand side by side.
#include <algorithm>
#include <cstring>

#include "engine/colours.h"
#include "engine/engine_state.h"
#include "engine/line_pass.h"
#include "engine/markup_items.h"
#include "engine/notation.h"
#include "engine/symbols.h"
#include "platform/runtime.h"

namespace {

// Scripts and the exponent of "&E" are set at 8/12 of the text size.
constexpr double kTamanoIndice = 8.0 / 12.0;
// A subscript drops by TextHeight("9") / 1.4 of its own size.
constexpr double kBajadaSubindice = 1.4;
// A line with a subscript reaches 1.1 TH below its top.
constexpr double kAltoConSubindice = 1.1;
// Operators get 0.04 TH of room on each side, any character at least 1 twip.
constexpr double kHolguraOperador = 0.04;
// Strokes of "&#", "&=", "&Q": pen 0.05 TH. Their lengths are twips of the page,
// not scaled with the text: bars 130 long, 20 in from the item's left, at
// 0.3, 0.48, 0.66 TH (triple bar) or 0.351, 0.588 TH (equals, the heights
// of the font's "="); harpoons 240 long at TH / 2.5 and TH / 1.7 with barbs
// 60 back and 50 up or down.
constexpr double kPlumaTrazos = 0.05;

// How a plain character is set: upright or not, lowered by dy, gap g each side.
struct Ajuste {
  bool recto = false;
  double dy = 0;
  double g = 0;
};

Ajuste AjusteCaracter(char c, const PasoLinea& p) {
  Ajuste a;
  const int fila = c == '+' ? 0 : c == '\x96' ? 1 : c == '=' ? 2 : -1;
  if (fila >= 0) {
    a.recto = true;
    a.dy = p.th * EstadoHTFC().HTFC_Espaciado[(p.clase - 1) + 3 * fila];
    a.g = kHolguraOperador * p.th;
  } else if ((c >= '0' && c <= '9') || std::strchr(".,:;()[]|{}/", c) != nullptr) {
    a.recto = true;
  }
  a.g = std::max(a.g, 1.0);
  return a;
}

// "&FS=": the size in points (the page is laid out at its own scale on
// every device; the page view scales the drawing).
void TamanoFuente(const std::string& valor, PasoLinea& p) {
  p.s.SetFontSize(rt::Val(valor));
  p.tamano = p.s.FontSize();
  p.ReleerFuente();
}

void NombreFuente(const std::string& valor, PasoLinea& p) {
  p.s.SetFontName("Courier New");  // so that the font is selected anew
  p.s.SetFontName(valor);
  p.fuente_texto = valor;
  p.ReleerFuente();
}

// "&FF=REC,a,b:": a filled rectangle a by b millimetres (draw pass).
void Figura(const std::string& valor, PasoLinea& p) {
  std::string nombre;
  double a = 0, b = 0;
  if (!HTFC_LeerParametros(valor, nombre, a, b) || nombre != "REC") return;
  const double mm = 1440 / 25.4;
  const double x0 = p.s.CurrentX(), y0 = p.s.CurrentY();
  const double x = a == 0 ? 0 : x0, w = a == 0 ? p.s.Width() : a * mm;
  const double y = b == 0 ? 0 : y0, h = b == 0 ? p.s.Height() : b * mm;
  p.s.Line(x, y, x + w, y + h, LineShape::FilledBox, EstadoHTFC().HTFC_ColorBC);
  p.s.MoveTo(x0, y0);
}

// Value codes; returns the width W becomes for a tab, else keeps W.
void Valor(const Elemento& e, PasoLinea& p, Acumulado* a) {
  const std::string& c = e.codigo;
  if (c == "FS") {
    TamanoFuente(e.texto, p);
  } else if (c == "FN") {
    NombreFuente(e.texto, p);
  } else if (c == "FC") {
    if (p.dibujo) p.s.SetForeColor(HTFC_ColorDeNombre(e.texto));
  } else if (c == "BC") {
    if (p.dibujo) EstadoHTFC().HTFC_ColorBC = HTFC_ColorDeNombre(e.texto);
  } else if (c == "LC") {
    EstadoHTFC().HTFC_ColorLinea = HTFC_ColorDeNombre(e.texto);
  } else if (c == "FF") {
    if (p.dibujo) Figura(e.texto, p);
  } else if (c == "SP") {
    if (a) {
      a->W = PosicionTabulador(e.texto);
      a->primer_segmento = a->segmentos.size();
      a->suma_segmentos = 0;
    } else {
      p.s.SetCurrentX(p.origen_x + PosicionTabulador(e.texto));
    }
  }
}

void Estilo(const Elemento& e, Surface& s) {
  switch (e.codigo[0]) {
    case 'I':
      s.SetFontItalic(e.activo);
      break;
    case 'B':
      s.SetFontBold(e.activo);
      break;
    case 'U':
      s.SetFontUnderline(e.activo);
      break;
    case 'S':
      s.SetFontStrikethru(e.activo);
      break;
  }
}

// The width of the blanks a stroke sign takes: three, or four for "&Q".
const char* BlancosTrazos(const Elemento& e) {
  return e.codigo == "Q" ? "    " : "   ";
}

void DibujarTrazos(const Elemento& e, PasoLinea& p) {
  Surface& s = p.s;
  const double x0 = s.CurrentX(), y0 = s.CurrentY(), th = p.th;
  s.SetDrawWidth(p.ctx.PixelesPluma(kPlumaTrazos * th));
  auto stroke = [&](double x, double y, double dx, double dy) { s.Line(x, y, x + dx, y + dy); };
  if (e.codigo == "#") {
    for (double k : {0.3, 0.48, 0.66}) stroke(x0 + 20, y0 + k * th, 130, 0);
  } else if (e.codigo == "=") {
    for (double k : {0.351, 0.588}) stroke(x0 + 20, y0 + k * th, 130, 0);
  } else {  // two harpoons
    stroke(x0, y0 + th / 2.5, 240, 0);
    stroke(x0 + 240, y0 + th / 2.5, -60, -50);
    stroke(x0, y0 + th / 1.7, 240, 0);
    stroke(x0, y0 + th / 1.7, 60, 50);
  }
  s.MoveTo(x0 + s.TextWidth(BlancosTrazos(e)), y0);
}

// "&E": the multiplier, then the exponent smaller, tops aligned.
double PotenciaDiez(const Elemento& e, PasoLinea& p) {
  Surface& s = p.s;
  const bool italic = s.FontItalic();
  s.SetFontItalic(false);
  const std::string& mult = Notacion().NotacionCientifica;
  double w = s.TextWidth(mult);
  if (p.dibujo) s.Print(mult);
  s.SetFontSize(p.tamano * kTamanoIndice);
  w += s.TextWidth(e.texto);
  if (p.dibujo) s.Print(e.texto);
  s.SetFontSize(p.tamano);
  s.SetFontItalic(italic);
  return w;
}

// "_c", "^c": one character at 8/12 of the size; digits upright.
double Indice(const Elemento& e, PasoLinea& p, Acumulado* a) {
  Surface& s = p.s;
  const bool italic = s.FontItalic();
  s.SetFontSize(p.tamano * kTamanoIndice);
  if (e.texto[0] >= '0' && e.texto[0] <= '9') s.SetFontItalic(false);
  const double w = s.TextWidth(e.texto);
  if (p.dibujo) {
    const double y = s.CurrentY();
    if (e.activo) s.SetCurrentY(y + s.TextHeight("9") / kBajadaSubindice);
    s.Print(e.texto);
    s.SetCurrentY(y);
  }
  s.SetFontItalic(italic);
  s.SetFontSize(p.tamano);
  if (e.activo && a) {
    HTFC_Caja& slot0 = a->segmentos[0];
    slot0.Alto = std::max(slot0.Alto, kAltoConSubindice * p.th);
  }
  return w;
}

// An entity: its character in its symbol font, on the text's baseline.
double Simbolo(const Elemento& e, PasoLinea& p) {
  Surface& s = p.s;
  s.SetFontName(e.codigo);
  const double w = s.TextWidth(e.texto);
  if (p.dibujo) {
    const double y = s.CurrentY();
    s.SetCurrentY(y + p.ascenso_actual - s.FontAscent());
    s.Print(e.texto);
    s.SetCurrentY(y);
  }
  p.RestaurarFuenteTexto();
  return w;
}

double Caracter(const Elemento& e, PasoLinea& p) {
  Surface& s = p.s;
  const Ajuste aj = AjusteCaracter(e.texto[0], p);
  const bool italic = s.FontItalic();
  if (aj.recto) s.SetFontItalic(false);
  const double w = s.TextWidth(e.texto) + 2 * aj.g;
  if (p.dibujo) {
    const double x = s.CurrentX(), y = s.CurrentY();
    s.MoveTo(x + aj.g, y + aj.dy);
    s.Print(e.texto);
    s.MoveTo(x + w, y);
  }
  s.SetFontItalic(italic);
  return w;
}

// "#MARK" met while drawing: the top of its zone, the bottom of the one before.
void MarcaDibujada(const HTFC_Caja& caja_linea, const PasoLinea& p) {
  MarcaPagina& m = MarcasPagina();
  if (m.NumZonas < 1 || m.NumZonas > MarcaPagina::kMaxZonas) return;
  const double top = p.origen_y - caja_linea.Ascenso;
  m.ZonaArriba[m.NumZonas - 1] = top;
  if (m.NumZonas > 1) m.ZonaAbajo[m.NumZonas - 2] = top - p.th / 8;
}

// Both passes of one item; `a` is set in the measure pass only.
double Aplicar(const Elemento& e, PasoLinea& p, Acumulado* a, bool ultimo) {
  Surface& s = p.s;
  switch (e.tipo) {
    case TipoElemento::Literal: {
      const double w = s.TextWidth(e.texto);
      if (p.dibujo) s.Print(e.texto);
      return w;
    }
    case TipoElemento::Caracter:
      return Caracter(e, p);
    case TipoElemento::Estilo:
      Estilo(e, s);
      return 0;
    case TipoElemento::Valor:
      Valor(e, p, a);
      return 0;
    case TipoElemento::Entidad:
      return Simbolo(e, p);
    case TipoElemento::GuionSuave: {
      const double w = s.TextWidth("-");
      if (p.dibujo && ultimo) s.Print("-");
      return w;
    }
    case TipoElemento::Trazos:
      if (p.dibujo) DibujarTrazos(e, p);
      return s.TextWidth(BlancosTrazos(e));
    case TipoElemento::Potencia10:
      return PotenciaDiez(e, p);
    case TipoElemento::Indice:
      return Indice(e, p, a);
    case TipoElemento::Marca:
    case TipoElemento::SinCierre:
    case TipoElemento::Nada:
    case TipoElemento::Construccion:
      return 0;
  }
  return 0;
}

}  // namespace

double PosicionTabulador(const std::string& valor) {
  const HTFC_Pagina& pg = PaginaHTFC();
  const double texto = pg.HTFC_AnchoPagina - pg.HTFC_MargenIzq - pg.HTFC_MargenDer;
  return rt::Val(valor) / 100 * texto;
}

double MedirElemento(const Elemento& e, PasoLinea& p, Acumulado& a, bool& sigue) {
  sigue = e.tipo != TipoElemento::SinCierre;
  return Aplicar(e, p, &a, false);
}

bool DibujarElemento(const Elemento& e, bool ultimo, const HTFC_Caja& caja_linea, PasoLinea& p) {
  if (e.tipo == TipoElemento::SinCierre) return false;
  if (e.tipo == TipoElemento::Marca) MarcaDibujada(caja_linea, p);
  Aplicar(e, p, nullptr, ultimo);
  return true;
}
