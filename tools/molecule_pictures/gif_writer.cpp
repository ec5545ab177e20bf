/*
 * Turns a QImage into a single-frame GIF89a file. GuardarGif converts the picture to 32-bit RGB,
 * takes a 256-colour palette from it with Paleta, maps each pixel to its nearest entry, and
 * compresses the indices with Lzw, which packs variable-width codes through Bits. Header, colour
 * table, descriptor and data blocks are built in one byte array, so the file is opened only after
 * all encoding is done.
 */
#include "tools/molecule_pictures/gif_writer.h"

#include <QFile>
#include <QVector>
#include <algorithm>
#include <cstdint>
#include <map>
#include <unordered_map>
#include <vector>

namespace {

// The palette: the 256 most frequent colours after rounding each channel to
// 16 levels (the averages of the pixels in each cell), white always in.
QVector<QRgb> Paleta(const QImage& img) {
  struct Celda {
    uint64_t r = 0, g = 0, b = 0, n = 0;
  };
  std::map<uint32_t, Celda> celdas;
  for (int y = 0; y < img.height(); ++y) {
    const QRgb* fila = reinterpret_cast<const QRgb*>(img.constScanLine(y));
    for (int x = 0; x < img.width(); ++x) {
      const QRgb c = fila[x];
      // The key keeps the top four bits of each channel: (200, 100, 30) gives 12, 6 and 1, so cell
      // 0xC61 of 4096.
      const uint32_t clave = (qRed(c) >> 4) << 8 | (qGreen(c) >> 4) << 4 | (qBlue(c) >> 4);
      Celda& k = celdas[clave];
      k.r += qRed(c);
      k.g += qGreen(c);
      k.b += qBlue(c);
      ++k.n;
    }
  }
  std::vector<Celda> lista;
  for (const auto& [clave, k] : celdas) lista.push_back(k);
  std::sort(lista.begin(), lista.end(), [](const Celda& a, const Celda& b) { return a.n > b.n; });
  QVector<QRgb> paleta{qRgb(255, 255, 255)};
  for (const Celda& k : lista) {
    if (paleta.size() == 256) break;
    const QRgb c =
        qRgb(static_cast<int>(k.r / k.n), static_cast<int>(k.g / k.n), static_cast<int>(k.b / k.n));
    // White is skipped because it already holds index 0; an all-white cell averages to pure white
    // and would otherwise appear twice.
    if (c != paleta[0]) paleta.push_back(c);
  }
  while (paleta.size() < 256) paleta.push_back(qRgb(0, 0, 0));
  return paleta;
}

class Bits {
 public:
  // Codes are packed least significant bit first, as GIF requires; whole bytes are flushed at
  // once, so at most seven bits wait between calls.
  void Escribir(uint32_t codigo, int bits) {
    acumulado_ |= codigo << cuenta_;
    cuenta_ += bits;
    while (cuenta_ >= 8) {
      bytes_.push_back(static_cast<char>(acumulado_ & 0xFF));
      acumulado_ >>= 8;
      cuenta_ -= 8;
    }
  }
  QByteArray Terminar() {
    if (cuenta_ > 0) bytes_.push_back(static_cast<char>(acumulado_ & 0xFF));
    return bytes_;
  }

 private:
  uint32_t acumulado_ = 0;
  int cuenta_ = 0;
  QByteArray bytes_;
};

// LZW with 8-bit pixels: clear code 256, end code 257.
QByteArray Lzw(const std::vector<uint8_t>& indices) {
  constexpr uint32_t kLimpiar = 256, kFin = 257;
  Bits bits;
  std::unordered_map<uint32_t, uint32_t> tabla;
  int tamano = 9;
  uint32_t ultimo = kFin;  // the highest code in use
  bits.Escribir(kLimpiar, tamano);
  uint32_t actual = indices.empty() ? 0 : indices[0];
  for (size_t i = 1; i < indices.size(); ++i) {
    const uint32_t clave = actual << 8 | indices[i];
    const auto it = tabla.find(clave);
    if (it != tabla.end()) {
      actual = it->second;
      continue;
    }
    bits.Escribir(actual, tamano);
    tabla[clave] = ++ultimo;
    // The width grows once a code no longer fits: assigning 512 moves from 9 to 10 bits, and 12 is
    // the widest reached because the table is cleared at 4095.
    if (ultimo >= (1u << tamano)) ++tamano;
    if (ultimo == 4095) {
      bits.Escribir(kLimpiar, tamano);
      tabla.clear();
      tamano = 9;
      ultimo = kFin;
    }
    actual = indices[i];
  }
  bits.Escribir(actual, tamano);
  bits.Escribir(kLimpiar, tamano);
  // The clear code just before resets the width, so the end code goes out at 9 bits.
  bits.Escribir(kFin, 9);
  return bits.Terminar();
}

void Palabra(QByteArray& b, int v) {
  b.push_back(static_cast<char>(v & 0xFF));
  b.push_back(static_cast<char>((v >> 8) & 0xFF));
}

}  // namespace

bool GuardarGif(const QImage& imagen, const QString& archivo) {
  const QImage rgb = imagen.convertToFormat(QImage::Format_RGB32);
  const QVector<QRgb> paleta = Paleta(rgb);
  // ThresholdDither maps each pixel to the nearest palette colour without spreading error to its
  // neighbours.
  const QImage indexada = rgb.convertToFormat(QImage::Format_Indexed8, paleta, Qt::ThresholdDither);
  std::vector<uint8_t> indices;
  indices.reserve(static_cast<size_t>(rgb.width() * rgb.height()));
  for (int y = 0; y < indexada.height(); ++y) {
    const uchar* fila = indexada.constScanLine(y);
    indices.insert(indices.end(), fila, fila + indexada.width());
  }
  QByteArray b("GIF89a");
  Palabra(b, rgb.width());
  Palabra(b, rgb.height());
  b.push_back(static_cast<char>(0xF7));  // global table of 256 colours
  b.push_back('\0');
  b.push_back('\0');
  for (QRgb c : indexada.colorTable()) {
    b.push_back(static_cast<char>(qRed(c)));
    b.push_back(static_cast<char>(qGreen(c)));
    b.push_back(static_cast<char>(qBlue(c)));
  }
  for (int i = indexada.colorTable().size(); i < 256; ++i) b.append(3, '\0');
  b.push_back(',');
  Palabra(b, 0);
  Palabra(b, 0);
  Palabra(b, rgb.width());
  Palabra(b, rgb.height());
  b.push_back('\0');
  // Minimum code size 8, which puts the clear and end codes at 256 and 257 as Lzw uses them.
  b.push_back(static_cast<char>(8));
  const QByteArray datos = Lzw(indices);
  // Sub-blocks of at most 255 bytes, each preceded by its length; the zero block after them ends
  // the image data.
  for (qsizetype i = 0; i < datos.size(); i += 255) {
    const QByteArray trozo = datos.mid(i, 255);
    b.push_back(static_cast<char>(trozo.size()));
    b.append(trozo);
  }
  b.push_back('\0');
  b.push_back(';');
  QFile f(archivo);
  if (!f.open(QIODevice::WriteOnly)) return false;
  return f.write(b) == b.size();
}
