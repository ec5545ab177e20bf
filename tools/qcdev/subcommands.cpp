// The table of qcdev's subcommands: one line each.
#include "tools/qcdev/commands.h"

// Each subcommand's run function is defined in its own file; the table below holds them only as
// function pointers, so a new subcommand needs a declaration here and a line in the table.
int RunVersion(const Args& args);
int RunRender(const Args& args);
int RunManual(const Args& args);
int RunGenerate(const Args& args);
int RunCatalogue(const Args& args);
int RunWindowShot(const Args& args);
int RunPages(const Args& args);
int RunCollection(const Args& args);
int RunRegenerate(const Args& args);
int RunDialogShot(const Args& args);

// A function-local static, built once on first call and kept for the whole run. main compares its
// first argument with each name in this order and runs the first match, and Usage prints the usage
// lines in the same order.
const std::vector<Subcommand>& Subcommands() {
  static const std::vector<Subcommand> table = {
      {"version", "version", RunVersion},
      {"render", "render [--zoom Z] [--utf8] [--boxes] [--img DIR] IN OUT.png|OUT.pdf", RunRender},
      {"generate", "generate MODULE CODE [--seed N] [--utf8] [--notation point|comma]",
       RunGenerate},
      {"catalogue", "catalogue [--sed FILE] [--utf8]", RunCatalogue},
      {"pages", "pages IN.COL OUTDIR [--pdf | --pdf-only] [--zoom Z]", RunPages},
      {"collection",
       "collection OUT.col [--seed N] [--title T] [--school S] [--line L] [--answers 0-3] "
       "[--redraws] [--repeats] MODULE:TYPE:AMOUNT[:ITEMS] ...",
       RunCollection},
      {"regenerate", "regenerate IN.col OUT.col [--seed N] [--insert] [--repeats] PROBLEM ...",
       RunRegenerate},
      {"manual", "manual IN OUT.pdf [--img DIR]", RunManual},
      {"dialog-shot",
       "dialog-shot OUT.png startup|splash|about|notice|options:NN|properties:NN [--ratio R]",
       RunDialogShot},
      {"window-shot",
       "window-shot OUT.png [FILE.col] [--zoom width|50|75|100|150|200] [--page N] [--down N] "
       "[--hover I] [--press I] [--size WxH] [--ratio R] [--edit-buttons] "
       "[--wizard N [--sed FILE] [--welcome-off] [--basic]]",
       RunWindowShot},
  };
  return table;
}
