#pragma once
// The skinned group frame of the dialogs: a caption tab at the top left, a
// top edge, left and right edges and a bottom edge with rounded corners,
// each cut from a small skin picture. The print dialog, the collection
// wizard, the options window and the folder chooser paint one per frame
// while they lay out their controls. Coordinates are the target's pixels.

#include <QImage>
#include <QPainter>
#include <string>

// The two skins: the highlighted one (also the source of every edge and
// corner) and the plain one of a caption tab that is not highlighted. Both
// follow one tile map within the rectangle (0, 0)-(66, 55):
//   tab left end 0,0,13,26   tab background 13,0,8,26   tab right end 23,0,14,26
//   top edge 38,0,12,26      top-right corner 54,0,12,26
//   left edge 0,26,13,6      right edge 54,26,12,6
//   bottom-left 0,43,13,12   bottom edge 13,43,12,12    bottom-right 54,43,12,12
struct PielMarco {
  QImage Picanvas;   // highlighted
  QImage Picanvasg;  // plain
};

// The program's own skins, painted once.
const PielMarco& PielMarcoPrograma();

// Paints a frame with its caption `titulo` (Windows-1252) at (x, y), `ancho`
// × `alto`. y and alto are taken down to even numbers. The inside of the
// frame is left as it is. A frame too narrow for its caption loses the
// pieces that would get no width.
void DibujarMarco(QPainter& destino, double x, double y, double ancho, double alto,
                  const std::string& titulo, bool resaltado,
                  const PielMarco& piel = PielMarcoPrograma());
