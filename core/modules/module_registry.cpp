/*
 * Keeps two registries in function-local statics: one entry for each name in kModulosTema, created
 * with empty dispatchers on first use, and a developer list that starts empty. Registration fills
 * a topic entry in place, and Entrada throws for any name outside the ten. When no fallback is
 * given, one is built from a table named "ATEM" plus the name after its first four characters.
 * Lookup searches the topic entries first, skipping unregistered ones, and then the developer
 * list. OlvidarModulosRegistrados restores both registries to their starting state.
 */
#include "core/modules/module_registry.h"

#include <algorithm>
#include <stdexcept>

namespace {

std::vector<ModuloRegistrado> ModulosVacios() {
  std::vector<ModuloRegistrado> modulos;
  // An empty Despachador marks a topic as unregistered; BuscarModuloRegistrado skips such entries.
  for (std::string_view nombre : kModulosTema) modulos.push_back({std::string(nombre), {}, {}});
  return modulos;
}

std::vector<ModuloRegistrado>& Registro() {
  static std::vector<ModuloRegistrado> modulos = ModulosVacios();
  return modulos;
}

std::vector<ModuloRegistrado>& RegistroDesarrollo() {
  static std::vector<ModuloRegistrado> modulos;
  return modulos;
}

ModuloRegistrado& Entrada(std::string_view nombre) {
  for (ModuloRegistrado& m : Registro()) {
    if (m.Nombre == nombre) return m;
  }
  throw std::invalid_argument("not a chemistry topic module: " + std::string(nombre));
}

DespachadorRespaldo Respaldo(ModuloGenerador respaldo) {
  return [respaldo = std::move(respaldo)](const std::string& codigo, std::string& enunciado,
                                          std::string& solucion) {
    return GenerarProblemaRespaldo(respaldo, codigo, enunciado, solucion);
  };
}

}  // namespace

std::string NombreModuloRespaldo(std::string_view nombreModulo) {
  // For example, "ANEU_QUIM_CEP" gives "ATEM_QUIM_CEP"; a name shorter than four characters gives
  // "ATEM" alone.
  return "ATEM" + std::string(nombreModulo.substr(std::min<size_t>(4, nombreModulo.size())));
}

void RegistrarDespachador(std::string_view nombre, DespachadorModulo despachador,
                          DespachadorRespaldo respaldo) {
  ModuloRegistrado& m = Entrada(nombre);
  // The default fallback is a ModuloGenerador with the fallback name and an empty table.
  if (!respaldo) respaldo = Respaldo(ModuloGenerador{NombreModuloRespaldo(nombre), {}});
  m.Despachador = std::move(despachador);
  m.Respaldo = std::move(respaldo);
}

void RegistrarModulo(const ModuloGenerador& modulo) {
  RegistrarModulo(modulo, ModuloGenerador{NombreModuloRespaldo(modulo.Nombre), {}});
}

void RegistrarModulo(const ModuloGenerador& modulo, const ModuloGenerador& respaldo) {
  RegistrarDespachador(
      modulo.Nombre,
      [modulo](const std::string& codigo, std::string& enunciado, std::string& solucion,
               bool catalogo) {
        return GenerarProblema(modulo, codigo, enunciado, solucion, catalogo);
      },
      Respaldo(respaldo));
}

void RegistrarModuloDesarrollo(std::string_view nombre, DespachadorModulo despachador) {
  for (std::string_view tema : kModulosTema) {
    if (tema == nombre)
      throw std::invalid_argument("a topic module's name: " + std::string(nombre));
  }
  std::vector<ModuloRegistrado>& modulos = RegistroDesarrollo();
  // An earlier entry of the same name is removed first, so registering again replaces it. The
  // fallback for these entries writes nothing and returns an empty string.
  std::erase_if(modulos, [nombre](const ModuloRegistrado& m) { return m.Nombre == nombre; });
  modulos.push_back({std::string(nombre), std::move(despachador),
                     [](const std::string&, std::string&, std::string&) { return std::string(); }});
}

const std::vector<ModuloRegistrado>& ModulosTema() {
  return Registro();
}

const ModuloRegistrado* BuscarModuloRegistrado(std::string_view nombre) {
  for (const ModuloRegistrado& m : Registro()) {
    if (m.Nombre == nombre && m.Despachador) return &m;
  }
  for (const ModuloRegistrado& m : RegistroDesarrollo()) {
    if (m.Nombre == nombre) return &m;
  }
  return nullptr;
}

void OlvidarModulosRegistrados() {
  Registro() = ModulosVacios();
  RegistroDesarrollo().clear();
}
