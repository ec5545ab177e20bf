// Type 2 of ANEU_QUIM_EGA: Le Chatelier's principle. How an equilibrium
// answers a change of temperature, pressure or the concentration of one
// gas, and which conditions favour the products. The answers follow from
// the sign of the enthalpy, the change in gas moles and the side of the
// species.
#include <cmath>
#include <initializer_list>
#include <optional>
#include <string_view>

#include "core/generator_params.h"
#include "core/modules/generator_services.h"
#include "generators/chemistry/ega/ega_module.h"
#include "generators/chemistry/ega/ega_text.h"
#include "generators/chemistry/ega/gas_reactions.h"
#include "platform/runtime.h"

namespace ega {
namespace {

// The reaction must be an equilibrium, with both sides present, at the
// temperature the statement names, the table's (Kp within 10^5 of 1):
// nitrogen and oxygen give nitrogen monoxide at 2000 °C, not at room
// temperature. Water and hydrogen chloride from their elements (Kp near
// 10^-16 and 10^-9 for the dissociations at 1000 C) are reactions that go
// to completion.
constexpr double kDecadasEquilibrio = 5;

std::optional<ReaccionGas> SortearReaccion(bool homogenea, bool invertir) {
  int sobradas = 0;
  for (int intento = 0; intento < kMaxIntentos; ++intento) {
    const std::optional<ReaccionGas> r = DatosEquilibrioGas(9, homogenea, invertir, &sobradas);
    if (!r) return r;
    const double kp = KpDeKc(r->K1, VariacionGasMoles(*r), r->T1);
    if (std::fabs(std::log10(kp)) <= kDecadasEquilibrio) return r;
  }
  return std::nullopt;
}

std::string Desplazamiento(double sentido) {
  return T(sentido > 0 ? "Desplaza_a_derecha" : "Desplaza_a_izquierda") + ".&LF";
}

std::string Razon(const char* clave) {
  return "&SP=10:" + T(clave) + ".&LF";
}

}  // namespace

void ProblemaLeChatelier() {
  if (RamaCatalogo("040")) return;
  ParametrosGenerador& g = Generador();
  const int forma = Forma(5);
  bool homogenea = RndMayorQue(0.2);
  const bool invertir = RndMayorQue(0.6);
  if (forma == 3 || forma == 4) homogenea = true;
  const std::optional<ReaccionGas> reaccion = SortearReaccion(homogenea, invertir);
  if (!reaccion) return FallaSorteo("ProblemaLeChatelier");
  const ReaccionGas& r = *reaccion;

  // Temperature: heat favours the endothermic direction.
  // Each change is drawn as it always was; a scratch problem made to read a
  // stored one words it as the stored one does (a rise or a fall), so that
  // it is of the same form.
  const auto sentido = [](bool aumento, std::initializer_list<std::string_view> claves) {
    return comun::ClaveMostrada(claves).value_or(aumento ? 0 : 2) < 2 ? 1.0 : -1.0;
  };
  const double sT = sentido(RndMayorQue(0.5), {"Hallar_efecto_AUMEN_TEMP", "Si_aumentar_Temp",
                                               "Hallar_efecto_DISMI_TEMP", "Si_disminuir_Temp"});
  std::string at = Desplazamiento(sT * r.DeltaH);
  at += Razon(sT > 0 ? "Porque_AUM_temp_ENDOT" : "Porque_DIS_temp_EXOTE");

  // Pressure: compression favours the side with fewer gas moles.
  const double dn = VariacionGasMoles(r);
  const double sP = sentido(RndMayorQue(0.5), {"Hallar_efecto_AUMEN_PRES", "Si_aumentar_Presion",
                                               "Hallar_efecto_DISMI_PRES", "Si_disminuir_Presion"});
  std::string ap;
  if (dn == 0) {
    ap = T("Porque_pres_NoCambiGAS") + ".&LF";
  } else {
    ap = Desplazamiento(-sP * dn);
    ap += Razon(sP > 0 ? "Porque_AUM_pres_DismGAS" : "Porque_DIS_pres_AumeGAS");
  }

  // Concentration of one gas: the equilibrium uses up what is added and
  // makes up what is removed.
  const double sC = sentido(RndMayorQue(0.5), {"Hallar_efecto_AUMEN_Conc_ESPE", "Si_aumentar_Concen_de_ESPE",
                                               "Hallar_efecto_DISMI_Conc_ESPE", "Si_disminuir_Concen_de_ESPE"});
  size_t especie = 0;
  for (int intento = 0;; ++intento) {
    if (intento == kMaxIntentos) return FallaSorteo("ProblemaLeChatelier");
    const int i = static_cast<int>(rt::RoundHalfEven(Aleatorio(1, 4, 1, 1)));
    if (i >= 1 && i <= 4 && r.CoefGas[static_cast<size_t>(i - 1)] != 0) {
      especie = static_cast<size_t>(i - 1);
      break;
    }
  }
  const double coefEspecie = r.CoefGas[especie];
  const std::string& formula = r.Formula[especie];
  std::string ac = Desplazamiento(-coefEspecie * sC);
  ac += Razon(sC > 0 ? "Porque_AUM_ConcESPE" : "Porque_DIS_ConcESPE");

  // An enthalpy carries its sign: "+131.3 kJ" for an endothermic reaction.
  const std::string h = "      &Delta&+IH&-I = " + std::string(r.DeltaH > 0 ? "+" : "") +
                        FormatoNumero(r.DeltaH) + " kJ&LF";
  auto cabecera = [&](bool conEntalpia) {
    return T("Dada_reaccion_a_T") + "&LF&SP=5:" + r.Ecuacion +
           (conEntalpia ? h : std::string("&LF"));
  };
  auto pregunta = [](const char* clave) { return T(clave) + ".&LF"; };
  switch (forma) {
    case 1:
      g.Enunciado = cabecera(true) +
                    pregunta(sT > 0 ? "Hallar_efecto_AUMEN_TEMP" : "Hallar_efecto_DISMI_TEMP");
      g.Solucion = "&SP=10:" + at;
      break;
    case 2:
      g.Enunciado = cabecera(false) +
                    pregunta(sP > 0 ? "Hallar_efecto_AUMEN_PRES" : "Hallar_efecto_DISMI_PRES");
      g.Solucion = "&SP=10:" + ap;
      break;
    case 3:
      g.Enunciado = cabecera(false) + pregunta(sC > 0 ? "Hallar_efecto_AUMEN_Conc_ESPE"
                                                      : "Hallar_efecto_DISMI_Conc_ESPE");
      g.Solucion = "&SP=10:" + ac;
      break;
    case 4:
      g.Enunciado = cabecera(true) + T("Indicar_efecto_en_equil_de") + "&LF";
      g.Enunciado +=
          "&SP=5:&+Ba)&-B " + pregunta(sT > 0 ? "Si_aumentar_Temp" : "Si_disminuir_Temp");
      g.Enunciado +=
          "&SP=5:&+Bb)&-B " + pregunta(sP > 0 ? "Si_aumentar_Presion" : "Si_disminuir_Presion");
      g.Enunciado += "&SP=5:&+Bc)&-B " + pregunta(sC > 0 ? "Si_aumentar_Concen_de_ESPE"
                                                         : "Si_disminuir_Concen_de_ESPE");
      g.Solucion = "&SP=10:&+Ba)&-B " + at + "&SP=10:&+Bb)&-B " + ap + "&SP=10:&+Bc)&-B " + ac;
      break;
    default:
      g.Enunciado = cabecera(true) + pregunta("Hallar_TP_favorece_productos");
      g.Solucion = Razon(r.DeltaH < 0 ? "Debe_ser_Temp_baja" : "Debe_ser_Temp_alta");
      g.Solucion += Razon(dn > 0    ? "Debe_ser_Presion_baja"
                          : dn == 0 ? "Presion_no_afecta_equil"
                                    : "Debe_ser_Presion_alta");
      break;
  }
  g.Enunciado = rt::Replace(g.Enunciado, "?.", "?");
  // The forms that print the enthalpy give it as a datum. A sheet spreads
  // its problems round the table's reactions.
  if (forma == 1 || forma >= 4) g.Asuntos.Dar(Asunto(magnitud::kEntalpia, Reaccion(r.Ecuacion)));
  g.Asuntos.Variar(Reaccion(r.Ecuacion));
  const std::vector<Marcador> marcadores = {{"%ESPE%", formula},
                                            {"%deESP%", PreposicionDe(formula, false)},
                                            {"%T%", FormatoNumero(r.T1) + "& °C"}};
  g.Enunciado = RellenarMarcadores(g.Enunciado, marcadores);
  g.Solucion = RellenarMarcadores(g.Solucion, marcadores);
}

}  // namespace ega
