// qcdev catalogue [--sed FILE] [--utf8]: the catalogue list the wizard
// builds its topic tree from, one entry per line (module tag and
// 400-character record, without the record's CR LF). With --sed, the
// educational system FILE (a ".sed" file of the program folder) is chosen
// first, as the wizard does, so the records carry its subjects' labels.
#include <filesystem>
#include <iostream>

#include "core/modules/catalogue.h"
#include "core/modules/educational_system.h"
#include "core/program_state.h"
#include "core/program/startup.h"
#include "generators/registry.h"
#include "platform/cp1252.h"
#include "platform/runtime.h"
#include "tools/qcdev/commands.h"

namespace {

// The system's file name when FILE is a ".sed" file of the program folder
// (given by name or by path), or "" after saying why not.
std::string SistemaDelArgumento(const std::string& argumento) {
  namespace fs = std::filesystem;
  const fs::path ruta(argumento);
  std::error_code ec;
  const fs::path carpeta = fs::weakly_canonical(Programa().CarpetaPrograma, ec);
  if (ruta.has_parent_path() && fs::weakly_canonical(ruta.parent_path(), ec) != carpeta) {
    std::cerr << "qcdev catalogue: " << argumento << " is not in the program folder "
              << carpeta.string() << '\n';
    return {};
  }
  if (!fs::is_regular_file(carpeta / ruta.filename(), ec)) {
    std::cerr << "qcdev catalogue: no educational system " << ruta.filename().string()
              << " in the program folder " << carpeta.string() << '\n';
    return {};
  }
  return cp1252::FromUtf8(ruta.filename().string());
}

}  // namespace

int RunCatalogue(const Args& arguments) {
  Args args = arguments;
  const bool utf8 = TakeFlag(args, "--utf8");
  std::string sed;
  const bool conSistema = TakeOption(args, "--sed", sed);
  if (!args.empty()) {
    std::cerr << "usage: qcdev catalogue [--sed FILE] [--utf8]\n";
    return 2;
  }
  IniciarPrograma();
  RegistrarModulosGeneradores();
  if (conSistema) {
    const std::string archivo = SistemaDelArgumento(sed);
    if (archivo.empty()) return 1;
    const std::string fallo = ElegirSistemaEducativo(archivo);
    if (!fallo.empty()) std::cerr << "qcdev catalogue: " << cp1252::ToUtf8(fallo) << '\n';
  }
  RecopilarCatalogo();
  const EstadoCatalogo& c = Catalogo();
  for (int32_t i = 1; i <= c.N_BUILT_CODE; ++i) {
    std::string entrada = c.BUILT_CODE[static_cast<size_t>(i)];
    if (rt::Right(entrada, 2) == "\r\n") entrada.resize(entrada.size() - 2);
    std::cout << (utf8 ? cp1252::ToUtf8(entrada) : entrada) << '\n';
  }
  return 0;
}
