#pragma once
// The settings of the options window in the per-user store, one line each:
// section, key, how the text is read, default and range. The main window
// reads the notation and its switches through the same lines, so that each
// is named in one place.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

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
// "N" is yes), a "1"/"0" switch, a whole number in [minimo, maximo], a
// sign convention ("1" or "-1"), or one of the texts `opciones` lists.
enum class TipoAjuste { Texto, SiNo, UnoCero, Numero, Signo, Opcion };

struct DefinicionAjuste {
  Ajuste id;
  const char* seccion;
  const char* clave;
  TipoAjuste tipo;
  const char* defecto;
  int32_t minimo = 0, maximo = 0;  // Numero only
  // Opcion: the texts the options window offers. Texto: the longest text
  // its box takes, in characters (0: any length).
  std::span<const std::string_view> opciones = {};
  size_t largo_maximo = 0;
};

std::span<const DefinicionAjuste> TablaAjustes();
const DefinicionAjuste& Definicion(Ajuste a);

// Whether the options window could have stored `valor` for the setting: one
// of its choices, a text its box takes. An empty text passes, since the
// program reads it as the default.
bool ValorDeLasOpciones(const DefinicionAjuste& d, std::string_view valor);
