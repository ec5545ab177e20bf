#pragma once
// The topic modules of the program, registered with the problem dispatch
// and the catalogue. The program and the tools call this once at start-up.

void RegistrarModulosGeneradores();

// The modules of the developer tools (qcdev): the shared science and
// conversion generators under a name of their own, so each runs alone.
// The program does not call it, so the catalogue never shows them.
void RegistrarModulosDesarrollo();
