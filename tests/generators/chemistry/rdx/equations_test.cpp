// The two redox equation tables and the data tables of the oxidation-number
// exercises: every row balances in atoms and charge whatever its slots
// draw, its unbalanced form is the same equation without coefficients, and
// its key species stand in it with their coefficients and molar masses.
#include <cmath>
#include <map>
#include <set>
#include <string>

#include "core/problem_subjects.h"
#include "core/texts/language_files.h"
#include "generators/chemistry/rdx/oxidation_numbers.h"
#include "generators/chemistry/rdx/redox_equations.h"
#include "generators/common/common_helpers.h"
#include "generators/common/facts/facts.h"
#include "platform/random_stream.h"
#include "platform/runtime.h"
#include "tests/generators/chemistry/rdx/rdx_test_support.h"
#include "tests/generators/chemistry/rdx/redox_handbook.h"

namespace {

using namespace rdx_test;
using rdx::EcuacionRedox;

class TablasRedox : public cep_test::CepTest {};

// The coefficient of a species in an equation (0 when it is not there).
double CoeficienteEn(const std::string& ecuacion, const std::string& formula) {
  for (const Termino& t : LeerEcuacion(ecuacion)) {
    if (t.formula == formula) return std::abs(t.coef);
  }
  return 0;
}

void ComprobarClave(const EcuacionRedox& r, const rdx::EspecieClave& k, bool producto) {
  const std::string formula = k.formula.substr(0, k.formula.find('/'));
  EXPECT_EQ(CoeficienteEn(r.ecuacion, formula), k.coef) << formula << " in " << r.ecuacion;
  // Reactants stand left of the arrow in the forward direction.
  const auto terminos = LeerEcuacion(r.ecuacion);
  for (const Termino& t : terminos) {
    if (t.formula == formula) {
      EXPECT_EQ(t.coef > 0, producto != r.invertida) << r.ecuacion;
    }
  }
  const size_t barra = k.nombreMasa.find('/');
  ASSERT_NE(barra, std::string::npos) << k.nombreMasa;
  EXPECT_GT(barra, 0u) << "no name for " << formula;
  const double masa = rt::Val(k.nombreMasa.substr(barra + 1));
  EXPECT_NEAR(masa, MasaMolar(formula), 0.01 * masa) << formula;
  // The species of it a redox pair is written with is part of it.
  const Especie par = LeerEspecie(k.par), entera = LeerEspecie(formula);
  ASSERT_TRUE(par.leida) << k.par;
  for (const auto& [el, n] : par.atomos) {
    EXPECT_TRUE(entera.atomos.count(el) && entera.atomos.at(el) >= n) << k.par << " of " << formula;
  }
}

// A couple of key species, oxidised form first: one element stands
// higher in it than in the reduced form.
void ComprobarPar(const rdx::EspecieClave& oxidada, const rdx::EspecieClave& reducida) {
  const auto a = NumerosOxidacion(oxidada.par), b = NumerosOxidacion(reducida.par);
  ASSERT_TRUE(a && b) << oxidada.par << " / " << reducida.par;
  int baja = 0;
  for (const auto& [el, n] : *a) baja += b->count(el) && b->at(el) < n ? 1 : 0;
  // Ozone's oxygen keeps its number in the dioxygen it gives (O3 / O2).
  if (oxidada.par != "O_3") {
    EXPECT_EQ(baja, 1) << oxidada.par << " / " << reducida.par;
  }
}

// Every reaction of the tables happens as written: it balances with the
// lowest whole coefficients, its species exist in water (shared facts),
// and the standard potentials of the handbooks make it go; or it is a
// classic preparation with a concentrated acid, and its conditions say so.
void ComprobarReaccion(const std::string& ecuacion, bool basica, const std::string& condiciones) {
  EXPECT_EQ(Desequilibrio(ecuacion), "");
  EXPECT_EQ(NoMinima(ecuacion), "");
  EXPECT_EQ(NoExiste(ecuacion), "");
  EXPECT_EQ(ProductosImposibles(ecuacion, basica), "");
  EXPECT_EQ(SeQuedaCorta(ecuacion, basica), "");
  EXPECT_EQ(CationesMezclados(ecuacion), "");
  const std::string acido = AcidoConcentrado(ecuacion);
  // Nitric acid goes to nitrogen dioxide by the potentials as well; only
  // its product needs the acid concentrated.
  if (acido.empty() || acido == "HNO_3") {
    EXPECT_EQ(NoOcurre(ecuacion, basica), "");
  }
  if (acido.empty()) {
    EXPECT_EQ(condiciones, "");
  } else {
    const std::string nombre = acido == "HCl"     ? "hydrochloric acid"
                               : acido == "HNO_3" ? "nitric acid"
                                                  : "sulfuric acid";
    EXPECT_EQ(condiciones, "with concentrated " + nombre);
  }
}

TEST_F(TablasRedox, EveryAcidRowIsARealReactionWithConsistentKeySpecies) {
  const std::set<int> conClave = {0, 1, 2, 3, 4, 11, 12, 15, 19, 20, 21, 22};
  for (int fila = 0; fila < rdx::kFilasAcidas; ++fila) {
    for (int semilla = 1; semilla <= 200; ++semilla) {
      SharedRandom().UseFixedSeed(static_cast<uint64_t>(semilla) * 31 + fila);
      EcuacionRedox r;
      rdx::EcuacionRedoxAcida(fila + 23 * (semilla % 3), r);
      SCOPED_TRACE(r.ecuacion);
      ComprobarReaccion(r.ecuacion, false, r.condiciones);
      EXPECT_FALSE(r.invertida);
      EXPECT_EQ(r.sinAjustar, rdx::QuitarCoeficientes(r.ecuacion));
      for (const Termino& t : LeerEcuacion(r.sinAjustar)) {
        EXPECT_EQ(std::abs(t.coef), 1);
      }
      EXPECT_EQ(LeerEcuacion(r.sinAjustar).size(), LeerEcuacion(r.ecuacion).size());
      EXPECT_EQ(r.ox1.formula.empty(), !conClave.count(fila));
      if (!r.ox1.formula.empty()) {
        ComprobarClave(r, r.ox1, false);
        ComprobarClave(r, r.rd1, true);
        ComprobarClave(r, r.ox2, true);
        ComprobarClave(r, r.rd2, false);
        ComprobarPar(r.ox1, r.rd1);
        ComprobarPar(r.ox2, r.rd2);
        // Every reactant is a key species, water, or the acid the row
        // names for the sentence that states the reaction.
        for (const Termino& t : LeerEcuacion(r.ecuacion)) {
          if (t.coef > 0 || t.formula == "H_2O") continue;
          const bool clave = t.formula == r.ox1.formula.substr(0, r.ox1.formula.find('/')) ||
                             t.formula == r.rd2.formula.substr(0, r.rd2.formula.find('/'));
          EXPECT_TRUE(clave || (t.formula == "H_2SO_4" && r.medio == "N_H2SO4"))
              << t.formula << " is not named";
        }
      }
      if (HasFailure()) return;
    }
  }
}

TEST_F(TablasRedox, EveryBasicRowIsARealReactionWithHydroxide) {
  for (int fila = 0; fila < rdx::kFilasBasicas; ++fila) {
    for (int semilla = 1; semilla <= 200; ++semilla) {
      SharedRandom().UseFixedSeed(static_cast<uint64_t>(semilla) * 17 + fila);
      EcuacionRedox r;
      rdx::EcuacionRedoxBasica(fila + 12 * (semilla % 2), r);
      SCOPED_TRACE(r.ecuacion);
      ComprobarReaccion(r.ecuacion, true, r.condiciones);
      EXPECT_NE(r.ecuacion.find("OH"), std::string::npos);
      EXPECT_EQ(r.sinAjustar, rdx::QuitarCoeficientes(r.ecuacion));
      if (HasFailure()) return;
    }
  }
}

// A walk through a row's slot values gives each reaction the row's draws
// give, once, each of them real and balanced: a list on a full sheet
// takes the ones the draws seldom reach from it.
TEST_F(TablasRedox, TheWalkOfARowGivesEachReactionItsDrawsGiveOnce) {
  for (const bool acida : {true, false}) {
    const int filas = acida ? rdx::kFilasAcidas : rdx::kFilasBasicas;
    for (int fila = 0; fila < filas; ++fila) {
      SCOPED_TRACE(std::string(acida ? "acid" : "basic") + " row " + std::to_string(fila));
      std::set<std::string> recorridas;
      const int n = rdx::ReaccionesDeFila(acida, fila);
      for (int k = 0; k < n; ++k) {
        EcuacionRedox r;
        rdx::ReaccionDeFila(acida, fila + filas * k, k, r);  // any index of the row
        SCOPED_TRACE(r.ecuacion);
        ComprobarReaccion(r.ecuacion, !acida, r.condiciones);
        EXPECT_EQ(r.sinAjustar, rdx::QuitarCoeficientes(r.ecuacion));
        if (!r.ox1.formula.empty()) {
          ComprobarClave(r, r.ox1, false);
          ComprobarClave(r, r.rd1, true);
          ComprobarClave(r, r.ox2, true);
          ComprobarClave(r, r.rd2, false);
        }
        EXPECT_TRUE(recorridas.insert(rdx::ConCondiciones(r.ecuacion, r)).second) << "twice";
      }
      for (int semilla = 1; semilla <= 600; ++semilla) {
        SharedRandom().UseFixedSeed(static_cast<uint64_t>(semilla) * 7 + fila);
        EcuacionRedox r;
        if (acida) {
          rdx::EcuacionRedoxAcida(fila, r);
        } else {
          rdx::EcuacionRedoxBasica(fila, r);
        }
        EXPECT_TRUE(recorridas.count(rdx::ConCondiciones(r.ecuacion, r))) << r.ecuacion;
      }
    }
  }
}

// The reactions and compounds the checks of the sheets found, none of
// which any draw of the tables gives any more: substances that do not
// exist or that water decomposes, and reactions that do not happen (the
// reverse of a spontaneous one, an oxidant too weak for its reductant).
TEST_F(TablasRedox, NoneOfTheReactionsFoundOnTheSheetsCanBeDrawn) {
  const char* const vetados[] = {
      "Cr_2S_3",
      "Ni_2(SO_4)_3",
      "FeI_3",
      "Fe_2S_3",
      "Co_2S_3",
      "Ni_2S_3",
      "Ni_2O_3",
      "KIO_2",
      "NaIO_2",
      "H_3SbO_4",
      "O_2 + ZnCl_2 + H_2O &ars O_3 + Zn + 2HCl",
      "Cl_2 + 7ZnCl_2 + 8H_2O &ars 2HClO_4 + 7Zn + 14HCl",
      "10NO_2 + 2HIO_3 + 4H_2O &ars 10HNO_3 + I_2",
      "10NO_2 + 2HClO_3 + 4H_2O &ars 10HNO_3 + Cl_2",
      "10NO_2 + 2HBrO_3 + 4H_2O &ars 10HNO_3 + Br_2",
      "&ars K_2Cr_2O_7 + 6H",
      "2HClO_4 + 7Zn + 14HCl",
      "3H_2SO_4 + 2Al + 6HCl",
      "4HNO_3 + Pb &ars PbO_2 + 4NO_2",
      "10HNO_3 + Cl_2",
      "10HNO_3 + Br_2",
      "8KCl + 5H_2SO_4",
      "2KCl + 2H_2SO_4",
      "2KCl + H_2O_2",
      "2NaCl + H_2O_2",
      "O_3 + Zn",
      "P_2O_5",
      "As_2O_5",
      "Sb_2O_5",
      "ClO_4",
      "BrO_4",
      "IO_4",
      "2NO + KClO_3",
      "2NO + NaClO_3",
      "2NO + KBrO_3",
      "2NO + NaBrO_3",
      "2NO + KIO_3",
      "2NO + NaIO_3",
      "3Fe(NO_3)_2",
      "8Cu + 2HNO_3",
      "8Hg + 2HNO_3",
      "4Cu + HNO_3",
      "4Hg + HNO_3",
      "10NO + 6",
      // A bromide or iodide left beside an oxidant that oxidises it.
      "3Cl_2 + 2CrI_3",
      "3Cl_2 + 2CrBr_3",
      "3Br_2 + 2CrI_3",
      "4FeI_2 + 8",
      "4CoI_2 + 8",
      "4MnI_2 + 8",
      "4FeBr_2 + 8",
      "24HBr + 3",
      "24HI + 3",
      // Chlorite takes manganese(II) on to MnO2.
      "Mn_2O_3",
  };
  std::set<std::string> vistas;
  for (int semilla = 1; semilla <= 600; ++semilla) {
    SharedRandom().UseFixedSeed(static_cast<uint64_t>(semilla));
    EcuacionRedox r;
    for (int fila = 0; fila < rdx::kFilasAcidas; ++fila) {
      rdx::EcuacionRedoxAcida(fila, r);
      vistas.insert(r.ecuacion);
    }
    for (int fila = 0; fila < rdx::kFilasBasicas; ++fila) {
      rdx::EcuacionRedoxBasica(fila, r);
      vistas.insert(r.ecuacion);
    }
  }
  for (const std::string& e : vistas) {
    for (const char* v : vetados) EXPECT_EQ(e.find(v), std::string::npos) << e;
  }
}

// Rows with the slot values a worked example names, drawn until they come.
std::string Buscar(bool acida, int fila, const std::string& ecuacion, std::string* sinAjustar,
                   std::string* condiciones) {
  for (int semilla = 1; semilla <= 3000; ++semilla) {
    SharedRandom().UseFixedSeed(static_cast<uint64_t>(semilla));
    EcuacionRedox r;
    if (acida) {
      rdx::EcuacionRedoxAcida(fila, r);
    } else {
      rdx::EcuacionRedoxBasica(fila, r);
    }
    if (r.ecuacion == ecuacion) {
      *sinAjustar = r.sinAjustar;
      *condiciones = r.condiciones;
      return r.ecuacion;
    }
  }
  return "";
}

TEST_F(TablasRedox, WorkedExamples) {
  struct Caso {
    bool acida;
    int fila;
    const char *ecuacion, *sinAjustar, *condiciones = "";
  };
  const Caso casos[] = {
      {true, 4, "2HNO_3 + S &ars H_2SO_4 + 2NO", "HNO_3 + S &ars H_2SO_4 + NO"},
      {true, 7, "5Fe + 24HCl + 3KMnO_4 &ars 5FeCl_3 + 3MnCl_2 + 3KCl + 12H_2O",
       "Fe + HCl + KMnO_4 &ars FeCl_3 + MnCl_2 + KCl + H_2O"},
      // Hydrochloric acid in place of hydrogen sulfide (no Cr2S3 in water).
      {true, 9, "K_2Cr_2O_7 + 6HI + 8HCl &ars 2KCl + 2CrCl_3 + 3I_2 + 7H_2O",
       "K_2Cr_2O_7 + HI + HCl &ars KCl + CrCl_3 + I_2 + H_2O"},
      // Phosphorus in place of the halogens nitric acid does not oxidise;
      // nitrogen dioxide comes from the concentrated acid.
      {true, 0, "5HNO_3 + P &ars 5NO_2 + H_3PO_4 + H_2O", "HNO_3 + P &ars NO_2 + H_3PO_4 + H_2O",
       "with concentrated nitric acid"},
      {true, 15, "4HNO_3 + C &ars CO_2 + 4NO_2 + 2H_2O", "HNO_3 + C &ars CO_2 + NO_2 + H_2O",
       "with concentrated nitric acid"},
      // Calcium takes dilute nitric acid down to dinitrogen oxide; copper
      // gives nitrogen monoxide.
      {true, 1, "10HNO_3 + 4Ca &ars 4Ca(NO_3)_2 + N_2O + 5H_2O",
       "HNO_3 + Ca &ars Ca(NO_3)_2 + N_2O + H_2O"},
      {true, 1, "8HNO_3 + 3Cu &ars 3Cu(NO_3)_2 + 2NO + 4H_2O",
       "HNO_3 + Cu &ars Cu(NO_3)_2 + NO + H_2O"},
      // Permanganate takes chromium on to dichromate.
      {true, 7, "10Cr + 13H_2SO_4 + 12KMnO_4 &ars 5K_2Cr_2O_7 + 12MnSO_4 + K_2SO_4 + 13H_2O",
       "Cr + H_2SO_4 + KMnO_4 &ars K_2Cr_2O_7 + MnSO_4 + K_2SO_4 + H_2O"},
      // The classic preparations with a concentrated acid, back where the
      // 1 mol/L potentials had dropped them.
      {true, 2, "MnO_2 + 4HCl &ars Cl_2 + MnCl_2 + 2H_2O", "MnO_2 + HCl &ars Cl_2 + MnCl_2 + H_2O",
       "with concentrated hydrochloric acid"},
      {true, 9, "K_2Cr_2O_7 + 14HCl &ars 2KCl + 2CrCl_3 + 3Cl_2 + 7H_2O",
       "K_2Cr_2O_7 + HCl &ars KCl + CrCl_3 + Cl_2 + H_2O", "with concentrated hydrochloric acid"},
      {true, 17, "2KBr + 2H_2SO_4 &ars K_2SO_4 + Br_2 + SO_2 + 2H_2O",
       "KBr + H_2SO_4 &ars K_2SO_4 + Br_2 + SO_2 + H_2O", "with concentrated sulfuric acid"},
      {true, 16, "8KI + 5H_2SO_4 &ars 4I_2 + H_2S + 4K_2SO_4 + 4H_2O",
       "KI + H_2SO_4 &ars I_2 + H_2S + K_2SO_4 + H_2O", "with concentrated sulfuric acid"},
      {true, 16, "2KCl + MnO_2 + 2H_2SO_4 &ars Cl_2 + MnSO_4 + K_2SO_4 + 2H_2O",
       "KCl + MnO_2 + H_2SO_4 &ars Cl_2 + MnSO_4 + K_2SO_4 + H_2O",
       "with concentrated sulfuric acid"},
      // Hydrogen peroxide oxidises bromide (not chloride).
      {true, 16, "2KBr + H_2O_2 + H_2SO_4 &ars Br_2 + K_2SO_4 + 2H_2O",
       "KBr + H_2O_2 + H_2SO_4 &ars Br_2 + K_2SO_4 + H_2O"},
      // Arsenic acid, not the anhydride As2O5, in water.
      {true, 5, "2MnO_2 + As_2O_3 + 4HCl + H_2O &ars 2MnCl_2 + 2H_3AsO_4",
       "MnO_2 + As_2O_3 + HCl + H_2O &ars MnCl_2 + H_3AsO_4"},
      // Ozone sets iodine free; it does not "oxidise" zinc in acid.
      {true, 22, "O_3 + 2KI + H_2SO_4 &ars O_2 + I_2 + K_2SO_4 + H_2O",
       "O_3 + KI + H_2SO_4 &ars O_2 + I_2 + K_2SO_4 + H_2O"},
      {true, 20, "2HNO_3 + 3Cu + 3H_2SO_4 &ars 2NO + 3CuSO_4 + 4H_2O",
       "HNO_3 + Cu + H_2SO_4 &ars NO + CuSO_4 + H_2O"},
      // Nitric acid in excess gives iron(III), not iron(II).
      {true, 1, "4HNO_3 + Fe &ars Fe(NO_3)_3 + NO + 2H_2O",
       "HNO_3 + Fe &ars Fe(NO_3)_3 + NO + H_2O"},
      // Only the active metals take nitrate down to ammonium.
      {true, 8, "8Al + 3HNO_3 + 27HCl &ars 8AlCl_3 + 3NH_4Cl + 9H_2O",
       "Al + HNO_3 + HCl &ars AlCl_3 + NH_4Cl + H_2O"},
      {true, 8, "8Mg + 2HNO_3 + 9H_2SO_4 &ars 8MgSO_4 + (NH_4)_2SO_4 + 6H_2O",
       "Mg + HNO_3 + H_2SO_4 &ars MgSO_4 + (NH_4)_2SO_4 + H_2O"},
      // Sulfuric acid, not hydrobromic or hydriodic acid, beside
      // permanganate.
      {true, 7, "10Fe + 24H_2SO_4 + 6KMnO_4 &ars 5Fe_2(SO_4)_3 + 6MnSO_4 + 3K_2SO_4 + 24H_2O",
       "Fe + H_2SO_4 + KMnO_4 &ars Fe_2(SO_4)_3 + MnSO_4 + K_2SO_4 + H_2O"},
      // Chlorite takes manganese(II) to MnO2, oxidises an iodide to iodate
      // too, and stands beside the sulfate where the bromide stood.
      {false, 9, "2MnCl_2 + 4KOH + KClO_2 &ars 2MnO_2 + 5KCl + 2H_2O",
       "MnCl_2 + KOH + KClO_2 &ars MnO_2 + KCl + H_2O"},
      {false, 9, "4FeI_2 + 13KClO_2 + 8KOH &ars 2Fe_2O_3 + 8KIO_3 + 13KCl + 4H_2O",
       "FeI_2 + KClO_2 + KOH &ars Fe_2O_3 + KIO_3 + KCl + H_2O"},
      {false, 9, "4FeSO_4 + 8KOH + KClO_2 &ars 2Fe_2O_3 + 4K_2SO_4 + KCl + 4H_2O",
       "FeSO_4 + KOH + KClO_2 &ars Fe_2O_3 + K_2SO_4 + KCl + H_2O"},
      // Chlorine with the chromium(III) chloride, not an iodide or bromide
      // it would oxidise.
      {false, 4, "3Cl_2 + 2CrCl_3 + 16NaOH &ars 2Na_2CrO_4 + 12NaCl + 8H_2O",
       "Cl_2 + CrCl_3 + NaOH &ars Na_2CrO_4 + NaCl + H_2O"},
      {false, 2, "8Al + 3NaNO_3 + 5NaOH + 2H_2O &ars 3NH_3 + 8NaAlO_2",
       "Al + NaNO_3 + NaOH + H_2O &ars NH_3 + NaAlO_2"},
      {false, 16, "3Br_2 + 2CrBr_3 + 16NaOH &ars 2Na_2CrO_4 + 12NaBr + 8H_2O",
       "Br_2 + CrBr_3 + NaOH &ars Na_2CrO_4 + NaBr + H_2O"},
      {false, 4, "3Br_2 + 2CrCl_3 + 16NaOH &ars 6NaBr + 2Na_2CrO_4 + 6NaCl + 8H_2O",
       "Br_2 + CrCl_3 + NaOH &ars NaBr + Na_2CrO_4 + NaCl + H_2O"},
      // Hypochlorite (not a halate) takes nitrogen monoxide to nitrate in
      // base, and sulfur to sulfate (not a perhalate).
      {false, 6, "2NO + 3KClO + 2KOH &ars 2KNO_3 + 3KCl + H_2O",
       "NO + KClO + KOH &ars KNO_3 + KCl + H_2O"},
      {false, 7, "S + 3NaClO + 2NaOH &ars Na_2SO_4 + 3NaCl + H_2O",
       "S + NaClO + NaOH &ars Na_2SO_4 + NaCl + H_2O"},
      // Chlorate in place of the nitrite that cannot oxidise MnO2.
      {false, 8, "3MnO_2 + 6NaOH + NaClO_3 &ars 3Na_2MnO_4 + NaCl + 3H_2O",
       "MnO_2 + NaOH + NaClO_3 &ars Na_2MnO_4 + NaCl + H_2O"},
  };
  for (const Caso& c : casos) {
    std::string sinAjustar, condiciones;
    EXPECT_EQ(Buscar(c.acida, c.fila, c.ecuacion, &sinAjustar, &condiciones), c.ecuacion);
    EXPECT_EQ(sinAjustar, c.sinAjustar);
    EXPECT_EQ(condiciones, c.condiciones) << c.ecuacion;
  }
}

// A reaction is known by the equation a problem prints, balanced or not,
// its conditions after it or not: the unbalanced equation balances to the
// handbook's (Vogel, Textbook of Macro and Semimicro Qualitative
// Inorganic Analysis; Greenwood and Earnshaw), so a problem read from a
// file works its reaction out of what it shows. Where the elements and
// charge alone leave the coefficients open (hydrogen sulfide and sulfuric
// acid both give sulfur compounds; ozone gives dioxygen and could give
// water), the reaction the tables print so settles them, as the handbook
// balances it.
TEST_F(TablasRedox, AReactionIsReadOffTheEquationAProblemPrints) {
  struct Caso {
    const char *ajustada, *impresa;
    bool leida;
  };
  const Caso casos[] = {
      {"8HNO_3 + 3Cu &ars 3Cu(NO_3)_2 + 2NO + 4H_2O", "HNO_3 + Cu &ars Cu(NO_3)_2 + NO + H_2O", true},
      {"2KMnO_4 + 16HCl &ars 2KCl + 2MnCl_2 + 5Cl_2 + 8H_2O",
       "KMnO_4 + HCl &ars KCl + MnCl_2 + Cl_2 + H_2O  (with concentrated hydrochloric acid)", true},
      {"4HNO_3 + C &ars CO_2 + 4NO_2 + 2H_2O",
       "HNO_3 + C &ars CO_2 + NO_2 + H_2O  (with concentrated nitric acid)", true},
      {"4HNO_3 + C &ars CO_2 + 4NO_2 + 2H_2O",
       "4HNO_3 + C &ars CO_2 + 4NO_2 + 2H_2O  (with concentrated nitric acid)", true},
      {"2KMnO_4 + 10FeSO_4 + 8H_2SO_4 &ars 2MnSO_4 + 5Fe_2(SO_4)_3 + K_2SO_4 + 8H_2O",
       "KMnO_4 + FeSO_4 + H_2SO_4 &ars MnSO_4 + Fe_2(SO_4)_3 + K_2SO_4 + H_2O", true},
      {"K_2Cr_2O_7 + 4H_2SO_4 + 3H_2S &ars Cr_2(SO_4)_3 + K_2SO_4 + 3S + 7H_2O",
       "K_2Cr_2O_7 + H_2SO_4 + H_2S &ars Cr_2(SO_4)_3 + K_2SO_4 + S + H_2O", true},
      {"O_3 + 2KI + H_2SO_4 &ars O_2 + I_2 + K_2SO_4 + H_2O",
       "O_3 + KI + H_2SO_4 &ars O_2 + I_2 + K_2SO_4 + H_2O", true},
      // Balanced otherwise than the handbook's: another reaction.
      {"2HNO_3 + S &ars H_2SO_4 + 2NO", "HNO_3 + S &ars H_2SO_4 + NO_2", false},
  };
  for (const Caso& c : casos) {
    const ClaveEntidad ionica = comun::ReaccionIonica(c.ajustada);
    const Recetario recetas;
    EXPECT_EQ(rdx::ReaccionMostrada(c.ajustada, c.impresa), ionica) << c.impresa;
    const Receta* r = recetas.DeClave(ionica);
    ASSERT_NE(r, nullptr) << c.impresa;
    ASSERT_EQ(r->textos.size(), 1u) << c.impresa;
    EXPECT_EQ(r->textos[0] == c.impresa, c.leida) << c.impresa;
    const DerivacionTexto f = r->f;
    if (c.leida) {
      EXPECT_EQ(f(c.impresa), ionica) << c.impresa;
    }
  }
  // A problem that prints no balanced equation has its reaction read off
  // the one it prints all the same, even where that leaves it open: a
  // stored problem of another row shows a reaction its equation settles.
  const Recetario recetas;
  const ClaveEntidad plata = comun::ReaccionIonica("4HNO_3 + 3Ag &ars 3AgNO_3 + NO + 2H_2O");
  const ClaveEntidad ajustada =
      comun::ReaccionIonica("K_2Cr_2O_7 + 4H_2SO_4 + 3H_2S &ars Cr_2(SO_4)_3 + K_2SO_4 + 3S + 7H_2O");
  const ClaveEntidad abierta = rdx::ReaccionMostrada(
      "K_2Cr_2O_7 + 4H_2SO_4 + 3H_2S &ars Cr_2(SO_4)_3 + K_2SO_4 + 3S + 7H_2O",
      "K_2Cr_2O_7 + H_2SO_4 + H_2S &ars Cr_2(SO_4)_3 + K_2SO_4 + S + H_2O", false);
  EXPECT_EQ(abierta, ajustada);
  const Receta* r = recetas.DeClave(abierta);
  ASSERT_NE(r, nullptr);
  ASSERT_EQ(r->textos.size(), 1u);
  EXPECT_EQ(r->textos[0], "K_2Cr_2O_7 + H_2SO_4 + H_2S &ars Cr_2(SO_4)_3 + K_2SO_4 + S + H_2O");
  ASSERT_NE(r->f, nullptr);
  EXPECT_EQ(r->f("HNO_3 + Ag &ars AgNO_3 + NO + H_2O"), plata);
}

TEST_F(TablasRedox, RowWithoutKeySpeciesLeavesTheCallersValues) {
  EcuacionRedox r;
  r.rd1 = {"keep", "kept/1", 7, ""};
  rdx::EcuacionRedoxAcida(13, r);
  EXPECT_EQ(r.ox1.formula, "");
  EXPECT_EQ(r.rd1.nombreMasa, "kept/1");
  EXPECT_EQ(r.rd1.coef, 7);
}

// The oxidation numbers given for a formula add up, atom by atom, to its
// charge, name every element of it and are those the usual rules give;
// every formula is a substance or an
// ion that exists (Au2O, Ni2O3, Br2O7, HIO2, the antimony acids, PO3 3-,
// Ni3+, Sn4+, Pb4+ and Pt4+ stood in the table).
TEST_F(TablasRedox, OxidationNumbersAddUpToTheCharge) {
  const auto& tabla = rdx::TablaNumerosOxidacion();
  ASSERT_EQ(tabla.size(), 225u);
  for (const std::string& entrada : tabla) {
    SCOPED_TRACE(entrada);
    const size_t barra = entrada.find('/');
    const Especie e = LeerEspecie(entrada.substr(0, barra));
    ASSERT_TRUE(e.leida);
    double suma = 0;
    std::set<std::string> nombrados;
    for (const std::string& parte : rt::Split(entrada.substr(barra + 1), ",")) {
      const std::string p = rt::Trim(parte);
      const size_t blanco = p.find(' ');
      const std::string el = p.substr(0, blanco);
      ASSERT_TRUE(e.atomos.count(el)) << el;
      suma += e.atomos.at(el) * std::stod(p.substr(blanco + 1));
      nombrados.insert(el);
    }
    EXPECT_EQ(nombrados.size(), e.atomos.size());
    EXPECT_EQ(suma, e.carga);
    // The numbers the usual rules give, where they settle them.
    if (const auto reglas = NumerosOxidacion(entrada.substr(0, barra))) {
      for (const std::string& parte : rt::Split(entrada.substr(barra + 1), ",")) {
        const std::string p = rt::Trim(parte);
        EXPECT_EQ(reglas->at(p.substr(0, p.find(' '))), std::stod(p.substr(p.find(' ') + 1)));
      }
    }
    // A substance or an ion that exists, at least in solution.
    const comun::quimica::Veredicto v = comun::quimica::ConsultarFormula(entrada.substr(0, barra));
    EXPECT_TRUE(v.existencia == comun::quimica::Existencia::Existe ||
                v.existencia == comun::quimica::Existencia::EnDisolucion)
        << comun::quimica::TextoExistencia(v.existencia) << ": " << v.motivo;
  }
}

TEST_F(TablasRedox, RedoxPairsBalanceWithTheirElectrons) {
  for (const std::string& par : rdx::ParesRedox()) {
    const std::string semi =
        rt::Trim(par.substr(par.find(':') + 1, par.find(';') - par.find(':') - 1));
    const std::string ecuacion = rt::Replace(semi, " = ", " &ars ");
    EXPECT_EQ(Desequilibrio(ecuacion), "") << par;
    const bool basica = par.substr(par.size() - 1) == "B";
    EXPECT_EQ(ecuacion.find("OH") != std::string::npos, basica) << par;
    EXPECT_EQ(ecuacion.find("H^+") != std::string::npos,
              !basica && par.find("H^+") != std::string::npos);
    // The oxidised form takes the electrons: it stands on the left.
    const std::string oxidada = rt::Trim(par.substr(0, par.find(" / ")));
    const std::string izquierda = semi.substr(0, semi.find(" = "));
    EXPECT_NE(izquierda.find(oxidada), std::string::npos) << par;
  }
}

}  // namespace

