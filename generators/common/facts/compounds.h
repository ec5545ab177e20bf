#pragma once
// Which compounds exist: the salts, oxides, hydroxides, hydrides and acids
// of each metal and oxidation state with each anion, and the compounds of
// the non-metals, asked either by their ions or by a printed formula.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "generators/common/facts/existence.h"
#include "generators/common/facts/formula.h"
#include "generators/common/facts/ions.h"

namespace comun::quimica {

// The compound of `metal` in state `estado` with the anion `anion`
// (markup or plain, without its charge: "SO_4", "OH", "O", "O_2" for
// peroxide, "H" for hydride, "HS"). `metal` may be "NH4" (ammonium,
// state 1), "H" (state 1: the acid, "H" with "SO_4" is sulfuric acid) or
// "Hg" with state 1 (mercury(I), Hg2 2+). `cargaAnion` picks the anion
// where one formula stands for two (MnO_4: 1 permanganate, 2 manganate;
// PO_3: 1 metaphosphate, 3 "phosphite"; AsO_3, SbO_3: 1 or 3; O_2: 2
// peroxide, 1 superoxide); 0 takes the first.
Veredicto ConsultarCompuesto(std::string_view metal, int estado, std::string_view anion,
                             int cargaAnion = 0);
// The same with a row of the anion table.
Veredicto ConsultarCompuesto(std::string_view metal, int estado, const Anion& anion);

// One way of reading a neutral formula as cations and anions.
struct LecturaIonica {
  std::string cation;  // "Fe", "NH4", "H" (an acid)
  int estado = 0;      // of the cation (1 for H and NH4; 1 for Hg in Hg2Cl2)
  int cationes = 0;    // per formula unit: 2 in Fe2(SO4)3 and in Hg2Cl2
  const Anion* anion = nullptr;
  int aniones = 0;  // per formula unit: 3 in Fe2(SO4)3
};

// Every reading of a formula whose first part is a metal, ammonium or
// hydrogen and whose rest is one anion of the table with a whole state
// for the cation: Na2O2 reads as sodium peroxide, MnO2 as manganese(IV)
// oxide and as manganese(II) peroxide, KMnO4 as potassium permanganate.
std::vector<LecturaIonica> LecturasIonicas(const Formula& formula);

// The verdict on a species written as a formula (markup or plain), with
// the reason:
// - an ion: a monatomic ion by IonMonoatomicoExiste, a polyatomic one by
//   the tables ("HMnO_4^-", "PO_3^3^-" do not exist);
// - an element: its atoms or its known molecules (H2, O3, S8); one element
//   written twice ("SS_2", "TeTe_2") is no compound;
// - a compound in the list of known compounds (non-metal compounds,
//   hydrides, mixed oxides), by its composition;
// - a salt, oxide, hydroxide, hydride or acid, by its ionic readings (the
//   best verdict among them);
// - otherwise a compound of two non-metals not in the list does not exist,
//   and anything else (organic compounds, double salts) is Desconocida.
// Water of crystallisation is left out of the judgement.
Veredicto ConsultarFormula(std::string_view formula);

// A compound known by its composition rather than its ions.
struct CompuestoConocido {
  const char* formula;  // plain text
  Existencia existencia;
  const char* nota;  // null when it simply exists
};

// The list of known compounds (molecular compounds of the non-metals,
// non-metal networks, mixed-valence oxides), in table order.
std::span<const CompuestoConocido> CompuestosConocidos();

}  // namespace comun::quimica
