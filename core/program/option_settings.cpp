/*
 * Keeps one table row for every setting of the options window and answers two questions about it:
 * which row belongs to a setting, and whether a stored text is one the window could have written.
 * Definicion indexes the table by the setting's enumerator value, so the rows must stay in the
 * order of the Ajuste enumeration. TablaAjustes hands the whole table to callers that walk every
 * setting.
 */
#include "core/program/option_settings.h"

#include <algorithm>
#include <iterator>

namespace {

using T = TipoAjuste;
using std::string_view;

// The choices of the notation pages, as the window stores them.
constexpr string_view kDecimal[] = {".", ","};
constexpr string_view kLista[] = {",", ";"};
constexpr string_view kIntervalo[] = {"(", "]"};
constexpr string_view kDesvTipica[] = {"&sigma", "S"};
constexpr string_view kFrecAbsoluta[] = {"n", "f"};
constexpr string_view kCientifica[] = {"×10", "·10"};
constexpr string_view kProducto[] = {"×", "·"};
constexpr string_view kDivision[] = {":", "/", "÷"};
// The longest currency texts the boxes of the currency page take.
constexpr size_t kLargoSimbolo = 5;
constexpr size_t kLargoNombre = 32;

// Every setting the options window reads or writes, in one place.
constexpr DefinicionAjuste kTabla[] = {
    {Ajuste::Chkpretit, "Wizard", "Chkpretit", T::SiNo, "N"},
    {Ajuste::Pretit, "Wizard", "Pretit", T::Texto, ""},
    {Ajuste::Chkposti1, "Wizard", "Chkposti1", T::SiNo, "N"},
    {Ajuste::Posti1, "Wizard", "Posti1", T::Texto, ""},
    {Ajuste::Chkposti2, "Wizard", "Chkposti2", T::SiNo, "N"},
    {Ajuste::Posti2, "Wizard", "Posti2", T::Texto, ""},
    {Ajuste::Ordena, "Wizard", "Ordena", T::SiNo, "S"},
    {Ajuste::Solpos, "Wizard", "Solpos", T::Numero, "3", 0, 3},
    {Ajuste::Pagpos, "Wizard", "Pagpos", T::Numero, "11", 0, 13},
    {Ajuste::Propre, "Wizard", "Propre", T::Texto, ""},
    {Ajuste::Prosuf, "Wizard", "Prosuf", T::Texto, ")"},
    {Ajuste::Procol, "Wizard", "Procol", T::Numero, "16777215", 0, 16777215},
    {Ajuste::Showavan, "Wizard", "Showavan", T::SiNo, "N"},
    {Ajuste::Showini, "Wizard", "Showini", T::SiNo, "S"},
    {Ajuste::SysEdu, "SYSEDU", "cmbtext", T::Texto, ""},
    {Ajuste::VentanaInicio, "INI_WIN", "SHOW", T::UnoCero, "1"},
    {Ajuste::SeparadorDecimal, "SEPA", "DEC", T::Opcion, ".", 0, 0, kDecimal},
    {Ajuste::SeparadorLista, "SEPA", "LIS", T::Opcion, ",", 0, 0, kLista},
    {Ajuste::IntervaloIzq, "INTERV", "LEFT_OPEN", T::Opcion, "(", 0, 0, kIntervalo},
    {Ajuste::DesvTipica, "STAT", "StDesv", T::Opcion, "&sigma", 0, 0, kDesvTipica},
    {Ajuste::FrecAbsoluta, "STAT", "Abfreq", T::Opcion, "n", 0, 0, kFrecAbsoluta},
    {Ajuste::NotacionCientifica, "SCIENT", "NOTAT", T::Opcion, "×10", 0, 0, kCientifica},
    {Ajuste::SignoProducto, "PRODUCTO", "PRIMARY", T::Opcion, "×", 0, 0, kProducto},
    {Ajuste::SignoDivision, "DIVISION", "PRIMARY", T::Opcion, "÷", 0, 0, kDivision},
    {Ajuste::MonedaCodigo, "CURRENCY", "CODE", T::Texto, ""},
    {Ajuste::MonedaSimbolo, "CURRENCY", "SYMBOL", T::Texto, "$", 0, 0, {}, kLargoSimbolo},
    {Ajuste::MonedaSingular, "CURRENCY", "NOMSIN", T::Texto, "dollar", 0, 0, {}, kLargoNombre},
    {Ajuste::MonedaPlural, "CURRENCY", "NOMPLU", T::Texto, "dollars", 0, 0, {}, kLargoNombre},
    {Ajuste::EspejoObj, "OPT_GEO_ESP", "POS_OBJ", T::Signo, "-1"},
    {Ajuste::EspejoImg, "OPT_GEO_ESP", "POS_IMG", T::Signo, "-1"},
    {Ajuste::EspejoFoc, "OPT_GEO_ESP", "POS_FOC", T::Signo, "-1"},
    {Ajuste::EspejoRad, "OPT_GEO_ESP", "POS_RAD", T::Signo, "-1"},
    {Ajuste::LenteObj, "OPT_GEO_LEN", "POS_OBJ", T::Signo, "-1"},
    {Ajuste::LenteImg, "OPT_GEO_LEN", "POS_IMG", T::Signo, "1"},
    {Ajuste::LenteFoc, "OPT_GEO_LEN", "POS_FOC", T::Signo, "1"},
    {Ajuste::LenteRad, "OPT_GEO_LEN", "POS_RAD", T::Signo, "1"},
};
// Only the row count is checked, not the order, so rows must follow Ajuste by hand:
// Definicion(Ajuste::SeparadorDecimal) reads kTabla[16], which is the SeparadorDecimal row only
// while the sixteen settings before it keep their places.
static_assert(std::size(kTabla) == kNumAjustes);

}  // namespace

std::span<const DefinicionAjuste> TablaAjustes() {
  return kTabla;
}

const DefinicionAjuste& Definicion(Ajuste a) {
  // There is no bounds check here: the index is the enumerator's value, which lies in 0 to
  // kNumAjustes - 1 for every declared Ajuste.
  return kTabla[static_cast<int>(a)];
}

bool ValorDeLasOpciones(const DefinicionAjuste& d, string_view valor) {
  // Empty text is tested first, so it passes for every type, even an Opcion whose list holds no
  // empty text.
  if (valor.empty()) return true;
  switch (d.tipo) {
    case T::Opcion:
      // The comparison with the listed texts is exact and case-sensitive: for DesvTipica "S"
      // passes and "s" does not.
      return std::find(d.opciones.begin(), d.opciones.end(), valor) != d.opciones.end();
    case T::Texto:
      // The limit counts the chars of the text: with kLargoSimbolo 5, "Euros" passes and "Euross"
      // does not, and a limit of 0 allows any length.
      return d.largo_maximo == 0 || valor.size() <= d.largo_maximo;
    default:
      // SiNo, UnoCero, Numero and Signo always pass here; this function does not check their range
      // or form.
      return true;
  }
}
