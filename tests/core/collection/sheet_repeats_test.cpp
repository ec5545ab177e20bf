// What a problem asks and answers, read from its markup, and a sheet that
// tells a new problem that repeats one of its problems. The fixtures are
// the markup the generators write.
#include "core/collection/sheet_repeats.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/collection/collection_creation.h"
#include "core/modules/catalogue.h"

namespace {

struct Texto {
  std::string enunciado;
  std::string solucion;
  bool lista;
};

HuellaProblema Huella(const Texto& t) { return HuellaDe(t.enunciado, t.solucion, t.lista); }

// Whether `b` repeats `a` once `a` is on a sheet.
bool Repite(const Texto& a, const Texto& b) {
  HojaSinRepetir hoja;
  hoja.Anotar(Huella(a));
  return hoja.Choques(Huella(b)) > 0;
}

std::string EnunciadoDeLista(const std::vector<std::string>& items) {
  std::string t = "Name the following compounds:&LF";
  char letra = 'a';
  for (const std::string& i : items) t += "&SP=5:&+B" + std::string(1, letra++) + ")&-B  " + i + "&LF";
  return t;
}

std::string SolucionDeLista(const std::vector<std::string>& items) {
  std::string t;
  char letra = 'a';
  for (const std::string& i : items) t += "&SP=10:&+B" + std::string(1, letra++) + ")&-B  " + i;
  return t + "&LF";
}

Texto ListaDe(const std::vector<std::string>& pide, const std::vector<std::string>& responde) {
  return {EnunciadoDeLista(pide), SolucionDeLista(responde), true};
}

const std::string kPropino = "HC&#C-CH_3";
const std::string kCloruro = "CH_2&=#UDB(CSX#R1(CH_3#R1)#UDB)-CH_2Cl";

TEST(SheetRepeats, ListItemsRepeatWhenAskedTwiceOrAskedByOneAndAnsweredByAnother) {
  const Texto dibujar = ListaDe({"Propyne", "3&hychloro&hy2&hymethylprop&hy1&hyene"}, {kPropino, kCloruro});
  const Texto nombrar = ListaDe({kCloruro, "CH_3-CH_3"}, {"3&hychloro&hy2&hymethylprop&hy1&hyene", "Ethane"});
  const Texto otra = ListaDe({"CH_3-CH_2-CH_3", "Butane"}, {"Propane", "CH_3-CH_2-CH_2-CH_3"});
  // The structure to draw in one is the structure to name in the other.
  EXPECT_TRUE(Repite(dibujar, nombrar));
  EXPECT_TRUE(Repite(nombrar, dibujar));
  // A name written in capitals in one list and not in the other, in
  // another column: the same item.
  EXPECT_TRUE(Repite(ListaDe({"water", "H_2SO_4"}, {"H_2O", "sulfuric acid"}),
                     ListaDe({"NaCl", "H_2O"}, {"sodium chloride", "Water."})));
  EXPECT_FALSE(Repite(dibujar, otra));
  // Two answers alike are no repeat: two oxides are both basic.
  EXPECT_FALSE(Repite(ListaDe({"CaO"}, {"basic oxide"}), ListaDe({"Na_2O"}, {"basic oxide"})));
}

TEST(SheetRepeats, AListThatAsksAnItemTwiceOrGivesAwayAnAnswerRepeatsInside) {
  EXPECT_TRUE(Huella(ListaDe({"H_2O", "NaCl", "H_2O"}, {"water", "sodium chloride", "water"}))
                  .RepiteDentro);
  const Texto conversiones{
      "Convert the following quantities:&LF&SP=10:&+Ba)&-B 0 °C = &+U            &-U "
      "°F&SP=40:&+Bb)&-B 32 °F = &+U            &-U °C&LF&LF",
      "&SP=10:&-I&+Ba)&-B 0 °C = 32 °F&SP=40:&-I&+Bb)&-B 32 °F = 0 °C&LF", true};
  EXPECT_TRUE(Huella(conversiones).RepiteDentro);
  // Quantum numbers: equals signs inside an item are no conversion.
  const Texto cuanticos{
      "Say which sets are possible:&LF&SP=5:&-I&+Ba)&-B  &+In = 2,   l = 1,   m_l = 1,   m_s = "
      "1/2&-I&LF&SP=5:&-I&+Bb)&-B  &+In = 3,   l = 1,   m_l = 1,   m_s = 1/2&-I&LF",
      "&SP=10:&+Ba)&-B Possible: 2p.&LF&SP=10:&+Bb)&-B Possible: 3p.&LF", true};
  EXPECT_FALSE(Huella(cuanticos).RepiteDentro);
  EXPECT_FALSE(Huella(ListaDe({"H_2O", "NaCl"}, {"water", "sodium chloride"})).RepiteDentro);
  // And across two lists: the value one converts is the answer of the other.
  const Texto a{"Convert:&LF&SP=10:&+Ba)&-B 143 °F = &+U   &-U °C&SP=40:&+Bb)&-B 0 °C = &+U   &-U °F&LF",
                "&SP=10:&-I&+Ba)&-B 143 °F = 61&.67 °C&SP=40:&-I&+Bb)&-B 0 °C = 32 °F&LF", true};
  const Texto b{"Convert:&LF&SP=10:&+Ba)&-B -51 °C = &+U   &-U °F&SP=40:&+Bb)&-B 32 °F = &+U   &-U °C&LF",
                "&SP=10:&-I&+Ba)&-B -51 °C = -59&.8 °F&SP=40:&-I&+Bb)&-B 32 °F = 0 °C&LF", true};
  EXPECT_TRUE(Repite(a, b));
}

Texto Numerico(const std::string& enunciado, const std::string& solucion = "&SP=10:1&.5 g.&LF") {
  return {enunciado, solucion, false};
}

TEST(SheetRepeats, AReactionRepeatsWhateverItsCoefficientsStatesOrNumbers) {
  const Texto ajustar{EnunciadoDeLista({"C_2H_4  +  O_2  &ars  CO_2  +  H_2O"}),
                      SolucionDeLista({"C_2H_4  +  3O_2  &ars  2CO_2  +  2H_2O"}), true};
  const Texto estequiometria = Numerico(
      "The following reaction is carried out with 6& mol of ethene:&LF&SP=5:C_2H_4  +  O_2  &ars  "
      "CO_2  +  H_2O    (equation not balanced)&LFCalculate the mass of water obtained.&LF");
  const Texto termoquimica = Numerico(
      "For the reaction:&LF&SP=5:C_2H_4_ _(_g_)  +  3_ O_2_ _(_g_)  &ars  2_ CO_2_ _(_g_)  +  2_ "
      "H_2O_ _(_l_)&LFCalculate the heat given out by 12 g.&LF",
      "&SP=10:-1411 kJ.&LF");
  EXPECT_TRUE(Repite(ajustar, estequiometria));
  EXPECT_TRUE(Repite(estequiometria, termoquimica));
  // Written the other way round it is the same equilibrium.
  EXPECT_TRUE(Repite(Numerico("N_2  +  3H_2  &alrs  2NH_3, with 2 mol of N_2.&LF"),
                     Numerico("At 400 °C:&LF&SP=5:2NH_3  &alrs  N_2  +  3H_2&LF")));
  EXPECT_FALSE(Repite(estequiometria, Numerico("Reaction:&LF&SP=5:CH_4  +  O_2  &ars  CO_2  +  "
                                               "H_2O&LFCalculate the mass of water.&LF")));
  // Words before the first formula bring the reaction in; a name of
  // several words in a word equation stands whole: burning two acids is
  // two reactions.
  EXPECT_TRUE(Repite(Numerico("Burning methane, CH_4  +  2O_2  &ars  CO_2  +  2H_2O, gives 890 kJ.&LF"),
                     Numerico("&SP=5:CH_4  +  O_2  &ars  CO_2  +  H_2O&LFMass of water?&LF")));
  const auto quemar = [](const std::string& acido, const std::string& nombre) {
    return Texto{"Complete:&LF&SP=5:&+Ba)&-B " + acido + "  +  O_2  &ars  ............&LF",
                 "&SP=10:&+Ba)&-B " + acido + "  +  O_2  &ars  CO_2  +  H_2O&LF&SP=10:" + nombre +
                     " + oxygen &ars carbon dioxide + water.&LF",
                 true};
  };
  EXPECT_FALSE(Repite(quemar("CH_3(CH_2)_4COOH", "hexanoic acid"),
                      quemar("CH_3CH_2CH_2COOH", "butanoic acid")));
  // Letters that stand for any substance, and the half-equations of two
  // cells that share an electrode, are no repeat.
  EXPECT_FALSE(Repite(Numerico("A chemist studies the reaction 6A  +  5B  &ars  2C  +  5D.&LFRate "
                               "0&.51 mol/(L·s).&LF"),
                      Numerico("A chemist studies the reaction A  +  3B  &ars  C  +  2D.&LFRate "
                               "0&.37 mol/(L·s).&LF")));
  EXPECT_FALSE(Repite(Numerico("Cell Zn/Cu:&LFCu^2^+  +  2e^-  &ars  Cu&LF"),
                      Numerico("Cell Ag/Cu:&LFCu^2^+  +  2e^-  &ars  Cu&LF")));
}

TEST(SheetRepeats, AProblemOfSeveralReactionsRepeatsByTheWholeSet) {
  auto hess = [](const std::string& a, const std::string& b, const std::string& c,
                 const std::string& objetivo) {
    return Numerico("Known:&LF  a) " + a + "&SP=40:x&LF  b) " + b + "&SP=40:y&LF  c) " + c +
                    "&SP=40:z&LFFind the enthalpy change of:&LF      " + objetivo + "&LF");
  };
  const std::string benceno = "2_ C_6H_6  +  15_ O_2  &ars  12_ CO_2  +  6_ H_2O";
  const std::string co2 = "C  +  O_2  &ars  CO_2";
  const std::string agua = "H_2  +  1/2_ O_2  &ars  H_2O";
  const std::string formacion = "6_ C  +  3_ H_2  &ars  C_6H_6";
  const Texto uno = hess(benceno, co2, formacion, agua);
  const Texto otro = hess(benceno, agua, formacion, co2);
  EXPECT_TRUE(Repite(uno, otro));
  // One of its reactions in another problem is not that problem again.
  EXPECT_FALSE(Repite(uno, Numerico("Burning coal:&LF&SP=5:" + co2 + "&LFHeat from 24 g?&LF")));
  // A set whose equations differ only in their states is a set all the same.
  auto vapor = [&](const std::string& pedida) {
    const std::string liquida = "H_2_ _(_g_)  +  1/2_ O_2_ _(_g_)  &ars  H_2O_ _(_l_)";
    const std::string gas = "H_2_ _(_g_)  +  1/2_ O_2_ _(_g_)  &ars  H_2O_ _(_g_)";
    const std::string evaporacion = "H_2O_ _(_l_)  &ars  H_2O_ _(_g_)";
    const std::string dadas[2][2] = {{evaporacion, liquida}, {gas, liquida}};
    const auto& d = dadas[pedida == gas ? 0 : 1];
    return Numerico("Known:&LF  a) " + d[0] + "&SP=40:x&LF  b) " + d[1] +
                    "&SP=40:y&LFFind the enthalpy change of:&LF      " + pedida + "&LF");
  };
  const Texto vaporGas = vapor("H_2_ _(_g_)  +  1/2_ O_2_ _(_g_)  &ars  H_2O_ _(_g_)");
  EXPECT_FALSE(Repite(vaporGas, Numerico("Hydrogen burns:&LF&SP=5:H_2_ _(_g_)  +  1/2_ O_2_ "
                                         "_(_g_)  &ars  H_2O_ _(_l_)&LFHeat from 1 mol?&LF")));
  EXPECT_TRUE(Repite(vaporGas, vapor("H_2O_ _(_l_)  &ars  H_2O_ _(_g_)")));
}

TEST(SheetRepeats, DataRepeatWordForWordInAnotherOrderOrButOneNumber) {
  auto congelacion = [](const std::string& soluto, const std::string& agua) {
    return Numerico("A solution of " + soluto + "& g of glucose (&+IM&-I = 180& g/mol) in " + agua +
                    "& g of water freezes at what temperature? (&+IK&-I_f = 1&.86 °C·kg/mol)&LF",
                    "&SP=10:" + soluto + agua + " °C.&LF");
  };
  EXPECT_TRUE(Repite(congelacion("25", "500"), congelacion("25", "500")));
  EXPECT_TRUE(Repite(congelacion("25", "500"), congelacion("25", "410")));
  EXPECT_FALSE(Repite(congelacion("25", "500"), congelacion("31", "410")));
  // Three numbers that differ in one are two problems.
  EXPECT_FALSE(Repite(Numerico("Dissolve 25& g in 500& g at 20 °C.&LF"),
                      Numerico("Dissolve 25& g in 410& g at 20 °C.&LF")));
  // The same three data in other words are the same data.
  EXPECT_TRUE(Repite(Numerico("&Delta&+IH&-I_f: -393&.51, -285&.83, 49&.08 kJ/mol. Burn 1 kg.&LF"),
                     Numerico("Formation enthalpies 49&.08, -285&.83 and -393&.51 kJ/mol; burn 1 "
                              "kg of benzene.&LF")));
  // Numbers inside formulas and layout codes are not data: these two differ
  // in one datum of three.
  EXPECT_FALSE(Repite(Numerico("&SP=5:Mix 2& g of Na_2CO_3 with 3& g of CaCl_2 in 50& g.&LF"),
                      Numerico("&SP=10:Mix 2& g of Na_2CO_3 with 4& g of CaCl_2 in 50& g.&LF")));
  // The same long answer is the same problem.
  const std::string respuesta = "&SP=10:The compound of item &+Bb)&-B:   2&hybromopropanoic acid&LF";
  EXPECT_TRUE(Repite(Numerico("Which is chiral? &+Ba)&-B HCCl_3 &+Bb)&-B CH_3-CHBr-COOH&LF", respuesta),
                     Numerico("Which is chiral? &+Ba)&-B HCOOH &+Bb)&-B CH_3-CHBr-COOH&LF", respuesta)));
}

TEST(SheetRepeats, TheRowsOfAnAnswerTableAreItems) {
  auto tabla = [](const std::string& fila) {
    return Texto{"Complete the table:&LF&SP=10: Sr^2^+&SP=22:&SP=36:88&SP=50:&LF",
                 "&SP=10: Atom&SP=22:Z&SP=36:A&SP=50:Protons&LF" + fila + "&LF", true};
  };
  const std::string estroncio = "&SP=10:   Sr#SPB(L2+#T)( #SPB)&SP=22:38   &SP=36:88   &SP=50:38";
  EXPECT_TRUE(Repite(tabla(estroncio), tabla(estroncio)));
  EXPECT_FALSE(Repite(tabla(estroncio), tabla("&SP=10:   K&SP=22:19   &SP=36:39   &SP=50:19")));
  EXPECT_TRUE(Huella(tabla(estroncio + "&LF" + estroncio)).RepiteDentro);
}

// The texts are read many characters at a time: a reaction, a number or an
// item letter is found wherever it falls among them.
TEST(SheetRepeats, WhatRepeatsIsFoundWhereverItStandsInTheText) {
  const Texto reaccion = Numerico("Reaction:&LF&SP=5:C_2H_4  +  3O_2  &ars  2CO_2  +  2H_2O&LF");
  const Texto datos = Numerico("Mix 25& g with 500& g at 20 °C.&LF");
  const Texto lista = ListaDe({"water"}, {"H_2O"});
  for (size_t relleno = 0; relleno <= 40; ++relleno) {
    const std::string antes(relleno, 'x');
    SCOPED_TRACE(relleno);
    EXPECT_TRUE(Repite(reaccion, Numerico(antes + " burns:&LFC_2H_4  +  O_2  &ars  CO_2  +  H_2O&LF")));
    EXPECT_TRUE(Repite(reaccion, Numerico(antes + " burns: C_2H_4  +  O_2  &ars  CO_2  +  H_2O")));
    EXPECT_FALSE(Repite(reaccion, Numerico(antes + " burns:&LFCH_4  +  O_2  &ars  CO_2  +  H_2O&LF")));
    // The same three data in other words, and one of them changed.
    EXPECT_TRUE(Repite(datos, Numerico(antes + " 20 °C, 500& g and 25& g")));
    EXPECT_FALSE(Repite(datos, Numerico(antes + " 20 °C, 500& g and 26& g")));
    EXPECT_TRUE(Repite(lista, {antes + "&LF&+Ba)&-B Water", "&+Ba)&-B H_2O", true}));
  }
}

// A text read in the place of another of the same length (a redraw into
// the same problem) gives its own hashes, not those of the one before.
TEST(SheetRepeats, ATextReadWhereAnotherWasGivesItsOwnHashes) {
  std::string enunciado = "Reaction:&LF&SP=5:CH_4  +  2O_2  &ars  CO_2  +  2H_2O&LF";
  std::string solucion = "&SP=10:&+Ba)&-B  CH_4  +  2O_2  &ars  CO_2  +  2H_2O&LF";
  for (const bool lista : {false, true}) {
    HuellaDe(enunciado, solucion, lista);
    const std::string otroEnunciado = "Reaction:&LF&SP=5:NH_3  +  2O_2  &ars  NO_2  +  2H_2O&LF";
    const std::string otraSolucion = "&SP=10:&+Ba)&-B  NH_3  +  2O_2  &ars  NO_2  +  2H_2O&LF";
    ASSERT_EQ(otroEnunciado.size(), enunciado.size());
    ASSERT_EQ(otraSolucion.size(), solucion.size());
    const char* donde = enunciado.data();
    enunciado.replace(0, enunciado.size(), otroEnunciado);
    solucion.replace(0, solucion.size(), otraSolucion);
    ASSERT_EQ(enunciado.data(), donde);
    const HuellaProblema aqui = HuellaDe(enunciado, solucion, lista);
    const HuellaProblema copia = HuellaDe(otroEnunciado, otraSolucion, lista);
    EXPECT_EQ(aqui.Pide, copia.Pide) << lista;
    EXPECT_EQ(aqui.Responde, copia.Responde) << lista;
    enunciado = "Reaction:&LF&SP=5:CH_4  +  2O_2  &ars  CO_2  +  2H_2O&LF";
    solucion = "&SP=10:&+Ba)&-B  CH_4  +  2O_2  &ars  CO_2  +  2H_2O&LF";
  }
}

TEST(SheetRepeats, ASheetStandingOnAnotherLooksInBothAndNotesInItselfOnly) {
  const Texto a = ListaDe({"water"}, {"H_2O"});
  const Texto b = ListaDe({"NaCl"}, {"sodium chloride"});
  HojaSinRepetir base;
  base.Anotar(Huella(a));
  HojaSinRepetir alumno(&base), otro(&base);
  EXPECT_GT(alumno.Choques(Huella(a)), 0);
  alumno.Anotar(Huella(b));
  EXPECT_GT(alumno.Choques(Huella(b)), 0);
  EXPECT_EQ(otro.Choques(Huella(b)), 0);
}

TEST(SheetRepeats, TheSheetsHashSetGrowsAndKeepsEveryHash) {
  ConjuntoHashes conjunto;
  EXPECT_FALSE(conjunto.Contiene(0));
  // Hashes that fall in one cell, and 0 and 1 that share theirs (so 0 is
  // in twice); every tenth put in twice, the second time after the set grew.
  for (uint64_t h = 0; h < 5000; ++h) conjunto.Insertar(h << 20);
  for (uint64_t h = 10; h < 5000; h += 10) conjunto.Insertar(h << 20);
  conjunto.Insertar(1);
  for (uint64_t h = 0; h < 5000; ++h) ASSERT_EQ(conjunto.Veces(h << 20), h % 10 == 0 ? 2 : 1) << h;
  EXPECT_TRUE(conjunto.Contiene(1));
  EXPECT_FALSE(conjunto.Contiene(5000ULL << 20));
  EXPECT_FALSE(conjunto.Contiene(3));
}

// A repeat counts once for every problem of the sheet that holds it: of
// two items that repeat, the one fewer problems hold repeats less.
TEST(SheetRepeats, ARepeatCountsOnceForEveryProblemThatHoldsIt) {
  HojaSinRepetir hoja;
  hoja.Anotar(Huella(ListaDe({"water", "ammonia"}, {"H_2O", "NH_3"})));
  hoja.Anotar(Huella(ListaDe({"water"}, {"H_2O"})));
  EXPECT_GT(hoja.Choques(Huella(ListaDe({"water"}, {"H_2O"}))),
            hoja.Choques(Huella(ListaDe({"ammonia"}, {"NH_3"}))));
  EXPECT_GT(hoja.Choques(Huella(ListaDe({"ammonia"}, {"NH_3"}))), 0);
}

// An item in a line of the teacher's message: a compound in one style
// whichever way a list writes its bonds, a name's hyphens kept, a
// reaction's arrow in plain text, nothing for a drawing.
TEST(SheetRepeats, AnItemReadsInOneStyleInALineOfText) {
  const struct {
    const char* markup;
    const char* legible;
  } casos[] = {
      {"CH_3-CH_2-CH_2-CH_3", "CH3CH2CH2CH3"},
      {"CH_3CH_2CH_2CH_3", "CH3CH2CH2CH3"},
      {"CH_2=CH-CH_3", "CH2=CHCH3"},
      {"(CH_3)_2CH-CH_3", "(CH3)2CHCH3"},
      {"2&hymethylpropane", "2-methylpropane"},
      {"N,N-dimethylmethanamine", "N,N-dimethylmethanamine"},
      {"but-1-ene", "but-1-ene"},
      {"SO#SPB(L2-#T)(4#SPB)", "SO42-"},
      {"N_2 + 3H_2 &alrs 2NH_3", "N2 + 3H2 <=> 2NH3"},
      {"HClO_4  +  H_2O  &ars  ClO#SPB(L-#T)(4#SPB)  +  H_3O^+", "HClO4 + H2O -> ClO4- + H3O+"},
      {"HF  +  H_2O  &Q  F#SPB(L-#T)(#SPB)  +  H_3O^+", "HF + H2O <=> F- + H3O+"},
      {"#UDB(CXX#R2( &aus#R2)#UDB)", ""},
      {"&Delta&+IH&-I", ""},
  };
  for (const auto& c : casos) EXPECT_EQ(TextoLegible(c.markup), c.legible) << c.markup;
}

// A generator that writes the texts of a list in turn, one per call.
struct Textos {
  std::vector<std::string> enunciados;
  size_t llamadas = 0;
  GeneradorProblema Generador() {
    return [this](TProblema& p) {
      p.Enunciado = enunciados[std::min(llamadas++, enunciados.size() - 1)];
      p.Solucion = "&SP=10:answer " + std::to_string(llamadas) + "&LF";
    };
  }
};

TEST(SheetRepeats, ARepeatIsDrawnAgainWithNewSeedsWithinItsBound) {
  const std::string agua = EnunciadoDeLista({"water"}), sal = EnunciadoDeLista({"NaCl"}), oro = EnunciadoDeLista({"Au"});
  HojaSinRepetir hoja;
  hoja.Anotar(HuellaDe(agua, "", true));
  hoja.Anotar(HuellaDe(sal, "", true));
  double fraccion = 0.1;
  const FuenteAzar azar = [&fraccion] { return fraccion += 0.1; };

  Textos tercera{{agua, sal, oro}};
  TProblema p;
  EXPECT_FALSE(GenerarSinRepetir(p, hoja, true, kRedibujosPorProblema, tercera.Generador(), azar));
  EXPECT_EQ(p.Enunciado, oro);
  EXPECT_EQ(tercera.llamadas, 3u);
  // The seeds of the try kept: the second redraw's (NumVariante first).
  EXPECT_EQ(p.NumVariante, static_cast<int>(0.4 * kSemillasVariante));
  EXPECT_EQ(p.Aux, static_cast<int>(0.5 * kSemillasAux));
  EXPECT_GT(hoja.Choques(HuellaDe(oro, "", true)), 0);  // now on the sheet

  // Nothing new to be had: the bound holds, and of the tries the first that
  // repeats least is kept ("water" twice inside counts one more).
  Textos siempre{{EnunciadoDeLista({"water", "water"}), agua, sal}};
  TProblema q;
  EXPECT_TRUE(GenerarSinRepetir(q, hoja, true, 4, siempre.Generador(), azar));
  EXPECT_EQ(siempre.llamadas, 5u);
  EXPECT_EQ(q.Enunciado, agua);
  EXPECT_EQ(q.Solucion, "&SP=10:answer 2&LF");

  // No redraws allowed: the first try stays.
  Textos ninguno{{agua, oro}};
  TProblema r;
  EXPECT_TRUE(GenerarSinRepetir(r, hoja, true, 0, ninguno.Generador(), azar));
  EXPECT_EQ(ninguno.llamadas, 1u);
}

// ---- Subjects ------------------------------------------------------------------

struct Declarados {
  std::vector<ClaveAsunto> pide, da;
  std::vector<ClaveEntidad> trata;
};

HuellaProblema HuellaDeAsuntos(const Declarados& d) {
  AsuntosProblema a;
  for (ClaveAsunto x : d.pide) a.Pedir(x);
  for (ClaveAsunto x : d.da) a.Dar(x);
  for (ClaveEntidad x : d.trata) a.TratarDe(x);
  HuellaProblema h;
  AnadirAsuntos(h, a);
  return h;
}

TEST(SheetRepeats, ASubjectAskedWhereAnotherProblemAsksOrGivesItIsARepeat) {
  const ClaveEntidad caf2 = Sustancia("CaF_2"), baf2 = Sustancia("BaF_2");
  const ClaveAsunto kps = Asunto(magnitud::kKps, caf2), s = Asunto(magnitud::kSolubilidad, caf2);
  const ClaveAsunto co2 = Asunto(magnitud::kEntalpia, Formacion("CO_2_ _(_g_)"));
  const ClaveAsunto hess = Asunto(magnitud::kEntalpia, Reaccion("C_ _(_s_)  +  O_2_ _(_g_)  &ars  CO_2_ _(_g_)"));
  struct Caso {
    const char* que;
    Declarados primero, segundo;
    bool repite;
  } casos[] = {
      {"asked twice", {{kps}, {}, {}}, {{kps}, {}, {}}, true},
      {"asked, then given", {{kps}, {s}, {}}, {{}, {kps}, {}}, true},
      {"given, then asked", {{}, {kps}, {}}, {{kps}, {}, {}}, true},
      {"given twice", {{}, {kps}, {}}, {{s}, {kps}, {}}, false},
      {"a formation reaction asked, its formation enthalpy given", {{hess}, {}, {}}, {{}, {co2}, {}}, true},
      {"about one salt", {{}, {}, {caf2}}, {{}, {}, {caf2}}, true},
      {"about two salts", {{}, {}, {caf2}}, {{}, {}, {baf2}}, false},
      // What a problem is about meets only what another is about.
      {"about a salt, its constant asked", {{}, {}, {caf2}}, {{kps}, {}, {}}, false},
      {"other quantities of one salt", {{s}, {}, {}}, {{kps}, {}, {}}, false},
  };
  for (const Caso& c : casos) {
    HojaSinRepetir hoja;
    hoja.Anotar(HuellaDeAsuntos(c.primero));
    EXPECT_EQ(hoja.Choques(HuellaDeAsuntos(c.segundo)) > 0, c.repite) << c.que;
  }
  // A problem that asks what it gives repeats itself; the text's hashes
  // and the subjects' add up.
  EXPECT_TRUE(HuellaDeAsuntos({{kps}, {kps}, {}}).RepiteDentro);
  EXPECT_FALSE(HuellaDeAsuntos({{kps}, {s}, {caf2}}).RepiteDentro);
  const Texto a = ListaDe({"water"}, {"H_2O"});
  HuellaProblema conAsuntos = Huella(a);
  AsuntosProblema asuntos;
  asuntos.TratarDe(caf2);
  AnadirAsuntos(conAsuntos, asuntos);
  HojaSinRepetir hoja;
  hoja.Anotar(conAsuntos);
  EXPECT_EQ(hoja.Choques(conAsuntos), 2);
  EXPECT_EQ(hoja.Choques(Huella(a)), 1);
}

// A generator whose problems declare subjects, as the dispatcher's do:
// try k is about the k-th salt of its list.
struct SalesEnTurno {
  std::vector<const char*> sales;
  size_t llamadas = 0;
  GeneradorProblema Generador() {
    return [this](TProblema& p) {
      const char* sal = sales[std::min(llamadas, sales.size() - 1)];
      ++llamadas;
      p.Enunciado = "The solubility of " + std::string(sal) + ", try " + std::to_string(llamadas) + ".&LF";
      p.Solucion = "&SP=10:s " + std::to_string(llamadas) + "&LF";
      AsuntosProblema a;
      a.TratarDe(Sustancia(sal));
      AnotarAsuntos(p, a);
    };
  }
};

TEST(SheetRepeats, AProblemAboutWhatTheSheetHoldsIsDrawnAgain) {
  double fraccion = 0.1;
  const FuenteAzar azar = [&fraccion] { return fraccion += 0.01; };
  SalesEnTurno primera{{"CaF_2"}};
  HojaSinRepetir hoja;
  TProblema p;
  EXPECT_FALSE(GenerarSinRepetir(p, hoja, false, kRedibujosPorProblema, primera.Generador(), azar));
  // Its texts differ from the first problem's every time: only the subject repeats.
  SalesEnTurno segunda{{"CaF_2", "CaF_2", "BaF_2"}};
  TProblema q;
  EXPECT_FALSE(GenerarSinRepetir(q, hoja, false, kRedibujosPorProblema, segunda.Generador(), azar));
  EXPECT_EQ(segunda.llamadas, 3u);
  EXPECT_EQ(q.Enunciado, "The solubility of BaF_2, try 3.&LF");
  // With no other salt to be had, the bound holds and the sheet hears of it.
  SalesEnTurno tercera{{"CaF_2", "BaF_2"}};
  TProblema r;
  EXPECT_TRUE(GenerarSinRepetir(r, hoja, false, 5, tercera.Generador(), azar));
  EXPECT_EQ(tercera.llamadas, 6u);
}

TEST(SheetRepeats, RegeneratingOneProblemOfASheetBringsNoRepeatInAndChangesIt) {
  double fraccion = 0.1;
  const FuenteAzar azar = [&fraccion] { return fraccion += 0.01; };
  // A sheet read from a file: its problems' subjects were never noted, and
  // come from generating them again from their codes, through `porCodigo`.
  std::vector<TProblema> hoja(3);
  for (size_t i = 0; i < hoja.size(); ++i) {
    hoja[i].Modulo = "ANEU_QUIM_XYZ";
    hoja[i].Enunciado = "Stored problem " + std::to_string(i) + ".&LF";
  }
  // The module is unknown: a problem generated from its code declares
  // nothing, and only the texts count.
  EXPECT_TRUE(AsuntosDe(hoja[0]).Vacio());
  AsuntosProblema sal;
  sal.TratarDe(Sustancia("AgCl"));
  AnotarAsuntos(hoja[2], sal);
  // Problem 2 again: AgCl is on the sheet, and so is problem 2's own text.
  SalesEnTurno nuevo{{"AgCl", "AgCl", "AgBr"}};
  EXPECT_FALSE(RegenerarEnHoja(hoja, 1, nuevo.Generador(), azar));
  EXPECT_EQ(hoja[1].Enunciado, "The solubility of AgBr, try 3.&LF");
  EXPECT_EQ(hoja[0].Enunciado, "Stored problem 0.&LF");
  // A generator that only gives the statement the problem has: the bound
  // holds, and the problem is kept as it was.
  int iguales = 0;
  const std::string antes = hoja[0].Enunciado;
  EXPECT_TRUE(RegenerarEnHoja(
      hoja, 0,
      [&](TProblema& p) {
        ++iguales;
        p.Enunciado = antes;
      },
      azar));
  EXPECT_EQ(iguales, kIntentosRegenerarEnHoja);
  EXPECT_EQ(hoja[0].Enunciado, antes);
  // A changed statement is worth more than any repeat: one that repeats
  // the sheet but differs is kept over the old one.
  int llamadas = 0;
  EXPECT_TRUE(RegenerarEnHoja(
      hoja, 0,
      [&](TProblema& p) {
        p.Enunciado = ++llamadas == 2 ? hoja[2].Enunciado : antes;
        p.Solucion.clear();
      },
      azar));
  EXPECT_EQ(hoja[0].Enunciado, hoja[2].Enunciado);
}

}  // namespace

