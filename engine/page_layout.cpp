#include "engine/page_layout.h"

#include <algorithm>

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
  std::vector<std::string> lineas = rt::Split(rt::Replace(texto, "\r\n", ""), "&LF");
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

// One line, in as many parts as the page width asks for. False when a part
// does not fit above the bottom margin (nothing of it is drawn). The first
// part of a page is drawn whatever its height: it can go nowhere else.
// `dibujado` counts the characters of the line drawn in the parts before
// the one that did not fit.
bool ColocarLinea(std::string linea, Contexto& ctx, Avance& avance, bool primera,
                  size_t& dibujado) {
  dibujado = 0;
  const HTFC_Pagina& pg = PaginaHTFC();
  HTFC_Estado& estado = EstadoHTFC();
  Surface& destino = ctx.destino;
  for (;;) {
    estado.HTFC_NivelFraccion = estado.HTFC_NivelExponente = 0;
    const FontSpec fuente = destino.Font();
    const uint32_t color = destino.ForeColor();
    avance.alto_h = destino.TextHeight("H");
    const std::unique_ptr<LineaMedida> medida = HTFC_MedirLinea(linea, ctx, true);
    const HTFC_Caja& caja = avance.caja = medida->caja;
    estado.HTFC_NivelFraccion = estado.HTFC_NivelExponente = 0;
    destino.SetFont(fuente);
    destino.SetForeColor(color);
    destino.MoveTo(caja.X0 + pg.HTFC_Sangria + pg.HTFC_MargenIzq,
                   avance.y + caja.Ascenso + pg.HTFC_MargenSup);
    // The ascent counts twice here: below the nominal top and above the bottom.
    if (!primera &&
        destino.CurrentY() >= pg.HTFC_AltoPagina - pg.HTFC_MargenInf - (caja.Alto + caja.Ascenso)) {
      return false;
    }
    primera = false;
    HTFC_DibujarLinea(*medida, ctx, medida->corte ? medida->corte : std::string::npos);
    YieldToEvents();
    avance.y += caja.Ascenso + caja.Alto + avance.alto_h / kInterlineado;
    if (medida->corte == 0) return true;
    const size_t parte = std::min(medida->corte, linea.size());
    linea.erase(0, parte);
    dibujado += parte;
  }
}

// Where in the line as written the first `dibujado` characters of the line
// as laid out (its locale tokens replaced) end: 0 when that cannot be told.
size_t PosicionOriginal(const std::string& original, size_t dibujado) {
  if (dibujado == 0 || rt::InStr(original, "&LSAN=") != 0) return 0;
  const std::string hecho = HTFC_SustituirMarcasIdioma(original);
  size_t lo = 0, hi = original.size();
  // The shortest start of the line that lays out to at least `dibujado`
  // characters; a part ends after a blank or a soft hyphen, never inside a
  // token, so that start lays out to exactly those characters.
  while (lo < hi) {
    const size_t mid = lo + (hi - lo) / 2;
    if (HTFC_SustituirMarcasIdioma(original.substr(0, mid)).size() < dibujado) {
      lo = mid + 1;
    } else {
      hi = mid;
    }
  }
  const std::string inicio = HTFC_SustituirMarcasIdioma(original.substr(0, lo));
  return hecho.compare(0, dibujado, inicio) == 0 && inicio.size() == dibujado ? lo : 0;
}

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

  Contexto ctx(destino);
  Avance avance;
  for (size_t n = 0; n < lineas.size(); ++n) {
    std::string linea = HTFC_SustituirMarcasIdioma(lineas[n]);
    if (linea.compare(0, 5, "#MARK") == 0) AbrirZona(linea);
    Sangria(linea, destino, ancho_referencia);
    size_t dibujado = 0;
    if (!ColocarLinea(linea, ctx, avance, n == 0, dibujado)) {
      pg.HTFC_Marca = -pg.HTFC_Marca;
      pg.HTFC_LineaDesborde = static_cast<long>(n);
      pg.HTFC_ColumnaDesborde = PosicionOriginal(lineas[n], dibujado);
      break;
    }
  }
  if (marcas.NumZonas >= 1) {
    marcas.ZonaAbajo[marcas.NumZonas - 1] = avance.y + avance.caja.Alto + avance.alto_h;
  }
}
