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
#include "core/problem_subjects.h"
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

// Every form works out the answers to all three changes, so that the draws
// stay in step. A scratch problem made to read a stored one notes the
// wording of those its form does not print apart, as no part of its own.
class RedaccionNoImpresa {
 public:
  explicit RedaccionNoImpresa(bool impresa) {
    if (!impresa && Recetario::Abierto() != nullptr) aparte_.emplace();
  }

 private:
  std::optional<Recetario> aparte_;
};

// What a stored problem's answer shows of its reaction: the sign of its
// enthalpy and of its change in gas moles (1, 0 or -1), or only that the
// gas moles change; and the side of the gas whose concentration changes
// (a reactant: -1, a product: 1). A scratch problem made to read it draws
// a reaction and a gas that answer alike, so that it is worded alike.
struct ReaccionMostrada {
  std::optional<int> signoEntalpia;
  std::optional<int> signoMoles;
  bool cambiaMoles = false;
  int ladoEspecie = 0;

  bool Admite(const ReaccionGas& r) const {
    const double dn = VariacionGasMoles(r);
    const int sn = dn > 0 ? 1 : dn < 0 ? -1 : 0;
    if (signoEntalpia && (r.DeltaH > 0 ? 1 : -1) != *signoEntalpia) return false;
    if (signoMoles && sn != *signoMoles) return false;
    return !cambiaMoles || sn != 0;
  }
};

// The change (a rise: 1, a fall: -1) a stored problem asks about, by the
// wording of the question it shows.
std::optional<int> CambioMostrado(std::initializer_list<std::string_view> claves) {
  const std::optional<int> k = comun::ClaveMostrada(claves);
  if (!k) return std::nullopt;
  return *k < 2 ? 1 : -1;
}

// None where no stored problem is being read.
std::optional<ReaccionMostrada> RespuestaMostrada(int forma) {
  if (Recetario::Abierto() == nullptr) return std::nullopt;
  ReaccionMostrada m;
  // The shift the answer names: to the right (1), to the left (-1), or
  // none it names.
  const std::optional<int> k = comun::ClaveMostrada({"Desplaza_a_derecha", "Desplaza_a_izquierda"});
  const int hacia = !k ? 0 : *k == 0 ? 1 : -1;
  switch (forma) {
    case 1:
      // Heat shifts it towards the endothermic side.
      if (const std::optional<int> sT = CambioMostrado({"Hallar_efecto_AUMEN_TEMP", "Si_aumentar_Temp",
                                                        "Hallar_efecto_DISMI_TEMP", "Si_disminuir_Temp"});
          sT && hacia != 0)
        m.signoEntalpia = hacia * *sT;
      break;
    case 2:
    case 4: {
      const std::optional<int> p =
          comun::ClaveMostrada({"Porque_pres_NoCambiGAS", "Porque_AUM_pres_DismGAS", "Porque_DIS_pres_AumeGAS"});
      if (!p) return std::nullopt;
      if (*p == 0) {
        m.signoMoles = 0;
      } else if (forma == 2 && hacia != 0) {
        // Compression shifts it towards the side with fewer gas moles.
        m.signoMoles = -hacia * (*p == 1 ? 1 : -1);
      } else {
        m.cambiaMoles = true;
      }
      break;
    }
    case 3:
      // Adding a gas shifts the equilibrium away from its side.
      if (const std::optional<int> sC = CambioMostrado({"Hallar_efecto_AUMEN_Conc_ESPE", "Si_aumentar_Concen_de_ESPE",
                                                        "Hallar_efecto_DISMI_Conc_ESPE", "Si_disminuir_Concen_de_ESPE"});
          sC && hacia != 0)
        m.ladoEspecie = -hacia * *sC;
      break;
    case 5:
      if (const std::optional<int> t = comun::ClaveMostrada({"Debe_ser_Temp_baja", "Debe_ser_Temp_alta"}))
        m.signoEntalpia = *t == 0 ? -1 : 1;
      if (const std::optional<int> p = comun::ClaveMostrada(
              {"Debe_ser_Presion_alta", "Presion_no_afecta_equil", "Debe_ser_Presion_baja"}))
        m.signoMoles = *p - 1;
      break;
    default:
      return std::nullopt;
  }
  return m;
}

}  // namespace

