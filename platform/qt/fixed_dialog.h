#pragma once
// The border of a dialog of one size: a title bar with a close box, no
// minimise or maximise button, and no resizing. The window manager is told
// so in as many words (the customised flags become the window's Motif hints,
// the fixed size its size hints), as a desktop that would otherwise give a
// dialog the buttons of a main window needs.

class QWidget;

// Gives `dialogo` that border at `ancho` by `alto` pixels.
void BordeDialogoFijo(QWidget& dialogo, int ancho, int alto);
