#pragma once
// Making a collection's problems: the wizard's topic tree turned into
// problem records with fresh seeds, the records shuffled, every problem
// generated from its code, and the seeds moved on for a regeneration of the
// whole collection. Random values come from the program's one stream.

#include <cstdint>
#include <functional>
#include <limits>
#include <set>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "core/collection/collection_state.h"
#include "core/collection/sheet_repeats.h"
#include "core/modules/topic_tree.h"

// Where the random fractions come from: the program's stream unless a
// caller gives its own.
using FuenteAzar = std::function<double()>;

// Seeds of a fresh problem: NumVariante 0 to 8999, Aux 0 to 899.
inline constexpr int kSemillasVariante = 9000;
inline constexpr int kSemillasAux = 900;

// One record per problem of every chosen row of the tree, in tree order.
// The first problem of a row draws its seeds (Aux first, then NumVariante);
// each further one of the row takes the previous one's seeds plus one. A
// row that is not chosen, or whose amount is 0 or less, yields nothing and
// is left unchosen with amount 0. No more than kMaxProblemas records are
// made: the rows after the 500th problem yield nothing. Sets
// `cabecera.NProb` and returns it; the texts are not touched.
int32_t Arbol_to_Var(EstadoArbol& arbol, TCabecera& cabecera, std::span<TProblema> problemas,
                     const FuenteAzar& azar = {});

// N + 1 exchanges of the code fields (module, type, seeds, counts) between
// two records drawn at random; the texts stay where they are, since the
// generation that follows writes them anew.
void Barajar(std::span<TProblema> problemas, const FuenteAzar& azar = {});

// A problem that repeats an item, a reaction or the data of another problem
// of its sheet is drawn again with new seeds, at most this many times.
inline constexpr int kRedibujosPorProblema = 24;
// Once this many problems of one type have used up their redraws on a
// sheet, the type has nothing new left to give there: its further problems
// get one redraw only, so that a sheet that asks more of a type than the
// type holds is not made many times over.
inline constexpr int kAgotadosPorTipo = 2;
// Draws more for a choice the sheet holds fewer times.
inline constexpr int kRedibujosPorVariedad = 6;

// How the redraws of one collection went.
struct CuentaRedibujos {
  int32_t problemas = 0;    // problems made
  int32_t redibujados = 0;  // of them, drawn again at least once
  int32_t agotados = 0;     // of them, still repeating the sheet after their last redraw
  int32_t generaciones = 0; // problems generated, redraws included
  int32_t repasadas = 0;    // of those, the ones the last pass drew (ReducirRepeticiones)
  std::vector<int32_t> conRepeticion;  // where those are (0 the first problem)
};

// The catalogue's word on which types are lettered list exercises, whose
// items are what they ask; read once (the catalogue is built first when it
// is not yet).
class TiposDeLista {
 public:
  TiposDeLista();
  bool Es(const std::string& modulo, int tipo) const;

 private:
  std::set<std::pair<std::string, int>> listas_;
};

// One problem generated from its record: by default through the
// dispatcher, which notes the subjects its generator declared (below).
using GeneradorProblema = std::function<void(TProblema&)>;
void GenerarDesdeCodigo(TProblema& problema);

// The subjects of the problems generated in this run, noted by their
// module and texts (the collection file does not hold them), so that a
// problem on the sheet is known by what it asks and gives as long as its
// texts are the ones generated. A bounded store: past its size it starts
// afresh, and what it forgot is worked out again as for a problem read
// from a file.
void AnotarAsuntos(const TProblema& problema, const AsuntosProblema& asuntos);
// Forgets every subject noted (the tests start afresh).
void OlvidarAsuntosAnotados();
// Those noted for the problem as it stands; null when none were.
const AsuntosProblema* AsuntosAnotados(const TProblema& problema);
// Those of the problem as it stands: the ones noted, or, for a problem
// read from a file, those read off what its texts show (a scratch problem
// of its code, each of its subjects made again from what the texts print
// in its place: core/collection/shown_subjects.h), noted under the
// problem's texts so that this is done once.
AsuntosProblema AsuntosDe(const TProblema& problema);

