// The table of qcdev's subcommands: one line each.
#include "tools/qcdev/commands.h"

int RunVersion(const Args& args);

const std::vector<Subcommand>& Subcommands() {
  static const std::vector<Subcommand> table = {
      {"version", "version", RunVersion},
  };
  return table;
}
