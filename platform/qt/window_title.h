#pragma once
// A window whose title the window manager would cut ("Tembro... mistry")
// is made wide enough to show it whole.

class QString;
class QWidget;

// The width in pixels a window needs so that its title bar shows `titulo`
// whole: the title in the title bar's font (bold, at least 11 points, as
// window managers draw it), with room for the icon and the buttons.
int AnchoParaTitulo(const QString& titulo);

// Gives `ventana` the title `titulo` and makes its minimum width at least
// AnchoParaTitulo(titulo); it grows now if it is narrower.
void PonerTituloEntero(QWidget& ventana, const QString& titulo);
