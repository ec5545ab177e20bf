#pragma once
// Pieces shared by the type routines of ANEU_QUIM_DIS: text lookup, number
// formatting, draws and chance decisions, the form of a problem, the
// catalogue branch, placeholders and the bound on redraw loops.

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "core/modules/significant_figures.h"
#include "generators/common/common_helpers.h"

namespace dis {

// The chemistry text of a key (one of its "@@" wordings at random); a
// missing key gives "" and clears TextosOK.
using comun::T;

// The number as markup ("0&.25"), and with `cifras` significant figures.
std::string FN(double x);
using comun::FC;

// The value that FC(x, cifras) shows, the datum a student takes from the
// sheet, is ValorImpreso (core/modules/significant_figures.h).

// Data are given, and answers written, with three figures ("1&.00 atm",
// "2&.50 L", "45&.3 g"): the figures a balance, a burette or a flask
// gives; a density has four.
inline constexpr int kCifras = 3;
inline constexpr int kCifrasDensidad = 4;

// A datum of three figures: the value its text shows, and its text.
inline double Dato(double x) {
  return ValorImpreso(x, kCifras);
}
inline std::string TextoDato(double x) {
  return FormatoDato(x, kCifras);
}

// One quantity of an answer that gives several, with its symbol and what it
// is of: "&+Ic&-I& =& 1&.89& mol/L", "&+Im&-I(H_2O)& =& 320& g".
std::string Cantidad(const char* simbolo, const std::string& de, const std::string& valor);

// Between the quantities of one answer: the notation's list separator, so
// that under a decimal comma one number does not run into the next.
inline constexpr const char* kEntreCantidades = "&,  ";

// How a placeholder's value is written: a reference to a callable that
// lives through the call it is handed to (a lambda written in the list of
// RellenarUsados), called only where the text holds the placeholder.
class ValorDiferido {
 public:
  template <typename F>
  ValorDiferido(const F& f)  // NOLINT(google-explicit-constructor): written as a lambda
      : f_(&f), llamar_([](const void* p) { return std::string((*static_cast<const F*>(p))()); }) {}
  std::string operator()() const { return llamar_(f_); }

 private:
  const void* f_;
  std::string (*llamar_)(const void*);
};

// A placeholder of a statement and how its value is written.
struct MarcadorUsado {
  const char* nombre;
  ValorDiferido valor;
};

// The placeholders of `texto` filled in order, each value written only
// where the text holds its placeholder: a form uses a few of the many a
// type fills.
std::string RellenarUsados(std::string texto, std::initializer_list<MarcadorUsado> marcadores);

// A mass written with the figures of `numero` (markup): in grams below
// 1000 g, in kilograms from 1000 g up, as a balance shows it ("250& g",
// "1&.25& kg", never "1&.25&E3& g").
std::string TextoMasa(const std::string& numero);

// x rounded at the power of ten e + 1 (-1 whole numbers, -2 tenths, -3
// hundredths, -4 thousandths).
double R(double x, int e);

// A value on the grid minimo + k·paso within [minimo, maximo]: never 0
// (A), or 0 allowed (A0).
double A(double minimo, double maximo, double paso);
double A0(double minimo, double maximo, double paso);
// A whole-number draw, for table rows and counts.
int AEntero(int minimo, int maximo);

// An event of chance p: one fresh uniform draw in [0, 1) greater than 1 - p.
bool Suceso(double p);

// The problem's form, 1 .. numFormas, from NumVariante.
inline int Forma(int numFormas) {
  return comun::FormaDeVariante(numFormas);
}

// The catalogue branch: in catalogue mode it sets the kind, the subject
// name and the topic fields and answers true (the routine then does
// nothing else); otherwise it answers false.
using comun::RamaCatalogo;

// The percentage composition of a compound as a subject: that of its
// empirical formula, which every multiple of it shares ("C_4H_1_0" and
// "C_2H_5" have one), whatever its markup; nothing read from a text that
// is no formula gives a key of its own.
ClaveEntidad ComposicionCentesimal(std::string_view formula);
inline constexpr std::string_view kPorcentajes = "%";  // a compound's composition by mass
// A compound whose mass, amount or particles a list item converts.
inline constexpr std::string_view kConversion = "mass-amount";
using magnitud::kFormula;
// The formulas an answer gives, parted by commas ("C_3H_7,   C_6H_1_4"),
// asked (for DeclararLeyendo).
void PedirFormulas(std::string_view formulas, AsuntosProblema& asuntos);

// A placeholder and the text that replaces it; every occurrence of each
// replaced, placeholder by placeholder in the order given.
using comun::Marcador;
using comun::RellenarMarcadores;

// Redraw loops look for data that suit the form; acceptable draws make up a
// good share of every range, so this many draws without one cannot happen
// by chance. A loop that reaches it either takes a fixed acceptable draw or
// ends the problem with the module's error statement (comun::FallaSorteo).
inline constexpr int kMaxSorteos = 10000;

}  // namespace dis
