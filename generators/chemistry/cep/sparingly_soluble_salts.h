#pragma once
// The sparingly soluble salts of the solubility problems: 21 salts reached
// through 29 residues of an index, with their constants, ions, and the
// sodium salt and nitrate that share their anion and cation (copper(I)
// has no nitrate).

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace cep {

struct SalPocoSoluble {
  std::string formula;   // markup: "Ca_3(PO_4)_2"
  std::string nombre;    // from the chemistry texts
  double kps = 0;        // solubility-product constant at 25 °C
  double masaMolar = 0;  // g/mol
  std::string cation;    // markup: "Ca^2^+"
  std::string anion;     // markup: "PO#SPB(L3-#T)(4#SPB)"
  double coefCation = 0;
  double coefAnion = 0;
  std::string salSodio;  // the sodium salt with the same anion
  std::string nitrato;   // the nitrate with the same cation; "" when it has none
  std::string nombreSalSodio;
  std::string nombreNitrato;
  double solubilidadSalSodio = 0;  // mol/L at 25 °C
  double solubilidadNitrato = 0;   // mol/L at 25 °C; 0 when there is no nitrate
};

// The salt of row `indice` mod 29. The names are looked up in this order:
// the salt, the nitrate, the sodium salt.
SalPocoSoluble DatosSalPocoSoluble(int32_t indice);

// The hydroxide of row `indice` mod 6 among those a solution of sodium
// hydroxide does not dissolve again: the basic hydroxides of the table
// above (magnesium, manganese(II)) and those of iron(II), cobalt(II),
// nickel and cadmium. An amphoteric hydroxide (zinc, aluminium) dissolves
// in excess hydroxide as a hydroxo anion, so its solubility in a basic
// solution does not follow from its solubility product.
SalPocoSoluble DatosHidroxidoEnBase(int32_t indice);

// Declares the subjects of a problem about the salt: the salt itself (two
// problems about one salt share its one handbook constant, and so give
// each other's answers away), the quantities of its saturated solution the
// statement gives and those the solution answers (magnitud::kSolubilidad,
// kKps, kConcentracionCation, kConcentracionAnion).
void DeclararAsuntosSal(const SalPocoSoluble& sal, std::initializer_list<std::string_view> dados,
                        std::initializer_list<std::string_view> pedidos);

}  // namespace cep
