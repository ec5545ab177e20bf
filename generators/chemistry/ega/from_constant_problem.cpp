// Type 4 of ANEU_QUIM_EGA: the equilibrium from the initial amounts and
// the constant. The composition is solved from the constant as the sheet
// prints it, so that the answers are the ones a student reaches.
#include <cmath>
#include <optional>

#include "core/generator_params.h"
#include "core/modules/generator_services.h"
#include "core/modules/significant_figures.h"
#include "generators/chemistry/ega/ega_module.h"
#include "generators/chemistry/ega/ega_text.h"
#include "generators/chemistry/ega/equilibrium_setup.h"
#include "generators/chemistry/ega/equilibrium_solver.h"
#include "platform/runtime.h"

namespace ega {
namespace {

using Cantidades = std::array<double, 4>;

// A reaction that fits the form, whose constants at the drawn temperature
// lie within 10^3 of 1.
std::optional<Planteamiento> SortearReaccion(int forma) {
  // The count of draws skipped as already used on the sheet lives outside the loop, so every call
  // to DatosEquilibrioGas across the attempts draws on one shared allowance.
  int sobradas = 0;
  for (int intento = 0; intento < kMaxIntentos; ++intento) {
    // Form 3 keeps the table's direction, so its one-reactant dissociation is a table row as
    // written and always gets a degree of dissociation below.
    const bool invertir = RndMayorQue(0.5) && forma != 3;
    const std::optional<ReaccionGas> r = DatosEquilibrioGas(2, true, invertir, &sobradas);
    // No reaction fits at all, so more attempts cannot help.
    if (!r) return std::nullopt;
    Planteamiento p;
    p.r = *r;
    p.dn = VariacionGasMoles(p.r);
    p.nR = ReactivosGas(p.r);
    // Form 3 needs a single gas reactant; form 4 needs several reactants and no change in gas
    // moles, so that its Kp and Kc are the same number.
    if (forma == 3 && p.nR != 1) continue;
    if (forma == 4 && (p.nR == 1 || p.dn != 0)) continue;
    SortearTemperatura(p);
    if (ConstantesEnRango(p, 3)) return p;
  }
  return std::nullopt;
}

// The extent at which a dissociation of one gas reaches kp when the total
// pressure at equilibrium is ptot: bisection on the quotient, which rises
// with the extent.
double ExtensionPresionTotal(const Planteamiento& p, double kp, double ptot) {
  const size_t ra = p.UltimoReactivo();
  double productos = 0;
  for (double g : p.r.CoefGas) productos += g > 0 ? g : 0;
  auto cociente = [&](double x) {
    // The reactant's pressure is what remains of the total once the products take their share:
    // ptot − (sum of product coefficients)·x. Its coefficient is negative, so this factor divides.
    double q = std::pow(ptot - productos * x, p.r.CoefGas[ra]);
    for (double g : p.r.CoefGas) {
      if (g > 0) q *= std::pow(g * x, g);
    }
    return q;
  };
  // At lo the products are 0, so the quotient is 0; at hi the reactant is used up and its negative
  // power makes the quotient infinite. Kp therefore lies in between. For PCl5 <=> PCl3 + Cl2 at
  // ptot 1 and Kp 0.125, q = x²/(1 − 2x) gives x = 0.25.
  double lo = 0, hi = ptot / productos;
  for (int paso = 0; paso < 200; ++paso) {
    const double medio = (lo + hi) / 2;
    (cociente(medio) < kp ? lo : hi) = medio;
  }
  return (lo + hi) / 2;
}

bool Intento(int forma) {
  ParametrosGenerador& g = Generador();
  std::optional<Planteamiento> plan = SortearReaccion(forma);
  if (!plan) return false;
  Planteamiento& p = *plan;
  CompletarPlanteamiento(p, 0.5);
  const bool conKc = forma == 1 || forma == 5;
  // This composition only gives the total pressure below; the answers are solved again from
  // printed numbers.
  const std::optional<Cantidades> equilibrio = EquilibrioDelPlanteamiento(p, !conKc);
  if (!equilibrio) return false;
  const size_t ra = p.UltimoReactivo();
  double ptot = 0;
  // Only the species the reaction uses add to the total pressure.
  for (size_t i = 0; i < 4; ++i) ptot += p.Usada(i) ? (*equilibrio)[i] : 0;
  // The total rounded to the figures it is printed with. Forms 3 and 4 solve from this value, the
  // one the student reads.
  const double ptotImpreso = ValorImpreso(ptot, kCifrasComposicion);

  // The answers, solved from the printed constant and data, carry the
  // constant's figures, the fewest of the data.
  const int cifras = kCifrasConstante;
  const double kImpreso = ValorImpreso(conKc ? p.kc : p.kp, kCifrasConstante);
  // Forms 1, 2 and 5 start from the drawn amounts; forms 3 and 4 replace them below.
  Cantidades inicial = p.a0;
  Cantidades a{};
  if (forma == 3) {
    const double x = ExtensionPresionTotal(p, kImpreso, ptotImpreso);
    // Total pressure changes by dn·x along the extent, so this starting pressure reaches
    // ptotImpreso at extent x. In the PCl5 example, 1 − 0.25 = 0.75 atm, and 0.5 atm remains.
    inicial[ra] = ptotImpreso - p.dn * x;
    a = p.EnExtension(inicial, x);
  } else {
    if (forma == 4) {
      double suma = 0;
      for (size_t i = 0; i < 4; ++i) suma += p.v * p.a0[i];
      // With no change in gas moles, the total pressure stays the same. Each starting partial
      // pressure is the total times that species' share of the starting moles.
      for (size_t i = 0; i < 4; ++i) inicial[i] = ptotImpreso * p.v * p.a0[i] / suma;
    }
    const ResultadoEquilibrio respuesta = ResolverEquilibrio(kImpreso, p.r.CoefGas, inicial);
    if (respuesta.Estado != EstadoEquilibrio::Resuelto) return false;
    a = respuesta.Conc;
  }
  for (size_t i = 0; i < 4; ++i) {
    // A used species at 0 or below, or not a number, rejects the draw.
    if (p.Usada(i) && !(a[i] > 0)) return false;
  }
  std::string alfa;
  // A degree of dissociation is asked only of a single reactant in the table's direction. In the
  // PCl5 example, (0.75 − 0.5)·100/0.75 = 33.3 %.
  if (p.nR == 1 && !p.r.Invertida) {
    alfa = kAlfaIgual + TextoAlfa((inicial[ra] - a[ra]) * 100 / inicial[ra], cifras);
  }

  auto reactivos = [&](size_t i) { return p.Reactivo(i); };
  auto usadas = [&](size_t i) { return p.Usada(i); };
  const int cifrasInicial = kCifrasRecipiente;
  const std::string lc0 = ListaEspecies(reactivos, [&](size_t i) {
    return FormatoDato(p.a0[i], cifrasInicial) + "& mol/L " + p.f[i];
  });
  const std::string nmol0 = ListaEspecies(reactivos, [&](size_t i) {
    return FormatoDato(p.v * p.a0[i], cifrasInicial) + " mol " + p.f[i];
  });
  const std::string lpp0 = ListaEspecies(reactivos, [&](size_t i) {
    return "&+IP&-I(" + p.f[i] + ")& =& " + FormatoDato(p.a0[i], cifrasInicial) + "& atm";
  });
  const std::string lce = ListaEspecies(usadas, [&](size_t i) {
    return "[" + p.f[i] + "]& =& " + FormatoDato(a[i], cifras) + "& mol/L";
  });
  const std::string lppe = ListaEspecies(usadas, [&](size_t i) {
    return "&+IP&-I(" + p.f[i] + ")& =& " + FormatoDato(a[i], cifras) + "& atm";
  });
  const std::string kc = kKcIgual + FormatoDato(p.kc, kCifrasConstante) + p.unidadKc;
  const std::string kp = kKpIgual + FormatoDato(p.kp, kCifrasConstante) + p.unidadKp;
  const std::string temp = FC(p.t, 4) + "& °C";
  // Printed with the same figures as ptotImpreso, so the stated total is the one the answers came
  // from.
  const std::string ptotTexto = FormatoDato(ptot, kCifrasComposicion) + "& atm";
  const std::string calcular = T("DCH");
  const std::string preguntas = ". " + calcular + ":&LF";
  auto item = [](const char* letra, const std::string& texto) {
    return std::string("&SP=5:&+B") + letra + ")&-B " + texto + ".&LF";
  };
  auto respuesta = [](const char* letra, const std::string& texto) {
    return std::string("&SP=10:&+B") + letra + ")&-B " + texto + ".&LF";
  };
  // A question and its answer, lettered a) and b) where the degree of
  // dissociation follows; a lone question takes no letter.
  auto preguntasConAlfa = [&](const std::string& cabeza, const std::string& pregunta,
                              const std::string& contestacion) {
    // No degree of dissociation, so the lone question takes no letter.
    if (alfa.empty()) {
      g.Enunciado = cabeza + ". " + calcular + " " + pregunta + ".&LF";
      g.Solucion = "&SP=10:" + contestacion + ".&LF";
      return;
    }
    g.Enunciado = cabeza + ". " + calcular + ":&LF" + item("a", pregunta);
    g.Solucion = respuesta("a", contestacion);
    g.Enunciado += item("b", T("EGA_Grado_disoc"));
    g.Solucion += respuesta("b", alfa);
  };

  std::string& e = g.Enunciado;
  std::string& s = g.Solucion;
  switch (forma) {
    case 1:
      preguntasConAlfa(T("En_recip_ECU") + T("Concen0_son") + ". " + T("EGA_Dada_Kc"),
                       T("EGA_Molarid_equil"), lce);
      // Markers are filled after preguntasConAlfa has built the statement, so any marker in the
      // question texts is filled as well.
      e = RellenarMarcadores(e, {{"%ESPE0%", p.f[ra]},
                                 {"%LC0%", lc0},
                                 {"%KC%", kc},
                                 {"%ECUAC%", p.r.Ecuacion},
                                 {"%T%", temp}});
      break;
    case 2:
      preguntasConAlfa(T("En_recip_ECU") + T(p.nR == 1 ? "EGA_1PParc0" : "EGA_nPParc0") + ". " +
                           T("EGA_Dada_Kp"),
                       T("EGA_PParciales_equil"), lppe);
      // Both the single initial pressure and the list are supplied. Whichever the chosen text
      // carries is filled.
      e = RellenarMarcadores(e, {{"%ESPE0%", p.f[ra]},
                                 {"%1PPAR0%", FormatoDato(p.a0[ra], cifrasInicial) + "& atm"},
                                 {"%LPP0%", lpp0},
                                 {"%KP%", kp},
                                 {"%ECUAC%", p.r.Ecuacion},
                                 {"%T%", temp}});
      break;
    case 3:
      // Form 3 always has one reactant and is never inverted, so alfa is always set and both
      // letters are safe.
      e = T("En_recip_Temp_Ptot_Kp_ECU") + preguntas + item("a", T("EGA_PParciales_equil")) +
          item("b", T("EGA_Grado_disoc"));
      s = respuesta("a", lppe) + respuesta("b", alfa);
      e = RellenarMarcadores(e, {{"%KP%", kp},
                                 {"%ECUAC%", p.r.Ecuacion},
                                 {"%T%", temp},
                                 {"%P%", ptotTexto},
                                 {"%ESPE0%", p.f[ra]}});
      break;
    case 4:
      // No change in gas moles: Kc equals Kp.
      e = T("En_recip_Temp_nMolINI_Ptot_Kp_ECU") + preguntas +
          item("a", T("EGA_PParciales_equil")) + item("b", T("EGA_Kc_de_mol/L"));
      s = respuesta("a", lppe) +
          respuesta("b", kKcIgual + FormatoDato(kImpreso, kCifrasConstante) + p.unidadKc);
      e = RellenarMarcadores(e, {{"%KP%", kp},
                                 {"%NMOL0%", nmol0},
                                 {"%ECUAC%", p.r.Ecuacion},
                                 {"%T%", temp},
                                 {"%P%", ptotTexto}});
      break;
    default:
      preguntasConAlfa(T("En_recip_Vol_nMolIni_Kc_ECU"), T("EGA_Molarid_equil"), lce);
      e = RellenarMarcadores(e, {{"%KC%", kc},
                                 {"%NMOL0%", nmol0},
                                 {"%VOL%", FormatoDato(p.v, kCifrasRecipiente) + "& L"},
                                 {"%ECUAC%", p.r.Ecuacion},
                                 {"%ESPE0%", p.f[ra]},
                                 {"%T%", temp}});
      break;
  }
  // The constant given (Kc in forms 1 and 5, Kp else); form 4 asks Kc of
  // a reaction whose gas moles do not change, the same number.
  DeclararConstante(p.r.Ecuacion, p.dn, p.t, forma >= 2 && forma <= 4, false);
  // Form 4 declares a second constant, the Kc it asks for.
  if (forma == 4) DeclararConstante(p.r.Ecuacion, p.dn, p.t, false, true);
  // A sheet spreads its problems round the table's reactions.
  Generador().Asuntos.Variar(Reaccion(p.r.Ecuacion));
  return true;
}

}  // namespace

void ProblemaEquilibrioDesdeConstante() {
  if (RamaCatalogo("080")) return;
  // Intento returns false to drop a draw that cannot make a problem, leaving nothing written for
  // that attempt except the statement and solution texts of a draw that got that far.
  GenerarConIntentos(Intento, Forma(5), "ProblemaEquilibrioDesdeConstante");
}

}  // namespace ega
