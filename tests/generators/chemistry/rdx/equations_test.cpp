// The two redox equation tables and the data tables of the oxidation-number
// exercises: every row balances in atoms and charge whatever its slots
// draw, its unbalanced form is the same equation without coefficients, and
// its key species stand in it with their coefficients and molar masses.
#include <cmath>
#include <map>
#include <set>
#include <string>

#include "core/texts/language_files.h"
#include "generators/chemistry/rdx/oxidation_numbers.h"
#include "generators/chemistry/rdx/redox_equations.h"
#include "platform/random_stream.h"
#include "platform/runtime.h"
#include "tests/generators/chemistry/rdx/rdx_test_support.h"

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
}

TEST_F(TablasRedox, EveryAcidRowBalancesAndCarriesConsistentKeySpecies) {
  const std::set<int> conClave = {0, 1, 2, 3, 4, 11, 12, 15, 19, 20, 21, 22};
  for (int fila = 0; fila < rdx::kFilasAcidas; ++fila) {
    int invertidas = 0;
    std::set<std::string> distintas;
    for (int semilla = 1; semilla <= 200; ++semilla) {
      SharedRandom().UseFixedSeed(static_cast<uint64_t>(semilla) * 31 + fila);
      EcuacionRedox r;
      rdx::EcuacionRedoxAcida(fila + 23 * (semilla % 3), r);
      SCOPED_TRACE(r.ecuacion);
      EXPECT_EQ(Desequilibrio(r.ecuacion), "");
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
      }
      invertidas += r.invertida;
      distintas.insert(r.ecuacion);
      if (HasFailure()) return;
    }
    EXPECT_GT(invertidas, 10) << fila;
    EXPECT_LT(invertidas, 70) << fila;
    EXPECT_GE(distintas.size(), 2u) << fila;  // at least both directions
  }
}

TEST_F(TablasRedox, EveryBasicRowBalancesWithHydroxide) {
  for (int fila = 0; fila < rdx::kFilasBasicas; ++fila) {
    for (int semilla = 1; semilla <= 200; ++semilla) {
      SharedRandom().UseFixedSeed(static_cast<uint64_t>(semilla) * 17 + fila);
      EcuacionRedox r;
      rdx::EcuacionRedoxBasica(fila + 12 * (semilla % 2), r);
      SCOPED_TRACE(r.ecuacion);
      EXPECT_EQ(Desequilibrio(r.ecuacion), "");
      EXPECT_NE(r.ecuacion.find("OH"), std::string::npos);
      EXPECT_EQ(r.sinAjustar, rdx::QuitarCoeficientes(r.ecuacion));
      if (HasFailure()) return;
    }
  }
}

// Rows with the slot values a worked example names, drawn until they come.
std::string Buscar(bool acida, int fila, const std::string& ecuacion, std::string* sinAjustar) {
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
      return r.ecuacion;
    }
  }
  return "";
}

TEST_F(TablasRedox, WorkedExamples) {
  struct Caso {
    bool acida;
    int fila;
    const char *ecuacion, *sinAjustar;
  };
  const Caso casos[] = {
      {true, 4, "2HNO_3 + S &ars H_2SO_4 + 2NO", "HNO_3 + S &ars H_2SO_4 + NO"},
      {true, 27, "H_2SO_4 + 2NO &ars 2HNO_3 + S", "H_2SO_4 + NO &ars HNO_3 + S"},
      {true, 7, "5Fe + 24HCl + 3KMnO_4 &ars 5FeCl_3 + 3MnCl_2 + 3KCl + 12H_2O",
       "Fe + HCl + KMnO_4 &ars FeCl_3 + MnCl_2 + KCl + H_2O"},
      {true, 9, "K_2Cr_2O_7 + 6HI + 4H_2S &ars K_2S + Cr_2S_3 + 3I_2 + 7H_2O",
       "K_2Cr_2O_7 + HI + H_2S &ars K_2S + Cr_2S_3 + I_2 + H_2O"},
      {true, 0, "10HNO_3 + I_2 &ars 10NO_2 + 2HIO_3 + 4H_2O",
       "HNO_3 + I_2 &ars NO_2 + HIO_3 + H_2O"},
      {false, 2, "8Al + 3NaNO_3 + 5NaOH + 2H_2O &ars 3NH_3 + 8NaAlO_2",
       "Al + NaNO_3 + NaOH + H_2O &ars NH_3 + NaAlO_2"},
      {false, 16, "3Br_2 + 2CrBr_3 + 16NaOH &ars 2Na_2CrO_4 + 12NaBr + 8H_2O",
       "Br_2 + CrBr_3 + NaOH &ars Na_2CrO_4 + NaBr + H_2O"},
      {false, 4, "3Br_2 + 2CrCl_3 + 16NaOH &ars 6NaBr + 2Na_2CrO_4 + 6NaCl + 8H_2O",
       "Br_2 + CrCl_3 + NaOH &ars NaBr + Na_2CrO_4 + NaCl + H_2O"},
      {false, 8, "2NaNO_2 + 3MnO_2 + 4NaOH &ars N_2 + 3Na_2MnO_4 + 2H_2O",
       "NaNO_2 + MnO_2 + NaOH &ars N_2 + Na_2MnO_4 + H_2O"},
  };
  for (const Caso& c : casos) {
    std::string sinAjustar;
    EXPECT_EQ(Buscar(c.acida, c.fila, c.ecuacion, &sinAjustar), c.ecuacion);
    EXPECT_EQ(sinAjustar, c.sinAjustar);
  }
}

TEST_F(TablasRedox, RowWithoutKeySpeciesLeavesTheCallersValues) {
  EcuacionRedox r;
  r.rd1 = {"keep", "kept/1", 7};
  rdx::EcuacionRedoxAcida(13, r);
  EXPECT_EQ(r.ox1.formula, "");
  EXPECT_EQ(r.rd1.nombreMasa, "kept/1");
  EXPECT_EQ(r.rd1.coef, 7);
}

// The oxidation numbers given for a formula add up, atom by atom, to its
// charge, and name every element of it; no formula is a compound that does
// not exist.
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
    EXPECT_NE(entrada.substr(0, barra), "BeO_2");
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
  // The parser reads cobalt(III) and nickel(III) oxide as CoO and NiO, so
  // those two are left to the eye.
  const std::pair<const char*, const char*> otros[] = {
      {"N_ZnO", "ZnO"},     {"N_Fe2O3", "Fe_2O_3"}, {"N_V2O5", "V_2O_5"},   {"N_Al2O3", "Al_2O_3"},
      {"N_CuO", "CuO"},     {"N_CdO", "CdO"},       {"N_MgO", "MgO"},       {"N_BaO", "BaO"},
      {"N_KClO", "KClO"},   {"N_Mn+2", "Mn^2^+"},   {"N_Cr+3", "Cr^3^+"},   {"N_F-", "F^-"},
      {"N_NO2-", "NO_2^-"}, {"N_ClO-", "ClO^-"},    {"N_ClO2-", "ClO_2^-"}, {"N_ClO3-", "ClO_3^-"}};
  for (const auto& [clave, formula] : otros) formulaDe[GetL_QUI(clave, 0)] = formula;
  // "chromium(III) ion": the parser reads the ion's name without the word.
  std::map<std::string, std::string> leibles;
  for (const auto& [nombre, formula] : formulaDe) {
    const bool ion = nombre.size() > 4 && nombre.compare(nombre.size() - 4, 4, " ion") == 0;
    leibles[ion ? nombre.substr(0, nombre.size() - 4) : nombre] = formula;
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
