#pragma once
// One problem from a module name and a problem code: the collection
// builder, the re-creation of one problem and the per-student collections
// all come through here.

#include <string>

#include "core/problem_subjects.h"

// The module name as the registry knows it: upper-cased, with the older
// names of collections written by earlier versions mapped to the current
// ones ("AMGP_CHEM_TER" and "AMGP_QUIM_TER" both to "ANEU_QUIM_TER").
std::string NombreModuloActual(const std::string& modulo);

// Writes the statement and solution of the problem with code `codigo` of
// module `modulo` into enunciado and solucion. When the module's statement
// comes back empty, or a language text was missing, the module's English
// fallback writes them instead. Never fails: an unknown module, or a
// failure inside a generator, gives an error statement in markup and the
// solution "<ERROR>&LF".
void EjecutarModulo(const std::string& modulo, const std::string& codigo, std::string& enunciado,
                    std::string& solucion);

// The same, and the subjects the generator declared for the problem it
// wrote (those of the English module when that one wrote it; none for an
// error statement) into `asuntos`.
void EjecutarModulo(const std::string& modulo, const std::string& codigo, std::string& enunciado,
                    std::string& solucion, AsuntosProblema& asuntos);
