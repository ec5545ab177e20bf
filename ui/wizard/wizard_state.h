#pragma once
// What the wizard leaves for the main window and shares with the options
// window: the accepted flag, the flag that holds back the change handlers
// while a window sets its own controls, and the number of subjects shown.
// The tree rows are the core's (core/modules/topic_tree.h), the header the open
// collection's (core/collection/collection_state.h).

struct EstadoAsistente {
  bool DialogoAceptado = false;  // the wizard ended with Finish
  bool SuprimirEventos = false;
  int NumAsignaturas = 0;  // subjects offered on the subject page, 0 to 33
};

EstadoAsistente& Asistente();
