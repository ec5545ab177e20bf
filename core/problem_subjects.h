#pragma once
// What a problem is about, as the generator that writes it declares it: the
// subjects it asks for, the subjects it gives as data, and the substances
// or reactions it is about as a whole. A sheet being made draws again a
// problem that asks what another problem asks or gives, that gives what
// another asks, or that is about what another is about (the same salt,
// acid or base, the same ionic reaction), so that no answer is printed as
// the data of another problem and no subject comes twice.
//
// A subject is a quantity of a substance or of a reaction, possibly under
// a condition: Ksp of CaF2, Kb of CH3NH2, ΔH° of C(s) + O2(g) -> CO2(g)
// (which is ΔHf° of CO2(g)), K of a reaction at 373.15 K, the energy of
// level 2 of the hydrogen atom. Both the substance or reaction and the
// subject are hashed from a canonical text, so that two generators that
// write one formula in different markup ("CH_3-NH_2" and "CH_3NH_2",
// "C_2H_5(OH)" and "C_2H_5OH") or one reaction with other coefficients,
// the other way round, or with spectator ions, declare one subject.
//
// How a generator declares its subjects. After it has chosen its data
// (anywhere in the type routine; the block is emptied before every
// generation), it adds them to Generador().Asuntos:
//
//   #include "core/generator_params.h"
//   #include "core/problem_subjects.h"
//
//   AsuntosProblema& a = Generador().Asuntos;
//   const ClaveEntidad sal = Sustancia("CaF_2");
//   a.TratarDe(sal);                                // about calcium fluoride
//   a.Dar(Asunto(magnitud::kSolubilidad, sal));     // s is printed as a datum
//   a.Pedir(Asunto(magnitud::kKps, sal));           // Ksp is asked
//
//   // ΔH° of a reaction asked; the formation reaction of a compound is the
//   // same subject as its formation enthalpy given elsewhere:
//   a.Pedir(Asunto(magnitud::kEntalpia, Reaccion("C_ _(_s_)  +  O_2_ _(_g_)  &ars  CO_2_ _(_g_)")));
//   a.Dar(Asunto(magnitud::kEntalpia, Formacion("CO_2_ _(_g_)")));  // the same key
//
//   // K of an equilibrium at a temperature:
//   a.Dar(Asunto(magnitud::kConstanteEquilibrio, Reaccion("2_ NOBr  &alrs  2_ NO  +  Br_2"),
//                CondicionTemperaturaC(100)));
//
//   // An ionic reaction, its spectators left out: the species that stand
//   // on both sides are dropped, so these two are one reaction.
//   a.TratarDe(Reaccion({"K^+", "MnO_4^-", "H_2O_2"}, {"K^+", "MnO_2", "O_2"}));
//   a.TratarDe(Reaccion({"Na^+", "MnO_4^-", "H_2O_2"}, {"Na^+", "MnO_2", "O_2"}));
//
// Declare only what the problem prints: what its statement gives (Dar),
// what its solution answers (Pedir), and what it is about (TratarDe) where
// two problems about the same one would be a repeat even with other data.
// What it draws from a table where a sheet had better spread its choices
// (the oxidant of a redox reaction, the reaction of an equilibrium) it
// declares with Variar: another problem with the same one is no repeat,
// but a sheet draws again for one its other problems use fewer times.
// A list exercise declares its items the same way (an item's answer is
// what it asks). A generator that declares nothing is compared by its text
// alone, as before.

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

// A substance, an ion, an atom or a reaction, hashed from its canonical text.
using ClaveEntidad = uint64_t;
// A quantity of one of them, under a condition.
using ClaveAsunto = uint64_t;

// The subjects of one problem. Each list holds each key once.
struct AsuntosProblema {
  std::vector<ClaveAsunto> Pedidos;   // what its solution answers
  std::vector<ClaveAsunto> Dados;     // what its statement gives as data
  std::vector<ClaveEntidad> Tratados; // what it is about as a whole
  std::vector<ClaveEntidad> Variados; // what a sheet spreads its choices of

