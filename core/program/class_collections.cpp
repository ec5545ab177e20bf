#include "core/program/class_collections.h"

#include <algorithm>

#include "core/collection/collection_creation.h"
#include "core/collection/student_list.h"
#include "core/program/collection_io.h"
#include "core/program/problem_regen.h"
#include "platform/cp1252.h"
#include "platform/random_stream.h"
#include "platform/services.h"

namespace {

constexpr int kIntentosDistinto = 10;
constexpr int kIntentosNombre = 1000;
// A name, a suffix and ".col" stay within the 255 bytes of a file name.
constexpr size_t kMaxBytesNombre = 240;

bool Existe(const std::filesystem::path& ruta) {
  std::error_code ec;
  return std::filesystem::exists(std::filesystem::symlink_status(ruta, ec));
}

std::filesystem::path EnCarpeta(const std::filesystem::path& carpeta, const std::string& nombre) {
  return carpeta / std::filesystem::path(cp1252::ToUtf8(nombre));
}

// A free file name in `carpeta` for the student: the cleaned name, else
// the name with random suffixes until one is free. Empty when none is.
std::filesystem::path NombreLibre(const std::filesystem::path& carpeta, const std::string& alumno) {
  std::string base = NombreArchivoAlumno(alumno);
  // The file system counts bytes: accented letters take two in its names.
  while (cp1252::ToUtf8(base).size() > kMaxBytesNombre) base.pop_back();
  if (base.empty()) base = SufijoAleatorio(Rnd());
  std::filesystem::path ruta = EnCarpeta(carpeta, base + ".col");
  for (int i = 0; i < kIntentosNombre && Existe(ruta); ++i)
    ruta = EnCarpeta(carpeta, base + SufijoAleatorio(Rnd()) + ".col");
  return Existe(ruta) ? std::filesystem::path() : ruta;
}

}  // namespace

bool RegenerarDistintoDe(TProblema& problema, int numero, std::unordered_set<size_t>& vistos,
                         HojaSinRepetir& hoja, bool esLista, int pendientes) {
  const std::hash<std::string> hash;
  // The generator draws around the student's sheet.
  const VistaDeHoja vista(hoja, pendientes);
  const EnHoja enHoja(&vista);
  // A statement another student had weighs more than a repeat on the sheet.
  constexpr int kVisto = 1000;
  TProblema mejor;
  HuellaProblema huellaMejor;
  int faltasMejor = -1;
  for (int intento = 0; intento < kIntentosDistinto && faltasMejor != 0; ++intento) {
    problema.NumVariante = static_cast<int32_t>(Rnd() * 9000);
    problema.Aux = static_cast<int32_t>(Rnd() * 900);
    RegenerarProblema(problema, numero, false);
    HuellaProblema huella = HuellaCompleta(problema, esLista, false);
    const int faltas =
        (vistos.contains(hash(problema.Enunciado)) ? kVisto : 0) + hoja.Choques(huella);
    if (faltasMejor < 0 || faltas < faltasMejor) {
      faltasMejor = faltas;
      mejor = problema;
      huellaMejor = std::move(huella);
    }
  }
  problema = std::move(mejor);
  vistos.insert(hash(problema.Enunciado));
  const bool repite = hoja.Choques(huellaMejor) > 0;
  hoja.Anotar(huellaMejor);
  return repite;
}

ResultadoClase EscribirColeccionesClase(const EncargoClase& encargo, const AvisoClase& aviso) {
  EstadoColeccion& col = Coleccion();
  const std::string ti1 = col.Cabecera.PosTi1, ti2 = col.Cabecera.PosTi2;
  const int nprob =
      std::min<int>(col.Cabecera.NProb, static_cast<int>(encargo.elegidos.size()) - 1);
  std::vector<std::unordered_set<size_t>> vistos(static_cast<size_t>(std::max(nprob, 0)) + 1);
  // The problems every student shares stay as they are: the sheet each
  // student's new problems must not repeat stands on theirs (and on their
  // subjects, worked out from their codes where a file brought them).
  HojaSinRepetir compartida;
  std::vector<bool> lista(static_cast<size_t>(std::max(nprob, 0)) + 1, false);
  const TiposDeLista tiposLista;
  for (int j = 1; j <= nprob; ++j) {
    const TProblema& p = col.Problema(j);
    const bool esLista = tiposLista.Es(p.Modulo, p.NumTipo);
    lista[static_cast<size_t>(j)] = esLista;
    if (!encargo.elegidos[static_cast<size_t>(j)])
      compartida.Anotar(HuellaCompleta(p, esLista, true));
  }
  // How many chosen problems of its type follow each chosen one.
  std::vector<int> pendientes(lista.size(), 0);
  for (int j = 1; j <= nprob; ++j) {
    if (!encargo.elegidos[static_cast<size_t>(j)]) continue;
    const TProblema& p = col.Problema(j);
    for (int k = j + 1; k <= nprob; ++k) {
      const TProblema& q = col.Problema(k);
      if (encargo.elegidos[static_cast<size_t>(k)] && q.Modulo == p.Modulo &&
          q.NumTipo == p.NumTipo)
        ++pendientes[static_cast<size_t>(j)];
    }
  }
  ResultadoClase r;
  const size_t total = encargo.alumnos.size();
  for (size_t k = 0; k < total; ++k) {
    const std::string& alumno = encargo.alumnos[k];
    PonerLineaAlumno(col.Cabecera, ti1, ti2, LineaAlumno(encargo.prefijo, alumno));
    HojaSinRepetir hoja(&compartida);
    std::vector<int32_t> repiten;
    for (int j = 1; j <= nprob; ++j)
      if (encargo.elegidos[static_cast<size_t>(j)] &&
          RegenerarDistintoDe(col.Problema(j), j, vistos[static_cast<size_t>(j)], hoja,
                              lista[static_cast<size_t>(j)], pendientes[static_cast<size_t>(j)]))
        repiten.push_back(j - 1);
    if (!repiten.empty()) {
      const std::span<const TProblema> suyos(col.Problemas.data(), static_cast<size_t>(nprob));
      r.con_repeticion.push_back(
          {alumno.substr(0, kMaxNombreCabecera), RepeticionesEnHoja(suyos, repiten)});
    }
    const std::filesystem::path archivo = NombreLibre(encargo.carpeta, alumno);
    // The folder is new: no earlier save left temporary files in it to clear.
    std::vector<std::string> omitidas;
    const std::optional<std::string> fallo =
        archivo.empty() ? std::optional<std::string>("No free file name")
                        : EscribirCopiaColeccion(archivo, files::Limpieza::Ninguna, &omitidas);
    for (std::string& nombre : omitidas)
      if (std::find(r.sin_imagenes.begin(), r.sin_imagenes.end(), nombre) == r.sin_imagenes.end())
        r.sin_imagenes.push_back(std::move(nombre));
    if (fallo)
      r.no_escritos.push_back(alumno.substr(0, kMaxNombreCabecera) + " (" + *fallo + ")");
    else
      r.escritos.push_back(cp1252::FromUtf8(archivo.filename().string()));
    YieldToEvents();
    if (aviso && !aviso(k + 1, total) && k + 1 < total) {
      r.detenido = true;
      break;
    }
  }
  return r;
}
