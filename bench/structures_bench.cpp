// Laying out a page of chemical structures (rings with substituents, chain
// formulas, equations with rows of data) and a page of pictures, which are
// read once and then taken from the picture cache.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <string>

#include "engine/engine_state.h"
#include "engine/page_layout.h"
#include "engine/picture_files.h"
#include "engine/recording_surface.h"
#include "engine/symbols.h"
#include "platform/qt/painter_surface.h"

namespace {

// Four copies of a block of ring, chain, equation-table and boxed constructs, so one call lays out
// a full page.
std::string StructuresPage() {
  std::string page;
  for (int i = 0; i < 4; ++i) {
    page +=
        "#BCV(SXXSXX#R1(CH_3#R1)#R4(CH_3#R4)#BCV) #A6D(DXXXXX#R1(O#R1)#A6D) "
        "#A5V(&EC=SDSSD:#A5V) CH_3-#UDB(CSS#R1(OH#R1)#R2(CH_3#R2)#UDB)-CH_3&LF"
        "#CEQ(4'N_2(g) + 3 H_2(g) &Q 2 NH_3(g)'#A21(Initial#A21)#A22(1#A22)#A23(3#A23)"
        "#A24(0#A24)#A31(Change#A31)#A32(-x#A32)#A33(-3x#A33)#A34(+2x#A34)#A41(Equilibrium#A41)"
        "#A42(1 - x#A42)#A43(3 - 3x#A43)#A44(2x#A44)#CEQ) #REC(K_c = 0&.105#REC)&LF";
  }
  return page;
}

// Ten lines, each naming a picture twice in different letter cases, sizes and frames.
std::string PicturesPage() {
  std::string page;
  for (int i = 0; i < 10; ++i) {
    page += "#IMG('flask.gif'DXmm=20:DYmm=25:#IMG) #IMG('FLASK.GIF'DXmm=10:DYmm=10:MARCO#IMG)&LF";
  }
  return page;
}

void LayOut(benchmark::State& state, Surface& surface, const std::string& page) {
  HTFC_IniciarSimbolos();
  PaginaHTFC().HTFC_Pantalla = &surface;
  for (auto _ : state) {
    // The size is a fresh variable each iteration, so every layout starts at 12 even if the call
    // changes it.
    double size = 12;
    HTFC_ImprimirTexto(page, size, surface);
    benchmark::DoNotOptimize(PaginaHTFC().HTFC_Marca);
  }
  PaginaHTFC().HTFC_Pantalla = nullptr;
}

// The application is a function-level static, built once for all benchmarks; argc and argv are
// static because QGuiApplication needs them valid for its whole life. An empty QT_QPA_PLATFORM
// also counts as unset here.
void StartQt() {
  static int argc = 1;
  static char name[] = "bench";
  static char* argv[] = {name, nullptr};
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static QGuiApplication app(argc, argv);
}

void BM_StructuresOnRecordingSurface(benchmark::State& state) {
  // A recording surface needs no Qt application.
  RecordingSurface surface;
  LayOut(state, surface, StructuresPage());
}
BENCHMARK(BM_StructuresOnRecordingSurface)->Unit(benchmark::kMillisecond);

void BM_StructuresOnPageView(benchmark::State& state) {
  StartQt();
  ImageSurface surface(796, 1125);
  LayOut(state, surface, StructuresPage());
}
BENCHMARK(BM_StructuresOnPageView)->Unit(benchmark::kMillisecond);

void BM_PicturesOnPageView(benchmark::State& state) {
  StartQt();
  static QtPictureLoader loader;
  EstadoHTFC().HTFC_CargadorImagenes = &loader;
  EstadoHTFC().CarpetaImagenes =
      std::filesystem::path(QC_SOURCE_DIR) / "tests/data/engine/pictures";
  // The cache is emptied before timing, so the first iteration reads the pictures and later ones
  // find them cached.
  imagenes::VaciarCache();
  ImageSurface surface(796, 1125);
  LayOut(state, surface, PicturesPage());
  EstadoHTFC().HTFC_CargadorImagenes = nullptr;
}
BENCHMARK(BM_PicturesOnPageView)->Unit(benchmark::kMillisecond);

}  // namespace
