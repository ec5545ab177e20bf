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

#include <string_view>

#include "generators/common/facts/existence.h"

namespace comun::quimica {

inline constexpr int kAnilloMinimoCicloalquino = 8;
inline constexpr int kAnilloMinimoCicloalenoCumulado = 9;
inline constexpr int kAnilloMinimoAlquenoTrans = 8;

// True when a ring of `atomos` carbons can hold a triple bond and be isolated.
constexpr bool CicloalquinoAislable(int atomos) {
  return atomos >= kAnilloMinimoCicloalquino;
}

// ---- Groups on a carbon, thiocarbonyls, halogen reactions ---------------------
// For the organic module's exercises. References: Clayden, Greeves & Warren,
// Organic Chemistry, 2nd ed.: ch. 20 (an OH, NH2 or SH on a carbon of a C=C
// or C#C bond moves its hydrogen at once: enol to carbonyl, enamine of a
// primary amine to imine, enethiol to thiocarbonyl; only enamines of
// secondary amines keep), ch. 19 (bromine and chlorine add to alkenes;
// iodine adds reversibly and the diiodide gives it back; fluorine reacts
// uncontrollably), ch. 21 (chlorination and bromination of benzene need
// a Lewis acid; iodination needs an oxidant such as HNO3; Friedel-Crafts
// alkylation with a primary halide beyond ethyl rearranges to the branched
// product), ch. 15 and 17 (HCl, HBr and HI turn alcohols into haloalkanes,
// HF does not: fluoride is too poor a nucleophile in acid; the C-F bond
// resists substitution and elimination by hydroxide); March's Advanced
// Organic Chemistry, 7th ed. (radical halogenation of alkanes: fluorine
// explodes, iodine does not react, its step being endothermic;
// thioaldehydes and thioketones oligomerise, thioacetone trimerising above
// -20 C, while thioamides and dithiocarboxylic acids are stable and
// "thionoacids" exist as their C(=O)SH tautomer).

// The carbon a group is bonded to, by its own bonds.
enum class CarbonoPortador {
  Saturado,   // four single bonds (sp3)
  Alqueno,    // a double bond to carbon (sp2 of C=C)
  Alquino,    // a triple bond to carbon, or the middle of an allene (sp)
  Carbonilo,  // a double bond to oxygen or sulfur (the carbon of C=O, C=S)
  Aromatico,  // a carbon of a benzene ring
};

// What a group ("OH", "NH_2", "SH", "F", "Cl", "Br", "I", "CH_3", "O_2N" ...)
// on such a carbon makes of the compound: an X-H group on a carbon of a
// C=C or C#C bond is an enol, enamine or enethiol (ynol, ynamine) that
// tautomerises, so Inestable; anything else on any carbon Existe.
inline Veredicto GrupoSobreCarbono(std::string_view grupo, CarbonoPortador carbono) {
  const bool conHidrogeno = grupo == "OH" || grupo == "NH_2" || grupo == "NH2" || grupo == "SH";
  if (conHidrogeno && (carbono == CarbonoPortador::Alqueno || carbono == CarbonoPortador::Alquino))
    return {Existencia::Inestable, std::string(grupo) +
                                       " on a carbon of a multiple bond tautomerises at once " +
                                       "(enol, enamine or enethiol)"};
  return {Existencia::Existe, ""};
}

// A C=S carbon whose other two bonds go to `a` and `b` ("H", "C" for a
// carbon, "NH_2", "SH", "OH", "F" ...): a thioamide (an N on it) or a
// dithioacid (an SH) Existe; a thioaldehyde, a thioketone, a thionoacid
// or a thioacyl halide does not keep (Inestable).
inline Veredicto Tiocarbonilo(std::string_view a, std::string_view b) {
  for (std::string_view g : {a, b})
    if (g == "NH_2" || g == "NH2" || g == "SH") return {Existencia::Existe, ""};
  return {Existencia::Inestable,
          "a thioaldehyde, thioketone, thionoacid or thioacyl halide does not keep: it "
          "oligomerises or turns into its C=O tautomer"};
}

// Reactions of the organic exercises that a halogen enters as X2, HX or R-X.
enum class ReaccionHalogeno {
  SustitucionAlcano,   // alkane + X2 (light): haloalkane + HX
  SustitucionBenceno,  // benzene + X2 (Lewis acid): halobenzene + HX
  AdicionAlqueno,      // alkene + X2: 1,2-dihaloalkane
  AdicionHXAlqueno,    // alkene + HX: haloalkane
  AlcoholConHX,        // alcohol + HX: haloalkane + H2O
  EliminacionKOH,      // haloalkane + KOH (ethanol, heat): alkene + H2O + KX
  AlquilacionBenceno,  // benzene + haloalkane (AlCl3, FeBr3): alkylbenzene + HX
};

// Whether the reaction goes as written with halogen `x` ("F", "Cl", "Br",
// "I"). Friedel-Crafts alkylation is taken with the chlorides and bromides
// of the classroom and their aluminium or iron(III) halide.
inline bool HalogenoReacciona(ReaccionHalogeno r, std::string_view x) {
  const bool cl = x == "Cl", br = x == "Br", i = x == "I", f = x == "F";
  switch (r) {
    case ReaccionHalogeno::SustitucionAlcano:
    case ReaccionHalogeno::SustitucionBenceno:
    case ReaccionHalogeno::AdicionAlqueno:
    case ReaccionHalogeno::AlquilacionBenceno:
      return cl || br;
    case ReaccionHalogeno::AdicionHXAlqueno:
      return cl || br || i || f;
    case ReaccionHalogeno::AlcoholConHX:
    case ReaccionHalogeno::EliminacionKOH:
      return cl || br || i;
  }
  return false;
}

// Friedel-Crafts alkylation of benzene with a straight-chain 1-haloalkane
// of `carbonos` carbons gives the straight-chain alkylbenzene only for
// methyl and ethyl: from propyl on, the primary carbocation (or its
// complex) rearranges and the branched product is the main one.
constexpr bool AlquilacionDaCadenaRecta(int carbonos) {
  return carbonos == 1 || carbonos == 2;
}

}  // namespace comun::quimica
