// Type 4 of ANEU_QUIM_EAB: a buffer of a weak acid and its conjugate base
// (or a weak base and its conjugate acid), both with the constant 1.8E-5;
// its pH, and its pH after a strong acid or base is added, compared in two
// forms with the same addition to water.
#include <cmath>

#include "core/generator_params.h"
#include "core/modules/generator_services.h"
#include "generators/chemistry/eab/eab_module.h"
#include "generators/chemistry/eab/eab_text.h"
#include "platform/runtime.h"

namespace eab {
namespace {

constexpr double kK = 1.8e-5;

bool Entre(double x, double minimo, double maximo) {
  return x >= minimo && x <= maximo;
}

std::string Tres(double x) {
  return FormatoNumero(RedondearPotencia(x, -4));
}

}  // namespace

void ProblemaReguladoras() {
  if (RamaCatalogo("3", "140", "000")) return;
  ParametrosGenerador& g = Generador();
  const int v = Forma(6);
  const bool acida = v % 2 == 1;
  const bool anadeNaOH = v == 1 || v == 4 || v == 5;

  double total = 0, vAdd = 0, vBuf = 0, cb = 0, ca = 0, cs = 0, nb = 0, na = 0, nAdd = 0;
  for (int intento = 0;; ++intento) {
    if (intento == kMaxIntentos) return FallaSorteo("ProblemaReguladoras");
    total = Aleatorio(25, 200, 5, 1);
    const double f = Aleatorio(0.1, 0.25, 0.05, 1);
    vAdd = rt::Int(f * total);
    vBuf = total - vAdd;
    cb = Aleatorio(0.02, 0.9, 0.01, 1);
    const double r = Aleatorio(0.8, 1.25, 0.01, 1);
    ca = rt::Int(100 * r * cb + 0.1) / 100;
    if (RndMayorQue(0.5)) ca = cb;
    cs = Aleatorio(0.01, 0.4, 0.01, 1);
    nb = cb * vBuf;
    na = ca * vBuf;
    nAdd = cs * vAdd;
    if (nb > 0 && na > 0 && Entre((nb - nAdd) / nb, 0.6, 0.95) &&
        Entre((na - nAdd) / na, 0.6, 0.95))
      break;
  }

  double ph0 = 0, phHCl = 0, phNaOH = 0;
  if (acida) {
    ph0 = -std::log10(kK * na / nb);
    phHCl = -std::log10(kK * (na + nAdd) / (nb - nAdd));
    phNaOH = -std::log10(kK * (na - nAdd) / (nb + nAdd));
  } else {
    ph0 = 14 + std::log10(kK * nb / na);
    phHCl = 14 + std::log10(kK * (nb - nAdd) / (na + nAdd));
    phNaOH = 14 + std::log10(kK * (nb + nAdd) / (na - nAdd));
  }
  const double phAgua = anadeNaOH ? 14 + std::log10(nAdd / total) : -std::log10(nAdd / total);
  const double phTras = anadeNaOH ? phNaOH : phHCl;

  struct FormaReg {
    const char* tampon;
    const char* parteB;
    const char* parteC;
  };
  static const FormaReg kFormas[] = {
      {"REG_RAS", "Hallar_pH_dpH_add_NaOH_VR", nullptr},
      {"REG_RBS", "Hallar_pH_dpH_add_HCl_VR", nullptr},
      {"REG_RAS", "Hallar_pH_dpH_add_HCl_VR", nullptr},
      {"REG_RBS", "Hallar_pH_dpH_add_NaOH_VR", nullptr},
      {"REG_V_RAS", "Hallar_pH_dpH_add_NaOH", "Hallar_pH_dpH_add_NaOH_H2O"},
      {"REG_V_RBS", "Hallar_pH_dpH_add_HCl", "Hallar_pH_dpH_add_HCl_H2O"},
  };
  const FormaReg& f = kFormas[v - 1];
  std::string enunciado = T(f.tampon) + ".&LF";
  enunciado += " &+Ba)&-B " + T("Hallar_pH") + ".&LF";
  enunciado += " &+Bb)&-B " + T(f.parteB) + ".&LF";
  if (f.parteC) enunciado += " &+Bc)&-B " + T(f.parteC) + ".&LF";
  enunciado += "&+I" + T("Dato") + (acida ? ": K_a&-I = " : ": K_b&-I = ") + FC(kK, 3) + ".&LF";

  // Each change is the difference of the two pH values as printed.
  std::string respuesta = "&+Ba)&-B pH = " + TextoPH(ph0);
  respuesta += "     &+Bb)&-B pH = " + TextoPH(phTras) +
               "    &DeltapH = " + TextoPH(PHImpreso(phTras) - PHImpreso(ph0));
  if (f.parteC) {
    respuesta += "     &+Bc)&-B pH = " + TextoPH(phAgua) +
                 "    &DeltapH = " + TextoPH(PHImpreso(phAgua) - 7);
  }
  const std::string solucion = LineaRespuesta(respuesta);

  const std::string volumenAdd = FormatoNumero(vAdd) + "& mL";
  const std::string concAdd = Tres(cs) + "& mol/L";
  enunciado = RellenarMarcadores(enunciado, {{"%CAR%", Tres(ca) + "& mol/L"},
                                             {"%CBR%", Tres(cb) + "& mol/L"},
                                             {"%VAF%", volumenAdd},
                                             {"%VBF%", volumenAdd},
                                             {"%VR%", FormatoNumero(vBuf) + "& mL"},
                                             {"%CAF%", concAdd},
                                             {"%CBF%", concAdd}});
  g.Enunciado = rt::Replace(enunciado, ".?", "?");
  g.Solucion = solucion;
}

}  // namespace eab
