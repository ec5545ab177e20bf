#pragma once
// Ions: the oxidation states each metal shows in its compounds and as a
// simple cation in water, the monatomic ions that exist, and the anions of
// salts and acids with what is known of their salts and parent acids.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "generators/common/facts/existence.h"
#include "generators/common/facts/formula.h"

namespace comun::quimica {

// ---- Metals -----------------------------------------------------------------

// The states of a metal's compounds (solids, including the covalent ones
// such as SnCl4), and those of its simple cation in water (Hg(I) as
// Hg2 2+; no oxo-cations such as VO2+ or TiO2+, no complexes such as
// [AuCl4]-). "NH4" stands for ammonium as a cation of state 1.
std::vector<int> EstadosEnSolidos(std::string_view metal);
std::vector<int> EstadosEnAgua(std::string_view metal);

// True when the metal forms compounds in state `estado`.
bool EstadoEnSolidos(std::string_view metal, int estado);

// True when the simple cation of the metal in state `estado` exists in
// water (Fe3+, Cu2+, Hg2 2+; not Cu+, Au3+, Co3+, Sn4+ or Pb4+).
bool CationEnAgua(std::string_view metal, int estado);

// True for the metals of the tables ("NH4" included).
bool MetalConocido(std::string_view metal);

// ---- Free monatomic ions ------------------------------------------------------

// True when the monatomic ion of `simbolo` with charge `carga` exists (in
// ionic solids or in solution): Na+, Fe3+, S2-, N3-, H-; not N3+, S6+,
// Br+, Pb4+, Sn4+, C4-, Si4- or K-.
bool IonMonoatomicoExiste(std::string_view simbolo, int carga);

// The charges of the monatomic ions of an element that exist, from the
// most negative.
std::vector<int> CargasIonesMonoatomicos(std::string_view simbolo);

// ---- Anions -----------------------------------------------------------------

// Ambos: an anion that oxidises the strong reductants and is oxidised by
// the strong oxidants (nitrite: it oxidises Fe2+, I- and H2S in acid and
// is oxidised by MnO4-, Cr2O7 2- and ClO-).
enum class CaracterRedox { Ninguno, Reductor, Oxidante, Ambos };

// True for an anion that oxidises the reductants (Oxidante or Ambos), and
// for one that reduces the oxidants (Reductor or Ambos).
bool Oxidante(CaracterRedox c);
bool Reductor(CaracterRedox c);

struct Anion {
  const char* formula;  // plain text of one unit: "SO4", "HCO3", "Cl"
  int carga;            // its magnitude
  const char* nombre;   // "sulfate"
  Existencia ion;       // the ion itself
  Existencia acido;     // its parent acid, H_c and the formula ("H2SO4")
  // The cations of its known salts: "*" every cation that forms salts of
  // common anions, "S" the s-block metals (Li to Fr, Mg to Ra) and
  // ammonium, "A" the alkali metals from sodium to francium, then further
  // symbols ("NH4" for ammonium); a symbol after "~" forms the salt in
  // solution only, after "!" as an unstable solid only. "" no salt is
  // known.
  const char* sales;
  CaracterRedox redox;  // a reducing or oxidising anion (redox with some cations)
  bool basico;          // its salts of trivalent cations hydrolyse away (Al2(CO3)3)
  const char* nota;     // why the ion or its acid is not what the formula suggests
};

// Every anion of the table.
std::span<const Anion> Aniones();

// The atoms of one unit of an anion of the table.
const Composicion& ComposicionAnion(const Anion& anion);

// The anion of a formula (markup or plain, "SO_4" or "SO4") with charge
// magnitude `carga`; 0 takes the first row of that formula (MnO_4 is
// permanganate then, PO_3 metaphosphate, AsO_3 and SbO_3 the meta anions).
// Null when the table lacks it.
const Anion* BuscarAnion(std::string_view formula, int carga = 0);

// The anion of an ion written with its charge, in markup or plain text
// ("ClO^-", "SO_3^2^-", "S^2-", "HS#SPB(L-#T)(#SPB)"). Null for a cation,
// a neutral species or an anion the table lacks.
const Anion* AnionDeIon(std::string_view ion);

// ---- Acid strength --------------------------------------------------------------

// True when the anion is the conjugate base of a strong acid, one wholly
// dissociated in dilute water (pKa below 0): Cl-, Br-, I-, NO3-, ClO4-,
// ClO3-, BrO3-, BrO4-, MnO4-, HSO4-, HSeO4-, HCrO4- and HCr2O7-. Such an
// anion takes no hydrogen ion from water: it is neither a base nor
// amphoteric, and a salt of it with a cation that does not hydrolyse is
// neutral. False for the anions of the weak acids (F-, NO2-, SO4 2-,
// IO3-, CrO4 2-) and for anions the table lacks.
bool AnionDeAcidoFuerte(const Anion& anion);

// The verdict on a polyatomic ion given with its charge ("HMnO_4^-",
// "PO3^3-", "NH4^+", "Hg_2^2^+"); Desconocida when the table lacks it.
Veredicto ConsultarIonPoliatomico(std::string_view formula);

}  // namespace comun::quimica
