#pragma once
// The settings of the options window in the per-user store, one line each:
// section, key, how the text is read, default and range. The main window
// reads the notation and its switches through the same lines, so that each
// is named in one place.

#include <cstdint>
#include <span>

enum class Ajuste {
  Chkpretit,
  Pretit,
  Chkposti1,
  Posti1,
  Chkposti2,
  Posti2,
  Ordena,
  Solpos,
  Pagpos,
  Propre,
  Prosuf,
  Procol,
  Showavan,
  Showini,
  SysEdu,
  VentanaInicio,
  SeparadorDecimal,
  SeparadorLista,
  IntervaloIzq,
  DesvTipica,
  FrecAbsoluta,
  NotacionCientifica,
  SignoProducto,
  SignoDivision,
  MonedaCodigo,
  MonedaSimbolo,
  MonedaSingular,
  MonedaPlural,
  EspejoObj,
  EspejoImg,
  EspejoFoc,
  EspejoRad,
  LenteObj,
  LenteImg,
  LenteFoc,
  LenteRad,
};
inline constexpr int kNumAjustes = static_cast<int>(Ajuste::LenteRad) + 1;

// How a setting's text is read: free text, a "S"/"N" flag (anything but
// "N" is yes), a "1"/"0" switch, a whole number in [minimo, maximo], or a
// sign convention ("1" or "-1").
enum class TipoAjuste { Texto, SiNo, UnoCero, Numero, Signo };

struct DefinicionAjuste {
  Ajuste id;
  const char* seccion;
  const char* clave;
  TipoAjuste tipo;
  const char* defecto;
  int32_t minimo = 0, maximo = 0;  // Numero only
};

std::span<const DefinicionAjuste> TablaAjustes();
const DefinicionAjuste& Definicion(Ajuste a);
