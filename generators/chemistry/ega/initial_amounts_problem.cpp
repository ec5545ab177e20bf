// Type 3 of ANEU_QUIM_EGA: the equilibrium from the initial amounts and
// one equilibrium datum (an amount, a partial pressure or the degree of
// dissociation). The solver makes the equilibrium up from the drawn
// starting amounts and the reaction's constant at the temperature; the
// answers are then worked out again from the datum as the sheet prints
// it, as a student would.
#include <cmath>
#include <optional>

#include "core/generator_params.h"
#include "core/modules/generator_services.h"
#include "core/modules/significant_figures.h"
#include "generators/chemistry/ega/ega_module.h"
#include "generators/chemistry/ega/ega_text.h"
#include "generators/chemistry/ega/equilibrium_setup.h"
#include "platform/runtime.h"

namespace ega {
namespace {

using Cantidades = std::array<double, 4>;

// An amount worked out from rounded data must stay within 1 % of the true
// one: otherwise the datum decides the answer too loosely (a reactant that
// hardly reacts, a dissociation that rounds to 100 %).
constexpr double kDesvioMaximo = 0.01;

// The constant worked out from the datum as printed stays within 0.5 % of
// the reaction's constant at the temperature, the one every other problem
// states for it: two problems of a sheet about one reaction at one
// temperature then print the same constant, give or take the last figure.
constexpr double kDesvioConstante = 0.005;

// The fewest figures an answer may keep, as the data are given with three:
// a datum whose difference from a starting amount leaves an answer fewer
// (a small extent taken from a large amount, a gas nearly all dissociated)
// is drawn again.
constexpr int kCifrasMinimas = 3;

// A reaction whose constants at the drawn temperature lie within 10^5 of 1.
std::optional<Planteamiento> SortearReaccion(int forma) {
  int sobradas = 0;
  for (int intento = 0; intento < kMaxIntentos; ++intento) {
    const bool invertir = RndMayorQue(0.5) && (forma == 1 || forma == 3);
    const std::optional<ReaccionGas> r = DatosEquilibrioGas(9, true, invertir, &sobradas);
    if (!r) return std::nullopt;
    Planteamiento p;
    p.r = *r;
    p.dn = VariacionGasMoles(p.r);
    p.nR = ReactivosGas(p.r);
    const bool disocia = forma == 1 || forma == 3 || p.nR == 1;
    if (!disocia) continue;
    SortearTemperatura(p);
    if (ConstantesEnRango(p, 5)) return p;
  }
  return std::nullopt;
}

bool Cercanas(const Planteamiento& p, const Cantidades& a, const Cantidades& b) {
  for (size_t i = 0; i < 4; ++i) {
    if (!p.Usada(i)) continue;
    if (!(b[i] > 0) || std::fabs(b[i] - a[i]) > kDesvioMaximo * a[i]) return false;
  }
  return true;
}

double Constante(const Planteamiento& p, const Cantidades& a) {
  double k = 1;
  for (size_t i = 0; i < 4; ++i) {
    if (p.Usada(i)) k *= std::pow(a[i], p.r.CoefGas[i]);
  }
  return k;
}

// Whether the amounts b give the reaction's own constant (Kp when
// `presiones`, else Kc) within kDesvioConstante.
bool MismaConstante(const Planteamiento& p, const Cantidades& b, bool presiones) {
  const double k = Constante(p, b) / (presiones ? p.kp : p.kc);
  return std::fabs(k - 1) <= kDesvioConstante;
}

// A random slot that holds a gas.
size_t EspecieAlAzar(const Planteamiento& p) {
  for (int intento = 0; intento < kMaxIntentos; ++intento) {
    const int i = static_cast<int>(rt::RoundHalfEven(Aleatorio(1, 4, 1, 1)));
    if (i >= 1 && i <= 4 && p.Usada(static_cast<size_t>(i - 1))) return static_cast<size_t>(i - 1);
  }
  return p.UltimoReactivo();
}

// The answers as the sheet prints them, each with the figures the data
// allow: a sum or difference to the decimals of its coarsest term, a
// product or quotient to the figures of its least precise factor. The
// amounts are printed in moles (in a vessel of a volume) or in atm; the
// species the datum gives keeps the datum as printed.
struct Impresas {
  std::array<std::string, 4> inicial, cantidad;  // starting amounts ("" for none), answers
  std::string avance;                            // the extent's precision
  int cifras = 0;  // the fewest figures of an answer (0: one left at nothing)
};

Impresas Figuras(const Planteamiento& p, int forma, const Cantidades& a, const Cantidades& inicial,
                 const Cantidades& b, size_t dato, double alfa, double ptot) {
  const bool presiones = forma >= 3;
  const size_t ra = p.UltimoReactivo();
  const double nuRa = std::fabs(p.r.CoefGas[ra]);
  const double escala = presiones ? 1 : p.v;
  Impresas t;
  for (size_t i = 0; i < 4; ++i)
    if (p.Reactivo(i)) t.inicial[i] = FormatoDato(escala * p.a0[i], kCifrasRecipiente);
  std::string tDato;
  if (forma == 1 || forma == 3) {
    tDato = FormatoDato(escala * a[dato], kCifrasComposicion);
    const double resto = escala * (b[dato] - inicial[dato]);
    t.avance = inicial[dato] > 0 ? FormatoSuma(resto, {tDato, t.inicial[dato]}) : tDato;
  } else {
    const std::string tAlfa = FormatoDato(alfa, alfa > 90 ? 4 : 3);
    if (forma == 5) {
      // P0 = Ptot/(1 + alfa·dn/nu): a sum with 1, then a quotient.
      const std::string tPtot = FormatoDato(ptot, kCifrasRecipiente);
      const double parte = ValorImpreso(alfa, alfa > 90 ? 4 : 3) / 100 * p.dn / nuRa;
      t.inicial[ra] =
          p.dn == 0 ? tPtot
                    : FormatoResultado(
                          inicial[ra],
                          {tPtot, FormatoSuma(1 + parte, {FormatoResultado(parte, {tAlfa})})});
    }
    t.avance = FormatoResultado(inicial[ra] - b[ra], {tAlfa, t.inicial[ra]});
  }
  t.cifras = presiones ? 99 : CifrasDe(FormatoDato(p.v, kCifrasRecipiente));
  for (size_t i = 0; i < 4; ++i) {
    if (!p.Usada(i)) continue;
    if ((forma == 1 || forma == 3) && i == dato) {
      t.cantidad[i] = tDato;
    } else if (inicial[i] > 0) {
      const std::string cambio = FormatoResultado(escala * (b[i] - inicial[i]), {t.avance});
      t.cantidad[i] = FormatoSuma(escala * b[i], {t.inicial[i], cambio});
    } else {
      t.cantidad[i] = FormatoResultado(escala * b[i], {t.avance});
    }
    // An amount left at nothing, to the decimals it is known to, has no
    // figure at all.
    t.cifras = std::min(t.cifras, ValorDe(t.cantidad[i]) == 0 ? 0 : CifrasDe(t.cantidad[i]));
  }
  return t;
}

// One attempt at the problem; false when the draw does not make a sound one.
bool Intento(int forma) {
  ParametrosGenerador& g = Generador();
  std::optional<Planteamiento> plan = SortearReaccion(forma);
  if (!plan) return false;
  Planteamiento& p = *plan;
  CompletarPlanteamiento(p, 0.8);
  const bool presiones = forma >= 3;
  const std::optional<Cantidades> equilibrio = EquilibrioDelPlanteamiento(p, presiones);
  if (!equilibrio) return false;
  const Cantidades& a = *equilibrio;
  const size_t ra = p.UltimoReactivo();
  const bool hayAlfa = p.nR == 1 && !p.r.Invertida;
  const double alfa = (p.a0[ra] - a[ra]) * 100 / p.a0[ra];
  const double nuRa = std::fabs(p.r.CoefGas[ra]);
  double ptot = 0;
  for (size_t i = 0; i < 4; ++i) ptot += p.Usada(i) ? a[i] : 0;

  // The equilibrium again, from the datum as printed: b holds what a
  // student works out from the sheet.
  Cantidades inicial = p.a0;
  Cantidades b{};
  size_t dato = ra;
  std::string textoDato;
  Impresas impresas;
  if (forma == 1 || forma == 3) {
    const double escala = forma == 1 ? p.v : 1;
    bool hallado = false;
    int sinCifras = 0;
    for (int intento = 0; intento < kMaxIntentos && !hallado; ++intento) {
      dato = EspecieAlAzar(p);
      const double impreso = ValorImpreso(escala * a[dato], 4) / escala;
      b = p.EnExtension(inicial, (impreso - inicial[dato]) / p.r.CoefGas[dato]);
      if (!Cercanas(p, a, b) || !MismaConstante(p, b, presiones)) continue;
      // A datum that leaves an answer fewer figures decides it too
      // loosely: another species' may not; when none of a few does, the
      // reaction is drawn again.
      impresas = Figuras(p, forma, a, inicial, b, dato, alfa, ptot);
      hallado = impresas.cifras >= kCifrasMinimas;
      if (!hallado && ++sinCifras == 8) return false;
    }
    if (!hallado) return false;
    textoDato = forma == 1 ? FormatoDato(p.v * a[dato], kCifrasComposicion) + "& mol " + p.f[dato]
                           : FormatoDato(a[dato], kCifrasComposicion) + "& atm";
  } else {
    const double alfaImpreso = ValorImpreso(alfa, alfa > 90 ? 4 : 3) / 100;
    // The total pressure is given to three figures, as the answers are
    // written: a degree of dissociation above 90 % has four, yet the gas
    // left of it only the three its difference from 100 % keeps.
    if (forma == 5)
      inicial[ra] = ValorImpreso(ptot, kCifrasRecipiente) / (1 + alfaImpreso * p.dn / nuRa);
    b = p.EnExtension(inicial, inicial[ra] * alfaImpreso / nuRa);
    if (!Cercanas(p, a, b) || !MismaConstante(p, b, presiones)) return false;
    impresas = Figuras(p, forma, a, inicial, b, dato, alfa, ptot);
    if (impresas.cifras < kCifrasMinimas) return false;
  }
  const double k = Constante(p, b);
  const double kc = presiones ? KpDeKc(k, -p.dn, p.t) : k;
  const double kp = presiones ? k : KpDeKc(k, p.dn, p.t);

  const std::array<std::string, 4>& tCantidad = impresas.cantidad;
  const std::string& tAvance = impresas.avance;
  const int cifrasK = impresas.cifras;
  const std::string vol = FormatoDato(p.v, kCifrasRecipiente);
  // The other constant, with R and T = t + 273.15 where the gas moles
  // change.
  const std::string temp = FC(p.t, 4) + "& °C";
  const int cifrasConvertida =
      p.dn == 0 ? cifrasK
                : std::min({cifrasK, CifrasDe(FormatoDato(kR, 4)),
                            CifrasDe(FormatoSuma(p.t + kCeroCelsius, {FC(p.t, 4)}))});
  const std::string kcTexto = FormatoDato(kc, presiones ? cifrasConvertida : cifrasK) + p.unidadKc;
  const std::string kpTexto = FormatoDato(kp, presiones ? cifrasK : cifrasConvertida) + p.unidadKp;
  std::string alfaTexto, espe;
  if (hayAlfa) {
    espe = p.f[ra];
    alfaTexto = forma == 1 || forma == 3
                    ? TextoAlfa((inicial[ra] - b[ra]) * 100 / inicial[ra],
                                CifrasResultado({tAvance, impresas.inicial[ra]}))
                    : TextoAlfa(alfa);
  }

  auto reactivos = [&](size_t i) { return p.Reactivo(i); };
  auto usadas = [&](size_t i) { return p.Usada(i); };
  const int cifrasInicial = kCifrasRecipiente;
  const std::string nmol0 = ListaEspecies(reactivos, [&](size_t i) {
    return FormatoDato(p.v * p.a0[i], cifrasInicial) + "& mol& " + p.f[i];
  });
  const std::string lpp0 = ListaEspecies(reactivos, [&](size_t i) {
    return "&+IP&-I(" + p.f[i] + ")& =& " + FormatoDato(p.a0[i], cifrasInicial) + "& atm";
  });
  const std::string lppe = ListaEspecies(
      usadas, [&](size_t i) { return "&+IP&-I(" + p.f[i] + ")& =& " + tCantidad[i] + "& atm"; });
  const std::string lce = ListaEspecies(usadas, [&](size_t i) {
    return "[" + p.f[i] + "]& =& " + FormatoResultado(b[i], {tCantidad[i], vol}) + "& mol/L";
  });
  const std::string lne = ListaEspecies(
      usadas, [&](size_t i) { return "&+In&-I(" + p.f[i] + ")& =& " + tCantidad[i] + "& mol"; });
  // The total pressure, a sum of the partial pressures.
  double sumaB = 0;
  std::string tSuma;
  for (size_t i = 0; i < 4; ++i) {
    if (!p.Usada(i)) continue;
    sumaB += b[i];
    tSuma = tSuma.empty() ? tCantidad[i] : FormatoSuma(sumaB, {tSuma, tCantidad[i]});
  }
  const std::string ppar0 = FormatoDato(p.a0[ra], cifrasInicial) + "& atm";
  const std::string kcIgual = kKcIgual + kcTexto;
  const std::string kpIgual = kKpIgual + kpTexto;
  const std::string alfaRespuesta = kAlfaIgual + alfaTexto;
  const std::string preguntas = ". " + T("DCH") + ":&LF";
  auto item = [](const char* letra, const std::string& texto) {
    return std::string("&SP=5:&+B") + letra + ")&-B " + texto + ".&LF";
  };
  auto respuesta = [](const char* letra, const std::string& texto) {
    return std::string("&SP=10:&+B") + letra + ")&-B " + texto;
  };
  auto mismaLinea = [](const char* letra, const std::string& texto) {
    return std::string("      &+B") + letra + ")&-B " + texto;
  };
  // The constant asked besides the one the data give follows from it
  // with R, where the gas moles change.
  auto conR = [&p](const std::string& texto) {
    return p.dn != 0 ? comun::ConDatoR(texto) : texto;
  };

  std::string& e = g.Enunciado;
  std::string& s = g.Solucion;
  // The constants the problem asks, for its subjects.
  bool pideKc = forma <= 2, pideKp = forma >= 3;
  switch (forma) {
    case 1: {
      e = T("En_recip_Vol_nMolIni_1Molequi_ECU") + preguntas + item("a", T("EGA_Moles_equil")) +
          item("b", T("EGA_Kc_de_mol/L"));
      s = respuesta("a", lne) + ".&LF" + respuesta("b", kcIgual) + ".&LF";
      const char* letra = "c";
      if (RndMayorQue(0.3) && hayAlfa) {
        e += item("c", T("EGA_Grado_disoc"));
        s += respuesta("c", alfaRespuesta) + ".&LF";
        letra = "d";
      }
      // In a vessel of 1 L the concentrations are the amounts again: they
      // are asked only in another.
      const bool unLitro = ValorImpreso(p.v, kCifrasRecipiente) == 1;
      if (RndMayorQue(0.3) && !unLitro) {
        e += item(letra, T("EGA_Molarid_equil"));
        s += respuesta(letra, lce) + ".&LF";
      }
      e = RellenarMarcadores(e, {{"%ESPE0%", p.f[ra]},
                                 {"%NMOL0%", nmol0},
                                 {"%1MOLEQUI%", textoDato},
                                 {"%VOL%", vol + "& L"},
                                 {"%ECUAC%", p.r.Ecuacion},
                                 {"%T%", temp}});
      break;
    }
    case 2:
      e = T("En_recip_Vol_Temp_1MolINI_alfa_ECU") + preguntas + item("a", T("EGA_Moles_equil")) +
          item("b", T("EGA_Kc_de_mol/L"));
      s = respuesta("a", lne) + ".&LF" + respuesta("b", kcIgual);
      if (RndMayorQue(0.3)) {
        e += item("c", conR(T("EGA_Kp_de_atm")));
        s += mismaLinea("c", kpIgual);
        pideKp = true;
      }
      s += ".&LF";
      e = RellenarMarcadores(e, {{"%T%", temp},
                                 {"%ECUAC%", p.r.Ecuacion},
                                 {"%ESPE%", espe},
                                 {"%ALFA%", alfaTexto},
                                 {"%VOL%", vol + "& L"},
                                 {"%1MOL0%", nmol0}});
      break;
    case 3: {
      e = T("Dada_reaccion") + "&LF&SP=5:" + p.r.Ecuacion + "&LF" +
          T(p.nR == 1 ? "EGA_1PParc0" : "EGA_nPParc0") + ". " + T("EGA_PParc_i_equ") + preguntas +
          item("a", T("EGA_PParciales_equil")) + item("b", T("EGA_Kp_de_atm"));
      s = respuesta("a", lppe) + ".&LF" + respuesta("b", kpIgual);
      const char* letra = "c";
      if (RndMayorQue(0.3) && hayAlfa) {
        e += item("c", T("EGA_Grado_disoc"));
        s += mismaLinea("c", alfaRespuesta);
        letra = "d";
      }
      if (RndMayorQue(0.3)) {
        e += item(letra, T("EGA_Ptot_equil"));
        s += mismaLinea(letra, kPresionTotal + tSuma + "& atm");
      }
      s += ".&LF";
      e = RellenarMarcadores(e, {{"%ESPE0%", p.f[ra]},
                                 {"%1PPAR0%", ppar0},
                                 {"%LPP0%", lpp0},
                                 {"%ESPE%", p.f[dato]},
                                 {"%1PPARE%", textoDato},
                                 {"%T%", temp}});
      break;
    }
    default:
      e = T(forma == 4 ? "En_recip_Temp_ESP_Disoc_PParc0_ECU"
                       : "En_recip_Temp_ESP_Disoc_Ptot_ECU") +
          preguntas + item("a", T("EGA_PParciales_equil")) + item("b", T("EGA_Kp_de_atm"));
      s = respuesta("a", lppe) + ".&LF" + respuesta("b", kpIgual);
      if (RndMayorQue(0.3)) {
        e += item("c", conR(T("EGA_Kc_de_mol/L")));
        s += mismaLinea("c", kcIgual);
        pideKc = true;
      }
      s += ".&LF";
      e = RellenarMarcadores(
          e, {{"%T%", temp},
              {"%ECUAC%", p.r.Ecuacion},
              {"%ESPE%", espe},
              {"%ALFA%", alfaTexto},
              {forma == 4 ? "%1PPAR0%" : "%P%",
               forma == 4 ? ppar0 : FormatoDato(ptot, kCifrasRecipiente) + "& atm"}});
      break;
  }
  if (pideKc || pideKp) DeclararConstantesLeidas(e);
  // A sheet spreads its problems round the table's reactions.
  Generador().Asuntos.Variar(Reaccion(p.r.Ecuacion));
  return true;
}

}  // namespace

void ProblemaEquilibrioMolesIniciales() {
  if (RamaCatalogo("060")) return;
  GenerarConIntentos(Intento, Forma(5), "ProblemaEquilibrioMolesIniciales");
}

}  // namespace ega
