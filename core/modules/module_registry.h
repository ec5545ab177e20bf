#pragma once
// The registry of the ten chemistry topic modules, in the order in which
// the catalogue is built, each paired with its English fallback module.
// A topic module registers itself once at start-up, in one line of
// generators/registry.cpp; a module that has not registered is unknown to
// the problem dispatch and adds nothing to the catalogue.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/modules/generator_module.h"

// The topic modules in catalogue order.
inline constexpr std::array<std::string_view, 10> kModulosTema = {
    "ANEU_QUIM_CEP", "ANEU_QUIM_DIS", "ANEU_QUIM_EAB", "ANEU_QUIM_EAT", "ANEU_QUIM_EGA",
    "ANEU_QUIM_ETQ", "ANEU_QUIM_FIN", "ANEU_QUIM_FOR", "ANEU_QUIM_RDX", "ANEU_QUIM_TER"};

// The English fallback module of a topic module ("ATEM_QUIM_CEP" for
// "ANEU_QUIM_CEP").
std::string NombreModuloRespaldo(std::string_view nombreModulo);

struct ModuloRegistrado {
  std::string Nombre;             // "ANEU_QUIM_CEP"
  DespachadorModulo Despachador;  // empty until the module registers
  DespachadorRespaldo Respaldo;   // the English module's dispatcher
};

// Registers a topic module whose dispatcher is the shared one over its type
// table. Its English module is `respaldo` (a table named "ATEM_..."), or,
// without one, the English module without routines, which answers every
// type with the no-routine statement. The name must be one of the ten.
void RegistrarModulo(const ModuloGenerador& modulo);
void RegistrarModulo(const ModuloGenerador& modulo, const ModuloGenerador& respaldo);

// Registers any dispatcher under one of the ten names; an empty fallback is
// the English module without routines.
void RegistrarDespachador(std::string_view nombre, DespachadorModulo despachador,
                          DespachadorRespaldo respaldo = {});

// Registers a module for the developer tools only, under a name of its own
// (not one of the ten): the problem dispatch reaches it by that name, the
// catalogue never lists it, and a missing text leaves its output as it is,
// with no English module to take over.
void RegistrarModuloDesarrollo(std::string_view nombre, DespachadorModulo despachador);

// All ten, in catalogue order, registered or not.
const std::vector<ModuloRegistrado>& ModulosTema();

// The registered module of that exact name (a topic module or a developer
// module), or null.
const ModuloRegistrado* BuscarModuloRegistrado(std::string_view nombre);

// Forgets every registration (the tests register their own modules).
void OlvidarModulosRegistrados();