namespace {

// The names the tables give their species, read by an independent
// name-to-structure parser, are the compounds whose formulas stand beside
// them.
TEST_F(TablasRedox, NamesReadAsTheirFormulas) {
  if (ParserNombres().empty()) GTEST_SKIP() << "no name parser installed";
  std::map<std::string, std::string> formulaDe;  // name -> formula
  for (int semilla = 1; semilla <= 400; ++semilla) {
    SharedRandom().UseFixedSeed(static_cast<uint64_t>(semilla));
    EcuacionRedox r;
    rdx::EcuacionRedoxAcida(semilla, r);
    if (r.ox1.formula.empty()) continue;
    for (const rdx::EspecieClave* k : {&r.ox1, &r.rd1, &r.ox2, &r.rd2}) {
      formulaDe[k->nombreMasa.substr(0, k->nombreMasa.find('/'))] =
          k->formula.substr(0, k->formula.find('/'));
    }
  }
  // The parser does not read "hydrogen ion", which is left to the eye.
  const std::pair<const char*, const char*> otros[] = {
      {"N_ZnC2O4", "ZnC_2O_4"},     {"N_CaC2O4", "CaC_2O_4"},
      {"N_CoC2O4", "CoC_2O_4"},     {"N_NiC2O4", "NiC_2O_4"},
      {"N_SrC2O4", "SrC_2O_4"},     {"N_Ag2C2O4", "Ag_2C_2O_4"},
      {"N_CuC2O4", "CuC_2O_4"},     {"N_CdC2O4", "CdC_2O_4"},
      {"N_MgC2O4", "MgC_2O_4"},     {"N_BaC2O4", "BaC_2O_4"},
      {"N_HgC2O4", "HgC_2O_4"},     {"N_PbC2O4", "PbC_2O_4"},
      {"N_Ca(ClO)2", "Ca(ClO)_2"},  {"N_Mn+2", "Mn^2^+"},
      {"N_Cr+3", "Cr^3^+"},         {"N_F-", "F^-"},
      {"N_NO2-", "NO_2^-"},         {"N_OH-", "OH^-"},
      {"N_C2O4-2", "C_2O_4^2^-"},   {"N_N2H4", "N_2H_4"},
      {"N_Na2S2O8", "Na_2S_2O_8"},  {"N_SO4-2", "SO_4^2^-"},
      {"N_Ce(SO4)2", "Ce(SO_4)_2"}, {"N_Ce+3", "Ce^3^+"},
      {"N_KBrO3", "KBrO_3"}};
  for (const auto& [clave, formula] : otros) formulaDe[GetL_QUI(clave, 0)] = formula;
  // The parser reads dinitrogen oxide by its common name only.
  const std::map<std::string, std::string> comunes = {{"dinitrogen oxide", "nitrous oxide"}};
  std::map<std::string, std::string> leibles;
  for (const auto& [nombre, formula] : formulaDe) {
    // "chromium(III) ion", "carbon (graphite)": the parser reads the name
    // without the word in the end.
    const size_t fin = nombre.rfind(' ');
    const bool cola = fin != std::string::npos &&
                      (nombre.substr(fin) == " ion" || nombre.substr(fin) == " (graphite)");
    const std::string leible = cola ? nombre.substr(0, fin) : nombre;
    leibles[comunes.count(leible) ? comunes.at(leible) : leible] = formula;
  }
  formulaDe = leibles;
  std::vector<std::string> nombres;
  for (const auto& [nombre, formula] : formulaDe) nombres.push_back(nombre);
  const auto leidos = LeerNombres(nombres);
  for (const auto& [nombre, formula] : formulaDe) {
    const auto it = leidos.find(nombre);
    const bool leido = it != leidos.end() && it->second.has_value();
    EXPECT_TRUE(leido) << "parser cannot read " << nombre;
    if (!leido) continue;
    const Especie f = LeerEspecie(formula);
    EXPECT_TRUE(Proporcionales(f, *it->second)) << nombre << " is not " << formula;
  }
}

}  // namespace
