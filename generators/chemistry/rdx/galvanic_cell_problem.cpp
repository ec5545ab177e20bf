// Type 7 of ANEU_QUIM_RDX: galvanic cells under standard conditions, from
// two metal electrodes or a metal and a gas electrode on platinum: the
// electrode half-reactions, the cell reaction, the standard emf and the
// cell notation, or the standard potential of one electrode from the emf.
#include <cctype>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/generator_params.h"
#include "core/modules/generator_services.h"
#include "core/modules/significant_figures.h"
#include "core/texts/language_files.h"
#include "generators/chemistry/rdx/rdx_module.h"
#include "generators/chemistry/rdx/rdx_text.h"
#include "generators/common/common_helpers.h"
#include "generators/common/facts/redox.h"
#include "platform/random_stream.h"
#include "platform/runtime.h"

namespace rdx {
namespace {

const char* const kElectron = "e#SPB(L-#T)( #SPB)";

struct ElectrodoMetal {
  const char* simbolo;
  double carga;
  double potencial;  // V, cation/metal
};
// Every potential to the millivolt, as the CRC Handbook ("Electrochemical
// series") gives it: Au3+/Au 1.498 V and Ni2+/Ni -0.257 V (1.42 and -0.236
// stood here), Cd2+/Cd -0.403, Sn2+/Sn -0.138, Cr3+/Cr -0.744, Fe2+/Fe
// -0.447, Mg2+/Mg -2.372, Al3+/Al -1.662, Pb2+/Pb -0.126 and Cu2+/Cu
// 0.342 V (rounded to two decimals, or older values, stood here beside
// answers to three). Gold(I) and copper(I) ions disproportionate in water
// into the metal and gold(III) or copper(II) (Greenwood & Earnshaw, ch. 28),
// so no 1 mol/L solution of them can be made: cobalt(II) and manganese(II),
// at -0.280 and -1.185 V, take the places of Au+/Au and Cu+/Cu.
constexpr ElectrodoMetal kMetales[14] = {
    {"Ag", 1, 0.799},  {"Zn", 2, -0.762}, {"Cd", 2, -0.403}, {"Co", 2, -0.28},  {"Au", 3, 1.498},
    {"Mg", 2, -2.372}, {"Cr", 3, -0.744}, {"Pb", 2, -0.126}, {"Ni", 2, -0.257}, {"Sn", 2, -0.138},
    {"Mn", 2, -1.185}, {"Cu", 2, 0.342},  {"Fe", 2, -0.447}, {"Al", 3, -1.662},
};

struct ElectrodoGas {
  // The reduction in five columns: oxidised form, column 2, electrons,
  // reduced form, column 5; negative coefficients on the left.
  const char* especie[5];
  double coef[5];
  const char* medio;
  int faseGas;  // 1: the oxidised form is the gas; 2: the reduced form
  double potencial;
  int ion;  // the column of the ion the half-cell's solution holds at 1 mol/L
};
// NO3-/NO2 0.803 V, NO3-/NO 0.957 V and Cl2/Cl- 1.358 V as the handbooks
// give them (0.78, 0.96 and 1.36 stood here). Two electrodes no cell can
// be built with stood in rows 2 and 7: sulfate is not reduced to sulfur
// dioxide at an electrode in dilute acid, and fluorine oxidises the water
// of its half-cell (F2/F- 2.87 V against O2/H2O 1.229 V). The oxygen
// electrode in acid and the hydrogen electrode in base take their places.
constexpr ElectrodoGas kGases[7] = {
    {{"H^+", "", "", "H_2", ""}, {-2, 0, -2, 1, 0}, "ACIDO", 2, 0, 0},
    {{"O_2", "H^+", "", "H_2O", ""}, {-1, -4, -4, 2, 0}, "ACIDO", 1, 1.229, 1},
    {{"Cl_2", "", "", "Cl#SPB(L-#T)( #SPB)", ""}, {-1, 0, -2, 2, 0}, "ACIDO", 1, 1.358, 3},
    {{"O_2", "H_2O", "", "OH#SPB(L-#T)( #SPB)", ""}, {-1, -2, -4, 4, 0}, "BASICO", 1, 0.401, 3},
    {{"NO#SPB(L-#T)(3#SPB)", "H^+", "", "NO_2", "H_2O"}, {-1, -2, -1, 1, 1}, "ACIDO", 2, 0.803, 0},
    {{"NO#SPB(L-#T)(3#SPB)", "H^+", "", "NO", "H_2O"}, {-1, -4, -3, 1, 2}, "ACIDO", 2, 0.957, 0},
    {{"H_2O", "", "", "H_2", "OH#SPB(L-#T)( #SPB)"}, {-2, 0, -2, 1, 2}, "BASICO", 2, -0.828, 4},
};

// A potential as the sheet gives it: to the millivolt, its zeros written
// ("0&.000", "-0&.280"), so that the emf worked from two of them carries
// the same three decimals.
std::string Voltios(double e) {
  return FormatoSuma(e, {"0&.000"});
}

std::string Cation(const ElectrodoMetal& m) {
  std::string s = m.simbolo;
  if (m.carga > 1) s += "^" + Entero(m.carga);
  return s + "^+";
}

std::string Solido(const ElectrodoMetal& m) {
  return std::string(m.simbolo) + "_(&+I_s&-I_)";
}

std::string Electrones(double n) {
  return (n > 1 ? Entero(n) : std::string()) + kElectron;
}

std::string Reduccion(const ElectrodoMetal& m) {
  return Cation(m) + "  +  " + Electrones(m.carga) + "  &ars  " + Solido(m);
}

std::string Oxidacion(const ElectrodoMetal& m) {
  return Solido(m) + "  &ars  " + Cation(m) + "  +  " + Electrones(m.carga);
}

std::string Coeficiente(double c) {
  return c == 1 ? std::string() : Entero(c);
}

// The column texts with the gas mark on the gas species.
std::string Columna(const ElectrodoGas& g, int k) {
  std::string s = g.especie[k];
  if ((k == 0 && g.faseGas == 1) || (k == 3 && g.faseGas == 2)) s += "_(&+I_g&-I_)";
  return s;
}

double Electrones(const ElectrodoGas& g) {
  return -g.coef[2];
}

// The solution of a gas electrode: every ion its half-reaction takes or
// gives, at 1 mol/L, the ion the half-cell is named by first
// ("NO#SPB(L-#T)(3#SPB) (1 mol/L)&, H^+ (1 mol/L)"), parted by the list
// separator as every list of quantities is.
std::string DisolucionGas(const ElectrodoGas& g) {
  std::string s = Columna(g, g.ion) + " (1 mol/L)";
  for (int k : {0, 1, 3, 4}) {
    const std::string_view especie = g.especie[k];
    const bool ion = especie.find('^') != std::string_view::npos ||
                     especie.find("#SPB") != std::string_view::npos;
    if (k != g.ion && ion && g.coef[k] != 0) s += "&, " + Columna(g, k) + " (1 mol/L)";
  }
  return s;
}

// The gas half-reaction as a reduction, or as an oxidation.
std::string SemirreaccionGas(const ElectrodoGas& g, bool comoReduccion) {
  std::string izq, der, sep;
  for (int k = 0; k < 5; ++k) {
    const double c = g.coef[k];
    const std::string t = k == 2 ? std::string(kElectron) : Columna(g, k);
    if (c < 0) {
      izq += sep + Coeficiente(std::abs(c)) + t;
      sep = "  +  ";
    } else if (c > 0) {
      der += sep + Coeficiente(std::abs(c)) + t;
      sep = "  +  ";
    }
    if (k == 2) sep.clear();
  }
  return comoReduccion ? izq + "  &ars  " + der : der + "  &ars  " + izq;
}

int Sorteo(int n) {
  return static_cast<int>(rt::RoundHalfEven(Aleatorio(1, n, 1, 1)));
}

namespace q = comun::quimica;

bool Basico(const ElectrodoGas& g) {
  return std::string_view(g.medio) == "BASICO";
}

// The metal's potential beside the gas electrode: its cation's in acid; in
// basic solution, where the cation comes down, that of its hydroxide or
// oxide over the metal (none for a metal without one).
std::optional<double> PotencialJunto(const ElectrodoMetal& m, const ElectrodoGas& g) {
  if (!Basico(g)) return m.potencial;
  const q::ElectrodoBasico* b = q::ElectrodoEnMedioBasico(m.simbolo);
  if (!b) return std::nullopt;
  return q::PotencialEstandar(b->solido, m.simbolo, q::Medio::Basico);
}

// A plain formula in markup: "Ag2O" is "Ag_2O".
std::string Marcado(std::string_view formula) {
  std::string s;
  for (char c : formula) {
    if (std::isdigit(static_cast<unsigned char>(c))) s += '_';
    s += c;
  }
  return s;
}

const char* const kOH = "OH#SPB(L-#T)( #SPB)";

// One side of an equation, or a whole equation with the left side's
// coefficients negative: each species once, in the order it first came.
struct Termino {
  std::string especie;
  double coef;
};
using Terminos = std::vector<Termino>;

void Sumar(Terminos& t, const std::string& especie, double coef) {
  for (Termino& x : t) {
    if (x.especie == especie) {
      x.coef += coef;
      return;
    }
  }
  t.push_back({especie, coef});
}

// "2Ag_(&+I_s&-I_)  +  H_2O" from the terms of one sign (left: negative).
std::string Lado(const Terminos& t, bool izquierda) {
  std::string s;
  for (const Termino& x : t) {
    if (x.coef == 0 || (x.coef < 0) != izquierda) continue;
    if (!s.empty()) s += "  +  ";
    s += Coeficiente(std::abs(x.coef)) + x.especie;
  }
  return s;
}

// The texts of one cell, whose metal electrode stands in basic solution.
struct CeldaBasica {
  std::string anodo, catodo, global, notacion, par;
  ClaveEntidad clave;
  double potencial = 0;
};

// A metal's hydroxide or oxide electrode beside the gas electrode `g` of
// basic solution: its half-reactions, the cell reaction with the water and
// hydroxide the two share cancelled ("2Mg + O2 + 2H2O -> 2Mg(OH)2"), and
// the notation with the hydroxide solution on both sides.
CeldaBasica CeldaEnMedioBasico(const ElectrodoMetal& m, const ElectrodoGas& g) {
  const q::ElectrodoBasico& b = *q::ElectrodoEnMedioBasico(m.simbolo);
  CeldaBasica c;
  c.potencial = *q::PotencialEstandar(b.solido, m.simbolo, q::Medio::Basico);
  const std::string metal = Solido(m);
  const std::string solido = Marcado(b.solido) + "_(&+I_s&-I_)";
  // The reduction solido + aguas H2O + e- -> metales M + e- OH-.
  Terminos reduccion;
  Sumar(reduccion, metal, b.metales);
  Sumar(reduccion, solido, -1);
  if (b.aguas > 0) Sumar(reduccion, "H_2O", -b.aguas);
  Sumar(reduccion, kOH, b.electrones);
  std::string izq = solido;
  if (b.aguas > 0) izq += "  +  " + Coeficiente(b.aguas) + "H_2O";
  izq += "  +  " + Electrones(b.electrones);
  const std::string der = Coeficiente(b.metales) + metal + "  +  " + Coeficiente(b.electrones) + kOH;
  const bool metalCatodo = c.potencial > g.potencial;
  const std::string semiMetal = metalCatodo ? izq + "  &ars  " + der : der + "  &ars  " + izq;
  (metalCatodo ? c.catodo : c.anodo) = semiMetal;
  (metalCatodo ? c.anodo : c.catodo) = SemirreaccionGas(g, !metalCatodo);

  const double mcm = MCM(b.electrones, Electrones(g));
  const double fm = mcm / b.electrones, fg = mcm / Electrones(g);
  const double sigma = metalCatodo ? 1 : -1;  // the metal couple as written, or reversed
  Terminos global;
  for (const Termino& t : reduccion) Sumar(global, t.especie, sigma * fm * t.coef);
  for (int k = 0; k < 5; ++k) {
    if (k == 2 || g.coef[k] == 0) continue;
    Sumar(global, Columna(g, k), -sigma * fg * g.coef[k]);
  }
  c.global = Lado(global, true) + "  &ars  " + Lado(global, false);

  const std::string gas = Columna(g, g.faseGas == 1 ? 0 : 3);
  const std::string hidroxido = std::string(kOH) + " (1 mol/L)";
  const std::string ladoMetal = metal + " | " + solido + " | " + hidroxido;
  const std::string ladoMetalInvertido = hidroxido + " | " + solido + " | " + metal;
  c.notacion = metalCatodo ? "(-)  Pt | " + gas + " (1 atm) | " + DisolucionGas(g) + " || " +
                                 ladoMetalInvertido + "  (+)"
                           : "(-)  " + ladoMetal + " || " + DisolucionGas(g) + " | " + gas +
                                 " (1 atm) | Pt  (+)";
  c.par = solido + "/" + metal;
  c.clave = ClavePar(solido, metal);
  return c;
}

// The form of a stored problem a scratch problem is made to read: half the
// problems of a code take the form with the cell reaction asked (1) in
// place of the code's own form `propia`, at random, so the scratch problem
// takes the one of the two whose wording the stored problem shows (what
// form 1 prints and the code's form does not, and the other way round).
// The form drawn, `v`, where no wording is followed.
int FormaMostrada(int propia, int v) {
  if (propia == 1) return v;
  const std::optional<int> mostrada =
      propia == 2 ? comun::ClaveMostrada({"Notac_Pila_pte_salino", "Notac_Pila_pte_salino_Pt"})
                  : comun::ClaveMostrada({"Reaccion_Global", "Potencial_RedSTD_de_OR"});
  return mostrada ? (*mostrada == 0 ? 1 : propia) : v;
}

// For a scratch problem made to read a stored one of the gas-electrode
// form: whether the stored problem's gas electrode stands in basic
// solution, by the wording it shows.
std::optional<bool> BasicoMostrado() {
  const std::optional<int> mostrado = comun::ClaveMostrada({"Gases_1_atm_acido_indic", "Gases_1_atm_basic_indic"});
  if (!mostrado) return std::nullopt;
  return *mostrado == 1;
}

}  // namespace

void ProblemaPilaGalvanica() {
  if (RamaCatalogo("140")) return;
  ParametrosGenerador& g = Generador();
  const int propia = Resto(3) + 1;
  int v = propia;
  if (RndMayorQue(0.5)) v = 1;
  v = FormaMostrada(propia, v);

  std::string anodo, catodo, global, notacion, par1, par2;
  ClaveEntidad pares[2] = {};  // the couples of par1 and par2
  double e1 = 0, e2 = 0, fem = 0;
  std::string medio = "ACIDO";
  if (v != 2) {
    int m1 = 2, m2 = 12;  // zinc and copper(II) past the bound
    for (int intento = 1; intento <= kMaxSorteos; ++intento) {
      const int a = Sorteo(14);
      const int b = Sorteo(14);
      if (std::abs(kMetales[a - 1].potencial - kMetales[b - 1].potencial) >= 0.2) {
        m1 = a;
        m2 = b;
        break;
      }
    }
    const ElectrodoMetal& x1 = kMetales[m1 - 1];
    const ElectrodoMetal& x2 = kMetales[m2 - 1];
    const bool primeroCatodo = x1.potencial > x2.potencial;
    const ElectrodoMetal& c = primeroCatodo ? x1 : x2;
    const ElectrodoMetal& a = primeroCatodo ? x2 : x1;
    const double mcm = MCM(x1.carga, x2.carga);
    const std::string kc = Coeficiente(mcm / c.carga), ka = Coeficiente(mcm / a.carga);
    catodo = Reduccion(c);
    anodo = Oxidacion(a);
    notacion = "(-)  " + Solido(a) + " | " + Cation(a) + " (1 mol/L) || " + Cation(c) +
               " (1 mol/L) | " + Solido(c) + "  (+)";
    // Spaced as the half-reactions and the metal-and-gas cells are, so that
    // every answer of the type reads alike.
    global = kc + Cation(c) + "  +  " + ka + Solido(a) + "  &ars  " + kc + Solido(c) + "  +  " +
             ka + Cation(a);
    fem = std::abs(x1.potencial - x2.potencial);
    e1 = x1.potencial;
    e2 = x2.potencial;
    par1 = Cation(x1) + "/" + Solido(x1);
    par2 = Cation(x2) + "/" + Solido(x2);
    pares[0] = ClavePar(Cation(x1), Solido(x1));
    pares[1] = ClavePar(Cation(x2), Solido(x2));
  } else {
    int im = 2, ig = 3;  // zinc and chlorine past the bound
    // A scratch problem reads a stored one in its medium.
    const std::optional<bool> basico = BasicoMostrado();
    // In basic solution the metal stands as its hydroxide or oxide: a metal
    // without one is drawn again.
    for (int intento = 1; intento <= kMaxSorteos; ++intento) {
      const int a = Sorteo(14);
      const int b = Sorteo(7);
      const std::optional<double> em = PotencialJunto(kMetales[a - 1], kGases[b - 1]);
      if (em && std::abs(*em - kGases[b - 1].potencial) >= 0.2 &&
          (!basico || Basico(kGases[b - 1]) == *basico)) {
        im = a;
        ig = b;
        break;
      }
    }
    const ElectrodoMetal& m = kMetales[im - 1];
    const ElectrodoGas& gs = kGases[ig - 1];
    medio = gs.medio;
    const bool metalCatodo = m.potencial > gs.potencial;
    std::string izq, der;
    double sigma;
    if (metalCatodo) {
      catodo = Reduccion(m);
      anodo = SemirreaccionGas(gs, false);
      sigma = -1;
      izq = Cation(m);
      der = Solido(m);
    } else {
      anodo = Oxidacion(m);
      catodo = SemirreaccionGas(gs, true);
      sigma = 1;
      izq = Solido(m);
      der = Cation(m);
    }
    const double mcm = MCM(m.carga, Electrones(gs));
    const double fm = mcm / m.carga, fg = mcm / Electrones(gs);
    if (fm > 1) {
      izq = Entero(fm) + izq;
      der = Entero(fm) + der;
    }
    for (int k = 0; k < 5; ++k) {
      const double c = gs.coef[k];
      if (k == 2 || c == 0) continue;
      const std::string t = Coeficiente(std::abs(fg * c)) + Columna(gs, k);
      if (sigma * c < 0) izq += "  +  " + t;
      if (sigma * c > 0) der += "  +  " + t;
    }
    global = izq + "  &ars  " + der;
    const std::string especieGas = Columna(gs, gs.faseGas == 1 ? 0 : 3);
    if (metalCatodo) {
      notacion = "(-)  Pt | " + especieGas + " (1 atm) | " + DisolucionGas(gs) + " || " +
                 Cation(m) + " (1 mol/L) | " + Solido(m) + "  (+)";
    } else {
      notacion = "(-)  " + Solido(m) + " | " + Cation(m) + " (1 mol/L) || " + DisolucionGas(gs) +
                 " | " + especieGas + " (1 atm) | Pt  (+)";
    }
    fem = std::abs(m.potencial - gs.potencial);
    e1 = m.potencial;
    e2 = gs.potencial;
    par1 = Cation(m) + "/" + Solido(m);
    par2 = Columna(gs, 0) + "/" + Columna(gs, 3);
    pares[0] = ClavePar(Cation(m), Solido(m));
    pares[1] = ClavePar(Columna(gs, 0), Columna(gs, 3));
    if (Basico(gs)) {
      const CeldaBasica c = CeldaEnMedioBasico(m, gs);
      anodo = c.anodo;
      catodo = c.catodo;
      global = c.global;
      notacion = c.notacion;
      fem = std::abs(c.potencial - gs.potencial);
      e1 = c.potencial;
      par1 = c.par;
      pares[0] = c.clave;
    }
  }

  std::string e;
  auto pieza = [&e](const char* antes, const char* clave, const char* tras) {
    e += antes;
    e += T(clave);
    e += tras;
  };
  if (v == 1) {
    pieza("", "Se_quierePILA_OR1OR2_indic", "&LF");
  } else if (v == 2) {
    pieza("", "Se_quierePILA_OR1OR2", ". ");
    pieza("", rt::UCase(medio) == "ACIDO" ? "Gases_1_atm_acido_indic" : "Gases_1_atm_basic_indic",
          "&LF");
  } else {
    pieza("", "Se_quierePILA_OR1OR2", ".&LF");
    pieza("", "Reaccion_Global_es", ". ");
    pieza("", "Si_dPila_STD_es_deter", "&LF");
  }
  pieza("    &+Ba)&-B ", "Electrod_SGN_SemiReac", ".&LF");
  if (v == 3) {
    pieza("    &+Bb)&-B ", "Potencial_RedSTD_de_OR", ".&LF");
    pieza("    &+Bc)&-B ", "Notac_Pila_pte_salino", ".&LF");
    pieza("&+I", "Dato", ":&-I ");
    e += T("Potencial_RedSTD");
    e += "  &epsilon°(" + par1 + ")=" + Voltios(e1) + " V.&LF";
  } else {
    pieza("    &+Bb)&-B ", "Reaccion_Global", ".&LF");
    pieza("    &+Bc)&-B ", "dPila_STD", ".&LF");
    pieza("    &+Bd)&-B ", v == 1 ? "Notac_Pila_pte_salino" : "Notac_Pila_pte_salino_Pt", ".&LF");
    pieza("&+I", "Datos", ":&-I ");
    e += T("Potenciales_RedSTD");
    e += "  &epsilon°(" + par1 + ")=" + Voltios(e1) + " V&,  &epsilon°(" + par2 +
         ")=" + Voltios(e2) + " V.&LF";
  }

  // The electrodes are given alike in every form (the metal-and-gas cell
  // once wrote "Anode (-): ... oxidation;").
  std::string s = "&SP=10: &+Ba)&-B " + T("Anodo") + ": ";
  s += T("Oxidacion") + " (-):   " + anodo + "&LF&SP=10:     ";
  s += T("Catodo") + ": ";
  s += T("Reduccion") + " (+):  " + catodo + "&LF";
  if (v == 3) {
    s += "&SP=10: &+Bb)&-B " + Voltios(e2) + " V;    &+Bc)&-B " + notacion + ".&LF";
  } else {
    s += "&SP=10: &+Bb)&-B " + global + ";   &+Bc)&-B " + Voltios(fem) +
         " V;&LF&SP=10: &+Bd)&-B " + notacion + ".&LF";
  }
  g.Solucion = s;
  // The standard potentials: both given, or the first given and the
  // second asked from the emf.
  g.Asuntos.Dar(Asunto(magnitud_rdx::kPotencial, pares[0]));
  if (v == 3) {
    g.Asuntos.Pedir(Asunto(magnitud_rdx::kPotencial, pares[1]));
  } else {
    g.Asuntos.Dar(Asunto(magnitud_rdx::kPotencial, pares[1]));
  }
  g.Enunciado = RellenarMarcadores(e, {
                                          {"%OR1%", par1},
                                          {"%OR2%", par2},
                                          {"%EPILA%", Voltios(fem) + "& V"},
                                          {"%RG%", global},
                                      });
}

}  // namespace rdx
