#include "core/collection/collection_creation.h"

#include <algorithm>
#include <map>
#include <numeric>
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

AsuntosProblema AsuntosDe(const TProblema& problema) {
  if (const AsuntosProblema* a = AsuntosAnotados(problema)) return *a;
  // Read off what the problem's texts show: its code fixes its type and
  // form, not the substances and numbers it drew (shown_subjects.h).
  const AsuntosProblema asuntos = AsuntosDeLoMostrado(
      {problema.Enunciado, problema.Solucion},
      [&problema](int intento, std::string& enunciado, std::string& solucion, AsuntosProblema& a) {
        const int variante = (problema.NumVariante + intento) % kSemillasVariante;
        EjecutarModulo(problema.Modulo,
                       CodigoProblema(problema.NumTipo, problema.Aux, variante, problema.NumApartados,
                                      problema.OpcionA, problema.OpcionB),
                       enunciado, solucion, a);
      });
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
                       bool agotada, VariedadTipo* variedad) {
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
  for (TProblema& p : problemas) {
    auto [it, nuevo] = tipos.try_emplace({p.Modulo, p.NumTipo});
    Tipo& tipo = it->second;
    if (nuevo) tipo.esLista = listas.Es(p.Modulo, p.NumTipo);
    const int redibujos = tipo.agotados < kAgotadosPorTipo ? kRedibujosPorProblema : 1;
    const int pendientes = --porHacer[{p.Modulo, p.NumTipo}];
    int generaciones = 0;
    const bool agotado = GenerarSinRepetir(
        p, hoja, tipo.esLista, redibujos,
        [&generaciones](TProblema& x) {
          ++generaciones;
          GenerarDesdeCodigo(x);
        },
        {}, pendientes, tipo.agotados > 0, &tipo.variedad);
    if (agotado) ++tipo.agotados;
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
  ReducirRepeticiones(problemas, c.conRepeticion, [&c](TProblema& x) {
    ++c.generaciones;
    GenerarDesdeCodigo(x);
  });
  c.agotados = static_cast<int32_t>(c.conRepeticion.size());
  if (cuenta) *cuenta = c;
}

namespace {

// The later problem of each pair, once each, in order.
std::vector<int32_t> ProblemasQueRepiten(const std::vector<RepeticionEnHoja>& pares) {
  std::set<int32_t> repiten;
  for (const RepeticionEnHoja& r : pares) repiten.insert(r.problema);
  return {repiten.begin(), repiten.end()};
}

// Whether the sheet as it stands now repeats less than `quedan` and
// `repiten` say: fewer problems that repeat, or as many in fewer pairs.
// Where it does, they take what it holds now.
bool RepiteMenos(std::span<const TProblema> problemas, std::span<const int32_t> todos,
                 std::vector<RepeticionEnHoja>& quedan, std::vector<int32_t>& repiten) {
  std::vector<RepeticionEnHoja> ahora = RepeticionesEnHoja(problemas, todos, 0);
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

bool Chocan(const std::vector<uint64_t>& pideA, const std::vector<uint64_t>& respondeA,
            const std::vector<uint64_t>& pideB, const std::vector<uint64_t>& respondeB);

// What every problem of the sheet but `indice` holds, as a problem drawn
// again in its place is weighed against; `huellas` (when given) gets each
// one's hashes, none for `indice`.
HojaSinRepetir HojaSinEl(std::span<const TProblema> problemas, size_t indice,
                         std::vector<HuellaProblema>* huellas = nullptr) {
  const TiposDeLista listas;
  HojaSinRepetir hoja(nullptr, problemas.size());
  if (huellas) huellas->assign(problemas.size(), {});
  for (size_t j = 0; j < problemas.size(); ++j) {
    if (j == indice) continue;
    const TProblema& otro = problemas[j];
    HuellaProblema h = HuellaCompleta(otro, listas.Es(otro.Modulo, otro.NumTipo), true);
    hoja.Anotar(h);
    if (huellas) (*huellas)[j] = std::move(h);
  }
  return hoja;
}

// Problem `k` drawn again around the rest of the sheet, as Regenerate
// problem draws it, `intentos` tries at most: the first try that repeats
// none of `evitar` and at most `estorbos` other problems is kept, and
// those it repeats are returned (none for a try that repeats nothing).
// Nothing, and `k` as it was, where no try does.
std::optional<std::vector<int32_t>> DibujarSobreOtros(std::span<TProblema> problemas, int32_t k,
                                                      const std::set<int32_t>& evitar, size_t estorbos,
                                                      int intentos, const GeneradorProblema& generar) {
  const auto indice = static_cast<size_t>(k);
  std::vector<HuellaProblema> huellas;
  const HojaSinRepetir hoja = HojaSinEl(problemas, indice, &huellas);
  TProblema& p = problemas[indice];
  const TProblema antes = p;
  const bool esLista = TiposDeLista().Es(p.Modulo, p.NumTipo);
  const VistaDeHoja vista(hoja);
  const EnHoja enHoja(&vista);
  for (int intento = 0; intento < intentos; ++intento) {
    SemillasNuevas(p);
    generar(p);
    if (p.Enunciado == antes.Enunciado) continue;
    const HuellaProblema h = HuellaCompleta(p, esLista, false);
    if (h.RepiteDentro) continue;
    std::vector<int32_t> estorban;
    bool vale = true;
    for (size_t j = 0; j < problemas.size() && vale; ++j) {
      if (j == indice || !Chocan(h.Pide, h.Responde, huellas[j].Pide, huellas[j].Responde)) continue;
      estorban.push_back(static_cast<int32_t>(j));
      vale = !evitar.contains(static_cast<int32_t>(j)) && estorban.size() <= estorbos;
    }
    if (vale) return estorban;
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
// back. A sheet whose tables hold no such move stops looking after
// kGeneracionesParaHacerSitio problems drawn.
constexpr int kIntentosParaHacerSitio = 3;
constexpr int kIntentosParaIrseAOtraParte = 60;
constexpr int kGeneracionesParaHacerSitio = 480;
bool HacerSitio(std::span<TProblema> problemas, std::span<const int32_t> todos,
                const std::set<int32_t>& implicados, std::vector<RepeticionEnHoja>& quedan,
                std::vector<int32_t>& repiten, const GeneradorProblema& generar) {
  int generados = 0;
  const GeneradorProblema contado = [&](TProblema& x) {
    ++generados;
    generar(x);
  };
  // Per problem of the pairs, the problems it is not to be drawn onto: those
  // it repeats, those of its type, lists, and those that found no free
  // choice to go to. A list draws each item around the sheet already, and
  // drawing one again and again would cost more than the sheet did.
  const TiposDeLista listas;
  std::vector<bool> esLista(problemas.size());
  for (size_t j = 0; j < problemas.size(); ++j) esLista[j] = listas.Es(problemas[j].Modulo, problemas[j].NumTipo);
  std::map<int32_t, std::set<int32_t>> evitar;
  bool mejor = false;
  for (int intento = 0; intento < kIntentosParaHacerSitio; ++intento) {
    for (const int32_t k : implicados) {
      if (quedan.empty() || generados >= kGeneracionesParaHacerSitio) return mejor;
      const std::set<int32_t> yaRepite = QueRepite(quedan, k);
      if (yaRepite.empty() || esLista[static_cast<size_t>(k)]) continue;
      auto [suyo, nuevo] = evitar.try_emplace(k);
      std::set<int32_t>& suyos = suyo->second;
      if (nuevo) {
        // A problem of its own type would find no free choice either.
        const TProblema& pk = problemas[static_cast<size_t>(k)];
        for (const int32_t j : todos) {
          const TProblema& pj = problemas[static_cast<size_t>(j)];
          if (esLista[static_cast<size_t>(j)] || (pj.Modulo == pk.Modulo && pj.NumTipo == pk.NumTipo))
            suyos.insert(j);
        }
      }
      suyos.insert(yaRepite.begin(), yaRepite.end());
      // No other problem to make room: a sheet of one type, say.
      if (suyos.size() + 1 >= problemas.size()) continue;
      const TProblema antes = problemas[static_cast<size_t>(k)];
      const std::optional<std::vector<int32_t>> estorban =
          DibujarSobreOtros(problemas, k, suyos, 1, kIntentosRegenerarEnHoja, contado);
      if (!estorban) continue;
      if (!estorban->empty()) {
        const int32_t o = estorban->front();
        const TProblema suyo = problemas[static_cast<size_t>(o)];
        if (!DibujarSobreOtros(problemas, o, {}, 0, kIntentosParaIrseAOtraParte, contado) ||
            !RepiteMenos(problemas, todos, quedan, repiten)) {
          problemas[static_cast<size_t>(o)] = suyo;
          problemas[static_cast<size_t>(k)] = antes;
          suyos.insert(o);
          continue;
        }
      } else if (!RepiteMenos(problemas, todos, quedan, repiten)) {
        problemas[static_cast<size_t>(k)] = antes;
        continue;
      }
      mejor = true;
    }
  }
  return mejor;
}

}  // namespace

void ReducirRepeticiones(std::span<TProblema> problemas, std::vector<int32_t>& conRepeticion,
                         const GeneradorProblema& generar) {
  if (conRepeticion.empty() || conRepeticion.size() > kRepetidosQueSeReparan ||
      problemas.size() > kProblemasDeHojaQueSeRepara)
    return;
  std::vector<int32_t> todos(problemas.size());
  std::iota(todos.begin(), todos.end(), 0);
  std::vector<RepeticionEnHoja> quedan = RepeticionesEnHoja(problemas, todos, 0);
  std::vector<int32_t> repiten = ProblemasQueRepiten(quedan);
  bool cambiada = false;
  for (int vuelta = 0; vuelta < kVueltasContraRepeticiones && !quedan.empty(); ++vuelta) {
    std::set<int32_t> implicados;
    for (const RepeticionEnHoja& r : quedan) {
      implicados.insert(r.problema);
      implicados.insert(r.otro);
    }
    bool mejor = false;
    for (const int32_t k : implicados) {
      if (quedan.empty()) break;
      TProblema& p = problemas[static_cast<size_t>(k)];
      const TProblema antes = p;
      RegenerarEnHoja(problemas, static_cast<size_t>(k), generar);
      if (RepiteMenos(problemas, todos, quedan, repiten)) {
        mejor = true;
      } else {
        p = antes;
      }
    }
    if (!mejor && !quedan.empty()) mejor = HacerSitio(problemas, todos, implicados, quedan, repiten, generar);
    if (!mejor) break;
    cambiada = true;
  }
  // A sheet drawn again in part is told by what it holds now.
  if (cambiada) conRepeticion = std::move(repiten);
}

bool RegenerarEnHoja(std::span<TProblema> problemas, size_t indice, const GeneradorProblema& generar,
                     const FuenteAzar& azar) {
  if (indice >= problemas.size()) return false;
  const HojaSinRepetir hoja = HojaSinEl(problemas, indice);
  TProblema& p = problemas[indice];
  const bool esLista = TiposDeLista().Es(p.Modulo, p.NumTipo);
  const std::string anterior = p.Enunciado;
  // The generator draws around the rest of the sheet.
  const VistaDeHoja vista(hoja);
  const EnHoja enHoja(&vista);
  // An unchanged statement is worse than any number of repeats.
  constexpr int kSinCambio = 1 << 20;
  TProblema mejor;
  // The faults of a try, then how many times the sheet holds its choices.
  std::pair<int, int> mejores{-1, 0};
  for (int intento = 1; intento <= kIntentosRegenerarEnHoja && mejores != std::pair{0, 0}; ++intento) {
    SemillasNuevas(p, azar);
    generar(p);
    const HuellaProblema huella = HuellaCompleta(p, esLista, false);
    const std::pair<int, int> faltas{(p.Enunciado == anterior ? kSinCambio : 0) + hoja.Choques(huella),
                                     hoja.Repetidos(huella)};
    if (mejores.first < 0 || faltas < mejores) {
      mejores = faltas;
      mejor = p;
    }
  }
  p = std::move(mejor);
  return mejores.first > 0;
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

// An item's text for the teacher: its question, else its answer, as a
// line of text shows them.
std::string Legible(const ItemLeido& item) {
  std::string t = TextoLegible(item.pregunta);
  return t.empty() ? TextoLegible(item.respuesta) : t;
}

// The first item of list a that meets an item of list b (b the same list:
// an item that meets a later one of its own), and how many more of a's
// items meet one.
void ItemCompartido(const TProblema& a, const TProblema& b, bool misma, RepeticionEnHoja& r) {
  const std::vector<ItemLeido> de = LeerItems(a.Enunciado, a.Solucion);
  const std::vector<ItemLeido> con =
      misma ? std::vector<ItemLeido>{} : LeerItems(b.Enunciado, b.Solucion);
  const std::vector<ItemLeido>& otros = misma ? de : con;
  bool hallado = false;
  for (size_t i = 0; i < de.size(); ++i) {
    for (size_t j = misma ? i + 1 : 0; j < otros.size(); ++j) {
      if (!Chocan(de[i].pide, de[i].responde, otros[j].pide, otros[j].responde)) continue;
      if (hallado) {
        ++r.masItems;
        break;
      }
      hallado = true;
      r.letra = de[i].letra;
      r.item = Legible(de[i]);
      r.letraOtro = otros[j].letra;
      r.itemOtro = Legible(otros[j]);
      break;
    }
  }
}

}  // namespace

std::vector<RepeticionEnHoja> RepeticionesEnHoja(std::span<const TProblema> problemas,
                                                 std::span<const int32_t> cuales, size_t conItem) {
  const TiposDeLista listas;
  std::vector<bool> esLista(problemas.size()), pedido(problemas.size(), false);
  std::vector<HuellaProblema> huellas(problemas.size());
  for (size_t k = 0; k < problemas.size(); ++k) {
    esLista[k] = listas.Es(problemas[k].Modulo, problemas[k].NumTipo);
    huellas[k] = HuellaCompleta(problemas[k], esLista[k], true);
  }
  for (int32_t c : cuales)
    if (c >= 0 && static_cast<size_t>(c) < problemas.size()) pedido[static_cast<size_t>(c)] = true;
  std::vector<RepeticionEnHoja> repeticiones;
  for (size_t b = 0; b < problemas.size(); ++b) {
    const HuellaProblema& hb = huellas[b];
    for (size_t a = 0; a <= b; ++a) {
      if (!pedido[a] && !pedido[b]) continue;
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
      if (esLista[a] && esLista[b] && repeticiones.size() < conItem)
        ItemCompartido(problemas[b], problemas[a], a == b, r);
      repeticiones.push_back(std::move(r));
    }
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
