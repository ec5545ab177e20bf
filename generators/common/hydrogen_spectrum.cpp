// The hydrogen atom in the Bohr model: level energies, the ionisation
// energy and the photon of a transition, or a line of a spectral series.
#include <array>
#include <string>

#include "core/generator_params.h"
#include "core/modules/generator_services.h"
#include "core/modules/significant_figures.h"
#include "core/problem_subjects.h"
#include "core/texts/language_files.h"
#include "generators/common/atomic_constants.h"
#include "generators/common/common_generators.h"
#include "generators/common/common_helpers.h"
#include "platform/runtime.h"

namespace comun {
namespace {

// Series by their lower level; names of people, not language texts.
constexpr std::array<const char*, 6> kSeries = {"",        "Lyman",    "Balmer",
                                                "Paschen", "Brackett", "Pfund"};

// hcR as FormatoDato writes it with its four figures (a test holds it to
// that).
const std::string& TextoRydberg() {
  static const std::string t = "2&.180&E-18";
  return t;
}

}  // namespace

void ProblemaEspectroHidrogeno() {
  ParametrosGenerador& g = Generador();
  const bool niveles = Resto(g.NumVariante, 2) == 0;
  int nL = niveles ? SorteoEntero(2, 4) : SorteoEntero(1, 5);
  if (RndMayorQue(niveles ? 0.85 : 0.8)) nL = 1;
  const int nU = nL + SorteoEntero(1, 5);
  // The constants as the statement prints them; the levels are exact. Every
  // answer therefore carries the constants' four figures: a transition's
  // energy is E1 (1/nL² - 1/nU²), one product of the printed constant.
  const Medida e1 = Constante(kEnergiaRydberg), h = Constante(kPlanck), c = Constante(kLuz);
  const Medida ev = Constante(kJulioPorEv);
  const auto inversoCuadrado = [](int n) { return Exacta(1.0 / (static_cast<double>(n) * n)); };
  const Medida eL = Medida{-e1.valor, e1.cifras} * inversoCuadrado(nL);
  const Medida dE = e1 * Exacta(1.0 / (nL * nL) - 1.0 / (nU * nU));
  const Medida f = dE / h;
  const Medida lambdaNm = c / f * Exacta(1E9);

  // The statement prints the energy of level 1: where the photon falls to
  // it, item b asks the level the electron falls from instead.
  const int nivelB = nL == 1 ? nU : nL;
  const Medida eB = nivelB == nL ? eL : Medida{-e1.valor, e1.cifras} * inversoCuadrado(nivelB);
  if (niveles) {
    std::string b = GetL_QUI("Ener_e_hidrog_n", -1);
    if (nivelB != nL) b = rt::Replace(b, "%NF%", "%N0%");
    g.Enunciado = GetL_QUI("Th_Bohr_EspectroH", -1) + ". " + GetL_QUI("DCH", -1) + ":&LF" +
                  "   &+Ba)&-B& " + GetL_QUI("EI_hidrog_n0_eV", -1) + ".&LF" + "   &+Bb)&-B& " + b +
                  ".&LF" + "   &+Bc)&-B& " + GetL_QUI("Ener_Lfot_nf_n0", -1) + ".&LF";
    g.Solucion = "&SP=10:&+Ba)&-B& " + EscribirMedida(e1 / ev) + "& eV,   &+Bb)&-B& " +
                 EscribirMedida(eB) + "& J = " + EscribirMedida(eB / ev) + "& eV,   &+Bc)&-B& " +
                 EscribirMedida(lambdaNm) + "& nm.&LF";
  } else {
    g.Enunciado = GetL_QUI("Th_Serie_Espectro", -1) + ". " + GetL_QUI("Th_Bohr_EspectroH", -1) +
                  ". " + GetL_QUI("Ener_L_frec_n_linea_espec", -1) + ".&LF";
    g.Solucion = "&SP=10: " + EscribirMedida(dE / ev) + "& eV,   " + EscribirMedida(f) +
                 "& Hz,   " + EscribirMedida(lambdaNm) + "& nm.&LF";
  }
  g.Enunciado += "&+I" + GetL_QUI("Datos", -1) + ": " + DatoPlanck() + ",   " + DatoLuz() + ",   " +
                 DatoElectronvoltio() + ".&LF";
  // Both forms print the energy of level 1 (hcR). The levels form asks
  // the ionisation energy, the energy of a higher level and the line
  // between nL and nU; the series form asks that line.
  const ClaveEntidad hidrogeno = Sustancia("H");
  g.Asuntos.Dar(Asunto(magnitud::kEnergiaNivel, hidrogeno, 1));
  if (niveles) {
    g.Asuntos.Pedir(Asunto(magnitud::kEnergiaIonizacion, hidrogeno));
    g.Asuntos.Pedir(Asunto(magnitud::kEnergiaNivel, hidrogeno, nivelB));
  }
  g.Asuntos.Pedir(Asunto(magnitud::kTransicion, hidrogeno, CondicionTransicion(nL, nU)));
  // The line's place in its series, counted from the first (longest)
  // line: "the second line of the Balmer series".
  const std::string orden = GetL_QUI("Ordinal_" + std::to_string(nU - nL), -1);
  g.Enunciado = RellenarMarcadores(g.Enunciado, {{"%NF%", FormatoNumero(nL)},
                                                 {"%N0%", FormatoNumero(nU)},
                                                 {"%NL%", FormatoNumero(nU - nL)},
                                                 {"%ORD%", orden},
                                                 {"%NS%", kSeries[static_cast<size_t>(nL)]},
                                                 {"%E1%", TextoRydberg()}});
}

}  // namespace comun
