#include "core/pages/page_drawing.h"

#include "core/collection/collection_window.h"
#include "core/pages/page_composition.h"
#include "core/texts/common_texts.h"
#include "engine/engine_state.h"
#include "engine/page_layout.h"
#include "engine/surface.h"
#include "platform/runtime.h"
#include "platform/services.h"

namespace {

constexpr uint32_t kGrisNumero = 0x808080;  // the page number on the view
constexpr uint32_t kRojoAviso = 0x0000FF;   // the note under a problem cut off
// The note stands in the bottom margin, this far (twips) under the text area.
constexpr double kHuecoAviso = 60;

bool NumeroArriba(int32_t pos) {
  return pos != 0 && (pos & 8) == 0;
}

MargenesPagina MargenesDeLaMaqueta() {
  const HTFC_Pagina& pg = PaginaHTFC();
  return {pg.HTFC_MargenIzq, pg.HTFC_MargenDer, pg.HTFC_MargenSup, pg.HTFC_MargenInf};
}

// Prints the page number of page `pagina` in the surface's current font.
void DibujarNumero(Surface& destino, int32_t pagina, double ancho, double alto) {
  const TCabecera& c = Coleccion().Cabecera;
  const int32_t impreso = pagina + c.PagIni - 1;
  const std::string numero = rt::NumTextTrim(impreso);
  const PosicionNumero p =
      PosicionNumeroPagina(c.PosNumPag, impreso, ancho, alto, MargenesDeLaMaqueta(),
                           destino.TextWidth(numero), destino.TextHeight(numero));
  destino.MoveTo(p.x, p.y);
  destino.Print(numero);
}

FontSpec FuenteNumero(double puntos) {
  FontSpec f;
  f.name = "Times New Roman";
  f.size = puntos;
  return f;
}

// The room a page number at the foot of the text area takes, which a
// problem cut off there leaves free; 0 for a number at the top or none.
double PieNumero(Surface& destino, int32_t pos_num_pag) {
  if (pos_num_pag == 0 || (pos_num_pag & 8) == 0) return 0;
  destino.SetFont(FuenteNumero(11));
  return destino.TextHeight("0");
}

// Lays the page text out, a problem taller than the page cut off above
// the page number's room.
void MaquetarPagina(const std::string& texto, Surface& destino, int32_t pos_num_pag) {
  HTFC_Pagina& pg = PaginaHTFC();
  pg.HTFC_PieReservado = PieNumero(destino, pos_num_pag);
  double tamano = 12;
  HTFC_ImprimirTexto(texto, tamano, destino);
  pg.HTFC_PieReservado = 0;
}

// Under a problem that the layout cut off at the foot of the page, in the
// bottom margin: a page never loses part of a problem without a word.
void AvisarRecorte(Surface& destino) {
  const HTFC_Pagina& pg = PaginaHTFC();
  if (!pg.HTFC_Recortada) return;
  FontSpec fuente = FuenteNumero(10);
  fuente.italic = true;
  destino.SetFont(fuente);
  destino.SetForeColor(kRojoAviso);
  destino.MoveTo(pg.HTFC_MargenIzq, pg.HTFC_AltoPagina - pg.HTFC_MargenInf + kHuecoAviso);
  destino.Print(Comunes().TxtTallProblem);
}

struct Impresion {
  Surface* superficie = nullptr;
  std::function<void()> nueva_hoja;
  bool hoja_terminada = false;  // the next page goes on a new sheet
};
Impresion& ImpresionEnCurso() {
  static Impresion impresion;
  return impresion;
}

// The main window reads the margins and the problem zones of the page on
// the view in the view's own twips (its pixels × 15): the page's twips
// times the zoom.
void AVistaConZoom(double zoom) {
  HTFC_Pagina& pg = PaginaHTFC();
  for (double* m :
       {&pg.HTFC_MargenIzq, &pg.HTFC_MargenDer, &pg.HTFC_MargenSup, &pg.HTFC_MargenInf}) {
    *m *= zoom;
  }
  MarcaPagina& marcas = MarcasPagina();
  for (long k = 0; k < marcas.NumZonas; ++k) {
    marcas.ZonaArriba[static_cast<size_t>(k)] *= zoom;
    marcas.ZonaAbajo[static_cast<size_t>(k)] *= zoom;
  }
}

}  // namespace

