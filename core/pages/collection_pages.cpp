// Composing and paginating the open collection on the main window's page
// view, and showing the chosen page.
#include <memory>

#include "core/collection/collection_window.h"
#include "core/texts/common_texts.h"
#include "core/pages/page_composition.h"
#include "core/pages/page_drawing.h"
#include "core/pages/pagination.h"
#include "engine/engine_state.h"
#include "engine/page_layout.h"
#include "engine/recording_surface.h"
#include "engine/surface.h"
#include "platform/runtime.h"
#include "platform/services.h"

namespace {

// A page view that measures as the recording surface does and keeps nothing:
// the collection routines' page view when no window is installed.
class VistaSinVentana : public RecordingSurface {
 public:
  // Sizes are given as pixel counts times 15, the twips per pixel that the page view uses.
  VistaSinVentana() : RecordingSurface(Device{796 * 15, 1125 * 15}) {}

 protected:
  void DoPrint(double, double, std::string_view) override {}
  void DoLine(double, double, double, double, LineShape, uint32_t) override {}
  void DoCircle(double, double, double, uint32_t) override {}
  void DoPaintPicture(const Picture&, double, double, double, double) override {}
  void DoClear() override {}
};

// Each of the three low bytes of the grey is 64, so all three colour parts are equal.
constexpr int32_t kSombraBlanca = 0xFFFFFF;
constexpr int32_t kSombraGris = 64 + 256 * 64 + 65536 * 64;

}  // namespace

// Lays out a trial page on the page view in use and returns four things: the mark the layout
// reached, the line and column where text overflowed, and whether it read to the end. HTFC_Marca
// is cleared first, so a mark left by an earlier layout is never reported.
ResultadoPagina MaquetarEnVista(const std::string& texto) {
  Surface& vista = VistaPaginaEnUso();
  HTFC_Pagina& pg = PaginaHTFC();
  pg.HTFC_Marca = 0;
  double tamano = 12;
  // A trial page is measured, not drawn: the page shown is drawn after.
  vista.SetDrawing(false);
  HTFC_ImprimirTexto(texto, tamano, vista);
  // Drawing is switched back on so that MostrarPagina and any later layout really draw on the
  // view.
  vista.SetDrawing(true);
  return {static_cast<int32_t>(pg.HTFC_Marca), pg.HTFC_LineaDesborde, pg.HTFC_ColumnaDesborde,
          pg.HTFC_FinLeido};
}

// Each call stores the surface as the layout's screen target. Any layout that follows then
// measures on the window's view, or on the fallback when no window is installed.
Surface& VistaPaginaEnUso() {
  Surface* vista = Ventana().VistaPagina();
  if (!vista) {
    static VistaSinVentana sin_ventana;
    vista = &sin_ventana;
  }
  PaginaHTFC().HTFC_Pantalla = vista;
  return *vista;
}

// Builds blocks only from the first NProb problems. Problemas must hold at least that many, and
// Bloques must have room for every block composed.
void ComponerBloques(int numProblema) {
  EstadoColeccion& col = Coleccion();
  const TextosComposicion textos{Comunes().TxtAnswer, Comunes().TxtAnswers};
  const std::span<const TProblema> problemas(col.Problemas.data(),
                                             static_cast<size_t>(col.Cabecera.NProb));
  col.NumBloques = ComponerTextosBloques(col.Cabecera, problemas, textos, col.Bloques);
  PaginarColeccion(numProblema);
  col.HayCambios = true;
}

void PaginarColeccion(int numProblema) {
  EstadoColeccion& col = Coleccion();
  VentanaColeccion& ventana = Ventana();
  const Ocupada ocupada;
  VistaPaginaEnUso();
  // The view is hidden and its shadow turned white while pagination runs. Both are restored after
  // the chosen page is drawn.
  ventana.ColorSombra(kSombraBlanca);
  ventana.MostrarVistaPagina(false);
  const std::span<TBloque> bloques(col.Bloques.data(), static_cast<size_t>(col.NumBloques));
  // Pagination calls back with each page it has filled while blocks remain. The label shows the
  // pages made so far, for example TxtPag followed by " 1/3" after the third page.
  col.NumPaginas = AsignarPaginas(bloques, col.Cabecera, MaquetarEnVista, [&](int32_t pagina) {
    ventana.EtiquetaPagina(Comunes().TxtPag + " 1/" + rt::NumTextTrim(pagina));
  });
  // This runs after NumPaginas is updated, so problem 0 keeps the page shown only if it still
  // exists.
  col.PaginaActual = PaginaDeProblema(numProblema);
  ventana.DesplazarVistaArriba();
  ventana.HabilitarMandos(true);
  // The page is drawn while the view is still hidden, then shown whole.
  MostrarPagina();
  ventana.MostrarVistaPagina(true);
  ventana.ColorSombra(kSombraGris);
  ventana.EnfocarVistaPagina();
  ventana.MostrarMenusColeccion(true);
}
