// Draws the Lewis structure and the VSEPR shape of every molecule of the
// atomic-structure lists, from the module's table of molecules (centre,
// bonded atoms with their bond orders, lone pairs), as GIF files, and a
// contact sheet of all of them to look at.
//   molecule_pictures <picture folder> [<contact sheet .png> [<cell pixels>]]
#include <QColor>
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "generators/chemistry/eat/molecules.h"
#include "tools/molecule_pictures/gif_writer.h"

namespace {

constexpr int kLado = 260;  // pixels; the lists print them 22 mm wide
constexpr double kPi = 3.14159265358979323846;

QString Q(const std::string& s) {
  return QString::fromStdString(s);
}

QFont Letra(int pixeles, bool negrita = true) {
  QFont f("DejaVu Sans");
  f.setPixelSize(pixeles);
  f.setBold(negrita);
  return f;
}

// Angles run anticlockwise from the right: 0 gives (1, 0) and 90 gives (0, -1), straight up on
// screen.
QPointF Direccion(double grados) {
  const double a = grados * kPi / 180;
  return {std::cos(a), -std::sin(a)};  // screen y grows downwards
}

// ---- Lewis structures ----------------------------------------------------------

// A lone pair: two dots at `distancia` from the atom, across the direction.
void ParLibre(QPainter& p, QPointF atomo, double grados, double distancia) {
  // n lies across the direction; the two dots sit 5 px either side of the point at `distancia`, 10
  // px apart.
  const QPointF d = Direccion(grados);
  const QPointF n(-d.y(), d.x());
  const QPointF c = atomo + d * distancia;
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::black);
  for (double s : {-1.0, 1.0}) p.drawEllipse(c + n * (5.0 * s), 3.6, 3.6);
}

void Simbolo(QPainter& p, QPointF c, const std::string& simbolo) {
  p.setPen(Qt::black);
  p.setFont(Letra(30));
  p.drawText(QRectF(c.x() - 30, c.y() - 20, 60, 40), Qt::AlignCenter, Q(simbolo));
}

// Directions of the bonds and of the central lone pairs, in degrees.
void Direcciones(const eat::Molecula& m, std::vector<double>& enlaces, std::vector<double>& pares) {
  // Bonds take fixed angles by count: one to the right, two opposite, three at 120° spacing when
  // the centre has no pair or in a T (left, right, down) that leaves the top free, any other count
  // the four axis directions. Pairs then take the first candidate angles no bond uses, up to
  // paresLibresCentro; two bonds and two pairs give pairs at 90 and 270. `pares` is only appended
  // to, so it must arrive empty.
  const size_t n = m.ligandos.size();
  const int e = m.paresLibresCentro;
  if (n == 1) {
    enlaces = {0};
  } else if (n == 2) {
    enlaces = {180, 0};
  } else if (n == 3) {
    enlaces = e == 0 ? std::vector<double>{90, 210, 330} : std::vector<double>{180, 0, 270};
  } else {
    enlaces = {90, 0, 270, 180};
  }
  // A diatomic molecule keeps the pairs of its first atom on the outside.
  const std::vector<double> libres =
      n == 1 ? std::vector<double>{180, 90, 270} : std::vector<double>{90, 270, 180, 0};
  for (double libre : libres) {
    if (static_cast<int>(pares.size()) == e) break;
    if (std::find(enlaces.begin(), enlaces.end(), libre) == enlaces.end()) pares.push_back(libre);
  }
}

