#pragma once
// The small covalent molecules of the Lewis and VSEPR lists: twelve groups
// that share a geometry and a polarity, and the bonding of every molecule,
// from which its pictures are drawn.

#include <string>
#include <vector>

namespace eat {

// One molecule, as its pictures need it: the central atom, the atoms bonded
// to it with the bond order, and the lone pairs of the central atom. A
// diatomic molecule has its first atom as centre and one bonded atom.
struct Ligando {
  const char* simbolo;
  int orden;  // 1 single, 2 double, 3 triple
};

struct Molecula {
  std::string formula;  // markup, "H_2O"
  std::string centro;
  std::vector<Ligando> ligandos;
  int paresLibresCentro;
  int grupo;  // 1 to 12
};

// Valence electrons of the main-group elements of the table.
int ElectronesValencia(const std::string& simbolo);

// The 56 molecules, group by group in table order.
const std::vector<Molecula>& Moleculas();

// The language keys of a group's geometry and polarity (group 1 to 12).
const char* ClaveGeometria(int grupo);
const char* ClavePolaridad(int grupo);

// One molecule of the group chosen by `indice` (group (indice mod 12) + 1,
// mostly the formula a random index picks, three times in ten the group's
// first): its formula in markup, the geometry and polarity texts (looked
// up on every call) and the atomic numbers of its elements ("Be: Z=4,   Cl:
// Z=17").
void DatosGeometriaMolecular(int indice, std::string& formula, std::string& geometria,
                             std::string& polaridad, std::string& numerosAtomicos);

// Molecule j (1 to MoleculasDelGrupo) of a group (1 to 12), as
// DatosGeometriaMolecular gives it.
int MoleculasDelGrupo(int grupo);
void DatosMolecula(int grupo, int j, std::string& formula, std::string& geometria,
                   std::string& polaridad, std::string& numerosAtomicos);

// The picture files of a molecule: "Q_LW_" or "Q_GM_", the formula, ".gif".
std::string ArchivoLewis(const std::string& formula);
std::string ArchivoGeometria(const std::string& formula);

}  // namespace eat
