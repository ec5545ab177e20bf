#include "engine/constructs/pictures.h"

#include <cmath>

#include "engine/constructs/construct_kit.h"
#include "engine/engine_state.h"
#include "engine/picture_files.h"
#include "platform/cp1252.h"
#include "platform/runtime.h"

namespace {

// Frame pen and margin: 0.04 TH, at least one twip.
constexpr double kMargen = 0.04;
// A picture without a size stands in as a 1 by 0.75 inch box (not zoomed).
constexpr double kAnchoSinTamano = 1440, kAltoSinTamano = 1080;
constexpr double kTwipsPorMm = 1440 / 25.4;
// The placeholder: light grey, a red cross a quarter TH inside its corners.
constexpr uint32_t kGrisMarcador = 0xF0F0F0, kRojo = 0x0000FF;

class Imagen : public Construccion {
 public:
  std::shared_ptr<const Picture> imagen;  // nullptr: the placeholder
  bool marco = false;
  double w = 0, h = 0, th = 0, g = 0;

  void Dibujar(Contexto& ctx) override;

 private:
  void Marcador(Contexto& ctx, double x, double yt) const;
};

// The grey box with its red cross over the rectangle (x, yt) by (w, h).
void Imagen::Marcador(Contexto& ctx, double x, double yt) const {
  Surface& s = ctx.destino;
  s.SetDrawWidth(1);
  s.Line(x, yt, x + w, yt + h, LineShape::FilledBox, kGrisMarcador);
  // Half TH in screen pixels and one more, on the printer too.
  s.SetDrawWidth(static_cast<int>(std::min(
      rt::RoundHalfEven(rt::Int(th / 2) / PaginaHTFC().TwipsPorPixelPantallaY + 1), 2000.0)));
  const double top = std::min(yt, yt + h), bottom = std::max(yt, yt + h), q = th / 4;
  s.Line(x + q, top + q, x + w - q, bottom - q, LineShape::Segment, kRojo);
  s.Line(x + q, bottom - q, x + w - q, top + q, LineShape::Segment, kRojo);
}

void Imagen::Dibujar(Contexto& ctx) {
  Surface& s = ctx.destino;
  const double x = s.CurrentX(), y = s.CurrentY();
  // A positive height rises from the bottom of the text line; a negative
  // one is painted upwards from |h| - TH below the line's top. yt is the
  // corner the rectangle of width w and height h starts from.
  const double yt = h >= 0 ? y + th - h : y - h - th;
  if (imagen) {
    // Painted upright over its band whatever the signs of w and h: a
    // picture upside down or mirrored would show a wrong structure.
    s.PaintPicture(*imagen, std::min(x, x + w), std::min(yt, yt + h), std::fabs(w), std::fabs(h));
  } else {
    Marcador(ctx, x, yt);
  }
  s.SetDrawWidth(ctx.PixelesPluma(g));
  if (marco || !imagen) {
    s.SetFillStyle(FillStyle::Transparent);
    s.Line(x, yt, x + w, yt + h, LineShape::Box, EstadoHTFC().HTFC_ColorLinea);
  }
  s.SetDrawWidth(1);
}

// The number of "DXMM" or "DYMM": from the option to the next "=", and
// from there to the next ":". 0 when it is not written so.
double Milimetros(const std::string& opciones, const char* opcion) {
  const size_t p = opciones.find(opcion);
  if (p == std::string::npos) return 0;
  const size_t igual = opciones.find('=', p);
  if (igual == std::string::npos) return 0;
  const size_t dos_puntos = opciones.find(':', igual);
  if (dos_puntos == std::string::npos) return 0;
  return rt::Val(opciones.substr(igual + 1, dos_puntos - igual - 1));
}

}  // namespace

OpcionesImagen LeerOpcionesImagen(const std::string& bloque) {
  OpcionesImagen o;
  const std::string body = rt::Trim(cp1252::ToUpper(SinExtremos(bloque, 5, 5)));
  std::string opciones = body;
  const size_t p1 = body.find('\'');
  const size_t p2 = p1 == std::string::npos ? p1 : body.find('\'', p1 + 1);
  if (p2 != std::string::npos) {
    o.nombre = body.substr(p1 + 1, p2 - p1 - 1);
    opciones = body.substr(0, p1) + body.substr(p2 + 1);
  }
  o.dist = opciones.find("DIST") != std::string::npos;
  o.marco = opciones.find("MARCO") != std::string::npos;
  o.dxmm = Milimetros(opciones, "DXMM");
  o.dymm = Milimetros(opciones, "DYMM");
  return o;
}

std::unique_ptr<Construccion> HTFC_Imagen(const std::string& bloque, std::string_view,
                                          Contexto& ctx) {
  auto im = std::make_unique<Imagen>();
  const OpcionesImagen o = LeerOpcionesImagen(bloque);
  const double th = im->th = ctx.TH();
  im->g = AlMenos(kMargen * th, 1);
  im->marco = o.marco;
  double w = o.dxmm * kTwipsPorMm, h = o.dymm * kTwipsPorMm;
  if (imagenes::NombreSeguro(o.nombre)) im->imagen = imagenes::CargarImagen(o.nombre);
  const bool sin_tamano = w == 0 || h == 0;
  if (im->imagen && (im->imagen->WidthPixels() <= 0 || im->imagen->HeightPixels() <= 0)) {
    im->imagen = nullptr;
  }
  if (sin_tamano) {
    im->imagen = nullptr;
    w = kAnchoSinTamano;
    h = kAltoSinTamano;
  } else if (im->imagen && !o.dist) {
    // Fitted inside the requested rectangle, touching two of its sides.
    const double ratio = im->imagen->HeightPixels() / im->imagen->WidthPixels();
    if (std::fabs(h) < ratio * std::fabs(w)) {
      w = std::copysign(std::fabs(h) / ratio, w);
    } else {
      h = std::copysign(ratio * std::fabs(w), h);
    }
  }
  im->w = w;
  im->h = h;
  const double n = im->marco || !im->imagen ? im->g : 0;
  const double d = h >= 0 ? th : 0;
  im->caja = {n, w + n, h - th + n, kEjeTexto * th, d + n, bloque};
  return im;
}