void ProblemaLeChatelier() {
  if (RamaCatalogo("040")) return;
  ParametrosGenerador& g = Generador();
  const int forma = Forma(5);
  bool homogenea = RndMayorQue(0.2);
  const bool invertir = RndMayorQue(0.6);
  if (forma == 3 || forma == 4) homogenea = true;
  std::optional<ReaccionGas> reaccion = SortearReaccion(homogenea, invertir);
  if (!reaccion) return FallaSorteo("ProblemaLeChatelier");
  // A scratch problem made to read a stored one draws again until its
  // reaction answers as the stored one shows.
  const std::optional<ReaccionMostrada> mostrada = RespuestaMostrada(forma);
  if (mostrada) {
    for (int intento = 0; intento < kMaxIntentos && !mostrada->Admite(*reaccion); ++intento) {
      const bool h = forma == 3 || forma == 4 || RndMayorQue(0.2);
      if (std::optional<ReaccionGas> otra = SortearReaccion(h, RndMayorQue(0.6)); otra && mostrada->Admite(*otra))
        reaccion = std::move(otra);
    }
  }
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
  std::string at;
  {
    const RedaccionNoImpresa aparte(forma == 1 || forma == 4);
    at = Desplazamiento(sT * r.DeltaH);
    at += Razon(sT > 0 ? "Porque_AUM_temp_ENDOT" : "Porque_DIS_temp_EXOTE");
  }

  // Pressure: compression favours the side with fewer gas moles.
  const double dn = VariacionGasMoles(r);
  const double sP = sentido(RndMayorQue(0.5), {"Hallar_efecto_AUMEN_PRES", "Si_aumentar_Presion",
                                               "Hallar_efecto_DISMI_PRES", "Si_disminuir_Presion"});
  std::string ap;
  {
    const RedaccionNoImpresa aparte(forma == 2 || forma == 4);
    if (dn == 0) {
      ap = T("Porque_pres_NoCambiGAS") + ".&LF";
    } else {
      ap = Desplazamiento(-sP * dn);
      ap += Razon(sP > 0 ? "Porque_AUM_pres_DismGAS" : "Porque_DIS_pres_AumeGAS");
    }
  }

  // Concentration of one gas: the equilibrium uses up what is added and
  // makes up what is removed.
  const double sC = sentido(RndMayorQue(0.5), {"Hallar_efecto_AUMEN_Conc_ESPE", "Si_aumentar_Concen_de_ESPE",
                                               "Hallar_efecto_DISMI_Conc_ESPE", "Si_disminuir_Concen_de_ESPE"});
  size_t especie = 0;
  for (int intento = 0;; ++intento) {
    if (intento == kMaxIntentos) return FallaSorteo("ProblemaLeChatelier");
    const int i = static_cast<int>(rt::RoundHalfEven(Aleatorio(1, 4, 1, 1)));
    const double coef = i >= 1 && i <= 4 ? r.CoefGas[static_cast<size_t>(i - 1)] : 0;
    // A scratch problem made to read a stored one takes a gas of the side
    // the stored answer shows, while its draws last.
    const bool lado = !mostrada || mostrada->ladoEspecie == 0 || intento >= kMaxIntentos / 2 ||
                      (coef > 0 ? 1 : -1) == mostrada->ladoEspecie;
    if (coef != 0 && lado) {
      especie = static_cast<size_t>(i - 1);
      break;
    }
  }
  const double coefEspecie = r.CoefGas[especie];
  const std::string& formula = r.Formula[especie];
  std::string ac;
  {
    const RedaccionNoImpresa aparte(forma == 3 || forma == 4);
    ac = Desplazamiento(-coefEspecie * sC);
    ac += Razon(sC > 0 ? "Porque_AUM_ConcESPE" : "Porque_DIS_ConcESPE");
  }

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
