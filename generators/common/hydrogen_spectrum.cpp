// The hydrogen atom in the Bohr model: level energies, the ionisation
// energy and the photon of a transition, or a line of a spectral series.
#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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

// The levels a sentence prints ("in level n = 3", "from level n = 5 to
// level n = 2"), in order.
std::vector<int> Niveles(std::string_view texto) {
  std::vector<int> niveles;
  for (size_t i = 0; i < texto.size();) {
    if (texto[i] < '0' || texto[i] > '9') {
      ++i;
      continue;
    }
    int n = 0;
    for (; i < texto.size() && texto[i] >= '0' && texto[i] <= '9'; ++i) n = 10 * n + (texto[i] - '0');
    niveles.push_back(n);
  }
  return niveles;
}

// What a sentence asks, read off it as printed: the energy of the level it
// names, or the line between the two levels it names.
void PedirNivel(std::string_view texto, AsuntosProblema& asuntos) {
  const std::vector<int> n = Niveles(texto);
  if (!n.empty()) asuntos.Pedir(Asunto(magnitud::kEnergiaNivel, Sustancia("H"), n.back()));
}
void PedirLinea(std::string_view texto, AsuntosProblema& asuntos) {
  const std::vector<int> n = Niveles(texto);
  if (n.size() >= 2)
    asuntos.Pedir(Asunto(magnitud::kTransicion, Sustancia("H"), CondicionTransicion(n[n.size() - 2], n.back())));
}

// The constant printed in the energy of a level is the energy of level 1
// (a level no text prints as a number).
void DarNivelFundamental(std::string_view, AsuntosProblema& asuntos) {
  asuntos.Dar(Asunto(magnitud::kEnergiaNivel, Sustancia("H"), 1));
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
  // The line's place in its series, counted from the first (longest)
  // line: "the second line of the Balmer series".
  const std::string orden = GetL_QUI("Ordinal_" + std::to_string(nU - nL), -1);
  const std::vector<Marcador> marcadores = {{"%NF%", FormatoNumero(nL)},
                                            {"%N0%", FormatoNumero(nU)},
                                            {"%NL%", FormatoNumero(nU - nL)},
                                            {"%ORD%", orden},
                                            {"%NS%", kSeries[static_cast<size_t>(nL)]},
                                            {"%E1%", TextoRydberg()}};
  // The sentences that name the levels asked, filled in as printed.
  std::string b, linea;
  if (niveles) {
    b = GetL_QUI("Ener_e_hidrog_n", -1);
    if (nivelB != nL) b = rt::Replace(b, "%NF%", "%N0%");
    b = RellenarMarcadores(std::move(b), marcadores);
    linea = RellenarMarcadores(GetL_QUI("Ener_Lfot_nf_n0", -1), marcadores);
    g.Enunciado = GetL_QUI("Th_Bohr_EspectroH", -1) + ". " + GetL_QUI("DCH", -1) + ":&LF" +
                  "   &+Ba)&-B& " + GetL_QUI("EI_hidrog_n0_eV", -1) + ".&LF" + "   &+Bb)&-B& " + b +
                  ".&LF" + "   &+Bc)&-B& " + linea + ".&LF";
    g.Solucion = "&SP=10:&+Ba)&-B& " + EscribirMedida(e1 / ev) + "& eV&,   &+Bb)&-B& " +
                 EscribirMedida(eB) + "& J = " + EscribirMedida(eB / ev) + "& eV&,   &+Bc)&-B& " +
                 EscribirMedida(lambdaNm) + "& nm.&LF";
  } else {
    linea = RellenarMarcadores(GetL_QUI("Ener_L_frec_n_linea_espec", -1), marcadores);
    g.Enunciado = GetL_QUI("Th_Serie_Espectro", -1) + ". " + GetL_QUI("Th_Bohr_EspectroH", -1) +
                  ". " + linea + ".&LF";
    g.Solucion = "&SP=10: " + EscribirMedida(dE / ev) + "& eV&,   " + EscribirMedida(f) +
                 "& Hz&,   " + EscribirMedida(lambdaNm) + "& nm.&LF";
  }
  g.Enunciado += "&+I" + GetL_QUI("Datos", -1) + ": " + DatoPlanck() + "&,   " + DatoLuz() +
                 "&,   " + DatoElectronvoltio() + ".&LF";
  g.Enunciado = RellenarMarcadores(g.Enunciado, marcadores);
  // Both forms print the energy of level 1 (hcR). The levels form asks
  // the ionisation energy, the energy of a higher level and the line
  // between nL and nU; the series form asks that line. The levels are
  // read off the sentences that print them: one level number stands in
  // more than one of them.
  DeclararLeyendo(&DarNivelFundamental, TextoRydberg(), g.Asuntos);
  if (niveles) {
    g.Asuntos.Pedir(Asunto(magnitud::kEnergiaIonizacion, Sustancia("H")));
    DeclararLeyendo(&PedirNivel, b, g.Asuntos);
  }
  DeclararLeyendo(&PedirLinea, linea, g.Asuntos);
}

}  // namespace comun
