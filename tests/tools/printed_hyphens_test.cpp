// Hyphens and minus signs on a printed sheet: collections made and printed
// by the developer tool, their PDF read back by poppler's pdftotext. Words
// and names print hyphens (U+002D); bonds, signs and exponents print the
// minus sign (U+2013) they are drawn with.
#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>

#include "platform/files.h"
#include "tests/support/test_support.h"

namespace {

std::string RunQcdev(const std::string& arguments, const std::filesystem::path& log) {
  const std::string command = "\"" + (testing_support::ProgramFolder() / "qcdev").string() + "\" " +
                              arguments + " > \"" + log.string() + "\" 2>&1";
  return std::system(command.c_str()) == 0 ? "" : files::ReadWholeFile(log).value_or("failed");
}

// The text of the sheet printed from a collection made with the given
// arguments of "qcdev collection" (UTF-8).
std::string PrintedSheet(const std::string& collection_arguments) {
  testing_support::TempFolder dir;
  const auto col = dir.path() / "sheet.col";
  const auto out = dir.path() / "out";
  const auto log = dir.path() / "log.txt";
  EXPECT_EQ(RunQcdev("collection \"" + col.string() + "\" " + collection_arguments, log), "");
  EXPECT_EQ(RunQcdev("pages \"" + col.string() + "\" \"" + out.string() + "\" --pdf-only", log),
            "");
  const auto text = dir.path() / "pages.txt";
  EXPECT_EQ(std::system(("pdftotext \"" + (out / "pages.pdf").string() + "\" \"" + text.string() +
                         "\" > /dev/null 2>&1")
                            .c_str()),
            0);
  return files::ReadWholeFile(text).value_or("");
}

size_t Count(const std::string& text, const std::regex& pattern) {
  return static_cast<size_t>(std::distance(std::sregex_iterator(text.begin(), text.end(), pattern),
                                           std::sregex_iterator()));
}

TEST(PrintedHyphens, NamesOfANomenclatureSheetPrintRealHyphens) {
  // Alkanes and alkenes to name, twenty of each, the answers after each.
  const std::string printed =
      PrintedSheet("--seed 7 --answers 1 ANEU_QUIM_FOR:2:1:20 ANEU_QUIM_FOR:4:1:20");
  // "2,2-dimethylbutane", "but-1-ene": locants joined by hyphens.
  EXPECT_GE(Count(printed, std::regex(R"(\d(,\d+)*-[a-z])")), 20u) << printed;
  const std::regex dash("\\d(,\\d+)*\xE2\x80\x93[a-z]");
  std::smatch m;
  EXPECT_FALSE(std::regex_search(printed, m, dash)) << "a name printed with a minus sign: " << m[0];
  // The bonds of the structures stay minus signs.
  EXPECT_NE(printed.find("CH3 \xE2\x80\x93"), std::string::npos) << printed;
}

// The header prints what the teacher typed: each hyphen a hyphen, on every
// page.
TEST(PrintedHyphens, TheHeaderPrintsTheHyphensTyped) {
  const std::string printed = PrintedSheet(
      "--seed 3 --school \"St Mary-le-Bow School\" --title \"Half-life and pH\" "
      "--line \"Year 11 - Set 2\" --answers 2 ANEU_QUIM_CEP:5:30");
  const size_t pages = Count(printed, std::regex("\f"));
  ASSERT_GE(pages, 2u) << printed;
  for (const char* line : {"St Mary-le-Bow School\n", "Half-life and pH\n", "Year 11 - Set 2\n"}) {
    EXPECT_EQ(Count(printed, std::regex(line)), pages) << line << printed;
  }
  EXPECT_EQ(printed.find("Mary\xE2\x80\x93"), std::string::npos);
}

// The header prints every character the teacher typed: an "&" or "#" that
// starts no markup, lines of underscores to write on, slashes after them;
// a subscript the teacher means (H_2O) stays a subscript.
TEST(PrintedHyphens, TheHeaderPrintsWhatWasTyped) {
  const std::string printed = PrintedSheet(
      "--seed 3 --school \"Smith & Jones Academy\" --title \"Test #1: H_2O & CO_2\" "
      "--line \"Name: ________  Marks: ___/20  Date: --/--/----\" --answers 0 "
      "ANEU_QUIM_CEP:5:2");
  EXPECT_NE(printed.find("Smith & Jones Academy\n"), std::string::npos) << printed;
  EXPECT_TRUE(std::regex_search(printed, std::regex("Test #1: H ?2 ?O & CO ?2\n"))) << printed;
  EXPECT_TRUE(
      std::regex_search(printed, std::regex("Name: ________ +Marks: ___/20 +Date: --/--/----\n")))
      << printed;
}

// Units with negative exponents ("mol^-^1", "J·mol^-^1·K^-^1") print the
// minus sign, as the powers of ten do; a hyphen is never raised.
TEST(PrintedHyphens, UnitExponentsPrintTheMinusSign) {
  const std::string printed = PrintedSheet("--seed 5 --answers 1 ANEU_QUIM_CEP:5:12");
  EXPECT_GE(Count(printed, std::regex("(mol|s|K)\xE2\x80\x93"
                                      "1")),
            12u)
      << printed;
  EXPECT_GE(Count(printed, std::regex("10\xE2\x80\x93\\d")), 1u) << printed;
  std::smatch m;
  EXPECT_FALSE(std::regex_search(printed, m, std::regex("(mol|s|K|L)-\\d")))
      << "a unit printed with a hyphen: " << m[0];
}

}  // namespace
