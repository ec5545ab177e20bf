// Type 2 of ANEU_QUIM_ETQ: a reaction that runs with a yield below 100 %,
// from a sample that may be impure. The yield is given and the products
// obtained are asked for, or a product obtained is given and the yield is
// asked for.
#include <algorithm>
#include <cmath>

#include "core/generator_params.h"
#include "core/modules/generator_services.h"
#include "generators/chemistry/etq/etq_module.h"
#include "generators/chemistry/etq/etq_text.h"
#include "generators/chemistry/etq/reaction_table.h"
#include "generators/chemistry/etq/stoichiometry_pieces.h"
#include "platform/runtime.h"

namespace etq {

namespace {

// A reaction of form v: one with a yield, a gas product where a volume is
// asked or given, a gaseous reactant and none in solution where a volume
// of it is given.
bool FilaConRendimiento(const ReaccionEtq& r, int v) {
  const bool volumen = v == 2 || v == 5 || v == 8;
  return AdmiteRendimiento(r.Fila) && (!volumen || r.HayGasProducto) &&
         (v < 7 || (r.HayGasReactivo && !r.HayReactivoAcuoso));
}

}  // namespace

void ProblemaPurezaRendimiento() {
  if (RamaCatalogo("060")) return;
  ParametrosGenerador& g = Generador();

  int v = Forma(8);
  if (RndMayorQue(0.8)) v = rt::CLng(Aleatorio(1, 8, 1, 1));
  if (v == 3 || v == 6) {
    v = rt::CLng(Aleatorio(1, 8, 1, 1));
    if (v == 3 || v == 6) v = rt::CLng(Aleatorio(1, 2, 1, 1));
  }
  const bool preguntado = RndMayorQue(0.5);
  const bool volumen = v == 2 || v == 5 || v == 8;

  const ReaccionEtq r = SortearReaccion(FilaConRendimiento, v);
  if (r.Fila == 0) return FallaSorteo("ProblemaPurezaRendimiento");
  const std::string ecuacion = EcuacionMostrada(r);

  Cantidades q = SortearCondiciones(r, 0.5, 0.5);
  q.Pureza = Aleatorio(55, 90, 1, 1);
  if (RndMayorQue(0.2)) q.Pureza = 100;
  if (r.Estado[1] == "g") q.Pureza = 100;  // a gas is not weighed out as an impure sample
  q.Pureza = PurezaDeLaMuestra(r, 1, q.Pureza, 55, 90);
  q.Rendimiento = RendimientoDeFila(r.Fila, Aleatorio(30, 85, 1, 1));
  q.m[1] = Aleatorio(8, 60, 1, 1) * q.Pureza / 100;
  if (RndMayorQue(0.8)) q.m[1] = Aleatorio(60, 500, 5, 1) * q.Pureza / 100;
  q.n[1] = q.m[1] / r.MasaMolar[1];
  if (v == 4 || v == 5) q.n[1] = Aleatorio(2, 90, 1, 1) / 10;
  if (v == 7 || v == 8) {
    q.V[1] = Aleatorio(20, 2000, 1, 1) / 10;
    q.n[1] = q.P * q.V[1] / kR / (q.T + kCeroCelsius);
  }
  Completar(r, q, q.n[1] / std::fabs(r.Coef[1]), true);

  const ProductosPedidos k = SortearProductos(r, 2);
  if (k.k1 == 0) return FallaSorteo("ProblemaPurezaRendimiento");

  // The answers follow from the data as printed: the reactant's quantity,
  // and, when the yield is asked for, the product obtained.
  const Magnitud dada = v <= 2 ? Magnitud::Masa : v <= 5 ? Magnitud::Moles : Magnitud::VolumenGas;
  const double teorica = ExtensionImpresa(r, q, 1, dada);
  Completar(r, q, teorica, true);
  double rendimiento = q.Rendimiento;
  if (preguntado) {
    const double obtenida = volumen ? ExtensionImpresa(r, q, k.k1, Magnitud::VolumenGas)
                                    : ExtensionImpresa(r, q, k.k2, Magnitud::Masa);
    for (int j = 3; j <= 4; ++j) {
      if (r.Coef[j] > 0) q.n[j] = obtenida * r.Coef[j];
    }
    Derivar(r, q);
    rendimiento = 100 * obtenida / teorica;
  }

  const char* muestra = q.Pureza == 100             ? "ETQ_ecu_MasaPur_NN1"
                        : DisolucionComercial(r, 1) ? "ETQ_ecu_MasaSol_NN1"
                                                    : "ETQ_ecu_MasaImp_NN1";
  const char* clave = v <= 2 ? muestra : v <= 5 ? "ETQ_ecu_Moles_NN1" : "ETQ_ecu_VolGASTP_NN1";
  // The answers carry the figures of the data they use: three for every
  // quantity, two for a purity or a yield given in whole per cent.
  const int cifrasMuestra = v <= 2 && q.Pureza != 100
                                ? std::min(kCifrasDato, CifrasDe(TextoPureza(r, 1, q.Pureza)))
                                : kCifrasDato;
  const int cifrasRendimiento = CifrasDe(FormatoNumero(q.Rendimiento));
  // A reaction with one product (ammonia's synthesis) is asked about it
  // once: its volume, mass or amount in moles beside another would ask one
  // thing twice, or ask for the product the statement gives.
  const bool dosPreguntas = k.k2 != k.k1;
  std::string segunda, preguntaA, preguntaB, solA, solB;
  if (!preguntado) {
    const int cifras = std::min(cifrasMuestra, cifrasRendimiento);
    segunda = "ETQ_Rendim_es";
    preguntaA = volumen ? "Hallar_Vol_IDPROD_TP" : "Hallar_Masa_IDPROD2";
    solA = volumen ? TextoRespuesta(q.V[k.k1], Magnitud::VolumenGas, cifras)
                   : TextoRespuesta(q.m[k.k2], Magnitud::Masa, cifras);
    if (dosPreguntas) {
      preguntaB = volumen ? "Hallar_Masa_IDPROD2" : "Hallar_Mol_IDPROD";
      solB = volumen ? TextoRespuesta(q.m[k.k2], Magnitud::Masa, cifras)
                     : TextoRespuesta(q.n[k.k1], Magnitud::Moles, cifras);
    }
  } else {
    // The yield from the product obtained as printed; the other product
    // from the same.
    segunda = volumen ? "VolTP_IDPROD_es" : "Masa_IDPROD2_es";
    preguntaA = "Hallar_rendim_reac";
    solA = FormatoDato(rendimiento, cifrasMuestra) + "_ %";
    if (dosPreguntas) {
      // The other product: the salt beside the hydrogen whose volume is
      // given, or the hydrogen beside the salt whose mass is.
      preguntaB = volumen ? "Hallar_Masa_IDPROD2" : "Hallar_Masa_IDPROD";
      solB = TextoRespuesta(q.m[volumen ? k.k2 : k.k1], Magnitud::Masa, kCifrasDato);
    }
  }

  g.Enunciado = T(clave) + "&LF";
  g.Enunciado += T(segunda) + ". ";
  if (preguntaB.empty()) {
    // One question is asked as a sentence, with no letter.
    g.Enunciado += T("DCH") + " " + T(preguntaA) + ".&LF";
    g.Solucion = "&SP=10:" + solA + ".&LF";
  } else {
    g.Enunciado += T("DCH") + ":&LF";
    g.Enunciado += "&SP=5:&+Ba)&-B " + T(preguntaA) + ".&LF";
    g.Enunciado += "&SP=5:&+Bb)&-B " + T(preguntaB) + ".&LF";
    g.Solucion = "&SP=10:&+Ba)&-B " + solA + (volumen ? "&,      " : "&,     ") + "&+Bb)&-B " +
                 solB + ".&LF";
  }
  g.Enunciado = RellenarCantidades(g.Enunciado, r, q, ecuacion, k);
  g.Enunciado += LineaMasas(r, g.Enunciado, g.Solucion);

  AnotarSorteo({r.Fila, v, false, preguntado, k.k1, k.k2, 0});
}

}  // namespace etq
