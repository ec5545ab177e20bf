#include "core/program/problem_regen.h"

#include "core/collection/collection_creation.h"
#include "core/collection/collection_window.h"
#include "core/modules/module_dispatch.h"
#include "core/pages/page_composition.h"
#include "core/program/collection_io.h"
#include "core/modules/problem_code.h"
#include "core/program_state.h"
#include "platform/services.h"

namespace {
constexpr int32_t kBlanco = 0xFFFFFF;
}

void RegenerarProblema(TProblema& problema, int numProblema, bool recomponer) {
  SetBusyPointer(true);
  VentanaColeccion& ventana = Ventana();
  ventana.ColorSombra(kBlanco);
  ventana.MostrarVistaPagina(false);
  ventana.HabilitarMandos(false);
  const std::string codigo =
      CodigoProblema(problema.NumTipo, problema.Aux, problema.NumVariante, problema.NumApartados,
                     problema.OpcionA, problema.OpcionB);
  // The subjects go with the texts, for the sheet this problem is compared with.
  AsuntosProblema asuntos;
  EjecutarModulo(problema.Modulo, codigo, problema.Enunciado, problema.Solucion, asuntos);
  AnotarAsuntos(problema, asuntos);
  if (recomponer) RecomponerTrasRegenerar(numProblema);
}

void RecomponerTrasRegenerar(int numProblema) {
  ComponerBloques(numProblema);
  EstadoColeccion& col = Coleccion();
  // The collection is no longer the file it was read from: another running
  // copy may open that file without being told this one holds it.
  col.ArchivoColeccion.clear();
  SoltarArchivoAbierto();
  Ventana().PonerTitulo(Programa().TituloApp);
  col.HayCambios = true;
  SetBusyPointer(false);
}
