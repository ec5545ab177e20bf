// The keys of the problems on atoms and nuclei worked again from what the
// sheet prints: radioactive decay, the photoelectric effect, the binding
// energy of a nucleus, the Bohr levels of hydrogen, nuclear reactions, the
// average atomic mass of an element, the particles of atoms and ions and
// the electrons a set of quantum numbers allows. A problem whose data a
// check cannot read is left alone (its texts may be missing, and the module
// then writes it again from its fallback); the test of the answers read
// sees a kind whose problems go unread.
#include <algorithm>
#include <cmath>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "tests/generators/support/answer_figures.h"
#include "tests/generators/support/handbook_tables.h"
#include "tests/generators/support/printed_keys_internal.h"

namespace generator_test::claves {

namespace {

// The answers of lettered items printed "&+Ba)&-B& 9&.846&E-10& y^–^1", by
// letter.
std::map<char, std::string> RespuestasPorLetra(const std::string& s) {
  static const std::regex item(R"(&\+B([a-c])\)&-B& )" + kNum);
  std::map<char, std::string> r;
  for (std::sregex_iterator it(s.begin(), s.end(), item), fin; it != fin; ++it)
    r[std::string((*it)[1])[0]] = (*it)[2];
  return r;
}

// The number of a regular expression's first match (its first group), as
// printed; empty when none matches.
std::string Primero(const std::string& t, const std::regex& re, int grupo = 1) {
  std::smatch m;
  return std::regex_search(t, m, re) ? m[grupo].str() : "";
}

}  // namespace

// ---- Radioactive decay ----

// N = N0·e^(-λt), λ = ln 2/T½ = 1/τ: the decay constant from the half-life,
// the mean life or the decay constant given, or from a mass left (or
// decayed) after a time; each item asked worked from it.
void Desintegracion(Clave& c) {
  const std::string& e = c.e();
  if (!Tiene(e, "mean lifetime")) return;
  static const std::string masa = R"(&? (?:g|mg|µg|ng|pg)\b)";
  static const std::string tiempo = R"(& (?:y|d|h|min|s)\b(?!\^))";
  static const std::regex semivida("half&hylife of (?:[^.]*? is )?" + kNum + tiempo),
      vidaMedia("mean lifetime of .*? is " + kNum + tiempo),
      constante("decay constant of .*? is " + kNum + "& (?:y|d|h|min|s)\\^"),
      queda("A sample of " + kNum + masa + " of .*? decays until only " + kNum + masa +
            " of it is left after " + kNum + tiempo),
      decae("In a sample of " + kNum + masa + " of .*?, " + kNum + masa +
            " of the isotope decays in " + kNum + tiempo),
      pregunta(R"(&\+B([a-c])\)&-B (.*?)&LF)"),
      masaTras("left in a sample of " + kNum + masa + " after " + kNum + tiempo),
      tiempoDecae("takes for " + kNum + masa + " of a sample of " + kNum + masa + " to decay\\."),
      tiempoQueda("takes for a sample of " + kNum + masa + " to decay until " + kNum + masa);
  const Cifrada ln2 = Exacto(std::log(2.0)), uno = Exacto(1);
  std::smatch m;
  Cifrada l;
  if (std::regex_search(e, m, semivida)) {
    l = ln2 / Dada(m[1]);
  } else if (std::regex_search(e, m, vidaMedia)) {
    l = uno / Dada(m[1]);
  } else if (std::regex_search(e, m, constante)) {
    l = Dada(m[1]);
  } else if (std::regex_search(e, m, queda)) {
    l = LogNatural(Dada(m[1]) / Dada(m[2])) / Dada(m[3]);
  } else if (std::regex_search(e, m, decae)) {
    const Cifrada m0 = Dada(m[1]);
    l = LogNatural(m0 / (m0 - Dada(m[2]))) / Dada(m[3]);
  } else {
    return;
  }
  const std::map<char, std::string> r = RespuestasPorLetra(c.s());
  for (std::sregex_iterator it(e.begin(), e.end(), pregunta), fin; it != fin; ++it) {
    const std::string que = (*it)[2];
    const char letra = std::string((*it)[1])[0];
    const std::string impreso = r.count(letra) ? r.at(letra) : "";
    if (que == "The decay constant.") {
      c.ComprobarCifrada("decay constant", impreso, l);
    } else if (que == "The mean lifetime.") {
      c.ComprobarCifrada("mean lifetime", impreso, uno / l);
    } else if (que == "The half&hylife.") {
      c.ComprobarCifrada("half-life", impreso, ln2 / l);
    } else if (std::regex_search(que, m, masaTras)) {
      const Cifrada x = l * Dada(m[2]);
      c.ComprobarCifrada("mass left", impreso, Dada(m[1]) * FuncionDe(x, std::exp(-x.valor)));
    } else if (std::regex_search(que, m, tiempoDecae)) {
      const Cifrada m0 = Dada(m[2]);
      c.ComprobarCifrada("time", impreso, LogNatural(m0 / (m0 - Dada(m[1]))) / l);
    } else if (std::regex_search(que, m, tiempoQueda)) {
      c.ComprobarCifrada("time", impreso, LogNatural(Dada(m[1]) / Dada(m[2])) / l);
    }
  }
}

// ---- Photoelectric effect ----

// E(photon) = hc/λ = W0 + Ec, Ec = ½mv² = e·V, λ(de Broglie) = h/(mv),
// with the constants the statement prints, in the order the data come.
void Fotoelectrico(Clave& c) {
  const std::string& e = c.e();
  if (!Tiene(e, "clean surface of")) return;
  static const std::regex rh("&\\+Ih&-I = " + kNum + "& J"), rc("&\\+Ic&-I = " + kNum + "& m/s"),
      rme("&\\+Im_e&-I = " + kNum + "& kg"), rev("1 eV = " + kNum + "& J"),
      rw0("work function of \\w+ is " + kNum + "& eV"),
      rw0J("work function of \\w+ is " + kNum + "& J"), rl("wavelength " + kNum + "& nm"),
      rl0("threshold wavelength of \\w+ is " + kNum + "& nm"),
      rec("kinetic energy of " + kNum + "& eV"), rddp("difference of " + kNum + "& V"),
      rv("speed of " + kNum + "& m/s");
  const std::string h = Primero(e, rh), cc = Primero(e, rc), me = Primero(e, rme),
                    ev = Primero(e, rev), w0 = Primero(e, rw0), w0J = Primero(e, rw0J),
                    l = Primero(e, rl), l0 = Primero(e, rl0), ec = Primero(e, rec),
                    ddp = Primero(e, rddp), v = Primero(e, rv);
  if (h.empty() || cc.empty() || me.empty() || ev.empty()) {
    c.fallos() += "a photoelectric problem that prints not all of h, c, me and 1 eV\n";
    return;
  }
  const std::map<char, std::string> r = RespuestasPorLetra(c.s());
  auto respuesta = [&r](char x) { return r.count(x) ? r.at(x) : ""; };
  const Cifrada H = Dada(h), C = Dada(cc), ME = Dada(me), EV = Dada(ev), hc = H * C,
                nm = Exacto(1e-9), dos = Exacto(2);
  const auto raiz = [](Cifrada x) { return FuncionDe(x, std::sqrt(x.valor)); };
  const auto broglie = [&](Cifrada ecJ) { return H / raiz(dos * ME * ecJ) / nm; };
  if (!w0.empty() && !l.empty()) {
    const Cifrada W0 = Dada(w0), EC = hc / (Dada(l) * nm) / EV - W0;
    c.ComprobarCifrada("threshold wavelength", respuesta('a'), hc / (W0 * EV) / nm);
    c.ComprobarCifrada("kinetic energy", respuesta('b'), EC);
    c.ComprobarCifrada("speed", respuesta('c'), raiz(dos * EC * EV / ME));
  } else if (!ec.empty() && !l0.empty()) {
    const Cifrada W0 = hc / (Dada(l0) * nm) / EV, EF = Dada(ec) + W0;
    c.ComprobarCifrada("wavelength", respuesta('a'), hc / (EF * EV) / nm);
    c.ComprobarCifrada("photon energy", respuesta('b'), EF);
    c.ComprobarCifrada("work function", respuesta('c'), W0);
  } else if (!w0J.empty() && !ddp.empty()) {
    const Cifrada W0J = Dada(w0J), ECJ = Dada(ddp) * EV;
    c.ComprobarCifrada("threshold wavelength", respuesta('a'), hc / W0J / nm);
    c.ComprobarCifrada("wavelength", respuesta('b'), hc / (W0J + ECJ) / nm);
    c.ComprobarCifrada("de Broglie wavelength", respuesta('c'), broglie(ECJ));
  } else if (!l0.empty() && !l.empty()) {
    const Cifrada ECJ = hc / (Dada(l) * nm) - hc / (Dada(l0) * nm);
    const Cifrada V = raiz(dos * ECJ / ME);
    c.ComprobarCifrada("threshold frequency", respuesta('a'), C / (Dada(l0) * nm));
    c.ComprobarCifrada("speed", respuesta('b'), V);
    c.ComprobarCifrada("de Broglie wavelength", respuesta('c'), H / (ME * V) / nm);
  } else if (!w0.empty() && !v.empty()) {
    const Cifrada W0J = Dada(w0) * EV, V = Dada(v);
    c.ComprobarCifrada("threshold wavelength", respuesta('a'), hc / W0J / nm);
    c.ComprobarCifrada("threshold frequency", respuesta('b'), W0J / H);
    c.ComprobarCifrada("wavelength", respuesta('c'), hc / (W0J + Exacto(0.5) * ME * V * V) / nm);
  } else if (!l.empty() && !ec.empty()) {
    const Cifrada ECJ = Dada(ec) * EV, W0J = hc / (Dada(l) * nm) - ECJ;
    c.ComprobarCifrada("threshold wavelength", respuesta('a'), hc / W0J / nm);
    c.ComprobarCifrada("work function", respuesta('b'), W0J);
    c.ComprobarCifrada("de Broglie wavelength", respuesta('c'), broglie(ECJ));
  }
}

// ---- Binding energy of a nucleus ----

// Δm = Z·m(¹H) + (A - Z)·m(n) - m(atom), E = Δm·(931.5 MeV/u as printed),
// E/A per nucleon; carbon-12's 12 u is exact, by the definition of the unit.
void EnergiaDeEnlace(Clave& c) {
  const std::string& e = c.e();
  if (!Tiene(e, "m_n&-I = ")) return;
  static const std::regex nucleido(R"(#SPB\(R(\d+)#T\)\((\d+)#SPB\))"),
      masa("is " + kNumLargo + "& u"), mH(R"(\(\^1H\) = )" + kNumLargo + " u"),
      mN("m_n&-I = " + kNumLargo + " u"), k("1 u = " + kNumLargo + " MeV");
  std::smatch m;
  const std::string M = Primero(e, masa), H = Primero(e, mH), N = Primero(e, mN), K = Primero(e, k);
  if (!std::regex_search(e, m, nucleido) || M.empty() || H.empty() || N.empty() || K.empty()) {
    return;
  }
  const int a = std::stoi(m[1]), z = std::stoi(m[2]);
  const Cifrada defecto =
      Exacto(z) * Dada(H) + Exacto(a - z) * Dada(N) - (M == "12" ? Exacto(12) : Dada(M));
  const Cifrada energia = defecto * Dada(K);
  const std::map<char, std::string> r = RespuestasPorLetra(c.s());
  auto respuesta = [&r](char x) { return r.count(x) ? r.at(x) : ""; };
  c.ComprobarCifrada("mass defect", respuesta('a'), defecto);
  c.ComprobarCifrada("binding energy", respuesta('b'), energia);
  c.ComprobarCifrada("binding energy per nucleon", respuesta('c'), energia / Exacto(a));
}

// ---- The hydrogen atom ----

// E(n) = E1/n² with the E1 printed; a line's energy E(upper) - E(lower),
// its frequency ΔE/h and wavelength hc/ΔE.
void EspectroHidrogeno(Clave& c) {
  const std::string& e = c.e();
  if (!Tiene(e, "/&+In&-I^2")) return;
  static const std::regex e1("=& -" + kNum + "/&\\+In"), rh("&\\+Ih&-I = " + kNum + "& J"),
      rc("&\\+Ic&-I = " + kNum + "& m/s"), rev("1 eV = " + kNum + "& J"),
      salto("from level &\\+In&-I = (\\d+) to level &\\+In&-I = (\\d+)"),
      pedido("energy of the electron in level &\\+In&-I = (\\d+)"),
      enJulios("&\\+Bb\\)&-B& " + kNum + "& J = " + kNum + "& eV"),
      linea("&SP=10: " + kNum + "& eV,   " + kNum + "& Hz,   " + kNum + "& nm");
  std::smatch m;
  if (!std::regex_search(e, m, salto)) {
    return;
  }
  const double n0 = std::stoi(m[1]), nF = std::stoi(m[2]);
  const Cifrada E1 = Dada(Primero(e, e1)), H = Dada(Primero(e, rh)), C = Dada(Primero(e, rc)),
                EV = Dada(Primero(e, rev)), nm = Exacto(1e-9);
  const Cifrada dE = E1 * Exacto(1 / (nF * nF) - 1 / (n0 * n0));
  const std::string& s = c.s();
  if (std::regex_search(e, m, pedido)) {
    const double nB = std::stoi(m[1]);
    const Cifrada nivel = Exacto(-1 / (nB * nB)) * E1;
    const std::map<char, std::string> r = RespuestasPorLetra(s);
    c.ComprobarCifrada("ionisation energy", r.count('a') ? r.at('a') : "", E1 / EV);
    c.ComprobarCifrada("level energy in J", Primero(s, enJulios, 1), nivel);
    c.ComprobarCifrada("level energy in eV", Primero(s, enJulios, 2), nivel / EV);
    c.ComprobarCifrada("wavelength", r.count('c') ? r.at('c') : "", H * C / dE / nm);
  } else {
    c.ComprobarCifrada("energy of the line", Primero(s, linea, 1), dE / EV);
    c.ComprobarCifrada("frequency", Primero(s, linea, 2), dE / H);
    c.ComprobarCifrada("wavelength", Primero(s, linea, 3), H * C / dE / nm);
  }
}

// ---- Nuclear reactions ----

namespace {

// A term of a nuclear reaction: its text, and its mass number and charge
// (a gamma ray or a neutrino has neither).
struct TerminoNuclear {
  std::string texto, simbolo;
  int a = 0, z = 0;
  bool leido = true;
};

// The terms of a printed reaction, left side first, the terms of a side
// joined by "+" and the sides by "&ars" (between blanks); `izquierda` the
// terms on the left. A term may count several particles ("3& " before it).
std::vector<TerminoNuclear> TerminosNucleares(const std::string& reaccion, size_t& izquierda) {
  static const std::regex nucleo(R"(^(?:([0-9]+)& )?#SPB\(R(\d+)#T\)\(([-+]?\d+)#SPB\)(.*)$)"),
      flecha(" {2,}&ars {2,}"), mas(" {2,}\\+ {2,}");
  std::vector<TerminoNuclear> r;
  izquierda = 0;
  std::smatch f;
  if (!std::regex_search(reaccion, f, flecha)) return r;
  const std::string lados[2] = {f.prefix(), f.suffix()};
  for (int lado = 0; lado < 2; ++lado) {
    for (std::sregex_token_iterator it(lados[lado].begin(), lados[lado].end(), mas, -1), fin;
         it != fin; ++it) {
      TerminoNuclear t;
      t.texto = *it;
      std::smatch n;
      if (std::regex_match(t.texto, n, nucleo)) {
        const int cuantos = n[1].matched ? std::stoi(n[1]) : 1;
        t.a = cuantos * std::stoi(n[2]);
        t.z = cuantos * std::stoi(n[3]);
        t.simbolo = n[4];
      } else {
        // A gamma ray, a neutrino or an antineutrino.
        t.leido = t.texto == "&gamma" || t.texto == "&nu_e" || t.texto == "#SEG(&nu#SEG)_e";
      }
      r.push_back(t);
    }
    if (lado == 0) izquierda = r.size();
  }
  return r;
}

}  // namespace

// Every reaction of the key keeps its mass number and its charge, each
// nucleus carries the symbol of its atomic number, and the statement's
// reaction is the key's with one term left blank (a heavy nucleus keeps
// its symbol): the blank's A and Z are worked from the other terms.
void ReaccionesNucleares(Clave& c) {
  const std::string& e = c.e();
  const std::string& s = c.s();
  if (!Tiene(e, ".....") || !Tiene(s, "#SPB(R")) return;
  static const std::regex item(R"(&\+B([a-z])\)&-B  (.*?)(?=&SP=|&LF|$))");
  std::map<char, std::string> enunciados;
  for (std::sregex_iterator it(e.begin(), e.end(), item), fin; it != fin; ++it)
    enunciados[std::string((*it)[1])[0]] = (*it)[2];
  static const std::string kHuecoPesado = "#SPB(R.....#T)(.....#SPB)";
  for (std::sregex_iterator it(s.begin(), s.end(), item), fin; it != fin; ++it) {
    const char letra = std::string((*it)[1])[0];
    const std::string reaccion = (*it)[2];
    const std::string dado = enunciados.count(letra) ? enunciados.at(letra) : "";
    size_t izquierda = 0, izquierdaDada = 0;
    const std::vector<TerminoNuclear> t = TerminosNucleares(reaccion, izquierda);
    const std::vector<TerminoNuclear> d = TerminosNucleares(dado, izquierdaDada);
    if (t.empty() || t.size() != d.size() || izquierda != izquierdaDada) {
      c.fallos() += "the reaction " + dado + " is not the key's " + reaccion + "\n";
      continue;
    }
    size_t hueco = kNo;
    for (size_t i = 0; i < t.size(); ++i) {
      if (!t[i].leido) c.fallos() += "a term the check cannot read: " + t[i].texto + "\n";
      // A nucleus is named by its atomic number; a particle by its own sign
      // (β or e for the electron, n for the neutron).
      if (t[i].z >= 1 && t[i].z <= kUltimoElemento && t[i].simbolo != "&beta" && t[i].simbolo != "e" &&
          t[i].simbolo != SimboloDelElemento(t[i].z))
        c.fallos() += "Z = " + std::to_string(t[i].z) + " is not " + t[i].simbolo + "\n";
      const std::string& x = d[i].texto;
      const bool blanco = x == "......" || (x.rfind(kHuecoPesado, 0) == 0 &&
                                            x.substr(kHuecoPesado.size()) == t[i].simbolo);
      if (blanco && hueco == kNo) {
        hueco = i;
      } else if (x != t[i].texto) {
        c.fallos() += "the reaction " + dado + " is not the key's " + reaccion + "\n";
      }
    }
    if (hueco == kNo) {
      c.fallos() += "no blank in " + dado + "\n";
      continue;
    }
    // The blank from the rest: the left side's A and Z are the right's.
    int a = 0, z = 0;
    for (size_t i = 0; i < t.size(); ++i) {
      if (i == hueco) continue;
      const int lado = (i < izquierda) == (hueco < izquierda) ? -1 : 1;
      a += lado * t[i].a;
      z += lado * t[i].z;
    }
    const std::string que = "the blank of reaction " + std::string(1, letra);
    c.Comprobar(que + ", A", std::to_string(t[hueco].a), a);
    c.Comprobar(que + ", Z", std::to_string(t[hueco].z), z);
  }
}

// ---- Isotopes ----

// The average atomic mass Σ x·m/100 of the abundances and isotopic masses
// printed (each share with the figures of its abundance, the sum to the
// decimals of the coarsest share); or, from the average mass of an
// element of two isotopes, x1 = 100·(M - m2)/(m1 - m2) and x2 = 100 - x1.
void MasaAtomicaMedia(Clave& c) {
  const std::string& e = c.e();
  if (!Tiene(e, "average atomic mass")) return;
  const std::string& s = c.s();
  static const std::regex isotopo(kNum + R"(& % ([A-Z][a-z]?)&hy([0-9]+) \()" + kNum + R"(& u\))"),
      par(R"(([A-Z][a-z]?)&hy([0-9]+) \()" + kNum + R"(_ u\))"),
      media("average atomic mass is " + kNum + "& u"), respuesta("&SP=10: " + kNum + " u\\."),
      abundancia(kNum + R"(& % ([A-Z][a-z]?&hy[0-9]+))");
  // Carbon-12's 12 u is exact, by the definition of the unit.
  auto masa = [](const std::string& m) { return m == "12" ? Exacto(12) : Dada(m); };
  if (std::regex_search(e, isotopo)) {
    Cifrada suma;
    for (std::sregex_iterator it(e.begin(), e.end(), isotopo), fin; it != fin; ++it)
      suma = suma + Dada((*it)[1]) * masa((*it)[4]) / Exacto(100);
    c.ComprobarCifrada("average atomic mass", Primero(s, respuesta), suma);
    return;
  }
  std::vector<Cifrada> m;
  std::vector<std::string> nombres;
  for (std::sregex_iterator it(e.begin(), e.end(), par), fin; it != fin; ++it) {
    m.push_back(masa((*it)[3]));
    nombres.push_back((*it)[1].str() + "&hy" + (*it)[2].str());
  }
  const std::string M = Primero(e, media);
  if (m.size() != 2 || M.empty()) {
    return;
  }
  const Cifrada x1 = (Dada(M) - m[1]) / (m[0] - m[1]) * Exacto(100);
  std::map<std::string, std::string> impresas;
  for (std::sregex_iterator it(s.begin(), s.end(), abundancia), fin; it != fin; ++it)
    impresas[(*it)[2]] = (*it)[1];
  c.ComprobarCifrada("abundance of " + nombres[0], impresas[nombres[0]], x1);
  c.ComprobarCifrada("abundance of " + nombres[1], impresas[nombres[1]], Exacto(100) - x1);
}

// The particles of an atom or ion in a table: Z the element's atomic
// number, as many protons, A = Z + N, electrons Z - charge; every cell the
// statement leaves blank is worked from the symbol and the cells it fills.
void ParticulasDeAtomos(Clave& c) {
  const std::string& e = c.e();
  if (!Tiene(e, "&SP=64:neutrons")) return;
  static const std::regex fila(
      R"(&SP=10:   ([A-Z][a-z]?)(?:#SPB\(L([0-9]*)([-+])#T\)\( #SPB\))?&SP=22:([0-9]*) *&SP=36:([0-9]*) *&SP=50:([0-9]*) *&SP=64:([0-9]*) *&SP=78:([0-9]*) *&LF)");
  std::vector<std::smatch> dadas, llenas;
  const std::string& s = c.s();
  for (std::sregex_iterator it(e.begin(), e.end(), fila), fin; it != fin; ++it)
    dadas.push_back(*it);
  for (std::sregex_iterator it(s.begin(), s.end(), fila), fin; it != fin; ++it)
    llenas.push_back(*it);
  if (dadas.empty() || dadas.size() != llenas.size()) {
    c.fallos() += "a table of particles the check cannot read\n";
    return;
  }
  static const char* const kColumnas[] = {"Z", "A", "protons", "neutrons", "electrons"};
  for (size_t i = 0; i < dadas.size(); ++i) {
    const std::smatch& d = dadas[i];
    const std::smatch& l = llenas[i];
    const std::string especie = d[1].str() + d[2].str() + d[3].str();
    const int z = NumeroAtomicoDe(d[1]);
    const int carga =
        d[3].length() == 0 ? 0 : (d[2].length() ? std::stoi(d[2]) : 1) * (d[3] == "-" ? -1 : 1);
    // The mass number from the cell that gives it or the neutrons.
    int a = -1;
    if (d[5].length()) a = std::stoi(d[5]);
    if (d[7].length()) a = z + std::stoi(d[7]);
    if (z < 0 || a < 0 || l[1] != d[1]) {
      c.fallos() += "a row of particles the check cannot read: " + especie + "\n";
      continue;
    }
    const int valores[] = {z, a, z, a - z, z - carga};
    for (int k = 0; k < 5; ++k) {
      const std::string dada = d[4 + k], llena = l[4 + k];
      if (!dada.empty()) {
        if (dada != llena || std::stoi(dada) != valores[k])
          c.fallos() += especie + ": the " + kColumnas[k] + " given (" + dada +
                        ") are not what the key has or the element holds\n";
        continue;
      }
      c.Comprobar(especie + " " + kColumnas[k], llena, valores[k]);
    }
  }
}

// The electron configuration of an element, its period and its group, in
// the IUPAC periodic table of 18 groups (lanthanum to ytterbium and
// actinium to nobelium in the f block, lutetium and lawrencium in group
// 3): the configuration holds Z electrons, no subshell more than it can
// (s 2, p 6, d 10, f 14); the period is the shell of the noble gas that
// closes it, the group the place in it.
void PeriodoYGrupo(Clave& c) {
  const std::string& s = c.s();
  if (!Tiene(s, "Period = ") || !Tiene(s, "Group = ")) return;
  static const std::regex numero("&\\+IZ&-I& =& ([0-9]+)"), periodo("Period = ([0-9]+)"),
      grupo("Group = ([0-9]+)"), nucleo(R"(\[([A-Z][a-z]?)\])"),
      subcapa(R"(([0-9]+)&\+I([spdf])&-I\^ ((?:\^[0-9])+))");
  std::smatch m;
  const std::string& e = c.e();
  if (!std::regex_search(e, m, numero)) return;
  const int z = std::stoi(m[1]);
  static const int kGasesNobles[] = {0, 2, 10, 18, 36, 54, 86, 118};
  int p = 1;
  while (p < 7 && kGasesNobles[p] < z) ++p;
  const int k = z - kGasesNobles[p - 1];  // the place in the period
  int g = k;
  if (p == 1) g = z == 1 ? 1 : 18;
  if ((p == 2 || p == 3) && k > 2) g = k + 10;
  if (p >= 6 && k >= 17) g = k - 14;
  const bool bloqueF = p >= 6 && k >= 3 && k <= 16;
  c.Comprobar("the period of Z = " + std::to_string(z), Primero(s, periodo), p);
  if (!bloqueF) c.Comprobar("the group of Z = " + std::to_string(z), Primero(s, grupo), g);
  // The electrons of the configuration, on the line before the period.
  const std::string configuracion = s.substr(0, s.find("Period = "));
  int electrones = 0;
  if (std::regex_search(configuracion, m, nucleo)) electrones = NumeroAtomicoDe(m[1]);
  static const std::map<std::string, int> kCapacidad = {{"s", 2}, {"p", 6}, {"d", 10}, {"f", 14}};
  for (std::sregex_iterator it(configuracion.begin(), configuracion.end(), subcapa), fin; it != fin;
       ++it) {
    std::string cifras = (*it)[3];
    cifras.erase(std::remove(cifras.begin(), cifras.end(), '^'), cifras.end());
    const int n = std::stoi(cifras);
    if (n > kCapacidad.at((*it)[2])) c.fallos() += "a subshell over full: " + (*it)[0].str() + "\n";
    electrones += n;
  }
  if (electrones != z)
    c.fallos() += "the configuration of Z = " + std::to_string(z) + " holds " +
                  std::to_string(electrones) + " electrons\n";
}

// The quantum numbers of an electron in an orbital: n its shell, l the
// place of its letter in s, p, d, f, m_l every whole number from -l to l,
// m_s ±1/2; and how many electrons of one atom can share a set of quantum
// numbers: 2n² for a shell, 2(2l + 1) for a subshell, 2 for an orbital, 1
// for a whole set, none for a set no electron can have.
void NumerosCuanticos(Clave& c) {
  const std::string& e = c.e();
  const std::string& s = c.s();
  if (Tiene(s, "&+I m_s &-I= ")) {
    static const std::regex orbital(R"(&\+B([a-z])\)&-B  ([0-9]+)&\+I([spdfg])&-I)"),
        valores(
            R"(&\+B([a-z])\)&-B  &\+In = (-?[0-9]+),   l = (-?[0-9]+),   m_l = &-I(.*?),  &\+I m_s &-I= (.*?) ?&LF)");
    std::map<char, std::smatch> impresos;
    for (std::sregex_iterator it(s.begin(), s.end(), valores), fin; it != fin; ++it)
      impresos[std::string((*it)[1])[0]] = *it;
    for (std::sregex_iterator it(e.begin(), e.end(), orbital), fin; it != fin; ++it) {
      const char letra = std::string((*it)[1])[0];
      const std::string que = (*it)[2].str() + (*it)[3].str();
      const auto v = impresos.find(letra);
      if (v == impresos.end()) {
        c.fallos() += "no quantum numbers in the key for " + que + "\n";
        continue;
      }
      const int l = static_cast<int>(std::string("spdfg").find((*it)[3].str()));
      std::string ml;
      for (int m = -l; m <= l; ++m) ml += std::to_string(m) + (m < l ? ", " : "");
      c.Comprobar(que + ": n", v->second[2], std::stoi((*it)[2]));
      c.Comprobar(que + ": l", v->second[3], l);
      if (v->second[4] != ml) c.fallos() += que + ": m_l = " + v->second[4].str() + "\n";
      if (v->second[5] != "-1/2,  +1/2") c.fallos() += que + ": m_s = " + v->second[5].str() + "\n";
    }
    return;
  }
  // The sets to count electrons for, whose key is a number for each.
  if (!Tiene(e, "&+In = ") || Tiene(s, "ossible") || Tiene(s, "m_l = ")) return;
  static const std::regex item(
      R"(&\+B([a-z])\)&-B  &\+In = (-?[0-9]+)(?:,   l = (-?[0-9]+))?(?:,   m_l = (-?[0-9]+))?(?:,   m_s = ([-+0-9/]+))?&-I)"),
      respuesta(R"(&\+B([a-z])\)&-B  ([0-9]+))");
  std::map<char, std::string> impresos;
  for (std::sregex_iterator it(s.begin(), s.end(), respuesta), fin; it != fin; ++it)
    impresos[std::string((*it)[1])[0]] = (*it)[2];
  for (std::sregex_iterator it(e.begin(), e.end(), item), fin; it != fin; ++it) {
    const std::smatch& m = *it;
    const int n = std::stoi(m[2]);
    int cuantos = 2 * n * n;
    if (m[3].matched) {
      const int l = std::stoi(m[3]);
      cuantos = l >= 0 && l < n ? 2 * (2 * l + 1) : 0;
      if (m[4].matched && cuantos > 0) cuantos = std::abs(std::stoi(m[4])) <= l ? 2 : 0;
      if (m[5].matched && cuantos > 0)
        cuantos = m[5] == "1/2" || m[5] == "-1/2" || m[5] == "+1/2" ? 1 : 0;
    }
    const char letra = std::string(m[1])[0];
    c.Comprobar("electrons of item " + std::string(1, letra),
                impresos.count(letra) ? impresos[letra] : "", cuantos);
  }
}

}  // namespace generator_test::claves
