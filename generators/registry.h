#pragma once
// The topic modules of the program, registered with the problem dispatch
// and the catalogue. The program and the tools call this once at start-up.

void RegistrarModulosGeneradores();
