#include "core/collection/collection_creation.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "core/collection/shown_subjects.h"
#include "core/modules/catalogue.h"
#include "core/modules/module_dispatch.h"
#include "core/modules/problem_code.h"
#include "platform/random_stream.h"
#include "platform/runtime.h"

namespace {

double Azar(const FuenteAzar& azar) {
  return azar ? azar() : Rnd();
}

int16_t Sorteo(const FuenteAzar& azar, int rango) {
  return static_cast<int16_t>(static_cast<int>(Azar(azar) * rango));
}

// The module name without the blanks that pad it in the tree.
std::string SinBlancos(const std::string& s) {
  const size_t a = s.find_first_not_of(' ');
  if (a == std::string::npos) return {};
  const size_t b = s.find_last_not_of(' ');
  return s.substr(a, b - a + 1);
}

// The subjects noted, by a hash of the problem's module and texts.
constexpr size_t kAsuntosAnotados = 1 << 14;

std::unordered_map<uint64_t, AsuntosProblema>& Anotados() {
  static std::unordered_map<uint64_t, AsuntosProblema> anotados;
  return anotados;
}

uint64_t ClaveTextos(const TProblema& p) {
  const std::hash<std::string_view> h;
  uint64_t k = h(p.Modulo);
  for (const std::string* t : {&p.Enunciado, &p.Solucion})
    k = (k ^ h(*t)) * 0x100000001b3ULL + 0x9e3779b97f4a7c15ULL;
  return k;
}

}  // namespace

int32_t Arbol_to_Var(EstadoArbol& arbol, TCabecera& cabecera, std::span<TProblema> problemas,
                     const FuenteAzar& azar) {
  const int32_t capacidad = static_cast<int32_t>(std::min<size_t>(problemas.size(), kMaxProblemas));
  int32_t n = 0;
  const int filas = arbol.NumItemsArbol;
  for (int i = 1; i <= filas && i <= kMaxItemsArbol; ++i) {
    ItemArbol& fila = arbol.Item(i);
    if (!fila.Seleccionado || fila.Cantidad <= 0) {
      fila.Seleccionado = false;
      fila.Cantidad = 0;
      continue;
    }
    for (int k = 1; k <= fila.Cantidad && n < capacidad; ++k) {
      ++n;
      TProblema& p = problemas[static_cast<size_t>(n - 1)];
      if (k == 1) {
        p.Aux = Sorteo(azar, kSemillasAux);
        p.NumVariante = Sorteo(azar, kSemillasVariante);
      } else {
        const TProblema& anterior = problemas[static_cast<size_t>(n - 2)];
        p.Aux = static_cast<int16_t>(anterior.Aux + 1);
        p.NumVariante = static_cast<int16_t>(anterior.NumVariante + 1);
      }
      p.OpcionA = fila.Cantidad;
      p.OpcionB = static_cast<int16_t>(k);
      p.NumTipo = fila.NumTipo;
      p.Modulo = SinBlancos(fila.Modulo);
      p.NumApartados = fila.NumApartados;
    }
  }
  cabecera.NProb = n;
  return n;
}

void Barajar(std::span<TProblema> problemas, const FuenteAzar& azar) {
  const double n = static_cast<double>(problemas.size());
  const size_t cambios = problemas.size() + 1;
  for (size_t c = 0; c < cambios && !problemas.empty(); ++c) {
    const auto a = static_cast<size_t>(rt::Int(Azar(azar) * n * 0.99999));
    const auto b = static_cast<size_t>(rt::Int(Azar(azar) * n * 0.99999));
    TProblema& x = problemas[a];
    TProblema& y = problemas[b];
    std::swap(x.NumTipo, y.NumTipo);
    std::swap(x.Aux, y.Aux);
    std::swap(x.NumVariante, y.NumVariante);
    std::swap(x.OpcionA, y.OpcionA);
    std::swap(x.OpcionB, y.OpcionB);
    std::swap(x.NumApartados, y.NumApartados);
    std::swap(x.Modulo, y.Modulo);
  }
}

TiposDeLista::TiposDeLista() {
  EstadoCatalogo& c = Catalogo();
  if (c.N_BUILT_CODE == 0) RecopilarCatalogo();
  // The module tag, then the record: its kind at 232 and its type at 233-235.
  constexpr size_t kClase = 231;
  for (int32_t i = 1; i <= c.N_BUILT_CODE && static_cast<size_t>(i) < c.BUILT_CODE.size(); ++i) {
    const std::string& e = c.BUILT_CODE[static_cast<size_t>(i)];
    const size_t r = e.find(':') + 1;
    if (r == 0 || e.size() < r + kClase + 4 || e[r + kClase] != '2') continue;
    listas_.insert({e.substr(0, r - 1), static_cast<int>(rt::Val(e.substr(r + kClase + 1, 3)))});
  }
}

