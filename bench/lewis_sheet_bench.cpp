// A sheet of 500 Lewis-structure and VSEPR problems (the atomic-structure
// module's lists of molecules, 250 of each kind) composed, paginated and
// printed into a PDF file as the program prints: every problem draws
// pictures of the program's "img" folder, over a hundred different ones in
// all, each several times. The counters give the pictures read and decoded
// and the folder listings made for one PDF; the instructions are best
// counted with callgrind around `qcdev pages SHEET.col OUT --pdf-only`.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTemporaryDir>

#include "core/collection/collection_creation.h"
#include "core/collection/collection_window.h"
#include "core/pages/page_composition.h"
#include "core/pages/page_drawing.h"
#include "core/program_state.h"
#include "core/texts/common_texts.h"
#include "engine/engine_state.h"
#include "engine/picture_files.h"
#include "engine/symbols.h"
#include "generators/registry.h"
#include "platform/qt/painter_surface.h"
#include "platform/qt/pdf_output.h"
#include "platform/random_stream.h"

namespace {

class VentanaBanco : public VentanaColeccion {
 public:
  Surface* VistaPagina() override { return &vista; }
  MeasureSurface vista{796, 1125, 1};
};

// 250 problems of each of the two lists, drawn from a fixed seed.
void HojaDeLewis() {
  static bool hecho = false;
  if (!hecho) {
    Programa().CarpetaPrograma = QC_PROGRAM_DIR;
    RegistrarModulosGeneradores();
    hecho = true;
  }
  HTFC_IniciarSimbolos();
  PaginaHTFC() = HTFC_Pagina{};
  EstadoHTFC().CarpetaImagenes = Programa().CarpetaPrograma / "img";
  Comunes().TxtAnswer = "Answer";
  Comunes().TxtAnswers = "Answers";
  Comunes().TxtPag = "Page";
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
}

void BM_LewisSheetToPdf(benchmark::State& state) {
  HojaDeLewis();
  VentanaBanco ventana;
  InstalarVentana(&ventana);
  QtPictureLoader cargador;
  EstadoHTFC().HTFC_CargadorImagenes = &cargador;
  EstadoColeccion& col = Coleccion();
  QTemporaryDir carpeta;
  double cargas = 0, listados = 0;
  for (auto _ : state) {
    imagenes::VaciarCache();
    ComponerBloques(1);
    DocumentoPdf documento(carpeta.filePath("pages.pdf").toStdString());
    QPdfWriter& escritor = documento.Writer();
    escritor.setResolution(600);
    escritor.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                       QMarginsF(348 / 20.0, 287 / 20.0, 148 / 20.0, 286 / 20.0),
                                       QPageLayout::Point));
    PagedSurface impresora(&escritor);
    PaginaHTFC().HayImpresora = true;
    EmpezarImpresion(impresora, [&] { impresora.NewPage(); });
    for (int p = 1; p <= col.NumPaginas; ++p) ImprimirPagina(p);
    TerminarImpresion();
    impresora.EndDoc();
    PaginaHTFC().HayImpresora = false;
    documento.Terminar(false);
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
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  GuardarMemoriaEntrePaginas();
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