// The hashes of a problem of a sheet: those of its texts, and its
// subjects. `generarSiFalta`: a problem whose subjects were not noted has
// them worked out from its code (AsuntosDe); without it, the texts alone.
HuellaProblema HuellaCompleta(const TProblema& problema, bool esLista, bool generarSiFalta);

// Generates the problem; while it repeats the sheet, new seeds (as
// SemillasNuevas draws them) and again, at most `redibujos` times. The try
// that repeats the least is kept, the first of them on a tie, and goes on
// the sheet. True when even that one repeats the sheet. The generator sees
// the sheet while it draws (HojaActual), that `pendientes` more problems
// of its type are still to come on it, and whether an earlier one of its
// type found nothing free there (`agotada`).
//
// With `variedad` (one for each type of a sheet), a try whose choices the
// sheet should spread (HuellaProblema::Varia) the sheet holds more than
// `veces` times over is drawn again too, at most kRedibujosPorVariedad
// times, and of two tries that repeat alike the one the sheet holds fewer
// times is kept. Where two problems of the type in a row find no choice
// held fewer times, the type's choices are all on the sheet that many
// times, and `veces` rises. A sheet of a type spreads its choices round
// the table so, whatever the seeds draw most.
struct VariedadTipo {
  int veces = 0;
  int fallos = 0;  // problems in a row that found no choice held fewer times
};
//
// `sinSalida` (when given) is told whether the problem found nothing free:
// a list whose search found its table used up around the sheet, or any
// other problem that still repeats after its redraws.
bool GenerarSinRepetir(TProblema& problema, HojaSinRepetir& hoja, bool esLista, int redibujos,
                       const GeneradorProblema& generar = GenerarDesdeCodigo,
                       const FuenteAzar& azar = {}, int pendientes = 0, bool agotada = false,
                       VariedadTipo* variedad = nullptr, bool* sinSalida = nullptr);

// Generates every problem from its code into its statement and solution,
// none repeating an earlier one of the same sheet as far as the redraws
// allow. `progreso` (when given) hears after each problem how many are
// done; `cuenta` (when given) gets how the redraws went.
using ProgresoGeneracion = std::function<void(int32_t hechos, int32_t total)>;
void GenerarProblemas(std::span<TProblema> problemas, const ProgresoGeneracion& progreso = {},
                      CuentaRedibujos* cuenta = nullptr);

// A sheet made with this many problems still repeating at most, of this
// many problems at most, has the problems of each repeating pair drawn
// again around all the others (ReducirRepeticiones), this many rounds at
// most. A sheet that asks more than its tables hold repeats in many
// problems and is left as it was drawn.
inline constexpr size_t kRepetidosQueSeReparan = 6;
inline constexpr size_t kProblemasDeHojaQueSeRepara = 200;
inline constexpr int kVueltasContraRepeticiones = 4;

// How many times Regenerate problem and Insert draw a problem before they
// keep the best try: the first draw and a sheet's redraws.
inline constexpr int kIntentosRegenerarEnHoja = kRedibujosPorProblema + 1;
// How many times at most where no try of a problem whose choice follows
// its seeds alone (its generator weighs nothing against the sheet) came
// out clean: a table with one choice left free gives it to one draw in a
// few dozen.
inline constexpr int kIntentosRegenerarAFondo = 400;

// Draws problem `indice` of the sheet `problemas` again, with new seeds
// for every try (SemillasNuevas), until it repeats none of the other
// problems of the sheet and its statement differs from the one it had, at
// most kIntentosRegenerarEnHoja times, or kIntentosRegenerarAFondo where
// the generator weighed nothing against the sheet and its tries changed
// the statement but all repeated; a list draws each item around the sheet
// as long as it may, and is drawn a few times. The try that comes closest
// is kept (a statement unchanged weighs more than any repeat; then the
// fewer times the sheet's problems hold what it asks and gives; of those
// alike, the one whose choices the sheet holds fewest times, the first on
// a tie). True when even that one repeats the sheet or is unchanged. The
// other problems' subjects are worked out where they were not noted
// (AsuntosDe).
bool RegenerarEnHoja(std::span<TProblema> problemas, size_t indice,
                     const GeneradorProblema& generar = GenerarDesdeCodigo,
                     const FuenteAzar& azar = {});

