#include "engine/locale_tokens.h"

#include "engine/notation.h"
#include "platform/runtime.h"

std::string HTFC_SustituirMarcasIdioma(const std::string& texto, const AjustesNotacion& n) {
  const std::pair<const char*, const std::string*> tokens[] = {{"&.", &n.SeparadorDecimal},
                                                               {"&,", &n.SeparadorLista},
                                                               {"&·", &n.SignoProducto},
                                                               {"&:", &n.SignoDivision},
                                                               {"&(", &n.IntervaloAbiertoIzq},
                                                               {"&)", &n.IntervaloAbiertoDer},
                                                               {"&FA", &n.SimboloFrecAbsoluta},
                                                               {"&DT", &n.SimboloDesvTipica},
                                                               {"&SM", &n.MonedaSimbolo},
                                                               {"&NSM", &n.MonedaSingular},
                                                               {"&NPM", &n.MonedaPlural},
                                                               {"&sen", &n.TxtSin},
                                                               {"&and", &n.TxtAnd}};
  std::string out = texto;
  for (const auto& [token, replacement] : tokens) {
    if (out.find(token) != std::string::npos) out = rt::Replace(out, token, *replacement);
  }
  return out;
}

std::string HTFC_SustituirMarcasIdioma(const std::string& texto) {
  return HTFC_SustituirMarcasIdioma(texto, Notacion());
}
