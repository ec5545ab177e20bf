// Laying out and drawing one full page of mixed markup: on the fixed-metric
// recording surface (the engine alone) and on the page view's picture. And
// one long paragraph, plain and as a collection's title: its cost grows in
// proportion to its length.
//
// Each benchmark starts from the same state whatever ran before it: a
// fresh page state, freed memory kept by the program (a fixed policy, not
// glibc's, which follows what earlier benchmarks freed: a megabyte
// paragraph laid out alone had its memory handed back to the system and
// faulted in again on every layout, and took 40 times as long as after
// another benchmark), and one layout before the timing starts.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <functional>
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

// The state every benchmark starts from.
void FreshState(Surface& surface) {
  GuardarMemoriaEntrePaginas();
  HTFC_IniciarSimbolos();
  PaginaHTFC() = HTFC_Pagina{};
  MarcasPagina() = MarcaPagina{};
  PaginaHTFC().HTFC_Pantalla = &surface;
}

// `text` laid out on the surface once before the timing starts and once
// per iteration, each time after `before_each`.
void LayOut(
    benchmark::State& state, Surface& surface, const std::string& text,
    const std::function<void()>& before_each = [] {}) {
  FreshState(surface);
  double size = 12;
  HTFC_ImprimirTexto(text, size, surface);
  for (auto _ : state) {
    before_each();
    size = 12;
    HTFC_ImprimirTexto(text, size, surface);
    benchmark::DoNotOptimize(PaginaHTFC().HTFC_Marca);
  }
  PaginaHTFC() = HTFC_Pagina{};
}

void BM_PageOnRecordingSurface(benchmark::State& state) {
  RecordingSurface surface;
  // Each page is recorded into an empty log, not appended to the last.
  LayOut(state, surface, MixedPage(), [&] { surface.ClearLog(); });
}
BENCHMARK(BM_PageOnRecordingSurface)->Unit(benchmark::kMillisecond);

void BM_PageOnPageView(benchmark::State& state) {
  static int argc = 1;
  static char name[] = "bench";
  static char* argv[] = {name, nullptr};
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static QGuiApplication app(argc, argv);
  ImageSurface surface(796, 1125);
  LayOut(state, surface, MixedPage());
}
BENCHMARK(BM_PageOnPageView)->Unit(benchmark::kMillisecond);

// A surface that measures as the recording surface does and keeps nothing.
using SilentSurface = DrawsNothing<RecordingSurface>;

// Words of text up to `bytes` characters.
std::string Paragraph(int64_t bytes) {
  std::string text;
  text.reserve(static_cast<size_t>(bytes) + 16);
  for (int i = 0; static_cast<int64_t>(text.size()) < bytes; ++i)
    text += "word" + std::to_string(i % 1000) + " ";
  text.resize(static_cast<size_t>(bytes));
  return text;
}

void LayOutParagraph(benchmark::State& state, const std::string& before, const std::string& after) {
  SilentSurface surface;
  LayOut(state, surface, before + Paragraph(state.range(0)) + after);
  state.SetComplexityN(state.range(0));
  state.SetBytesProcessed(state.iterations() * state.range(0));
}

// A paragraph that wraps over many pages: the page takes its first lines.
void BM_LongParagraph(benchmark::State& state) {
  LayOutParagraph(state, "#MARK=001", "&LF");
}
BENCHMARK(BM_LongParagraph)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

// The page header of a collection whose title is the paragraph: one framed
// construct, never wrapped.
void BM_LongTitle(benchmark::State& state) {
  LayOutParagraph(state, "#DOL(&+B&FN=Arial:&FS=12:",
                  "&SP=98: #DOL)&FN=Times New Roman:&-B&LF&FS=12:&LF#MARK=001A problem.&LF");
}
BENCHMARK(BM_LongTitle)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace
