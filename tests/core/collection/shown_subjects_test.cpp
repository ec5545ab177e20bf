// A problem read from a file counts with what its texts show: the subjects
// of a scratch problem of its code, each made again from what the stored
// texts print in its place.
#include "core/collection/shown_subjects.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/modules/english_articles.h"

namespace {

// The subjects as sets, in no order.
AsuntosProblema Ordenados(AsuntosProblema a) {
  for (auto* v : {&a.Pedidos, &a.Dados, &a.Tratados}) std::sort(v->begin(), v->end());
  return a;
}

struct PiezaMostrada {
  const char* nombre;
  std::string origen, pieza, destino, esperada;
};

// What stands around a piece is the wording of the type: numbers, signs,
// blanks, punctuation and font sizes moved about by other data or another
// wording of one sentence do not lose it.
TEST(ShownSubjects, APieceIsFoundWhereTheOtherProblemPrintsIt) {
  const std::vector<PiezaMostrada> casos = {
      {"equations given in another order, with other signs",
       "known:&LF  a) N_2O_5_ _(_g_)  +  H_2O_ _(_l_)  &ars  2_ HNO_3_ _(_a_q_)&SP=50:&Delta&+IH&-I\xB0 = "
       "-142&.27 kJ&LF  b) N_2_ _(_g_)  +  H_2_ _(_g_)  &ars  2_ NH_3_ _(_g_)&SP=50:&Delta&+IH&-I\xB0 = "
       "-91&.8 kJ&LF",
       "N_2O_5_ _(_g_)  +  H_2O_ _(_l_)  &ars  2_ HNO_3_ _(_a_q_)",
       "known at 25 \xB0" "C:&LF  a) 2_ N_2_ _(_g_)  +  5_ O_2_ _(_g_)  &ars  2_ N_2O_5_ _(_g_)&SP=50:&Delta&+IH&-I\xB0 = "
       "+26&.6 kJ&LF  b) C_ _(_s_)  +  O_2_ _(_g_)  &ars  CO_2_ _(_g_)&SP=50:&Delta&+IH&-I\xB0 = -393&.5 kJ&LF",
       "2_ N_2_ _(_g_)  +  5_ O_2_ _(_g_)  &ars  2_ N_2O_5_ _(_g_)"},
      {"other punctuation about it",
       "The nucleus of oxygen, #SPB(R18#T)(8#SPB)O, holds 8 protons and 10 neutrons.",
       "#SPB(R18#T)(8#SPB)O",
       "The nucleus of titanium #SPB(R50#T)(22#SPB)Ti holds 22 protons and 28 neutrons.",
       "#SPB(R50#T)(22#SPB)Ti"},
      {"the item of the same letter, whatever the units around",
       "&SP=5:&+Bc)&-B Convert to centiares (ca):&SP=35:3100 cm^2.&LF&SP=5:&+Bd)&-B Convert to m^2:&SP=35:"
       "24 ca.&LF",
       "3100 cm^2",
       "&SP=5:&+Bc)&-B Convert to dm^2:&SP=35:18 ca.&LF&SP=5:&+Bd)&-B Convert to centiares (ca):&SP=35:"
       "20 m^2  +  41 cm^2.&LF",
       "18 ca"},
      {"a line after the last item, where the other problem asks one question without letters",
       "Calculate:&LF&SP=5:&+Ba)&-B the yield of the reaction.&LF&SP=5:&+Bb)&-B the mass of zinc sulfate "
       "obtained.&LF&+IAtomic masses &-I(g/mol): H = 1&.01,  S = 32&.06,  O = 16&.00,  Zn = 65&.38.&LF",
       "H = 1&.01,  S = 32&.06,  O = 16&.00,  Zn = 65&.38",
       "The yield of the reaction is 18_ %. Calculate the mass of ammonia obtained.&LF&+IAtomic masses "
       "&-I(g/mol): N = 14&.01,  H = 1&.01.&LF",
       "N = 14&.01,  H = 1&.01"},
      {"an item of a list parted by the list separator, stored parted by bare commas",
       "Calculate the mass of zinc sulfate obtained.&LF&+IAtomic masses &-I(g/mol): H = 1&.01&,  "
       "S = 32&.06&,  O = 16&.00&,  Zn = 65&.38.&LF",
       "S",
       "Calculate the mass of zinc carbonate obtained.&LF&+IAtomic masses &-I(g/mol): H = 1&.01,  "
       "C = 12&.01,  O = 16&.00,  Zn = 65&.38.&LF",
       "C"},
      {"the item of the same letter after a style code, though the next reads more alike",
       "&SP=5:&-I&+Bd)&-B Convert to kg:&SP=25:60 hg  +  95 g.&LF&SP=5:&-I&+Be)&-B Convert to cg:&SP=25:"
       "9&.2 hg  +  34 g.&LF&SP=5:&-I&+Bf)&-B Convert to mg:&SP=25:1&.2 hg  +  93 dag.&LF",
       "60 hg  +  95 g",
       "&SP=5:&-I&+Bd)&-B Convert to dg:&SP=25:0&.96 kg  +  5&.2 hg  +  1&.9 dag  +  93 cg.&LF&SP=5:&-I&+Be)&-B "
       "Convert to kg:&SP=25:8&.5 dag.&LF&SP=5:&-I&+Bf)&-B Convert to mg:&SP=25:2&.8 hg  +  7000 dg.&LF",
       "0&.96 kg  +  5&.2 hg  +  1&.9 dag  +  93 cg"},
      {"a name printed smaller",
       "&+Bb)&-B  ethene or ethylene&LF", "ethene or ethylene",
       "&+Bb)&-B  &FS=11:4&hyethyl&hy2,3&hydimethylhexa&hy1,3&hydien&hy5&hyyne&FS=12:&LF",
       "4&hyethyl&hy2,3&hydimethylhexa&hy1,3&hydien&hy5&hyyne"},
      {"a shorter formula after a longer name",
       "12&.0& g of ethanoic acid (acetic acid), CH_3COOH, is dissolved in water.", "CH_3COOH",
       "10&.0& g of hydrogen cyanide, HCN, is dissolved in water.", "HCN"},
      {"a longer formula with a bracket in it",
       "Calculate the pH of a 0&.39& mol/L aqueous solution of ethanoic acid (acetic acid), CH_3COOH, and its "
       "degree of dissociation.", "CH_3COOH",
       "Calculate the pH of a 0&.69& mol/L aqueous solution of butanoic acid, CH_3(CH_2)_2COOH, and its degree of "
       "dissociation.", "CH_3(CH_2)_2COOH"},
      {"the last item answered in two lines where the other answers it in one",
       "&SP=10:&+Ba)&-B  Base:&SP=28:NH_3  +  H_2O  &Q  NH_4^+  +  OH^-&LF"
       "&SP=10:&+Bb)&-B  Acid:&SP=28:HF  +  H_2O  &Q  F^-  +  H_3O^+&LF",
       "Acid:&SP=28:HF  +  H_2O  &Q  F^-  +  H_3O^+&LF",
       "&SP=10:&+Ba)&-B  Acid:&SP=28:HCN  +  H_2O  &Q  CN^-  +  H_3O^+&LF"
       "&SP=10:&+Bb)&-B  Amphoteric:&SP=28:HS^-  +  H_2O  &Q  S^2^-  +  H_3O^+&LF"
       "&SP=28:HS^-  +  H_2O  &Q  H_2S  +  OH^-&LF",
       "Amphoteric:&SP=28:HS^-  +  H_2O  &Q  S^2^-  +  H_3O^+&LF&SP=28:HS^-  +  H_2O  &Q  H_2S  +  OH^-&LF"},
      {"a whole text whose items' letters close brackets they do not open",
       "21&.00& mL of 0&.3000& mol/L HCl is titrated with 0&.2250& mol/L NaOH:&LF&+Ba)&-B& 27&.80& mL,   "
       "&+Bb)&-B& 28&.00& mL.&LF",
       "21&.00& mL of 0&.3000& mol/L HCl is titrated with 0&.2250& mol/L NaOH:&LF&+Ba)&-B& 27&.80& mL,   "
       "&+Bb)&-B& 28&.00& mL.&LF",
       "26&.00& mL of 0&.3200& mol/L HNO_3 is titrated with 0&.5200& mol/L KOH:&LF&+Ba)&-B& 15&.90& mL,   "
       "&+Bb)&-B& 16&.00& mL.&LF",
       "26&.00& mL of 0&.3200& mol/L HNO_3 is titrated with 0&.5200& mol/L KOH:&LF&+Ba)&-B& 15&.90& mL,   "
       "&+Bb)&-B& 16&.00& mL.&LF"},
      {"a couple before a potential written with its sign or without",
       "Data: potentials  &epsilon\xB0(Cd^2^+/Cd_(&+I_s&-I_))=-0&.403 V,  &epsilon\xB0(Al^3^+/Al_(&+I_s&-I_))=-1&.662 V.&LF",
       "Cd^2^+/Cd_(&+I_s&-I_)",
       "Data: potentials  &epsilon\xB0(Cu^2^+/Cu_(&+I_s&-I_))=0&.342 V,  &epsilon\xB0(Fe^2^+/Fe_(&+I_s&-I_))=-0&.447 V.&LF",
       "Cu^2^+/Cu_(&+I_s&-I_)"},
      {"a formula with its state, not the state of a longer one",
       "The standard enthalpy of formation of methane, CH_4_ _(_g_), is -74&.85& kJ/mol. "
       "Calculate its standard enthalpy of combustion.",
       "CH_4_ _(_g_)",
       "The standard enthalpy of formation of ethanol, C_2H_5(OH)_ _(_l_), is -277&.69& kJ/mol. "
       "Calculate its standard enthalpy of combustion.",
       "C_2H_5(OH)_ _(_l_)"},
      {"a formula with its state after a name without a bracket, where the other name has one",
       "The complete combustion of 1 g of methanoic acid (formic acid), HCOOH_ _(_l_), under "
       "standard conditions gives out 5&.532& kJ of heat.",
       "HCOOH_ _(_l_)",
       "The complete combustion of 1 g of hexanoic acid, C_6H_1_2O_2_ _(_l_), under standard "
       "conditions gives out 30&.06& kJ of heat.",
       "C_6H_1_2O_2_ _(_l_)"},
      {"a term of an equation, not the plus after it",
       "The unbalanced equation is KMnO_4 + HCl &ars KCl + MnCl_2 + Cl_2 + H_2O.  In the reaction", "KMnO_4",
       "The unbalanced equation is HNO_3 + S &ars H_2SO_4 + NO.  In the reaction", "HNO_3"},
      {"a term of an equation, not the next one",
       "unbalanced equation K_2Cr_2O_7 + H_2SO_4 + H_2S &ars Cr_2(SO_4)_3 + K_2SO_4 + S + H_2O. Determine:",
       "K_2Cr_2O_7", "unbalanced equation HNO_3 + Co &ars Co(NO_3)_2 + NO + H_2O. Determine:", "HNO_3"},
      {"a term of an equation, not up to a formula that starts alike",
       "equation is HNO_3 + H_2S &ars NO + S + H_2O.  In the reaction", "HNO_3",
       "equation is HNO_3 + Ag &ars AgNO_3 + NO + H_2O.  In the reaction", "HNO_3"},
      {"a term of an equation, not up to a longer formula that starts alike",
       "unbalanced equation HNO_3 + H_2S &ars NO + S + H_2O. Determine:", "HNO_3",
       "unbalanced equation HNO_3 + Cu + H_2SO_4 &ars NO + CuSO_4 + H_2O. Determine:", "HNO_3"},
      {"a term of an equation, not stretched over the next where the term after agrees",
       "unbalanced equation K_2Cr_2O_7 + H_2SO_4 + H_2S &ars Cr_2(SO_4)_3 + K_2SO_4 + S + H_2O. Determine:",
       "K_2Cr_2O_7", "unbalanced equation HNO_3 + Cu + H_2SO_4 &ars NO + CuSO_4 + H_2O. Determine:", "HNO_3"},
      {"an equation worded otherwise before it, not the letter of an item after data worded alike",
       "with 170& L of ammonia, measured at 25& \xB0" "C and 0&.600& atm (&+IR&-I = 0&.08206 atm\xB7L/(mol\xB7K)):"
       "&LF&SP=5:H_2SO_4  +  2NH_3  &ars  (NH_4)_2SO_4&LFDetermine:&LF&SP=5:&+Ba)&-B the volume of the 0&.800& "
       "mol/L solution of sulfuric acid that is needed.&LF&SP=5:&+Bb)&-B the mass of ammonium sulfate obtained.&LF",
       "H_2SO_4  +  2NH_3  &ars  (NH_4)_2SO_4",
       "185& g of methane react according to the equation&LF&SP=5:CH_4  +  O_2  &ars  CO_2  +  H_2O    (equation "
       "not balanced)&LFDetermine:&LF&SP=5:&+Ba)&-B the volume of carbon dioxide obtained, measured at 0& \xB0"
       "C and 1&.00& atm (&+IR&-I = 0&.08206 atm\xB7L/(mol\xB7K)).&LF&SP=5:&+Bb)&-B the amount of oxygen that "
       "reacts, in moles.&LF",
       "CH_4  +  O_2  &ars  CO_2  +  H_2O    (equation not balanced)"},
      {"an equation whole, though the next line starts with a formula printed otherwise",
       "Consider the following reaction:&LF&SP=5:2SO_3_(_g_)  &Q  2SO_2_(_g_)  +  O_2_(_g_)&LFPure SO_3 is "
       "introduced into an empty vessel",
       "2SO_3_(_g_)  &Q  2SO_2_(_g_)  +  O_2_(_g_)",
       "Consider the following reaction:&LF&SP=5:SO_2Cl_2_(_g_)  &Q  SO_2_(_g_)  +  Cl_2_(_g_)&LFPure SO_2Cl_2 "
       "is introduced into an empty vessel",
       "SO_2Cl_2_(_g_)  &Q  SO_2_(_g_)  +  Cl_2_(_g_)"},
  };
  for (const PiezaMostrada& c : casos) {
    const size_t p = c.origen.find(c.pieza);
    ASSERT_NE(p, std::string::npos) << c.nombre;
    const std::optional<TramoHallado> t = TramoCorrespondiente(c.origen, p, p + c.pieza.size(), c.destino);
    ASSERT_TRUE(t) << c.nombre;
    EXPECT_EQ(c.destino.substr(t->inicio, t->fin - t->inicio), c.esperada) << c.nombre;
  }
  // Nothing around agrees: nothing is found.
  EXPECT_FALSE(TramoCorrespondiente("abc XY def", 4, 6, "uvw ZQ rst"));
}

// A solubility type as a module writes it: the salt drawn from the stream,
// a temperature, the atomic masses it prints read off their line.
struct SalDelBorrador {
  const char *nombre, *formula, *masas;
};

void DarMasasDeLinea(std::string_view lista, AsuntosProblema& a) {
  for (size_t desde = 0; desde < lista.size();) {
    const size_t hasta = std::min(lista.find(",  ", desde), lista.size());
    const std::string_view dato = lista.substr(desde, hasta - desde);
    a.Dar(Asunto("Ar", Sustancia(dato.substr(0, dato.find(" = ")))));
    desde = hasta + 3;
  }
}

// The naming of a formula, worked out of it.
ClaveEntidad NombrarFormula(std::string_view formula) {
  return EntidadNombrada("naming " + FormulaCanonica(formula));
}

// `preguntaKps`: the form that asks Ksp from s (else s from Ksp).
// `conMasas`: whether it gives the atomic masses; `aparte`, a sentence of
// its wording it prints after them.
void ProblemaDeSal(const SalDelBorrador& sal, int celsius, bool preguntaKps, std::string& e, std::string& s,
              AsuntosProblema& a, bool conMasas = true, const char* aparte = nullptr) {
  a.Vaciar();
  // Its wording, as a module's language texts note it.
  if (Recetario* r = Recetario::Abierto()) {
    r->AnotarRedaccion(preguntaKps ? "The solubility of %N% (%F%) at %T% is %S%. Calculate its solubility product."
                                   : "The solubility product of %N% (%F%) at %T% is %K%. Calculate its "
                                     "solubility in pure water.");
    if (aparte) r->AnotarRedaccion(aparte);
  }
  e = std::string("The ") + (preguntaKps ? "solubility" : "solubility product") + " of " + sal.nombre +
      " (" + sal.formula + ") at " + std::to_string(celsius) + "& \xB0" "C is 1&.0&E-5. Calculate its " +
      (preguntaKps ? "solubility product" : "solubility in pure water") + ".&LF";
  if (conMasas) e += std::string("&+IAtomic masses &-I(g/mol): ") + sal.masas + ".&LF";
  if (aparte) e += std::string(aparte) + "&LF";
  s = "&SP=10:1&.0&E-10.&LF";
  const ClaveEntidad x = Sustancia(sal.formula);
  a.TratarDe(x);
  a.Dar(Asunto(preguntaKps ? "s" : "Ksp", x, CondicionTemperaturaC(celsius)));
  a.Pedir(Asunto(preguntaKps ? "Ksp" : "s", x, CondicionTemperaturaC(celsius)));
  a.TratarDe(Derivada(&NombrarFormula, sal.formula));
  if (conMasas) DeclararLeyendo(&DarMasasDeLinea, sal.masas, a);
  // Made of a text the problem does not print: what it stood for in the
  // scratch problem says nothing of the stored one.
  a.TratarDe(EntidadNombrada(std::string("drawn ") + sal.formula));
}

const SalDelBorrador kPlomo{"lead(II) bromide", "PbBr_2", "Pb = 207&.2,  Br = 79&.90"};
const SalDelBorrador kFluoruro{"calcium fluoride", "CaF_2", "Ca = 40&.08,  F = 19&.00"};
const SalDelBorrador kPlata{"silver phosphate", "Ag_3PO_4", "Ag = 107&.87,  P = 30&.97,  O = 16&.00"};

TEST(ShownSubjects, AStoredProblemCountsWithWhatItShowsNotWithAFreshDraw) {
  std::string e, s;
  AsuntosProblema guardado;
  ProblemaDeSal(kPlomo, 18, true, e, s, guardado);
  // The stored problem's own declarations, save the one no text shows.
  AsuntosProblema esperado = guardado;
  esperado.Tratados.pop_back();

  // Its scratch problems draw other salts, at another temperature.
  int borradores = 0;
  const AsuntosProblema leidos =
      AsuntosDeLoMostrado({e, s}, [&](int, std::string& be, std::string& bs, AsuntosProblema& ba) {
        ++borradores;
        ProblemaDeSal(borradores % 2 ? kFluoruro : kPlata, 25, true, be, bs, ba);
      });
  EXPECT_EQ(borradores, 1);
  EXPECT_EQ(Ordenados(leidos), Ordenados(esperado));

  // The scratch problem of the stored code takes the other form; the next
  // variant is of the stored problem's.
  borradores = 0;
  const AsuntosProblema otraForma =
      AsuntosDeLoMostrado({e, s}, [&](int intento, std::string& be, std::string& bs, AsuntosProblema& ba) {
        ++borradores;
        ProblemaDeSal(kPlata, 25, intento != 0, be, bs, ba);
      });
  EXPECT_GT(borradores, 1);
  EXPECT_EQ(Ordenados(otraForma), Ordenados(esperado));
}

// No scratch problem is of the stored problem's form, and the one that
// reads most like it gives no atomic masses: the masses the stored problem
// gives are read where another scratch problem prints its own.
TEST(ShownSubjects, ALineTheClosestScratchProblemLeavesOutIsReadWhereAnotherPrintsIt) {
  std::string e, s;
  AsuntosProblema guardado;
  ProblemaDeSal(kPlomo, 18, true, e, s, guardado);
  int borradores = 0;
  const AsuntosProblema leidos =
      AsuntosDeLoMostrado({e, s}, [&](int intento, std::string& be, std::string& bs, AsuntosProblema& ba) {
        ++borradores;
        if (intento == 0)
          ProblemaDeSal(kPlata, 25, false, be, bs, ba, false);
        else
          ProblemaDeSal(kPlata, 25, false, be, bs, ba, true, "The sample is weighed on a balance that reads to 0.1 mg.");
      });
  EXPECT_EQ(borradores, kBorradoresPorProblema);
  for (const ClaveAsunto masa : {Asunto("Ar", Sustancia("Pb")), Asunto("Ar", Sustancia("Br"))})
    EXPECT_NE(std::find(leidos.Dados.begin(), leidos.Dados.end(), masa), leidos.Dados.end());
  EXPECT_EQ(std::find(leidos.Dados.begin(), leidos.Dados.end(), Asunto("Ar", Sustancia("Ag"))),
            leidos.Dados.end());
}

// The constants a statement names, each as asked.
void PedirConstantes(std::string_view e, AsuntosProblema& a) {
  for (size_t p = e.find("K_"); p != std::string_view::npos; p = e.find("K_", p + 1))
    a.Pedir(Asunto("K", EntidadNombrada(e.substr(p, 3))));
}

// A reading of a whole statement reads the whole statement shown, items
// and all, though the letters of its items ("a)") leave brackets open and
// the stored problem has an item more than its scratch problem.
TEST(ShownSubjects, AStatementReadAsAWholeIsReadWhole) {
  auto problema = [](const char* gas, bool conKc, std::string& e, std::string& s, AsuntosProblema& a) {
    a.Vaciar();
    e = std::string("A vessel holds ") + gas + " at 400& \xB0" "C. Calculate:&LF&SP=5:&+Ba)&-B the pressures.&LF"
        "&SP=5:&+Bb)&-B the value of K_P.&LF" + (conKc ? "&SP=5:&+Bc)&-B the value of K_C.&LF" : "");
    s = "&SP=10:&+Ba)&-B 1&.0 atm.&LF";
    DeclararLeyendo(&PedirConstantes, e, a);
  };
  std::string e, s;
  AsuntosProblema guardado;
  problema("HI", true, e, s, guardado);
  ASSERT_EQ(guardado.Pedidos.size(), 2u);
  const AsuntosProblema leidos = AsuntosDeLoMostrado(
      {e, s}, [&](int, std::string& be, std::string& bs, AsuntosProblema& ba) { problema("NO", false, be, bs, ba); });
  EXPECT_EQ(Ordenados(leidos), Ordenados(guardado));
}

// A list of sums to convert, as the unit lists write it: each item's
// quantities read off its sum.
void DarCantidades(std::string_view suma, AsuntosProblema& a) {
  for (size_t desde = 0; desde < suma.size();) {
    const size_t hasta = std::min(suma.find("  +  ", desde), suma.size());
    a.Dar(Asunto("quantity", EntidadNombrada(suma.substr(desde, hasta - desde))));
    desde = hasta + 5;
  }
}

void ListaDeSumas(const std::vector<const char*>& sumas, std::string& e, AsuntosProblema& a) {
  a.Vaciar();
  e = "Carry out the following unit conversions:&LF";
  char letra = 'a';
  for (const char* suma : sumas) {
    e += std::string("&SP=5:&-I&+B") + letra++ + ")&-B Convert to g:&SP=25:" + suma + ".&LF";
    DeclararLeyendo(&DarCantidades, suma, a);
  }
}

// A sum the scratch list prints whole in one item and again inside a
// longer sum of another ("95 cg" of "34 kg  +  95 cg") is read where it
// stands whole: each item of the stored list keeps its quantities.
TEST(ShownSubjects, ATextIsReadWhereItStandsWholeNotInsideALongerOne) {
  std::string e;
  AsuntosProblema guardado;
  ListaDeSumas({"80 hg  +  34 dag", "0&.61 kg  +  74 g  +  25 cg", "32 hg  +  21 dag", "41 cg"}, e,
               guardado);
  const AsuntosProblema leidos =
      AsuntosDeLoMostrado({e, ""}, [&](int, std::string& be, std::string& bs, AsuntosProblema& ba) {
        ListaDeSumas({"1&.8 hg  +  45 dag", "34 kg  +  95 cg", "99 dag", "95 cg"}, be, ba);
        bs.clear();
        });
  EXPECT_EQ(Ordenados(leidos), Ordenados(guardado));
}

// The titrant a statement prints, read off the whole statement.
void DarValorante(std::string_view texto, AsuntosProblema& a) {
  const size_t fin = texto.find("& mol/L");
  if (fin == std::string_view::npos) return;
  const size_t inicio = texto.rfind(' ', fin) + 1;
  a.Dar(Asunto("c", EntidadNombrada(texto.substr(inicio, fin - inicio))));
}

void Valoracion(const char* volumen, const char* concentracion, std::string& e, std::string& s,
                AsuntosProblema& a) {
  a.Vaciar();
  e = std::string("A ") + volumen + "& mL sample of vinegar is titrated with " + concentracion +
      "& mol/L NaOH(aq).&LF";
  s = "&SP=10:1&.19& mol/L.&LF";
  DeclararLeyendo(&DarValorante, e, a);
  // As the module's dispatcher prints it: "An 8.00 mL sample".
  ArticulosIngleses(e);
}

// A text read before its articles were set is found as it is printed.
TEST(ShownSubjects, AWholeStatementIsReadAsItsArticlesArePrinted) {
  std::string e, s;
  AsuntosProblema guardado;
  Valoracion("8&.00", "0&.1650", e, s, guardado);
  const AsuntosProblema leidos =
      AsuntosDeLoMostrado({e, s}, [](int, std::string& be, std::string& bs, AsuntosProblema& ba) {
        Valoracion("18&.00", "0&.2450", be, bs, ba);
      });
  EXPECT_EQ(Ordenados(leidos), Ordenados(guardado));
}


ClaveEntidad Especie(std::string_view formula) { return Sustancia(formula); }

void ListaDeFormulas(const std::vector<const char*>& formulas, std::string& e, AsuntosProblema& a) {
  a.Vaciar();
  e = "Name each of the following compounds:&LF";
  const char* columnas[] = {"&SP=5:", "&SP=27:", "&SP=48:", "&SP=70:"};
  char letra = 'a';
  for (size_t i = 0; i < formulas.size(); ++i) {
    e += std::string(columnas[i % 4]) + "&+B" + letra++ + ")&-B  " + formulas[i];
    if (i % 4 == 3 || i + 1 == formulas.size()) e += "&LF";
    a.TratarDe(Derivada(&Especie, formulas[i]));
  }
}

// A formula the scratch list prints alone in one column and again with a
// state written on in another ("H_2S" and "H_2S_(_a_q_)", two substances)
// is read where it stands alone: each item of the stored list keeps its
// compound.
TEST(ShownSubjects, AFormulaIsReadWhereItStandsAloneNotWithAState) {
  std::string e;
  AsuntosProblema guardado;
  ListaDeFormulas({"SrI_2", "KHS", "HI", "AgCl", "SiCl_4", "HF_(_a_q_)"}, e, guardado);
  const AsuntosProblema leidos =
      AsuntosDeLoMostrado({e, ""}, [&](int, std::string& be, std::string& bs, AsuntosProblema& ba) {
        ListaDeFormulas({"H_2S_(_a_q_)", "H_2S", "K_2Se", "CoI_2", "Ca(HS)_2", "H_2Se"}, be, ba);
        bs.clear();
      });
  EXPECT_EQ(Ordenados(leidos), Ordenados(guardado));
}

}  // namespace
