#include "core/program/startup.h"

#include "core/texts/language_files.h"
#include "core/program_state.h"
#include "engine/engine_state.h"
#include "engine/notation.h"
#include "engine/symbols.h"
#include "platform/folders.h"
#include "platform/services.h"

void IniciarAsignaturas() {
  Notacion() = AjustesNotacion{};
  LoadIdiomaMGE("MAT");
  LoadIdiomaMGE("FIS");
  LoadIdiomaMGE("QUI");
}

void IniciarPrograma() {
  SetBusyPointer(true);
  EstadoPrograma& p = Programa();
  p.ReferenciaInicio = kReferenciaProducto;
  if (p.CarpetaPrograma.empty()) p.CarpetaPrograma = folders::ExecutableFolder();
  // The picture cache and the other temporary files live in a folder of the
  // user's own, not in the shared system temporary folder; a folder set
  // beforehand (a tool's own for its run) is kept.
  if (p.CarpetaTemp.empty()) p.CarpetaTemp = folders::PrivateTempFolder();
  // The picture construct's folders: the program's pictures, then those
  // taken out of opened collections.
  HTFC_Estado& engine = EstadoHTFC();
  engine.CarpetaImagenes = p.CarpetaPrograma / "img";
  engine.CarpetaCacheImagenes = p.CarpetaTemp.empty() ? folders::Path() : p.CarpetaTemp / "tbtemp";
  IniciarAsignaturas();
  p.TituloApp = kTituloApp;
  HTFC_IniciarSimbolos();
}
