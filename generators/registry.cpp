// One line per topic module, in any order (the catalogue keeps its own
// order). A module hands over its type table, and the English module's
// when that one has generators of its own:
//   RegistrarModulo(ModuloCEP());
//   RegistrarModulo(ModuloFIN(), ModuloRespaldoFIN());
#include "generators/registry.h"

#include "core/module_registry.h"

void RegistrarModulosGeneradores() {
}
