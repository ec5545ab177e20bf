// ANEU_QUIM_DIS on the shared dispatcher: its catalogue, its registration,
// the seeded worked examples, the item counts of its lists and the density
// fits of its solution problems.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/generator_params.h"
#include "core/modules/module_dispatch.h"
#include "core/modules/module_registry.h"
#include "core/problem_subjects.h"
#include "core/texts/common_texts.h"
#include "core/texts/language_files.h"
#include "generators/chemistry/dis/dis_module.h"
#include "generators/chemistry/dis/formula_compounds.h"
#include "generators/chemistry/dis/solution_densities.h"
#include "generators/registry.h"
#include "platform/random_stream.h"
#include "platform/runtime.h"
#include "tests/generators/chemistry/dis/dis_test_support.h"
#include "tests/generators/chemistry/dis/handbook_data.h"
#include "tests/generators/common/common_test_support.h"
#include "tests/generators/support/generator_test_support.h"
#include "tests/support/test_support.h"

namespace {

using generator_test::EjecutarQcdev;
using generator_test::RegistroDeTema;
using generator_test::Relleno;

using namespace dis_test;

class ModuloDis : public DisTest {};

TEST_F(ModuloDis, CatalogueHasThreeTopicsAndTwentyOneTypes) {
  std::string enunciado = "kept", solucion = "kept too";
  const std::string respuesta = GenerarProblema(ModuloDIS(), "", enunciado, solucion, true);
  EXPECT_EQ(enunciado, "kept");
  EXPECT_EQ(solucion, "kept too");
  ASSERT_EQ(respuesta.substr(0, 14), "ANEU_QUIM_DIS:");
  ASSERT_EQ(respuesta.size(), 14u + 24u * 400u);
  auto registro = [&](int n) {
    return respuesta.substr(14 + 400 * static_cast<size_t>(n - 1), 400);
  };
  const std::string asignatura = Relleno("Chemistry", 65);
  const std::string disoluciones = Relleno("Solutions", 80), gases = Relleno("Gases", 80),
                    formulas = Relleno("The mole, chemical formulas and units", 80);
  for (const auto& [n, tema, nombre] :
       {std::tuple{1, "770", disoluciones}, std::tuple{5, "760", gases},
        std::tuple{8, "750", formulas}}) {
    EXPECT_EQ(registro(n), RegistroDeTema(tema, nombre));
  }
  // Record, type, topic and subtopic, kind and the maximum it announces:
  // numeric types repeat the maximum that stands from the type before.
  struct Tipo {
    int registro, tipo;
    const char *numeros, *clase, *maximo;
  };
  const Tipo tipos[] = {
      {2, 1, "770020", "3", "000"},   {3, 2, "770040", "3", "000"},
      {4, 3, "770060", "3", "000"},   {6, 4, "760010", "3", "000"},
      {7, 5, "770080", "3", "000"},   {9, 6, "750020", "2", "020"},
      {10, 7, "750040", "2", "020"},  {11, 8, "750060", "3", "020"},
      {12, 9, "760020", "3", "020"},  {13, 10, "770090", "3", "020"},
      {14, 11, "750080", "2", "008"}, {15, 12, "750100", "2", "008"},
      {16, 13, "750120", "2", "008"}, {17, 14, "750140", "2", "008"},
      {18, 15, "750160", "2", "008"}, {19, 16, "750180", "2", "008"},
      {20, 17, "750200", "2", "008"}, {21, 18, "750220", "2", "026"},
      {22, 19, "750240", "2", "026"}, {23, 20, "750260", "2", "026"},
      {24, 21, "750280", "2", "026"},
  };
  for (const Tipo& t : tipos) {
    const std::string r = registro(t.registro);
    SCOPED_TRACE(r);
    char numero[4];
    std::snprintf(numero, sizeof numero, "%03d", t.tipo);
    EXPECT_EQ(r.substr(0, 6), t.numeros);
    EXPECT_EQ(r.substr(6, 65), asignatura);
    EXPECT_NE(r[151], ' ');  // a title
    EXPECT_EQ(r.substr(231, 1), t.clase);
    EXPECT_EQ(r.substr(232, 3), numero);
    EXPECT_EQ(r.substr(235, 3), t.maximo);
    EXPECT_NE(r[238], ' ');  // a description
    EXPECT_EQ(r.substr(398), "\r\n");
  }
}

TEST_F(ModuloDis, RegisteredModuleRunsEveryTypeAndRefusesTypeTwentyTwo) {
  RegistrarModulosGeneradores();
  ASSERT_NE(BuscarModuloRegistrado("ANEU_QUIM_DIS"), nullptr);
  for (int tipo = 1; tipo <= 21; ++tipo) {
    SharedRandom().UseFixedSeed(static_cast<uint64_t>(tipo));
    std::string e, s;
    EjecutarModulo("ANEU_QUIM_DIS", Codigo(tipo, 3, 5), e, s);
    EXPECT_TRUE(Generador().TextosOK) << tipo;
    EXPECT_EQ(s.rfind("&SP=", 0), 0u) << tipo << ": " << s;
    EXPECT_NE(e.find("&LF"), std::string::npos) << tipo << ": " << e;
  }
  Comunes().TxtError_in_module = "Error in module";
  Comunes().TxtError_no_routine = "No routine for type ";
  Generador().TextosOK = true;
  std::string e, s;
  EXPECT_EQ(GenerarProblema(ModuloDIS(), "0220000000000000", e, s, false), "");
  EXPECT_EQ(e, "<Error in module ANEU__QUIM__DIS:. No routine for type 022>&LF");
  EXPECT_EQ(s, "&LF");
}

// The worked examples that a code fixes whatever the seed.
TEST_F(ModuloDis, WorkedExamplesHoldForEverySeed) {
  struct Caso {
    const char* codigo;
    const char* en;  // "S" solution, "E" statement
    const char* contiene;
    bool presente;
  };
  const Caso casos[] = {
      // Empirical formula, NumVariante 602: form 2, empirical and molecular formulas.
      {"0080000000000602", "S", "Empirical formula: C", true},
      {"0080000000000602", "S", ";   molecular formula: C", true},
      {"0080000000000602", "E", "molar mass is", true},
      // NumVariante 600: form 1, the empirical formula alone.
      {"0080000000000600", "S", "molecular formula", false},
      // Ideal gas, NumVariante 1: form 2, two volumes, each named.
      {"0090000001000000", "S", "& L&,  &+IV&-I(STP)& =& ", true},
      // Ideal gas, NumVariante 3: form 4, molar mass and density.
      {"0090000003000000", "S", " g/mol;  ", true},
      // Ideal gas, NumVariante 8: form 9, a mixture, with R and the atomic
      // masses of its two gases on a line of their own.
      {"0090000008000000", "E",
       "of the mixture (&+IR&-I = 0&.08206 atm·L/(mol·K)).&LF&+IAtomic masses &-I(g/mol): ", true},
      {"0090000008000000", "E", "Cl = 35&.5)", false},
      // Gas laws, NumVariante 2: form 3, a temperature.
      {"0040000002000000", "S", "& °C.&LF", true},
      // Dilution, NumVariante 4: form 5, no atomic masses.
      {"0030000004000000", "E", "Atomic masses", false},
      {"0030000003000000", "E", "Atomic masses", true},
  };
  for (uint64_t semilla : {1u, 2u, 3u, 77u, 500u}) {
    for (const Caso& c : casos) {
      const Problema p = Generar(c.codigo, semilla);
      const std::string& texto = c.en[0] == 'S' ? p.solucion : p.enunciado;
      EXPECT_EQ(texto.find(c.contiene) != std::string::npos, c.presente)
          << c.codigo << " seed " << semilla << ": " << texto;
    }
  }
}

// Each fit within 0.15 % of every handbook density up to the greatest
// percentage the problems draw of its solute.
TEST(DensityFits, AgreeWithTheHandbookOverThePercentagesDrawn) {
  struct Caso {
    const char* nombre;
    double (*f)(double);
    double hasta;  // % by mass
  };
  const Caso casos[] = {
      {"sodium chloride", DensidadNaCl, 22},
      {"sugar", DensidadSacarosa, 22},
      {"glucose", DensidadGlucosa, 22},
      {"ammonia", DensidadNH3, 30},
      {"nitric acid", DensidadHNO3, 50},
      {"hydrochloric acid", DensidadHCl, 37},
      {"sulfuric acid", DensidadH2SO4, 50},
      {"sodium hydroxide", DensidadNaOH, 50},
      {"potassium hydroxide", DensidadKOH, 50},
      {"ethanoic acid (acetic acid)", DensidadVinagre, 50},
      {"phosphoric acid", DensidadH3PO4, 50},
      {"hydrogen bromide", DensidadHBr, 48},
      {"perchloric acid", DensidadHClO4, 50},
  };
  for (const Caso& c : casos) {
    const Disolucion* d = DisolucionEn(c.nombre);
    ASSERT_TRUE(d) << c.nombre;
    int puntos = 0;
    for (const PuntoDensidad& p : d->densidades) {
      if (p.porcentaje > c.hasta) continue;
      EXPECT_NEAR(c.f(p.porcentaje) / p.densidad, 1, 0.0015) << c.nombre << " " << p.porcentaje;
      ++puntos;
    }
    EXPECT_GE(puntos, 4) << c.nombre;
  }
}

TEST(DensityFits, KeepTheirValuesAtTheEdges) {
  struct Caso {
    double (*f)(double);
    double w, densidad, tolerancia;
  };
  const Caso casos[] = {
      {DensidadH2SO4, 50, 1.3948, 5e-5},   {DensidadNH3, 30, 0.8920, 5e-5},
      {DensidadHCl, 40, 1.1980, 5e-5},     {DensidadNaOH, 50, 1.5253, 5e-5},
      {DensidadKOH, 50, 1.5150, 5e-5},     {DensidadHNO3, 0, 0.99853, 1e-12},
      {DensidadVinagre, 10, 1.0127, 5e-5}, {DensidadH2SO4, 0, 0.99954556, 1e-12},
      {DensidadKOH, 0, 0.99808006, 1e-12}, {DensidadNH3, 0, 0.9982, 5e-5},
  };
  for (const Caso& c : casos) EXPECT_NEAR(c.f(c.w), c.densidad, c.tolerancia) << c.w;
  // The polynomials in |w| are even; every fit but ammonia's rises with w.
  EXPECT_DOUBLE_EQ(DensidadHCl(-20), DensidadHCl(20));
  for (double w = 1; w <= 50; ++w) {
    for (auto f : {DensidadH2SO4, DensidadHNO3, DensidadHCl, DensidadNaOH, DensidadKOH,
                   DensidadH3PO4, DensidadHBr, DensidadHClO4, DensidadVinagre})
      EXPECT_GT(f(w), f(w - 1)) << w;
    EXPECT_LT(DensidadNH3(w), DensidadNH3(w - 1)) << w;
  }
}

TEST(EmpiricalFormulaForms, SpreadOverTheProblemsOfTheType) {
  // (OpcionA, forms of problems 1 .. OpcionA)
  EXPECT_EQ(dis::FormaFormulaEmpirica(7, 1, 1), 2);  // alone: NumVariante mod 6
  const std::vector<std::pair<int, std::vector<int>>> casos = {{4, {2, 4, 5, 6}},
                                                               {6, {1, 2, 4, 4, 5, 6}}};
  for (const auto& [n, formas] : casos)
    for (int b = 1; b <= n; ++b) EXPECT_EQ(dis::FormaFormulaEmpirica(0, n, b), formas[b - 1]);
  EXPECT_EQ(dis::FormaFormulaEmpirica(5, 2, 1), 3);
  EXPECT_EQ(dis::FormaFormulaEmpirica(5, 2, 2), 6);
  EXPECT_EQ(dis::FormaFormulaEmpirica(5, 3, 3), 6);
}

// A scratch problem made to read a stored one (a collection opened again)
// draws a compound of the kind the stored one is about, and words its
// combustion as the stored one does, whatever its seed: the sentences of
// the form that the compound drawn chooses stand as the stored ones do.
TEST_F(ModuloDis, AScratchEmpiricalFormulaProblemIsWordedAsTheStoredOne) {
  struct Caso {
    const char* mostrado;
    const char* esta;
    const char* noEsta;
  };
  const Caso casos[] = {
      {"A sample of 33&.00& g of a hydrocarbon is burnt completely in oxygen. The combustion gives "
       "30&.12& g of water.",
       "g of a hydrocarbon is burnt", "carbon dioxide"},
      {"A sample of 33&.00& g of a hydrocarbon is burnt completely in oxygen. The combustion gives "
       "101&.1& g of carbon dioxide.",
       "g of carbon dioxide. ", "water"},
      {"A sample of 73&.00& g of a compound of carbon, hydrogen and oxygen is burnt completely in "
       "oxygen. The combustion gives 126&.6& g of carbon dioxide and 69&.13& g of water.",
       "g of a compound of carbon, hydrogen and oxygen", "hydrocarbon"},
  };
  for (const Caso& c : casos) {
    const std::string seguida = rt::LCase(c.mostrado);
    for (uint64_t semilla = 1; semilla <= 12; ++semilla) {
      Recetario recetas;
      recetas.SeguirRedaccion(seguida);
      // Form 5: the combustion, and a gas sample.
      const Problema p = Generar("0080000000000605", semilla);
      EXPECT_NE(p.enunciado.find(c.esta), std::string::npos) << semilla << ": " << p.enunciado;
      EXPECT_EQ(p.enunciado.find(c.noEsta), std::string::npos) << semilla << ": " << p.enunciado;
    }
  }
}

// The compounds of the formula-unit lists: what the skeletons can give but
// cannot be weighed (no such compound, an element written twice, known in
// solution only) is refused; real substances of the same skeletons pass.
TEST(ListCompounds, OnlySubstancesThatCanBeIsolatedStandInTheLists) {
  for (const char* f :
       {"SS_2",      "SeSe_2",  "TeTe_2",   "I_2S_3",     "Cl_2S_3",   "N_2Se_3",   "HPO_2",
        "NaPO_2",    "HIO_2",   "KIO_2",    "H_2Te_2O_7", "Au_2SO_4",  "AuNO_3",    "Cu_2CO_3",
        "CuNO_3",    "CuBrO_4", "Fe_2S_3",  "PbS_2",      "HNO_2",     "H_2SO_3",   "H_2CO_3",
        "(NH_4)_2S", "Br_2O",   "SO_4^2^-", "H_2TeO_4",   "Ag_2TeO_4", "Cu_2TeO_4", "Co_2O_3"})
    EXPECT_FALSE(dis::CompuestoDeLista(f)) << f;
  for (const char* f : {"H_2O", "SCl_2", "Cu_2SO_4", "KIO_3", "K_2TeO_4", "As_2S_3", "HNO_3",
                        "H_2S_2O_7", "K_2Cr_2O_7", "PtSe_2"})
    EXPECT_TRUE(dis::CompuestoDeLista(f)) << f;
}

// The fixed compound taken when the draws run out is a new, admitted one
// each time (with oxygen when asked), for as many items as a list holds.
TEST(ListCompounds, TheReserveGivesANewAdmittedCompoundEachTime) {
  for (bool conOxigeno : {false, true}) {
    std::vector<std::string> usadas;
    for (int i = 0; i < 20; ++i) {
      const dis::Compuesto c = dis::CompuestoDeReserva(usadas, conOxigeno);
      EXPECT_TRUE(CompuestoDeListaManual(c.formula).has_value()) << c.formula;
      EXPECT_EQ(std::count(usadas.begin(), usadas.end(), c.formula), 0) << c.formula;
      EXPECT_TRUE(!conOxigeno || c.oxigenos > 0) << c.formula;
      usadas.push_back(c.formula);
    }
  }
}

// Lists: NumApartados within 2 .. 26 and within the announced maximum,
// which stays in the block after the problem.
TEST_F(ModuloDis, ListsKeepTheirItemCountsWithinTheMaximum) {
  struct Caso {
    int tipo, pedidos, hechos;
    const char* maximo;
  };
  const Caso casos[] = {{6, 0, 2, "020"},    {6, 99, 20, "020"},  {7, 1, 2, "020"},
                        {7, 7, 7, "020"},    {11, 5, 5, "008"},   {17, 30, 8, "008"},
                        {18, 27, 26, "026"}, {19, 26, 26, "026"}, {21, 99, 26, "026"}};
  for (const Caso& c : casos) {
    const Problema p = Generar(Codigo(c.tipo, 4, c.pedidos), 9);
    EXPECT_EQ(comun_test::ContarApartados(p.enunciado), c.hechos) << c.tipo << " " << c.pedidos;
    EXPECT_EQ(comun_test::ContarApartados(p.solucion), c.hechos) << c.tipo;
    EXPECT_EQ(Generador().MaxApartados, c.maximo) << c.tipo;
  }
  // Seven compounds: three statement lines (3, 3, 1), the line of atomic
  // masses, and four answer lines.
  const Problema p = Generar(Codigo(7, 0, 7), 3);
  const std::string cuerpo = p.enunciado.substr(p.enunciado.find(":&LF") + 4);
  size_t lineas = 0;
  for (size_t i = cuerpo.find("&LF"); i != std::string::npos; i = cuerpo.find("&LF", i + 1))
    ++lineas;
  EXPECT_EQ(lineas, 4u) << p.enunciado;
  EXPECT_NE(cuerpo.find("&+IAtomic masses"), std::string::npos) << p.enunciado;
  size_t lineasSol = 0;
  for (size_t i = p.solucion.find("&LF"); i != std::string::npos; i = p.solucion.find("&LF", i + 1))
    ++lineasSol;
  EXPECT_EQ(lineasSol, 4u) << p.solucion;
}

// The chemistry texts load without warnings, and every title and
// description fits its catalogue field uncut.
TEST_F(ModuloDis, TextsLoadCleanAndFitTheCatalogue) {
  testing_support::RecordMessages mensajes;
  LoadIdiomaMGE("QUI");
  EXPECT_TRUE(mensajes->shown.empty());
  for (int i = 1; i <= 21; ++i) {
    const std::string titulo = GetL_QUI("S_DIS_" + std::to_string(i), -1);
    const std::string descripcion = GetL_QUI("D_DIS_" + std::to_string(i), -1);
    EXPECT_FALSE(titulo.empty()) << i;
    EXPECT_LE(titulo.size(), 80u) << titulo;
    EXPECT_FALSE(descripcion.empty()) << i;
    EXPECT_LE(descripcion.size(), 160u) << descripcion;
  }
}

// ---- qcdev ---------------------------------------------------------------

// The program's catalogue holds the module once: three headers and 21 types.
TEST(QcdevDis, CatalogueListsTheModulesRecordsOnce) {
  const std::string salida = EjecutarQcdev("catalogue");
  std::vector<std::string> registros;
  for (size_t p = salida.find("ANEU_QUIM_DIS:"); p != std::string::npos;
       p = salida.find("ANEU_QUIM_DIS:", p + 1)) {
    registros.push_back(salida.substr(p + 14, salida.find('\n', p) - p - 14));
    EXPECT_EQ(registros.back().size(), 398u);
  }
  ASSERT_EQ(registros.size(), 24u);
  for (const auto& [n, cabecera] : {std::pair{1, "770000"}, {5, "760000"}, {8, "750000"}})
    EXPECT_EQ(registros[static_cast<size_t>(n - 1)].substr(0, 6), cabecera);
}

TEST(QcdevDis, GenerateRunsTheEmpiricalFormulaExample) {
  const std::string salida = EjecutarQcdev("generate ANEU_QUIM_DIS 0080000000000602 --seed 5");
  EXPECT_NE(salida.find("== solution\n&SP=10: Empirical formula: C"), std::string::npos) << salida;
  EXPECT_NE(salida.find(";   molecular formula: C"), std::string::npos) << salida;
  EXPECT_NE(salida.find("== TextosOK\ntrue"), std::string::npos) << salida;
}

}  // namespace
