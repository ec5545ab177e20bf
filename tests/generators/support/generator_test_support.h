#pragma once
// Helpers every generator module's tests share: a fixture over the built
// program folder, problem codes, one generation with a fixed seed, numbers
// read back from markup, rounding-aware comparison, a molar mass, the
// structural faults of a markup text and qcdev run as a teacher would.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

struct ModuloGenerador;

namespace generator_test {

struct Problema {
  std::string enunciado;
  std::string solucion;
  bool textosOK = false;
};

// The built program folder's texts, freshly loaded for each test; the
// random stream back on the clock afterwards.
class GeneratorTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
};

// How many seeds a soak walks: every one in the plain build, an eighth in
// the build checked by the sanitizers, which runs several times slower and
// looks for faults a few seeds already show.
constexpr int SemillasDeRemojo(int semillas) {
#if defined(QC_CHECKED_BUILD)
  return semillas / 8 > 0 ? semillas / 8 : 1;
#else
  return semillas;
#endif
}

// The 16-character problem code of a type with NumVariante, NumApartados,
// OpcionA and OpcionB.
std::string Codigo(int tipo, int variante, int apartados = 0, int opcionA = 0, int opcionB = 0);

// One problem through a dispatcher (module's, or one of the same shape), as
// the collection builder runs it: all texts found so far, the dispatcher's
// reseed taking `semilla`.
using Despachador = std::function<std::string(const std::string& codigo, std::string& enunciado,
                                              std::string& solucion, bool catalogo)>;
Problema GenerarCon(const Despachador& despachar, const std::string& codigo, uint64_t semilla);
// The same through the shared dispatcher of a topic module.
Problema GenerarCon(const ModuloGenerador& modulo, const std::string& codigo, uint64_t semilla);

// Every module that makes problems, the shared one last, each with its
// dispatcher and its number of types: for checks that walk every type.
struct ModuloProbado {
  std::string nombre;
  Despachador despachar;
  int tipos;
};
std::vector<ModuloProbado> TodosLosModulos();

// A markup number ("1&.7&E-10", "-0&.5", "250", "2&E+3") as a double.
double LeerNumero(const std::string& markup);

// The markup number that starts at `pos` (its length in *largo); NaN when
// none starts there.
double NumeroEn(const std::string& texto, size_t pos, size_t* largo = nullptr);

// The first number after the first occurrence of `ancla` at or after
// `desde`; NaN when the anchor or the number is missing.
double NumeroTras(const std::string& texto, const std::string& ancla, size_t desde = 0);

// Every number of the text that directly precedes `despues` (for example
// the numbers before "& mol/L").
std::vector<double> NumerosAntesDe(const std::string& texto, const std::string& despues);

// The numbers of an answer that stand on their own: after a blank (or at
// the start), not inside formulas, units or position codes.
std::vector<double> NumerosSueltos(const std::string& texto);

// Half a unit in the last place of x written with `cifras` significant figures.
double MedioUlp(double x, int cifras = 4);

// Checks that `impreso`, an answer shown with `cifras` significant figures,
// is `recalculado` rounded to those figures: the two may differ by half a
// unit in the answer's last place and by nothing more than the last bits
// of a double.
::testing::AssertionResult Reproduce(double impreso, double recalculado, int cifras = 4);

// An input of a recomputation: its value and how far the printed value may
// be from the true one.
struct Dato {
  double valor;
  double error;
};
// A printed input with `cifras` figures: its error is half its last place.
Dato DatoImpreso(double valor, int cifras = 4);

// Checks that `impreso` (shown with `cifras` figures) is f(datos) within
// half a unit of its last figure and the error that the rounding of the
// data carries through f (first order, with a 10 % margin).
::testing::AssertionResult Concuerda(double impreso,
                                     const std::function<double(const std::vector<double>&)>& f,
                                     const std::vector<Dato>& datos, int cifras = 4);

// The molar mass (g/mol) of a formula in markup ("Ca_3(PO_4)_2"), from
// standard atomic masses; NaN for an element the table lacks.
double MasaMolar(const std::string& formula);

// What FallosMarkup counts as a number missing before a unit, by default.
extern const char* const kFaltaNumero;

// The structural faults of a markup text: unbalanced "#XYZ(" ... "#XYZ)"
// constructs (by our own count and by the engine's HTFC_ExtraerBloque),
// placeholders left, "NaN"/"inf", a temperature written with a power of
// ten and a match of `falta_numero` (a number missing). Empty when there
// are none.
std::string FallosMarkup(const std::string& texto, const char* falta_numero = kFaltaNumero);

// Text cut or padded with blanks to `ancho` characters, as catalogue
// records hold their fields.
std::string Relleno(const std::string& s, size_t ancho);

// The catalogue record of a topic header: the topic number and "000", the
// subject "Chemistry", the topic's name, no title, kind "5", type and
// items zero, no description.
std::string RegistroDeTema(const std::string& numTema, const std::string& nombreTema);

// The output of the built qcdev run with `argumentos`.
std::string EjecutarQcdev(const std::string& argumentos);

// Markup with each list separator ("&,") written as the comma the default
// notation prints for it: the text as a sheet reads, for the readings
// that take the items of a list one by one. "&&," (a literal "&" and a
// comma) is left as it stands.
std::string SeparadoresComoComas(const std::string& markup);

// Element counts of a formula in markup or plain ("Ca_3(PO_4)_2",
// "Ca3(PO4)2", "C_1_0H_1_4N_2", "CH_3-NH-CH_3"), brackets multiplied out;
// a charge, a state mark or a bond counts nothing.
std::map<std::string, int> Atomos(const std::string& formula);

}  // namespace generator_test
