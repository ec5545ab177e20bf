// One problem through EjecutarModulo: the module name, the fallback to the
// English module and the two error statements.
#include "core/modules/module_dispatch.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "core/modules/generator_module.h"
#include "platform/runtime.h"
#include "tests/core/modules/protocol_fixture.h"

namespace {

using protocol_testing::UsarTextosQUI;

// Writes a statement holding the decoded type text, so the expected "Thermochemistry problem 001"
// shows both that type 1 ran and that NumTipoProblema came from the first three characters of the
// code.
void Escribe() {
  Generador().Enunciado = "Thermochemistry problem " + Generador().NumTipoProblema;
}
// Leaves the statement empty; the test for types 002, 003 and 009 expects such a problem to go on
// to the English module.
void NoEscribe() {}
// Looks up a key that no text table holds; the expected outcome is the same fallback as an empty
// statement.
void BuscaTextoAusente() {
  Generador().Enunciado = "A statement with a missing word: " + GetL_QUI("No_such_key", -1);
}
// Writes part of a statement and then fails in rt::Div; the expected error statement shows that
// the half-written text is dropped and that the failure is reported with the number 11.
void DivideEntreCero() {
  Generador().Enunciado = "half written";
  rt::Div(1, 0);
}
// Reading past the end of an empty string throws std::out_of_range; type 5 expects an error
// statement that starts with the number 9.
void FueraDeRango() {
  (void)std::string().at(3);
}

// A function-local static keeps one module object alive across tests. Types 1 to 5 map in order
// onto the five routines, and codes 001 to 005 select them.
const ModuloGenerador& Termoquimica() {
  static const ModuloGenerador modulo{
      "ANEU_QUIM_TER", {Escribe, NoEscribe, BuscaTextoAusente, DivideEntreCero, FueraDeRango}};
  return modulo;
}

class ModuleDispatch : public protocol_testing::Protocol {
 protected:
  void SetUp() override {
    Protocol::SetUp();
    // Each of the five types has a title here. Any fallback in these tests therefore comes from
    // what the routine writes, unless the type has no title, such as 009.
    UsarTextosQUI({{"S_TER_1", "Enthalpy"},
                   {"S_TER_2", "Formation"},
                   {"S_TER_3", "Hess"},
                   {"S_TER_4", "Bonds"},
                   {"S_TER_5", "Gibbs"}});
    // Only ANEU_QUIM_TER is registered here. ATEM_QUIM_TER is not, so a problem that falls back
    // ends in the no-routine statement that names the English module.
    RegistrarModulo(Termoquimica());
  }
  void Ejecutar(const std::string& modulo, const std::string& codigo) {
    // Both outputs are reset to "old" first, so each assertion proves that EjecutarModulo
    // overwrote them, even with an empty string.
    enunciado_ = solucion_ = "old";
    EjecutarModulo(modulo, codigo, enunciado_, solucion_);
  }
  std::string enunciado_, solucion_;
};

// Names are read case-insensitively. AMGP becomes ANEU; CHEM, MATH and PHYS become QUIM, MATE and
// FISI; an unknown topic such as X is kept. ATEM names and the empty name pass through unchanged,
// so "amgp_chem_ter" runs ANEU_QUIM_TER.
TEST(ModuleNames, OlderNamesMapToTheCurrentOnes) {
  const std::pair<std::string, std::string> casos[] = {{"amgp_chem_ter", "ANEU_QUIM_TER"},
                                                       {"AMGP_QUIM_CEP", "ANEU_QUIM_CEP"},
                                                       {"Aneu_Quim_Dis", "ANEU_QUIM_DIS"},
                                                       {"AMGP_MATH_ALG", "ANEU_MATE_ALG"},
                                                       {"amgp_mate_x", "ANEU_MATE_X"},
                                                       {"AMGP_PHYS_OPT", "ANEU_FISI_OPT"},
                                                       {"AMGP_FISI_OPT", "ANEU_FISI_OPT"},
                                                       {"ATEM_QUIM_FIN", "ATEM_QUIM_FIN"},
                                                       {"", ""}};
  for (const auto& [antiguo, actual] : casos)
    EXPECT_EQ(NombreModuloActual(antiguo), actual) << antiguo;
}

TEST_F(ModuleDispatch, AnOlderModuleNameRunsTheCurrentModule) {
  // TextosOK is cleared first, so the check at the end proves that the run set it to true.
  Generador().TextosOK = false;
  Ejecutar("amgp_chem_ter", "0010000000000000");
  EXPECT_EQ(enunciado_, "Thermochemistry problem 001");
  EXPECT_EQ(solucion_, "");
  EXPECT_TRUE(Generador().TextosOK);
}

TEST_F(ModuleDispatch, AnUnknownModuleGetsTheCannotRecreateStatement) {
  // The error statement quotes the module name as requested and also its current alias. Every
  // underscore is doubled in both, so "aneu_quim_xyz" is shown as "aneu__quim__xyz".
  Ejecutar("aneu_quim_xyz", "0010000000000000");
  EXPECT_EQ(enunciado_,
            "<ERROR: Cannot re-create the problem.>&LFRequested module=aneu__quim__xyz alias "
            "ANEU__QUIM__XYZ&LF");
  EXPECT_EQ(solucion_, "<ERROR>&LF");
  // One of the ten names, but its module has not registered.
  Ejecutar("AMGP_CHEM_EGA", "0010000000000000");
  EXPECT_EQ(enunciado_,
            "<ERROR: Cannot re-create the problem.>&LFRequested module=AMGP__CHEM__EGA alias "
            "ANEU__QUIM__EGA&LF");
  // The English modules are reached only through their topic modules.
  Ejecutar("ATEM_QUIM_TER", "0010000000000000");
  // An English module asked for by name gets the same "<ERROR>&LF" solution as an unknown one.
  EXPECT_EQ(solucion_, "<ERROR>&LF");
}

TEST_F(ModuleDispatch, AnEmptyStatementOrAMissingTextFallsBackToTheEnglishModule) {
  // The message names ATEM__QUIM__TER, which shows that the fallback ran and that no English
  // routine exists here.
  const std::string sinRutina =
      "<Error in module ATEM__QUIM__TER:. There is no routine for problem type ";
  for (const char* tipo : {"002", "003", "009"}) {
    // Type 002 writes nothing, 003 misses a text, and 009 lies beyond the five routines and their
    // titles. All three expect the English module's no-routine statement and a bare "&LF"
    // solution.
    Ejecutar("ANEU_QUIM_TER", std::string(tipo) + "0000000000000");
    EXPECT_EQ(enunciado_, sinRutina + tipo + ">&LF");
    EXPECT_EQ(solucion_, "&LF");
  }
}

TEST_F(ModuleDispatch, TheEnglishModuleWithGeneratorsWritesTheProblem) {
  // The topic module's one type writes nothing, so the problem passes to `ingles`; RegistrarModulo
  // registers the two together at 208.
  static const ModuloGenerador nombres{"ANEU_QUIM_FIN", {NoEscribe}};
  static const ModuloGenerador ingles{"ATEM_QUIM_FIN", {[] {
                                        Generador().Enunciado =
                                            "Write the formula of " +
                                            std::to_string(Generador().NumApartados) + " compounds";
                                        Generador().Solucion = "NaCl";
                                      }}};
  UsarTextosQUI({{"S_FIN_1", "Binary compounds"}});
  RegistrarModulo(nombres, ingles);
  Ejecutar("ANEU_QUIM_FIN", "0010000000120000");
  EXPECT_EQ(enunciado_, "Write the formula of 12 compounds");
  EXPECT_EQ(solucion_, "NaCl");
}

// Such a type has no title either, and so goes to the English module.
TEST_F(ModuleDispatch, ATypeBeyondTheModuleEndsWithTheEnglishModulesStatement) {
  // Twenty-one routines, while code 025 asks for the twenty-fifth. That type also has no S_DIS
  // title, so ATEM_QUIM_DIS is tried and is not registered.
  const std::vector<RutinaGenerador> tipos(21, Escribe);
  RegistrarModulo(ModuloGenerador{"ANEU_QUIM_DIS", tipos});
  Ejecutar("ANEU_QUIM_DIS", "0250000000000000");
  EXPECT_EQ(enunciado_,
            "<Error in module ATEM__QUIM__DIS:. There is no routine for problem type 025>&LF");
  EXPECT_EQ(solucion_, "&LF");
}

TEST_F(ModuleDispatch, ARunTimeFailureGivesTheErrorStatementWithItsNumber) {
  struct Caso {
    const char* modulo;
    const char* codigo;
    const char* enunciado;
  } casos[] = {
      {"ANEU_QUIM_TER", "0040000000000000",
       "<ERROR>  Number=  11&LFError description= Division by zero &LFCommand= 0040000000000000"
       "&LFModule=ANEU__QUIM__TER alias ANEU__QUIM__TER&LF"},
      {"amgp_chem_ter", "0019E90000000000",
       "<ERROR>  Number=  6&LFError description= Overflow &LFCommand= 0019E90000000000"
       "&LFModule=amgp__chem__ter alias ANEU__QUIM__TER&LF"},
  };
  for (const Caso& c : casos) {
    Ejecutar(c.modulo, c.codigo);
    EXPECT_EQ(enunciado_, c.enunciado);
    EXPECT_EQ(solucion_, "<ERROR>&LF");
  }
  // Only the number is checked here, since the out_of_range message comes from the standard
  // library.
  Ejecutar("ANEU_QUIM_TER", "0050000000000000");
  EXPECT_EQ(enunciado_.substr(0, 21), "<ERROR>  Number=  9&L");
}

TEST_F(ModuleDispatch, AFailureInTheEnglishModuleIsCaughtToo) {
  // A dispatcher registered from two functions. The first clears the statement, which sends the
  // problem to the second; the second throws. The expected statement carries the number 5 and the
  // exception's own message as the description.
  RegistrarDespachador(
      "ANEU_QUIM_RDX",
      [](const std::string&, std::string& e, std::string&, bool) {
        e.clear();
        return std::string();
      },
      [](const std::string&, std::string&, std::string&) -> std::string {
        throw std::runtime_error("no cell");
      });
  Ejecutar("ANEU_QUIM_RDX", "0010000000000000");
  EXPECT_EQ(enunciado_,
            "<ERROR>  Number=  5&LFError description= no cell &LFCommand= 0010000000000000"
            "&LFModule=ANEU__QUIM__RDX alias ANEU__QUIM__RDX&LF");
  EXPECT_EQ(solucion_, "<ERROR>&LF");
}

// The subjects a generator declares come out with its problem: those of
// the English module when it writes the problem, none with an error
// statement, and none left over from the problem before.
TEST_F(ModuleDispatch, TheSubjectsDeclaredComeOutWithTheProblemThatDeclaredThem) {
  const ClaveAsunto propio = Asunto("k", EntidadNombrada("own module"));
  const ClaveAsunto ingles = Asunto("k", EntidadNombrada("English module"));
  // The routines are capture-less lambdas, so they reach the keys through statics that are
  // assigned again on every run of the test.
  static ClaveAsunto propioDeclarado, inglesDeclarado;
  propioDeclarado = propio;
  inglesDeclarado = ingles;
  // Type 1 asks about its own subject and writes. Type 2 declares a given subject but writes
  // nothing, so it falls back. Type 3 declares a subject and then fails.
  static const ModuloGenerador modulo{
      "ANEU_QUIM_FIN",
      {[] {
         Generador().Asuntos.Pedir(propioDeclarado);
         Generador().Enunciado = "own";
       },
       [] { Generador().Asuntos.Dar(propioDeclarado); },  // writes nothing
       [] {
         Generador().Asuntos.TratarDe(propioDeclarado);
         rt::Div(1, 0);
       }}};
  static const ModuloGenerador respaldo{
      "ATEM_QUIM_FIN", {NoEscribe, [] {
                          Generador().Asuntos.Pedir(inglesDeclarado);
                          Generador().Enunciado = "English";
                        }}};
  UsarTextosQUI({{"S_FIN_1", "One"}, {"S_FIN_2", "Two"}, {"S_FIN_3", "Three"}});
  RegistrarModulo(modulo, respaldo);
  AsuntosProblema a;
  // This prefilled given subject must be gone after the first run.
  a.Dar(ingles);  // whatever the caller held is replaced
  EjecutarModulo("ANEU_QUIM_FIN", "0010000000000000", enunciado_, solucion_, a);
  EXPECT_EQ(enunciado_, "own");
  EXPECT_EQ(a.Pedidos, std::vector<ClaveAsunto>{propio});
  EXPECT_TRUE(a.Dados.empty());
  // The own module's given subject is dropped together with its empty text; only the English
  // module's request remains.
  EjecutarModulo("ANEU_QUIM_FIN", "0020000000000000", enunciado_, solucion_, a);
  EXPECT_EQ(enunciado_, "English");
  EXPECT_EQ(a.Pedidos, std::vector<ClaveAsunto>{ingles});
  EXPECT_TRUE(a.Dados.empty()) << "the module's own declaration is gone with its text";
  // An error statement leaves no subjects, even though type 3 declared one before it failed.
  EjecutarModulo("ANEU_QUIM_FIN", "0030000000000000", enunciado_, solucion_, a);
  EXPECT_EQ(solucion_, "<ERROR>&LF");
  EXPECT_TRUE(a.Vacio());
  // An unknown module also empties whatever the previous problem left.
  EjecutarModulo("ANEU_QUIM_XYZ", "0010000000000000", enunciado_, solucion_, a);
  EXPECT_TRUE(a.Vacio());
}

}  // namespace
