#include "generators/common/facts/net_ionic.h"

#include <map>

#include "generators/common/facts/compounds.h"
#include "generators/common/facts/formula.h"
#include "generators/common/facts/ions.h"
#include "generators/common/facts/memo.h"
#include "generators/common/facts/water.h"

namespace comun::quimica {
namespace {

// An ion in markup: "Fe^3^+", "K^+", "SO_4^2^-" (the digits of the body
// stay as they are: the key reads them either way).
std::string Ion(const std::string& cuerpo, int carga) {
  std::string s = cuerpo + "^";
  const int n = carga < 0 ? -carga : carga;
  if (n != 1) s += std::to_string(n) + "^";
  return s + (carga > 0 ? "+" : "-");
}

// A species that stands as written: a molecule as its plain formula, an
// ion in markup.
std::string Especie(const Formula& f) {
  const std::string texto = f.Texto();
  return f.carga == 0 ? texto : Ion(texto.substr(0, texto.find('^')), f.carga);
}

// Sulfuric and selenic acid give up their first proton wholly and stand as
// their ions in the ionic equations of the school texts.
bool AcidoFuerte(const Anion& a) {
  const std::string_view f = a.formula;
  return AnionDeAcidoFuerte(a) || f == "SO4" || f == "SeO4";
}

// The ions of one unit of the compound with their counts, or nothing when
// it stands as written.
std::optional<std::map<std::string, int>> Disociado(const Formula& f) {
  for (const LecturaIonica& l : LecturasIonicas(f)) {
    const Existencia e = ConsultarCompuesto(l.cation, l.estado, *l.anion).existencia;
    if (e != Existencia::Existe && e != Existencia::EnDisolucion) continue;
    // The first reading that exists is the compound's.
    const bool disuelto =
        l.cation == "H" ? AcidoFuerte(*l.anion)
                        : ComportamientoEnAgua(l.cation, l.estado, l.anion->formula, l.anion->carga)
                                  .solubilidad == Solubilidad::Soluble;
    if (!disuelto) return std::nullopt;
    std::map<std::string, int> iones;
    if (l.cation == "Hg" && l.estado == 1) {
      iones[Ion("Hg2", 2)] += l.cationes / 2;
    } else {
      iones[Ion(l.cation, l.estado)] += l.cationes;
    }
    iones[Ion(l.anion->formula, -l.anion->carga)] += l.aniones;
    return iones;
  }
  return std::nullopt;
}

std::optional<EcuacionIonica> Calcular(std::string_view ecuacion) {
  const std::optional<Ecuacion> ec = LeerEcuacion(ecuacion);
  if (!ec) return std::nullopt;
  // Each species with its count: reactants add, products take away.
  std::map<std::string, int> neto;
  auto sumar = [&](const std::vector<TerminoEcuacion>& lado, int signo) {
    for (const TerminoEcuacion& t : lado) {
      if (t.electron) continue;
      const std::optional<std::map<std::string, int>> iones =
          t.formula.carga == 0 ? Disociado(t.formula) : std::nullopt;
      if (!iones) {
        neto[Especie(t.formula)] += signo * t.coeficiente;
        continue;
      }
      for (const auto& [ion, n] : *iones) neto[ion] += signo * t.coeficiente * n;
    }
  };
  sumar(ec->reactivos, 1);
  sumar(ec->productos, -1);
  EcuacionIonica r;
  for (const auto& [especie, n] : neto) {
    if (n > 0) r.reactivos.push_back(especie);
    if (n < 0) r.productos.push_back(especie);
  }
  return r;
}

}  // namespace

std::optional<EcuacionIonica> EcuacionIonicaNeta(std::string_view ecuacion) {
  static Memoria<std::optional<EcuacionIonica>> memoria;
  return memoria.Obtener(ecuacion, [ecuacion] { return Calcular(ecuacion); });
}

}  // namespace comun::quimica
