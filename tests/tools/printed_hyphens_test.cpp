// Hyphens on a printed sheet: a nomenclature collection made and printed by
// the developer tool, its PDF read back by poppler's pdftotext. The names'
// hyphens must come out as hyphens (U+002D), the bonds of the drawn
// structures as the minus sign (U+2013) they are drawn with.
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

TEST(PrintedHyphens, NamesOfANomenclatureSheetPrintRealHyphens) {
  testing_support::TempFolder dir;
  const auto col = dir.path() / "names.col";
  const auto out = dir.path() / "out";
  const auto log = dir.path() / "log.txt";
  // Alkanes and alkenes to name, twenty of each, the answers after each.
  ASSERT_EQ(RunQcdev("collection \"" + col.string() +
                         "\" --seed 7 --answers 1 ANEU_QUIM_FOR:2:1:20 ANEU_QUIM_FOR:4:1:20",
                     log),
            "");
  ASSERT_EQ(RunQcdev("pages \"" + col.string() + "\" \"" + out.string() + "\" --pdf-only", log),
            "");
  const auto text = dir.path() / "pages.txt";
  ASSERT_EQ(std::system(("pdftotext \"" + (out / "pages.pdf").string() + "\" \"" + text.string() +
                         "\" > /dev/null 2>&1")
                            .c_str()),
            0);
  const std::string printed = files::ReadWholeFile(text).value_or("");
  // "2,2-dimethylbutane", "but-1-ene": locants joined by hyphens.
  const std::regex hyphen(R"(\d(,\d+)*-[a-z])");
  const std::regex dash("\\d(,\\d+)*\xE2\x80\x93[a-z]");
  const auto names = std::distance(std::sregex_iterator(printed.begin(), printed.end(), hyphen),
                                   std::sregex_iterator());
  EXPECT_GE(names, 20) << printed;
  std::smatch m;
  EXPECT_FALSE(std::regex_search(printed, m, dash)) << "a name printed with a minus sign: " << m[0];
  // The bonds of the structures stay minus signs.
  EXPECT_NE(printed.find("CH3 \xE2\x80\x93"), std::string::npos) << printed;
}

}  // namespace
