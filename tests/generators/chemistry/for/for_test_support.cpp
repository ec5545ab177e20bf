#include "tests/generators/chemistry/for/for_test_support.h"

#include <cctype>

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
      if (atomos < 3 || atomos > 7) return false;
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
          e != "Na" && e != "Br")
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
  for (const char* marca : {"&+I", "&-I", "&FS=11:", "&FS=12:"})
    for (size_t p; (p = n.find(marca)) != std::string::npos;) n.erase(p, std::string(marca).size());
  for (size_t p; (p = n.find("&hy")) != std::string::npos;) n.replace(p, 3, "-");
  return n;
}

}  // namespace for_test
