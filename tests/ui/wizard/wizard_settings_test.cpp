// The wizard's settings: defaults, corrections and what is written.
#include "ui/wizard/wizard_settings.h"

#include <gtest/gtest.h>

#include "core/program_state.h"
#include "platform/services.h"
#include "tests/support/test_support.h"

namespace {

// Each test gets a settings store in its own temporary folder, so nothing is read that the test
// did not write; TearDown puts the previous store back.
class WizardSettings : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = Platform().settings;
    Platform().settings = &store_;
    Programa().TituloApp = kTituloApp;
  }
  void TearDown() override { Platform().settings = previous_; }
  void Put(const char* key, const std::string& value) {
    store_.Save(kTituloApp, "Wizard", key, value);
  }
  std::string Stored(const char* section, const char* key) {
    return store_.Get(kTituloApp, section, key, "<none>");
  }

  testing_support::TempFolder folder_;
  FileSettingsStore store_{folder_.path()};
  SettingsStore* previous_ = nullptr;
};

TEST_F(WizardSettings, FirstRunGivesTheDefaults) {
  const AjustesAsistente a = LeerAjustesAsistente();
  EXPECT_TRUE(a.Ordena);
  EXPECT_EQ(a.PosSol, 3);
  EXPECT_EQ(a.ProPre, "");
  EXPECT_EQ(a.ProSuf, ")");
  EXPECT_EQ(a.PosNumPag, 11);
  EXPECT_EQ(a.ColResPro, 16777215);
  EXPECT_TRUE(a.Showini);
  EXPECT_FALSE(a.Showavan);
  for (const LineaRecordada* l : {&a.Pretit, &a.Posti1, &a.Posti2}) {
    EXPECT_TRUE(l->Recordar);
    EXPECT_EQ(l->Texto, "");
  }
}

TEST_F(WizardSettings, CorrectsAnswersPositionColourAndReadsFlagsAsYesUnlessN) {
  // An empty value and out-of-range ones such as 7 and -2 become 1; 0 stays 0, 2.5 is read as 2
  // and a non-number as 0.
  const std::pair<const char*, int> solpos[] = {{"", 1},  {"7", 1},   {"-2", 1},
                                                {"0", 0}, {"2.5", 2}, {"x", 0}};
  for (const auto& [texto, esperado] : solpos) {
    Put("Solpos", texto);
    EXPECT_EQ(LeerAjustesAsistente().PosSol, esperado) << texto;
  }
  // A stored colour of 0 is replaced by the default; any other value is kept as stored.
  Put("Procol", "0");
  EXPECT_EQ(LeerAjustesAsistente().ColResPro, 16777215);
  Put("Procol", "12632256");
  EXPECT_EQ(LeerAjustesAsistente().ColResPro, 12632256);
  // Only an upper-case N turns a flag off: lower-case n and yes both leave it on.
  Put("Showini", "n");
  Put("Showavan", "yes");
  Put("Ordena", "N");
  Put("PagPos", "14");
  const AjustesAsistente a = LeerAjustesAsistente();
  EXPECT_TRUE(a.Showini);
  EXPECT_TRUE(a.Showavan);
  EXPECT_FALSE(a.Ordena);
  EXPECT_EQ(a.PosNumPag, 14);
}

TEST_F(WizardSettings, ALineNotKeptStartsEmptyAndAKeptOneReachesTheHeaderTrimmed) {
  // With its keep flag N, Pretit's stored text is not read; Posti1 keeps its spaces until
  // AplicarAjustes trims it into the header.
  Put("Chkpretit", "N");
  Put("Pretit", "Old school");
  Put("Posti1", "  Year 11  ");
  const AjustesAsistente a = LeerAjustesAsistente();
  EXPECT_FALSE(a.Pretit.Recordar);
  EXPECT_EQ(a.Pretit.Texto, "");
  EXPECT_EQ(a.Posti1.Texto, "  Year 11  ");
  TCabecera c;
  AplicarAjustes(a, c);
  EXPECT_EQ(c.PosTi1, "Year 11");
  EXPECT_EQ(c.PreTit, "");
}

TEST_F(WizardSettings, WritesTheHeaderTheChoicesAndTheKeptLines) {
  TCabecera c;
  c.Ordena = false;
  c.PosSol = 2;
  c.ProPre = "No. ";
  c.ProSuf = ".";
  c.PosNumPag = -1;
  c.ColResPro = 12632256;
  // The choices are the subject, the system file and the two show flags, written as S or N; the
  // system file goes to the SYSEDU section, not to Wizard.
  GuardarAjustes(c, {"Chemistry", "Secondary.sed", false, true});
  const std::pair<const char*, const char*> esperados[] = {
      {"Ordena", "N"},  {"Solpos", "2"},        {"Propre", "No. "},          {"Prosuf", "."},
      {"PagPos", "-1"}, {"Procol", "12632256"}, {"Asignatura", "Chemistry"}, {"Showini", "N"},
      {"Showavan", "S"}};
  for (const auto& [clave, valor] : esperados) EXPECT_EQ(Stored("Wizard", clave), valor) << clave;
  EXPECT_EQ(Stored("SYSEDU", "cmbtext"), "Secondary.sed");

  Put("Posti1", "kept from before");
  // A kept line is written untrimmed, an unkept line leaves the text stored before, and a kept
  // empty line overwrites with empty.
  GuardarLineasRecordadas({true, " St Mary's "}, {false, "typed"}, {true, ""});
  EXPECT_EQ(Stored("Wizard", "Chkpretit"), "S");
  EXPECT_EQ(Stored("Wizard", "Pretit"), " St Mary's ");
  EXPECT_EQ(Stored("Wizard", "Chkposti1"), "N");
  EXPECT_EQ(Stored("Wizard", "Posti1"), "kept from before");
  EXPECT_EQ(Stored("Wizard", "Posti2"), "");
}

}  // namespace
