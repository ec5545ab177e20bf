#include "engine/page_layout.h"

#include <algorithm>

#include "engine/blocks.h"
#include "engine/engine_state.h"
#include "engine/line_layout.h"
#include "engine/locale_tokens.h"
#include "engine/surface.h"
#include "platform/runtime.h"
#include "platform/services.h"

namespace {

// Any fixed sentence of 18 characters: only ratios of its widths are used.
constexpr const char* kFraseMuestra = "Sample text lines.";
// 16 mm page margins, in twips.
constexpr double kMargen = 16 / 25.4 * 1440;
// The printer's own unprintable offsets (twips), which its margins leave out.
constexpr double kDesplazamientoIzq = 348, kDesplazamientoDer = 148;
constexpr double kDesplazamientoSup = 287, kDesplazamientoInf = 286;
// An indent is 0.73 of its millimetres at the width of the sample sentence.
constexpr double kFactorSangria = 0.73;
// Lines follow one another with a fifth of the height of "H" between them.
constexpr double kInterlineado = 5;

std::vector<std::string> CortarLineas(const std::string& texto) {
  std::vector<std::string> lineas = texto.find("\r\n") == std::string::npos
                                        ? rt::Split(texto, "&LF")
                                        : rt::Split(rt::Replace(texto, "\r\n", ""), "&LF");
  if (lineas.empty()) lineas.emplace_back();
  if (lineas.size() > kMaxLineasPagina) lineas.resize(kMaxLineasPagina);
  return lineas;
}

void Geometria(Surface& destino) {
  HTFC_Pagina& pg = PaginaHTFC();
  if (&destino == pg.HTFC_Pantalla) {
    // The page view shows the sheet of paper the printer prints on: the
    // same width and height at every zoom, so that lines and pages break
    // on the view as they do on paper.
    pg.HTFC_AnchoPagina = kAnchoPapel;
    pg.HTFC_AltoPagina = kAltoPapel;
    pg.HTFC_MargenIzq = pg.HTFC_MargenDer = pg.HTFC_MargenSup = pg.HTFC_MargenInf = kMargen;
  } else if (pg.HayImpresora) {
    if (&destino == pg.HTFC_Impresora) {
      pg.HTFC_AnchoPagina = destino.Width();
      pg.HTFC_AltoPagina = destino.Height();
    }
    pg.HTFC_MargenIzq = kMargen - kDesplazamientoIzq;
    pg.HTFC_MargenDer = kMargen - kDesplazamientoDer;
    pg.HTFC_MargenSup = kMargen - kDesplazamientoSup;
    pg.HTFC_MargenInf = kMargen - kDesplazamientoInf;
  }
}

// "#MARK=" and three digits at the start of a line: a new zone.
void AbrirZona(const std::string& linea) {
  HTFC_Pagina& pg = PaginaHTFC();
  MarcaPagina& m = MarcasPagina();
  pg.HTFC_Marca = static_cast<long>(rt::RoundHalfEven(rt::Val(rt::Mid(linea, 7, 3))));
  if (m.NumZonas >= MarcaPagina::kMaxZonas) return;
  ++m.NumZonas;
  m.ZonaSeleccionada[m.NumZonas - 1] = false;
  m.ZonaBloque[m.NumZonas - 1] = pg.HTFC_Marca;
}

// "&LSAN=" mm ":" anywhere in a line: the indent of this and later lines.
void Sangria(std::string& linea, Surface& destino, double ancho_referencia) {
  const long p = rt::InStr(linea, "&LSAN=");
  if (p == 0) return;
  const double mm = rt::Val(rt::Mid(linea, p + 6));
  const long colon = rt::InStr(linea, ":", p);
  // Without its ":" the code runs to the end of the line.
  linea = rt::Left(linea, p - 1) + (colon ? rt::Mid(linea, colon + 1) : "");
  const double ratio =
      ancho_referencia > 0 ? destino.TextWidth(kFraseMuestra) / ancho_referencia : 1;
  PaginaHTFC().HTFC_Sangria = mm / 25.4 * 1440 * ratio * kFactorSangria;
}

// How far down the page the lines have come.
struct Avance {
  double y = 0;       // below the top margin
  HTFC_Caja caja;     // the box of the last line part measured
  double alto_h = 0;  // TextHeight("H") of the font that part started with
};

// What laying out one line did: how many of its characters the parts that
// fitted drew, and how far into it the layout read.
struct LineaColocada {
  bool cabe = true;  // false: a part did not fit above the bottom margin
  size_t dibujado = 0;
  size_t alcance = 0;
};

// A part that does not fit but is drawn all the same. What reaches below
// the foot of the text area (above the room kept there) is cut off, and
// the page says so.
void DibujarRecortada(const LineaMedida& medida, Contexto& ctx) {
  HTFC_Pagina& pg = PaginaHTFC();
  Surface& destino = ctx.destino;
  const size_t hasta = medida.corte ? medida.corte : std::string::npos;
  const double pie = pg.HTFC_AltoPagina - pg.HTFC_MargenInf - pg.HTFC_PieReservado;
  const double x = destino.CurrentX(), y = destino.CurrentY();
  if (y + medida.caja.Alto <= pie) {  // it reaches no further down than the foot
    HTFC_DibujarLinea(medida, ctx, hasta);
    return;
  }
  destino.SetClip(0, 0, std::max(pg.HTFC_AnchoPagina, destino.Width()), pie);
  destino.MoveTo(x, y);
  HTFC_DibujarLinea(medida, ctx, hasta);
  destino.ClearClip();
  pg.HTFC_Recortada = true;
}

// One line, in as many parts as the page width asks for; a part that does
// not fit above the bottom margin is not drawn, and the line ends there.
// The first part of a page, or of the page's first block, is drawn
// whatever its height, cut off at the foot of the page when it is taller
// than the room left: it can go nowhere else. Each part is read from where
// the one before ended, so a long line costs in proportion to what is laid
// out of it.
LineaColocada ColocarLinea(std::string_view linea, Contexto& ctx, Avance& avance, bool primera) {
  LineaColocada out;
  const HTFC_Pagina& pg = PaginaHTFC();
  HTFC_Estado& estado = EstadoHTFC();
  Surface& destino = ctx.destino;
  double colgante = 0;         // where a part after a break starts its text
  bool continua_item = false;  // the part goes on with an item after a tab
  for (;;) {
    estado.HTFC_NivelFraccion = estado.HTFC_NivelExponente = 0;
    const FontSpec fuente = destino.Font();
    const uint32_t color = destino.ForeColor();
    avance.alto_h = destino.TextHeight("H");
    const std::unique_ptr<LineaMedida> medida =
        HTFC_MedirLinea(linea.substr(out.dibujado), ctx, true, colgante, continua_item);
    if (medida->colgante_siguiente >= 0) {
      colgante = medida->colgante_siguiente;
      continua_item = true;
    }
    out.alcance = std::max(out.alcance, out.dibujado + medida->alcance);
    const HTFC_Caja& caja = avance.caja = medida->caja;
    estado.HTFC_NivelFraccion = estado.HTFC_NivelExponente = 0;
    destino.SetFont(fuente);
    destino.SetForeColor(color);
    destino.MoveTo(caja.X0 + pg.HTFC_Sangria + pg.HTFC_MargenIzq,
                   avance.y + caja.Ascenso + pg.HTFC_MargenSup);
    // The ascent counts twice here: below the nominal top and above the bottom.
    const bool cabe =
        destino.CurrentY() < pg.HTFC_AltoPagina - pg.HTFC_MargenInf - (caja.Alto + caja.Ascenso);
    if (!cabe && !primera) {
      out.cabe = false;
      return out;
    }
    primera = false;
    if (cabe) {
      HTFC_DibujarLinea(*medida, ctx, medida->corte ? medida->corte : std::string::npos);
    } else {
      DibujarRecortada(*medida, ctx);
    }
    YieldToEvents();
    avance.y += caja.Ascenso + caja.Alto + avance.alto_h / kInterlineado;
    if (medida->corte == 0) return out;
    out.dibujado += std::min(medida->corte, linea.size() - out.dibujado);
    // The part ended with the line's last item, which overflowed: nothing
    // is left for another part.
    if (out.dibujado >= linea.size()) return out;
  }
}

// Where in the line as written the first `dibujado` characters of the line
// as laid out (`hecho`, its locale tokens replaced) end: 0 when that cannot
// be told.
size_t PosicionOriginal(const std::string& original, const std::string& hecho, size_t dibujado) {
  if (dibujado == 0 || rt::InStr(original, "&LSAN=") != 0) return 0;
  // A part ends after a blank or a soft hyphen, never inside a token, so the
  // shortest start of the line that lays out to at least `dibujado`
  // characters lays out to exactly those.
  const auto exacto = [&](size_t lo) {
    const std::string inicio = HTFC_SustituirMarcasIdioma(original.substr(0, lo));
    return inicio.size() == dibujado && hecho.compare(0, dibujado, inicio) == 0;
  };
  // Read once up to there; only replacements that hold tokens themselves
  // need the search over the whole line.
  const size_t leido = HTFC_InicioSustituido(original, dibujado);
  if (exacto(leido)) return leido;
  size_t lo = 0, hi = original.size();
  while (lo < hi) {
    const size_t mid = lo + (hi - lo) / 2;
    if (HTFC_SustituirMarcasIdioma(original.substr(0, mid)).size() < dibujado) {
      lo = mid + 1;
    } else {
      hi = mid;
    }
  }
  return exacto(lo) ? lo : 0;
}

// Characters this close to the end of the text may read differently once
// more text follows: a token, "&LF" or CR LF cut in two.
constexpr size_t kCercaDelFin = 64;

}  // namespace

