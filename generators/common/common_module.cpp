/*
 * Runs one of the shared generators on its own from a problem code. GenerarProblemaComun decodes
 * the code into the shared generator parameters, clears the statement and solution, reseeds the
 * random stream and picks the type's entry from the table that ModuloComun builds once. Each entry
 * sets or clears MaxApartados before it calls its generator, because the generators read that
 * limit from the same shared parameters. The results are then copied into the caller's strings.
 */
#include "generators/common/common_module.h"

#include "core/texts/common_texts.h"
#include "core/generator_params.h"
#include "core/modules/english_articles.h"
#include "core/modules/problem_code.h"
#include "generators/common/common_generators.h"
#include "platform/random_stream.h"
#include "platform/runtime.h"

namespace {

// A list type passes its item limit as a three-digit string, "008" or "027", as its host type sets
// it.
void Lista(const char* maxApartados, void (*generador)()) {
  Generador().MaxApartados = maxApartados;
  generador();
}

// Cleared so that a limit left by an earlier list type does not carry over into a single problem.
void Problema(void (*generador)()) {
  Generador().MaxApartados.clear();
  generador();
}

}  // namespace

const ModuloGenerador& ModuloComun() {
  static const ModuloGenerador modulo{
      kModuloComun,
      {
          [] { Lista("008", comun::ConversionMasa); },
          [] { Lista("008", comun::ConversionLongitud); },
          [] { Lista("008", comun::ConversionSuperficie); },
          [] { Lista("008", comun::ConversionSuperficieAgraria); },
          [] { Lista("008", comun::ConversionVolumen); },
          [] { Lista("008", comun::ConversionCapacidad); },
          [] { Lista("008", comun::ConversionVolumenCapacidad); },
          [] { Lista("027", [] { comun::ConversionTemperatura(true); }); },
          [] { Lista("027", [] { comun::ConversionTemperatura(false); }); },
          [] { Lista("027", comun::ConversionLongitudAnglosajona); },
          [] { Lista("027", comun::ConversionMasaAnglosajona); },
          [] { Lista("027", comun::ProblemaReaccionesNucleares); },
          [] { Problema(comun::ProblemaDesintegracion); },
          [] { Problema(comun::ProblemaFotoelectrico); },
          [] { Problema(comun::ProblemaEnergiaEnlace); },
          [] { Problema(comun::ProblemaEspectroHidrogeno); },
          [] { Problema(comun::ProblemaCalorimetria); },
      }};
  return modulo;
}

std::string GenerarProblemaComun(const std::string& codigo, std::string& enunciado,
                                 std::string& solucion, bool catalogo) {
  // In catalogue mode both outputs are left untouched and the result is empty.
  if (catalogo) return {};
  ParametrosGenerador& g = Generador();
  DecodificarCodigo(codigo, g);
  g.Enunciado.clear();
  g.Solucion.clear();
  SharedRandom().SeedFromClock();
  // Types count from 1, so type 1 runs Tipos[0], and 0, a negative number or 18 gets the error
  // statement.
  const int32_t tipo = rt::CLng(rt::Val(g.NumTipoProblema));
  const ModuloGenerador& modulo = ModuloComun();
  if (tipo >= 1 && static_cast<size_t>(tipo) <= modulo.Tipos.size()) {
    modulo.Tipos[static_cast<size_t>(tipo) - 1]();
    // As the topic modules' dispatcher does for the same generators.
    ArticulosIngleses(g.Enunciado);
    ArticulosIngleses(g.Solucion);
  } else {
    const TextosComunes& c = Comunes();
    // The module name is written with each of its underscores doubled, followed by the type code
    // as it was given.
    g.Enunciado = "<" + c.TxtError_in_module + " " + rt::Replace(kModuloComun, "_", "__") + ":. " +
                  c.TxtError_no_routine + g.NumTipoProblema + ">&LF";
    g.Solucion = "&LF";
  }
  enunciado = g.Enunciado;
  solucion = g.Solucion;
  return {};
}
