#pragma once
// The subject texts of the chosen educational system: one language file per
// subject (its "<MODG>" file in the lang folder), lines "[key]=text", keys
// trimmed and compared without case, texts trimmed. They name the subject
// ("Asig"), the module topics it contains, the titles and descriptions of
// its types, and topic labels the titles point to (core/modules/topic_labels.h).

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/texts/language_files.h"

struct TablasTextosAsig {
  // Entry s holds the texts of subject s (1 to N_ASIG); entry 0 is unused.
  // A subject the last load did not reach has an empty table.
  std::vector<TablaTextos> PorAsignatura;
  // A complete load has been made (kept by a load that stops early).
  bool TextosAsigCargados = false;
  // The subjects already reported as nameless since the last load.
  std::set<int> AvisadasSinNombre;
};

TablasTextosAsig& TextosAsignaturas();

// Loads the subject texts of subjects 1 to N_ASIG in order. The first
// subject whose file is missing, unreadable, without key lines or with a
// key line lacking "]=" stops the load: it and the subjects after it have
// no texts.
void LoadIdiomaAsig();

// The text of a key of subject `asignatura`; "" and TextosOK cleared when
// the texts were never loaded completely, the subject is out of range or
// the key is missing.
std::string GetL_Asig(std::string_view clave, int asignatura);
