#pragma once
// The single undo point and the state Undo replaced: whole copies of the
// header record and of the problems in use.

#include <array>

#include "core/collection/collection_state.h"

struct EstadoDeshacer {
  TCabecera CabeceraUndo;
  std::array<TProblema, kMaxProblemas> ProblemasUndo;  // CabeceraUndo.NProb in use
  bool HayUndo = false;
  // The window showed a collection when the point was taken (an empty one
  // too: its last problem deleted), or the state without a collection.
  bool ConColeccionUndo = false;
  TCabecera CabeceraRedo;
  std::array<TProblema, kMaxProblemas> ProblemasRedo;  // CabeceraRedo.NProb in use
  bool HayRedo = false;
  bool ConColeccionRedo = false;
};

EstadoDeshacer& Deshacer();
