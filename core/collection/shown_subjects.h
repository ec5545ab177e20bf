#pragma once
// The subjects of a problem read from a file, from what its texts show.
//
// A collection file keeps a problem's code and its texts, not the subjects
// its generator declared, and its code fixes only the type and form: the
// substances and numbers were drawn from the random stream. So a scratch
// problem of the same code is generated with its recipes noted (Recetario,
// core/problem_subjects.h), and each of its subjects is made again from
// the texts the file shows in the place where the scratch problem shows
// the ones it was made from: the salt named where the scratch problem
// names its salt, the equation written where it writes its equation, the
// temperature printed where it prints its temperature. The place is found
// by what stands around it, which is the wording of the type and form, the
// same in both (numbers are compared by their shape, not their digits).
// The scratch problem takes, of each text worded more than one way, the
// wording the stored problem shows (Recetario::SeguirRedaccion), so that
// its pieces stand among the same words.
//
// A key made from a text the scratch problem does not print (a fixed
// entity, "hydrogen atom") is taken as it stands.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/problem_subjects.h"

// Two texts of a problem: what it states and what it answers.
struct TextosProblema {
  std::string_view enunciado;
  std::string_view solucion;
};

// The subjects of the problem whose texts are `mostrados`, from those a
// scratch problem of its code declared (`borrador`), the recipes noted
// while it was generated, and its texts.
// How sure the reading is: of the printed texts and numbers the scratch
// problem's subjects were made from, how many were found again, and how
// many characters around each agreed (the fewest and the sum).
struct CalidadLectura {
  int hallados = 0;
  int perdidos = 0;
  int acuerdoMinimo = 0;
  int acuerdoTotal = 0;
  // Of every place the scratch problem prints them, how many characters
  // around agreed, in sum, and how many places.
  int lugares = 0;
  int acuerdoLugares = 0;
};
// `lecturasHechas`, where given, takes what each reading of a printed text
// (DeclararLeyendo) read in the shown problem.
//
// `nombres`, where given, takes for each subject and entity read what the
// shown problem prints for it, as a line of text shows it ("Mg(OH)2",
// "N2 + H2 -> NH3"): what a message to the teacher names it by. A subject
// made from no printed text has none.
using NombresDeAsuntos = std::unordered_map<uint64_t, std::string>;
AsuntosProblema AsuntosMostrados(const AsuntosProblema& borrador, const Recetario& recetas,
                                 const TextosProblema& textosBorrador,
                                 const TextosProblema& mostrados, CalidadLectura* lectura = nullptr,
                                 std::vector<LecturaDeTexto>* lecturasHechas = nullptr,
                                 NombresDeAsuntos* nombres = nullptr);

// How alike two problems read with their numbers left out, from 0 to 1:
// near 1 for two problems of one type and form, whatever they drew.
double ParecidoDeRedaccion(const TextosProblema& a, const TextosProblema& b);

// How much of the wording of a scratch problem (the language texts noted
// in `recetas`, any of their alternatives, their placeholders left out)
// the shown problem holds, from 0 to 1: 1 where it is of the same form.
// Short texts without placeholders (the names of substances) are left out.
double RedaccionHallada(const Recetario& recetas, const TextosProblema& mostrados);

// Scratch problem `intento` (from 0) of the stored problem's type: its
// texts and subjects. The first is of the stored problem's own code; the
// others of codes whose variant is moved on by `intento`, which take the
// type's other forms in turn where the variant chooses the form (a
// stored problem may have drawn its form at random).
using GenerarBorrador = std::function<void(int intento, std::string& enunciado,
                                           std::string& solucion, AsuntosProblema& asuntos)>;

// How many scratch problems are made at most for one problem read from a
// file: a type whose form is drawn as well as its data may need a few to
// meet the stored problem's form.
inline constexpr int kBorradoresPorProblema = 6;

// The subjects of the problem whose texts are `mostrados`: those of the
// scratch problem that is of its form, or else reads most like it, moved
// onto what `mostrados` shows; `nombres` (where given) as AsuntosMostrados
// gives them.
AsuntosProblema AsuntosDeLoMostrado(const TextosProblema& mostrados, const GenerarBorrador& generar,
                                    NombresDeAsuntos* nombres = nullptr);

// Where in `destino` stands what stands at [inicio, fin) of `origen`, two
// texts of one wording with other substances and numbers in them: the
// place whose surroundings agree best with those of [inicio, fin), and how
// many characters of them agree. None when nothing around it agrees.
struct TramoHallado {
  size_t inicio = 0;
  size_t fin = 0;
  int acuerdo = 0;
};
std::optional<TramoHallado> TramoCorrespondiente(std::string_view origen, size_t inicio, size_t fin,
                                                 std::string_view destino);
