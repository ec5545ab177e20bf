#pragma once
// What the checks of printed keys share: the readers of printed numbers,
// answers, formulas and equations, and the check of one problem that each
// kind of problem adds its faults to. Each kind's check lives with its
// family (printed_keys.cpp, printed_keys_*.cpp) and is listed once in
// FallosDeClave.

#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "tests/generators/support/answer_figures.h"

namespace generator_test::claves {

inline constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
inline constexpr size_t kNo = std::string::npos;

// 0 °C in kelvins, a handbook value a student takes for granted; and R
// (CODATA 2018: 0.082057366 atm·L/(mol·K)), which a key may use only as
// its statement prints it: the handbook's is a stand-in where a statement
// prints none, after the fault is noted.
inline constexpr double kCeroCelsius = 273.15;
inline constexpr double kRHandbook = 0.082057366;

// A printed number, markup: "-2&.47", "1&.30&E24", "1_ 250", as the first
// group of a regular expression.
extern const std::string kNum;
// The same, its decimals grouped in threes too ("1&.007_ 825_ 032").
extern const std::string kNumLargo;

bool Tiene(const std::string& t, const char* marca);

// The value of a printed number, read whatever the C library's locale; NaN
// for an empty text.
double Valor(const std::string& impreso);

// The number printed right after `ancla`, and right before `unidad`.
double Tras(const std::string& t, const std::string& ancla, size_t desde = 0);
double Antes(const std::string& t, const std::string& unidad, size_t desde = 0);

// One answer read back: its number as printed and its unit.
struct Respuesta {
  std::string numero, unidad;
};

// Every number of `t` followed by "& " and one of `unidades` (a regular
// expression's alternatives, then no letter), in order.
std::vector<Respuesta> RespuestasCon(const std::string& t, const std::string& unidades);

// The same with the expression given: its first group the number, its
// second the unit.
std::vector<Respuesta> RespuestasCon(const std::string& t, const std::regex& re);

// The answer of a problem that asks one quantity ("&SP=10:8&.74& atm.&LF").
std::optional<Respuesta> UnaRespuesta(const std::string& s, const std::string& unidades);

// The formula printed in brackets right after a substance's name ("of
// glucose (C_6H_1_2O_6)", "urea (CO(NH_2)_2) that"); empty when none is.
std::string FormulaEntreParentesis(const std::string& t, size_t desde = 0);

// The atomic masses the statement prints on its line of atomic masses, as
// printed ("Cu" -> "63&.55"), in the order the line gives them.
std::vector<std::pair<std::string, std::string>> LineaDeMasas(const std::string& e);

// `exacto` written with ten figures, for the messages.
std::string Texto(double exacto);

// A check of one problem, and what it found.
class Clave {
 public:
  Clave(const std::string& e, const std::string& s) : e_(e), s_(s) {}
  const std::string& e() const { return e_; }
  const std::string& s() const { return s_; }
  std::string& fallos() { return fallos_; }
  // How many printed answers the checks have read and worked again.
  int comprobadas() const { return comprobadas_; }

  // The answer printed as `impreso`, against its value from the printed data.
  void Comprobar(const std::string& que, const std::string& impreso, double exacto);
  // The same, and the figures the data allow it (a number of figures that
  // differs is a fault as a last figure is).
  void ComprobarCifrada(const std::string& que, const std::string& impreso, Cifrada exacta);
  double M(const std::string& formula);
  // R as the statement prints it (atm·L/(mol·K)); noted as a fault, once,
  // where it prints none.
  double R();

