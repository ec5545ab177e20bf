#include "engine/constructs/chemical_equation.h"

#include <algorithm>

#include "engine/blocks.h"
#include "engine/constructs/construct_kit.h"
#include "engine/engine_state.h"
#include "platform/runtime.h"

namespace {

using Flecha = FilaEcuacion::Flecha;

// Rules 0.05 TH wide (at least one twip); columns 0.67 TH apart; each rule
// and the next row's top 0.59 TH below the row's axis.
constexpr double kPluma = 0.05;
constexpr double kEntreColumnas = 0.67;
constexpr double kEntreFilas = 0.59;
// With n rows the axis of the block lies (n - 1) half TH and 0.7 TH below its top.
constexpr double kBaseFila = 0.7;
// Cells of rows 2 to 9 are named by one digit each for row and column.
constexpr int kMaxFilas = 9;
constexpr size_t kMaxColumnasConCeldas = 9;
// The arrows of the Symbol font.
constexpr char kFlechaDerecha = '\xAE', kFlechaIzquierda = '\xAC';

struct Tabla {
  std::vector<std::vector<Parte>> celdas;  // [row][column]
  std::vector<double> subida, bajada;      // per row: above and below its axis
  std::vector<double> ancho;               // per column
};

class EcuacionQuimica : public Construccion {
 public:
  FilaEcuacion fila1;
  Tabla tabla;
  FontSpec fuente;  // the font at entry: "+" and the arrow are set in it
  double th = 0, t = 0;

  void Dibujar(Contexto& ctx) override;