bool TiposDeLista::Es(const std::string& modulo, int tipo) const {
  return listas_.contains({NombreModuloActual(modulo), tipo});
}

void GenerarDesdeCodigo(TProblema& p) {
  const std::string codigo =
      CodigoProblema(p.NumTipo, p.Aux, p.NumVariante, p.NumApartados, p.OpcionA, p.OpcionB);
  thread_local AsuntosProblema asuntos;
  EjecutarModulo(p.Modulo, codigo, p.Enunciado, p.Solucion, asuntos);
  AnotarAsuntos(p, asuntos);
}

void AnotarAsuntos(const TProblema& problema, const AsuntosProblema& asuntos) {
  auto& anotados = Anotados();
  if (anotados.size() >= kAsuntosAnotados) anotados.clear();
  anotados.insert_or_assign(ClaveTextos(problema), asuntos);
}

void OlvidarAsuntosAnotados() {
  Anotados().clear();
}

const AsuntosProblema* AsuntosAnotados(const TProblema& problema) {
  const auto& anotados = Anotados();
  const auto it = anotados.find(ClaveTextos(problema));
  return it == anotados.end() ? nullptr : &it->second;
}

namespace {

// The scratch problems a problem's subjects are read off its texts with:
// its code, and the next variants (shown_subjects.h).
GenerarBorrador BorradorDe(const TProblema& problema) {
  return
      [&problema](int intento, std::string& enunciado, std::string& solucion, AsuntosProblema& a) {
        // Its own code first, whatever its variant: a sheet's further
        // problems of a type take variants past the range seeds are drawn
        // from.
        const int variante = intento == 0 ? problema.NumVariante
                                          : (problema.NumVariante + intento) % kSemillasVariante;
        EjecutarModulo(problema.Modulo,
                       CodigoProblema(problema.NumTipo, problema.Aux, variante,
                                      problema.NumApartados, problema.OpcionA, problema.OpcionB),
                       enunciado, solucion, a);
      };
}

}  // namespace

AsuntosProblema AsuntosDe(const TProblema& problema) {
  if (const AsuntosProblema* a = AsuntosAnotados(problema)) return *a;
  // Read off what the problem's texts show: its code fixes its type and
  // form, not the substances and numbers it drew (shown_subjects.h).
  const AsuntosProblema asuntos =
      AsuntosDeLoMostrado({problema.Enunciado, problema.Solucion}, BorradorDe(problema));
  AnotarAsuntos(problema, asuntos);
  return asuntos;
}

HuellaProblema HuellaCompleta(const TProblema& problema, bool esLista, bool generarSiFalta) {
  HuellaProblema huella = HuellaDe(problema.Enunciado, problema.Solucion, esLista);
  if (const AsuntosProblema* a = AsuntosAnotados(problema)) {
    AnadirAsuntos(huella, *a);
  } else if (generarSiFalta) {
    AnadirAsuntos(huella, AsuntosDe(problema));
  }
  return huella;
}

bool GenerarSinRepetir(TProblema& problema, HojaSinRepetir& hoja, bool esLista, int redibujos,
                       const GeneradorProblema& generar, const FuenteAzar& azar, int pendientes,
                       bool agotada, VariedadTipo* variedad, bool* sinSalida) {
  // The generator draws around what the sheet holds (a list item by item).
  const VistaDeHoja vista(hoja, pendientes, agotada, variedad ? variedad->veces : -1);
  const EnHoja enHoja(&vista);
  generar(problema);
  HuellaProblema huella = HuellaCompleta(problema, esLista, false);
  int choques = hoja.Choques(huella);
  // A generator that weighed its choices against the sheet has made the
  // best its search found: new seeds would search the same table again.
  if (vista.Consultada()) redibujos = 0;
  int repetidos = variedad ? hoja.Repetidos(huella) : 0;
  // Draws again while the best try repeats the sheet (`redibujos` times)
  // or holds choices the sheet already holds more than the type's times
  // over (kRedibujosPorVariedad times; none where the generator drew its
  // choices against the sheet already).
  int porChoques = 0, porVariedad = vista.VariedadConsultada() ? kRedibujosPorVariedad : 0;
  auto sigue = [&] {
    return (choques > 0 && porChoques < redibujos) ||
           (variedad && repetidos > variedad->veces && porVariedad < kRedibujosPorVariedad);
  };
  if (sigue()) {
    TProblema mejor = problema;
    HuellaProblema huellaMejor = huella;
    while (sigue()) {
      if (choques > 0 && porChoques < redibujos) {
        ++porChoques;
      } else {
        ++porVariedad;
      }
      SemillasNuevas(problema, azar);
      generar(problema);
      huella = HuellaCompleta(problema, esLista, false);
      const int ahora = hoja.Choques(huella);
      const int veces = variedad ? hoja.Repetidos(huella) : 0;
      if (ahora < choques || (ahora == choques && veces < repetidos)) {
        choques = ahora;
        repetidos = veces;
        mejor = problema;
        huellaMejor = huella;
      }
    }
    problema = std::move(mejor);
    huella = std::move(huellaMejor);
  }
  if (variedad) {
    variedad->fallos = repetidos > variedad->veces ? variedad->fallos + 1 : 0;
    // The type's choices are all on the sheet that many times.
    if (variedad->fallos >= 2) {
      variedad->veces = repetidos;
      variedad->fallos = 0;
    }
  }
  hoja.Anotar(huella);
  // A list that weighed its items found its table used up, or said it did
  // not; any other problem searched as far as its redraws went.
  if (sinSalida)
    *sinSalida = choques > 0 && (!vista.Consultada() || vista.TablaAgotadaEnBusqueda());
  return choques > 0;
}

