#include "core/collection/picture_formats.h"

#include <array>
#include <cstdint>
#include <string>

#include "platform/runtime.h"

namespace imagenes {
namespace {

using std::string_view;

uint8_t Byte(string_view b, size_t i) {
  return static_cast<uint8_t>(b[i]);
}
uint32_t Le16(string_view b, size_t i) {
  return Byte(b, i) | (Byte(b, i + 1) << 8);
}
uint32_t Le32(string_view b, size_t i) {
  return Le16(b, i) | (Le16(b, i + 2) << 16);
}
uint32_t Be32(string_view b, size_t i) {
  return (static_cast<uint32_t>(Byte(b, i)) << 24) | (Byte(b, i + 1) << 16) |
         (Byte(b, i + 2) << 8) | Byte(b, i + 3);
}

// Sub-blocks from `p` up to the empty one that ends them; the position
// after it, or 0 when they run past the end.
size_t SaltarSubbloques(string_view b, size_t p) {
  while (p < b.size()) {
    const size_t largo = Byte(b, p);
    if (largo == 0) return p + 1;
    p += 1 + largo;
  }
  return 0;
}

// The coded data of one image (its sub-blocks from `p`) decodes without a
// code the table does not hold yet, into at least its `pixeles`: a
// picture whose data damage ran into seldom does.
bool LzwEntero(string_view b, size_t p, unsigned minimo, uint64_t pixeles) {
  const unsigned borrar = 1u << minimo, fin = borrar + 1;
  unsigned ancho = minimo + 1, siguiente = fin + 1;
  std::array<uint16_t, 4096> largo{};  // length of each code's string
  for (unsigned c = 0; c < borrar; ++c) largo[c] = 1;
  uint64_t hechos = 0;
  uint32_t bits = 0;
  unsigned nbits = 0;
  int anterior = -1;
  for (size_t bloque = Byte(b, p++); bloque != 0 && p + bloque <= b.size();
       p += bloque, bloque = p < b.size() ? Byte(b, p++) : 0) {
    for (size_t k = 0; k < bloque; ++k) {
      bits |= static_cast<uint32_t>(Byte(b, p + k)) << nbits;
      nbits += 8;
      while (nbits >= ancho) {
        const unsigned codigo = bits & ((1u << ancho) - 1);
        bits >>= ancho;
        nbits -= ancho;
        if (codigo == borrar) {
          ancho = minimo + 1, siguiente = fin + 1, anterior = -1;
          continue;
        }
        if (codigo == fin) return hechos >= pixeles;
        if (codigo > siguiente || (codigo == siguiente && anterior < 0) ||
            (anterior < 0 && codigo >= borrar)) {
          return false;
        }
        const unsigned nuevo = codigo == siguiente ? largo[anterior] + 1 : largo[codigo];
        hechos += nuevo;
        if (anterior >= 0 && siguiente < 4096) {
          largo[siguiente] = static_cast<uint16_t>(largo[anterior] + 1);
          if (++siguiente == (1u << ancho) && ancho < 12) ++ancho;
        }
        anterior = static_cast<int>(codigo);
      }
    }
  }
  return hechos >= pixeles;
}

// Header, screen descriptor and colour table, then extensions and images
// one after the other, each image's data in sub-blocks that decode to its
// pixels, up to the trailer, which is the file's last byte.
bool GifEntero(string_view b) {
  if (b.size() < 14) return false;
  size_t p = 13;
  const uint8_t pantalla = Byte(b, 10);
  if (pantalla & 0x80) p += 3u << ((pantalla & 7) + 1);
  while (p < b.size()) {
    switch (Byte(b, p)) {
      case 0x3B:
        return p + 1 == b.size();
      case 0x21:
        if (p + 2 > b.size()) return false;
        p = SaltarSubbloques(b, p + 2);
        break;
      case 0x2C: {
        if (p + 11 > b.size()) return false;
        const uint8_t imagen = Byte(b, p + 9);
        const uint64_t pixeles = static_cast<uint64_t>(Le16(b, p + 5)) * Le16(b, p + 7);
        p += 10;
        if (imagen & 0x80) p += 3u << ((imagen & 7) + 1);
        if (p + 1 >= b.size() || Byte(b, p) < 2 || Byte(b, p) > 11) return false;  // code size
        if (!LzwEntero(b, p + 1, Byte(b, p), pixeles)) return false;
        p = SaltarSubbloques(b, p + 1);
        break;
      }
      default:
        return false;
    }
    if (p == 0) return false;
  }
  return false;
}

uint32_t Crc32(string_view datos) {
  static const std::array<uint32_t, 256> tabla = [] {
    std::array<uint32_t, 256> t{};
    for (uint32_t n = 0; n < 256; ++n) {
      uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  uint32_t c = 0xFFFFFFFFu;
  for (const char ch : datos) c = tabla[(c ^ static_cast<uint8_t>(ch)) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

// Chunks from the header chunk to the end chunk, which closes the file,
// each with its checksum.
bool PngEntero(string_view b) {
  size_t p = 8;
  bool primero = true;
  while (p + 12 <= b.size()) {
    const uint32_t largo = Be32(b, p);
    if (largo > b.size() - p - 12) return false;
    const string_view tipo = b.substr(p + 4, 4);
    if (primero && (tipo != "IHDR" || largo != 13)) return false;
    primero = false;
    if (Crc32(b.substr(p + 4, 4 + largo)) != Be32(b, p + 8 + largo)) return false;
    p += 12 + largo;
    if (tipo == "IEND") return largo == 0 && p == b.size();
  }
  return false;
}

// Markers with their lengths from the start of the image to its end,
// which closes the file; a scan's coded data runs to the next marker.
bool JpegEntero(string_view b) {
  size_t p = 2;
  while (p < b.size()) {
    if (Byte(b, p) != 0xFF) return false;
    while (p < b.size() && Byte(b, p) == 0xFF) ++p;  // fill bytes
    if (p >= b.size()) return false;
    const uint8_t marca = Byte(b, p++);
    if (marca == 0xD9) return p == b.size();
    if (marca == 0x00 || marca == 0xD8) return false;
    if (marca == 0x01 || (marca >= 0xD0 && marca <= 0xD7)) continue;
    if (p + 2 > b.size()) return false;
    const size_t largo = (Byte(b, p) << 8) | Byte(b, p + 1);
    if (largo < 2 || p + largo > b.size()) return false;
    p += largo;
    if (marca != 0xDA) continue;
    // Coded data: a 0xFF in it is followed by 0 or a restart marker.
    for (;; ++p) {
      if (p + 1 >= b.size()) return false;
      if (Byte(b, p) != 0xFF) continue;
      const uint8_t sigue = Byte(b, p + 1);
      if (sigue == 0x00 || (sigue >= 0xD0 && sigue <= 0xD7)) {
        ++p;
        continue;
      }
      if (sigue == 0xFF) continue;
      break;
    }
  }
  return false;
}

// The sizes the headers give: the file's own, the header's, the pixels'.
bool BmpEntero(string_view b) {
  if (b.size() < 26 || Le32(b, 2) != b.size()) return false;
  const uint32_t datos = Le32(b, 10), cabecera = Le32(b, 14);
  if (cabecera != 12 && cabecera != 40 && cabecera != 52 && cabecera != 56 && cabecera != 64 &&
      cabecera != 108 && cabecera != 124) {
    return false;
  }
  if (14 + cabecera > b.size() || datos < 14 + cabecera || datos > b.size()) return false;
  const bool corta = cabecera == 12;
  const uint64_t ancho = corta ? Le16(b, 18) : Le32(b, 18);
  uint64_t alto = corta ? Le16(b, 20) : Le32(b, 22);
  if (!corta && (alto & 0x80000000u)) alto = 0x100000000ull - alto;  // top-down
  const uint32_t planos = Le16(b, corta ? 22 : 26), bits = Le16(b, corta ? 24 : 28);
  if (planos != 1 ||
      (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32)) {
    return false;
  }
  const uint32_t compresion = corta ? 0 : Le32(b, 30);
  if (compresion != 0 && compresion != 3) return true;  // run-length: sizes only
  const uint64_t fila = (bits * (ancho & 0x7FFFFFFF) + 31) / 32 * 4;
  return datos + fila * alto <= b.size();
}

}  // namespace

Formato FormatoPorFirma(string_view b) {
  if (b.starts_with("GIF87a") || b.starts_with("GIF89a")) return Formato::GIF;
  if (b.starts_with("\x89PNG\r\n\x1A\n")) return Formato::PNG;
  if (b.starts_with("\xFF\xD8\xFF")) return Formato::JPEG;
  if (b.starts_with("BM")) return Formato::BMP;
  return Formato::Desconocido;
}

Formato FormatoPorNombre(string_view nombre) {
  const size_t punto = nombre.rfind('.');
  if (punto == string_view::npos) return Formato::Desconocido;
  const std::string ext = rt::UCase(nombre.substr(punto + 1));
  if (ext == "GIF") return Formato::GIF;
  if (ext == "PNG") return Formato::PNG;
  if (ext == "JPG" || ext == "JPEG" || ext == "JPE" || ext == "JFIF") return Formato::JPEG;
  if (ext == "BMP" || ext == "DIB") return Formato::BMP;
  return Formato::Desconocido;
}

const char* NombreFormato(Formato formato) {
  switch (formato) {
    case Formato::GIF:
      return "GIF";
    case Formato::PNG:
      return "PNG";
    case Formato::JPEG:
      return "JPEG";
    case Formato::BMP:
      return "BMP";
    case Formato::Desconocido:
      break;
  }
  return "";
}

Comprobacion ComprobarImagen(string_view nombre, string_view bytes) {
  // A BMP's two-letter signature is weak: the name must agree with it.
  Formato formato = FormatoPorFirma(bytes);
  if (formato == Formato::BMP && FormatoPorNombre(nombre) != Formato::BMP &&
      FormatoPorNombre(nombre) != Formato::Desconocido) {
    return Comprobacion::Danada;
  }
  if (formato == Formato::Desconocido) {
    return FormatoPorNombre(nombre) == Formato::Desconocido ? Comprobacion::SinComprobar
                                                            : Comprobacion::Danada;
  }
  bool entera = false;
  switch (formato) {
    case Formato::GIF:
      entera = GifEntero(bytes);
      break;
    case Formato::PNG:
      entera = PngEntero(bytes);
      break;
    case Formato::JPEG:
      entera = JpegEntero(bytes);
      break;
    case Formato::BMP:
      entera = BmpEntero(bytes);
      break;
    case Formato::Desconocido:
      break;
  }
  return entera ? Comprobacion::Entera : Comprobacion::Danada;
}

}  // namespace imagenes
