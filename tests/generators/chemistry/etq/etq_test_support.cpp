/*
 * Runs one seeded generation of the ETQ module and checks its shared wording and printed keys. It
 * also reads formulas and equations back through the shared chemistry reader, where input it
 * cannot read becomes an empty composition or an equation without terms. EcuacionDeFila rebuilds a
 * table row's equation as text from its signed coefficients and reparses it, and MasaConPesos sums
 * atomic masses from a table the caller gives.
 */
#include "tests/generators/chemistry/etq/etq_test_support.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>

#include "core/generator_params.h"
#include "generators/chemistry/etq/etq_module.h"
#include "platform/random_stream.h"
#include "tests/generators/support/printed_keys.h"
#include "tests/generators/support/sheet_wording.h"

namespace etq_test {

Problema Generar(int tipo, int variante, uint64_t semilla, int items) {
  // The flag starts true here so that the value copied after generation belongs to this run alone.
  Generador().TextosOK = true;
  SharedRandom().UseFixedSeed(semilla);
  std::string codigo = cep_test::Codigo(tipo, variante);
  // The item count goes into two digit characters, so it must lie in 0 to 99: 12 writes '1' then
  // '2'.
  codigo[10] = static_cast<char>('0' + items / 10);
  codigo[11] = static_cast<char>('0' + items % 10);
  Problema p;
  GenerarProblema(ModuloETQ(), codigo, p.enunciado, p.solucion, false);
  p.textosOK = Generador().TextosOK;
  // The wording every module's problems share.
  EXPECT_EQ(generator_test::FallosDeRedaccion(p.enunciado, p.solucion), "")
      << "seed " << semilla << "\n"
      << p.enunciado << "\n"
      << p.solucion;
  // Every key from the printed data, as a student works it.
  EXPECT_EQ(generator_test::FallosDeClave(p.enunciado, p.solucion), "")
      << "seed " << semilla << "\n"
      << p.enunciado << "\n"
      << p.solucion;
  return p;
}

Composicion Atomos(const std::string& formula) {
  const std::optional<comun::quimica::Formula> f = comun::quimica::LeerFormula(formula);
  return f ? f->atomos : Composicion{};
}

Ecuacion LeerEcuacion(const std::string& texto) {
  return comun::quimica::LeerEcuacion(texto).value_or(Ecuacion{});
}

bool AjustadaLeida(const Ecuacion& e) {
  return !e.reactivos.empty() && !e.productos.empty() && comun::quimica::Ajustada(e);
}

std::string SinCoeficientes(const Ecuacion& e) {
  std::string t;
  for (size_t k = 0; k < e.reactivos.size(); ++k) t += (k ? " + " : "") + e.reactivos[k].texto;
  t += " &ars ";
  for (size_t k = 0; k < e.productos.size(); ++k) t += (k ? " + " : "") + e.productos[k].texto;
  return t;
}

Ecuacion EcuacionDeFila(const etq::FilaEtq& fila) {
  std::string lados[2];
  for (const etq::EspecieEtq& s : fila.Especie) {
    // A zero coefficient is an unused slot; a negative one puts the species among the reactants
    // and a positive one among the products, and a magnitude of 1 is printed with no number (-2
    // H_2 gives "2H_2" on the left).
    if (s.Coef == 0) continue;
    std::string& lado = lados[s.Coef < 0 ? 0 : 1];
    if (!lado.empty()) lado += " + ";
    lado += (std::abs(s.Coef) != 1 ? std::to_string(std::abs(s.Coef)) : "") + s.Formula;
  }
  return LeerEcuacion(lados[0] + " &ars " + lados[1]);
}

double MasaConPesos(const std::string& formula, const std::map<std::string, double>& pesos) {
  const Composicion atomos = Atomos(formula);
  // An unreadable formula gives NaN rather than a mass of 0.
  if (atomos.empty()) return std::numeric_limits<double>::quiet_NaN();
  double m = 0;
  for (const auto& [elemento, n] : atomos) {
    const auto it = pesos.find(elemento);
    if (it == pesos.end()) return std::numeric_limits<double>::quiet_NaN();
    m += n * it->second;
  }
  return m;
}

}  // namespace etq_test
