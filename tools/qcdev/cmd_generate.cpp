// qcdev generate MODULE CODE [--seed N] [--utf8] [--notation point|comma]:
// one problem as the program generates it, with the statement, the solution
// and whether every language text was found. MODULE is a topic module or a
// developer module such as DEV_COMUN_MAT_FIS_QUI, the shared generators run
// alone. With --notation the texts are shown as a sheet prints them under
// that notation, the locale tokens ("&." "&," ...) replaced: "point" is the
// decimal point and the list separator ",", "comma" the decimal comma and
// the list separator ";".
#include <iostream>
#include <optional>
#include <string>

#include "core/generator_params.h"
#include "core/modules/module_dispatch.h"
#include "core/program/startup.h"
#include "core/texts/common_texts.h"
#include "core/texts/language_files.h"
#include "engine/locale_tokens.h"
#include "engine/notation.h"
#include "generators/registry.h"
#include "platform/cp1252.h"
#include "platform/random_stream.h"
#include "tools/qcdev/commands.h"

namespace {

// The two texts of the no-routine statement, which the main window
// otherwise reads from its language file when it loads.
void CargarTextosDeError() {
  TablaIdioma principal("MAI");
  Comunes().TxtError_in_module = principal.GetL_win("Error_in_module");
  Comunes().TxtError_no_routine = principal.GetL_win("Error_no_routine");
}

bool LeerSemilla(const std::string& texto, uint64_t& semilla) {
  if (texto.empty() || texto.find_first_not_of("0123456789") != std::string::npos) return false;
  try {
    semilla = std::stoull(texto);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

// The notation named on the command line, as Settings > Program settings
// sets it; nothing for another name.
std::optional<AjustesNotacion> NotacionLlamada(const std::string& nombre) {
  AjustesNotacion n;
  if (nombre == "point") return n;
  if (nombre != "comma") return std::nullopt;
  n.SeparadorDecimal = ",";
  n.SeparadorLista = ";";
  return n;
}

}  // namespace

int RunGenerate(const Args& arguments) {
  Args args = arguments;
  const bool utf8 = TakeFlag(args, "--utf8");
  std::string semillaTexto;
  const bool conSemilla = TakeOption(args, "--seed", semillaTexto);
  std::string notacionTexto;
  const bool conNotacion = TakeOption(args, "--notation", notacionTexto);
  const std::optional<AjustesNotacion> notacion =
      conNotacion ? NotacionLlamada(notacionTexto) : std::nullopt;
  uint64_t semilla = 0;
  if (args.size() != 2 || (conSemilla && !LeerSemilla(semillaTexto, semilla)) ||
      (conNotacion && !notacion)) {
    std::cerr << "usage: qcdev generate MODULE CODE [--seed N] [--utf8] [--notation point|comma]\n";
    return 2;
  }
  IniciarPrograma();
  RegistrarModulosGeneradores();
  RegistrarModulosDesarrollo();
  CargarTextosDeError();
  if (conSemilla) SharedRandom().UseFixedSeed(semilla);

  // The module name and code are taken as Windows-1252 bytes, as a
  // collection file holds them.
  std::string enunciado, solucion;
  EjecutarModulo(args[0], args[1], enunciado, solucion);
  const auto salida = [&](const std::string& s) {
    const std::string impreso = notacion ? HTFC_SustituirMarcasIdioma(s, *notacion) : s;
    return utf8 ? cp1252::ToUtf8(impreso) : impreso;
  };
  std::cout << "== statement\n"
            << salida(enunciado) << "\n== solution\n"
            << salida(solucion) << "\n== TextosOK\n"
            << (Generador().TextosOK ? "true" : "false") << '\n';
  return 0;
}
