#pragma once
// The two tables of balanced redox equations the module draws its
// reactions from: 23 in acid medium, 12 in basic medium. A row holds slot
// letters (J, Q, X) that are filled with elements or groups drawn at
// random, so one row gives several reactions. Every reaction is one that
// happens as written: its species exist in water and the shared facts'
// standard potentials make it go, or it is a classic preparation with a
// concentrated acid; where the acid must be concentrated (those
// preparations, nitric acid that gives nitrogen dioxide) the equation's
// conditions name it. A draw the facts reject is drawn again.
// Nothing comes back written backwards, as the reverse of a reaction that
// goes does not.

#include <string>

#include "core/problem_subjects.h"

namespace rdx {

// One key species of an acid-medium reaction: its formula in markup with a
// state mark ("/D" dissolved, "/G" gas, none for a solid or liquid), its
// name and molar mass as "name/mass", its coefficient, and the species of
// it that takes part in the change, as a redox pair writes it: the ion of
// a salt or of a strong acid ("NO_3^-" of nitric acid, "Cu^2^+" of
// copper(II) nitrate), the substance itself for an element, a molecule or
// a weak acid ("NO", "S", "H_2S", "H_3PO_4").
struct EspecieClave {
  std::string formula;
  std::string nombreMasa;
  double coef = 0;
  std::string par;
};

struct EcuacionRedox {
  std::string ecuacion;    // balanced, arrow "&ars"
  std::string sinAjustar;  // the same without its coefficients
  bool invertida = false;  // written backwards: never, see above
  // What the reaction needs beyond the table's medium, in words, for the
  // reactions that run as written only with the acid concentrated ("with
  // concentrated hydrochloric acid", "with concentrated nitric acid");
  // empty for the others.
  std::string condiciones;
  // The acid the reaction takes place in, besides its key species, named
  // by its key ("N_H2SO4" for copper and nitric acid in sulfuric acid);
  // empty when every reactant is a key species.
  std::string medio;
  // Oxidant, its reduced form, the oxidised form of the reductant and the
  // reductant. Only the rows that have them set them: a caller empties
  // ox1.formula before the call and reads an empty one as "none".
  EspecieClave ox1, rd1, ox2, rd2;
};

inline constexpr int kFilasAcidas = 23;
inline constexpr int kFilasBasicas = 12;

// Row indice mod 23 of the acid-medium table.
void EcuacionRedoxAcida(long indice, EcuacionRedox& r);

// Row indice mod 12 of the basic-medium table (ecuacion and sinAjustar only).
void EcuacionRedoxBasica(int indice, EcuacionRedox& r);

// Every reaction row `indice` of the acid-medium (acida) or basic-medium
// table can give, each once as printed: how many, and the k-th of them
// (0 up to that count), filled in as the functions above fill a drawn one.
// A walk through them reaches the reactions a row seldom draws.
int ReaccionesDeFila(bool acida, long indice);
void ReaccionDeFila(bool acida, long indice, int k, EcuacionRedox& r);

// The equation (balanced or not) followed by the conditions the reaction
// needs, in brackets, as a sheet prints it.
std::string ConCondiciones(const std::string& ecuacion, const EcuacionRedox& r);

// The equation without its coefficients: every blank followed by a whole
// number from 30 down to 2 loses the number.
std::string QuitarCoeficientes(const std::string& ecuacion);

// What a reaction of these tables is about, its net ionic reaction
// (comun::ReaccionIonica of the balanced `ecuacion`), noted as worked out
// of the equation the problem prints, `impresa`: balanced or not, with its
// conditions after it (ConCondiciones) or not. A problem read from a file
// then works it out of the equation the file shows: balanced by its
// elements and charge, or, where those leave it open (two ways to balance
// it), as the tables balance the reaction printed so. Where even that
// does not settle it, noted as worked out of `ecuacion` for a problem that
// prints it balanced too (`imprimeAjustada`); one that does not still
// reads it off the equation it prints.
ClaveEntidad ReaccionMostrada(const std::string& ecuacion, const std::string& impresa,
                              bool imprimeAjustada = true);

}  // namespace rdx
