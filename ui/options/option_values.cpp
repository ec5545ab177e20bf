/*
 * Loads the options window's control values from the program and the settings store, and writes
 * them back on OK. Var_2_Controls fills a ValoresOpciones from the collection header, the
 * notation, the educational systems and the store, and Controls_2_Var sends it back the other way.
 * In program mode the format fields come from the store's defaults and go back only to the store.
 * In collection mode they come from the open header and go back to it. AlmacenOpciones counts
 * every write that fails so the window can report it once. The remaining functions are the pure
 * mappings that the pages use for their combos, examples and preview.
 */
#include "ui/options/option_values.h"

#include <algorithm>
#include <cmath>

#include "platform/cp1252.h"
#include "platform/runtime.h"
#include "platform/settings_store.h"
#include "ui/wizard/frm_wizard.h"

namespace {

// Rounds halves to even, then clamps into the int32 range before the cast, so a huge stored number
// cannot overflow the conversion.
int32_t Redondear(double v) {
  return static_cast<int32_t>(std::clamp(rt::RoundHalfEven(v), -2147483648.0, 2147483647.0));
}

// The sign conventions in the order of ValoresOpciones::signo_mas.
constexpr Ajuste kSignos[kNumSignos] = {Ajuste::EspejoObj, Ajuste::EspejoImg, Ajuste::EspejoFoc,
                                        Ajuste::EspejoRad, Ajuste::LenteObj,  Ajuste::LenteImg,
                                        Ajuste::LenteFoc,  Ajuste::LenteRad};
// Pointers to the eight sign fields in kSignos order, so one index reaches both the notation field
// and its setting; `i` must be 0 to kNumSignos-1.
double* Signo(AjustesNotacion& n, int i) {
  double* s[kNumSignos] = {&n.EspejoPosObj, &n.EspejoPosImg, &n.EspejoPosFoc, &n.EspejoPosRad,
                           &n.LentePosObj,  &n.LentePosImg,  &n.LentePosFoc,  &n.LentePosRad};
  return s[i];
}

// Indexed by the Moneda value (Euro 0, Dolar 1, Otra 2), as in the write on OK.
constexpr const char* kCodigoMoneda[] = {"EUR", "USD", "OTHER"};

}  // namespace

// Without a store, every read gives the table's default.
std::string AlmacenOpciones::Leer(Ajuste a) const {
  const DefinicionAjuste& d = Definicion(a);
  if (!store_) return d.defecto;
  return store_->Get(app_, d.seccion, d.clave, d.defecto);
}

// For example, a stored "2.5" gives 2 and "3.5" gives 4.
int32_t AlmacenOpciones::LeerNumero(Ajuste a) const {
  return Redondear(rt::Val(Leer(a)));
}

void AlmacenOpciones::Guardar(Ajuste a, std::string_view valor) {
  const DefinicionAjuste& d = Definicion(a);
  // A missing store counts as a failed write too, so Fallos() also reports settings that could not
  // be kept.
  if (!store_ || !store_->Save(app_, d.seccion, d.clave, valor)) ++fallos_;
}

const std::array<int32_t, 22>& ColoresResalte() {
  return FrmWizard::kColoresResalte;
}

// Linear search of the 22 entries; the first match wins when a colour repeats.
int IndicePaleta(int32_t color) {
  for (int i = 0; i < 22; ++i)
    if (ColoresResalte()[static_cast<size_t>(i)] == color) return i;
  return -1;
}

const char* EjemploSeparadores(Separadores s) {
  switch (s) {
    case Separadores::ComaPuntoYComa:
      return "1,41 ;  1,73 ;  2,24 ...";
    case Separadores::PuntoPuntoYComa:
      return "1.41 ;  1.73 ;  2.24 ...";
    case Separadores::PuntoComa:
      break;
  }
  // PuntoComa, and any value outside the enum, falls through to the point-and-comma example.
  return "1.41 ,  1.73 ,  2.24 ...";
}

const char* EjemploIntervalo(bool corchetes) {
  return corchetes ? "] a ,  b [" : "( a ,  b )";
}

// For example, bottom (1) centre (1) gives 3 + 8 = 11. Any position other than 1 counts as top,
// and an alignment outside 0 to 4 is clamped to left or outer.
int32_t CodigoNumeroPagina(int posicion, int alineacion) {
  // Combo order left, centre, right, inner, outer; codes 2, 3, 1, 4, 5.
  constexpr int32_t kAlineacion[5] = {2, 3, 1, 4, 5};
  const int a = std::clamp(alineacion, 0, 4);
  return kAlineacion[a] + (posicion == 1 ? 8 : 0);
}

