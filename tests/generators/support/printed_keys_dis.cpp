// The keys of solutions (percentage by mass, grams per litre and density;
// molarity, molality, mole fraction and purity; dilution) and of the
// empirical and molecular formulas, worked again from the printed data with
// the figures the data allow; and the readers of printed data with their
// figures that the checks of gases and equilibria share.
#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "tests/generators/support/answer_figures.h"
#include "tests/generators/support/generator_test_support.h"
#include "tests/generators/support/printed_keys_internal.h"

namespace generator_test::claves {

// ---- Data with their figures ----

Cifrada Dato(const std::string& impreso) {
  if (impreso.empty()) return {kNaN, 0};
  return Dada(impreso);
}

Cifrada DatoAntes(const std::string& t, const std::string& unidad, size_t desde) {
  return Dato(TextoNumeroAntesDe(t, unidad, desde));
}

Cifrada DatoTras(const std::string& t, const std::string& ancla, size_t desde) {
  return Dato(TextoNumeroTras(t, ancla, desde));
}

namespace {

// The decimals a quantity is known to as it is written: 0.0998 to two
// figures is written 0.10, known to the hundredth.
int DecimalesEscritos(Cifrada x) {
  if (x.cifras >= kExacta) return kExacta;
  const auto potencia = [](double v) {
    return v == 0 ? 0 : static_cast<int>(std::floor(std::log10(std::fabs(v))));
  };
  const double escala = std::pow(10.0, x.cifras - 1 - potencia(x.valor));
  return x.cifras - 1 - potencia(std::round(std::fabs(x.valor) * escala) / escala);
}

}  // namespace

Cifrada Suma(Cifrada a, Cifrada b) {
  const double suma = a.valor + b.valor;
  const int cifras = CifrasHasta(suma, std::min(DecimalesEscritos(a), DecimalesEscritos(b)));
  // Nothing left at those decimals is still a zero known to them.
  return {suma, cifras == 0 ? 1 : cifras};
}

Cifrada Resta(Cifrada a, Cifrada b) {
  return Suma(a, Cifrada{-b.valor, b.cifras});
}

Cifrada Kelvin(Cifrada celsius) {
  return Suma(celsius, Exacto(kCeroCelsius));
}

Cifrada RDada(Clave& c) {
  const std::string r = TextoNumeroTras(c.e(), "&+IR&-I = ");
  return r.empty() ? Exacto(c.R()) : Dada(r);
}

Cifrada MasaMolarDeLaLinea(const std::string& e, const std::string& formula) {
  // The atomic masses as printed, each with its figures; the molar mass is
  // their sum, each atom counted once (n·Ar is n masses added, known to the
  // decimals of Ar), known to the decimals of the coarsest.
  const std::map<std::string, int> atomos = Atomos(formula);
  const size_t linea = e.find("tomic mass");
  if (atomos.empty() || linea == kNo) return {kNaN, 0};
  const size_t fin = e.find("&LF", linea);
  const std::string masas = e.substr(linea, fin == kNo ? kNo : fin - linea);
  Cifrada M;
  for (const auto& [simbolo, n] : atomos) {
    const std::string ar = TextoNumeroTras(masas, " " + simbolo + " = ");
    if (ar.empty()) return {kNaN, 0};
    for (int i = 0; i < n; ++i) M = Suma(M, Dada(ar));
  }
  return M;
}

Cifrada MasaMolarDada(Clave& c, const std::string& formula) {
  const Cifrada M = MasaMolarDeLaLinea(c.e(), formula);
  return std::isnan(M.valor) ? Cifrada{c.M(formula), 0} : M;  // c.M notes what is missing
}

void ComprobarDato(Clave& c, const std::string& que, const std::string& impreso, Cifrada exacta) {
  if (std::isnan(exacta.valor) || exacta.cifras <= 0) {
    c.Comprobar(que, impreso, kNaN);
  } else {
    c.ComprobarCifrada(que, impreso, exacta);
  }
}

Cifrada EnBase(const std::string& numero, const std::string& unidad) {
  const Cifrada x = Dato(numero);
  return unidad == "kg" || unidad == "L" ? x * Exacto(1000) : x;
}

void ComprobarEn(Clave& c, const std::string& que, const Respuesta& r, Cifrada enBase) {
  const bool mil = r.unidad == "kg" || r.unidad == "L";
  ComprobarDato(c, que, r.numero, mil ? enBase / Exacto(1000) : enBase);
}

namespace {

// The one quantity printed before "& g" or "& kg" followed by `tras`, in
// grams.
Cifrada MasaAntes(const std::string& t, const std::string& tras) {
  const std::string g = TextoNumeroAntesDe(t, "& g" + tras);
  return g.empty() ? EnBase(TextoNumeroAntesDe(t, "& kg" + tras), "kg") : Dato(g);
}

// The first volume printed in mL or L, in millilitres, from `desde`.
Cifrada VolumenMl(const std::string& t, size_t desde = 0) {
  static const std::regex volumen(kNum + R"(& (mL|L)(?![A-Za-z/^]))");
  std::smatch m;
  if (desde >= t.size() ||
      !std::regex_search(t.begin() + static_cast<long>(desde), t.end(), m, volumen))
    return {kNaN, 0};
  return EnBase(m[1], m[2]);
}

// The printed answers of a solution in order, lettered or not, with their
// units; the mole fraction, which has none, as "x".
std::vector<Respuesta> Respuestas(const std::string& s) {
  static const std::regex respuesta(kNum +
                                    R"(& (g/L|g|kg|mol/L|mol/kg|%|mL|L)(?![A-Za-z/^])|)"
                                    R"(&\+Ix&-I\([^)]*\)& =& )" +
                                    kNum);
  std::vector<Respuesta> r;
  for (std::sregex_iterator it(s.begin(), s.end(), respuesta), fin; it != fin; ++it) {
    if ((*it)[1].matched) {
      r.push_back({(*it)[1], (*it)[2]});
    } else {
      r.push_back({(*it)[3], "x"});
    }
  }
  return r;
}

// The formula of the solute a statement gives its percentage in ("is 29&.0&
// % CH_3COOH by mass"), or failing that its molar mass's formula from the
// printed atomic masses of the solution's solute.
std::string FormulaEnPorcentaje(const std::string& e) {
  static const std::regex formula(R"(& % ([A-Z][A-Za-z0-9_()]*) by mass)");
  std::smatch m;
  return std::regex_search(e, m, formula) ? m[1].str() : "";
}

// The formula of the acid or base whose atomic masses a solution prints:
// the formula the statement names, or the one its name stands for.
std::string FormulaDelSoluto(const std::string& e) {
  const std::string enPorcentaje = FormulaEnPorcentaje(e);
  if (!enPorcentaje.empty()) return enPorcentaje;
  const std::string entre = FormulaEntreParentesis(e);
  if (!entre.empty()) return entre;
  // The acids and bases of these problems by their names (IUPAC; the
  // hydracids weighed out as their gases).
  static const std::pair<const char*, const char*> kNombres[] = {
      {"sulfuric acid", "H_2SO_4"}, {"phosphoric acid", "H_3PO_4"}, {"hydrogen bromide", "HBr"},
      {"hydrobromic acid", "HBr"},  {"ethanoic acid", "CH_3COOH"},  {"acetic acid", "CH_3COOH"},
      {"nitric acid", "HNO_3"},     {"hydrogen chloride", "HCl"},   {"hydrochloric acid", "HCl"},
      {"sodium hydroxide", "NaOH"}, {"potassium hydroxide", "KOH"}, {"perchloric acid", "HClO_4"},
      {"ammonia", "NH_3"}};
  size_t primero = kNo;
  std::string f;
  for (const auto& [nombre, formula] : kNombres) {
    const size_t p = e.find(nombre);
    if (p < primero) {
      primero = p;
      f = formula;
    }
  }
  return f;
}

}  // namespace

// ---- Percentage by mass, grams per litre and density ----

namespace {

// The water of a solution of mass md and percentage w: its share of the
// solution, (100 - w) %, a product of the data. The share is known to the
// decimals of w, 100 being exact: 54.0 % of 1531 g is 827 g, where 1531 g
// to three figures less 704 g leaves the tens only.
Cifrada AguaDelPorcentaje(Cifrada md, Cifrada w) {
  const Cifrada cien = Exacto(100);
  return md * Resta(cien, w) / cien;
}

}  // namespace

// A solute in water: w = m(solute)/m(solution)·100, the solution's mass
// the sum of the solute's and the water's, or its volume times its density
// (mL and g/mL); g/L = m(solute)/V·1000; the water's mass the share of
// the solution the percentage leaves, or a difference known to the
// decimals of the coarser mass where only masses are given.
void ConcentracionMasica(Clave& c) {
  const std::string& e = c.e();
  if (!Tiene(e, " by mass") && !Tiene(e, "g/L of ")) return;
  // The form, by what the statement asks (nothing else read before).
  int forma = 0;
  if (Tiene(e, "Calculate its percentage by mass") || Tiene(e, "Find the percentage by mass of")) {
    forma = 1;
  } else if (Tiene(e, "the mass of water in the sample")) {
    forma = 2;
  } else if (Tiene(e, "of water and of solution")) {
    forma = 3;
  } else if (Tiene(e, "the volume of the solution and its percentage by mass")) {
    forma = 4;
  } else if (Tiene(e, "the mass of water needed")) {
    forma = 5;
  } else if (Tiene(e, "holds ") && Tiene(e, "has a density of")) {
    forma = 6;
  } else if (Tiene(e, "of solution. Calculate")) {
    forma = 7;
  }
  if (forma == 0 || Tiene(e, "tomic mass") || Tiene(e, "mol/L")) return;
  const std::vector<Respuesta> r = Respuestas(c.s());
  const size_t pedidas[] = {0, 1, 2, 4, 3, 2, 2, 2};
  if (r.size() != pedidas[forma]) return;
  const Cifrada agua = MasaAntes(e, " of water");
  const Cifrada d = DatoAntes(e, "& g/mL"), w = DatoAntes(e, "& % ");
  const Cifrada cien = Exacto(100), mil = Exacto(1000);
  // The solute's mass given: the first mass of the statement that is not
  // the water's, a sample's or the solution's.
  static const std::regex soluto(kNum + R"(& (g|kg) of (?!water|solution|a solution))");
  std::smatch m;
  const Cifrada ms = std::regex_search(e, m, soluto) ? EnBase(m[1], m[2]) : Cifrada{kNaN, 0};
  switch (forma) {
    case 1:
      ComprobarEn(c, "percentage by mass", r[0], ms / Suma(ms, agua) * cien);
      break;
    case 2: {
      const Cifrada md = MasaAntes(e, " sample"), soluto2 = md * w / cien;
      ComprobarEn(c, "mass of solute", r[0], soluto2);
      ComprobarEn(c, "mass of water", r[1], AguaDelPorcentaje(md, w));
      break;
    }
    case 3: {
      // The masses of solute, water and solution of a volume of it.
      const Cifrada md = VolumenMl(e) * d, soluto3 = md * w / cien;
      ComprobarEn(c, "mass of solute", r[0], soluto3);
      ComprobarEn(c, "mass of water", r[1], AguaDelPorcentaje(md, w));
      ComprobarEn(c, "mass of solution", r[2], md);
      ComprobarEn(c, "grams per litre", r[3], d * w / cien * mil);
      break;
    }
    case 4: {
      const Cifrada md = Suma(ms, agua), V = md / d;
      ComprobarEn(c, "volume of solution", r[0], V);
      ComprobarEn(c, "percentage by mass", r[1], ms / md * cien);
      ComprobarEn(c, "grams per litre", r[2], ms / V * mil);
      break;
    }
    case 5: {
      const Cifrada md = ms / w * cien;
      ComprobarEn(c, "mass of water", r[0], AguaDelPorcentaje(md, w));
      ComprobarEn(c, "mass of solution", r[1], md);
      break;
    }
    case 6: {
      const Cifrada gl = DatoAntes(e, "& g/L"), V = VolumenMl(e);
      ComprobarEn(c, "mass of solute", r[0], gl * V / mil);
      ComprobarEn(c, "percentage by mass", r[1], gl * V / mil / (V * d) * cien);
      break;
    }
    default:
      ComprobarEn(c, "percentage by mass", r[0], ms / Suma(ms, agua) * cien);
      ComprobarEn(c, "grams per litre", r[1], ms / VolumenMl(e) * mil);
      break;
  }
}

// ---- Molarity, molality, mole fraction and purity ----

// An acid or a base in water, its molar mass from the printed atomic
// masses: c = n/V, b = n/m(water), x = n/(n + m(water)/M(H2O)), w =
// m(solute)/m(solution)·100, the water (100 - w) % of the solution where
// its mass is not given; a commercial sample of purity p holds p % of the
// solute.
void ConcentracionMolar(Clave& c) {
  const std::string& e = c.e();
  if (!Tiene(e, "tomic mass") || !Tiene(e, "solution")) return;
  // The form, by what the statement asks (nothing else read before).
  int forma = 0;
  if (Tiene(e, "making it up to") || Tiene(e, "enough water to make")) {
    forma = 1;
  } else if (Tiene(e, "Calculate the mass of") && Tiene(e, "needed to prepare")) {
    forma = 2;  // with a purity or a strength where a percentage is given
  } else if (Tiene(e, "Calculate its molality and the mole fraction")) {
    forma = 3;
  } else if (Tiene(e, "its molarity, its molality and its percentage by mass")) {
    forma = 4;
  } else if (Tiene(e, "of this solution, calculate the mass of")) {
    forma = 5;
  } else if (Tiene(e, "sample of a solution of density")) {
    forma = 6;
  } else if (Tiene(e, "the impurities do not react") ||
             Tiene(e, "by mass is diluted with water to")) {
    forma = 7;
  } else if (Tiene(e, "Calculate the purity of the sample") ||
             (Tiene(e, "by mass of ") && Tiene(e, "in the concentrated solution"))) {
    forma = 8;
  }
  // Not a reaction, a titration, a colligative property nor a dilution of
  // a solution given by its strength and density.
  if (forma == 0 || Tiene(e, "&ars") || Tiene(e, "titrat") || Tiene(e, "&+IK&-I") ||
      Tiene(e, " by mass, density ") || Tiene(e, "by dilution") ||
      Tiene(e, "is to be prepared from"))
    return;
  const std::vector<Respuesta> r = Respuestas(c.s());
  const size_t pedidas[] = {0, 1, 1, 2, 3, 4, 4, 1, 1};
  if (r.size() != pedidas[forma]) return;
  const std::string f = FormulaDelSoluto(e);
  if (f.empty()) return;
  const Cifrada M = MasaMolarDada(c, f), cien = Exacto(100), mil = Exacto(1000);
  const Cifrada V = VolumenMl(e), d = DatoAntes(e, "& g/mL"), w = DatoAntes(e, "& % ");
  const Cifrada agua = MasaAntes(e, " of water");
  static const std::regex soluto(kNum + R"(& (g|kg) of (?!water))");
  std::smatch m;
  const Cifrada ms = std::regex_search(e, m, soluto) ? EnBase(m[1], m[2]) : Cifrada{kNaN, 0};
  auto fraccion = [&c](Cifrada n, Cifrada mAgua) {
    const Cifrada nAgua = mAgua / MasaMolarDada(c, "H_2O");
    return n / Suma(n, nAgua);
  };
  switch (forma) {
    case 1:
      ComprobarEn(c, "molarity", r[0], ms / M / V * mil);
      break;
    case 2: {
      const Cifrada n = DatoAntes(e, "& mol/L") * V / mil;
      ComprobarEn(c, "mass", r[0], Tiene(e, "& % ") ? n * M / w * cien : n * M);
      break;
    }
    case 3: {
      const Cifrada n = ms / M;
      ComprobarEn(c, "molality", r[0], n / agua * mil);
      ComprobarEn(c, "mole fraction", r[1], fraccion(n, agua));
      break;
    }
    case 4: {
      const Cifrada n = ms / M, md = Suma(ms, agua);
      ComprobarEn(c, "molarity", r[0], n / (md / d) * mil);
      ComprobarEn(c, "molality", r[1], n / agua * mil);
      ComprobarEn(c, "percentage by mass", r[2], ms / md * cien);
      break;
    }
    case 5: {
      const Cifrada md = V * d, soluto5 = md * w / cien, agua5 = AguaDelPorcentaje(md, w);
      ComprobarEn(c, "mass of solute", r[0], soluto5);
      ComprobarEn(c, "mass of water", r[1], agua5);
      ComprobarEn(c, "molarity", r[2], soluto5 / M / V * mil);
      ComprobarEn(c, "molality", r[3], soluto5 / M / agua5 * mil);
      break;
    }
    case 6: {
      const Cifrada md = V * d, w6 = ms / md * cien, agua6 = AguaDelPorcentaje(md, w6);
      const Cifrada n = ms / M;
      ComprobarEn(c, "mass of water", r[0], agua6);
      ComprobarEn(c, "molarity", r[1], n / V * mil);
      ComprobarEn(c, "percentage by mass", r[2], w6);
      ComprobarEn(c, "mole fraction", r[3], fraccion(n, agua6));
      break;
    }
    case 7:
      // A commercial sample of a purity, dissolved or diluted.
      ComprobarEn(c, "molarity", r[0], ms * w / cien / M / V * mil);
      break;
    default:
      ComprobarEn(c, "purity", r[0], DatoAntes(e, "& mol/L") * V / mil * M / ms * cien);
      break;
  }
}

// ---- Dilution ----

// A stock solution of percentage w1 and density d1 (or of molarity c1)
// diluted with water: the solute's amount is kept, n = V1·d1·w1/100/M =
// c2·V2; by mass, m1·w1 = m2·w2.
void Dilucion(Clave& c) {
  const std::string& e = c.e();
  if (!Tiene(e, "needed") && !Tiene(e, "diluted")) return;
  const bool porDensidad = Tiene(e, " by mass, density "), porMolaridad = Tiene(e, "by dilution");
  const bool porMasas = Tiene(e, "Calculate the mass of the ") && Tiene(e, "solution needed");
  const bool porPorcentajes = Tiene(e, "Calculate the volume of it needed to prepare");
  if (!porDensidad && !porMolaridad && !porMasas && !porPorcentajes) return;
  const std::vector<Respuesta> r = Respuestas(c.s());
  if (r.size() != 1) return;
  const Cifrada cien = Exacto(100), mil = Exacto(1000);
  const Cifrada w1 = DatoAntes(e, "& % "), d1 = DatoAntes(e, "& g/mL");
  if (porPorcentajes) {
    // "...prepare 300& g of a solution that is 6&.17& % KOH by mass."
    const size_t pedida = e.find("needed to prepare");
    const Cifrada m2 = MasaAntes(e.substr(pedida), " of a solution"),
                  w2 = DatoAntes(e, "& % ", pedida);
    ComprobarEn(c, "volume of the stock", r[0], m2 * w2 / w1 / d1);
    return;
  }
  const Cifrada M = MasaMolarDada(c, FormulaDelSoluto(e));
  const std::vector<std::string> molares = TextosNumeroAntesDe(e, "& mol/L");
  std::vector<Cifrada> volumenes;
  static const std::regex volumen(kNum + R"(& (mL|L)(?![A-Za-z/^]))");
  for (std::sregex_iterator it(e.begin(), e.end(), volumen), fin; it != fin; ++it)
    volumenes.push_back(EnBase((*it)[1], (*it)[2]));
  if (porMolaridad && molares.size() == 2 && volumenes.size() == 1) {
    // "the volume of a c1 solution needed to prepare V2 of a c2 solution".
    ComprobarEn(c, "volume of the stock", r[0], Dada(molares[1]) * volumenes[0] / Dada(molares[0]));
  } else if (porDensidad && molares.empty() && volumenes.size() == 2) {
    ComprobarEn(c, "molarity of the dilution", r[0],
                volumenes[0] * d1 * w1 / cien / M / volumenes[1] * mil);
  } else if (porDensidad && molares.size() == 1 && volumenes.size() == 1) {
    ComprobarEn(c, "volume of the stock", r[0],
                Dada(molares[0]) * volumenes[0] / mil * M / w1 * cien / d1);
  } else if (porMasas && molares.size() == 1 && volumenes.size() == 1) {
    ComprobarEn(c, "mass of the stock", r[0],
                Dada(molares[0]) * volumenes[0] / mil * M / w1 * cien);
  }
}

// ---- Empirical and molecular formulas ----

namespace {

// Checks the counts of a printed formula against the amounts of each
// element (any unit), read as whole numbers: each within a tenth of the
// whole number printed.
void ComprobarCuentas(Clave& c, const std::string& que, const std::string& impresa,
                      const std::map<std::string, double>& proporciones) {
  const std::map<std::string, int> cuentas = Atomos(impresa);
  for (const auto& [elemento, x] : proporciones) {
    const int n = cuentas.count(elemento) ? cuentas.at(elemento) : 0;
    if (x < 0.5 && n == 0) continue;  // no oxygen, none printed
    c.Comprobar(que + " " + elemento, std::to_string(n), x);
    // A count the data give far from a whole number (2.4 printed as 2).
    if (std::fabs(x - n) > 0.1 && std::round(x) == n)
      c.fallos() += que + ": the data give " + Texto(x) + " " + elemento + " for " +
                    std::to_string(n) + " printed\n";
  }
  for (const auto& [elemento, n] : cuentas)
    if (!proporciones.count(elemento)) c.fallos() += que + ": " + elemento + " no datum gives\n";
}

}  // namespace

// The empirical formula from the percentages of C and H (O the rest), or
// from the CO2 and H2O a burnt mass gives (C = 12.01/44.01 of the CO2, H
// twice 1.01/18.02 of the water, O the rest): the amounts of the elements
// in the smallest whole ratio. The molecular formula is the empirical one
// times the ratio of the molar mass (given, or from PV = mRT/M or from the
// vapour's density, M = dRT/P) to the empirical formula's.
void FormulaEmpirica(Clave& c) {
  const std::string& s = c.s();
  const size_t marca = s.find("Empirical formula: ");
  if (marca == kNo) return;
  const std::string& e = c.e();
  static const std::regex formula(R"(([CHO][A-Za-z0-9_]*))");
  std::smatch m;
  const std::string resto = s.substr(marca + 19);
  if (!std::regex_search(resto, m, formula)) return;
  const std::string empirica = m[1];
  const std::string molecularMarca = "molecular formula: ";
  const size_t pm = s.find(molecularMarca);
  std::string molecular;
  if (pm != kNo) {
    const std::string t = s.substr(pm + molecularMarca.size());
    if (std::regex_search(t, m, formula)) molecular = m[1];
  }
  const double C = c.M("C"), H = c.M("H"), O = Tiene(e, "oxygen") ? c.M("O") : kNaN;
  const bool conOxigeno = Tiene(e, "carbon, hydrogen and oxygen");
  // The mass of each element in 100 g (or in the sample burnt).
  std::map<std::string, double> masas;
  if (Tiene(e, "& % carbon")) {
    masas["C"] = Antes(e, "& % carbon");
    masas["H"] = Antes(e, "& % hydrogen");
    if (conOxigeno) masas["O"] = 100 - masas["C"] - masas["H"];
  } else if (Tiene(e, "is burnt completely")) {
    const double muestra = Antes(e, "& g of a "), co2 = Antes(e, "& g of carbon dioxide"),
                 agua = Antes(e, "& g of water");
    const double mCO2 = C + 2 * c.M("O"), mH2O = 2 * H + c.M("O");
    const double mC = std::isnan(co2) ? kNaN : co2 * C / mCO2;
    const double mH = std::isnan(agua) ? kNaN : agua * 2 * H / mH2O;
    masas["C"] = std::isnan(mC) ? muestra - mH : mC;
    masas["H"] = std::isnan(mH) ? muestra - mC : mH;
    if (conOxigeno) masas["O"] = muestra - masas["C"] - masas["H"];
  } else {
    return;
  }
  std::map<std::string, double> moles;
  double menor = 1e300;
  for (const auto& [x, masa] : masas) {
    moles[x] = masa / (x == "C" ? C : x == "H" ? H : O);
    menor = std::min(menor, moles[x]);
  }
  // The smallest whole multiple of the ratios that the data give.
  std::map<std::string, double> proporciones;
  for (int k = 1; k <= 6; ++k) {
    bool enteras = true;
    for (const auto& [x, n] : moles) {
      const double r = n / menor * k;
      enteras = enteras && std::fabs(r - std::round(r)) <= 0.1;
    }
    if (enteras || k == 6) {
      for (const auto& [x, n] : moles) proporciones[x] = n / menor * k;
      break;
    }
  }
  ComprobarCuentas(c, "empirical formula", empirica, proporciones);
  if (molecular.empty()) return;
  double Mmolecular = kNaN;
  const double R = Tiene(e, "&+IR&-I") ? c.R() : kRHandbook;
  if (Tiene(e, "Its molar mass is ")) {
    Mmolecular = Tras(e, "Its molar mass is ");
  } else if (Tiene(e, "The density of its vapour is ")) {
    const double T = Antes(e, "& °C") + kCeroCelsius;
    Mmolecular = Tras(e, "The density of its vapour is ") * R * T / Antes(e, "& atm");
  } else if (Tiene(e, "In the gas state, ")) {
    const double T = Antes(e, "& °C") + kCeroCelsius;
    const double mL = Antes(e, "& mL");
    const double V = std::isnan(mL) ? Antes(e, "& L") : mL / 1000;
    Mmolecular = Tras(e, "In the gas state, ") * R * T / (Antes(e, "& atm") * V);
  }
  double Mempirica = 0;
  for (const auto& [x, n] : Atomos(empirica)) Mempirica += n * (x == "C" ? C : x == "H" ? H : O);
  const double veces = Mmolecular / Mempirica;
  std::map<std::string, double> molecularEsperada;
  for (const auto& [x, n] : Atomos(empirica)) molecularEsperada[x] = n * veces;
  ComprobarCuentas(c, "molecular formula", molecular, molecularEsperada);
}

}  // namespace generator_test::claves
