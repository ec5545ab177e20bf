#include "ui/main/commands_to_come.h"

#include <QAction>
#include <QMenu>
#include <algorithm>

#include "ui/main/main_menus.h"

namespace {

struct MandoPorVenir {
  QAction* (*item)(MenusPrincipales&);
  const char* boton;  // the tool-bar button that runs it, or nullptr
};

// One line per command still to come; remove the line when it lands.
constexpr MandoPorVenir kMandosPorVenir[] = {
    // The clipboard; Cut copies first, so it waits for Copy.
    {[](MenusPrincipales& m) { return m.mnu_Edicion_Cut; }, "Cortar"},
    {[](MenusPrincipales& m) { return m.cmnu_Edicion_Cut; }, nullptr},
    {[](MenusPrincipales& m) { return m.mnu_Edicion_Copy; }, "Copiar"},
    {[](MenusPrincipales& m) { return m.cmnu_Edicion_Copy; }, nullptr},
    {[](MenusPrincipales& m) { return m.mnu_Edicion_Paste; }, "Pegar"},
    {[](MenusPrincipales& m) { return m.cmnu_Edicion_Paste; }, nullptr},
    // Answer placement.
    {[](MenusPrincipales& m) { return m.mnu_COLEC_SinSol; }, nullptr},
    {[](MenusPrincipales& m) { return m.mnu_COLEC_SolDespPro; }, nullptr},
    {[](MenusPrincipales& m) { return m.mnu_COLEC_SolJuntasFinal; }, nullptr},
    {[](MenusPrincipales& m) { return m.mnu_COLEC_SolPagAparte; }, nullptr},
    // The educational-system menu.
    {[](MenusPrincipales& m) { return m.mnu_setup_SYSEDU->menuAction(); }, nullptr},
    // The manual and the web pages.
    {[](MenusPrincipales& m) { return m.mnu_Help_Manual; }, nullptr},
    {[](MenusPrincipales& m) { return m.mnu_Help_WEB; }, nullptr},
    {[](MenusPrincipales& m) { return m.mnu_Help_Contact; }, nullptr},
};

}  // namespace

void SujetarMandosPorVenir(MenusPrincipales& m) {
  for (const MandoPorVenir& mando : kMandosPorVenir) {
    QAction* item = mando.item(m);
    item->setEnabled(false);
    // Whatever enables it later (a collection opened, the clipboard, the
    // context menu copying the Edit menu) is undone at once.
    QObject::connect(item, &QAction::changed, item, [item] {
      if (item->isEnabled()) item->setEnabled(false);
    });
  }
}

bool BotonPorVenir(std::string_view tag) {
  return std::any_of(std::begin(kMandosPorVenir), std::end(kMandosPorVenir),
                     [&](const MandoPorVenir& mando) { return mando.boton && mando.boton == tag; });
}
