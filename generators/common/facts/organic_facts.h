#pragma once
// Limits of ring strain that decide which small cyclic organic compounds
// exist (March's Advanced Organic Chemistry, 7th ed., 4.Q; Clayden,
// Greeves & Warren, Organic Chemistry, 2nd ed., ch. 16): a triple bond
// needs a ring of at least eight carbons (cyclooctyne is the smallest
// isolable cycloalkyne; cyclohexyne and smaller are fleeting
// intermediates), an allene in a ring at least nine (cyclonona-1,2-diene),
// a trans double bond at least eight (trans-cyclooctene). An enol (an OH
// on a carbon of a C=C bond, as in CH2=C=CH-OH) turns at once into its
// carbonyl tautomer: simple enols are not compounds to name or draw.

namespace comun::quimica {

inline constexpr int kAnilloMinimoCicloalquino = 8;
inline constexpr int kAnilloMinimoCicloalenoCumulado = 9;
inline constexpr int kAnilloMinimoAlquenoTrans = 8;

// True when a ring of `atomos` carbons can hold a triple bond and be isolated.
constexpr bool CicloalquinoAislable(int atomos) {
  return atomos >= kAnilloMinimoCicloalquino;
}

}  // namespace comun::quimica
