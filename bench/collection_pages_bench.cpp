// Composing, paginating and drawing a full collection of 500 problems with
// the markup the generators write (fractions, roots, scripts, equilibrium
// signs, lists, answers gathered at the end), on the page view at zoom 1;
// one page drawn into the page view's picture at 100 % and 150 %; and the
// whole collection printed into a PDF end to end, its time split by stage;
// and a collection with one statement of a hundred pages and more; and a
// sheet of 500 Lewis-structure problems, which draws over a hundred
// pictures again and again, printed into a PDF.
//
// Each benchmark starts from the same state whatever ran before it: a
// fresh page state and collection, and freed memory kept by the program
// (a fixed policy, not glibc's, which follows what earlier benchmarks
// freed).
#include <benchmark/benchmark.h>

#include <QFileInfo>
#include <QPixmap>
#include <QTemporaryDir>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <future>
#include <string>
#include <vector>

#include "bench/qt_bench_support.h"
#include "core/collection/collection_creation.h"
#include "core/collection/collection_state.h"
#include "core/collection/collection_window.h"
#include "core/pages/page_composition.h"
#include "core/pages/page_drawing.h"
#include "core/pages/pagination.h"
#include "core/program_state.h"
#include "core/texts/common_texts.h"
#include "engine/engine_state.h"
#include "engine/picture_files.h"
#include "engine/symbols.h"
#include "generators/registry.h"
#include "platform/pdf/pdf_compact.h"
#include "platform/qt/painter_surface.h"
#include "platform/random_stream.h"
#include "platform/runtime.h"

