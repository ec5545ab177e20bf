#pragma once
// Redox facts: standard reduction potentials of the half-reactions the
// generators use (acid and basic medium), the activity series of the
// metals, the oxidising acids, and what a metal does with an acid.

#include <optional>
#include <span>
#include <string_view>

namespace comun::quimica {

enum class Medio {
  Acido,       // the half-reaction is written with H+ and H2O
  Basico,      // with OH- and H2O
  Cualquiera,  // no H+ or OH- in it (Cl2/Cl-, Fe3+/Fe2+, MnO4-/MnO4 2-)
};

// oxidada + electrones e- -> reducida (species in plain text, "MnO4^-",
// "Mn^2+", "Cr2O7^2-", "Cl2", "H2SeO3"), E in volts against the standard
// hydrogen electrode at 25 C.
struct Semirreaccion {
  const char* oxidada;
  const char* reducida;
  int electrones;
  double potencial;
  Medio medio;
};

std::span<const Semirreaccion> Semirreacciones();

// E of the couple oxidada/reducida (species in markup or plain text,
// compared by composition and charge) in `medio`; a couple of
// Medio::Cualquiera answers in both media. Nothing when the table lacks it.
std::optional<double> PotencialEstandar(std::string_view oxidada, std::string_view reducida,
                                        Medio medio = Medio::Acido);

// Whether `oxidante` (reduced to `suReducida`) oxidises `reductor` (to
// `suOxidada`) under standard conditions: E(oxidante/suReducida) above
// E(suOxidada/reductor). Nothing when a couple is missing. "Does KMnO4
// oxidise Co2+ to Co3+?" is Oxida("MnO4^-", "Mn^2+", "Co^2+", "Co^3+"):
// 1.507 V against 1.82 V, no.
std::optional<bool> Oxida(std::string_view oxidante, std::string_view suReducida,
                          std::string_view reductor, std::string_view suOxidada,
                          Medio medio = Medio::Acido);

// ---- What the potentials alone do not tell -------------------------------------

// True for a pairing that the potentials allow but that does not run in
// water at room temperature: perchlorate oxidises nothing, hydrogen
// peroxide leaves chloride alone, and the halates do not take nitrogen
// monoxide to nitrate in basic solution. Couples as in Oxida.
bool NoReaccionaAunqueOxide(std::string_view oxidante, std::string_view suReducida,
                            std::string_view reductor, std::string_view suOxidada,
                            Medio medio = Medio::Acido);

// True when `oxidante` oxidises `reductor` in the concentrated `acido`
// ("HCl", "H2SO4") though not at 1 mol/L, as in the classic preparations:
// manganese(IV) oxide or dichromate with concentrated hydrochloric acid
// give chlorine, a bromide with concentrated sulfuric acid bromine and
// sulfur dioxide, an iodide iodine and hydrogen sulfide, copper with the
// hot concentrated acid sulfur dioxide. A sheet names the acid
// concentrated wherever it sets such a reaction.
bool OxidaConAcidoConcentrado(std::string_view oxidante, std::string_view suReducida,
                              std::string_view reductor, std::string_view suOxidada,
                              std::string_view acido);

// True when `acido` is taken down to `producto` only while it is
// concentrated (species as in Oxida): nitric acid gives nitrogen dioxide
// when concentrated, nitrogen monoxide when dilute (and with the active
// metals dinitrogen oxide or ammonium); sulfuric acid gives sulfur dioxide
// or hydrogen sulfide only concentrated. A sheet names the acid
// concentrated wherever a reaction takes it to such a product.
bool ReducidoSoloConcentrado(std::string_view acido, std::string_view producto);

// ---- Metal electrodes in basic solution -------------------------------------------

// In basic solution a metal's cation does not stay free: it comes down as
// its hydroxide or oxide, and the metal's electrode is that solid over the
// metal, "Ni(OH)2" over "Ni": solido + aguas H2O + electrones e- ->
// metales M + electrones OH-. Its potential is PotencialEstandar(solido,
// metal, Medio::Basico).
struct ElectrodoBasico {
  const char* metal;   // "Ni"
  const char* solido;  // plain: "Ni(OH)2", "Ag2O"
  int metales;         // metal atoms in one formula unit of the solid
  int aguas;           // water the reduction takes: one for an oxide
  int electrones;
};

// The electrode of `metal` in 1 mol/L hydroxide; null for a metal whose
// hydroxide dissolves in excess alkali, or that the table does not hold.
const ElectrodoBasico* ElectrodoEnMedioBasico(std::string_view metal);

// ---- Activity series ---------------------------------------------------------

struct MetalActivo {
  const char* simbolo;  // "H" for hydrogen's place in the series
  int estado;           // the cation a non-oxidising acid gives (Fe2+, Cr2+, Sn2+)
  double potencial;     // E of that cation over the metal, V
};

// The metals from the most active (lithium) to the least (gold), with
// hydrogen in its place, ordered by their standard potentials.
std::span<const MetalActivo> SerieActividad();

// Place in the series (0 the most active); -1 for a metal not in it.
int PosicionEnSerie(std::string_view metal);

// True when the metal stands above hydrogen (its potential below 0 V).
bool DesplazaHidrogeno(std::string_view metal);

// The state a non-oxidising acid takes the metal to; 0 for a metal not in
// the series.
int EstadoConAcidoNoOxidante(std::string_view metal);

// True for the acids whose anion (not H+) is the oxidant, which give no
// hydrogen with metals: HNO3, HNO2, the oxoacids of the halogens (HClO4
// included), H2CrO4, H2Cr2O7, HMnO4, H2MnO4, H2SeO3, H2SeO4, H2TeO3,
// H2TeO4, H2SO3, the arsenic and antimony acids (zinc reduces them to
// arsine and stibine), H2S2O8; H2SO4 when `concentradoYCaliente`.
bool AcidoOxidante(std::string_view acido, bool concentradoYCaliente = false);

enum class MetalConAcido {
  DesprendeHidrogeno,  // M + acid -> salt + H2
  NoReacciona,         // the metal stands below hydrogen
  AcidoOxidante,       // the anion is reduced instead: no hydrogen
  Pasivado,            // an insoluble salt coats the metal (Pb with H2SO4)
  Desconocido,         // the metal or the acid is not in the tables
};

// What the metal does with the dilute acid (its formula, "HCl", "H_2SO_4").
MetalConAcido ReaccionMetalAcido(std::string_view metal, std::string_view acido);

// ---- Burning in oxygen ---------------------------------------------------------

// The oxide a metal gives when it burns in air or oxygen (plain text:
// "Al2O3", "Mn3O4", "Na2O2", "KO2"), or null when the metal does not burn
// (silver, gold, platinum) or the tables do not say.
const char* OxidoAlArder(std::string_view metal);

}  // namespace comun::quimica