// ---- Drawing around the sheet ------------------------------------------------------

// A list generator of `n` items drawn in turn from a small table, each
// candidate weighed against the sheet as the module generators weigh
// theirs: formula asked, name answered.
struct ListaDeTabla {
  std::vector<std::pair<std::string, std::string>> tabla;
  int n = 2;
  int pendientesVistos = -1;
  GeneradorProblema Generador() {
    return [this](TProblema& p) {
      if (const HojaDeGeneracion* h = HojaActual()) pendientesVistos = h->Pendientes();
      ItemsSinRepetir lista;
      std::vector<std::string> pide, responde;
      size_t siguiente = 0;
      for (int i = 0; i < n; ++i) {
        size_t guardado = 0;
        for (;;) {
          const size_t k = siguiente++ % tabla.size();
          const ItemsSinRepetir::Peso peso = lista.Pesar(tabla[k].first, tabla[k].second);
          if (peso == ItemsSinRepetir::Peso::Libre) {
            guardado = k;
            break;
          }
          if (peso == ItemsSinRepetir::Peso::Mejor) guardado = k;
          if (lista.Agotado()) break;
        }
        lista.Anotar();
        pide.push_back(tabla[guardado].first);
        responde.push_back(tabla[guardado].second);
      }
      p.Enunciado = EnunciadoDeLista(pide);
      p.Solucion = SolucionDeLista(responde);
      AnotarAsuntos(p, {});
    };
  }
};

