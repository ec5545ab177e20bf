// Any bytes laid out as one page of markup, on the fixed-metric recording
// surface, at a size and zoom taken from the first two bytes.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/blocks.h"
#include "engine/engine_state.h"
#include "engine/line_layout.h"
#include "engine/notation.h"
#include "engine/page_layout.h"
#include "engine/recording_surface.h"
#include "engine/symbols.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool ready = [] {
    HTFC_IniciarSimbolos();
    return true;
  }();
  (void)ready;
  if (size < 2) return 0;
  static const double kSizes[] = {0, 8, 12, 24};
  double font_size = kSizes[data[0] % 4];
  const double zoom = 0.5 + (data[1] % 8) * 0.5;
  const std::string text(reinterpret_cast<const char*>(data + 2), size - 2);

  RecordingSurface surface;
  Notacion() = AjustesNotacion{};
  PaginaHTFC() = HTFC_Pagina{};
  PaginaHTFC().HTFC_Pantalla = &surface;
  PaginaHTFC().Zoom = zoom;
  MarcasPagina() = MarcaPagina{};
  EstadoHTFC().HTFC_ColorBC = 0;
  HTFC_ImprimirTexto(text, font_size, surface);
  if (MarcasPagina().NumZonas > MarcaPagina::kMaxZonas) __builtin_trap();
  return 0;
}
