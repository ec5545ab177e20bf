#pragma once
// Handbook facts on nuclides for the soak of the nuclear generators, written
// here from NUBASE2020, the NNDC chart of nuclides, AME2020 and the IUPAC
// table of isotopic compositions, never taken from the generators' tables;
// and the check that a printed nuclear reaction is one that happens.

#include <string>

namespace comun_test {

// What a nuclide is: stable (or decaying too slowly to matter, above 1E13
// years), radioactive with its half-life in seconds and its decay modes
// ("B-", "EC", "B+", "A", "p"), or unknown to the handbook (it does not
// exist, or no problem should show it).
struct DatosNucleido {
  bool conocido = false;
  bool estable = false;
  double semivida = 0;  // s
  std::string modos;    // blank-separated
};
DatosNucleido Nucleido(int z, int a);

// The element symbol of atomic number z (0 the neutron, up to 113).
std::string Simbolo(int z);

// The atomic mass (u) of AME2020 for the nuclides of the binding-energy
// problems; NaN for another one.
double MasaAtomica(int z, int a);

// Why a reaction, as the nuclear-reaction list prints it (markup terms
// joined by "+" and the arrow), is not one that happens; empty when it is.
// It must balance in A and Z, hold only nuclides that exist, and be a real
// decay of a radioactive nuclide, an electron capture by a nuclide that
// decays so, an induced reaction on a stable or long-lived target giving at
// most one nucleus heavier than helium (a reaction of two heavy nuclei only
// as recorded), or slow-neutron fission of uranium-233, uranium-235 or
// plutonium-239 into two fragments and a few neutrons.
std::string FalloReaccion(const std::string& reaccion);

}  // namespace comun_test
