#include "tests/generators/chemistry/for/for_test_support.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>
#include <regex>
#include <set>
#include <vector>

#include "engine/constructs/ring_geometry.h"
#include "engine/constructs/rings.h"

namespace for_test {
namespace {

using fin_test::Composicion;

bool Empieza(const std::string& t, size_t p, const std::string& s) {
  return t.compare(p, s.size(), s) == 0;
}

// The position of the closing tag that matches the opening tag at `p`
// (same tags may nest); npos when there is none.
size_t Cierre(const std::string& t, size_t p, const std::string& abre, const std::string& cierra) {
  int nivel = 0;
  for (size_t i = p; i < t.size(); ++i) {
    if (Empieza(t, i, abre)) {
      ++nivel;
      i += abre.size() - 1;
    } else if (Empieza(t, i, cierra)) {
      if (--nivel == 0) return i;
      i += cierra.size() - 1;
    }
  }
  return std::string::npos;
}

void Sumar(Composicion& a, const Composicion& b, int veces) {
  for (const auto& [e, n] : b.atomos) a.atomos[e] += n * veces;
}

// Bond order of the bond sign that ends just before `p` or starts at `p`.
int EnlaceAntes(const std::string& t, size_t p) {
  if (p >= 2 && (Empieza(t, p - 2, "&=") || Empieza(t, p - 2, "&#")))
    return t[p - 1] == '=' ? 2 : 3;
  return p >= 1 && t[p - 1] == '-' ? 1 : 0;
}
int EnlaceDespues(const std::string& t, size_t p) {
  if (Empieza(t, p, "&=")) return 2;
  if (Empieza(t, p, "&#")) return 3;
  return p < t.size() && t[p] == '-' ? 1 : 0;
}

bool Contar(const std::string& t, bool enlacePadre, Composicion& c);

// A ring construct's inside: vertex codes, ring bonds, substituents.
bool Anillo(const std::string& dentro, int atomos, bool benceno, int enlacesFuera, Composicion& c) {
  size_t p = 0;
  std::string vertices;
  while (p < dentro.size() && (dentro[p] == 'S' || dentro[p] == 'X' || dentro[p] == 'D'))
    vertices += dentro[p++];
  if (!vertices.empty() && static_cast<int>(vertices.size()) != atomos) return false;
  std::string aristas(static_cast<size_t>(atomos), 'S');
  if (Empieza(dentro, p, "&EC=")) {
    p += 4;
    aristas.clear();
    while (p < dentro.size() && dentro[p] != ':' && dentro[p] != '#') aristas += dentro[p++];
    if (static_cast<int>(aristas.size()) != atomos || benceno) return false;
    if (p < dentro.size() && dentro[p] == ':') ++p;
  }
  bool conTexto[7] = {};
  while (p < dentro.size()) {
    if (!Empieza(dentro, p, "#R") || p + 3 >= dentro.size() || dentro[p + 3] != '(') return false;
    const int k = dentro[p + 2] - '0';
    if (k < 1 || k > atomos) return false;
    const std::string abre = "#R" + std::to_string(k) + "(",
                      cierra = "#R" + std::to_string(k) + ")";
    const size_t fin = Cierre(dentro, p, abre, cierra);
    if (fin == std::string::npos) return false;
    if (vertices.empty() || vertices[static_cast<size_t>(k - 1)] == 'X') return false;
    if (!Contar(dentro.substr(p + 4, fin - p - 4), true, c)) return false;
    conTexto[k] = true;
    p = fin + 4;
  }
  int fuera = 0, sinTexto = 0;
  for (size_t v = 0; v < vertices.size(); ++v) {
    const int orden = vertices[v] == 'S' ? 1 : vertices[v] == 'D' ? 2 : 0;
    if (conTexto[v + 1])
      fuera += orden;
    else
      sinTexto += orden;
  }
  fuera += std::max(sinTexto, enlacesFuera);
  int orden = 0;
  for (char a : aristas) orden += a == 'S' ? 1 : a == 'D' ? 2 : a == 'T' ? 3 : 99;
  if (benceno) orden = 9;
  const int h = 4 * atomos - 2 * orden - fuera;
  if (h < 0 || orden >= 99) return false;
  c.atomos["C"] += atomos;
  if (h > 0) c.atomos["H"] += h;
  return true;
}

int Subindice(const std::string& t, size_t& p) {
  std::string cifras;
  while (p + 1 < t.size() && t[p] == '_' && std::isdigit(static_cast<unsigned char>(t[p + 1]))) {
    cifras += t[p + 1];
    p += 2;
  }
  return cifras.empty() ? 1 : std::stoi(cifras);
}

bool Contar(const std::string& t, bool enlacePadre, Composicion& c) {
  for (size_t p = 0; p < t.size();) {
    const char ch = t[p];
    if (Empieza(t, p, "#LP(") || Empieza(t, p, "#LP)")) {
      p += 4;
    } else if (Empieza(t, p, "#UDB(")) {
      const size_t fin = Cierre(t, p, "#UDB(", "#UDB)");
      if (fin == std::string::npos) return false;
      const std::string dentro = t.substr(p + 5, fin - p - 5);
      if (dentro.size() < 3 || (dentro[0] != 'C' && dentro[0] != 'N')) return false;
      c.atomos[std::string(1, dentro[0])] += 1;
      size_t q = 3;
      for (int k : {1, 2}) {
        const char codigo = dentro[static_cast<size_t>(k)];
        const std::string abre = "#R" + std::to_string(k) + "(";
        const bool hay = Empieza(dentro, q, abre);
        if ((codigo == 'X') == hay) return false;
        if (!hay) continue;
        const size_t f = Cierre(dentro, q, abre, "#R" + std::to_string(k) + ")");
        if (f == std::string::npos || !Contar(dentro.substr(q + 4, f - q - 4), true, c))
          return false;
        q = f + 4;
      }
      if (q != dentro.size()) return false;
      p = fin + 5;
    } else if (Empieza(t, p, "#BCV(") || Empieza(t, p, "#BCH(") ||
               (Empieza(t, p, "#A") && p + 4 < t.size() && t[p + 4] == '(')) {
      const std::string tag = t.substr(p, 4);
      const bool benceno = tag[1] == 'B';
      const int atomos = benceno ? 6 : tag[2] - '0';
      if (atomos < 3 || atomos > 9) return false;
      const size_t fin = Cierre(t, p, tag + "(", tag + ")");
      if (fin == std::string::npos) return false;
      const int fuera = (p == 0 && enlacePadre ? 1 : EnlaceAntes(t, p)) + EnlaceDespues(t, fin + 5);
      if (!Anillo(t.substr(p + 5, fin - p - 5), atomos, benceno, fuera, c)) return false;
      p = fin + 5;
    } else if (Empieza(t, p, "&=") || Empieza(t, p, "&#")) {
      p += 2;
    } else if (ch == '-' || ch == ' ' || ch == '*') {
      ++p;
    } else if (ch == '(') {
      int nivel = 0;
      size_t f = p;
      for (; f < t.size(); ++f) {
        if (t[f] == '(') ++nivel;
        if (t[f] == ')' && --nivel == 0) break;
      }
      if (f >= t.size()) return false;
      Composicion grupo;
      if (!Contar(t.substr(p + 1, f - p - 1), false, grupo)) return false;
      p = f + 1;
      Sumar(c, grupo, Subindice(t, p));
    } else if (std::isupper(static_cast<unsigned char>(ch))) {
      std::string e(1, ch);
      ++p;
      if (p < t.size() && std::islower(static_cast<unsigned char>(t[p]))) {
        e += t[p++];
        if (e != "Cl" && e != "Br" && e != "Na") return false;
      }
      if (e != "C" && e != "H" && e != "N" && e != "O" && e != "F" && e != "I" && e != "Cl" &&
          e != "Na" && e != "Br" && e != "K")
        return false;
      c.atomos[e] += Subindice(t, p);
    } else {
      return false;
    }
  }
  return true;
}

}  // namespace

std::optional<Composicion> FormulaDibujada(const std::string& estructura) {
  Composicion c;
  if (!Contar(estructura, false, c)) return std::nullopt;
  return c;
}

std::string NombreParaParser(const std::string& nombre) {
  std::string n = nombre;
  for (const char* alternativa : {" or ", " / "})
    if (const size_t p = n.find(alternativa); p != std::string::npos) {
      // "Methanoic / formic acid": both alternatives share the last word.
      const bool acido = n.size() > 5 && n.compare(n.size() - 5, 5, " acid") == 0;
      n.erase(p);
      if (acido && n.find(" acid") == std::string::npos) n += " acid";
    }
  // "ethanoic acid (acetic acid)": the name before its alternative.
  if (const size_t p = n.find(" ("); p != std::string::npos && n.back() == ')') n.erase(p);
  for (const char* marca : {"&+I", "&-I", "&FS=11:", "&FS=12:"})
    for (size_t p; (p = n.find(marca)) != std::string::npos;) n.erase(p, std::string(marca).size());
  for (size_t p; (p = n.find("&hy")) != std::string::npos;) n.replace(p, 3, "-");
  return n;
}

namespace {

// A structure read as a graph of its heavy atoms, for the rules.
struct Atomo {
  std::string e;
  int h = 0;
  bool anillo = false;     // a ring atom: its hydrogens are not written
  bool aromatico = false;  // of a benzene ring
  bool nitro = false;      // the N of an NO2 group
};
struct Enlace {
  int a, b, orden;
  bool implicito;  // written side by side: its order follows the valences
};

class Lector {
 public:
  std::vector<Atomo> atomos;
  std::vector<Enlace> enlaces;
  std::string falta;  // a rule broken by a ring as drawn
  bool error = false;

