#pragma once
// A message too long for a message box on the screen, such as a class
// run's summary with the names of a whole class: its text in a box that
// scrolls, with the icon and the buttons of a message box, so that every
// line can be read however many there are.

#include <QFontMetrics>
#include <QString>

#include "platform/services.h"

class QWidget;

// More lines than a message box shows whole on a small screen.
inline constexpr int kMaxLineasMensaje = 20;
bool EsMensajeLargo(const QString& texto);

// Whether a message has lines that start with blanks (the problems listed
// under a paragraph, a class's names): it is shown as rich text in which
// each such line keeps its indent on every line it wraps to.
bool ConSangrias(const QString& texto);
// The message as rich text: a paragraph for each line, a line's leading
// blanks turned into a margin as wide as they are in `medida` (the lines it
// wraps to two blanks further in), the blanks inside it kept.
QString HtmlConSangrias(const QString& texto, const QFontMetrics& medida);

// Shows the message modally over `dueno`; the answer is the button chosen
// (Esc and the close box give Cancel, or No, or Ok, as a message box does).
MsgAnswer MostrarMensajeLargo(QWidget* dueno, const QString& titulo, const QString& texto,
                              MsgButtons botones, MsgIcon icono);
