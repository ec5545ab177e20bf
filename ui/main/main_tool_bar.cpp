// The tool bar as the window runs it: which buttons show and where, the
// captions printed into their pictures, and the command behind each tag.
#include <QAction>
#include <QCursor>
#include <QMenu>
#include <map>

#include "engine/engine_state.h"
#include "platform/qt/qt_text.h"
#include "ui/main/form_main.h"
#include "ui/main/main_state.h"
#include "ui/main/page_area.h"
#include "ui/main/tool_bar.h"
#include "ui/main/tool_button.h"
#include "ui/main/undo_state.h"

namespace {

// The editing group: Undo, Redo, Cut, Copy and Paste.
constexpr int kPrimeroEdicion = 4, kUltimoEdicion = 8;
// The shown buttons stand side by side from here.
constexpr int kIzquierdaBotones = 20;

int ZonasSeleccionadas() {
  const MarcaPagina& marcas = MarcasPagina();
  int seleccionadas = 0;
  for (long k = 0; k < marcas.NumZonas && k < MarcaPagina::kMaxZonas; ++k) {
    if (marcas.ZonaSeleccionada[static_cast<size_t>(k)]) ++seleccionadas;
  }
  return seleccionadas;
}

}  // namespace

void FormMain::ConectarBarra() {
  BarraHerramientas& barra = area_->tbToolbar1();
  for (int i = 0; i < BarraHerramientas::kBotones; ++i) {
    barra.PicToolB(i).al_pulsar = [this, i] { PicToolB_Click(i); };
  }
}

// The editing group shows only with problems to edit, or a change to undo
// or redo, and the option on. A hidden button keeps no slot.
void FormMain::ActualizarBotones() {
  const bool algo = Coleccion().Cabecera.NProb != 0 || Deshacer().HayUndo || Deshacer().HayRedo;
  const bool edicion = algo && VentanaMain().VerBotonesEdicion;
  for (int i = kPrimeroEdicion; i <= kUltimoEdicion; ++i) BotonVisible_[i] = edicion;
  BarraHerramientas& barra = area_->tbToolbar1();
  int x = 0;
  for (int i = 0; i < BarraHerramientas::kBotones; ++i) {
    BotonHerramienta& boton = barra.PicToolB(i);
    if (BotonVisible_[i]) {
      const bool activo = BotonActivo_[i];
      boton.move(x + kIzquierdaBotones, 0);
      boton.Mostrar(activo ? Aspecto::Normal : Aspecto::Inactivo);
      boton.setEnabled(activo);
      boton.setToolTip(ToQString(textos_.TooltipBoton[static_cast<size_t>(i)]));
      x += kAnchoBoton;
    }
    boton.setVisible(BotonVisible_[i]);
  }
}

void FormMain::FijarTextoLabelsPicTool() {
  BarraHerramientas& barra = area_->tbToolbar1();
  for (int i = 0; i < BarraHerramientas::kBotones; ++i) {
    barra.PicToolB(i).FijarCaption(ToQString(textos_.TextoBoton[static_cast<size_t>(i)]));
  }
}

// Commands whose subsystem has not landed run their menu item, which does
// nothing (or stays disabled) until it has a handler.
void FormMain::PicToolB_Click(int indice) {
  const MenusPrincipales& m = menus_;
  const std::map<std::string, std::function<void()>> comandos = {
      {"Nueva", [&] { m.mnu_File_New->trigger(); }},
      {"Regenerar",
       [&] {
         // Exactly one problem selected on the page: that problem alone.
         mnu_Edicion_Click();
         (ZonasSeleccionadas() == 1 ? m.mnu_Edicion_REGEN1 : m.mnu_COLEC_RECREAR)->trigger();
       }},
      {"Abrir", [this] { mnu_File_Open_Click(); }},
      {"Guardar", [this] { mnu_File_Save_Click(); }},
      {"Imprimir", [&] { m.mnu_File_Print->trigger(); }},
      {"Zoom", [&] { m.mnu_setup_zoom->popup(QCursor::pos()); }},
      {"Deshacer", [&] { m.mnu_Edicion_Undo->trigger(); }},
      {"Rehacer", [&] { m.mnu_Edicion_Redo->trigger(); }},
      {"Cortar", [&] { m.mnu_Edicion_Cut->trigger(); }},
      {"Copiar", [&] { m.mnu_Edicion_Copy->trigger(); }},
      {"Pegar", [&] { m.mnu_Edicion_Paste->trigger(); }},
      {"Ayuda", [&] { m.mnu_Help->popup(QCursor::pos()); }},
  };
  const auto comando = comandos.find(area_->tbToolbar1().PicToolB(indice).Tag());
  if (comando != comandos.end()) comando->second();
}
