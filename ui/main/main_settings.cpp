/*
 * Reads and writes the main window's settings through the platform's settings store, filing every
 * value under the program's title, a section and a key. LeerAjuste and GuardarAjuste are the only
 * path to the store. The ajustes_main readers wrap them per setting and take section and key
 * either from constants here or from the options window's table through Definicion. LeerNotacion
 * reads every notation setting at once, checks the texts against what the options window offers
 * and writes the default back for each rejected text. It returns the rejected texts, which
 * AvisoAjustesIgnorados turns into a message.
 */
#include "ui/main/main_settings.h"

#include "core/program/option_settings.h"
#include "core/program_state.h"
#include "platform/runtime.h"
#include "platform/services.h"

std::string LeerAjuste(const ClaveAjuste& ajuste, std::string_view por_defecto) {
  SettingsStore* store = Platform().settings;
  // With no store, the default comes back unchanged, so each reader still gets its built-in value.
  if (!store) return std::string(por_defecto);
  return store->Get(Programa().TituloApp, ajuste.seccion, ajuste.clave, por_defecto);
}

void GuardarAjuste(const ClaveAjuste& ajuste, std::string_view valor) {
  // With no store, the value is not kept anywhere.
  if (SettingsStore* store = Platform().settings) {
    store->Save(Programa().TituloApp, ajuste.seccion, ajuste.clave, valor);
  }
}

