// The keys of gas equilibria that the composition at equilibrium gives
// outright, worked again from the printed data with the figures they
// allow.
#include <algorithm>
#include <cmath>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "tests/generators/support/answer_figures.h"
#include "tests/generators/support/printed_keys_internal.h"

namespace generator_test::claves {

// Kc or Kp from the composition of an equilibrium mixture (concentrations,
// partial pressures, or amounts in a vessel of a volume): the product of
// each gas's concentration or pressure raised to its coefficient, solids
// and liquids left out; as many figures as the least precise of them.
void ConstanteDeComposicion(Clave& c) {
  const std::string& e = c.e();
  if (!Tiene(e, "&Q")) return;
  size_t equilibrio = kNo;
  for (const char* dada : {"At equilibrium at ", "Analysis of the equilibrium mixture at ",
                           "measured at equilibrium at "})
    equilibrio = std::min(equilibrio, e.find(dada));
  if (equilibrio == kNo) return;
  const std::string& s = c.s();
  const bool kp = Tiene(s, "&+IK&-I_P& =& ");
  const std::string pedida = TextoNumeroTras(s, kp ? "&+IK&-I_P& =& " : "&+IK&-I_C& =& ");
  if (pedida.empty()) return;
  // The equation, on the statement's first line after its colon and two
  // blanks ("reaction:  2CO_(_g_)  &Q  C_(_s_)  +  CO_2_(_g_)&LF").
  const size_t q = e.find("&Q");
  const size_t desde = e.rfind(":  ", q), hasta = e.find("&LF", q);
  if (desde == kNo || hasta == kNo) return;
  const std::vector<Termino> t = Terminos(e.substr(desde + 3, hasta - desde - 3), "&Q");
  const std::string datos = e.substr(equilibrio);
  static const std::regex concentracion(R"(\[([A-Za-z0-9_]+)\]& =& )" + kNum + "& mol/L"),
      presion(R"(&\+IP&-I\(([A-Za-z0-9_]+)\)& =& )" + kNum + "& atm"),
      moles(kNum + "& mol& ([A-Za-z0-9_]+)");
  std::map<std::string, Cifrada> x;
  for (std::sregex_iterator it(datos.begin(), datos.end(), concentracion), f; it != f; ++it)
    x[(*it)[1]] = Dato((*it)[2]);
  for (std::sregex_iterator it(datos.begin(), datos.end(), presion), f; it != f; ++it)
    x[(*it)[1]] = Dato((*it)[2]);
  if (Tiene(datos, "The volume of the vessel is ")) {
    // Amounts in a vessel: their concentrations.
    const Cifrada V = DatoTras(datos, "The volume of the vessel is ");
    for (std::sregex_iterator it(datos.begin(), datos.end(), moles), f; it != f; ++it)
      x[(*it)[2]] = Dato((*it)[1]) / V;
  }
  Cifrada k = Exacto(1);
  for (const Termino& y : t) {
    const std::string& f = y.formula;
    if (!EsGas(f)) continue;
    const std::string gas = f.substr(0, f.size() - 6);
    if (!x.count(gas)) {
      c.fallos() += "no concentration or pressure of " + gas + " read\n";
      return;
    }
    k = k * FuncionDe(x[gas], std::pow(x[gas].valor, y.coef));
  }
  ComprobarDato(c, kp ? "Kp of the mixture" : "Kc of the mixture", pedida, k);
}

}  // namespace generator_test::claves
