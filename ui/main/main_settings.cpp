#include "ui/main/main_settings.h"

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

constexpr ClaveAjuste kVentanaInicio{"INI_WIN", "SHOW"};
constexpr ClaveAjuste kPeriodo{"CheckUPDATE", "PERIOD"};
constexpr ClaveAjuste kBotonesEdicion{"Ver", "EdicBotones"};
constexpr ClaveAjuste kSysEdu{"SYSEDU", "cmbtext"};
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
  n.SeparadorDecimal = NoVacio(LeerAjuste({"SEPA", "DEC"}, d.separador_decimal), ".");
  n.SeparadorLista = NoVacio(LeerAjuste({"SEPA", "LIS"}, d.separador_lista), ",");
  const bool corchetes = LeerAjuste({"INTERV", "LEFT_OPEN"}, "(") == "]";
  n.IntervaloAbiertoIzq = corchetes ? "]" : "(";
  n.IntervaloAbiertoDer = corchetes ? "[" : ")";
  n.SimboloDesvTipica = NoVacio(LeerAjuste({"STAT", "StDesv"}, "&sigma"), "&sigma");
  n.SimboloFrecAbsoluta = NoVacio(LeerAjuste({"STAT", "Abfreq"}, "n"), "n");
  n.NotacionCientifica = NoVacio(LeerAjuste({"SCIENT", "NOTAT"}, "×10"), "×10");
  n.SignoProducto = NoVacio(LeerAjuste({"PRODUCTO", "PRIMARY"}, "×"), "×");
  n.SignoDivision = NoVacio(LeerAjuste({"DIVISION", "PRIMARY"}, "÷"), "÷");
  n.MonedaSimbolo = LeerAjuste({"CURRENCY", "SYMBOL"}, d.moneda_simbolo);
  n.MonedaSingular = LeerAjuste({"CURRENCY", "NOMSIN"}, d.moneda_singular);
  n.MonedaPlural = LeerAjuste({"CURRENCY", "NOMPLU"}, d.moneda_plural);
  n.EspejoPosObj = Numero({"OPT_GEO_ESP", "POS_OBJ"}, d.espejo_obj);
  n.EspejoPosImg = Numero({"OPT_GEO_ESP", "POS_IMG"}, d.espejo_img);
  n.EspejoPosFoc = Numero({"OPT_GEO_ESP", "POS_FOC"}, d.espejo_foc);
  n.EspejoPosRad = Numero({"OPT_GEO_ESP", "POS_RAD"}, d.espejo_rad);
  n.LentePosObj = Numero({"OPT_GEO_LEN", "POS_OBJ"}, d.lente_obj);
  n.LentePosImg = Numero({"OPT_GEO_LEN", "POS_IMG"}, d.lente_img);
  n.LentePosFoc = Numero({"OPT_GEO_LEN", "POS_FOC"}, d.lente_foc);
  n.LentePosRad = Numero({"OPT_GEO_LEN", "POS_RAD"}, d.lente_rad);
}

}  // namespace ajustes_main