std::string TextoBloquesPagina(int32_t pagina) {
  const EstadoColeccion& col = Coleccion();
  std::string texto;
  for (int32_t k = 1; k <= col.NumBloques; ++k) {
    const TBloque& b = col.Bloques[static_cast<size_t>(k - 1)];
    if (b.Pagina > pagina) break;
    // A page that ends at a cut just after an "&LF" ends with the line
    // before it; a cut inside a line ends the page with the line's part.
    const auto fin = [&](size_t corte) {
      return corte >= 3 && b.Texto.compare(corte - 3, 3, "&LF") == 0 ? corte - 3 : corte;
    };
    if (b.Pagina == pagina) {
      texto += b.Cortes.empty() ? b.Texto : b.Texto.substr(0, fin(b.Cortes.front()));
    } else if (b.Pagina > 0 && static_cast<size_t>(pagina - b.Pagina) <= b.Cortes.size()) {
      // A tall block going on: its mark again, so that the page's zone
      // leads to it, and the lines of this page.
      const size_t i = static_cast<size_t>(pagina - b.Pagina);
      const size_t desde = b.Cortes[i - 1];
      const size_t hasta = i < b.Cortes.size() ? fin(b.Cortes[i]) : b.Texto.size();
      if (b.Texto.starts_with("#MARK=")) texto += b.Texto.substr(0, 9);
      texto += b.Texto.substr(desde, hasta - desde);
    }
  }
  return texto;
}

std::string TextoDibujoPagina(const TCabecera& cabecera, const std::string& bloques) {
  // The page ends with its last block's last line. The "&LF" that ends that
  // block opens, on a trial page, the next block's line; here it would only
  // open an empty line, which may not fit under a full page.
  const size_t largo = bloques.ends_with("&LF") ? bloques.size() - 3 : bloques.size();
  std::string texto = CabeceraPagina(cabecera) + bloques.substr(0, largo);
  if (NumeroArriba(cabecera.PosNumPag)) texto = " &LF" + texto;
  return texto;
}

PosicionNumero PosicionNumeroPagina(int32_t pos, int32_t impreso, double ancho, double alto,
                                    const MargenesPagina& m, double w, double h) {
  const bool par = impreso % 2 == 0;
  int32_t lugar = pos & 7;
  if (lugar == 4) lugar = par ? 2 : 1;
  if (lugar == 5) lugar = par ? 1 : 2;
  PosicionNumero p;
  switch (lugar) {
    case 2:
      p.x = m.izq;
      break;
    case 3:
      p.x = (ancho - m.der - m.izq) / 2 + m.izq - w / 2;
      break;
    default:
      p.x = ancho - m.der - w;
      break;
  }
  p.y = (pos & 8) ? alto - m.inf - h : m.sup;
  return p;
}

void MostrarPagina() {
  EstadoColeccion& col = Coleccion();
  VentanaColeccion& ventana = Ventana();
  ventana.EtiquetaPagina("");
  if (col.Cabecera.NProb == 0) return;
  SetBusyPointer(true);
  ventana.EtiquetaPagina(Comunes().TxtPag + " " + rt::NumTextTrim(col.PaginaActual) + "/" +
                         rt::NumTextTrim(col.NumPaginas));
  Surface& vista = VistaPaginaEnUso();
  vista.Clear();
  HTFC_Pagina& pg = PaginaHTFC();
  const std::string texto = TextoDibujoPagina(col.Cabecera, TextoBloquesPagina(col.PaginaActual));
  // Laid out at the page's own scale, as printed; the view scales the drawing.
  MaquetarPagina(texto, vista, col.Cabecera.PosNumPag);
  AvisarRecorte(vista);
  if (col.Cabecera.PosNumPag != 0) {
    vista.SetFont(FuenteNumero(11));
    vista.SetForeColor(kGrisNumero);
    DibujarNumero(vista, col.PaginaActual, pg.HTFC_AnchoPagina, pg.HTFC_AltoPagina);
  }
  AVistaConZoom(pg.Zoom);
  SetBusyPointer(false);
}

void EmpezarImpresion(Surface& impresora, std::function<void()> nueva_hoja) {
  ImpresionEnCurso() = Impresion{&impresora, std::move(nueva_hoja), false};
  PaginaHTFC().HTFC_Impresora = &impresora;
}

void TerminarImpresion() {
  ImpresionEnCurso() = Impresion{};
}

void ImprimirPagina(int32_t pagina) {
  Impresion& impresion = ImpresionEnCurso();
  if (!impresion.superficie) return;
  Surface& impresora = *impresion.superficie;
  SetBusyPointer(true);
  if (impresion.hoja_terminada && impresion.nueva_hoja) impresion.nueva_hoja();
  impresion.hoja_terminada = false;
  // The view's drawing state: thin pen, figures outlined unless filled.
  impresora.SetDrawWidth(1);
  impresora.SetFillStyle(FillStyle::Transparent);
  impresora.SetForeColor(0);
  impresora.SetFontSize(12);
  HTFC_Pagina& pg = PaginaHTFC();
  pg.HTFC_Impresora = &impresora;
  const TCabecera& c = Coleccion().Cabecera;
  MaquetarPagina(TextoDibujoPagina(c, TextoBloquesPagina(pagina)), impresora, c.PosNumPag);
  AvisarRecorte(impresora);
  if (c.PosNumPag != 0) {
    impresora.SetFont(FuenteNumero(11));
    impresora.SetForeColor(0);
    DibujarNumero(impresora, pagina, impresora.Width(), impresora.Height());
  }
  impresion.hoja_terminada = true;
  SetBusyPointer(false);
}
