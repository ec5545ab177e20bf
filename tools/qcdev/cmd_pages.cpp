// qcdev pages IN.COL OUTDIR [--pdf | --pdf-only] [--zoom Z]: opens a
// collection as the program does, composes and paginates it on a page view
// of the given zoom, and writes every page as OUTDIR/page-NNN.png; with
// --pdf it also prints every page through the printer path into
// OUTDIR/pages.pdf, its text written compactly as the program writes its
// PDF files; with --pdf-only it writes the PDF and no pictures.
// It reports the number of pages and, for each page, the problem its
// first block belongs to ("page 3: 7", "page 9: -2" for an answer); a page
// that does not fit when printed is an error.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QBuffer>
#include <QGuiApplication>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>

#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <future>
#include <iostream>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "core/collection/collection_window.h"
#include "core/pages/page_drawing.h"
#include "core/program/collection_io.h"
#include "core/program/startup.h"
#include "core/texts/common_texts.h"
#include "core/texts/language_files.h"
#include "engine/engine_state.h"
#include "platform/files.h"
#include "platform/qt/page_render.h"
#include "platform/qt/painter_surface.h"
#include "platform/qt/pdf_output.h"
#include "platform/qt/qt_text.h"
#include "tools/qcdev/commands.h"

namespace {

// The page view of the program's main window, without the window. When no
// page picture is written it keeps no picture: the pages are laid out on
// the view's measures alone.
class VentanaDePaginas : public VentanaColeccion {
 public:
  VentanaDePaginas(double zoom, bool imagenes) {
    const int ancho = static_cast<int>(std::lround(796 * zoom));
    const int alto = static_cast<int>(std::lround(1125 * zoom));
    if (imagenes) {
      imagen_ = std::make_unique<ImageSurface>(ancho, alto, 1, zoom);
      vista_ = imagen_.get();
    } else {
      medidas_ = std::make_unique<MeasureSurface>(ancho, alto, zoom);
      vista_ = medidas_.get();
    }
  }
  Surface* VistaPagina() override { return vista_; }
  const QImage& Imagen() { return imagen_->Image(); }

