// Type 1 of ANEU_QUIM_EGA: the equilibrium constant of one reaction. The
// expressions of Kc and Kp, Kc and Kp at a temperature, and the constant
// from the concentrations, partial pressures or amounts of an equilibrium
// mixture that the solver makes up from drawn starting amounts and the
// reaction's constant.
#include <cmath>
#include <optional>

#include "core/generator_params.h"
#include "core/modules/generator_services.h"
#include "core/modules/significant_figures.h"
#include "generators/chemistry/ega/ega_module.h"
#include "generators/chemistry/ega/ega_text.h"
#include "generators/chemistry/ega/equilibrium_setup.h"
#include "generators/chemistry/ega/gas_conditions.h"
#include "generators/chemistry/ega/gas_reactions.h"

namespace ega {
namespace {

const char* const kKc = "&+IK&-I_C";
const char* const kKp = "&+IK&-I_P";

// The reaction of the problem: forms 4 and 5 need a change in gas moles,
// and form 3 keeps a reaction without one only one time in five.
std::optional<ReaccionGas> SortearReaccion(int forma, bool homogenea, bool invertir) {
  int sobradas = 0;
  for (int intento = 0; intento < kMaxIntentos; ++intento) {
    std::optional<ReaccionGas> r = DatosEquilibrioGas(9, homogenea, invertir, &sobradas);
    if (!r) return r;
    const double dn = VariacionGasMoles(*r);
    const bool descartar = RndMayorQue(0.2);
    if (dn == 0 && (forma == 4 || forma == 5)) continue;
    if (dn == 0 && forma == 3 && descartar) continue;
    return r;
  }
  return std::nullopt;
}

std::array<double, 4> CantidadesIniciales(bool presiones) {
  std::array<double, 4> c{};
  for (size_t i = 0; i < 4; ++i) {
    const double maximo = !presiones ? 60 : (i < 2 ? 960 : 560);
    c[i] = Aleatorio(2, maximo, 1, 1) / 10;
  }
  return c;
}

// An equilibrium mixture for the constant k at the table's temperature:
// starting amounts drawn afresh until the solver settles at an ordinary
// pressure with every species a gas.
std::optional<std::array<double, 4>> Mezcla(const ReaccionGas& r, double k, bool presiones) {
  for (int intento = 0; intento < kMaxIntentos; ++intento) {
    const std::optional<MezclaOrdinaria> m =
        EquilibrioOrdinario(r, r.T1, k, CantidadesIniciales(presiones), presiones);
    if (m) return m->equilibrio;
  }
  return std::nullopt;
}

// The constant a student computes from the amounts as the sheet prints
// them (each divided by `volumen`).
double ConstanteDeImpresos(const ReaccionGas& r, const std::array<double, 4>& impresos,
                           double volumen) {
  double k = 1;
  for (size_t i = 0; i < 4; ++i) {
    if (r.CoefGas[i] != 0) k *= std::pow(impresos[i] / volumen, r.CoefGas[i]);
  }
  return k;
}

}  // namespace

void ProblemaConstanteEquilibrio() {
  if (RamaCatalogo("020")) return;
  ParametrosGenerador& g = Generador();
  const bool homogenea = RndMayorQue(0.2);
  const bool invertir = RndMayorQue(0.6);
  const int forma = Forma(6);
  const std::optional<ReaccionGas> reaccion = SortearReaccion(forma, homogenea, invertir);
  if (!reaccion) return FallaSorteo("ProblemaConstanteEquilibrio");
  const ReaccionGas& r = *reaccion;
  const double dn = VariacionGasMoles(r);
  const std::string unidadKc = UnidadKc(dn), unidadKp = UnidadKp(dn);
  std::array<std::string, 4> f;
  int gases = 0;
  for (size_t i = 0; i < 4; ++i) {
    f[i] = r.CoefGas[i] != 0 ? r.Formula[i].substr(0, r.Formula[i].size() - 6) : r.Formula[i];
    if (r.CoefGas[i] != 0) ++gases;
  }
  // The constant at the table's temperature, as every problem of the
  // module states it there; the old spread is still drawn, so that a
  // stored problem keeps the draws that follow.
  (void)Aleatorio(70, 130, 1, 1);
  const double kc = KcATemperatura(r, r.T1);
  const double kp = KpDeKc(kc, dn, r.T1);
  const std::string& e = r.Ecuacion;
  // A sheet spreads its problems round the table's reactions.
  Generador().Asuntos.Variar(Reaccion(e));
  auto cabecera = [&] { return T("Dada_reaccion") + "  " + e + "&LF"; };
  std::string ke;

  switch (forma) {
    case 1:
    case 2:
      g.Enunciado = cabecera();
      // KC is written with the concentrations, KP with the partial pressures.
      g.Enunciado += T(forma == 1 ? "Hallar_Kequil_Kc" : "Hallar_Kequil_Kp") + ".&LF";
      ke = forma == 1 ? kKc : kKp;
      g.Solucion = "&SP=10:" + ke + " = " + (forma == 1 ? r.ExpresionKc : r.ExpresionKp) + ".&LF";
      break;
    case 3: {
      // The asked constant follows from the given one as printed, with its
      // figures.
      std::string pregunta;
      const bool dadaKc = RndMayorQue(0.5);
      if (dadaKc) {
        ke = kKcIgual + FormatoDato(kc, kCifrasConstante) + unidadKc;
        pregunta = T("Hallar_Kp_de_atm");
        g.Solucion =
            std::string("&SP=10:") + kKpIgual +
            FormatoDato(KpDeKc(ValorImpreso(kc, kCifrasConstante), dn, r.T1), kCifrasConstante) +
            unidadKp + ".&LF";
      } else {
        ke = kKpIgual + FormatoDato(kp, kCifrasConstante) + unidadKp;
        pregunta = T("Hallar_Kc_de_mol/L");
        g.Solucion =
            std::string("&SP=10:") + kKcIgual +
            FormatoDato(KpDeKc(ValorImpreso(kp, kCifrasConstante), -dn, r.T1), kCifrasConstante) +
            unidadKc + ".&LF";
      }
      g.Enunciado = T("Dada_Reac_temper") + "  " + e + "&LF";
      g.Enunciado += T("Sea_Kequil") + ". ";
      // Where the gas moles change, the one constant follows from the other
      // with R.
      g.Enunciado += (dn != 0 ? comun::ConDatoR(pregunta) : pregunta) + ".&LF";
      break;
    }
    default: {
      double volumen = 1;
      if (forma == 6) {
        volumen = Aleatorio(1, 10, 1, 1);
        if (RndMayorQue(0.8)) volumen = 1;
      }
      // The amounts are measured to four figures and the vessel to three:
      // the constant carries the figures of the least precise of them.
      const int cifras = forma == 6 ? kCifrasRecipiente : kCifrasComposicion;
      const bool presiones = forma == 5;
      const std::optional<std::array<double, 4>> mezcla = Mezcla(r, presiones ? kp : kc, presiones);
      if (!mezcla) return FallaSorteo("ProblemaConstanteEquilibrio");
      std::array<double, 4> impresos{};
      std::vector<std::string> datos;
      for (size_t i = 0; i < 4; ++i) {
        if (r.CoefGas[i] == 0) continue;
        const double cantidad = (*mezcla)[i] * volumen;
        impresos[i] = ValorImpreso(cantidad, kCifrasComposicion);
        const std::string texto = FormatoDato(cantidad, kCifrasComposicion);
        if (forma == 4) {
          datos.push_back("[" + f[i] + "]& =& " + texto + "& mol/L");
        } else if (forma == 5) {
          datos.push_back("&+IP&-I(" + f[i] + ")& =& " + texto + "& atm");
        } else {
          datos.push_back(texto + "& mol& " + f[i]);
        }
      }
      const std::string lista = Lista(datos);
      const double k = ConstanteDeImpresos(r, impresos, volumen);
      g.Enunciado = cabecera();
      if (forma == 4) {
        g.Enunciado += T("Sea_Concent_equil") + ".&LF";
        g.Enunciado += T("Hallar_Kc_de_mol/L") + ".&LF";
      } else if (forma == 5) {
        g.Enunciado += T(gases == 1 ? "Sea_PresTOT_equil" : "Sea_PresPARC_equil") + ".&LF";
        g.Enunciado += T("Hallar_Kp_de_atm") + ".&LF";
      } else {
        g.Enunciado += T("Sea_Moles_equil") + ".&LF";
        g.Enunciado += T("Sea_Volum_reaccion") + ". ";
        g.Enunciado += T("Hallar_Kc_de_mol/L") + ".&LF";
      }
      g.Solucion = std::string("&SP=10:") + (presiones ? kKpIgual : kKcIgual) +
                   FormatoDato(k, cifras) + (presiones ? unidadKp : unidadKc) + ".&LF";
      DeclararConstante(e, dn, r.T1, presiones, true);
      g.Enunciado = RellenarMarcadores(g.Enunciado,
                                       {{"%LC%", lista},
                                        {"%LP%", lista},
                                        {"%LM%", lista},
                                        {"%V%", FormatoDato(volumen, kCifrasRecipiente) + "& L"}});
      break;
    }
  }
  g.Enunciado =
      RellenarMarcadores(g.Enunciado, {{"%KE%", ke}, {"%T%", FormatoNumero(r.T1) + "& °C"}});
  // The constant given and the one asked, as the statement prints them.
  if (forma == 3) DeclararConstantesLeidas(g.Enunciado);
}

}  // namespace ega