  void Pedir(ClaveAsunto a);
  void Dar(ClaveAsunto a);
  void TratarDe(ClaveEntidad e);
  void Variar(ClaveEntidad e);
  void Vaciar();
  bool Vacio() const { return Pedidos.empty() && Dados.empty() && Tratados.empty() && Variados.empty(); }

  bool operator==(const AsuntosProblema&) const = default;
};

// The quantities generators declare. Any other short name works as well;
// two generators that mean one quantity must use one name.
namespace magnitud {
inline constexpr std::string_view kSolubilidad = "s";         // of a salt, mol/L
inline constexpr std::string_view kKps = "Ksp";               // of a salt
inline constexpr std::string_view kConcentracionCation = "[+]";  // in a salt's saturated solution
inline constexpr std::string_view kConcentracionAnion = "[-]";   // likewise
inline constexpr std::string_view kKa = "Ka";                 // of an acid
inline constexpr std::string_view kKb = "Kb";                 // of a base
inline constexpr std::string_view kEntalpia = "dH";           // ΔH° of a reaction (ΔHf° with Formacion)
inline constexpr std::string_view kEnergiaInterna = "dU";     // ΔU° of a reaction
inline constexpr std::string_view kEntropia = "dS";           // ΔS° of a reaction
inline constexpr std::string_view kGibbs = "dG";              // ΔG° of a reaction (condition: T)
inline constexpr std::string_view kEntropiaMolar = "S";       // S° of a substance
inline constexpr std::string_view kConstanteEquilibrio = "K"; // K of a reaction (condition: T)
inline constexpr std::string_view kConstanteVelocidad = "k";  // rate constant (condition: T)
inline constexpr std::string_view kEnergiaActivacion = "Ea";  // of a reaction
inline constexpr std::string_view kEnergiaReticular = "U";    // lattice energy of a compound
inline constexpr std::string_view kEnergiaNivel = "En";       // of an atom (condition: n)
inline constexpr std::string_view kEnergiaIonizacion = "Ei";  // of an atom in its ground state
inline constexpr std::string_view kTransicion = "dE";         // of an atom (condition: CondicionTransicion)
inline constexpr std::string_view kMasaAtomica = "Ar";        // average atomic mass of an element
inline constexpr std::string_view kAbundancia = "x%";         // isotope abundances of an element
inline constexpr std::string_view kConcentracion = "c";       // of a solution (condition: CondicionValor)
inline constexpr std::string_view kFormula = "formula";       // of a substance, as written
}  // namespace magnitud

// ---- Canonical texts ----------------------------------------------------------------

// A formula written in markup ("Ca_3(PO_4)_2", "PO#SPB(L3-#T)(4#SPB)",
// "Ca^2^+", "CH_3-NH_2", "H_2O_ _(_l_)") as plain text: subscripts,
// narrow blanks, style codes, bonds and brackets around a group taken once
// gone, the charge last in brackets, the state last in brackets:
// "Ca3(PO4)2", "PO4[3-]", "Ca[2+]", "CH3NH2", "H2O(l)". A leading
// coefficient ("2_ ", "3/2_ ") is dropped.
std::string FormulaCanonica(std::string_view formula);

// A reaction written in markup, its sides parted by an arrow ("&ars",
// "&alrs", "&ard", "&alrd", "&Q", "&rarr", "->") and its terms by " + ":
// each side the sorted set of its substances without coefficients, a
// substance that stands on both sides (a spectator) dropped from both,
// the two sides in a fixed order whichever way the equation is written.
// The reaction that forms one compound from elements only (or its
// reverse) reads "f:" and the compound, so that it meets Formacion.
// Empty when a side names nothing.
std::string ReaccionCanonica(std::string_view ecuacion);
std::string ReaccionCanonica(std::span<const std::string_view> reactivos,
                             std::span<const std::string_view> productos);

// ---- Keys -------------------------------------------------------------------------

ClaveEntidad Sustancia(std::string_view formula);
ClaveEntidad Reaccion(std::string_view ecuacion);
ClaveEntidad Reaccion(std::initializer_list<std::string_view> reactivos,
                      std::initializer_list<std::string_view> productos);
ClaveEntidad Reaccion(std::span<const std::string_view> reactivos,
                      std::span<const std::string_view> productos);
