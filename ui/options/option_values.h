#pragma once
// The options window's values without the window: the one table of the
// settings it reads and writes (section, key, kind, default, range), the
// state of its controls, and the two moves between that state and the
// program (Var_2_Controls when the window opens, Controls_2_Var on OK).
//
// The format pages edit a record of their own: in collection mode a copy
// of the open collection's header, handed back only on OK; in program mode
// the defaults for new collections, which never reach the open collection.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/collection/collection_state.h"
#include "core/modules/educational_system.h"
#include "core/program/option_settings.h"
#include "engine/notation.h"

class SettingsStore;

// The settings of one application in a store. Writes that fail are counted
// so that the window can say so once.
class AlmacenOpciones {
 public:
  AlmacenOpciones(SettingsStore* store, std::string app) : store_(store), app_(std::move(app)) {}
  // The stored text, or the table's default.
  std::string Leer(Ajuste a) const;
  bool LeerSiNo(Ajuste a) const { return Leer(a) != "N"; }
  // The leading number of the text, rounded, halves to even.
  int32_t LeerNumero(Ajuste a) const;
  void Guardar(Ajuste a, std::string_view valor);
  void GuardarSiNo(Ajuste a, bool si) { Guardar(a, si ? "S" : "N"); }
  void GuardarNumero(Ajuste a, int64_t n) { Guardar(a, std::to_string(n)); }
  int Fallos() const { return fallos_; }

 private:
  SettingsStore* store_;
  std::string app_;
  int fallos_ = 0;
};

// The choices of the notation pages.
enum class Separadores { PuntoComa, PuntoPuntoYComa, ComaPuntoYComa };
enum class Division { DosPuntos, Barra, DosPuntosMenos };
enum class Moneda { Euro, Dolar, Otra };

// Mirror object, image, focus, radius; lens object, image, focus, radius.
inline constexpr int kNumSignos = 8;

// What the window's controls hold.
struct ValoresOpciones {
  bool modo_programa = false;
  bool coleccion_abierta = false;
  // The titles page: the boxes as typed and the "set as default" boxes.
  std::string TxtPRETIT, TxTITULO, TxtPOSTI1, TxtPOSTI2;
  bool ChkPRETIT = false, ChkPOSTI1 = false, ChkPOSTI2 = false;
  // The record the format pages edit (PagIni, PosNumPag, ProPre, ProSuf,
  // ProIni, PosSol, ColResPro, Ordena).
  TCabecera formato;
  // The educational systems: entry 0 is "<no system>", the names follow
  // sorted; `sistema` is the chosen entry.
  std::vector<std::string> sistemas;
  int sistema = 0;
  bool ChkVerBotEDic = false, ChkShowIniWin = true;
  bool Check2 = false, Check3 = true;  // advanced pages, welcome page
  Separadores separadores = Separadores::PuntoComa;
  bool corchetes = false;  // "] a, b [" for open intervals
  bool desv_sigma = true;
  bool frec_n = true;
  bool cientifica_punto = false;
  bool producto_aspa = true;
  Division division = Division::DosPuntosMenos;
  Moneda moneda = Moneda::Dolar;
  std::string TxtMonSimb, TxtMonSing, TxtMonPlur;
  std::array<bool, kNumSignos> signo_mas{};
};

// What the window is given besides the store, and what OK changes.
struct ContextoOpciones {
  TCabecera* cabecera = nullptr;  // the open collection's header
  AjustesNotacion* notacion = nullptr;
  DatosSYSEDU* sysedu = nullptr;
  bool* ver_botones_edicion = nullptr;
  bool* mostrar_ventana_inicio = nullptr;
  std::string dolar = "dollar", dolares = "dollars";  // the window's texts Dollar, Dollars
  std::string sin_sistema = "None";                   // TxtNoneSYSEDU
};

// The palette of problem-number highlights (the wizard's), RGB with red in
// the low byte.
const std::array<int32_t, 22>& ColoresResalte();
// The first palette entry equal to `color`, or -1.
int IndicePaleta(int32_t color);

ValoresOpciones Var_2_Controls(bool modo_programa, bool coleccion_abierta,
                               const ContextoOpciones& ctx, const AlmacenOpciones& almacen);

// OK: the values to the program and the store. The open collection's
// header changes only in collection mode. False when the currency is
// "another" with an empty text (nothing is changed then).
bool MonedaValida(const ValoresOpciones& v);
void Controls_2_Var(const ValoresOpciones& v, const ContextoOpciones& ctx,
                    AlmacenOpciones& almacen);

// The examples of the separator and interval pages.
const char* EjemploSeparadores(Separadores s);
const char* EjemploIntervalo(bool corchetes);

// The page-number code from the combos: position 0 top, 1 bottom;
// alignment 0 left, 1 centre, 2 right, 3 inner, 4 outer.
int32_t CodigoNumeroPagina(int posicion, int alineacion);
// And back: false when `codigo` is no position (0 or unknown).
bool PosicionNumeroPagina(int32_t codigo, int& posicion, int& alineacion);

// The first page or first problem number typed: accepted when it reads as
// 1 to 1999 (the leading number, rounded halves to even), else the stored
// one stays. An empty first-problem box means 1.
bool LeerNumeroInicial(const std::string& texto, int32_t& destino);

// The boxes of the answer-position preview, relative to the preview's
// top-left corner, each 69 × 15: the problems and the answers shown for
// `posSol` (0 to 3), row by row.
struct CajaVista {
  int x, y;
  bool respuesta;
};
std::vector<CajaVista> CajasVistaSoluciones(int32_t posSol);
// The preview shows two pages side by side (answers on separate pages).
inline bool VistaDosPaginas(int32_t posSol) {
  return posSol == 3;
}