TEST(SheetRepeats, AListWeighsItsItemsAgainstTheSheetAndItselfOnlyWhenThereIsOne) {
  // No sheet: every candidate is free, repeated or not.
  {
    ItemsSinRepetir lista;
    EXPECT_FALSE(lista.HayHoja());
    EXPECT_EQ(lista.Pesar("CH_4", "methane"), ItemsSinRepetir::Peso::Libre);
    lista.Anotar();
    EXPECT_EQ(lista.Pesar("CH_4", "methane"), ItemsSinRepetir::Peso::Libre);
  }
  HojaSinRepetir hoja;
  hoja.Anotar(Huella(ListaDe({"methane"}, {"CH_4"})));
  AsuntosProblema amoniaco;
  amoniaco.TratarDe(Sustancia("NH_3"));
  HuellaProblema deAmoniaco;
  AnadirAsuntos(deAmoniaco, amoniaco);
  hoja.Anotar(deAmoniaco);
  const VistaDeHoja vista(hoja, 3);
  {
    const EnHoja enHoja(&vista);
    ASSERT_EQ(HojaActual(), &vista);
    EXPECT_EQ(HojaActual()->Pendientes(), 3);
    ItemsSinRepetir lista;
    // The formula the sheet answers, asked again; then a free item.
    EXPECT_EQ(lista.Pesar("CH_4", "methane"), ItemsSinRepetir::Peso::Mejor);
    EXPECT_EQ(lista.Pesar("H_2O", "water"), ItemsSinRepetir::Peso::Libre);
    lista.Anotar();
    // The list's own item the other way round (asked and answered: two
    // repeats); a subject the sheet is about, whatever the text (one).
    EXPECT_EQ(lista.Pesar("water", "H_2O"), ItemsSinRepetir::Peso::Mejor);
    EXPECT_EQ(lista.Pesar("ammonia", "NH3 gas", amoniaco), ItemsSinRepetir::Peso::Mejor);
    EXPECT_EQ(lista.Pesar("water", "H_2O"), ItemsSinRepetir::Peso::Peor);
    // Repeats until the bound; the one that repeated least goes on the list.
    int pesados = 3;
    while (!lista.Agotado()) {
      lista.Pesar("water", "H_2O");
      ++pesados;
    }
    EXPECT_EQ(pesados, kSorteosContraHoja);
    lista.Anotar();
    EXPECT_EQ(lista.Pesar("ammonia", "NH3 gas"), ItemsSinRepetir::Peso::Mejor);
  }
  EXPECT_EQ(HojaActual(), nullptr);
}

