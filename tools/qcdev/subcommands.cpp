// The table of qcdev's subcommands: one line each.
#include "tools/qcdev/commands.h"

int RunVersion(const Args& args);
int RunRender(const Args& args);

const std::vector<Subcommand>& Subcommands() {
  static const std::vector<Subcommand> table = {
      {"version", "version", RunVersion},
      {"render", "render [--zoom Z] [--utf8] [--boxes] IN OUT.png|OUT.pdf", RunRender},
  };
  return table;
}
