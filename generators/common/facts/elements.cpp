/*
 * Holds a fixed table of the 118 elements in atomic-number order and answers questions about them
 * by symbol. Electronegatividad and EsMetal both go through BuscarElemento, so they agree on what
 * counts as a symbol. An unknown symbol never fails: it gives null, 0 or false.
 */
#include "generators/common/facts/elements.h"

#include <array>

namespace comun::quimica {
namespace {

// Short aliases for the class column so each row of the table fits on one line. In the rows, group
// 0 marks the lanthanides La to Lu and the actinides Ac to Lr, and 0 in the electronegativity
// column marks an element with no value.
constexpr ClaseElemento kMetal = ClaseElemento::Metal;
constexpr ClaseElemento kMetaloide = ClaseElemento::Metaloide;
constexpr ClaseElemento kNoMetal = ClaseElemento::NoMetal;
constexpr ClaseElemento kGasNoble = ClaseElemento::GasNoble;

// Electronegativities: Pauling scale as revised by Allred (J. Inorg. Nucl.
// Chem. 17, 215 (1961)), the values of the CRC Handbook of Chemistry and
// Physics, 97th ed., "Electronegativity"; lead's is that of Pb(IV). Groups
// by the IUPAC 1-18 numbering; the metalloids as Greenwood & Earnshaw,
// Chemistry of the Elements, 2nd ed., count them.
constexpr std::array<Elemento, 118> kElementos = {{
    {1, "H", 2.20, 1, kNoMetal},      {2, "He", 0, 18, kGasNoble},
    {3, "Li", 0.98, 1, kMetal},       {4, "Be", 1.57, 2, kMetal},
    {5, "B", 2.04, 13, kMetaloide},   {6, "C", 2.55, 14, kNoMetal},
    {7, "N", 3.04, 15, kNoMetal},     {8, "O", 3.44, 16, kNoMetal},
    {9, "F", 3.98, 17, kNoMetal},     {10, "Ne", 0, 18, kGasNoble},
    {11, "Na", 0.93, 1, kMetal},      {12, "Mg", 1.31, 2, kMetal},
    {13, "Al", 1.61, 13, kMetal},     {14, "Si", 1.90, 14, kMetaloide},
    {15, "P", 2.19, 15, kNoMetal},    {16, "S", 2.58, 16, kNoMetal},
    {17, "Cl", 3.16, 17, kNoMetal},   {18, "Ar", 0, 18, kGasNoble},
    {19, "K", 0.82, 1, kMetal},       {20, "Ca", 1.00, 2, kMetal},
    {21, "Sc", 1.36, 3, kMetal},      {22, "Ti", 1.54, 4, kMetal},
    {23, "V", 1.63, 5, kMetal},       {24, "Cr", 1.66, 6, kMetal},
    {25, "Mn", 1.55, 7, kMetal},      {26, "Fe", 1.83, 8, kMetal},
    {27, "Co", 1.88, 9, kMetal},      {28, "Ni", 1.91, 10, kMetal},
    {29, "Cu", 1.90, 11, kMetal},     {30, "Zn", 1.65, 12, kMetal},
    {31, "Ga", 1.81, 13, kMetal},     {32, "Ge", 2.01, 14, kMetaloide},
    {33, "As", 2.18, 15, kMetaloide}, {34, "Se", 2.55, 16, kNoMetal},
    {35, "Br", 2.96, 17, kNoMetal},   {36, "Kr", 3.00, 18, kGasNoble},
    {37, "Rb", 0.82, 1, kMetal},      {38, "Sr", 0.95, 2, kMetal},
    {39, "Y", 1.22, 3, kMetal},       {40, "Zr", 1.33, 4, kMetal},
    {41, "Nb", 1.6, 5, kMetal},       {42, "Mo", 2.16, 6, kMetal},
    {43, "Tc", 1.9, 7, kMetal},       {44, "Ru", 2.2, 8, kMetal},
    {45, "Rh", 2.28, 9, kMetal},      {46, "Pd", 2.20, 10, kMetal},
    {47, "Ag", 1.93, 11, kMetal},     {48, "Cd", 1.69, 12, kMetal},
    {49, "In", 1.78, 13, kMetal},     {50, "Sn", 1.96, 14, kMetal},
    {51, "Sb", 2.05, 15, kMetaloide}, {52, "Te", 2.1, 16, kMetaloide},
    {53, "I", 2.66, 17, kNoMetal},    {54, "Xe", 2.6, 18, kGasNoble},
    {55, "Cs", 0.79, 1, kMetal},      {56, "Ba", 0.89, 2, kMetal},
    {57, "La", 1.10, 0, kMetal},      {58, "Ce", 1.12, 0, kMetal},
    {59, "Pr", 1.13, 0, kMetal},      {60, "Nd", 1.14, 0, kMetal},
    {61, "Pm", 0, 0, kMetal},         {62, "Sm", 1.17, 0, kMetal},
    {63, "Eu", 0, 0, kMetal},         {64, "Gd", 1.20, 0, kMetal},
    {65, "Tb", 0, 0, kMetal},         {66, "Dy", 1.22, 0, kMetal},
    {67, "Ho", 1.23, 0, kMetal},      {68, "Er", 1.24, 0, kMetal},
    {69, "Tm", 1.25, 0, kMetal},      {70, "Yb", 0, 0, kMetal},
    {71, "Lu", 1.27, 0, kMetal},      {72, "Hf", 1.3, 4, kMetal},
    {73, "Ta", 1.5, 5, kMetal},       {74, "W", 2.36, 6, kMetal},
    {75, "Re", 1.9, 7, kMetal},       {76, "Os", 2.2, 8, kMetal},
    {77, "Ir", 2.20, 9, kMetal},      {78, "Pt", 2.28, 10, kMetal},
    {79, "Au", 2.54, 11, kMetal},     {80, "Hg", 2.00, 12, kMetal},
    {81, "Tl", 1.62, 13, kMetal},     {82, "Pb", 2.33, 14, kMetal},
    {83, "Bi", 2.02, 15, kMetal},     {84, "Po", 2.0, 16, kMetal},
    {85, "At", 2.2, 17, kMetal},      {86, "Rn", 0, 18, kGasNoble},
    {87, "Fr", 0.7, 1, kMetal},       {88, "Ra", 0.9, 2, kMetal},
    {89, "Ac", 1.1, 0, kMetal},       {90, "Th", 1.3, 0, kMetal},
    {91, "Pa", 1.5, 0, kMetal},       {92, "U", 1.38, 0, kMetal},
    {93, "Np", 1.36, 0, kMetal},      {94, "Pu", 1.28, 0, kMetal},
    {95, "Am", 1.3, 0, kMetal},       {96, "Cm", 1.3, 0, kMetal},
    {97, "Bk", 0, 0, kMetal},         {98, "Cf", 0, 0, kMetal},
    {99, "Es", 0, 0, kMetal},         {100, "Fm", 0, 0, kMetal},
    {101, "Md", 0, 0, kMetal},        {102, "No", 0, 0, kMetal},
    {103, "Lr", 0, 0, kMetal},        {104, "Rf", 0, 4, kMetal},
    {105, "Db", 0, 5, kMetal},        {106, "Sg", 0, 6, kMetal},
    {107, "Bh", 0, 7, kMetal},        {108, "Hs", 0, 8, kMetal},
    {109, "Mt", 0, 9, kMetal},        {110, "Ds", 0, 10, kMetal},
    {111, "Rg", 0, 11, kMetal},       {112, "Cn", 0, 12, kMetal},
    {113, "Nh", 0, 13, kMetal},       {114, "Fl", 0, 14, kMetal},
    {115, "Mc", 0, 15, kMetal},       {116, "Lv", 0, 16, kMetal},
    {117, "Ts", 0, 17, kMetal},       {118, "Og", 0, 18, kGasNoble},
}};

}  // namespace

// Scans the rows in order and compares the whole symbol exactly, so "fe", "FE" or "Fe " give null.
// The pointer refers to the static table, so it stays valid for the life of the program.
const Elemento* BuscarElemento(std::string_view simbolo) {
  for (const Elemento& e : kElementos)
    if (simbolo == e.simbolo) return &e;
  return nullptr;
}

// A result of 0 does not tell an unknown symbol from an element whose row holds 0. Those rows
// include the noble gases He, Ne, Ar, Rn and Og and elements such as Pm, Eu and Bk. Kr and Xe have
// values, 3.00 and 2.6.
double Electronegatividad(std::string_view simbolo) {
  const Elemento* e = BuscarElemento(simbolo);
  return e ? e->electronegatividad : 0;
}

// Only rows of class Metal count, so metalloids, non-metals, noble gases and unknown symbols all
// give false. Po and At are marked Metal in this table and give true.
bool EsMetal(std::string_view simbolo) {
  const Elemento* e = BuscarElemento(simbolo);
  return e && e->clase == ClaseElemento::Metal;
}

}  // namespace comun::quimica
