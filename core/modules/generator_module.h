#pragma once
// The generator-module protocol: what a topic module is, the dispatcher that
// every topic module shares (one problem, or the catalogue of its types),
// the English fallback dispatcher, and the dispatcher types under which
// the modules register (core/modules/module_registry.h).

#include <functional>
#include <string>
#include <vector>

// A generator routine: no arguments, no result; it reads the decoded code
// and writes the statement and solution (or, in catalogue mode, the
// catalogue fields) in Generador().
using RutinaGenerador = void (*)();

// A topic module: its name ("ANEU_QUIM_CEP"; the tag is the name and ":")
// and the routines of its types: Tipos[i - 1] runs type i; a null entry is a
// type without routine.
struct ModuloGenerador {
  std::string Nombre;
  std::vector<RutinaGenerador> Tipos;
};

// The module dispatcher all topic modules share. Normal mode: decodes
// `codigo`, reseeds the random stream, runs the type's routine, copies the
// statement and solution out and returns "". Catalogue mode: returns the tag
// followed by one 400-character record per described type, with topic
// headers. A type number without routine (normal mode) gets the statement
// "<", TxtError_in_module, " ", the tag with "_" doubled, ". ",
// TxtError_no_routine, the type's three code characters and ">&LF", and the
// solution "&LF".
std::string GenerarProblema(const ModuloGenerador& modulo, const std::string& codigo,
                            std::string& enunciado, std::string& solucion, bool catalogo);

// The dispatcher of an English fallback module: normal mode only; result "".
// Decodes and reseeds as GenerarProblema does and runs the type's routine;
// a type without routine gets the no-routine statement with the module's
// own tag. It does not touch ModoCatalogo.
std::string GenerarProblemaRespaldo(const ModuloGenerador& modulo, const std::string& codigo,
                                    std::string& enunciado, std::string& solucion);

// A registered module: its dispatcher (normal or catalogue mode) and its
// fallback's.
using DespachadorModulo = std::function<std::string(const std::string& codigo, std::string& enunciado,
                                                    std::string& solucion, bool catalogo)>;
using DespachadorRespaldo =
    std::function<std::string(const std::string& codigo, std::string& enunciado, std::string& solucion)>;
