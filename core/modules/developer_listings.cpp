/*
 * Turns catalogue entries (module tag, colon, 400-character record) into developer text listings.
 * These are the subject list, and per-subject walks that print topics and subtopics with counts,
 * language-key lines, or module and routine names. Each walk lists the distinct subjects, then for
 * each one gathers and sorts its records, rebuilds the caller's EstadoArbol from them and writes
 * its rows. The tree is overwritten for every subject, so afterwards it holds the last subject's
 * tree.
 */
#include "core/modules/developer_listings.h"

#include <algorithm>

#include "platform/cp1252.h"
#include "platform/runtime.h"

namespace {

constexpr const char* kFin = "\r\n";
constexpr size_t kLargoRegistro = 400;
constexpr int kMaxAsignaturas = 99;

// Positions 1-based in the record after the module's colon.
std::string Tramo(const std::string& registro, size_t desde, size_t hasta) {
  // The result always has hasta - desde + 1 characters. A record that ends before `desde` gives
  // that many blanks, and one that ends inside the span is padded: Tramo("ab", 1, 4) is "ab  ".
  if (registro.size() < desde) return std::string(hasta - desde + 1, ' ');
  std::string t = registro.substr(desde - 1, hasta - desde + 1);
  t.resize(hasta - desde + 1, ' ');
  return t;
}

int16_t Numero(const std::string& registro, size_t desde, size_t hasta) {
  return static_cast<int16_t>(rt::Val(Tramo(registro, desde, hasta)));
}

// An entry without a colon is taken whole as the record, and Modulo then gives it an empty module
// name.
std::string Registro(const std::string& entrada) {
  const size_t dos_puntos = entrada.find(':');
  return dos_puntos == std::string::npos ? entrada : entrada.substr(dos_puntos + 1);
}

std::string Modulo(const std::string& entrada) {
  const size_t dos_puntos = entrada.find(':');
  return dos_puntos == std::string::npos ? std::string() : entrada.substr(0, dos_puntos);
}

// S puts a blank before a non-negative number and T does not: S(5) is " 5", S(-2) is "-2", T(5) is
// "5".
std::string S(long n) {
  return (n >= 0 ? " " : "") + std::to_string(n);
}
std::string T(long n) {
  return std::to_string(n);
}

// A row's module name as the listings use it: NULs made blanks (in the row
// too), then trimmed.
std::string ModuloFila(ItemArbol& fila) {
  std::replace(fila.Modulo.begin(), fila.Modulo.end(), '\0', ' ');
  return rt::Trim(fila.Modulo);
}

struct Cuentas {
  long temas = 0, subtemas = 0;
};

Cuentas Contar(const EstadoArbol& arbol) {
  Cuentas c;
  // Counting starts at row 2 because row 1 is the subject root.
  for (int r = 2; r <= arbol.NumItemsArbol; ++r) {
    if (arbol.Arbol[static_cast<size_t>(r)].Clase == kClaseTema) ++c.temas;
  }
  // Every row past the root that is not a topic counts as a subtopic: 9 rows with 3 topics give 9
  // - 3 - 1 = 5.
  c.subtemas = arbol.NumItemsArbol - c.temas - 1;
  return c;
}

std::string CierreAsignatura(const Cuentas& c) {
  const std::string guiones(50, '-');
  return std::string(kFin) + guiones + kFin + "Temas en esta asignatura = " + S(c.temas) + kFin +
         "Subtemas en esta asignatura = " + S(c.subtemas) + kFin + guiones + kFin + kFin;
}

// The subject count comes from the caller; both callers recount with ListaAsignaturas, which stops
// at 99 names just as the walk does.
std::string Totales(long asignaturas, const Cuentas& total) {
  const std::string estrellas(53, '*');
  return estrellas + kFin + "TOTAL asignaturas = " + S(asignaturas) + kFin +
         "TOTAL Temas de TODAS las asignaturas = " + S(total.temas) + kFin +
         "TOTAL Subtemas en TODAS las asignaturas = " + S(total.subtemas) + kFin + estrellas + kFin;
}

// A text that starts with "[" gets a "<" in front: "[x]" becomes "<[x]".
std::string ConMenor(const std::string& texto) {
  return (texto.starts_with("[") ? "<" : "") + texto;
}

// Walks every subject: builds its tree and appends what `fila` writes of
// each row, between what `inicio` and `cierre` write.
template <class Inicio, class Fila, class Cierre>
Cuentas Recorrer(const std::vector<std::string>& entradas, EstadoArbol& arbol, std::string& texto,
                 Inicio inicio, Fila fila, Cierre cierre) {
  Cuentas total;
  for (const std::string& asignatura : ListaAsignaturas(entradas)) {
    // The rows are read before the next subject rebuilds the tree. The callbacks see rows 2
    // onward, and `inicio` writes the subject's name in place of the root.
    ConstruirArbolAsignatura(asignatura, ItemsAsignatura(entradas, asignatura), arbol);
    texto += inicio(asignatura);
    for (int r = 2; r <= arbol.NumItemsArbol; ++r) texto += fila(arbol.Item(r));
    const Cuentas c = Contar(arbol);
    texto += cierre(c);
    total.temas += c.temas;
    total.subtemas += c.subtemas;
  }
  return total;
}

}  // namespace

