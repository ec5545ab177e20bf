// Laying out and drawing one full page of mixed markup: on the fixed-metric
// recording surface (the engine alone) and on the page view's picture.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <string>

#include "engine/engine_state.h"
#include "engine/page_layout.h"
#include "engine/recording_surface.h"
#include "engine/symbols.h"
#include "platform/qt/painter_surface.h"

namespace {

// About a page of problems: marks, scripts, entities, codes, wrapped text.
std::string MixedPage() {
  std::string page;
  for (int i = 1; i <= 14; ++i) {
    page += "#MARK=" + std::string(i < 10 ? "00" : "0") + std::to_string(i) + "&+B" +
            std::to_string(i) +
            ".&-B A sample of 0&.250 mol of H_2SO_4 reacts with NaOH: H_2SO_4 + 2 NaOH &ars "
            "Na_2SO_4 + 2 H_2O. The rate constant is k = 3&.5&E-4 s^-^1; &alfa = &pi/6, "
            "&Delta&+IH&-I < 0. &FC=Rojo:Find&FC=Negro: the &+Imass&-I of water formed and "
            "the pH of the solution, &lambda = 656 nm.&LF";
  }
  return page;
}

void LayOut(benchmark::State& state, Surface& surface) {
  HTFC_IniciarSimbolos();
  PaginaHTFC().HTFC_Pantalla = &surface;
  const std::string page = MixedPage();
  for (auto _ : state) {
    double size = 12;
    HTFC_ImprimirTexto(page, size, surface);
    benchmark::DoNotOptimize(PaginaHTFC().HTFC_Marca);
  }
  PaginaHTFC().HTFC_Pantalla = nullptr;
}

void BM_PageOnRecordingSurface(benchmark::State& state) {
  RecordingSurface surface;
  LayOut(state, surface);
}
BENCHMARK(BM_PageOnRecordingSurface)->Unit(benchmark::kMillisecond);

void BM_PageOnPageView(benchmark::State& state) {
  static int argc = 1;
  static char name[] = "bench";
  static char* argv[] = {name, nullptr};
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static QGuiApplication app(argc, argv);
  ImageSurface surface(796, 1125);
  LayOut(state, surface);
}
BENCHMARK(BM_PageOnPageView)->Unit(benchmark::kMillisecond);

}  // namespace
