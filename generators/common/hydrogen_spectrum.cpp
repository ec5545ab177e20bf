// The hydrogen atom in the Bohr model: level energies, the ionisation
// energy and the photon of a transition, or a line of a spectral series.
#include <array>
#include <string>

#include "core/generator_params.h"
#include "core/modules/generator_services.h"
#include "core/texts/language_files.h"
#include "generators/common/common_generators.h"
#include "generators/common/common_helpers.h"

namespace comun {
namespace {

constexpr double kEnergiaFundamental = 2.1799E-18;  // J; E(n) = -this / n²
constexpr double kPlanck = 6.6261E-34;              // J·s
constexpr double kLuz = 3E8;                        // m/s
constexpr double kJulioPorEv = 1.6022E-19;

// Series by their lower level; names of people, not language texts.
constexpr std::array<const char*, 6> kSeries = {"",        "Lyman",    "Balmer",
                                                "Paschen", "Brackett", "Pfund"};

double Nivel(int n) {
  return -kEnergiaFundamental / (static_cast<double>(n) * n);
}

}  // namespace

void ProblemaEspectroHidrogeno() {
  ParametrosGenerador& g = Generador();
  const bool niveles = Resto(g.NumVariante, 2) == 0;
  int nL = niveles ? SorteoEntero(2, 4) : SorteoEntero(1, 5);
  if (RndMayorQue(niveles ? 0.85 : 0.8)) nL = 1;
  const int nU = nL + SorteoEntero(1, 5);
  const double eL = Nivel(nL);
  const double dE = Nivel(nU) - eL;
  const double f = dE / kPlanck;
  const double lambda = kLuz / f;

  if (niveles) {
    g.Enunciado = GetL_QUI("Th_Bohr_EspectroH", -1) + ". " + GetL_QUI("DCH", -1) + ":&LF" +
                  "   &+Ba)&-B& " + GetL_QUI("EI_hidrog_n0_eV", -1) + ".&LF" + "   &+Bb)&-B& " +
                  GetL_QUI("Ener_e_hidrog_n", -1) + ".&LF" + "   &+Bc)&-B& " +
                  GetL_QUI("Ener_Lfot_nf_n0", -1) + ".&LF";
    g.Solucion = "&SP=10:&+Ba)&-B& " + FormatoCientifico(kEnergiaFundamental / kJulioPorEv, 4) +
                 "& eV,   &+Bb)&-B& " + FormatoCientifico(eL, 4) +
                 "& J = " + FormatoCientifico(eL / kJulioPorEv, 4) + "& eV,   &+Bc)&-B& " +
                 FormatoCientifico(lambda * 1E9, 4) + "& nm.&LF";
  } else {
    g.Enunciado = GetL_QUI("Th_Serie_Espectro", -1) + ". " + GetL_QUI("Th_Bohr_EspectroH", -1) +
                  ". " + GetL_QUI("Ener_L_frec_n_linea_espec", -1) + ".&LF";
    g.Solucion = "&SP=10: " + FormatoCientifico(dE / kJulioPorEv, 4) + "& eV,   " +
                 FormatoCientifico(f, 4) + "& Hz,   " + FormatoCientifico(lambda * 1E9, 4) +
                 "& nm.&LF";
  }
  g.Enunciado += "&+I" + GetL_QUI("Datos", -1) + ": &+Ih&-I = " + FormatoCientifico(kPlanck, 5) +
                 "& J·s,   &+Ic&-I = 3&E8& m/s,   1 eV = " + FormatoCientifico(kJulioPorEv, 5) +
                 "& J.&LF";
  g.Enunciado = RellenarMarcadores(g.Enunciado, {{"%NF%", FormatoNumero(nL)},
                                                 {"%N0%", FormatoNumero(nU)},
                                                 {"%NL%", FormatoNumero(nU - nL)},
                                                 {"%NS%", kSeries[static_cast<size_t>(nL)]}});
}

}  // namespace comun
