// A collection of 500 problems, one of whose statements holds a run of
// picture constructs that all open and only the last one closes
// ("#IMG('a.gif' " that many times, then "#IMG)"): every construct but the
// last is drawn as an error, and each of them only learns so by looking
// for its closing tag. Each path a teacher's file takes is timed on its
// own: writing the file (with the pictures its texts name), reading it
// back, composing and paginating it on the page view, drawing every page
// on the view and printing every page into a PDF file, and reading the
// sheet's hashes and subjects off the problem, as Regenerate and a class
// run do. Each cost grows in proportion to the run: the "_BigO" lines
// give the fit, and the same length of plain words is the yardstick.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <string>

#include "bench/qt_bench_support.h"
#include "core/collection/collection_creation.h"
#include "core/collection/collection_format.h"
#include "core/collection/collection_state.h"
#include "core/collection/collection_window.h"
#include "core/collection/sheet_repeats.h"
#include "core/pages/page_composition.h"
#include "core/pages/page_drawing.h"
#include "core/program_state.h"
#include "core/texts/common_texts.h"
#include "engine/engine_state.h"
#include "engine/symbols.h"
#include "generators/registry.h"
#include "platform/random_stream.h"

namespace {

// The run of `n` picture constructs of which only the last is closed, or
// (`palabras`) plain words of the same length.
std::string Serie(int64_t n, bool palabras) {
  const std::string pieza = palabras ? "abcd efgh ij " : "#IMG('a.gif' ";
  std::string out;
  out.reserve(pieza.size() * static_cast<size_t>(n) + 5);
  for (int64_t i = 0; i < n; ++i) out += pieza;
  out += palabras ? "klmno" : "#IMG)";
  return out;
}

// The smallest GIF: one white pixel.
const std::string kGif(
    "GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\xff\xff\x00\x00\x00\x21\xf9\x04\x01\x00\x00\x00\x00"
    "\x2c\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00\x3b",
    43);

// 500 problems of the solutions and thermochemistry modules, generated
// from a fixed seed, answers after each problem; problem 250's statement
// starts with the run.
void PrepararColeccion(int64_t n, bool palabras) {
  HTFC_IniciarSimbolos();
  PaginaHTFC() = HTFC_Pagina{};
  MarcasPagina() = MarcaPagina{};
  Programa().CarpetaPrograma = QC_PROGRAM_DIR;
  RegistrarModulosGeneradores();
  Comunes().TxtAnswer = "Answer";
  Comunes().TxtAnswers = "Answers";
  Comunes().TxtPag = "Page";
  EstadoColeccion& col = Coleccion();
  col = EstadoColeccion{};
  col.Cabecera.Titulo = "Solutions and thermochemistry";
  col.Cabecera.PosNumPag = 11;
  col.Cabecera.PosSol = 1;
  col.Cabecera.NProb = kMaxProblemas;
  SharedRandom().UseFixedSeed(5);
  for (int i = 0; i < kMaxProblemas; ++i) {
    TProblema& p = col.Problemas[static_cast<size_t>(i)];
    p.Modulo = i < kMaxProblemas / 2 ? "ANEU_QUIM_DIS" : "ANEU_QUIM_TER";
    p.NumTipo = 1;
    p.Aux = static_cast<int16_t>(Rnd() * 1000);
    p.NumVariante = static_cast<int16_t>(Rnd() * 10000);
    p.OpcionA = kMaxProblemas / 2;
    p.OpcionB = static_cast<int16_t>(i % (kMaxProblemas / 2) + 1);
    GenerarDesdeCodigo(p);
  }
  TProblema& largo = col.Problemas[kMaxProblemas / 2 - 1];
  largo.Enunciado = Serie(n, palabras) + largo.Enunciado;
}

std::span<const TProblema> Problemas() {
  return {Coleccion().Problemas.data(), static_cast<size_t>(Coleccion().Cabecera.NProb)};
}

ArchivoEscrito Escribir() {
  return EscribirBytesColeccion(Coleccion().Cabecera, Problemas(), [](const std::string&) {
    ImagenBuscada imagen;
    imagen.Bytes = kGif;
    return imagen;
  });
}

void Cerrar(benchmark::State& state) {
  state.SetComplexityN(state.range(0));
}

void BM_WriteFile(benchmark::State& state) {
  PrepararColeccion(state.range(0), state.range(1) != 0);
  for (auto _ : state) {
    const ArchivoEscrito escrito = Escribir();
    if (escrito.Error) state.SkipWithError("not written");
    benchmark::DoNotOptimize(escrito.Bytes.data());
  }
  Cerrar(state);
}

void BM_ReadFile(benchmark::State& state) {
  PrepararColeccion(state.range(0), state.range(1) != 0);
  const std::string bytes = Escribir().Bytes;
  for (auto _ : state) {
    const LecturaColeccion leida =
        LeerBytesColeccion(bytes, [](const std::string&) { return false; });
    if (!leida.Coleccion || !leida.Danos.empty()) state.SkipWithError("not read whole");
    benchmark::DoNotOptimize(leida.Coleccion->Problemas.data());
  }
  Cerrar(state);
}

// Composition and pagination on the page view, as opening the file ends.
void BM_Paginate(benchmark::State& state) {
  PrepararColeccion(state.range(0), state.range(1) != 0);
  VentanaBanco ventana;
  InstalarVentana(&ventana);
  for (auto _ : state) {
    ComponerBloques(1);
    benchmark::DoNotOptimize(Coleccion().NumPaginas);
  }
  state.counters["pages"] = Coleccion().NumPaginas;
  InstalarVentana(nullptr);
  Cerrar(state);
}

// Every page drawn on the page view, as paging through the collection.
void BM_DrawEveryPage(benchmark::State& state) {
  PrepararColeccion(state.range(0), state.range(1) != 0);
  VentanaBanco ventana;
  InstalarVentana(&ventana);
  EstadoColeccion& col = Coleccion();
  ComponerBloques(1);
  for (auto _ : state) {
    for (int p = 1; p <= col.NumPaginas; ++p) {
      col.PaginaActual = static_cast<int16_t>(p);
      MostrarPagina();
    }
  }
  state.counters["pages"] = col.NumPaginas;
  InstalarVentana(nullptr);
  Cerrar(state);
}

// Every page printed into a PDF file.
void BM_PrintEveryPage(benchmark::State& state) {
  PrepararColeccion(state.range(0), state.range(1) != 0);
  VentanaBanco ventana;
  InstalarVentana(&ventana);
  ComponerBloques(1);
  QTemporaryDir carpeta;
  for (auto _ : state) {
    ImprimirEnPdf(carpeta.filePath("pages.pdf").toStdString());
  }
  state.counters["pages"] = Coleccion().NumPaginas;
  InstalarVentana(nullptr);
  Cerrar(state);
}

// What the sheet reads off the problem when another one of the sheet is
// drawn again or a repeat is named: its hashes (as a numeric problem and
// as a list), the subjects its texts show, its list items and the
// reactions it prints.
void BM_ReadSheetSubjects(benchmark::State& state) {
  PrepararColeccion(state.range(0), state.range(1) != 0);
  const TProblema& largo = Coleccion().Problemas[kMaxProblemas / 2 - 1];
  for (auto _ : state) {
    OlvidarAsuntosAnotados();
    const HuellaProblema huella = HuellaCompleta(largo, false, true);
    const HuellaProblema lista = HuellaDe(largo.Enunciado, largo.Solucion, true);
    const std::vector<ItemLeido> items = LeerItems(largo.Enunciado, largo.Solucion);
    const auto reacciones = ReaccionesImpresas(largo.Enunciado);
    benchmark::DoNotOptimize(huella.Pide.data());
    benchmark::DoNotOptimize(lista.Pide.data());
    benchmark::DoNotOptimize(items.data());
    benchmark::DoNotOptimize(reacciones.data());
  }
  Cerrar(state);
}

// Arguments: the length of the run, and 1 for plain words instead; the
// plain words, the yardstick, under a name of their own so that the fit of
// each cost to the run's length takes the runs alone.
void Longitudes(benchmark::internal::Benchmark* b) {
  for (const int64_t n : {10'000, 20'000, 50'000, 100'000}) b->Args({n, 0});
  b->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
}
void Palabras(benchmark::internal::Benchmark* b) {
  b->Args({100'000, 1})->Unit(benchmark::kMillisecond);
}

#define POR_LONGITUD(bm)            \
  BENCHMARK(bm)->Apply(Longitudes); \
  BENCHMARK(bm)->Name(#bm "_PlainWords")->Apply(Palabras)

POR_LONGITUD(BM_WriteFile);
POR_LONGITUD(BM_ReadFile);
POR_LONGITUD(BM_Paginate);
POR_LONGITUD(BM_DrawEveryPage);
POR_LONGITUD(BM_PrintEveryPage);
POR_LONGITUD(BM_ReadSheetSubjects);

}  // namespace

int main(int argc, char** argv) {
  GuardarMemoriaEntrePaginas();
  return EjecutarBancoQt(argc, argv);
}
