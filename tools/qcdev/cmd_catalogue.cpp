// qcdev catalogue [--utf8]: the catalogue list the wizard builds its topic
// tree from, one entry per line (module tag and 400-character record,
// without the record's CR LF).
#include <iostream>

#include "core/catalogue.h"
#include "core/startup.h"
#include "generators/registry.h"
#include "platform/cp1252.h"
#include "platform/runtime.h"
#include "tools/qcdev/commands.h"

int RunCatalogue(const Args& arguments) {
  Args args = arguments;
  const bool utf8 = TakeFlag(args, "--utf8");
  if (!args.empty()) {
    std::cerr << "usage: qcdev catalogue [--utf8]\n";
    return 2;
  }
  IniciarPrograma();
  RegistrarModulosGeneradores();
  RecopilarCatalogo();
  const EstadoCatalogo& c = Catalogo();
  for (int32_t i = 1; i <= c.N_BUILT_CODE; ++i) {
    std::string entrada = c.BUILT_CODE[static_cast<size_t>(i)];
    if (rt::Right(entrada, 2) == "\r\n") entrada.resize(entrada.size() - 2);
    std::cout << (utf8 ? cp1252::ToUtf8(entrada) : entrada) << '\n';
  }
  return 0;
}
