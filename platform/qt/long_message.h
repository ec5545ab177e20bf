#pragma once
// A message too long for a message box on the screen, such as a class
// run's summary with the names of a whole class: its text in a box that
// scrolls, with the icon and the buttons of a message box, so that every
// line can be read however many there are.

#include <QString>

#include "platform/services.h"

class QWidget;

// More lines than a message box shows whole on a small screen.
inline constexpr int kMaxLineasMensaje = 20;
bool EsMensajeLargo(const QString& texto);

// Shows the message modally over `dueno`; the answer is the button chosen
// (Esc and the close box give Cancel, or No, or Ok, as a message box does).
MsgAnswer MostrarMensajeLargo(QWidget* dueno, const QString& titulo, const QString& texto,
                              MsgButtons botones, MsgIcon icono);
