#pragma once
// The main window's settings in the per-user store, one typed reader and
// writer per setting, so that section and key are written once, here. Every
// value is text in the store; booleans are "S"/"N" (the start-up window's
// "1"/"0"). Paths are kept as their native bytes. The recent files are the
// core's (recent_files.h).

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/notation.h"

struct ClaveAjuste {
  const char* seccion;
  const char* clave;
};

std::string LeerAjuste(const ClaveAjuste& ajuste, std::string_view por_defecto = {});
void GuardarAjuste(const ClaveAjuste& ajuste, std::string_view valor);

namespace ajustes_main {

// Show the start-up window when the program starts ("INI_WIN"/"SHOW"): only
// "0" switches it off.
bool LeerVentanaInicio();
void GuardarVentanaInicio(bool mostrar);

// Days between automatic update checks ("CheckUPDATE"/"PERIOD"), trimmed.
std::string LeerPeriodoActualizacion();
void GuardarPeriodoActualizacion(int dias);

// Editing buttons on the tool bar ("Ver"/"EdicBotones"): "N" is off,
// anything else on.
bool LeerBotonesEdicion();
void GuardarBotonesEdicion(bool ver);

// The chosen educational-system file ("SYSEDU"/"cmbtext").
std::string LeerSysEdu();
void GuardarSysEdu(std::string_view archivo);

// The folder last used by the Open and Save As dialogs ("LastPath"/"Path").
std::filesystem::path LeerUltimaCarpeta();
void GuardarUltimaCarpeta(const std::filesystem::path& carpeta);

// The notation defaults that the main window's language file gives, used
// where the store holds nothing.
struct DefectosNotacion {
  std::string separador_decimal, separador_lista;
  std::string moneda_simbolo, moneda_singular, moneda_plural;
  std::string espejo_obj, espejo_img, espejo_foc, espejo_rad;
  std::string lente_obj, lente_img, lente_foc, lente_rad;
};
// A stored notation setting that the options window could not have
// written: what it held.
struct AjusteIgnorado {
  ClaveAjuste ajuste;
  std::string valor;
};
// Reads the notation settings into `n`, with the corrections the program
// makes to empty values. A text the options window does not offer (a
// separator or sign not among its choices, a currency text longer than
// its box) is not used: the default takes its place, also in the store, so
// that it is reported once. The result names what was ignored.
std::vector<AjusteIgnorado> LeerNotacion(AjustesNotacion& n, const DefectosNotacion& defectos);

// The message about notation settings that were ignored, "" when none were.
std::string AvisoAjustesIgnorados(const std::vector<AjusteIgnorado>& ignorados,
                                  const std::string& texto);

}  // namespace ajustes_main
