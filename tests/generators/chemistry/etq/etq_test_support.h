#pragma once
// Helpers of the ANEU_QUIM_ETQ tests: one generation with a fixed seed,
// equations and formulas read back with the shared reader of the chemical
// facts, and molar masses from the rounded atomic masses the module's ions
// use.

#include <map>
#include <string>

#include "generators/chemistry/etq/reaction_table.h"
#include "generators/common/facts/formula.h"
#include "tests/generators/chemistry/cep/cep_test_support.h"

namespace etq_test {

using cep_test::Problema;
using comun::quimica::Composicion;
using comun::quimica::Ecuacion;
using comun::quimica::TerminoEcuacion;

class EtqTest : public cep_test::CepTest {};

// One problem of ANEU_QUIM_ETQ through the shared dispatcher; `items` fills
// the item count of the code.
Problema Generar(int tipo, int variante, uint64_t semilla, int items = 0);

// Atoms of a markup formula ("Al_2(SO_4)_3"); empty when it cannot be read.
Composicion Atomos(const std::string& formula);

// An equation as printed ("2HCl  +  Zn  &ars  ZnCl_2  +  H_2"); an equation
// without terms when it cannot be read, which no check accepts.
Ecuacion LeerEcuacion(const std::string& texto);

// Every element and the charge the same on both sides, and two sides read
// (an equation that could not be read does not balance).
bool AjustadaLeida(const Ecuacion& e);

// The equation without its coefficients, terms parted by " + " and the
// sides by " &ars ".
std::string SinCoeficientes(const Ecuacion& e);

// The balanced equation of a row of the reaction table.
Ecuacion EcuacionDeFila(const etq::FilaEtq& fila);

// The molar mass of a formula from a table of atomic masses; NaN when the
// formula does not read or holds an element the table lacks.
double MasaConPesos(const std::string& formula, const std::map<std::string, double>& pesos);

}  // namespace etq_test
