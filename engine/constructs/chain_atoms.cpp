#include "engine/constructs/chain_atoms.h"

#include <array>
#include <optional>

#include "engine/blocks.h"
#include "engine/constructs/construct_kit.h"
#include "engine/constructs/structure_tools.h"
#include "platform/runtime.h"

namespace {

// The substituents' tops stand 1.5 TH above and below the atom's top.
constexpr double kDistancia = 1.5;
// Bond pens: 0.0323 TH on the page view, 0.04 TH on the printer, at least
// 15 twips (one screen pixel).
constexpr double kPlumaPantalla = 0.0323, kPlumaImpresora = 0.04, kPlumaMinima = 15;
// Bonds run 0.6 TH: up from 0.05 TH below the atom's top, down from 0.95 TH.
constexpr double kArribaDesde = 0.05, kArribaHasta = -0.55;
constexpr double kAbajoDesde = 0.95, kAbajoHasta = 1.55;

// x offsets of a bond's lines from the atom's left edge, as fractions of
// TH: the middle of a capital letter, one line or two or three 0.2 TH apart.
std::vector<double> Desplazamientos(char letra) {
  switch (letra) {
    case 'S':
      return {0.3};
    case 'D':
      return {0.2, 0.4};
    case 'T':
      return {0.1, 0.3, 0.5};
    default:
      return {};
  }
}

// Parts: 0 upper substituent, 1 lower, 2 left part of the upper, 3 of the lower.
constexpr int kPartes = 4;

class Udb : public Construccion {
 public:
  Parte atomo;
  std::array<std::optional<Parte>, kPartes> partes;
  char arriba = 'X', abajo = 'X';
  double th = 0, pluma_pantalla = 0, pluma_impresora = 0;

  void Dibujar(Contexto& ctx) override {
    Surface& s = ctx.destino;
    GuardaFuente fuente(s);
    const double x0 = s.CurrentX(), y0 = s.CurrentY();
    ctx.DibujarParte(atomo, x0 + atomo.caja.X0, y0);
    for (int j = 0; j < kPartes; ++j) {
      if (!partes[j]) continue;
      const HTFC_Caja& b = partes[j]->caja;
      const double y = j % 2 == 0 ? y0 - kDistancia * th : y0 + kDistancia * th;
      const double x = j < 2 ? x0 + b.X0 : x0 - b.X0 - b.Ancho;
      ctx.DibujarParte(*partes[j], x, y);
    }
    // Bonds in the text colour.
    s.SetDrawWidth(estructura::Pluma(ctx, pluma_pantalla, pluma_impresora));
    if (partes[0]) {
      for (double dx : Desplazamientos(arriba)) {
        s.Line(x0 + dx * th, y0 + kArribaDesde * th, x0 + dx * th, y0 + kArribaHasta * th);
      }
    }
    if (partes[1]) {
      for (double dx : Desplazamientos(abajo)) {
        s.Line(x0 + dx * th, y0 + kAbajoDesde * th, x0 + dx * th, y0 + kAbajoHasta * th);
      }
    }
  }
};

// Cuts the block `abre` ... `cierra` off the front of `rest`; its inner text.
// The block is looked for anywhere, but `rest` loses its length from the
// front: it is expected there.
std::optional<std::string> Cortar(std::string& rest, const std::string& abre,
                                  const std::string& cierra) {
  if (rest.find(abre) == std::string::npos) return std::nullopt;
  const std::string bloque = HTFC_ExtraerBloque(rest, abre, cierra);
  rest.erase(0, std::min(bloque.size(), rest.size()));
  return SinExtremos(bloque, 4, 4);
}

}  // namespace

std::unique_ptr<Construccion> HTFC_Udb(const std::string& bloque, std::string_view, Contexto& ctx) {
  GuardaFuente fuente(ctx.destino);
  auto u = std::make_unique<Udb>();
  const double th = u->th = ctx.TH();
  u->pluma_pantalla = AlMenos(kPlumaPantalla * th, kPlumaMinima);
  u->pluma_impresora = AlMenos(kPlumaImpresora * th, kPlumaMinima);

  const std::string content = SinExtremos(bloque, 5, 5);
  if (content.size() > 1) u->arriba = content[1];
  if (content.size() > 2) u->abajo = content[2];
  std::string rest = rt::Trim(rt::Mid(content, 4));
  std::array<std::string, kPartes> textos;
  for (int k = 0; k < 2; ++k) {
    const std::string n = std::to_string(k + 1);
    std::optional<std::string> parte = Cortar(rest, "#R" + n + "(", "#R" + n + ")");
    if (!parte) continue;
    if (std::optional<std::string> izq = Cortar(*parte, "#LP(", "#LP)")) textos[k + 2] = *izq;
    textos[k] = *parte;
  }

  // Every piece is measured from the font the construct met.
  FuenteEntrada entrada(ctx.destino);
  u->atomo = ctx.MedirParte(content.substr(0, std::min<size_t>(1, content.size())));
  const HTFC_Caja& a = u->atomo.caja;
  double arriba = 0, abajo = 0;  // how far the construct reaches above and below its top
  for (int j = 0; j < kPartes; ++j) {
    if (textos[j].empty()) continue;
    entrada.Reponer();
    u->partes[j] = ctx.MedirParte(textos[j]);
    const HTFC_Caja& b = u->partes[j]->caja;
    if (j % 2 == 0) {
      arriba = std::max(arriba, rt::RoundHalfEven(kDistancia * th + b.Ascenso));
    } else {
      abajo = std::max(abajo, rt::RoundHalfEven(kDistancia * th + b.Alto));
    }
  }
  if (a.Ascenso > arriba) arriba = rt::RoundHalfEven(a.Ascenso);
  if (a.Alto > abajo) abajo = rt::RoundHalfEven(a.Alto);
  u->caja = {a.X0, a.Ancho, arriba, a.Base, abajo, bloque};
  return u;
}
