#pragma once
// The organic nomenclature exercises of ATEM_QUIM_FOR: five tables of drawn
// structures and their English names (alkanes, alkenes and alkynes, rings
// and benzene derivatives, oxygen and nitrogen functional groups) and the
// lettered-list frame that draws from them.

#include <string>
#include <vector>

namespace organica {

// A drawn structure (chain-atom and ring markup) and its name as shown.
struct FilaNombre {
  std::string estructura;
  std::string nombre;
};

// A slot table entry: the formula that replaces the marker in a structure
// and the name part that replaces it in the name; where the group is
// written from its bonded atom on (drawn right of, above or below a ring),
// the formula for that, when it differs.
struct EntradaHueco {
  const char* formula;
  const char* nombre;
  const char* desdeEnlace = nullptr;
};

// Replaces every row holding `marca` in its name: the first entry in place,
// the others appended after the last row in entry order. In a structure,
// `marca` takes the entry's formula and `marca` with ">" before its closing
// bracket ("[LRAD>]") the formula written from the bonded atom on.
void ExpandirHueco(std::vector<FilaNombre>& tabla, const std::string& marca,
                   const std::vector<EntradaHueco>& entradas);

// The builders' tables, slots expanded, in row order: built on first use
// and kept for the run.
const std::vector<FilaNombre>& TablaAlcanos();
const std::vector<FilaNombre>& TablaAlquenosAlquinos();
const std::vector<FilaNombre>& TablaCiclicosBencenicos();
const std::vector<FilaNombre>& TablaGruposOxigenados();
const std::vector<FilaNombre>& TablaGruposNitrogenados();

// The last row of each family of the two stratified tables.
const std::vector<int>& FinalesOxigenados();
const std::vector<int>& FinalesNitrogenados();

// The name builders: modo "F" asks for structures, anything else for names.
// They read NumApartados and write Enunciado and Solucion.
void NombresAlcanos(const std::string& modo);
void NombresAlquenosAlquinos(const std::string& modo);
void NombresCiclicosBencenicos(const std::string& modo);
void NombresGruposOxigenados(const std::string& modo);
void NombresGruposNitrogenados(const std::string& modo);

// `nombre` as the page must print it: every hyphen written "&hy", since a
// bare "-" is the minus sign; the sign of a style code ("&-I") stays.
std::string NombreConGuiones(const std::string& nombre);

// The item count an exercise of at most `maximo` items makes of the count
// asked for: 0 or less is the wizard's default count of a list, 6.
int ApartadosLista(int pedidos, int maximo);

}  // namespace organica
