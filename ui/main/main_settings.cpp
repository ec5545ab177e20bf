#include "ui/main/main_settings.h"

#include "core/program/option_settings.h"
#include "core/program_state.h"
#include "platform/runtime.h"
#include "platform/services.h"

std::string LeerAjuste(const ClaveAjuste& ajuste, std::string_view por_defecto) {
  SettingsStore* store = Platform().settings;
  if (!store) return std::string(por_defecto);
  return store->Get(Programa().TituloApp, ajuste.seccion, ajuste.clave, por_defecto);
}

void GuardarAjuste(const ClaveAjuste& ajuste, std::string_view valor) {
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

std::string NoVacio(std::string valor, const char* si_vacio) {
  return valor.empty() ? si_vacio : valor;
}

double Numero(const ClaveAjuste& ajuste, const std::string& por_defecto) {
  return rt::Val(LeerAjuste(ajuste, por_defecto));
}

}  // namespace

bool LeerVentanaInicio() {
  return LeerAjuste(kVentanaInicio, "1") != "0";
}
void GuardarVentanaInicio(bool mostrar) {
  GuardarAjuste(kVentanaInicio, mostrar ? "1" : "0");
}

std::string LeerPeriodoActualizacion() {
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
  return LeerAjuste(kUltimaCarpeta);
}
void GuardarUltimaCarpeta(const std::filesystem::path& carpeta) {
  GuardarAjuste(kUltimaCarpeta, carpeta.string());
}

void LeerNotacion(AjustesNotacion& n, const DefectosNotacion& d) {
  n.SeparadorDecimal =
      NoVacio(LeerAjuste(Clave(Ajuste::SeparadorDecimal), d.separador_decimal), ".");
  n.SeparadorLista = NoVacio(LeerAjuste(Clave(Ajuste::SeparadorLista), d.separador_lista), ",");
  const bool corchetes = LeerAjuste(Clave(Ajuste::IntervaloIzq), "(") == "]";
  n.IntervaloAbiertoIzq = corchetes ? "]" : "(";
  n.IntervaloAbiertoDer = corchetes ? "[" : ")";
  n.SimboloDesvTipica = NoVacio(LeerAjuste(Clave(Ajuste::DesvTipica), "&sigma"), "&sigma");
  n.SimboloFrecAbsoluta = NoVacio(LeerAjuste(Clave(Ajuste::FrecAbsoluta), "n"), "n");
  n.NotacionCientifica = NoVacio(LeerAjuste(Clave(Ajuste::NotacionCientifica), "×10"), "×10");
  n.SignoProducto = NoVacio(LeerAjuste(Clave(Ajuste::SignoProducto), "×"), "×");
  n.SignoDivision = NoVacio(LeerAjuste(Clave(Ajuste::SignoDivision), "÷"), "÷");
  n.MonedaSimbolo = LeerAjuste(Clave(Ajuste::MonedaSimbolo), d.moneda_simbolo);
  n.MonedaSingular = LeerAjuste(Clave(Ajuste::MonedaSingular), d.moneda_singular);
  n.MonedaPlural = LeerAjuste(Clave(Ajuste::MonedaPlural), d.moneda_plural);
  n.EspejoPosObj = Numero(Clave(Ajuste::EspejoObj), d.espejo_obj);
  n.EspejoPosImg = Numero(Clave(Ajuste::EspejoImg), d.espejo_img);
  n.EspejoPosFoc = Numero(Clave(Ajuste::EspejoFoc), d.espejo_foc);
  n.EspejoPosRad = Numero(Clave(Ajuste::EspejoRad), d.espejo_rad);
  n.LentePosObj = Numero(Clave(Ajuste::LenteObj), d.lente_obj);
  n.LentePosImg = Numero(Clave(Ajuste::LenteImg), d.lente_img);
  n.LentePosFoc = Numero(Clave(Ajuste::LenteFoc), d.lente_foc);
  n.LentePosRad = Numero(Clave(Ajuste::LenteRad), d.lente_rad);
}

}  // namespace ajustes_main
