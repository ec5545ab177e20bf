#include "core/program/option_settings.h"

#include <iterator>

namespace {

using T = TipoAjuste;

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
    {Ajuste::SeparadorDecimal, "SEPA", "DEC", T::Texto, "."},
    {Ajuste::SeparadorLista, "SEPA", "LIS", T::Texto, ","},
    {Ajuste::IntervaloIzq, "INTERV", "LEFT_OPEN", T::Texto, "("},
    {Ajuste::DesvTipica, "STAT", "StDesv", T::Texto, "&sigma"},
    {Ajuste::FrecAbsoluta, "STAT", "Abfreq", T::Texto, "n"},
    {Ajuste::NotacionCientifica, "SCIENT", "NOTAT", T::Texto, "×10"},
    {Ajuste::SignoProducto, "PRODUCTO", "PRIMARY", T::Texto, "×"},
    {Ajuste::SignoDivision, "DIVISION", "PRIMARY", T::Texto, "÷"},
    {Ajuste::MonedaCodigo, "CURRENCY", "CODE", T::Texto, ""},
    {Ajuste::MonedaSimbolo, "CURRENCY", "SYMBOL", T::Texto, "$"},
    {Ajuste::MonedaSingular, "CURRENCY", "NOMSIN", T::Texto, "dollar"},
    {Ajuste::MonedaPlural, "CURRENCY", "NOMPLU", T::Texto, "dollars"},
    {Ajuste::EspejoObj, "OPT_GEO_ESP", "POS_OBJ", T::Signo, "-1"},
    {Ajuste::EspejoImg, "OPT_GEO_ESP", "POS_IMG", T::Signo, "-1"},
    {Ajuste::EspejoFoc, "OPT_GEO_ESP", "POS_FOC", T::Signo, "-1"},
    {Ajuste::EspejoRad, "OPT_GEO_ESP", "POS_RAD", T::Signo, "-1"},
    {Ajuste::LenteObj, "OPT_GEO_LEN", "POS_OBJ", T::Signo, "-1"},
    {Ajuste::LenteImg, "OPT_GEO_LEN", "POS_IMG", T::Signo, "1"},
    {Ajuste::LenteFoc, "OPT_GEO_LEN", "POS_FOC", T::Signo, "1"},
    {Ajuste::LenteRad, "OPT_GEO_LEN", "POS_RAD", T::Signo, "1"},
};
static_assert(std::size(kTabla) == kNumAjustes);

}  // namespace

std::span<const DefinicionAjuste> TablaAjustes() {
  return kTabla;
}

const DefinicionAjuste& Definicion(Ajuste a) {
  return kTabla[static_cast<int>(a)];
}