void GenerarProblemas(std::span<TProblema> problemas, const ProgresoGeneracion& progreso,
                      CuentaRedibujos* cuenta) {
  const auto total = static_cast<int32_t>(problemas.size());
  int32_t hechos = 0;
  HojaSinRepetir hoja(nullptr, problemas.size());
  const TiposDeLista listas;
  // Per type: whether it is a list, how often it ran out of redraws, and
  // how many times over the sheet holds its choices.
  struct Tipo {
    bool esLista = false;
    int agotados = 0;
    VariedadTipo variedad;
  };
  std::map<std::pair<std::string, int>, Tipo> tipos;
  // Per type: how many of its problems are still to be made.
  std::map<std::pair<std::string, int>, int> porHacer;
  for (const TProblema& p : problemas) ++porHacer[{p.Modulo, p.NumTipo}];
  CuentaRedibujos c;
  std::vector<int32_t> sinSalida;
  for (TProblema& p : problemas) {
    auto [it, nuevo] = tipos.try_emplace({p.Modulo, p.NumTipo});
    Tipo& tipo = it->second;
    if (nuevo) tipo.esLista = listas.Es(p.Modulo, p.NumTipo);
    const int redibujos = tipo.agotados < kAgotadosPorTipo ? kRedibujosPorProblema : 1;
    const int pendientes = --porHacer[{p.Modulo, p.NumTipo}];
    int generaciones = 0;
    bool nadaLibre = false;
    const bool agotado = GenerarSinRepetir(
        p, hoja, tipo.esLista, redibujos,
        [&generaciones](TProblema& x) {
          ++generaciones;
          GenerarDesdeCodigo(x);
        },
        {}, pendientes, tipo.agotados > 0, &tipo.variedad, &nadaLibre);
    if (agotado) ++tipo.agotados;
    if (nadaLibre) sinSalida.push_back(hechos);
    ++c.problemas;
    c.generaciones += generaciones;
    if (generaciones > 1) ++c.redibujados;
    if (agotado) {
      ++c.agotados;
      c.conRepeticion.push_back(hechos);
    }
    ++hechos;
    if (progreso) progreso(hechos, total);
  }
  ReducirRepeticiones(
      problemas, c.conRepeticion,
      [&c](TProblema& x) {
        ++c.generaciones;
        ++c.repasadas;
        GenerarDesdeCodigo(x);
      },
      sinSalida, PresupuestoDeLaPasada(c.generaciones));
  c.agotados = static_cast<int32_t>(c.conRepeticion.size());
  if (cuenta) *cuenta = c;
}