// A list item two problems share (or one list asks twice), as each of
// them prints it, with its letter: `letra` and `item` in the later
// problem, `letraOtro` and `itemOtro` in the earlier one. A text is empty
// where a line of text cannot show the item (a drawing).
struct ItemRepetido {
  char letra = 0, letraOtro = 0;
  std::string item, itemOtro;
};

// Two problems of a sheet that repeat each other, as the teacher is told
// of them.
struct RepeticionEnHoja : ItemRepetido {
  int32_t problema = 0;  // the later of the two (0 the first of the sheet)
  int32_t otro = 0;  // the earlier; `problema` itself for a list that repeats an item of its own
  int32_t daRespuesta = -1;  // the one that gives as data what the other asks, if one does
  // The first list item they share is the ItemRepetido itself (no letter
  // where they are no lists); the further ones follow, in the order of the
  // later list.
  std::vector<ItemRepetido> masItems;
  // Where they are no two lists: the substance, reaction or subject they
  // share, as a line of text names it ("Mg(OH)2", "N2 + H2 -> NH3"); empty
  // where it cannot be named (the same data, the same answer).
  std::string compartido;
};

// The repeats between the problems `cuales` (0 the first) and the rest of
// the sheet, read from the problems as they stand: each pair once, in the
// order of the sheet. The subjects of a problem whose subjects were not
// noted are worked out (AsuntosDe). The item two lists share, or what two
// other problems share, is read for the first `conItem` pairs only: a
// message that names a dozen need not read the problems of the thousands
// it counts.
std::vector<RepeticionEnHoja> RepeticionesEnHoja(std::span<const TProblema> problemas,
                                                 std::span<const int32_t> cuales,
                                                 size_t conItem = SIZE_MAX);

// A sheet just made, `conRepeticion` the problems that still repeat an
// earlier one (0 the first): where they are few and the sheet is not large,
// each problem of a repeating pair is drawn again around all the others
// (as RegenerarEnHoja draws it, with a sheet's redraws), and a new draw
// kept only where the sheet then has fewer problems that repeat, or as
// many in fewer pairs, until none is left or a round gains nothing. A
// round that gains nothing so tries two moves: a problem of a pair drawn
// onto the choice of a problem of another type, which goes to a choice
// nobody holds. Where a draw was kept, `conRepeticion` becomes the later
// problem of each pair left.
//
// `sinSalida`: the problems that found nothing free when the sheet was
// made, drawn around the problems before them (GenerarSinRepetir). Their
// types' tables are used up on the sheet: a pair of two
// lists of such types, which draw their items around the sheet, is left
// as it is, and two problems of one such type are not drawn again on
// their own (a problem of another type may still make room for one), so
// that a sheet whose repeats are forced costs little more than it did to
// make.
//
// `presupuesto`: how many problems the pass may draw. Creation gives it
// two thirds as many as it drew itself (PresupuestoDeLaPasada): the pass
// draws again the problems of a few pairs, seldom the dearest of a sheet,
// so that a sheet of 200 problems or fewer costs about half again what
// drawing it cost at most.
void ReducirRepeticiones(std::span<TProblema> problemas, std::vector<int32_t>& conRepeticion,
                         const GeneradorProblema& generar = GenerarDesdeCodigo,
                         std::span<const int32_t> sinSalida = {},
                         int presupuesto = std::numeric_limits<int>::max());
inline int PresupuestoDeLaPasada(int32_t generadas) {
  return generadas * 2 / 3;
}

// Moves every record's seeds on by the same two amounts, each wrapped once
// into its range (NumVariante by 9000, Aux by 900).
void DesplazarSemillas(std::span<TProblema> problemas, int dV, int dA);

// New seeds for one record (NumVariante drawn first, then Aux).
void SemillasNuevas(TProblema& problema, const FuenteAzar& azar = {});
