/*
 * Shared helpers for the module's type routines: composition keys and the asking of answer
 * formulas, thin wrappers over number formatting, rounding and random draws, placeholder filling,
 * and mass text. The composition key reduces each formula to its empirical form, so that multiples
 * of one formula share a key.
 */
#include "generators/chemistry/dis/dis_text.h"

#include <cmath>
#include <numeric>
#include <optional>

#include "core/generator_params.h"
#include "core/modules/generator_services.h"
#include "core/modules/significant_figures.h"
#include "core/texts/language_files.h"
#include "generators/common/facts/formula.h"
#include "platform/random_stream.h"
#include "platform/runtime.h"

namespace dis {

namespace {

ClaveEntidad ComposicionDe(std::string_view formula) {
  const std::optional<comun::quimica::Formula> f = comun::quimica::LeerFormula(formula);
  if (!f) return EntidadNombrada("composition of " + std::string(formula));
  // Starting from 0 works because gcd(0, n) = n, so divisor ends as the gcd of all counts: C4H10
  // gives 2 and the key "composition of C2H5".
  int divisor = 0;
  for (const auto& [simbolo, n] : f->atomos) divisor = std::gcd(divisor, n);
  std::string empirica;
  for (const auto& [simbolo, n] : f->atomos) {
    empirica += simbolo;
    if (n / divisor != 1) empirica += std::to_string(n / divisor);
  }
  return EntidadNombrada("composition of " + empirica);
}

}  // namespace

ClaveEntidad ComposicionCentesimal(std::string_view formula) {
  return Derivada(&ComposicionDe, formula);
}

void PedirFormulas(std::string_view formulas, AsuntosProblema& asuntos) {
  for (size_t desde = 0; desde < formulas.size();) {
    // With no comma left, find gives npos and min clamps it to the size, so the last piece is
    // taken and desde passes the end.
    const size_t hasta = std::min(formulas.find(',', desde), formulas.size());
    std::string_view f = formulas.substr(desde, hasta - desde);
    while (!f.empty() && f.front() == ' ') f.remove_prefix(1);
    // Leading spaces are dropped, and empty pieces such as those between ",," ask nothing.
    if (!f.empty()) asuntos.Pedir(Asunto(kFormula, Sustancia(f)));
    desde = hasta + 1;
  }
}

std::string FN(double x) {
  return FormatoNumero(x);
}

std::string Cantidad(const char* simbolo, const std::string& de, const std::string& valor) {
  return std::string("&+I") + simbolo + "&-I" + (de.empty() ? "" : "(" + de + ")") + "& =& " +
         valor;
}

std::string RellenarUsados(std::string texto, std::initializer_list<MarcadorUsado> marcadores) {
  // The find test means a value's callable runs only when its placeholder occurs.
  for (const MarcadorUsado& m : marcadores)
    if (texto.find(m.nombre) != std::string::npos) texto = rt::Replace(texto, m.nombre, m.valor());
  return texto;
}

std::string TextoMasa(const std::string& numero) {
  const double g = ValorDe(numero);
  // For example, "1250" becomes 1.25 kg with the figures of the original text kept.
  if (std::fabs(g) < 1000) return numero + "& g";
  return FormatoDato(g / 1000, CifrasDe(numero)) + "& kg";
}

double R(double x, int e) {
  return RedondearPotencia(x, e);
}

double A(double minimo, double maximo, double paso) {
  return Aleatorio(minimo, maximo, paso, 1);
}

double A0(double minimo, double maximo, double paso) {
  return Aleatorio(minimo, maximo, paso, 0);
}

int AEntero(int minimo, int maximo) {
  // Adding 0.5 rounds to the nearest whole number, and the result is then clamped into [minimo,
  // maximo].
  const int n = static_cast<int>(Aleatorio(minimo, maximo, 1, 1) + 0.5);
  return n < minimo ? minimo : (n > maximo ? maximo : n);
}

bool Suceso(double p) {
  return static_cast<double>(static_cast<float>(Rnd())) > 1.0 - p;
}

}  // namespace dis
