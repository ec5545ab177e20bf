/*
 * Gives access to the collection window the rest of the code talks to, and to the page view to
 * draw on. With nothing installed, or after a null is installed, a default window held here stands
 * in. When the window offers no page view, a surface that only measures is used instead. Each call
 * to VistaPaginaEnUso also makes the view it returns the page's screen.
 */
#include "core/collection_window.h"

#include "engine/engine_state.h"
#include "engine/recording_surface.h"

namespace {

VentanaColeccion quiet_window;
VentanaColeccion* installed = &quiet_window;

// A page view that measures as the recording surface does and keeps nothing.
class VistaSinVentana : public RecordingSurface {
 public:
  // At zoom 1 the device measures 796 × 15 by 1125 × 15, that is 11940 by 16875, and both sides
  // scale with the zoom.
  explicit VistaSinVentana(double zoom) : RecordingSurface(Device{796 * 15 * zoom, 1125 * 15 * zoom}) {}

 protected:
  void DoPrint(double, double, std::string_view) override {}
  void DoLine(double, double, double, double, LineShape, uint32_t) override {}
  void DoCircle(double, double, double, uint32_t) override {}
  void DoPaintPicture(const Picture&, double, double, double, double) override {}
  void DoClear() override {}
};

}  // namespace

VentanaColeccion& Ventana() { return *installed; }

void InstalarVentana(VentanaColeccion* ventana) { installed = ventana ? ventana : &quiet_window; }

Surface& VistaPaginaEnUso() {
  Surface* vista = Ventana().VistaPagina();
  if (!vista) {
    static std::unique_ptr<VistaSinVentana> sin_ventana;
    static double zoom = 0;
    // The device size is fixed when the surface is built, so a new one is made whenever the page
    // zoom changes.
    if (!sin_ventana || zoom != PaginaHTFC().Zoom) {
      zoom = PaginaHTFC().Zoom;
      sin_ventana = std::make_unique<VistaSinVentana>(zoom);
    }
    vista = sin_ventana.get();
  }
  PaginaHTFC().HTFC_Pantalla = vista;
  return *vista;
}
