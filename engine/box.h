#pragma once
// The box every piece of a line is measured into (twips). The nominal top
// of a box is the y it is drawn from; it reaches Ascenso above that and Alto
// below it; its axis, where fraction bars and the operators "+", "–", "="
// sit, lies Base below the nominal top. Whoever draws a box moves right by
// X0 first and advances by X0 + Ancho in all.

#include <string>

struct HTFC_Caja {
  double X0 = 0;              // leading offset
  double Ancho = 0;           // width after the leading offset
  double Ascenso = 0;         // reach above the nominal top
  double Base = 0;            // nominal top down to the axis
  double Alto = 0;            // reach below the nominal top
  std::string Texto;          // the text the box was made from
  double PosX = 0, PosY = 0;  // CurrentX, CurrentY when its drawing began
};

// Plain text axis: 0.574 of the text height TH below the text top (the
// height at which "+" and "=" sit in the serif fonts).
inline constexpr double kEjeTexto = 0.574;