// The formation of a compound from its elements: Reaccion of its formation
// equation, whatever the coefficients.
ClaveEntidad Formacion(std::string_view formula);
// Anything else a generator names by a text of its own ("hydrogen atom").
// Its recipe, where one is noted, holds that text and no derivation.
ClaveEntidad EntidadNombrada(std::string_view texto);

// The subject: a quantity of a substance or reaction, under a condition
// (0 for none).
ClaveAsunto Asunto(std::string_view magnitud, ClaveEntidad entidad, int64_t condicion = 0);

// The bits of a hash spread, so that two that differ in one bit end far
// apart (the sheet's hashes of a problem's texts are mixed the same way).
uint64_t MezclaBits(uint64_t h);

// Conditions: a temperature, to the hundredth of a kelvin, written in
// either scale; a transition between two levels, whichever way.
int64_t CondicionTemperaturaK(double kelvin);
int64_t CondicionTemperaturaC(double celsius);
int64_t CondicionTransicion(int nivelA, int nivelB);
// A value, to the four figures a datum is printed to: a quantity that is
// a subject only at one value (the concentration of a solution made up
// here and given there).
int64_t CondicionValor(double valor);

// ---- How a key was made -------------------------------------------------------------
//
// A problem read from a file keeps only its texts: its code fixes its type
// and form, not the substances and numbers it drew. Its subjects are those
// of a scratch problem of the same code, each moved onto what the file's
// text shows in its place (core/collection/shown_subjects.h). For that,
// while a Recetario is open on the thread, every key made notes its
// recipe: the printed texts or numbers it was made from, and how.
//
// A generator that works a key out of a printed text with a function of
// its own (the net ionic reaction of an equation, a couple from the
// species that form it) makes it through Derivada, so that the same
// function can be run on the text the file shows there. A key made from a
// text no reader finds printed (EntidadNombrada) is taken as it stands.

// How a key is worked out of one text.
using DerivacionTexto = ClaveEntidad (*)(std::string_view texto);
// How a condition is worked out of one number.
using DerivacionNumero = int64_t (*)(double valor);

// f(texto), noted as made from `texto` by f.
ClaveEntidad Derivada(DerivacionTexto f, std::string_view texto);
// The same for a key worked out of several printed texts (a couple of its
// two species), each read back on its own.
using DerivacionTextos = ClaveEntidad (*)(std::span<const std::string_view> textos);
ClaveEntidad Derivada(DerivacionTextos f, std::initializer_list<std::string_view> textos);

// An entity made of others ("the couple Zn2+/Zn" of its two species,
// "naming KMnO4" of the compound): each part is read back on its own.
ClaveEntidad Compuesta(std::string_view clase, std::span<const ClaveEntidad> partes);
inline ClaveEntidad Compuesta(std::string_view clase, std::initializer_list<ClaveEntidad> partes) {
  return Compuesta(clase, std::span<const ClaveEntidad>(partes.begin(), partes.size()));
}

// Subjects a generator reads off a text it prints, each item of it a
// subject (the atomic masses of a data line, the quantities of a sum to
// convert, the formulas of an answer): added to `asuntos` by running
// `lector` on the text, and noted so that the same reading is run on the
// text a file shows in its place.
using LectorAsuntos = void (*)(std::string_view texto, AsuntosProblema& asuntos);
void DeclararLeyendo(LectorAsuntos lector, std::string_view texto, AsuntosProblema& asuntos);
// For a reader dear to run on a text that comes back often (an item drawn
// from a table, the answer of a fixed question): what it reads off each
// text is kept, one thread's own, and added again where the same text
// comes back. While a problem is read off a file (a Recetario open) the
// text is read afresh, so that its keys note their recipes. LeerGuardado
// adds the reading and notes nothing; DeclararLeyendoGuardado is
// DeclararLeyendo so.
void LeerGuardado(LectorAsuntos lector, std::string_view texto, AsuntosProblema& asuntos);
void DeclararLeyendoGuardado(LectorAsuntos lector, std::string_view texto,
                             AsuntosProblema& asuntos);
