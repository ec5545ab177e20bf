// Types 1 and 6 of ANEU_QUIM_ETQ: one quantity of a reactant is given (a
// mass, pure or in an impure sample, an amount, a gas volume or the volume
// of a solution), or the mass of a product to obtain, and two quantities of
// the other species are asked for.
#include <algorithm>
#include <cmath>
#include <utility>

#include "core/generator_params.h"
#include "core/modules/generator_services.h"
#include "generators/chemistry/etq/etq_module.h"
#include "generators/chemistry/etq/etq_text.h"
#include "generators/chemistry/etq/reaction_table.h"
#include "generators/chemistry/etq/stoichiometry_pieces.h"
#include "platform/runtime.h"

namespace etq {
namespace {

SorteoEtq sorteo;

bool FilaValida(const ReaccionEtq& r, int v) {
  // The quantities asked follow from all of the given one reacting.
  if (!VaHastaElFinal(r.Fila)) return false;
  if ((v == 2 || v == 5 || v == 8 || v == 11) && !r.HayGasProducto) return false;
  if (v >= 7 && v <= 9 && !r.HayGasReactivo) return false;
  if ((v == 7 || v == 8) && r.HayReactivoAcuoso) return false;
  if ((v == 3 || v == 6 || v >= 9) && !r.HayReactivoAcuoso) return false;
  if ((v == 3 || v == 6 || v == 9 || v == 12) && r.NumReactivos != 2) return false;
  // Hydrogen burning gives only water: there is no product to ask for.
  if (!ProductoRecogido(r, 3) && !ProductoRecogido(r, 4)) return false;
  if (v == 12 && (r.Estado[1] != "ac" || r.Estado[2] != "ac")) return false;
  return true;
}

}  // namespace

const SorteoEtq& UltimoSorteo() {
  return sorteo;
}

void AnotarSorteo(const SorteoEtq& s) {
  sorteo = s;
}

void ProblemaEstequiometria(bool soloBasico) {
  if (RamaCatalogo(soloBasico ? "015" : "020")) return;
  ParametrosGenerador& g = Generador();

  int v = Forma(12);
  if (RndMayorQue(0.8)) v = rt::CLng(Aleatorio(1, 12, 1, 1));
  if (soloBasico) {
    v = 1;
    if (RndMayorQue(0.5)) v = 4;
  }
  bool inversa = (v == 1 || v == 4 || v == 7 || v == 10) && RndMayorQue(0.4);

  const ReaccionEtq r = SortearReaccion(FilaValida, v);
  if (r.Fila == 0) return FallaSorteo("ProblemaEstequiometria");
  const std::string ecuacion = EcuacionMostrada(r);

  Cantidades q = SortearCondiciones(r, 0.6, 0.6);
  q.cm[1] = Aleatorio(3, 50, 5, 1) / 10;
  q.cm[2] = Aleatorio(3, 50, 5, 1) / 10;
  q.Pureza = Aleatorio(55, 95, 1, 1);
  if (RndMayorQue(0.4)) q.Pureza = 100;
  // Only a solid or a liquid is weighed out as an impure sample, never a
  // gas; a reagent sold as a solution is one of its commercial strengths.
  const int pesado = v == 3 && !inversa ? 2 : 1;
  if (r.Estado[pesado] == "g") q.Pureza = 100;
  q.Pureza = PurezaDeLaMuestra(r, pesado, q.Pureza, 55, 95);
  q.m[1] = Aleatorio(8, 60, 1, 1) * q.Pureza / 100;
  if (RndMayorQue(0.8)) q.m[1] = Aleatorio(60, 500, 5, 1) * q.Pureza / 100;
  q.n[1] = q.m[1] / r.MasaMolar[1];
  if (v >= 4 && v <= 6) q.n[1] = Aleatorio(2, 90, 1, 1) / 10;
  if (v >= 7 && v <= 9) {
    q.V[1] = Aleatorio(20, 2000, 1, 1) / 10;
    q.n[1] = q.P * q.V[1] / kR / (q.T + kCeroCelsius);
  }
  Completar(r, q, q.n[1] / std::fabs(r.Coef[1]), false);

  ProductosPedidos k = SortearProductos(r, 2);
  if (k.k1 == 0) return FallaSorteo("ProblemaEstequiometria");
  // The water of a neutralisation or of a burning is neither obtained nor
  // asked for: the salt or the carbon dioxide is the one product asked
  // about, and part b asks the amount of the second reactant that reacts,
  // as for a reaction of one product.
  if (!ProductoRecogido(r, k.k1)) k.k1 = k.k2;
  if (!ProductoRecogido(r, k.k2)) k.k2 = k.k1;
  // A reaction is run to obtain a product that is worth it: not water, nor
  // the carbon dioxide a fuel burns to. The other product is aimed at
  // instead, or, where there is none, the quantities are asked from the
  // reactant. (No draw depends on it: these forms weigh out the first
  // reactant either way.)
  if (inversa && r.Formula[k.k2] == "H_2O") {
    if (k.k1 != k.k2 && r.Formula[k.k1] != "CO_2") {
      std::swap(k.k1, k.k2);
    } else {
      inversa = false;
    }
  }
  if (inversa && r.Formula[k.k2] == "CO_2") inversa = false;

  // The answers follow from the given quantity as the sheet prints it.
  int dado = 1;
  Magnitud magnitud = Magnitud::Masa;
  if (inversa) {
    dado = k.k2;
  } else {
    dado = (v == 3 || v == 6 || v == 9 || v == 12) ? 2 : 1;
    const int grupo = (v - 1) / 3;
    magnitud = grupo == 0   ? Magnitud::Masa
               : grupo == 1 ? Magnitud::Moles
               : grupo == 2 ? Magnitud::VolumenGas
                            : Magnitud::VolumenDisolucion;
  }
  Completar(r, q, ExtensionImpresa(r, q, dado, magnitud), false);

  // The answers carry three figures, as the data do, or two where they use
  // a purity given in whole per cent.
  const bool pura = q.Pureza == 100;
  const int cifrasMuestra =
      pura ? kCifrasDato : std::min(kCifrasDato, CifrasDe(TextoPureza(r, pesado, q.Pureza)));
  const bool dadoImpuro = !inversa && magnitud == Magnitud::Masa && dado == pesado;
  const int cifras = dadoImpuro ? cifrasMuestra : kCifrasDato;
  auto respuesta = [&](double x, Magnitud m, int c = 0) {
    return TextoRespuesta(x, m, c > 0 ? c : cifras);
  };

  // When the product asked for twice is one and the same (a reaction with
  // one product), part b asks for the amount of the second reactant that
  // reacts instead of the amount of that product again.
  const bool unProducto = k.k1 == k.k2;
  std::string clave, preguntaA, preguntaB = unProducto ? "Hallar_Mol_NN2" : "Hallar_Mol_IDPROD";
  std::string solA,
      solB = respuesta(unProducto ? q.n[2] : q.n[k.k1], Magnitud::Moles) + ".&LF";
  const bool disolucion = DisolucionComercial(r, pesado);
  const char* obtenerImpuro =
      disolucion ? "ETQ_ObtMasaIDRPOD2_ecu_NN1_sol" : "ETQ_ObtMasaIDRPOD2_ecu_NN1_imp";
  if (inversa) {
    switch (v) {
      case 1:
        clave = pura ? "ETQ_ObtMasaIDRPOD2_ecu_NN1" : obtenerImpuro;
        preguntaA = pura         ? "Hallar_Masa_NN1_puro"
                    : disolucion ? "Hallar_Masa_NN1_sol"
                                 : "Hallar_Masa_NN1_impuro";
        solA = respuesta(q.m[1] / q.Pureza * 100, Magnitud::Masa, cifrasMuestra) + "&,    ";
        break;
      case 4:
        // An amount in moles asked: the sample's purity, or the strength
        // of the solution, would be a datum no question uses.
        clave = "ETQ_ObtMasaIDRPOD2_ecu_NN1";
        preguntaA = "Hallar_Mol_NN1";
        solA = respuesta(q.n[1], Magnitud::Moles) + "&,    ";
        break;
      case 7:
        clave = "ETQ_ObtMasaIDRPOD2_ecu_NN1_gas";
        preguntaA = "Hallar_Vol_NN1_TP";
        solA = respuesta(q.V[1], Magnitud::VolumenGas) + "&,    ";
        break;
      default:
        clave = "ETQ_ObtMasaIDRPOD2_ecu_NN1_dis";
        preguntaA = "Hallar_VolDis_NN1";
        solA = respuesta(q.Vd[1], Magnitud::VolumenDisolucion) + "&,    ";
        break;
    }
  } else {
    static const char* const kClaves[12] = {
        "ETQ_ecu_Masa%_NN1",    "ETQ_ecu_Masa%_NN1",    "ETQ_ecu_Masa%_NN2",
        "ETQ_ecu_Moles_NN1",    "ETQ_ecu_Moles_NN1",    "ETQ_ecu_Moles_NN2",
        "ETQ_ecu_VolGASTP_NN1", "ETQ_ecu_VolGASTP_NN1", "ETQ_ecu_VolGASTP_NN2",
        "ETQ_ecu_VolDis_NN1",   "ETQ_ecu_VolDis_NN1",   "ETQ_ecu_VolDis_NN2"};
    clave = rt::Replace(kClaves[v - 1], "%", pura ? "Pur" : disolucion ? "Sol" : "Imp");
    switch (v % 3) {
      case 1:  // group A
        preguntaA = "Hallar_Masa_IDPROD2";
        solA = respuesta(q.m[k.k2], Magnitud::Masa) + "&,    ";
        break;
      case 2:  // group B
        preguntaA = "Hallar_Vol_IDPROD_TP";
        solA = respuesta(q.V[k.k1], Magnitud::VolumenGas) + "&,    ";
        // With one product, part b keeps the amount of the second reactant.
        if (!unProducto) {
          preguntaB = "Hallar_Masa_IDPROD2";
          solB = respuesta(q.m[k.k2], Magnitud::Masa) + ".&LF";
        }
        break;
      default:  // group C
        preguntaA = "Hallar_VolDis_NN1";
        solA = respuesta(q.Vd[1], Magnitud::VolumenDisolucion) + "&,    ";
        preguntaB = "Hallar_Masa_IDPROD";
        solB = respuesta(q.m[k.k1], Magnitud::Masa) + ".&LF";
        break;
    }
  }

  g.Enunciado = T(clave) + "&LF";
  g.Enunciado += T("DCH") + ":&LF";
  g.Enunciado += "&SP=5:&+Ba)&-B " + T(preguntaA) + ".&LF";
  g.Enunciado += "&SP=5:&+Bb)&-B " + T(preguntaB) + ".&LF";
  g.Solucion = "&SP=10:&+Ba)&-B " + solA + "&+Bb)&-B " + solB;
  g.Enunciado = RellenarCantidades(g.Enunciado, r, q, ecuacion, k, pesado);
  g.Enunciado += LineaMasas(r, g.Enunciado, g.Solucion);

  AnotarSorteo({r.Fila, v, inversa, false, k.k1, k.k2, 0});
}

}  // namespace etq
