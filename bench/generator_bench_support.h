#pragma once
// The loop every generator benchmark runs: one problem of a type per
// iteration through a dispatcher, as a collection of 500 problems makes them.

#include <benchmark/benchmark.h>

#include <functional>
#include <string>

struct ModuloGenerador;

namespace generator_bench {

using Despachador = std::function<std::string(const std::string& codigo, std::string& enunciado,
                                              std::string& solucion, bool catalogo)>;

// Generates one problem of type state.range(0) per iteration, from the
// built program folder's texts and a fixed seed. NumVariante runs through
// 0 .. variantes - 1; `resto` is the code's last six digits (NumApartados,
// OpcionA, OpcionB), "260000" for a list of 26 items.
void GenerarPorVuelta(benchmark::State& state, const Despachador& despachar, int variantes,
                      const char* resto = "000000");
// The same through the shared dispatcher of a topic module.
void GenerarPorVuelta(benchmark::State& state, const ModuloGenerador& modulo, int variantes,
                      const char* resto = "000000");

}  // namespace generator_bench