// For a text whose pieces the generator has read into `asuntos` already,
// as it wrote them (each item of a list as it was drawn), so that what
// `lector` reads off the whole `texto` is there: the reading is noted
// while a problem is read off a file, and the text is not read again
// otherwise.
void DeclararLeido(LectorAsuntos lector, std::string_view texto, AsuntosProblema& asuntos);

// How much of one wording of a language text (a "@@" alternative, its
// placeholders "%X%" left out) the lower-case text `minusculas` holds:
// `largo` is the length of its pieces long enough to tell, `hallado` the
// length of those found.
struct RedaccionContenida {
  double largo = 0;
  double hallado = 0;
};
RedaccionContenida ContenidoDeRedaccion(std::string_view alternativa, std::string_view minusculas);

// The recipe of one key.
struct Receta {
  enum class Clase {
    kTexto,       // f(textos[0])
    kListas,      // Reaccion(reactants, products): textos, the products after a "->";
                  // or fs(textos)
    kAsunto,      // Asunto(magnitud, entidad, condicion)
    kNumero,      // a condition g(valores[0])
    kTransicion,  // CondicionTransicion(valores[0], valores[1])
    kCompuesta,   // Compuesta(magnitud, partes)
  };
  Clase clase = Clase::kTexto;
  DerivacionTexto f = nullptr;
  DerivacionTextos fs = nullptr;
  std::vector<std::string> textos;
  std::string magnitud;
  ClaveEntidad entidad = 0;
  int64_t condicion = 0;
  DerivacionNumero g = nullptr;
  double valores[2] = {0, 0};
  std::vector<ClaveEntidad> partes;
};

// Subjects read off one printed text (DeclararLeyendo).
struct LecturaDeTexto {
  LectorAsuntos lector = nullptr;
  std::string texto;
  AsuntosProblema asuntos;  // what the reading declared
};

// Notes the recipes of the keys and conditions made on this thread while
// it lives (the innermost one, where several are open).
class Recetario {
 public:
  Recetario();
  ~Recetario();
  Recetario(const Recetario&) = delete;
  Recetario& operator=(const Recetario&) = delete;

  // The recipe of an entity or subject key, or of a condition; null when
  // none was noted.
  const Receta* DeClave(uint64_t clave) const;
  // The other texts a key was made from as well (two salts of one list
  // whose key is the ion that reacts): recipes of one text each, none
  // where the key was made from one text only.
  const std::vector<Receta>* OtrasDeClave(uint64_t clave) const;
  const Receta* DeCondicion(int64_t condicion) const;
  const std::vector<LecturaDeTexto>& Lecturas() const { return lecturas_; }
  // The language texts the problem was worded from, each with all its
  // alternatives ("...@@..."), once each: what tells one form from another.
  const std::vector<std::string>& Redaccion() const { return redaccion_; }
  void AnotarRedaccion(std::string_view texto);

  // A scratch problem made to read a stored one is worded as the stored
  // one is: of a text's alternatives it takes the one the stored texts
  // hold most of, not one at random, so that its pieces stand among the
  // same words as the stored problem's. `minusculas`: those texts in lower
  // case, kept by the caller while this lives.
  void SeguirRedaccion(std::string_view minusculas) { seguida_ = minusculas; }
  // The alternative of `texto` ("...@@...") to take, from 0; none where no
  // wording is followed or the text has one wording only.
  std::optional<int> AlternativaMostrada(std::string_view texto) const;
  // How much of the wording of `texto` (its placeholders left out) the
  // followed wording holds: what tells a form a generator draws at random
  // (comun::FormaSeguida). None where no wording is followed.
  std::optional<RedaccionContenida> RedaccionMostrada(std::string_view texto) const;

  // Used by the key functions.
  static Recetario* Abierto();
  void Anotar(uint64_t clave, Receta receta);
  void AnotarCondicion(int64_t condicion, Receta receta);
  void AnotarLectura(LecturaDeTexto lectura);

 private:
  std::unordered_map<uint64_t, Receta> claves_;
  std::unordered_map<uint64_t, std::vector<Receta>> otras_;
  std::unordered_map<int64_t, Receta> condiciones_;
  std::vector<LecturaDeTexto> lecturas_;
  std::vector<std::string> redaccion_;
  std::string_view seguida_;  // the wording followed, in lower case
  Recetario* anterior_;
};

