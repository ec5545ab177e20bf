#pragma once
// Cutting one construct block out of a markup text, counting nesting.

#include <string>
#include <string_view>

// The block from the first `abre` in `texto` through the `cierra` that
// matches it (nested pairs counted). When the tags do not balance: `abre`,
// a red "*ERROR*" and `cierra` ("#SQR(&FC=Rojo:*ERROR*&FC=Negro:#SQR)").
std::string HTFC_ExtraerBloque(std::string_view texto, std::string_view abre,
                               std::string_view cierra);

// The replacement block of an unbalanced construct.
std::string BloqueError(std::string_view abre, std::string_view cierra);
