#pragma once
// The subcommands of qcdev, one file each. A subcommand gets its own
// arguments (after its name) and returns the process's exit code.

#include <cstddef>
#include <cstdint>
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

// The pairs of problems that repeat each other, a line each (at most
// `maximo`, then one that counts the others), in the program's words, as
// its message tells the teacher; the first problem is numbered `primero`.
void ImprimirRepeticiones(const std::vector<RepeticionEnHoja>& repeticiones, int32_t primero,
                          size_t maximo);
