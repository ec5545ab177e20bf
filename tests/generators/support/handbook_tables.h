#pragma once
// Handbook tables the checks of several families share, written here from
// their sources rather than taken from the modules' own tables: the element
// symbols of the IUPAC periodic table, the units of the conversion lists
// in SI base units, and the bonds of the molecules of bond-energy problems.

#include <map>
#include <string>

namespace generator_test {

// The heaviest element the tables name (Z = 113, nihonium).
inline constexpr int kUltimoElemento = 113;

// The symbol of the element of atomic number `z` ("n" for 0, the neutron
// as nuclear reactions write it); empty out of range.
std::string SimboloDelElemento(int z);

// The atomic number of an element symbol; -1 for none.
int NumeroAtomicoDe(const std::string& simbolo);

// A unit of length, mass, area, volume or capacity in its SI base unit (m,
// kg, m^2, m^3; capacities in m^3), from the definitions: the international
// mile 1609.344 m, yard 0.9144 m, foot 0.3048 m and inch 2.54 cm, the
// avoirdupois pound 0.45359237 kg, the ounce a sixteenth of it. NaN for a
// unit the lists do not use.
double UnidadEnSI(const std::string& unidad);

// The bonds of a molecule of the bond-energy problems as its structural
// formula draws it (a double bond "=", a triple one "#"), each with its
// count, by its formula without markup ("CH3CH2OH"); null for a molecule
// the table does not hold.
const std::map<std::string, int>* EnlacesDe(const std::string& formula);

}  // namespace generator_test