namespace {

// Whether two sorted lists of hashes share one.
bool Comparten(const std::vector<uint64_t>& a, const std::vector<uint64_t>& b) {
  auto i = a.begin();
  auto j = b.begin();
  while (i != a.end() && j != b.end()) {
    if (*i == *j) return true;
    if (*i < *j) {
      ++i;
    } else {
      ++j;
    }
  }
  return false;
}

// What a problem asks meets what the other asks or gives, or what it gives
// meets what the other asks.
bool Chocan(const std::vector<uint64_t>& pideA, const std::vector<uint64_t>& respondeA,
            const std::vector<uint64_t>& pideB, const std::vector<uint64_t>& respondeB) {
  return Comparten(pideA, pideB) || Comparten(pideA, respondeB) || Comparten(respondeA, pideB);
}

// The pairs of a sheet's problems that repeat each other, from their
// hashes: each pair once, in the order of the sheet, the later first, and
// a list that repeats inside with itself; only the pairs that hold a
// problem of `pedido` (every pair where it is empty).
std::vector<RepeticionEnHoja> Pares(const std::vector<HuellaProblema>& huellas,
                                    const std::vector<bool>& pedido) {
  std::vector<RepeticionEnHoja> repeticiones;
  for (size_t b = 0; b < huellas.size(); ++b) {
    const HuellaProblema& hb = huellas[b];
    for (size_t a = 0; a <= b; ++a) {
      if (!pedido.empty() && !pedido[a] && !pedido[b]) continue;
      const HuellaProblema& ha = huellas[a];
      RepeticionEnHoja r;
      r.problema = static_cast<int32_t>(b);
      r.otro = static_cast<int32_t>(a);
      if (a == b) {
        if (!hb.RepiteDentro) continue;
      } else {
        if (!Chocan(hb.Pide, hb.Responde, ha.Pide, ha.Responde)) continue;
        if (Comparten(hb.Responde, ha.Pide)) r.daRespuesta = r.problema;
        if (Comparten(hb.Pide, ha.Responde)) r.daRespuesta = r.otro;
      }
      repeticiones.push_back(std::move(r));
    }
  }
  return repeticiones;
}

// The later problem of each pair, once each, in order.
std::vector<int32_t> ProblemasQueRepiten(const std::vector<RepeticionEnHoja>& pares) {
  std::set<int32_t> repiten;
  for (const RepeticionEnHoja& r : pares) repiten.insert(r.problema);
  return {repiten.begin(), repiten.end()};
}

// Of each problem of a sheet: whether it is a list, and its hashes, its
// subjects worked out where they were not noted (AsuntosDe). None for
// problem `sinEl`, which is about to be drawn again.
struct HuellasDeHoja {
  explicit HuellasDeHoja(std::span<const TProblema> p, size_t sinEl = SIZE_MAX)
      : esLista(p.size()), huellas(p.size()) {
    const TiposDeLista listas;
    for (size_t k = 0; k < p.size(); ++k) {
      esLista[k] = listas.Es(p[k].Modulo, p[k].NumTipo);
      if (k != sinEl) huellas[k] = HuellaCompleta(p[k], esLista[k], true);
    }
  }
  // What every problem but `indice` holds, as a problem drawn again in its
  // place is weighed against.
  HojaSinRepetir SinEl(size_t indice) const {
    HojaSinRepetir hoja(nullptr, huellas.size());
    for (size_t j = 0; j < huellas.size(); ++j)
      if (j != indice) hoja.Anotar(huellas[j]);
    return hoja;
  }

  std::vector<bool> esLista;
  std::vector<HuellaProblema> huellas;
};

// A sheet the last pass works on: the hashes of its problems, read once,
// and again only for a problem drawn anew, so that each try is weighed
// against the rest without reading the whole sheet again.
struct HojaEnCurso : HuellasDeHoja {
  explicit HojaEnCurso(std::span<TProblema> p) : HuellasDeHoja(p), problemas(p) {}
  std::vector<RepeticionEnHoja> Repeticiones() const { return Pares(huellas, {}); }

