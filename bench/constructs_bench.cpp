// Laying out pages of nested constructs on the fixed-metric recording
// surface: a page of worked formulas, and one line nested as deep as the
// engine lays out.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/construct.h"
#include "engine/engine_state.h"
#include "engine/page_layout.h"
#include "engine/recording_surface.h"
#include "engine/symbols.h"

namespace {

// A page of solutions: fractions, roots, powers, delimiters, scripts, arrows.
std::string FormulaPage() {
  std::string page;
  for (int i = 1; i <= 12; ++i) {
    page +=
        "x = #COC(-b &pm #SQR(#POT(b#PB)(2#POT) - 4ac#SQR)#N)(2a#COC), k = A·#EXP(-E_a/RT#EXP), "
        "ln #NES(()#COC(k_2#N)(k_1#COC)#NES) = #COC(E_a#N)(R#COC)#NES(()#COC(1#N)(T_1#COC) - "
        "#COC(1#N)(T_2#COC)#NES)&LF2 KClO_3 #ATX(MnO_2#T)(&Delta#ATX) 2 KCl + 3 O_2, "
        "#SPB(R235#T)(92#SPB)U, SO#SPB(L2-#T)(4#SPB), #TST(m#TS)(#ST1(solute#ST1)#TST)&LF";
  }
  return page;
}

// Fractions inside roots inside fractions, down to the nesting limit.
std::string DeepLine() {
  std::string line = "x";
  for (int i = 0; i < Contexto::kMaxProfundidad / 2 - 1; ++i) {
    line = "#COC(#SQR(" + line + "#SQR)#N)(2#COC)";
  }
  return line;
}

void LayOut(benchmark::State& state, const std::string& page) {
  HTFC_IniciarSimbolos();
  RecordingSurface surface;
  PaginaHTFC().HTFC_Pantalla = &surface;
  for (auto _ : state) {
    double size = 12;
    surface.ClearLog();
    HTFC_ImprimirTexto(page, size, surface);
    benchmark::DoNotOptimize(PaginaHTFC().HTFC_Marca);
  }
  PaginaHTFC().HTFC_Pantalla = nullptr;
}

void BM_FormulaPage(benchmark::State& state) {
  LayOut(state, FormulaPage());
}
BENCHMARK(BM_FormulaPage)->Unit(benchmark::kMillisecond);

void BM_DeepNesting(benchmark::State& state) {
  LayOut(state, DeepLine());
}
BENCHMARK(BM_DeepNesting)->Unit(benchmark::kMicrosecond);

}  // namespace
