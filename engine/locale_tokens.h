#pragma once
// The locale tokens of the markup ("&." "&," "&·" ...) replaced by the
// notation the user chose, when a line is laid out.

#include <string>

struct AjustesNotacion;

// `texto` with every token replaced, in table order, each everywhere.
std::string HTFC_SustituirMarcasIdioma(const std::string& texto);
std::string HTFC_SustituirMarcasIdioma(const std::string& texto, const AjustesNotacion& notacion);
