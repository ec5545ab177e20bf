// The labels of a problem type within a subject, worked out from the
// subject's texts and the label language; a faulty label says what is wrong.
#include "core/modules/topic_labels.h"

#include <gtest/gtest.h>

#include <ostream>

#include "core/modules/educational_system.h"
#include "core/generator_params.h"
#include "core/modules/subject_texts.h"
#include "tests/core/modules/protocol_fixture.h"
#include "tests/support/test_support.h"

// Compares all six fields, so EXPECT_EQ can match a whole set of labels at once.
bool operator==(const EtiquetasTipo& a, const EtiquetasTipo& b) {
  return a.Asignatura == b.Asignatura && a.Tema == b.Tema && a.Titulo == b.Titulo &&
         a.Descripcion == b.Descripcion && a.NumTema == b.NumTema && a.NumSubtema == b.NumSubtema;
}
// Prints the six fields in the same order as the case tables, separated by " | ", so a failed
// EXPECT_EQ shows both sides readably.
std::ostream& operator<<(std::ostream& os, const EtiquetasTipo& e) {
  return os << "{" << e.Asignatura << " | " << e.Tema << " | " << e.Titulo << " | " << e.Descripcion
            << " | " << e.NumTema << " | " << e.NumSubtema << "}";
}

namespace {

using protocol_testing::Textos;
using protocol_testing::UsarTextosAsig;

// The subject's name, which Etiquetas inserts under the key "Asig" in every case.
const char* const kAsig = "Chemistry A";
// The module's own topic, title and description; a case expects these wherever the subject's text
// for that label is empty or gives only a number.
const char* const kTemaModulo = "Chemical kinetics";
const char* const kTituloModulo = "Reaction rate and rate law";
const char* const kDescModulo = "The module's description";

// Type 3 of the kinetics module, with the module's own labels in place as
// the dispatcher leaves them; subject 1 offers it with the case's texts.
class TopicLabels : public protocol_testing::Protocol {
 protected:
  // Sets the module's labels before each test, as the dispatcher would, so that every case starts
  // from the same topic "800" and subtopic "020".
  void SetUp() override {
    Protocol::SetUp();
    ParametrosGenerador& g = Generador();
    // Numbers are kept as three-digit strings; a label number replaces them in the same form, so
    // "<#5#>" yields NumTema "005".
    g.NumTema = "800";
    g.NumSubtema = "020";
    // The topic text is looked up under this key; with the key absent from the subject's texts,
    // Tema comes out empty while the rest is still given.
    g.ClaveTema = "T_Cinetica";
    g.NombreTema = kTemaModulo;
    g.TituloSubtema = kTituloModulo;
    g.DescripSubtema = kDescModulo;
  }
  // Takes the texts by value so that inserting the subject name at the front leaves the case table
  // unchanged. It then loads the texts as subject 1 and asks for the labels of type 3 in subject
  // 1, which the cases key as S_CEP_3 and D_CEP_3.
  EtiquetasTipo Etiquetas(Textos textos) {
    textos.insert(textos.begin(), {"Asig", kAsig});
    UsarTextosAsig(1, textos);
    return EtiquetasTema(1, 3, "ANEU_QUIM_CEP:");
  }
  // Holds the messages shown during a test; the tests check its count and exact texts.
  testing_support::RecordMessages mensajes_;
};

// One valid case: a name reported on failure, the subject's texts, and the expected labels.
struct Caso {
  const char* nombre;
  Textos textos;
  EtiquetasTipo esperadas;
};

// Worked example: "<#12#><%Kinetics II%>Half-lives" gives topic number "012", topic "Kinetics II"
// and title "Half-lives", while the subtopic keeps "020". With the title key absent, the type is
// not offered: title, description and both numbers come back empty, but the subject and topic stay
// filled.
TEST_F(TopicLabels, TextsAndLabelsGiveTheTypesPlaceInTheSubject) {
  const Caso casos[] = {
      {"plain texts",
       {{"T_Cinetica", "Kinetics"}, {"S_CEP_3", "Rates"}, {"D_CEP_3", "Own description"}},
       {kAsig, "Kinetics", "Rates", "Own description", "800", "020"}},
      {"empty texts take the module's own",
       {{"T_Cinetica", ""}, {"S_CEP_3", ""}, {"D_CEP_3", ""}},
       {kAsig, kTemaModulo, kTituloModulo, kDescModulo, "800", "020"}},
      {"subtopic number",
       {{"T_Cinetica", ""}, {"S_CEP_3", "<$7$>Rate constant"}, {"D_CEP_3", ""}},
       {kAsig, kTemaModulo, "Rate constant", kDescModulo, "800", "007"}},
      {"subtopic number alone keeps the module's title",
       {{"T_Cinetica", ""}, {"S_CEP_3", "<$ 7 $>"}, {"D_CEP_3", ""}},
       {kAsig, kTemaModulo, kTituloModulo, kDescModulo, "800", "007"}},
      {"numbered topic",
       {{"T_Cinetica", "<#5#> Rates of reaction"}, {"S_CEP_3", ""}, {"D_CEP_3", ""}},
       {kAsig, "Rates of reaction", kTituloModulo, kDescModulo, "005", "020"}},
      {"numbered topic without a name keeps the module's",
       {{"T_Cinetica", "<#5#>"}, {"S_CEP_3", ""}, {"D_CEP_3", ""}},
       {kAsig, kTemaModulo, kTituloModulo, kDescModulo, "005", "020"}},
      {"new topic",
       {{"T_Cinetica", ""}, {"S_CEP_3", "<#12#><%Kinetics II%>Half-lives"}, {"D_CEP_3", ""}},
       {kAsig, "Kinetics II", "Half-lives", kDescModulo, "012", "020"}},
      {"topic of a label, module's title",
       {{"T_Cinetica", ""},
        {"T_Extra", "Extra topic"},
        {"S_CEP_3", "<#12#><@T_Extra@>"},
        {"D_CEP_3", ""}},
       {kAsig, "Extra topic", kTituloModulo, kDescModulo, "012", "020"}},
      {"a title moves a type whose topic is not in the subject",
       {{"L", "Rates"}, {"S_CEP_3", "<#60#><@ L @><$10$>Relative rates"}, {"D_CEP_3", "d"}},
       {kAsig, "Rates", "Relative rates", "d", "060", "010"}},
      {"topic key absent: not in the subject",
       {{"S_CEP_3", "Rates"}, {"D_CEP_3", ""}},
       {kAsig, "", "Rates", kDescModulo, "800", "020"}},
      {"title key absent: type not offered",
       {{"T_Cinetica", "Kinetics"}, {"D_CEP_3", ""}},
       {kAsig, "Kinetics", "", "", "", ""}},
      {"description key absent: empty description, numbers still given",
       {{"T_Cinetica", "<#5#>Kinetics"}, {"S_CEP_3", "<$7$>Rates"}},
       {kAsig, "Kinetics", "Rates", "", "005", "007"}},
      {"numbers in every form a label may write them",
       {{"T_Cinetica", "<#+7#>K"}, {"S_CEP_3", "<$1e2$>R"}, {"D_CEP_3", ""}},
       {kAsig, "K", "R", kDescModulo, "007", "100"}},
  };
  // Each case reloads subject 1 through Etiquetas, so no case depends on the texts of the one
  // before.
  for (const Caso& c : casos) {
    EXPECT_EQ(Etiquetas(c.textos), c.esperadas) << c.nombre;
  }
  // Valid labels must never produce a message, including the cases with absent keys.
  EXPECT_TRUE(mensajes_->shown.empty());
}

// One faulty case: the texts, the exact message expected, and the labels as far as they were
// worked out.
struct CasoError {
  Textos textos;
  const char* mensaje;
  EtiquetasTipo esperadas;  // what was worked out before the fault
};

// A fault stops the work at the faulty label: that field keeps the raw text, and the later fields
// stay empty. The messages are compared character for character, including their double spaces and
// trailing space.
TEST_F(TopicLabels, FaultyLabelsSayWhatIsWrongAndStopThere) {
  const CasoError casos[] = {
      {{{"T_Cinetica", "<#12 Gases"}, {"S_CEP_3", "R"}, {"D_CEP_3", ""}},
       "Error de sintaxis leyendo nº ordinal del tema con etiqueta (en módulo base) "
       "[T_Cinetica]  falta #> de cierre",
       {kAsig, "<#12 Gases", "", "", "", ""}},
      {{{"T_Cinetica", "<#>Gases"}, {"S_CEP_3", "R"}, {"D_CEP_3", ""}},
       "Error de sintaxis leyendo nº ordinal del tema con etiqueta (en módulo base) "
       "[T_Cinetica]  falta #> de cierre",
       {kAsig, "<#>Gases", "", "", "", ""}},
      {{{"T_Cinetica", "<#1234#>Gases"}, {"S_CEP_3", "R"}, {"D_CEP_3", ""}},
       "Error leyendo nº ordinal del tema con etiqueta (en módulo base) [T_Cinetica] valor "
       "fuera de rango ",
       {kAsig, "<#1234#>Gases", "", "", "", ""}},
      {{{"T_Cinetica", "K"}, {"S_CEP_3", "<#3<%N%>T"}, {"D_CEP_3", ""}},
       "Error de sintaxis leyendo nº ordinal del tema en la etiqueta de subtema [S_CEP_3]  "
       "falta #> de cierre",
       {kAsig, "K", "<#3<%N%>T", "", "", ""}},
      {{{"T_Cinetica", "K"}, {"S_CEP_3", "<#x#><%N%>T"}, {"D_CEP_3", ""}},
       "Error leyendo nº ordinal del tema en la etiqueta de subtema [S_CEP_3] valor fuera de "
       "rango ",
       {kAsig, "K", "<#x#><%N%>T", "", "", ""}},
      {{{"T_Cinetica", "K"}, {"S_CEP_3", "<#3#><%New topic"}, {"D_CEP_3", ""}},
       "Error de sintaxis leyendo nombre de nuevo tema en la etiqueta de subtema [S_CEP_3]  "
       "falta %> de cierre",
       {kAsig, "K", "<#3#><%New topic", "", "", ""}},
      {{{"T_Cinetica", "K"}, {"S_CEP_3", "<#3#><% %>T"}, {"D_CEP_3", ""}},
       "Error de sintaxis leyendo nombre de nuevo tema en la etiqueta de subtema [S_CEP_3]  "
       "nombre de tema vacío",
       {kAsig, "K", "<#3#><% %>T", "", "", ""}},
      {{{"T_Cinetica", "K"}, {"S_CEP_3", "<#3#><@L"}, {"D_CEP_3", ""}},
       "Error de sintaxis leyendo etiqueta de tema en la etiqueta de subtema [S_CEP_3]  falta "
       "@> de cierre",
       {kAsig, "K", "<#3#><@L", "", "", ""}},
      {{{"T_Cinetica", "K"}, {"S_CEP_3", "<#3#><@@>T"}, {"D_CEP_3", ""}},
       "Error de sintaxis leyendo etiqueta de tema contenido en subtema [S_CEP_3]  falta la "
       "etiqueta",
       {kAsig, "K", "<#3#><@@>T", "", "", ""}},
      {{{"T_Cinetica", "K"}, {"S_CEP_3", "<#3#><@Absent@>T"}, {"D_CEP_3", ""}},
       "Error de sintaxis leyendo nombre de tema de etiqueta de tema contenido en subtema "
       "[S_CEP_3]  falta el tema correspondiente a la etiqueta",
       {kAsig, "", "<#3#><@Absent@>T", "", "", ""}},
      {{{"T_Cinetica", "K"}, {"L", "<#4#>Numbered"}, {"S_CEP_3", "<#3#><@L@>T"}, {"D_CEP_3", ""}},
       "Error de sintaxis leyendo nombre de tema de etiqueta de tema contenido en subtema "
       "[S_CEP_3]  el tema tiene un ordinal explícito",
       {kAsig, "<#4#>Numbered", "<#3#><@L@>T", "", "", ""}},
      {{{"T_Cinetica", "K"}, {"S_CEP_3", "<#3#>Title"}, {"D_CEP_3", ""}},
       "Error de sintaxis leyendo tema contenido en subtema [S_CEP_3]  Falta la etiqueta de "
       "tema existente o el nombre de un nuevo tema",
       {kAsig, "K", "<#3#>Title", "", "", ""}},
      {{{"T_Cinetica", "K"}, {"S_CEP_3", "<$7 Title"}, {"D_CEP_3", ""}},
       "Error de sintaxis leyendo nº ordinal del subtema con etiqueta  [S_CEP_3]  falta $> de "
       "cierre",
       {kAsig, "K", "<$7 Title", "", "", ""}},
      {{{"T_Cinetica", "K"}, {"S_CEP_3", "<$-3$>Title"}, {"D_CEP_3", ""}},
       "Error leyendo nº ordinal del subtema con etiqueta (en módulo base) [S_CEP_3] valor del "
       "número fuera de rango ",
       {kAsig, "K", "<$-3$>Title", "", "", ""}},
  };
  // Clearing before each case makes the count cover that case alone.
  for (const CasoError& c : casos) {
    mensajes_->shown.clear();
    EXPECT_EQ(Etiquetas(c.textos), c.esperadas) << c.mensaje;
    // ASSERT ends the test when the count is not one, before shown[0] could be read out of range.
    ASSERT_EQ(mensajes_->shown.size(), 1u) << c.mensaje;
    EXPECT_EQ(mensajes_->shown[0].text, c.mensaje);
  }
}

// A label number is accepted after trimming if it reads as a whole number from 0 to 999, also
// written with "+", an exponent or a trailing point. It comes back zero-padded to three digits,
// for example " 12 " gives "012" and "1e2" gives "100". Any other text, such as "1234", "-3",
// "1.5", "e2" or "9e9", gives an empty string.
TEST_F(TopicLabels, LabelNumbersAreWholeNumbersOfOneToThreeCharacters) {
  const std::pair<const char*, const char*> casos[] = {
      {"5", "005"},   {" 12 ", "012"}, {"999", "999"}, {"0", "000"}, {"+7", "007"},
      {"1e2", "100"}, {"7.", "007"},   {"1234", ""},   {"-3", ""},   {"1.5", ""},
      {"", ""},       {"x", ""},       {"1x", ""},     {"e2", ""},   {"9e9", ""}};
  for (const auto& [texto, forma] : casos) EXPECT_EQ(NumeroEtiqueta(texto), forma) << texto;
}

// The subject's texts here lack "Asig". Three calls each give an empty subject and title, yet only
// one message appears.
TEST_F(TopicLabels, ASubjectWithoutNameIsReportedOnceAndOffersNothing) {
  UsarTextosAsig(1, {{"T_Cinetica", "K"}, {"S_CEP_3", "R"}});
  for (int vez = 0; vez < 3; ++vez) {
    const EtiquetasTipo e = EtiquetasTema(1, 3, "ANEU_QUIM_CEP:");
    EXPECT_EQ(e.Asignatura, "");
    EXPECT_EQ(e.Titulo, "");
  }
  ASSERT_EQ(mensajes_->shown.size(), 1u);
  EXPECT_EQ(mensajes_->shown[0].text, "Error: Asignatura no encontrada");
  // Texts never loaded: the same.
  TextosAsignaturas() = TablasTextosAsig{};
  EXPECT_EQ(EtiquetasTema(2, 3, "ANEU_QUIM_CEP:").Asignatura, "");
  EXPECT_EQ(mensajes_->shown.size(), 2u);
}

// Runs with TextosOK both true and false, leaving the description key absent each time; the flag
// must come back unchanged either way.
TEST_F(TopicLabels, LeavesTextosOKAsItFoundIt) {
  for (bool antes : {true, false}) {
    Generador().TextosOK = antes;
    Etiquetas({{"T_Cinetica", "K"}, {"S_CEP_3", "R"}});  // description absent
    EXPECT_EQ(Generador().TextosOK, antes);
  }
}

}  // namespace