namespace ajustes_main {
namespace {

// A setting that the options window writes too: named once, in its table.
ClaveAjuste Clave(Ajuste a) {
  return {Definicion(a).seccion, Definicion(a).clave};
}

const ClaveAjuste kVentanaInicio = Clave(Ajuste::VentanaInicio);
constexpr ClaveAjuste kPeriodo{"CheckUPDATE", "PERIOD"};
constexpr ClaveAjuste kBotonesEdicion{"Ver", "EdicBotones"};
const ClaveAjuste kSysEdu = Clave(Ajuste::SysEdu);
constexpr ClaveAjuste kUltimaCarpeta{"LastPath", "Path"};

// For example, NoVacio("", ".") gives "." and NoVacio(",", ".") gives ",".
std::string NoVacio(std::string valor, const char* si_vacio) {
  return valor.empty() ? si_vacio : valor;
}

// The default is given as text so that a stored value and the default go through the same rt::Val
// conversion.
double Numero(const ClaveAjuste& ajuste, const std::string& por_defecto) {
  return rt::Val(LeerAjuste(ajuste, por_defecto));
}

}  // namespace

bool LeerVentanaInicio() {
  // Only exactly "0" hides the window; the value is not trimmed, so "0 " still shows it.
  return LeerAjuste(kVentanaInicio, "1") != "0";
}
void GuardarVentanaInicio(bool mostrar) {
  GuardarAjuste(kVentanaInicio, mostrar ? "1" : "0");
}

std::string LeerPeriodoActualizacion() {
  // The default "7" is returned as text, like a stored value; the caller converts it.
  return rt::Trim(LeerAjuste(kPeriodo, "7"));
}

void GuardarPeriodoActualizacion(int dias) {
  GuardarAjuste(kPeriodo, std::to_string(dias));
}

bool LeerBotonesEdicion() {
  return LeerAjuste(kBotonesEdicion, "N") != "N";
}
void GuardarBotonesEdicion(bool ver) {
  GuardarAjuste(kBotonesEdicion, ver ? "S" : "N");
}

std::string LeerSysEdu() {
  return LeerAjuste(kSysEdu);
}
void GuardarSysEdu(std::string_view archivo) {
  GuardarAjuste(kSysEdu, archivo);
}

std::filesystem::path LeerUltimaCarpeta() {
  // The path is built from the stored bytes as they are.
  return LeerAjuste(kUltimaCarpeta);
}
void GuardarUltimaCarpeta(const std::filesystem::path& carpeta) {
  GuardarAjuste(kUltimaCarpeta, carpeta.string());
}

namespace {

// A notation text as stored: `por_defecto` when absent, `si_vacio` when
// empty. A text the options window does not offer gives the default
// instead, which replaces it in the store; it is noted in `ignorados`.
std::string LeerTextoNotacion(Ajuste a, const std::string& por_defecto, const char* si_vacio,
                              std::vector<AjusteIgnorado>& ignorados) {
  const ClaveAjuste clave = Clave(a);
  std::string valor = LeerAjuste(clave, por_defecto);
  // A value equal to the default is accepted without the check. Only other values must be among
  // the options window's choices.
  if (valor != por_defecto && !ValorDeLasOpciones(Definicion(a), valor)) {
    ignorados.push_back({clave, std::move(valor)});
    // The replacement goes through NoVacio before it is saved, so an empty default is stored as
    // the fallback. For example, with an empty decimal-separator default, "." is written.
    valor = NoVacio(por_defecto, si_vacio);
    GuardarAjuste(clave, valor);
  }
  // A valid empty value also becomes the fallback here. The currency fields pass "" as their
  // fallback, so they stay empty.
  return NoVacio(std::move(valor), si_vacio);
}

}  // namespace

std::vector<AjusteIgnorado> LeerNotacion(AjustesNotacion& n, const DefectosNotacion& d) {
  std::vector<AjusteIgnorado> ignorados;
  const auto texto = [&](Ajuste a, const std::string& por_defecto, const char* si_vacio) {
    return LeerTextoNotacion(a, por_defecto, si_vacio, ignorados);
  };
  n.SeparadorDecimal = texto(Ajuste::SeparadorDecimal, d.separador_decimal, ".");
  n.SeparadorLista = texto(Ajuste::SeparadorLista, d.separador_lista, ",");
  // Only a stored "]" selects reversed brackets, giving "]" and "[" as the open ends; anything
  // else gives "(" and ")".
  const bool corchetes = texto(Ajuste::IntervaloIzq, "(", "(") == "]";
  n.IntervaloAbiertoIzq = corchetes ? "]" : "(";
  n.IntervaloAbiertoDer = corchetes ? "[" : ")";
  n.SimboloDesvTipica = texto(Ajuste::DesvTipica, "&sigma", "&sigma");
  n.SimboloFrecAbsoluta = texto(Ajuste::FrecAbsoluta, "n", "n");
  n.NotacionCientifica = texto(Ajuste::NotacionCientifica, "×10", "×10");
  n.SignoProducto = texto(Ajuste::SignoProducto, "×", "×");
  n.SignoDivision = texto(Ajuste::SignoDivision, "÷", "÷");
  // The currency is kept as stored, also when empty.
  n.MonedaSimbolo = texto(Ajuste::MonedaSimbolo, d.moneda_simbolo, "");
  n.MonedaSingular = texto(Ajuste::MonedaSingular, d.moneda_singular, "");
  n.MonedaPlural = texto(Ajuste::MonedaPlural, d.moneda_plural, "");
  // Numeric settings are converted without any check against the options and are never reported as
  // ignored.
  n.EspejoPosObj = Numero(Clave(Ajuste::EspejoObj), d.espejo_obj);
  n.EspejoPosImg = Numero(Clave(Ajuste::EspejoImg), d.espejo_img);
  n.EspejoPosFoc = Numero(Clave(Ajuste::EspejoFoc), d.espejo_foc);
  n.EspejoPosRad = Numero(Clave(Ajuste::EspejoRad), d.espejo_rad);
  n.LentePosObj = Numero(Clave(Ajuste::LenteObj), d.lente_obj);
  n.LentePosImg = Numero(Clave(Ajuste::LenteImg), d.lente_img);
  n.LentePosFoc = Numero(Clave(Ajuste::LenteFoc), d.lente_foc);
  n.LentePosRad = Numero(Clave(Ajuste::LenteRad), d.lente_rad);
  return ignorados;
}

std::string AvisoAjustesIgnorados(const std::vector<AjusteIgnorado>& ignorados,
                                  const std::string& texto) {
  // Enough of a value to recognise it; the rest may be any length.
  constexpr size_t kMostrar = 24;
  if (ignorados.empty()) return {};
  std::string aviso = texto;
  for (const AjusteIgnorado& i : ignorados) {
    // For example, a 30-character value shows its first 24 characters followed by "...".
    std::string valor = i.valor.substr(0, kMostrar);
    if (i.valor.size() > kMostrar) valor += "...";
    // Each ignored setting goes on its own line after the message text, as "[section] key=value".
    aviso += "\r\n[" + std::string(i.ajuste.seccion) + "] " + i.ajuste.clave + "=" + valor;
  }
  return aviso;
}

}  // namespace ajustes_main
