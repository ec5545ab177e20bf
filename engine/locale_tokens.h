#pragma once
// The locale tokens of the markup ("&." "&," "&·" ...) replaced by the
// notation the user chose, when a line is laid out.

#include <string>
#include <string_view>

struct AjustesNotacion;

// `texto` with every token replaced, in table order, each everywhere.
std::string HTFC_SustituirMarcasIdioma(const std::string& texto);
std::string HTFC_SustituirMarcasIdioma(const std::string& texto, const AjustesNotacion& notacion);

// The shortest start of `texto` that, read once from left to right with
// every token replaced where it begins, gives at least `sustituidos`
// characters. It reads no further than that start. For a text whose
// replacements hold no token of their own this is the shortest start whose
// replacement above is that long.
size_t HTFC_InicioSustituido(std::string_view texto, size_t sustituidos);