  // Reads `t` as a chain whose first atom is bonded to `previo` (if any)
  // with `orden` (0: by the valences). Returns that first atom.
  int Cadena(const std::string& t, int previo, int orden) {
    int ultimo = previo, pendiente = orden, primero = -1, carbono = -1, pesado = -1, hAntes = 0;
    int tambien = -1, ordenTambien = 0;  // a branch's own bond, past its left part
    bool piezaNueva = true;
    std::vector<int> esperan;  // "HOOC": atoms before their carbon
    const auto nuevo = [&](const std::string& e, bool anillo = false) {
      const int i = static_cast<int>(atomos.size());
      atomos.push_back({e, hAntes, anillo, false, false});
      hAntes = 0;
      if (piezaNueva) {
        if (ultimo >= 0) Enlazar(ultimo, i, pendiente);
        if (tambien >= 0) Enlazar(tambien, i, ordenTambien);
        tambien = -1;
        ultimo = i;
        piezaNueva = false;
        if (e == "C") carbono = i;
      } else if (e == "C" || anillo) {
        Enlazar(ultimo, i, 0);
        for (int o : esperan) Enlazar(o, i, 0);
        esperan.clear();
        ultimo = i;
        carbono = i;
      } else if (carbono >= 0) {
        Enlazar(carbono, i, 0);
      } else {
        esperan.push_back(i);
      }
      if (primero < 0) primero = i;
      pesado = i;
      return i;
    };
    for (size_t p = 0; p < t.size() && !error;) {
      const char ch = t[p];
      if (Empieza(t, p, "#LP(")) {
        // The part of a branch written left of its bonding atom.
        const size_t f = Cierre(t, p, "#LP(", "#LP)");
        if (f == std::string::npos) return Falla();
        std::string izq = t.substr(p + 4, f - p - 4);
        int ordenIzq = 0;
        if (izq.size() >= 2 && (izq.compare(izq.size() - 2, 2, "&=") == 0 ||
                                izq.compare(izq.size() - 2, 2, "&#") == 0)) {
          ordenIzq = izq.back() == '=' ? 2 : 3;
          izq.erase(izq.size() - 2);
        } else if (!izq.empty() && izq.back() == '-') {
          ordenIzq = 1;
          izq.pop_back();
        }
        if (izq.find_first_not_of("H_0123456789") == std::string::npos) {
          size_t q = 1;
          hAntes += izq.empty() ? 0 : izq.size() == 1 ? 1 : Subindice(izq, q);
        } else {
          const size_t antes = atomos.size();
          Cadena(izq, -1, 0);
          tambien = ultimo;
          ordenTambien = pendiente;
          ultimo = UltimoDeCadena(antes);
          pendiente = ordenIzq;
        }
        p = f + 4;
      } else if (Empieza(t, p, "#UDB(")) {
        const size_t f = Cierre(t, p, "#UDB(", "#UDB)");
        if (f == std::string::npos) return Falla();
        const std::string dentro = t.substr(p + 5, f - p - 5);
        if (dentro.size() < 3) return Falla();
        const int i = nuevo(std::string(1, dentro[0]));
        size_t q = 3;
        for (int k : {1, 2}) {
          const std::string abre = "#R" + std::to_string(k) + "(";
          if (!Empieza(dentro, q, abre)) continue;
          const size_t fr = Cierre(dentro, q, abre, "#R" + std::to_string(k) + ")");
          if (fr == std::string::npos) return Falla();
          const int ordenRama = Orden(dentro[static_cast<size_t>(k)]);
          if (ordenRama > 0) Cadena(dentro.substr(q + 4, fr - q - 4), i, ordenRama);
          q = fr + 4;
        }
        if (dentro[0] == 'C') carbono = i;
        p = f + 5;
      } else if (Empieza(t, p, "#BCV(") || Empieza(t, p, "#BCH(") ||
                 (Empieza(t, p, "#A") && p + 4 < t.size() && t[p + 4] == '(')) {
        const std::string tag = t.substr(p, 4);
        const size_t f = Cierre(t, p, tag + "(", tag + ")");
        if (f == std::string::npos) return Falla();
        const int entrada =
            Anillo(t.substr(p + 5, f - p - 5), tag, [&] { return nuevo("C", true); });
        if (entrada < 0) return Falla();
        carbono = ultimo = pesado = entrada;
        p = f + 5;
      } else if (Empieza(t, p, "&=") || Empieza(t, p, "&#") || ch == '-') {
        pendiente = ch == '-' ? 1 : t[p + 1] == '=' ? 2 : 3;
        p += ch == '-' ? 1 : 2;
        piezaNueva = true;
        carbono = -1;
      } else if (Empieza(t, p, "_ ")) {
        p += 2;  // a blank under the line that spaces a symbol out
      } else if (ch == ' ' || ch == '*') {
        ++p;
      } else if (ch == '(') {
        const size_t f = t.find(')', p);
        if (f == std::string::npos) return Falla();
        size_t q = f + 1;
        const int veces = Subindice(t, q);
        const std::string grupo = t.substr(p + 1, f - p - 1);
        const int portador = carbono >= 0 ? carbono : ultimo;
        for (int v = 0; v < veces; ++v) Cadena(grupo, portador, 0);
        p = q;
      } else if (Empieza(t, p, "NO_2") || Empieza(t, p, "O_2N")) {
        const int n = nuevo("N");
        atomos[static_cast<size_t>(n)].nitro = true;
        for (int orden2 : {2, 1}) {
          atomos.push_back({"O", 0, false, false, false});
          enlaces.push_back({n, static_cast<int>(atomos.size()) - 1, orden2, false});
        }
        p += 4;
      } else if (ch == 'H') {
        ++p;
        const int n = Subindice(t, p);
        // "-H" at the end of a chain is a hydrogen on the atom before it.
        const bool solo =
            p >= t.size() || t[p] == '-' || Empieza(t, p, "&=") || Empieza(t, p, "&#");
        if (pesado >= 0 && !piezaNueva)
          atomos[static_cast<size_t>(pesado)].h += n;
        else if (piezaNueva && solo && ultimo >= 0)
          atomos[static_cast<size_t>(ultimo)].h += n;
        else
          hAntes += n;
      } else if (std::isupper(static_cast<unsigned char>(ch))) {
        std::string e(1, ch);
        ++p;
        if (p < t.size() && std::islower(static_cast<unsigned char>(t[p]))) e += t[p++];
        if (e != "C" && e != "N" && e != "O" && e != "S" && e != "F" && e != "Cl" && e != "Br" &&
            e != "I" && e != "Na" && e != "K")
          return Falla();
        const int n = Subindice(t, p);
        for (int v = 0; v < n; ++v) nuevo(e);
      } else {
        return Falla();
      }
    }
    return primero;
  }

