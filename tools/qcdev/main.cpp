// qcdev: the developer tool of the project. Its subcommands render markup,
// generate problems, list the catalogue and lay out collections, for tests
// and for looking at what the program draws.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <vector>

#include "core/collection/picture_folders.h"
#include "core/program_state.h"

#include "platform/files.h"
#include "platform/folders.h"
#include "platform/services.h"
#include "platform/settings_store.h"
#include "tools/qcdev/commands.h"

bool TakeFlag(Args& args, const std::string& flag) {
  const auto it = std::find(args.begin(), args.end(), flag);
  if (it == args.end()) return false;
  args.erase(it);
  return true;
}

bool TakeOption(Args& args, const std::string& option, std::string& value) {
  const auto it = std::find(args.begin(), args.end(), option);
  if (it == args.end() || it + 1 == args.end()) return false;
  value = *(it + 1);
  args.erase(it, it + 2);
  return true;
}

static int Usage() {
  std::cerr << "usage:\n";
  for (const Subcommand& s : Subcommands()) std::cerr << "  qcdev " << s.usage << '\n';
  return 2;
}

namespace {

// A temporary folder of this run alone (mode 0700), removed at its end:
// the pictures taken out of collections go there, not into the folder a
// running program uses.
class CarpetaDeLaEjecucion {
 public:
  CarpetaDeLaEjecucion() {
    std::error_code ec;
    std::string plantilla = (std::filesystem::temp_directory_path(ec) / "qcdev_XXXXXX").string();
    if (ec) return;
    std::vector<char> nombre(plantilla.begin(), plantilla.end());
    nombre.push_back('\0');
    if (mkdtemp(nombre.data())) ruta_ = nombre.data();
  }
  ~CarpetaDeLaEjecucion() {
    std::error_code ec;
    if (!ruta_.empty()) std::filesystem::remove_all(ruta_, ec);
  }
  const std::filesystem::path& ruta() const { return ruta_; }

 private:
  std::filesystem::path ruta_;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return Usage();
  const std::string name = argv[1];
  // A developer tool: the program's defaults, and nothing it does (opening
  // collections among it) reaches the user's settings or recent files.
  static MemorySettingsStore settings;
  Platform().settings = &settings;
  const CarpetaDeLaEjecucion temporal;
  // Without a folder of its own the run works in the program's, whose
  // picture cache every running copy shares.
  Programa().CarpetaTemp = temporal.ruta().empty() ? folders::PrivateTempFolder() : temporal.ruta();
  // Without a session's runtime folder the window system library gets one
  // of this run.
  if (!temporal.ruta().empty()) folders::ProvideRuntimeFolder(temporal.ruta() / "runtime");
  for (const Subcommand& s : Subcommands()) {
    if (name != s.name) continue;
    // The run holds its share of the picture cache while it draws from
    // it, as a running copy of the program does: a window that closes
    // meanwhile does not empty it under the run.
    std::unique_ptr<files::UsoCompartido> uso = UsarCacheImagenes();
    const int resultado = s.run(Args(argv + 2, argv + argc));
    DejarCacheImagenes(std::move(uso));
    return resultado;
  }
  return Usage();
}