 private:
  std::unique_ptr<ImageSurface> imagen_;
  std::unique_ptr<MeasureSurface> medidas_;
  Surface* vista_ = nullptr;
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
  t.TxtTallProblem =
      texto("TallProblem", "The problem above is taller than a page and is cut off here.");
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

std::string NombrePagina(int pagina) {
  char nombre[32];
  std::snprintf(nombre, sizeof nombre, "page-%03d.png", pagina);
  return nombre;
}

// The problem of the first block on page `pagina` (negative: an answer), 0
// when the page holds no block.
int32_t PrimerProblema(int32_t pagina) {
  const EstadoColeccion& col = Coleccion();
  for (int32_t k = 0; k < col.NumBloques; ++k) {
    const TBloque& b = col.Bloques[static_cast<size_t>(k)];
    const bool sigue = b.Pagina > 0 && b.Pagina < pagina &&
                       static_cast<size_t>(pagina - b.Pagina) <= b.Cortes.size();
    if (b.Pagina == pagina || sigue) return b.Problema;
  }
  return 0;
}

// How printing into a PDF file went.
struct PdfImpreso {
  bool escrito = false;  // the file is there, whole
  bool cabe = true;      // and every page fitted
};

PdfImpreso ImprimirPdf(const std::filesystem::path& archivo) {
  HTFC_Pagina& pg = PaginaHTFC();
  const double zoom = pg.Zoom;
  bool ok = true;
  // As the program writes its PDF files: whole or not at all, the text
  // compactly.
  DocumentoPdf documento(archivo);
  {
    QPdfWriter& pdf = documento.Writer();
    pdf.setResolution(kResolucionImpresora);
    pdf.setCreator("Quillomar - Chemistry");
    pdf.setPageLayout(DisenoPaginaImpresa());
    PagedSurface impresora(&pdf);
    pg.HayImpresora = true;
    const EstadoColeccion& col = Coleccion();
    pg.Zoom = 1.0;
    EmpezarImpresion(impresora, [&] { impresora.NewPage(); });
    for (int p = 1; p <= col.NumPaginas; ++p) {
      ImprimirPagina(p);
      if (pg.HTFC_Marca < 0) {
        std::cerr << "page " << p << " does not fit when printed\n";
        ok = false;
      }
    }
    TerminarImpresion();
    impresora.EndDoc();
    pg.Zoom = zoom;
  }
  if (!documento.Terminar()) {
    std::cerr << "cannot write " << archivo.filename().string() << ": "
              << std::strerror(documento.Error()) << "\n";
    return {false, ok};
  }
  return {true, ok};
}

// A run holds its folder aside locked while it lives; the lock goes with
// the run however it ends. A folder that no run holds and that nothing
// changed for this long (the moment between making it and locking it) was
// left by a run that was killed.
constexpr std::chrono::seconds kEdadAparteVieja(10);

bool EsNombreAparte(const std::string& nombre) {
  return nombre.size() == std::string(".pages-XXXXXX").size() && nombre.starts_with(".pages-");
}

// Removes the folders aside that runs killed before they ended left in
// `salida`; a run still going keeps its own.
void QuitarAparteViejas(const std::filesystem::path& salida) {
  std::error_code ec;
  for (const auto& entrada : std::filesystem::directory_iterator(salida, ec)) {
    if (!EsNombreAparte(entrada.path().filename().string())) continue;
    const int fd = open(entrada.path().c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat st;
    if (flock(fd, LOCK_EX | LOCK_NB) == 0 && fstat(fd, &st) == 0 && st.st_uid == getuid() &&
        std::chrono::system_clock::now() - std::chrono::system_clock::from_time_t(st.st_mtime) >=
            kEdadAparteVieja) {
      std::error_code e2;
      std::filesystem::remove_all(entrada.path(), e2);
    }
    close(fd);
  }
}

// A folder of its own beside the output of an earlier run, into which a
// run writes; removed with what is left in it. What killed runs left there
// goes first.
class CarpetaAparte {
 public:
  explicit CarpetaAparte(const std::filesystem::path& salida) {
    QuitarAparteViejas(salida);
    std::string plantilla = (salida / ".pages-XXXXXX").string();
    if (mkdtemp(plantilla.data())) {
      ruta_ = plantilla;
      fd_ = open(ruta_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
      if (fd_ >= 0) flock(fd_, LOCK_EX | LOCK_NB);
    } else {
      std::cerr << "cannot write the pages into " << salida.string() << ": "
                << std::strerror(errno) << '\n';
    }
  }
  ~CarpetaAparte() {
    std::error_code ec;
    if (!ruta_.empty()) std::filesystem::remove_all(ruta_, ec);
    if (fd_ >= 0) close(fd_);
  }
  CarpetaAparte(const CarpetaAparte&) = delete;
  CarpetaAparte& operator=(const CarpetaAparte&) = delete;
  const std::filesystem::path& ruta() const { return ruta_; }

 private:
  std::filesystem::path ruta_;
  int fd_ = -1;  // the folder, held locked
};

// Every page as a picture into the folder `aparte`; a page that cannot be
// written is named.
bool EscribirPaginas(VentanaDePaginas& ventana, const std::filesystem::path& aparte) {
  EstadoColeccion& col = Coleccion();
  // The layout draws one page at a time; the pictures are encoded on all
  // cores meanwhile.
  const size_t hilos = std::max(1u, std::thread::hardware_concurrency());
  std::deque<std::future<bool>> guardando;
  bool escrito = true;
  const auto esperar = [&] {
    escrito = guardando.front().get() && escrito;
    guardando.pop_front();
  };
  for (int p = 1; p <= col.NumPaginas && escrito; ++p) {
    col.PaginaActual = static_cast<int16_t>(p);
    MostrarPagina();
    if (guardando.size() >= hilos) esperar();
    guardando.push_back(std::async(
        std::launch::async, [imagen = ventana.Imagen().copy(), nombre = NombrePagina(p), &aparte] {
          QByteArray png;
          QBuffer buffer(&png);
          std::string error = "the picture cannot be encoded";
          if (buffer.open(QIODevice::WriteOnly) && imagen.save(&buffer, "PNG") &&
              files::WriteFileAtomic(aparte / nombre, std::string_view(png.constData(), png.size()),
                                     &error, files::Limpieza::Ninguna)) {
            return true;
          }
          std::cerr << "cannot write " << nombre << ": " << error << '\n';
          return false;
        }));
  }
  while (!guardando.empty()) esperar();
  return escrito;
}

// The pages written into `aparte` (and the PDF file, with `pdf`) take
// their places in `salida`; pages of an earlier, longer run beyond the
// last page go.
bool PonerEnSuSitio(const std::filesystem::path& aparte, const std::filesystem::path& salida,
                    bool pdf) {
  const int paginas = Coleccion().NumPaginas;
  std::vector<std::string> nombres;
  for (int p = 1; p <= paginas; ++p) nombres.push_back(NombrePagina(p));
  if (pdf) nombres.push_back("pages.pdf");
  std::error_code ec;
  for (const std::string& nombre : nombres) {
    std::filesystem::rename(aparte / nombre, salida / nombre, ec);
    if (ec) {
      std::cerr << "cannot put " << nombre << " in place: " << ec.message() << '\n';
      return false;
    }
  }
  for (int p = paginas + 1; p <= 9999; ++p) {
    if (!std::filesystem::remove(salida / NombrePagina(p), ec)) break;
  }
  return true;
}

}  // namespace

int RunPages(const Args& arguments) {
  Args args = arguments;
  const bool solo_pdf = TakeFlag(args, "--pdf-only");
  const bool pdf = TakeFlag(args, "--pdf") || solo_pdf;
  std::string zoom_texto = "1";
  TakeOption(args, "--zoom", zoom_texto);
  double zoom = 1;
  if (args.size() != 2 || !LeerZoom(zoom_texto, zoom)) {
    std::cerr << "usage: qcdev pages IN.COL OUTDIR [--pdf | --pdf-only] [--zoom Z]"
                 "  (Z from 0.25 to 4)\n";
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
  VentanaDePaginas ventana(zoom, !solo_pdf);
  InstalarVentana(&ventana);
  if (!AbrirColeccion(args[0])) return 1;
  EstadoColeccion& col = Coleccion();
  // The page pictures and the PDF file are written whole or not at all,
  // and together: they are written aside and take their places once every
  // one is whole, so that a failure leaves the pages and the PDF file of
  // an earlier run as they were, with nothing of this run beside them.
  // The pages are listed once they are written: a run that writes none
  // lists none.
  std::optional<CarpetaAparte> aparte;
  const auto conservadas = [&] {
    std::cerr << "no page was written; the pages in " << salida.string()
              << " are kept as they were\n";
    return 1;
  };
  if (!solo_pdf) {
    aparte.emplace(salida);
    if (aparte->ruta().empty()) return 1;
    if (!EscribirPaginas(ventana, aparte->ruta())) return conservadas();
  }
  PdfImpreso impreso;
  if (pdf) {
    // The PDF file too is written whole or not at all.
    impreso = ImprimirPdf((aparte ? aparte->ruta() : salida) / "pages.pdf");
    if (!impreso.escrito) return conservadas();
  }
  if (aparte && !PonerEnSuSitio(aparte->ruta(), salida, pdf)) return 1;
  std::cout << col.NumPaginas << " pages\n";
  for (int p = 1; p <= col.NumPaginas; ++p) {
    std::cout << "page " << p << ": " << PrimerProblema(p) << '\n';
  }
  InstalarVentana(nullptr);
  return impreso.cabe ? 0 : 1;
}