std::vector<std::string> ListaAsignaturas(const std::vector<std::string>& entradas) {
  std::vector<std::string> lista;
  for (const std::string& entrada : entradas) {
    // Subject names are columns 7-71, trimmed, kept in first-seen order. Duplicates are compared
    // exactly, letter case included. Once 99 names are held, any new name ends the list.
    const std::string nombre = rt::Trim(Tramo(Registro(entrada), 7, 71));
    if (std::find(lista.begin(), lista.end(), nombre) != lista.end()) continue;
    if (static_cast<int>(lista.size()) == kMaxAsignaturas) break;
    lista.push_back(nombre);
  }
  return lista;
}

std::vector<std::string> ItemsAsignatura(const std::vector<std::string>& entradas,
                                         const std::string& asignatura) {
  std::vector<std::string> items;
  // Unlike the subject list, this match ignores letter case.
  const std::string buscada = cp1252::ToUpper(asignatura);
  for (const std::string& entrada : entradas) {
    std::string registro = Registro(entrada);
    if (cp1252::ToUpper(rt::Trim(Tramo(registro, 7, 71))) != buscada) continue;
    // Each record is padded to 400 characters and gets its module name appended, so the tree finds
    // the module from position 401 on.
    registro.resize(kLargoRegistro, ' ');
    items.push_back(registro + Modulo(entrada));
  }
  // The records lead with topic and subtopic numbers, so comparing whole upper-cased records
  // orders rows by topic, then subtopic. Equal records keep their entry order.
  std::stable_sort(items.begin(), items.end(), [](const std::string& a, const std::string& b) {
    return cp1252::ToUpper(a) < cp1252::ToUpper(b);
  });
  return items;
}

