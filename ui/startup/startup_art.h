#pragma once
// The artwork of the start-up windows, all drawn in code at the pixel ratio
// of the screen: the picture buttons' face, the two choice bars of the
// start-up window, the splash's two picture strips and the maker's logo,
// and the product box of the new-version notice. Sizes are in the windows'
// pixels.

#include <QPixmap>

// A picture button's face, 141 × 34: a rounded light-blue plate with a
// glossy top; the caption lies over it as a label.
inline constexpr int kAnchoBotonImagen = 141;
inline constexpr int kAltoBotonImagen = 34;
QPixmap ArteBotonImagen(qreal dpr);

// A choice of the start-up window, 271 × 44: a bar with its icon at the left
// and room for two caption lines from 75 pixels on.
inline constexpr int kAnchoEleccion = 271;
inline constexpr int kAltoEleccion = 44;
enum class IconoEleccion { CarpetaAbierta, VaritaMagica };
QPixmap ArteEleccion(IconoEleccion icono, qreal dpr);

// The splash's upper strip (519 × 65: glassware on a bench) and lower strip
// (519 × 75: a row of element tiles).
inline constexpr int kAnchoFranja = 519;
inline constexpr int kAltoFranjaArriba = 65;
inline constexpr int kAltoFranjaAbajo = 75;
QPixmap ArteFranjaArriba(qreal dpr);
QPixmap ArteFranjaAbajo(qreal dpr);

// The maker's logo, 158 × 58.
inline constexpr int kAnchoLogo = 158;
inline constexpr int kAltoLogo = 58;
QPixmap ArteLogo(qreal dpr);

// The product box of the new-version notice, 102 × 140.
inline constexpr int kAnchoCaja = 102;
inline constexpr int kAltoCaja = 140;
QPixmap ArteCajaProducto(qreal dpr);
