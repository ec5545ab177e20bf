// qcdev manual IN OUT.pdf [--img DIR]: typesets a document of several
// pages with the engine through the print path, as the user manual is
// built. IN is UTF-8 markup; a line "@page" starts a new page, a line
// beginning with "%" is a comment, and the other lines of a page are
// joined with a blank (none after a line that ends in "&LF"), so the
// source can be written in short lines. Pictures come from DIR.
#include <QGuiApplication>
#include <iostream>
#include <sstream>

#include "engine/engine_state.h"
#include "engine/symbols.h"
#include "platform/cp1252.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/qt/page_render.h"
#include "platform/runtime.h"
#include "tools/qcdev/commands.h"

namespace {

std::vector<std::string> Paginas(const std::string& fuente) {
  std::vector<std::string> paginas(1);
  std::istringstream lineas(fuente);
  for (std::string linea; std::getline(lineas, linea);) {
    if (!linea.empty() && linea.back() == '\r') linea.pop_back();
    const std::string limpia = rt::Trim(linea);
    if (limpia == "@page") {
      paginas.emplace_back();
      continue;
    }
    if (limpia.empty() || limpia[0] == '%') continue;
    std::string& p = paginas.back();
    if (!p.empty() && !p.ends_with("&LF")) p += ' ';
    p += limpia;
  }
  std::erase_if(paginas, [](const std::string& p) { return p.empty(); });
  return paginas;
}

}  // namespace

int RunManual(const Args& given) {
  Args args = given;
  std::string img;
  TakeOption(args, "--img", img);
  if (args.size() != 2) {
    std::cerr << "usage: qcdev manual IN OUT.pdf [--img DIR]\n";
    return 2;
  }
  const std::optional<std::string> bytes = files::ReadWholeFile(args[0]);
  if (!bytes) {
    std::cerr << "cannot read " << args[0] << '\n';
    return 1;
  }
  EstadoHTFC().CarpetaImagenes =
      img.empty() ? folders::ExecutableFolder() / "img" : folders::Path(img);
  const std::vector<std::string> paginas = Paginas(cp1252::FromUtf8(*bytes));
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  int argc = 1;
  char name[] = "qcdev";
  char* argv[] = {name, nullptr};
  QGuiApplication app(argc, argv);
  HTFC_IniciarSimbolos();
  const PaginaDibujada hecho = ImprimirPaginasPdf(paginas, QString::fromStdString(args[1]));
  if (!hecho.ok) {
    std::cerr << "cannot write " << args[1] << '\n';
    return 1;
  }
  std::cout << paginas.size() << " pages\n";
  return 0;
}