  std::span<TProblema> problemas;
};

// Whether the sheet as it stands now repeats less than `quedan` and
// `repiten` say: fewer problems that repeat, or as many in fewer pairs.
// Where it does, they take what it holds now.
bool RepiteMenos(const HojaEnCurso& hoja, std::vector<RepeticionEnHoja>& quedan,
                 std::vector<int32_t>& repiten) {
  std::vector<RepeticionEnHoja> ahora = hoja.Repeticiones();
  std::vector<int32_t> repitenAhora = ProblemasQueRepiten(ahora);
  if (std::pair{repitenAhora.size(), ahora.size()} >= std::pair{repiten.size(), quedan.size()}) return false;
  quedan = std::move(ahora);
  repiten = std::move(repitenAhora);
  return true;
}

// The problems `k` repeats, as `pares` tell.
std::set<int32_t> QueRepite(const std::vector<RepeticionEnHoja>& pares, int32_t k) {
  std::set<int32_t> otros;
  for (const RepeticionEnHoja& r : pares) {
    if (r.problema == r.otro) continue;
    if (r.problema == k) otros.insert(r.otro);
    if (r.otro == k) otros.insert(r.problema);
  }
  return otros;
}

// How long a problem drawn again on a sheet looks for a try that repeats
// nothing there and differs from what it was.
struct Busqueda {
  int intentos;
  // For a list that drew its items around the sheet and found its table
  // used up: its first try is the best its search found, and a new one
  // searches the same table.
  int intentosTrasBuscar;
  // For a generator that weighed one choice against the sheet (a weak
  // acid, a Hess set): it took a free one where its table has one, and
  // new seeds change only what else it draws.
  int intentosTrasElegir;
  // For a generator that weighed nothing against the sheet, where no try
  // came out clean: its choice follows its seeds alone, and the one choice
  // its table leaves free (the salt a problem had before the sheet took
  // every other) turns up only among many.
  int intentosSinConsulta;
  // Its lists look long for every item (HojaDeGeneracion::AFondo).
  bool aFondo;
};
// Regenerate problem and Insert, on a sheet the teacher has made.
constexpr Busqueda kBusquedaDelMaestro{kIntentosRegenerarEnHoja, 3, kIntentosRegenerarEnHoja,
                                       kIntentosRegenerarAFondo, true};
// The last pass over a sheet just made, which draws each problem of a
// pair in turn and keeps only what repeats less.
constexpr Busqueda kBusquedaDeLaPasada{kIntentosRegenerarEnHoja, 1, 1, kIntentosRegenerarEnHoja,
                                       false};

struct Dibujado {
  bool repite = false;     // even the try kept repeats the sheet or is unchanged
  bool sinSalida = false;  // a list that found nothing free around the sheet
};

// Problem `p` drawn again with new seeds against `hoja`, all the other
// problems of its sheet, as RegenerarEnHoja says; `huella` takes the
// hashes of the try kept.
//
// `restantes` (when given) counts down the problems the caller may still
// draw: the tries stop once it reaches 0, after the first.
Dibujado DibujarContraHoja(TProblema& p, const HojaSinRepetir& hoja, bool esLista,
                           const GeneradorProblema& generar, const FuenteAzar& azar,
                           const Busqueda& busqueda, HuellaProblema& huella,
                           const int* restantes = nullptr) {
  const std::string anterior = p.Enunciado;
  // The generator draws around the rest of the sheet.
  VistaDeHoja vista(hoja);
  if (busqueda.aFondo) vista.BuscarAFondo();
  const EnHoja enHoja(&vista);
  // An unchanged statement is worse than any number of repeats.
  constexpr int kSinCambio = 1 << 20;
  TProblema mejor;
  // The faults of a try, then how many times the sheet holds its choices.
  std::pair<int, int> mejores{-1, 0};
  int limite = busqueda.intentos;
  for (int intento = 1; intento <= limite && mejores != std::pair{0, 0} &&
                        (intento == 1 || restantes == nullptr || *restantes > 0);
       ++intento) {
    SemillasNuevas(p, azar);
    generar(p);
    HuellaProblema h = HuellaCompleta(p, esLista, false);
    const std::pair<int, int> faltas{(p.Enunciado == anterior ? kSinCambio : 0) + hoja.Choques(h),
                                     hoja.Repetidos(h)};
    if (mejores.first < 0 || faltas < mejores) {
      mejores = faltas;
      mejor = p;
      huella = std::move(h);
    }
    if (vista.TablaAgotadaEnBusqueda()) limite = std::min(limite, busqueda.intentosTrasBuscar);
    if (vista.EleccionConsultada() && !vista.Consultada())
      limite = std::min(limite, busqueda.intentosTrasElegir);
    const bool sinConsulta = !vista.Consultada() && !vista.EleccionConsultada();
    if (intento == limite && sinConsulta && mejores.first > 0 && mejores.first < kSinCambio)
      limite = std::max(limite, busqueda.intentosSinConsulta);
  }
  p = std::move(mejor);
  const bool repite = mejores.first > 0;
  return {repite, repite && vista.TablaAgotadaEnBusqueda()};
}

// Problem `k` drawn again around the rest of the sheet, as the last pass
// draws it, `intentos` tries at most (`trasElegir` for a generator that
// weighs its choice against the sheet): the first try that repeats none
// of `evitar` and at most `estorbos` other problems is kept, and those it
// repeats are returned (none for a try that repeats nothing). Nothing, and
// `k` as it was, where no try does.
std::optional<std::vector<int32_t>> DibujarSobreOtros(HojaEnCurso& hoja, int32_t k,
                                                      const std::set<int32_t>& evitar,
                                                      size_t estorbos, int intentos, int trasElegir,
                                                      const GeneradorProblema& generar) {
  const auto indice = static_cast<size_t>(k);
  const HojaSinRepetir sinEl = hoja.SinEl(indice);
  TProblema& p = hoja.problemas[indice];
  const TProblema antes = p;
  const VistaDeHoja vista(sinEl);
  const EnHoja enHoja(&vista);
  for (int intento = 0; intento < intentos; ++intento) {
    if (intento >= trasElegir && vista.EleccionConsultada()) break;
    SemillasNuevas(p);
    generar(p);
    if (p.Enunciado == antes.Enunciado) continue;
    HuellaProblema h = HuellaCompleta(p, hoja.esLista[indice], false);
    if (h.RepiteDentro) continue;
    std::vector<int32_t> estorban;
    bool vale = true;
    for (size_t j = 0; j < hoja.huellas.size() && vale; ++j) {
      const HuellaProblema& otra = hoja.huellas[j];
      if (j == indice || !Chocan(h.Pide, h.Responde, otra.Pide, otra.Responde)) continue;
      estorban.push_back(static_cast<int32_t>(j));
      vale = !evitar.contains(static_cast<int32_t>(j)) && estorban.size() <= estorbos;
    }
    if (vale) {
      hoja.huellas[indice] = std::move(h);
      return estorban;
    }
  }
  p = antes;
  return std::nullopt;
}

// A problem of a pair that no draw of its own frees, as where every free
// choice of its type is held by a problem of another type (two salts'
// hydrolysis on one acid, the other acids of the table held by weak-acid
// problems that have acids of their own to spare): drawn onto the choice
// of one problem it does not repeat yet, which is then drawn onto a
// choice nobody holds. Kept where the sheet then repeats less, else taken
// back; true after the first move kept. A sheet whose tables hold no such
// move stops looking after kGeneracionesParaHacerSitio problems drawn, or
// once `restantes` (the pass's draws left) runs out.
constexpr int kIntentosParaHacerSitio = 3;
constexpr int kIntentosParaIrseAOtraParte = 60;
// For a problem moved out of the way whose generator weighs its choice
// against the sheet: it takes a free one at once where its table has one,
// so a few draws (which may take another form) tell whether it has.
constexpr int kIntentosTrasElegirSitio = 8;
constexpr int kGeneracionesParaHacerSitio = 480;
bool HacerSitio(HojaEnCurso& hoja, const std::set<int32_t>& implicados,
                std::vector<RepeticionEnHoja>& quedan, std::vector<int32_t>& repiten,
                const GeneradorProblema& generar, const int& restantes) {
  const std::span<TProblema> problemas = hoja.problemas;
  int generados = 0;
  const GeneradorProblema contado = [&](TProblema& x) {
    ++generados;
    generar(x);
  };
  // Puts problem k back as it was.
  const auto devolver = [&hoja](int32_t k, const TProblema& p, const HuellaProblema& h) {
    hoja.problemas[static_cast<size_t>(k)] = p;
    hoja.huellas[static_cast<size_t>(k)] = h;
  };
  // Per problem of the pairs, the problems it is not to be drawn onto: those
  // it repeats, those of its type, lists, and those that found no free
  // choice to go to. A list draws each item around the sheet already, and
  // drawing one again and again would cost more than the sheet did.
  std::map<int32_t, std::set<int32_t>> evitar;
  for (int intento = 0; intento < kIntentosParaHacerSitio; ++intento) {
    for (const int32_t k : implicados) {
      if (quedan.empty() || generados >= kGeneracionesParaHacerSitio || restantes <= 0)
        return false;
      const std::set<int32_t> yaRepite = QueRepite(quedan, k);
      if (yaRepite.empty() || hoja.esLista[static_cast<size_t>(k)]) continue;
      auto [suyo, nuevo] = evitar.try_emplace(k);
      std::set<int32_t>& suyos = suyo->second;
      if (nuevo) {
        // A problem of its own type would find no free choice either.
        const TProblema& pk = problemas[static_cast<size_t>(k)];
        for (size_t j = 0; j < problemas.size(); ++j) {
          const TProblema& pj = problemas[j];
          if (hoja.esLista[j] || (pj.Modulo == pk.Modulo && pj.NumTipo == pk.NumTipo))
            suyos.insert(static_cast<int32_t>(j));
        }
      }
      suyos.insert(yaRepite.begin(), yaRepite.end());
      // No other problem to make room: a sheet of one type, say.
      if (suyos.size() + 1 >= problemas.size()) continue;
      const TProblema antes = problemas[static_cast<size_t>(k)];
      const HuellaProblema huellaAntes = hoja.huellas[static_cast<size_t>(k)];
      const std::optional<std::vector<int32_t>> estorban = DibujarSobreOtros(
          hoja, k, suyos, 1, kIntentosRegenerarEnHoja, kIntentosRegenerarEnHoja, contado);
      if (!estorban) continue;
      if (!estorban->empty()) {
        const int32_t o = estorban->front();
        const TProblema suyoAntes = problemas[static_cast<size_t>(o)];
        const HuellaProblema huellaSuya = hoja.huellas[static_cast<size_t>(o)];
        if (!DibujarSobreOtros(hoja, o, {}, 0, kIntentosParaIrseAOtraParte,
                               kIntentosTrasElegirSitio, contado) ||
            !RepiteMenos(hoja, quedan, repiten)) {
          devolver(o, suyoAntes, huellaSuya);
          devolver(k, antes, huellaAntes);
          suyos.insert(o);
          continue;
        }
      } else if (!RepiteMenos(hoja, quedan, repiten)) {
        devolver(k, antes, huellaAntes);
        continue;
      }
      // The pairs left may now be freed by a draw of their own, which costs
      // far less than a search for room.
      return true;
    }
  }
  return false;
}

}  // namespace

