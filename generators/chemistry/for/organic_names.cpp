// The organic nomenclature tables and the lettered-list frame of
// ATEM_QUIM_FOR. Every structure is written from its name: branches are
// chain atoms (#UDB), rings are ring constructs, hydrogens are explicit on
// chain atoms and implied on ring atoms. Every group meets its bond with
// its bonded atom: written to end in it left of a ring (a methyl "H_3C"),
// to begin with it above, below and right of one; a ring in a chain meets
// the chain's bonds with corners (a six-ring "#A6I", corner 1 left and 4
// right). A chain is written as condensed formulas are, carbon groups
// carbon first ("CH_3-", "CH_2OH-"), a group that starts it and holds no
// carbon of its own ending in its bonded atom ("HOOC-", "OHC-"), and every
// chain atom drawn with branches joined to its neighbours by bonds. The
// tables are built once and shared by every exercise.
#include "generators/chemistry/for/organic_names.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>

#include "core/generator_params.h"
#include "core/modules/generator_services.h"
#include "generators/chemistry/for/for_module.h"
#include "generators/common/facts/memo.h"
#include "platform/random_stream.h"

namespace organica {
namespace {

std::string Recortado(const char* s) {
  std::string t = s;
  t.erase(0, t.find_first_not_of(' '));
  return t;
}

const std::vector<EntradaHueco> kHalogenos = {
    {" F", "fluoro"}, {"Cl", "chloro"}, {"Br", "bromo"}, {" I", "iodo"}};
// The alkyl groups written to end in their bonded carbon, for the start of
// a chain; drawn elsewhere beside a ring ("[LRAD>]") they begin with it.
const std::vector<EntradaHueco> kRadicalesIzq = {{"CH_3", "methyl", "CH_3"},
                                                 {"CH_3CH_2", "ethyl", "CH_2CH_3"},
                                                 {"CH_3CH_2CH_2", "propyl", "CH_2CH_2CH_3"}};
// The same left of a ring, where the bond is drawn to the group's last
// letter: a methyl writes its hydrogens first, "H_3C".
const std::vector<EntradaHueco> kRadicalesIzqAnillo = {{"H_3C", "methyl", "CH_3"},
                                                       {"CH_3CH_2", "ethyl", "CH_2CH_3"},
                                                       {"CH_3CH_2CH_2", "propyl", "CH_2CH_2CH_3"}};
const std::vector<EntradaHueco> kRadicalesDer = {
    {"CH_3", "methyl"}, {"CH_2CH_3", "ethyl"}, {"CH_2CH_2CH_3", "propyl"}};

const std::vector<EntradaHueco> kCadenas = {{"H", "meth"},
                                            {"CH_3", "eth"},
                                            {"CH_3CH_2", "prop"},
                                            {"CH_3CH_2CH_2", "but"},
                                            {"CH_3CH_2CH_2CH_2", "pent"}};

// Appends a family and expands the slots of the table as it then stands,
// so that each family keeps one range of rows.
void AnadirFamilia(std::vector<FilaNombre>& tabla, std::vector<FilaNombre> familia) {
  tabla.insert(tabla.end(), familia.begin(), familia.end());
  ExpandirHueco(tabla, "[LRAD]", kRadicalesIzq);
  ExpandirHueco(tabla, "[RRAD]", kRadicalesDer);
  ExpandirHueco(tabla, "[LCAD]", kCadenas);
}

const std::string kCO = "#UDB(CDX#R1(O#R1)#UDB)";  // a carbonyl drawn as such

int Sortear(int primera, int ultima) {
  return SorteoEntero(primera, ultima);
}

// The other name a list prints for a compound, after " or " or " / "
// ("2-methylpropane or isobutane", "ethanoic / acetic acid"); empty for
// none. An isomer problem that names the compound so meets it there.
std::string_view OtroNombre(std::string_view nombre) {
  // One look at each blank: most names have none or one.
  const size_t n = nombre.size();
  size_t barra = std::string_view::npos;
  for (size_t p = nombre.find(' '); p != std::string_view::npos; p = nombre.find(' ', p + 1)) {
    if (p + 3 < n && nombre[p + 1] == 'o' && nombre[p + 2] == 'r' && nombre[p + 3] == ' ')
      return nombre.substr(p + 4);
    if (barra == std::string_view::npos && p + 2 < n && nombre[p + 1] == '/' &&
        nombre[p + 2] == ' ')
      barra = p;
  }
  return barra == std::string_view::npos ? std::string_view() : nombre.substr(barra + 3);
}

// What an item puts to the student and answers of its compound: a
// structure to draw from its name (`formular`), or a name for the
// structure drawn.
void AsuntosDeCompuesto(ClaveEntidad compuesto, bool formular, AsuntosProblema& asuntos) {
  asuntos.Dar(Asunto(formular ? kNombre : kEstructura, compuesto));
  asuntos.Pedir(Asunto(formular ? kEstructura : kNombre, compuesto));
}

// The same of the compound a list's printed name names by its other name
// ("isobutane" in "2-methylpropane or isobutane"), where it gives one.
void AsuntosDeOtroNombre(std::string_view nombre, bool formular, AsuntosProblema& asuntos) {
  if (const std::string_view otro = OtroNombre(nombre); !otro.empty())
    AsuntosDeCompuesto(CompuestoOrganico(otro), formular, asuntos);
}

// Readers for DeclararLeyendo of a list's printed name, with its other
// name: drawn from the name, or named.
void OtroNombreDado(std::string_view nombre, AsuntosProblema& asuntos) {
  AsuntosDeOtroNombre(nombre, true, asuntos);
}

void OtroNombrePedido(std::string_view nombre, AsuntosProblema& asuntos) {
  AsuntosDeOtroNombre(nombre, false, asuntos);
}

// What an item of a row puts to the student and answers, by its name and
// its other name.
void AsuntosDeFila(const FilaNombre& f, bool formular, AsuntosProblema& asuntos) {
  AsuntosDeCompuesto(CompuestoOrganico(f.nombre), formular, asuntos);
  AsuntosDeOtroNombre(f.nombre, formular, asuntos);
}

// Draws the pick list: n rows of distinct names, each from `sorteo`
// (given the number picked so far). A compound the table draws two ways
// ("2,3-dimethylpentane") comes once in a list. The draws are bounded: a
// table smaller than the count, or a draw that keeps repeating, ends the
// list with what it has. On a sheet, a row whose compound the sheet
// already asks or shows is drawn again; when the draws find none free,
// the first free row of the table from a random place is taken, and when
// the table has none, the row that repeats least.
std::vector<int> Elegir(int n, const std::vector<FilaNombre>& tabla,
                        const std::function<int(int)>& sorteo, bool formular) {
  const int filas = static_cast<int>(tabla.size());
  std::vector<int> elegidas;
  n = std::min(n, filas);
  const auto nombre = [&](int r) -> const std::string& {
    return tabla[static_cast<size_t>(r - 1)].nombre;
  };
  const auto nueva = [&](int r) {
    return std::none_of(elegidas.begin(), elegidas.end(),
                        [&](int e) { return nombre(e) == nombre(r); });
  };
  ItemsSinRepetir lista;
  AsuntosProblema asuntos;
  const auto pesar = [&](int r) {
    const FilaNombre& f = tabla[static_cast<size_t>(r - 1)];
    const std::string conGuiones = NombreConGuiones(f.nombre);
    asuntos.Vaciar();
    AsuntosDeFila(f, formular, asuntos);
    return formular ? lista.Pesar(conGuiones, f.estructura, asuntos)
                    : lista.Pesar(f.estructura, conGuiones, asuntos);
  };
  int guardada = 0;
  for (int intentos = 0; static_cast<int>(elegidas.size()) < n && intentos < 100000; ++intentos) {
    int r = sorteo(static_cast<int>(elegidas.size()));
    if (r < 1 || r > filas || !nueva(r)) continue;
    if (lista.HayHoja()) {
      const ItemsSinRepetir::Peso peso = pesar(r);
      if (peso == ItemsSinRepetir::Peso::Mejor) guardada = r;
      if (peso != ItemsSinRepetir::Peso::Libre) {
        if (!lista.Agotado()) continue;
        const int desde = Sortear(1, filas);
        for (int k = 0; k < filas && lista.Recorrer(); ++k) {
          const int otra = (desde - 1 + k) % filas + 1;
          if (!nueva(otra)) continue;
          const ItemsSinRepetir::Peso p = pesar(otra);
          if (p != ItemsSinRepetir::Peso::Peor) guardada = otra;
          if (p == ItemsSinRepetir::Peso::Libre) break;
        }
        r = guardada;
      }
    }
    elegidas.push_back(r);
    lista.Anotar();
  }
  return elegidas;
}

// The lettered list of the picked rows: two items a line.
void EscribirLista(const std::string& modo, const std::vector<FilaNombre>& tabla,
                   const std::vector<int>& elegidas) {
  ParametrosGenerador& g = Generador();
  const bool formular = modo == "F";
  g.Enunciado = formular ? "&-I&-BDraw structures for these compounds:&LF"
                         : "&-I&-BName the following compounds:&LF";
  const int n = static_cast<int>(elegidas.size());
  for (int i = 1; i <= n; ++i) {
    // Names stand in lower case, as in running text: a list item is no
    // sentence.
    const FilaNombre& f = tabla[static_cast<size_t>(elegidas[static_cast<size_t>(i - 1)] - 1)];
    if (i % 2 == 1) {
      g.Enunciado += "&SP=5:";
      g.Solucion += "&SP=10:";
    } else {
      g.Enunciado += "&SP=50:";
      g.Solucion += "&SP=50:";
    }
    const std::string letra = std::string("&+B") + "abcdefghijklmnopqrstuvwxyz"[i - 1] + ")&-B  ";
    const std::string nombre = NombreConGuiones(f.nombre);
    g.Enunciado.append(letra).append(formular ? nombre : f.estructura);
    g.Solucion.append(letra).append(formular ? f.estructura : nombre);
    AsuntosDeCompuesto(CompuestoOrganico(nombre), formular, g.Asuntos);
    // Every item's name is read, so that a list read from a file reads the
    // other name of each item it shows, whatever its scratch list drew.
    DeclararLeyendo(formular ? &OtroNombreDado : &OtroNombrePedido, nombre, g.Asuntos);
    if (i % 2 == 0 || i == n) {
      g.Enunciado += "&LF";
      g.Solucion += "&LF";
    }
  }
  g.Enunciado += "&LF";
}

// A builder that draws every item from the whole table.
void ListaUniforme(const std::string& modo, const std::vector<FilaNombre>& tabla, int maximo) {
  const int filas = static_cast<int>(tabla.size());
  const int n = ApartadosLista(Generador().NumApartados, maximo);
  const std::vector<int> elegidas = Elegir(
      n, tabla, [&](int) { return Sortear(1, filas); }, modo == "F");
  EscribirLista(modo, tabla, elegidas);
}

// A builder whose positions are shared out among its families in order:
// each item comes from the family of its position with probability 0.7.
void ListaPorFamilias(const std::string& modo, const std::vector<FilaNombre>& tabla,
                      const std::vector<int>& finales) {
  const int filas = static_cast<int>(tabla.size());
  const int familias = static_cast<int>(finales.size());
  const int n = ApartadosLista(Generador().NumApartados, 20);
  const auto sorteo = [&](int c) {
    const int g = c * familias / n + 1;
    int primera = 1, ultima = filas;
    if (Rnd() > 0.3) {
      primera = g == 1 ? 1 : finales[static_cast<size_t>(g - 2)] + 1;
      ultima = finales[static_cast<size_t>(g - 1)];
    }
    return Sortear(std::max(primera, 1), std::min(ultima, filas));
  };
  const std::vector<int> elegidas = Elegir(n, tabla, sorteo, modo == "F");
  EscribirLista(modo, tabla, elegidas);
}

ClaveEntidad CompuestoDeNombre(std::string_view nombre) {
  // Lists weigh the rows of their tables against a sheet over and over:
  // each name is read once.
  static comun::quimica::Memoria<ClaveEntidad> memoria;
  return memoria.Obtener(nombre, [nombre] {
    std::string t;
    t.reserve(nombre.size());
    for (size_t i = 0; i < nombre.size(); ++i) {
      if (nombre.compare(i, 3, "&hy") == 0) {
        t += '-';
        i += 2;
        continue;
      }
      // A long name is printed a size smaller ("&FS=11:...&FS=12:"): the
      // size is no part of the name.
      if ((nombre.compare(i, 4, "&FS=") == 0 || nombre.compare(i, 4, "&FC=") == 0) &&
          nombre.find(':', i) != std::string_view::npos) {
        i = nombre.find(':', i);
        continue;
      }
      t += static_cast<char>(std::tolower(static_cast<unsigned char>(nombre[i])));
    }
    // Another name after a slash or an "or" goes with its word ("butanoic /
    // butyric acid" is butanoic acid); a remark in brackets goes.
    for (std::string_view otro : {" / ", " or "}) {
      const size_t p = t.find(otro);
      if (p == std::string::npos) continue;
      const size_t fin = t.find(' ', p + otro.size());
      t.erase(p, fin == std::string::npos ? std::string::npos : fin - p);
    }
    t = t.substr(0, t.find(" ("));
    t.erase(t.find_last_not_of(' ') + 1);
    t.erase(0, t.find_first_not_of(' '));
    return EntidadNombrada("organic compound " + t);
  });
}

}  // namespace

ClaveEntidad CompuestoOrganico(std::string_view nombre) {
  return Derivada(&CompuestoDeNombre, nombre);
}

std::string NombreConGuiones(const std::string& nombre) {
  std::string t;
  t.reserve(nombre.size() + 16);
  size_t desde = 0;
  for (size_t i = nombre.find('-'); i != std::string::npos; i = nombre.find('-', i + 1)) {
    if (i > 0 && nombre[i - 1] == '&') continue;
    t.append(nombre, desde, i - desde).append("&hy");
    desde = i + 1;
  }
  t.append(nombre, desde);
  return t;
}

const std::vector<int>& FinalesOxigenados() {
  static const std::vector<int> finales = {10, 18, 27, 37, 75, 87, 105, 115};
  return finales;
}

const std::vector<int>& FinalesNitrogenados() {
  static const std::vector<int> finales = {35, 51, 64, 75, 88};
  return finales;
}

namespace {

// The oxygen groups, family by family, slots expanded.
std::vector<FilaNombre> GruposOxigenadosEscritos() {
  const std::string co = kCO;
  std::vector<FilaNombre> t;
  AnadirFamilia(t, {
                       {"HCOOH", "methanoic / formic acid"},
                       {"CH_3-COOH", "ethanoic / acetic acid"},
                       {"CH_3-CH_2-COOH", "propanoic / propionic acid"},
                       {"CH_3-CH_2-CH_2-COOH", "butanoic / butyric acid"},
                       {"CH_3-CH_2-CH_2-CH_2-COOH", "pentanoic / valeric acid"},
                       {"HOOC-COOH", "ethanedioic / oxalic acid"},
                       {"HOOC-CH_2-COOH", "propanedioic / malonic acid"},
                       {"HOOC-CH_2-CH_2-COOH", "butanedioic / succinic acid"},
                       {"HOOC-CH_2-CH_2-CH_2-COOH", "pentanedioic / glutaric acid"},
                       {"#BCH(#BCH)-COOH", "benzoic acid"},
                   });
  AnadirFamilia(t, {
                       {"[LCAD]-" + co + "-H", "[LCAD]anal"},
                       {"CH_2&=CH-" + co + "-H", "prop-2-enal / acrolein"},
                       {"CH_3-CH&=CH-" + co + "-H", "but-2-enal / crotonaldehyde"},
                       {"CH_3-#UDB(CSX#R1(CH_3#R1)#UDB)H-CH_2-" + co + "-H", "3-methylbutanal"},
                   });
  AnadirFamilia(t, {
                       {"CH_3-" + co + "-CH_3", "propanone / acetone"},
                       {"CH_3-" + co + "-CH_2-CH_3", "butanone"},
                       {"CH_3-" + co + "-" + co + "-CH_3", "butane-2,3-dione"},
                       {"CH_3-" + co + "-CH_2-CH_2-CH_3", "pentan-2-one"},
                       {"CH_3-CH_2-" + co + "-CH_2-CH_3", "pentan-3-one"},
                       {"#A3D(DXX#R1(O#R1)#A3D)", "cyclopropanone"},
                       {"#A4V(XDXX#R2(O#R2)#A4V)", "cyclobutanone"},
                       {"#A5D(DXXXX#R1(O#R1)#A5D)", "cyclopentanone"},
                       {"#A6D(DXXXXX#R1(O#R1)#A6D)", "cyclohexanone"},
                   });
  AnadirFamilia(t, {
                       {"CH_3OH", "methanol / methyl alcohol"},
                       {"CH_3-CH_2OH", "ethanol / ethyl alcohol"},
                       {"CH_3-CHOH-CH_3", "propan-2-ol"},
                       {"CH_3-CH_2-CH_2OH", "propan-1-ol"},
                       {"CH_3-CHOH-CH_2-CH_3", "butan-2-ol"},
                       {"CH_3-CH&=CH-CHOH-CH_3", "pent-3-en-2-ol"},
                       {"HC&#C-CH_2-CH_2OH", "but-3-yn-1-ol"},
                       {"CH_2OH-CH_2OH", "ethane-1,2-diol / ethylene glycol"},
                       {"CH_2OH-CHOH-CH_3", "propane-1,2-diol"},
                       {"CH_2OH-CHOH-CH_2OH", "propane-1,2,3-triol / glycerol"},
                   });
  AnadirFamilia(t, {
                       {"[LCAD]-" + co + "-O-[RRAD]", "[RRAD] [LCAD]anoate"},
                       {"#BCH(#BCH)-" + co + "-O-[RRAD]", "[RRAD] benzoate"},
                       {"[LCAD]-" + co + "-O-#A3I(XXX#A3I)", "cyclopropyl [LCAD]anoate"},
                       {"[LCAD]-" + co + "-O-#A4I(XXXX#A4I)", "cyclobutyl [LCAD]anoate"},
                       {"[LCAD]-" + co + "-O-#A5I(XXXXX#A5I)", "cyclopentyl [LCAD]anoate"},
                       {"[LCAD]-" + co + "-O-#A6I(XXXXXX#A6I)", "cyclohexyl [LCAD]anoate"},
                   });
  AnadirFamilia(
      t, {
             {"#BCV(SXXXXX#R1(OH#R1)#BCV)", "phenol"},
             {"#BCV(SSXXXX#R1(OH#R1)#R2(#A3I(SXX#A3I)#R2)#BCV)", "2-cyclopropylphenol"},
             {"#BCV(SSXXXX#R1(OH#R1)#R2(#A4V(XXXS#A4V)#R2)#BCV)", "2-cyclobutylphenol"},
             {"#BCV(SSXXXX#R1(OH#R1)#R2(#A5V(XXXXS#A5V)#R2)#BCV)", "2-cyclopentylphenol"},
             {"#BCV(SSXXXX#R1(OH#R1)#R2(CH_3#R2)#BCV)", "2-methylphenol"},
             {"#BCV(SSXXXX#R1(OH#R1)#R2(CH_2-CH_3#R2)#BCV)", "2-ethylphenol"},
             {"#BCV(SXSXSX#R1(OH#R1)#R3(CH_2-CH_3#R3)#R5(H_3C#R5)#BCV)", "3-ethyl-5-methylphenol"},
             {"#BCV(SXSXXX#R1(OH#R1)#R3([RRAD]#R3)#BCV)", "3-[RRAD]phenol"},
             {"#BCV(SXXSXX#R1(OH#R1)#R4(CH_3#R4)#BCV)", "4-methylphenol"},
             {"#BCV(SXSXXX#R1(OH#R1)#R3(OH#R3)#BCV)", "benzene-1,3-diol / resorcinol"},
         });
  AnadirFamilia(t, {
                       {"CH_3-O-CH_3", "dimethyl ether / methoxymethane"},
                       {"CH_3-O-CH_2-CH_3", "ethyl methyl ether"},
                       {"CH_3-CH_2-O-CH_2-CH_3", "diethyl ether / ethoxyethane"},
                       {"CH_3-O-CH_2-CH_2-CH_3", "methyl propyl ether"},
                       {"CH_3-CH_2-O-CH_2-CH_2-CH_3", "ethyl propyl ether"},
                       {"CH_3-CH_2-CH_2-O-CH_2-CH_2-CH_3", "dipropyl ether"},
                       {"[LRAD]-O-#A4V(XXXX#A4V)", "cyclobutyl [LRAD] ether"},
                       {"#A4V(XXXX#A4V)-O-#A4I(XXXX#A4I)", "dicyclobutyl ether"},
                       {"[LRAD]-O-#A6I(XXXXXX#A6I)", "cyclohexyl [LRAD] ether"},
                       {"#A6I(XXXXXX#A6I)-O-#A6I(XXXXXX#A6I)", "dicyclohexyl ether"},
                       {"CH_3-O-#BCH(#BCH)", "methyl phenyl ether"},
                       {"CH_3-CH_2-O-#BCH(#BCH)", "ethyl phenyl ether"},
                       {"CH_3-CH_2-CH_2-O-#BCH(#BCH)", "phenyl propyl ether"},
                       {"#BCH(#BCH)-O-#BCH(#BCH)", "diphenyl ether"},
                   });
  AnadirFamilia(t, {
                       {"OHC-CH_2-COOH", "3-oxopropanoic acid"},
                       {"OHC-CH_2-CH_2-COOH", "4-oxobutanoic acid"},
                       {"CH_3-CO-COOH", "2-oxopropanoic / pyruvic acid"},
                       {"CH_3-CO-CH_2-COOH", "3-oxobutanoic acid"},
                       {"CH_3-CHOH-CHO", "2-hydroxypropanal"},
                       {"CH_3-CHOH-CH_2-CHO", "3-hydroxybutanal"},
                       {"CH_3-CHOH-CHOH-CHO", "2,3-dihydroxybutanal"},
                       {"CH_3-CO-CHO", "2-oxopropanal"},
                       {"CH_3-CO-CH_2-CHO", "3-oxobutanal"},
                       {"CH_3-CO-CO-CHO", "2,3-dioxobutanal"},
                   });
  return t;
}

// The nitrogen groups, family by family, slots expanded.
std::vector<FilaNombre> GruposNitrogenadosEscritos() {
  const std::string co = kCO;
  const std::string me = "#UDB(CSX#R1(CH_3#R1)#UDB)H";
  const std::string am = "#UDB(CSX#R1(NH_2#R1)#UDB)H";
  const std::string nme = "#UDB(NSX#R1(CH_3#R1)#UDB)";  // a tertiary N with a methyl
  std::vector<FilaNombre> t;
  AnadirFamilia(
      t,
      {
          {"[LRAD]-NH_2", "[LRAD]amine"},
          {"#A4V(XXXX#A4V)-NH_2", "cyclobutanamine / cyclobutylamine"},
          {"#A6I(XXXXXX#A6I)-NH_2", "cyclohexanamine / cyclohexylamine"},
          {"#BCH(#BCH)-NH_2", "aniline / phenylamine"},
          {"CH_3-NH-CH_3", "dimethylamine"},
          {"CH_3-CH_2-NH-CH_3", "&+IN&-I-methylethanamine"},
          {"CH_3-CH_2-NH-CH_2-CH_3", "diethylamine"},
          {"CH_3-NH-CH_2-CH_2-CH_3", "&+IN&-I-methylpropan-1-amine"},
          {"CH_3-CH_2-NH-CH_2-CH_2-CH_3", "&+IN&-I-ethylpropan-1-amine"},
          {"CH_3-CH_2-CH_2-NH-CH_2-CH_2-CH_3", "dipropylamine"},
          {"[LRAD]-NH-#A4V(XXXX#A4V)", "&+IN&-I-[LRAD]cyclobutanamine"},
          {"#A4V(XXXX#A4V)-NH-#A4I(XXXX#A4I)", "dicyclobutylamine"},
          {"[LRAD]-NH-#A6I(XXXXXX#A6I)", "&+IN&-I-[LRAD]cyclohexanamine"},
          {"#A6I(XXXXXX#A6I)-NH-#A6I(XXXXXX#A6I)", "dicyclohexylamine"},
          {"CH_3-NH-#BCH(#BCH)", "&+IN&-I-methylaniline"},
          {"CH_3-CH_2-NH-#BCH(#BCH)", "&+IN&-I-ethylaniline"},
          {"CH_3-CH_2-CH_2-NH-#BCH(#BCH)", "&+IN&-I-propylaniline"},
          {"#BCH(#BCH)-NH-#BCH(#BCH)", "diphenylamine"},
          {"CH_3-" + nme + "-CH_3", "trimethylamine"},
          {"CH_3-CH_2-#UDB(NSX#R1(CH_2-CH_3#R1)#UDB)-CH_2-CH_3", "triethylamine"},
          {"CH_3-" + nme + "-CH_2-CH_2-CH_3", "&+IN,N&-I-dimethylpropan-1-amine"},
          {"CH_3-CH_2-#UDB(NSX#R1(CH_2-CH_3#R1)#UDB)-CH_2-CH_2-CH_3",
           "&+IN,N&-I-diethylpropan-1-amine"},
          {"#BCH(#BCH)-" + nme + "-CH_2-CH_2-CH_3", "&+IN&-I-methyl-&+IN&-I-propylaniline"},
          {"#BCH(#BCH)-" + nme + "-#BCH(#BCH)", "&+IN&-I-methyl-&+IN&-I-phenylaniline"},
          {"#A4V(XXXX#A4V)-" + nme + "-#A4I(XXXX#A4I)",
           "&+IN&-I-cyclobutyl-&+IN&-I-methylcyclobutanamine"},
          {"#A6I(XXXXXX#A6I)-" + nme + "-#A6I(XXXXXX#A6I)",
           "&+IN&-I-cyclohexyl-&+IN&-I-methylcyclohexanamine"},
          {"#BCH(#BCH)-#UDB(NSX#R1(CH_2-CH_3#R1)#UDB)-CH_2-CH_3", "&+IN,N&-I-diethylaniline"},
          {"#A6I(XXXXXX#A6I)-" + nme + "-CH_2-CH_3", "&+IN&-I-ethyl-&+IN&-I-methylcyclohexanamine"},
          {"#A6I(XXXXXX#A6I)-" + nme + "-CH_2-CH_2-CH_3",
           "&+IN&-I-methyl-&+IN&-I-propylcyclohexanamine"},
      });
  AnadirFamilia(t, {
                       {"[LCAD]-" + co + "-NH_2", "[LCAD]anamide"},
                       {"H_2N-" + co + "-" + co + "-NH_2", "ethanediamide"},
                       {"H_2N-" + co + "-CH_2-" + co + "-NH_2", "propanediamide"},
                       {"H_2N-" + co + "-CH_2-CH_2-" + co + "-NH_2", "butanediamide"},
                       {"H_2N-" + co + "-CH&=CH-" + co + "-NH_2", "but-2-enediamide"},
                       {"H_2N-" + co + "-CH_2-CH_2-CH_2-" + co + "-NH_2", "pentanediamide"},
                       {"CH_3-" + me + "-CO-NH_2", "2-methylpropanamide"},
                       {"CH_3-CH_2-" + me + "-CO-NH_2", "2-methylbutanamide"},
                       {"CH_3-" + me + "-CH_2-CO-NH_2", "3-methylbutanamide"},
                       {"CH_3-CH_2-" + me + "-CH_2-CO-NH_2", "3-methylpentanamide"},
                       {"CH_2&=CH-CH_2-CH_2-CO-NH_2", "pent-4-enamide"},
                       {"#BCH(#BCH)-CO-NH_2", "benzamide"},
                   });
  AnadirFamilia(t, {
                       {"[LCAD]-C&#N", "[LCAD]anenitrile"},
                       {"N&#C-C&#N", "ethanedinitrile"},
                       {"N&#C-CH_2-C&#N", "propanedinitrile"},
                       {"N&#C-CH_2-CH_2-C&#N", "butanedinitrile"},
                       {"CH_3-" + me + "-C&#N", "2-methylpropanenitrile"},
                       {"CH_3-CH_2-" + me + "-C&#N", "2-methylbutanenitrile"},
                       {"CH_3-" + me + "-CH_2-C&#N", "3-methylbutanenitrile"},
                       {"CH_3-CH_2-" + me + "-CH_2-C&#N", "3-methylpentanenitrile"},
                       {"CH_2&=CH-CH_2-CH_2-C&#N", "pent-4-enenitrile"},
                   });
  // The one-carbon member is no nitrile by name: HCN is hydrogen cyanide.
  for (FilaNombre& f : t)
    if (f.estructura == "H-C&#N") f.nombre = "hydrogen cyanide";
  AnadirFamilia(t, {
                       {"CH_3-NO_2", "nitromethane"},
                       {"CH_3-CH_2-NO_2", "nitroethane"},
                       {"CH_3-CH_2-CH_2-NO_2", "1-nitropropane"},
                       {"CH_3-CH_2-CH_2-CH_2-NO_2", "1-nitrobutane"},
                       {"CH_3-CH_2-#UDB(CSX#R1(NO_2#R1)#UDB)H-CH_3", "2-nitrobutane"},
                       {"CH_3-#UDB(CSX#R1(NO_2#R1)#UDB)H-CH_2-#UDB(CSX#R1(NO_2#R1)#UDB)H-CH_3",
                        "2,4-dinitropentane"},
                       {"#BCV(SXXXXX#R1(NO_2#R1)#BCV)", "nitrobenzene"},
                       {"#A6V(SXXXXX#R1(NO_2#R1)#A6V)", "nitrocyclohexane"},
                       {"#A4V(SXXX#R1(NO_2#R1)#A4V)", "nitrocyclobutane"},
                       {"#BCV(SXSXXX#R1(NO_2#R1)#R3(NO_2#R3)#BCV)", "1,3-dinitrobenzene"},
                       {"#BCV(SSXSXS#R1(CH_3#R1)#R2(NO_2#R2)#R4(NO_2#R4)#R6(O_2N#R6)#BCV)",
                        "2,4,6-trinitrotoluene / TNT"},
                   });
  AnadirFamilia(t, {
                       {"OHC-CH_2-CO-NH_2", "3-oxopropanamide"},
                       {"OHC-CH_2-CH_2-CO-NH_2", "4-oxobutanamide"},
                       {"CH_3-CO-CO-NH_2", "2-oxopropanamide"},
                       {"CH_3-CO-CH_2-CO-NH_2", "3-oxobutanamide"},
                       {"CH_3-CHOH-CO-NH_2", "2-hydroxypropanamide"},
                       {"CH_3-CHOH-CH_2-CO-NH_2", "3-hydroxybutanamide"},
                       {"CH_3-CHOH-CHOH-CO-NH_2", "2,3-dihydroxybutanamide"},
                       {"CH_3-" + am + "-CH_2-COOH", "3-aminobutanoic acid"},
                       {"CH_3-" + am + "-COOH", "2-aminopropanoic acid / alanine"},
                       {"CH_3-" + am + "-CH_2-CHO", "3-aminobutanal"},
                       {"CH_3-CO-" + am + "-CH_3", "3-aminobutan-2-one"},
                       {"CH_3-" + am + "-CO-CH_2-CH_3", "2-aminopentan-3-one"},
                       {"#UDB(CSX#R1(NH_2#R1)#UDB)H_2-CH_2-CO-CH_3", "4-aminobutan-2-one"},
                   });
  return t;
}

}  // namespace

void NombresGruposOxigenados(const std::string& modo) {
  ListaPorFamilias(modo, TablaGruposOxigenados(), FinalesOxigenados());
}

void NombresGruposNitrogenados(const std::string& modo) {
  ListaPorFamilias(modo, TablaGruposNitrogenados(), FinalesNitrogenados());
}

int ApartadosLista(int pedidos, int maximo) {
  return pedidos <= 0 ? 6 : std::min(pedidos, maximo);
}

void ExpandirHueco(std::vector<FilaNombre>& tabla, const std::string& marca,
                   const std::vector<EntradaHueco>& entradas) {
  const size_t filas = tabla.size();
  for (size_t i = 0; i < filas; ++i) {
    if (tabla[i].nombre.find(marca) == std::string::npos) continue;
    const FilaNombre plantilla = tabla[i];
    const std::string desdeEnlace = marca.substr(0, marca.size() - 1) + ">]";
    for (size_t e = 0; e < entradas.size(); ++e) {
      FilaNombre f = plantilla;
      ReemplazarTodo(f.estructura, marca, entradas[e].formula);
      const char* d = entradas[e].desdeEnlace;
      ReemplazarTodo(f.estructura, desdeEnlace, d ? d : entradas[e].formula);
      ReemplazarTodo(f.nombre, marca, entradas[e].nombre);
      if (e == 0)
        tabla[i] = f;
      else
        tabla.push_back(f);
    }
  }
}

namespace {

// The alkanes as written.
std::vector<FilaNombre> AlcanosEscritos() {
  // Branch points: a CH with one branch ("CSX" up, "CXS" down, then "H"),
  // a C with two ("CSS").
  const std::string me = "#UDB(CSX#R1(CH_3#R1)#UDB)H";       // CH(CH3), branch up
  const std::string meB = "#UDB(CXS#R2(CH_3#R2)#UDB)H";      // CH(CH3), branch down
  const std::string et = "#UDB(CSX#R1(CH_2-CH_3#R1)#UDB)H";  // CH(C2H5), up
  const std::string etB = "#UDB(CXS#R2(CH_2-CH_3#R2)#UDB)H";
  const std::string dime = "#UDB(CSS#R1(CH_3#R1)#R2(CH_3#R2)#UDB)";
  const std::string meet = "#UDB(CSS#R1(CH_3#R1)#R2(CH_2-CH_3#R2)#UDB)";
  // The same atoms with their branches written leftwards, where the next
  // atom of the chain has a branch on the same side.
  const std::string meL = "#UDB(CSX#R1(#LP(H_3#LP)C#R1)#UDB)H";
  const std::string dimeL = "#UDB(CSS#R1(#LP(H_3#LP)C#R1)#R2(#LP(H_3#LP)C#R2)#UDB)";
  const std::string meetL = "#UDB(CSS#R1(#LP(H_3#LP)C#R1)#R2(#LP(CH_3-#LP)CH_2#R2)#UDB)";
  return {
      {"CH_4", "methane"},
      {"CH_3-CH_3", "ethane"},
      {"CH_3-CH_2-CH_3", "propane"},
      {"CH_3-CH_2-CH_2-CH_3", "butane"},
      {"CH_3-CH_2-CH_2-CH_2-CH_3", "pentane"},
      {"CH_3-CH_2-CH_2-CH_2-CH_2-CH_3", "hexane"},
      {"CH_3CH_2CH_2CH_2CH_2CH_2CH_3", "heptane"},
      {"CH_3CH_2CH_2CH_2CH_2CH_2CH_2CH_3", "octane"},
      {"CH_3-" + me + "-CH_3", "2-methylpropane or isobutane"},
      {"CH_3-" + dime + "-CH_3", "2,2-dimethylpropane or neopentane"},
      {"CH_3-" + me + "-CH_2-CH_3", "2-methylbutane or isopentane"},
      {"CH_3-" + dime + "-CH_2-CH_3", "2,2-dimethylbutane"},
      {"CH_3-" + me + "-" + meB + "-CH_3", "2,3-dimethylbutane"},
      {"CH_3-#UDB(CSS#R1(#LP(H_3#LP)C#R1)#R2(CH_3#R2)#UDB)-" + me + "-CH_3",
       "2,2,3-trimethylbutane"},
      {"CH_3-" + dimeL + "-" + dime + "-CH_3", "2,2,3,3-tetramethylbutane"},
      {"CH_3-" + me + "-CH_2-CH_2-CH_3", "2-methylpentane"},
      {"CH_3-CH_2-" + me + "-CH_2-CH_3", "3-methylpentane"},
      {"CH_3-CH_2-" + et + "-CH_2-CH_3", "3-ethylpentane"},
      {"CH_3-CH_2-#UDB(CSS#R1(CH_2-CH_3#R1)#R2(CH_2-CH_3#R2)#UDB)-CH_2-CH_3", "3,3-diethylpentane"},
      {"CH_3-" + dime + "-CH_2-CH_2-CH_3", "2,2-dimethylpentane"},
      {"CH_3-" + me + "-" + meB + "-CH_2-CH_3", "2,3-dimethylpentane"},
      {"CH_3-" + me + "-" + etB + "-CH_2-CH_3", "3-ethyl-2-methylpentane"},
      {"CH_3-" + me + "-" + etB + "-CH_2-CH_2-CH_3", "3-ethyl-2-methylhexane"},
      {"CH_3-" + me + "-" + etB + "-CH_2CH_2CH_2CH_3", "3-ethyl-2-methylheptane"},
      {"CH_3-" + me + "-CH_2-" + me + "-CH_3", "2,4-dimethylpentane"},
      {"CH_3-" + me + "-CH_2-" + me + "-CH_2-CH_3", "2,4-dimethylhexane"},
      {"CH_3-" + me + "-CH_2-" + me + "-CH_2CH_2CH_3", "2,4-dimethylheptane"},
      {"CH_3-CH_2-" + meet + "-CH_2-CH_3", "3-ethyl-3-methylpentane"},
      {"CH_3-CH_2-" + meet + "-CH_2-CH_2-CH_3", "3-ethyl-3-methylhexane"},
      {"CH_3-CH_2-" + meet + "-CH_2CH_2CH_2CH_3", "3-ethyl-3-methylheptane"},
      {"CH_3-" + meL + "-" + meet + "-CH_2-CH_3", "3-ethyl-2,3-dimethylpentane"},
      {"CH_3-" + meL + "-" + meet + "-CH_2-CH_2-CH_3", "3-ethyl-2,3-dimethylhexane"},
      {"CH_3-" + meL + "-" + meet + "-CH_2CH_2CH_2CH_3", "3-ethyl-2,3-dimethylheptane"},
      {"CH_3-" + me + "-" + meB + "-" + me + "-CH_3", "2,3,4-trimethylpentane"},
      {"CH_3-" + me + "-" + meB + "-" + me + "-CH_2-CH_3", "2,3,4-trimethylhexane"},
      {"CH_3-" + me + "-" + meB + "-" + me + "-CH_2CH_2CH_3", "2,3,4-trimethylheptane"},
      {"CH_3-" + me + "-#UDB(CXS#R2(#LP(CH_3-#LP)CH_2#R2)#UDB)H-" + me + "-" + meB + "-CH_3",
       "3-ethyl-2,4,5-trimethylhexane"},
      {"CH_3-CH_2-" + meetL + "-" + et + "-CH_2-CH_3", "3,4-diethyl-3-methylhexane"},
      {"CH_3-" + dime + "-CH_2-CH_2-" + dime + "-CH_2-CH_3", "2,2,5,5-tetramethylheptane"},
      {"CH_3-" + me + "-CH_2-" + me + "-" + meB + "-CH_2-CH_3", "2,4,5-trimethylheptane"},
      {"CH_3-#UDB(CSX#R1(CH_2-CH_3#R1)#UDB)H-#UDB(CXS#R2(#LP(H_3#LP)C#R2)#UDB)H-" + meB + "-CH_3",
       "2,3,4-trimethylhexane"},
      {"CH_3-CH_2-" + me + "-" + etB + "-CH_2CH_2CH_3", "4-ethyl-3-methylheptane"},
      {"CH_3-" + me + "-CH_2-" + meet + "-CH_2CH_2CH_3", "4-ethyl-2,4-dimethylheptane"},
      {"CH_3-" + me + "-CH_2-#UDB(CSX#R1(CH_2-CH_2-CH_3#R1)#UDB)H-" + etB + "-CH_2-CH_3",
       "5-ethyl-2-methyl-4-propylheptane"},
      {"CH_3-CH_2-" + dime + "-CH_2-" + me + "-CH_2-CH_3", "3,3,5-trimethylheptane"},
      {"CH_3CH_2CH_2-" + et + "-" + meB + "-CH_2CH_2CH_3", "4-ethyl-5-methyloctane"},
      {"CH_3CH_2CH_2-" + me + "-#UDB(CXS#R2(CH_2-CH_2-CH_3#R2)#UDB)H-CH_2CH_2CH_3",
       "4-methyl-5-propyloctane"},
      {"CH_3-CH_2-" + meet + "-CH_2-" + me + "-" + meB + "-CH_2-CH_3",
       "3-ethyl-3,5,6-trimethyloctane"},
      {"CH_3CH_2CH_2-" + et + "-" + meB + "-CH_3", "3-ethyl-2-methylhexane"},
      {"CH_3-#UDB(CSX#R1(CH_2-CH_3#R1)#UDB)H-" + meB + "-CH_3", "2,3-dimethylpentane"},
      {"CH_3-CH_2-" + dimeL + "-" + etB + "-CH_2CH_2CH_3", "4-ethyl-3,3-dimethylheptane"},
      {"CH_3-CH_2-" + dimeL + "-" + etB + "-CH_2-CH_3", "4-ethyl-3,3-dimethylhexane"},
      {"CH_3-CH_2-" + dimeL + "-" + meet + "-CH_2CH_2CH_3", "4-ethyl-3,3,4-trimethylheptane"},
      {"CH_3-CH_2-" + dimeL + "-" + meet + "-CH_2-CH_3", "3-ethyl-3,4,4-trimethylhexane"},
      {"CH_3CH_2-" + me + "-#UDB(CXS#R2(#LP(CH_3-#LP)CH_2#R2)#UDB)H-" + me + "-" + meB + "-CH_3",
       "4-ethyl-2,3,5-trimethylheptane"},
  };
}

// The alkenes and alkynes, halogen rows expanded.
std::vector<FilaNombre> AlquenosAlquinosEscritos() {
  const std::string me = "#UDB(CSX#R1(CH_3#R1)#UDB)";  // a C with a methyl up
  const std::string meB = "#UDB(CXS#R2(CH_3#R2)#UDB)";
  const std::string et = "#UDB(CSX#R1(CH_2-CH_3#R1)#UDB)";
  const std::string etB = "#UDB(CXS#R2(CH_2-CH_3#R2)#UDB)";
  const std::string dime = "#UDB(CSS#R1(CH_3#R1)#R2(CH_3#R2)#UDB)";
  const std::string meet = "#UDB(CSS#R1(CH_3#R1)#R2(CH_2-CH_3#R2)#UDB)";
  const std::string diet = "#UDB(CSS#R1(CH_2-CH_3#R1)#R2(CH_2-CH_3#R2)#UDB)";
  std::vector<FilaNombre> t = {
      {"H_2C&=CH_2", "ethene or ethylene"},
      {"HC&#CH", "ethyne or acetylene"},
      {"CH_2&=CH-CH_3", "propene"},
      {"CH_2&=CH-CH_2-CH_3", "but-1-ene"},
      {"CH_3-CH&=CH-CH_3", "but-2-ene"},
      {"CH_2&=CH-CH_2-" + me + "H-" + meB + "H-CH_2-CH_3", "4,5-dimethylhept-1-ene"},
      {"CH_3-CH&=" + et + "-CH_2-CH_2-" + me + "H-CH_3", "3-ethyl-6-methylhept-2-ene"},
      {"CH_3CH_2-CH&=CH-#UDB(CSX#R1(#LP(CH_3-CH_2-#LP)CH_2#R1)#UDB)H-CH_2CH_3", "5-ethyloct-3-ene"},
      {"CH_3-CH_2-CH&=CH-" + me + "H-" + meB + "H-CH_3", "5,6-dimethylhept-3-ene"},
      {"HC&#C-CH_3", "propyne"},
      {"HC&#C-CH_2-CH_3", "but-1-yne"},
      {"CH_3-C&#C-CH_3", "but-2-yne"},
      {"HC&#C-#UDB(CSX#R1(CH_2-CH_2-CH_3#R1)#UDB)H-CH_2-C&#C-CH_3", "3-propylhepta-1,5-diyne"},
      {"CH_2&=CH-C&#CH", "but-1-en-3-yne"},
      {"CH_2&=CH-CH_2-CH_2-" + me + "H-CH_3", "5-methylhex-1-ene"},
      {"CH_3CH_2-CH&=C&=" + me + "-CH_2CH_3", "3-methylhepta-3,4-diene"},
      {"CH_2&=CH-" + et + "H-CH_2-CH&=CH_2", "3-ethylhexa-1,5-diene"},
      {"CH_3-CH&=CH-" + me + "H-" + meB + "H-CH_3", "4,5-dimethylhex-2-ene"},
      {"CH_3-CH&=" + me + "-" + meB + "H-CH_2-CH_3", "3,4-dimethylhex-2-ene"},
      {"CH_2&=CH-CH_2-" + me + "H-CH_3", "4-methylpent-1-ene"},
      {"CH_2&=CH-" + et + "H-" + meB + "H-CH_3", "3-ethyl-4-methylpent-1-ene"},
      {"CH_3-CH&=CH-" + et + "H-" + meB + "H-CH_3", "4-ethyl-5-methylhex-2-ene"},
      {"CH_2&=CH-#UDB(CSX#R1(#LP(H_3#LP)C#R1)#UDB)H-" + dime + "-CH_3",
       "3,4,4-trimethylpent-1-ene"},
      {"CH_3-#UDB(CSX#R1(#LP(H_3#LP)C#R1)#UDB)&=" + me + "-CH_3", "2,3-dimethylbut-2-ene"},
      {"CH_3-CH&=" + me + "-CH_2-" + me + "H-CH_3", "3,5-dimethylhex-2-ene"},
      {"CH_2&=" + et + "-" + meB + "&=C&=CH-CH_3", "2-ethyl-3-methylhexa-1,3,4-triene"},
      {"CH_2&=CH-" + diet + "-CH&=CH-CH_3", "3,3-diethylhexa-1,4-diene"},
      {"CH_2&=CH-" + me + "H-CH&=CH_2", "3-methylpenta-1,4-diene"},
      {"CH_2&=C&=CH-" + et + "H-" + meB + "H-CH_3", "4-ethyl-5-methylhexa-1,2-diene"},
      {"CH_3-" + me + "&=CH-" + etB + "&=CH-CH_3", "4-ethyl-2-methylhexa-2,4-diene"},
      {"CH_2&=CH-" + meet + "-C&#CH", "3-ethyl-3-methylpent-1-en-4-yne"},
      {"CH_3-#UDB(CDX#R1(CH-CH_3#R1)#UDB)-#UDB(CXS#R2(#LP(CH_3-#LP)CH-C&#CH#R2)#UDB)H-CH_2-CH_3",
       "&FS=11:4-ethyl-3,5-dimethylhept-5-en-1-yne&FS=12:"},
      {"CH_2&=" + me + "-" + etB + "H-CH&=CH_2", "3-ethyl-2-methylpenta-1,4-diene"},
      {"HC&#C-C&#C-" + dime + "-CH&=CH_2", "5,5-dimethylhept-6-ene-1,3-diyne"},
      {"CH_3-#UDB(CSX#R1(#LP(H_2C&=#LP)C-CH_3#R1)#UDB)&=#UDB(CXS#R2(C&#CH#R2)#UDB)-CH_2-CH_3",
       "&FS=11:4-ethyl-2,3-dimethylhexa-1,3-dien-5-yne&FS=12:"},
      {"CH_3-CH&=" + me + "-" + meB + "H-" + me + "&=CH-CH_3", "3,4,5-trimethylhepta-2,5-diene"},
      {"H_2C&=C&=CH_2", "propadiene or allene"},
      {"H_2C&=C&=C&=CH_2", "butatriene"},
      {"CH_2&=" + me + "-CH_3", "2-methylpropene or isobutene"},
      {"CH_2&=" + me + "-C&#CH", "2-methylbut-1-en-3-yne"},
      {"HC&#C-" + dime + "-CH_3", "3,3-dimethylbut-1-yne"},
      {"CH_2&=CH-" + dime + "-CH_2-CH_3", "3,3-dimethylpent-1-ene"},
      {"CH_2&=CH-" + dime + "-CH&=CH_2", "3,3-dimethylpenta-1,4-diene"},
      {"CH_2&=#UDB(CSX#R1(#LP(CH_3-#LP)CH_2#R1)#UDB)-" + meB + "H-" + me + "H-CH&=CH_2",
       "2-ethyl-3,4-dimethylhexa-1,5-diene"},
      {"CH_3-#UDB(CXD#R2(C&=CH_2#R2)#UDB)-CH_2-#UDB(CDX#R1(CH_2#R1)#UDB)-CH_3",
       "3,5-dimethylhexa-1,2,5-triene"},
  };
  // Each halogen row is expanded as it is appended: a branch text keeps the
  // halogen's formula as stored (" F"), an inline halogen is trimmed.
  const FilaNombre halogenados[] = {
      {"CH_3-#UDB(CSX#R1([HAL]#R1)#UDB)H-CH&=CH_2", "3-[HAL]but-1-ene"},
      {"CH_2&=CH-#UDB(CSX#R1([HAL]#R1)#UDB)H-CH_2-" + me + "H-CH_3", "3-[HAL]-5-methylhex-1-ene"},
      {"CH_2&=" + me + "-CH_2[HAL]", "3-[HAL]-2-methylprop-1-ene"},
      {"HC&#C-CH&=C[HAL]_2", "1,1-di[HAL]but-1-en-3-yne"},
  };
  for (const FilaNombre& h : halogenados) {
    for (const EntradaHueco& e : kHalogenos) {
      FilaNombre f = h;
      ReemplazarTodo(f.nombre, "[HAL]", e.nombre);
      if (f.estructura.find("([HAL]") != std::string::npos)
        ReemplazarTodo(f.estructura, "([HAL]", std::string("(") + e.formula);
      else
        ReemplazarTodo(f.estructura, "[HAL]", Recortado(e.formula));
      t.push_back(f);
    }
  }
  return t;
}

// The rings and benzene derivatives, slots expanded.
std::vector<FilaNombre> CiclicosBencenicosEscritos() {
  std::vector<FilaNombre> t = {
      {"#BCV(#BCV)", "benzene"},
      {"#A3V(#A3V)", "cyclopropane"},
      {"#A4V(#A4V)", "cyclobutane"},
      {"#A5V(#A5V)", "cyclopentane"},
      {"#A6V(#A6V)", "cyclohexane"},
      {"#A7V(#A7V)", "cycloheptane"},
      {"#A3V(&EC=SDS:#A3V)", "cyclopropene"},
      {"#A4V(&EC=SDSS:#A4V)", "cyclobutene"},
      {"#A5V(&EC=SDSSS:#A5V)", "cyclopentene"},
      {"#A6V(&EC=SDSSSS:#A6V)", "cyclohexene"},
      // A triple bond needs a ring of eight carbons or more (smaller
      // cycloalkynes are fleeting intermediates): the two smallest that
      // keep, then two dienes of the six-membered ring.
      {"#A8V(&EC=STSSSSSS:#A8V)", "cyclooctyne"},
      {"#A9V(&EC=STSSSSSSS:#A9V)", "cyclononyne"},
      {"#A6V(&EC=SDSDSS:#A6V)", "cyclohexa-1,3-diene"},
      {"#A6V(&EC=SDSSDS:#A6V)", "cyclohexa-1,4-diene"},
      {"#A3V(SXX#R1([RRAD]#R1)#A3V)", "[RRAD]cyclopropane"},
      {"#A4V(SXXX#R1([RRAD]#R1)#A4V)", "[RRAD]cyclobutane"},
      {"#A5V(SXXXX#R1([RRAD]#R1)#A5V)", "[RRAD]cyclopentane"},
      {"#A6V(SXXXXX#R1([RRAD]#R1)#A6V)", "[RRAD]cyclohexane"},
      {"#A3V(XXS&EC=DSS#R3([LRAD]#R3)#A3V)", "3-[LRAD]cyclopropene"},
      {"#A4V(XXSX&EC=DSSS#R3([LRAD>]#R3)#A4V)", "3-[LRAD]cyclobutene"},
      {"#A5V(XXSXX&EC=DSSSS#R3([LRAD>]#R3)#A5V)", "3-[LRAD]cyclopentene"},
      {"#A6V(XXSXXX&EC=DSSSSS#R3([LRAD>]#R3)#A6V)", "3-[LRAD]cyclohexene"},
      {"#A4V(XXXX#A4V)-CH_2-CH_2-#A4I(XXXX#A4I)", "1,2-dicyclobutylethane"},
      {"#A4V(XXXX#A4V)-CH_2-CH_2-#A3I(XXX#A3I)", "1-cyclobutyl-2-cyclopropylethane"},
      {"#A4V(XXXX#A4V)-CH_2-CH_2-#A5I(XXXXX#A5I)", "1-cyclobutyl-2-cyclopentylethane"},
      {"#BCH(#BCH)-CH_2-CH_2-#BCH(#BCH)", "1,2-diphenylethane"},
      {"#BCH(#BCH)-CH_2CH_2CH_2-#BCH(#BCH)", "1,3-diphenylpropane"},
      {"#BCH(#BCH)-CH_2CH_2CH_2CH_2-#BCH(#BCH)", "1,4-diphenylbutane"},
      {"#A5V(SXXXX#R1(CH_2-CH&=CH_2#R1)#A5V)", "3-cyclopentylprop-1-ene"},
      {"#A4V(XXXX#A4V)-CH_2CH_2CH_2-#BCH(#BCH)", "1-cyclobutyl-3-phenylpropane"},
      {"#A4V(XXXX#A4V)-CH_2-CH_2-#A6L(XXXXXX#A6L)", "1-cyclobutyl-2-cyclohexylethane"},
      {"#BCV(SXXXXX#R1(CH_3#R1)#BCV)", "methylbenzene / toluene"},
      {"#BCV(SSXXXX#R1(CH_3#R1)#R2(CH_3#R2)#BCV)", "1,2-dimethylbenzene"},
      {"#BCV(SXSXXX#R1(CH_3#R1)#R3(CH_3#R3)#BCV)", "1,3-dimethylbenzene"},
      {"#BCV(SXXSXX#R1(CH_3#R1)#R4(CH_3#R4)#BCV)", "1,4-dimethylbenzene"},
      {"#BCV(SXSXSX#R1(CH_3#R1)#R3(CH_3#R3)#R5(H_3C#R5)#BCV)",
       "1,3,5-trimethylbenzene / mesitylene"},
      {"#BCV(SXXXXX#R1(CH_2-CH_3#R1)#BCV)", "ethylbenzene"},
      {"#BCV(SXXXXX#R1(CH_2-CH_2-CH_3#R1)#BCV)", "propylbenzene"},
      {"#BCV(SXXXXX#R1(CH_2-CH_2-CH_2-CH_3#R1)#BCV)", "butylbenzene"},
      {"#BCV(SXSXXX#R1(CH_2-CH_3#R1)#R3(CH_2-CH_2-CH_3#R3)#BCV)", "1-ethyl-3-propylbenzene"},
      {"#BCV(SXSXSX#R1(CH_2-CH_3#R1)#R3(CH_3#R3)#R5(CH_3-CH_2-CH_2#R5)#BCV)",
       "1-ethyl-3-methyl-5-propylbenzene"},
      {"#BCH(XSXXXX#R2(#A4V(XXXS#A4V)#R2)#BCH)", "cyclobutylbenzene"},
      {"#BCH(XSXXSX#R2(#A4V(XXXS#A4V)#R2)#R5([LRAD]#R5)#BCH)", "1-cyclobutyl-4-[LRAD]benzene"},
      {"#BCH(XSXXXS#R2(#A4V(XXXS#A4V)#R2)#R6([LRAD>]#R6)#BCH)", "1-cyclobutyl-3-[LRAD]benzene"},
  };
  ExpandirHueco(t, "[LRAD]", kRadicalesIzqAnillo);
  ExpandirHueco(t, "[RRAD]", kRadicalesDer);
  return t;
}

// Each table is written and expanded the first time it is asked for and
// kept: every exercise draws from the same rows.
template <std::vector<FilaNombre> (*Escribir)()>
const std::vector<FilaNombre>& Guardada() {
  static const std::vector<FilaNombre> tabla = Escribir();
  return tabla;
}

}  // namespace

const std::vector<FilaNombre>& TablaGruposOxigenados() {
  return Guardada<GruposOxigenadosEscritos>();
}
const std::vector<FilaNombre>& TablaGruposNitrogenados() {
  return Guardada<GruposNitrogenadosEscritos>();
}
const std::vector<FilaNombre>& TablaAlcanos() {
  return Guardada<AlcanosEscritos>();
}
const std::vector<FilaNombre>& TablaAlquenosAlquinos() {
  return Guardada<AlquenosAlquinosEscritos>();
}
const std::vector<FilaNombre>& TablaCiclicosBencenicos() {
  return Guardada<CiclicosBencenicosEscritos>();
}

void NombresAlcanos(const std::string& modo) {
  ListaUniforme(modo, TablaAlcanos(), 20);
}

void NombresAlquenosAlquinos(const std::string& modo) {
  ListaUniforme(modo, TablaAlquenosAlquinos(), 20);
}

void NombresCiclicosBencenicos(const std::string& modo) {
  ListaUniforme(modo, TablaCiclicosBencenicos(), 16);
}

}  // namespace organica
