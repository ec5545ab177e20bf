#pragma once
// The kind of bonding of a compound, from the electronegativity difference
// of its elements and from what the compound is: AlCl3 is molecular and
// AlN a covalent network although both join a metal to a non-metal, and
// Li2S is ionic although its difference is 1.60.

#include <string_view>

namespace comun::quimica {

enum class TipoEnlace {
  Ionico,              // an ionic lattice (NaCl, MgO, Li2S, CaC2, Mg2Si, KNO3)
  CovalenteRed,        // a covalent network (SiO2, AlN, AlP, BeS, diamond)
  CovalenteMolecular,  // discrete molecules (CO2, AlCl3, BeCl2, H2SO4, S8)
  Metalico,            // a metal or an alloy
  Desconocido,         // a compound the rules leave open (most d-block binaries)
};

// The bonding of the species of a formula (markup or plain):
// - a listed compound takes its listed kind;
// - an element: metals metallic; B, C, Si, Ge, As, Sb, Te networks; the
//   other non-metals molecular;
// - a metal with a non-metal: ionic when the Pauling difference is 1.7 or
//   more; always for the alkali metals and Mg to Ra with hydrogen or a
//   group 16 or 17 element (NaH, Li2S, CaI2); and always for the salt-like
//   carbides, silicides, nitrides, phosphides and arsenides of the group 1
//   and 2 metals and for Al4C3 (Be2C, Be3N2, Mg2Si, Ca3P2, K3As); below
//   1.7 a halide of a light metal of groups 1, 2 or 13 is molecular (AlCl3,
//   BeCl2) and its other compounds networks (AlN, AlP, AlAs, BeS); other
//   metals are left open;
// - a metal or ammonium with a polyatomic anion: ionic;
// - non-metals alone: molecular.
TipoEnlace EnlaceCompuesto(std::string_view formula);

// True when amounts of the species are counted in formula units (ionic
// lattices, networks, metals, the compounds of metals the rules leave
// open, and formulas that name no molecule of their own: P2O5, As2O3,
// SeO2, HPO3) rather than in molecules.
bool SeCuentaEnUnidadesFormula(std::string_view formula);

// "ionic", "covalent network", "covalent molecular", "metallic", "unknown".
const char* TextoEnlace(TipoEnlace tipo);

}  // namespace comun::quimica