QImage Lewis(const eat::Molecula& m) {
  QImage img(kLado, kLado, QImage::Format_RGB32);
  img.fill(Qt::white);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  std::vector<double> enlaces, pares;
  Direcciones(m, enlaces, pares);
  const double largo = 84;
  QPointF centro(kLado / 2.0, kLado / 2.0);
  // With one bond the centre moves 42 px left so the two atoms straddle the middle: centre at x
  // 88, partner at 172, midpoint 130.
  if (m.ligandos.size() == 1) centro.rx() -= largo / 2;
  for (size_t i = 0; i < m.ligandos.size(); ++i) {
    const eat::Ligando& l = m.ligandos[i];
    const QPointF d = Direccion(enlaces[i]);
    const QPointF n(-d.y(), d.x());
    const QPointF otro = centro + d * largo;
    p.setPen(QPen(Qt::black, 3.2, Qt::SolidLine, Qt::RoundCap));
    for (int k = 0; k < l.orden; ++k) {
      // Parallel lines are 8.5 px apart around the axis: a double bond at -4.25 and +4.25, a
      // triple at -8.5, 0 and +8.5; both ends stop 21 px short of the atom centres to clear the
      // symbols.
      const double desvio = (k - (l.orden - 1) / 2.0) * 8.5;
      p.drawLine(centro + d * 21 + n * desvio, otro - d * 21 + n * desvio);
    }
    Simbolo(p, otro, l.simbolo);
    // Outer pairs are the valence electrons left after the bond, halved: 7 with a single bond
    // gives three, one pointing outward along the bond and two at right angles to it.
    const int libres = (eat::ElectronesValencia(l.simbolo) - l.orden) / 2;
    const double a = enlaces[i];
    const std::vector<double> dir = libres == 3   ? std::vector<double>{a, a + 90, a - 90}
                                    : libres == 2 ? std::vector<double>{a + 90, a - 90}
                                    : libres == 1 ? std::vector<double>{a}
                                                  : std::vector<double>{};
    for (double g : dir) ParLibre(p, otro, g, 24);
  }
  Simbolo(p, centro, m.centro);
  for (double g : pares) ParLibre(p, centro, g, 24);
  return img;
}

// ---- VSEPR shapes -----------------------------------------------------------------

struct V3 {
  double x, y, z;
};

V3 Unidad(V3 v) {
  const double r = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
  return {v.x / r, v.y / r, v.z / r};
}

// Ideal directions of the electron domains (bonds first, then lone pairs):
// x to the right, y up, z towards the viewer.
std::vector<V3> Dominios(int enlaces, int pares) {
  const int total = enlaces + pares;
  if (enlaces == 1) return {{1, 0, 0}};
  if (total == 2) return {{-1, 0, 0}, {1, 0, 0}};
  if (total == 3) {
    if (pares == 0) return {{0, 1, 0}, {-0.866, -0.5, 0}, {0.866, -0.5, 0}};
    return {{-0.866, -0.5, 0}, {0.866, -0.5, 0}, {0, 1, 0}};
  }
  // Tetrahedron: one vertex up, three below, turned to show depth.
  const double b = std::sqrt(8.0) / 3;
  auto abajo = [&](double grados) {
    const double a = grados * kPi / 180;
    return V3{b * std::cos(a), -1.0 / 3, b * std::sin(a)};
  };
  if (pares == 0) return {{0, 1, 0}, abajo(218), abajo(338), abajo(98)};
  if (pares == 1) return {abajo(218), abajo(338), abajo(98), {0, 1, 0}};
  // Two bonds in the plane of the page, two pairs towards and away.
  const double s = std::sin(109.47 / 2 * kPi / 180), c = std::cos(109.47 / 2 * kPi / 180);
  return {{-s, -c, 0}, {s, -c, 0}, Unidad({0, c, s}), Unidad({0, c, -s})};
}

// A slight turn of the whole molecule, so that depth shows.
V3 Girar(V3 v) {
  // An 18° turn about the vertical axis, then 12° about the horizontal one; both are rotations, so
  // lengths are kept.
  const double b = 18 * kPi / 180;
  v = {v.x * std::cos(b) + v.z * std::sin(b), v.y, -v.x * std::sin(b) + v.z * std::cos(b)};
  const double a = 12 * kPi / 180;
  return {v.x, v.y * std::cos(a) - v.z * std::sin(a), v.y * std::sin(a) + v.z * std::cos(a)};
}

QColor ColorElemento(const std::string& s) {
  static const std::map<std::string, QColor> colores = {
      {"H", QColor(245, 245, 245)}, {"C", QColor(70, 70, 70)},     {"N", QColor(48, 80, 248)},
      {"O", QColor(230, 30, 30)},   {"F", QColor(144, 224, 80)},   {"Cl", QColor(31, 200, 31)},
      {"Br", QColor(166, 41, 41)},  {"S", QColor(230, 200, 40)},   {"Se", QColor(255, 161, 0)},
      {"P", QColor(255, 128, 0)},   {"As", QColor(189, 128, 227)}, {"Si", QColor(210, 170, 120)},
      {"B", QColor(255, 160, 150)}, {"Be", QColor(80, 150, 80)},   {"Al", QColor(170, 160, 170)},
      {"Te", QColor(212, 122, 0)},  {"Hg", QColor(184, 184, 208)}};
  const auto it = colores.find(s);
  return it == colores.end() ? QColor(200, 120, 200) : it->second;
}

