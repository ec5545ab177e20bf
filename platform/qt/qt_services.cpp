/*
 * Shows the program's messages through Qt. Show takes Windows-1252 text and ShowUtf8 takes UTF-8;
 * both become a QString and go to Mostrar, which picks the title, swaps a busy pointer for the
 * arrow while the message is up, and sends a long text to the scrolling message and any other to
 * MostrarCaja's QMessageBox. InstallQtServices puts the sink, an event-loop yield and the
 * busy-pointer switch into the shared Platform() services, so callers elsewhere reach Qt only
 * through them.
 */
#include "platform/qt/qt_services.h"

#include <QApplication>
#include <QCursor>
#include <QMessageBox>

#include "platform/qt/long_message.h"
#include "platform/qt/qt_text.h"

namespace {

// Maps the platform's icon and button choices onto a modal QMessageBox owned by the active window.
// Text with indents (ConSangrias) is sent as rich text built by HtmlConSangrias with the box's own
// font metrics, so the indents are measured in the font the box draws with.
MsgAnswer MostrarCaja(const QString& text, MsgButtons buttons, MsgIcon icon, const QString& title) {
  QMessageBox box(QApplication::activeWindow());
  box.setWindowTitle(title);
  if (ConSangrias(text)) {
    box.setTextFormat(Qt::RichText);
    box.setText(HtmlConSangrias(text, box.fontMetrics()));
  } else {
    box.setText(text);
  }
  switch (icon) {
    case MsgIcon::Information:
      box.setIcon(QMessageBox::Information);
      break;
    case MsgIcon::Exclamation:
      box.setIcon(QMessageBox::Warning);
      break;
    case MsgIcon::Critical:
      box.setIcon(QMessageBox::Critical);
      break;
    case MsgIcon::Question:
      box.setIcon(QMessageBox::Question);
      break;
    case MsgIcon::None:
      break;
  }
  switch (buttons) {
    case MsgButtons::Ok:
      box.setStandardButtons(QMessageBox::Ok);
      break;
    case MsgButtons::OkCancel:
      box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
      break;
    case MsgButtons::YesNo:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
      break;
    case MsgButtons::YesNoCancel:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
      break;
    case MsgButtons::YesNoDefaultNo:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
      box.setDefaultButton(QMessageBox::No);
      break;
    case MsgButtons::YesNoCancelDefaultCancel:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
      box.setDefaultButton(QMessageBox::Cancel);
      break;
  }
  // Yes, No and Cancel map across; Ok, and any other result exec gives, come back as Ok.
  switch (box.exec()) {
    case QMessageBox::Yes:
      return MsgAnswer::Yes;
    case QMessageBox::No:
      return MsgAnswer::No;
    case QMessageBox::Cancel:
      return MsgAnswer::Cancel;
    default:
      return MsgAnswer::Ok;
  }
}

}  // namespace

MsgAnswer QtMessages::Show(const std::string& text, MsgButtons buttons, MsgIcon icon,
                           const std::string& title) {
  return Mostrar(ToQString(text), buttons, icon, title);
}

MsgAnswer QtMessages::ShowUtf8(const std::string& utf8, MsgButtons buttons, MsgIcon icon,
                               const std::string& title) {
  return Mostrar(QString::fromUtf8(utf8), buttons, icon, title);
}

MsgAnswer QtMessages::Mostrar(const QString& texto, MsgButtons buttons, MsgIcon icon,
                              const std::string& title) {
  // An empty title falls back to default_title_. The title always goes through ToQString, so it is
  // Windows-1252 text even when the message itself came through ShowUtf8.
  const QString titulo = ToQString(title.empty() ? default_title_ : title);
  // The pointer may be busy while a long operation reports a problem.
  const bool busy = QApplication::overrideCursor() != nullptr;
  // The arrow is pushed only when an override cursor is set, so that a message shown during a long
  // operation can be clicked with a normal pointer.
  if (busy) QApplication::setOverrideCursor(Qt::ArrowCursor);
  // A message longer than a box can show on the screen scrolls.
  const MsgAnswer answer = EsMensajeLargo(texto) ? MostrarMensajeLargo(QApplication::activeWindow(),
                                                                       titulo, texto, buttons, icon)
                                                 : MostrarCaja(texto, buttons, icon, titulo);
  // Pops only the arrow pushed above, so the caller's busy pointer comes back after the answer.
  if (busy) QApplication::restoreOverrideCursor();
  return answer;
}

void InstallQtServices(QtMessages* messages) {
  PlatformServices& p = Platform();
  p.messages = messages;
  // Handles the pending events once and returns without waiting for more.
  p.yield_to_events = [] { QCoreApplication::processEvents(); };
  p.set_busy_pointer = [](bool busy) {
    // One override level at most: the program sets and clears the busy
    // pointer from many places, not in nested pairs.
    while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
    // After set_busy_pointer(true) exactly one override, the wait cursor, is in force; after false
    // there is none.
    if (busy) QApplication::setOverrideCursor(Qt::WaitCursor);
  };
}
