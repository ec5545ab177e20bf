// What the print commands (ui/printing) do to the main window.
#include <QAction>
#include <QMenu>

#include "platform/qt/qt_text.h"
#include "ui/main/form_main.h"
#include "ui/main/main_state.h"
#include "ui/main/page_area.h"
#include "ui/main/page_box.h"
#include "ui/main/tool_bar.h"
#include "ui/main/tool_button.h"

namespace {
// Index of the Print button, used both for the stored tooltip text and for the button itself.
constexpr int kBotonImprimir = 9;
}

void FormMain::SuprimirVentanaInicio() {
  VentanaMain().SaltarVentanaInicio = true;
  Timer6_.stop();
}

void FormMain::TooltipImprimir(const std::string& texto) {
  // Stored as well as shown, because ActualizarBotones resets each visible button's tooltip from
  // textos_.
  textos_.TooltipBoton[kBotonImprimir] = texto;
  area_->tbToolbar1().PicToolB(kBotonImprimir).setToolTip(ToQString(texto));
}

void FormMain::HabilitarMandosImpresion(bool habilitados) {
  area_->tbToolbar1().setEnabled(habilitados);
  // The Setup menu is not in this list, so it keeps its state.
  for (QMenu* menu : {menus_.mnu_File, menus_.mnu_Edicion, menus_.mnu_COLEC, menus_.mnu_Help})
    menu->menuAction()->setEnabled(habilitados);
  area_->ImgLPage().setEnabled(habilitados);
  area_->ImgRPage().setEnabled(habilitados);
}
