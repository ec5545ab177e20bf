#pragma once
// The subcommands of qcdev, one file each. A subcommand gets its own
// arguments (after its name) and returns the process's exit code.

#include <string>
#include <vector>

struct RepeticionEnHoja;

using Args = std::vector<std::string>;

struct Subcommand {
  const char* name;
  const char* usage;  // one line, after "qcdev "
  int (*run)(const Args& args);
};

// Every subcommand, in the order the usage text lists them.
const std::vector<Subcommand>& Subcommands();

// Shared by the subcommands: `--name value` options and flags.
bool TakeFlag(Args& args, const std::string& flag);
bool TakeOption(Args& args, const std::string& option, std::string& value);

// The pairs of problems that repeat each other, a line each, as the
// program names them: "  3 ~ 7: b) ... ~ d) ..." for two lists (their
// letters alone for drawn items), what two other problems share, or which
// one gives the other's answer.
void ImprimirRepeticiones(const std::vector<RepeticionEnHoja>& repeticiones);
