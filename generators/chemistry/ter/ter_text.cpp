/*
 * Binds the module's chance, form and catalogue helpers to the shared generator block, its variant
 * number and the common helpers.
 */
#include "generators/chemistry/ter/ter_text.h"

#include "core/generator_params.h"
#include "core/texts/language_files.h"
#include "platform/random_stream.h"
#include "platform/runtime.h"

namespace ter {

bool RndMayorQue(double umbral) {
  return static_cast<float>(Rnd()) > static_cast<float>(umbral);
}

int Resto(int n) {
  // With NumVariante 23 and n = 10 this gives 3, so type 2 takes form 4.
  return comun::Resto(Generador().NumVariante, n);
}

bool RamaCatalogo(const char* numSubtema) {
  return comun::RamaCatalogo("3", "790", "T_Termoquimica", numSubtema);
}

}  // namespace ter
