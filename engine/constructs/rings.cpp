#include "engine/constructs/rings.h"

#include <cmath>
#include <optional>

#include "engine/blocks.h"
#include "engine/constructs/construct_kit.h"
#include "engine/constructs/ring_geometry.h"
#include "engine/constructs/structure_tools.h"
#include "platform/runtime.h"

namespace {

// Pens: 0.0323 TH on the page view; on the printer c = 0.05 TH for the ring
// and 0.8 c for the bonds; each at least 15 twips. c is also the margin
// around the ring in its box.
constexpr double kPlumaPantalla = 0.0323, kMargen = 0.05, kMinimo = 15, kPlumaEnlace = 0.8;
// The benzene circle: 0.62 of the radius.
constexpr double kCirculo = 0.62;
// Inner lines of double and triple edges: 0.18 TH inside the edge, more in
// the sharp corners of small rings.
constexpr double kDentro = 0.18, kDentroTriangulo = 1.6, kDentroCuadrado = 1.3;
// Room for a substituent beside the ring: 0.3 R above or below, 0.5 R beside.
constexpr double kHolguraVertical = 0.3, kHolguraLateral = 0.5;
// Corner numbers of substituents are one digit.
constexpr int kMaxEsquinas = 9;

double Rad(double grados) {
  return grados * std::acos(-1.0) / 180;
}

class Anillo : public Construccion {
 public:
  explicit Anillo(GeometriaAnillo g) : geo(g) {}
  GeometriaAnillo geo;
  bool benceno = false;
  CuerpoAnillo cuerpo;
  std::vector<std::optional<Parte>> sustituyentes;  // index k-1: corner k
  double th = 0, ws = 0, c = 0;

  void Dibujar(Contexto& ctx) override;

 private:
  // Corner k at the given distance from the centre (cx, cy).
  std::pair<double, double> Punto(double cx, double cy, double angulo, double r) const {
    return {cx + r * std::sin(Rad(angulo)), cy - r * std::cos(Rad(angulo))};
  }
  void Textos(Contexto& ctx, double cx, double cy) const;
  void Aristas(Surface& s, double cx, double cy) const;
};

// A substituent's text beside its corner: above or below, its first letter
// starts 0.3 TH left of the corner (a capital's middle over the bond) with
// 0.45 TH (above) or 0.5 TH (below) left for the bond; to the right it
// starts 0.7 TH out (the 0.6 TH bond and a gap), to the left it ends
// 0.65 TH out; beside the ring its top is 0.55 TH above the corner, which
// puts the text's axis level with the corner.
void Anillo::Textos(Contexto& ctx, double cx, double cy) const {
  for (int k = 1; k <= geo.n; ++k) {
    if (!sustituyentes[k - 1]) continue;
    const Parte& p = *sustituyentes[k - 1];
    const HTFC_Caja& b = p.caja;
    const auto [px, py] = Punto(cx, cy, geo.Angulo(k), geo.R);
    switch (LadoDibujado(geo.Angulo(k))) {
      case Lado::Arriba:
        ctx.DibujarParte(p, px - 0.3 * th + b.X0, py - 0.45 * th - b.Alto);
        break;
      case Lado::Derecha:
        ctx.DibujarParte(p, px + 0.7 * th + b.X0, py - 0.55 * th);
        break;
      case Lado::Izquierda:
        ctx.DibujarParte(p, px - 0.65 * th - b.Ancho, py - 0.55 * th);
        break;
      case Lado::Abajo:
        ctx.DibujarParte(p, px - 0.3 * th + b.X0, py + 0.5 * th + b.Ascenso);
        break;
    }
  }
}

// Double and triple edges: shorter parallels inside the polygon.
void Anillo::Aristas(Surface& s, double cx, double cy) const {
  const double d = kDentro * th *
                   (geo.n == 3   ? kDentroTriangulo
                    : geo.n == 4 ? kDentroCuadrado
                                 : 1.0);
  for (int k = 1; k <= geo.n && k <= static_cast<int>(cuerpo.aristas.size()); ++k) {
    const char letra = cuerpo.aristas[k - 1];
    if (letra != 'D' && letra != 'T') continue;
    for (int linea = 1; linea <= (letra == 'T' ? 2 : 1); ++linea) {
      const auto [x1, y1] = Punto(cx, cy, geo.Angulo(k), geo.R - linea * d);
      const auto [x2, y2] = Punto(cx, cy, geo.Angulo(k + 1), geo.R - linea * d);
      s.Line(x1, y1, x2, y2);
    }
  }
}

void Anillo::Dibujar(Contexto& ctx) {
  Surface& s = ctx.destino;
  GuardaFuente fuente(s);
  const double cx = s.CurrentX() + geo.L, cy = s.CurrentY() + kEjeTexto * th;
  Textos(ctx, cx, cy);
  // Ring, circle and bonds in the text colour.
  s.SetDrawWidth(estructura::Pluma(ctx, ws, c));
  for (int k = 1; k <= geo.n; ++k) {
    const auto [x1, y1] = Punto(cx, cy, geo.Angulo(k), geo.R);
    const auto [x2, y2] = Punto(cx, cy, geo.Angulo(k + 1), geo.R);
    s.Line(x1, y1, x2, y2);
  }
  if (benceno) {
    s.SetFillStyle(FillStyle::Transparent);
    s.Circle(cx, cy, kCirculo * geo.R);
  } else {
    Aristas(s, cx, cy);
  }
  s.SetDrawWidth(estructura::Pluma(ctx, ws, kPlumaEnlace * c));
  for (int k = 1; k <= geo.n; ++k) {
    if (!sustituyentes[k - 1] || k > static_cast<int>(cuerpo.esquinas.size())) continue;
    const auto [px, py] = Punto(cx, cy, geo.Angulo(k), geo.R);
    const double grados = GeometriaAnillo::Grados(geo.Angulo(k));
    for (const Trazo& t :
         EnlaceEsquina(cuerpo.esquinas[k - 1], grados, px, py, sustituyentes[k - 1]->caja, th, c)) {
      s.Line(t.x, t.y, t.x + t.dx, t.y + t.dy);
    }
  }
  s.SetDrawWidth(1);
  // A ring leaves the text colour black.
  s.SetForeColor(0);
}

// "#R" and one digit followed by "(" at position i of `texto`.
int EtiquetaSustituyente(const std::string& texto, size_t i) {
  if (texto.compare(i, 2, "#R") != 0 || i + 3 >= texto.size() || texto[i + 3] != '(') return 0;
  const char d = texto[i + 2];
  return d >= '1' && d <= '9' ? d - '0' : 0;
}

}  // namespace

