#pragma once
// The hidden developer listings: plain-text lists of what the catalogue
// offers, for the makers of language files and catalogues. Every literal of
// these listings is fixed Spanish text, not a language-file text; lines end
// in CR LF. The listings read the catalogue entries ("MODULE:" and a
// 400-character record) and leave each subject's tree in the wizard's tree.

#include <string>
#include <vector>

#include "core/modules/topic_tree.h"

// The distinct subject names of the catalogue (record positions 7-71,
// trimmed), in order of first appearance, at most 99; letter case counts.
std::vector<std::string> ListaAsignaturas(const std::vector<std::string>& entradas);

// The catalogue items of subject `asignatura` (compared in capitals): each
// the record followed by its module name, sorted as a list box sorts
// (ascending, letter case ignored).
std::vector<std::string> ItemsAsignatura(const std::vector<std::string>& entradas,
                                         const std::string& asignatura);

// Fills `arbol` with the subject's tree: the root, one row per topic header
// (once for consecutive headers of the same topic), one per problem type.
void ConstruirArbolAsignatura(const std::string& asignatura, const std::vector<std::string>& items,
                              EstadoArbol& arbol);

// The four listings. `entradas` are the catalogue entries in order (entry
// 0 first here); `arbol` is left holding the last subject's tree.
std::string ListadoAsignaturas(const std::vector<std::string>& entradas,
                               const std::string& id_producto);
std::string ListadoLMO(const std::vector<std::string>& entradas, EstadoArbol& arbol);
std::string ListadoTemasSinId(const std::vector<std::string>& entradas, EstadoArbol& arbol);
std::string ListadoTemasSubtemas(const std::vector<std::string>& entradas, EstadoArbol& arbol);

// The running program's identity.
std::string ListadoIdentidad(const std::string& id_producto, const std::string& ejecutable,
                             const std::string& titulo, const std::string& carpeta);

// The language-file key of a topic name: accents and cedillas dropped,
// apostrophes and blanks made underscores.
std::string ClaveTema(const std::string& tema);
