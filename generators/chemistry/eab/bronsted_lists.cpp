// Types 5, 6 and 7 of ANEU_QUIM_EAB: lettered lists. Brønsted acids, bases
// and amphoteric species with their reactions with water; salts whose
// solutions are acidic, basic or neutral; acid-base equilibria with one
// species to supply. The items come from the random stream alone.
#include <algorithm>
#include <array>
#include <cstddef>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/generator_params.h"
#include "core/modules/generator_services.h"
#include "core/problem_subjects.h"
#include "core/modules/swaps.h"
#include "generators/chemistry/eab/acid_base_tables.h"
#include "generators/chemistry/eab/eab_module.h"
#include "generators/chemistry/eab/eab_text.h"
#include "generators/common/facts/facts.h"
#include "generators/common/facts/memo.h"
#include "platform/runtime.h"

namespace eab {
namespace {

const char* const kOH = "OH#SPB(L-#T)(#SPB)";

// ---- Brønsted species -------------------------------------------------------

namespace q = comun::quimica;

// A row of the table as the shuffle exchanges it. `fuerte` marks a strong
// acid, whose reaction with water goes to completion: its conjugate base
// is the anion of a strong acid by the facts.
struct EspecieBronsted {
  std::string especie, conjugado, segundo, clase;
  bool fuerte = false;
};

bool ConjugadoDeAcidoFuerte(const char* conjugado) {
  const q::Anion* a = q::AnionDeIon(conjugado);
  return a && q::AnionDeAcidoFuerte(*a);
}

std::vector<EspecieBronsted> TablaBronsted() {
  static const std::vector<EspecieBronsted> tabla = [] {
    std::vector<EspecieBronsted> t(1);  // row 0 stays empty
    for (const FilaBronsted& f : TablaEspeciesBronsted()) {
      const bool fuerte = f.clase[0] == 'A' && ConjugadoDeAcidoFuerte(f.conjugado);
      t.push_back({f.especie, f.conjugado, f.segundo, f.clase, fuerte});
    }
    return t;
  }();
  return tabla;
}

void Barajar(std::vector<EspecieBronsted>& tabla) {
  for (int k = 0; k < 132; ++k) {
    const auto i = static_cast<size_t>(Sorteo(1, 66));
    const auto j = static_cast<size_t>(Sorteo(1, 66));
    IntercambiarCadena(tabla[i].especie, tabla[j].especie);
    IntercambiarCadena(tabla[i].conjugado, tabla[j].conjugado);
    IntercambiarCadena(tabla[i].segundo, tabla[j].segundo);
    IntercambiarCadena(tabla[i].clase, tabla[j].clase);
    std::swap(tabla[i].fuerte, tabla[j].fuerte);
  }
}

// Whether one of two species is the other's conjugate: a list that held
// both would give in one item the reaction another item asks for, the
// other way round.
bool Emparentadas(const EspecieBronsted& a, const EspecieBronsted& b) {
  return a.conjugado == b.especie || a.segundo == b.especie || b.conjugado == a.especie ||
         b.segundo == a.especie;
}

// An item whose species is the conjugate of an earlier item's takes the
// first row of the unused rest of the table that is kin to none of the
// items before it. It draws nothing.
void SepararConjugados(std::vector<EspecieBronsted>& tabla, int n) {
  const auto usados = static_cast<size_t>(n);
  auto libre = [&](size_t i, size_t j) {
    for (size_t k = 1; k < i; ++k)
      if (Emparentadas(tabla[k], tabla[j])) return false;
    return true;
  };
  for (size_t i = 2; i <= usados; ++i) {
    if (libre(i, i)) continue;
    for (size_t j = usados + 1; j < tabla.size(); ++j) {
      if (libre(i, j)) {
        std::swap(tabla[i], tabla[j]);
        break;
      }
    }
  }
}

// The answer of an item: the kind of species and its reactions with water.
std::string RespuestaEspecie(const EspecieBronsted& e);

// A species' formula as plain text, worked out once for each markup: the
// lists weigh the few species of their tables over and over.
std::string Canonica(std::string_view especie) {
  static comun::quimica::Memoria<std::string> hechas;
  return hechas.Obtener(especie, [especie] { return FormulaCanonica(especie); });
}

// A conjugate pair, acid first, whichever markup writes its species.
ClaveEntidad ParCanonico(const std::string& acido, const std::string& base) {
  return EntidadNombrada("acid-base pair " + acido + "/" + base);
}

ClaveEntidad ParAcidoBase(std::string_view acido, std::string_view base) {
  return ParCanonico(Canonica(acido), Canonica(base));
}

// What a list holds of a pair: the conjugate of one of its species, asked
// by an item that reacts a species with water, printed by an equation
// that shows both, or answered where it leaves one out.
constexpr std::string_view kConjugado = "conjugate";

ClaveAsunto AsuntoPar(std::string_view acido, std::string_view base) {
  return Asunto(kConjugado, ParAcidoBase(acido, base));
}

// The pairs of both lists' tables, water's left out, as "acid/base" of
// their canonical formulas.
bool EsPar(const std::string& acido, const std::string& base) {
  static const std::set<std::string, std::less<>> pares = [] {
    std::set<std::string, std::less<>> r;
    const auto anadir = [&](std::string_view x, std::string_view y) {
      if (!x.empty() && !y.empty()) r.insert(Canonica(x) + "/" + Canonica(y));
    };
    for (const FilaBronsted& f : TablaEspeciesBronsted()) {
      if (f.clase[0] == 'B') {
        anadir(f.conjugado, f.especie);
      } else {
        anadir(f.especie, f.conjugado);
        anadir(f.segundo, f.especie);
      }
    }
    for (const ParConjugado& p : TablaParesConjugados()) anadir(p.acido, p.base);
    return r;
  }();
  return pares.find(acido + "/" + base) != pares.end();
}

// The conjugate pairs of the equations a list prints, one a line
// ("X  +  Y  &Q  Z  +  W"): each species with the one of the other side
// it is conjugate to.
template <bool kPedir>
void LeerPares(std::string_view texto, AsuntosProblema& asuntos) {
  const auto terminos = [](std::string_view lado) {
    std::vector<std::string> r;
    for (size_t p = 0; p <= lado.size();) {
      const size_t q = std::min(lado.find(" + ", p), lado.size());
      std::string_view t = lado.substr(p, q - p);
      while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
      while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
      if (!t.empty()) r.push_back(Canonica(t));
      p = q + 3;
    }
    return r;
  };
  for (size_t inicio = 0; inicio < texto.size();) {
    const size_t fin = std::min(texto.find("&LF", inicio), texto.size());
    std::string_view linea = texto.substr(inicio, fin - inicio);
    inicio = fin + 3;
    size_t flecha = linea.find("&Q ");
    size_t largo = 2;
    if (flecha == std::string_view::npos) {
      flecha = linea.find("&ars ");
      largo = 4;
    }
    if (flecha == std::string_view::npos) continue;
    std::string_view izquierda = linea.substr(0, flecha);
    for (std::string_view corte : {std::string_view(":"), std::string_view("&-B")}) {
      const size_t c = izquierda.rfind(corte);
      if (c != std::string_view::npos) izquierda.remove_prefix(c + corte.size());
    }
    const std::vector<std::string> derecha = terminos(linea.substr(flecha + largo));
    for (const std::string& x : terminos(izquierda)) {
      for (const std::string& y : derecha) {
        for (const auto& [acido, base] : {std::pair{&x, &y}, std::pair{&y, &x}}) {
          if (!EsPar(*acido, *base)) continue;
          const ClaveAsunto par = Asunto(kConjugado, ParCanonico(*acido, *base));
          if (kPedir) {
            asuntos.Pedir(par);
          } else {
            asuntos.Dar(par);
          }
        }
      }
    }
  }
}

// The pairs an item asks: the species with its conjugate, and for an
// amphoteric species the other pair it stands in as well.
void PedirPares(const EspecieBronsted& e, AsuntosProblema& asuntos) {
  if (e.clase == "B") {
    asuntos.Pedir(AsuntoPar(e.conjugado, e.especie));
    return;
  }
  asuntos.Pedir(AsuntoPar(e.especie, e.conjugado));
  if (e.clase == "F") asuntos.Pedir(AsuntoPar(e.segundo, e.especie));
}

// On a sheet: an item whose species the sheet already asks or answers
// takes, of the unused rest of the table, the row the sheet and the list
// leave free and that is kin to no other item; when none is free, the one
// that repeats least.
void ApartarDeLaHoja(std::vector<EspecieBronsted>& tabla, int n) {
  ItemsSinRepetir lista;
  if (!lista.HayHoja()) return;
  const auto usados = static_cast<size_t>(n);
  AsuntosProblema asuntos;
  const auto pesar = [&](size_t fila) {
    asuntos.Vaciar();
    PedirPares(tabla[fila], asuntos);
    return lista.Pesar(tabla[fila].especie, RespuestaEspecie(tabla[fila]), asuntos);
  };
  for (size_t i = 1; i <= usados; ++i) {
    if (pesar(i) != ItemsSinRepetir::Peso::Libre) {
      size_t mejor = i;
      for (size_t j = usados + 1; j < tabla.size() && lista.Recorrer(); ++j) {
        bool pariente = false;
        for (size_t k = 1; k <= usados && !pariente; ++k)
          pariente = k != i && Emparentadas(tabla[k], tabla[j]);
        if (pariente) continue;
        const ItemsSinRepetir::Peso p = pesar(j);
        if (p != ItemsSinRepetir::Peso::Peor) mejor = j;
        if (p == ItemsSinRepetir::Peso::Libre) break;
      }
      std::swap(tabla[i], tabla[mejor]);
    }
    lista.Anotar();
  }
}

bool MismaClase(const std::vector<EspecieBronsted>& tabla, int n) {
  for (int i = 2; i <= n; ++i) {
    if (tabla[static_cast<size_t>(i)].clase != tabla[1].clase) return false;
  }
  return true;
}

// The sign of a reaction with water: one way for a strong acid, the
// equilibrium sign for every other species.
const char* Flecha(bool completa) {
  return completa ? "  &ars  " : "  &Q  ";
}

// The column of item i in a line of four.
const char* Columna(int i, const char* const (&posiciones)[4]) {
  return posiciones[i % 4];
}

constexpr const char* kColumnasEnunciado[4] = {"&SP=80:", "&SP=5:", "&SP=30:", "&SP=55:"};
constexpr const char* kColumnasSales[4] = {"&SP=70:", "&SP=10:", "&SP=30:", "&SP=50:"};

// ---- Reactions ----------------------------------------------------------------

// A pair with the row of the table it comes from (from 1; 0 for the
// empty row), which the shuffle carries along.
struct Par {
  std::string acido, base;
  size_t fila = 0;
};

std::vector<Par> TablaPares() {
  std::vector<Par> tabla(1);  // row 0 stays empty
  for (const ParConjugado& p : TablaParesConjugados())
    tabla.push_back({p.acido, p.base, tabla.size()});
  return tabla;
}

void IntercambiarPares(std::vector<Par>& t, size_t i, size_t j) {
  IntercambiarCadena(t[i].acido, t[j].acido);
  IntercambiarCadena(t[i].base, t[j].base);
  std::swap(t[i].fila, t[j].fila);
}

// The anions of a pair (the acid, the base or both), by the facts.
std::vector<const q::Anion*> AnionesDelPar(const Par& par) {
  std::vector<const q::Anion*> r;
  for (const std::string* especie : {&par.acido, &par.base})
    if (const q::Anion* a = q::AnionDeIon(*especie)) r.push_back(a);
  return r;
}

// Ammonia or an amine with its cation (NH4+, CH3NH3+).
bool ParDeAmina(const Par& par) {
  const std::optional<q::Formula> f = q::LeerFormula(par.acido);
  return f && f->carga > 0 && f->Atomos("N") > 0;
}

// Whether the species of two pairs react by electron transfer rather than
// by proton transfer: an oxidising anion with a reducing one (hypochlorite
// with hydrogensulfide, iodate with sulfite, nitrous acid with
// hydrogensulfide), or ammonia or an amine with an oxidising anion whose
// ammonium salt the facts give as reacting (hypochlorite and hypobromite
// give chloramines and bromamines, nitrous acid sets nitrogen free).
bool Reaccionan(const Par& a, const Par& b) {
  const std::vector<const q::Anion*> x = AnionesDelPar(a), y = AnionesDelPar(b);
  for (const q::Anion* i : x)
    for (const q::Anion* j : y)
      if ((q::Oxidante(i->redox) && q::Reductor(j->redox)) ||
          (q::Reductor(i->redox) && q::Oxidante(j->redox)))
        return true;
  for (const auto& [amina, aniones] : {std::pair{&a, &y}, std::pair{&b, &x}}) {
    if (!ParDeAmina(*amina)) continue;
    for (const q::Anion* j : *aniones) {
      if (!q::Oxidante(j->redox)) continue;
      const q::Existencia e = q::ConsultarCompuesto("NH4", 1, *j).existencia;
      if (e == q::Existencia::NoExiste || e == q::Existencia::Inestable) return true;
    }
  }
  return false;
}

// A pair of a strong acid (HBrO4, HBrO3): its base is the conjugate of a
// strong acid and takes no hydrogen ion, so the pair can only give one.
bool ParDeAcidoFuerte(const Par& par) {
  static const std::vector<std::string> bases = [] {
    std::vector<std::string> r;
    for (const ParConjugado& p : TablaParesConjugados()) {
      const q::Anion* a = q::AnionDeIon(p.base);
      if (a && q::AnionDeAcidoFuerte(*a)) r.emplace_back(p.base);
    }
    return r;
  }();
  return std::find(bases.begin(), bases.end(), par.base) != bases.end();
}

// Two rows that can make one item: not the same acid twice (an item that
// met it twice would react a species with itself to give itself), not two
// strong acids (one of their bases would have to take the hydrogen ion),
// and no redox pair.
bool CompatiblesCalculado(const Par& a, const Par& b) {
  return a.acido != b.acido && !(ParDeAcidoFuerte(a) && ParDeAcidoFuerte(b)) && !Reaccionan(a, b);
}

// The table has 36 rows; the verdict on two of them is worked out the
// first time they meet and kept.
constexpr size_t kFilasPares = 37;

bool Compatibles(const Par& a, const Par& b) {
  static q::Veredictos<kFilasPares * kFilasPares> veredictos;
  if (a.fila >= kFilasPares || b.fila >= kFilasPares) return CompatiblesCalculado(a, b);
  return veredictos.Obtener(a.fila * kFilasPares + b.fila,
                            [&] { return CompatiblesCalculado(a, b); });
}

// An item whose two rows are not compatible takes, in place of its second
// row, a row further on (a later item's second row, which that item mends
// in its turn, or a row of the unused rest of the table), or else
// exchanges rows with an earlier item where both come out compatible.
// False when no exchange mends an item.
bool SepararIncompatibles(std::vector<Par>& t, int n) {
  const size_t usadas = 2 * static_cast<size_t>(n);
  for (size_t p = 1; p < usadas; p += 2) {
    const size_t q = p + 1;
    if (Compatibles(t[p], t[q])) continue;
    bool hecho = false;
    for (size_t k = q + 1; k < t.size() && !hecho; ++k) {
      if (k <= usadas && k % 2 == 1)
        continue;  // a later item's first row: keep its pairing checkable
      if (Compatibles(t[p], t[k])) {
        IntercambiarPares(t, q, k);
        hecho = true;
      }
    }
    // An earlier item's second rows first, then its first rows.
    for (size_t paridad : {size_t{0}, size_t{1}}) {
      for (size_t otra = 2 - paridad; otra < p && !hecho; otra += 2) {
        const size_t pareja = paridad == 0 ? otra - 1 : otra + 1;
        if (Compatibles(t[p], t[otra]) && Compatibles(t[pareja], t[q])) {
          IntercambiarPares(t, q, otra);
          hecho = true;
        }
      }
    }
    if (!hecho) return false;
  }
  return true;
}

std::string Sin(const std::string& s, char c) {
  std::string r;
  for (char x : s) {
    if (x != c) r += x;
  }
  return r;
}

std::string RespuestaEspecie(const EspecieBronsted& e) {
  const std::string conAgua = ":&SP=28:" + e.especie + "  +  H_2O" + Flecha(e.fuerte);
  if (e.clase == "A") return T("Esp_Acido") + conAgua + e.conjugado + "  +  H_3O^+&LF";
  if (e.clase == "B") return T("Esp_Base") + conAgua + e.conjugado + "  +  " + kOH + "&LF";
  return T("Esp_Anfot") + conAgua + e.conjugado + "  +  H_3O^+&LF" + "&SP=28:" + e.especie +
         "  +  H_2O" + Flecha(false) + e.segundo + "  +  " + kOH + "&LF";
}

// ---- Salts -----------------------------------------------------------------------

// What a salt's item is about: the ion that reacts with water, whatever
// its spectator (NaNO2 and KNO2 are one item); a neutral salt itself.
ClaveEntidad AsuntoSal(const IonSal& cat, const IonSal& an, const std::string& formula) {
  if (cat.clase == 'A')
    return EntidadNombrada("ion in water " + FormulaCanonica(cat.simbolo) + "+");
  if (an.clase == 'B')
    return EntidadNombrada("ion in water " + FormulaCanonica(an.simbolo) + "-" +
                           std::to_string(an.carga));
  return Sustancia(formula);
}

// The same, from the salt's formula as printed (a list read from a file
// has only that): the salts of the tables by their formulas, found once.
ClaveEntidad IonQueReacciona(std::string_view formula) {
  static const std::map<std::string, ClaveEntidad, std::less<>> kIones = [] {
    std::map<std::string, ClaveEntidad, std::less<>> m;
    for (size_t c = 1; c <= CationesSal().size(); ++c) {
      for (size_t a = 1; a <= AnionesSal().size(); ++a) {
        const std::string f = FormulaSal(static_cast<int>(c), static_cast<int>(a));
        m.emplace(f, AsuntoSal(CationesSal()[c - 1], AnionesSal()[a - 1], f));
      }
    }
    return m;
  }();
  const auto it = kIones.find(formula);
  return it != kIones.end() ? it->second : Sustancia(formula);
}

const char* ClaveCaracter(const IonSal& cat, const IonSal& an) {
  return cat.clase == 'A'  ? "Caracter_Acido"
         : an.clase == 'B' ? "Caracter_Basico"
                           : "Caracter_Neutro";
}

// How many items of each character a list of salts takes at most on the
// sheet in place: the salts of that character the sheet leaves free, told
// apart by what each is about, shared out among this list and those of
// its type still to come. Empty without a sheet.
std::map<const char*, int> CupoPorCaracter(bool enHoja) {
  std::map<const char*, int> cupo;
  const HojaDeGeneracion* hoja = HojaActual();
  if (!enHoja || hoja == nullptr) return cupo;
  std::map<const char*, std::vector<ClaveEntidad>> libres;
  AsuntosProblema asuntos;
  HuellaDeItem huella;
  for (int c = 1; c <= static_cast<int>(CationesSal().size()); ++c) {
    for (int a = 1; a <= static_cast<int>(AnionesSal().size()); ++a) {
      if (!SalEnLista(c, a)) continue;
      const IonSal& cat = CationesSal()[static_cast<size_t>(c - 1)];
      const IonSal& an = AnionesSal()[static_cast<size_t>(a - 1)];
      const std::string formula = FormulaSal(c, a);
      const char* clave = ClaveCaracter(cat, an);
      const ClaveEntidad sal = AsuntoSal(cat, an, formula);
      asuntos.Vaciar();
      asuntos.TratarDe(sal);
      hoja->Huella(formula, T(clave), asuntos, huella);
      std::vector<ClaveEntidad>& suyas = libres[clave];
      if (hoja->Choques(huella) == 0 && std::find(suyas.begin(), suyas.end(), sal) == suyas.end())
        suyas.push_back(sal);
    }
  }
  const int listas = hoja->Pendientes() + 1;
  for (const auto& [clave, sales] : libres)
    cupo[clave] = (static_cast<int>(sales.size()) + listas - 1) / listas;
  return cupo;
}

// ---- Reactions on a sheet ---------------------------------------------------------

// What item i (rows 2i - 1 and 2i) is about: its reaction, whichever way
// it is written and whichever species is left out.
ClaveEntidad ReaccionDelPar(const std::vector<Par>& t, size_t i) {
  const Par& p = t[2 * i - 1];
  const Par& q = t[2 * i];
  return Reaccion({p.acido, q.base}, {q.acido, p.base});
}

// The reaction of an equation as printed.
ClaveEntidad ReaccionEscrita(std::string_view ecuacion) { return Reaccion(ecuacion); }

// The two pairs of an item: the one it prints whole, and the one whose
// missing species is its answer, both printed in the answer.
void DarPares(const Par& p, const Par& q, AsuntosProblema& asuntos) {
  asuntos.Dar(AsuntoPar(p.acido, p.base));
  asuntos.Dar(AsuntoPar(q.acido, q.base));
}

// The rows from `desde` on whose pairs the sheet in place neither asks
// nor holds otherwise.
std::vector<size_t> FilasLibres(const std::vector<Par>& t, size_t desde) {
  std::vector<size_t> libres;
  const HojaDeGeneracion* hoja = HojaActual();
  AsuntosProblema asuntos;
  HuellaDeItem huella;
  for (size_t k = desde; k < t.size(); ++k) {
    asuntos.Vaciar();
    asuntos.Dar(AsuntoPar(t[k].acido, t[k].base));
    hoja->Huella({}, {}, asuntos, huella);
    if (hoja->Choques(huella) == 0) libres.push_back(k);
  }
  return libres;
}

// On a sheet: an item whose reaction the sheet already holds takes, in
// place of one of its rows, a row of the unused rest of the table that
// makes a compatible pair and a reaction the sheet and the list leave
// free; when none does, the exchange that repeats least.
void ApartarParesDeLaHoja(std::vector<Par>& t, int n) {
  ItemsSinRepetir lista;
  if (!lista.HayHoja()) return;
  AsuntosProblema asuntos;
  const auto pesar = [&](size_t i) {
    asuntos.Vaciar();
    asuntos.TratarDe(ReaccionDelPar(t, i));
    DarPares(t[2 * i - 1], t[2 * i], asuntos);
    return lista.Pesar({}, {}, asuntos);
  };
  const size_t usadas = 2 * static_cast<size_t>(n);
  for (size_t i = 1; i <= static_cast<size_t>(n); ++i) {
    if (pesar(i) != ItemsSinRepetir::Peso::Libre) {
      size_t mejorFila = 0, mejorOtra = 0;
      bool libre = false;
      for (size_t fila : {2 * i - 1, 2 * i}) {
        const size_t pareja = fila % 2 == 1 ? fila + 1 : fila - 1;
        for (size_t k = usadas + 1; k < t.size() && !libre && lista.Recorrer(); ++k) {
          if (!Compatibles(t[pareja], t[k])) continue;
          IntercambiarPares(t, fila, k);
          const ItemsSinRepetir::Peso p = pesar(i);
          IntercambiarPares(t, fila, k);
          if (p != ItemsSinRepetir::Peso::Peor) {
            mejorFila = fila;
            mejorOtra = k;
          }
          libre = p == ItemsSinRepetir::Peso::Libre;
        }
        if (libre) break;
      }
      if (!libre && lista.Recorrer()) {
        // Both rows printed elsewhere on the sheet: two rows of the rest
        // whose pairs the sheet leaves free, where they make an item.
        const std::vector<size_t> libres = FilasLibres(t, usadas + 1);
        size_t dobleX = 0, dobleY = 0;
        for (size_t a = 0; a < libres.size() && !libre; ++a) {
          for (size_t b = 0; b < libres.size() && !libre; ++b) {
            const size_t x = libres[a], y = libres[b];
            if (x == y || !Compatibles(t[x], t[y])) continue;
            IntercambiarPares(t, 2 * i - 1, x);
            IntercambiarPares(t, 2 * i, y);
            const ItemsSinRepetir::Peso p = pesar(i);
            IntercambiarPares(t, 2 * i, y);
            IntercambiarPares(t, 2 * i - 1, x);
            if (p != ItemsSinRepetir::Peso::Peor) {
              dobleX = x;
              dobleY = y;
            }
            libre = p == ItemsSinRepetir::Peso::Libre;
          }
        }
        if (dobleX != 0) {
          // Better than every single row: the one kept.
          IntercambiarPares(t, 2 * i - 1, dobleX);
          IntercambiarPares(t, 2 * i, dobleY);
          mejorOtra = 0;
        }
      }
      if (mejorOtra != 0) IntercambiarPares(t, mejorFila, mejorOtra);
    }
    lista.Anotar();
  }
}

}  // namespace

bool ParesCompatibles(size_t i, size_t j) {
  const std::vector<Par> t = TablaPares();
  return CompatiblesCalculado(t.at(i), t.at(j));
}

bool ParesCompatiblesGuardado(size_t i, size_t j) {
  const std::vector<Par> t = TablaPares();
  return Compatibles(t.at(i), t.at(j));
}

void ListaEspeciesBronsted() {
  if (RamaCatalogo("2", "080", "012")) return;
  ParametrosGenerador& g = Generador();
  const int n = NumeroDeApartados(12);
  std::vector<EspecieBronsted> tabla = TablaBronsted();
  Barajar(tabla);
  SepararConjugados(tabla, n);
  ApartarDeLaHoja(tabla, n);
  for (int ronda = 0; MismaClase(tabla, n); ++ronda) {
    if (ronda == kMaxIntentos) return FallaSorteo("ListaEspeciesBronsted");
    Barajar(tabla);
    SepararConjugados(tabla, n);
    ApartarDeLaHoja(tabla, n);
  }
  std::string enunciado = T("Indicar_Acido_Base_Anfot") + ".&LF";
  std::string solucion;
  for (int i = 1; i <= n; ++i) {
    const EspecieBronsted& e = tabla[static_cast<size_t>(i)];
    enunciado +=
        std::string(Columna(i, kColumnasEnunciado)) + "&+B" + Letra(i) + ")&-B  " + e.especie;
    if (i % 4 == 0 || i == n) enunciado += "&LF";
    const std::string respuesta = RespuestaEspecie(e);
    solucion += std::string("&SP=10:&+B") + Letra(i) + ")&-B  " + respuesta;
    // Each species asks its conjugate: read off its answer, as a list read
    // from a file has only that.
    DeclararLeyendo(&LeerPares<true>, respuesta, g.Asuntos);
  }
  g.Enunciado = enunciado;
  g.Solucion = solucion;
}

void ListaSalesAcidasBasicas() {
  if (RamaCatalogo("2", "110", "027")) return;
  ParametrosGenerador& g = Generador();
  const int n = NumeroDeApartados(27);
  std::string enunciado = T("Indicar_Acido_Basico_Neutro") + ".&LF";
  std::string solucion;
  std::vector<int> usados;
  std::vector<const char*> caracteres;
  // On a sheet, a salt whose reacting ion another item of the sheet holds
  // gives way to a free salt of the same character, so that the list
  // mixes its answers as a list drawn alone does: the first of the table
  // from a random place, else a free salt of another character, else the
  // one that repeats least. The last item of a list whose items all share
  // one character takes a free salt of another where the sheet leaves one.
  ItemsSinRepetir lista;
  AsuntosProblema asuntos;
  const auto pesar = [&](int c, int a) {
    const std::string formula = FormulaSal(c, a);
    const IonSal& cat = CationesSal()[static_cast<size_t>(c - 1)];
    const IonSal& an = AnionesSal()[static_cast<size_t>(a - 1)];
    asuntos.Vaciar();
    asuntos.TratarDe(AsuntoSal(cat, an, formula));
    return lista.Pesar(formula, T(ClaveCaracter(cat, an)), asuntos);
  };
  const auto caracter = [](int codigo) {
    return ClaveCaracter(CationesSal()[static_cast<size_t>(codigo / 100 - 1)],
                         AnionesSal()[static_cast<size_t>(codigo % 100 - 1)]);
  };
  const auto nuevo = [&](int x) {
    return std::find(usados.begin(), usados.end(), x) == usados.end();
  };
  // Each character's share of the list: of the salts the sheet leaves free
  // (by the ion that reacts), this list and the lists of its type still to
  // come take as many each, so that the few acidic and basic ones are not
  // used up by the first lists.
  const std::map<const char*, int> cupo = CupoPorCaracter(lista.HayHoja());
  const auto evitada = [&](const char* c, bool ultimo) {
    const auto it = cupo.find(c);
    if (it != cupo.end() && std::count(caracteres.begin(), caracteres.end(), c) >= it->second)
      return true;
    return ultimo && !caracteres.empty() &&
           std::count(caracteres.begin(), caracteres.end(), c) ==
               static_cast<std::ptrdiff_t>(caracteres.size());
  };
  for (int i = 1; i <= n; ++i) {
    int c = 0, a = 0, codigo = 0;
    for (int intento = 0;; ++intento) {
      if (intento == kMaxIntentos) return FallaSorteo("ListaSalesAcidasBasicas");
      c = Sorteo(1, 4);
      a = Sorteo(1, 9);
      codigo = c * 100 + a;
      if (nuevo(codigo) && SalEnLista(c, a)) break;
    }
    const auto evitar = [&](const char* c) { return evitada(c, i == n && n > 1); };
    const char* buscado = evitar(caracter(codigo)) ? nullptr : caracter(codigo);
    ItemsSinRepetir::Peso peso = pesar(c, a);
    if (lista.HayHoja() && (peso != ItemsSinRepetir::Peso::Libre || buscado == nullptr)) {
      int guardado = codigo;
      // Free, but of a character to avoid: taken where no other is free.
      const bool libreEvitado = peso == ItemsSinRepetir::Peso::Libre;
      const int desde = Sorteo(0, 35);
      // The character sought, then any other but the one to avoid, then
      // that one.
      const auto turno = [&](const char* este) { return este == buscado ? 0 : !evitar(este) ? 1 : 2; };
      for (int vuelta = 0; vuelta < 3 && lista.Recorrer(); ++vuelta) {
        if (vuelta == 2 && libreEvitado) break;
        for (int k = 0; k < 36; ++k) {
          const int x = (desde + k) % 36, cx = x / 9 + 1, ax = x % 9 + 1, cod = cx * 100 + ax;
          if (!nuevo(cod) || !SalEnLista(cx, ax) || turno(caracter(cod)) != vuelta) continue;
          const ItemsSinRepetir::Peso p = pesar(cx, ax);
          if (p == ItemsSinRepetir::Peso::Mejor) guardado = cod;
          if (p == ItemsSinRepetir::Peso::Libre) {
            codigo = cod;
            peso = p;
            break;
          }
        }
        if (peso == ItemsSinRepetir::Peso::Libre && !evitar(caracter(codigo))) break;
      }
      if (peso != ItemsSinRepetir::Peso::Libre) codigo = guardado;
      c = codigo / 100;
      a = codigo % 100;
      // The one taken is weighed last, as the list notes the last weighed.
      pesar(c, a);
    }
    lista.Anotar();
    usados.push_back(codigo);
    caracteres.push_back(caracter(codigo));
    const std::string formula = FormulaSal(c, a);
    const IonSal& cat = CationesSal()[static_cast<size_t>(c - 1)];
    const IonSal& an = AnionesSal()[static_cast<size_t>(a - 1)];
    const char* clave = ClaveCaracter(cat, an);
    g.Asuntos.TratarDe(Derivada(&IonQueReacciona, formula));
    enunciado +=
        std::string(Columna(i, kColumnasEnunciado)) + "&+B" + Letra(i) + ")&-B  " + formula;
    solucion += std::string(Columna(i, kColumnasSales)) + "&+B" + Letra(i) + ")&-B  " + T(clave);
    if (i % 4 == 0 || i == n) {
      enunciado += "&LF";
      solucion += "&LF";
    }
  }
  g.Enunciado = enunciado;
  g.Solucion = solucion;
}

void ListaReaccionesAcidoBase() {
  if (RamaCatalogo("2", "060", "018")) return;
  ParametrosGenerador& g = Generador();
  const int n = NumeroDeApartados(18);
  std::vector<Par> t = TablaPares();
  for (int k = 0; k < 72; ++k) {
    IntercambiarPares(t, static_cast<size_t>(Sorteo(1, 36)), static_cast<size_t>(Sorteo(1, 36)));
  }
  if (!SepararIncompatibles(t, n)) return FallaSorteo("ListaReaccionesAcidoBase");
  ApartarParesDeLaHoja(t, n);
  // A strong acid gives its hydrogen ion up for good: its item is a
  // reaction that goes to completion, every other one an equilibrium, and
  // the statement says which the list holds.
  bool algunaCompleta = false;
  for (size_t i = 1; i <= 2 * static_cast<size_t>(n); ++i)
    algunaCompleta = algunaCompleta || ParDeAcidoFuerte(t[i]);
  std::string enunciado = T(algunaCompleta ? "Completar_Reac_AB" : "Completar_Equil_AB") + ".&LF";
  std::string solucion;
  for (int i = 1; i <= n; ++i) {
    const Par& p = t[static_cast<size_t>(2 * i - 1)];
    const Par& q = t[static_cast<size_t>(2 * i)];
    std::string s1 = p.acido, s2 = q.base, s3 = q.acido, s4 = p.base;
    if (RndMayorQue(0.5)) {
      s1 = "*" + s1;
    } else {
      s2 = "*" + s2;
    }
    // The equilibrium is written either way round, except that a strong
    // acid stands on the left: the reverse would have its conjugate base
    // take a hydrogen ion ("IO4- + HBrO4" from "HIO4 + BrO4-").
    bool alReves = RndMayorQue(0.5);
    if (ParDeAcidoFuerte(p)) alReves = false;
    if (ParDeAcidoFuerte(q)) alReves = true;
    if (alReves) {
      IntercambiarCadena(s1, s3);
      IntercambiarCadena(s2, s4);
    }
    if (RndMayorQue(0.5)) IntercambiarCadena(s1, s2);
    if (RndMayorQue(0.5)) IntercambiarCadena(s3, s4);
    const bool completa = ParDeAcidoFuerte(p) || ParDeAcidoFuerte(q);
    const std::string ecuacion =
        s1 + "  +  " + s2 + (completa ? "  &ars  " : "  &Q  ") + s3 + "  +  " + s4 + " ";
    const size_t marca = ecuacion.find('*');
    const size_t fin = ecuacion.find(' ', marca);
    const std::string hueco = ecuacion.substr(0, marca) + "............." + ecuacion.substr(fin);
    enunciado += std::string("&SP=5:&+B") + Letra(i) + ")&-B  " + hueco + "&LF";
    solucion += std::string("&SP=10:&+B") + Letra(i) + ")&-B  " + Sin(ecuacion, '*') + "&LF";
    // Known by the equation the answer prints, which is the pair's reaction.
    g.Asuntos.TratarDe(Derivada(&ReaccionEscrita, Sin(ecuacion, '*')));
    // Both its pairs are printed, one in the statement, the other in the
    // answer.
    DeclararLeyendo(&LeerPares<false>, Sin(ecuacion, '*'), g.Asuntos);
  }
  g.Enunciado = enunciado;
  g.Solucion = solucion;
}

}  // namespace eab
