// The keys of the thermochemistry and calorimetry problems worked again
// from what the sheet prints: the first law, reaction enthalpies from
// formation enthalpies, Hess's law, bond energies, Gibbs energy,
// Born-Haber cycles, and the heat balances of metals, water, ice and steam.
//
// A sum of thermochemical data each taken a whole or half number of times
// (Σ n·ΔHf°, Hess's law, a cycle, bond energies) is known to the decimals
// of the coarsest datum it takes: an exact count repeats a datum, it does
// not make it coarser. The standard 25 °C (298.15 K), 0 °C in kelvins and
// the temperature a question asks a Gibbs energy at are conditions, exact
// as written; R is taken as the statement prints it.
#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "tests/generators/support/answer_figures.h"
#include "tests/generators/support/handbook_tables.h"
#include "tests/generators/support/printed_keys_internal.h"

namespace generator_test::claves {

Cifrada Veces(double n, const std::string& impreso) {
  const double v = n * Dada(impreso).valor;
  return v == 0 ? Exacto(0) : Cifrada{v, CifrasDeValor(v, DecimalesLeidos(impreso))};
}

namespace {

// A sum of such terms; terms that are nothing (a zero datum) leave it as
// it is.
Cifrada Sumar(Cifrada suma, Cifrada termino) {
  return termino.valor == 0 ? suma : suma + termino;
}

// The printed number after the bold letter of an answer ("&+Bb)&-B 362&.0").
std::string Letra(const std::string& s, char letra) {
  return TextoNumeroTras(s, std::string("&+B") + letra + ")&-B");
}

// One term of a thermochemical equation: its coefficient (negative on the
// left) and its species as printed, with its state ("H_2O_ _(_l_)").
struct Especie {
  double coef = 0;
  std::string especie;
};

// "1/2_ N_2_ _(_g_)  +  3/2_ H_2_ _(_g_)  &ars  NH_3_ _(_g_)" read into its
// terms; empty where the text is no equation.
std::vector<Especie> Ecuacion(const std::string& texto) {
  std::vector<Especie> r;
  const size_t flecha = texto.find("&ars");
  if (flecha == kNo) return r;
  for (int lado = 0; lado < 2; ++lado) {
    const std::string parte = lado == 0 ? texto.substr(0, flecha) : texto.substr(flecha + 4);
    size_t inicio = 0;
    while (inicio <= parte.size()) {
      size_t fin = parte.find("  +  ", inicio);
      std::string t = parte.substr(inicio, fin == kNo ? kNo : fin - inicio);
      inicio = fin == kNo ? parte.size() + 1 : fin + 5;
      t.erase(0, t.find_first_not_of(' '));
      t.erase(t.find_last_not_of(' ') + 1);
      if (t.empty()) return {};
      double n = 1;
      const size_t blanco = t.find("_ ");
      if (blanco != kNo && blanco > 0 && std::isdigit(static_cast<unsigned char>(t[0]))) {
        const std::string c = t.substr(0, blanco);
        if (c.find_first_not_of("0123456789/") == kNo) {
          const size_t barra = c.find('/');
          n = barra == kNo ? std::stod(c)
                           : std::stod(c.substr(0, barra)) / std::stod(c.substr(barra + 1));
          t.erase(0, blanco + 2);
        }
      }
      r.push_back({lado == 0 ? -n : n, t});
    }
  }
  return r;
}

// The text between `desde` and the first `hasta` after it; empty when
// either is missing.
std::string Entre(const std::string& t, const std::string& desde, const std::string& hasta) {
  const size_t a = t.find(desde);
  if (a == kNo) return "";
  const size_t b = t.find(hasta, a + desde.size());
  return b == kNo ? "" : t.substr(a + desde.size(), b - a - desde.size());
}

// The heat exchanged when the mass printed of the first reactant reacts,
// m / M / |n| times the enthalpy change: with the figures of the mass, the
// molar mass printed for it and the enthalpy change.
Cifrada CalorDeLaMasa(Clave& c, const std::vector<Especie>& t, Cifrada dH) {
  const std::string& e = c.e();
  const Cifrada m = Dada(TextoNumeroAntesDe(e, "& g of"));
  const Cifrada M = Dada(TextoNumeroTras(e, "&+IM&-I = "));
  return m / M / Exacto(std::fabs(t.at(0).coef)) * dH;
}

// Whether the statement asks or gives a quantity of heat: the word heat on
// its own ("of heat", "the heat given out"), not in a heat capacity, a
// latent heat or a sample heated; or an energy released, given out,
// absorbed, needed or exchanged, which is a heat by another name.
bool NombraUnCalor(const std::string& e) {
  static const std::regex calor(
      R"(\bheat\b(?! capacit)|\benergy (released|given out|absorbed|needed|exchanged))");
  const std::string latente = "latent ";
  for (std::sregex_iterator it(e.begin(), e.end(), calor), fin; it != fin; ++it) {
    const size_t p = static_cast<size_t>(it->position());
    if (p < latente.size() || e.compare(p - latente.size(), latente.size(), latente) != 0)
      return true;
  }
  return false;
}

}  // namespace

// ---- A heat beside an enthalpy ----

// The heat a process exchanges is its enthalpy change only at constant
// pressure (at constant volume it is the internal-energy change): every
// statement that asks or gives a heat where an enthalpy change is given or
// asked says at constant pressure, whatever the module or the type.
void CalorAPresionConstante(Clave& c) {
  const std::string& e = c.e();
  const bool entalpia = Tiene(e, "enthalp") || Tiene(e, "&Delta&+IH") || Tiene(c.s(), "&Delta&+IH");
  if (!entalpia || !NombraUnCalor(e) || Tiene(e, "constant pressure")) return;
  c.fallos() +=
      "a heat is asked or given beside an enthalpy change, and the statement does not say at "
      "constant pressure\n";
}

// ---- Calorimetry ----

// Heat and temperature of a metal, of a hot piece dropped into water, of
// ice melted and of water boiled: Q = m·c·Δt for each warming, m·L for a
// change of state, the water's rise C_metal·(t_piece - t_water) /
// (C_metal + C_water) where a piece meets it. A heat given that runs out
// while the ice melts or the water boils leaves the sample at 0 °C or
// 100 °C, partly changed, whatever temperature a key prints.
void Calorimetria(Clave& c) {
  const std::string& e = c.e();
  const std::string& s = c.s();
  if (!Tiene(e, "J/(kg·°C)") && !Tiene(s, "J/(kg·°C)")) return;
  static const std::regex respuestas(kNum + R"(& (°C|kJ|J/\(kg·°C\)|J)(?![A-Za-z]))");
  const std::vector<Respuesta> r = RespuestasCon(s, respuestas);
  const std::vector<std::string> grados = TextosNumeroAntesDe(e, "& °C");
  const std::vector<std::string> calores = TextosNumeroAntesDe(e, "& J/(kg·°C)");
  if (r.empty() || grados.empty()) return;
  const Cifrada kg = Exacto(1e-3), mil = Exacto(1000), cero = Exacto(0), cien = Exacto(100);
  const Cifrada m = Dada(TextoNumeroAntesDe(e, "&hyg ")) * kg;
  const std::string kj = TextoNumeroAntesDe(e, "& kJ of heat");
  const std::string j = TextoNumeroAntesDe(e, "& J of heat");
  const std::optional<Cifrada> q = !kj.empty()  ? std::optional(Dada(kj) * mil)
                                   : !j.empty() ? std::optional(Dada(j))
                                                : std::nullopt;
  // A heat answered in kJ is the heat in J over 1000.
  const auto calor = [&](const Respuesta& x, Cifrada julios) {
    c.ComprobarCifrada("heat", x.numero, x.unidad == "kJ" ? julios / mil : julios);
  };
  const auto temperatura = [&](const Respuesta& x, Cifrada t) {
    if (t.valor < -kCeroCelsius)
      c.fallos() += "a final temperature below absolute zero: " + x.numero + " °C\n";
    c.ComprobarCifrada("final temperature", x.numero, t);
  };
  // The heat runs out partway through the change of state: the sample
  // stays at the temperature of the change, and the key says how much of
  // it has changed.
  const auto cambioIncompleto = [&](bool hielo, double fraccion, const Respuesta& x) {
    c.Comprobar("final temperature", x.numero, hielo ? 0 : 100);
    if (!Tiene(s, "& %"))
      c.fallos() += std::string("the heat given runs out while the ") +
                    (hielo ? "ice melts" : "water boils") + " (" + Texto(100 * fraccion) +
                    " % of it), and the key does not say how much\n";
  };
  const std::string latente = TextoNumeroAntesDe(e, "& kJ/kg");
  if (Tiene(e, "dropped into")) {
    // A hot piece in water: the water's rise and the heat it takes in.
    if (r.size() < 2 || calores.size() < 2 || grados.size() < 2) return;
    const Cifrada t02 = Dada(grados[0]), t01 = Dada(grados[1]);
    const Cifrada metal = m * Dada(calores[0]);
    const Cifrada agua = Dada(TextoNumeroAntesDe(e, "& g of water")) * kg * Dada(calores[1]);
    const Cifrada subida = metal * (t02 - t01) / (metal + agua);
    temperatura(r[0], t01 + subida);
    calor(r[1], agua * subida);
  } else if (!latente.empty() && calores.size() >= 2) {
    const bool hielo = Tiene(e, "of fusion");
    const Cifrada t01 = Dada(grados[0]), l = Dada(latente) * mil * m;
    const Cifrada c1 = m * Dada(calores[0]), c2 = m * Dada(calores[1]);
    // Ice warmed to 0 °C and melted, or water warmed to 100 °C and boiled.
    const Cifrada calentar = c1 * ((hielo ? cero : cien) - t01);
    if (r[0].unidad != "°C") {
      if (grados.size() < 2) return;
      const Cifrada tf = Dada(grados[1]);
      calor(r[0], calentar + l + c2 * (tf - (hielo ? cero : cien)));
    } else if (q) {
      if (q->valor < calentar.valor) {
        temperatura(r[0], t01 + *q / c1);
      } else if (q->valor < calentar.valor + l.valor) {
        cambioIncompleto(hielo, (q->valor - calentar.valor) / l.valor, r[0]);
      } else {
        const Cifrada tf = (hielo ? cero : cien) + (*q - calentar - l) / c2;
        // Water warmed past 100 °C would boil, which the data leave out.
        if (hielo && tf.valor > 100)
          c.fallos() +=
              "the heat given boils the water, and no latent heat of vaporisation is "
              "printed\n";
        temperatura(r[0], tf);
      }
    }
  } else if (!calores.empty() && grados.size() >= 2 && r[0].unidad != "J/(kg·°C)") {
    // A metal warmed from t0 to tf, the heat asked.
    calor(r[0], m * Dada(calores[0]) * (Dada(grados[1]) - Dada(grados[0])));
  } else if (!calores.empty() && q && r[0].unidad == "°C") {
    // A metal at t0 takes in a heat: its final temperature.
    temperatura(r[0], Dada(grados[0]) + *q / (m * Dada(calores[0])));
  } else if (q && grados.size() >= 2 && r[0].unidad == "J/(kg·°C)") {
    // An unknown metal: its specific heat capacity.
    c.ComprobarCifrada("specific heat capacity", r[0].numero,
                       *q / (m * (Dada(grados[1]) - Dada(grados[0]))));
  }
}

// ---- First law ----

// A reaction at 25 °C given with ΔH° (or ΔU°): ΔU° = ΔH° - Δn(gas)·R·T with
// the R printed, and the heat at constant pressure for a mass of the first
// reactant, from ΔH° (given, or worked back from ΔU° whole).
void PrimerPrincipioReaccion(Clave& c) {
  const std::string& e = c.e();
  if (!Tiene(e, "     &Delta&+I") || !Tiene(e, "(R = ")) return;
  const std::vector<Especie> t = Ecuacion(Entre(e, "&SP=5:", "     &Delta"));
  if (t.empty()) return;
  double dn = 0;
  for (const Especie& x : t) dn += EsGas(x.especie) ? x.coef : 0;
  const bool dadaH = Tiene(e, "     &Delta&+IH&-I° = ");
  const std::string dato = TextoNumeroTras(e, dadaH ? "&Delta&+IH&-I° = " : "&Delta&+IU&-I° = ");
  const Cifrada trabajo =
      Exacto(dn) * Dada(TextoNumeroTras(e, "(R = ")) * Exacto(298.15 / 1000);  // kJ
  const Cifrada dH = dadaH ? Dada(dato) : Dada(dato) + trabajo;
  c.ComprobarCifrada(dadaH ? "internal-energy change" : "enthalpy change", Letra(c.s(), 'a'),
                     dadaH ? Dada(dato) - trabajo : dH);
  const Cifrada q = CalorDeLaMasa(c, t, dH);
  c.ComprobarCifrada("heat for the mass", Letra(c.s(), 'b'), {std::fabs(q.valor), q.cifras});
  // The question says which way the heat goes.
  const bool sale = Tiene(e, "released") || Tiene(e, "given out");
  if (sale != (dH.valor < 0))
    c.fallos() += "the question asks the heat " + std::string(sale ? "given out" : "taken in") +
                  " where the enthalpy change is " + dato + "\n";
}

// Heat and work of a system at constant pressure, each with the sign of
// what the system receives: ΔU = Q + W; where the enthalpy change is asked
// too, ΔH = Q (the heat at constant pressure).
void PrimerPrincipioCalorTrabajo(Clave& c) {
  const std::string& e = c.e();
  if (!Tiene(e, "& kJ of work on the")) return;
  const std::string calor = TextoNumeroAntesDe(e, "& kJ of heat");
  const std::string trabajo = TextoNumeroAntesDe(e, "& kJ of work on the");
  if (calor.empty() || trabajo.empty()) return;
  const bool cede = Tiene(e, "gives out ");
  const bool recibe = Tiene(e, "& kJ of work on the system");
  const Cifrada q = cede ? Exacto(0) - Dada(calor) : Dada(calor);
  const Cifrada w = recibe ? Dada(trabajo) : Exacto(0) - Dada(trabajo);
  const std::string& s = c.s();
  if (Tiene(s, "&+Ba)&-B")) {
    c.ComprobarCifrada("enthalpy change", Letra(s, 'a'), q);
    c.ComprobarCifrada("internal-energy change", Letra(s, 'b'), q + w);
  } else {
    c.ComprobarCifrada("internal-energy change", TextoNumeroTras(s, "&SP=10:"), q + w);
  }
}

// ---- Reaction enthalpy from formation enthalpies ----

namespace {

// The data of a line ("&Delta&+IH&-I_f°(CO_ _(_g_))& =& -110&.53"), by
// species as printed.
std::map<std::string, std::string> DatosDeLinea(const std::string& e, const std::string& marca) {
  std::map<std::string, std::string> r;
  for (size_t p = e.find(marca); p != kNo; p = e.find(marca, p + 1)) {
    const size_t desde = p + marca.size();
    const size_t igual = e.find(")& =& ", desde);
    if (igual == kNo) break;
    r[e.substr(desde, igual - desde)] = TextoNumeroEn(e, igual + 6);
  }
  return r;
}

// Σ n·(datum of each species); a species with no datum adds nothing (an
// element in its standard state, whose formation enthalpy is 0 by
// definition). NaN where a compound has none.
Cifrada SumaDeDatos(Clave& c, const std::vector<Especie>& t,
                    const std::map<std::string, std::string>& datos, bool todas) {
  Cifrada suma = Exacto(0);
  for (const Especie& x : t) {
    const auto d = datos.find(x.especie);
    if (d == datos.end()) {
      if (todas) {
        c.fallos() += "no datum printed for " + x.especie + "\n";
        return {kNaN, 0};
      }
      continue;
    }
    suma = Sumar(suma, Veces(x.coef, d->second));
  }
  return suma;
}

}  // namespace

// ΔH°r = Σ n·ΔHf°, and the heat, with its sign, when a mass of the first
// reactant reacts.
void EntalpiaDeReaccion(Clave& c) {
  const std::string& e = c.e();
  if (!Tiene(e, "heat exchanged with the surroundings")) return;
  const std::vector<Especie> t = Ecuacion(Entre(e, "&SP=5:", "&LF"));
  if (t.empty()) return;
  const Cifrada dH = SumaDeDatos(c, t, DatosDeLinea(e, "&Delta&+IH&-I_f°("), false);
  c.ComprobarCifrada("reaction enthalpy", Letra(c.s(), 'a'), dH);
  c.ComprobarCifrada("heat for the mass", Letra(c.s(), 'b'), CalorDeLaMasa(c, t, dH));
}

// ---- Hess's law ----

// The enthalpy asked is the combination of the equations given that adds
// up to the one asked, Σ k·ΔH° (k the times each is taken, negative where
// it is reversed).
void LeyDeHess(Clave& c) {
  const std::string& e = c.e();
  if (!Tiene(e, "Hess's law")) return;
  // Each equation given stands on a line of its own, "  a) equation",
  // its enthalpy after a tab.
  std::vector<std::vector<Especie>> ecuaciones;
  std::vector<std::string> entalpias;
  const std::string ancla = "&Delta&+IH&-I° = ";
  for (size_t linea = e.find("&LF  "); linea != kNo; linea = e.find("&LF  ", linea + 3)) {
    const size_t inicio = linea + 5, fin = e.find("&LF", inicio);
    if (inicio + 3 > e.size() || e[inicio + 1] != ')' || e[inicio + 2] != ' ') continue;
    const size_t tab = e.find("&SP=", inicio), dato = e.find(ancla, inicio);
    if (tab == kNo || dato == kNo || (fin != kNo && dato > fin)) continue;
    ecuaciones.push_back(Ecuacion(e.substr(inicio + 3, tab - inicio - 3)));
    entalpias.push_back(TextoNumeroTras(e, ancla, dato));
  }
  const size_t pedida = e.find(":&LF      ");
  if (ecuaciones.empty() || pedida == kNo) return;
  const std::vector<Especie> objetivo = Ecuacion(Entre(e.substr(pedida), ":&LF      ", "&LF"));
  // Species by rows, equations by columns: A·k = b, solved by least
  // squares through the normal equations (two or three unknowns).
  std::map<std::string, std::vector<double>> filas;
  const size_t n = ecuaciones.size();
  for (size_t i = 0; i < n; ++i)
    for (const Especie& x : ecuaciones[i]) {
      auto& fila = filas[x.especie];
      fila.resize(n + 1, 0);
      fila[i] += x.coef;
    }
  for (const Especie& x : objetivo) {
    auto& fila = filas[x.especie];
    fila.resize(n + 1, 0);
    fila[n] += x.coef;
  }
  std::vector<std::vector<double>> a(n, std::vector<double>(n + 1, 0));
  for (const auto& [especie, f] : filas)
    for (size_t i = 0; i < n; ++i)
      for (size_t j = 0; j <= n; ++j) a[i][j] += f[i] * f[j];
  for (size_t i = 0; i < n; ++i) {
    size_t p = i;
    for (size_t k = i + 1; k < n; ++k)
      if (std::fabs(a[k][i]) > std::fabs(a[p][i])) p = k;
    std::swap(a[i], a[p]);
    if (std::fabs(a[i][i]) < 1e-12) {
      c.fallos() += "the equations given do not combine into the one asked\n";
      return;
    }
    for (size_t k = 0; k < n; ++k) {
      if (k == i) continue;
      const double f = a[k][i] / a[i][i];
      for (size_t j = i; j <= n; ++j) a[k][j] -= f * a[i][j];
    }
  }
  Cifrada dH = Exacto(0);
  for (size_t i = 0; i < n; ++i) {
    const double k = a[i][n] / a[i][i];
    dH = Sumar(dH, Veces(k, entalpias[i]));
    for (auto& [especie, f] : filas) f[n] -= k * f[i];
  }
  for (const auto& [especie, f] : filas)
    if (std::fabs(f[n]) > 1e-9) {
      c.fallos() += "the equations given do not combine into the one asked (" + especie + ")\n";
      return;
    }
  c.ComprobarCifrada("enthalpy by Hess's law", TextoNumeroTras(c.s(), "&SP=10:"), dH);
}

// ---- Bond energies ----

// ΔH = Σ E(bonds broken) - Σ E(bonds formed), each bond counted in every
// molecule of the equation, with the energies printed.
void EnergiasDeEnlace(Clave& c) {
  const std::string& e = c.e();
  if (!Tiene(e, "&+IE&-I(")) return;
  static const std::regex dato(R"(&\+IE&-I\(([^)]*)\)=)" + kNum);
  std::map<std::string, std::string> energias;
  for (std::sregex_iterator it(e.begin(), e.end(), dato), fin; it != fin; ++it) {
    std::string enlace = (*it)[1];
    for (const auto& [markup, signo] : {std::pair{"&=", "="}, std::pair{"&#", "#"}})
      for (size_t p = enlace.find(markup); p != kNo; p = enlace.find(markup))
        enlace.replace(p, 2, signo);
    energias[enlace] = (*it)[2];
  }
  const std::vector<Especie> t = Ecuacion(Entre(e, "&SP=5:", "&LF"));
  if (t.empty() || energias.empty()) return;
  Cifrada dH = Exacto(0);
  for (const Especie& x : t) {
    const std::string formula = x.especie.substr(0, x.especie.find("_ _("));
    std::string plana;
    for (char ch : formula)
      if (ch != '_') plana += ch;
    const std::map<std::string, int>* enlaces = EnlacesDe(plana);
    if (!enlaces) {
      c.fallos() += "no structure known for " + formula + "\n";
      return;
    }
    for (const auto& [enlace, n] : *enlaces) {
      const auto energia = energias.find(enlace);
      if (energia == energias.end()) {
        c.fallos() += "no energy printed for the bond " + enlace + "\n";
        return;
      }
      // Reactants (negative) have their bonds broken: energy taken in.
      dH = Sumar(dH, Veces(-x.coef * n, energia->second));
    }
  }
  c.ComprobarCifrada("enthalpy from bond energies", TextoNumeroTras(c.s(), "&SP=10:"), dH);
}

// ---- Gibbs energy ----

// ΔG° = ΔH° - T·ΔS° at 25 °C and at the temperature asked, and the
// temperature at which ΔG° changes sign, ΔH°/ΔS°; ΔH° and ΔS° given, or
// summed from the formation enthalpies and molar entropies printed (and
// then worked with whole, not as their answers round them).
void EnergiaDeGibbs(Clave& c) {
  const std::string& e = c.e();
  if (!Tiene(e, "&+IG&-I°")) return;
  const std::string& s = c.s();
  const bool datos = Tiene(e, "&+IS&-I°(");
  Cifrada dH, dS;
  char letra = 'a';
  if (datos) {
    const std::vector<Especie> t = Ecuacion(Entre(e, "&SP=5:", "&LF"));
    if (t.empty()) return;
    dH = SumaDeDatos(c, t, DatosDeLinea(e, "&Delta&+IH&-I_f°("), false);
    dS = SumaDeDatos(c, t, DatosDeLinea(e, "&+IS&-I°("), true);
    if (std::isnan(dS.valor)) return;
    c.ComprobarCifrada("reaction enthalpy", Letra(s, letra++), dH);
    c.ComprobarCifrada("reaction entropy", Letra(s, letra++), dS);
  } else {
    dH = Dada(TextoNumeroTras(e, "&Delta&+IH&-I° = "));
    dS = Dada(TextoNumeroTras(e, "&Delta&+IS&-I° = "));
  }
  const Cifrada kJ = Exacto(1.0 / 1000);
  const Cifrada g25 = dH - Exacto(298.15) * dS * kJ;
  c.ComprobarCifrada("Gibbs energy at 25 °C", Letra(s, letra++), g25);
  if (Tiene(s, "spontaneous")) {
    const bool espontanea = !Tiene(s, "not spontaneous");
    if (espontanea != (g25.valor < 0))
      c.fallos() += "the key calls the reaction " +
                    std::string(espontanea ? "spontaneous" : "not spontaneous") +
                    " with a Gibbs energy change of " + Texto(g25.valor) + " kJ at 25 °C\n";
  }
  if (Tiene(s, " °C")) {
    c.ComprobarCifrada("temperature of change", Letra(s, letra),
                       dH / (dS * kJ) - Exacto(kCeroCelsius));
  } else {
    const std::string t = TextoNumeroTras(e, "Gibbs energy change at ");
    if (t.empty()) return;
    const Cifrada kelvin = Exacto(ValorLeido(t) + kCeroCelsius);
    c.ComprobarCifrada("Gibbs energy at " + t + " °C", Letra(s, letra), dH - kelvin * dS * kJ);
  }
}

// ---- Born-Haber cycles ----

// ΔHf° = the metal's steps to its gaseous ions + n/2 of the halogen's (or
// hydrogen's) steps to gaseous atoms + n electron affinities + the lattice
// energy, n the charge of the metal ion; the one asked from the others.
void BornHaber(Clave& c) {
  const std::string& e = c.e();
  if (!Tiene(e, "Haber cycle")) return;
  static const std::regex linea(R"(&SP=12:([^&]*?) ([A-Z][A-Za-z_0-9()]*?) = \+?)" + kNum +
                                " kJ/mol");
  Cifrada pasos = Exacto(0);
  std::string formacion, reticular, compuesto;
  std::vector<std::pair<std::string, std::string>> halogeno, afinidad;
  for (std::sregex_iterator it(e.begin(), e.end(), linea), fin; it != fin; ++it) {
    const std::string paso = (*it)[1], especie = (*it)[2], valor = (*it)[3];
    if (paso == "Standard enthalpy of formation of") {
      formacion = valor;
      compuesto = especie;
    } else if (paso == "Lattice energy of") {
      reticular = valor;
      compuesto = especie;
    } else if (paso == "First electron affinity of") {
      afinidad.push_back({especie, valor});
    } else if (especie.find("_2_(") != kNo) {
      halogeno.push_back({especie, valor});
    } else {
      pasos = Sumar(pasos, Veces(1, valor));
    }
  }
  if (compuesto.empty() || formacion.empty() == reticular.empty()) return;
  // The charge: the subscript of the halogen in the formula ("FeF_3_(_s_)").
  static const std::regex carga(R"(^[A-Z][a-z]?[A-Z][a-z]?_([0-9])_\()");
  std::smatch m;
  const int n = std::regex_search(compuesto, m, carga) ? std::stoi(m[1]) : 1;
  for (const auto& [especie, valor] : halogeno) pasos = Sumar(pasos, Veces(n / 2.0, valor));
  for (const auto& [especie, valor] : afinidad) pasos = Sumar(pasos, Veces(n, valor));
  const std::string respuesta = TextoNumeroTras(c.s(), "&SP=10:");
  if (reticular.empty()) {
    c.ComprobarCifrada("lattice energy", respuesta, Dada(formacion) - pasos);
  } else {
    c.ComprobarCifrada("formation enthalpy", respuesta, Dada(reticular) + pasos);
  }
}

}  // namespace generator_test::claves
