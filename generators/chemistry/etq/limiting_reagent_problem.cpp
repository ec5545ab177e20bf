// Type 3 of ANEU_QUIM_ETQ: amounts of both reactants, one of them in
// excess; which one limits the reaction, and what mass of a product forms.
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

// A reaction of form v: one that goes to completion, so that all of the
// limiting reagent reacts; two reactants, the first a gas not in solution
// (form 2), one in solution (forms 3 and 4), both in solution (form 4),
// and a product worth asking for.
bool FilaConDosReactivos(const ReaccionEtq& r, int v) {
  bool hallada = VaHastaElFinal(r.Fila) && r.NumReactivos == 2;
  if (v == 2) hallada = hallada && r.HayGasReactivo && !r.HayReactivoAcuoso;
  if (v >= 3) hallada = hallada && r.HayReactivoAcuoso;
  if (v == 4) hallada = hallada && r.Estado[1] == "ac" && r.Estado[2] == "ac";
  // Hydrogen burning gives only water: there is no product to ask for.
  return hallada && (ProductoRecogido(r, 3) || ProductoRecogido(r, 4));
}

}  // namespace

void ProblemaReactivoLimitante() {
  if (RamaCatalogo("080")) return;
  ParametrosGenerador& g = Generador();

  int v = Forma(4);
  if (RndMayorQue(0.8)) v = rt::CLng(Aleatorio(1, 4, 1, 1));

  const ReaccionEtq r = SortearReaccion(FilaConDosReactivos, v);
  if (r.Fila == 0) return FallaSorteo("ProblemaReactivoLimitante");

  Cantidades q = SortearCondiciones(r, 0.6, 0.6);
  q.cm[1] = Aleatorio(3, 50, 5, 1) / 10;
  q.cm[2] = Aleatorio(3, 50, 5, 1) / 10;
  q.m[1] = Aleatorio(8, 60, 1, 1);
  if (RndMayorQue(0.8)) q.m[1] = Aleatorio(60, 500, 5, 1);
  q.n[1] = q.m[1] / r.MasaMolar[1];
  if (v == 2) {
    q.V[1] = Aleatorio(20, 2000, 1, 1) / 10;
    q.n[1] = q.P * q.V[1] / kR / (q.T + kCeroCelsius);
  }
  Completar(r, q, q.n[1] / std::fabs(r.Coef[1]), false);
  const int limitante = static_cast<int>(rt::RoundHalfEven(Aleatorio(1, 2, 1, 1)));
  const int otro = 3 - limitante;
  q.n[otro] = Aleatorio(125, 200, 1, 1) * q.n[otro] / 100;
  Derivar(r, q);

  ProductosPedidos k;
  for (int intento = 0; intento < kMaxIntentos && k.k1 == 0; ++intento) {
    const int j = static_cast<int>(rt::RoundHalfEven(Aleatorio(3, 4, 1, 1)));
    if (r.Coef[j] > 0) k.k1 = j;
  }
  if (k.k1 == 0) return FallaSorteo("ProblemaReactivoLimitante");
  // Not the water of a neutralisation or of a burning, which nobody
  // collects: the salt or the carbon dioxide beside it.
  if (!ProductoRecogido(r, k.k1)) k.k1 = 7 - k.k1;

  // The product forms from the limiting reactant's quantity as printed, and
  // carries the three figures every datum is given with.
  const Magnitud dada = v == 4 || (v >= 2 && limitante == 1)
                            ? (v == 2 ? Magnitud::VolumenGas : Magnitud::VolumenDisolucion)
                            : Magnitud::Masa;
  const double extension = ExtensionImpresa(r, q, limitante, dada);
  for (int j = 3; j <= 4; ++j) {
    if (r.Coef[j] > 0) q.n[j] = extension * r.Coef[j];
  }
  Derivar(r, q);

  static const char* const kClaves[4] = {"ETQ_ecu_Masa_NN2_Masa_NN1", "ETQ_ecu_Masa_NN2_VGasTP_NN1",
                                         "ETQ_ecu_Masa_NN2_VDis_NN1",
                                         "ETQ_ecu_VolDisNN2_VolDisNN1"};
  g.Enunciado = T(kClaves[v - 1]) + "&LF";
  g.Enunciado += T("DCH_Determinar") + ":" + " &+Ba)&-B& " + T("Hallar_ReacLimit") + ". &+Bb)&-B& " +
                 T("Hallar_Masa_IDPROD") + ".&LF";
  g.Solucion = "&SP=10:&+Ba)&-B " + r.Formula[limitante] + "&, " + r.Nombre[limitante] + "&,     " +
               "&+Bb)&-B " + TextoRespuesta(q.m[k.k1], Magnitud::Masa, kCifrasDato) + ".&LF";
  g.Enunciado = RellenarCantidades(g.Enunciado, r, q, EcuacionConCondiciones(r, r.Ecuacion), k);
  g.Enunciado += LineaMasas(r, g.Enunciado, g.Solucion);

  AnotarSorteo({r.Fila, v, false, false, k.k1, 0, limitante});
}

}  // namespace etq
