/*
 * Gives a dialog fixed window flags (title, system menu, close box, no resize) and pins its size.
 */
#include "platform/qt/fixed_dialog.h"

#include <QWidget>

void BordeDialogoFijo(QWidget& dialogo, int ancho, int alto) {
  dialogo.setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                         Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowCloseButtonHint);
  dialogo.setFixedSize(ancho, alto);
}
