// qcdev version: the product identifier and title the program runs under.
#include <iostream>

#include "core/program_state.h"
#include "platform/cp1252.h"
#include "tools/qcdev/commands.h"

int RunVersion(const Args&) {
  std::cout << kReferenciaProducto << ' ' << cp1252::ToUtf8(kTituloApp) << '\n';
  return 0;
}