namespace {

std::string Numero(double x) {
  return rt::Replace(rt::NumTextTrim(x), ".", "&.");
}

// Problem i of a collection, in one of five kinds the topic modules write.
TProblema ProblemaRealista(int i) {
  TProblema p;
  p.Modulo = "ANEU_QUIM_DIS";
  p.NumTipo = static_cast<int16_t>(1 + i % 5);
  const double a = 1 + (i * 37 % 90) / 10.0, b = 2 + (i * 53 % 70) / 10.0;
  switch (i % 5) {
    case 0:
      p.Enunciado = "A gas mixture holds " + Numero(a) + " mol of N_2 and " + Numero(b) +
                    " mol of O_2 at 298 K and 1&.5 atm. Find the partial pressure of each gas.&LF";
      p.Solucion = "p(N_2) = #COC(" + Numero(a) + "#N)(" + Numero(a + b) + "#COC)&·1&.5 atm&LF" +
                   "p(O_2) = #COC(" + Numero(b) + "#N)(" + Numero(a + b) + "#COC)&·1&.5 atm&LF";
      break;
    case 1:
      p.Enunciado = "Calculate the pH of a " + Numero(a / 100) +
                    " M solution of &+Ihydrochloric acid&-I, HCl, at 25 °C.&LF";
      p.Solucion = "[H_3O^+] = " + Numero(a / 100) +
                   " mol/L&LFpH = &-log[H_3O^+] = " + Numero(2 - a / 10) + "&LF";
      break;
    case 2:
      p.Enunciado =
          "Find the root-mean-square speed of CO_2 molecules at " + Numero(200 + 10 * a) + " K.&LF";
      p.Solucion = "v = #SQR(#COC(3RT#N)(M#COC)#SQR) = #SQR(#COC(3&·8&.314&·" +
                   Numero(200 + 10 * a) + "#N)(0&.044#COC)#SQR) = " + Numero(300 + 9 * a) +
                   " m/s&LF";
      break;
    case 3:
      p.Enunciado =
          "For N_2(g) + 3 H_2(g) &Q 2 NH_3(g), K_c = " + Numero(a) + "&E-2 at 500 K. Find K_p.&LF";
      p.Solucion = "K_p = K_c(RT)^&Delta^n = " + Numero(a) +
                   "&E-2&·(0&.082&·500)^-^2 = " + Numero(a / 17) + "&E-5&LF";
      break;
    default:
      p.Enunciado =
          "Name the following compounds:&LFa) Fe_2O_3&LFb) H_2SO_4&LFc) KMnO_4&LF"
          "d) Ca(OH)_2&LFe) NaHCO_3&LF";
      p.Solucion =
          "a) iron(III) oxide&LFb) sulfuric acid&LFc) potassium permanganate&LF"
          "d) calcium hydroxide&LFe) sodium hydrogen carbonate&LF";
      break;
  }
  return p;
}

// A fresh page state, as the program has before its first page.
void PaginaNueva() {
  HTFC_IniciarSimbolos();
  PaginaHTFC() = HTFC_Pagina{};
  MarcasPagina() = MarcaPagina{};
}

void PrepararColeccion(int32_t pos_sol) {
  PaginaNueva();
  Comunes().TxtAnswer = "Answer";
  Comunes().TxtAnswers = "Answers";
  Comunes().TxtPag = "Page";
  EstadoColeccion& col = Coleccion();
  col = EstadoColeccion{};
  col.Cabecera.Titulo = "Gases, solutions and equilibrium";
  col.Cabecera.PreTit = "Riverside High School";
  col.Cabecera.PosNumPag = 11;
  col.Cabecera.ColResPro = 0xC0E0FF;
  col.Cabecera.PosSol = pos_sol;
  col.Cabecera.NProb = kMaxProblemas;
  for (int i = 0; i < kMaxProblemas; ++i) col.Problemas[i] = ProblemaRealista(i);
}

void BM_ComposeBlocks(benchmark::State& state) {
  PrepararColeccion(2);
  EstadoColeccion& col = Coleccion();
  const TextosComposicion textos{"Answer", "Answers"};
  for (auto _ : state) {
    const int32_t n = ComponerTextosBloques(
        col.Cabecera, std::span<const TProblema>(col.Problemas.data(), kMaxProblemas), textos,
        col.Bloques);
    benchmark::DoNotOptimize(n);
  }
}
BENCHMARK(BM_ComposeBlocks)->Unit(benchmark::kMillisecond);

// Composition, pagination on the page view and drawing of every page.
void BM_ComposePaginateDrawAll(benchmark::State& state) {
  PrepararColeccion(static_cast<int32_t>(state.range(0)));
  VentanaBanco ventana;
  InstalarVentana(&ventana);
  EstadoColeccion& col = Coleccion();
  for (auto _ : state) {
    ComponerBloques(1);
    for (int p = 1; p <= col.NumPaginas; ++p) {
      col.PaginaActual = static_cast<int16_t>(p);
      MostrarPagina();
    }
  }
  state.counters["pages"] = col.NumPaginas;
  state.counters["blocks"] = col.NumBloques;
  InstalarVentana(nullptr);
}
BENCHMARK(BM_ComposePaginateDrawAll)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// The main window's page view at a zoom and a screen density.
class VentanaZoom : public VentanaColeccion {
 public:
  VentanaZoom(double zoom, double densidad)
      : vista(static_cast<int>(std::lround(796 * zoom)), static_cast<int>(std::lround(1125 * zoom)),
              densidad, zoom) {}
  Surface* VistaPagina() override { return &vista; }
  ImageSurface vista;
};

// One page drawn as a page turn or a zoom change draws it, and handed to
// the page box as its picture: arguments zoom in percent and screen
// density (1 plain, 2 high-density).
void BM_DrawOnePage(benchmark::State& state) {
  const double zoom = state.range(0) / 100.0;
  PrepararColeccion(1);
  PaginaHTFC().Zoom = zoom;
  VentanaZoom ventana(zoom, static_cast<double>(state.range(1)));
  InstalarVentana(&ventana);
  EstadoColeccion& col = Coleccion();
  ComponerBloques(1);
  col.PaginaActual = 2;
  // The page turn measured is not the first: fonts and glyphs drawn once.
  const auto dibujar = [&] {
    MostrarPagina();
    QPixmap caja = QPixmap::fromImage(ventana.vista.Image());
    benchmark::DoNotOptimize(caja);
  };
  dibujar();
  for (auto _ : state) dibujar();
  state.counters["pages"] = col.NumPaginas;
  PaginaHTFC().Zoom = 1;
  InstalarVentana(nullptr);
}
BENCHMARK(BM_DrawOnePage)
    ->Args({100, 1})
    ->Args({150, 1})
    ->Args({100, 2})
    ->Unit(benchmark::kMillisecond);

// Composition and pagination of three problems whose middle one is the
// statement given: the cost of laying out the whole collection, again and
// again, with the number of pages as a counter.
void PaginarConEnunciado(benchmark::State& state, std::string enunciado) {
  PaginaNueva();
  VentanaBanco ventana;
  InstalarVentana(&ventana);
  EstadoColeccion& col = Coleccion();
  col = EstadoColeccion{};
  col.Cabecera.Titulo = "Gases";
  col.Cabecera.PosNumPag = 1;
  col.Cabecera.NProb = 3;
  col.Problemas[0] = ProblemaRealista(0);
  col.Problemas[2] = ProblemaRealista(2);
  col.Problemas[1].Enunciado = std::move(enunciado);
  for (auto _ : state) {
    ComponerBloques(1);
    benchmark::DoNotOptimize(col.NumPaginas);
  }
  state.counters["pages"] = col.NumPaginas;
  state.SetComplexityN(state.range(0));
  InstalarVentana(nullptr);
}

// A single statement of the given length that runs over many pages: the
// cost grows in proportion to the statement.
void BM_PaginateALongStatement(benchmark::State& state) {
  std::string enunciado;
  for (int i = 0; static_cast<int64_t>(enunciado.size()) < state.range(0); ++i)
    enunciado += "word" + std::to_string(i % 1000) + (i % 97 == 96 ? " H_2O&.5&LF" : " ");
  PaginarConEnunciado(state, std::move(enunciado));
}
BENCHMARK(BM_PaginateALongStatement)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

// A statement of that many picture constructs left open ("#IMG('a.gif'"
// and no end), which the pages draw as errors: a construct's end is looked
// for once, not through the rest of the line at each construct, so the
// cost still grows in proportion.
void BM_PaginateUnclosedConstructs(benchmark::State& state) {
  std::string enunciado;
  for (int64_t i = 0; i < state.range(0); ++i) enunciado += "#IMG('a.gif'";
  PaginarConEnunciado(state, std::move(enunciado));
}
BENCHMARK(BM_PaginateUnclosedConstructs)
    ->Arg(10'000)
    ->Arg(30'000)
    ->Arg(100'000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

double Segundos(std::chrono::steady_clock::time_point desde) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - desde).count();
}

// End to end: 500 problems with the answers gathered at the end, composed,
// paginated on the page view and printed into a PDF file; the counters
// split the time into composition, pagination, the PDF writer with the
// compact rewriting of its text, drawing on the view, and drawing the
// view's pages with their PNG encoding (on all cores), and give the time
// from the problems to the PDF file and the file's size.
void BM_CollectionToPdf(benchmark::State& state) {
  PrepararColeccion(2);
  VentanaBanco ventana;
  InstalarVentana(&ventana);
  EstadoColeccion& col = Coleccion();
  QTemporaryDir carpeta;
  const TextosComposicion textos{"Answer", "Answers"};
  double componer = 0, paginar = 0, vista = 0, pdf = 0, png = 0, bytes_pdf = 0;
  double compactar = 0, bytes_qt = 0;
  for (auto _ : state) {
    auto t = std::chrono::steady_clock::now();
    col.NumBloques = ComponerTextosBloques(
        col.Cabecera, std::span<const TProblema>(col.Problemas.data(), kMaxProblemas), textos,
        col.Bloques);
    componer += Segundos(t);
    t = std::chrono::steady_clock::now();
    PaginarColeccion(1);
    paginar += Segundos(t);
    t = std::chrono::steady_clock::now();
    const std::string archivo = carpeta.filePath("pages.pdf").toStdString();
    ImprimirEnPdf(archivo);
    bytes_qt += static_cast<double>(std::filesystem::file_size(archivo));
    const auto compactando = std::chrono::steady_clock::now();
    CompactarArchivoPdf(archivo);
    compactar += Segundos(compactando);
    pdf += Segundos(t);
    bytes_pdf += static_cast<double>(std::filesystem::file_size(archivo));
    t = std::chrono::steady_clock::now();
    for (int p = 1; p <= col.NumPaginas; ++p) {
      col.PaginaActual = static_cast<int16_t>(p);
      MostrarPagina();
    }
    vista += Segundos(t);
    t = std::chrono::steady_clock::now();
    {
      // Every page drawn in turn, its picture encoded on all cores meanwhile.
      std::vector<std::future<bool>> guardando;
      for (int p = 1; p <= col.NumPaginas; ++p) {
        col.PaginaActual = static_cast<int16_t>(p);
        MostrarPagina();
        guardando.push_back(std::async(std::launch::async,
                                       [imagen = ventana.vista.Image().copy(),
                                        nombre = carpeta.filePath(QString("page-%1.png").arg(p))] {
                                         return imagen.save(nombre);
                                       }));
      }
      for (auto& g : guardando) g.get();
    }
    png += Segundos(t);
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["pages"] = col.NumPaginas;
  state.counters["compose_s"] = componer / n;
  state.counters["paginate_s"] = paginar / n;
  state.counters["pdf_s"] = pdf / n;
  state.counters["pdf_bytes"] = bytes_pdf / n;
  // The file as Qt's writer left it, and the time its text took to be
  // written compactly (a part of pdf_s).
  state.counters["qt_pdf_bytes"] = bytes_qt / n;
  state.counters["compact_s"] = compactar / n;
  // From the problems to the PDF file: composition, pagination and printing.
  state.counters["to_pdf_s"] = (componer + paginar + pdf) / n;
  state.counters["view_s"] = vista / n;
  state.counters["view_png_s"] = png / n;
  InstalarVentana(nullptr);
}
BENCHMARK(BM_CollectionToPdf)->Unit(benchmark::kMillisecond)->Iterations(1);

// 500 Lewis-structure and VSEPR problems of the atomic-structure module
// (250 of each of its two lists of molecules, from a fixed seed), printed
// into a PDF file: every problem draws pictures of the program's "img"
// folder, over a hundred different ones in all, each several times. The
// counters give the pictures read and decoded and the folder listings
// made for one PDF; the instructions are best counted with callgrind
// around `qcdev pages SHEET.col OUT --pdf-only`.
void BM_LewisSheetToPdf(benchmark::State& state) {
  PaginaNueva();
  Programa().CarpetaPrograma = QC_PROGRAM_DIR;
  RegistrarModulosGeneradores();
  EstadoHTFC().CarpetaImagenes = Programa().CarpetaPrograma / "img";
  static QtPictureLoader cargador;
  EstadoHTFC().HTFC_CargadorImagenes = &cargador;
  EstadoColeccion& col = Coleccion();
  col = EstadoColeccion{};
  col.Cabecera.Titulo = "Lewis structures and molecular shapes";
  col.Cabecera.PosSol = 1;
  col.Cabecera.NProb = kMaxProblemas;
  SharedRandom().UseFixedSeed(1);
  for (int i = 0; i < kMaxProblemas; ++i) {
    TProblema& p = col.Problemas[static_cast<size_t>(i)];
    p.Modulo = "ANEU_QUIM_EAT";
    p.NumTipo = i < kMaxProblemas / 2 ? 5 : 13;
    p.Aux = static_cast<int16_t>(Rnd() * 1000);
    p.NumVariante = static_cast<int16_t>(Rnd() * 10000);
    p.OpcionA = kMaxProblemas / 2;
    p.OpcionB = static_cast<int16_t>(i % (kMaxProblemas / 2) + 1);
    GenerarDesdeCodigo(p);
  }
  VentanaBanco ventana;
  InstalarVentana(&ventana);
  QTemporaryDir carpeta;
  double cargas = 0, listados = 0;
  for (auto _ : state) {
    imagenes::VaciarCache();
    ComponerBloques(1);
    ImprimirEnPdf(carpeta.filePath("pages.pdf").toStdString());
    const imagenes::Contadores c = imagenes::LeerContadores();
    cargas += static_cast<double>(c.cargas);
    listados += static_cast<double>(c.listados);
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["pages"] = col.NumPaginas;
  state.counters["picture_loads"] = cargas / n;
  state.counters["folder_listings"] = listados / n;
  EstadoHTFC().HTFC_CargadorImagenes = nullptr;
  InstalarVentana(nullptr);
}
BENCHMARK(BM_LewisSheetToPdf)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

int main(int argc, char** argv) {
  GuardarMemoriaEntrePaginas();
  return EjecutarBancoQt(argc, argv);
}