// A catalogue whose one record makes type 1 of a made-up module a list.
struct CatalogoDeUnaLista {
  CatalogoDeUnaLista() {
    std::string registro(400, ' ');
    registro[231] = '2';
    registro.replace(232, 3, "001");
    Catalogo().BUILT_CODE = {"", "ANEU_QUIM_XYZ:" + registro};
    Catalogo().N_BUILT_CODE = 1;
  }
  ~CatalogoDeUnaLista() { Catalogo() = EstadoCatalogo{}; }
};

TEST(SheetRepeats, ListsOfASheetShareNoItemUntilTheirTableRunsOut) {
  const CatalogoDeUnaLista catalogo;
  double fraccion = 0.1;
  const FuenteAzar azar = [&fraccion] { return fraccion += 0.01; };
  ListaDeTabla gases{{{"CO_2", "carbon dioxide"},
                      {"SO_2", "sulfur dioxide"},
                      {"NO_2", "nitrogen dioxide"},
                      {"N_2O", "dinitrogen oxide"},
                      {"CO", "carbon monoxide"}}};
  HojaSinRepetir hoja;
  std::vector<TProblema> p(3);
  for (TProblema& x : p) {
    x.Modulo = "ANEU_QUIM_XYZ";
    x.NumTipo = 1;
  }
  // Two lists of two take four of the five gases; each generation sees how
  // many of its type the sheet still wants.
  EXPECT_FALSE(GenerarSinRepetir(p[0], hoja, true, 0, gases.Generador(), azar, 2));
  EXPECT_EQ(gases.pendientesVistos, 2);
  EXPECT_FALSE(GenerarSinRepetir(p[1], hoja, true, 0, gases.Generador(), azar, 1));
  EXPECT_NE(p[1].Enunciado.find("N_2O"), std::string::npos);
  EXPECT_NE(p[1].Enunciado.find("NO_2"), std::string::npos);
  // The third finds one gas free and takes the one that repeats least.
  EXPECT_TRUE(GenerarSinRepetir(p[2], hoja, true, 0, gases.Generador(), azar, 0));
  EXPECT_NE(p[2].Enunciado.find("&+Ba)&-B  CO&LF"), std::string::npos);
  EXPECT_EQ(HojaActual(), nullptr);
  // Asked which problems repeat, the sheet names the pair and the item.
  const std::vector<RepeticionEnHoja> r = RepeticionesEnHoja(p, std::vector<int32_t>{2});
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(r[0].problema, 2);
  EXPECT_EQ(r[0].otro, 0);
  EXPECT_EQ(r[0].item, "CO2");
  EXPECT_EQ(r[0].letra, 'b');
  EXPECT_EQ(r[0].letraOtro, 'a');
  // Past the pairs a message names, a pair is counted without its lists read.
  const std::vector<RepeticionEnHoja> contadas = RepeticionesEnHoja(p, std::vector<int32_t>{2}, 0);
  ASSERT_EQ(contadas.size(), 1u);
  EXPECT_EQ(contadas[0].otro, 0);
  EXPECT_EQ(contadas[0].item, "");
  EXPECT_EQ(contadas[0].letra, 0);
}
