// The nomenclature catalogue modules ANEU_QUIM_FIN and ANEU_QUIM_FOR, and
// the road from every topic module to its English module.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "core/texts/common_texts.h"
#include "core/generator_params.h"
#include "core/modules/module_dispatch.h"
#include "core/modules/module_registry.h"
#include "generators/chemistry/fin/fin_module.h"
#include "generators/chemistry/for/for_module.h"
#include "generators/registry.h"
#include "platform/random_stream.h"
#include "tests/generators/chemistry/fin/fin_test_support.h"
#include "tests/generators/support/generator_test_support.h"
#include "tests/support/test_support.h"

namespace {

using generator_test::EjecutarQcdev;

class Nomenclatura : public generator_test::GeneratorTest {
 protected:
  // The two common texts set here after the base SetUp are what the error statements checked below
  // are built from, so those expected strings can be written out exactly.
  void SetUp() override {
    GeneratorTest::SetUp();
    Comunes().TxtError_in_module = "Error in module";
    Comunes().TxtError_no_routine = "There is no routine for problem type ";
  }
};

// Returns the n-th record, counting from 1, of an answer made of 400-character records after a
// label of length etiqueta. For example, n = 2 after a 14-character label takes characters 414 to
// 813.
std::string Registro(const std::string& respuesta, size_t etiqueta, int n) {
  return respuesta.substr(etiqueta + 400 * static_cast<size_t>(n - 1), 400);
}

// Expected fields of one catalogue record, all compared as text.
struct Esperado {
  const char* tema;
  const char* subtema;
  const char* clase;
  const char* tipo;  // "000" for a header
  const char* maximo;
};

// The answer must be exactly the label followed by one 400-character record per expected entry.
// Each record is checked at fixed offsets: topic at 0, subtopic at 3, the word Chemistry at 6,
// class at 231, type at 232, maximum at 235, and a CR LF pair at 398.
void ComprobarCatalogo(const std::string& respuesta, const std::string& etiqueta,
                       const std::vector<Esperado>& esperados) {
  ASSERT_EQ(respuesta.substr(0, etiqueta.size()), etiqueta);
  // Asserting the size first means Registro never takes a substring past the end of the answer.
  ASSERT_EQ(respuesta.size(), etiqueta.size() + 400 * esperados.size());
  for (size_t i = 0; i < esperados.size(); ++i) {
    const Esperado& e = esperados[i];
    const std::string r = Registro(respuesta, etiqueta.size(), static_cast<int>(i + 1));
    SCOPED_TRACE(r);
    EXPECT_EQ(r.substr(0, 3), e.tema);
    EXPECT_EQ(r.substr(3, 3), e.subtema);
    EXPECT_EQ(r.substr(6, 9), "Chemistry");
    EXPECT_NE(r[71], ' ');  // the topic's name
    EXPECT_EQ(r.substr(231, 1), e.clase);
    EXPECT_EQ(r.substr(232, 3), e.tipo);
    EXPECT_EQ(r.substr(235, 3), e.maximo);
    // Only records whose class is not "5" (the headers) must carry a title and a description.
    if (std::string(e.clase) != "5") {
      EXPECT_NE(r[151], ' ');  // a title
      EXPECT_NE(r[238], ' ');  // a description
    }
    EXPECT_EQ(r.substr(398), "\r\n");
  }
}

TEST_F(Nomenclatura, InorganicCatalogueHasItsHeaderAndTwentyTypes) {
  // The catalogue call (last argument true) must leave the statement and solution strings
  // untouched, so both start with a marker value.
  std::string e = "kept", s = "kept";
  const std::string respuesta = GenerarProblema(ModuloFIN(), "", e, s, true);
  EXPECT_EQ(e + s, "keptkept");
  // These are the subtopics of types 1 to 20, in type order; they do not ascend, so type t is
  // paired with subtemas[t - 1].
  const char* const subtemas[] = {"020", "040", "100", "120", "220", "240", "260",
                                  "280", "060", "080", "380", "400", "140", "160",
                                  "180", "200", "300", "320", "340", "360"};
  std::vector<Esperado> esperados = {{"860", "000", "5", "000", "000"}};
  std::vector<std::string> numeros;
  // Expected type codes are taken from the first three characters of generator_test::Codigo(t, 0),
  // so the check follows that helper's numbering.
  for (int t = 1; t <= 20; ++t) numeros.push_back(generator_test::Codigo(t, 0).substr(0, 3));
  for (int t = 1; t <= 20; ++t) {
    // Types 13 and 14 have maximum 018, types 15 and 16 have 020, and every other type has 026.
    const char* maximo = t == 13 || t == 14 ? "018" : t == 15 || t == 16 ? "020" : "026";
    esperados.push_back(
        {"860", subtemas[t - 1], "2", numeros[static_cast<size_t>(t - 1)].c_str(), maximo});
  }
  ComprobarCatalogo(respuesta, "ANEU_QUIM_FIN:", esperados);
  // The first record, the header, carries the topic's name at offset 71; 14 is the length of
  // "ANEU_QUIM_FIN:".
  EXPECT_EQ(Registro(respuesta, 14, 1).substr(71, 22), "Inorganic nomenclature");
}

TEST_F(Nomenclatura, OrganicCatalogueHasTwoTopicsAndThirteenTypes) {
  std::string e, s;
  const std::string respuesta = GenerarProblema(ModuloFOR(), "", e, s, true);
  // Two topics, 880 and 870, each open with their own header record (class "5"), giving 15 records
  // in all.
  const std::vector<Esperado> esperados = {
      {"880", "000", "5", "000", "000"},
      {"880", "020", "2", "001", "020"},
      {"880", "040", "2", "002", "020"},
      {"880", "060", "2", "003", "020"},
      {"880", "080", "2", "004", "020"},
      {"880", "140", "2", "005", "020"},
      {"880", "160", "2", "006", "020"},
      {"880", "180", "2", "007", "020"},
      {"880", "200", "2", "008", "020"},
      {"880", "100", "2", "009", "016"},
      {"880", "120", "2", "010", "016"},
      {"870", "000", "5", "000", "000"},
      // Type 11 sets no maximum: it carries the one type 10 left.
      {"870", "020", "3", "011", "016"},
      {"870", "040", "2", "012", "008"},
      {"870", "010", "2", "013", "012"}};
  ComprobarCatalogo(respuesta, "ANEU_QUIM_FOR:", esperados);
}

// The nomenclature types are descriptors only: alone, the topic module
// writes nothing, and a type beyond its table gets its error statement.
TEST_F(Nomenclatura, TopicModulesWriteNoNomenclatureStatement) {
  // ANEU_QUIM_FIN is checked over 20 types and ANEU_QUIM_FOR over 10. For each one the answer must
  // be empty and both prefilled strings must be cleared.
  for (const auto& [modulo, tipos] : {std::pair{&ModuloFIN(), 20}, std::pair{&ModuloFOR(), 10}}) {
    for (int t = 1; t <= tipos; ++t) {
      std::string e = "old", s = "old";
      EXPECT_EQ(GenerarProblema(*modulo, generator_test::Codigo(t, 0), e, s, false), "");
      EXPECT_EQ(e + s, "") << modulo->Nombre << " " << t;
    }
  }
  std::string e, s;
  // Type 021 is one past the 20 inorganic types; the expected error writes the module name with
  // its underscores doubled.
  GenerarProblema(ModuloFIN(), "0210000000000000", e, s, false);
  EXPECT_EQ(e, "<Error in module ANEU__QUIM__FIN:. There is no routine for problem type 021>&LF");
  EXPECT_EQ(s, "&LF");
}

// Every road to an English module, through the program's own registry.
TEST_F(Nomenclatura, UnusableAnswersFallBackToTheEnglishModule) {
  // The registry must be filled before EjecutarModulo can find any module by name. The fixed seed
  // makes the drawn items repeatable.
  RegistrarModulosGeneradores();
  SharedRandom().UseFixedSeed(3);
  std::string e, s;

  // An inorganic problem always comes from ATEM_QUIM_FIN.
  EjecutarModulo("ANEU_QUIM_FIN", "0070000000050000", e, s);
  EXPECT_EQ(e.rfind("Give the formula for each of the following:&LF", 0), 0u) << e;
  // This code must yield five lettered items, the last of which, e, has to show up in the
  // solution.
  EXPECT_EQ(fin_test::ItemsEnunciado(e).size(), 5u);
  EXPECT_NE(s.find("&-I&+Be)&-B "), std::string::npos) << s;

  // An organic nomenclature type comes from ATEM_QUIM_FOR; the organic
  // chemistry types answer themselves.
  EjecutarModulo("AMGP_CHEM_FOR", "0010000000050000", e, s);
  EXPECT_EQ(e.rfind("&-I&-BDraw structures for these compounds:&LF", 0), 0u) << e;
  EXPECT_NE(s.find("&+Be)&-B  "), std::string::npos) << s;
  // Type 011 is answered by the organic module itself: there is no error, and the answer holds
  // butanal.
  EjecutarModulo("AMGP_CHEM_FOR", "0110000000000000", e, s);
  EXPECT_EQ(e.find("<Error"), std::string::npos) << e;
  EXPECT_NE(s.find("butanal"), std::string::npos) << s;

  // Every other registered topic module: a type without texts (its title
  // is missing) gives way to the English module's no-routine statement.
  int otros = 0;
  // Modules without a dispatcher, and the two nomenclature modules, are skipped. Every other
  // module gets unknown type 099 and must return the English module's error, which is named
  // ATEM__QUIM__ followed by the part of the module name after its tenth character.
  for (const ModuloRegistrado& m : ModulosTema()) {
    if (!m.Despachador || m.Nombre == "ANEU_QUIM_FIN" || m.Nombre == "ANEU_QUIM_FOR") continue;
    ++otros;
    EjecutarModulo(m.Nombre, "0990000000000000", e, s);
    EXPECT_EQ(e, "<Error in module ATEM__QUIM__" + m.Nombre.substr(10) +
                     ":. There is no routine for problem type 099>&LF");
    EXPECT_EQ(s, "&LF");
    // A problem written with all its texts never reaches the English module.
    EjecutarModulo(m.Nombre, "0010000000030000", e, s);
    // TextosOK must hold after type 001, and the statement must neither be empty nor mention ATEM.
    EXPECT_TRUE(Generador().TextosOK) << m.Nombre;
    EXPECT_EQ(e.find("ATEM"), std::string::npos) << e;
    EXPECT_FALSE(e.empty());
  }
  // Requiring at least three such modules keeps the loop from passing without checking anything.
  EXPECT_GE(otros, 3);
}

// ---- qcdev ---------------------------------------------------------------

TEST(QcdevNomenclatura, CatalogueAndGenerateSeeBothModules) {
  const std::string catalogo = EjecutarQcdev("catalogue");
  // Counts every occurrence of a label in the catalogue output, one per record. That gives 21 for
  // FIN (header plus 20 types) and 15 for FOR (two headers plus 13 types).
  auto cuenta = [&](const std::string& etiqueta) {
    int n = 0;
    for (size_t p = catalogo.find(etiqueta); p != std::string::npos;
         p = catalogo.find(etiqueta, p + 1))
      ++n;
    return n;
  };
  EXPECT_EQ(cuenta("ANEU_QUIM_FIN:"), 21);
  EXPECT_EQ(cuenta("ANEU_QUIM_FOR:"), 15);
  const std::string salida = EjecutarQcdev("generate ANEU_QUIM_FIN 0180000000040000 --seed 9");
  EXPECT_NE(salida.find("== statement\nName each of the following compounds:&LF&SP=5:&+Ba)&-B  "),
            std::string::npos)
      << salida;
  // A second run with the same seed must print exactly the same output.
  EXPECT_EQ(EjecutarQcdev("generate ANEU_QUIM_FIN 0180000000040000 --seed 9"), salida);
}

}  // namespace