// Inverse of CodigoNumeroPagina: 11 has low bits 3, which is combo 1 (centre), and bit 8, which is
// bottom. Bits above 8 are not examined. On false the outputs are left untouched.
bool PosicionNumeroPagina(int32_t codigo, int& posicion, int& alineacion) {
  constexpr int kCombo[6] = {-1, 2, 0, 1, 3, 4};
  const int bajo = codigo & 7;
  if (codigo <= 0 || bajo < 1 || bajo > 5) return false;
  posicion = (codigo & 8) ? 1 : 0;
  alineacion = kCombo[bajo];
  return true;
}

bool LeerNumeroInicial(const std::string& texto, int32_t& destino) {
  // Rounding comes before the range check, so "1999.5" rounds to 2000 and is refused, while "0.6"
  // rounds to 1 and is accepted. On false `destino` keeps its value.
  const double v = rt::RoundHalfEven(rt::Val(texto));
  if (v < 1 || v > 1999) return false;
  destino = static_cast<int32_t>(v);
  return true;
}

ValoresOpciones Var_2_Controls(bool modo_programa, bool coleccion_abierta,
                               const ContextoOpciones& ctx, const AlmacenOpciones& almacen) {
  ValoresOpciones v;
  v.modo_programa = modo_programa;
  v.coleccion_abierta = coleccion_abierta;
  // Requires ctx.cabecera and, further down, ctx.notacion to be non-null. Copying the whole header
  // gives the format pages a start in both modes.
  const TCabecera& cab = *ctx.cabecera;
  v.formato = cab;
  if (!modo_programa) {
    v.TxtPRETIT = cab.PreTit;
    v.TxTITULO = cab.Titulo;
    v.TxtPOSTI1 = cab.PosTi1;
    v.TxtPOSTI2 = cab.PosTi2;
  } else {
    // The defaults for new collections, in a record of their own.
    TCabecera& f = v.formato;
    v.TxtPRETIT = almacen.Leer(Ajuste::Pretit);
    v.TxtPOSTI1 = almacen.Leer(Ajuste::Posti1);
    v.TxtPOSTI2 = almacen.Leer(Ajuste::Posti2);
    v.ChkPRETIT = almacen.LeerSiNo(Ajuste::Chkpretit);
    v.ChkPOSTI1 = almacen.LeerSiNo(Ajuste::Chkposti1);
    v.ChkPOSTI2 = almacen.LeerSiNo(Ajuste::Chkposti2);
    f.Ordena = almacen.LeerSiNo(Ajuste::Ordena);
    const std::string solpos = almacen.Leer(Ajuste::Solpos);
    // An empty stored position means 1 (the leading number of "" would give 0). Any number outside
    // 0 to 3 also falls back to 1.
    f.PosSol = solpos.empty() ? 1 : almacen.LeerNumero(Ajuste::Solpos);
    if (f.PosSol < 0 || f.PosSol > 3) f.PosSol = 1;
    f.PosNumPag = almacen.LeerNumero(Ajuste::Pagpos);
    int p, a;
    // A stored code that names no position is shown as 0.
    if (!PosicionNumeroPagina(f.PosNumPag, p, a)) f.PosNumPag = 0;
    f.ProPre = almacen.Leer(Ajuste::Propre);
    f.ProSuf = almacen.Leer(Ajuste::Prosuf);
    f.ColResPro = almacen.LeerNumero(Ajuste::Procol);
    // A stored colour of 0 is replaced by 16777215.
    if (f.ColResPro == 0) f.ColResPro = 16777215;
  }
  // A first page or problem number out of range (from a file) is shown
  // clamped, so that the boxes never hold a number they would refuse.
  v.formato.PagIni = std::clamp(v.formato.PagIni, 1, 1999);
  v.formato.ProIni = std::clamp(v.formato.ProIni, 1, 1999);

  // Educational systems: "<none>" first, then the names, sorted.
  v.sistemas.push_back("<" + ctx.sin_sistema + ">");
  std::vector<std::string> nombres;
  if (ctx.sysedu) {
    // Names run from index 1 up to the first empty name or kMaxSistemas.
    for (int i = 1; i <= kMaxSistemas && !ctx.sysedu->SYSEDU_Nombres[i].empty(); ++i)
      nombres.push_back(ctx.sysedu->SYSEDU_Nombres[i]);
  }
  // The comparison uses uppercased cp1252 text, so the order and the match below ignore case.
  std::sort(nombres.begin(), nombres.end(), [](const std::string& a, const std::string& b) {
    return cp1252::ToUpper(a) < cp1252::ToUpper(b);
  });
  v.sistemas.insert(v.sistemas.end(), nombres.begin(), nombres.end());
  if (ctx.sysedu && !ctx.sysedu->SYSEDU_Nombre.empty()) {
    const std::string buscado = cp1252::ToUpper(ctx.sysedu->SYSEDU_Nombre);
    for (size_t i = 1; i < v.sistemas.size(); ++i)
      if (cp1252::ToUpper(v.sistemas[i]) == buscado) {
        v.sistema = static_cast<int>(i);
        break;
      }
  }

  // A missing switch reads as off for the edit buttons but as on for the start-up window, matching
  // the struct defaults.
  v.ChkVerBotEDic = ctx.ver_botones_edicion && *ctx.ver_botones_edicion;
  v.ChkShowIniWin = !ctx.mostrar_ventana_inicio || *ctx.mostrar_ventana_inicio;

  const AjustesNotacion& n = *ctx.notacion;
  // For example "," + ";" gives ",;", which is comma and semicolon. Any pair not listed reads as
  // point and comma.
  const std::string par = n.SeparadorDecimal + n.SeparadorLista;
  v.separadores = par == ",;"   ? Separadores::ComaPuntoYComa
                  : par == ".;" ? Separadores::PuntoPuntoYComa
                                : Separadores::PuntoComa;
  v.corchetes = n.IntervaloAbiertoIzq == "]" && n.IntervaloAbiertoDer == "[";
  v.desv_sigma = n.SimboloDesvTipica == "&sigma";
  v.frec_n = n.SimboloFrecAbsoluta == "n";
  v.cientifica_punto = n.NotacionCientifica == "·10";
  v.producto_aspa = n.SignoProducto == "×";
  // Any sign other than ":" or "/" selects DosPuntosMenos, which OK writes back as "÷".
  v.division = n.SignoDivision == ":"   ? Division::DosPuntos
               : n.SignoDivision == "/" ? Division::Barra
                                        : Division::DosPuntosMenos;
  // The currency by the code stored with it; without one, by its texts.
  const std::string codigo = almacen.Leer(Ajuste::MonedaCodigo);
  const bool euro =
      n.MonedaSimbolo == "€" && n.MonedaSingular == "euro" && n.MonedaPlural == "euros";
  const bool dolar =
      n.MonedaSimbolo == "$" && ((n.MonedaSingular == "dollar" && n.MonedaPlural == "dollars") ||
                                 (n.MonedaSingular == ctx.dolar && n.MonedaPlural == ctx.dolares));
  if (codigo == kCodigoMoneda[0] || (codigo.empty() && euro))
    v.moneda = Moneda::Euro;
  else if (codigo == kCodigoMoneda[1] || (codigo.empty() && dolar))
    v.moneda = Moneda::Dolar;
  else
    v.moneda = Moneda::Otra;
  v.TxtMonSimb = n.MonedaSimbolo;
  v.TxtMonSing = n.MonedaSingular;
  v.TxtMonPlur = n.MonedaPlural;
  // The copy is needed because Signo takes a non-const record. A sign counts as plus only when it
  // is exactly 1.0.
  AjustesNotacion copia = n;
  for (int i = 0; i < kNumSignos; ++i) v.signo_mas[i] = *Signo(copia, i) == 1.0;

  // Any text other than "N" counts as yes, as in LeerSiNo.
  v.Check2 = almacen.Leer(Ajuste::Showavan) != "N";
  v.Check3 = almacen.Leer(Ajuste::Showini) != "N";
  return v;
}

