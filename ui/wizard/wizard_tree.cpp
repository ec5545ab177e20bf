/*
 * Builds the wizard's topic-tree rows from the catalogue and reads a total and a proposed title
 * back from them. EntradasAsignatura picks and sorts one subject's entries, ConstruirArbol lays
 * them into rows 1 to NumItemsArbol of the shared EstadoArbol, and RECUENTA and GetDefaultTitle
 * walk those same rows later, so they see the last build plus whatever selection was made on it
 * since. Record fields are read by 1-based character positions through the rt helpers.
 */
#include "ui/wizard/wizard_tree.h"

#include <algorithm>

#include "platform/cp1252.h"
#include "platform/runtime.h"

namespace {

// A whole number read from the start of a field, as a 16-bit count.
int16_t Numero16(std::string_view campo) {
  // Rounds half to even before narrowing, so 2.5 gives 2 and 3.5 gives 4; values beyond the 16-bit
  // range are pinned to its ends instead of wrapping.
  const double v = rt::RoundHalfEven(rt::Val(campo));
  return static_cast<int16_t>(std::clamp(v, -32768.0, 32767.0));
}

ItemArbol FilaTema(const std::string& nombre) {
  ItemArbol f;
  f.Clase = kClaseTema;
  f.Nombre = nombre;
  f.Nivel = 1;
  f.Carpeta = true;
  f.Expandido = false;  // topics start closed
  return f;
}

}  // namespace

std::vector<std::string> EntradasAsignatura(const EstadoCatalogo& catalogo,
                                            const std::string& asignatura) {
  const std::string buscada = cp1252::ToUpper(asignatura);
  std::vector<std::string> lista;
  for (int32_t i = 1; i <= catalogo.N_BUILT_CODE; ++i) {
    const std::string& s = catalogo.BUILT_CODE[static_cast<size_t>(i)];
    // Each built entry is "module:record"; InStr gives a 1-based position and 0 when there is no
    // colon, and such entries are skipped. For "M1:abc" the colon is at 5, the module is "M1" and
    // the record "abc".
    const long dosPuntos = rt::InStr(s, ":");
    if (dosPuntos == 0) continue;
    const std::string modulo = rt::Left(s, dosPuntos - 1);
    const std::string registro = rt::Mid(s, dosPuntos + 1);
    // The subject field is the record's characters 7 to 71.
    if (cp1252::ToUpper(rt::Trim(rt::Mid(registro, 7, 65))) == buscada)
      lista.push_back(registro + modulo);
  }
  // Stable, so entries equal without regard to case keep their catalogue order.
  std::stable_sort(lista.begin(), lista.end(), [](const std::string& a, const std::string& b) {
    return cp1252::ToUpper(a) < cp1252::ToUpper(b);
  });
  return lista;
}

