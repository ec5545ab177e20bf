/*
 * Prepares the shared data of the equilibrium problems in the order the callers use it.
 * SortearTemperatura sets the temperature and both constants, and ConstantesEnRango can then
 * reject the draw. CompletarPlanteamiento adds the units, the formulas, the vessel and the
 * starting amounts. EquilibrioDelPlanteamiento solves the mixture with Kc or Kp and writes back
 * the starting amounts it used. The list and percentage helpers format the species and alpha for
 * the text.
 */
#include "generators/chemistry/ega/equilibrium_setup.h"

#include <cmath>

#include "core/modules/generator_services.h"
#include "core/modules/significant_figures.h"
#include "generators/chemistry/ega/ega_text.h"
#include "generators/chemistry/ega/gas_conditions.h"
#include "platform/runtime.h"

namespace ega {

// Gives slot 0 when no slot holds a reactant.
size_t Planteamiento::UltimoReactivo() const {
  size_t ultimo = 0;
  for (size_t i = 0; i < 4; ++i) {
    if (Reactivo(i)) ultimo = i;
  }
  return ultimo;
}

std::array<double, 4> Planteamiento::EnExtension(const std::array<double, 4>& inicial,
                                                 double x) const {
  std::array<double, 4> a{};
  // Reactants have negative coefficients, so they shrink while products grow: a coefficient of -2
  // from 3 at x = 0.5 gives 2.
  for (size_t i = 0; i < 4; ++i) a[i] = inicial[i] + r.CoefGas[i] * x;
  return a;
}

void SortearTemperatura(Planteamiento& p) {
  // The constant's old spread is still drawn, so that a stored problem
  // keeps the draws that follow; the constant is the reaction's own at t.
  (void)Aleatorio(60, 140, 1, 1);
  p.t = p.r.T1 * Aleatorio(60, 140, 1, 1) / 100;
  // Rounds to the nearest multiple of 5: 347 gives Int(69.9) = 69, so 345; 348 gives Int(70.1) =
  // 70, so 350.
  p.t = rt::Int(p.t / 5 + 0.5) * 5;
  p.kc = KcATemperatura(p.r, p.t);
  p.kp = KpDeKc(p.kc, p.dn, p.t);
}

bool ConstantesEnRango(const Planteamiento& p, double decadas) {
  // With decadas = 3, a Kc of 1e-4 fails, since |log10| = 4.
  return std::fabs(std::log10(p.kc)) <= decadas && std::fabs(std::log10(p.kp)) <= decadas;
}

void CompletarPlanteamiento(Planteamiento& p, double umbralUnLitro) {
  p.unidadKc = UnidadKc(p.dn);
  p.unidadKp = UnidadKp(p.dn);
  for (size_t i = 0; i < 4; ++i) {
    const std::string& formula = p.r.Formula[i];
    p.f[i] = p.Usada(i) ? formula.substr(0, formula.size() - 6) : formula;
  }
  p.v = Aleatorio(1, 10, 1, 1);
  // The volume draw is always taken, even when 1 L replaces it.
  if (RndMayorQue(umbralUnLitro)) p.v = 1;
  p.a0 = {};
  double anterior = 0;
  for (size_t i = 0; i < 4; ++i) {
    if (!p.Reactivo(i)) continue;
    p.a0[i] = RndMayorQue(0.4) ? Aleatorio(20, 60, 10, 1) / 10 : Aleatorio(15, 60, 1, 1) / 10;
    // Two reactants often start with equal amounts.
    if (RndMayorQue(0.5) && anterior != 0) p.a0[i] = anterior;
    anterior = p.a0[i];
  }
}

std::optional<std::array<double, 4>> EquilibrioDelPlanteamiento(Planteamiento& p, bool presiones) {
  const std::optional<MezclaOrdinaria> m =
      EquilibrioOrdinario(p.r, p.t, presiones ? p.kp : p.kc, p.a0, presiones);
  if (!m) return std::nullopt;
  // The solver may have scaled the amounts, and later text must print the ones actually used.
  p.a0 = m->inicial;
  return m->equilibrio;
}

std::string ListaEspecies(const std::function<bool(size_t)>& incluir,
                          const std::function<std::string(size_t)>& elemento) {
  std::vector<std::string> elementos;
  for (size_t i = 0; i < 4; ++i) {
    if (incluir(i)) elementos.push_back(elemento(i));
  }
  return Lista(elementos);
}

std::string TextoAlfa(double alfa) {
  // Above 90 % the datum gets four figures, otherwise three.
  return TextoAlfa(alfa, alfa > 90 ? 4 : 3);
}

std::string TextoAlfa(double alfa, int cifras) {
  return FormatoDato(alfa, cifras) + "& %";
}

}  // namespace ega