void ReducirRepeticiones(std::span<TProblema> problemas, std::vector<int32_t>& conRepeticion,
                         const GeneradorProblema& generar, std::span<const int32_t> sinSalida,
                         int presupuesto) {
  if (conRepeticion.empty() || conRepeticion.size() > kRepetidosQueSeReparan ||
      problemas.size() > kProblemasDeHojaQueSeRepara || presupuesto <= 0)
    return;
  int restantes = presupuesto;
  const GeneradorProblema contado = [&](TProblema& x) {
    --restantes;
    generar(x);
  };
  // The types that found nothing free on the sheet: their tables are used
  // up there, as far as the problems of their own type go.
  std::set<std::pair<std::string, int>> agotados;
  const auto tipo = [&](int32_t k) {
    const TProblema& p = problemas[static_cast<size_t>(k)];
    return std::pair{p.Modulo, static_cast<int>(p.NumTipo)};
  };
  for (const int32_t k : sinSalida)
    if (k >= 0 && static_cast<size_t>(k) < problemas.size()) agotados.insert(tipo(k));
  HojaEnCurso hoja(problemas);
  // A list of such a type draws its items around the sheet: drawn again, it
  // finds nothing free either, and no other problem makes room for it.
  const auto sinSitio = [&](int32_t k) {
    return hoja.esLista[static_cast<size_t>(k)] && agotados.contains(tipo(k));
  };
  std::vector<RepeticionEnHoja> quedan = hoja.Repeticiones();
  std::vector<int32_t> repiten = ProblemasQueRepiten(quedan);
  bool cambiada = false;
  // How many draws were kept so far, and for each problem drawn in vain how
  // many had been kept then: drawn again on the same sheet, it would find
  // what it found.
  int guardados = 0;
  std::map<int32_t, int> enVano;
  for (int vuelta = 0; vuelta < kVueltasContraRepeticiones && !quedan.empty(); ++vuelta) {
    // The problems that a draw of their own may free, and those another
    // problem may make room for. Two lists of tables used up repeat each
    // other however they are drawn; two problems of one type whose table is
    // used up find nothing their type has free, but a problem of another
    // type may give up a choice to one of them. A sheet of only such pairs
    // is left as it is.
    std::set<int32_t> implicados, aMover;
    for (const RepeticionEnHoja& r : quedan) {
      if (sinSitio(r.problema) && sinSitio(r.otro)) continue;
      const bool delTipoAgotado =
          tipo(r.problema) == tipo(r.otro) && agotados.contains(tipo(r.problema));
      for (const int32_t k : {r.problema, r.otro}) {
        if (sinSitio(k)) continue;
        aMover.insert(k);
        if (!delTipoAgotado) implicados.insert(k);
      }
    }
    if (aMover.empty()) break;
    bool mejor = false;
    for (const int32_t k : implicados) {
      if (quedan.empty() || restantes <= 0) break;
      if (sinSitio(k)) continue;  // its type was found used up this round
      if (const auto v = enVano.find(k); v != enVano.end() && v->second == guardados) continue;
      const auto indice = static_cast<size_t>(k);
      const TProblema antes = problemas[indice];
      HuellaProblema huellaAntes = hoja.huellas[indice];
      const Dibujado d =
          DibujarContraHoja(problemas[indice], hoja.SinEl(indice), hoja.esLista[indice], contado,
                            {}, kBusquedaDeLaPasada, hoja.huellas[indice], &restantes);
      // A list drawn around all the rest that finds nothing free has its
      // type's table used up: the other lists of its type are left alone.
      if (d.sinSalida) agotados.insert(tipo(k));
      if (RepiteMenos(hoja, quedan, repiten)) {
        mejor = true;
        ++guardados;
      } else {
        problemas[indice] = antes;
        hoja.huellas[indice] = std::move(huellaAntes);
        enVano[k] = guardados;
      }
    }
    if (!mejor && !quedan.empty() && restantes > 0) {
      mejor = HacerSitio(hoja, aMover, quedan, repiten, contado, restantes);
      if (mejor) ++guardados;
    }
    if (!mejor) break;
    cambiada = true;
  }
  // A sheet drawn again in part is told by what it holds now.
  if (cambiada) conRepeticion = std::move(repiten);
}