 private:
  const std::string& e_;
  const std::string& s_;
  std::string fallos_;
  int comprobadas_ = 0;
  bool sinR_ = false;
};

// A term of an equation: its coefficient (negative for a reactant) and
// formula.
struct Termino {
  double coef = 1;
  std::string formula;
};

// The terms of an equation written "2H_2 + O_2 &ars 2H_2O" (with one or two
// blanks about "+").
std::vector<Termino> Terminos(const std::string& ecuacion, const std::string& flecha = "&ars");

// The coefficient of `formula` in an equation's terms (negative for a
// reactant); NaN where it is none of them.
double Coeficiente(const std::vector<Termino>& t, const std::string& formula);

// Whether a species as an equation prints it is a gas ("NO_2_(_g_)",
// "H_2O_ _(_g_)").
bool EsGas(const std::string& especie);

// ---- The checks of each kind of problem ----
// Each reads the problem, leaves it alone where it is not of its kind, and
// notes every answer that does not follow from the printed data.

// printed_keys.cpp
void MasasMolaresDadas(Clave& c);
void MasasNecesarias(Clave& c);
void Composicion(Clave& c);
void MasaMolesParticulas(Clave& c);
void Coligativas(Clave& c);
void PresionOsmotica(Clave& c);
void PresionDeVapor(Clave& c);
void GasIdeal(Clave& c);
void LeyesDeLosGases(Clave& c);
void GasEnCondiciones(Clave& c);
void ConversionKcKp(Clave& c);
void EquilibrioDesdeConstante(Clave& c);
void EquilibrioDesdeUnDato(Clave& c);
void Combustion(Clave& c);

// printed_keys_atoms.cpp
void Desintegracion(Clave& c);
void Fotoelectrico(Clave& c);
void EnergiaDeEnlace(Clave& c);
void EspectroHidrogeno(Clave& c);
void ReaccionesNucleares(Clave& c);
void MasaAtomicaMedia(Clave& c);
void ParticulasDeAtomos(Clave& c);
void PeriodoYGrupo(Clave& c);
void NumerosCuanticos(Clave& c);

// printed_keys_units.cpp
void ConversionCompuesta(Clave& c);
void ConversionConHueco(Clave& c);

// printed_keys_eab.cpp
// [H3O+] (or, for a base, [OH-]) from a printed pH: as many figures as the
// pH has decimals.
Cifrada DelPH(const std::string& ph, bool base);
void AcidoBaseFuerte(Clave& c);
void AcidoBaseDebil(Clave& c);
void Hidrolisis(Clave& c);
void Tampon(Clave& c);
void MezclaFuerte(Clave& c);
void Valoracion(Clave& c);

// printed_keys_cep.cpp
void Solubilidad(Clave& c);
void VelocidadDeReaccion(Clave& c);
void VelocidadesIniciales(Clave& c);
void Arrhenius(Clave& c);

// printed_keys_thermo.cpp
// A printed datum taken `n` times, an exact number: known to the decimals
// the datum is printed with; nothing taken, an exact zero.
Cifrada Veces(double n, const std::string& impreso);
void CalorAPresionConstante(Clave& c);
void Calorimetria(Clave& c);
void PrimerPrincipioReaccion(Clave& c);
void PrimerPrincipioCalorTrabajo(Clave& c);
void EntalpiaDeReaccion(Clave& c);
void LeyDeHess(Clave& c);
void EnergiasDeEnlace(Clave& c);
void EnergiaDeGibbs(Clave& c);
void BornHaber(Clave& c);

// printed_keys_redox.cpp
void NumerosOxidacionRedox(Clave& c);
void DisolucionOxidanteRedox(Clave& c);
void EstequiometriaRedoxCifrada(Clave& c);
void ValoracionRedox(Clave& c);
void PilaGalvanicaRedox(Clave& c);
void ElectrolisisRedox(Clave& c);

// printed_keys_dis.cpp
// A printed datum with the figures it is printed with (NaN and none where
// nothing is printed): the number itself, the one right before `unidad`,
// and the one right after `ancla`.
Cifrada Dato(const std::string& impreso);
Cifrada DatoAntes(const std::string& t, const std::string& unidad, size_t desde = 0);
Cifrada DatoTras(const std::string& t, const std::string& ancla, size_t desde = 0);
// A sum and a difference as a pupil works them: known to the decimals of
// the coarser term as it is written (0.0998 to two figures is 0.10, known
// to the hundredth), with the figures that leaves.
Cifrada Suma(Cifrada a, Cifrada b);
Cifrada Resta(Cifrada a, Cifrada b);
// A Celsius temperature in kelvins (0 °C is 273.15 K exactly).
Cifrada Kelvin(Cifrada celsius);
// R as the statement prints it, with its figures (noted as a fault where
// it prints none).
Cifrada RDada(Clave& c);
// The molar mass of a formula summed from the printed atomic masses, with
// the figures their decimals allow; NaN where one of its masses is not
// printed, which MasaMolarDada notes as a fault and MasaMolarDeLaLinea
// leaves to its caller (a check that tries each species of an equation).
Cifrada MasaMolarDada(Clave& c, const std::string& formula);
Cifrada MasaMolarDeLaLinea(const std::string& e, const std::string& formula);
// A printed quantity in grams or millilitres ("0&.29" kg is 290 g).
Cifrada EnBase(const std::string& numero, const std::string& unidad);
// The answer printed as `impreso` against the value and figures the data
// give it (NaN: none worked out, a fault).
void ComprobarDato(Clave& c, const std::string& que, const std::string& impreso, Cifrada exacta);
// The same for an answer with its unit, `enBase` in grams or millilitres.
void ComprobarEn(Clave& c, const std::string& que, const Respuesta& r, Cifrada enBase);
void ConcentracionMasica(Clave& c);
void ConcentracionMolar(Clave& c);
void Dilucion(Clave& c);
void FormulaEmpirica(Clave& c);

// printed_keys_etq.cpp
void Estequiometria(Clave& c);
void DobleDesplazamiento(Clave& c);

// printed_keys_ega.cpp
void ConstanteDeComposicion(Clave& c);

}  // namespace generator_test::claves
