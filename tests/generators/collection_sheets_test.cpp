// Whole sheets made as File > New makes them, from every type of every
// topic module, read by a finder of repeats of its own: no list item, no
// reaction, no data set and no answer-table row twice on one sheet, and no
// list that gives away one item's answer in another. The same finder reads
// a student's sheet of a class run.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <span>
#include <string>
#include <unordered_set>
#include <vector>

#include "core/collection/collection_creation.h"
#include "core/modules/catalogue.h"
#include "core/modules/topic_tree.h"
#include "core/program/class_collections.h"
#include "core/program_state.h"
#include "generators/chemistry/rdx/redox_equations.h"
#include "generators/registry.h"
#include "platform/random_stream.h"
#include "tests/generators/support/generator_test_support.h"
#include "tests/generators/wizard_sheet.h"

namespace {

// ---- The finder ------------------------------------------------------------------

std::string Sustituir(std::string s, const std::string& de, const std::string& a) {
  for (size_t p = s.find(de); p != std::string::npos; p = s.find(de, p + a.size()))
    s.replace(p, de.size(), a);
  return s;
}

// A text as the page prints it, for comparing: no layout codes, style
// switches or blanks, capitals as small letters.
std::string Plano(const std::string& markup) {
  static const std::regex kCodigos("&(SP|FS|FC)=[^:]*:|&[-+][A-Za-z]|&LF|_ |& ");
  std::string s = std::regex_replace(markup, kCodigos, "");
  s = Sustituir(Sustituir(Sustituir(Sustituir(s, "&hy", "-"), "&.", "."), "&=", "="), "&#", "#");
  s = Sustituir(s, "&,", ",");
  std::string out;
  for (char c : s) {
    if (c == ' ' || c == '\t') continue;
    out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  while (!out.empty() && std::string(".,;:").find(out.back()) != std::string::npos) out.pop_back();
  return out;
}

// Lettered items: letter and text up to the next letter or the line's end.
std::map<char, std::string> Letras(const std::string& t) {
  static const std::regex kLetra("&\\+B([a-z])\\)&-B");
  std::map<char, std::string> items;
  std::vector<std::pair<size_t, std::smatch>> marcas;
  for (auto it = std::sregex_iterator(t.begin(), t.end(), kLetra); it != std::sregex_iterator(); ++it)
    marcas.emplace_back(static_cast<size_t>(it->position()), *it);
  for (size_t k = 0; k < marcas.size(); ++k) {
    const size_t desde = marcas[k].first + 8;
    size_t hasta = std::min(t.find("&LF", desde), t.size());
    if (k + 1 < marcas.size()) hasta = std::min(hasta, marcas[k + 1].first);
    items.try_emplace(marcas[k].second[1].str()[0], t.substr(desde, hasta - desde));
  }
  return items;
}

// The quantities of a conversion ("0 °C = 32 °F"): both sides, with numbers.
std::vector<std::string> Cantidades(const std::string& item) {
  const std::string t = Sustituir(item, "& =& ", " = ");
  const size_t p = t.find(" = ");
  if (p == std::string::npos || t.find(" = ", p + 1) != std::string::npos) return {};
  std::vector<std::string> v;
  for (const std::string& lado : {Plano(t.substr(0, p)), Plano(t.substr(p + 3))})
    if (std::any_of(lado.begin(), lado.end(), ::isdigit)) v.push_back(lado);
  return v;
}

using Reaccion = std::pair<std::set<std::string>, std::set<std::string>>;

// The reactions of a text by their substances: coefficients, states and
// blanks to fill in dropped; without half-equations and reactions of
// letters standing for any substance.
std::vector<Reaccion> Reacciones(const std::string& texto) {
  static const std::regex kFlecha("&alrs|&alrd|&ars(?![a-z])|&ard(?![a-z])|#ATX\\(.*?#ATX\\)");
  static const std::regex kCorte("&LF|&SP=[^:]*:|&\\+B[a-z]\\)&-B");
  static const std::regex kEstado("_?\\((_?g_?|_?l_?|_?s_?|_?a_?q_?)\\)$");
  std::vector<Reaccion> reacciones;
  // Line by line, and in a line column by column.
  std::vector<std::string> tramos;
  std::sregex_token_iterator it(texto.begin(), texto.end(), kCorte, -1), fin;
  for (; it != fin; ++it) tramos.push_back(Sustituir(*it, "_ ", ""));
  for (const std::string& tramo : tramos) {
    std::smatch f;
    if (!std::regex_search(tramo, f, kFlecha)) continue;
    auto lado = [&](std::string s, bool izquierdo, bool& electron) {
      std::set<std::string> sustancias;
      std::vector<std::string> terminos;
      for (size_t p; (p = s.find(" + ")) != std::string::npos; s.erase(0, p + 3))
        terminos.push_back(s.substr(0, p));
      terminos.push_back(s);
      for (size_t k = 0; k < terminos.size(); ++k) {
        std::string t = terminos[k];
        t.erase(0, t.find_first_not_of(' '));
        t.erase(t.find_last_not_of(' ') + 1);
        // Words before the first formula bring the reaction in; a name of
        // several words (no capital in its last) stands whole.
        if (izquierdo && k == 0 && t.rfind(' ') != std::string::npos &&
            t.find_first_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ^", t.rfind(' ')) != std::string::npos)
          t = t.substr(t.rfind(' ') + 1);
        if (!izquierdo && k + 1 == terminos.size()) t = t.substr(0, std::min(t.find(' '), t.find(", ")));
        t = std::regex_replace(Plano(t), kEstado, "");
        t.erase(0, std::min(t.find_first_not_of("0123456789/."), t.size()));
        if (t.rfind("e^-", 0) == 0 || t == "e-") electron = true;
        if (t.size() > 1 && std::any_of(t.begin(), t.end(), ::isalpha)) sustancias.insert(t);
      }
      return sustancias;
    };
    bool electron = false;
    const auto izquierda = lado(f.prefix().str(), true, electron);
    const auto derecha = lado(f.suffix().str(), false, electron);
    if (electron || izquierda.empty() || derecha.empty()) continue;
    reacciones.emplace_back(std::min(izquierda, derecha), std::max(izquierda, derecha));
  }
  std::sort(reacciones.begin(), reacciones.end());
  reacciones.erase(std::unique(reacciones.begin(), reacciones.end()), reacciones.end());
  return reacciones;
}

// A statement's words with "#" for each number, and its numbers.
void Numeros(const std::string& enunciado, std::string& palabras, std::multiset<std::string>& numeros) {
  static const std::regex kSinCodigos("&(SP|FS|FC)=[^:]*:");
  static const std::regex kNumero(
      "(^|[^A-Za-z0-9_^.#])(-?[0-9]+(?:_ [0-9]{3})*(?:&\\.[0-9]+(?:_ [0-9]{3})*)?(?:&E[-+]?[0-9]+)?)");
  const std::string t = std::regex_replace(enunciado, kSinCodigos, "");
  palabras.clear();
  size_t desde = 0;
  for (auto it = std::sregex_iterator(t.begin(), t.end(), kNumero); it != std::sregex_iterator(); ++it) {
    const size_t p = static_cast<size_t>(it->position(2));
    palabras += t.substr(desde, p - desde) + "#";
    desde = p + static_cast<size_t>(it->length(2));
    numeros.insert((*it)[2]);
  }
  palabras += t.substr(desde);
}

std::vector<std::string> FilasConNumeros(const std::string& solucion) {
  std::vector<std::string> filas;
  size_t inicio = 0;
  while (inicio < solucion.size()) {
    const size_t fin = std::min(solucion.find("&LF", inicio), solucion.size());
    std::string linea = solucion.substr(inicio, fin - inicio);
    inicio = fin + 3;
    int celdas = 0;
    for (size_t p = linea.find("&SP="); p != std::string::npos; p = linea.find("&SP=", p + 1)) ++celdas;
    if (celdas < 3 || linea.find("&+B") != std::string::npos) continue;
    linea = std::regex_replace(linea, std::regex("&SP=[^:]*:"), "|");
    const std::string fila = Plano(linea);
    if (std::any_of(fila.begin(), fila.end(), ::isdigit)) filas.push_back(fila);
  }
  return filas;
}

// An item's compound: a formula in water is the compound itself, as
// hydrobromic acid is hydrogen bromide in water (IUPAC Red Book 2005,
// IR-8), so HBr(aq) in one list is answered by HBr in another.
std::string Compuesto(const std::string& plano) {
  static const std::regex kAcuoso("_?\\(_?a_?q_?\\)$");
  return std::regex_replace(plano, kAcuoso, "");
}

// The nuclei, as "Z-A", that a statement prints with their protons and
// neutrons ("The nucleus of neon #SPB(R22#T)(10#SPB)Ne holds 10 protons
// and 12 neutrons"), and those whose protons and neutrons the rows of an
// answer's table print (the columns Z and A of a composition table).
std::vector<std::string> NucleosImpresos(const std::string& enunciado) {
  static const std::regex kFrase(
      "#SPB\\(R([0-9]+)#T\\)\\(([0-9]+)#SPB\\)[A-Z][a-z]?[^.;]*? ([0-9]+) protons? and ([0-9]+) "
      "neutrons?");
  std::vector<std::string> v;
  for (auto it = std::sregex_iterator(enunciado.begin(), enunciado.end(), kFrase);
       it != std::sregex_iterator(); ++it)
    v.push_back((*it)[3].str() + "-" + std::to_string(std::stoi((*it)[3]) + std::stoi((*it)[4])));
  return v;
}

std::vector<std::string> NucleosDeFilas(const std::string& solucion) {
  static const std::regex kFila(
      "&SP=10: *[A-Z][a-z]?(#SPB\\(L[^#]*#T\\)\\( #SPB\\))?&SP=22:([0-9]+) *&SP=36:([0-9]+) "
      "*&SP=50:");
  std::vector<std::string> v;
  for (auto it = std::sregex_iterator(solucion.begin(), solucion.end(), kFila);
       it != std::sregex_iterator(); ++it)
    v.push_back((*it)[2].str() + "-" + (*it)[3].str());
  return v;
}

struct Lectura {
  std::string etiqueta;
  bool lista = false;
  std::vector<std::string> pedidos;     // items asked
  std::vector<std::string> dados;       // items answered
  std::vector<Reaccion> reacciones;     // one by one, or...
  std::vector<Reaccion> sistema;        // ...as a set, for three or more in a numeric problem
  std::string palabras;
  std::multiset<std::string> numeros;
  std::string respuesta;
  std::vector<std::string> filas;
  std::vector<std::string> nucleosPedidos, nucleosDados;
};

Lectura Leer(const TProblema& p, bool lista, std::vector<std::string>& dentro) {
  Lectura l;
  l.etiqueta = p.Modulo + ":" + std::to_string(p.NumTipo) + " seeds " + std::to_string(p.Aux) +
               "/" + std::to_string(p.NumVariante);
  l.lista = lista;
  l.reacciones = Reacciones(p.Enunciado + "&LF" + p.Solucion);
  l.nucleosDados = NucleosImpresos(p.Enunciado);
  l.nucleosPedidos = NucleosDeFilas(p.Solucion);
  if (!lista) {
    Numeros(p.Enunciado, l.palabras, l.numeros);
    std::string r = std::regex_replace(p.Solucion, std::regex("&\\+B[a-z]\\)&-B"), " ");
    l.respuesta = Plano(r);
    if (l.reacciones.size() >= 3) l.sistema.swap(l.reacciones);
    return l;
  }
  const auto pide = Letras(p.Enunciado), da = Letras(p.Solucion);
  std::vector<std::vector<std::string>> porItem;
  for (const auto& [letra, texto] : pide) {
    std::vector<std::string> este{Compuesto(Plano(texto))};
    const std::vector<std::string> cant = Cantidades(texto);
    este.insert(este.end(), cant.begin(), cant.end());
    for (const std::string& e : este) {
      for (const auto& otro : porItem)
        if (std::find(otro.begin(), otro.end(), e) != otro.end()) dentro.push_back(e + " asked twice");
    }
    porItem.push_back(este);
    l.pedidos.insert(l.pedidos.end(), este.begin(), este.end());
    if (const auto r = da.find(letra); r != da.end()) {
      const std::string dado = Compuesto(Plano(r->second));
      if (dado != este.front()) l.dados.push_back(dado);
      for (const std::string& c : Cantidades(r->second))
        if (std::find(cant.begin(), cant.end(), c) == cant.end()) l.dados.push_back(c);
    }
  }
  // One item's answer asked by another item of the same list.
  for (const std::string& d : l.dados)
    if (std::find(l.pedidos.begin(), l.pedidos.end(), d) != l.pedidos.end())
      dentro.push_back(d + " asked and answered");
  l.filas = FilasConNumeros(p.Solucion);
  for (size_t k = 0; k < l.filas.size(); ++k)
    if (std::count(l.filas.begin(), l.filas.end(), l.filas[k]) > 1) dentro.push_back("row " + l.filas[k]);
  return l;
}

template <typename T>
bool Comparten(const std::vector<T>& a, const std::vector<T>& b) {
  return std::any_of(a.begin(), a.end(),
                     [&](const T& x) { return std::find(b.begin(), b.end(), x) != b.end(); });
}

// What repeats between two problems of one sheet, or "".
std::string Repeticion(const Lectura& a, const Lectura& b) {
  if (Comparten(a.pedidos, b.pedidos)) return "an item asked twice";
  if (Comparten(a.pedidos, b.dados) || Comparten(a.dados, b.pedidos)) return "an item asked and answered";
  if (Comparten(a.reacciones, b.reacciones)) return "a reaction twice";
  if (!a.sistema.empty() && a.sistema == b.sistema) return "a set of reactions twice";
  if (Comparten(a.filas, b.filas)) return "a table row twice";
  if (Comparten(a.nucleosPedidos, b.nucleosDados) || Comparten(a.nucleosDados, b.nucleosPedidos))
    return "a nucleus's protons and neutrons asked and printed";
  if (a.lista || b.lista) return "";
  if (a.palabras == b.palabras && a.numeros == b.numeros) return "a statement twice";
  if (a.numeros.size() >= 3 && a.numeros == b.numeros) return "a data set twice";
  if (a.numeros.size() >= 4 && a.palabras == b.palabras && a.numeros.size() == b.numeros.size()) {
    std::vector<std::string> solo;
    std::set_difference(a.numeros.begin(), a.numeros.end(), b.numeros.begin(), b.numeros.end(),
                        std::back_inserter(solo));
    if (solo.size() == 1) return "a statement that differs in one number";
  }
  if (a.respuesta.size() >= 12 && a.respuesta == b.respuesta) return "an answer twice";
  return "";
}

// A repeat on a sheet: the two problems (the same one twice for a list
// that repeats inside) and what they share.
struct Repetida {
  size_t a, b;
  std::string texto;
};

std::vector<Repetida> Repeticiones(std::span<const TProblema> hoja,
                                   const std::set<std::pair<std::string, int>>& listas) {
  std::vector<Lectura> lecturas;
  std::vector<Repetida> repeticiones;
  for (size_t i = 0; i < hoja.size(); ++i) {
    const TProblema& p = hoja[i];
    std::vector<std::string> dentro;
    lecturas.push_back(Leer(p, listas.contains({p.Modulo, p.NumTipo}), dentro));
    for (const std::string& d : dentro) repeticiones.push_back({i, i, lecturas.back().etiqueta + ": " + d});
  }
  for (size_t i = 0; i < lecturas.size(); ++i)
    for (size_t j = i + 1; j < lecturas.size(); ++j)
      if (const std::string r = Repeticion(lecturas[i], lecturas[j]); !r.empty())
        repeticiones.push_back({i, j, lecturas[i].etiqueta + " and " + lecturas[j].etiqueta + ": " + r});
  return repeticiones;
}

// ---- Sheets ------------------------------------------------------------------------

using Tipo = TipoCatalogo;

class CollectionSheets : public PruebaDeHojas {
 protected:
  void SetUp() override {
    PruebaDeHojas::SetUp();
    tipos = tiposCatalogo;
    for (const Tipo& t : tipos)
      if (t.lista) listas.insert({t.modulo, t.tipo});
  }

  std::vector<TProblema> Hoja(const std::vector<Tipo>& elegidos, int cantidad, uint64_t semilla,
                              CuentaRedibujos* cuenta = nullptr, int items = 6) {
    return HojaDelAsistente(elegidos, cantidad, semilla, cuenta, items);
  }

  std::vector<Tipo> tipos;
  std::set<std::pair<std::string, int>> listas;
};

std::string Juntas(const std::vector<Repetida>& v) {
  std::string s;
  for (const Repetida& x : v) s += "\n  " + x.texto;
  return s;
}

// A sheet may only keep a repeat where its creation says it ran out of
// redraws (a type whose items are fewer than the sheet asks for); and that
// is rare on sheets of the size a teacher makes.
TEST_F(CollectionSheets, NoSheetOfAnyTypeRepeatsAnItemAReactionOrItsData) {
  ASSERT_GT(tipos.size(), 100u);
  ASSERT_GT(listas.size(), 50u);
  int problemas = 0, agotados = 0;
  auto revisar = [&](const std::vector<Tipo>& elegidos, int cantidad, uint64_t semilla,
                     const std::string& nombre) {
    CuentaRedibujos cuenta;
    const std::vector<TProblema> hoja = Hoja(elegidos, cantidad, semilla, &cuenta);
    EXPECT_EQ(hoja.size(), elegidos.size() * static_cast<size_t>(cantidad));
    problemas += static_cast<int>(hoja.size());
    agotados += static_cast<int>(cuenta.conRepeticion.size());
    std::vector<Repetida> sinExplicar;
    for (const Repetida& r : Repeticiones(hoja, listas)) {
      const auto& sin = cuenta.conRepeticion;
      if (std::find(sin.begin(), sin.end(), r.a) == sin.end() &&
          std::find(sin.begin(), sin.end(), r.b) == sin.end())
        sinExplicar.push_back(r);
    }
    EXPECT_TRUE(sinExplicar.empty()) << nombre << " x" << cantidad << ", seed " << semilla << ":"
                                     << Juntas(sinExplicar);
  };
  std::map<std::string, std::vector<Tipo>> porModulo;
  for (const Tipo& t : tipos) porModulo[t.modulo].push_back(t);
  // Each module's types once on a sheet, as a teacher asks for a topic, and
  // its numeric types three times over; then every type of every module
  // once on one sheet.
  for (const auto& [modulo, suyos] : porModulo) {
    std::vector<Tipo> numericos;
    for (const Tipo& t : suyos)
      if (!listas.contains({t.modulo, t.tipo})) numericos.push_back(t);
    for (uint64_t semilla : {11u, 12u, 13u}) {
      revisar(suyos, 1, semilla, modulo);
      revisar(numericos, 3, semilla, modulo);
    }
  }
  for (uint64_t semilla : {21u, 22u}) revisar(tipos, 1, semilla, "every type");
  EXPECT_LE(agotados * 50, problemas) << agotados << " of " << problemas << " ran out of redraws";
}

// Lists draw each item around the items the sheet already holds: three
// lists of six of one type share no item wherever the type's table holds
// eighteen (the hydrides hold exactly that many).
TEST_F(CollectionSheets, ListsOfOneTypeShareNoItemWhereTheTableHoldsEnough) {
  for (const Tipo& t : tipos) {
    if (!t.lista) continue;
    CuentaRedibujos cuenta;
    const std::vector<TProblema> hoja = Hoja({t}, 3, 41, &cuenta);
    const std::vector<Repetida> r = Repeticiones(hoja, listas);
    EXPECT_TRUE(r.empty()) << t.modulo << ":" << t.tipo << Juntas(r);
    EXPECT_EQ(cuenta.agotados, 0) << t.modulo << ":" << t.tipo;
  }
  // Longer lists, where the table still holds enough. Organic reactions:
  // ten lists of eight, whose products may be another list's reactants
  // (which creation reports) but whose items and reactions come once,
  // also where an earlier list had to share a substance (seeds 44 and 61).
  // Carbon hybridisation: three lists of ten of its twelve structures,
  // three of which print one item only: each list takes one of those.
  const struct {
    const char* modulo;
    int tipo, listas, items;
    bool sinAviso;  // and creation reports nothing
    uint64_t semillas;  // sheets made, from seed 41
  } largas[] = {{"ANEU_QUIM_FOR", 12, 10, 8, false, 30}, {"ANEU_QUIM_FOR", 13, 3, 10, true, 2}};
  for (const auto& caso : largas) {
    const auto tipo = std::find_if(tipos.begin(), tipos.end(), [&](const Tipo& t) {
      return t.modulo == caso.modulo && t.tipo == caso.tipo;
    });
    ASSERT_NE(tipo, tipos.end()) << caso.modulo << ":" << caso.tipo;
    for (uint64_t semilla = 41; semilla < 41 + caso.semillas; ++semilla) {
      CuentaRedibujos cuenta;
      const std::vector<TProblema> hoja = Hoja({*tipo}, caso.listas, semilla, &cuenta, caso.items);
      const std::vector<Repetida> r = Repeticiones(hoja, listas);
      EXPECT_TRUE(r.empty()) << caso.modulo << ":" << caso.tipo << ", seed " << semilla << Juntas(r);
      if (caso.sinAviso) {
        EXPECT_EQ(cuenta.agotados, 0) << caso.modulo << ":" << caso.tipo;
      }
    }
  }
}

// Lists whose items convert quantities of a compound ("The mass of 3.40 mol
// of Cu_2SO_4."): two items on one compound differ in their numbers, so
// the finder reads them as two items, yet the compound comes back. Sheets
// of three and of ten such lists of six hold each compound once, and
// creation finds no table run out: the tables hold far more.
TEST_F(CollectionSheets, ConversionListsShareNoCompound) {
  const struct {
    const char* modulo;
    int tipo;
  } casos[] = {{"ANEU_QUIM_DIS", 6}};
  // The item's word that is a formula: symbols, subscripts and brackets.
  static const std::regex kFormula("([A-Z][a-z]?(_[0-9])*|\\(|\\))+");
  for (const auto& caso : casos) {
    const auto tipo = std::find_if(tipos.begin(), tipos.end(), [&](const Tipo& t) {
      return t.modulo == caso.modulo && t.tipo == caso.tipo;
    });
    ASSERT_NE(tipo, tipos.end()) << caso.modulo << ":" << caso.tipo;
    for (const auto& [cantidad, semilla] : {std::pair{3, 41u}, {3, 42u}, {10, 43u}, {10, 44u}}) {
      CuentaRedibujos cuenta;
      const std::vector<TProblema> hoja = Hoja({*tipo}, cantidad, semilla, &cuenta);
      std::map<std::string, std::vector<std::string>> donde;
      for (size_t k = 0; k < hoja.size(); ++k)
        for (const auto& [letra, item] : Letras(hoja[k].Enunciado)) {
          std::vector<std::string> formulas;
          std::string palabra;
          for (std::istringstream palabras(item); palabras >> palabra;) {
            while (!palabra.empty() && palabra.back() == '.') palabra.pop_back();
            if (std::regex_match(palabra, kFormula)) formulas.push_back(palabra);
          }
          ASSERT_EQ(formulas.size(), 1u) << item;
          donde[formulas.front()].push_back(std::to_string(k + 1) + letra);
        }
      std::string repetidas;
      for (const auto& [formula, items] : donde)
        if (items.size() > 1) repetidas += "\n  " + formula + " in " + ::testing::PrintToString(items);
      EXPECT_TRUE(repetidas.empty()) << caso.modulo << ":" << caso.tipo << " x" << cantidad
                                     << ", seed " << semilla << repetidas;
      EXPECT_EQ(cuenta.agotados, 0) << caso.modulo << ":" << caso.tipo << ", seed " << semilla;
    }
  }
}

// Redox equations to balance: a row of the table gives several reactions,
// some seldom drawn. Sheets holding about half of a table's reactions
// (eight lists of six in acid medium, five in basic, ten mixed) share no
// item: a list reaches a row's seldom reactions once the usual ones are
// taken.
TEST_F(CollectionSheets, RedoxListsReachTheSeldomReactionsOfTheirRows) {
  const struct {
    int tipo, listas;
  } casos[] = {{2, 8}, {3, 5}, {4, 10}};
  for (const auto& caso : casos) {
    const auto tipo = std::find_if(tipos.begin(), tipos.end(), [&](const Tipo& t) {
      return t.modulo == "ANEU_QUIM_RDX" && t.tipo == caso.tipo;
    });
    ASSERT_NE(tipo, tipos.end()) << caso.tipo;
    for (uint64_t semilla : {41u, 42u, 43u}) {
      CuentaRedibujos cuenta;
      const std::vector<TProblema> hoja = Hoja({*tipo}, caso.listas, semilla, &cuenta);
      const std::vector<Repetida> r = Repeticiones(hoja, listas);
      EXPECT_TRUE(r.empty()) << "RDX:" << caso.tipo << ", seed " << semilla << Juntas(r);
      EXPECT_EQ(cuenta.agotados, 0) << "RDX:" << caso.tipo << ", seed " << semilla;
    }
  }
  // Sixteen lists of six: every reaction printed differs from the others
  // as far as the tables allow (the basic table gives fewer than 96), and
  // creation names every problem that repeats one.
  const auto reaccionesDeLaTabla = [](bool acida) {
    int n = 0;
    for (int fila = 0; fila < (acida ? rdx::kFilasAcidas : rdx::kFilasBasicas); ++fila)
      n += rdx::ReaccionesDeFila(acida, fila);
    return n;
  };
  const int acidas = reaccionesDeLaTabla(true), basicas = reaccionesDeLaTabla(false);
  const struct { int tipo, tabla; } llenas[] = {{2, acidas}, {3, basicas}, {4, acidas + basicas}};
  for (const auto& caso : llenas) {
    const auto tipo = std::find_if(tipos.begin(), tipos.end(), [&](const Tipo& t) {
      return t.modulo == "ANEU_QUIM_RDX" && t.tipo == caso.tipo;
    });
    ASSERT_NE(tipo, tipos.end()) << caso.tipo;
    CuentaRedibujos cuenta;
    const std::vector<TProblema> hoja = Hoja({*tipo}, 16, 44, &cuenta);
    std::set<std::string> reacciones;
    size_t items = 0;
    for (const TProblema& p : hoja) {
      for (const auto& [letra, ecuacion] : Letras(p.Solucion)) {
        reacciones.insert(Plano(ecuacion));
        ++items;
      }
    }
    EXPECT_EQ(items, 96u) << "RDX:" << caso.tipo;
    EXPECT_EQ(reacciones.size(), static_cast<size_t>(std::min(96, caso.tabla)))
        << "RDX:" << caso.tipo;
    for (const Repetida& r : Repeticiones(hoja, listas)) {
      const auto& dichos = cuenta.conRepeticion;
      EXPECT_TRUE(std::count(dichos.begin(), dichos.end(), static_cast<int32_t>(r.a)) +
                      std::count(dichos.begin(), dichos.end(), static_cast<int32_t>(r.b)) >
                  0)
          << r.texto;
    }
  }
}

// Where a sheet asks for more items than the table holds, each list takes
// what is left first: four lists of six hydrides (of eighteen) repeat six
// items and no more, and creation says which problems hold them.
TEST_F(CollectionSheets, AListWhoseTableRunsOutRepeatsTheFewestItemsAndSaysWhere) {
  const auto hidruros = std::find_if(tipos.begin(), tipos.end(), [](const Tipo& t) {
    return t.modulo == "ANEU_QUIM_FIN" && t.tipo == 13;
  });
  ASSERT_NE(hidruros, tipos.end());
  CuentaRedibujos cuenta;
  const std::vector<TProblema> hoja = Hoja({*hidruros}, 4, 42, &cuenta);
  std::multiset<std::string> formulas;
  for (const TProblema& p : hoja)
    for (const auto& [letra, formula] : Letras(p.Solucion)) formulas.insert(Plano(formula));
  EXPECT_EQ(formulas.size(), 24u);
  EXPECT_EQ(std::set<std::string>(formulas.begin(), formulas.end()).size(), 18u);
  ASSERT_GT(cuenta.agotados, 0);
  for (const Repetida& r : Repeticiones(hoja, listas)) {
    const auto& dichos = cuenta.conRepeticion;
    EXPECT_TRUE(std::count(dichos.begin(), dichos.end(), static_cast<int32_t>(r.a)) +
                    std::count(dichos.begin(), dichos.end(), static_cast<int32_t>(r.b)) >
                0)
        << r.texto;
  }
  // Each problem reported is named with the one it repeats and the item.
  const std::vector<RepeticionEnHoja> dichas = RepeticionesEnHoja(hoja, cuenta.conRepeticion);
  ASSERT_FALSE(dichas.empty());
  for (const RepeticionEnHoja& d : dichas) {
    EXPECT_LT(d.otro, d.problema);
    EXPECT_FALSE(d.item.empty());
    EXPECT_NE(d.letra, 0);
  }
}

// Hess's law: thirteen sets, each hiding one equation, most of them
// giving the formation of water or carbon dioxide. Ten problems find a
// choice each that no other asks or gives, and keep finding one when any
// of them is drawn again. Inserting more draws each new one against the
// rest: it comes out free, or the repeat is named; past thirteen sets it
// can only be named.
TEST_F(CollectionSheets, HessProblemsFindTheChoicesOfTheirSetsThatTheSheetLeavesFree) {
  const Tipo hess{"ANEU_QUIM_TER", 3, 0, false};
  for (uint64_t semilla : {43u, 44u, 45u}) {
    CuentaRedibujos cuenta;
    std::vector<TProblema> hoja = Hoja({hess}, 10, semilla, &cuenta);
    EXPECT_EQ(cuenta.agotados, 0) << semilla;
    EXPECT_TRUE(Repeticiones(hoja, listas).empty())
        << semilla << Juntas(Repeticiones(hoja, listas));
    for (size_t k = 0; k < hoja.size(); ++k) {
      EXPECT_FALSE(RegenerarEnHoja(hoja, k)) << semilla << ", problem " << k;
      const std::vector<Repetida> r = Repeticiones(hoja, listas);
      EXPECT_TRUE(r.empty()) << semilla << ", problem " << k << Juntas(r);
    }
    for (int insertado = 11; insertado <= 14; ++insertado) {
      hoja.insert(hoja.begin(), hoja.front());
      const bool repite = RegenerarEnHoja(hoja, 0);
      const std::vector<RepeticionEnHoja> dichas =
          RepeticionesEnHoja(hoja, std::vector<int32_t>{0});
      EXPECT_EQ(repite, !dichas.empty()) << semilla << ", problem " << insertado;
      EXPECT_EQ(repite, !Repeticiones(hoja, listas).empty())
          << semilla << ", problem " << insertado;
      if (insertado == 14) {
        EXPECT_TRUE(repite) << semilla;
      }
    }
  }
}

// Acid-base lists. A species to class as an acid or a base is answered
// with its conjugate: no equation of a list of reactions on the sheet
// prints that pair, one species on each side. And a list of salts mixes
// acidic, basic and neutral ones, even the last of three lists of six,
// which take every ion the table holds.
TEST_F(CollectionSheets, AcidBaseListsGiveNoConjugateAwayAndMixTheirAnswers) {
  const Tipo especies{"ANEU_QUIM_EAB", 5, 12, true}, reacciones{"ANEU_QUIM_EAB", 7, 18, true},
      sales{"ANEU_QUIM_EAB", 6, 27, true};
  for (uint64_t semilla : {51u, 52u, 53u}) {
    CuentaRedibujos cuenta;
    const std::vector<TProblema> hoja = Hoja({especies, reacciones, sales}, 3, semilla, &cuenta);
    EXPECT_EQ(cuenta.agotados, 0) << semilla;
    EXPECT_TRUE(Repeticiones(hoja, listas).empty()) << semilla << Juntas(Repeticiones(hoja, listas));
    // Equilibria read as the equations they are.
    const auto ecuaciones = [](const TProblema& p) { return Reacciones(Sustituir(p.Solucion, "&Q", "&alrs")); };
    std::vector<Reaccion> impresas;
    for (const TProblema& p : hoja)
      if (p.NumTipo == 7)
        for (const Reaccion& r : ecuaciones(p)) impresas.push_back(r);
    ASSERT_GE(impresas.size(), 15u) << semilla;
    int pares = 0;
    for (const TProblema& p : hoja) {
      if (p.NumTipo == 5) {
        // "X + H2O <=> Y + H3O+": X and Y, water's species left out.
        for (const auto& [izquierda, derecha] : ecuaciones(p)) {
          const auto sinAgua = [](const std::set<std::string>& lado) {
            for (const std::string& x : lado)
              if (x != "h2o" && x != "h3o^+" && x.rfind("oh", 0) != 0) return x;
            return std::string();
          };
          const std::string x = sinAgua(izquierda), y = sinAgua(derecha);
          ++pares;
          for (const auto& [l, r] : impresas)
            EXPECT_FALSE((l.contains(x) && r.contains(y)) || (l.contains(y) && r.contains(x)))
                << semilla << ": " << x << " / " << y;
        }
      }
      if (p.NumTipo == 6) {
        std::set<std::string> respuestas;
        for (const auto& [letra, respuesta] : Letras(p.Solucion)) respuestas.insert(Plano(respuesta));
        EXPECT_GT(respuestas.size(), 1u) << semilla << ": " << p.Enunciado;
      }
    }
    EXPECT_GE(pares, 18) << semilla;
  }
}

// No problem prints what another asks, also where the two print it in
// other words: hydrobromic acid to formulate in one list is answered by
// HBr to name in another, the protons and neutrons of neon-22 asked in a
// table's row by a sentence on its binding energy. Sheets of a topic's
// types, and of several problems of each type that prints both, hold
// nothing creation has to report, and the finder finds nothing.
TEST_F(CollectionSheets, NoSheetPrintsAnAnswerInOtherWords) {
  const struct {
    const char* modulo;
    std::vector<int> tipos;  // none: every type of the module
    int cantidad, items;
    uint64_t semillas;  // sheets made, from seed 61
  } casos[] = {
      {"ANEU_QUIM_FIN", {}, 1, 8, 4},
      {"ANEU_QUIM_FIN", {5, 6}, 10, 10, 2},
      {"ANEU_QUIM_EAT", {}, 3, 6, 4},
      {"ANEU_QUIM_EAT", {7, 9}, 6, 10, 3},
  };
  for (const auto& caso : casos) {
    std::vector<Tipo> elegidos;
    for (const Tipo& t : tipos)
      if (t.modulo == caso.modulo &&
          (caso.tipos.empty() || std::count(caso.tipos.begin(), caso.tipos.end(), t.tipo)))
        elegidos.push_back(t);
    ASSERT_FALSE(elegidos.empty()) << caso.modulo;
    for (uint64_t semilla = 61; semilla < 61 + caso.semillas; ++semilla) {
      CuentaRedibujos cuenta;
      const std::vector<TProblema> hoja =
          Hoja(elegidos, caso.cantidad, semilla, &cuenta, caso.items);
      const std::vector<Repetida> r = Repeticiones(hoja, listas);
      EXPECT_TRUE(r.empty()) << caso.modulo << " x" << caso.cantidad << ", seed " << semilla
                             << Juntas(r);
      EXPECT_EQ(cuenta.agotados, 0) << caso.modulo << " x" << caso.cantidad << ", seed " << semilla;
    }
  }
}

TEST_F(CollectionSheets, AStudentsNewProblemsRepeatNoneOfTheSheetTheyShare) {
  // Organic drawing and naming: the types whose items meet most.
  std::vector<Tipo> organica;
  for (const Tipo& t : tipos)
    if (t.modulo == "ANEU_QUIM_FOR" && t.tipo <= 10) organica.push_back(t);
  std::vector<TProblema> hoja = Hoja(organica, 1, 31);
  ASSERT_TRUE(Repeticiones(hoja, listas).empty());
  Coleccion() = EstadoColeccion{};
  Coleccion().Cabecera.NProb = static_cast<int32_t>(hoja.size());
  std::copy(hoja.begin(), hoja.end(), Coleccion().Problemas.begin());
  // Every other problem gets new data for each of five students.
  HojaSinRepetir compartida;
  for (size_t j = 1; j < hoja.size(); j += 2)
    compartida.Anotar(HuellaDe(hoja[j].Enunciado, hoja[j].Solucion, true));
  SharedRandom().UseFixedSeed(32);
  std::vector<std::unordered_set<size_t>> vistos(hoja.size() + 1);
  for (int alumno = 1; alumno <= 5; ++alumno) {
    HojaSinRepetir suya(&compartida);
    for (size_t j = 0; j < hoja.size(); j += 2)
      RegenerarDistintoDe(Coleccion().Problema(static_cast<int>(j) + 1), static_cast<int>(j) + 1,
                          vistos[j], suya, true);
    const std::span<const TProblema> delAlumno(Coleccion().Problemas.data(), hoja.size());
    const std::vector<Repetida> r = Repeticiones(delAlumno, listas);
    EXPECT_TRUE(r.empty()) << "student " << alumno << ":" << Juntas(r);
  }
  Coleccion() = EstadoColeccion{};
}

}  // namespace
