// The table of qcdev's subcommands: one line each.
#include "tools/qcdev/commands.h"

int RunVersion(const Args& args);
int RunRender(const Args& args);
int RunGenerate(const Args& args);
int RunCatalogue(const Args& args);
int RunWindowShot(const Args& args);
int RunPages(const Args& args);

const std::vector<Subcommand>& Subcommands() {
  static const std::vector<Subcommand> table = {
      {"version", "version", RunVersion},
      {"render", "render [--zoom Z] [--utf8] [--boxes] IN OUT.png|OUT.pdf", RunRender},
      {"generate", "generate MODULE CODE [--seed N] [--utf8]", RunGenerate},
      {"catalogue", "catalogue [--utf8]", RunCatalogue},
      {"window-shot", "window-shot OUT.png [FILE.col]", RunWindowShot},
      {"pages", "pages IN.COL OUTDIR [--pdf] [--zoom Z]", RunPages},
  };
  return table;
}
