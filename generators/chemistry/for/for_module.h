#pragma once
// Organic chemistry. ANEU_QUIM_FOR describes thirteen types: ten organic
// nomenclature lists (topic 880) that it leaves to its English module
// ATEM_QUIM_FOR, and three organic-chemistry exercises of its own (topic
// 870: isomerism, organic reactions, hybridisation of carbon).

#include <string>
#include <vector>

#include "core/modules/generator_module.h"
#include "core/problem_subjects.h"

namespace organica {

// The English module's generators of nomenclature types 1 to 10, in type
// order; a null entry is a type not built yet, which answers with the
// no-routine statement.
std::vector<RutinaGenerador> GeneradoresNomenclatura();

// Types 11 to 13 of the topic module. Each describes its type in catalogue
// mode; a generator not built yet writes no statement in generation mode.
void ProblemaIsomeria();

// The isomerism exercise of type 11 in generation mode: variant
// (NumVariante mod 17) + 1.
void IsomeriaOrganica();

// The reaction exercise of type 12 in generation mode: items a, b, ... use
// templates (NumVariante + i) mod 39 + 1.
void ReaccionesOrganicas();

// A two-part name (an anion part A and a cation part C) from a template
// with "%A%", "%deA%", "%C%" and "%deC%".
std::string AplicarPlantillaNombre(const std::string& a, const std::string& c,
                                   const std::string& plantilla);
void ProblemaReacciones();
void ProblemaHibridacion();

// The hybridisation exercise of type 13 in generation mode.
void HibridacionCarbono();

// Whether a hybridisation structure (its slots "ZZ", "WW", "YY" not yet
// filled, its carbons labelled) filled with z, w and y makes a compound
// that keeps: no OH, NH_2 or SH on a carbon of a multiple bond, no C=S
// but in a thioamide or a dithioacid.
bool SustituyentesAislables(const std::string& estructura, const std::string& z,
                            const std::string& w, const std::string& y);
// The same by the rows the type draws its substituents from (z from 0 to
// 10, w from 0 to 11, y 0 for oxygen and 1 for sulfur), as the type asks
// it: kept by the structure's text once worked out.
bool SustituyentesAislablesGuardado(const std::string& estructura, int z, int w, int y);

// A whole number from desde to hasta as the shared random stream draws it
// (the two ends half as often as the others).
int SorteoEntero(int desde, int hasta);

// An organic compound as what a problem gives or asks of, by its name: the
// first of the names a sheet gives it ("butanoic acid" of "butanoic /
// butyric acid", "ethyne" of "ethyne or acetylene", "ethene" of "ethene
// (ethylene)"), in lower case, a markup hyphen read as a hyphen. A list that draws it, a reaction
// that makes it and a quiz that names it speak of one compound.
ClaveEntidad CompuestoOrganico(std::string_view nombre);

// What is given or asked of an organic compound: its name, its structure.
inline constexpr std::string_view kNombre = "name";
inline constexpr std::string_view kEstructura = "structure";

// Every occurrence of `de` in `t` replaced by `por`, scanning onwards.
void ReemplazarTodo(std::string& t, const std::string& de, const std::string& por);

}  // namespace organica

const ModuloGenerador& ModuloFOR();
const ModuloGenerador& ModuloRespaldoFOR();
