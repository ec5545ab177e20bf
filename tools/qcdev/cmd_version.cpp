// qcdev version: the product identifier, the version and the title the
// program runs under.
#include <iostream>

#include "core/program_state.h"
#include "core/program/update_answer.h"
#include "platform/cp1252.h"
#include "tools/qcdev/commands.h"

int RunVersion(const Args&) {
  std::cout << kReferenciaProducto << ' ' << TextoVersion(VersionInstalada()) << ' '
            << cp1252::ToUtf8(kTituloApp) << '\n';
  return 0;
}
