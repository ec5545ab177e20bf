// ANEU_QUIM_EAB on the shared dispatcher: its catalogue, the problem code,
// the worked examples, the corrected data, and qcdev's view of the module.
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <set>
#include <utility>

#include "core/generator_params.h"
#include "core/modules/significant_figures.h"
#include "core/texts/common_texts.h"
#include "core/texts/language_files.h"
#include "generators/chemistry/dis/solution_densities.h"
#include "generators/chemistry/eab/acid_base_tables.h"
#include "generators/chemistry/eab/eab_module.h"
#include "generators/chemistry/eab/eab_text.h"
#include "generators/common/facts/ions.h"
#include "platform/runtime.h"
#include "tests/generators/chemistry/eab/eab_handbook.h"
#include "tests/generators/chemistry/eab/eab_test_support.h"
#include "tests/generators/support/generator_test_support.h"
#include "tests/generators/support/printed_keys.h"
#include "tests/support/test_support.h"

namespace {

using generator_test::EjecutarQcdev;
using generator_test::RegistroDeTema;
using generator_test::Relleno;

using eab_test::EabTest;
using eab_test::Generar;
using eab_test::Problema;

class ModuloEab : public EabTest {};

TEST_F(ModuloEab, CatalogueHasTheTopicHeaderAndEightTypes) {
  // A value left by a module asked before must not reach a numeric type.
  Generador().MaxApartados = "026";
  std::string enunciado = "kept", solucion = "kept too";
  const std::string respuesta = GenerarProblema(ModuloEAB(), "", enunciado, solucion, true);
  EXPECT_EQ(enunciado, "kept");
  EXPECT_EQ(solucion, "kept too");
  ASSERT_EQ(respuesta.substr(0, 14), "ANEU_QUIM_EAB:");
  ASSERT_EQ(respuesta.size(), 14u + 3600u);
  auto registro = [&](int n) { return respuesta.substr(14 + 400 * static_cast<size_t>(n), 400); };
  const std::string asignatura = Relleno("Chemistry", 65);
  const std::string tema = Relleno("Acid-base equilibria", 80);
  EXPECT_EQ(registro(0), RegistroDeTema("820", tema));
  struct Tipo {
    const char* subtema;
    const char* claseNumeroMaximo;
  };
  const Tipo tipos[] = {{"080", "3001000"}, {"100", "3002000"}, {"120", "3003000"},
                        {"140", "3004000"}, {"080", "2005012"}, {"110", "2006027"},
                        {"060", "2007018"}, {"160", "3008000"}};
  for (int tipo = 1; tipo <= 8; ++tipo) {
    const std::string r = registro(tipo);
    SCOPED_TRACE(r);
    EXPECT_EQ(r.substr(0, 6), std::string("820") + tipos[tipo - 1].subtema);
    EXPECT_EQ(r.substr(6, 65), asignatura);
    EXPECT_EQ(r.substr(71, 80), tema);
    EXPECT_EQ(r.substr(151, 80), Relleno(GetL_QUI("S_EAB_" + std::to_string(tipo), 0), 80));
    EXPECT_EQ(r.substr(231, 7), tipos[tipo - 1].claseNumeroMaximo);
    EXPECT_EQ(r.substr(238, 160), Relleno(GetL_QUI("D_EAB_" + std::to_string(tipo), 0), 160));
    EXPECT_EQ(r.substr(398), "\r\n");
  }
}

TEST_F(ModuloEab, TextsFitTheCatalogue) {
  for (int tipo = 1; tipo <= 8; ++tipo) {
    const std::string titulo = GetL_QUI("S_EAB_" + std::to_string(tipo), 0);
    const std::string descripcion = GetL_QUI("D_EAB_" + std::to_string(tipo), 0);
    EXPECT_FALSE(titulo.empty());
    EXPECT_LE(titulo.size(), 80u) << titulo;
    EXPECT_FALSE(descripcion.empty());
    EXPECT_LE(descripcion.size(), 160u) << descripcion;
  }
  EXPECT_TRUE(Generador().TextosOK);
}

TEST_F(ModuloEab, TypeOutsideTheTableHasNoRoutine) {
  Comunes().TxtError_in_module = "Error in module";
  Comunes().TxtError_no_routine = "No routine for type ";
  for (const char* tipo : {"000", "009"}) {
    Generador().TextosOK = true;
    std::string e, s;
    EXPECT_EQ(GenerarProblema(ModuloEAB(), std::string(tipo) + "0000000000000", e, s, false), "");
    EXPECT_EQ(
        e, std::string("<Error in module ANEU__QUIM__EAB:. No routine for type ") + tipo + ">&LF");
    EXPECT_EQ(s, "&LF");
  }
}

TEST_F(ModuloEab, ExhaustedRedrawsFailOrFallBack) {
  Generador().TextosOK = true;
  EXPECT_THROW(eab::FallaSorteo("ProblemaValoracion"), rt::RuntimeError);
  Generador().TextosOK = false;
  EXPECT_NO_THROW(eab::FallaSorteo("ProblemaValoracion"));
}

bool Tiene(const std::string& t, const std::string& trozo) {
  return t.find(trozo) != std::string::npos;
}

// The worked examples, seeded, with their answers worked by hand from the
// data of the statement.
TEST_F(ModuloEab, WorkedExamples) {
  struct Caso {
    int tipo, variante, semilla, apartados;
    const char* enunciado;
    const char* solucion;
  };
  const Caso casos[] = {
      // -log10(0.0192) = 1.717; 14 - 1.717 for KOH: three decimals from
      // three figures.
      {1, 0, 7, 0, "0&.0192& mol/L aqueous solution of perchloric acid (HClO_4)",
       "&SP=10:pH = 1&.717.&LF"},
      {1, 1, 7, 0, "potassium hydroxide (KOH)", "&SP=10:pH = 12&.283.&LF"},
      // (0.220·1000 + 0.330·800) mmol / 1800 mL = 0.2689 mol/L of H3O+; a
      // volume from 1000 mL up in litres.
      {1, 9, 7, 0, "1&.00& L of a 0&.220& mol/L solution of nitric acid", "&SP=10:pH = 0&.570.&LF"},
      // Two different bases: (0.220·1000 + 0.330·800) mmol of OH- / 1800 mL.
      {1, 10, 7, 0,
       "1&.00& L of a 0&.220& mol/L solution of sodium hydroxide (NaOH) is mixed with 800& mL of "
       "a 0&.330& mol/L solution of potassium hydroxide (KOH)",
       "&SP=10:pH = 13&.430.&LF"},
      // 1.45 L · 0.420 mol/L of HCl exactly neutralised by 2.90 L · 0.210 mol/L of NaOH.
      {1, 8, 23, 0,
       "1&.45& L of a 0&.420& mol/L solution of hydrochloric acid (HCl) is mixed with 2&.90& L of "
       "a 0&.210& mol/L",
       "&SP=10:pH = 7&.00.&LF"},
      // x²/(0.42 - x) = 1.75E-5 gives x = 2.702E-3: two figures, as the
      // concentration has.
      {2, 0, 7, 0, "0&.42& mol/L aqueous solution of|, CH_3COOH, and|&+IK_a&-I& =& 1&.75&E-5",
       "pH = 2&.57&,   &alfa = 0&.64& %"},
      // Benzoic acid only up to its solubility.
      {2, 4, 7, 0, "0&.015& mol/L aqueous solution of benzoic acid, C_6H_5COOH,",
       "pH = 3&.02&,   &alfa = 6&.4& %"},
      // Kh = 1E-14/4.4E-4: methylamine's one constant; the degree of
      // hydrolysis as a fraction, 6.5E-6.
      {3, 0, 7, 0, "&+IK_b&-I(CH_3NH_2)& =& 4&.4&E-4", "pH = 5&.46&,   &alfa_H = 6&.5&E-6"},
      // Equal acid and base concentrations: pH = pKa and pOH = pKb, to the
      // three decimals the constants' three figures give.
      {4, 0, 6, 0, "in acetic acid", "&+Ba)&-B pH = 4&.757 "},
      {4, 1, 6, 0, "in ammonia", "&+Ba)&-B pH = 9&.250 "},
      // 4.757 + log(67.16/71.76) mmol, then 4.757 + log((67.16 + 5.75)/(71.76
      // - 5.75)): 4.728 and 4.800, and the change their difference.
      {4, 0, 7, 0, "0&.780& mol/L in acetic acid (CH_3COOH) and 0&.730& mol/L",
       "&+Ba)&-B pH = 4&.728     &+Bb)&-B pH = 4&.800    &DeltapH = 0&.072.&LF"},
      // Sodium fluoride where sodium selenide stood, and sodium nitrite in
      // place of calcium sulfide, which hydrolyses.
      {6, 0, 7, 5,
       "NaF&SP=30:&+Bb)&-B  NH_4NO_3&SP=55:&+Bc)&-B  Ca(NO_2)_2&SP=80:&+Bd)&-B  NaNO_2&LF"
       "&SP=5:&+Be)&-B  CaCl_2&LF",
       "basic&SP=30:&+Bb)&-B  acidic&SP=50:&+Bc)&-B  basic&SP=70:&+Bd)&-B  basic&LF&SP=10:&+Be)&-B "
       " neutral&LF"},
      // 21.00 mL · 0.2150 mol/L · 2 / 0.1950 mol/L: carbonate takes two H+
      // up to the methyl orange end point.
      {8, 1, 7, 0, "21&.00 mL K_2CO_3  0&.2150 mol/L", "&+Bb)&-B  &+IV&-I(HCl)& =& 46&.31& mL"},
      // Oxalic acid gives both H+ before phenolphthalein turns: 17.00 ·
      // 0.1050 · 2 / 0.1500 (disulfuric acid, which does not exist in water,
      // stood here); arsenic acid gives two H+ up to the phenolphthalein end
      // point: 40.00 · 0.07500 · 2 / 0.1500.
      {8, 0, 6, 0, "17&.00 mL H_2C_2O_4  0&.1050 mol/L",
       "&+Bb)&-B  &+IV&-I(NaOH)& =& 23&.80& mL        &+Bc)&-B  &+IV&-I(NaOH)& =& 40&.00& mL"},
      // 0.1100 mol/L · 47.11 mL / 10.00 mL = 0.5182 mol/L; with M = 60.06 g/mol
      // from the atomic masses printed, 0.51821 · 60.06 / (10 · 1.003) = 3.103 %.
      {8, 2, 3, 0,
       "density 1&.003& g/mL|&+IAtomic masses &-I(g/mol): C = 12&.01&,  H = 1&.01&,  O = 16&.00.",
       "&SP=10: &+Ic&-I(CH_3COOH)& =& 0&.5182& mol/L&,    &+Iw&-I(CH_3COOH)& =& 3&.103& %.&LF"},
      // Hydrochloric acid standardised against borax, two H+ to boric acid:
      // 2 · 1.750 g / 381.4 g/mol (from the sheets' atomic masses, to a
      // tenth) / 0.03463 L.
      {8, 3, 2, 0,
       "1&.750& g sample of the primary standard borax (Na_2B_4O_7·10H_2O), molar mass 381&.4& "
       "g/mol|34&.63& mL",
       "&SP=10: &+Ic&-I(HCl)& =& 0&.2650& mol/L.&LF"},
      // Standardised against a weighed primary standard: 1.850 g / 204.23
      // g/mol (from the atomic masses printed) / 0.01216 L of potassium
      // hydrogen phthalate, one H+ each.
      {8, 4, 7, 0,
       "1&.850& g of the primary standard potassium hydrogen phthalate (KHC_8H_4O_4)|12&.16& mL",
       "&SP=10: &+Ic&-I(NaOH)& =& 0&.7449& mol/L.&LF"},
      // Oxalic acid gives both its H+ before phenolphthalein turns:
      // 2 · 0.950 g / 126.08 g/mol / 0.03241 L, three figures as the mass has.
      {8, 4, 11, 0,
       "0&.950& g of the primary standard oxalic acid dihydrate (H_2C_2O_4·2H_2O)|32&.41& mL",
       "&SP=10: &+Ic&-I(NaOH)& =& 0&.465& mol/L.&LF"},
      // 2.880 mmol of NaOH: (2.880 - 2.856) mmol OH- in 47.90 mL; (2.904 -
      // 2.880) mmol H3O+ in 48.10 mL: two figures left, two decimals.
      {8, 9, 7, 0,
       "36&.00& mL of a 0&.08000& mol/L NaOH solution|&+Ba)&-B& 11&.90& mL&,   &+Bb)&-B& 12&.00& "
       "mL&,   &+Bc)&-B& 12&.10& mL",
       "&+Ba)&-B& pH = 10&.70     &+Bb)&-B& pH = 7&.00     &+Bc)&-B& pH = 3&.30.&LF"},
  };
  for (const Caso& c : casos) {
    const Problema p = Generar(c.tipo, c.variante, static_cast<uint64_t>(c.semilla), c.apartados);
    SCOPED_TRACE(p.enunciado + "\n" + p.solucion);
    EXPECT_TRUE(p.textosOK);
    // Fragments of the statement, "|" between them.
    for (const std::string& trozo : rt::Split(c.enunciado, "|"))
      EXPECT_TRUE(Tiene(p.enunciado, trozo)) << trozo;
    EXPECT_TRUE(Tiene(p.solucion, c.solucion)) << c.solucion;
  }
}

// One value per constant: a species' Ka or Kb is printed alike in every
// type that gives it, the handbook's value at 25 °C (CRC Handbook, 97th
// ed.: pKa of NH4+ 9.25, Kb of ammonia 1.78E-5; pKa of acetic acid 4.756,
// Ka 1.75E-5; pKa of CH3NH3+ 10.66).
TEST_F(ModuloEab, EachConstantHasOneValue) {
  std::map<std::string, std::set<std::string>> constantes;  // species -> printed constants
  auto anotar = [&](const std::string& especie, const std::string& k) {
    if (!especie.empty() && !k.empty()) constantes[especie].insert(k);
  };
  for (int semilla = 0; semilla < 400; ++semilla) {
    for (int tipo : {2, 3, 4, 8}) {
      const Problema p = Generar(tipo, tipo == 8 ? 7 + 11 * (semilla % 2) : semilla, 300 + semilla);
      const std::string& t = p.enunciado;
      if (tipo == 2) {
        // The constant given as a datum: "CH_3NH_2, ... &+IK_b&-I& =& 4&.4&E-4".
        const size_t k = t.find("&-I& =& ");
        const size_t coma = t.find(", ");
        if (k == std::string::npos || coma == std::string::npos) continue;
        const std::string f = t.substr(coma + 2, t.find(',', coma + 2) - coma - 2);
        anotar(f, eab_test::TextoNumeroTras(t, "&-I& =& "));
      } else if (tipo == 4) {
        const bool acida = t.find("acetic acid") != std::string::npos;
        anotar(acida ? "CH_3COOH" : "NH_3", eab_test::TextoNumeroTras(t, "&-I = "));
      } else {
        // "K_b&-I(NH_3)& =& 1&.8&E-5" or "K_b(&-INH_3)& =& ...".
        const size_t k = t.find(")& =& ");
        if (k == std::string::npos) continue;
        const size_t abre = t.rfind('(', k);
        std::string f = t.substr(abre + 1, k - abre - 1);
        if (f.rfind("&-I", 0) == 0) f = f.substr(3);
        anotar(f, eab_test::TextoNumeroTras(t, ")& =& "));
      }
    }
  }
  for (const auto& [especie, valores] : constantes) EXPECT_EQ(valores.size(), 1u) << especie;
  const struct {
    const char* especie;
    const char* valor;
  } manual[] = {{"NH_3", "1&.78&E-5"}, {"CH_3COOH", "1&.75&E-5"}, {"CH_3NH_2", "4&.4&E-4"}};
  for (const auto& m : manual) {
    ASSERT_EQ(constantes.count(m.especie), 1u) << m.especie;
    EXPECT_EQ(*constantes[m.especie].begin(), m.valor) << m.especie;
  }
}

// The module writes its many plain numbers directly: the texts must be the
// figures rule's own, roundings that reach a power of ten included.
TEST(TextosEab, NumbersWrittenAsTheFiguresRuleWritesThem) {
  for (double x : {0.01, 0.0125, 0.0999, 0.099996, 0.28, 0.5, 0.9996, 1.0, 1.015, 2.5, 9.9996,
                   12.0, 38.0, 99.95, 100.0, 125.14, 999.4, 999.6, 1015.0, 0.00234}) {
    for (int cifras = 1; cifras <= 5; ++cifras) {
      EXPECT_EQ(eab::FormatoDato(x, cifras), ::FormatoDato(x, cifras)) << x << " " << cifras;
      EXPECT_EQ(eab::FormatoDato(-x, cifras), ::FormatoDato(-x, cifras)) << -x << " " << cifras;
    }
  }
  for (double ph : {-0.05, 0.0, 0.0004, 2.4449, 7.0, 8.7, 9.9996, 13.6049, 14.0}) {
    for (int cifras = 0; cifras <= 4; ++cifras)
      EXPECT_EQ(eab::FormatoLogaritmo(ph, cifras), ::FormatoLogaritmo(ph, cifras)) << ph;
  }
}

TEST_F(ModuloEab, VinegarDensity) {
  EXPECT_NEAR(DensidadVinagre(10), 1.0127, 0.0001);
  EXPECT_NEAR(DensidadVinagre(0), 0.99804, 0.00001);
  EXPECT_EQ(DensidadVinagre(-5), DensidadVinagre(5));
  EXPECT_LT(DensidadVinagre(3), DensidadVinagre(15));
}

// The degenerate pairings of the reactions list: with eighteen items every
// row of the table is used, and no species may react with itself.
TEST_F(ModuloEab, FullReactionListNeverReactsASpeciesWithItself) {
  for (int semilla = 0; semilla < 300; ++semilla) {
    const Problema p = Generar(7, 0, 900 + semilla, 18);
    for (const char* par : {"HS#SPB(L-#T)(#SPB)  +  S#SPB(L2-#T)(#SPB)  &Q  HS#SPB(L-#T)(#SPB)  "
                            "+  S#SPB(L2-#T)(#SPB)",
                            "HSe#SPB(L-#T)(#SPB)  +  Se#SPB(L2-#T)(#SPB)  &Q  "}) {
      EXPECT_FALSE(Tiene(p.solucion, par)) << p.solucion;
    }
  }
}

// ---- The tables of the lists ------------------------------------------------

// Every species of the Brønsted and reactions lists exists in water, and
// none of those that do not (iodous and bromous acids, hydrogenmanganate,
// iodite and hypoiodite, whose acids disproportionate) can be drawn.
// Type 7 keeps its verdict on each two rows of the pairs table: for every
// two rows, asked in a mixed order, the kept verdict is the one worked out.
TEST(TablasEab, KeptPairVerdictsAreTheWorkedOutOnes) {
  const size_t filas = eab::TablaParesConjugados().size();
  int compatibles = 0;
  for (size_t i = filas; i >= 1; --i)
    for (size_t j = 1; j <= filas; ++j) {
      const bool calculado = eab::ParesCompatibles(i, j);
      ASSERT_EQ(eab::ParesCompatiblesGuardado(i, j), calculado) << i << " " << j;
      compatibles += calculado;
    }
  // A pair never makes an item with itself; most two pairs do.
  for (size_t i = 1; i <= filas; ++i) EXPECT_FALSE(eab::ParesCompatiblesGuardado(i, i)) << i;
  EXPECT_GT(compatibles, static_cast<int>(filas * filas / 2));
}

TEST(TablasEab, ListsHoldOnlySpeciesThatExistInWater) {
  std::set<std::string> especies;
  for (const eab::FilaBronsted& f : eab::TablaEspeciesBronsted()) {
    for (const char* e : {f.especie, f.conjugado, f.segundo})
      if (*e != '\0') especies.insert(e);
  }
  for (const eab::ParConjugado& p : eab::TablaParesConjugados()) {
    especies.insert(p.acido);
    especies.insert(p.base);
  }
  for (const std::string& e : especies) EXPECT_TRUE(eab_test::ExisteEnAgua(e));
  for (const char* ausente : {"HIO_2", "HBrO_2", "HIO", "HMnO#SPB(L-#T)(4#SPB)", "H_2MnO_4",
                              "IO#SPB(L-#T)(2#SPB)", "IO#SPB(L-#T)(#SPB)", "BrO#SPB(L-#T)(2#SPB)"})
    EXPECT_EQ(especies.count(ausente), 0u) << ausente;
}

// The Brønsted list and the salts list keep to one fact: an anion of a
// strong acid (Cl-, NO3-, ClO3-, HSO4-, HCr2O7-) takes no hydrogen ion
// from water, so it is neither a base nor amphoteric, and its salts with
// K+, Na+ or Ca2+ are neutral.
TEST(TablasEab, BrønstedAndSaltListsAgreeOnTheAnionsOfStrongAcids) {
  namespace q = comun::quimica;
  for (const eab::FilaBronsted& f : eab::TablaEspeciesBronsted()) {
    const std::string clase = f.clase;
    const q::Anion* a = q::AnionDeIon(f.especie);
    if (a && (clase == "B" || clase == "F")) {
      EXPECT_FALSE(q::AnionDeAcidoFuerte(*a)) << f.especie;
    }
  }
  for (const eab::IonSal& ion : eab::AnionesSal()) {
    const q::Anion* a = q::BuscarAnion(ion.simbolo, ion.carga);
    ASSERT_NE(a, nullptr) << ion.simbolo;
    EXPECT_EQ(ion.clase == 'N', q::AnionDeAcidoFuerte(*a)) << ion.simbolo;
  }
}

// The salts list holds only salts whose solution can be made, and enough
// of them for its longest list.
TEST(TablasEab, SaltListHoldsOnlySaltsWhoseSolutionCanBeMade) {
  const int cationes = static_cast<int>(eab::CationesSal().size());
  const int aniones = static_cast<int>(eab::AnionesSal().size());
  std::set<std::string> enLista;
  for (int c = 1; c <= cationes; ++c) {
    for (int a = 1; a <= aniones; ++a) {
      const std::string f = eab::FormulaSal(c, a);
      if (!eab::SalEnLista(c, a)) continue;
      enLista.insert(f);
      EXPECT_TRUE(eab_test::SalDisuelveSinReaccionar(f));
    }
  }
  // Insoluble (CaCO3, Ca3(PO4)2) or hydrolysed by water (CaS, CaSe, Na2Se, K2Se).
  for (const char* f : {"CaCO_3", "Ca_3(PO_4)_2", "CaS", "CaSe", "Na_2Se", "K_2Se", "CaF_2"})
    EXPECT_EQ(enLista.count(f), 0u) << f;
  EXPECT_GE(enLista.size(), 26u);
}

// ---- qcdev ---------------------------------------------------------------

TEST(QcdevEab, CatalogueGivesNineRecords) {
  const std::string salida = EjecutarQcdev("catalogue");
  size_t lineas = 0;
  for (size_t p = salida.find("ANEU_QUIM_EAB:"); p != std::string::npos;
       p = salida.find("ANEU_QUIM_EAB:", p + 1))
    ++lineas;
  EXPECT_EQ(lineas, 9u);
  EXPECT_NE(salida.find("ANEU_QUIM_EAB:820000Chemistry"), std::string::npos);
  EXPECT_NE(salida.find("ANEU_QUIM_EAB:820160Chemistry"), std::string::npos);
}

TEST(QcdevEab, GenerateRunsEveryType) {
  for (int tipo = 1; tipo <= 8; ++tipo) {
    char codigo[17];
    std::snprintf(codigo, sizeof codigo, "%03d000000306%04d", tipo, 0);
    const std::string orden = std::string("generate ANEU_QUIM_EAB ") + codigo + " --seed 9";
    const std::string salida = EjecutarQcdev(orden);
    EXPECT_NE(salida.find("== TextosOK\ntrue"), std::string::npos) << salida;
    EXPECT_NE(salida.find("== solution\n&SP=10:"), std::string::npos) << salida;
    EXPECT_EQ(EjecutarQcdev(orden), salida);
  }
}

// The check of printed keys reads every answer of every numeric form: each
// "=" of an answer stands before a number it works again.
TEST_F(ModuloEab, EveryNumericAnswerIsWorkedAgainByTheKeyCheck) {
  for (const auto& [tipo, formas] : {std::pair{1, 11}, {2, 18}, {3, 8}, {4, 6}, {8, 11}}) {
    for (int variante = 0; variante < 3 * formas; ++variante) {
      const Problema p = Generar(tipo, variante, static_cast<uint64_t>(500 + variante));
      int iguales = 0;
      for (size_t i = p.solucion.find("= "); i != std::string::npos;
           i = p.solucion.find("= ", i + 1))
        ++iguales;
      for (size_t i = p.solucion.find("=& "); i != std::string::npos;
           i = p.solucion.find("=& ", i + 1))
        ++iguales;
      EXPECT_EQ(generator_test::RespuestasComprobadas(p.enunciado, p.solucion), iguales)
          << p.enunciado << "\n"
          << p.solucion;
    }
  }
}

}  // namespace
