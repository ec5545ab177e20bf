#pragma once
// Nuclides that exist, with their half-lives and decay modes: the facts a
// nuclear-reaction problem may put in front of a pupil. Values from
// NUBASE2020 (Kondev et al., Chinese Physics C 45, 030001) and the NNDC
// chart of nuclides (NuDat); a decay mode is listed when its branch is at
// least 5 % (the minor branches a teacher would not expect are left out).
// The table holds the nuclides the shared generators use, with every
// daughter of a listed decay that they draw, and every nuclide that lasts a
// minute or more within one below and two above the mass number the
// composition tables of atomic structure give each of their elements; it
// is no complete chart.

#include <span>
#include <string_view>

namespace comun {

// Decay modes, as bits of Nucleido::modos.
enum ModoDesintegracion : unsigned {
  kBetaMenos = 1,           // beta-minus emission
  kCapturaElectronica = 2,  // capture of an atomic electron
  kBetaMas = 4,             // positron emission
  kAlfa = 8,                // alpha emission
  kEmisionProton = 16,      // emission of a proton from the ground state
};

enum class UnidadTiempo { Segundo, Minuto, Hora, Dia, Anyo };

struct Nucleido {
  int z;
  int a;
  // Half-life in `unidad`; 0 for a stable nuclide, or for one whose decay
  // is too slow to play a part in a problem (half-life above 1E13 years,
  // as bismuth-209's alpha decay or tellurium-130's double beta decay).
  double semivida;
  UnidadTiempo unidad;
  unsigned modos;
};

// Every nuclide of the table, in order of Z and then A.
std::span<const Nucleido> Nucleidos();

// The nuclide of atomic number z and mass number a; nullptr when the table
// lacks it.
const Nucleido* BuscarNucleido(int z, int a);

// The symbol of element z, 1 .. 113; "n" for 0 (the neutron); "" outside.
std::string_view SimboloElemento(int z);

// The atomic number of an element symbol; -1 for an unknown one.
int NumeroAtomico(std::string_view simbolo);

bool EsEstable(const Nucleido& n);

// The natural abundance of a stable nuclide of the table: the percentage of
// its element's atoms that it makes up in nature (IUPAC, "Isotopic
// compositions of the elements 1997", Rosman and Taylor, as the NIST tables
// of atomic weights and isotopic compositions give it). 0 for a nuclide not
// found in nature, or not in the table.
double AbundanciaNatural(int z, int a);

// Whether a laboratory holds the radionuclide by the gram: those that make
// up much of their element as found (thorium-232 100 %, uranium-238
// 99.27 %, rubidium-87 27.83 %; IUPAC isotopic compositions) and
// uranium-235, enriched by the tonne. Every other one is made in a reactor
// or an accelerator, or enriched from traces (potassium-40 is 0.0117 % of
// potassium), and a laboratory holds milligrams of it at most.
bool SeTieneAGramos(int z, int a);

// The half-life in seconds; +infinity for a stable nuclide. A year is
// 365.25 days.
double SemividaEnSegundos(const Nucleido& n);

// The nuclide left by one decay of `n` in mode `modo` (one bit), as Z and
// A; whether the table holds it is the caller's question.
struct ZA {
  int z, a;
};
ZA Hija(const Nucleido& n, ModoDesintegracion modo);

}  // namespace comun