void HTFC_ImprimirTexto(const std::string& texto, double& tamano, Surface& destino) {
  HTFC_Pagina& pg = PaginaHTFC();
  MarcaPagina& marcas = MarcasPagina();
  if (tamano <= 0) tamano = 5;
  EstadoHTFC().HTFC_ColorLinea = 0;
  marcas.NumZonas = 0;
  pg.HTFC_Sangria = 0;
  const std::vector<std::string> lineas = CortarLineas(texto);

  destino.SetFont(FontSpec{});  // Times New Roman, no styles
  destino.SetForeColor(0);
  destino.SetFontSize(12);
  const double ancho_referencia = destino.TextWidth(kFraseMuestra);
  destino.SetFontSize(tamano);
  Geometria(destino);
  pg.HTFC_Marca = 0;
  pg.HTFC_LineaDesborde = -1;
  pg.HTFC_ColumnaDesborde = 0;
  pg.HTFC_Recortada = false;

  Contexto ctx(destino);
  Avance avance;
  pg.HTFC_FinLeido = true;
  for (size_t n = 0; n < lineas.size(); ++n) {
    std::string linea = HTFC_SustituirMarcasIdioma(lineas[n]);
    // The first line of the page's first block starts the page: the
    // pagination gave the block this page, as no page could hold more of it.
    const bool abre_pagina = linea.compare(0, 5, "#MARK") == 0 && marcas.NumZonas == 0;
    if (linea.compare(0, 5, "#MARK") == 0) AbrirZona(linea);
    Sangria(linea, destino, ancho_referencia);
    // The parts the line is laid out in share one reading of its constructs.
    const CierresDeTexto cierres(linea);
    const LineaColocada colocada = ColocarLinea(linea, ctx, avance, n == 0 || abre_pagina);
    if (!colocada.cabe) {
      pg.HTFC_Marca = -pg.HTFC_Marca;
      pg.HTFC_LineaDesborde = static_cast<long>(n);
      pg.HTFC_ColumnaDesborde = PosicionOriginal(lineas[n], linea, colocada.dibujado);
      pg.HTFC_FinLeido = n + 1 == lineas.size() && colocada.alcance + kCercaDelFin >= linea.size();
      break;
    }
  }
  if (marcas.NumZonas >= 1) {
    marcas.ZonaAbajo[marcas.NumZonas - 1] = avance.y + avance.caja.Alto + avance.alto_h;
  }
}
