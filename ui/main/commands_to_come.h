#pragma once
// Commands whose window or routine is not part of the program yet. They
// stay disabled, whatever the window's state would enable, so that no
// menu item or tool-bar button looks broken by doing nothing. The table in
// commands_to_come.cpp lists them; a command leaves it when it lands.

#include <string_view>

struct MenusPrincipales;

// Disables the listed menu items and keeps them disabled from now on.
void SujetarMandosPorVenir(MenusPrincipales& m);

// Whether a tool-bar button (by its tag) runs a command that is not there
// yet.
bool BotonPorVenir(std::string_view tag);