 private:
  void Signo(Contexto& ctx, double medio, size_t c) const;
  void Arpones(Contexto& ctx, double xm, double y1) const;
};

double AnchoTotal(const Tabla& tabla, double th) {
  double w = kEntreColumnas * th * (static_cast<double>(tabla.ancho.size()) - 1);
  for (double a : tabla.ancho) w += a;
  return w;
}

// The "+" before a term of the same side, or the arrow before the first
// right-hand term (column c), centred at `medio`, half-way between the end
// of the term before and the start of this one: so a sign never touches a
// term, and "+ 2 O_2" cannot be read as a charge "+2".
void EcuacionQuimica::Signo(Contexto& ctx, double medio, size_t c) const {
  Surface& s = ctx.destino;
  if (c < 3) return;
  s.SetFont(fuente);
  if (c - 1 != fila1.ultima_izquierda) {
    s.SetCurrentX(medio - s.TextWidth("+") / 2);
    s.Print("+");
    return;
  }
  if (fila1.flecha == Flecha::Derecha || fila1.flecha == Flecha::Izquierda) {
    const std::string arrow(1, fila1.flecha == Flecha::Derecha ? kFlechaDerecha : kFlechaIzquierda);
    s.SetFontName("Symbol");
    s.SetCurrentX(medio - s.TextWidth(arrow) / 2);
    s.Print(arrow);
    s.SetFontName("Courier New");  // so that the text font is selected anew
    s.SetFontName(fuente.name);
  } else if (fila1.flecha == Flecha::Equilibrio) {
    Arpones(ctx, medio, s.CurrentY());
  }
}

// Two harpoons as the "&Q" sign draws them, centred at xm: fixed lengths in
// twips of the page (240 long, barbs 60 back and 50 up or down), at TH / 2.5
// and TH / 1.7 below the text's top.
void EcuacionQuimica::Arpones(Contexto& ctx, double xm, double y1) const {
  Surface& s = ctx.destino;
  const double xs = xm - 120;
  s.SetDrawWidth(ctx.PixelesPluma(t));
  auto by = [&](double x, double y, double dx, double dy) { s.Line(x, y, x + dx, y + dy); };
  by(xs, y1 + th / 2.5, 240, 0);
  by(xs + 240, y1 + th / 2.5, -60, -50);
  by(xs, y1 + th / 1.7, 240, 0);
  by(xs, y1 + th / 1.7, 60, 50);
  s.SetCurrentY(y1);
  s.SetDrawWidth(1);
}

void EcuacionQuimica::Dibujar(Contexto& ctx) {
  Surface& s = ctx.destino;
  GuardaFuente guarda(s);
  const double x0 = s.CurrentX(), y0 = s.CurrentY();
  const double total = AnchoTotal(tabla, th);
  const size_t n = tabla.celdas.size();
  double axis = y0 + (n ? tabla.subida[0] : 0);
  for (size_t r = 0; r < n; ++r) {
    double left = x0, fin_anterior = x0;
    for (size_t c = 0; c < tabla.ancho.size(); ++c) {
      const Parte& celda = tabla.celdas[r][c];
      const double y = axis - celda.caja.Base;  // the cell's axis on the row's axis
      // The label column is left-aligned, the terms and their values centred.
      const double x =
          c == 0 ? left + celda.caja.X0 : left + tabla.ancho[c] / 2 - celda.caja.Ancho / 2;
      s.SetCurrentY(y);
      if (r == 0) Signo(ctx, (fin_anterior + x) / 2, c + 1);
      ctx.DibujarParte(celda, x, y);
      fin_anterior = x + celda.caja.Ancho;
      left += tabla.ancho[c] + kEntreColumnas * th;
    }
    if (r + 1 < n) {
      // The rule 0.59 TH below the axis, or under the row's deepest cell (a
      // fraction) when that reaches further; the next row's top on it.
      const double bajo = std::max(kEntreFilas * th, tabla.bajada[r]);
      s.SetDrawWidth(ctx.PixelesPluma(t));
      s.Line(x0, axis + bajo, x0 + total, axis + bajo, LineShape::Segment,
             EstadoHTFC().HTFC_ColorLinea);
      s.SetDrawWidth(1);
      axis += bajo + tabla.subida[r + 1];
    }
  }
}

// What follows the quoted equation: the cells of rows 2 to n, in order,
// each " " + its text + " ".
std::vector<std::vector<std::string>> CortarCeldas(std::string rest, int n, size_t k) {
  std::vector<std::vector<std::string>> filas;
  for (int r = 2; r <= n; ++r) {
    std::vector<std::string> fila;
    for (size_t c = 1; c <= k; ++c) {
      if (c > kMaxColumnasConCeldas) {
        fila.emplace_back();
        continue;
      }
      const std::string nombre = "#A" + std::to_string(r) + std::to_string(c);
      const std::string celda = HTFC_ExtraerBloque(rest, nombre + "(", nombre + ")");
      rest.erase(0, std::min(celda.size(), rest.size()));
      fila.push_back(" " + SinExtremos(celda, 5, 5) + " ");
    }
    filas.push_back(std::move(fila));
  }
  return filas;
}

void Medir(Tabla& tabla, const std::vector<std::vector<std::string>>& textos, Contexto& ctx) {
  const size_t k = textos.empty() ? 0 : textos[0].size();
  tabla.ancho.assign(k, 0);
  FuenteEntrada entrada(ctx.destino);
  for (const std::vector<std::string>& fila : textos) {
    double subida = 0, bajada = 0;
    std::vector<Parte> partes;
    for (size_t c = 0; c < k; ++c) {
      entrada.Reponer();  // every cell from the font the equation met
      Parte p = ctx.MedirParte(fila[c]);
      const HTFC_Caja& b = p.caja;
      subida = std::max(subida, b.Base + b.Ascenso);
      bajada = std::max(bajada, b.Alto - b.Base);
      tabla.ancho[c] = std::max(tabla.ancho[c], b.X0 + b.Ancho);
      partes.push_back(std::move(p));
    }
    tabla.celdas.push_back(std::move(partes));
    tabla.subida.push_back(subida);
    tabla.bajada.push_back(bajada);
  }
}

}  // namespace

