#pragma once
// The border of a dialog of one size: a title bar with a close box, no
// minimise or maximise button, and no resizing. Every fixed dialog takes it
// from here, so they all tell the window manager the same: the customised
// flags become the window's Motif hints, the fixed size its size hints.

class QWidget;

// Gives `dialogo` that border at `ancho` by `alto` pixels.
void BordeDialogoFijo(QWidget& dialogo, int ancho, int alto);
