#pragma once
// What the shared science and conversion generators have in common:
// chance decisions, whole-number draws, the item count and letters of a
// list, the answer columns, placeholders, numbers as a statement prints
// them, and the bound on every redraw loop.

#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/modules/measured_quantity.h"
#include "core/modules/significant_figures.h"
#include "core/problem_subjects.h"

namespace comun {

// The chemistry text of a key (one of its "@@" wordings at random); a
// missing key gives "" and clears TextosOK.
std::string T(std::string_view clave);

// Of the chemistry texts a generator chooses between by what it drew (the
// sentence of a hydrocarbon or of another compound), the one a stored
// problem being read back shows (Recetario::SeguirRedaccion), by its place
// in `claves`: a scratch problem made to read it draws data of that kind,
// so that it is worded alike. None where no wording is followed.
std::optional<int> ClaveMostrada(std::initializer_list<std::string_view> claves);

// x with `cifras` significant figures, as markup ("1&.7&E-10").
std::string FC(double x, int cifras);

// One fresh random fraction, taken in single precision as the program's
// random fractions are, greater than `umbral`.
bool RndMayorQue(double umbral);

// Aleatorio(minimo, maximo, 1, 1) as a whole number (nearest, halves to even).
int SorteoEntero(int minimo, int maximo);

// The nearest whole number, halves to even.
int Redondo(double x);

// NumVariante as a non-negative remainder of `divisor` (a hand-made code
// could hold a negative seed).
int Resto(long long valor, int divisor);

// The items of a list: NumApartados kept within 2 .. 26, then cut to the
// value of MaxApartados when that is smaller.
int NumeroApartados();

// The letter of item i (1 = "a").
char Letra(int i);

// The column code of item i in three columns at 10, 40 and 70 % of the width.
std::string Columna3(int i);

// The name of an element as a nuclide takes it ("carbon-14"): its
// chemistry text without a remark in brackets, so "carbon (graphite)", the
// name the equilibrium problems give the solid, reads "carbon".
std::string NombreNucleido(std::string_view claveNombre);

// The problem's form, 1 .. numFormas, from NumVariante (a negative seed
// from a hand-made code counts from the end).
int FormaDeVariante(int numFormas);

// The form, 1 .. numFormas, a problem takes where it draws its form at
// random: `v` as drawn, save while a problem read from a file is matched
// with a scratch one (core/collection/shown_subjects.h), where it is the
// form whose wording `texto(f)` (what form f prints whatever it draws)
// the stored problem shows most of, `v` among those shown alike.
int FormaSeguida(int v, int numFormas, std::string (*texto)(int forma));

// A row of a problem's table, `fila`, as a sheet takes it: where the sheet
// in place meets already what the row would make the problem about
// (`asuntosDe` declares it, as the problem will), one of `otras` that the
// sheet leaves free, drawn at random; `fila` where there is no sheet or
// none is free. Only the row is weighed, so the sheet may still draw the
// whole problem again (another form may take rows of another kind).
int FilaLibreEnHoja(int fila, std::span<const int> otras,
                    const std::function<void(int fila, AsuntosProblema& asuntos)>& asuntosDe);

// The catalogue branch of a type: in catalogue mode it sets the kind, the
// subject name and the topic fields and answers true (the routine then does
// nothing else); otherwise it answers false.
bool RamaCatalogo(const char* clase, const char* numTema, const char* claveTema,
                  const char* numSubtema);

// Ends a generation whose redraw loop found nothing acceptable in
// `intentos` draws. With every text found it raises a run-time failure
// ("<rutina>: no <falta> after <intentos> draws"), which the problem
// dispatch turns into an error statement; with a text missing (which can
// make every draw look unfit) it returns, leaving the statement empty, so
// that the English module takes over.
void FallaSorteo(const char* rutina, std::string_view falta, int intentos);

// Every occurrence of each placeholder replaced, in the order given.
struct Marcador {
  const char* nombre;
  std::string valor;
};
std::string RellenarMarcadores(std::string texto, const std::vector<Marcador>& marcadores);

// An equation to balance without its coefficients: each " k" from `mayor`
// (at most 99) down to 2 taken out of " " + ecuacion in turn, then the
// blanks at the ends trimmed ("2H_2 + O_2 &ars 2H_2O" gives
// "H_2 + O_2 &ars H_2O").
std::string QuitarCoeficientes(std::string_view ecuacion, int mayor);

// A sentence that ends in a question mark takes no full stop after it.
std::string SinPuntoTrasInterrogacion(const std::string& texto);

// A change (an enthalpy, Gibbs energy, entropy or internal energy change)
// written with its sign: "+" before a positive markup number ("+49&.08"),
// a negative number or zero as it is.
std::string ConSigno(const std::string& numero);

// A formula without the state of a solution: "HCl(aq)" and "HCl_(_a_q_)"
// are "HCl". A hydrogen halide and its acid are one compound to a student.
std::string_view SinAcuoso(std::string_view f);

// What a reaction in water is about, for the subjects of a problem: its
// net ionic equation, the spectator ions left out (facts/net_ionic.h), so
// that KMnO4 and NaMnO4, or CrCl3 and Cr2(SO4)3, with the same partners
// make one reaction; the equation as written where it reads no formulas
// or leaves a side empty.
ClaveEntidad ReaccionIonica(std::string_view ecuacion);

// The solutions of known concentration a statement prints ("titrated with
// 0&.6550& mol/L HCl(aq)", "a 0&.1500& mol/L HNO_3 solution"), given; the
// concentrations an answer gives ("&+Ic&-I(HCl)& =& 0&.6550& mol/L"),
// asked: a standardisation whose answer is another problem's titrant
// gives that problem away. Readers for DeclararLeyendo.
void DarConcentraciones(std::string_view texto, AsuntosProblema& asuntos);
void PedirConcentraciones(std::string_view texto, AsuntosProblema& asuntos);

// A nuclide as what a problem gives or asks of: its half-life, its mass.
ClaveEntidad ClaveNucleido(int z, int a);
// The same, read off the nuclide's printed symbol with its mass number
// above ("#SPB(R50#T)(22#SPB)Ti", "#SPB(R60#T)( #SPB)Co"); 0 for a text
// that is none.
ClaveEntidad NucleidoImpreso(std::string_view notacion);

// The quantities the shared science problems ask or give beside those of
// core/problem_subjects.h.
namespace magnitud_comun {
inline constexpr std::string_view kTrabajoExtraccion = "W0";            // of a metal
inline constexpr std::string_view kLongitudUmbral = "lambda0";          // of a metal
inline constexpr std::string_view kFrecuenciaUmbral = "f0";             // of a metal
inline constexpr std::string_view kSemivida = "t1/2";                   // of a nuclide
inline constexpr std::string_view kVidaMedia = "tau";                   // of a nuclide
inline constexpr std::string_view kConstanteDesintegracion = "lambda";  // of a nuclide
inline constexpr std::string_view kMasaIsotopica = "m";                 // of a nuclide
inline constexpr std::string_view kEnergiaEnlace = "Eb";                // of a nuclide
}  // namespace magnitud_comun

// What a problem prints or asks of a nucleus, atom or ion alike: its mass
// number, its neutrons and its protons. A table's row that asks the mass number
// of aluminium-27 is given away by an equation that prints the nuclide,
// or by a row of another table that prints it; a row that prints the
// neutrons of potassium-39 gives away a row that asks them.
ClaveAsunto MasicoDe(ClaveEntidad nuclido);
ClaveAsunto NeutronesDe(ClaveEntidad nuclido);
ClaveAsunto ProtonesDe(ClaveEntidad nuclido);
// The four keys of the nuclide of atomic number z and mass number a:
// ClaveNucleido and its mass number, neutrons and protons. Each nuclide's
// are made once and kept, as a sheet's equations and tables read the same
// few dozen nuclides over and over; made afresh while a problem is read
// off a file (a Recetario open), so that each notes its recipe.
struct ClavesNucleido {
  ClaveEntidad nuclido = 0;
  ClaveAsunto masico = 0, neutrones = 0, protones = 0;
};
ClavesNucleido ClavesDeNucleido(int z, int a);
// A reader for DeclararLeyendo: the nuclide printed with its symbol
// ("#SPB(R22#T)(10#SPB)Ne") in a sentence that prints its protons and
// neutrons, its mass number, neutrons and protons given.
void DarNucleones(std::string_view notacion, AsuntosProblema& asuntos);
// A reader for DeclararLeyendo: every isotope a text names by its symbol
// and mass number ("Cl&hy35"), its mass number given. A whole statement is
// read, so that one read from a file gives every isotope it names, however
// many the scratch problem of its code names.
void DarMasicosDeIsotopos(std::string_view texto, AsuntosProblema& asuntos);
// A reader for DeclararLeyendo of nuclear equations to complete, one a
// lettered item: every nuclide an equation prints is given, its mass
// number, neutrons and protons, and the one its blank stands for (the balance of
// mass numbers and charges, as the pupil finds it) is asked. The proton
// and the alpha particle are particles there, not nuclides.
void NucleosDeEcuaciones(std::string_view enunciado, AsuntosProblema& asuntos);
// The same for one equation as an item prints it after its letter.
void NucleosDeEcuacion(std::string_view ecuacion, AsuntosProblema& asuntos);

// Every redraw loop stops after this many attempts and takes a fixed valid
// value: in practice a loop ends within a handful of attempts.
inline constexpr int kMaxIntentos = 1000;

}  // namespace comun