  // Orders of the bonds written side by side, from the valences: C=O in
  // "CHO" and "COOH", C#N in "CN".
  void Valencias() {
    std::vector<int> usadas(atomos.size());
    for (size_t i = 0; i < atomos.size(); ++i)
      usadas[i] = atomos[i].h + (atomos[i].aromatico ? 1 : 0);
    for (const Enlace& l : enlaces) {
      usadas[static_cast<size_t>(l.a)] += l.orden == 0 ? 1 : l.orden;
      usadas[static_cast<size_t>(l.b)] += l.orden == 0 ? 1 : l.orden;
    }
    for (Enlace& l : enlaces) {
      if (l.orden != 0) continue;
      l.orden = 1;
      const Atomo &a = atomos[static_cast<size_t>(l.a)], &b = atomos[static_cast<size_t>(l.b)];
      if (a.anillo || b.anillo || a.nitro || b.nitro) continue;
      const int libre = std::min(Valencia(a.e) - usadas[static_cast<size_t>(l.a)],
                                 Valencia(b.e) - usadas[static_cast<size_t>(l.b)]);
      if (libre > 0) {
        l.orden += libre;
        usadas[static_cast<size_t>(l.a)] += libre;
        usadas[static_cast<size_t>(l.b)] += libre;
      }
    }
  }

