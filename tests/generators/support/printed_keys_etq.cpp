// The keys of stoichiometry worked again from the printed data: the masses,
// amounts, gas volumes and solution volumes of a reaction, with the purity
// of a sample, the yield, the limiting reagent and the double
// displacements, each with the figures its data allow.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <map>
#include <numeric>
#include <regex>
#include <string>
#include <vector>

#include "tests/generators/support/answer_figures.h"
#include "tests/generators/support/generator_test_support.h"
#include "tests/generators/support/printed_keys_internal.h"

namespace generator_test::claves {

namespace {

// The species of the reactions by their English (IUPAC) names; a hydracid
// is counted as its solute, hydrogen chloride.
const std::pair<const char*, const char*> kNombres[] = {
    {"hydrogen", "H_2"},
    {"oxygen", "O_2"},
    {"water", "H_2O"},
    {"carbon dioxide", "CO_2"},
    {"carbon monoxide", "CO"},
    {"methane", "CH_4"},
    {"propane", "C_3H_8"},
    {"ethene", "C_2H_4"},
    {"ethylene", "C_2H_4"},
    {"nitrogen", "N_2"},
    {"ammonia", "NH_3"},
    {"sulfuric acid", "H_2SO_4"},
    {"aluminium", "Al"},
    {"aluminium sulfate", "Al_2(SO_4)_3"},
    {"hydrochloric acid", "HCl"},
    {"hydrogen chloride", "HCl"},
    {"aluminium chloride", "AlCl_3"},
    {"zinc", "Zn"},
    {"zinc sulfate", "ZnSO_4"},
    {"phosphoric acid", "H_3PO_4"},
    {"aluminium phosphate", "AlPO_4"},
    {"zinc chloride", "ZnCl_2"},
    {"zinc phosphate", "Zn_3(PO_4)_2"},
    {"ammonium chloride", "NH_4Cl"},
    {"ammonium sulfate", "(NH_4)_2SO_4"},
    {"sodium hydroxide", "NaOH"},
    {"sodium hydrogencarbonate", "NaHCO_3"},
    {"calcium hydroxide", "Ca(OH)_2"},
    {"calcium chloride", "CaCl_2"},
    {"aluminium hydroxide", "Al(OH)_3"},
    {"sodium sulfate", "Na_2SO_4"},
    {"sodium chloride", "NaCl"},
    {"perchloric acid", "HClO_4"},
    {"lithium hydroxide", "LiOH"},
    {"lithium perchlorate", "LiClO_4"},
    {"nitric acid", "HNO_3"},
    {"potassium hydroxide", "KOH"},
    {"potassium nitrate", "KNO_3"},
};

// The species a piece of text names first (the longest name where several
// start there), or the formula it starts with; "" when it names none.
std::string Especie(const std::string& t) {
  size_t primero = kNo, largo = 0;
  std::string f;
  for (const auto& [nombre, formula] : kNombres) {
    for (size_t p = t.find(nombre); p != kNo; p = t.find(nombre, p + 1)) {
      // A whole word: "zinc" is not the start of "zinc chloride"'s longer
      // name only where nothing longer starts there.
      const size_t fin = p + std::string(nombre).size();
      const bool palabra = (p == 0 || !std::isalpha(static_cast<unsigned char>(t[p - 1]))) &&
                           (fin == t.size() || !std::isalpha(static_cast<unsigned char>(t[fin])));
      if (!palabra) continue;
      const size_t n = fin - p;
      if (p < primero || (p == primero && n > largo)) {
        primero = p;
        largo = n;
        f = formula;
      }
      break;
    }
  }
  return f;
}

// The smallest whole coefficients that balance the species of `t` (their
// signs kept: reactants negative); empty when no single set does.
std::vector<long long> Ajuste(const std::vector<Termino>& t) {
  std::vector<std::map<std::string, int>> atomos;
  std::vector<std::string> elementos;
  for (const Termino& x : t) {
    atomos.push_back(Atomos(x.formula));
    for (const auto& [e, n] : atomos.back())
      if (std::find(elementos.begin(), elementos.end(), e) == elementos.end())
        elementos.push_back(e);
  }
  const size_t n = t.size(), m = elementos.size();
  // Fraction-free elimination of the element balances: row i is element
  // i, column j species j (reactants counted negative).
  std::vector<std::vector<long long>> a(m, std::vector<long long>(n));
  for (size_t i = 0; i < m; ++i)
    for (size_t j = 0; j < n; ++j) {
      const auto it = atomos[j].find(elementos[i]);
      a[i][j] = (it == atomos[j].end() ? 0 : it->second) * (t[j].coef < 0 ? -1 : 1);
    }
  std::vector<size_t> pivotes;
  size_t fila = 0;
  for (size_t col = 0; col < n && fila < m; ++col) {
    size_t p = fila;
    while (p < m && a[p][col] == 0) ++p;
    if (p == m) continue;
    std::swap(a[p], a[fila]);
    for (size_t i = 0; i < m; ++i) {
      if (i == fila || a[i][col] == 0) continue;
      const long long f = a[i][col], g = a[fila][col];
      for (size_t j = 0; j < n; ++j) a[i][j] = a[i][j] * g - a[fila][j] * f;
    }
    pivotes.push_back(col);
    ++fila;
  }
  if (pivotes.size() != n - 1) return {};
  size_t libre = 0;
  while (std::find(pivotes.begin(), pivotes.end(), libre) != pivotes.end()) ++libre;
  // Each pivot species: a[r][p]·x_p + a[r][libre]·x_libre = 0.
  long long escala = 1;
  for (size_t r = 0; r < pivotes.size(); ++r)
    escala = std::lcm(escala, std::llabs(a[r][pivotes[r]]));
  std::vector<long long> x(n);
  x[libre] = escala;
  for (size_t r = 0; r < pivotes.size(); ++r)
    x[pivotes[r]] = -a[r][libre] * escala / a[r][pivotes[r]];
  long long g = 0;
  for (long long v : x) g = std::gcd(g, std::llabs(v));
  for (long long& v : x) {
    v /= g;
    if (v <= 0) return {};
  }
  return x;
}

// The equation a statement prints on the line after its data, its
// conditions and the note that it is not balanced left out, balanced.
std::vector<Termino> EcuacionDeEstequiometria(const std::string& linea) {
  std::string ecuacion = linea.substr(0, linea.find("    "));
  std::vector<Termino> t = Terminos(ecuacion);
  if (t.empty()) return t;
  // Balanced as printed, or by the smallest whole coefficients where the
  // statement says it is not.
  if (Tiene(linea, "not balanced")) {
    const std::vector<long long> x = Ajuste(t);
    if (x.empty()) return {};
    for (size_t j = 0; j < t.size(); ++j)
      t[j].coef = static_cast<double>(x[j]) * (t[j].coef < 0 ? -1 : 1);
  }
  return t;
}

// Whether the atoms of every element come out the same on both sides.
bool Ajustada(const std::vector<Termino>& t) {
  std::map<std::string, double> balance;
  for (const Termino& x : t)
    for (const auto& [e, n] : Atomos(x.formula)) balance[e] += x.coef * n;
  for (const auto& [e, n] : balance)
    if (std::fabs(n) > 1e-9) return false;
  return !t.empty();
}

// A quantity of a species a text gives, with its figures.
struct Dado {
  std::string formula;
  Cifrada moles{kNaN, 0};
};

// The kelvins and atmospheres a text measures a gas at ("measured at 25&
// °C and 1&.00& atm"), from `desde`.
bool Condiciones(const std::string& t, size_t desde, Cifrada& T, Cifrada& P) {
  const size_t m = t.find("measured at ", desde);
  if (m == kNo) return false;
  T = Kelvin(DatoTras(t, "measured at ", desde));
  P = DatoAntes(t, "& atm", m);
  return true;
}

// Every quantity of a species `datos` gives, as an amount in moles: a
// mass (of a pure substance, a sample of a purity or a solution of a
// strength), an amount, a gas measured at a temperature and pressure, or a
// volume of a solution of a molarity.
std::vector<Dado> Cantidades(Clave& c, const std::string& datos) {
  std::vector<Dado> r;
  const Cifrada cien = Exacto(100), mil = Exacto(1000);
  // Each "<number>& <unit> of " (read by plain search: a regular
  // expression over every statement costs the soaks dear).
  for (size_t de = datos.find(" of "); de != kNo; de = datos.find(" of ", de + 1)) {
    const size_t blanco = datos.rfind("& ", de);
    if (blanco == kNo || de - blanco > 5) continue;
    const std::string unidad = datos.substr(blanco + 2, de - blanco - 2);
    if (unidad != "g" && unidad != "kg" && unidad != "mol" && unidad != "mL" && unidad != "L" &&
        unidad != "m^3")
      continue;
    const std::string numero = TextoNumeroAntesDe(datos, "& " + unidad + " of ", blanco);
    if (numero.empty()) continue;
    size_t tras = de + 4;
    // "449& mL of a 3&.30& mol/L solution of hydrochloric acid"
    std::string molaridad;
    if (datos.compare(tras, 2, "a ") == 0) {
      molaridad = TextoNumeroEn(datos, tras + 2);
      const std::string solucion = "& mol/L solution of ";
      if (!molaridad.empty() &&
          datos.compare(tras + 2 + molaridad.size(), solucion.size(), solucion) == 0) {
        tras += 2 + molaridad.size() + solucion.size();
      } else {
        molaridad.clear();
      }
    }
    // Up to where the sentence goes on to something else.
    size_t corte = datos.size();
    for (const char* fin : {"&LF", " and ", " are ", " react", " by ", " from ", ":"})
      corte = std::min(corte, datos.find(fin, tras));
    const std::string resto = datos.substr(tras, corte - tras);
    Dado d{Especie(resto)};
    if (d.formula.empty()) continue;
    const Cifrada x = EnBase(numero, unidad);
    if (unidad == "mol") {
      d.moles = x;
    } else if (unidad == "g" || unidad == "kg") {
      Cifrada masa = x;
      // "of 59_ % purity", "solution that is 32&.7_ % HCl by mass"
      const std::string pureza = TextoNumeroAntesDe(resto, "_ %");
      if (!pureza.empty()) masa = masa * Dada(pureza) / cien;
      d.moles = masa / MasaMolarDada(c, d.formula);
    } else if (!molaridad.empty()) {
      d.moles = x * Dato(molaridad) / mil;  // mL of a solution
    } else {
      Cifrada T, P;
      if (!Condiciones(datos, tras, T, P)) continue;
      // x in mL (from mL or L), or in m^3.
      const Cifrada litros = unidad == "m^3" ? x * mil : x / mil;
      d.moles = P * litros / (RDada(c) * T);
    }
    r.push_back(d);
  }
  return r;
}

// The printed answers of a solution, lettered or not, each a number and a
// unit ("_ %" read as "%"), in order.
std::vector<Respuesta> RespuestasEtq(const std::string& s) {
  std::vector<Respuesta> r;
  for (size_t i = s.find_first_of("&_"); i != kNo; i = s.find_first_of("&_", i + 1)) {
    std::string unidad;
    if (s.compare(i, 3, "_ %") == 0) {
      unidad = "%";
    } else if (s.compare(i, 2, "& ") == 0) {
      size_t fin = i + 2;
      while (fin < s.size() && (std::isalpha(static_cast<unsigned char>(s[fin])) || s[fin] == '^' ||
                                std::isdigit(static_cast<unsigned char>(s[fin]))))
        ++fin;
      unidad = s.substr(i + 2, fin - i - 2);
      if (fin < s.size() && s[fin] == '/') continue;  // "mol/L", not an answer's unit
      if (unidad != "g" && unidad != "kg" && unidad != "mol" && unidad != "mL" && unidad != "L" &&
          unidad != "m^3")
        continue;
    } else {
      continue;
    }
    const std::string numero = TextoNumeroAntesDe(s, s.substr(i, unidad == "%" ? 3 : 2), i);
    if (!numero.empty()) r.push_back({numero, unidad});
  }
  return r;
}

// Checks an answer of a quantity of a species, from its amount in moles.
void ComprobarCantidad(Clave& c, const std::string& que, const Respuesta& r, Cifrada n,
                       const std::string& formula, const std::string& pregunta,
                       const std::string& enunciado) {
  const Cifrada cien = Exacto(100), mil = Exacto(1000);
  if (r.unidad == "mol") {
    ComprobarDato(c, que, r.numero, n);
  } else if (r.unidad == "g" || r.unidad == "kg") {
    Cifrada masa = n * MasaMolarDada(c, formula);
    // The mass of a sample of a purity, or of a solution of a strength.
    const std::string pureza = Tiene(pregunta, "sample") || Tiene(pregunta, "solution needed")
                                   ? TextoNumeroAntesDe(enunciado, "_ %")
                                   : "";
    if (!pureza.empty()) masa = masa / Dada(pureza) * cien;
    ComprobarEn(c, que, r, masa);
  } else if (Tiene(pregunta, "mol/L solution of")) {
    ComprobarEn(c, que, r, n / DatoAntes(pregunta, "& mol/L") * mil);
  } else {
    // A gas at the temperature and pressure the question gives, or the
    // statement's.
    Cifrada T, P;
    if (!Condiciones(pregunta, 0, T, P) && !Condiciones(enunciado, 0, T, P)) {
      c.Comprobar(que, r.numero, kNaN);
      return;
    }
    const Cifrada litros = n * RDada(c) * T / P;
    ComprobarDato(c, que, r.numero,
                  r.unidad == "mL"    ? litros * mil
                  : r.unidad == "m^3" ? litros / mil
                                      : litros);
  }
}

// The questions of a statement, lettered ("&+Ba)&-B the mass of ...") or
// one sentence after the data ("Determine the yield of the reaction.").
std::vector<std::string> Preguntas(const std::string& e) {
  std::vector<std::string> r;
  for (size_t b = e.find("&+B"); b != kNo; b = e.find("&+B", b + 3)) {
    if (b + 8 > e.size() || !std::islower(static_cast<unsigned char>(e[b + 3])) ||
        e.compare(b + 4, 4, ")&-B") != 0)
      continue;
    size_t desde = b + 8;
    if (e.compare(desde, 1, "&") == 0) ++desde;
    if (e.compare(desde, 1, " ") != 0) continue;
    ++desde;
    // Up to its full stop: a point that is no decimal sign ("&."), before
    // a blank or the end of the line.
    for (size_t p = e.find('.', desde); p != kNo; p = e.find('.', p + 1)) {
      if (e[p - 1] == '&') continue;
      if (e.compare(p + 1, 1, " ") == 0 || e.compare(p + 1, 3, "&LF") == 0) {
        r.push_back(e.substr(desde, p - desde));
        break;
      }
    }
  }
  return r;
}

}  // namespace

// A reaction, balanced as printed or by its smallest whole coefficients,
// and one quantity of a species (or one of each reactant, the smaller
// extent limiting): every quantity asked is n = ν·ξ, the extent ξ from the
// datum; a mass n·M with the printed atomic masses, of a sample n·M·100/p;
// a gas nRT/P with the R printed and T = t + 273.15; a solution n/c. A
// product of a yield y is y % of it; the yield from a product obtained is
// its extent over the datum's.
void Estequiometria(Clave& c) {
  const std::string& e = c.e();
  const size_t linea = e.find("&LF&SP=5:");
  if (linea == kNo || !Tiene(e, "&ars")) return;
  const bool directa = Tiene(e, "according to the equation") ||
                       Tiene(e, "The following reaction is carried out with") ||
                       Tiene(e, "The aim is to obtain");
  if (!directa || Tiene(e, "ion&hyelectron")) return;
  const size_t finLinea = e.find("&LF", linea + 9);
  const std::vector<Termino> t =
      EcuacionDeEstequiometria(e.substr(linea + 9, finLinea - linea - 9));
  if (t.empty()) return;
  const std::string& s = c.s();
  const std::string datos = e.substr(0, linea), despues = e.substr(finLinea);
  std::vector<Dado> dados = Cantidades(c, datos);
  const std::vector<Dado> obtenidos = Cantidades(c, despues.substr(0, despues.find("&+B")));
  std::vector<std::string> preguntas = Preguntas(e);
  // One question asked as a sentence ("Determine the yield of the
  // reaction.", "Calculate the mass of ammonia obtained.").
  for (const char* verbo : {"Calculate ", "Determine "}) {
    const size_t p = despues.find(verbo);
    if (!preguntas.empty() || p == kNo) continue;
    const size_t desde = p + std::string(verbo).size();
    preguntas.push_back(despues.substr(desde, despues.find(".&LF", desde) - desde));
  }
  const std::vector<Respuesta> respuestas = RespuestasEtq(s);
  const Cifrada cien = Exacto(100);
  // The extent of reaction from the data: the product to obtain, or the
  // smallest a reactant allows.
  Cifrada avance{kNaN, 0};
  std::string limitante;
  for (const Dado& d : dados) {
    const Cifrada x = d.moles / Exacto(std::fabs(Coeficiente(t, d.formula)));
    if (std::isnan(avance.valor) || x.valor < avance.valor) {
      avance = x;
      limitante = d.formula;
    }
  }
  if (std::isnan(avance.valor)) return;
  // The yield given, or the product obtained that gives it.
  const std::string rendimiento = TextoNumeroAntesDe(despues, "_ %");
  Cifrada obtenido{kNaN, 0};
  if (!obtenidos.empty())
    obtenido = obtenidos[0].moles / Exacto(Coeficiente(t, obtenidos[0].formula));
  size_t r = 0;
  for (const std::string& p : preguntas) {
    if (Tiene(p, "limiting reagent")) {
      // "HCl, hydrochloric acid,": the formula of the reactant that runs out.
      std::string clave = s.substr(s.find("&-B ") + 4);
      clave = clave.substr(0, clave.find(','));
      if (clave != limitante)
        c.fallos() += "the limiting reagent is " + limitante + ", not " + clave + "\n";
      continue;
    }
    if (r >= respuestas.size()) break;
    const Respuesta& x = respuestas[r++];
    if (Tiene(p, "yield of the reaction")) {
      ComprobarDato(c, "yield", x.numero, obtenido / avance * cien);
      continue;
    }
    const std::string formula = Especie(p);
    const double coef = Coeficiente(t, formula);
    if (formula.empty() || std::isnan(coef)) {
      c.fallos() += "no species of the equation read in '" + p + "'\n";
      continue;
    }
    // A product obtained with a yield: y % of the extent, or the extent of
    // the product obtained.
    Cifrada n = avance * Exacto(std::fabs(coef));
    if (coef > 0 && !rendimiento.empty()) n = n * Dada(rendimiento) / cien;
    if (coef > 0 && !std::isnan(obtenido.valor)) n = obtenido * Exacto(coef);
    ComprobarCantidad(c, p, x, n, formula, p, e);
  }
}

// A double displacement AX + BY -> AY + BX from a mass of AX: the balanced
// equation, and the mass and amount of BY that react and of BX formed.
void DobleDesplazamiento(Clave& c) {
  const std::string& e = c.e();
  if (!Tiene(e, "double&hydisplacement") && !Tiene(e, "react exactly with")) return;
  const std::string& s = c.s();
  const size_t a = s.find("&+Ba)&-B& ");
  if (a == kNo) return;
  const std::vector<Termino> t = Terminos(s.substr(a + 10, s.find("&LF", a) - a - 10));
  if (!Ajustada(t)) c.fallos() += "the equation of the key does not balance\n";
  // "58&.0& g of AlCl_3 react ...": the mass given of the first reactant.
  const bool kg = !Tiene(e, "& g of ");
  const std::string unidad = kg ? "kg" : "g", ancla = "& " + unidad + " of ";
  const size_t de = e.find(ancla);
  if (t.empty() || de == kNo) return;
  const std::string ax =
      e.substr(de + ancla.size(), e.find(' ', de + ancla.size()) - de - ancla.size());
  const Cifrada avance = EnBase(TextoNumeroAntesDe(e, ancla), unidad) / MasaMolarDada(c, ax) /
                         Exacto(std::fabs(Coeficiente(t, ax)));
  // The species asked: "... of Pb(NO_3)_2 that react", "... of PbCl_2 formed".
  std::vector<std::string> especies;
  for (const char* pregunta : {" that react", " formed"}) {
    const size_t p = e.find(pregunta);
    const size_t of = p == kNo ? kNo : e.rfind("of ", p);
    if (of != kNo) especies.push_back(e.substr(of + 3, p - of - 3));
  }
  const std::vector<Respuesta> r = RespuestasEtq(s.substr(s.find("&+Bb)")));
  if (r.size() != 2 * especies.size()) return;
  for (size_t i = 0; i < especies.size(); ++i) {
    const Cifrada n = avance * Exacto(std::fabs(Coeficiente(t, especies[i])));
    ComprobarEn(c, "mass of " + especies[i], r[2 * i], n * MasaMolarDada(c, especies[i]));
    ComprobarDato(c, "amount of " + especies[i], r[2 * i + 1].numero, n);
  }
}

}  // namespace generator_test::claves
