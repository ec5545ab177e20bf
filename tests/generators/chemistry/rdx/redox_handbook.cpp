#include "tests/generators/chemistry/rdx/redox_handbook.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>
#include <vector>

#include "generators/common/facts/facts.h"
#include "generators/common/facts/memo.h"

namespace rdx_test {
namespace {

namespace q = comun::quimica;

// ---- Oxidation numbers ----------------------------------------------------

std::optional<double> NumeroFijo(const std::string& el, const q::Composicion& atomos) {
  static const std::map<std::string, double> kGrupo = {
      {"F", -1}, {"Li", 1}, {"Na", 1}, {"K", 1},  {"Rb", 1}, {"Cs", 1}, {"Be", 2}, {"Mg", 2},
      {"Ca", 2}, {"Sr", 2}, {"Ba", 2}, {"Al", 3}, {"Zn", 2}, {"Cd", 2}, {"Ag", 1}};
  if (const auto it = kGrupo.find(el); it != kGrupo.end()) return it->second;
  if (el == "H") {
    bool hidruro = true;
    for (const auto& [otro, n] : atomos) hidruro = hidruro && (otro == "H" || q::EsMetal(otro));
    return hidruro ? -1 : 1;
  }
  if (el == "O") {
    // Hydrogen peroxide, H2O2 (not the hydroxide ion).
    const bool peroxido = atomos.size() == 2 && atomos.count("H") &&
                          atomos.at("H") == atomos.at("O") && atomos.at("O") >= 2;
    return peroxido ? -1 : -2;
  }
  return std::nullopt;
}

// The number the more electronegative element of a binary compound takes.
double NumeroNegativo(const std::string& el) {
  if (el == "Cl" || el == "Br" || el == "I") return -1;
  if (el == "S" || el == "Se" || el == "Te") return -2;
  if (el == "N" || el == "P" || el == "As" || el == "Sb") return -3;
  return -4;  // C, Si
}

// ---- Handbook potentials --------------------------------------------------

enum Medio { A, B, AB };  // acid, basic, either (no H+ or OH- in it)

struct Par {
  const char* elemento;
  double desde, hasta;  // oxidation numbers, desde > hasta
  Medio medio;
  double e;
};

// Standard reduction potentials at 25 C, by element and oxidation numbers:
// CRC Handbook of Chemistry and Physics, 97th ed. (2016), "Electrochemical
// series" (after Bard, Parsons & Jordan, Standard Potentials in Aqueous
// Solution, 1985), unless a comment says otherwise. Cr2O7 2-/Cr3+ 1.33 V
// (Atkins, Physical Chemistry; Housecroft & Sharpe, Inorganic Chemistry),
// the value by which dichromate leaves chloride alone, as it does in
// practice; Co3+/Co2+ 1.82 V (Atkins). A basic-medium value marked "pH 14"
// is the acid one shifted by 0.05916 V per H+ and electron over 14 pH units,
// exact where the same species stand in both media.
constexpr Par kPares[] = {
    // Nitrogen
    {"N", 5, 4, A, 0.803},   // NO3-/NO2
    {"N", 5, 3, A, 0.934},   // NO3-/HNO2
    {"N", 5, 2, A, 0.957},   // NO3-/NO
    {"N", 3, 2, A, 0.983},   // HNO2/NO
    {"N", 2, 1, A, 1.591},   // 2NO/N2O
    {"N", 5, -3, A, 0.875},  // NO3-/NH4+ (Bard, Parsons & Jordan)
    {"N", 5, 3, B, 0.01},    // NO3-/NO2-
    {"N", 5, -3, B, -0.12},  // NO3-/NH3
    {"N", 5, 2, B, -0.14},   // NO3-/NO, pH 14
    {"N", 0, -2, B, -1.16},  // N2/N2H4
    // Manganese
    {"Mn", 7, 2, A, 1.507},
    {"Mn", 4, 2, A, 1.224},
    {"Mn", 7, 4, A, 1.679},
    {"Mn", 3, 2, A, 1.5415},
    {"Mn", 7, 6, AB, 0.558},
    {"Mn", 7, 4, B, 0.595},
    {"Mn", 6, 4, B, 0.60},
    {"Mn", 3, 2, B, 0.15},   // Mn(OH)3/Mn(OH)2
    {"Mn", 4, 3, B, 0.15},   // MnO2/Mn2O3
    {"Mn", 4, 2, B, -0.05},  // MnO2/Mn(OH)2
    {"Mn", 2, 0, AB, -1.185},
    // Chromium
    {"Cr", 6, 3, A, 1.33},
    {"Cr", 6, 3, B, -0.13},
    {"Cr", 3, 2, AB, -0.407},
    {"Cr", 3, 0, AB, -0.744},
    {"Cr", 2, 0, AB, -0.913},
    // Iron, cobalt, nickel, copper, silver, gold, zinc, cadmium, mercury
    {"Fe", 3, 2, A, 0.771},
    {"Fe", 3, 2, B, -0.56},  // Fe(OH)3/Fe(OH)2
    {"Fe", 2, 0, AB, -0.447},
    {"Co", 3, 2, A, 1.82},
    {"Co", 3, 2, B, 0.17},  // Co(OH)3/Co(OH)2
    {"Co", 2, 0, AB, -0.28},
    {"Ni", 2, 0, AB, -0.257},
    {"Cu", 2, 0, AB, 0.3419},
    {"Cu", 2, 1, AB, 0.153},
    {"Cu", 1, 0, AB, 0.521},
    {"Ag", 1, 0, AB, 0.7996},
    {"Au", 3, 0, AB, 1.498},
    {"Au", 1, 0, AB, 1.692},
    {"Zn", 2, 0, AB, -0.7618},
    {"Cd", 2, 0, AB, -0.4030},
    {"Hg", 2, 0, AB, 0.851},
    {"Hg", 2, 1, AB, 0.920},
    {"Hg", 1, 0, AB, 0.7973},
    // Main-group metals
    {"Al", 3, 0, A, -1.662},
    {"Al", 3, 0, B, -2.33},  // Al(OH)4-/Al
    {"Mg", 2, 0, AB, -2.372},
    {"Ca", 2, 0, AB, -2.868},
    {"Ba", 2, 0, AB, -2.912},
    {"Sn", 4, 2, A, 0.151},
    {"Sn", 2, 0, AB, -0.1375},
    {"Pb", 4, 2, A, 1.455},
    {"Pb", 2, 0, AB, -0.1262},
    {"Bi", 3, 0, AB, 0.308},
    {"Tl", 3, 1, A, 1.252},
    {"Ce", 4, 3, A, 1.72},
    {"Tl", 1, 0, AB, -0.336},
    {"In", 3, 0, AB, -0.3382},
    // Titanium and vanadium
    {"Ti", 4, 3, A, 0.1},
    {"V", 5, 4, A, 0.991},
    {"V", 4, 3, A, 0.337},
    {"V", 3, 2, AB, -0.255},
    // Halogens
    {"F", 0, -1, AB, 2.866},
    {"Cl", 0, -1, AB, 1.358},
    {"Cl", 1, 0, A, 1.611},
    {"Cl", 3, 1, A, 1.645},
    {"Cl", 5, 3, A, 1.214},
    {"Cl", 5, 0, A, 1.47},
    {"Cl", 5, -1, A, 1.451},
    {"Cl", 7, 5, A, 1.189},
    {"Cl", 1, -1, B, 0.81},
    {"Cl", 3, 1, B, 0.66},
    {"Cl", 5, 3, B, 0.33},
    {"Cl", 5, -1, B, 0.62},
    {"Cl", 7, 5, B, 0.36},
    {"Cl", 3, -1, B, 0.76},  // ClO2-/Cl-
    {"Br", 0, -1, AB, 1.066},
    {"Br", 1, 0, A, 1.574},
    {"Br", 5, 0, A, 1.482},
    {"Br", 5, -1, A, 1.423},
    {"Br", 7, 5, A, 1.853},
    {"Br", 1, -1, B, 0.761},
    {"Br", 5, -1, B, 0.61},
    {"Br", 7, 5, B, 1.025},  // pH 14
    {"I", 0, -1, AB, 0.5355},
    {"I", 1, 0, A, 1.439},
    {"I", 5, 0, A, 1.195},
    {"I", 5, -1, A, 1.085},
    {"I", 7, 5, A, 1.601},
    {"I", 1, -1, B, 0.485},
    {"I", 5, -1, B, 0.26},
    {"I", 7, 5, B, 0.7},
    // Oxygen and hydrogen
    {"O", 0, -2, A, 1.229},
    {"O", -1, -2, A, 1.776},
    {"O", 0, -1, A, 0.695},
    {"O", 0, -2, B, 0.401},
    {"O", -1, -2, B, 0.878},
    {"O", 0, -1, B, -0.076},
    // Ozone to dioxygen, one of its three atoms going to water (acid) or
    // hydroxide (base), under the pseudo-element "O3".
    {"O3", 0, -2, A, 2.076},
    {"O3", 0, -2, B, 1.24},
    {"H", 1, 0, A, 0},
    {"H", 1, 0, B, -0.8277},
    // Sulfur and selenium
    {"S", 6, 4, A, 0.172},
    {"S", 4, 0, A, 0.449},
    {"S", 0, -2, A, 0.142},
    {"S", 6, 4, B, -0.93},
    {"S", 6, 0, B, -0.75},  // pH 14
    {"S", 0, -2, B, -0.476},
    {"S", 4, 2, B, -0.571},  // SO3 2-/S2O3 2-
    {"S", 2, 0, B, -0.74},   // S2O3 2-/S
    {"Se", 6, 4, A, 1.151},
    {"Se", 4, 0, A, 0.74},
    {"Se", 6, 4, B, 0.05},
    // Phosphorus, arsenic, antimony, carbon
    {"P", 5, 3, A, -0.276},
    {"P", 3, 0, A, -0.454},
    {"As", 5, 3, A, 0.560},
    {"As", 3, 0, A, 0.248},
    {"Sb", 5, 3, A, 0.581},
    {"Sb", 3, 0, A, 0.212},
    {"C", 4, 0, A, 0.207},  // from the Gibbs energies of CO2 and water
    {"C", 4, 3, A, -0.49},  // CO2/H2C2O4
};

double Directo(const std::string& el, double a, double b, bool basico) {
  const Medio propio = basico ? B : A;
  double e = NAN;
  for (const Par& p : kPares) {
    if (el != p.elemento || p.desde != a || p.hasta != b) continue;
    if (p.medio == propio) return p.e;
    if (p.medio == AB) e = p.e;
  }
  return e;
}

// From couples that share an oxidation number: a over m and m over b, or a
// over x less the part b over x (the Gibbs energies add).
double Combinado(const std::string& el, double a, double b, bool basico, int profundidad) {
  const double directo = Directo(el, a, b, basico);
  if (!std::isnan(directo) || profundidad == 0) return directo;
  std::set<double> numeros;
  for (const Par& p : kPares) {
    if (el != p.elemento) continue;
    numeros.insert(p.desde);
    numeros.insert(p.hasta);
  }
  for (const double m : numeros) {
    if (m == a || m == b) continue;
    if (m < a && m > b) {
      const double e1 = Combinado(el, a, m, basico, profundidad - 1);
      const double e2 = Combinado(el, m, b, basico, profundidad - 1);
      if (!std::isnan(e1) && !std::isnan(e2)) return ((a - m) * e1 + (m - b) * e2) / (a - b);
    } else if (m < b) {
      const double e1 = Combinado(el, a, m, basico, profundidad - 1);
      const double e2 = Combinado(el, b, m, basico, profundidad - 1);
      if (!std::isnan(e1) && !std::isnan(e2)) return ((a - m) * e1 - (b - m) * e2) / (a - b);
    } else {  // m > a
      const double e1 = Combinado(el, m, b, basico, profundidad - 1);
      const double e2 = Combinado(el, m, a, basico, profundidad - 1);
      if (!std::isnan(e1) && !std::isnan(e2)) return ((m - b) * e1 - (m - a) * e2) / (a - b);
    }
  }
  return NAN;
}

std::string Numero(double x) {
  char s[16];
  std::snprintf(s, sizeof s, "%+g", x);
  return s;
}

}  // namespace

std::optional<std::map<std::string, double>> NumerosOxidacion(std::string_view especie) {
  const std::optional<q::Formula> f = q::LeerFormula(especie);
  if (!f) return std::nullopt;
  const q::Composicion atomos = f->AtomosTotales();
  std::map<std::string, double> on;
  if (atomos.size() == 1) {
    on[atomos.begin()->first] = static_cast<double>(f->carga) / atomos.begin()->second;
    return on;
  }
  double resto = f->carga;
  std::vector<std::string> libres;
  for (const auto& [el, n] : atomos) {
    if (const std::optional<double> v = NumeroFijo(el, atomos)) {
      on[el] = *v;
      resto -= *v * n;
    } else {
      libres.push_back(el);
    }
  }
  // The element left over, once the other unknown one is set.
  auto resolver = [&](const std::string& el) {
    double r = resto;
    for (const std::string& otro : libres)
      if (otro != el) r -= on.at(otro) * atomos.at(otro);
    on[el] = r / atomos.at(el);
  };
  if (libres.empty()) {
    if (std::abs(resto) > 1e-9) return std::nullopt;
    return on;
  }
  if (libres.size() == 1) {
    resolver(libres[0]);
    return on;
  }
  if (libres.size() != 2) return std::nullopt;
  if (!atomos.count("O")) {
    const std::string& x = libres[0];
    const std::string& y = libres[1];
    const std::string negativo = q::Electronegatividad(x) > q::Electronegatividad(y) ? x : y;
    const std::string otro = negativo == x ? y : x;
    on[negativo] = NumeroNegativo(negativo);
    resolver(otro);
    return on;
  }
  // An oxosalt of a cation of several states: the state its anion gives.
  for (const q::LecturaIonica& l : q::LecturasIonicas(*f)) {
    const std::string anion = l.anion->formula;
    if (anion == "O2" || anion == "H") continue;
    const std::string cation = l.cation == "NH4" ? "N" : l.cation;
    if (std::find(libres.begin(), libres.end(), cation) == libres.end()) continue;
    on[cation] = l.cation == "NH4" ? -3 : l.estado;
    resolver(cation == libres[0] ? libres[1] : libres[0]);
    return on;
  }
  return std::nullopt;
}

double PotencialManual(const std::string& elemento, double desde, double hasta, bool basico) {
  return Combinado(elemento, desde, hasta, basico, 3);
}

namespace {

struct Cambio {
  std::string el;
  double desde, hasta;
};

// The elements reduced and oxidised in an equation, by the oxidation
// numbers each shows on each side; ozone, whose oxygen keeps its number in
// the dioxygen it gives, counts as the pseudo-element "O3". Empty when all
// is read; else what could not be.
std::string Cambios(const q::Ecuacion& ec, std::vector<Cambio>& reducciones,
                    std::vector<Cambio>& oxidaciones) {
  std::map<std::string, std::set<double>> izquierda, derecha;
  for (int lado = 0; lado < 2; ++lado) {
    for (const q::TerminoEcuacion& t : lado == 0 ? ec.reactivos : ec.productos) {
      const auto on = NumerosOxidacion(t.texto);
      if (!on) return "no oxidation numbers for " + t.texto;
      for (const auto& [el, n] : *on) (lado == 0 ? izquierda : derecha)[el].insert(n);
      if (lado == 0 && t.formula.carga == 0 &&
          t.formula.AtomosTotales() == q::Composicion{{"O", 3}})
        reducciones.push_back({"O3", 0, -2});
    }
  }
  for (const auto& [el, l] : izquierda) {
    const std::set<double>& r = derecha[el];
    if (l == r) continue;
    // The numbers that change: those found on one side only (all of a
    // side where it has none of its own).
    std::set<double> desde, hasta;
    for (const double x : l)
      if (!r.count(x)) desde.insert(x);
    for (const double x : r)
      if (!l.count(x)) hasta.insert(x);
    if (desde.empty()) desde = l;
    if (hasta.empty()) hasta = r;
    for (const double a : desde) {
      for (const double b : hasta) {
        if (a > b) reducciones.push_back({el, a, b});
        if (a < b) oxidaciones.push_back({el, a, b});
      }
    }
  }
  return "";
}

bool Hay(const std::vector<Cambio>& cambios, const std::string& el, double desde, double hasta) {
  for (const Cambio& c : cambios) {
    if (c.el == el && c.desde == desde && c.hasta == hasta) return true;
  }
  return false;
}

// What the handbooks say does not run though the potentials allow it
// (Greenwood & Earnshaw, Chemistry of the Elements, 2nd ed.): perchlorate
// oxidises nothing in dilute solution (ch. 17); hydrogen peroxide does not
// oxidise chloride, chlorine oxidises it instead (ch. 14); the halates do
// not take nitric oxide to nitrate in basic solution (ch. 11, 17); and
// ozone does not stand as the oxidant of a metal in acid, which the acid
// dissolves by itself (ch. 14: ozone's reactions in solution are those of
// iodide, iron(II) and the like). Empty when none applies.
std::string SinReaccion(const std::vector<Cambio>& reducciones,
                        const std::vector<Cambio>& oxidaciones, bool basico) {
  for (const Cambio& rd : reducciones) {
    if (rd.el == "Cl" && rd.desde == 7) return "perchlorate oxidises nothing in water";
    if (rd.el == "O" && rd.desde == -1 && Hay(oxidaciones, "Cl", -1, 0))
      return "hydrogen peroxide does not oxidise chloride";
    const bool halato = rd.el == "Cl" || rd.el == "Br" || rd.el == "I";
    if (basico && halato && rd.desde == 5 && Hay(oxidaciones, "N", 2, 5))
      return "a halate does not oxidise nitrogen monoxide in basic solution";
    for (const Cambio& ox : oxidaciones) {
      if (rd.el == "O3" && ox.desde == 0 && q::EsMetal(ox.el))
        return "ozone does not oxidise " + ox.el + " in acid";
    }
  }
  return "";
}

}  // namespace

std::string NoOcurre(const std::string& ecuacion, bool basico) {
  const std::optional<q::Ecuacion> ec = q::LeerEcuacion(ecuacion);
  if (!ec) return "cannot read " + ecuacion;
  std::vector<Cambio> reducciones, oxidaciones;
  if (const std::string fallo = Cambios(*ec, reducciones, oxidaciones); !fallo.empty())
    return fallo;
  if (reducciones.empty() || oxidaciones.empty()) return "not a redox reaction: " + ecuacion;
  for (const Cambio& rd : reducciones) {
    const double e1 = PotencialManual(rd.el, rd.desde, rd.hasta, basico);
    if (std::isnan(e1))
      return "no handbook potential for " + rd.el + " " + Numero(rd.desde) + "/" + Numero(rd.hasta);
    for (const Cambio& ox : oxidaciones) {
      const double e2 = PotencialManual(ox.el, ox.hasta, ox.desde, basico);
      if (std::isnan(e2))
        return "no handbook potential for " + ox.el + " " + Numero(ox.hasta) + "/" +
               Numero(ox.desde);
      if (!(e1 > e2)) {
        return rd.el + " " + Numero(rd.desde) + "/" + Numero(rd.hasta) + " (" + Numero(e1) +
               " V) does not oxidise " + ox.el + " " + Numero(ox.desde) + " to " +
               Numero(ox.hasta) + " (" + Numero(e2) + " V): " + ecuacion;
      }
    }
  }
  if (const std::string no = SinReaccion(reducciones, oxidaciones, basico); !no.empty())
    return no + ": " + ecuacion;
  return "";
}

static std::string SeQuedaCortaSinMemoria(const std::string& ecuacion, bool basico) {
  const std::optional<q::Ecuacion> ec = q::LeerEcuacion(ecuacion);
  if (!ec) return "cannot read " + ecuacion;
  std::vector<Cambio> reducciones, oxidaciones;
  if (const std::string fallo = Cambios(*ec, reducciones, oxidaciones); !fallo.empty())
    return fallo;
  // The oxidation numbers each element shows, reactants and products.
  std::map<std::string, std::set<double>> numeros;
  for (const auto* lado : {&ec->reactivos, &ec->productos}) {
    for (const q::TerminoEcuacion& t : *lado) {
      const auto on = NumerosOxidacion(t.texto);
      if (!on) return "no oxidation numbers for " + t.texto;
      for (const auto& [el, n] : *on) numeros[el].insert(n);
    }
  }
  for (const Cambio& rd : reducciones) {
    const double e = PotencialManual(rd.el, rd.desde, rd.hasta, basico);
    if (std::isnan(e)) continue;
    // A bromide or an iodide that stays one beside an oxidant standing
    // above its couple (Br2/Br- 1.066 V and I2/I- 0.536 V in acid,
    // BrO3-/Br- 0.61 V and IO3-/I- 0.26 V in base, where the halogen goes
    // on to its halate).
    for (const char* x : {"Br", "I"}) {
      if (numeros[x] != std::set<double>{-1}) continue;
      const double ex = basico ? PotencialManual(x, 5, -1, true) : PotencialManual(x, 0, -1, false);
      if (e > ex)
        return std::string(x) + "- left beside " + rd.el + " " + Numero(rd.desde) + "/" +
               Numero(rd.hasta) + ", which oxidises it: " + ecuacion;
    }
    // In acid, a metal ion left in a state below one whose couple stands
    // under the oxidant's: permanganate (MnO4-/Mn2+ 1.507 V) takes
    // chromium(III) on to dichromate (Cr2O7 2-/Cr3+ 1.33 V).
    for (const Cambio& ox : oxidaciones) {
      if (basico || !q::EsMetal(ox.el)) continue;
      for (double alto = ox.hasta + 1; alto <= 7; ++alto) {
        const double siguiente = PotencialManual(ox.el, alto, ox.hasta, false);
        if (!std::isnan(siguiente) && e > siguiente)
          return rd.el + " " + Numero(rd.desde) + "/" + Numero(rd.hasta) + " takes " + ox.el +
                 " beyond " + Numero(ox.hasta) + ": " + ecuacion;
      }
    }
    // In base, a hydroxide or oxide left in a state the oxidant takes a
    // step further: its next couple stands 0.3 V or more below the
    // oxidant's, far enough for the step to go to completion (manganese(II)
    // with chlorite gives MnO2, not Mn2O3 at 0.15 V). In acid a limiting
    // oxidant stops where the equation says (ozone sets iodine free from
    // iodide in excess).
    for (const Cambio& ox : oxidaciones) {
      if (!basico) break;
      const double siguiente = PotencialManual(ox.el, ox.hasta + 1, ox.hasta, basico);
      if (!std::isnan(siguiente) && e - siguiente >= 0.3)
        return rd.el + " " + Numero(rd.desde) + "/" + Numero(rd.hasta) + " takes " + ox.el +
               " beyond " + Numero(ox.hasta) + ": " + ecuacion;
    }
  }
  return "";
}

// The tables give a few hundred equations, met again and again by the
// soaks: each is judged once, by its text and its medium.
static std::string ClaveJuicio(const std::string& ecuacion, bool basico) {
  return (basico ? "B|" : "A|") + ecuacion;
}

std::string SeQuedaCorta(const std::string& ecuacion, bool basico) {
  static q::Memoria<std::string> juzgadas;
  return juzgadas.Obtener(ClaveJuicio(ecuacion, basico),
                          [&] { return SeQuedaCortaSinMemoria(ecuacion, basico); });
}

std::string AcidoConcentrado(const std::string& ecuacion) {
  const std::optional<q::Ecuacion> ec = q::LeerEcuacion(ecuacion);
  if (!ec) return "";
  std::vector<Cambio> reducciones, oxidaciones;
  if (!Cambios(*ec, reducciones, oxidaciones).empty()) return "";
  // The classic preparations with a concentrated acid (Greenwood &
  // Earnshaw, ch. 17 and 28; Vogel's Qualitative Inorganic Analysis): the
  // element reduced, the element oxidised, and the acids that serve.
  struct Preparacion {
    Cambio reduccion, oxidacion;
    const char* acidos[2];
  };
  static const Preparacion kPreparaciones[] = {
      {{"Mn", 4, 2}, {"Cl", -1, 0}, {"HCl", "H2SO4"}},   // chlorine from MnO2
      {{"Cr", 6, 3}, {"Cl", -1, 0}, {"HCl", nullptr}},   // chlorine from dichromate
      {{"S", 6, 4}, {"Br", -1, 0}, {"H2SO4", nullptr}},  // bromine and SO2 from a bromide
      {{"S", 6, -2}, {"I", -1, 0}, {"H2SO4", nullptr}},  // iodine and H2S from an iodide
      {{"S", 6, 4}, {"I", -1, 0}, {"H2SO4", nullptr}},
      {{"S", 6, 4}, {"Cu", 0, 2}, {"H2SO4", nullptr}},  // copper in the hot acid
  };
  // Nitric acid gives nitrogen dioxide only concentrated (65 to 70 %); the
  // dilute acid gives nitrogen monoxide (Greenwood & Earnshaw, ch. 11).
  if (Hay(reducciones, "N", 5, 4)) {
    for (const q::TerminoEcuacion& t : ec->reactivos) {
      if (t.formula.atomos == q::LeerFormula("HNO3")->atomos) return t.texto;
    }
  }
  for (const Preparacion& p : kPreparaciones) {
    const Cambio& rd = p.reduccion;
    const Cambio& ox = p.oxidacion;
    if (!Hay(reducciones, rd.el, rd.desde, rd.hasta) ||
        !Hay(oxidaciones, ox.el, ox.desde, ox.hasta))
      continue;
    for (const char* acido : p.acidos) {
      if (!acido) continue;
      const q::Composicion a = q::LeerFormula(acido)->atomos;
      for (const q::TerminoEcuacion& t : ec->reactivos) {
        if (t.formula.atomos == a) return t.texto;
      }
    }
  }
  return "";
}

static std::string ProductosImposiblesSinMemoria(const std::string& ecuacion, bool basico) {
  const std::optional<q::Ecuacion> ec = q::LeerEcuacion(ecuacion);
  if (!ec) return "cannot read " + ecuacion;
  // The oxidation numbers of every element among the reactants.
  std::map<std::string, std::set<double>> antes;
  bool nitrato = false;
  for (const q::TerminoEcuacion& t : ec->reactivos) {
    const auto on = NumerosOxidacion(t.texto);
    if (!on) return "no oxidation numbers for " + t.texto;
    for (const auto& [el, n] : *on) antes[el].insert(n);
    nitrato = nitrato || (on->count("N") && on->at("N") == 5);
  }
  static const std::set<std::string> kActivos = {"Zn", "Mg", "Al"};
  // The acid anhydrides water takes up into their acids (Greenwood &
  // Earnshaw: P4O10 and As2O5 to the phosphoric and arsenic acids, N2O5,
  // SO3, SeO3, Cl2O7, I2O5 and Mn2O7 likewise): none is a product in water.
  static const std::set<q::Composicion> kAnhidridos = [] {
    std::set<q::Composicion> r;
    for (const char* f :
         {"P2O5", "P4O10", "As2O5", "N2O5", "SO3", "SeO3", "Cl2O7", "I2O5", "Mn2O7"})
      r.insert(q::LeerFormula(f)->atomos);
    return r;
  }();
  // Hydrochloric acid gives chlorine with every oxidant whose couple
  // stands at or above that of manganese(IV) oxide (MnO2/Mn2+ 1.224 V, the
  // weakest that sets chlorine free from the concentrated acid; Greenwood &
  // Earnshaw, ch. 17). Where the acid is only the medium (no chlorine among
  // the products), an element oxidised to a state whose couple stands that
  // high would leave the oxidant taking the chloride as well, and would
  // take it itself: chromium to dichromate (Cr2O7 2-/Cr3+ 1.33 V, against
  // Cl2/Cl- 1.358 V) with permanganate. The couple is that of the last
  // step down from the state reached, the highest one.
  if (!basico) {
    const q::Composicion hcl = q::LeerFormula("HCl")->atomos;
    bool medio = false, cloro = false;
    for (const q::TerminoEcuacion& t : ec->reactivos) medio = medio || t.formula.atomos == hcl;
    for (const q::TerminoEcuacion& t : ec->productos)
      cloro = cloro || t.formula.AtomosTotales() == q::Composicion{{"Cl", 2}};
    std::vector<Cambio> reducciones, oxidaciones;
    if (medio && !cloro && Cambios(*ec, reducciones, oxidaciones).empty()) {
      const double eMnO2 = PotencialManual("Mn", 4, 2, false);
      for (const Cambio& ox : oxidaciones) {
        double e = NAN;
        for (double m = std::floor(ox.desde); m < ox.hasta; ++m) {
          const double x = PotencialManual(ox.el, ox.hasta, m, false);
          if (!std::isnan(x) && !(x <= e)) e = x;
        }
        if (e >= eMnO2)
          return ox.el + " " + Numero(ox.hasta) + " (" + Numero(e) +
                 " V) takes hydrochloric acid to chlorine: " + ecuacion;
      }
    }
  }
  const double eNitrato = PotencialManual("N", 5, 2, false);
  for (const q::TerminoEcuacion& t : ec->productos) {
    const auto on = NumerosOxidacion(t.texto);
    if (!on) return "no oxidation numbers for " + t.texto;
    const q::Composicion atomos = t.formula.AtomosTotales();
    if (kAnhidridos.count(atomos))
      return t.texto + ", an acid anhydride, as a product in water: " + ecuacion;
    if (basico && atomos.size() == 1 &&
        (atomos.count("Cl") || atomos.count("Br") || atomos.count("I")) && t.formula.carga == 0)
      return t.texto + " set free in basic solution: " + ecuacion;
    if (!nitrato) continue;
    // Zinc and the metals more active than it (magnesium, calcium) take
    // dilute nitric acid down to dinitrogen oxide, very dilute to ammonium
    // (Greenwood & Earnshaw, ch. 11, nitric acid): not to nitrogen
    // monoxide, which the less active metals give (copper, silver, iron).
    if (on->count("N") && on->at("N") == 2) {
      for (const auto& [el, n] : antes) {
        if (q::EsMetal(el) && n.count(0) && PotencialManual(el, 2, 0, false) <= -0.7618)
          return el + " takes dilute nitric acid beyond nitrogen monoxide: " + ecuacion;
      }
    }
    if (on->count("N") && on->at("N") == -3) {
      for (const auto& [el, n] : antes) {
        if (q::EsMetal(el) && n.count(0) && !kActivos.count(el))
          return el + " does not take nitrate down to ammonium: " + ecuacion;
      }
    }
    for (const auto& [el, n] : *on) {
      if (!q::EsMetal(el) || !antes.count(el) || antes.at(el).count(n)) continue;
      const double siguiente = PotencialManual(el, n + 1, n, false);
      if (!basico && siguiente < eNitrato)
        return "nitric acid takes " + el + " " + Numero(n) + " further: " + ecuacion;
    }
  }
  return "";
}

static std::string CationesMezcladosSinMemoria(const std::string& ecuacion) {
  const std::optional<q::Ecuacion> ec = q::LeerEcuacion(ecuacion);
  if (!ec) return "cannot read " + ecuacion;
  static const std::set<std::string> kAlcalinos = {"Li", "Na", "K", "Rb", "Cs"};
  std::set<std::string> alcalinos;
  std::set<q::Composicion> aniones;
  for (const auto* lado : {&ec->reactivos, &ec->productos}) {
    for (const q::TerminoEcuacion& t : *lado) {
      q::Composicion resto = t.formula.AtomosTotales();
      bool tiene = false;
      for (const std::string& m : kAlcalinos) {
        if (resto.erase(m) > 0) {
          alcalinos.insert(m);
          tiene = true;
        }
      }
      if (tiene && lado == &ec->productos) aniones.insert(resto);
    }
  }
  if (alcalinos.size() > 1 && aniones.size() > 1)
    return "two alkali metals paired at will with the anions: " + ecuacion;
  return "";
}

std::string ProductosImposibles(const std::string& ecuacion, bool basico) {
  static q::Memoria<std::string> juzgadas;
  return juzgadas.Obtener(ClaveJuicio(ecuacion, basico),
                          [&] { return ProductosImposiblesSinMemoria(ecuacion, basico); });
}

std::string CationesMezclados(const std::string& ecuacion) {
  static q::Memoria<std::string> juzgadas;
  return juzgadas.Obtener(ecuacion, [&] { return CationesMezcladosSinMemoria(ecuacion); });
}

std::string NoExiste(const std::string& ecuacion) {
  const std::optional<q::Ecuacion> ec = q::LeerEcuacion(ecuacion);
  if (!ec) return "cannot read " + ecuacion;
  for (const auto* lado : {&ec->reactivos, &ec->productos}) {
    for (const q::TerminoEcuacion& t : *lado) {
      const q::Veredicto v = q::ConsultarFormula(t.texto);
      if (v.existencia != q::Existencia::Existe && v.existencia != q::Existencia::EnDisolucion)
        return t.texto + ": " + q::TextoExistencia(v.existencia) + " (" + v.motivo + ")";
      const q::EnAgua w = q::ComportamientoEnAguaFormula(t.texto);
      if (w.solubilidad == q::Solubilidad::SeDescompone)
        return t.texto + " reacts with water (" + w.motivo + ")";
    }
  }
  return "";
}

std::string NoMinima(const std::string& ecuacion) {
  const std::optional<q::Ecuacion> ec = q::LeerEcuacion(ecuacion);
  if (!ec) return "cannot read " + ecuacion;
  if (!q::Ajustada(*ec)) return "unbalanced: " + ecuacion;
  if (!q::CoeficientesMinimos(*ec)) return "coefficients not the lowest: " + ecuacion;
  return "";
}

}  // namespace rdx_test
