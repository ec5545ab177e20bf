#pragma once
// Helpers of the organic chemistry tests: the molecular formula counted
// from a structure drawn in chain-atom and ring markup, and the name as the
// name-to-structure parser should read it.

#include <optional>
#include <string>
#include <vector>

#include "tests/generators/chemistry/fin/fin_test_support.h"

namespace for_test {

// Atoms counted from a drawn structure: symbols and subscripts as written,
// the hydrogens of ring atoms from the ring's bonds (four bonds a carbon,
// benzene rings aromatic). Nothing when the markup is not well formed.
std::optional<fin_test::Composicion> FormulaDibujada(const std::string& estructura);

// The first of a name's alternatives ("Ethene or ethylene",
// "Methylbenzene / toluene", "ethanoic acid (acetic acid)") with its
// markup removed.
std::string NombreParaParser(const std::string& nombre);

// The first rule of organic chemistry that a drawn structure breaks, ""
// when it breaks none: rules written here from Clayden, Greeves & Warren,
// Organic Chemistry, 2nd ed., and March's Advanced Organic
// Chemistry, 7th ed.:
//   - a triple bond needs a ring of at least 8 carbons (cyclooctyne is the
//     smallest that can be kept), two cumulated double bonds one of 9;
//   - an OH, NH2 or SH on a carbon of a C=C or C#C bond moves its hydrogen
//     at once (enol, enamine, enethiol tautomerise);
//   - a C=S keeps only in a thioamide (N on its carbon) or a dithioacid;
//   - a halogen and an amino nitrogen on one carbon (an alpha-haloamine)
//     lose the halide at once;
//   - an OH and an NH2 on one carbon (a hemiaminal) lose water or ammonia
//     at once;
//   - and, of the drawing, every group meets its bond with its bonded atom
//     (GrupoAlReves).
// A structure whose markup cannot be read answers "unreadable".
std::string ReglaIncumplida(const std::string& estructura);

// The first group of a drawn structure written back to front for where the
// engine draws it, "" when there is none. A group beside a ring corner (on
// the side the engine's ring geometry puts it) or on a chain atom's branch
// must meet its bond with the atom that is bonded: left of a ring the group
// ends with it ("CH_3CH_2", "HO", "HOOC", "O_2N"), a group of one atom with
// its hydrogens first ("H_3C"); above, below and right of a ring and on a
// branch it begins with it ("CH_2CH_3", "COOH", "NO_2"), past a branch's
// left part ("#LP(CH_3-#LP)CH_2"). A ring bonded to a chain or to another
// ring meets that bond with one corner, not an edge. A condensed chain
// starts as condensed formulas do: carbon groups carbon first ("CH_3-"),
// other one-atom groups with their hydrogens first ("HO-", "H_2N-"), group
// units with their bonded atom last ("HOOC-", "OHC-"); and a chain atom
// drawn with branches meets its neighbours through bonds ("...#UDB)H-CH_3").
std::string GrupoAlReves(const std::string& estructura);

// How a name breaks the elision of the final "e" of "ane", "ene" and
// "yne" (IUPAC 2013, P-16.7.1: elided before a vowel, kept before a
// consonant: "pent-1-en-4-yne", "hept-6-ene-1,3-diyne", "propane-1,2-diol"),
// "" when it keeps it. `nombre` as the parser reads it (plain hyphens).
std::string ElisionIncumplida(const std::string& nombre);

// One substance of an equation: its coefficient, its formula as written
// and its atoms.
struct Especie {
  int coeficiente = 1;
  std::string formula;
  fin_test::Composicion atomos;
};
struct Ecuacion {
  std::vector<Especie> reactivos, productos;
};

// An equation of the reaction exercise ("CH_4  +  Cl_2  &ars  CH_3Cl  +
// HCl", or with "#ATX(" conditions "#T)(" ... "#ATX)" as its arrow), its
// substances counted from their drawings; nothing when one cannot be read.
std::optional<Ecuacion> LeerEcuacion(const std::string& completa);

// Atoms of a side, each substance times its coefficient.
fin_test::Composicion Total(const std::vector<Especie>& lado);

}  // namespace for_test
