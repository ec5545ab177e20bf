// ANEU_QUIM_TER on the shared dispatcher: its catalogue answer, the
// problem dispatch, its worked examples, its texts, and qcdev's view.
#include <cstdio>
#include <memory>
#include <string>
#include <tuple>

#include "core/generator_params.h"
#include "core/modules/module_dispatch.h"
#include "core/modules/module_registry.h"
#include "core/texts/common_texts.h"
#include "core/texts/language_files.h"
#include "generators/chemistry/ter/ter_module.h"
#include "generators/common/common_module.h"
#include "generators/registry.h"
#include "platform/random_stream.h"
#include "tests/generators/chemistry/ter/ter_test_support.h"
#include "tests/generators/support/generator_test_support.h"
#include "tests/support/test_support.h"

namespace {

using generator_test::EjecutarQcdev;
using generator_test::RegistroDeTema;
using generator_test::Relleno;

using generator_test::GeneratorTest;
using ter_test::Generar;
using ter_test::Problema;

class ModuloTer : public GeneratorTest {};

TEST_F(ModuloTer, CatalogueHasTheTopicHeaderAndSevenTypes) {
  Generador().MaxApartados = "7";
  std::string enunciado = "kept", solucion = "kept too";
  const std::string respuesta = GenerarProblema(ModuloTER(), "", enunciado, solucion, true);
  // The calorimetry type describes itself without generating a problem.
  EXPECT_EQ(enunciado, "kept");
  EXPECT_EQ(solucion, "kept too");
  EXPECT_EQ(Generador().Enunciado, "");
  ASSERT_EQ(respuesta.substr(0, 14), "ANEU_QUIM_TER:");
  ASSERT_EQ(respuesta.size(), 14u + 8 * 400u);
  auto registro = [&](int n) { return respuesta.substr(14 + 400 * static_cast<size_t>(n), 400); };
  const std::string asignatura = Relleno("Chemistry", 65);
  const std::string tema = Relleno("Thermochemistry", 80);
  EXPECT_EQ(registro(0), RegistroDeTema("790", tema));
  const char* const subtemas[7] = {"020", "040", "060", "080", "100", "120", "010"};
  for (int tipo = 1; tipo <= 7; ++tipo) {
    const std::string r = registro(tipo);
    SCOPED_TRACE(r);
    EXPECT_EQ(r.substr(0, 6), std::string("790") + subtemas[tipo - 1]);
    EXPECT_EQ(r.substr(6, 65), asignatura);
    EXPECT_EQ(r.substr(71, 80), tema);
    EXPECT_EQ(r.substr(151, 80), Relleno(GetL_QUI("S_TER_" + std::to_string(tipo), 0), 80));
    EXPECT_NE(r[151], ' ');
    EXPECT_EQ(r[231], '3');
    EXPECT_EQ(r.substr(232, 3), "00" + std::to_string(tipo));
    EXPECT_EQ(r.substr(235, 3), "007");  // the maximum that stood in the block
    EXPECT_NE(r[238], ' ');
    EXPECT_EQ(r.substr(398), "\r\n");
  }
}

TEST_F(ModuloTer, TypesOutsideTheTableGiveTheNoRoutineStatement) {
  Comunes().TxtError_in_module = "Error in module";
  Comunes().TxtError_no_routine = "No routine for type ";
  for (const char* tipo : {"000", "008", "abc"}) {
    Generador().TextosOK = true;
    std::string e, s;
    EXPECT_EQ(GenerarProblema(ModuloTER(), std::string(tipo) + "0000001000000", e, s, false), "");
    EXPECT_EQ(
        e, std::string("<Error in module ANEU__QUIM__TER:. No routine for type ") + tipo + ">&LF");
    EXPECT_EQ(s, "&LF");
    EXPECT_FALSE(Generador().TextosOK) << tipo;  // no title: the English module is tried
  }
}

// The calorimetry type hands its problems to the shared generator joined
// to the module.
TEST_F(ModuloTer, CalorimetryTypeRunsTheSharedGenerator) {
  ter::UsarCalorimetria([] {
    Generador().Enunciado = "calorimetry " + std::to_string(Generador().NumVariante);
    Generador().Solucion = "&SP=10: 1 kJ.&LF";
  });
  const Problema p = Generar(7, 5, 1);
  ter::UsarCalorimetria(nullptr);
  EXPECT_EQ(p.enunciado, "calorimetry 5");
  EXPECT_EQ(p.solucion, "&SP=10: 1 kJ.&LF");
  EXPECT_TRUE(p.textosOK);
}

// The worked examples, whatever the seed.
TEST_F(ModuloTer, WorkedExamplesHoldForEverySeed) {
  struct Ejemplo {
    int tipo, variante, opcionB;
    const char* solucion;   // exact, or nullptr
    const char* enunciado;  // contained, or nullptr
  };
  const Ejemplo ejemplos[] = {
      // Ethyne's trimerisation, from the formation enthalpies the other
      // types give ethyne and benzene.
      {3, 0, 0, "&SP=10:-633&.36 kJ.&LF", "      3_ C_2H_2_ _(_g_)  &ars  C_6H_6_ _(_l_)&LF"},
      {3, 3, 0, "&SP=10:-571&.66 kJ.&LF", nullptr},  // three equations: u = 4 becomes 2
      // The answer keeps the hundredths its data are given to ...
      {3, 7, 0, "&SP=10:-1076&.80 kJ.&LF", nullptr},  // CS2 burns
      {3, 24, 0, "&SP=10:-265&.20 kJ.&LF", nullptr},  // mended set: H2S to sulfur gives out heat
      // ... and only the tenths where one is given to the tenths (26.6 and
      // -414.8 kJ beside -571.66 kJ: -142.27 is known to -142.3).
      {3, 2, 0, "&SP=10:-142&.3 kJ.&LF", nullptr},
      {4, 1, 0, "&SP=10:-482 kJ.&LF",
       "&+IE&-I(H-H)=436&,  &+IE&-I(O&=O)=498&,  &+IE&-I(O-H)=463&LF"},
      {4, 5, 0, "&SP=10:-93 kJ.&LF", "&+IE&-I(N&#N)=945"},
      {6, 0, 2, nullptr, "CoI_2_(_s_)"},
      {6, 43, 2, nullptr, nullptr},  // never sodium chloride after the first
  };
  for (uint64_t semilla : {1u, 2u, 3u, 77u, 9001u}) {
    for (const Ejemplo& x : ejemplos) {
      const Problema p = Generar(x.tipo, x.variante, semilla, x.opcionB);
      SCOPED_TRACE(p.enunciado);
      EXPECT_TRUE(p.textosOK);
      if (x.solucion) {
        EXPECT_EQ(p.solucion, x.solucion);
      }
      if (x.enunciado) {
        EXPECT_NE(p.enunciado.find(x.enunciado), std::string::npos);
      }
      if (x.tipo == 6) {
        EXPECT_EQ(p.enunciado.find("NaCl"), std::string::npos);
      }
    }
  }
}

// Problems whose keys a sheet once printed wrong, by code and seed: each
// key now follows from its printed data (GenerarCon runs the shared check
// of printed keys over every problem), and says what the data give,
// worked here by hand.
TEST_F(ModuloTer, KeysOnceWrongFollowFromTheirData) {
  const generator_test::Despachador comun = GenerarProblemaComun;
  const generator_test::Despachador termo = [](const std::string& c, std::string& e, std::string& s,
                                               bool catalogo) {
    return GenerarProblema(ModuloTER(), c, e, s, catalogo);
  };
  struct Caso {
    const generator_test::Despachador& despachar;
    const char* codigo;
    uint64_t semilla;
    const char* respuesta;
  };
  const Caso casos[] = {
      // 535.0 g of water from 13.0 °C takes 194.6 kJ to 100 °C and 1207.5 kJ
      // to boil; 1565 kJ leaves 163 kJ for the steam: 100 + 163 / (0.535 kg
      // × 2080 J/(kg·°C)) = 246 °C. (It once printed 1032 kJ and -233 °C.)
      {comun, "0170093935077871", 553309189285u, "&SP=10: 246& °C.&LF"},
      // The water's heat is its heat capacity times its rise: 0.445 × 4180
      // × 15.41 × 63.0 / (15.41 + 1860.1) = 963 J, not "1&E3& J".
      {comun, "0170040395275404", 1037564249727u, "&SP=10: 32&.5& °C&,    963& J.&LF"},
      // 2424.4 × 13.335 × 58.0 / (13.335 + 2424.4) = 769 J, not "8&E2& J".
      {termo, "0072579363147450", 605978589403u, "&SP=10: 52&.3& °C&,    769& J.&LF"},
      // -157.2 + 2.05 = -155.15 kJ, rounded as its size.
      {termo, "0015242729086970", 807266628116u, "&SP=10:-155&.2 kJ.&LF"},
  };
  for (const Caso& c : casos) {
    const Problema p = generator_test::GenerarCon(c.despachar, c.codigo, c.semilla);
    EXPECT_EQ(p.solucion, c.respuesta) << c.codigo << "\n" << p.enunciado;
  }
}

// The first Born-Haber problem of a collection is sodium chloride about
// half of the time.
TEST_F(ModuloTer, FirstBornHaberProblemIsOftenSodiumChloride) {
  int cloruro = 0;
  for (uint64_t semilla = 1; semilla <= 400; ++semilla) {
    cloruro += Generar(6, 0, semilla, 1).enunciado.find("NaCl_(_s_)") != std::string::npos;
  }
  EXPECT_GT(cloruro, 160);
  EXPECT_LT(cloruro, 240);
}

TEST_F(ModuloTer, TextsLoadCleanAndFitTheCatalogue) {
  testing_support::RecordMessages mensajes;
  LoadIdiomaMGE("QUI");
  EXPECT_TRUE(mensajes->shown.empty()) << mensajes->shown.front().text;
  for (int tipo = 1; tipo <= 7; ++tipo) {
    const std::string titulo = GetL_QUI("S_TER_" + std::to_string(tipo), 0);
    const std::string descripcion = GetL_QUI("D_TER_" + std::to_string(tipo), 0);
    EXPECT_FALSE(titulo.empty());
    EXPECT_LE(titulo.size(), 80u) << titulo;
    EXPECT_FALSE(descripcion.empty());
    EXPECT_LE(descripcion.size(), 160u) << descripcion;
  }
  EXPECT_TRUE(Generador().TextosOK);
}

TEST_F(ModuloTer, RegisteredModuleAnswersThroughTheProblemDispatch) {
  RegistrarModulosGeneradores();
  ASSERT_NE(BuscarModuloRegistrado("ANEU_QUIM_TER"), nullptr);
  SharedRandom().UseFixedSeed(4);
  std::string enunciado, solucion;
  EjecutarModulo("aneu_quim_ter", ter_test::Codigo(4, 1), enunciado, solucion);
  EXPECT_TRUE(Generador().TextosOK);
  EXPECT_EQ(solucion, "&SP=10:-482 kJ.&LF");
}

// ---- qcdev ---------------------------------------------------------------

TEST(QcdevTer, CatalogueListsEightRecordsOfKindThree) {
  const std::string salida = EjecutarQcdev("catalogue");
  std::vector<std::string> lineas;
  for (size_t p = salida.find("ANEU_QUIM_TER:"); p != std::string::npos;
       p = salida.find("ANEU_QUIM_TER:", p + 1)) {
    lineas.push_back(salida.substr(p + 14, salida.find('\n', p) - p - 14));
  }
  ASSERT_EQ(lineas.size(), 8u) << salida;
  EXPECT_EQ(lineas[0].substr(0, 6), "790000");
  EXPECT_EQ(lineas[0][231], '5');
  for (int tipo = 1; tipo <= 7; ++tipo) {
    const std::string& r = lineas[static_cast<size_t>(tipo)];
    EXPECT_EQ(r.substr(0, 3), "790");
    EXPECT_EQ(r[231], '3');
    EXPECT_EQ(r.substr(232, 3), "00" + std::to_string(tipo));
  }
}

TEST(QcdevTer, GenerateRunsEveryType) {
  for (int tipo = 1; tipo <= 6; ++tipo) {
    const std::string salida =
        EjecutarQcdev("generate ANEU_QUIM_TER " + ter_test::Codigo(tipo, 17, 1) + " --seed 3");
    EXPECT_NE(salida.find("== solution\n&SP=10:"), std::string::npos) << salida;
    EXPECT_NE(salida.find("== TextosOK\ntrue"), std::string::npos) << salida;
  }
  const std::string calorimetria =
      EjecutarQcdev("generate ANEU_QUIM_TER 0070000001000000 --seed 3");
  EXPECT_NE(calorimetria.find("== statement\n"), std::string::npos);
}

}  // namespace
