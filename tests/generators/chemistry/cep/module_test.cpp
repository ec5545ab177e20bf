// ANEU_QUIM_CEP on the shared dispatcher: its catalogue answer, its
// registration, the problem dispatch, and qcdev's view of both.
#include <cstdio>
#include <memory>
#include <utility>

#include "core/generator_params.h"
#include "core/modules/catalogue.h"
#include "core/modules/module_dispatch.h"
#include "core/modules/module_registry.h"
#include "core/texts/common_texts.h"
#include "core/texts/language_files.h"
#include "generators/chemistry/cep/cep_module.h"
#include "generators/registry.h"
#include "platform/random_stream.h"
#include "tests/generators/chemistry/cep/cep_test_support.h"
#include "tests/generators/support/generator_test_support.h"
#include "tests/generators/support/printed_keys.h"
#include "tests/support/test_support.h"

namespace {

using generator_test::EjecutarQcdev;
using generator_test::RegistroDeTema;
using generator_test::Relleno;

using cep_test::CepTest;
using cep_test::Generar;
using cep_test::Problema;

class ModuloCep : public CepTest {};

TEST_F(ModuloCep, CatalogueHasTwoTopicsAndFiveTypes) {
  std::string enunciado = "kept", solucion = "kept too";
  const std::string respuesta = GenerarProblema(ModuloCEP(), "", enunciado, solucion, true);
  EXPECT_EQ(enunciado, "kept");
  EXPECT_EQ(solucion, "kept too");
  ASSERT_EQ(respuesta.substr(0, 14), "ANEU_QUIM_CEP:");
  ASSERT_EQ(respuesta.size(), 14u + 2800u);

  auto registro = [&](int n) {
    return respuesta.substr(14 + 400 * static_cast<size_t>(n - 1), 400);
  };
  const std::string asignatura = Relleno("Chemistry", 65);
  const std::string precipitacion = Relleno("Solubility and precipitation equilibria", 80);
  const std::string cinetica = Relleno("Chemical kinetics", 80);

  // Topic headers: "5" and zeros for kind, type and items, no title or description.
  for (const auto& [n, tema, nombre] :
       {std::tuple{1, "830", precipitacion}, std::tuple{4, "800", cinetica}}) {
    EXPECT_EQ(registro(n), RegistroDeTema(tema, nombre));
  }
  struct Tipo {
    int registro;
    const char* numeros;  // topic and subtopic
    const char* titulo;
    const char* tipo;
  };
  const Tipo tipos[] = {
      {2, "830020", "Solubility and solubility product", "001"},
      {3, "830040", "Common-ion effect", "002"},
      {5, "800020", "Reaction rate and rate law", "003"},
      {6, "800040", "Method of initial rates", "004"},
      {7, "800060", "Temperature and reaction rate: the Arrhenius equation", "005"}};
  for (const Tipo& t : tipos) {
    const std::string r = registro(t.registro);
    SCOPED_TRACE(r);
    EXPECT_EQ(r.substr(0, 6), t.numeros);
    EXPECT_EQ(r.substr(6, 65), asignatura);
    EXPECT_EQ(r.substr(71, 80), t.registro < 4 ? precipitacion : cinetica);
    EXPECT_EQ(r.substr(151, 80), Relleno(t.titulo, 80));
    EXPECT_EQ(r[231], '3');
    EXPECT_EQ(r.substr(232, 3), t.tipo);
    EXPECT_EQ(r.substr(235, 3), "000");  // no list type has set a maximum yet
    EXPECT_NE(r[238], ' ');              // a description
    EXPECT_NE(r.substr(238, 160).find(". "), 0u);
    EXPECT_EQ(r.substr(398), "\r\n");
  }
}

// The numeric types repeat the maximum that stands in the block, in its
// three-digit form.
TEST_F(ModuloCep, NumericTypesCarryTheStandingMaximum) {
  Generador().MaxApartados = "20";
  std::string e, s;
  const std::string respuesta = GenerarProblema(ModuloCEP(), "", e, s, true);
  ASSERT_EQ(respuesta.size(), 14u + 2800u);
  EXPECT_EQ(respuesta.substr(14 + 400 + 235, 3), "020");
  EXPECT_EQ(respuesta.substr(14 + 6 * 400 + 235, 3), "020");
}

TEST_F(ModuloCep, RegisteredModuleJoinsTheCatalogueAndTheDispatch) {
  RegistrarModulosGeneradores();
  ASSERT_NE(BuscarModuloRegistrado("ANEU_QUIM_CEP"), nullptr);
  RecopilarCatalogo();
  int propios = 0;
  for (int32_t i = 1; i <= Catalogo().N_BUILT_CODE; ++i) {
    const std::string& entrada = Catalogo().BUILT_CODE[static_cast<size_t>(i)];
    if (entrada.rfind("ANEU_QUIM_CEP:", 0) == 0) {
      ++propios;
      EXPECT_EQ(entrada.size(), 414u);
    }
  }
  EXPECT_EQ(propios, 7);

  for (int tipo = 1; tipo <= 5; ++tipo) {
    SharedRandom().UseFixedSeed(static_cast<uint64_t>(tipo));
    std::string enunciado, solucion;
    EjecutarModulo("aneu_quim_cep", cep_test::Codigo(tipo, 1), enunciado, solucion);
    EXPECT_TRUE(Generador().TextosOK) << tipo;
    EXPECT_EQ(solucion.rfind("&SP=10: ", 0), 0u) << solucion;
    EXPECT_NE(enunciado.find(".&LF"), std::string::npos) << enunciado;
  }
}

// The worked examples: the form and orders come from the code, whatever
// the seed.
TEST_F(ModuloCep, WorkedExamplesHoldForEverySeed) {
  RegistrarModulosGeneradores();
  for (uint64_t semilla : {1u, 2u, 3u, 40u, 500u}) {
    SharedRandom().UseFixedSeed(semilla);
    std::string e, s;
    EjecutarModulo("ANEU_QUIM_CEP", "0030000003000000", e, s);
    EXPECT_EQ(s.rfind("&SP=10: &+Ba)&-B& order 1 in A&, 0 in B; overall order 1;    &+Bb)&-B& ", 0),
              0u)
        << s;
    EjecutarModulo("ANEU_QUIM_CEP", "0040000000000000", e, s);
    EXPECT_NE(s.find("&+Bb)&-B& &+Iv = k&-I·[B];"), std::string::npos) << s;
  }
}

// A type beyond the table: the no-routine statement; its title is missing
// as well, so the dispatch tries the English module.
TEST_F(ModuloCep, TypeSixHasNoRoutine) {
  Comunes().TxtError_in_module = "Error in module";
  Comunes().TxtError_no_routine = "No routine for type ";
  Generador().TextosOK = true;
  std::string e, s;
  EXPECT_EQ(GenerarProblema(ModuloCEP(), "0060000000000000", e, s, false), "");
  EXPECT_EQ(e, "<Error in module ANEU__QUIM__CEP:. No routine for type 006>&LF");
  EXPECT_EQ(s, "&LF");
  EXPECT_FALSE(Generador().TextosOK);
}

// The chemistry texts load without the loader's warnings, and the module's
// titles and descriptions fit their catalogue fields uncut.
TEST_F(ModuloCep, TextsLoadCleanAndFitTheCatalogue) {
  testing_support::RecordMessages mensajes;
  LoadIdiomaMGE("QUI");
  EXPECT_TRUE(mensajes->shown.empty()) << mensajes->shown.front().text;
  for (int tipo = 1; tipo <= 5; ++tipo) {
    const std::string titulo = GetL_QUI("S_CEP_" + std::to_string(tipo), 0);
    const std::string descripcion = GetL_QUI("D_CEP_" + std::to_string(tipo), 0);
    EXPECT_FALSE(titulo.empty());
    EXPECT_LE(titulo.size(), 80u) << titulo;
    EXPECT_LE(descripcion.size(), 160u) << descripcion;
  }
  EXPECT_TRUE(Generador().TextosOK);
}

// ---- qcdev ---------------------------------------------------------------

TEST(QcdevCep, CatalogueListsTheModulesRecords) {
  const std::string salida = EjecutarQcdev("catalogue");
  size_t lineas = 0;
  for (size_t p = salida.find("ANEU_QUIM_CEP:"); p != std::string::npos;
       p = salida.find("ANEU_QUIM_CEP:", p + 1)) {
    ++lineas;
    EXPECT_EQ(salida.find('\n', p) - p, 14u + 398u);
  }
  EXPECT_EQ(lineas, 7u);
  EXPECT_NE(salida.find("ANEU_QUIM_CEP:830000Chemistry"), std::string::npos);
  EXPECT_NE(salida.find("ANEU_QUIM_CEP:830020Chemistry"), std::string::npos);
}

TEST(QcdevCep, GenerateGivesTheWorkedExample) {
  const std::string salida = EjecutarQcdev("generate ANEU_QUIM_CEP 0030000003000000 --seed 5");
  EXPECT_NE(salida.find("== solution\n&SP=10: &+Ba)&-B& order 1 in A&, 0 in B; overall order 1;    "
                        "&+Bb)&-B& "),
            std::string::npos)
      << salida;
  EXPECT_NE(salida.find("== TextosOK\ntrue"), std::string::npos) << salida;
  EXPECT_EQ(EjecutarQcdev("generate ANEU_QUIM_CEP 0030000003000000 --seed 5"), salida);
}

// The check of printed keys reads every answer of every numeric form: each
// "=" of an answer stands before a number it works again (the rate law of
// initial rates aside, which is no number), and where the forms print
// orders, it reads them too.
TEST_F(CepTest, EveryNumericAnswerIsWorkedAgainByTheKeyCheck) {
  for (const auto& [tipo, formas] : {std::pair{1, 7}, {2, 4}, {3, 3}, {4, 6}, {5, 3}}) {
    for (int variante = 0; variante < 4 * formas; ++variante) {
      const Problema p = Generar(tipo, variante, static_cast<uint64_t>(700 + variante));
      int iguales = 0;
      for (size_t i = p.solucion.find("=& "); i != std::string::npos;
           i = p.solucion.find("=& ", i + 1))
        ++iguales;
      // A molar mass given as a datum is checked as well.
      if (p.enunciado.find("&+IM&-I(") != std::string::npos) ++iguales;
      EXPECT_EQ(generator_test::RespuestasComprobadas(p.enunciado, p.solucion), iguales)
          << p.enunciado << "\n"
          << p.solucion;
    }
  }
}

}  // namespace
