/*
 * Tests the language text loader. Generator texts come from lang/ENG_MGE_<area>.lmo and load on
 * the first lookup. Window texts come from lang/ENG_WIN_<name>.lmo through TablaIdioma::GetL_win.
 * The fixture points the shared program folder at a fresh temporary folder and empties TextosMGE,
 * so each test reads only the files it wrote. The tests cover key parsing, the
 * Generador().TextosOK flag that failed lookups clear, messages about trailing blanks, random
 * choice among "@@" alternatives, and input that is random, empty or huge.
 */
#include "core/texts/language_files.h"

#include <gtest/gtest.h>

#include <map>
#include <random>

#include "core/generator_params.h"
#include "core/program_state.h"
#include "platform/random_stream.h"
#include "tests/support/test_support.h"

namespace {

using testing_support::CrLf;
using testing_support::RecordMessages;
using testing_support::TempFolder;

// A program folder of its own for each test, with fresh text tables.
class LanguageFiles : public ::testing::Test {
 protected:
  // Programa() is shared by every test, so its folder is saved here and restored in TearDown.
  void SetUp() override {
    saved_folder_ = Programa().CarpetaPrograma;
    Programa().CarpetaPrograma = dir_.path();
    TextosMGE() = TextosGenerador{};
    // Starts true so that a cleared flag can only come from the loader.
    Generador().TextosOK = true;
  }
  void TearDown() override {
    Programa().CarpetaPrograma = saved_folder_;
    // Emptied again so texts read from this test's folder are not served to later tests.
    TextosMGE() = TextosGenerador{};
  }
  void WriteLang(const std::string& name, const std::string& bytes) {
    dir_.Write("lang/" + name, bytes);
  }

