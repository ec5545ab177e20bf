// The catalogue list built from the registered topic modules.
#include "core/modules/catalogue.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "core/modules/generator_module.h"
#include "tests/core/modules/protocol_fixture.h"

namespace {

using protocol_testing::UsarTextosQUI;

// A dispatcher whose catalogue answer is fixed; it notes how it was asked.
DespachadorModulo Responde(std::string respuesta, std::vector<std::string>* llamadas = nullptr) {
  // The lambda captures the answer by value and the optional call log by pointer. Each call logs
  // the code it was given plus whether a catalogue or a problem was asked for. It returns the
  // fixed answer whatever the request.
  return
      [respuesta, llamadas](const std::string& codigo, std::string&, std::string&, bool catalogo) {
        if (llamadas) llamadas->push_back(codigo + (catalogo ? "catalogue" : "problem"));
        return respuesta;
      };
}

std::string Registros(char relleno, size_t longitud) {
  return std::string(longitud, relleno);
}

// Slot 0 of BUILT_CODE is never filled, so the entries are slots 1 to N_BUILT_CODE.
std::vector<std::string> Entradas() {
  const EstadoCatalogo& c = Catalogo();
  return {c.BUILT_CODE.begin() + 1, c.BUILT_CODE.begin() + 1 + c.N_BUILT_CODE};
}

using CatalogueBuild = protocol_testing::Protocol;

// TER is registered before CEP, yet CEP's records come first, so the build follows catalogue
// order, not registration order. CEP's 800 characters give two records and FIN's empty answer
// gives none.
TEST_F(CatalogueBuild, TakesTheModulesInCatalogueOrderWithTheirTags) {
  std::vector<std::string> llamadas;
  RegistrarDespachador("ANEU_QUIM_TER",
                       Responde("ANEU_QUIM_TER:" + Registros('t', 400), &llamadas));
  RegistrarDespachador("ANEU_QUIM_CEP",
                       Responde("ANEU_QUIM_CEP:" + Registros('c', 800), &llamadas));
  RegistrarDespachador("ANEU_QUIM_FIN", Responde("ANEU_QUIM_FIN:", &llamadas));
  RecopilarCatalogo();
  const std::vector<std::string> esperadas = {"ANEU_QUIM_CEP:" + Registros('c', 400),
                                              "ANEU_QUIM_CEP:" + Registros('c', 400),
                                              "ANEU_QUIM_TER:" + Registros('t', 400)};
  EXPECT_EQ(Entradas(), esperadas);
  // Every call is a catalogue request with an empty code, one per registered module.
  EXPECT_EQ(llamadas, std::vector<std::string>(3, "catalogue"));
  EXPECT_EQ(Catalogo().BUILT_CODE[0], "");
}

// The record count is the answer length after the tag divided by 400 and rounded half to even,
// with the last record taking what remains. 1000 gives 2.5, rounded to 2, so two records and the
// 200 left over are dropped. 1001 gives 2.5025, so three records, the last holding 201. 199 gives
// 0.4975, so none.
TEST_F(CatalogueBuild, CountsRecordsByTheAnswersLengthRoundedHalfToEven) {
  const std::pair<size_t, std::vector<size_t>> casos[] = {{0, {}},
                                                          {199, {}},
                                                          {201, {201}},
                                                          {1000, {400, 400}},
                                                          {1001, {400, 400, 201}},
                                                          {1199, {400, 400, 399}}};
  for (const auto& [longitud, tamanos] : casos) {
    RegistrarDespachador("ANEU_QUIM_EAB", Responde("ANEU_QUIM_EAB:" + Registros('x', longitud)));
    RecopilarCatalogo();
    std::vector<size_t> obtenidos;
    // Each entry starts with the 14-character tag, so subtracting 14 leaves the record length.
    for (const std::string& e : Entradas()) obtenidos.push_back(e.size() - 14);
    EXPECT_EQ(obtenidos, tamanos) << longitud;
  }
}

// A dispatcher that throws is skipped, and the build goes on with the modules after it.
TEST_F(CatalogueBuild, AFailingModuleAddsNothingAndTheOthersStill) {
  RegistrarDespachador("ANEU_QUIM_CEP", Responde("ANEU_QUIM_CEP:" + Registros('c', 400)));
  RegistrarDespachador("ANEU_QUIM_DIS",
                       [](const std::string&, std::string&, std::string&, bool) -> std::string {
                         throw std::runtime_error("broken table");
                       });
  RegistrarDespachador("ANEU_QUIM_EAB", Responde("ANEU_QUIM_EAB:" + Registros('b', 400)));
  RecopilarCatalogo();
  const std::vector<std::string> esperadas = {"ANEU_QUIM_CEP:" + Registros('c', 400),
                                              "ANEU_QUIM_EAB:" + Registros('b', 400)};
  EXPECT_EQ(Entradas(), esperadas);
}

TEST_F(CatalogueBuild, ARebuildStartsAgainAndGrowsTheListAsNeeded) {
  // 400 times 70 characters make 70 records, so BUILT_CODE must hold at least 71 slots, counting
  // the unused slot 0.
  RegistrarDespachador("ANEU_QUIM_ETQ", Responde("ANEU_QUIM_ETQ:" + Registros('s', 400 * 70)));
  RecopilarCatalogo();
  EXPECT_EQ(Catalogo().N_BUILT_CODE, 70);
  EXPECT_GE(Catalogo().BUILT_CODE.size(), 71u);
  RegistrarDespachador("ANEU_QUIM_ETQ", Responde("ANEU_QUIM_ETQ:" + Registros('q', 400)));
  RecopilarCatalogo();
  // The rebuild replaces the previous 70 entries instead of adding to them.
  EXPECT_EQ(Entradas(), std::vector<std::string>{"ANEU_QUIM_ETQ:" + Registros('q', 400)});
}

// Two modules of one topic: each writes its own header.
void Gases() {
  // Fills the shared generator parameters a problem routine sets; the subject name is looked up in
  // the text table the test supplies.
  ParametrosGenerador& g = Generador();
  g.ClaseProblema = "3";
  g.NombreAsignatura = GetL_QUI("Asig", -1);
  g.NumTema = "760";
  g.ClaveTema = "T_Gases";
  g.NumSubtema = "010";
}

TEST_F(CatalogueBuild, TheSameTopicInTwoModulesGetsAHeaderFromEach) {
  UsarTextosQUI({{"Asig", "Chemistry"},
                 {"T_Gases", "Gases"},
                 {"S_DIS_1", "Gas laws"},
                 {"D_DIS_1", "Boyle and Charles"},
                 {"S_DIS_2", "Ideal gas"},
                 {"D_DIS_2", "pV = nRT"},
                 {"S_EGA_1", "Partial pressures"},
                 {"D_EGA_1", "Dalton's law"}});
  // ANEU_QUIM_DIS gets two generator routines and ANEU_QUIM_EGA one, all of the same topic.
  RegistrarModulo(ModuloGenerador{"ANEU_QUIM_DIS", {Gases, Gases}});
  RegistrarModulo(ModuloGenerador{"ANEU_QUIM_EGA", {Gases}});
  RecopilarCatalogo();
  std::vector<std::string> resumen;
  for (const std::string& e : Entradas()) {
    ASSERT_EQ(e.size(), 414u);
    // Offset 231 follows fields of 3, 3, 65, 80 and 80 characters, so the four characters there
    // are the one-digit kind and three-digit type. 5000 marks each module's topic header; 3001 and
    // 3002 mark its routines, numbered in order.
    resumen.push_back(e.substr(0, 14) + e.substr(14 + 231, 4));
  }
  const std::vector<std::string> esperado = {"ANEU_QUIM_DIS:5000", "ANEU_QUIM_DIS:3001",
                                             "ANEU_QUIM_DIS:3002", "ANEU_QUIM_EGA:5000",
                                             "ANEU_QUIM_EGA:3001"};
  EXPECT_EQ(resumen, esperado);
}

}  // namespace