 private:
  int Falla() {
    error = true;
    return -1;
  }
  void Enlazar(int a, int b, int orden) {
    if (a >= 0 && b >= 0) enlaces.push_back({a, b, orden, orden == 0});
  }
  int UltimoDeCadena(size_t desde) const {
    // The last atom the chain added that is not a branch's: the highest
    // index bonded into the chain, which for the branch-less left parts
    // of this markup is the last atom added.
    return atomos.size() > desde ? static_cast<int>(atomos.size()) - 1 : -1;
  }
  static int Orden(char c) { return c == 'S' ? 1 : c == 'D' ? 2 : c == 'T' ? 3 : 0; }
  static int Valencia(const std::string& e) {
    return e == "C" ? 4 : e == "N" ? 3 : e == "O" || e == "S" ? 2 : 1;
  }

  // A ring construct: its atoms, bonds and substituents. Returns the atom
  // the chain is bonded to: the vertex marked for a bond without a
  // substituent, or the first.
  template <class Nuevo>
  int Anillo(const std::string& dentro, const std::string& tag, Nuevo nuevo) {
    const bool benceno = tag[1] == 'B';
    const int n = benceno ? 6 : tag[2] - '0';
    if (n < 3 || n > 9) return -1;
    size_t p = 0;
    std::string vertices;
    while (p < dentro.size() && (dentro[p] == 'S' || dentro[p] == 'X' || dentro[p] == 'D'))
      vertices += dentro[p++];
    std::string aristas(static_cast<size_t>(n), 'S');
    if (Empieza(dentro, p, "&EC=")) {
      p += 4;
      aristas.clear();
      while (p < dentro.size() && dentro[p] != ':' && dentro[p] != '#') aristas += dentro[p++];
      if (p < dentro.size() && dentro[p] == ':') ++p;
      if (static_cast<int>(aristas.size()) != n) return -1;
    }
    std::vector<int> ring;
    for (int k = 0; k < n; ++k) ring.push_back(nuevo());
    // The chain's bond goes to the first atom; the others hang on it, so
    // the ring atoms are added without the chain's bonds.
    const int entrada = ring[0];
    for (int k = 1; k < n; ++k) {
      enlaces.erase(std::remove_if(enlaces.begin(), enlaces.end(),
                                   [&](const Enlace& l) {
                                     return l.b == ring[static_cast<size_t>(k)] && l.implicito;
                                   }),
                    enlaces.end());
    }
    for (int k = 0; k < n; ++k) {
      atomos[static_cast<size_t>(ring[static_cast<size_t>(k)])].aromatico = benceno;
      enlaces.push_back({ring[static_cast<size_t>(k)], ring[static_cast<size_t>((k + 1) % n)],
                         benceno ? 1 : Orden(aristas[static_cast<size_t>(k)]), false});
    }
    if (!benceno) {
      const bool triple = aristas.find('T') != std::string::npos;
      bool acumulados = false;
      for (int k = 0; k < n; ++k)
        acumulados |= aristas[static_cast<size_t>(k)] == 'D' &&
                      aristas[static_cast<size_t>((k + 1) % n)] == 'D';
      if (triple && n < 8 && falta.empty())
        falta = "a triple bond in a ring of " + std::to_string(n) + " carbons";
      if (acumulados && n < 9 && falta.empty())
        falta = "cumulated double bonds in a ring of " + std::to_string(n) + " carbons";
    }
    while (p < dentro.size()) {
      if (!Empieza(dentro, p, "#R") || p + 3 >= dentro.size()) return -1;
      const int k = dentro[p + 2] - '0';
      if (k < 1 || k > n || static_cast<int>(vertices.size()) < k) return -1;
      const std::string abre = "#R" + std::to_string(k) + "(",
                        cierra = "#R" + std::to_string(k) + ")";
      const size_t f = Cierre(dentro, p, abre, cierra);
      if (f == std::string::npos) return -1;
      Cadena(dentro.substr(p + 4, f - p - 4), ring[static_cast<size_t>(k - 1)],
             Orden(vertices[static_cast<size_t>(k - 1)]));
      p = f + 4;
    }
    return entrada;
  }
};

bool Halogeno(const std::string& e) {
  return e == "F" || e == "Cl" || e == "Br" || e == "I";
}

}  // namespace

std::string ReglaIncumplida(const std::string& estructura) {
  std::string t = estructura;
  // "(CH_2)_4": four chain links written once.
  for (size_t p; (p = t.find("(CH_2)_")) != std::string::npos;) {
    size_t q = p + 7;
    std::string cifras;
    while (q < t.size() && std::isdigit(static_cast<unsigned char>(t[q]))) cifras += t[q++];
    std::string cadena;
    for (int i = 0; i < std::stoi(cifras.empty() ? "1" : cifras); ++i) cadena += "CH_2";
    t.replace(p, q - p, cadena);
  }
  Lector l;
  l.Cadena(t, -1, 0);
  if (l.error) return "unreadable";
  if (!l.falta.empty()) return l.falta;
  l.Valencias();
  const auto vecinos = [&](int i) {
    std::vector<std::pair<int, int>> v;  // atom, bond order
    for (const Enlace& e : l.enlaces) {
      if (e.a == i) v.push_back({e.b, e.orden});
      if (e.b == i) v.push_back({e.a, e.orden});
    }
    return v;
  };
  for (size_t i = 0; i < l.atomos.size(); ++i) {
    const Atomo& c = l.atomos[i];
    if (c.e != "C" || c.aromatico) continue;
    const auto v = vecinos(static_cast<int>(i));
    bool multiple = false, halogeno = false, amina = false, tio = false, nOs = false,
         hidroxilo = false;
    for (const auto& [j, orden] : v) {
      const Atomo& x = l.atomos[static_cast<size_t>(j)];
      multiple |= x.e == "C" && orden >= 2;
      halogeno |= Halogeno(x.e);
      amina |= x.e == "N" && !x.nitro && orden == 1;
      hidroxilo |= x.e == "O" && x.h > 0 && orden == 1;
      tio |= x.e == "S" && orden == 2;
      nOs |= (x.e == "N" && !x.nitro) || (x.e == "S" && orden == 1);
    }
    for (const auto& [j, orden] : v) {
      const Atomo& x = l.atomos[static_cast<size_t>(j)];
      if (multiple && orden == 1 && x.h > 0 && !x.nitro && (x.e == "O" || x.e == "N" || x.e == "S"))
        return "an " + x.e + "-H group on a carbon of a multiple bond (an enol or enamine)";
    }
    if (tio && !nOs) return "a C=S that is not a thioamide or a dithioacid";
    if (halogeno && amina) return "a halogen and an amino group on one carbon";
    if (amina && hidroxilo) return "an OH and an amino group on one carbon (a hemiaminal)";
  }
  return GrupoAlReves(estructura);
}

namespace {

// One heavy atom (or a hydrogen alone) of a substituent as written, its
// own hydrogens and the bonds it has in the text; a whole "COOH", "CHO" or
// "NO_2" is one unit whose bonded atom is at its left end ("COOH") or its
// right end ("HOOC").
struct AtomoGrupo {
  std::string e;
  int h = 0;
  int enlaces = 0;
  int unidad = 0;  // 0 an atom; -1 a unit bonded at its left end, +1 at its right end
  int hDetras = 0;  // of its hydrogens, those written after it ("CH_3": 3)
};

int ValenciaGrupo(const std::string& e) {
  return e == "C" ? 4 : e == "N" ? 3 : e == "O" || e == "S" ? 2 : 1;
}

// The atoms of a substituent's text (markup of spacing removed), bonds
// counted; nothing when a sign is not one of a group's.
std::optional<std::vector<AtomoGrupo>> AtomosGrupo(const std::string& t) {
  static const std::pair<const char*, int> unidades[] = {
      {"COOH", -1}, {"HOOC", 1}, {"CHO", -1}, {"OHC", 1}, {"NO_2", -1}, {"O_2N", 1}};
  std::vector<AtomoGrupo> a;
  int hAntes = 0, orden = 0;  // hydrogens before the next atom; a bond sign seen
  const auto enlazar = [&](AtomoGrupo g) {
    g.h += hAntes;
    hAntes = 0;
    if (!a.empty()) {
      const int o = orden ? orden : 1;
      a.back().enlaces += o;
      g.enlaces += o;
    }
    orden = 0;
    a.push_back(g);
  };
  for (size_t p = 0; p < t.size();) {
    bool unidad = false;
    for (const auto& [u, lado] : unidades) {
      const size_t n = std::string(u).size();
      const bool sola = p + n == t.size() || t[p + n] == '-' || t[p + n] == '&';
      if (t.compare(p, n, u) == 0 && sola) {
        enlazar({u, 0, 0, lado});
        p += n;
        unidad = true;
        break;
      }
    }
    if (unidad) continue;
    if (Empieza(t, p, "&=") || Empieza(t, p, "&#")) {
      orden = t[p + 1] == '=' ? 2 : 3;
      p += 2;
    } else if (t[p] == '-') {
      orden = 1;
      ++p;
    } else if (t[p] == 'H') {
      ++p;
      const int n = Subindice(t, p);
      if (!a.empty() && orden == 0) {
        a.back().h += n;
        a.back().hDetras += n;
      } else
        hAntes += n;
    } else if (std::isupper(static_cast<unsigned char>(t[p]))) {
      std::string e(1, t[p++]);
      if (p < t.size() && std::islower(static_cast<unsigned char>(t[p]))) e += t[p++];
      const int n = Subindice(t, p);
      for (int k = 0; k < n; ++k) enlazar({e});
    } else {
      return std::nullopt;
    }
  }
  if (a.empty() && hAntes == 1) {  // a hydrogen alone
    a.push_back({"H", 0, 0, 0});
    hAntes = 0;
  }
  if (a.empty() || hAntes) return std::nullopt;
  return a;
}

// "" when the group `t` meets a bond of `orden` with its atom number
// `enlazado` (counted from 0; -1 for its last).
std::string AtomoAlEnlace(const std::string& t, int enlazado, int orden) {
  const auto a = AtomosGrupo(t);
  if (!a) return "unreadable group \"" + t + "\"";
  const int n = static_cast<int>(a->size());
  const int cual = enlazado < 0 ? n - 1 : enlazado;
  std::vector<int> libres;  // atoms left with bonds to give
  for (int i = 0; i < n; ++i) {
    const AtomoGrupo& x = (*a)[static_cast<size_t>(i)];
    const int libre = (x.unidad ? 1 : ValenciaGrupo(x.e)) - x.h - x.enlaces;
    if (libre > 0) libres.push_back(i);
  }
  if (libres.size() != 1 || cual >= n || libres[0] != cual)
    return "\"" + t + "\" does not meet its bond with its bonded atom";
  const AtomoGrupo& x = (*a)[static_cast<size_t>(cual)];
  if (x.unidad && (n > 1 || x.unidad != (enlazado < 0 ? 1 : -1)))
    return "\"" + t + "\" is written back to front for its side";
  // Left of its bond a group of one atom writes its hydrogens first, so
  // that the bond meets the atom's letter: "H_3C", "HO", not "CH_3", "OH".
  if (enlazado < 0 && n == 1 && x.hDetras > 0)
    return "\"" + t + "\" left of its bond meets it with its hydrogens";
  if (!x.unidad && ValenciaGrupo(x.e) - x.h - x.enlaces != orden)
    return "\"" + t + "\" does not meet a bond of order " + std::to_string(orden);
  return "";
}

std::string SinEspacios(std::string t) {
  for (const char* marca : {"_ ", " ", "*"})
    for (size_t p; (p = t.find(marca)) != std::string::npos;) t.erase(p, std::string(marca).size());
  return t;
}

bool EtiquetaAnillo(const std::string& t, size_t p) {
  return Empieza(t, p, "#BCV(") || Empieza(t, p, "#BCH(") ||
         (Empieza(t, p, "#A") && p + 4 < t.size() && t[p + 4] == '(' && t[p + 2] >= '3' &&
          t[p + 2] <= '9');
}

// How many corners of the ring of tag `tag` stand furthest towards `lado`
// (the side its bond leaves by): one, or two for an edge.
int EsquinasHacia(const std::string& tag, Lado lado) {
  const int n = tag[1] == 'B' ? 6 : tag[2] - '0';
  const GeometriaAnillo g(n, tag[3], 240);
  std::vector<double> v;
  for (int k = 1; k <= n; ++k) {
    const double r = g.Angulo(k) * std::acos(-1.0) / 180;
    const double x = std::sin(r), y = -std::cos(r);  // y grows down the page
    v.push_back(lado == Lado::Derecha ? x : lado == Lado::Izquierda ? -x
                : lado == Lado::Abajo ? y : -y);
  }
  const double max = *std::max_element(v.begin(), v.end());
  return static_cast<int>(std::count_if(v.begin(), v.end(), [&](double d) { return d > max - 1e-6; }));
}

Lado Opuesto(Lado l) {
  switch (l) {
    case Lado::Arriba: return Lado::Abajo;
    case Lado::Abajo: return Lado::Arriba;
    case Lado::Derecha: return Lado::Izquierda;
    default: return Lado::Derecha;
  }
}

int OrdenLetra(char c) {
  return c == 'S' ? 1 : c == 'D' ? 2 : c == 'T' ? 3 : 0;
}

std::string RevisarGrupos(const std::string& t);

// A substituent drawn on side `lado` of its atom, joined by a bond of
// `orden`: a ring facing its bond with one corner, or a group meeting it
// with its bonded atom; and whatever it holds in turn.
std::string RevisarSustituyente(const std::string& texto, Lado lado, int orden) {
  std::string t = SinEspacios(texto);
  if (EtiquetaAnillo(t, 0)) {
    if (EsquinasHacia(t.substr(0, 4), Opuesto(lado)) != 1)
      return "the ring " + t.substr(0, 4) + " meets its bond with an edge";
    return RevisarGrupos(t);
  }
  if (const std::string r = RevisarGrupos(t); !r.empty()) return r;
  int enlazado = lado == Lado::Izquierda ? -1 : 0;
  if (Empieza(t, 0, "#LP(")) {
    // The left part stands left of the bond; the bonded atom starts what
    // follows it.
    const size_t f = Cierre(t, 0, "#LP(", "#LP)");
    if (f == std::string::npos) return "unreadable branch " + t;
    const std::string izquierda = t.substr(4, f - 4);
    const auto a = AtomosGrupo(izquierda + "C");
    enlazado = a ? static_cast<int>(a->size()) - 1 : 0;
    t = izquierda + t.substr(f + 4);
  }
  return AtomoAlEnlace(t, enlazado, orden);
}

std::string RevisarGrupos(const std::string& t) {
  for (size_t p = 0; p < t.size(); ++p) {
    if (EtiquetaAnillo(t, p)) {
      const std::string tag = t.substr(p, 4);
      const size_t f = Cierre(t, p, tag + "(", tag + ")");
      if (f == std::string::npos) return "unreadable ring";
      // A ring in a chain meets the bond before it and the one after it
      // with one corner each.
      if (EnlaceAntes(t, p) && EsquinasHacia(tag, Lado::Izquierda) != 1)
        return tag + " meets the bond on its left with an edge";
      if (EnlaceDespues(t, f + 5) && EsquinasHacia(tag, Lado::Derecha) != 1)
        return tag + " meets the bond on its right with an edge";
      const std::string bloque = t.substr(p, f + 5 - p);
      const int n = tag[1] == 'B' ? 6 : tag[2] - '0';
      const CuerpoAnillo cuerpo = LeerCuerpoAnillo(bloque, n);
      const GeometriaAnillo g(n, tag[3], 240);
      for (int k = 1; k <= n; ++k) {
        const std::string& s = cuerpo.sustituyentes[static_cast<size_t>(k - 1)];
        const int orden = k <= static_cast<int>(cuerpo.esquinas.size())
                              ? OrdenLetra(cuerpo.esquinas[static_cast<size_t>(k - 1)])
                              : 0;
        if (s.empty() || orden == 0) continue;
        if (const std::string r = RevisarSustituyente(s, LadoDibujado(g.Angulo(k)), orden);
            !r.empty())
          return r + " (corner " + std::to_string(k) + " of " + tag + ")";
      }
      p = f + 4;
    } else if (Empieza(t, p, "#UDB(")) {
      const size_t f = Cierre(t, p, "#UDB(", "#UDB)");
      if (f == std::string::npos) return "unreadable chain atom";
      const std::string dentro = t.substr(p + 5, f - p - 5);
      if (dentro.size() < 3) return "unreadable chain atom";
      size_t q = 3;
      for (int k : {1, 2}) {
        const std::string abre = "#R" + std::to_string(k) + "(";
        if (!Empieza(dentro, q, abre)) continue;
        const size_t fr = Cierre(dentro, q, abre, "#R" + std::to_string(k) + ")");
        if (fr == std::string::npos) return "unreadable branch";
        const int orden = OrdenLetra(dentro[static_cast<size_t>(k)]);
        if (orden > 0) {
          const std::string r = RevisarSustituyente(dentro.substr(q + 4, fr - q - 4),
                                                    k == 1 ? Lado::Arriba : Lado::Abajo, orden);
          if (!r.empty()) return r;
        }
        q = fr + 4;
      }
      p = f + 4;
    }
  }
  return "";
}

}  // namespace

namespace {

// The first group of a condensed chain, written before the chain's first
// bond, as condensed formulas write it: a carbon group carbon first
// ("CH_3-", "CH_2OH-"), a group of one other atom its hydrogens first
// ("HO-", "H_2N-", "HS-"), a group unit with its bonded atom last ("HOOC-",
// "OHC-", "O_2N-"). "" when it is, or when the text starts with a ring, a
// chain atom or a bracket, or holds no bond.
std::string PrincipioDeCadena(const std::string& estructura) {
  const std::string t = SinEspacios(estructura);
  size_t fin = 0;
  while (fin < t.size() && t[fin] != '-' && t[fin] != '#' && t[fin] != '&' && t[fin] != '(') ++fin;
  if (fin == 0 || fin == t.size() || t[fin] == '#' || t[fin] == '(') return "";
  if (t[fin] == '&' && !Empieza(t, fin, "&=") && !Empieza(t, fin, "&#")) return "";
  const std::string grupo = t.substr(0, fin);
  const auto a = AtomosGrupo(grupo);
  if (!a || a->size() != 1) return "";
  const AtomoGrupo& x = a->front();
  if (x.unidad < 0) return "\"" + grupo + "\" starts a chain written back to front";
  if (!x.unidad && x.e != "C" && x.hDetras > 0)
    return "\"" + grupo + "\" starts a chain with its hydrogens between it and its bond";
  return "";
}

// A chain atom drawn with its branches ("#UDB(") and the hydrogens written
// beside it meets the atoms before and after it along the chain through a
// bond sign: "#UDB(...)H-CH_3", never "#UDB(...)HCH_3". "" when every one
// does.
std::string AtomosDeCadenaEnlazados(const std::string& t) {
  const auto esH = [&](size_t p) { return p < t.size() && t[p] == 'H'; };
  for (size_t p = t.find("#UDB("); p != std::string::npos; p = t.find("#UDB(", p + 5)) {
    // Before it: the start, a bond, a bracket, or its own hydrogens first.
    size_t q = p;
    if (q >= 3 && t[q - 2] == '_' && esH(q - 3) &&
        std::isdigit(static_cast<unsigned char>(t[q - 1])))
      q -= 3;
    else if (q >= 1 && esH(q - 1))
      q -= 1;
    if (q > 0 && std::string("-=#()* ").find(t[q - 1]) == std::string::npos)
      return "a chain atom joined to what stands before it with no bond: " + t.substr(0, p + 5);
    const size_t f = Cierre(t, p, "#UDB(", "#UDB)");
    if (f == std::string::npos) return "unreadable chain atom";
    size_t r = f + 5;
    if (esH(r)) {
      ++r;
      if (r + 1 < t.size() && t[r] == '_' && std::isdigit(static_cast<unsigned char>(t[r + 1])))
        r += 2;
    }
    const bool cierra = r < t.size() && t[r] == '#' && t.find(')', r) != std::string::npos &&
                        !Empieza(t, r, "#UDB(");
    if (r < t.size() && t[r] != '-' && t[r] != '*' && t[r] != ' ' && !Empieza(t, r, "&=") &&
        !Empieza(t, r, "&#") && !cierra)
      return "a chain atom joined to what follows it with no bond: " + t.substr(f);
  }
  return "";
}

}  // namespace

std::string GrupoAlReves(const std::string& estructura) {
  if (std::string r = PrincipioDeCadena(estructura); !r.empty()) return r;
  if (std::string r = AtomosDeCadenaEnlazados(estructura); !r.empty()) return r;
  return RevisarGrupos(estructura);
}

std::string ElisionIncumplida(const std::string& nombre) {
  // The "e" that ends "ane", "ene" and "yne" goes before a suffix that
  // starts with a vowel (y counted as one) and stays before a consonant,
  // locants between them not counting.
  static const std::regex guarda(R"re((an|en|yn)-[0-9,]+-[b-df-hj-np-tv-xz])re");
  static const std::regex quita(R"re((ane|ene|yne)(-[0-9,]+-)?[aeiouy])re");
  std::smatch m;
  if (std::regex_search(nombre, m, guarda))
    return "\"" + m.str() + "\" drops its e before a consonant";
  if (std::regex_search(nombre, m, quita)) return "\"" + m.str() + "\" keeps its e before a vowel";
  return "";
}

std::optional<Ecuacion> LeerEcuacion(const std::string& completa) {
  // The arrow, plain or with the conditions over and under it.
  size_t flecha = completa.find("&ars"), tras = flecha + 4;
  if (flecha == std::string::npos) {
    flecha = completa.find("#ATX(");
    const size_t cierre = completa.find("#ATX)", flecha);
    if (flecha == std::string::npos || cierre == std::string::npos) return std::nullopt;
    tras = cierre + 5;
  }
  Ecuacion ec;
  static const std::regex mas(R"re(\s+\+\s+)re");
  for (auto [texto, lado] : {std::pair{completa.substr(0, flecha), &ec.reactivos},
                             std::pair{completa.substr(tras), &ec.productos}}) {
    for (std::sregex_token_iterator it(texto.begin(), texto.end(), mas, -1), fin; it != fin; ++it) {
      std::string s = *it;
      s.erase(0, s.find_first_not_of(' '));
      s.erase(s.find_last_not_of(' ') + 1);
      size_t p = 0;
      while (p < s.size() && std::isdigit(static_cast<unsigned char>(s[p]))) ++p;
      Especie e;
      e.coeficiente = p ? std::stoi(s.substr(0, p)) : 1;
      e.formula = s.substr(p);
      const auto c = FormulaDibujada(e.formula);
      if (!c) return std::nullopt;
      e.atomos = *c;
      lado->push_back(e);
    }
  }
  return ec;
}

fin_test::Composicion Total(const std::vector<Especie>& lado) {
  fin_test::Composicion total;
  for (const Especie& e : lado) Sumar(total, e.atomos, e.coeficiente);
  return total;
}

}  // namespace for_test