bool RegenerarEnHoja(std::span<TProblema> problemas, size_t indice, const GeneradorProblema& generar,
                     const FuenteAzar& azar) {
  if (indice >= problemas.size()) return false;
  const HuellasDeHoja resto(problemas, indice);
  HuellaProblema huella;
  return DibujarContraHoja(problemas[indice], resto.SinEl(indice), resto.esLista[indice], generar,
                           azar, kBusquedaDelMaestro, huella)
      .repite;
}

namespace {

// An item's text for the teacher: its question, else its answer, as a
// line of text shows them.
std::string Legible(const ItemLeido& item) {
  std::string t = TextoLegible(item.pregunta);
  return t.empty() ? TextoLegible(item.respuesta) : t;
}

// Every item of list a that meets an item of list b (b the same list: an
// item that meets a later one of its own), each with the first item of b
// it meets: the first in `r` itself, the others in r.masItems.
void ItemsCompartidos(const TProblema& a, const TProblema& b, bool misma, RepeticionEnHoja& r) {
  const std::vector<ItemLeido> de = LeerItems(a.Enunciado, a.Solucion);
  const std::vector<ItemLeido> con =
      misma ? std::vector<ItemLeido>{} : LeerItems(b.Enunciado, b.Solucion);
  const std::vector<ItemLeido>& otros = misma ? de : con;
  bool hallado = false;
  for (size_t i = 0; i < de.size(); ++i) {
    for (size_t j = misma ? i + 1 : 0; j < otros.size(); ++j) {
      if (!Chocan(de[i].pide, de[i].responde, otros[j].pide, otros[j].responde)) continue;
      ItemRepetido& item = hallado ? r.masItems.emplace_back() : r;
      hallado = true;
      item.letra = de[i].letra;
      item.item = Legible(de[i]);
      item.letraOtro = otros[j].letra;
      item.itemOtro = Legible(otros[j]);
      break;
    }
  }
}

// What the subjects of a problem are named by: what its texts print for
// them, read off them as a problem read from a file is.
NombresDeAsuntos NombresDe(const TProblema& p) {
  NombresDeAsuntos nombres;
  AsuntosDeLoMostrado({p.Enunciado, p.Solucion}, BorradorDe(p), &nombres);
  return nombres;
}

// The keys the two lists share, least first.
std::vector<uint64_t> Comunes(std::vector<uint64_t> a, std::vector<uint64_t> b) {
  std::sort(a.begin(), a.end());
  std::sort(b.begin(), b.end());
  std::vector<uint64_t> comunes;
  std::set_intersection(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(comunes));
  return comunes;
}

// What two problems that repeat each other share, as a line of text names
// it: what both are about, a subject one asks and the other asks or gives,
// else a reaction both print. Empty where nothing can be named.
std::string LoCompartido(const TProblema& a, const TProblema& b) {
  const AsuntosProblema sa = AsuntosDe(a), sb = AsuntosDe(b);
  std::vector<uint64_t> claves = Comunes(sa.Tratados, sb.Tratados);
  for (const auto& [x, y] : {std::pair{&sa.Pedidos, &sb.Pedidos}, std::pair{&sa.Pedidos, &sb.Dados},
                             std::pair{&sa.Dados, &sb.Pedidos}})
    for (uint64_t k : Comunes(*x, *y)) claves.push_back(k);
  if (!claves.empty()) {
    for (const TProblema* p : {&a, &b}) {
      const NombresDeAsuntos nombres = NombresDe(*p);
      for (uint64_t k : claves)
        if (const auto it = nombres.find(k); it != nombres.end()) return it->second;
    }
  }
  const auto impresas = [](const TProblema& p) {
    std::vector<std::pair<uint64_t, std::string>> v = ReaccionesImpresas(p.Enunciado);
    for (auto& r : ReaccionesImpresas(p.Solucion)) v.push_back(std::move(r));
    return v;
  };
  const auto deB = impresas(b);
  for (const auto& [hash, texto] : impresas(a))
    for (const auto& otra : deB)
      if (otra.first == hash && !texto.empty()) return texto;
  return {};
}

}  // namespace

