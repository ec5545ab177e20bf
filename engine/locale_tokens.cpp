#include "engine/locale_tokens.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "engine/notation.h"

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

// The token that `resto` begins with, or nothing. No token is the start
// of another, so the first that matches is the one.
const Tokens::value_type* TokenAlPrincipio(const Tokens& tokens, std::string_view resto) {
  if (!resto.starts_with('&')) return nullptr;
  for (const auto& par : tokens) {
    if (resto.starts_with(par.first)) return &par;
  }
  return nullptr;
}

// One pass from left to right: a replacement is put in as it stands and
// never read again for tokens, so the result grows with the text, whatever
// the replacement texts hold. The tokens replaced go to `marcas` when given.
std::string Sustituir(const std::string& texto, const AjustesNotacion& n,
                      std::vector<MarcaSustituida>* marcas) {
  const size_t primero = texto.find('&');
  if (primero == std::string::npos) return texto;
  const Tokens tokens = TablaTokens(n);
  const std::string_view t = texto;
  std::string out(t.substr(0, primero));
  for (size_t i = primero; i < t.size();) {
    if (const auto* token = TokenAlPrincipio(tokens, t.substr(i))) {
      out += *token->second;
      if (marcas) marcas->push_back({i, token->first.size(), token->second->size()});
      i += token->first.size();
    } else {
      const size_t siguiente = std::min(t.find('&', i + 1), t.size());
      out.append(t, i, siguiente - i);
      i = siguiente;
    }
  }
  return out;
}

}  // namespace

std::string HTFC_SustituirMarcasIdioma(const std::string& texto, const AjustesNotacion& n) {
  return Sustituir(texto, n, nullptr);
}

std::string HTFC_SustituirMarcasIdioma(const std::string& texto,
                                       std::vector<MarcaSustituida>& marcas) {
  marcas.clear();
  return Sustituir(texto, Notacion(), &marcas);
}

size_t HTFC_LargoMarcaIdioma(std::string_view texto) {
  const Tokens tokens = TablaTokens(Notacion());
  const auto* token = TokenAlPrincipio(tokens, texto);
  return token ? token->first.size() : 0;
}

std::string HTFC_SustituirMarcasIdioma(const std::string& texto) {
  return HTFC_SustituirMarcasIdioma(texto, Notacion());
}

size_t HTFC_InicioSustituido(std::string_view texto, size_t sustituidos) {
  const Tokens tokens = TablaTokens(Notacion());
  size_t hecho = 0, i = 0;
  while (i < texto.size() && hecho < sustituidos) {
    if (const auto* token = TokenAlPrincipio(tokens, texto.substr(i))) {
      hecho += token->second->size();
      i += token->first.size();
    } else {
      ++hecho;
      ++i;
    }
  }
  return i;
}
