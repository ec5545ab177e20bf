// ANEU_QUIM_EGA on the shared dispatcher: its catalogue, its registration,
// the problem code, the worked examples, and qcdev's view of the module.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

#include "core/modules/catalogue.h"
#include "core/texts/common_texts.h"
#include "core/generator_params.h"
#include "core/texts/language_files.h"
#include "core/modules/module_dispatch.h"
#include "core/modules/module_registry.h"
#include "generators/chemistry/ega/ega_module.h"
#include "generators/chemistry/ega/ega_text.h"
#include "generators/registry.h"
#include "platform/random_stream.h"
#include "platform/runtime.h"
#include "tests/generators/chemistry/ega/ega_test_support.h"
#include "tests/generators/support/generator_test_support.h"
#include "tests/support/test_support.h"

namespace {

using generator_test::EjecutarQcdev;
using generator_test::RegistroDeTema;
using generator_test::Relleno;

using ega_test::Contiene;
using ega_test::EgaTest;
using ega_test::Generar;
using ega_test::Problema;

class ModuloEga : public EgaTest {};

TEST_F(ModuloEga, CatalogueHasTheTopicHeaderAndFourTypes) {
  // In catalogue mode (last argument true) the statement and solution must come back untouched,
  // and the returned string carries all the data.
  std::string enunciado = "kept", solucion = "kept too";
  const std::string respuesta = GenerarProblema(ModuloEGA(), "", enunciado, solucion, true);
  EXPECT_EQ(enunciado, "kept");
  EXPECT_EQ(solucion, "kept too");
  ASSERT_EQ(respuesta.substr(0, 14), "ANEU_QUIM_EGA:");
  // A 14-character prefix is followed by five 400-character records: the topic header and then one
  // per type.
  ASSERT_EQ(respuesta.size(), 14u + 5 * 400u);
  auto registro = [&](int n) { return respuesta.substr(14 + 400 * static_cast<size_t>(n), 400); };
  const std::string asignatura = Relleno("Chemistry", 65);
  const std::string tema = Relleno(GetL_QUI("T_Equilibrio_gas", 0), 80);
  // Record 0 is the topic header, compared with the shared helper's build of it.
  EXPECT_EQ(registro(0), RegistroDeTema("810", tema));
  const char* subtemas[] = {"020", "040", "060", "080"};
  for (int tipo = 1; tipo <= 4; ++tipo) {
    const std::string r = registro(tipo);
    SCOPED_TRACE(r);
    // The record layout: code (810 plus subtopic) at 0 for 6, subject at 6 for 65, topic at 71 for
    // 80, title at 151 for 80, "300" plus type at 231 for 4, zeros at 235 for 3, description at
    // 238 for 160, and CRLF at 398, which sums to 400.
    EXPECT_EQ(r.substr(0, 6), std::string("810") + subtemas[tipo - 1]);
    EXPECT_EQ(r.substr(6, 65), asignatura);
    EXPECT_EQ(r.substr(71, 80), tema);
    EXPECT_EQ(r.substr(151, 80), Relleno(GetL_QUI("S_EGA_" + std::to_string(tipo), 0), 80));
    EXPECT_EQ(r.substr(231, 4), "300" + std::to_string(tipo));
    EXPECT_EQ(r.substr(235, 3), "000");
    EXPECT_EQ(r.substr(238, 160), Relleno(GetL_QUI("D_EGA_" + std::to_string(tipo), 0), 160));
    EXPECT_EQ(r.substr(398), "\r\n");
  }
}

TEST_F(ModuloEga, TextsLoadCleanAndFitTheCatalogue) {
  testing_support::RecordMessages mensajes;
  // mensajes collects the messages shown while it lives, and reloading the texts must show none.
  LoadIdiomaMGE("QUI");
  EXPECT_TRUE(mensajes->shown.empty());
  for (int tipo = 1; tipo <= 4; ++tipo) {
    const std::string titulo = GetL_QUI("S_EGA_" + std::to_string(tipo), 0);
    const std::string descripcion = GetL_QUI("D_EGA_" + std::to_string(tipo), 0);
    EXPECT_FALSE(titulo.empty());
    // Titles and descriptions must fit the 80 and 160 characters of their catalogue fields.
    EXPECT_LE(titulo.size(), 80u) << titulo;
    EXPECT_LE(descripcion.size(), 160u) << descripcion;
  }
  EXPECT_TRUE(Generador().TextosOK);
}

TEST_F(ModuloEga, ProblemCodeFieldsAndForm) {
  // Type 2, auxiliary seed 417, variant seed 3512, no items, 3 of this type, the first.
  Generador().TextosOK = true;
  SharedRandom().UseFixedSeed(1);
  std::string e, s;
  // Outside catalogue mode the call returns nothing; the parsed fields are read back from
  // Generador() and the drawn text from e.
  EXPECT_EQ(GenerarProblema(ModuloEGA(), "0024173512000301", e, s, false), "");
  const ParametrosGenerador& g = Generador();
  EXPECT_EQ(g.NumTipoProblema, "002");
  EXPECT_EQ(g.CodigoAux, 417);
  EXPECT_EQ(g.NumVariante, 3512);
  EXPECT_EQ(g.NumApartados, 0);
  EXPECT_EQ(g.OpcionA, 3);
  EXPECT_EQ(g.OpcionB, 1);
  // (3512 mod 5) + 1 = 3: a change of concentration.
  EXPECT_TRUE(Contiene(e, "Hallar_efecto_AUMEN_Conc_ESPE") ||
              Contiene(e, "Hallar_efecto_DISMI_Conc_ESPE"))
      << e;
  EXPECT_TRUE(g.TextosOK);
}

// A hand-edited collection can hold a negative seed: it counts from the end
// of the forms instead of running off the table.
TEST_F(ModuloEga, NegativeVariantSeedStaysInRange) {
  // Negative seeds, including one far past the table, must map to a form from 1 to the count, for
  // either count of forms.
  for (int semilla : {-1, -7, -9999}) {
    Generador().NumVariante = semilla;
    for (int formas : {5, 6}) {
      const int forma = ega::Forma(formas);
      EXPECT_GE(forma, 1);
      EXPECT_LE(forma, formas);
    }
  }
  Generador().TextosOK = true;
  SharedRandom().UseFixedSeed(2);
  std::string e, s;
  // "-007" reads as -7: form ((-7 mod 6) + 6) mod 6 + 1 = 6, amounts in moles.
  GenerarProblema(ModuloEGA(), "001000-007000000", e, s, false);
  // The seed is stored as read, negative; only the form chosen from it wraps.
  EXPECT_EQ(Generador().NumVariante, -7);
  EXPECT_TRUE(Contiene(e, "Sea_Moles_equil")) << e;
  EXPECT_TRUE(Generador().TextosOK);
}

TEST_F(ModuloEga, TypeOutsideTheTableHasNoRoutine) {
  Comunes().TxtError_in_module = "Error in module";
  Comunes().TxtError_no_routine = "No routine for type ";
  // 000 and 009 lie on either side of the four types.
  for (const char* tipo : {"000", "009"}) {
    Generador().TextosOK = true;
    std::string e, s;
    EXPECT_EQ(GenerarProblema(ModuloEGA(), std::string(tipo) + "0000000000000", e, s, false), "");
    // The error replaces the statement, and the solution is a bare line feed.
    EXPECT_EQ(
        e, std::string("<Error in module ANEU__QUIM__EGA:. No routine for type ") + tipo + ">&LF");
    EXPECT_EQ(s, "&LF");
    EXPECT_FALSE(Generador().TextosOK);  // no title for that type either
  }
}

// Data that never settle end the generation with a failure, which the
// problem dispatch prints as its error statement; with a text missing the
// statement stays empty instead, and the English module takes over.
TEST_F(ModuloEga, ExhaustedRedrawsFailOrFallBack) {
  Generador().TextosOK = true;
  EXPECT_THROW(ega::FallaSorteo("ProblemaEquilibrioDesdeConstante"), rt::RuntimeError);
  Generador().TextosOK = false;
  EXPECT_NO_THROW(ega::FallaSorteo("ProblemaEquilibrioDesdeConstante"));
}

// The first seed from 1 on whose problem passes `elegido`.
Problema Buscar(int tipo, int variante, const std::function<bool(const Problema&)>& elegido) {
  // Seeds 1 to 2999 are tried in order, so a given generator and set of texts always pick the same
  // problem. With no match the failure is recorded and an empty problem is returned, which
  // WorkedExamples skips.
  for (uint64_t semilla = 1; semilla < 3000; ++semilla) {
    Problema p = Generar(tipo, variante, semilla);
    if (elegido(p)) return p;
  }
  ADD_FAILURE() << "no seed gives the wanted problem of type " << tipo;
  return {};
}

bool Tiene(const std::string& t, const std::string& trozo) {
  return t.find(trozo) != std::string::npos;
}

// The worked examples, seeded: the problem is picked by its reaction (and
// question), then its text is checked.
TEST_F(ModuloEga, WorkedExamples) {
  // The equation as statements print it, shared by the N_2O_4 cases below.
  const std::string n2o4 = "N_2O_4_(_g_)  &Q  2NO_2_(_g_)";
  // Each case takes the first seed whose problem passes elegido, then runs comprobar on that
  // problem.
  struct Caso {
    const char* nombre;
    int tipo, variante;
    std::function<bool(const Problema&)> elegido;
    std::function<void(const Problema&)> comprobar;
  } casos[] = {
      {"Kc expression of N2O4 <=> 2NO2", 1, 0,
       [&](const Problema& p) { return Tiene(p.enunciado, "  " + n2o4 + "&LF"); },
       [](const Problema& p) {
         EXPECT_EQ(p.solucion, "&SP=10:&+IK&-I_C = #COC([NO_2]^2#N)([N_2O_4]#COC).&LF");
         EXPECT_TRUE(Contiene(p.enunciado, "Hallar_Kequil_Kc"));
         EXPECT_TRUE(Tiene(p.enunciado, "&+IK&-I_C"));
       }},
      {"Heating N2O4 <=> 2NO2 shifts it to the right", 2, 0,
       [&](const Problema& p) {
         return Tiene(p.enunciado, "&SP=5:" + n2o4) &&
                Contiene(p.enunciado, "Hallar_efecto_AUMEN_TEMP");
       },
       [&](const Problema& p) {
         // ΔH = +58 kJ follows the equation after six spaces; its positive sign is why heating
         // shifts the equilibrium right.
         EXPECT_TRUE(Tiene(p.enunciado, n2o4 + "      &Delta&+IH&-I = +58 kJ&LF"));
         EXPECT_EQ(p.solucion, "&SP=10:" + GetL_QUI("Desplaza_a_derecha", 0) +
                                   ".&LF&SP=10:" + GetL_QUI("Porque_AUM_temp_ENDOT", 0) + ".&LF");
       }},
      {"Cooling it shifts it to the left", 2, 0,
       [&](const Problema& p) {
         return Tiene(p.enunciado, "&SP=5:" + n2o4) &&
                Contiene(p.enunciado, "Hallar_efecto_DISMI_TEMP");
       },
       [&](const Problema& p) {
         EXPECT_EQ(p.solucion, "&SP=10:" + GetL_QUI("Desplaza_a_izquierda", 0) +
                                   ".&LF&SP=10:" + GetL_QUI("Porque_DIS_temp_EXOTE", 0) + ".&LF");
       }},
      {"Pressure leaves 2HI <=> I2 + H2 alone", 2, 1,
       [](const Problema& p) {
         // Two gas moles stand on each side, so pressure cannot move this equilibrium.
         return Tiene(p.enunciado, "2HI_(_g_)  &Q  I_2_(_g_)  +  H_2_(_g_)");
       },
       [](const Problema& p) {
         EXPECT_EQ(p.solucion, "&SP=10:" + GetL_QUI("Porque_pres_NoCambiGAS", 0) + ".&LF");
       }},
      {"Products of limestone's decomposition: hot and at low pressure", 2, 4,
       [](const Problema& p) { return Tiene(p.enunciado, "CaCO_3_(_s_)  &Q  CaO_(_s_)"); },
       [](const Problema& p) {
         EXPECT_EQ(p.solucion, "&SP=10:" + GetL_QUI("Debe_ser_Temp_alta", 0) +
                                   ".&LF&SP=10:" + GetL_QUI("Debe_ser_Presion_baja", 0) + ".&LF");
       }},
      {"Without a change in gas moles Kp equals Kc", 1, 2,
       [](const Problema& p) { return Tiene(p.enunciado, "2HI_(_g_)  &Q"); },
       [](const Problema& p) {
         const double dado = generator_test::NumeroTras(p.enunciado, "& =& ");
         const double pedido = generator_test::NumeroTras(p.solucion, "& =& ");
         // With dn = 0, Kp = Kc·(RT)^0, so the printed numbers must be identical and the answer
         // carries no mol or atm unit.
         EXPECT_EQ(dado, pedido);
         EXPECT_FALSE(Tiene(p.solucion, "mol") || Tiene(p.solucion, "atm")) << p.solucion;
       }},
      {"One gas: the total pressure is its partial pressure", 1, 4,
       [](const Problema& p) { return Tiene(p.enunciado, "CaCO_3_(_s_)  &Q"); },
       [](const Problema& p) {
         EXPECT_TRUE(Contiene(p.enunciado, "Sea_PresTOT_equil")) << p.enunciado;
         const double presion = generator_test::NumeroTras(p.enunciado, "&+IP&-I(CO_2)& =& ");
         // CO_2 is the only gas, so the total pressure must equal its partial pressure within half
         // a unit of the third figure.
         EXPECT_NEAR(generator_test::NumeroTras(p.solucion, "& =& "), presion,
                     ega_test::Tolerancia(presion, 3));
       }},
      {"Two reactants, no change in moles: Kc is the given Kp", 4, 3,
       [](const Problema&) { return true; },
       [](const Problema& p) {
         const double kp = generator_test::NumeroTras(p.enunciado, "&+IK&-I_P& =& ");
         // Two reactants give no change in moles here, so the printed Kc must repeat the given Kp
         // exactly.
         EXPECT_EQ(kp, generator_test::NumeroTras(p.solucion, "&+IK&-I_C& =& "));
         EXPECT_TRUE(Tiene(p.enunciado, " and ")) << p.enunciado;
       }},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    const Problema p = Buscar(c.tipo, c.variante, c.elegido);
    if (p.enunciado.empty()) continue;
    c.comprobar(p);
    EXPECT_TRUE(p.textosOK);
  }
}

TEST_F(ModuloEga, RegisteredModuleJoinsTheCatalogueAndTheDispatch) {
  RegistrarModulosGeneradores();
  ASSERT_NE(BuscarModuloRegistrado("ANEU_QUIM_EGA"), nullptr);
  RecopilarCatalogo();
  int propios = 0;
  // BUILT_CODE runs from 1 to N_BUILT_CODE, and five entries must start with the module prefix:
  // the header and the four types.
  for (int32_t i = 1; i <= Catalogo().N_BUILT_CODE; ++i) {
    if (Catalogo().BUILT_CODE[static_cast<size_t>(i)].rfind("ANEU_QUIM_EGA:", 0) == 0) ++propios;
  }
  EXPECT_EQ(propios, 5);
  for (int tipo = 1; tipo <= 4; ++tipo) {
    SharedRandom().UseFixedSeed(static_cast<uint64_t>(tipo));
    std::string e, s;
    // The module is reached by its lowercase name through the registry's dispatch rather than by
    // calling ModuloEGA directly.
    EjecutarModulo("aneu_quim_ega", generator_test::Codigo(tipo, 2), e, s);
    EXPECT_TRUE(Generador().TextosOK) << tipo;
    // Each solution opens with "&SP=10:", and each statement holds an equation arrow and ends with
    // "&LF".
    EXPECT_EQ(s.rfind("&SP=10:", 0), 0u) << s;
    EXPECT_NE(e.find("&Q"), std::string::npos) << e;
    EXPECT_EQ(e.substr(e.size() - 3), "&LF") << e;
  }
}

// ---- qcdev ---------------------------------------------------------------

TEST(QcdevEga, CatalogueGivesFiveRecords) {
  const std::string salida = EjecutarQcdev("catalogue");
  size_t lineas = 0;
  // Counts the prefix anywhere in the output: one header plus four type records.
  for (size_t p = salida.find("ANEU_QUIM_EGA:"); p != std::string::npos;
       p = salida.find("ANEU_QUIM_EGA:", p + 1)) {
    ++lineas;
  }
  EXPECT_EQ(lineas, 5u);
  // 810000 is the header's code and 810080 is type 4's.
  EXPECT_NE(salida.find("ANEU_QUIM_EGA:810000Chemistry"), std::string::npos);
  EXPECT_NE(salida.find("ANEU_QUIM_EGA:810080Chemistry"), std::string::npos);
}

TEST(QcdevEga, GenerateRunsEveryTypeAndRepeatsWithTheSeed) {
  for (int tipo = 1; tipo <= 4; ++tipo) {
    const std::string orden =
        "generate ANEU_QUIM_EGA " + generator_test::Codigo(tipo, 3) + " --seed 9";
    const std::string salida = EjecutarQcdev(orden);
    EXPECT_NE(salida.find("== TextosOK\ntrue"), std::string::npos) << salida;
    EXPECT_NE(salida.find("== solution\n&SP=10:"), std::string::npos) << salida;
    // A second run with the same seed must print identical output.
    EXPECT_EQ(EjecutarQcdev(orden), salida);
  }
}

// Sheets made as the program makes them: the problems of one sheet that
// are about one reaction state one constant at one temperature, and the
// constant follows the temperature as the reaction's enthalpy says. The
// first sheet is fifty constant problems (three of them were once
// 2NOBr <=> 2NO + Br2 at 100 C with KP 0.4200, 0.3309 and 0.4605 atm); the
// second mixes the types that state a constant.
TEST(QcdevEga, OneSheetStatesOneConstantPerReactionAndTemperature) {
  const testing_support::TempFolder carpeta;
  const std::string hojas[] = {"--seed 4692 ANEU_QUIM_EGA:1:50:5",
                               "--seed 31 ANEU_QUIM_EGA:1:30 ANEU_QUIM_EGA:3:30 "
                               "ANEU_QUIM_EGA:4:30"};
  for (const std::string& hoja : hojas) {
    SCOPED_TRACE(hoja);
    const std::filesystem::path col = carpeta.path() / "hoja.col";
    // The collection is written to col and read back whole; binary mode leaves line endings
    // untranslated.
    EjecutarQcdev("collection " + col.string() + " --answers 1 " + hoja);
    std::ifstream archivo(col, std::ios::binary);
    const std::string texto((std::istreambuf_iterator<char>(archivo)), {});
    // Each problem's statement and solution, as the file holds them.
    auto entre = [&](const std::string& abre, const std::string& cierra, size_t& desde) {
      const size_t a = texto.find(abre, desde);
      if (a == std::string::npos) return std::string();
      const size_t b = texto.find(cierra, a);
      desde = b == std::string::npos ? texto.size() : b;
      return texto.substr(a + abre.size(), desde - a - abre.size());
    };
    ega_test::RegistroConstantes registro;
    int problemas = 0;
    for (size_t desde = 0;;) {
      const std::string enunciado = entre("#ENU(", "#ENU)", desde);
      // The solution search starts where the statement ended, which pairs each statement with the
      // solution after it.
      const std::string solucion = entre("#SOL(", "#SOL)", desde);
      if (enunciado.empty()) break;
      ++problemas;
      // Each printed constant is checked against all earlier ones of its reaction, and any clash
      // message fails the test with the statement shown.
      for (const ega_test::ConstanteImpresa& c : ega_test::ConstantesImpresas(enunciado, solucion))
        EXPECT_EQ(registro.Anadir(c), "") << enunciado;
    }
    EXPECT_GE(problemas, 50);
    // A sheet spreads its problems round the reactions, but fifty meet on
    // some reactions and temperatures.
    EXPECT_GE(registro.MismaTemperatura(), 3);
  }
}

}  // namespace
