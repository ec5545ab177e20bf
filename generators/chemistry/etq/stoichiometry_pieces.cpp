#include "generators/chemistry/etq/stoichiometry_pieces.h"

#include <cctype>
#include <cmath>
#include <optional>
#include <string_view>
#include <vector>

#include "core/generator_params.h"
#include "core/modules/generator_services.h"
#include "core/problem_subjects.h"
#include "generators/chemistry/etq/etq_text.h"
#include "generators/common/atomic_masses.h"
#include "generators/common/facts/facts.h"
#include "generators/common/gas_constant.h"
#include "generators/common/vapour_pressure.h"
#include "platform/runtime.h"

namespace etq {

Cantidades SortearCondiciones(const ReaccionEtq& r, double umbralP, double umbralT) {
  Cantidades q;
  // A gas is measured at the temperature of the laboratory: the draw over
  // 10 to 400 is brought to 15 to 35 °C.
  q.T = 15 + std::round((Aleatorio(10, 400, 1, 1) - 10) * 20 / 390);
  q.P = Aleatorio(5, 100, 1, 1) / 10;
  if (RndMayorQue(umbralP)) q.P = 1;
  if (RndMayorQue(umbralT)) q.T = 25;
  if (RndMayorQue(0.6)) {
    q.T = 0;
    q.P = 1;
  }
  // Every gas of the reaction is a gas where it is measured: where one
  // would condense at the drawn pressure (propane above about 6 atm at
  // room temperature, ammonia above about 7), it is measured at 1 atm.
  // Water, never measured as a gas, is left out.
  for (int j = 1; j <= 4; ++j) {
    if (r.Coef[j] != 0 && r.Estado[j] == "g" && r.Formula[j] != "H_2O" &&
        !comun::SigueGas(r.Formula[j], q.P, q.T))
      q.P = 1;
  }
  return q;
}

namespace {

// The dilute sulfuric acid that gives hydrogen with zinc and aluminium, in
// % by mass (1 to 2.5 mol/L); the concentrated acid gives SO2 with zinc
// and leaves aluminium passive.
constexpr double kDiluidoMinimo = 10, kDiluidoMaximo = 20;

bool DaHidrogenoConUnMetal(const ReaccionEtq& r) {
  bool metal = false, hidrogeno = false;
  for (int j = 1; j <= 4; ++j) {
    if (r.Coef[j] < 0 && r.Estado[j] == "s" && comun::quimica::EsMetal(r.Formula[j])) metal = true;
    if (r.Coef[j] > 0 && r.Formula[j] == "H_2") hidrogeno = true;
  }
  return metal && hidrogeno;
}

}  // namespace

bool DisolucionComercial(const ReaccionEtq& r, int slot) {
  return r.Estado[slot] == "ac" && comun::quimica::DisolucionComercialDe(r.Formula[slot]);
}

double PurezaDeLaMuestra(const ReaccionEtq& r, int slot, double pureza, double desde,
                         double hasta) {
  if (pureza == 100) return pureza;
  // A solid sold at a purity of its own (sodium hydroxide 97 to 99 %): as
  // far along its range, in whole per cent.
  if (const comun::quimica::SolidoComercial* s = comun::quimica::SolidoComercialDe(r.Formula[slot]))
    return std::round(s->minimo + (pureza - desde) / (hasta - desde) * (s->maximo - s->minimo));
  if (!DisolucionComercial(r, slot)) return pureza;
  const comun::quimica::DisolucionComercial* d =
      comun::quimica::DisolucionComercialDe(r.Formula[slot]);
  double minimo = d->minimo, maximo = d->maximo;
  if (DaHidrogenoConUnMetal(r) && comun::quimica::AcidoOxidante(r.Formula[slot], true)) {
    minimo = kDiluidoMinimo;
    maximo = kDiluidoMaximo;
  }
  const double x = minimo + (pureza - desde) / (hasta - desde) * (maximo - minimo);
  return std::round(x * 10) / 10;
}

std::string EcuacionConCondiciones(const ReaccionEtq& r, const std::string& ecuacion) {
  const std::string condiciones = CondicionesDeReaccion(r.Fila);
  return condiciones.empty() ? ecuacion : ecuacion + "    " + condiciones;
}

std::string EcuacionMostrada(const ReaccionEtq& r) {
  const std::string mostrada = RndMayorQue(0.4) ? r.Ecuacion : r.EcuacionSinAjustar;
  const std::string texto = EcuacionConCondiciones(r, mostrada);
  if (mostrada == r.Ecuacion) return texto;
  return texto + "    " + T("Ecua_No_Ajustada");
}

void Derivar(const ReaccionEtq& r, Cantidades& q) {
  for (int j = 1; j <= 4; ++j) {
    if (r.Coef[j] == 0) continue;
    q.m[j] = q.n[j] * r.MasaMolar[j];
    q.V[j] = q.n[j] * kR * (q.T + kCeroCelsius) / q.P;
    if (j <= 2 && q.cm[j] > 0) q.Vd[j] = q.n[j] / q.cm[j] * 1000;
  }
}

void Completar(const ReaccionEtq& r, Cantidades& q, double extension, bool conRendimiento) {
  for (int j = 1; j <= 4; ++j) {
    if (r.Coef[j] == 0) continue;
    q.n[j] = extension * std::fabs(r.Coef[j]);
    if (conRendimiento && r.Coef[j] > 0) q.n[j] = q.Rendimiento * q.n[j] / 100;
  }
  Derivar(r, q);
}

double ExtensionImpresa(const ReaccionEtq& r, const Cantidades& q, int slot, Magnitud magnitud,
                        bool conRendimiento) {
  const bool producto = r.Coef[slot] > 0;
  double n = 0;
  switch (magnitud) {
    case Magnitud::Masa:
      if (producto) {
        n = Impreso(q.m[slot]) / r.MasaMolar[slot];
      } else {
        n = Impreso(q.m[slot] / q.Pureza * 100) * q.Pureza / 100 / r.MasaMolar[slot];
      }
      break;
    case Magnitud::Moles:
      n = Impreso(q.n[slot]);
      break;
    case Magnitud::VolumenGas:
      n = q.P * Impreso(q.V[slot]) / kR / (q.T + kCeroCelsius);
      break;
    case Magnitud::VolumenDisolucion:
      n = Impreso(q.Vd[slot]) * q.cm[slot] / 1000;
      break;
  }
  double extension = n / std::fabs(r.Coef[slot]);
  if (producto && conRendimiento) extension = extension * 100 / q.Rendimiento;
  return extension;
}

ProductosPedidos SortearProductos(const ReaccionEtq& r, int desde) {
  ProductosPedidos k;
  auto sortear = [&](int excluido) {
    for (int intento = 0; intento < kMaxIntentos; ++intento) {
      const int j = static_cast<int>(rt::RoundHalfEven(Aleatorio(desde, 4, 1, 1)));
      if (r.Coef[j] > 0 && j != excluido) return j;
    }
    return 0;
  };
  const int primero = sortear(0);
  if (primero == 0) return k;
  k.k1 = primero;
  if (r.HayGasProducto) {
    for (int j = 2; j <= 4; ++j) {
      if (r.Coef[j] > 0 && r.Estado[j] == "g") {
        k.k1 = j;
        break;
      }
    }
  }
  k.k2 = k.k1;
  if (r.NumProductos > 1) {
    k.k2 = sortear(k.k1);
    if (k.k2 == 0) k.k1 = 0;
  }
  return k;
}

std::string TextoPureza(const ReaccionEtq& r, int slot, double pureza) {
  // A commercial solution's strength to a tenth of a per cent; a purity in
  // whole per cent.
  if (DisolucionComercial(r, slot)) return FormatoDato(pureza, pureza < 10 ? 2 : 3);
  return FormatoNumero(pureza);
}

std::string TextoTemperatura(double t) {
  return FormatoNumero(t) + "& °C";
}

std::string TextoPresion(double p) {
  return FC(p) + "& atm";
}

namespace {

// The reaction of an equation as a problem shows it: balanced or not, the
// conditions and remarks after it ("    (equation not balanced)") left out.
ClaveEntidad ReaccionMostrada(std::string_view ecuacion) {
  return Reaccion(ecuacion.substr(0, ecuacion.find("    ")));
}

}  // namespace

std::string RellenarCantidades(const std::string& texto, const ReaccionEtq& r, const Cantidades& q,
                               const std::string& ecuacion, const ProductosPedidos& k,
                               int pesado) {
  // About its reaction; a sheet spreads its problems round the table's
  // reactions, whatever forms the seeds draw most (ammonia's synthesis
  // suits every form of purity and yield).
  const ClaveEntidad reaccion = Derivada(&ReaccionMostrada, ecuacion);
  Generador().Asuntos.TratarDe(reaccion);
  Generador().Asuntos.Variar(reaccion);
  const std::string k1 = k.k1 > 0 ? r.Nombre[k.k1] : "";
  const std::string k2 = k.k2 > 0 ? r.Nombre[k.k2] : "";
  // A gas measured at a temperature and pressure is worked with R, given
  // after the first place the conditions stand.
  std::string t =
      RellenarMarcadores(comun::ConDatoR(texto, "%P%"), {
                                    {"%MASAIMP1%", TextoMasa(q.m[1] / q.Pureza * 100)},
                                    {"%MASAIMP2%", TextoMasa(q.m[2] / q.Pureza * 100)},
                                    {"%MOLES1%", TextoMoles(q.n[1])},
                                    {"%MOLES2%", TextoMoles(q.n[2])},
                                    {"%VOLGAS1%", TextoVolumen(q.V[1] * 1000)},
                                    {"%VOLGAS2%", TextoVolumen(q.V[2] * 1000)},
                                    {"%VOLDIS1%", TextoVolumen(q.Vd[1])},
                                    {"%VOLDIS2%", TextoVolumen(q.Vd[2])},
                                    {"%MOLAR1%", FC(q.cm[1]) + "& mol/L"},
                                    {"%MOLAR2%", FC(q.cm[2]) + "& mol/L"},
                                    {"%VOLID%", k.k1 > 0 ? TextoVolumen(q.V[k.k1] * 1000) : ""},
                                    {"%RIQUE%", TextoPureza(r, pesado, q.Pureza) + "_ %"},
                                    {"%ECUANOAJU%", ecuacion},
                                    {"%MASAID2%", k.k2 > 0 ? TextoMasa(q.m[k.k2]) : ""},
                                    {"%T%", TextoTemperatura(q.T)},
                                    {"%P%", TextoPresion(q.P)},
                                    {"%REN%", FormatoNumero(q.Rendimiento) + "_ %"},
                                    {"%CNN1%", r.NombreCantidad[1]},
                                    {"%CNN2%", r.NombreCantidad[2]},
                                    {"%NN1%", r.Nombre[1]},
                                    {"%deNN1%", PreposicionDe(r.Nombre[1], false)},
                                    {"%FNN1%", r.Formula[1]},
                                    {"%FNN2%", r.Formula[2]},
                                    {"%NN2%", r.Nombre[2]},
                                    {"%deNN2%", PreposicionDe(r.Nombre[2], false)},
                                    {"%IDPROD%", k1},
                                    {"%deIDPROD%", PreposicionDe(k1, false)},
                                    {"%IDPROD2%", k2},
                                    {"%deIDPROD2%", PreposicionDe(k2, false)},
                                });
  return rt::Replace(t, "?.", "?");
}

std::string LineaMasas(const ReaccionEtq& r, const std::string& enunciado,
                       const std::string& solucion) {
  auto conMasa = [](const std::string& t) {
    for (const char* unidad : {"& g", "& kg"}) {
      const std::string u = unidad;
      for (size_t i = t.find(u); i != std::string::npos; i = t.find(u, i + 1)) {
        const size_t fin = i + u.size();
        if (fin == t.size() || !(std::isalnum(static_cast<unsigned char>(t[fin])) || t[fin] == '/'))
          return true;
      }
    }
    return false;
  };
  // A scratch problem made to read a stored one prints the line where the
  // stored one does, whatever its form gives or asks: the masses are read
  // off the stored line, which a scratch problem of a form that gives and
  // asks volumes would otherwise leave unread.
  const std::optional<bool> mostrada = comun::LineaMasasMostrada();
  if (mostrada ? !*mostrada : !conMasa(enunciado) && !conMasa(solucion)) return "";
  std::vector<std::string_view> formulas;
  for (int j = 1; j <= 4; ++j)
    if (r.Coef[j] != 0) formulas.push_back(r.Formula[j]);
  return comun::LineaMasasAtomicas(formulas);
}

std::string TextoRespuesta(double x, Magnitud magnitud, int cifras) {
  switch (magnitud) {
    case Magnitud::Masa:
      return TextoMasa(x, cifras);
    case Magnitud::Moles:
      return TextoMoles(x, cifras);
    case Magnitud::VolumenGas:
      return TextoVolumen(x * 1000, cifras);
    default:
      return TextoVolumen(x, cifras);
  }
}

}  // namespace etq
