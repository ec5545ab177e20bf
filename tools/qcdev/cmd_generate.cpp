// qcdev generate MODULE CODE [--seed N] [--utf8]: one problem as the
// program generates it, with the statement, the solution and whether every
// language text was found. MODULE is a topic module or a developer module
// such as DEV_COMUN_MAT_FIS_QUI, the shared generators run alone.
#include <iostream>
#include <string>

#include "core/texts/common_texts.h"
#include "core/generator_params.h"
#include "core/texts/language_files.h"
#include "core/modules/module_dispatch.h"
#include "core/program/startup.h"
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

}  // namespace

int RunGenerate(const Args& arguments) {
  Args args = arguments;
  const bool utf8 = TakeFlag(args, "--utf8");
  std::string semillaTexto;
  const bool conSemilla = TakeOption(args, "--seed", semillaTexto);
  uint64_t semilla = 0;
  if (args.size() != 2 || (conSemilla && !LeerSemilla(semillaTexto, semilla))) {
    std::cerr << "usage: qcdev generate MODULE CODE [--seed N] [--utf8]\n";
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
  const auto salida = [utf8](const std::string& s) { return utf8 ? cp1252::ToUtf8(s) : s; };
  std::cout << "== statement\n"
            << salida(enunciado) << "\n== solution\n"
            << salida(solucion) << "\n== TextosOK\n"
            << (Generador().TextosOK ? "true" : "false") << '\n';
  return 0;
}
