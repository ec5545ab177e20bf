#include "platform/pdf/pdf_compact.h"

#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <exception>
#include <future>
#include <map>
#include <set>
#include <thread>
#include <vector>

#include "platform/files.h"
#include "platform/pdf/pdf_file.h"
#include "platform/pdf/pdf_text_runs.h"

namespace pdf {

namespace {

// A page's content inflated beyond this many bytes is left alone.
constexpr size_t kContenidoMaximo = 64u << 20;
// The page tree is followed this deep at most.
constexpr int kProfundidadArbol = 32;
// Pages are rewritten on this many threads at most, each given this many
// pages at least. More threads gain little, and on a busy machine they
// wait for each other.
constexpr size_t kHilosMaximos = 4;
constexpr size_t kPaginasPorHilo = 4;

std::optional<std::string> Inflar(std::string_view z) {
  z_stream s{};
  if (inflateInit(&s) != Z_OK) return std::nullopt;
  s.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(z.data()));
  s.avail_in = static_cast<uInt>(z.size());
  std::string out;
  int r = Z_OK;
  while (r == Z_OK && out.size() < kContenidoMaximo) {
    const size_t antes = out.size();
    out.resize(antes + std::max<size_t>(4 * z.size(), 1u << 16));
    s.next_out = reinterpret_cast<Bytef*>(out.data() + antes);
    s.avail_out = static_cast<uInt>(out.size() - antes);
    r = inflate(&s, Z_NO_FLUSH);
    out.resize(out.size() - s.avail_out);
  }
  inflateEnd(&s);
  if (r != Z_STREAM_END) return std::nullopt;
  return out;
}

std::string Desinflar(std::string_view datos) {
  uLongf largo = compressBound(static_cast<uLong>(datos.size()));
  std::string z(largo, '\0');
  if (compress2(reinterpret_cast<Bytef*>(z.data()), &largo,
                reinterpret_cast<const Bytef*>(datos.data()), static_cast<uLong>(datos.size()),
                Z_DEFAULT_COMPRESSION) != Z_OK) {
    return {};
  }
  z.resize(largo);
  return z;
}

bool EsFlate(const Valor* filtro) {
  if (filtro && filtro->tipo == Valor::Tipo::Array && filtro->elementos.size() == 1)
    filtro = &filtro->elementos[0];
  return filtro && filtro->EsNombre("FlateDecode");
}

// A page's content stream, the widths of the fonts it names, and the
// stream rewritten.
struct Pagina {
  int contenido = 0;
  const Valor* recursos_fuente = nullptr;  // the /Font dictionary of its resources
  std::string_view datos;                  // the stream as stored
  std::map<std::string, const AnchosFuente*, std::less<>> fuentes;
  std::string nuevos_datos;  // deflated, when smaller
};

// The rewriting of one page's content, on its own (the pages are rewritten
// at once on several cores).
void Reescribir(Pagina& p) {
  const std::optional<std::string> crudo = Inflar(p.datos);
  if (!crudo) return;
  const std::optional<std::string> nuevo =
      ReescribirTexto(*crudo, [&](std::string_view nombre) -> const AnchosFuente* {
        const auto it = p.fuentes.find(nombre);
        return it == p.fuentes.end() ? nullptr : it->second;
      });
  if (!nuevo || *nuevo == *crudo) return;
  std::string z = Desinflar(*nuevo);
  if (!z.empty() && z.size() < p.datos.size()) p.nuevos_datos = std::move(z);
}

void ReescribirTodas(std::vector<Pagina>& paginas) {
  const size_t hilos =
      std::min<size_t>({std::max(1u, std::thread::hardware_concurrency()), kHilosMaximos,
                        (paginas.size() + kPaginasPorHilo - 1) / kPaginasPorHilo});
  std::atomic<size_t> siguiente = 0;
  const auto trabajar = [&] {
    for (size_t k = siguiente++; k < paginas.size(); k = siguiente++) Reescribir(paginas[k]);
  };
  std::vector<std::future<void>> otros;
  for (size_t h = 1; h < hilos; ++h) otros.push_back(std::async(std::launch::async, trabajar));
  trabajar();
  for (auto& f : otros) f.get();
}

class Compactador {
 public:
  explicit Compactador(ArchivoPdf& archivo) : archivo_(archivo) {}

  // The pages of the catalogue's page tree whose content is one stream of
  // their own, compressed as Qt compresses it, with their fonts.
  std::vector<Pagina> Paginas() {
    const Valor* catalogo = archivo_.Resolver(archivo_.Trailer().Entrada("Root"));
    if (catalogo) Recorrer(archivo_.Resolver(catalogo->Entrada("Pages")), 0);
    std::vector<Pagina> propias;
    for (Pagina& p : paginas_) {
      if (usos_[p.contenido] == 1 && Preparar(p)) propias.push_back(std::move(p));
    }
    return propias;
  }