bool MonedaValida(const ValoresOpciones& v) {
  // Only "another" currency is checked: symbol, singular and plural must each be non-blank after
  // trimming.
  return v.moneda != Moneda::Otra ||
         (!rt::Trim(v.TxtMonSimb).empty() && !rt::Trim(v.TxtMonSing).empty() &&
          !rt::Trim(v.TxtMonPlur).empty());
}

void Controls_2_Var(const ValoresOpciones& v, const ContextoOpciones& ctx,
                    AlmacenOpciones& almacen) {
  const bool prog = v.modo_programa;
  if (prog && ctx.sysedu) {
    DatosSYSEDU& s = *ctx.sysedu;
    // An index of 0 or one outside the list clears both the file and the name.
    if (v.sistema <= 0 || v.sistema >= static_cast<int>(v.sistemas.size())) {
      s.SYSEDU_Archivo.clear();
      s.SYSEDU_Nombre.clear();
    } else {
      s.SYSEDU_Nombre = v.sistemas[static_cast<size_t>(v.sistema)];
      const std::string buscado = cp1252::ToUpper(s.SYSEDU_Nombre);
      // If no name matches, SYSEDU_Archivo keeps the value it had before it is saved.
      for (int i = 1; i <= kMaxSistemas && !s.SYSEDU_Nombres[i].empty(); ++i)
        if (cp1252::ToUpper(s.SYSEDU_Nombres[i]) == buscado) {
          s.SYSEDU_Archivo = s.SYSEDU_Archivos[i];
          break;
        }
    }
    almacen.Guardar(Ajuste::SysEdu, s.SYSEDU_Archivo);
  }

  // The titles page's remembered lines.
  const auto linea = [&](bool chk, const std::string& texto, Ajuste bandera, Ajuste valor) {
    // A checked line stores its text in both modes. An unchecked one clears the default flag only
    // in program mode, so collection mode never removes a default.
    if (chk) {
      almacen.GuardarSiNo(bandera, true);
      almacen.Guardar(valor, texto);
    } else if (prog) {
      almacen.GuardarSiNo(bandera, false);
    }
  };
  linea(v.ChkPRETIT, v.TxtPRETIT, Ajuste::Chkpretit, Ajuste::Pretit);
  linea(v.ChkPOSTI1, v.TxtPOSTI1, Ajuste::Chkposti1, Ajuste::Posti1);
  linea(v.ChkPOSTI2, v.TxtPOSTI2, Ajuste::Chkposti2, Ajuste::Posti2);

  const TCabecera& f = v.formato;
  // Program mode writes only defaults; PagIni and ProIni are not stored and the open header is
  // untouched.
  if (prog) {
    almacen.GuardarSiNo(Ajuste::Ordena, f.Ordena);
    almacen.GuardarNumero(Ajuste::Solpos, f.PosSol);
    almacen.GuardarNumero(Ajuste::Pagpos, f.PosNumPag);
    almacen.Guardar(Ajuste::Propre, f.ProPre);
    almacen.Guardar(Ajuste::Prosuf, f.ProSuf);
    almacen.GuardarNumero(Ajuste::Procol, f.ColResPro);
  } else {
    // Collection mode: the format pages and the titles reach the collection.
    TCabecera& cab = *ctx.cabecera;
    cab.PagIni = f.PagIni;
    cab.PosNumPag = f.PosNumPag;
    cab.ColResPro = f.ColResPro;
    cab.ProPre = f.ProPre;
    cab.ProSuf = f.ProSuf;
    cab.ProIni = f.ProIni;
    cab.PosSol = f.PosSol;
    cab.Ordena = f.Ordena;
    // Titles are trimmed as they reach the header.
    cab.PreTit = rt::Trim(v.TxtPRETIT);
    cab.Titulo = rt::Trim(v.TxTITULO);
    cab.PosTi1 = rt::Trim(v.TxtPOSTI1);
    cab.PosTi2 = rt::Trim(v.TxtPOSTI2);
  }

  if (ctx.ver_botones_edicion) *ctx.ver_botones_edicion = v.ChkVerBotEDic;
  if (ctx.mostrar_ventana_inicio) *ctx.mostrar_ventana_inicio = v.ChkShowIniWin;
  // The store gets the start-up switch even when the context has no pointer for it.
  almacen.Guardar(Ajuste::VentanaInicio, v.ChkShowIniWin ? "1" : "0");

  AjustesNotacion& n = *ctx.notacion;
  // Comma and semicolon give "," and ";", point and semicolon give "." and ";", and point and
  // comma give "." and ",".
  n.SeparadorDecimal = v.separadores == Separadores::ComaPuntoYComa ? "," : ".";
  n.SeparadorLista = v.separadores == Separadores::PuntoComa ? "," : ";";
  almacen.Guardar(Ajuste::SeparadorDecimal, n.SeparadorDecimal);
  almacen.Guardar(Ajuste::SeparadorLista, n.SeparadorLista);
  n.IntervaloAbiertoIzq = v.corchetes ? "]" : "(";
  n.IntervaloAbiertoDer = v.corchetes ? "[" : ")";
  almacen.Guardar(Ajuste::IntervaloIzq, n.IntervaloAbiertoIzq);
  n.SimboloDesvTipica = v.desv_sigma ? "&sigma" : "S";
  almacen.Guardar(Ajuste::DesvTipica, n.SimboloDesvTipica);
  n.SimboloFrecAbsoluta = v.frec_n ? "n" : "f";
  almacen.Guardar(Ajuste::FrecAbsoluta, n.SimboloFrecAbsoluta);
  n.NotacionCientifica = v.cientifica_punto ? "·10" : "×10";
  almacen.Guardar(Ajuste::NotacionCientifica, n.NotacionCientifica);
  n.SignoProducto = v.producto_aspa ? "×" : "·";
  almacen.Guardar(Ajuste::SignoProducto, n.SignoProducto);
  n.SignoDivision = v.division == Division::DosPuntos ? ":"
                    : v.division == Division::Barra   ? "/"
                                                      : "÷";
  almacen.Guardar(Ajuste::SignoDivision, n.SignoDivision);
  switch (v.moneda) {
    case Moneda::Euro:
      n.MonedaSimbolo = "€", n.MonedaSingular = "euro", n.MonedaPlural = "euros";
      break;
    case Moneda::Dolar:
      // The dollar's names are the window's texts, which match what Var_2_Controls recognises as
      // dollar.
      n.MonedaSimbolo = "$", n.MonedaSingular = ctx.dolar, n.MonedaPlural = ctx.dolares;
      break;
    case Moneda::Otra:
      // The other currency is stored trimmed, as MonedaValida checked it.
      n.MonedaSimbolo = rt::Trim(v.TxtMonSimb);
      n.MonedaSingular = rt::Trim(v.TxtMonSing);
      n.MonedaPlural = rt::Trim(v.TxtMonPlur);
      break;
  }
  almacen.Guardar(Ajuste::MonedaCodigo, kCodigoMoneda[static_cast<int>(v.moneda)]);
  almacen.Guardar(Ajuste::MonedaSimbolo, n.MonedaSimbolo);
  almacen.Guardar(Ajuste::MonedaSingular, n.MonedaSingular);
  almacen.Guardar(Ajuste::MonedaPlural, n.MonedaPlural);
  // Each sign goes to the notation as +1 or -1 and to the store as "1" or "-1" under its kSignos
  // key.
  for (int i = 0; i < kNumSignos; ++i) {
    *Signo(n, i) = v.signo_mas[i] ? 1 : -1;
    almacen.Guardar(kSignos[i], v.signo_mas[i] ? "1" : "-1");
  }
  almacen.GuardarSiNo(Ajuste::Showavan, v.Check2);
  almacen.GuardarSiNo(Ajuste::Showini, v.Check3);
}

// Case 1, for example, alternates a problem at y 6 with its answer at 21, then 37 and 52, and so
// on in steps of 31. Case 3 puts the answers in a second column at x 88. Any other posSol gives no
// boxes.
std::vector<CajaVista> CajasVistaSoluciones(int32_t posSol) {
  std::vector<CajaVista> r;
  switch (posSol) {
    case 0:
      for (int i = 0; i < 5; ++i) r.push_back({5, 6 + 18 * i, false});
      break;
    case 1:
      for (int i = 0; i < 3; ++i) {
        r.push_back({5, 6 + 31 * i, false});
        r.push_back({5, 21 + 31 * i, true});
      }
      break;
    case 2:
      for (int i = 0; i < 3; ++i) r.push_back({5, 6 + 17 * i, false});
      for (int i = 0; i < 3; ++i) r.push_back({5, 54 + 15 * i, true});
      break;
    case 3:
      for (int i = 0; i < 5; ++i) r.push_back({5, 6 + 18 * i, false});
      for (int i = 0; i < 5; ++i) r.push_back({88, 6 + 18 * i, true});
      break;
    default:
      break;
  }
  return r;
}
