/*
 * Turns a module name and a problem code into a statement and a solution. The name is mapped to
 * its current form and looked up in the registry, and its dispatcher is run inside Generar, which
 * catches every exception and turns it into a Fallo. Generar also empties the shared subject lists
 * of Generador() before each run, and calls the English fallback when the statement is empty or
 * TextosOK is false. On an unknown module or a failure, both outputs become error markup and the
 * subjects are emptied. The five-argument overload then copies the subjects to the caller.
 */
#include "core/modules/module_dispatch.h"

#include <exception>
#include <new>
#include <optional>
#include <stdexcept>

#include "core/generator_params.h"
#include "core/modules/module_registry.h"
#include "platform/runtime.h"

namespace {

// Each underscore is doubled ("ANEU_QUIM" becomes "ANEU__QUIM") before the name is placed in the
// error statement's markup.
std::string Subrayados(const std::string& s) {
  return rt::Replace(s, "_", "__");
}

// A failure during a generation, as the error statement shows it.
struct Fallo {
  int numero;
  std::string descripcion;
};

void ModuloDesconocido(const std::string& modulo, const std::string& m, std::string& enunciado,
                       std::string& solucion) {
  enunciado = "<ERROR: Cannot re-create the problem.>&LFRequested module=" + Subrayados(modulo) +
              " alias " + Subrayados(m) + "&LF";
  solucion = "<ERROR>&LF";
}

void ErrorEnGeneracion(const Fallo& fallo, const std::string& modulo, const std::string& m,
                       const std::string& codigo, std::string& enunciado, std::string& solucion) {
  enunciado = "<ERROR>  Number= " + rt::NumText(fallo.numero) +
              "&LFError description= " + fallo.descripcion + " &LFCommand= " + codigo +
              "&LFModule=" + Subrayados(modulo) + " alias " + Subrayados(m) + "&LF";
  solucion = "<ERROR>&LF";
}

// Runs the module and, when its answer is unusable, its English fallback.
// Returns the failure that stopped it, if any.
std::optional<Fallo> Generar(const ModuloRegistrado& registrado, const std::string& codigo,
                             std::string& enunciado, std::string& solucion) {
  // Each run declares its subjects afresh: the English module's, when it
  // takes over, are those of the problem it writes.
  AsuntosProblema& asuntos = Generador().Asuntos;
  try {
    // Emptying the lists first means the subjects left by the previous problem never carry over
    // into this one.
    asuntos.Vaciar();
    // The false is passed through as the catalogo argument that the registry's dispatchers forward
    // to GenerarProblema.
    registrado.Despachador(codigo, enunciado, solucion, false);
    if (enunciado.empty() || !Generador().TextosOK) {
      // The lists are emptied a second time so that only the fallback's subjects remain, not a mix
      // of both runs.
      asuntos.Vaciar();
      registrado.Respaldo(codigo, enunciado, solucion);
    }
    return std::nullopt;
  } catch (const rt::RuntimeError& e) {
    return Fallo{e.number(), e.what()};
  } catch (const std::bad_alloc&) {
    return Fallo{rt::kOutOfMemory, "Out of memory"};
  } catch (const std::out_of_range& e) {
    return Fallo{rt::kSubscriptOutOfRange, e.what()};
  } catch (const std::exception& e) {
    return Fallo{rt::kInvalidCall, e.what()};
  } catch (...) {
    return Fallo{rt::kInvalidCall, "Unexpected failure"};
  }
}

}  // namespace

std::string NombreModuloActual(const std::string& modulo) {
  // The name is upper-cased before the replacements, so "amgp_chem_ter" becomes "AMGP_CHEM_TER"
  // and then "ANEU_QUIM_TER".
  std::string m = rt::UCase(modulo);
  m = rt::Replace(m, "AMGP_MATE", "ANEU_MATE");
  m = rt::Replace(m, "AMGP_MATH", "ANEU_MATE");
  m = rt::Replace(m, "AMGP_FISI", "ANEU_FISI");
  m = rt::Replace(m, "AMGP_PHYS", "ANEU_FISI");
  m = rt::Replace(m, "AMGP_QUIM", "ANEU_QUIM");
  m = rt::Replace(m, "AMGP_CHEM", "ANEU_QUIM");
  return m;
}

void EjecutarModulo(const std::string& modulo, const std::string& codigo, std::string& enunciado,
                    std::string& solucion) {
  // This is reset before every run, so a false value left by an earlier problem cannot call in the
  // fallback.
  Generador().TextosOK = true;
  const std::string m = NombreModuloActual(modulo);
  const ModuloRegistrado* registrado = BuscarModuloRegistrado(m);
  if (!registrado) {
    ModuloDesconocido(modulo, m, enunciado, solucion);
    Generador().Asuntos.Vaciar();
    return;
  }
  // Any partial text the module wrote before failing is overwritten by the error statement.
  if (const std::optional<Fallo> fallo = Generar(*registrado, codigo, enunciado, solucion)) {
    ErrorEnGeneracion(*fallo, modulo, m, codigo, enunciado, solucion);
    Generador().Asuntos.Vaciar();
  }
}

void EjecutarModulo(const std::string& modulo, const std::string& codigo, std::string& enunciado,
                    std::string& solucion, AsuntosProblema& asuntos) {
  EjecutarModulo(modulo, codigo, enunciado, solucion);
  // At this point the lists hold the last generator's subjects, or nothing after an error
  // statement.
  const AsuntosProblema& declarados = Generador().Asuntos;
  // Copied into the caller's lists, which keep their room from one problem
  // to the next.
  asuntos.Pedidos.assign(declarados.Pedidos.begin(), declarados.Pedidos.end());
  asuntos.Dados.assign(declarados.Dados.begin(), declarados.Dados.end());
  asuntos.Tratados.assign(declarados.Tratados.begin(), declarados.Tratados.end());
  asuntos.Variados.assign(declarados.Variados.begin(), declarados.Variados.end());
}
