#pragma once
// What the numeric types 1, 2, 3 and 6 of ANEU_QUIM_ETQ share: the
// conditions and quantities of one problem, the equation as shown, the
// products asked for, and the placeholders of their statements.

#include <array>
#include <string>

#include "generators/chemistry/etq/etq_module.h"
#include "generators/chemistry/etq/reaction_table.h"

namespace etq {

// The quantities of one problem, per slot 1 .. 4 (index 0 unused).
struct Cantidades {
  std::array<double, 5> n{};   // mol
  std::array<double, 5> m{};   // g
  std::array<double, 5> V{};   // L of gas at T and P
  std::array<double, 5> Vd{};  // mL of solution (slots 1 and 2)
  std::array<double, 5> cm{};  // mol/L of that solution (slots 1 and 2)
  double T = 25;               // °C
  double P = 1;                // atm
  double Pureza = 100;         // % of the given sample
  double Rendimiento = 100;    // %
};

// Temperature and pressure: T 15 to 35 °C (a draw over 10 to 400 brought
// to the laboratory's range) and P 0.5 to 10 atm, then P := 1 atm when a
// draw exceeds `umbralP`, T := 25 °C when one exceeds `umbralT`, and 0 °C
// and 1 atm when one exceeds 0.6; and 1 atm where a gas of `r` would
// condense at the pressure drawn.
Cantidades SortearCondiciones(const ReaccionEtq& r, double umbralP, double umbralT);

// Whether the reactant of `slot` is sold as a solution in water (HCl, NH3,
// H2SO4, HClO4 ...): a sample of it that is not pure is a solution of a
// percentage by mass, not a sample of some purity.
bool DisolucionComercial(const ReaccionEtq& r, int slot);

// The purity of the sample of `slot` as the sheet gives it, from `pureza`
// drawn between `desde` and `hasta`: a solid keeps it, unless it is sold at
// a purity of its own (sodium and potassium hydroxide), which it then gets
// as far along that range in whole per cent; a reagent sold as a
// solution gets the percentage that lies as far along its commercial
// range, or along that of the dilute acid where the concentrated one
// would oxidise the metal instead of giving hydrogen (zinc and aluminium
// with sulfuric acid), to a tenth of a per cent. 100 stays 100.
double PurezaDeLaMuestra(const ReaccionEtq& r, int slot, double pureza, double desde, double hasta);

// The equation `ecuacion` of the reaction followed by the conditions it
// is run under, where it needs some (CondicionesDeReaccion).
std::string EcuacionConCondiciones(const ReaccionEtq& r, const std::string& ecuacion);

// The balanced equation, or four times in ten the equation without
// coefficients followed by the note that it is not balanced (unless it
// reads the same); the conditions of the reaction stand after the
// equation.
std::string EcuacionMostrada(const ReaccionEtq& r);

// Amounts of every species for the extent `extension` (mol), the products
// scaled by the yield when `conRendimiento`; then the masses and volumes.
void Completar(const ReaccionEtq& r, Cantidades& q, double extension, bool conRendimiento);
// Masses, gas volumes and solution volumes from the amounts.
void Derivar(const ReaccionEtq& r, Cantidades& q);

enum class Magnitud { Masa, Moles, VolumenGas, VolumenDisolucion };

// The extent that the quantity of slot `slot` gives as the statement prints
// it (a reactant's mass as the sample mass with its purity, a product's
// scaled back by the yield when `conRendimiento`).
double ExtensionImpresa(const ReaccionEtq& r, const Cantidades& q, int slot, Magnitud magnitud,
                        bool conRendimiento = false);

// The products asked for: k1 a gas when there is one, k2 the other product
// (k1 itself when there is one). k1 = 0 when the draws run out.
struct ProductosPedidos {
  int k1 = 0, k2 = 0;
};
ProductosPedidos SortearProductos(const ReaccionEtq& r, int desde);

// The statement's placeholders: quantities, conditions, the equation shown
// and the names of the reactants (NN1, NN2, and CNN1, CNN2 where a mass or
// an amount of them is given or asked) and of the products asked for
// (IDPROD, IDPROD2); `pesado` is the reactant whose purity is given.
// The problem is declared about its reaction (core/problem_subjects.h):
// another on the sheet about the same one, with whatever data, is a repeat.
std::string RellenarCantidades(const std::string& texto, const ReaccionEtq& r, const Cantidades& q,
                               const std::string& ecuacion, const ProductosPedidos& k,
                               int pesado = 1);

// The purity of the sample of `slot` as printed: a commercial solution's
// strength to a tenth of a per cent, another purity in whole per cent.
std::string TextoPureza(const ReaccionEtq& r, int slot, double pureza);
std::string TextoTemperatura(double t);
std::string TextoPresion(double p);

// An answer of `cifras` figures with its unit: a mass in g (kg from 1000 g),
// an amount in mol, a gas volume (given in L) or a solution volume (given
// in mL) in mL below 1000 mL and in L from there on.
std::string TextoRespuesta(double x, Magnitud magnitud, int cifras);

// The atomic masses of every element of the reaction, for the statement's
// last line, where a mass is given or asked (a mass written "& g" or "& kg"
// in the statement or the answers): the molar masses the answers rest on
// follow from them. Empty where no mass is. A scratch problem made to read
// a stored one prints it where the stored one does.
std::string LineaMasas(const ReaccionEtq& r, const std::string& enunciado,
                       const std::string& solucion);

void AnotarSorteo(const SorteoEtq& s);

}  // namespace etq
