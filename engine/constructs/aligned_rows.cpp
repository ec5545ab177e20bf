#include "engine/constructs/aligned_rows.h"

#include <algorithm>

#include "engine/blocks.h"
#include "engine/constructs/construct_kit.h"
#include "platform/cp1252.h"

namespace {

// The rows follow one another 0.0354 TH apart (at least one twip); the
// first row's top is that far below the block's top too.
constexpr double kHueco = 0.0354;
constexpr int kMaxFilas = 9;

class Filas : public Construccion {
 public:
  char alineacion = 'L';
  std::vector<Parte> filas;
  double g = 0;

  void Dibujar(Contexto& ctx) override {
    Surface& s = ctx.destino;
    GuardaFuente fuente(s);
    const double x0 = s.CurrentX(), y0 = s.CurrentY();
    double wmax = 0;
    for (const Parte& f : filas) wmax = std::max(wmax, f.caja.X0 + f.caja.Ancho);
    // The rows start g below the block's measured top, which lies the first
    // row's ascent above the nominal top.
    const double top = y0 - (filas.empty() ? 0 : filas.front().caja.Ascenso);
    double off = g;
    for (const Parte& f : filas) {
      const HTFC_Caja& b = f.caja;
      double x = x0 + b.X0;  // "L", and any letter that is no alignment
      if (alineacion == 'C') x = x0 + b.X0 + (wmax - (b.X0 + b.Ancho)) / 2;
      if (alineacion == 'R') x = x0 + wmax - b.Ancho;
      ctx.DibujarParte(f, x, top + off + b.Ascenso);
      off += b.Ascenso + b.Alto + g;
    }
  }
};

// The row texts: each row block must follow the previous one directly.
std::vector<std::string> CortarFilas(const std::string& bloque) {
  std::vector<std::string> filas;
  std::string rest = bloque.size() > 6 ? bloque.substr(6) : "";
  for (int k = 1; k <= kMaxFilas; ++k) {
    if (rest == "#RWS)") break;
    const std::string n = std::to_string(k);
    const std::string fila = HTFC_ExtraerBloque(rest, "#RW" + n + "(", "#RW" + n + ")");
    rest.erase(0, std::min(fila.size(), rest.size()));
    filas.push_back(SinExtremos(fila, 5, 5));
  }
  return filas;
}

}  // namespace

std::unique_ptr<Construccion> HTFC_Filas(const std::string& bloque, std::string_view,
                                         Contexto& ctx) {
  GuardaFuente fuente(ctx.destino);
  auto f = std::make_unique<Filas>();
  f->alineacion = bloque.size() > 5 ? cp1252::ToUpper(bloque[5]) : 'L';
  f->g = AlMenos(kHueco * ctx.TH(), 1);
  FuenteEntrada entrada(ctx.destino);
  for (const std::string& texto : CortarFilas(bloque)) {
    entrada.Reponer();  // every row from the font the construct met
    f->filas.push_back(ctx.MedirParte(texto));
  }

  HTFC_Caja& caja = f->caja;
  caja.Texto = bloque;
  if (f->filas.empty()) return f;
  const HTFC_Caja& primera = f->filas.front().caja;
  caja.X0 = primera.X0;
  caja.Ascenso = primera.Ascenso;
  for (const Parte& p : f->filas) caja.Ancho = std::max(caja.Ancho, p.caja.Ancho);
  if (f->filas.size() < 2) {
    // A single row sits on the line like plain text.
    caja.Alto = primera.Alto;
    caja.Base = primera.Base;
  } else {
    double alturas = 0;
    for (const Parte& p : f->filas) alturas += p.caja.Ascenso + p.caja.Alto;
    caja.Alto = alturas + (f->filas.size() - 1) * f->g - primera.Ascenso;
    // The middle of the block, which the interpreter puts on the line's axis.
    caja.Base = (caja.Alto - primera.Ascenso) / 2;
  }
  return f;
}