double Radio(const std::string& s) {
  if (s == "H") return 15;
  if (s == "F" || s == "O" || s == "N" || s == "C" || s == "B" || s == "Be") return 21;
  return 25;
}

void Bola(QPainter& p, QPointF c, double r, const std::string& simbolo) {
  const QColor base = ColorElemento(simbolo);
  // The gradient's focus sits a third of the radius up and left of the centre, light there and
  // dark at the rim.
  QRadialGradient g(c + QPointF(-r / 3, -r / 3), r * 1.3);
  g.setColorAt(0, base.lighter(170));
  g.setColorAt(0.5, base);
  g.setColorAt(1, base.darker(170));
  p.setPen(QPen(QColor(40, 40, 40), 1.4));
  p.setBrush(g);
  p.drawEllipse(c, r, r);
  // Carbon's (70, 70, 70) has lightness 70, under 110, so its label is white.
  const bool oscuro = base.lightness() < 110;
  p.setPen(oscuro ? Qt::white : Qt::black);
  p.setFont(Letra(simbolo.size() > 1 ? 14 : 16));
  p.drawText(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), Qt::AlignCenter, Q(simbolo));
}

// The painter is turned so its x axis runs from centre to tip; the lobe spans 0.32 to 1.17 of that
// length, 30 px across, with its two dots at 0.72, 11 px apart. save and restore keep the turn
// from leaking into later drawing.
void Lobulo(QPainter& p, QPointF centro, QPointF punta) {
  const QPointF d = punta - centro;
  const double largo = std::hypot(d.x(), d.y());
  const double angulo = std::atan2(d.y(), d.x()) * 180 / kPi;
  p.save();
  p.translate(centro);
  p.rotate(angulo);
  p.setPen(QPen(QColor(120, 120, 170), 1.2));
  p.setBrush(QColor(205, 210, 240));
  p.drawEllipse(QRectF(largo * 0.32, -15, largo * 0.85, 30));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(40, 40, 90));
  p.drawEllipse(QPointF(largo * 0.72, -5.5), 3.2, 3.2);
  p.drawEllipse(QPointF(largo * 0.72, 5.5), 3.2, 3.2);
  p.restore();
}

// Draws back to front: each bond, ligand ball and lone-pair lobe becomes a piece with its depth z,
// the pieces are sorted by z, and the central ball is slipped in before the first piece in front
// of the page.
QImage Geometria(const eat::Molecula& m) {
  QImage img(kLado, kLado, QImage::Format_RGB32);
  img.fill(Qt::white);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  const int n = static_cast<int>(m.ligandos.size());
  const std::vector<V3> dominios = Dominios(n, m.paresLibresCentro);
  const double largo = 82;
  QPointF centro(kLado / 2.0, kLado / 2.0 + 6);
  if (n == 1) centro.rx() -= largo / 2;
  if (n + m.paresLibresCentro == 3 && m.paresLibresCentro == 1) centro.ry() -= 10;
  struct Pieza {
    double z;
    int tipo;  // 0 lone pair, 1 bond, 2 bonded atom
    QPointF punta;
    size_t i;
  };
  std::vector<Pieza> piezas;
  for (size_t i = 0; i < dominios.size(); ++i) {
    // Only the tetrahedral family needs a turn to show its depth; flat
    // molecules stay in the plane of the page.
    const V3 v = dominios.size() == 4 ? Girar(dominios[i]) : dominios[i];
    // Screen y is flipped, and the reach grows 12% per unit of z, so nearer ends lie further out:
    // z = 0.5 gives 82 × 1.06 ≈ 86.9 px.
    const QPointF punta = centro + QPointF(v.x, -v.y) * largo * (1 + 0.12 * v.z);
    if (static_cast<int>(i) < n) {
      // A bond sorts 0.01 behind its own atom, so the ball is always painted over the bond's end.
      piezas.push_back({v.z - 0.01, 1, punta, i});
      piezas.push_back({v.z, 2, punta, i});
    } else {
      piezas.push_back({v.z, 0, punta, i});
    }
  }
  std::sort(piezas.begin(), piezas.end(), [](const Pieza& a, const Pieza& b) { return a.z < b.z; });
  bool centroDibujado = false;
  for (const Pieza& x : piezas) {
    // Pieces at or behind the page plane (z up to 0.05) go under the central ball, those further
    // in front over it.
    if (!centroDibujado && x.z > 0.05) {
      Bola(p, centro, Radio(m.centro) + 2, m.centro);
      centroDibujado = true;
    }
    if (x.tipo == 0) {
      Lobulo(p, centro, x.punta);
    } else if (x.tipo == 1) {
      const int orden = m.ligandos[x.i].orden;
      const QPointF d = x.punta - centro;
      const double l = std::hypot(d.x(), d.y());
      const QPointF nn(-d.y() / l, d.x() / l);
      p.setPen(QPen(QColor(120, 120, 120), orden == 1 ? 9 : 5, Qt::SolidLine, Qt::FlatCap));
      // A bond towards the viewer leaves the front of the central ball.
      const QPointF desde = centroDibujado ? centro + d / l * (Radio(m.centro) - 2) : centro;
      for (int k = 0; k < orden; ++k) {
        const double desvio = (k - (orden - 1) / 2.0) * 8;
        p.drawLine(desde + nn * desvio, x.punta + nn * desvio);
      }
    } else {
      Bola(p, x.punta, Radio(m.ligandos[x.i].simbolo), m.ligandos[x.i].simbolo);
    }
  }
  // With nothing in front of the page, the central ball goes on last and covers the inner bond
  // ends.
  if (!centroDibujado) Bola(p, centro, Radio(m.centro) + 2, m.centro);
  return img;
}

}  // namespace

