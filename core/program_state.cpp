/*
 * Keeps the run's state in one lazily built static, and derives the language folder and a trimmed
 * temporary folder.
 */
#include "core/program_state.h"

EstadoPrograma& Programa() {
  static EstadoPrograma state;
  return state;
}

std::filesystem::path CarpetaIdiomas() { return Programa().CarpetaPrograma / "lang"; }

std::string SinSeparadorFinal(std::string folder) {
  if (!folder.empty() && (folder.back() == '/' || folder.back() == '\\')) folder.pop_back();
  return folder;
}