// ---- The sheet a problem is drawn for ---------------------------------------------
//
// A list draws its items one by one, so drawing the whole list again
// almost never finds one that shares no item with the other lists of a
// sheet; and a type with a handful of choices (Hess's law) is seldom led
// to the one choice the sheet leaves free by new seeds alone. So creation
// tells the generator what the sheet already holds, and the generator
// draws around it: each list item is drawn again while the sheet asks or
// answers it, each choice of a small table is weighed against the sheet.
// Where nothing free is left, the candidate with the fewest repeats is
// taken, and creation reports the repeats as before. A problem generated
// on its own (no sheet in place) is drawn as it always was.

// The hashes by which a sheet knows one piece of a problem: a list item,
// or the subjects of one choice a generator weighs.
struct HuellaDeItem {
  std::vector<uint64_t> Pide;      // what it asks, and what it is about
  std::vector<uint64_t> Responde;  // what it gives: its answer, its data
  // The item's own text as asked, one of Pide (0 for an item that has no
  // text): the same item twice, not one that only shares a substance or
  // an answer with another.
  uint64_t Propio = 0;
};

// What the sheet a problem is being made for holds already.
class HojaDeGeneracion {
 public:
  virtual ~HojaDeGeneracion() = default;
  // The hashes of an item as the sheet reads a list item: `pregunta` is
  // its text as it stands after its letter, `respuesta` the text of its
  // answer (either may be empty), `asuntos` the subjects the generator
  // declares for it.
  virtual void Huella(std::string_view pregunta, std::string_view respuesta,
                      const AsuntosProblema& asuntos, HuellaDeItem& huella) const = 0;
  // How many of those hashes the sheet holds already.
  virtual int Choques(const HuellaDeItem& huella) const = 0;
  // The same, for a generator that weighs one choice of a problem and
  // draws its others as before (its form, its numbers): a problem that
  // still repeats the sheet may be drawn again whole, as one that weighed
  // nothing.
  virtual int ChoquesDeEleccion(const HuellaDeItem& huella) const = 0;
  // How many more problems of the same type the sheet is to take after
  // this one: a type with few choices keeps the choices that others of
  // its type would need.
  virtual int Pendientes() const = 0;
  // Whether an earlier problem of the same type on the sheet found nothing
  // free: its table is used up there, and a list need not look long.
  virtual bool Agotada() const = 0;
  // Whether one problem is drawn again on a sheet the teacher has made
  // (Regenerate problem, Insert): a list looks as long for every item as
  // for one that finds something free, so that where its table is used up
  // it takes the items fewest other problems hold.
  virtual bool AFondo() const { return false; }
  // Told by a list that took an item the sheet or the list holds already,
  // as it stands: its table is used up on this sheet.
  virtual void TablaAgotada() const {}
  // Whether the sheet holds a choice the generator spreads (Variar) more
  // often than its type's choices are held so far: the generator had
  // better draw another row of its table.
  virtual bool Sobrada(ClaveEntidad) const { return false; }
};

// The sheet of the generation under way; null when there is none.
const HojaDeGeneracion* HojaActual();

// Whether the sheet in place holds this choice too often (no sheet: never).
// A generator that spreads a choice of its table over a sheet asks it as
// it draws the row, and draws again at most kSorteosPorVariedad times:
// a few draws of a row cost far less than drawing the whole problem again.
bool SobradaEnHoja(ClaveEntidad elegida);
inline constexpr int kSorteosPorVariedad = 12;

// Puts a sheet in place for as long as it lives (null: no sheet), and
// then the one that was in place before.
class EnHoja {
 public:
  explicit EnHoja(const HojaDeGeneracion* hoja);
  ~EnHoja();
  EnHoja(const EnHoja&) = delete;
  EnHoja& operator=(const EnHoja&) = delete;

 private:
  const HojaDeGeneracion* anterior_;
};

// Candidates a list item draws while the sheet holds them, before the one
// with the fewest repeats is taken; and once the list or an earlier
// problem of its type found nothing free (the table is used up, or nearly).
inline constexpr int kSorteosContraHoja = 120;
inline constexpr int kSorteosTrasAgotar = 3;

