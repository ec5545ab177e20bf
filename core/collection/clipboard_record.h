#pragma once
// One problem as a plain-text record on the system clipboard, so that it
// can be pasted into this or another running copy of the program:
//
//   "GENPROB:NPROB=001:"   18 characters
//   module name            80, blank-padded
//   problem code           16 digits
//   "#ENU(" statement "#ENU)" "#SOL(" solution "#SOL)"
//
// Reading checks the whole layout; a text that only begins like a record is
// refused with the reason, so nothing half-read reaches the collection.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/collection/collection_state.h"

inline constexpr std::string_view kPrefijoPortapapeles = "GENPROB:NPROB=001:";
inline constexpr size_t kLargoModuloPortapapeles = 80;
// Prefix, module, code, and the four markers around the two texts.
inline constexpr size_t kLargoFijoPortapapeles = 18 + 80 + 16 + 20;

// The record of problem `p`.
std::string RegistroPortapapeles(const TProblema& p);

// Whether the text begins with the record's prefix (letter case counts):
// what keeps Paste enabled.
bool EmpiezaComoRegistro(std::string_view texto);

// Why a text was not taken for a record.
enum class FalloRegistro {
  SinPrefijo,         // does not begin with the prefix
  Corto,              // too short for module, code and markers
  SinModulo,          // the module field is blank
  ModuloDesconocido,  // names no module of this program
  CodigoNoNumerico,   // the 16 code characters are not all digits
  Marcadores,         // the statement and solution markers are missing or unbalanced
  ImagenNoSegura,     // a picture of the texts is malformed or not a plain file name
};

struct RegistroLeido {
  std::optional<TProblema> Problema;
  FalloRegistro Fallo = FalloRegistro::SinPrefijo;
};

// Reads a record. `conocido` answers whether a module name belongs to the
// program; by default the ten topic modules and any registered module.
RegistroLeido LeerRegistroPortapapeles(std::string_view texto,
                                       const std::function<bool(std::string_view)>& conocido = {});

// A module name this program can regenerate and name.
bool ModuloConocido(std::string_view nombre);
