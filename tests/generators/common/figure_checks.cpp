/*
 * Checks that each answer printed in a generated problem's solution carries the significant
 * figures its printed data allow. For each supported problem type, regular expressions pull the
 * data from the statement text and the answers from the solution text. The expected answer is then
 * rebuilt as a Cifrada from those data with the same formula a pupil would use. Comparar sends
 * each printed answer and its rebuilt value to FalloDeRespuesta and collects any messages.
 * FallosDeCifras picks the checker for the type, and an empty result means every answer passed.
 */
#include "tests/generators/common/figure_checks.h"

#include <algorithm>
#include <cmath>
#include <regex>
#include <string>
#include <vector>

#include "tests/generators/common/common_test_support.h"

namespace comun_test {

using generator_test::Problema;

namespace {

// Matches a printed number: an optional minus and a digit, then the fewest digits, markup, dots,
// spaces, E, + or − that still let the rest of the pattern match, so the number stops right before
// the unit text that follows it.
const std::string kNumero = "(-?[0-9][0-9&._ E+-]*?)";

// The markup number printed just before `despues` in every match of the
// pattern (the number is its first group).
std::vector<std::string> Todos(const std::string& texto, const std::string& patron) {
  std::vector<std::string> r;
  // The pattern is compiled on each call, and the iterator visits the matches left to right
  // without overlap, so results keep the order in which the numbers are printed.
  const std::regex re(patron);
  for (std::sregex_iterator it(texto.begin(), texto.end(), re), fin; it != fin; ++it)
    r.push_back((*it)[1]);
  return r;
}

std::string Uno(const std::string& texto, const std::string& patron) {
  const std::vector<std::string> r = Todos(texto, patron);
  // Returns an empty string when nothing matches, and the first match when several do.
  return r.empty() ? "" : r.front();
}

// The answers of lettered items a), b), c) on one line, as printed.
std::vector<std::string> Respuestas(const std::string& solucion) {
  // The answers come back in the order a), b), c), so each checker indexes them 0, 1 and 2 and
  // requires exactly three.
  return Todos(solucion, "&\\+B[abc]\\)&-B& " + kNumero + "(?:& | )");
}

// Appends one message per failed answer, labelled with `que`, and leaves `fallos` unchanged when
// the answer passes.
void Comparar(std::vector<std::string>& fallos, const std::string& respuesta, Cifrada esperada,
              const std::string& que) {
  if (respuesta.empty()) {
    fallos.push_back(que + ": no answer found");
    return;
  }
  const std::string f = generator_test::FalloDeRespuesta(respuesta, esperada);
  if (!f.empty()) fallos.push_back(que + ": " + f);
}

// ---- Radioactive decay --------------------------------------------------------

std::vector<std::string> Desintegracion(int variante, const Problema& p) {
  std::vector<std::string> f;
  // Masses are collected in printed order whatever their unit, and each branch below relies on
  // that order to tell which mass is which.
  const std::vector<std::string> masas = Todos(p.enunciado, kNumero + "&? (?:g|mg|µg|ng|pg)[ .,&]");
  const std::vector<std::string> tiempos =
      Todos(p.enunciado, kNumero + "& (?:y|d|h|min|s)\\b(?!\\^)");
  const std::string lambda = Uno(p.enunciado, kNumero + "& (?:y|d|h|min|s)\\^–\\^1");
  const std::vector<std::string> r = Respuestas(p.solucion);
  // Every branch needs at least one mass, and either a time or a decay constant; the .at() calls
  // below throw if a branch finds fewer data than it reads.
  if (r.size() != 3 || masas.empty() || (tiempos.empty() && lambda.empty())) {
    f.push_back("data or answers not found");
    return f;
  }
  const Cifrada ln2 = Exacto(std::log(2.0)), uno = Exacto(1);
  // Variants repeat every 13; for example variante 18 gives v = 5, the mean-life case, and
  // variante 14 gives v = 1.
  const int v = variante % 13;
  if (v % 2 == 0) {  // half-life: λ, τ, the mass left after t
    const Cifrada t12 = Dada(tiempos.at(0)), t = Dada(tiempos.at(1)), m0 = Dada(masas.at(0));
    const Cifrada l = ln2 / t12, x = l * t;
    Comparar(f, r[0], l, "decay constant");
    Comparar(f, r[1], t12 / ln2, "mean life");
    // Mass left is m0·e^(−λt); FuncionDe gives the exponential the figures of its argument x, as
    // the header's rule requires.
    Comparar(f, r[2], m0 * FuncionDe(x, std::exp(-x.valor)), "mass left");
  } else if (v == 1 || v == 9) {  // half-life or decay constant: λ or T½, τ, time for mD
    // Variant 1 prints a half-life, so λ = ln 2 / T½; variant 9 prints λ itself, and item a) then
    // asks for the half-life ln 2 / λ.
    const Cifrada l = v == 1 ? ln2 / Dada(tiempos.at(0)) : Dada(lambda);
    const Cifrada mD = Dada(masas.at(0)), m0 = Dada(masas.at(1));
    Comparar(f, r[0], v == 1 ? l : ln2 / l, v == 1 ? "decay constant" : "half-life");
    Comparar(f, r[1], uno / l, "mean life");
    // Time for mD to decay out of m0: ln(m0 / (m0 − mD)) / λ; for example m0 = 10 g and mD = 7.5 g
    // give ln 4 ≈ 1.386 divided by λ.
    Comparar(f, r[2], LogNatural(m0 / (m0 - mD)) / l, "time");
  } else if (v == 5) {  // mean life: T½, λ, time to fall to mR
    const Cifrada tau = Dada(tiempos.at(0)), m0 = Dada(masas.at(0)), mR = Dada(masas.at(1));
    Comparar(f, r[0], tau * ln2, "half-life");
    Comparar(f, r[1], uno / tau, "decay constant");
    Comparar(f, r[2], tau * LogNatural(m0 / mR), "time");
  } else {  // m0, t and the mass left (3, 11) or decayed (7): λ, τ, T½
    const Cifrada m0 = Dada(masas.at(0)), t = Dada(tiempos.at(0));
    // Variant 7 prints the decayed mass, so the mass remaining is m0 minus it; variants 3 and 11
    // print the remaining mass directly.
    const Cifrada mR = v == 7 ? m0 - Dada(masas.at(1)) : Dada(masas.at(1));
    const Cifrada l = LogNatural(m0 / mR) / t;
    Comparar(f, r[0], l, "decay constant");
    Comparar(f, r[1], uno / l, "mean life");
    Comparar(f, r[2], ln2 / l, "half-life");
  }
  return f;
}

// ---- Photoelectric effect -------------------------------------------------------

std::vector<std::string> Fotoelectrico(int variante, const Problema& p) {
  std::vector<std::string> f;
  const std::string& e = p.enunciado;
  // The constants h, c, m_e and the eV in joules are needed by every variant; the case-specific
  // data below may be empty when a variant does not print them.
  const std::string h = Uno(e, "&\\+Ih&-I = " + kNumero + "& J"),
                    c = Uno(e, "&\\+Ic&-I = " + kNumero + "& m/s"),
                    me = Uno(e, "&\\+Im_e&-I = " + kNumero + "& kg"),
                    ev = Uno(e, "1 eV = " + kNumero + "& J");
  const std::string w0 = Uno(e, "work function of \\w+ is " + kNumero + "& eV"),
                    w0J = Uno(e, "work function of \\w+ is " + kNumero + "& J"),
                    l = Uno(e, "wavelength " + kNumero + "& nm"),
                    l0 = Uno(e, "threshold wavelength of \\w+ is " + kNumero + "& nm"),
                    ec = Uno(e, "kinetic energy of " + kNumero + "& eV"),
                    ddp = Uno(e, "difference of " + kNumero + "& V"),
                    v = Uno(e, "speed of " + kNumero + "& m/s");
  const std::vector<std::string> r = Respuestas(p.solucion);
  if (r.size() != 3 || h.empty() || c.empty() || me.empty() || ev.empty()) {
    f.push_back("data or answers not found");
    return f;
  }
  const Cifrada H = Dada(h), C = Dada(c), ME = Dada(me), EV = Dada(ev), hc = H * C,
                nm = Exacto(1e-9), dos = Exacto(2);
  const auto raiz = [](Cifrada x) { return FuncionDe(x, std::sqrt(x.valor)); };
  // de Broglie wavelength h / √(2·m_e·E) for a kinetic energy in joules, in nanometres.
  const auto broglie = [&](Cifrada ecJ) { return H / raiz(dos * ME * ecJ) / nm; };
  switch (variante % 6) {
    case 0: {
      // Kinetic energy in eV: photon energy hc/λ converted to eV, minus the work function in eV.
      const Cifrada W0 = Dada(w0), L = Dada(l), EC = hc / (L * nm) / EV - W0;
      Comparar(f, r[0], hc / (W0 * EV) / nm, "threshold wavelength");
      Comparar(f, r[1], EC, "kinetic energy");
      Comparar(f, r[2], raiz(dos * EC * EV / ME), "speed");
      break;
    }
    case 1: {
      // The threshold wavelength gives the work function W0 = hc/λ0 in eV; the photon energy is
      // that plus the printed kinetic energy.
      const Cifrada W0 = hc / (Dada(l0) * nm) / EV, EF = Dada(ec) + W0;
      Comparar(f, r[0], hc / (EF * EV) / nm, "wavelength");
      Comparar(f, r[1], EF, "photon energy");
      Comparar(f, r[2], W0, "work function");
      break;
    }
    case 2: {
      // A stopping potential of V volts gives a kinetic energy of V eV, converted here to joules.
      const Cifrada W0J = Dada(w0J), ECJ = Dada(ddp) * EV;
      Comparar(f, r[0], hc / W0J / nm, "threshold wavelength");
      Comparar(f, r[1], hc / (W0J + ECJ) / nm, "wavelength");
      Comparar(f, r[2], broglie(ECJ), "de Broglie wavelength");
      break;
    }
    case 3: {
      // Kinetic energy is the difference between the photon energy and the threshold energy, both
      // in joules; the speed and momentum follow from it.
      const Cifrada ECJ = hc / (Dada(l) * nm) - hc / (Dada(l0) * nm);
      const Cifrada V = raiz(dos * ECJ / ME);
      Comparar(f, r[0], C / (Dada(l0) * nm), "threshold frequency");
      Comparar(f, r[1], V, "speed");
      Comparar(f, r[2], H / (ME * V) / nm, "de Broglie wavelength");
      break;
    }
    case 4: {
      const Cifrada W0J = Dada(w0) * EV, V = Dada(v);
      Comparar(f, r[0], hc / W0J / nm, "threshold wavelength");
      Comparar(f, r[1], W0J / H, "threshold frequency");
      // The wavelength comes from the work function plus the kinetic energy ½·m_e·v² of the
      // printed speed.
      Comparar(f, r[2], hc / (W0J + Exacto(0.5) * ME * V * V) / nm, "wavelength");
      break;
    }
    default: {
      // The work function in joules is the photon energy minus the printed kinetic energy.
      const Cifrada ECJ = Dada(ec) * EV, W0J = hc / (Dada(l) * nm) - ECJ;
      Comparar(f, r[0], hc / W0J / nm, "threshold wavelength");
      Comparar(f, r[1], W0J, "work function");
      Comparar(f, r[2], broglie(ECJ), "de Broglie wavelength");
      break;
    }
  }
  return f;
}

// ---- Binding energy ----------------------------------------------------------------

std::vector<std::string> Enlace(const Problema& p) {
  std::vector<std::string> f;
  // Captures two numbers from the nuclide markup: the first is used as the mass number a, the
  // second as the atomic number z.
  static const std::regex nucleido("#SPB\\(R(\\d+)#T\\)\\((\\d+)#SPB\\)");
  std::smatch m;
  const std::string masa = Uno(p.enunciado, "is " + kNumero + "& u");
  const std::string mH = Uno(p.enunciado, "\\(\\^1H\\) = " + kNumero + " u");
  const std::string mN = Uno(p.enunciado, "m_n&-I = " + kNumero + " u");
  const std::string k = Uno(p.enunciado, "1 u = " + kNumero + " MeV");
  const std::vector<std::string> r = Respuestas(p.solucion);
  if (!std::regex_search(p.enunciado, m, nucleido) || masa.empty() || mH.empty() || mN.empty() ||
      k.empty() || r.size() != 3) {
    // The failure message lists the four data strings so that a missing one shows up as an empty
    // field.
    f.push_back("data or answers not found (" + masa + ", " + mH + ", " + mN + ", " + k + ")");
    return f;
  }
  const int a = std::stoi(m[1]), z = std::stoi(m[2]);
  // The atomic mass unit is defined by carbon-12: its 12 u is exact.
  const Cifrada M = masa == "12" ? Exacto(12) : Dada(masa);
  // Mass defect: z hydrogen atoms plus a − z neutrons minus the atomic mass; the counts are exact,
  // so only the printed masses limit figures.
  const Cifrada defecto = Exacto(z) * Dada(mH) + Exacto(a - z) * Dada(mN) - M;
  const Cifrada energia = defecto * Dada(k);
  Comparar(f, r[0], defecto, "mass defect");
  Comparar(f, r[1], energia, "binding energy");
  // Dividing by the exact nucleon count keeps the figures of the binding energy.
  Comparar(f, r[2], energia / Exacto(a), "binding energy per nucleon");
  return f;
}

// ---- Hydrogen spectrum --------------------------------------------------------------

std::vector<std::string> Espectro(int variante, const Problema& p) {
  std::vector<std::string> f;
  const std::string& e = p.enunciado;
  // E1 is read without its minus sign, so it holds the magnitude of the ground-level energy.
  const Cifrada E1 = Dada(Uno(e, "=& -" + kNumero + "/&\\+In")),
                H = Dada(Uno(e, "&\\+Ih&-I = " + kNumero + "& J")),
                C = Dada(Uno(e, "&\\+Ic&-I = " + kNumero + "& m/s")),
                EV = Dada(Uno(e, "1 eV = " + kNumero + "& J"));
  // Every answer: the transition's energy is E1 times an exact factor of
  // the levels, and the answers divide it by h or e or take hc over it.
  static const std::regex salto("from level &\\+In&-I = (\\d+) to level &\\+In&-I = (\\d+)");
  std::smatch m;
  if (!std::regex_search(e, m, salto)) return {"levels not found"};
  const double n0 = std::stod(m[1]), nF = std::stod(m[2]);
  // dE = E1·(1/nF² − 1/n0²); for example n0 = 3 and nF = 2 give the exact factor 1/4 − 1/9 = 5/36,
  // positive for a downward transition.
  const Cifrada dE = E1 * Exacto(1 / (nF * nF) - 1 / (n0 * n0)), nm = Exacto(1e-9);
  if (variante % 2 == 0) {
    const std::vector<std::string> r = Respuestas(p.solucion);
    // The level energy in eV is printed as a conversion after the joule value, outside the
    // lettered answers, so it is read separately.
    const std::string ev = Uno(p.solucion, "& J = " + kNumero + "& eV");
    if (r.size() != 3) return {"answers not found"};
    // Item b names its level: the lower one of the line, or the upper
    // one where the line falls to level 1, whose energy is printed.
    static const std::regex pedido("energy of the electron in level &\\+In&-I = (\\d+)");
    std::smatch b;
    if (!std::regex_search(e, b, pedido)) return {"level of item b not found"};
    const double nB = std::stod(b[1]);
    // Level energy is −E1/n², restoring the sign dropped when E1 was read.
    const Cifrada nivel = Exacto(-1 / (nB * nB)) * E1;
    Comparar(f, r[0], E1 / EV, "ionisation energy");
    Comparar(f, r[1], nivel, "level energy in J");
    Comparar(f, ev, nivel / EV, "level energy in eV");
    Comparar(f, r[2], H * C / dE / nm, "wavelength");
  } else {
    // Odd variants print unlettered answers, so each one is found by its unit instead.
    Comparar(f, Uno(p.solucion, "&SP=10: " + kNumero + "& eV"), dE / EV, "energy");
    Comparar(f, Uno(p.solucion, kNumero + "& Hz"), dE / H, "frequency");
    Comparar(f, Uno(p.solucion, kNumero + "& nm"), H * C / dE / nm, "wavelength");
  }
  return f;
}

// ---- Calorimetry ----------------------------------------------------------------------

std::vector<std::string> Calorimetria(int variante, const Problema& p) {
  std::vector<std::string> f;
  const std::string& e = p.enunciado;
  const std::vector<std::string> grados = Todos(e, kNumero + "& °C");
  const std::vector<std::string> capacidades = Todos(e, kNumero + "& J/\\(kg·°C\\)");
  // The mass is printed in grams and is converted to kilograms below.
  const std::string masa = Uno(e, kNumero + "&hyg");
  const std::string agua = Uno(e, kNumero + "& g of water");
  const std::string latente = Uno(e, kNumero + "& kJ/kg");
  const std::string kj = Uno(e, kNumero + "& kJ of heat"), j = Uno(e, kNumero + "& J of heat");
  // Takes the first markup-introduced number in the solution as the single answer, whatever its
  // unit.
  const std::string respuesta = Uno(p.solucion, "&SP=10: " + kNumero + "& ");
  if (masa.empty() || grados.empty() || respuesta.empty()) return {"data or answers not found"};
  const Cifrada kg = Exacto(1e-3), mil = Exacto(1000), cero = Exacto(0), cien = Exacto(100);
  const Cifrada m = Dada(masa) * kg;
  // Heat is read from whichever of kJ or J is printed, and kJ is turned into J by an exact 1000.
  const Cifrada q = kj.empty() ? Dada(j) : Dada(kj) * mil;
  // A heat answer in kJ reads as many figures as in J: its value is the
  // heat in J over 1000.
  const auto enSuUnidad = [&](Cifrada julios) {
    return p.solucion.find("& kJ") != std::string::npos ? julios / mil : julios;
  };
  // kind runs from 1 to 8: for example variante 13 gives 13 % 8 + 1 = 6, the ice-to-water final
  // temperature case.
  const int kind = variante % 8 + 1;
  switch (kind) {
    case 1:
      Comparar(f, respuesta,
               enSuUnidad(m * Dada(capacidades.at(0)) * (Dada(grados.at(1)) - Dada(grados.at(0)))),
               "heat");
      break;
    case 2:
      Comparar(f, respuesta, Dada(grados.at(0)) + q / (m * Dada(capacidades.at(0))),
               "final temperature");
      break;
    case 3:
      Comparar(f, respuesta, q / (m * (Dada(grados.at(1)) - Dada(grados.at(0)))),
               "specific heat capacity");
      break;
    case 4: {
      // The first temperature printed belongs to the metal and the second to the water.
      const Cifrada t02 = Dada(grados.at(0)), t01 = Dada(grados.at(1));
      const Cifrada metal = m * Dada(capacidades.at(0)),
                    water = Dada(agua) * kg * Dada(capacidades.at(1));
      // Equal heat flow gives the water's rise C_m·(t_metal − t_water)/(C_m + C_w); for example
      // equal heat capacities, 80 °C and 20 °C give a 30 °C rise and 50 °C.
      const Cifrada subida = metal * (t02 - t01) / (metal + water);
      Comparar(f, respuesta, t01 + subida, "final temperature");
      // The heat the water takes in, its heat capacity times its rise in
      // temperature: a product of the data, not the difference of two
      // temperatures to the tenth (963 J is not "1&E3& J" for 32.5 °C
      // from 32.0 °C).
      const std::string calor = Uno(p.solucion, "°C&, +" + kNumero + "& (k?J)");
      Comparar(f, calor, enSuUnidad(water * subida), "heat");
      break;
    }
    case 5:
    case 6: {
      const Cifrada t01 = Dada(grados.at(0)), ch = Dada(capacidades.at(0)),
                    ca = Dada(capacidades.at(1));
      // Ice warms from its start temperature to an exact 0 °C, then melts with the latent heat,
      // converted from kJ/kg to J/kg.
      const Cifrada primero = m * ch * (cero - t01), fusion = m * Dada(latente) * mil;
      if (kind == 5) {
        Comparar(f, respuesta, enSuUnidad(primero + fusion + m * ca * (Dada(grados.at(1)) - cero)),
                 "heat");
      } else {
        // Whatever heat is left after warming and melting heats the water above 0 °C.
        Comparar(f, respuesta, cero + (q - primero - fusion) / (m * ca), "final temperature");
      }
      break;
    }
    default: {
      const Cifrada t01 = Dada(grados.at(0)), ca = Dada(capacidades.at(0)),
                    cv = Dada(capacidades.at(1));
      // Water warms to an exact 100 °C, then vaporises; the exact boiling point does not limit
      // decimals.
      const Cifrada primero = m * ca * (cien - t01), vapor = m * Dada(latente) * mil;
      if (kind == 7) {
        Comparar(f, respuesta, enSuUnidad(primero + vapor + m * cv * (Dada(grados.at(1)) - cien)),
                 "heat");
      } else {
        // The heat left after boiling warms the steam above 100 °C.
        Comparar(f, respuesta, cien + (q - primero - vapor) / (m * cv), "final temperature");
      }
      break;
    }
  }
  return f;
}

}  // namespace

// Hands each supported type to its checker; any other type returns an empty list and so reports no
// failures.
std::vector<std::string> FallosDeCifras(int tipo, int variante, const Problema& p) {
  switch (tipo) {
    case kDesintegracion:
      return Desintegracion(variante, p);
    case kFotoelectrico:
      return Fotoelectrico(variante, p);
    case kEnergiaEnlace:
      return Enlace(p);
    case kEspectro:
      return Espectro(variante, p);
    case kCalorimetria:
      return Calorimetria(variante, p);
    default:
      return {};
  }
}

}  // namespace comun_test
