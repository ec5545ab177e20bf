#pragma once
// Start-up of the program: the process-wide state every later part expects.

// Notation settings at their defaults, then the generator texts of the
// areas MAT, FIS and QUI.
void IniciarAsignaturas();

// Everything start-up does before the main window exists, in order: busy
// pointer, product identifier, program and temporary folders, subject
// settings and texts, application title, the engine's symbol tables.
void IniciarPrograma();
