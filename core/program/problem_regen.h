#pragma once
// Drawing one problem of a collection anew: same module, type, variant and
// counts, new random numbers, new statement and solution.

#include "core/collection/collection_state.h"

// Regenerates `problema` from its code, noting the subjects its generator
// declared (AnotarAsuntos). With `recomponer` the pages are
// composed again showing problem `numProblema`, the collection counts as
// changed and never saved (the next save asks for a name), and the window
// is back in use. Without it the page view stays hidden and the pointer
// busy, for a caller that regenerates several problems and then recomposes.
void RegenerarProblema(TProblema& problema, int numProblema, bool recomponer);

// What a regeneration with `recomponer` does after the generation, for a
// caller that regenerated without it: the pages composed showing problem
// `numProblema`, the collection changed and without a file, the window back
// in use.
void RecomponerTrasRegenerar(int numProblema);
