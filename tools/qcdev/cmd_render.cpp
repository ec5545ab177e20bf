// qcdev render [--zoom Z] [--utf8] [--boxes] [--img DIR] IN OUT.png|OUT.pdf:
// lays out the markup of file IN on one page, of the page view (PNG) or
// through the print path (PDF), and prints HTFC_Marca. Pictures come from
// DIR, else from the program folder's "img".
#include <QGuiApplication>
#include <cstdlib>
#include <iostream>

#include "engine/engine_state.h"
#include "engine/symbols.h"
#include "platform/cp1252.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/qt/page_render.h"
#include "platform/runtime.h"
#include "tools/qcdev/commands.h"

namespace {

// Zooms the page view offers; a picture much larger is of no use.
constexpr double kMinZoom = 0.25, kMaxZoom = 8;

bool EndsWith(const std::string& s, const std::string& end) {
  return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

int RunRender(const Args& given) {
  Args args = given;
  std::string zoom_text = "1";
  TakeOption(args, "--zoom", zoom_text);
  const bool utf8 = TakeFlag(args, "--utf8");
  EstadoHTFC().DepurarCajas = TakeFlag(args, "--boxes");
  std::string img;
  TakeOption(args, "--img", img);
  EstadoHTFC().CarpetaImagenes =
      img.empty() ? folders::ExecutableFolder() / "img" : folders::Path(img);
  const double zoom = rt::Val(zoom_text);
  if (args.size() != 2 || zoom < kMinZoom || zoom > kMaxZoom) {
    std::cerr << "usage: qcdev render [--zoom Z] [--utf8] [--boxes] [--img DIR] IN"
                 " OUT.png|OUT.pdf (zoom 0.25 to 8)\n";
    return 2;
  }
  const std::optional<std::string> bytes = files::ReadWholeFile(args[0]);
  if (!bytes) {
    std::cerr << "cannot read " << args[0] << '\n';
    return 1;
  }
  const std::string markup = utf8 ? cp1252::FromUtf8(*bytes) : *bytes;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  int argc = 1;
  char name[] = "qcdev";
  char* argv[] = {name, nullptr};
  QGuiApplication app(argc, argv);
  HTFC_IniciarSimbolos();

  const QString out = QString::fromStdString(args[1]);
  PaginaDibujada page;
  if (EndsWith(args[1], ".pdf")) {
    page = ImprimirPaginaPdf(markup, out);
  } else {
    page = DibujarVistaPagina(markup, zoom);
    page.ok = page.imagen.save(out, "PNG");
  }
  if (!page.ok) {
    std::cerr << "cannot write " << args[1] << '\n';
    return 1;
  }
  std::cout << page.marca << '\n';
  return 0;
}
