#pragma once
// The generator-module protocol: what a topic module is, the dispatcher that
// every topic module shares (one problem, or the catalogue of its types),
// the English fallback dispatcher, and the registry through which the
// problem dispatch finds the modules.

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
// headers.
std::string GenerarProblema(const ModuloGenerador& modulo, const std::string& codigo,
                            std::string& enunciado, std::string& solucion, bool catalogo);

// The dispatcher of an English fallback module: normal mode only; result "".
std::string GenerarProblemaRespaldo(const ModuloGenerador& modulo, const std::string& codigo,
                                    std::string& enunciado, std::string& solucion);

// A registered module: its dispatcher (normal or catalogue mode) and its
// fallback's.
using DespachadorModulo = std::function<std::string(const std::string& codigo, std::string& enunciado,
                                                    std::string& solucion, bool catalogo)>;
using DespachadorRespaldo =
    std::function<std::string(const std::string& codigo, std::string& enunciado, std::string& solucion)>;
