// Type 4 of ANEU_QUIM_EAB: a buffer of acetic acid and acetate (or ammonia
// and ammonium); its pH, and its pH after a strong acid or base is added,
// compared in two forms with the same addition to water.
#include <algorithm>
#include <cmath>

#include "core/generator_params.h"
#include "core/modules/generator_services.h"
#include "core/problem_subjects.h"
#include "generators/chemistry/eab/eab_module.h"
#include "generators/chemistry/eab/eab_text.h"
#include "generators/common/common_helpers.h"
#include "platform/runtime.h"

namespace eab {
namespace {

bool Entre(double x, double minimo, double maximo) {
  return x >= minimo && x <= maximo;
}

}  // namespace

void ProblemaReguladoras() {
  if (RamaCatalogo("3", "140", "000")) return;
  ParametrosGenerador& g = Generador();
  const int v = Forma(6);
  const bool acida = v % 2 == 1;
  const bool anadeNaOH = v == 1 || v == 4 || v == 5;
  // A pH to three decimals rests on the constant's three figures.
  const double kK = acida ? kKaAcetico : kKbAmoniaco;

  // The draws, and the amounts the printed data give.
  double vAdd = 0, vBuf = 0, cb = 0, ca = 0, cs = 0;
  Medida vBufL, vAddL, mA, mB, mAdd;
  for (int intento = 0;; ++intento) {
    if (intento == kMaxIntentos) return FallaSorteo("ProblemaReguladoras");
    const double total = Aleatorio(25, 200, 5, 1);
    const double f = Aleatorio(0.1, 0.25, 0.05, 1);
    vAdd = rt::Int(f * total);
    vBuf = total - vAdd;
    cb = Aleatorio(0.02, 0.9, 0.01, 1);
    const double r = Aleatorio(0.8, 1.25, 0.01, 1);
    ca = rt::Int(100 * r * cb + 0.1) / 100;
    if (RndMayorQue(0.5)) ca = cb;
    cs = Aleatorio(0.01, 0.4, 0.01, 1);
    const double nb = cb * vBuf, na = ca * vBuf, nAdd = cs * vAdd;
    if (!(nb > 0 && na > 0 && Entre((nb - nAdd) / nb, 0.6, 0.95) &&
          Entre((na - nAdd) / na, 0.6, 0.95)))
      continue;
    // Each pH is given to three decimals, so every amount it is worked
    // from keeps three figures after the addition (1.05 - 0.40 mmol would
    // leave two).
    vBufL = VolumenDato(vBuf, 3);
    vAddL = VolumenDato(vAdd, 3);
    mAdd = Dato(cs, 3) * vAddL;
    mA = Dato(ca, 3) * vBufL;
    mB = Dato(cb, 3) * vBufL;
    if (std::min(
            {(mB + mAdd).cifras, (mB - mAdd).cifras, (mA + mAdd).cifras, (mA - mAdd).cifras}) >= 3)
      break;
  }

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
  const std::string textoK = FormatoDato(kK, CifrasConstante(kK));
  enunciado += "&+I" + T("Dato") + (acida ? ": K_a&-I = " : ": K_b&-I = ") + textoK + ".&LF";

  // The data as printed, concentrations and volumes with three figures
  // (with two, a sum of amounts would keep too few to show the buffer's
  // small change of pH). The answers are worked from them: the pH as
  // pKa + log(base/acid) (for the basic buffer pKa = 14 - pKb), the
  // amounts in mmol; every change is the difference of the two pH values
  // as printed, so that the three numbers of a part agree.
  const std::string textoCa = FormatoDato(ca, 3) + "& mol/L";
  const std::string textoCb = FormatoDato(cb, 3) + "& mol/L";
  const std::string textoCs = FormatoDato(cs, 3) + "& mol/L";
  const std::string textoVAdd = TextoVolumen(vAdd, 3);
  const std::string textoVBuf = TextoVolumen(vBuf, 3);
  const Medida k = Dato(kK, CifrasConstante(kK));
  const Medida pKa = Exacta(acida ? -std::log10(k.valor) : 14 + std::log10(k.valor));
  const int decimalesPKa = k.cifras;  // a logarithm: as many decimals as K has figures
  auto textoPH = [](double valor, int decimales) { return FormatoLogaritmo(valor, decimales); };
  const double ph0 = pKa.valor + std::log10(mB.valor / mA.valor);
  const int dec0 = std::min(decimalesPKa, (mB / mA).cifras);
  const Medida bTras = anadeNaOH ? mB + mAdd : mB - mAdd;
  const Medida aTras = anadeNaOH ? mA - mAdd : mA + mAdd;
  const double ph1 = pKa.valor + std::log10(bTras.valor / aTras.valor);
  const int dec1 = std::min(decimalesPKa, (bTras / aTras).cifras);
  const std::string t0 = textoPH(ph0, dec0), t1 = textoPH(ph1, dec1);
  // The difference of two printed values, to the decimals of the coarser.
  auto cambio = [](const std::string& despues, double antes, int decimales) {
    return FormatoFijo(ValorDe(despues) - antes, decimales);
  };
  std::string respuesta = "&+Ba)&-B pH = " + t0;
  respuesta += "     &+Bb)&-B pH = " + t1 + "    &DeltapH = " +
               cambio(t1, ValorDe(t0), std::min(DecimalesDe(t0), DecimalesDe(t1)));
  if (f.parteC) {
    // The same reagent diluted in as much pure water.
    const Medida mezcla = vAddL + vBufL;
    const Medida c = mAdd / mezcla;
    const std::string t2 = textoPH(PHDeConcentracion(c.valor, anadeNaOH), c.cifras);
    respuesta += "     &+Bc)&-B pH = " + t2 + "    &DeltapH = " + cambio(t2, 7, DecimalesDe(t2));
  }
  const std::string solucion = LineaRespuesta(respuesta);

  enunciado = RellenarMarcadores(enunciado, {{"%CAR%", textoCa},
                                             {"%CBR%", textoCb},
                                             {"%VAF%", textoVAdd},
                                             {"%VBF%", textoVAdd},
                                             {"%VR%", textoVBuf},
                                             {"%CAF%", textoCs},
                                             {"%CBF%", textoCs}});
  g.Enunciado = rt::Replace(enunciado, ".?", "?");
  g.Solucion = solucion;
  // Acetic acid and its salt, or ammonia and its salt: the constant is given.
  g.Asuntos.Dar(acida ? Asunto(magnitud::kKa, Sustancia("CH_3COOH"))
                      : Asunto(magnitud::kKb, Sustancia("NH_3")));
  // The solutions it makes up, of known concentration: a standardisation
  // whose answer is one of them would give it away.
  DeclararLeyendo(&comun::DarConcentraciones, g.Enunciado, g.Asuntos);
}

}  // namespace eab