std::vector<RepeticionEnHoja> RepeticionesEnHoja(std::span<const TProblema> problemas,
                                                 std::span<const int32_t> cuales, size_t conItem) {
  const HuellasDeHoja hoja(problemas);
  const std::vector<bool>& esLista = hoja.esLista;
  std::vector<bool> pedido(problemas.size(), false);
  for (int32_t c : cuales)
    if (c >= 0 && static_cast<size_t>(c) < problemas.size()) pedido[static_cast<size_t>(c)] = true;
  std::vector<RepeticionEnHoja> repeticiones = Pares(hoja.huellas, pedido);
  for (size_t k = 0; k < repeticiones.size() && k < conItem; ++k) {
    RepeticionEnHoja& r = repeticiones[k];
    const auto a = static_cast<size_t>(r.otro), b = static_cast<size_t>(r.problema);
    if (esLista[a] && esLista[b]) ItemsCompartidos(problemas[b], problemas[a], a == b, r);
    // Two lists that share no item as printed (a conjugate pair one prints
    // and the other asks), or problems that are no lists.
    if (a != b && r.letra == 0) r.compartido = LoCompartido(problemas[b], problemas[a]);
  }
  return repeticiones;
}

void DesplazarSemillas(std::span<TProblema> problemas, int dV, int dA) {
  for (TProblema& p : problemas) {
    int v = p.NumVariante + dV;
    if (v >= kSemillasVariante) v -= kSemillasVariante;
    int a = p.Aux + dA;
    if (a >= kSemillasAux) a -= kSemillasAux;
    p.NumVariante = static_cast<int16_t>(v);
    p.Aux = static_cast<int16_t>(a);
  }
}

void SemillasNuevas(TProblema& problema, const FuenteAzar& azar) {
  problema.NumVariante = Sorteo(azar, kSemillasVariante);
  problema.Aux = Sorteo(azar, kSemillasAux);
}