ResultadoArbol ConstruirArbol(const std::vector<std::string>& lista, const std::string& asignatura,
                              const TiposMarcados& tipos, EstadoArbol& arbol) {
  ResultadoArbol resultado;
  ItemArbol& raiz = arbol.Item(1);
  // The root is cleared to a fresh row each build; n counts the rows filled so far, with the root
  // as row 1.
  raiz = ItemArbol{};
  raiz.Clase = kClaseAsignatura;
  raiz.Nombre = asignatura;
  raiz.Nivel = 0;
  raiz.Carpeta = true;
  raiz.Expandido = true;

  int n = 1;
  for (size_t p = 0; p < lista.size(); ++p) {
    const std::string& e = lista[p];
    // Characters 72 to 231 hold the topic name in their first 80 and the type title in their last
    // 80; the kind is the single character at 232.
    const std::string a = rt::Mid(e, 72, 160);  // topic name and type title
    const int k = static_cast<int>(rt::Val(rt::Mid(e, 232, 1)));
    if (k == kClaseTema) {
      const std::string tema = rt::Trim(rt::Left(a, 80));
      const ItemArbol& ultima = arbol.Item(n);
      // Only the row just before is compared, so a repeated header gives no new row only when it
      // follows its topic directly, as the sorted list puts it. This check comes before the
      // capacity check, so a repeat is never counted as left out.
      if (ultima.Clase == kClaseTema && ultima.Nombre == tema) continue;
      if (n >= kMaxItemsArbol) {
        ++resultado.FilasSinSitio;
        continue;
      }
      arbol.Item(++n) = FilaTema(tema);
      continue;
    }
    if (k < kClaseCuestion || k > kClaseTeoria) {
      ++resultado.ClasesDesconocidas;
      continue;
    }
    // Unticked kinds are dropped without being counted in the result; a topic whose types are all
    // unticked still gets its row.
    if (!tipos[static_cast<size_t>(k)]) continue;
    if (n >= kMaxItemsArbol) {
      ++resultado.FilasSinSitio;
      continue;
    }
    ItemArbol f;
    f.Clase = static_cast<int16_t>(k);
    f.Nombre = rt::Trim(rt::Right(a, 80));
    f.Descripcion = rt::Trim(rt::Mid(e, 239, 160));
    f.Nivel = 2;
    // The 0-based position in `lista`.
    f.IndiceLista = static_cast<int16_t>(std::min<size_t>(p, 32767));
    f.NumTipo = Numero16(rt::Mid(e, 233, 3));
    f.MaxApartados = Numero16(rt::Mid(e, 236, 3));
    // From 401 on is the module name appended by EntradasAsignatura.
    f.Modulo = rt::PadRight(rt::Mid(e, 401), 80);
    arbol.Item(++n) = f;
  }
  arbol.NumItemsArbol = static_cast<int16_t>(n);
  return resultado;
}

int32_t RECUENTA(const EstadoArbol& arbol) {
  int32_t total = 0;
  for (int r = 1; r <= arbol.NumItemsArbol; ++r) {
    const ItemArbol& f = arbol.Arbol[static_cast<size_t>(r)];
    if (f.Seleccionado) total += f.Cantidad;
  }
  return total;
}

std::string GetDefaultTitle(const EstadoArbol& arbol, const NombresTipo& nombres) {
  // The kind is decided by the last chosen rows in tree order: questions alone give Q, exercises
  // alone E, questions with exercises P; a problem sets P and a theory row sets "Theory", but a
  // question or exercise after it turns the result back to P. Rows Q then T give "Theory"; T then
  // Q give P.
  const auto elegido = [](const ItemArbol& f) { return f.Clase <= kClaseTeoria && f.Seleccionado; };
  const int n = arbol.NumItemsArbol;
  std::string tipo;
  for (int r = 1; r <= n; ++r) {
    const ItemArbol& f = arbol.Arbol[static_cast<size_t>(r)];
    if (!elegido(f)) continue;
    switch (f.Clase) {
      case kClaseCuestion:
        if (!tipo.empty() && tipo != nombres.Q) tipo = nombres.P;
        if (tipo.empty()) tipo = nombres.Q;
        break;
      case kClaseEjercicio:
        if (!tipo.empty() && tipo != nombres.E) tipo = nombres.P;
        if (tipo.empty()) tipo = nombres.E;
        break;
      case kClaseProblema:
        tipo = nombres.P;
        break;
      case kClaseTeoria:
        tipo = "Theory";
        break;
      default:
        break;
    }
  }
  std::string tema;
  // For each chosen row the nearest topic row above names its topic; rows with no topic above are
  // ignored. A second, different topic ends the walk with the subject's name from row 1.
  for (int r = 1; r <= n; ++r) {
    if (!elegido(arbol.Arbol[static_cast<size_t>(r)])) continue;
    int t = r - 1;
    while (t >= 1 && arbol.Arbol[static_cast<size_t>(t)].Clase != kClaseTema) --t;
    if (t < 1) continue;
    const std::string& nombre = arbol.Arbol[static_cast<size_t>(t)].Nombre;
    if (!tema.empty() && nombre != tema) return tipo + " of " + arbol.Arbol[1].Nombre;
    tema = nombre;
  }
  // With nothing chosen both parts are empty and the result is just " of ".
  return tipo + " of " + tema;
}