// The items of one list while a generator draws them: each candidate item
// is weighed against the sheet and against the items already on the list
// (asked twice, or one item's answer asked by another). A generator draws
// an item as it always did and weighs each candidate it would take:
//
//   ItemsSinRepetir lista;
//   for (each item) {
//     std::optional<Candidato> guardado;
//     for (each draw) {
//       Candidato c = ...;                 // drawn as before
//       const Peso p = lista.Pesar(pregunta, respuesta, asuntos);
//       if (p == Peso::Libre) { take c; break; }
//       if (p == Peso::Mejor) guardado = c;
//       if (lista.Agotado()) { take *guardado; break; }
//     }
//     lista.Anotar();
//   }
//
// Without a sheet in place every candidate is free, and nothing is read.
class ItemsSinRepetir {
 public:
  enum class Peso {
    Libre,  // it brings no repeat: take it
    Mejor,  // it repeats, but less than every candidate before it: keep it
    Peor,   // it repeats no less than one kept before
  };
  ItemsSinRepetir();
  bool HayHoja() const { return hoja_ != nullptr; }
  Peso Pesar(std::string_view pregunta, std::string_view respuesta = {},
             const AsuntosProblema& asuntos = {});
  // Whether a candidate may come out better than the one kept, for a
  // generator whose candidates are dear to check: one that cannot counts
  // against the item as one weighed, and the generator draws the next
  // without checking it. One that can is checked and then weighed.
  bool Promete(std::string_view pregunta, std::string_view respuesta = {},
               const AsuntosProblema& asuntos = {});
  // Whether a candidate brings no repeat, without weighing it: for a
  // generator that looks over its table before it draws.
  bool Libre(std::string_view pregunta, std::string_view respuesta = {},
             const AsuntosProblema& asuntos = {});
  // How many more problems of the same type the sheet is to take (none
  // without a sheet).
  int Pendientes() const { return hoja_ ? hoja_->Pendientes() : 0; }
  // The item has weighed as many candidates that repeat as it may
  // (kSorteosContraHoja, or kSorteosTrasAgotar once the table is found
  // used up): the one kept is to be taken.
  bool Agotado() const { return pesados_ >= limite_; }
  // For a generator that knows its table holds every item the lists of
  // its type on the sheet ask: an earlier list that found nothing free
  // (it may have shared only a substance) leaves the table far from used
  // up, and each item is drawn as long as on a list that found it free.
  void ConTablaSobrada() {
    agotada_ = false;
    limite_ = kSorteosContraHoja;
  }
  // Whether a generator that can go through its whole table should do so
  // for an item the draws found nothing free for: not once the list, or
  // an earlier problem of its type, has found the table used up.
  bool Recorrer() const { return !agotada_; }
  // The texts of the candidate kept (the last weighed Mejor), for a
  // generator whose candidates are their texts.
  const std::string& PreguntaGuardada() const { return preguntaMejor_; }
  const std::string& RespuestaGuardada() const { return respuestaMejor_; }
  // The item taken (the free candidate, or the one kept) is on the list
  // from now on, and the next item starts. One taken that asks an item the
  // sheet or the list holds already, as it stands, found the table used
  // up; one that only shares a substance or an answer with another may
  // have been the one bad draw among free items, and the items after it
  // look as long.
  void Anotar();

 private:
  int Choques(const HuellaDeItem& item) const;
  // Whether the item itself, as it stands, is asked or answered on the
  // sheet or the list: worse than any number of substances it shares.
  bool Repetido(const HuellaDeItem& item);
  static constexpr int kPesoDeRepetido = 1 << 16;
  const HojaDeGeneracion* hoja_;
  HuellaDeItem candidato_, mejor_, mirado_, propio_;
  std::string preguntaMejor_, respuestaMejor_;
  int choquesMejor_ = -1;
  int pesados_ = 0;
  bool libre_ = false;
  bool aFondo_;
  bool agotada_;
  int limite_;
  std::vector<uint64_t> pide_, responde_;  // of the items on the list
};