CuerpoAnillo LeerCuerpoAnillo(const std::string& bloque, int n) {
  CuerpoAnillo cuerpo;
  const std::string content = rt::Trim(SinExtremos(bloque, 5, 5));
  cuerpo.esquinas = content.substr(0, std::min<size_t>(n, content.size()));
  cuerpo.sustituyentes.assign(n, "");
  std::vector<bool> visto(n, false);
  bool aristas = false;
  // Substituent blocks and "&EC=" are read where they stand in the body
  // itself, never inside a substituent (which may hold a ring or a chain
  // atom with tags of its own).
  for (size_t i = 0; i < content.size();) {
    if (const int k = EtiquetaSustituyente(content, i)) {
      const std::string tag = "#R" + std::to_string(k);
      const std::string block = HTFC_ExtraerBloque(content.substr(i), tag + "(", tag + ")");
      const bool balanced = block != BloqueError(tag + "(", tag + ")");
      if (k <= n && !visto[k - 1]) {
        visto[k - 1] = true;
        cuerpo.sustituyentes[k - 1] = SinExtremos(block, 4, 4);
      }
      i += balanced ? block.size() : 4;
    } else if (!aristas && content.compare(i, 4, "&EC=") == 0) {
      aristas = true;
      cuerpo.aristas = content.substr(i + 4, n);
      i += 4;
    } else {
      ++i;
    }
  }
  return cuerpo;
}

const std::vector<std::string>& EtiquetasAnillo() {
  static const std::vector<std::string> tags = [] {
    std::vector<std::string> t = {"#BCV(", "#BCH("};
    for (char variante : {'V', 'L', 'I', 'D'}) {
      for (char n = '3'; n <= '9'; ++n) t.push_back(std::string("#A") + n + variante + "(");
    }
    return t;
  }();
  return tags;
}

std::unique_ptr<Construccion> HTFC_Anillo(const std::string& bloque, std::string_view etiqueta,
                                          Contexto& ctx) {
  GuardaFuente fuente(ctx.destino);
  // "#A6V(": six corners, variant V; "#BCV(": benzene, six corners.
  const char digito = etiqueta.size() > 2 ? etiqueta[2] : 'C';
  const int n = digito >= '3' && digito <= '9' ? digito - '0' : 6;
  const char variante = etiqueta.size() > 3 ? etiqueta[3] : 'V';
  const double th = ctx.TH();
  auto a = std::make_unique<Anillo>(GeometriaAnillo(n, variante, th));
  a->benceno = etiqueta.substr(0, 2) == "#B";
  a->th = th;
  a->ws = AlMenos(kPlumaPantalla * th, kMinimo);
  a->c = AlMenos(kMargen * th, kMinimo);
  a->cuerpo = LeerCuerpoAnillo(bloque, n);
  a->sustituyentes.resize(n);

  const GeometriaAnillo& g = a->geo;
  double et = 0, er = 0, eb = 0, el = 0;  // room for substituents on each side
  FuenteEntrada entrada(ctx.destino);
  for (int k = 1; k <= std::min(n, kMaxEsquinas); ++k) {
    if (a->cuerpo.sustituyentes[k - 1].empty()) continue;
    entrada.Reponer();  // every substituent from the font the ring met
    a->sustituyentes[k - 1] = ctx.MedirParte(a->cuerpo.sustituyentes[k - 1]);
    const HTFC_Caja& b = a->sustituyentes[k - 1]->caja;
    switch (LadoMedido(GeometriaAnillo::Grados(g.Angulo(k)))) {
      case Lado::Arriba:
        et = std::max(et, b.Ascenso + b.Alto + kHolguraVertical * g.R);
        break;
      case Lado::Derecha:
        er = std::max(er, b.X0 + b.Ancho + kHolguraLateral * g.R);
        break;
      case Lado::Abajo:
        eb = std::max(eb, b.Ascenso + b.Alto + kHolguraVertical * g.R);
        break;
      case Lado::Izquierda:
        el = std::max(el, b.X0 + b.Ancho + kHolguraLateral * g.R);
        break;
    }
  }
  // The ring's reach below its centre is taken as its reach above, and its
  // reach to the right as that to the left, unless it reaches further (a
  // ring of an odd number of corners with one straight right or down).
  const double eje = kEjeTexto * th;
  const double derecha = std::max(g.L, g.derecha), abajo = std::max(g.T, g.abajo);
  a->caja = {el,  g.L + derecha + a->c + er, g.T - eje + a->c + et,
             eje, abajo + eje + a->c + eb,   bloque};
  return a;
}
