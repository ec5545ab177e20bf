#pragma once
// A reaction in water written with its ions: every compound that stands
// dissociated in dilute solution split into its ions, and the ions that
// stand on both sides in equal numbers (the spectators) taken out. Two
// equations that differ only in a spectator ion (KMnO4 or NaMnO4, CrCl3
// or Cr2(SO4)3 beside potassium hydroxide) give one ionic equation.
//
// Dissociated are the strong acids (hydrochloric, nitric, perchloric,
// sulfuric: their anion is that of a strong acid, or sulfate and selenate
// of the acids whose first proton is strong) and the compounds of a metal
// or of ammonium that the solubility rules call soluble (the salts and the
// soluble hydroxides). Water, the weak acids (H2S, H3PO4, H2C2O4), the
// oxides, the elements and whatever dissolves only slightly stand as
// written (Petrucci, General Chemistry, 11th ed., "Net ionic equations";
// the solubility rules of water.h).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace comun::quimica {

// The species of each side, each once and in order, in markup ("K^+",
// "SO_4^2^-", "Hg_2^2^+"; a molecule as the plain formula "MnO2"),
// without coefficients; a side may be left empty where everything on it
// was a spectator.
struct EcuacionIonica {
  std::vector<std::string> reactivos, productos;
};

// The net ionic equation of a balanced equation (markup or plain, as
// LeerEcuacion reads it); nothing when a term is no formula.
std::optional<EcuacionIonica> EcuacionIonicaNeta(std::string_view ecuacion);

}  // namespace comun::quimica