  // The page's content replaced by its rewriting, with the same dictionary
  // but its length given directly.
  void Reemplazar(const Pagina& p) {
    const Valor& d = *archivo_.LeerFlujo(p.contenido)->diccionario;
    const Valor* largo = d.Entrada("Length");
    std::string cuerpo(archivo_.Datos().substr(d.desde, d.hasta - d.desde));
    cuerpo.replace(largo->desde - d.desde, largo->hasta - largo->desde,
                   std::to_string(p.nuevos_datos.size()));
    archivo_.Reemplazar(p.contenido, cuerpo + "\nstream\n" + p.nuevos_datos + "\nendstream");
  }

 private:
  void Recorrer(const Valor* nodo, int profundidad) {
    if (!nodo || profundidad > kProfundidadArbol || !vistos_.insert(nodo).second) return;
    const Valor* tipo = nodo->Entrada("Type");
    if (tipo && tipo->EsNombre("Pages")) {
      const Valor* hijos = archivo_.Resolver(nodo->Entrada("Kids"));
      if (!hijos || hijos->tipo != Valor::Tipo::Array) return;
      for (const Valor& hijo : hijos->elementos)
        Recorrer(archivo_.Resolver(&hijo), profundidad + 1);
      return;
    }
    if (!tipo || !tipo->EsNombre("Page")) return;
    const Valor* contenido = nodo->Entrada("Contents");
    if (contenido && contenido->tipo == Valor::Tipo::Array && contenido->elementos.size() == 1)
      contenido = &contenido->elementos[0];
    const Valor* recursos = archivo_.Resolver(nodo->Entrada("Resources"));
    const Valor* fuentes = recursos ? archivo_.Resolver(recursos->Entrada("Font")) : nullptr;
    if (!contenido || contenido->tipo != Valor::Tipo::Referencia || !fuentes ||
        fuentes->tipo != Valor::Tipo::Diccionario) {
      return;
    }
    Pagina p;
    p.contenido = static_cast<int>(contenido->numero);
    p.recursos_fuente = fuentes;
    ++usos_[p.contenido];
    paginas_.push_back(std::move(p));
  }

  // Reads what the page's rewriting needs; false when it cannot be rewritten.
  bool Preparar(Pagina& p) {
    const std::optional<ArchivoPdf::Flujo> flujo = archivo_.LeerFlujo(p.contenido);
    if (!flujo) return false;
    const Valor& d = *flujo->diccionario;
    if (!EsFlate(archivo_.Resolver(d.Entrada("Filter"))) || d.Entrada("DecodeParms") ||
        d.Entrada("F")) {
      return false;
    }
    p.datos = flujo->datos;
    for (const auto& [nombre, ref] : p.recursos_fuente->entradas) {
      const Valor* fuente = archivo_.Resolver(&ref);
      if (!fuente) continue;
      auto [it, nueva] = anchos_.try_emplace(fuente);
      if (nueva) it->second = AnchosDeFuente(archivo_, *fuente);
      if (it->second) p.fuentes.emplace(nombre, &*it->second);
    }
    return true;
  }

  ArchivoPdf& archivo_;
  std::vector<Pagina> paginas_;
  std::map<int, int> usos_;  // pages that draw each content stream
  std::set<const Valor*> vistos_;
  std::map<const Valor*, std::optional<AnchosFuente>> anchos_;
};

}  // namespace

std::optional<std::string> CompactarTexto(std::string_view datos) {
  std::optional<ArchivoPdf> archivo = ArchivoPdf::Abrir(datos);
  if (!archivo) return std::nullopt;
  Compactador compactador(*archivo);
  std::vector<Pagina> paginas = compactador.Paginas();
  ReescribirTodas(paginas);
  bool reescrito = false;
  for (const Pagina& p : paginas) {
    if (p.nuevos_datos.empty()) continue;
    compactador.Reemplazar(p);
    reescrito = true;
  }
  if (!reescrito) return std::nullopt;
  std::string nuevo = archivo->Escribir();
  if (nuevo.size() >= datos.size()) return std::nullopt;
  return nuevo;
}

}  // namespace pdf

bool CompactarArchivoPdf(const std::filesystem::path& archivo) {
  const std::optional<std::string> datos = files::ReadWholeFile(archivo);
  if (!datos) return false;
  std::optional<std::string> nuevo;
  try {
    nuevo = pdf::CompactarTexto(*datos);
  } catch (const std::exception&) {
    return false;  // out of memory, or no thread to be had: the file as Qt wrote it
  }
  return nuevo && files::WriteFileAtomic(archivo, *nuevo);
}