int main(int argc, char** argv) {
  // The platform must be chosen before QGuiApplication is built, so the tool runs with no display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (argc < 2) {
    std::fprintf(
        stderr,
        "usage: molecule_pictures <picture folder> [<contact sheet .png> [<cell pixels>]]\n");
    return 2;
  }
  const QDir carpeta(QString::fromLocal8Bit(argv[1]));
  const auto& moleculas = eat::Moleculas();
  std::vector<std::pair<std::string, QImage>> todas;
  for (const eat::Molecula& m : moleculas) {
    if (m.centro.empty()) {
      std::fprintf(stderr, "no bonding for %s\n", m.formula.c_str());
      return 1;
    }
    const std::pair<std::string, QImage> dibujos[2] = {
        {eat::ArchivoLewis(m.formula), Lewis(m)}, {eat::ArchivoGeometria(m.formula), Geometria(m)}};
    for (const auto& [archivo, imagen] : dibujos) {
      const QString ruta = carpeta.filePath(Q(archivo));
      if (!GuardarGif(imagen, ruta)) {
        std::fprintf(stderr, "cannot write %s\n", archivo.c_str());
        return 1;
      }
      // Read back: the file must be a picture that the program loads.
      const QImage leida(ruta);
      if (leida.isNull() || leida.size() != imagen.size()) {
        std::fprintf(stderr, "cannot read back %s\n", archivo.c_str());
        return 1;
      }
      // The sheet keeps the image read back, so it shows the reduced palette the GIF file holds.
      todas.push_back({archivo, leida});
    }
  }
  if (argc >= 3) {
    const int columnas = 8, celda = argc >= 4 ? std::atoi(argv[3]) : 180;
    // Rows are rounded up: 20 pictures in 8 columns give (20 + 7) / 8 = 3 rows, each 18 px taller
    // than a cell for its caption.
    const int filas = (static_cast<int>(todas.size()) + columnas - 1) / columnas;
    QImage hoja(columnas * celda, filas * (celda + 18), QImage::Format_RGB32);
    hoja.fill(Qt::white);
    QPainter p(&hoja);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    for (size_t i = 0; i < todas.size(); ++i) {
      const int x = static_cast<int>(i % columnas) * celda,
                y = static_cast<int>(i / columnas) * (celda + 18);
      // Each picture is inset 5 px left and 2 px from the top, shrunk to a square of celda - 10,
      // framed in light grey, with its file name centred in a 20 px band just below.
      p.drawImage(QRect(x + 5, y + 2, celda - 10, celda - 10), todas[i].second);
      p.setPen(QColor(200, 200, 200));
      p.drawRect(x + 5, y + 2, celda - 10, celda - 10);
      p.setPen(Qt::black);
      p.setFont(Letra(12, false));
      p.drawText(QRect(x, y + celda - 6, celda, 20), Qt::AlignCenter, Q(todas[i].first));
    }
    p.end();
    hoja.save(QString::fromLocal8Bit(argv[2]));
  }
  std::printf("%zu pictures\n", todas.size());
  return 0;
}
