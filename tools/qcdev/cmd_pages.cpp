// qcdev pages IN.COL OUTDIR [--pdf] [--zoom Z]: opens a collection as the
// program does, composes and paginates it on a page view of the given zoom,
// and writes every page as OUTDIR/page-NNN.png; with --pdf it also prints
// every page through the printer path into OUTDIR/pages.pdf.
#include <QGuiApplication>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <cmath>
#include <iostream>
#include <memory>

#include "core/collection_io.h"
#include "core/collection_window.h"
#include "core/common_texts.h"
#include "core/language_files.h"
#include "core/page_drawing.h"
#include "core/startup.h"
#include "engine/engine_state.h"
#include "platform/qt/page_render.h"
#include "platform/qt/painter_surface.h"
#include "platform/qt/qt_text.h"
#include "tools/qcdev/commands.h"

namespace {

// The page view of the program's main window, without the window.
class VentanaDePaginas : public VentanaColeccion {
 public:
  explicit VentanaDePaginas(double zoom)
      : vista_(static_cast<int>(std::lround(796 * zoom)),
               static_cast<int>(std::lround(1125 * zoom))) {}
  Surface* VistaPagina() override { return &vista_; }
  const QImage& Imagen() { return vista_.Image(); }

 private:
  ImageSurface vista_;
};

// The texts the main window reads from its language file, with the
// English wording where the file lacks them.
void CargarTextosPagina() {
  TablaIdioma principal("MAI");
  const auto texto = [&](const char* clave, const char* defecto) {
    const std::string t = principal.GetL_win(clave);
    return t.empty() ? std::string(defecto) : t;
  };
  TextosComunes& t = Comunes();
  t.TxtPag = texto("Pag", "Page");
  t.TxtAnswer = texto("Answer", "Answer");
  t.TxtAnswers = texto("Answers", "Answers");
  t.TxtInvalidFile = texto("InvalidFile", "This is not a valid collection file.");
}

bool LeerZoom(const std::string& texto, double& zoom) {
  try {
    size_t usado = 0;
    zoom = std::stod(texto, &usado);
    return usado == texto.size() && zoom >= 0.25 && zoom <= 4;
  } catch (const std::exception&) {
    return false;
  }
}

QString NombrePagina(const std::filesystem::path& carpeta, int pagina) {
  char nombre[32];
  std::snprintf(nombre, sizeof nombre, "page-%03d.png", pagina);
  return QString::fromStdString((carpeta / nombre).string());
}

bool ImprimirPdf(const std::filesystem::path& archivo) {
  QPdfWriter pdf(QString::fromStdString(archivo.string()));
  pdf.setResolution(kResolucionImpresora);
  pdf.setCreator("Quillomar - Chemistry");
  pdf.setPageLayout(DisenoPaginaImpresa());
  PagedSurface impresora(&pdf);
  HTFC_Pagina& pg = PaginaHTFC();
  pg.HayImpresora = true;
  const double zoom = pg.Zoom;
  EstadoColeccion& col = Coleccion();
  EmpezarImpresion(impresora, [&] { impresora.NewPage(); });
  for (int p = 1; p <= col.NumPaginas; ++p) {
    col.PaginaActual = static_cast<int16_t>(p);
    MostrarPagina();
    pg.Zoom = 1.0;
    ImprimirPagina(p);
    pg.Zoom = zoom;
  }
  TerminarImpresion();
  impresora.EndDoc();
  return true;
}

}  // namespace

int RunPages(const Args& arguments) {
  Args args = arguments;
  const bool pdf = TakeFlag(args, "--pdf");
  std::string zoom_texto = "1";
  TakeOption(args, "--zoom", zoom_texto);
  double zoom = 1;
  if (args.size() != 2 || !LeerZoom(zoom_texto, zoom)) {
    std::cerr << "usage: qcdev pages IN.COL OUTDIR [--pdf] [--zoom Z]  (Z from 0.25 to 4)\n";
    return 2;
  }
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  int argc = 1;
  char nombre[] = "qcdev";
  char* argv[] = {nombre, nullptr};
  QGuiApplication app(argc, argv);
  IniciarPrograma();
  CargarTextosPagina();
  static QtPictureLoader cargador;
  EstadoHTFC().HTFC_CargadorImagenes = &cargador;
  PaginaHTFC().Zoom = zoom;

  const std::filesystem::path salida = args[1];
  std::error_code ec;
  std::filesystem::create_directories(salida, ec);
  VentanaDePaginas ventana(zoom);
  InstalarVentana(&ventana);
  if (!AbrirColeccion(args[0])) return 1;
  EstadoColeccion& col = Coleccion();
  for (int p = 1; p <= col.NumPaginas; ++p) {
    col.PaginaActual = static_cast<int16_t>(p);
    MostrarPagina();
    if (!ventana.Imagen().save(NombrePagina(salida, p))) {
      std::cerr << "cannot write " << NombrePagina(salida, p).toStdString() << '\n';
      return 1;
    }
  }
  std::cout << col.NumPaginas << " pages\n";
  if (pdf && !ImprimirPdf(salida / "pages.pdf")) return 1;
  InstalarVentana(nullptr);
  return 0;
}
