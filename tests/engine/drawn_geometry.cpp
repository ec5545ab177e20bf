#include "tests/engine/drawn_geometry.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

namespace drawn {

namespace {

// The part of an operator's cell left empty above and below its ink.
constexpr double kTintaOperador = 0.2;

size_t CodePoints(const std::string& utf8) {
  return std::count_if(utf8.begin(), utf8.end(), [](char c) { return (c & 0xC0) != 0x80; });
}

// "text X Y "chars" Font name SIZE [style] #RRGGBB": the size is the last
// number before the colour and the optional style letters.
bool LeerTexto(const std::string& line, Celda& c) {
  double x, y;
  if (std::sscanf(line.c_str(), "text %lf %lf", &x, &y) != 2) return false;
  const size_t open = line.find('"'), close = line.rfind('"');
  if (open == std::string::npos || close <= open) return false;
  const std::string chars = line.substr(open + 1, close - open - 1);
  // Blanks leave no ink to run into.
  if (chars.find_first_not_of(' ') == std::string::npos) return false;
  std::istringstream rest(line.substr(close + 1));
  std::vector<std::string> words;
  for (std::string w; rest >> w;) words.push_back(w);
  double size = 0;
  for (auto it = words.rbegin(); it != words.rend(); ++it) {
    if (std::sscanf(it->c_str(), "%lf", &size) == 1) break;
  }
  c = {x, y, x + 10 * size * CodePoints(chars), y + 22.5 * size, line};
  // The operators are drawn lowered by up to 0.072 of the cell; their ink
  // lies in the middle of it, so only that part counts.
  if (chars == "+" || chars == "=" || chars == "\xE2\x80\x93") {
    c.y1 = y + kTintaOperador * 22.5 * size;
    c.y2 = y + (1 - kTintaOperador) * 22.5 * size;
  }
  return true;
}

bool DentroDe(double x, double y, const Celda& c, double h) {
  return x > c.x1 + h && x < c.x2 - h && y > c.y1 + h && y < c.y2 - h;
}

}  // namespace

Dibujo Leer(const std::string& log) {
  Dibujo d;
  std::istringstream in(log);
  for (std::string line; std::getline(in, line);) {
    Celda c;
    Trazo t;
    if (line.rfind("text ", 0) == 0 && LeerTexto(line, c)) {
      d.celdas.push_back(c);
    } else if (std::sscanf(line.c_str(), "line %lf %lf %lf %lf", &t.x1, &t.y1, &t.x2, &t.y2) == 4) {
      t.texto = line;
      d.trazos.push_back(t);
    }
  }
  return d;
}

std::string Choque(const Dibujo& d, double h) {
  for (size_t i = 0; i < d.celdas.size(); ++i) {
    for (size_t j = i + 1; j < d.celdas.size(); ++j) {
      const Celda &a = d.celdas[i], &b = d.celdas[j];
      const double w = std::min(a.x2, b.x2) - std::max(a.x1, b.x1);
      const double v = std::min(a.y2, b.y2) - std::max(a.y1, b.y1);
      if (w > h && v > h) return a.texto + "\n  overlaps\n" + b.texto;
    }
  }
  constexpr int kPuntos = 64;
  for (const Trazo& t : d.trazos) {
    for (const Celda& c : d.celdas) {
      for (int k = 0; k <= kPuntos; ++k) {
        const double x = t.x1 + (t.x2 - t.x1) * k / kPuntos;
        const double y = t.y1 + (t.y2 - t.y1) * k / kPuntos;
        if (DentroDe(x, y, c, h)) return t.texto + "\n  crosses\n" + c.texto;
      }
    }
  }
  return "";
}

Extension Alcance(const Dibujo& d) {
  Extension e{1e300, 1e300, -1e300, -1e300};
  auto add = [&](double x1, double y1, double x2, double y2) {
    e.x1 = std::min({e.x1, x1, x2});
    e.y1 = std::min({e.y1, y1, y2});
    e.x2 = std::max({e.x2, x1, x2});
    e.y2 = std::max({e.y2, y1, y2});
  };
  for (const Celda& c : d.celdas) add(c.x1, c.y1, c.x2, c.y2);
  for (const Trazo& t : d.trazos) add(t.x1, t.y1, t.x2, t.y2);
  return e;
}

}  // namespace drawn
