#pragma once
// The locale tokens of the markup ("&." "&," "&·" ...) replaced by the
// notation the user chose, when a line is laid out.

#include <string>
#include <string_view>
#include <vector>

struct AjustesNotacion;

// `texto` with every token replaced, read once from left to right: a
// replacement is put in where its token stood and not read again for
// tokens, so the result grows with the text whatever the notation holds
// (it may hold markup, as "&sigma", which the line then draws).
std::string HTFC_SustituirMarcasIdioma(const std::string& texto);
std::string HTFC_SustituirMarcasIdioma(const std::string& texto, const AjustesNotacion& notacion);

// A token that the replacement above replaced: where it stood in the text,
// how long it was and how long its replacement is.
struct MarcaSustituida {
  size_t inicio = 0, largo = 0, largo_sustituto = 0;
};
// The same replacement with the notation in force, listing the tokens it
// replaced in `marcas`, in order.
std::string HTFC_SustituirMarcasIdioma(const std::string& texto,
                                       std::vector<MarcaSustituida>& marcas);

// The shortest start of `texto` whose replacement above is at least
// `sustituidos` characters long. It reads no further than that start.
size_t HTFC_InicioSustituido(std::string_view texto, size_t sustituidos);

// The length of the locale token that `texto` begins with, 0 when none.
size_t HTFC_LargoMarcaIdioma(std::string_view texto);
