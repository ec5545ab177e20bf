// A problem read from a file counts with what its texts show: the subjects
// of a scratch problem of its code, each made again from what the stored
// texts print in its place.
#include "core/collection/shown_subjects.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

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
      {"a name printed smaller",
       "&+Bb)&-B  ethene or ethylene&LF", "ethene or ethylene",
       "&+Bb)&-B  &FS=11:4&hyethyl&hy2,3&hydimethylhexa&hy1,3&hydien&hy5&hyyne&FS=12:&LF",
       "4&hyethyl&hy2,3&hydimethylhexa&hy1,3&hydien&hy5&hyyne"},
      {"a couple before a potential written with its sign or without",
       "Data: potentials  &epsilon\xB0(Cd^2^+/Cd_(&+I_s&-I_))=-0&.403 V,  &epsilon\xB0(Al^3^+/Al_(&+I_s&-I_))=-1&.662 V.&LF",
       "Cd^2^+/Cd_(&+I_s&-I_)",
       "Data: potentials  &epsilon\xB0(Cu^2^+/Cu_(&+I_s&-I_))=0&.342 V,  &epsilon\xB0(Fe^2^+/Fe_(&+I_s&-I_))=-0&.447 V.&LF",
       "Cu^2^+/Cu_(&+I_s&-I_)"},
      {"a term of an equation, not the plus after it",
       "The unbalanced equation is KMnO_4 + HCl &ars KCl + MnCl_2 + Cl_2 + H_2O.  In the reaction", "KMnO_4",
       "The unbalanced equation is HNO_3 + S &ars H_2SO_4 + NO.  In the reaction", "HNO_3"},
      {"a term of an equation, not the next one",
       "unbalanced equation K_2Cr_2O_7 + H_2SO_4 + H_2S &ars Cr_2(SO_4)_3 + K_2SO_4 + S + H_2O. Determine:",
       "K_2Cr_2O_7", "unbalanced equation HNO_3 + Co &ars Co(NO_3)_2 + NO + H_2O. Determine:", "HNO_3"},
      {"a term of an equation, not up to a formula that starts alike",
       "equation is HNO_3 + H_2S &ars NO + S + H_2O.  In the reaction", "HNO_3",
       "equation is HNO_3 + Ag &ars AgNO_3 + NO + H_2O.  In the reaction", "HNO_3"},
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
void ProblemaDeSal(const SalDelBorrador& sal, int celsius, bool preguntaKps, std::string& e, std::string& s,
              AsuntosProblema& a) {
  a.Vaciar();
  // Its wording, as a module's language texts note it.
  if (Recetario* r = Recetario::Abierto())
    r->AnotarRedaccion(preguntaKps ? "The solubility of %N% (%F%) at %T% is %S%. Calculate its solubility product."
                                   : "The solubility product of %N% (%F%) at %T% is %K%. Calculate its "
                                     "solubility in pure water.");
  e = std::string("The ") + (preguntaKps ? "solubility" : "solubility product") + " of " + sal.nombre +
      " (" + sal.formula + ") at " + std::to_string(celsius) + "& \xB0" "C is 1&.0&E-5. Calculate its " +
      (preguntaKps ? "solubility product" : "solubility in pure water") + ".&LF&+IAtomic masses &-I(g/mol): " +
      sal.masas + ".&LF";
  s = "&SP=10:1&.0&E-10.&LF";
  const ClaveEntidad x = Sustancia(sal.formula);
  a.TratarDe(x);
  a.Dar(Asunto(preguntaKps ? "s" : "Ksp", x, CondicionTemperaturaC(celsius)));
  a.Pedir(Asunto(preguntaKps ? "Ksp" : "s", x, CondicionTemperaturaC(celsius)));
  a.TratarDe(Derivada(&NombrarFormula, sal.formula));
  DeclararLeyendo(&DarMasasDeLinea, sal.masas, a);
  // Made of a text the problem does not print: what it stood for in the
  // scratch problem says nothing of the stored one.
  a.TratarDe(EntidadNombrada(std::string("drawn ") + sal.formula));
}

TEST(ShownSubjects, AStoredProblemCountsWithWhatItShowsNotWithAFreshDraw) {
  const SalDelBorrador plomo{"lead(II) bromide", "PbBr_2", "Pb = 207&.2,  Br = 79&.90"};
  const SalDelBorrador fluoruro{"calcium fluoride", "CaF_2", "Ca = 40&.08,  F = 19&.00"};
  const SalDelBorrador plata{"silver phosphate", "Ag_3PO_4", "Ag = 107&.87,  P = 30&.97,  O = 16&.00"};
  std::string e, s;
  AsuntosProblema guardado;
  ProblemaDeSal(plomo, 18, true, e, s, guardado);
  // The stored problem's own declarations, save the one no text shows.
  AsuntosProblema esperado = guardado;
  esperado.Tratados.pop_back();

  // Its scratch problems draw other salts, at another temperature.
  int borradores = 0;
  const AsuntosProblema leidos =
      AsuntosDeLoMostrado({e, s}, [&](int, std::string& be, std::string& bs, AsuntosProblema& ba) {
        ++borradores;
        ProblemaDeSal(borradores % 2 ? fluoruro : plata, 25, true, be, bs, ba);
      });
  EXPECT_EQ(borradores, 1);
  EXPECT_EQ(Ordenados(leidos), Ordenados(esperado));

  // The scratch problem of the stored code takes the other form; the next
  // variant is of the stored problem's.
  borradores = 0;
  const AsuntosProblema otraForma =
      AsuntosDeLoMostrado({e, s}, [&](int intento, std::string& be, std::string& bs, AsuntosProblema& ba) {
        ++borradores;
        ProblemaDeSal(plata, 25, intento != 0, be, bs, ba);
      });
  EXPECT_GT(borradores, 1);
  EXPECT_EQ(Ordenados(otraForma), Ordenados(esperado));
}

}  // namespace
