#pragma once
// Making a collection's problems: the wizard's topic tree turned into
// problem records with fresh seeds, the records shuffled, every problem
// generated from its code, and the seeds moved on for a regeneration of the
// whole collection. Random values come from the program's one stream.

#include <cstdint>
#include <functional>
#include <span>

#include "core/collection/collection_state.h"
#include "core/modules/topic_tree.h"

// Where the random fractions come from: the program's stream unless a
// caller gives its own.
using FuenteAzar = std::function<double()>;

// Seeds of a fresh problem: NumVariante 0 to 8999, Aux 0 to 899.
inline constexpr int kSemillasVariante = 9000;
inline constexpr int kSemillasAux = 900;

// One record per problem of every chosen row of the tree, in tree order.
// The first problem of a row draws its seeds (Aux first, then NumVariante);
// each further one of the row takes the previous one's seeds plus one. A
// row that is not chosen, or whose amount is 0 or less, yields nothing and
// is left unchosen with amount 0. No more than kMaxProblemas records are
// made: the rows after the 500th problem yield nothing. Sets
// `cabecera.NProb` and returns it; the texts are not touched.
int32_t Arbol_to_Var(EstadoArbol& arbol, TCabecera& cabecera, std::span<TProblema> problemas,
                     const FuenteAzar& azar = {});

// N + 1 exchanges of the code fields (module, type, seeds, counts) between
// two records drawn at random; the texts stay where they are, since the
// generation that follows writes them anew.
void Barajar(std::span<TProblema> problemas, const FuenteAzar& azar = {});

// Generates every problem from its code into its statement and solution.
// `progreso` (when given) hears after each problem how many are done.
using ProgresoGeneracion = std::function<void(int32_t hechos, int32_t total)>;
void GenerarProblemas(std::span<TProblema> problemas, const ProgresoGeneracion& progreso = {});

// Moves every record's seeds on by the same two amounts, each wrapped once
// into its range (NumVariante by 9000, Aux by 900).
void DesplazarSemillas(std::span<TProblema> problemas, int dV, int dA);

// New seeds for one record (NumVariante drawn first, then Aux).
void SemillasNuevas(TProblema& problema, const FuenteAzar& azar = {});