void ConstruirArbolAsignatura(const std::string& asignatura, const std::vector<std::string>& items,
                              EstadoArbol& arbol) {
  arbol = EstadoArbol{};
  ItemArbol& raiz = arbol.Item(1);
  raiz.Clase = kClaseAsignatura;
  raiz.Nombre = asignatura;
  raiz.Expandido = true;
  raiz.Carpeta = true;
  int r = 1;
  for (const std::string& item : items) {
    // Columns 72-151 hold the topic name and 152-231 the type title. Column 232 is the kind,
    // 233-235 the type number, 236-238 the largest item count and 239-398 the description.
    const std::string nombre = Tramo(item, 72, 231);
    const int clase = Numero(item, 232, 232);
    // The root already stands for the subject, so records of the subject kind add no row.
    if (clase == kClaseAsignatura) continue;
    if (clase == kClaseTema) {
      const ItemArbol& ultima = arbol.Item(r);
      // A header's title part is blank, so the trimmed 160 columns equal the topic name. A topic
      // that repeats the last row's topic adds no row.
      if (rt::Trim(nombre) == ultima.Nombre && ultima.Clase == kClaseTema) continue;
    }
    if (r == kMaxItemsArbol) break;  // the tree is full
    ItemArbol& fila = arbol.Item(++r);
    fila.Clase = static_cast<int16_t>(clase);
    fila.NumTipo = Numero(item, 233, 235);
    if (clase == kClaseTema) {
      fila.Nombre = rt::Trim(nombre.substr(0, 80));
      fila.Carpeta = true;
      fila.Nivel = 1;
      fila.IndiceLista = Numero(item, 1, 3);
    } else {
      fila.Nombre = rt::Trim(nombre.substr(80));
      fila.Descripcion = rt::Trim(Tramo(item, 239, 398));
      fila.Nivel = 2;
      // A subtopic row keeps its subtopic number, while a topic row keeps its topic number.
      fila.IndiceLista = Numero(item, 4, 6);
      fila.MaxApartados = Numero(item, 236, 238);
      fila.Modulo = item.substr(kLargoRegistro);
      // The module name is padded to at least 80 characters; ModuloFila trims it back when a
      // listing reads it.
      fila.Modulo.resize(std::max<size_t>(fila.Modulo.size(), 80), ' ');
    }
  }
  // The count includes the root row.
  arbol.NumItemsArbol = static_cast<int16_t>(r);
}

std::string ClaveTema(const std::string& tema) {
  static const std::pair<const char*, const char*> kCambios[] = {
      {"á", "a"}, {"é", "e"}, {"í", "i"}, {"ó", "o"}, {"ú", "u"}, {"Á", "A"}, {"É", "E"},
      {"Í", "I"}, {"Ó", "O"}, {"Ú", "U"}, {"à", "a"}, {"è", "e"}, {"ì", "i"}, {"ò", "o"},
      {"ù", "u"}, {"À", "A"}, {"È", "E"}, {"Ì", "I"}, {"Ò", "O"}, {"Ù", "U"}, {"ü", "u"},
      {"ñ", "n"}, {"ç", "c"}, {"Ç", "C"}, {"'", "_"}, {" ", "_"}};
  std::string clave = tema;
  // Blanks and apostrophes become underscores: "Ley de Hess" gives "Ley_de_Hess".
  for (const auto& [de, a] : kCambios) std::replace(clave.begin(), clave.end(), de[0], a[0]);
  return clave;
}

std::string ListadoAsignaturas(const std::vector<std::string>& entradas,
                               const std::string& id_producto) {
  const std::vector<std::string> lista = ListaAsignaturas(entradas);
  const std::string iguales(47, '=');
  std::string t = std::string("LISTA DE ASIGNATURAS") + kFin + "APLICACIÓN.ID = " + id_producto +
                  kFin + iguales + kFin;
  for (const std::string& a : lista) t += a + kFin;
  // S supplies the count's leading blank: 12 subjects print "TOTAL =  12 ASIGNATURAS".
  t += iguales + kFin + "TOTAL = " + S(static_cast<long>(lista.size())) + " ASIGNATURAS" + kFin;
  return t;
}

