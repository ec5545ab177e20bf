#pragma once
// The answer the facts tables give about a species: whether it exists as a
// substance that can be isolated, only in solution, only briefly (a
// short-lived molecule, an unstable solid, a species of the gas phase), not
// at all, or whether the tables do not know it.

#include <string>

namespace comun::quimica {

enum class Existencia {
  Existe,        // a substance that can be isolated and kept
  EnDisolucion,  // known in aqueous solution only (HClO, H2CO3, Ca(HCO3)2)
  Inestable,     // known only briefly or at low temperature (SF2, BH3, Br2O)
  NoExiste,      // not known, or cannot be made (FeI3, AgOH, Hg2O)
  Desconocida,   // not in the tables: the facts say nothing either way
};

struct Veredicto {
  Existencia existencia = Existencia::Desconocida;
  std::string motivo;  // why, in English, for reports and test messages

  bool Existe() const { return existencia == Existencia::Existe; }
};

// "exists", "in solution only", "unstable", "does not exist", "unknown".
const char* TextoExistencia(Existencia e);

}  // namespace comun::quimica
