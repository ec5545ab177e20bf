/*
 * Maps each construct's opening tag to the function that measures it. One static table holds every
 * family's name, tags and measuring function. The lookup scans that table in order and falls back
 * to the plain-body measurer for any tag no family lists.
 */
#include "engine/construct_registry.h"

#include "engine/constructs/aligned_rows.h"
#include "engine/constructs/arrow_texts.h"
#include "engine/constructs/chain_atoms.h"
#include "engine/constructs/chemical_equation.h"
#include "engine/constructs/decorations.h"
#include "engine/constructs/delimiters.h"
#include "engine/constructs/fractions.h"
#include "engine/constructs/integral.h"
#include "engine/constructs/pictures.h"
#include "engine/constructs/plain_body.h"
#include "engine/constructs/powers.h"
#include "engine/constructs/rings.h"
#include "engine/constructs/roots.h"
#include "engine/constructs/stacked_scripts.h"
#include "engine/constructs/stacked_texts.h"

// The table is built once, on the first call, and lives until the program ends. Decorations and
// rings get their tag lists from EtiquetasAdorno and EtiquetasAnillo at that moment.
const std::vector<FamiliaConstruccion>& FamiliasConstruccion() {
  // One line per family.
  static const std::vector<FamiliaConstruccion> table = {
      {"stretchy delimiters", {"#NES("}, HTFC_Nes},
      {"integral", {"#INT("}, HTFC_Integral},
      {"powers", {"#POT(", "#EXP("}, HTFC_Potencia},
      {"roots", {"#SQR(", "#CUR(", "#RAD("}, HTFC_Raiz},
      {"stacked texts", {"#TST("}, HTFC_TextosApilados},
      {"fractions", {"#COC(", "#DDL("}, HTFC_Fraccion},
      {"arrow with texts", {"#ATX("}, HTFC_FlechaTexto},
      {"stacked scripts", {"#SPB("}, HTFC_SupSub},
      {"decorations", EtiquetasAdorno(), HTFC_Adorno},
      {"pictures", {"#IMG("}, HTFC_Imagen},
      {"chain atoms", {"#UDB("}, HTFC_Udb},
      {"rings", EtiquetasAnillo(), HTFC_Anillo},
      {"aligned rows", {"#RWS("}, HTFC_Filas},
      {"chemical equations", {"#CEQ("}, HTFC_EcuacionQuimica},
  };
  return table;
}

MedirConstruccion BuscarMedidor(std::string_view etiqueta) {
  for (const FamiliaConstruccion& family : FamiliasConstruccion()) {
    for (const std::string& tag : family.etiquetas) {
      // Exact string comparison, first match wins; for example "#EXP(" resolves to the powers
      // handler.
      if (tag == etiqueta) return family.medir;
    }
  }
  return MedirCuerpoSimple;
}