  TempFolder dir_;
  std::filesystem::path saved_folder_;
  RecordMessages messages_;
};

TEST_F(LanguageFiles, GeneratorKeysAreTrimmedAndCaseInsensitive) {
  WriteLang("ENG_MGE_MAT.lmo",
            CrLf({"; comment line", "  [ Pasar_a ]=to ", "not a key line", "[Unit]= m/s"}));
  // Key names are trimmed and matched without case. Text after '=' is kept verbatim, and comment
  // lines or lines without a bracketed key are skipped.
  EXPECT_EQ(GetL_MAT("pasar_a"), "to ");
  EXPECT_EQ(GetL_MAT("  UNIT "), " m/s");  // the text keeps its blanks
  EXPECT_TRUE(Generador().TextosOK);
  ASSERT_EQ(messages_->shown.size(), 1u);
  // Only the blank at the right of "to " is reported, naming the key untrimmed. The leading blank
  // of " m/s" is not reported.
  EXPECT_EQ(messages_->shown[0].text, "<Space at right> @  Pasar_a  ::: MAT");
}

// A file whose lines all end in a blank is reported once, by its name and
// the number of such lines, and its texts are kept.
TEST_F(LanguageFiles, TextsEndingInABlankAreReportedOncePerFile) {
  std::string file;
  for (int i = 0; i < 40; ++i) file += "[K" + std::to_string(i) + "]=text \r\n";
  // The last line has no CRLF and is still read as a key.
  WriteLang("ENG_MGE_QUI.lmo", file + "[Last]=no blank");
  EXPECT_EQ(GetL_QUI("k39"), "text ");
  ASSERT_EQ(messages_->shown.size(), 1u);
  const std::string& text = messages_->shown[0].text;
  EXPECT_NE(text.find("40 lines of "), std::string::npos) << text;
  EXPECT_NE(text.find((dir_.path() / "lang" / "ENG_MGE_QUI.lmo").string()), std::string::npos)
      << text;
  EXPECT_NE(text.find("the first @ K0 ::: QUI"), std::string::npos) << text;
}

TEST_F(LanguageFiles, OnlyCrLfEndsALine) {
  WriteLang("ENG_MGE_QUI.lmo", "[A]=one\ntwo\r[B]=three\r\n[C]=four");
  // A lone \n or \r does not end a line, so "[B]" stays inside A's text and B is never a key.
  EXPECT_EQ(GetL_QUI("A"), "one\ntwo\r[B]=three");
  EXPECT_EQ(GetL_QUI("C"), "four");
  EXPECT_EQ(GetL_QUI("B"), "");
  // The failed lookup of B clears the flag.
  EXPECT_FALSE(Generador().TextosOK);
}

TEST_F(LanguageFiles, AKeyLineWithoutSeparatorRejectsTheWholeGeneratorFile) {
  // "[A] = x" has a blank between ']' and '=', so the whole file is refused and even "Good" is
  // lost.
  WriteLang("ENG_MGE_FIS.lmo", CrLf({"[Good]=yes", "[A] = x"}));
  EXPECT_EQ(GetL_FIS("Good"), "");
  EXPECT_FALSE(TextosMGE().FIS.Cargados);
  EXPECT_FALSE(Generador().TextosOK);
}

TEST_F(LanguageFiles, MissingFilesAndKeysGiveEmptyTextAndClearTextosOK) {
  EXPECT_EQ(GetL_QUI("Asig"), "");
  EXPECT_FALSE(Generador().TextosOK);
  // A missing key followed by a present one leaves the flag cleared.
  WriteLang("ENG_MGE_QUI.lmo", CrLf({"[Asig]=Chemistry", "[Empty]="}));
  Generador().TextosOK = true;
  // This lookup loads the area and clears the flag. The successful lookup that follows does not
  // set it again.
  EXPECT_EQ(GetL_QUI("Absent"), "");
  EXPECT_EQ(GetL_QUI("Asig"), "Chemistry");  // the area loads on first use
  EXPECT_FALSE(Generador().TextosOK);
  Generador().TextosOK = true;
  EXPECT_EQ(GetL_QUI("Empty"), "");  // found but empty: the flag stays
  EXPECT_TRUE(Generador().TextosOK);
}

TEST_F(LanguageFiles, FirstOfTwoEqualKeysWins) {
  WriteLang("ENG_MGE_QUI.lmo", CrLf({"[K]=first", "[k]=second"}));
  // Keys equal apart from case: the first one is kept.
  EXPECT_EQ(GetL_QUI("K"), "first");
}

TEST_F(LanguageFiles, AlternativeWordingsArePickedByVariantOrAtRandom) {
  WriteLang("ENG_MGE_QUI.lmo", CrLf({"[T]=one@@two@@three", "[X]=x@@"}));
  // Variant 4 gives the second of three wordings and variant 0 the first.
  EXPECT_EQ(GetL_QUI("T", 4), "two");
  EXPECT_EQ(GetL_QUI("T", 0), "one");
  // The fixed seed makes the 30000 draws repeatable; each wording must come within 500 of a third.
  SharedRandom().Seed(11);
  std::map<std::string, int> seen;
  for (int i = 0; i < 30000; ++i) ++seen[GetL_QUI("T")];
  ASSERT_EQ(seen.size(), 3u);
  for (const auto& [text, n] : seen) EXPECT_NEAR(n, 10000, 500) << text;
  std::map<std::string, int> x;
  // "x@@" has an empty second wording, and it can be drawn.
  for (int i = 0; i < 100; ++i) ++x[GetL_QUI("X")];
  EXPECT_EQ(x.size(), 2u);
  EXPECT_TRUE(x.count("x") && x.count(""));
}

TEST_F(LanguageFiles, AWordingWithoutAlternativesDrawsNoRandomNumber) {
  WriteLang("ENG_MGE_QUI.lmo", CrLf({"[Plain]=text"}));
  RandomStream copy = SharedRandom();
  EXPECT_EQ(GetL_QUI("Plain"), "text");
  // Equal next values show the lookup left the shared stream untouched, so plain texts do not
  // shift later random draws.
  EXPECT_EQ(SharedRandom().Next(), copy.Next());
}

TEST_F(LanguageFiles, AnUnknownAreaLetterIsReported) {
  WriteLang("ENG_MGE_XYZ.lmo", CrLf({"[A]=b"}));
  LoadIdiomaMGE("XYZ");
  ASSERT_EQ(messages_->shown.size(), 1u);
  // XYZ is no known area; a single message starting "Error: \r\n" is shown.
  EXPECT_EQ(messages_->shown[0].text.rfind("Error: \r\n", 0), 0u);
}

TEST_F(LanguageFiles, WindowFilesSplitAtBracketThenEquals) {
  WriteLang("ENG_WIN_TST.lmo",
            CrLf({"[Title] = Options", "[Other]Options=Yes", "[Two]=Line one%CRLF%Line two",
                  "[Open]=&Open", "[A] = x"}));
  TablaIdioma t("TST");
  // The key ends at the first ']' and the text starts after the next '='. So "[Other]Options=Yes"
  // gives "Yes", and blanks before the text are kept. Unlike generator files, "[A] = x" is
  // accepted here.
  EXPECT_EQ(t.GetL_win("title"), " Options");
  EXPECT_EQ(t.GetL_win("Other"), "Yes");
  // %CRLF% becomes a CR LF pair.
  EXPECT_EQ(t.GetL_win(" two "), "Line one\r\nLine two");
  // true drops the '&'; false keeps it.
  EXPECT_EQ(t.GetL_win("Open", true), "Open");
  EXPECT_EQ(t.GetL_win("Open", false), "&Open");
  EXPECT_EQ(t.GetL_win("A"), " x");
  EXPECT_EQ(t.GetL_win("missing"), "");
  EXPECT_TRUE(t.IdiomaCargado());
}

TEST_F(LanguageFiles, ABadWindowFileLeavesTheWindowWithoutTextsUntilItIsMended) {
  // "[Three=3" has no ']', so the whole file is refused.
  WriteLang("ENG_WIN_TST.lmo", CrLf({"[One]=1", "[Two]=2", "[Three=3"}));
  TablaIdioma t("TST");
  EXPECT_EQ(t.GetL_win("One"), "");
  EXPECT_FALSE(t.IdiomaCargado());
  WriteLang("ENG_WIN_TST.lmo", CrLf({"[One]=1"}));
  // A failed load is retried on the next lookup, so mending the file on disk is enough.
  EXPECT_EQ(t.GetL_win("One"), "1");  // the next lookup loads it
}

TEST_F(LanguageFiles, HostileFilesNeverCrash) {
  std::mt19937 gen(3);
  for (int round = 0; round < 200; ++round) {
    std::string bytes(gen() % 4000, '\0');
    // The fixed seed 3 makes rounds repeatable. About one byte in seven comes from the separator
    // characters, so key-like fragments appear among random bytes.
    for (char& c : bytes) c = static_cast<char>(gen() % 7 == 0 ? "[]=\r\n@ "[gen() % 7] : gen());
    WriteLang("ENG_MGE_QUI.lmo", bytes);
    WriteLang("ENG_WIN_TST.lmo", bytes);
    // Emptied each round so the lookup reads the new bytes.
    TextosMGE() = TextosGenerador{};
    (void)GetL_QUI("A");
    TablaIdioma t("TST");
    (void)t.GetL_win("A");
  }
  WriteLang("ENG_MGE_QUI.lmo", "");
  TextosMGE() = TextosGenerador{};
  EXPECT_EQ(GetL_QUI("A"), "");
  // An empty file gives empty text and leaves the area marked as not loaded.
  EXPECT_FALSE(TextosMGE().QUI.Cargados);
  const std::string huge = "[Big]=" + std::string(10 * 1024 * 1024, 'x');
  WriteLang("ENG_MGE_QUI.lmo", huge);
  // A 10 MiB text is returned whole.
  EXPECT_EQ(GetL_QUI("Big").size(), 10u * 1024 * 1024);
}

}  // namespace
