#pragma once
// The rows of the wizard's topic tree, built from the catalogue for one
// subject and the document kinds the teacher ticked, the total of the
// chosen problems and the title the wizard proposes from them. Plain
// routines over the shared tree (core/modules/topic_tree.h); no widgets.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/modules/catalogue.h"
#include "core/modules/topic_tree.h"

// The catalogue entries of one subject, each the 400-character record
// followed by the name of its module, sorted as the tree shows them: by
// text without regard to case, so topic and subtopic numbers lead and a
// topic's header ("000") comes before its types. `asignatura` is compared
// without regard to case with the record's trimmed subject field.
std::vector<std::string> EntradasAsignatura(const EstadoCatalogo& catalogo,
                                            const std::string& asignatura);

// Ticked document kinds, by kind 1 (questions) to 4 (theory); index 0 unused.
using TiposMarcados = std::array<bool, 5>;

// What a build left out: type rows beyond the 390 rows of the tree, and
// entries of a kind the tree does not know (not 1 to 5).
struct ResultadoArbol {
  int FilasSinSitio = 0;
  int ClasesDesconocidas = 0;
  int Omitidas() const { return FilasSinSitio + ClasesDesconocidas; }
};

// Rebuilds rows 1 to NumItemsArbol: row 1 the open subject root named
// `asignatura`, then a closed row per topic (the second header of a topic
// that two modules describe gives no second row) followed by its types of
// the ticked kinds. `lista` is what EntradasAsignatura gives; a type row
// keeps the position of its entry there. Rows above the new count are left
// as they were.
ResultadoArbol ConstruirArbol(const std::vector<std::string>& lista, const std::string& asignatura,
                              const TiposMarcados& tipos, EstadoArbol& arbol);

// The total of the amounts of the selected rows.
int32_t RECUENTA(const EstadoArbol& arbol);

// The document-kind nouns of the proposed title ("Questions", "Exercises",
// "Problems" of the wizard's texts).
struct NombresTipo {
  std::string Q, E, P;
};

// The proposed title: the kind of the chosen types (questions only, exercises
// only, any mixture gives problems; a theory type gives "Theory"), " of ",
// and the topic they share, or the subject when they come from several.
std::string GetDefaultTitle(const EstadoArbol& arbol, const NombresTipo& nombres);