std::string ListadoLMO(const std::vector<std::string>& entradas, EstadoArbol& arbol) {
  std::string t;
  const Cuentas total = Recorrer(
      entradas, arbol, t,
      [](const std::string& a) { return std::string(kFin) + "[Asig]=" + a + kFin; },
      [](ItemArbol& f) {
        if (f.Clase == kClaseTema) {
          // A topic named "Ley de Hess" prints "[T_Ley_de_Hess]=Ley de Hess".
          return std::string(kFin) + "[T_" + ClaveTema(f.Nombre) + "]=" + f.Nombre + kFin + kFin;
        }
        const std::string modulo = ModuloFila(f);
        // The last three characters of the module name, or the whole name when it is shorter:
        // "ANEU_QUIM_CEP" with type 7 gives the keys [S_CEP_7] and [D_CEP_7].
        const std::string m3 = modulo.size() >= 3 ? modulo.substr(modulo.size() - 3) : modulo;
        const std::string k = T(f.NumTipo);
        // The title and description each print twice, first as a plain line and then as a key
        // line.
        return "   " + ConMenor(rt::Trim(f.Nombre)) + kFin + "   [S_" + m3 + "_" + k +
               "]=" + f.Nombre + kFin + kFin + "   " + ConMenor(rt::Trim(f.Descripcion)) + kFin +
               "   [D_" + m3 + "_" + k + "]=" + f.Descripcion + kFin + kFin;
      },
      CierreAsignatura);
  return t + Totales(static_cast<long>(ListaAsignaturas(entradas).size()), total);
}

std::string ListadoTemasSinId(const std::vector<std::string>& entradas, EstadoArbol& arbol) {
  std::string t;
  Recorrer(
      entradas, arbol, t, [](const std::string& a) { return std::string(kFin) + a + kFin; },
      [](ItemArbol& f) {
        // A blank line sets each topic off, and subtopics are indented by eight blanks.
        if (f.Clase == kClaseTema) return std::string(kFin) + kFin + f.Nombre + kFin;
        return std::string(8, ' ') + f.Nombre + kFin;
      },
      [](const Cuentas& c) {
        return std::string(kFin) + "Temas en esta asignatura = " + S(c.temas) + kFin +
               "Subtemas en esta asignatura = " + S(c.subtemas) + kFin;
      });
  return t;
}

std::string ListadoTemasSubtemas(const std::vector<std::string>& entradas, EstadoArbol& arbol) {
  // Names by kind number; a kind outside 0 to 5 prints an empty name.
  static const char* const kClases[] = {"", "CUES", "EJER", "PROB", "TEOR", "<Carpeta>"};
  std::string t;
  const std::string iguales(51, '=');
  const Cuentas total = Recorrer(
      entradas, arbol, t,
      [&](const std::string& a) {
        return std::string(kFin) + iguales + kFin + kFin + a + kFin + kFin + iguales + kFin;
      },
      [](ItemArbol& f) {
        if (f.Clase == kClaseTema) {
          return std::string(kFin) + kFin + "[" + T(f.IndiceLista) + "]  " + f.Nombre + kFin + kFin;
        }
        const char* clase = f.Clase >= 0 && f.Clase <= 5 ? kClases[f.Clase] : "";
        // Module "ANEU_QUIM_CEP", kind 3 and routine 7 print "ANEU_QUIM_CEP.cpp    Tipo =  3 (
        // PROB )    Rutina = 7" after eight blanks.
        return "   [" + T(f.IndiceLista) + "]  " + f.Nombre + kFin + std::string(8, ' ') +
               ModuloFila(f) + ".cpp" + "    Tipo = " + S(f.Clase) + " ( " + clase +
               " )    Rutina =" + S(f.NumTipo) + kFin + kFin;
      },
      CierreAsignatura);
  return t + Totales(static_cast<long>(ListaAsignaturas(entradas).size()), total);
}

std::string ListadoIdentidad(const std::string& id_producto, const std::string& ejecutable,
                             const std::string& titulo, const std::string& carpeta) {
  // An executable named "app" prints "APP.EXEname = app <-- app.cmake".
  return "IDPROD = " + id_producto + kFin + "APP.EXEname = " + ejecutable + " <-- " + ejecutable +
         ".cmake" + kFin + "APP.title = " + titulo + kFin + "APP.path = " + carpeta + kFin;
}
