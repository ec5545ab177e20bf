// Every form of every type over many seeds: the texts are complete, the
// markup is sound, every equation and half-reaction balances in atoms and
// charge, oxidation numbers add up to the charge of their formula, the
// answers agree with the chemistry recomputed from the numbers the
// statement prints (Faraday's law, the gas law, titration ratios, cell
// potentials E = E(cathode) - E(anode)), and the chemistry is real: every
// substance exists (shared facts), every reaction, titration and cell goes
// by the handbook potentials written in the test, and every electrode
// reaction is one that happens.
#include <algorithm>
#include <cmath>
#include <map>
#include <regex>
#include <set>

#include "core/texts/language_files.h"
#include "generators/chemistry/rdx/redox_equations.h"
#include "generators/common/facts/facts.h"
#include "platform/runtime.h"
#include "tests/generators/chemistry/rdx/rdx_test_support.h"
#include "tests/generators/chemistry/rdx/redox_handbook.h"
#include "tests/generators/support/answer_figures.h"
#include "tests/generators/support/printed_keys.h"
#include "tests/generators/support/vapour_handbook.h"

namespace {

using namespace rdx_test;
using cep_test::FallosMarkup;
using cep_test::NumeroEn;
using cep_test::NumerosAntesDe;
using cep_test::NumeroTras;
using cep_test::Reproduce;
using generator_test::ConCifrasDe;
using generator_test::ConDecimalesDe;
using generator_test::TextoNumeroAntesDe;
using generator_test::TextoNumeroEn;
using generator_test::TextoNumeroTras;

constexpr double kF = 96485;  // C/mol, as the statements give it

// R as the statement prints it, atm·L/(mol·K); NaN where it prints none,
// which fails every gas answer worked with it.
double RImpreso(const std::string& e) {
  const std::string r = TextoNumeroTras(e, "&+IR&-I = ");
  return r.empty() ? std::nan("") : cep_test::LeerNumero(r);
}

std::string Entre(const std::string& t, const std::string& desde, const std::string& hasta,
                  size_t inicio = 0) {
  const size_t a = t.find(desde, inicio);
  if (a == std::string::npos) return "";
  const size_t b = t.find(hasta, a + desde.size());
  return t.substr(a + desde.size(),
                  b == std::string::npos ? std::string::npos : b - a - desde.size());
}

double Uno(const std::string& e, const std::string& unidad) {
  const auto v = NumerosAntesDe(e, unidad);
  EXPECT_EQ(v.size(), 1u) << unidad << " in " << e;
  return v.empty() ? NAN : v[0];
}

double Coef(const std::vector<Termino>& t, const std::string& formula) {
  for (const Termino& x : t) {
    if (x.formula == formula) return std::abs(x.coef);
  }
  ADD_FAILURE() << formula << " is not in the equation";
  return NAN;
}

// Relative agreement for answers whose molar masses the sheet leaves to
// the student's own table.
::testing::AssertionResult Cerca(double impreso, double esperado, double rel = 0.004) {
  if (std::isfinite(impreso) && std::abs(impreso - esperado) <= rel * std::abs(esperado))
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "printed " << impreso << ", expected " << esperado;
}

namespace q = comun::quimica;

// The relative error a printed answer carries from its rounding: half a
// unit in its last place, over its value.
double Holgura(const std::string& impreso) {
  const double x = cep_test::LeerNumero(impreso);
  return generator_test::MedioUlp(x, generator_test::CifrasLeidas(impreso)) / std::abs(x);
}

// The equation of a printed line, without the conditions that may follow
// it in brackets ("  (with concentrated hydrochloric acid)").
std::string SinCondiciones(const std::string& linea) {
  return linea.substr(0, linea.find("  ("));
}

// A printed reaction that happens as written (see redox_handbook.h): by
// the potentials, or as a classic preparation with a concentrated acid
// that `contexto`, the text the student reads it in, names so (nitric
// acid that gives nitrogen dioxide goes by the potentials too, but only
// concentrated gives that product); and no acid named concentrated where
// the reaction needs none.
void Real(const std::string& ecuacion, bool basica, const std::string& contexto) {
  EXPECT_EQ(NoExiste(ecuacion), "");
  EXPECT_EQ(ProductosImposibles(ecuacion, basica), "");
  EXPECT_EQ(SeQuedaCorta(ecuacion, basica), "");
  EXPECT_EQ(CationesMezclados(ecuacion), "");
  static const std::map<std::string, std::string> kNombres = {{"HCl", "hydrochloric acid"},
                                                              {"H_2SO_4", "sulfuric acid"},
                                                              {"HNO_3", "nitric acid"}};
  const std::string acido = AcidoConcentrado(ecuacion);
  if (acido.empty() || acido == "HNO_3") {
    EXPECT_EQ(NoOcurre(ecuacion, basica), "");
  }
  if (acido.empty()) {
    for (const auto& [formula, nombre] : kNombres) {
      EXPECT_EQ(contexto.find("concentrated " + nombre), std::string::npos)
          << "needs no concentrated acid: " << ecuacion;
    }
  } else {
    EXPECT_NE(contexto.find("concentrated " + kNombres.at(acido)), std::string::npos)
        << ecuacion << " runs only with the acid concentrated: " << contexto;
  }
}

// The number printed right before `unidad` in an answer, as text.
std::string NumeroAntes(const std::string& t, const std::string& unidad) {
  return TextoNumeroAntesDe(t, unidad);
}

// A printed answer against the value recomputed from the printed data, to
// the figures it is printed with.
::testing::AssertionResult Reproduce(const std::string& impreso, double recalculado) {
  return Reproduce(cep_test::LeerNumero(impreso), recalculado,
                   generator_test::CifrasLeidas(impreso));
}

// A molarity and the normality, as the answer prints them: both with the
// figures of the data (`cifras`) ("0&.32 mol/L, 0&.9599 equiv/L" was one),
// the normality the molarity worked from the data (`molar`, unrounded) times
// the equivalents per formula unit, rounded once: from the printed molarity
// it can be one in the last figure off (0&.1896 mol/L gave 0&.3792 equiv/L
// where the data give 0&.3791).
void MolaridadYNormalidad(const std::string& s, double molar, double equivalentes, int cifras) {
  const std::string m = NumeroAntes(s, " mol/L"), n = NumeroAntes(s, " equiv/L");
  EXPECT_TRUE(ConCifrasDe(m, {cifras})) << s;
  EXPECT_TRUE(ConCifrasDe(n, {cifras})) << s;
  EXPECT_TRUE(Reproduce(n, molar * equivalentes)) << s;
}

// A redox pair of a solution, "oxidised / reduced", written with the
// species that change: one element stands at a higher oxidation number in
// the first than in the second, every other element is hydrogen or oxygen,
// and no strong acid stands whole for its anion (NO3- / NO, not
// HNO3 / NO; Cu2+ / Cu, not Cu(NO3)2 / Cu).
void ParEscrito(const std::string& par, const std::string& contexto) {
  const size_t barra = par.find(" / ");
  ASSERT_NE(barra, std::string::npos) << par;
  const std::string oxidada = par.substr(0, barra), reducida = par.substr(barra + 3);
  const auto a = NumerosOxidacion(oxidada), b = NumerosOxidacion(reducida);
  ASSERT_TRUE(a && b) << par;
  int cambian = 0;
  for (const auto& [el, n] : *a) {
    if (b->count(el) && b->at(el) < n) ++cambian;
  }
  // Ozone's oxygen keeps its number in the dioxygen it gives (O3 / O2, the
  // handbook couple, the third atom going to water).
  if (oxidada != "O_3") {
    EXPECT_EQ(cambian, 1) << "not oxidised / reduced: " << par << " in " << contexto;
  }
  for (const auto* lado : {&*a, &*b}) {
    for (const auto& [el, n] : *lado) {
      const bool cambia = a->count(el) && b->count(el) && a->at(el) != b->at(el);
      EXPECT_TRUE(cambia || el == "H" || el == "O" || lado->size() == 1)
          << el << " does not change in " << par << ": a whole compound";
    }
  }
  static const std::set<std::string> kFuertes = {"HNO_3", "H_2SO_4", "HCl", "HBr", "HI"};
  EXPECT_FALSE(kFuertes.count(oxidada) || kFuertes.count(reducida)) << par;
}

bool Basica(const std::string& ecuacion) {
  return ecuacion.find("OH") != std::string::npos;
}

// ---- Type 1 ----

double Electrones(const std::string& oxidante, const std::string& reducido) {
  static const std::map<std::string, double> k = {{"HNO_3>NO", 3},
                                                  {"K_2Cr_2O_7>Cr^3^+", 6},
                                                  {"KMnO_4>Mn^2^+", 5},
                                                  {"KMnO_4>MnO_2", 3},
                                                  {"Na_2S_2O_8>SO#SPB(L2-#T)(4#SPB)", 2},
                                                  {"HIO_3>I_2", 5},
                                                  {"Ca(ClO)_2>Cl#SPB(L-#T)( #SPB)", 4}};
  const auto it = k.find(oxidante + ">" + reducido);
  EXPECT_NE(it, k.end()) << oxidante << " to " << reducido;
  return it == k.end() ? NAN : it->second;
}

// The oxidants a solution is made from by weighing them out, as pure
// substances (solid hypochlorites of sodium and potassium are not), and
// the most that dissolves (mol/L, 20 to 25 C; CRC Handbook): permanganate
// 6.4 g and dichromate 12 g per 100 mL of water, calcium hypochlorite 21 g;
// nitric acid, iodic acid and sodium peroxodisulfate far beyond 1.5 mol/L.
double SolubilidadOxidante(const std::string& oxidante) {
  constexpr double kMucho = 1e9;
  static const std::map<std::string, double> k = {
      {"HNO_3", kMucho}, {"K_2Cr_2O_7", 0.42}, {"KMnO_4", 0.40},
      {"Na_2S_2O_8", kMucho}, {"HIO_3", kMucho}, {"Ca(ClO)_2", 1.47}};
  const auto it = k.find(oxidante);
  EXPECT_NE(it, k.end()) << oxidante << " is not weighed out pure";
  return it == k.end() ? NAN : it->second;
}

void NumerosOxidacion(const Problema& p, int v) {
  const std::string& e = p.enunciado;
  const std::string& s = p.solucion;
  if (v == 1) {
    std::set<std::string> formulas;
    for (char l = 'a'; l <= 'o'; ++l) {
      const std::string marca = std::string(":&+B") + l + ")&-B ";
      const size_t fin = e.find(marca) + marca.size();
      const std::string f = e.substr(fin, std::min(e.find("&SP=", fin), e.find("&LF", fin)) - fin);
      const size_t fs = s.find(marca) + marca.size();
      const std::string n = s.substr(fs, std::min(s.find("&SP=", fs), s.find("&LF", fs)) - fs);
      const Especie x = LeerEspecie(f);
      ASSERT_TRUE(x.leida) << f;
      double suma = 0;
      for (const std::string& parte : rt::Split(n, ",")) {
        const std::string q = rt::Trim(parte);
        const std::string el = q.substr(0, q.find(' '));
        ASSERT_TRUE(x.atomos.count(el)) << el << " in " << f;
        const std::string numero = rt::Trim(q.substr(q.find(' ') + 1));
        suma += x.atomos.at(el) * std::stod(numero);
        // An oxidation number of 0 takes no sign.
        if (std::stod(numero) == 0) {
          EXPECT_EQ(numero, "0") << f << ": " << n;
        }
      }
      EXPECT_EQ(suma, x.carga) << f << ": " << n;
      const q::Veredicto ve = q::ConsultarFormula(f);
      EXPECT_TRUE(ve.existencia == q::Existencia::Existe ||
                  ve.existencia == q::Existencia::EnDisolucion)
          << f << ": " << ve.motivo;
      formulas.insert(f);
    }
    EXPECT_EQ(formulas.size(), 15u) << e;
  } else if (v == 2) {
    const std::string sinAjustar = SinCondiciones(Entre(e, "unbalanced equation ", ", identify"));
    Real(sinAjustar, false, e);
    const auto t = LeerEcuacion(sinAjustar);
    ASSERT_FALSE(t.empty()) << e;
    auto lado = [&](const std::string& f) {
      for (const Termino& x : t) {
        if (x.formula == f) return x.coef < 0 ? -1 : 1;
      }
      ADD_FAILURE() << f << " not in " << e;
      return 0;
    };
    const std::string ox = Entre(s, "Oxidising agent: ", "&,");
    const std::string red = Entre(s, "Reducing agent: ", ".&LF");
    EXPECT_EQ(lado(ox), -1);
    EXPECT_EQ(lado(red), -1);
    // Both pairs oxidised form first, with the species that change: the
    // oxidant's oxidised form is made of the oxidant's atoms, the
    // reductant's reduced form of the reductant's.
    const std::string parOx = Entre(s, "&+Bb)&-B ", ";"), parRed = Entre(s, "&+Bc)&-B ", ".&LF");
    ParEscrito(parOx, e);
    ParEscrito(parRed, e);
    auto dentro = [](const std::string& especie, const std::string& formula) {
      const Especie x = LeerEspecie(especie), f = LeerEspecie(formula);
      for (const auto& [el, n] : x.atomos) {
        if (!f.atomos.count(el) || f.atomos.at(el) < n) return false;
      }
      return true;
    };
    EXPECT_TRUE(dentro(parOx.substr(0, parOx.find(" / ")), ox)) << parOx << " of " << ox;
    EXPECT_TRUE(dentro(parRed.substr(parRed.find(" / ") + 3), red)) << parRed << " of " << red;
    EXPECT_EQ(e.find("(reduced form / oxidised form"), std::string::npos) << e;
  } else if (v == 3 || v == 4) {
    const std::string ox = Entre(e, ", ", ", ");
    const std::string reducido = Entre(e, "reduced to ", ".");
    const double el = Electrones(ox, reducido);
    // The molar mass from the atomic masses printed, each within half a
    // hundredth of the handbook's.
    std::string sinMasas;
    const double mm = generator_test::MasaMolarImpresa(ox, e, sinMasas);
    EXPECT_EQ(sinMasas, "") << e;
    int atomos = 0;
    for (const auto& [simbolo, n] : generator_test::Atomos(ox)) atomos += n;
    EXPECT_NEAR(mm, MasaMolar(ox), 0.005 * atomos + 1e-9) << e;
    // The solution is made up in a volumetric flask (100, 250, 500 mL or
    // 1 L), whose volume is known to four figures.
    std::string textoVol = TextoNumeroAntesDe(e, "& mL");
    double vol = cep_test::LeerNumero(textoVol);
    if (textoVol.empty()) {
      textoVol = TextoNumeroAntesDe(e, "& L");
      vol = 1000 * cep_test::LeerNumero(textoVol);
    }
    EXPECT_TRUE(vol == 100 || vol == 250 || vol == 500 || vol == 1000) << e;
    EXPECT_EQ(generator_test::CifrasLeidas(textoVol), 4) << e;
    const double tope = SolubilidadOxidante(ox);
    std::vector<double> sol = cep_test::NumerosSueltos(s);
    ASSERT_EQ(sol.size(), 2u) << s;
    if (v == 3) {
      const std::string normalidad = TextoNumeroAntesDe(e, "& N");
      const double molar = cep_test::LeerNumero(normalidad) / el;
      const std::string masa = TextoNumeroAntesDe(s, " g");
      EXPECT_TRUE(Reproduce(masa, molar * vol / 1000 * mm)) << e << s;
      EXPECT_TRUE(ConCifrasDe(
          masa, {generator_test::CifrasLeidas(normalidad), generator_test::CifrasLeidas(textoVol)}))
          << e << s;
      EXPECT_TRUE(Reproduce(NumeroAntes(s, " mol/L"), molar)) << e << s;
      EXPECT_TRUE(ConCifrasDe(NumeroAntes(s, " mol/L"), {generator_test::CifrasLeidas(normalidad)}))
          << s;
      EXPECT_LE(molar, tope) << e;
    } else {
      const std::string masa = TextoNumeroAntesDe(e, "& g");
      const double molar = cep_test::LeerNumero(masa) / mm / vol * 1000;
      EXPECT_TRUE(Reproduce(NumeroAntes(s, " mol/L"), molar)) << e << s;
      // Made up from a weighed mass, the key works both from the mass.
      MolaridadYNormalidad(
          s, molar, el,
          generator_test::CifrasDeLosDatos(
              {generator_test::CifrasLeidas(masa), generator_test::CifrasLeidas(textoVol)}));
      EXPECT_LE(molar, tope * 1.01) << e;
    }
  } else {
    const std::string h = Entre(s, "&+Ba)&-B ", ".&LF");
    EXPECT_EQ(Desequilibrio(h), "") << h;
    const bool reduccion = h.find("e#SPB") < h.find("&ars");
    EXPECT_EQ(Entre(s, "&+Bb)&-B ", "&,"), reduccion ? "reduction" : "oxidation") << s;
    const std::string e1 = Entre(s, "&+Bc)&-B ", ": ");
    EXPECT_LT(h.find(e1), h.find("&ars")) << h;  // the asked species on the left
    // Neither water nor dioxygen is the reducing agent of a pair: water is
    // oxidised only to dioxygen (O2/H2O 1.229 V); hydrogen peroxide stands
    // above it (H2O2/H2O 1.776 V), so whatever could make it from water
    // would take it on to dioxygen (O2/H2O2 0.695 V); and ozone (O3/O2
    // 2.076 V) is made from dioxygen by electric discharge, by no reagent
    // in water (Greenwood & Earnshaw, ch. 14).
    if (!reduccion) {
      EXPECT_TRUE(e1 != "H_2O" && e1 != "O_2") << e1 << " as a reducing agent: " << h;
    }
    std::string oxidada = Entre(s, "oxidised form: ", ".&LF");
    oxidada = oxidada.substr(0, oxidada.find("&,  "));
    // The pair is written oxidised form first, whichever species the
    // questions are about.
    EXPECT_EQ(Entre(e, "For the redox pair ", "& /& "), oxidada) << e << s;
    // The oxidised form stands on the side of the electrons.
    const size_t flecha = h.find("&ars");
    EXPECT_EQ(h.find(oxidada) < flecha, reduccion) << h;
    EXPECT_EQ(e.find("basic medium") != std::string::npos, h.find("OH#SPB") != std::string::npos);
  }
}

// ---- Types 2 to 4 ----

void Lista(const Problema& p, int tipo, int apartados) {
  const int n = std::clamp(apartados, 2, 26);
  std::set<std::string> vistas;
  for (int i = 0; i < 26; ++i) {
    const std::string marca = std::string("&+B") + static_cast<char>('a' + i) + ")&-B  ";
    if (i >= n) {
      EXPECT_EQ(p.solucion.find(marca), std::string::npos);
      continue;
    }
    const std::string u = Entre(p.enunciado, marca, "&LF");
    const std::string lineaB = Entre(p.solucion, marca, "&LF");
    const std::string b = SinCondiciones(lineaB);
    EXPECT_EQ(Desequilibrio(b), "") << b;
    EXPECT_EQ(NoMinima(b), "");
    Real(b, Basica(b), u);
    EXPECT_EQ(rdx::QuitarCoeficientes(lineaB), u);
    // No reaction twice in a list, not even with the other alkali metal.
    EXPECT_TRUE(vistas.insert(rt::Replace(b, "Na", "K")).second) << "repeated " << b;
    if (tipo == 3) {
      EXPECT_NE(b.find("OH"), std::string::npos) << b;
    }
    if (tipo == 2) {
      EXPECT_EQ(b.find("OH"), std::string::npos) << b;
    }
  }
}

// ---- Type 5 ----

const std::set<std::string>& FormasReducidas() {
  static const std::set<std::string> k = {"NO_2",   "NO",     "N_2O",         "MnCl_2", "MnBr_2",
                                          "MnI_2",  "MnSO_4", "PbCl_2", "Cr_2(SO_4)_3", "O_2"};
  return k;
}

void Estequiometria(const Problema& p, int v) {
  const std::string& e = p.enunciado;
  const std::string& s = p.solucion;
  const std::string ecuacion = SinCondiciones(Entre(s, "&+Ba)&-B ", "&LF"));
  EXPECT_EQ(Desequilibrio(ecuacion), "") << ecuacion;
  EXPECT_EQ(NoMinima(ecuacion), "");
  Real(ecuacion, false, e);
  EXPECT_NE(e.find(rdx::QuitarCoeficientes(ecuacion)), std::string::npos) << e;
  const auto t = LeerEcuacion(ecuacion);
  ASSERT_FALSE(t.empty());
  ASSERT_LT(t[0].coef, 0) << "written backwards: " << ecuacion;
  // The sentence names every acid the equation takes ("copper and nitric
  // acid in dilute sulfuric acid"), before the equation it introduces.
  static const std::map<std::string, std::string> kAcidos = {
      {"H_2SO_4", "sulfuric acid"}, {"HCl", "hydrochloric acid"}, {"HNO_3", "nitric acid"}};
  const std::string frase = rt::LCase(e.substr(0, e.find("equation")));
  for (const Termino& x : t) {
    if (x.coef < 0 && kAcidos.count(x.formula)) {
      EXPECT_NE(frase.find(kAcidos.at(x.formula)), std::string::npos)
          << x.formula << " is not named: " << e;
    }
  }
  const std::string ox1 = t[0].formula;
  // The reduced form holds the element the oxidant gives up its oxygen or
  // charge from: the one element of it that is not H, O, K or Na (O in ozone).
  std::string reducido = "O";
  for (const auto& [el, n] : LeerEspecie(ox1).atomos) {
    if (el != "H" && el != "O" && el != "K" && el != "Na") reducido = el;
  }
  std::string rd1;
  for (const Termino& x : t) {
    if (x.coef > 0 && FormasReducidas().count(x.formula) &&
        LeerEspecie(x.formula).atomos.count(reducido))
      rd1 = x.formula;
  }
  ASSERT_FALSE(rd1.empty()) << ecuacion;
  const bool gas = v >= 5;
  const double celsius = gas ? Uno(e, "& °C") : NAN;
  const double temp = celsius + 273.15, pres = gas ? Uno(e, "& atm") : NAN;
  // The figures of the data: a temperature to the degree gives the kelvin
  // to the kelvin.
  const std::string textoT = TextoNumeroAntesDe(e, "& °C"), textoP = TextoNumeroAntesDe(e, "& atm");
  const int cT =
      gas ? generator_test::CifrasDeValor(temp, generator_test::DecimalesLeidos(textoT)) : 0;
  const int cP = generator_test::CifrasLeidas(textoP);
  if (gas) {
    EXPECT_LT(pres, generator_test::PresionVaporTablas(rd1, celsius))
        << rd1 << " condenses at " << celsius << " C: " << e;
    // A gas collected in the laboratory, at the temperature and pressure
    // of the room.
    EXPECT_TRUE(celsius >= 15 && celsius <= 35) << e;
    EXPECT_TRUE(pres >= 0.9 && pres <= 1.1) << e;
  }
  // Nitric acid gives nitrogen dioxide only when concentrated (65 to 70 %,
  // 14 to 16 mol/L); below it the product is nitrogen monoxide.
  const bool concentrado = ox1 == "HNO_3" && rd1 == "NO_2";
  // The extent of reaction from an answer or a datum.
  auto avanceMasa = [&](double m, const std::string& f) { return m / Coef(t, f) / MasaMolar(f); };
  auto avanceGas = [&](double v) { return pres * v / (RImpreso(e) * temp) / Coef(t, rd1); };
  struct Resp {
    double valor;
    std::string unidad, formula, texto;
  };
  auto respuesta = [&](char l) {
    const std::string r = Entre(s, std::string("&+B") + l + ")&-B ", l == 'b' ? "    " : ".&LF");
    const size_t b1 = r.find(' '), b2 = r.find(' ', b1 + 1);
    return Resp{NumeroEn(r, 0), r.substr(b1 + 1, b2 - b1 - 1), r.substr(b2 + 1),
                TextoNumeroEn(r, 0)};
  };
  const Resp b = respuesta('b'), c = respuesta('c');
  auto avance = [&](const Resp& r) {
    if (r.unidad == "g") return avanceMasa(r.valor, r.formula);
    if (r.unidad == "L") return avanceGas(r.valor);
    return std::nan("");
  };
  const double xb = avance(b);
  if (c.unidad != "mL") {
    EXPECT_TRUE(Cerca(avance(c), xb, 0.004 + Holgura(b.texto) + Holgura(c.texto))) << e << s;
  }
  // Each answer with the figures of the least precise datum it comes from
  // (molar masses are the student's own, to more figures).
  const std::string textoMasa = TextoNumeroAntesDe(e, "& g");
  const int cMasa = generator_test::CifrasLeidas(textoMasa),
            cConc = generator_test::CifrasLeidas(TextoNumeroAntesDe(e, "& mol/L"));
  const int cVsol = generator_test::CifrasLeidas(TextoNumeroAntesDe(e, "& mL"));
  const int cGas = generator_test::CifrasLeidas(TextoNumeroAntesDe(e, "& L"));
  switch (v) {
    case 1:
    case 2:
      EXPECT_TRUE(ConCifrasDe(b.texto, {cMasa})) << e << s;
      EXPECT_TRUE(ConCifrasDe(c.texto, {cMasa})) << e << s;
      break;
    case 3:
      EXPECT_TRUE(ConCifrasDe(b.texto, {cConc, cVsol})) << e << s;
      EXPECT_TRUE(ConCifrasDe(c.texto, {cConc, cVsol})) << e << s;
      break;
    case 4:
      EXPECT_TRUE(ConCifrasDe(b.texto, {cMasa})) << e << s;
      EXPECT_TRUE(ConCifrasDe(c.texto, {cMasa, cConc})) << e << s;
      break;
    case 5:
      EXPECT_TRUE(ConCifrasDe(b.texto, {cMasa, cT, cP})) << e << s;
      EXPECT_TRUE(ConCifrasDe(c.texto, {cMasa})) << e << s;
      break;
    default:
      EXPECT_TRUE(ConCifrasDe(b.texto, {cGas, cT, cP})) << e << s;
      EXPECT_TRUE(ConCifrasDe(c.texto, {cGas, cT, cP})) << e << s;
      break;
  }
  double dato = NAN;
  switch (v) {
    case 1:
    case 5:
      dato = avanceMasa(Uno(e, "& g"), ox1);
      break;
    case 2:
      dato = avanceMasa(Uno(e, "& g"), rd1);
      break;
    case 3: {
      const double conc = Uno(e, "& mol/L");
      EXPECT_GE(conc, concentrado ? 12 : 0.05) << e;
      EXPECT_LE(conc, concentrado ? 16 : ox1 == "KMnO_4" || ox1 == "K_2Cr_2O_7" ? 0.4 : 5) << e;
      dato = conc * Uno(e, "& mL") / 1000 / Coef(t, ox1);
      break;
    }
    case 4: {
      const double conc = Uno(e, "& mol/L");
      EXPECT_GE(conc, concentrado ? 12 : 0.05) << e;
      EXPECT_LE(conc, concentrado ? 16 : ox1 == "KMnO_4" || ox1 == "K_2Cr_2O_7" ? 0.4 : 5) << e;
      EXPECT_EQ(c.unidad, "mL");
      EXPECT_TRUE(Cerca(c.valor, xb * Coef(t, ox1) / conc * 1000,
                        0.004 + Holgura(b.texto) + Holgura(c.texto)))
          << e << s;
      dato = xb;
      break;
    }
    default:
      dato = avanceGas(Uno(e, "& L"));
      break;
  }
  EXPECT_TRUE(Cerca(xb, dato, 0.004 + Holgura(b.texto))) << e << s;
}

// Elements whose compounds no school laboratory keeps: thallium and its
// salts, cumulative poisons absorbed through the skin (thallium(I)
// sulfate kills at about 1 g; Merck Index, 15th ed.; CLEAPSS Hazcards).
void SinVenenos(const std::string& e) {
  for (const char* veneno : {"thallium", "Tl_", "Tl^"})
    EXPECT_EQ(e.find(veneno), std::string::npos) << "no school handles " << veneno << ": " << e;
}

// ---- Type 6 ----

struct Metal {
  const char* simbolo;
  double masa;
};
const Metal& DeNombre(const std::string& nombre) {
  static const std::map<std::string, Metal> k = {
      {"iron", {"Fe", 55.845}},     {"chromium", {"Cr", 51.996}}, {"vanadium", {"V", 50.942}},
      {"titanium", {"Ti", 47.867}}, {"thallium", {"Tl", 204.38}}, {"tin", {"Sn", 118.71}},
      {"zinc", {"Zn", 65.38}},      {"calcium", {"Ca", 40.078}},  {"cobalt", {"Co", 58.933}},
      {"nickel", {"Ni", 58.693}},   {"strontium", {"Sr", 87.62}}, {"silver", {"Ag", 107.87}},
      {"copper", {"Cu", 63.546}},   {"cadmium", {"Cd", 112.41}},  {"magnesium", {"Mg", 24.305}},
      {"barium", {"Ba", 137.33}},   {"mercury", {"Hg", 200.59}},  {"lead", {"Pb", 207.2}}};
  static const Metal ninguno{"", NAN};
  const auto it = k.find(nombre);
  EXPECT_NE(it, k.end()) << nombre;
  return it == k.end() ? ninguno : it->second;
}

int Romano(const std::string& r) {
  static const std::map<std::string, int> k = {{"I", 1},  {"II", 2}, {"III", 3},
                                               {"IV", 4}, {"V", 5},  {"VI", 6}};
  return k.count(r) ? k.at(r) : 0;
}

// The oxidising titrants analysts use (Vogel's Textbook of Quantitative
// Chemical Analysis, 5th ed., ch. 10): electrons taken up per formula
// unit, and the element reduced with its oxidation numbers (permanganate
// to Mn2+, dichromate to Cr3+, cerium(IV) to Ce3+, bromate to Br-, iodine
// to I-). Nitric and iodic acid give no defined end point.
struct Valorante {
  double electrones;
  const char* elemento;
  double desde, hasta;
};
const std::map<std::string, Valorante>& Valorantes() {
  static const std::map<std::string, Valorante> k = {{"KMnO_4", {5, "Mn", 7, 2}},
                                                     {"K_2Cr_2O_7", {6, "Cr", 6, 3}},
                                                     {"Ce(SO_4)_2", {1, "Ce", 4, 3}},
                                                     {"KBrO_3", {6, "Br", 5, -1}},
                                                     {"I_2", {2, "I", 0, -1}}};
  return k;
}

// The titrant takes the dissolved metal ion from `bajo` to `alto`: the ion
// exists in water, and the titrant's couple stands above every couple of
// the metal between the two states.
void Valorable(const Valorante& o, const std::string& metal, int bajo, int alto) {
  EXPECT_TRUE(q::CationEnAgua(metal, bajo)) << metal << " " << bajo << " in water";
  EXPECT_TRUE(q::EstadoEnSolidos(metal, alto)) << metal << " " << alto;
  const double eo = PotencialManual(o.elemento, o.desde, o.hasta, false);
  double mayor = NAN;
  for (int a = bajo + 1; a <= alto; ++a) {
    for (int b = bajo; b < a; ++b) {
      const double e = PotencialManual(metal, a, b, false);
      if (!std::isnan(e) && !(e <= mayor)) mayor = e;
    }
  }
  ASSERT_FALSE(std::isnan(mayor)) << "no handbook potential for " << metal;
  EXPECT_GT(eo, mayor) << o.elemento << " does not take " << metal << " from " << bajo << " to "
                       << alto;
  // An indicator marks the end point only where the potential jumps there:
  // the two couples some 0.2 V apart or more (D. C. Harris, Quantitative
  // Chemical Analysis, 9th ed., ch. 16, the shape of a redox titration
  // curve). Thallium(I) with dichromate, 1.252 against 1.33 V, is not.
  EXPECT_GE(eo - mayor, 0.2) << o.elemento << " and " << metal << " " << bajo << "/" << alto
                             << " stand too close for a sharp end point";
  // The end point is where the titrant leaves the metal: no couple of it
  // from a higher state down to `alto` stands below the titrant's
  // (vanadium(IV) goes on to vanadium(V), VO2+/VO2+ 0.991 V, with every
  // titrant). Chromium(III) is the one the analysts count on staying put:
  // permanganate, cerium(IV) and bromate take it to dichromate only hot or
  // with a silver catalyst, and iron(II) is titrated beside it in the cold
  // (Vogel, ch. 10).
  if (metal == "Cr" && alto == 3) return;
  for (int a = alto + 1; a <= 7; ++a) {
    const double e = PotencialManual(metal, a, alto, false);
    EXPECT_FALSE(e < eo) << o.elemento << " takes " << metal << " past " << alto << " to " << a
                         << " (" << e << " V)";
  }
}

void Valoracion(const Problema& p, int v) {
  const std::string& e = p.enunciado;
  const std::string& s = p.solucion;
  SinVenenos(e);
  static const std::regex formula(R"(, ([A-Z][A-Za-z0-9_()]*)[,;] )");
  std::smatch mf;
  ASSERT_TRUE(std::regex_search(e, mf, formula)) << e;
  const std::string valorante = mf[1];
  ASSERT_TRUE(Valorantes().count(valorante)) << e;
  const Valorante& o = Valorantes().at(valorante);
  const double el = o.electrones;
  const double cox = Uno(e, "& mol/L");
  const std::vector<double> vols = NumerosAntesDe(e, "& mL");
  const std::vector<double> sol = cep_test::NumerosSueltos(s);
  // The molar mass of the metal, printed where a mass is asked for.
  const size_t linea = e.find("(g/mol): ");
  EXPECT_EQ(linea != std::string::npos, v != 1) << e;
  const double mm = linea == std::string::npos ? NAN : NumeroTras(e, " = ", linea);
  EXPECT_TRUE(Reproduce(sol.back(), v == 3 ? sol.back() : cox * el)) << s;
  // Standard solutions of permanganate, dichromate, cerium(IV) and bromate
  // are made 0.01 to 0.1 mol/L (Vogel, ch. 10), and the titre fits one
  // filling of a 50 mL burette.
  EXPECT_GE(cox, 0.01) << e;
  EXPECT_LE(cox, 0.1) << e;
  ASSERT_FALSE(vols.empty()) << e;
  EXPECT_LE(vols.back(), 50) << e;
  // Every datum of the type is printed to four figures, and each answer
  // carries the figures of the data it is worked from.
  const int cCox = generator_test::CifrasLeidas(TextoNumeroAntesDe(e, "& mol/L"));
  const int cTitulo = generator_test::CifrasLeidas(TextoNumeroAntesDe(e, "& mL of it"));
  const int cMasaMolar = generator_test::CifrasLeidas(TextoNumeroTras(e, "(g/mol): "));
  EXPECT_TRUE(ConCifrasDe(TextoNumeroTras(s, "&+Bb)&-B "), {cCox})) << e << s;
  if (v == 1 || v == 3) {
    ASSERT_EQ(vols.size(), 2u) << e;
    static const std::regex iones(R"(of ([a-z]+)\(([IV]+)\) ions)");
    static const std::regex alto(R"(oxidised to [a-z]+\(([IV]+)\))");
    std::smatch m1, m2;
    ASSERT_TRUE(std::regex_search(e, m1, iones)) << e;
    ASSERT_TRUE(std::regex_search(e, m2, alto)) << e;
    const int delta = Romano(m2[1]) - Romano(m1[2]);
    ASSERT_GT(delta, 0);
    Valorable(o, DeNombre(m1[1]).simbolo, Romano(m1[2]), Romano(m2[1]));
    // A solution that can be made: iron(II) sulfate dissolves to 1.7 mol/L.
    const double crd = vols[1] * el * cox / vols[0] / delta;
    EXPECT_LE(crd, 1);
    EXPECT_TRUE(Reproduce(sol[0], crd)) << e << s;
    // The aliquot is measured with a bulb pipette.
    EXPECT_TRUE(vols[0] == 10 || vols[0] == 20 || vols[0] == 25 || vols[0] == 50) << e;
    const int cAlicuota = generator_test::CifrasLeidas(TextoNumeroTras(e, "A sample of "));
    MolaridadYNormalidad(s, crd, delta, generator_test::CifrasDeLosDatos({cCox, cTitulo, cAlicuota}));
    EXPECT_TRUE(Reproduce(sol[2], cox * el)) << e << s;
    if (v == 3) {
      EXPECT_NEAR(mm, DeNombre(m1[1]).masa, 0.05) << e;
      EXPECT_TRUE(Reproduce(sol[3], crd * mm * vols[0] / 1000)) << e << s;
      EXPECT_TRUE(ConCifrasDe(NumeroAntes(s, " g.&LF"), {cCox, cTitulo, cAlicuota, cMasaMolar}))
          << e << s;
    }
    return;
  }
  ASSERT_EQ(vols.size(), 1u) << e;
  const double muestra = Uno(e, "& g");
  double masa;
  if (v == 4) {
    static const std::regex iones(R"(as ([a-z]+)\(([IV]+)\) ions)");
    static const std::regex alto(R"(oxidised to [a-z]+\(([IV]+)\))");
    std::smatch m1, m2;
    ASSERT_TRUE(std::regex_search(e, m1, iones)) << e;
    ASSERT_TRUE(std::regex_search(e, m2, alto)) << e;
    Valorable(o, DeNombre(m1[1]).simbolo, Romano(m1[2]), Romano(m2[1]));
    EXPECT_NEAR(mm, DeNombre(m1[1]).masa, 0.05) << e;
    masa = vols[0] / 1000 * cox * el / (Romano(m2[1]) - Romano(m1[2])) * mm;
  } else {
    // The metal precipitated as its oxalate, which permanganate titrates:
    // two electrons per oxalate, so as many per metal atom as its charge.
    // The route serves calcium (Vogel, ch. 10: CaC2O4·H2O from ammoniacal
    // solution, dissolved in dilute sulfuric acid). Magnesium, zinc,
    // cobalt, nickel, copper, cadmium, silver and mercury oxalates do not
    // come down whole; strontium, barium and lead oxalates leave their
    // sulfates undissolved in the acid (SrSO4 0.0135, PbSO4 0.0044, BaSO4
    // 0.0003 g per 100 g of water, against CaSO4 0.205; CRC Handbook).
    EXPECT_EQ(valorante, "KMnO_4");
    static const std::regex oxalato(R"(precipitated as ([a-z]+)(?:\(([IV]+)\))? oxalate)");
    std::smatch m;
    ASSERT_TRUE(std::regex_search(e, m, oxalato)) << e;
    static const std::map<std::string, int> kRutaOxalato = {{"calcium", 2}};
    ASSERT_TRUE(kRutaOxalato.count(m[1])) << m[1] << " is not determined as its oxalate: " << e;
    const int carga = kRutaOxalato.at(m[1]);
    const std::string metal = DeNombre(m[1]).simbolo;
    EXPECT_TRUE(q::CationEnAgua(metal, carga)) << e;
    EXPECT_EQ(q::ComportamientoEnAgua(metal, carga, "C2O4").solubilidad, q::Solubilidad::Insoluble)
        << e;
    EXPECT_GT(PotencialManual("Mn", 7, 2, false), PotencialManual("C", 4, 3, false));
    EXPECT_NEAR(mm, DeNombre(m[1]).masa, 0.05) << e;
    masa = vols[0] / 1000 * cox * el / carga * mm;
  }
  EXPECT_TRUE(Reproduce(sol[0], masa)) << e << s;
  // A sample a balance weighs well: to 0.1 % on an analytical balance,
  // which reads 0.1 mg.
  EXPECT_GE(muestra, 0.1) << e;
  const std::string textoMasa = NumeroAntes(s, " g&,"), textoPorcentaje = NumeroAntes(s, " %");
  // The percentage from the mass the data give, not from its rounded key.
  EXPECT_TRUE(Reproduce(textoPorcentaje, masa * 100 / muestra)) << e << s;
  const int cMuestra = generator_test::CifrasLeidas(TextoNumeroTras(e, "A sample of "));
  EXPECT_TRUE(ConCifrasDe(textoMasa, {cCox, cTitulo, cMasaMolar})) << e << s;
  EXPECT_TRUE(ConCifrasDe(textoPorcentaje, {cCox, cTitulo, cMasaMolar, cMuestra})) << e << s;
  // An ore holds no more of its metal than the richest mineral of it does,
  // worked out from standard atomic masses: magnetite Fe3O4, cassiterite
  // SnO2, shcherbinaite V2O5, rutile TiO2 (chromium's richest, chromite
  // FeCr2O4, gives chromium(III), not the chromium(II) titrated here, and
  // thallium has no ore), and a limestone no more calcium than calcite
  // CaCO3. The one other sample is steel wool, a low-carbon steel: 97 to
  // 99.5 % iron (plain carbon steels hold at most 0.25 % carbon and 0.4 to
  // 1 % manganese with little else; ASM Handbook, vol. 1).
  static const std::map<std::string, std::string> kMineral = {
      {"iron", "Fe_3O_4"}, {"tin", "SnO_2"}, {"vanadium", "V_2O_5"}, {"titanium", "TiO_2"}};
  static const std::regex mena(R"(an ore of ([a-z]+))");
  std::smatch mm2;
  EXPECT_EQ(v == 2, e.find(" of limestone ") != std::string::npos) << e;
  const bool caliza = v == 2;
  if (caliza || std::regex_search(e, mm2, mena)) {
    const std::string nombre = caliza ? std::string("calcium") : mm2[1].str();
    ASSERT_TRUE(caliza || kMineral.count(nombre)) << "no ore of " << nombre << ": " << e;
    const std::string mineral = caliza ? "CaCO_3" : kMineral.at(nombre);
    const std::string simbolo = DeNombre(nombre).simbolo;
    const double ley = 100 * LeerEspecie(mineral).atomos.at(simbolo) *
                       MasaMolar(simbolo) / MasaMolar(mineral);
    EXPECT_LE(sol[1], ley) << "richer than " << mineral << ": " << e;
  } else {
    EXPECT_NE(e.find("of steel wool is dissolved"), std::string::npos) << e;
    EXPECT_NE(e.find("as iron(II) ions"), std::string::npos) << e;
    // (The percentage worked from the printed masses may fall a few
    // hundredths below the drawn share.)
    EXPECT_GE(sol[1], 96.9) << e;
    EXPECT_LE(sol[1], 99.5) << e;
  }
}

// ---- Type 7 ----

// The form that asks for a potential has no item d).
bool SinApartadoD(const std::string& s) {
  return s.find("&+Bd)") == std::string::npos;
}

// A metal's electrode in basic solution, where its cation comes down: the
// hydroxide or oxide over the metal, and its standard potential (CRC
// Handbook, 97th ed., "Electrochemical series"), for the metals whose
// hydroxide stays out of solution in excess alkali (Vogel's Qualitative
// Inorganic Analysis, 7th ed.: those of zinc, aluminium, lead, tin and
// chromium(III) dissolve as zincate, aluminate, plumbite, stannite and
// chromite).
const std::map<std::string, double>& ElectrodosEnBase() {
  static const std::map<std::string, double> k = {
      {"Ag_2O", 0.342},       {"Cu(OH)_2", -0.222}, {"Ni(OH)_2", -0.72}, {"Co(OH)_2", -0.73},
      {"Cd(OH)_2", -0.809},   {"Fe(OH)_2", -0.877}, {"Mn(OH)_2", -1.56}, {"Mg(OH)_2", -2.690}};
  return k;
}

void Pila(const Problema& p) {
  const std::string& e = p.enunciado;
  const std::string& s = p.solucion;
  std::vector<double> potenciales;
  for (size_t i = e.find("&epsilon°("); i != std::string::npos; i = e.find("&epsilon°(", i + 1)) {
    potenciales.push_back(NumeroTras(e, ")=", i));
  }
  ASSERT_FALSE(potenciales.empty()) << e;
  // Each couple's potential printed to the millivolt, as the CRC Handbook
  // gives it to that millivolt, and its ions ones that exist. A cell that can be built: no electrode whose oxidant
  // oxidises the water of its half-cell (F2/F- at 2.87 V stands far above
  // O2/H2O at 1.229 V) and no sulfate electrode (sulfate is not reduced to
  // sulfur dioxide at an electrode in dilute acid; Greenwood & Earnshaw,
  // ch. 15).
  const bool basico = e.find("basic medium") != std::string::npos;
  std::vector<int> decimales;
  for (size_t i = e.find("&epsilon°("); i != std::string::npos; i = e.find("&epsilon°(", i + 1)) {
    const size_t desde = i + std::string("&epsilon°(").size();
    const std::string par = e.substr(desde, e.find(")=", desde) - desde);
    const std::string ox = par.substr(0, par.find('/')), red = par.substr(par.find('/') + 1);
    const auto a = rdx_test::NumerosOxidacion(ox), b = rdx_test::NumerosOxidacion(red);
    ASSERT_TRUE(a && b) << par;
    double manual = NAN;
    for (const auto& [el, n] : *a) {
      // The medium is the gas electrode's; a metal's couple is its ion's.
      const bool conGas = par.find("_(&+I_g&-I_)") != std::string::npos;
      if (b->count(el) && b->at(el) < n)
        manual = PotencialManual(el, n, b->at(el), basico && conGas);
    }
    // In basic solution no metal cation stays free at 1 mol/L: the metal's
    // couple is its hydroxide's or oxide's.
    if (basico && par.find("_(&+I_g&-I_)") == std::string::npos) {
      const std::string solido = ox.substr(0, ox.find("_(&+I_s&-I_)"));
      EXPECT_TRUE(ElectrodosEnBase().count(solido))
          << par << ": in basic solution the cation comes down: " << e;
      manual = ElectrodosEnBase().count(solido) ? ElectrodosEnBase().at(solido) : NAN;
    }
    EXPECT_NEAR(NumeroTras(e, ")=", i), manual, 0.001 + 1e-9) << par;
    EXPECT_LT(manual, 2.0) << par << " oxidises water: " << e;
    EXPECT_FALSE(a->count("S") && a->at("S") == 6) << par << " is no electrode: " << e;
    const std::string impreso = TextoNumeroTras(e, ")=", i);
    EXPECT_EQ(generator_test::DecimalesLeidos(impreso), 3) << par << ": " << impreso;
    decimales.push_back(generator_test::DecimalesLeidos(impreso));
    for (const std::string& especie : {ox, red}) {
      const q::Veredicto ve = q::ConsultarFormula(especie);
      EXPECT_EQ(ve.existencia, q::Existencia::Existe) << especie << ": " << ve.motivo;
    }
    // A metal ion that disproportionates in water, its couple to the metal
    // standing above the couple that leads to it from a higher state (Cu+
    // gives Cu and Cu2+, Au+ gives Au and Au3+), cannot be had at 1 mol/L.
    if (a->size() == 1 && b->size() == 1 && b->begin()->second == 0) {
      const std::string el = a->begin()->first;
      const double z = a->begin()->second;
      const double haciaMetal = PotencialManual(el, z, 0, false);
      for (double alto = z + 1; alto <= 6; ++alto) {
        const double haciaIon = PotencialManual(el, alto, z, false);
        EXPECT_FALSE(haciaMetal > haciaIon) << par << " disproportionates in water: " << e;
      }
    }
  }
  // Every form gives its electrodes alike.
  EXPECT_EQ(s.find("&SP=10: &+Ba)&-B Anode: oxidation (-):   "), 0u) << s;
  EXPECT_NE(s.find("&LF&SP=10:     Cathode: reduction (+):  "), std::string::npos) << s;
  std::string anodo = Entre(s, " (-):   ", "&LF"), catodo = Entre(s, " (+):  ", "&LF");
  for (std::string* h : {&anodo, &catodo}) EXPECT_EQ(Desequilibrio(*h), "") << *h;
  EXPECT_GT(anodo.find("e#SPB"), anodo.find("&ars")) << "anode is an oxidation: " << anodo;
  EXPECT_LT(catodo.find("e#SPB"), catodo.find("&ars")) << "cathode is a reduction: " << catodo;
  const std::string notacion = Entre(s, SinApartadoD(s) ? "&+Bc)&-B " : "&+Bd)&-B ", ".&LF");
  EXPECT_EQ(notacion.rfind("(-)  ", 0), 0u) << notacion;
  if (basico) {
    EXPECT_EQ(s.find("^+"), std::string::npos) << "a free cation in basic solution: " << s;
    EXPECT_NE(notacion.find("OH#SPB(L-#T)( #SPB) (1 mol/L) ||"), std::string::npos) << notacion;
  }
  EXPECT_EQ(notacion.substr(notacion.size() - 5), "  (+)") << notacion;
  if (potenciales.size() == 2) {
    const std::string global = Entre(s, "&+Bb)&-B ", ";   ");
    EXPECT_EQ(Desequilibrio(global), "") << global;
    EXPECT_EQ(global.find("e#SPB"), std::string::npos) << global;
    const double fem = NumeroTras(s, "&+Bc)&-B ");
    const double ec = std::max(potenciales[0], potenciales[1]);
    const double ea = std::min(potenciales[0], potenciales[1]);
    EXPECT_NEAR(fem, ec - ea, 1e-9) << e << s;
    EXPECT_GE(fem, 0.2 - 1e-9);
    EXPECT_TRUE(ConDecimalesDe(TextoNumeroTras(s, "&+Bc)&-B "), decimales)) << e << s;
  } else {
    const double fem = NumeroTras(e, "emf of the cell is ");
    const double e2 = NumeroTras(s, "&+Bb)&-B ");
    EXPECT_NEAR(std::abs(e2 - potenciales[0]), fem, 1e-9) << e << s;
    decimales.push_back(generator_test::DecimalesLeidos(TextoNumeroTras(e, "emf of the cell is ")));
    EXPECT_TRUE(ConDecimalesDe(TextoNumeroTras(s, "&+Bb)&-B "), decimales)) << e << s;
    // The couple with the higher potential is the cathode.
    const bool primeroCatodo = potenciales[0] > e2;
    const std::string par1 = Entre(e, "&epsilon°(", "/");
    EXPECT_EQ(catodo.find(par1) != std::string::npos, primeroCatodo) << e << s;
  }
}

// ---- Type 8 ----

// A time as printed from `desde` on: "45&.0& min", "2& h& 5& min" (a datum
// known to the minute), or "5&.77& h" (an answer); its minutes and its
// significant figures (those of the whole minutes for hours and minutes).
struct Tiempo {
  double minutos = NAN;
  int cifras = 0;
};
Tiempo LeerTiempo(const std::string& t, size_t desde) {
  const size_t hm = t.find("& h& ", desde);
  const size_t min = t.find("& min", desde);
  const size_t h = t.find("& h", desde);
  if (hm != std::string::npos && hm < min) {
    size_t i = hm;
    while (i > 0 && std::isdigit(static_cast<unsigned char>(t[i - 1]))) --i;
    const double m = 60 * NumeroEn(t, i) + NumeroEn(t, hm + 5);
    return {m, static_cast<int>(std::floor(std::log10(m))) + 1};
  }
  if (h != std::string::npos && h < min) {
    const std::string horas = TextoNumeroAntesDe(t, "& h", desde);
    return {60 * cep_test::LeerNumero(horas), generator_test::CifrasLeidas(horas)};
  }
  if (min == std::string::npos) return {};
  const std::string minutos = TextoNumeroAntesDe(t, "& min", desde);
  return {cep_test::LeerNumero(minutos), generator_test::CifrasLeidas(minutos)};
}

double Minutos(const std::string& t, size_t desde) {
  return LeerTiempo(t, desde).minutos;
}

double Corriente(const std::string& e) {
  const auto ma = NumerosAntesDe(e, "& mA");
  return ma.empty() ? Uno(e, "& A") : ma[0] / 1000;
}

// The figures of the printed current and of a printed mass.
int CifrasCorriente(const std::string& e) {
  const std::string ma = TextoNumeroAntesDe(e, "& mA");
  return generator_test::CifrasLeidas(ma.empty() ? TextoNumeroAntesDe(e, "& A") : ma);
}
int CifrasMasa(const std::string& t) {
  const std::string mg = TextoNumeroAntesDe(t, "& mg");
  return generator_test::CifrasLeidas(mg.empty() ? TextoNumeroAntesDe(t, "& g") : mg);
}

double Masa(const std::string& t) {
  const auto mg = NumerosAntesDe(t, "& mg");
  return mg.empty() ? NumerosAntesDe(t, "& g").at(0) : mg[0] / 1000;
}

// The salt a statement names by its formula ("a solution of CuSO_4"); empty
// where it names none.
std::string SalNombrada(const std::string& e) {
  static const std::regex sal(R"(solution of ([A-Z][A-Za-z0-9_()]*?)(?=[ .,]))");
  std::smatch m;
  return std::regex_search(e, m, sal) ? m[1].str() : std::string();
}

int CargaIon(const std::string& e, const std::string& nombre) {
  static const std::map<std::string, int> fijo = {{"silver", 1}, {"zinc", 2}, {"cadmium", 2}};
  std::smatch m;
  const std::string sal = SalNombrada(e);
  if (!sal.empty()) {
    // Sulfate 2-, nitrate and chloride 1-, over the metal atoms.
    const auto atomos = LeerEspecie(sal).atomos;
    auto n = [&atomos](const char* x) { return atomos.count(x) ? atomos.at(x) : 0.0; };
    double metales = 0;
    for (const auto& [el, k] : atomos)
      if (el != "S" && el != "N" && el != "O" && el != "Cl") metales += k;
    return metales > 0 ? static_cast<int>((2 * n("S") + n("N") + n("Cl")) / metales) : 0;
  }
  const std::regex romano(nombre + R"(\(([IV]+)\))");
  if (std::regex_search(e, m, romano)) return Romano(m[1]);
  return fijo.count(nombre) ? fijo.at(nombre) : 0;
}

// A printed time against the value recomputed, in minutes, to the
// figures and in the unit it is printed with.
::testing::AssertionResult TiempoReproduce(const std::string& t, size_t desde, double minutos) {
  const Tiempo x = LeerTiempo(t, desde);
  const size_t h = t.find("& h", desde), min = t.find("& min", desde);
  const bool horas = h != std::string::npos && h < min && t.find("& h& ", desde) != h;
  if (horas) return Reproduce(x.minutos / 60, minutos / 60, x.cifras);
  return Reproduce(x.minutos, minutos, x.cifras);
}

// The cathode takes the ion down to the metal: no couple from it to a
// lower ion stands above its couple to the metal (Fe3+/Fe2+ 0.771 V
// against Fe3+/Fe -0.04 V, Cr3+/Cr2+ -0.407 V against Cr3+/Cr -0.744 V:
// iron(III) and chromium(III) give iron(II) and chromium(II) first), and
// the metal comes down from water before hydrogen does: no couple below
// zinc's (-0.762 V), the least noble metal a school plates, whose hydrogen
// overpotential lets it deposit (Mn2+/Mn -1.185 V gives hydrogen);
// handbook potentials of redox_handbook.cpp.
void SeDeposita(const std::string& simbolo, int z, const std::string& e) {
  const double alMetal = PotencialManual(simbolo, z, 0, false);
  EXPECT_GE(alMetal, -0.77) << simbolo << "(" << z << ") leaves the water to give hydrogen: " << e;
  for (int k = 1; k < z; ++k) {
    EXPECT_FALSE(PotencialManual(simbolo, z, k, false) > alMetal)
        << simbolo << "(" << z << ") is reduced to the " << k << "+ ion first: " << e;
  }
}

void Electrolisis(const Problema& p, int v) {
  const std::string& e = p.enunciado;
  const std::string& s = p.solucion;
  std::map<std::string, double> mm;
  std::map<std::string, int> cifrasMM;
  static const std::regex linea(R"(([A-Z][a-z]?) = ([0-9&.]+)(?:,|\.&LF))");
  for (std::sregex_iterator i(e.begin(), e.end(), linea), fin; i != fin; ++i) {
    mm[(*i)[1]] = NumeroEn((*i)[2], 0);
    cifrasMM[(*i)[1]] = generator_test::CifrasLeidas((*i)[2].str());
  }
  // The Faraday constant as printed (five figures).
  const int cF = generator_test::CifrasLeidas(TextoNumeroTras(e, "1 Faraday = "));
  EXPECT_EQ(cF, 5) << e;
  const std::string textoQ = TextoNumeroEn(s, s.find(")&-B ") + 5);
  const size_t b = s.find("&+Bb)&-B ") + 9;
  const std::string textoB = TextoNumeroEn(s, b);
  // The current, the time and a mass as printed, with their figures.
  const bool conCorriente = e.find("current of ") != std::string::npos;
  const int cI = conCorriente ? CifrasCorriente(e) : 0;
  const Tiempo tiempo = LeerTiempo(e, 0);
  const int cT = tiempo.cifras;
  SinVenenos(e);
  if (v == 4 || v == 6) {
    // The gases species give at an electrode, and the electrons per
    // molecule: chlorine comes from chloride only (its oxoanions are
    // reduced to chloride, perchlorate not at all). Nitrate and nitrite
    // give no gas at a cathode in water: they are reduced to nitrite,
    // hydroxylamine and ammonia (Greenwood & Earnshaw, ch. 11; D. Pletcher
    // and F. C. Walsh, Industrial Electrochemistry, 2nd ed. (1990), ch. 6),
    // and hydrogen peroxide is decomposed on the electrode, not oxidised
    // to oxygen there. Whether the gas can be collected is judged below.
    static const std::map<std::string, double> kE = {
        {"Cl^->Cl_2", 2}, {"H_2O>H_2", 2}, {"H_2O>O_2", 4}, {"OH^->O_2", 4}, {"H^+>H_2", 2}};
    // Every gas comes from an electrolysis the statement names, one a
    // school runs (or the Downs and Dow cells and the brine of the chlorine
    // industry), and is the one that electrolysis gives at the electrode
    // named: at the cathode the couple of highest potential among those of
    // the solution (2H+/H2 0 V in acid; H2O/H2 -0.828 V, far above Na+/Na
    // -2.71 V, in sodium salts; Cu2+/Cu 0.342 V deposits copper and gives
    // no gas), at the anode the lowest (O2/H2O 1.229 V before SO4 2- and
    // OH-; chloride from a melt, brine, concentrated hydrochloric acid and
    // copper(II) chloride, where the overpotential of oxygen lets Cl2/Cl-
    // 1.358 V come first) (CRC Handbook, "Electrochemical series"; any
    // school text on the electrolysis of solutions). Dilute hydrochloric
    // acid gives hydrogen at the cathode and a mixture at the anode.
    static const std::map<std::string, std::pair<const char*, const char*>> kEscolares = {
        {"molten sodium chloride", {"Cl^->Cl_2", ""}},
        {"molten magnesium chloride", {"Cl^->Cl_2", ""}},
        {"brine", {"Cl^->Cl_2", "H_2O>H_2"}},
        {"dilute sulfuric acid", {"H_2O>O_2", "H^+>H_2"}},
        {"dilute hydrochloric acid", {"", "H^+>H_2"}},
        {"concentrated hydrochloric acid", {"Cl^->Cl_2", "H^+>H_2"}},
        {"an aqueous solution of sodium sulfate", {"H_2O>O_2", "H_2O>H_2"}},
        {"an aqueous solution of sodium hydroxide", {"OH^->O_2", "H_2O>H_2"}},
        {"an aqueous solution of copper(II) chloride", {"Cl^->Cl_2", ""}},
        {"an aqueous solution of copper(II) sulfate between inert electrodes", {"H_2O>O_2", ""}},
    };
    static const std::regex reaccion(
        R"(electrolysis of ([^,]+), (\S+) gives [^,]+, (\S+), at the (anode|cathode)\.)");
    std::smatch mr;
    ASSERT_TRUE(std::regex_search(e, mr, reaccion)) << "no electrolysis named: " << e;
    const bool fundido = mr[1].str().find("molten") != std::string::npos;
    const std::string especie = mr[2].str(), gas = mr[3].str();
    const std::string par = especie + ">" + gas;
    ASSERT_TRUE(kE.count(par)) << par << " in " << e;
    ASSERT_TRUE(kEscolares.count(mr[1])) << "no school electrolysis: " << mr[1] << ": " << e;
    const auto& [anodo, catodo] = kEscolares.at(mr[1]);
    EXPECT_EQ(par, mr[4] == "anode" ? anodo : catodo) << e;
    // The electrode named is the one the gas comes off: the anode where
    // the species is oxidised, the cathode where it is reduced.
    const auto antes = rdx_test::NumerosOxidacion(especie), despues = rdx_test::NumerosOxidacion(gas);
    ASSERT_TRUE(antes && despues) << par;
    int sube = 0, baja = 0;
    for (const auto& [el, n] : *despues) {
      if (!antes->count(el)) continue;
      sube += n > antes->at(el);
      baja += n < antes->at(el);
    }
    EXPECT_EQ(sube + baja, 1) << par;
    EXPECT_EQ(mr[4].str(), sube ? "anode" : "cathode") << e;
    // A gas collected from a solution is one that leaves it: no more
    // soluble than chlorine, which is collected over brine (mole fraction
    // in water at 25 °C and 1 atm, CRC Handbook, "Solubility of selected
    // gases in water": H2 1.41e-5, N2 1.18e-5, O2 2.29e-5, NO 3.48e-5, CO2
    // 6.15e-4, Cl2 1.88e-3; ammonia dissolves to about 0.3). Nitrogen
    // dioxide reacts with the water to nitric acid and NO (Greenwood &
    // Earnshaw, ch. 11), and so does fluorine, to oxygen and HF: neither
    // is collected from it.
    if (!fundido) {
      static const std::map<std::string, double> kFraccionMolar = {
          {"H_2", 1.41e-5}, {"N_2", 1.18e-5}, {"O_2", 2.29e-5}, {"NO", 3.48e-5},
          {"CO_2", 6.15e-4}, {"Cl_2", 1.88e-3}, {"NH_3", 0.3}};
      ASSERT_TRUE(kFraccionMolar.count(gas)) << gas << " reacts with water: " << e;
      EXPECT_LE(kFraccionMolar.at(gas), 1.88e-3) << gas << " stays dissolved: " << e;
    }
    // A halogen whose couple stands far above O2/H2O (1.229 V; fluorine
    // at 2.87 V) cannot be set free from water, where the anode gives
    // oxygen: it comes from a melt (fluorine from molten KF·2HF, Greenwood
    // & Earnshaw, ch. 17), and the statement says so. Chlorine (1.36 V)
    // comes from brine.
    const std::string elemento = despues->begin()->first;
    if (despues->size() == 1 && PotencialManual(elemento, 0, -1, false) > 2) {
      EXPECT_TRUE(fundido) << gas << " from water: " << e;
    }
    const double el = kE.at(par);
    const double celsius = Uno(e, "& °C"), tk = celsius + 273.15, pres = Uno(e, "& atm");
    EXPECT_LT(pres, generator_test::PresionVaporTablas(gas, tk - 273.15))
        << gas << " condenses: " << e;
    // The gas is collected at 0 °C or at the temperature and pressure of
    // the room.
    EXPECT_TRUE(celsius == 0 || (celsius >= 15 && celsius <= 35)) << e;
    EXPECT_TRUE(pres >= 0.9 && pres <= 1.1) << e;
    const int cTK = generator_test::CifrasDeValor(
        tk, generator_test::DecimalesLeidos(TextoNumeroAntesDe(e, "& °C")));
    const int cP = generator_test::CifrasLeidas(TextoNumeroAntesDe(e, "& atm"));
    const double i = Corriente(e);
    if (v == 4) {
      const double t = Minutos(e, 0) * 60;
      EXPECT_TRUE(Reproduce(textoQ, i * t)) << e << s;
      const double n = i * t / kF / el;
      EXPECT_TRUE(Reproduce(textoB, n)) << e << s;
      EXPECT_TRUE(Reproduce(TextoNumeroTras(s, "&+Bc)&-B "), n * RImpreso(e) * tk / pres)) << e << s;
      EXPECT_TRUE(ConCifrasDe(textoQ, {cI, cT})) << e << s;
      EXPECT_TRUE(ConCifrasDe(textoB, {cI, cT, cF})) << e << s;
      EXPECT_TRUE(ConCifrasDe(TextoNumeroTras(s, "&+Bc)&-B "), {cI, cT, cF, cTK, cP})) << e << s;
    } else {
      const std::string volumen = TextoNumeroAntesDe(e, "& L");
      const double n = pres * cep_test::LeerNumero(volumen) / (RImpreso(e) * tk);
      EXPECT_TRUE(Reproduce(textoQ, n * el * kF)) << e << s;
      EXPECT_TRUE(Reproduce(textoB, n)) << e << s;
      EXPECT_TRUE(TiempoReproduce(s, s.find("&+Bc)"), n * el * kF / i / 60)) << e << s;
      const int cGas =
          generator_test::CifrasDeLosDatos({cP, generator_test::CifrasLeidas(volumen), cTK});
      EXPECT_TRUE(ConCifrasDe(textoQ, {cGas, cF})) << e << s;
      EXPECT_TRUE(ConCifrasDe(textoB, {cGas})) << e << s;
      EXPECT_EQ(LeerTiempo(s, s.find("&+Bc)")).cifras,
                generator_test::CifrasDeLosDatos({cGas, cF, cI}))
          << e << s;
    }
    return;
  }
  ASSERT_FALSE(mm.empty() && v != 2 && v != 5) << e;
  static const std::map<std::string, std::string> kNombres = {
      {"silver", "Ag"},    {"zinc", "Zn"},     {"cadmium", "Cd"},   {"cobalt", "Co"},
      {"indium", "In"},    {"chromium", "Cr"}, {"manganese", "Mn"}, {"nickel", "Ni"},
      {"tin", "Sn"},       {"thallium", "Tl"}, {"copper", "Cu"},    {"iron", "Fe"},
      {"palladium", "Pd"}, {"lead", "Pb"}};
  std::string nombre;
  size_t primero = std::string::npos;
  for (const auto& [n, simbolo] : kNombres) {
    std::smatch m;
    if (std::regex_search(e, m, std::regex("\\b" + n + "\\b")) &&
        static_cast<size_t>(m.position(0)) < primero) {
      primero = static_cast<size_t>(m.position(0));
      nombre = n;
    }
  }
  ASSERT_FALSE(nombre.empty()) << e;
  const int z = CargaIon(e, nombre);
  // The metal's ion exists in water, and so does the salt the statement
  // names (gold(I), gold(III), nickel(III) and copper(I) sulfates do not).
  if (z > 0) {
    EXPECT_TRUE(q::CationEnAgua(kNombres.at(nombre), z)) << e;
    // A solution that stands in air: a cation whose couple with its next
    // state stands below the hydrogen electrode (Cr3+/Cr2+ -0.407 V, V3+/V2+
    // -0.255 V) is taken to that state by the air, and by the acid, as
    // soon as it is made.
    EXPECT_FALSE(PotencialManual(kNombres.at(nombre), z + 1, z, false) < 0)
        << nombre << "(" << z << ") is oxidised by air: " << e;
  }
  if (z > 0) SeDeposita(kNombres.at(nombre), z, e);
  // The salt dissolves, and well enough to make a solution of 1 mol/L
  // (the most concentrated the type electrolyses): grams in 100 g of water
  // at 20 °C (CRC Handbook, "Aqueous solubility of inorganic compounds";
  // SnCl2 and SnSO4 in the dilute acid that keeps them from hydrolysing).
  // Silver sulfate, 0.79 g, makes no more than 0.025 mol/L.
  static const std::map<std::string, double> kSolubilidad = {
      {"AgNO_3", 216},  {"ZnSO_4", 53.8}, {"CdSO_4", 76.6}, {"CoSO_4", 36.2},  {"Pb(NO_3)_2", 54.3},
      {"CuCl_2", 72.7}, {"SnCl_2", 83.9}, {"NiCl_2", 64.0}, {"NiSO_4", 44.4},  {"SnSO_4", 33.0},
      {"CuSO_4", 20.7}, {"FeSO_4", 26.3}, {"ZnCl_2", 395},  {"Ag_2SO_4", 0.79}};
  const std::string salNombrada = SalNombrada(e);
  if (!salNombrada.empty()) {
    EXPECT_EQ(q::ConsultarFormula(salNombrada).existencia, q::Existencia::Existe) << salNombrada;
    ASSERT_TRUE(kSolubilidad.count(salNombrada)) << "no school electrolyte: " << salNombrada;
    const double molal = kSolubilidad.at(salNombrada) * 10 / MasaMolar(salNombrada);
    EXPECT_GE(molal, 1) << salNombrada << " dissolves to " << molal << " mol/kg: " << e;
  }
  const double m = v == 9 ? NAN : (v == 10 || v == 11 ? NAN : Masa(e));
  const int cM = v == 10 || v == 11 ? 0 : CifrasMasa(e);
  const std::string simbolo = kNombres.at(nombre);
  const double M = mm.count(simbolo) ? mm.at(simbolo) : NAN;
  const int cMM = cifrasMM.count(simbolo) ? cifrasMM.at(simbolo) : 0;
  const double i = (v == 1 || v == 7) ? NAN : Corriente(e);
  const double t = Minutos(e, 0) * 60;
  switch (v) {
    case 1:
      EXPECT_TRUE(Reproduce(textoQ, m * z * kF / M)) << e << s;
      EXPECT_TRUE(
          Reproduce(cep_test::LeerNumero(textoB) / (s.find("mA") != std::string::npos ? 1000 : 1),
                    m * z * kF / M / t, generator_test::CifrasLeidas(textoB)))
          << e << s;
      EXPECT_TRUE(ConCifrasDe(textoQ, {cM, cMM, cF})) << e << s;
      EXPECT_TRUE(ConCifrasDe(textoB, {cM, cMM, cF, cT})) << e << s;
      break;
    case 2:
      ASSERT_GT(z, 0) << e;
      EXPECT_TRUE(Reproduce(textoQ, i * t)) << e << s;
      EXPECT_TRUE(Reproduce(textoB, m * z * kF / (i * t))) << e << s;
      EXPECT_NE(s.find(" g/mol.&LF"), std::string::npos) << s;
      EXPECT_TRUE(ConCifrasDe(textoQ, {cI, cT})) << e << s;
      EXPECT_TRUE(ConCifrasDe(textoB, {cM, cF, cI, cT})) << e << s;
      break;
    case 3:
      EXPECT_TRUE(Reproduce(textoQ, m * z * kF / M)) << e << s;
      EXPECT_TRUE(TiempoReproduce(s, b, m * z * kF / M / i / 60)) << e << s;
      EXPECT_TRUE(ConCifrasDe(textoQ, {cM, cMM, cF})) << e << s;
      EXPECT_EQ(LeerTiempo(s, b).cifras, generator_test::CifrasDeLosDatos({cM, cMM, cF, cI}))
          << e << s;
      break;
    case 5:
      EXPECT_TRUE(Reproduce(textoQ, i * t)) << e << s;
      EXPECT_TRUE(Reproduce(textoB, m * kF / (i * t))) << e << s;
      EXPECT_TRUE(ConCifrasDe(textoQ, {cI, cT})) << e << s;
      EXPECT_TRUE(ConCifrasDe(textoB, {cM, cF, cI, cT})) << e << s;
      break;
    case 7: {
      static const std::regex segundo(R"(second a solution of a salt of ([a-z]+))");
      std::smatch ms;
      ASSERT_TRUE(std::regex_search(e, ms, segundo)) << e;
      const std::string nombreJ = ms[1];
      const int zj = CargaIon(Entre(e, "second", "."), nombreJ);
      ASSERT_TRUE(kNombres.count(nombreJ)) << e;
      EXPECT_NE(kNombres.at(nombreJ), kNombres.at(nombre));
      EXPECT_TRUE(q::CationEnAgua(kNombres.at(nombreJ), zj)) << e;
      SeDeposita(kNombres.at(nombreJ), zj, e);
      const double qq = m * z * kF / M;
      EXPECT_TRUE(Reproduce(textoQ, qq)) << e << s;
      EXPECT_TRUE(Reproduce(Masa(s.substr(b)), qq * mm.at(kNombres.at(nombreJ)) / (zj * kF),
                            CifrasMasa(s.substr(b))))
          << e << s;
      EXPECT_TRUE(ConCifrasDe(textoQ, {cM, cMM, cF})) << e << s;
      EXPECT_EQ(CifrasMasa(s.substr(b)),
                generator_test::CifrasDeLosDatos({cM, cMM, cF, cifrasMM.at(kNombres.at(nombreJ))}))
          << e << s;
      // Two cells in series: the same charge passes through each.
      EXPECT_NE(e.find("through each cell"), std::string::npos) << e;
      break;
    }
    case 8: {
      EXPECT_TRUE(Reproduce(textoQ, i * t)) << e << s;
      EXPECT_TRUE(ConCifrasDe(textoQ, {cI, cT})) << e << s;
      const double zz = M * i * t / (m * kF);
      EXPECT_NEAR(zz, std::round(zz), 0.01 * zz) << e;
      EXPECT_EQ(NumeroEn(s, b + 1), std::round(zz)) << s;
      EXPECT_EQ(s[b], '+');
      EXPECT_GE(std::round(zz), 1);
      EXPECT_TRUE(q::CationEnAgua(kNombres.at(nombre), static_cast<int>(std::round(zz)))) << e;
      break;
    }
    case 9: {
      const double items = NumeroEn(e, 0);
      const double cada = Masa(e);
      const double qq = items * cada * z * kF / M;
      EXPECT_TRUE(Reproduce(textoQ, qq)) << e << s;
      EXPECT_TRUE(TiempoReproduce(s, b, qq / i / 60)) << e << s;
      EXPECT_TRUE(ConCifrasDe(textoQ, {cM, cMM, cF})) << e << s;
      EXPECT_EQ(LeerTiempo(s, b).cifras, generator_test::CifrasDeLosDatos({cM, cMM, cF, cI}))
          << e << s;
      break;
    }
    case 10: {
      // The volume from 1000 mL up in litres.
      const std::string textoMl = TextoNumeroAntesDe(e, "& mL");
      const double vol =
          textoMl.empty() ? 1000 * Uno(e, "& L") : cep_test::LeerNumero(textoMl);
      EXPECT_EQ(textoMl.empty(), vol >= 1000) << e;
      const int cVol =
          generator_test::CifrasLeidas(textoMl.empty() ? TextoNumeroAntesDe(e, "& L") : textoMl);
      const std::string textoC0 = TextoNumeroAntesDe(e, "& mol/L");
      const double c0 = cep_test::LeerNumero(textoC0);
      const double depositado = i * t / kF / z;
      EXPECT_TRUE(Reproduce(Masa(s), depositado * M, CifrasMasa(s))) << e << s;
      EXPECT_EQ(CifrasMasa(s), generator_test::CifrasDeLosDatos({cI, cT, cF, cMM})) << e << s;
      const std::string textoFinal = TextoNumeroAntesDe(s, "& mol/L");
      const double final = cep_test::LeerNumero(textoFinal);
      // The metal ions left: as many per formula unit of the salt as it
      // holds metal atoms, less those deposited. A difference: the
      // decimals of the coarser of its terms.
      const std::string sal = Entre(e, "solution of ", " of concentration");
      const double atomos = LeerEspecie(sal).atomos.at(kNombres.at(nombre));
      const double porLitro = depositado / vol * 1000;
      EXPECT_TRUE(Reproduce(textoFinal, atomos * c0 - porLitro)) << e << s;
      // Each term is known to the decimals or figures of its data: the
      // metal ions at first to the decimals of the salt's concentration (a
      // whole count of it is a repeated sum: twice 0.530 mol/L is 1.060
      // mol/L), those deposited to the figures of the current, the time
      // and the volume.
      EXPECT_TRUE(ConDecimalesDe(
          textoFinal, {generator_test::DecimalesLeidos(textoC0),
                       generator_test::DecimalesDeValor(
                           porLitro, generator_test::CifrasDeLosDatos({cI, cT, cF, cVol}))}))
          << e << s;
      EXPECT_GT(final, 0);
      EXPECT_LE(depositado, 2);
      // What is left is the salt less the metal deposited only where the
      // anode leaves the ion alone: no couple from it to a higher state
      // below O2/H2O (1.229 V; Sn4+/Sn2+ 0.151 V and Fe3+/Fe2+ 0.771 V are
      // oxidised first), and not lead(II), which comes down on the anode as
      // PbO2 (the way lead dioxide anodes are made; Pletcher and Walsh,
      // Industrial Electrochemistry, ch. 6).
      const std::string simbolo = kNombres.at(nombre);
      EXPECT_NE(simbolo, "Pb") << e;
      for (int alto = z + 1; alto <= 4; ++alto)
        EXPECT_FALSE(PotencialManual(simbolo, alto, z, false) < 1.229)
            << nombre << "(" << z << ") is oxidised at the anode: " << e;
      // A solution that can be made (copper(II) sulfate dissolves to about
      // 1.3 mol/L), below 1 mol/L, so that it is known to the thousandth.
      EXPECT_LT(c0, 1) << e;
      EXPECT_EQ(
          q::ComportamientoEnAguaFormula(Entre(e, "solution of ", " of concentration")).solubilidad,
          q::Solubilidad::Soluble)
          << e;
      break;
    }
    default: {  // 11
      EXPECT_TRUE(Reproduce(textoQ, i * t)) << e << s;
      EXPECT_TRUE(Reproduce(Masa(s.substr(b)), i * t * M / (z * kF), CifrasMasa(s.substr(b))))
          << e << s;
      EXPECT_TRUE(ConCifrasDe(textoQ, {cI, cT})) << e << s;
      EXPECT_EQ(CifrasMasa(s.substr(b)), generator_test::CifrasDeLosDatos({cI, cT, cF, cMM}))
          << e << s;
      break;
    }
  }
}

// ---------------------------------------------------------------------------

void ComprobarTexto(const Problema& p) {
  EXPECT_TRUE(p.textosOK);
  ASSERT_FALSE(p.enunciado.empty());
  ASSERT_FALSE(p.solucion.empty());
  EXPECT_EQ(FallosMarkup(p.enunciado), "") << p.enunciado;
  EXPECT_EQ(FallosMarkup(p.solucion), "") << p.solucion;
  EXPECT_EQ(p.solucion.rfind("&SP=10:", 0), 0u) << p.solucion;
  EXPECT_EQ(p.solucion.substr(p.solucion.size() - 3), "&LF");
  EXPECT_EQ(p.enunciado.substr(p.enunciado.size() - 3), "&LF");
  EXPECT_EQ(p.enunciado.find("?."), std::string::npos);
}

struct Caso {
  int tipo, formas, semillas;
};
void PrintTo(const Caso& c, std::ostream* os) {
  *os << "type " << c.tipo;
}

class Soak : public cep_test::CepTest, public ::testing::WithParamInterface<Caso> {};

TEST_P(Soak, EverySeedGivesSoundMarkupAndRightChemistry) {
  const Caso c = GetParam();
  for (int semilla = 1; semilla <= generator_test::SemillasDeRemojo(c.semillas); ++semilla) {
    const int variante = semilla * 37 % 10000;
    const int apartados = semilla % 30;  // every item count, and the clamped ones
    SCOPED_TRACE("seed " + std::to_string(semilla) + " NumVariante " + std::to_string(variante));
    const Problema p = Generar(c.tipo, variante, static_cast<uint64_t>(semilla) * 7919, apartados);
    ComprobarTexto(p);
    const int v = variante % c.formas + 1;
    switch (c.tipo) {
      case 1:
        NumerosOxidacion(p, v);
        break;
      case 2:
      case 3:
      case 4:
        Lista(p, c.tipo, apartados);
        break;
      case 5:
        Estequiometria(p, v);
        break;
      case 6:
        Valoracion(p, v);
        break;
      case 7:
        Pila(p);
        break;
      default:
        Electrolisis(p, v);
        break;
    }
    if (::testing::Test::HasFailure()) break;  // one failing seed tells enough
  }
}

INSTANTIATE_TEST_SUITE_P(AllTypes, Soak,
                         ::testing::Values(Caso{1, 5, 2000}, Caso{2, 1, 1000}, Caso{3, 1, 1000},
                                           Caso{4, 1, 1000}, Caso{5, 6, 3000}, Caso{6, 4, 2000},
                                           Caso{7, 3, 2000}, Caso{8, 11, 5500}),
                         [](const auto& info) { return "type" + std::to_string(info.param.tipo); });

}  // namespace