FilaEcuacion CortarEcuacion(const std::string& ecuacion) {
  // Each arrow found replaces the one before: the last kind that occurs wins.
  struct Busca {
    const char* texto;
    Flecha flecha;
  };
  static const Busca kFlechas[] = {{"&Q", Flecha::Equilibrio},
                                   {"&ars", Flecha::Derecha},
                                   {"&als", Flecha::Izquierda},
                                   {"=", Flecha::Derecha},
                                   {"==", Flecha::Equilibrio}};
  FilaEcuacion fila;
  std::string izquierda, derecha;
  for (const Busca& b : kFlechas) {
    const size_t p = ecuacion.find(b.texto);
    if (p == std::string::npos) continue;
    fila.flecha = b.flecha;
    izquierda = ecuacion.substr(0, p);
    derecha = ecuacion.substr(p + std::string_view(b.texto).size());
  }
  fila.celdas.push_back(" ");
  for (const std::string* lado : {&izquierda, &derecha}) {
    std::vector<std::string> terms = rt::Split(*lado, " + ");
    if (terms.empty()) terms.emplace_back();
    // The last term of a side keeps its blanks (the one next to the arrow);
    // after a "+" it has a blank before it like every other term, for the
    // sign stands on that blank.
    for (size_t i = 0; i + 1 < terms.size(); ++i) terms[i] = " " + rt::Trim(terms[i]) + " ";
    if (terms.size() > 1 && terms.back().rfind(' ', 0) != 0) terms.back().insert(0, " ");
    fila.celdas.insert(fila.celdas.end(), terms.begin(), terms.end());
    if (lado == &izquierda) fila.ultima_izquierda = fila.celdas.size();
  }
  return fila;
}

std::unique_ptr<Construccion> HTFC_EcuacionQuimica(const std::string& bloque, std::string_view,
                                                   Contexto& ctx) {
  GuardaFuente guarda(ctx.destino);
  auto e = std::make_unique<EcuacionQuimica>();
  e->fuente = ctx.destino.Font();
  e->th = ctx.TH();
  e->t = AlMenos(kPluma * e->th, 1);
  const char digito = bloque.size() > 5 ? bloque[5] : ' ';
  const int n = digito >= '0' && digito <= '9' ? digito - '0' : 0;

  // The equation is the first text between two apostrophes; without them
  // there is none. What stands around it holds the cells.
  std::string rest = bloque.size() > 6 ? bloque.substr(6) : "";
  std::string ecuacion;
  const size_t p = rest.find('\''), q = p == std::string::npos ? p : rest.find('\'', p + 1);
  if (q != std::string::npos) {
    ecuacion = rt::Trim(rest.substr(p + 1, q - p - 1));
    rest = rest.substr(0, p) + rest.substr(q + 1);
  }
  e->fila1 = CortarEcuacion(ecuacion);
  const size_t k = e->fila1.celdas.size();
  std::vector<std::vector<std::string>> textos;
  if (n >= 1) textos.push_back(e->fila1.celdas);
  for (auto& fila : CortarCeldas(rest, std::min(n, kMaxFilas), k)) textos.push_back(fila);
  Medir(e->tabla, textos, ctx);

  HTFC_Caja& caja = e->caja;
  caja.Texto = bloque;
  caja.Ancho = kEntreColumnas * e->th * (static_cast<double>(k) - 1);
  for (double a : e->tabla.ancho) caja.Ancho += a;
  if (n == 1) {
    // One row takes the height of a plain text line: that of its blank label.
    const HTFC_Caja& label = e->tabla.celdas[0][0].caja;
    caja.Ascenso = label.Ascenso;
    caja.Alto = label.Alto;
    caja.Base = label.Base;
  } else {
    caja.Alto = kEntreFilas * e->th * (n - 1);
    for (size_t r = 0; r < e->tabla.subida.size(); ++r) {
      caja.Alto += e->tabla.subida[r] + e->tabla.bajada[r];
    }
    caja.Base = (n - 1) * e->th / 2 + kBaseFila * e->th;
  }
  return e;
}
