#include "core/modules/catalogue.h"

#include "core/modules/catalogue_record.h"
#include "core/modules/module_registry.h"
#include "platform/runtime.h"

EstadoCatalogo& Catalogo() {
  static EstadoCatalogo state;
  return state;
}

namespace {

// Adds the records of one catalogue answer (the tag up to its first ":",
// then the records). The record count is the answer's length over 400,
// rounded halves to even, so a last record may be short.
void AnadirRespuestaCatalogo(const std::string& respuesta, EstadoCatalogo& c) {
  const long dosPuntos = rt::InStr(respuesta, ":");
  const std::string etiqueta = rt::Left(respuesta, dosPuntos);
  std::string resto = rt::Mid(respuesta, dosPuntos + 1);
  const int32_t registros = rt::CLng(static_cast<double>(resto.size()) / kLongitudRegistro);
  for (int32_t k = 0; k < registros; ++k) {
    ++c.N_BUILT_CODE;
    const auto indice = static_cast<size_t>(c.N_BUILT_CODE);
    if (indice >= c.BUILT_CODE.size()) c.BUILT_CODE.resize(indice + 64);
    c.BUILT_CODE[indice] = etiqueta + rt::Left(resto, kLongitudRegistro);
    resto = rt::Mid(resto, kLongitudRegistro + 1);
  }
}

}  // namespace

void RecopilarCatalogo() {
  EstadoCatalogo& c = Catalogo();
  c.N_BUILT_CODE = 0;
  for (const ModuloRegistrado& modulo : ModulosTema()) {
    if (!modulo.Despachador) continue;
    std::string respuesta;
    try {
      std::string enunciado, solucion;
      respuesta = modulo.Despachador("", enunciado, solucion, true);
    } catch (...) {
      continue;  // this module describes nothing; the others still do
    }
    AnadirRespuestaCatalogo(respuesta, c);
  }
}
