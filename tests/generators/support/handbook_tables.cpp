/*
 * Looks up element symbols by atomic number and atomic numbers by symbol, unit sizes in SI base
 * units, and the bond counts of molecules, each from a fixed table. The symbol array is indexed by
 * atomic number, so slot 0 holds the neutron and the reverse search starts at 1. The unit and bond
 * maps are function-local statics, built on the first call and searched by exact string.
 */
#include "tests/generators/support/handbook_tables.h"

#include <cmath>
#include <map>

namespace generator_test {
namespace {

// IUPAC periodic table, 2021.
const char* const kSimbolos[kUltimoElemento + 1] = {
    "n",  "H",  "He", "Li", "Be", "B",  "C",  "N",  "O",  "F",  "Ne", "Na", "Mg", "Al", "Si",
    "P",  "S",  "Cl", "Ar", "K",  "Ca", "Sc", "Ti", "V",  "Cr", "Mn", "Fe", "Co", "Ni", "Cu",
    "Zn", "Ga", "Ge", "As", "Se", "Br", "Kr", "Rb", "Sr", "Y",  "Zr", "Nb", "Mo", "Tc", "Ru",
    "Rh", "Pd", "Ag", "Cd", "In", "Sn", "Sb", "Te", "I",  "Xe", "Cs", "Ba", "La", "Ce", "Pr",
    "Nd", "Pm", "Sm", "Eu", "Gd", "Tb", "Dy", "Ho", "Er", "Tm", "Yb", "Lu", "Hf", "Ta", "W",
    "Re", "Os", "Ir", "Pt", "Au", "Hg", "Tl", "Pb", "Bi", "Po", "At", "Rn", "Fr", "Ra", "Ac",
    "Th", "Pa", "U",  "Np", "Pu", "Am", "Cm", "Bk", "Cf", "Es", "Fm", "Md", "No", "Lr", "Rf",
    "Db", "Sg", "Bh", "Hs", "Mt", "Ds", "Rg", "Cn", "Nh"};

}  // namespace

std::string SimboloDelElemento(int z) {
  // The range test guards the array index, so a negative or too-large z gives an empty string and
  // never reads past the table.
  return z >= 0 && z <= kUltimoElemento ? kSimbolos[z] : "";
}

int NumeroAtomicoDe(const std::string& simbolo) {
  // The search starts at Z = 1, so "n" gets -1 rather than 0; the comparison is case-sensitive, so
  // "CL" finds nothing.
  for (int z = 1; z <= kUltimoElemento; ++z)
    if (simbolo == kSimbolos[z]) return z;
  return -1;
}

double UnidadEnSI(const std::string& unidad) {
  // Keys are exact, case-sensitive strings: "a" is 100 m^2, "L" is 1e-3 m^3, and "kL" is 1 m^3.
  static const std::map<std::string, double> kUnidades = {
      {"km", 1e3},    {"hm", 1e2},    {"dam", 10},        {"m", 1},
      {"dm", 0.1},    {"cm", 0.01},   {"mm", 1e-3},       {"kg", 1},
      {"hg", 0.1},    {"dag", 0.01},  {"g", 1e-3},        {"dg", 1e-4},
      {"cg", 1e-5},   {"mg", 1e-6},   {"kL", 1},          {"hL", 0.1},
      {"daL", 0.01},  {"L", 1e-3},    {"dL", 1e-4},       {"cL", 1e-5},
      {"mL", 1e-6},   {"km^2", 1e6},  {"hm^2", 1e4},      {"dam^2", 100},
      {"m^2", 1},     {"dm^2", 1e-2}, {"cm^2", 1e-4},     {"mm^2", 1e-6},
      {"ha", 1e4},    {"a", 100},     {"ca", 1},          {"km^3", 1e9},
      {"hm^3", 1e6},  {"dam^3", 1e3}, {"m^3", 1},         {"dm^3", 1e-3},
      {"cm^3", 1e-6}, {"mm^3", 1e-9}, {"mi", 1609.344},   {"yd", 0.9144},
      {"ft", 0.3048}, {"in", 0.0254}, {"lb", 0.45359237}, {"oz", 0.45359237 / 16},
  };
  const auto it = kUnidades.find(unidad);
  // An unknown unit gives NaN rather than 0, so any product it enters turns NaN instead of quietly
  // becoming zero.
  return it == kUnidades.end() ? NAN : it->second;
}

const std::map<std::string, int>* EnlacesDe(const std::string& formula) {
  static const std::map<std::string, std::map<std::string, int>> k = {
      {"H2", {{"H-H", 1}}},
      {"O2", {{"O=O", 1}}},
      {"N2", {{"N#N", 1}}},
      {"Cl2", {{"Cl-Cl", 1}}},
      {"Br2", {{"Br-Br", 1}}},
      {"I2", {{"I-I", 1}}},
      {"H2O", {{"O-H", 2}}},
      {"CO2", {{"C=O", 2}}},
      {"HCl", {{"H-Cl", 1}}},
      {"HBr", {{"H-Br", 1}}},
      {"HI", {{"H-I", 1}}},
      {"NH3", {{"N-H", 3}}},
      {"CH4", {{"C-H", 4}}},
      {"CH3CH3", {{"C-C", 1}, {"C-H", 6}}},
      {"CH3CH2CH3", {{"C-C", 2}, {"C-H", 8}}},
      {"CH3(CH2)2CH3", {{"C-C", 3}, {"C-H", 10}}},
      {"CH3(CH2)3CH3", {{"C-C", 4}, {"C-H", 12}}},
      {"CH3OH", {{"C-H", 3}, {"C-O", 1}, {"O-H", 1}}},
      {"CH3CH2OH", {{"C-C", 1}, {"C-H", 5}, {"C-O", 1}, {"O-H", 1}}},
  };
  const auto m = k.find(formula);
  // The pointer refers into the static map and stays valid for the life of the program. The match
  // is exact, so "C2H6" gets null even though "CH3CH3" is held.
  return m == k.end() ? nullptr : &m->second;
}

}  // namespace generator_test
