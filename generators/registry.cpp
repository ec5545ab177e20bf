// The one place where the topic modules join the program. A module hands
// over its type table, and the English module's when that one has
// generators of its own; the catalogue keeps its own order of the modules,
// whatever the order of the lines here.
#include "generators/registry.h"

#include "core/modules/module_registry.h"
#include "generators/chemistry/cep/cep_module.h"
#include "generators/chemistry/dis/dis_module.h"
#include "generators/chemistry/eab/eab_module.h"
#include "generators/chemistry/eat/eat_module.h"
#include "generators/chemistry/ega/ega_module.h"
#include "generators/chemistry/etq/etq_module.h"
#include "generators/chemistry/fin/fin_module.h"
#include "generators/chemistry/for/for_module.h"
#include "generators/chemistry/rdx/rdx_module.h"
#include "generators/chemistry/ter/ter_module.h"
#include "generators/common/common_module.h"

void RegistrarModulosGeneradores() {
  // One line per topic module, for example:
  //   RegistrarModulo(ModuloCEP());
  //   RegistrarModulo(ModuloFIN(), ModuloRespaldoFIN());
  RegistrarModulo(ModuloCEP());
  RegistrarModulo(ModuloDIS());
  RegistrarModulo(ModuloEAT());
  RegistrarModulo(ModuloEGA());
  RegistrarModulo(ModuloFIN(), ModuloRespaldoFIN());
  RegistrarModulo(ModuloFOR(), ModuloRespaldoFOR());
  RegistrarModulo(ModuloRDX());
  RegistrarModulo(ModuloTER());
  RegistrarModulo(ModuloEAB());
  RegistrarModulo(ModuloETQ());
}

void RegistrarModulosDesarrollo() {
  RegistrarModuloDesarrollo(kModuloComun, GenerarProblemaComun);
}
