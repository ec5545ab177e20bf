// The dispatcher every topic module shares, on small modules of the tests'
// own: one problem from a code, and the catalogue of a module's types.
#include <gtest/gtest.h>

#include "core/modules/generator_module.h"
#include "tests/core/modules/protocol_fixture.h"

namespace {

using protocol_testing::Pad;
using protocol_testing::UsarTextosQUI;

// Catalogue mode calls this instead of writing a problem. It sets the kind, the subject name read
// from "Asig", the topic number, the key of the topic's text and the subtopic number.
void Describir(const char* clase, const char* tema, const char* clave, const char* subtema) {
  ParametrosGenerador& g = Generador();
  g.ClaseProblema = clase;
  g.NombreAsignatura = GetL_QUI("Asig", -1);
  g.NumTema = tema;
  g.ClaveTema = clave;
  g.NumSubtema = subtema;
}

// Type 1: a numeric problem of topic 830.
void Solubilidad() {
  ParametrosGenerador& g = Generador();
  // Returning here means that a catalogue run writes no statement.
  if (g.ModoCatalogo) return Describir("3", "830", "T_Equilibrio_precip", "020");
  // The += makes the test at 818 prove that the statement is cleared before the type runs. For
  // variant 1235, 1235 % 3 + 1 = 3, so the text reads "form 3", and TituloSubtema comes from
  // S_CEP_1.
  g.Enunciado +=
      "Solubility, form " + std::to_string(g.NumVariante % 3 + 1) + ", " + g.TituloSubtema;
  g.Solucion = "s = " + std::to_string(g.NumApartados);
}

// Type 2: a list of topic 830; its largest item count is set in both modes.
void ListaSales() {
  ParametrosGenerador& g = Generador();
  // Set before the mode check, so both a problem and the catalogue see it; the catalogue then
  // carries "020" on to type 3.
  g.MaxApartados = "20";
  if (g.ModoCatalogo) return Describir("2", "830", "T_Equilibrio_precip", "40");
  g.Enunciado = "Salts";
}

// Type 3: a numeric problem of topic 800 whose kind is left blank.
void Arrhenius() {
  // The blank kind still appears as "3" in the expected catalogue record.
  if (Generador().ModoCatalogo) return Describir(" ", "800", "T_Cinetica", "060");
  Generador().Enunciado = "Arrhenius";
}

// Type 4 has no routine.
const ModuloGenerador& ModuloPrueba() {
  // The fourth type is nullptr, so code 004 gets the no-routine statement and the catalogue leaves
  // that type out.
  static const ModuloGenerador modulo{"ANEU_QUIM_CEP",
                                      {Solubilidad, ListaSales, Arrhenius, nullptr}};
  return modulo;
}

// Longer than 65 characters, so every record shows this subject name cut to the 65-character
// field.
const char* const kAsignatura =
    "Chemistry for the upper secondary school, with fully worked solutions to every problem";

protocol_testing::Textos TextosModulo() {
  return {{"Asig", kAsignatura},
          {"T_Equilibrio_precip", "Solubility equilibria"},
          {"T_Cinetica", "Chemical kinetics"},
          {"S_CEP_1", "Molar solubility"},
          {"D_CEP_1", "Solubility of a salt from its solubility product"},
          {"S_CEP_2", "Precipitates"},
          {"D_CEP_2", "Which salts precipitate"},
          {"S_CEP_3", "Arrhenius equation"},
          {"D_CEP_3", "Activation energy from two rate constants"},
          {"S_CEP_4", "Unused"},
          {"D_CEP_4", "Unused"}};
}

// Field widths are 3+3+65+80+80+1+3+3+160 = 398, plus "\r\n", which makes each record 400
// characters.
std::string Registro(const std::string& tema, const std::string& subtema,
                     const std::string& asignatura, const std::string& nombreTema,
                     const std::string& titulo, const std::string& clase, const std::string& tipo,
                     const std::string& maximo, const std::string& descripcion) {
  return tema + subtema + Pad(asignatura, 65) + Pad(nombreTema, 80) + Pad(titulo, 80) + clase +
         tipo + maximo + Pad(descripcion, 160) + "\r\n";
}

std::string Cabecera(const std::string& tema, const std::string& asignatura,
                     const std::string& nombreTema) {
  // A topic header has subtopic "000", kind "5", type and count "000", and an empty title and
  // description.
  return Registro(tema, "000", asignatura, nombreTema, "", "5", "000", "000", "");
}

class TopicDispatcher : public protocol_testing::Protocol {
 protected:
  void SetUp() override {
    Protocol::SetUp();
    UsarTextosQUI(TextosModulo());
  }
  std::string Problema(const std::string& codigo) {
    // The false flag asks for one problem, not the catalogue.
    return GenerarProblema(ModuloPrueba(), codigo, enunciado_, solucion_, false);
  }
  std::string enunciado_ = "old statement", solucion_ = "old solution";
};

// ---- One problem -----------------------------------------------------------

TEST_F(TopicDispatcher, RunsTheTypeOfTheCodeOnItsDecodedFields) {
  // The code "0010001235070203" decodes as type 001, aux 000, variant 1235, 07 items, A = 2 and B
  // = 3. A problem run also switches catalogue mode off.
  Generador().Enunciado = "left over";
  Generador().ModoCatalogo = true;
  EXPECT_EQ(Problema("0010001235070203"), "");
  EXPECT_EQ(enunciado_, "Solubility, form 3, Molar solubility");
  EXPECT_EQ(solucion_, "s = 7");
  EXPECT_FALSE(Generador().ModoCatalogo);
  EXPECT_EQ(Generador().NumTipoProblema, "001");
  EXPECT_EQ(Generador().OpcionA, 2);
  EXPECT_EQ(Generador().OpcionB, 3);
  EXPECT_TRUE(Generador().TextosOK);
}

TEST_F(TopicDispatcher, ReseedsTheRandomStreamBeforeTheType) {
  SharedRandom().UseFixedSeed(5);
  SharedRandom().SeedFromClock();
  const double first = Rnd();
  // Static, because the capture-less lambda must store its draw where the test can read it.
  static double drawn;
  static const ModuloGenerador modulo{"ANEU_QUIM_CEP", {[] { drawn = Rnd(); }}};
  SharedRandom().UseFixedSeed(5);
  Rnd();
  Rnd();
  GenerarProblema(modulo, "0010000000000000", enunciado_, solucion_, false);
  EXPECT_EQ(drawn, first);
}

TEST_F(TopicDispatcher, ATypeWithoutRoutineGetsTheNoRoutineStatement) {
  // The four codes are type 000, a nullptr routine, a type past the list and a non-numeric type.
  // Each gets the error statement while the return value stays empty.
  for (const std::string tipo : {"000", "004", "009", "x9z"}) {
    enunciado_ = solucion_ = "old";
    EXPECT_EQ(Problema(tipo + "0000000000000"), "");
    EXPECT_EQ(
        enunciado_,
        "<Error in module ANEU__QUIM__CEP:. There is no routine for problem type " + tipo + ">&LF");
    EXPECT_EQ(solucion_, "&LF");
  }
}

TEST_F(TopicDispatcher, AMissingTitleClearsTextosOK) {
  // This table holds only type 2's title. Type 1 therefore clears TextosOK, and a titled type 2,
  // run after TextosOK is restored, leaves it true.
  UsarTextosQUI({{"S_CEP_2", "Precipitates"}});
  Problema("0010000000000000");
  EXPECT_FALSE(Generador().TextosOK);
  Generador().TextosOK = true;
  Problema("0020000000000000");
  EXPECT_TRUE(Generador().TextosOK);
  EXPECT_EQ(enunciado_, "Salts");
}

TEST_F(TopicDispatcher, TheFallbackRunsItsOwnRoutinesAndNamesItselfOtherwise) {
  static const ModuloGenerador ingles{"ATEM_QUIM_FIN",
                                      {[] { Generador().Enunciado = "Name these compounds"; }}};
  Generador().ModoCatalogo = true;
  // Unlike GenerarProblema, the fallback leaves ModoCatalogo as it found it. For a missing type it
  // names the module it was given.
  EXPECT_EQ(GenerarProblemaRespaldo(ingles, "0010000000000000", enunciado_, solucion_), "");
  EXPECT_EQ(enunciado_, "Name these compounds");
  EXPECT_EQ(solucion_, "");
  EXPECT_EQ(GenerarProblemaRespaldo(ingles, "0250000000000000", enunciado_, solucion_), "");
  EXPECT_EQ(enunciado_,
            "<Error in module ATEM__QUIM__FIN:. There is no routine for problem type 025>&LF");
  EXPECT_EQ(solucion_, "&LF");
  EXPECT_TRUE(Generador().ModoCatalogo);
}

TEST_F(TopicDispatcher, TheArticleOfAFilledInNumberIsSetByThatNumber) {
  // A text written "a %C%" before its number was known, and the English
  // module's too.
  static const ModuloGenerador modulo{"ANEU_QUIM_DIS", {[] {
                                        Generador().Enunciado = "A 11& mL sample of a 8&.02 mol/L solution";
                                        Generador().Solucion = "an 1&.5 g mass";
                                      }}};
  GenerarProblema(modulo, "0010000000000000", enunciado_, solucion_, false);
  EXPECT_EQ(enunciado_, "An 11& mL sample of an 8&.02 mol/L solution");
  EXPECT_EQ(solucion_, "a 1&.5 g mass");
  GenerarProblemaRespaldo(modulo, "0010000000000000", enunciado_, solucion_);
  EXPECT_EQ(enunciado_, "An 11& mL sample of an 8&.02 mol/L solution");
}

// ---- Catalogue ---------------------------------------------------------------

std::string PedirCatalogo() {
  std::string enunciado = "keep", solucion = "keep";
  // In catalogue mode the code is ignored and both outputs are left untouched; the whole catalogue
  // comes back as the return value.
  const std::string respuesta =
      GenerarProblema(ModuloPrueba(), "bad code", enunciado, solucion, true);
  EXPECT_EQ(enunciado, "keep");
  EXPECT_EQ(solucion, "keep");
  return respuesta;
}

TEST_F(TopicDispatcher, CatalogueListsEveryDescribedTypeUnderItsTopicHeader) {
  const std::string respuesta = PedirCatalogo();
  // The catalogue is "ANEU_QUIM_CEP:" (14 characters) followed by 400-character records. Each
  // topic gets a header before the first type that names it.
  const std::string esperada =
      "ANEU_QUIM_CEP:" + Cabecera("830", kAsignatura, "Solubility equilibria") +
      Registro("830", "020", kAsignatura, "Solubility equilibria", "Molar solubility", "3", "001",
               "000", "Solubility of a salt from its solubility product") +
      Registro("830", "040", kAsignatura, "Solubility equilibria", "Precipitates", "2", "002",
               "020", "Which salts precipitate") +
      Cabecera("800", kAsignatura, "Chemical kinetics") +
      // A numeric type after a list type carries the list's largest item count.
      Registro("800", "060", kAsignatura, "Chemical kinetics", "Arrhenius equation", "3", "003",
               "020", "Activation energy from two rate constants");
  EXPECT_EQ(respuesta, esperada);
  ASSERT_EQ(respuesta.size(), 14u + 5 * 400);
  const std::string cabecera = respuesta.substr(14, 400);
  // The kind, type and count fields of a header start at offset 3+3+65+80+80 = 231.
  EXPECT_EQ(cabecera.substr(231, 7), "5000000");
  EXPECT_TRUE(Generador().ModoCatalogo);
}

TEST_F(TopicDispatcher, ATypeWithAMissingTextIsLeftOut) {
  // Type 1 lacks its description and type 3 its title, so only the 830 header and type 2 remain,
  // and type 2 starts right after the header.
  UsarTextosQUI({{"Asig", "Chemistry"},
                 {"T_Equilibrio_precip", "Solubility equilibria"},
                 {"T_Cinetica", "Chemical kinetics"},
                 {"S_CEP_1", "Molar solubility"},
                 {"S_CEP_2", "Precipitates"},
                 {"D_CEP_2", "Which salts precipitate"},
                 {"D_CEP_3", "Activation energy"}});
  const std::string respuesta = PedirCatalogo();
  ASSERT_EQ(respuesta.size(), 14u + 2 * 400);
  EXPECT_EQ(respuesta.substr(14 + 400, 3 + 3), "830040");

  // Type 3 has its title and description here, but no "Asig" text, and it is still left out.
  UsarTextosQUI(
      {{"T_Cinetica", "Chemical kinetics"}, {"S_CEP_3", "Arrhenius"}, {"D_CEP_3", "Activation"}});
  EXPECT_EQ(PedirCatalogo(), "ANEU_QUIM_CEP:");
}

void Cinetica1() {
  Describir("3", "800", "T_Cinetica", "010");
}
void Cinetica2() {
  Describir("3", "800", "T_Cinetica_B", "020");
}

// The two types name different topic keys whose texts differ only in case, so the catalogue holds
// one header and two types. The third record, at 14+800, keeps its own upper-case topic name at
// offset 3+3+65 = 71.
TEST_F(TopicDispatcher, HeadersThatDifferOnlyInCaseAreOneHeader) {
  UsarTextosQUI({{"Asig", "Chemistry"},
                 {"T_Cinetica", "Chemical kinetics"},
                 {"T_Cinetica_B", "CHEMICAL KINETICS"},
                 {"S_EGA_1", "One"},
                 {"D_EGA_1", "One"},
                 {"S_EGA_2", "Two"},
                 {"D_EGA_2", "Two"}});
  const ModuloGenerador modulo{"ANEU_QUIM_EGA", {Cinetica1, Cinetica2}};
  std::string e, s;
  const std::string respuesta = GenerarProblema(modulo, "", e, s, true);
  ASSERT_EQ(respuesta.size(), 14u + 3 * 400);
  EXPECT_EQ(respuesta.substr(14 + 800 + 71, 17), "CHEMICAL KINETICS");
}

// ---- Catalogue with an educational system --------------------------------------

class TopicDispatcherWithSystem : public TopicDispatcher {
 protected:
  void SetUp() override {
    TopicDispatcher::SetUp();
    DatosSYSEDU& s = SistemaEducativo();
    // Three subjects, each with the module labels it covers. Only subjects 1 and 3 carry <QUI>.
    // The <#5#> and <$7$> prefixes make the expected records show topic 005 and subtopic 007.
    s.SYSEDU_Archivo = "schools.sed";
    s.N_ASIG = 3;
    s.ASIG_MODB[1] = "<QUI><FIS>";
    s.ASIG_MODB[2] = "<MAT>";
    s.ASIG_MODB[3] = "<QUI>";
    // Subject 3 does not offer type 2; subject 2 is no chemistry subject.
    for (int j : {1, 2, 3}) {
      protocol_testing::Textos textos = {{"Asig", "Subject " + std::to_string(j)},
                                         {"T_Equilibrio_precip", "<#5#>Topic"},
                                         {"T_Cinetica", "<#5#>Topic"},
                                         {"S_CEP_1", "<$7$>Title 1"},
                                         {"D_CEP_1", "Description"},
                                         {"S_CEP_3", "<$7$>Title 3"},
                                         {"D_CEP_3", "Description"}};
      // Subject 3 has no texts for type 2, so that type is offered only by subject 1.
      if (j != 3)
        textos.insert(textos.end(), {{"S_CEP_2", "<$7$>Title 2"}, {"D_CEP_2", "Description"}});
      protocol_testing::UsarTextosAsig(j, textos);
    }
  }
};

TEST_F(TopicDispatcherWithSystem, ListsEachTypeUnderEveryChemistrySubjectThatOffersIt) {
  // Without its description the type is still listed: only the labels count.
  UsarTextosQUI({{"Asig", "Chemistry"},
                 {"T_Equilibrio_precip", "Solubility equilibria"},
                 {"T_Cinetica", "Chemical kinetics"},
                 {"S_CEP_1", "Molar solubility"},
                 {"S_CEP_2", "Precipitates"},
                 {"S_CEP_3", "Arrhenius equation"},
                 {"D_CEP_3", "Activation energy"}});
  const std::string respuesta = PedirCatalogo();
  // Records follow the types in order, with one per offering subject, and a header comes first for
  // each new subject and topic. The descriptions come from the subject texts, and type 3 carries
  // type 2's count, "020".
  const std::string esperada =
      "ANEU_QUIM_CEP:" + Cabecera("005", "Subject 1", "Topic") +
      Registro("005", "007", "Subject 1", "Topic", "Title 1", "3", "001", "000", "Description") +
      Cabecera("005", "Subject 3", "Topic") +
      Registro("005", "007", "Subject 3", "Topic", "Title 1", "3", "001", "000", "Description") +
      Registro("005", "007", "Subject 1", "Topic", "Title 2", "2", "002", "020", "Description") +
      Registro("005", "007", "Subject 1", "Topic", "Title 3", "3", "003", "020", "Description") +
      Registro("005", "007", "Subject 3", "Topic", "Title 3", "3", "003", "020", "Description");
  EXPECT_EQ(respuesta, esperada);
}

TEST_F(TopicDispatcherWithSystem, NoChemistrySubjectMeansAnEmptyCatalogue) {
  SistemaEducativo().ASIG_MODB[1] = "<FIS>";
  // "<qui>" in lower case does not count as chemistry, and "<FIS>" is not chemistry, so no subject
  // offers any type.
  SistemaEducativo().ASIG_MODB[3] = "<qui>";
  EXPECT_EQ(PedirCatalogo(), "ANEU_QUIM_CEP:");
}

TEST_F(TopicDispatcherWithSystem, ATypeWithoutItsModuleLabelsIsNotOffered) {
  // Each type lacks its topic text or its title in the module's own table, so no subject lists it
  // even though every subject text is present.
  UsarTextosQUI({{"Asig", "Chemistry"},
                 {"T_Cinetica", "Chemical kinetics"},
                 {"S_CEP_1", "Molar solubility"}});
  EXPECT_EQ(PedirCatalogo(), "ANEU_QUIM_CEP:");
}

}  // namespace
