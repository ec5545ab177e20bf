// The wizard's language file and its built-in captions.
#include "ui/wizard/wizard_texts.h"

#include <gtest/gtest.h>

#include "core/texts/common_texts.h"
#include "core/program_state.h"
#include "platform/files.h"
#include "tests/support/test_support.h"

namespace {

using testing_support::TempFolder;

// The program folder points at an empty temporary folder, so LoadIdioma sees only the file a test
// writes; TearDown restores the folder and reloads so later tests get the real texts.
class WizardTexts : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_folder_ = Programa().CarpetaPrograma;
    Programa().CarpetaPrograma = program_.path();
  }
  void TearDown() override {
    Programa().CarpetaPrograma = previous_folder_;
    IdiomaWIZ().LoadIdioma("WIZ");
  }
  std::string Shipped() {
    // The English wizard file as shipped in the source tree; the dereference assumes it can be
    // read.
    return *files::ReadWholeFile(testing_support::SourceFolder() / "lang/ENG_WIN_WIZ.lmo");
  }

  TempFolder program_;
  std::filesystem::path previous_folder_;
};

// Every key in the list must give non-empty text from the shipped file; an empty result fails the
// test and names that key.
TEST_F(WizardTexts, TheShippedFileHoldsEveryKeyTheWizardReads) {
  program_.Write("lang/ENG_WIN_WIZ.lmo", Shipped());
  IdiomaWIZ().LoadIdioma("WIZ");
  ASSERT_TRUE(IdiomaWIZ().IdiomaCargado());
  const char* claves[] = {"WizardCaption",
                          "Wizard",
                          "ThisWizardHelps",
                          "ClickNextOrCancel",
                          "QuillyGreeting",
                          "ShowAdvancesOptions",
                          "ShowWelcomePanel",
                          "But_Prev",
                          "But_Next",
                          "But_Finish",
                          "SelectingSubject",
                          "NoSubjectSelec",
                          "NoProblemTypesFound",
                          "NoSubjectsInSystem",
                          "TypesDoc",
                          "Questions",
                          "Exercises",
                          "Problems",
                          "WARNING_IF_CHANGE_DOC_TYPE",
                          "TopicsTypesAmountProb",
                          "TreeRowsLeftOut",
                          "Amount",
                          "NumberQuestionsEach",
                          "NumberExercicesEach",
                          "More500Problems",
                          "ProgreDiff",
                          "LowDiff",
                          "MedDiff",
                          "HighDiff",
                          "ProblemNumbering",
                          "Prefix",
                          "StartNUMBERat",
                          "Suffix",
                          "ProblemColorHighlight",
                          "PageNumbering",
                          "ShowPageNUM",
                          "PagePOS",
                          "PageALIG",
                          "Pos_UP",
                          "Pos_DW",
                          "Alig_L",
                          "Alig_C",
                          "Alig_R",
                          "Alig_I",
                          "Alig_E",
                          "AnswerPOSITION",
                          "ANSWERS_NO",
                          "ANSWERS_AFTER",
                          "ANSWERS_END",
                          "ANSWERS_PAGE",
                          "ProblemSorting",
                          "Sort_by_Topics",
                          "Unsorted",
                          "Problem",
                          "EduCenterTitlesXtext",
                          "EducationalCenter",
                          "TitleWorkSheet",
                          "AdditionalText",
                          "SetAsDefault"};
  for (const char* clave : claves) EXPECT_FALSE(GetL_WIZ(clave).empty()) << clave;
  // The left-out rows message must carry the %N% placeholder for the count.
  EXPECT_NE(GetL_WIZ("TreeRowsLeftOut").find("%N%"), std::string::npos);
  // Windows-1252 lines, each ended by CR LF.
  const std::string bytes = Shipped();
  // Starts at 1 because each LF is checked against the byte before it.
  for (size_t i = 1; i < bytes.size(); ++i) {
    if (bytes[i] == '\n') {
      EXPECT_EQ(bytes[i - 1], '\r') << "byte " << i;
    }
  }
  // The final line must end with CR LF too; the file is taken to hold at least two bytes.
  EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
}

TEST_F(WizardTexts, CaptionsComeFromTheFileAndTheMainWindowsTexts) {
  program_.Write("lang/ENG_WIN_WIZ.lmo", Shipped());
  IdiomaWIZ().LoadIdioma("WIZ");
  // Comunes is global, so it is copied before the two captions are set and restored right after
  // SetLanguage, leaving later tests unaffected.
  const TextosComunes previous = Comunes();
  Comunes().TxtBut_Cancel = "&Cancel";
  Comunes().TxtSetup_SysEdu = "Educational system";
  TextosAsistente t;
  // SetLanguage takes Cancel and the system caption from Comunes and the other captions from the
  // loaded file.
  SetLanguage(t);
  Comunes() = previous;
  EXPECT_EQ(t.Cancel, "&Cancel");
  EXPECT_EQ(t.Back, "< Back");
  EXPECT_EQ(t.Next, "Next >");
  EXPECT_EQ(t.SysEduCaption, "Educational system");
  EXPECT_EQ(t.Tipos[1], "Questions");
  EXPECT_EQ(t.Alineaciones[4], "Outer edge");
  EXPECT_EQ(t.Total, "TOTAL");
  EXPECT_EQ(t.Tipos[4], "Temas de teoría");  // never offered, never translated
}

TEST_F(WizardTexts, WithoutTheFileTheBuiltInCaptionsStayAndLookupsAreEmpty) {
  // No file was written, so the load finds none: captions keep their built-in Spanish text, those
  // without one stay empty, and the frame titles read empty too.
  IdiomaWIZ().LoadIdioma("WIZ");
  TextosAsistente t;
  SetLanguage(t);
  EXPECT_EQ(t.Next, "Siguiente >");
  EXPECT_EQ(t.Cancel, "Cancelar");
  EXPECT_EQ(t.Posiciones[0], "");
  EXPECT_EQ(LeerTitulosMarcos().Pagina[2], "");
}

}  // namespace
