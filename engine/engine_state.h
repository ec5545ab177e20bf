#pragma once
// The engine's state, in three structures with an accessor each:
//   EstadoHTFC()   the interpreter: entity and operator tables, colours of
//                  figures and lines, nesting levels, the debug switch;
//   PaginaHTFC()   the page being laid out: geometry, targets, zoom, result;
//   MarcasPagina() where each marked problem block lies on the page.
// Everything runs on the one user-interface thread, one layout at a time.

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

class Surface;
class PictureLoader;

struct HTFC_Estado {
  // The entity table: names (with their "&") and the one-character texts to
  // draw, in table order; the first HTFC_NumSimbolosSymbol rows are drawn
  // in the font "Symbol", the rest in "MT Extra".
  std::vector<std::string> HTFC_SimbNombre;
  std::vector<std::string> HTFC_SimbCaracter;
  size_t HTFC_NumSimbolosSymbol = 0;
  // Vertical offsets of "+", the en dash and "=" as fractions of TH:
  // index (size class - 1) + 3 × row.
  std::array<float, 9> HTFC_Espaciado{};
  double PI = 0;

  uint32_t HTFC_ColorBC = 0;     // filled rectangles of "&FF"
  uint32_t HTFC_ColorLinea = 0;  // lines of decorations, frames, equations

  // Nesting of fraction-like constructs and of script levels while a line is
  // measured; each family raises and lowers them around its parts.
  long HTFC_NivelFraccion = 0;
  long HTFC_NivelExponente = 0;

  // Loads the pictures of the picture construct; installed by the platform.
  PictureLoader* HTFC_CargadorImagenes = nullptr;
  // Where "#IMG(" looks for its pictures, in this order: the program's "img"
  // folder, then the pictures taken out of opened collections (the
  // temporary folder's "tbtemp"). Set by start-up; an empty path is skipped.
  std::filesystem::path CarpetaImagenes;
  std::filesystem::path CarpetaCacheImagenes;
  // The open collection's own pictures (by upper-cased name): the file of
  // the bytes its collection file carried, looked at before the cache
  // folder, which may hold another collection's picture of that name. An
  // empty path: the collection's picture could not be stored, or its file
  // named it without holding it whole, and it is drawn missing rather than
  // taken from another collection.
  std::unordered_map<std::string, std::filesystem::path> ImagenesColeccion;

  // Debug switch: outline every box in grey and draw its axis in cyan.
  bool DepurarCajas = false;
};
HTFC_Estado& EstadoHTFC();

struct HTFC_Pagina {
  double HTFC_AnchoPagina = 0, HTFC_AltoPagina = 0;  // twips
  double HTFC_MargenIzq = 0, HTFC_MargenDer = 0, HTFC_MargenSup = 0, HTFC_MargenInf = 0;
  double HTFC_Sangria = 0;            // extra left indent set by "&LSAN="
  Surface* HTFC_Pantalla = nullptr;   // the page view
  Surface* HTFC_Impresora = nullptr;  // the printer
  // Result of the last layout: 0 no mark met, n every line fitted and n is
  // the last mark, -n the page overflowed in block n.
  long HTFC_Marca = 0;
  // With a negative HTFC_Marca: the line of the text (0-based, counted at
  // "&LF") that did not fit, -1 when the page held it all; and where in
  // that line, as written, the part that did not fit begins (0: none of
  // the line was drawn).
  long HTFC_LineaDesborde = -1;
  size_t HTFC_ColumnaDesborde = 0;
  // False when the result would stay the same whatever text followed the
  // text laid out: the page overflowed before the layout read anywhere
  // near the text's end. A caller that offers only the start of a long
  // text may trust such a result. (The "&LSAN=" of a line is looked for in
  // the whole line: the caller sees to it that none follows.)
  bool HTFC_FinLeido = true;
  // Room (twips) the caller keeps free at the foot of the text area, where
  // a page number stands: a part cut off at the foot stops above it.
  double HTFC_PieReservado = 0;
  // True when the last layout drew a line part taller than the room left
  // on the page, cut off at the foot of the text area: the first part of
  // the page's first block, which no other page could hold either.
  bool HTFC_Recortada = false;
  // The page view's scale (1.0 while printing). The collection's zoom is
  // this one: the engine reads it on every layout.
  double Zoom = 1;
  // The screen's twips per pixel; the page view is a 96-dpi picture.
  double TwipsPorPixelPantallaX = 15, TwipsPorPixelPantallaY = 15;
  // At least one printer is installed; set by the platform.
  bool HayImpresora = false;
};
HTFC_Pagina& PaginaHTFC();

// Where the problem blocks ("#MARK=" lines) of the page last laid out lie.
struct MarcaPagina {
  static constexpr long kMaxZonas = 500;
  std::array<double, kMaxZonas> ZonaArriba{};
  std::array<double, kMaxZonas> ZonaAbajo{};
  std::array<bool, kMaxZonas> ZonaSeleccionada{};
  std::array<long, kMaxZonas> ZonaBloque{};
  long NumZonas = 0;
};
MarcaPagina& MarcasPagina();
