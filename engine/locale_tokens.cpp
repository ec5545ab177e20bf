#include "engine/locale_tokens.h"

#include <array>
#include <string_view>
#include <utility>

#include "engine/notation.h"
#include "platform/runtime.h"

namespace {

using Tokens = std::array<std::pair<std::string_view, const std::string*>, 13>;

Tokens TablaTokens(const AjustesNotacion& n) {
  return {{{"&.", &n.SeparadorDecimal},
           {"&,", &n.SeparadorLista},
           {"&\xB7", &n.SignoProducto},
           {"&:", &n.SignoDivision},
           {"&(", &n.IntervaloAbiertoIzq},
           {"&)", &n.IntervaloAbiertoDer},
           {"&FA", &n.SimboloFrecAbsoluta},
           {"&DT", &n.SimboloDesvTipica},
           {"&SM", &n.MonedaSimbolo},
           {"&NSM", &n.MonedaSingular},
           {"&NPM", &n.MonedaPlural},
           {"&sen", &n.TxtSin},
           {"&and", &n.TxtAnd}}};
}

}  // namespace

std::string HTFC_SustituirMarcasIdioma(const std::string& texto, const AjustesNotacion& n) {
  std::string out = texto;
  for (const auto& [token, replacement] : TablaTokens(n)) {
    if (out.find(token) != std::string::npos) out = rt::Replace(out, token, *replacement);
  }
  return out;
}

std::string HTFC_SustituirMarcasIdioma(const std::string& texto) {
  return HTFC_SustituirMarcasIdioma(texto, Notacion());
}

size_t HTFC_InicioSustituido(std::string_view texto, size_t sustituidos) {
  const Tokens tokens = TablaTokens(Notacion());
  size_t hecho = 0, i = 0;
  while (i < texto.size() && hecho < sustituidos) {
    bool token = false;
    if (texto[i] == '&') {
      for (const auto& [t, valor] : tokens) {
        if (texto.substr(i, t.size()) != t) continue;
        hecho += valor->size();
        i += t.size();
        token = true;
        break;
      }
    }
    if (!token) {
      ++hecho;
      ++i;
    }
  }
  return i;
}
