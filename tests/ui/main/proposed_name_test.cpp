/*
 * Checks the file name proposed from a collection title. Colons and slashes are dropped. When a
 * .col file of that name already sits in the folder, the first free two-digit number from 01 to 99
 * is appended. When all of them are taken, the bare title comes back. Each case writes into its
 * own fresh temporary folder.
 */
#include "ui/main/proposed_name.h"

#include <gtest/gtest.h>

#include "tests/support/test_support.h"

namespace {

using testing_support::TempFolder;

TEST(ProposedName, TitleWithoutColonsAndSlashes) {
  TempFolder folder;
  EXPECT_EQ(PropuestaPorTitulo("Gases: ideal and real", folder.path()), "Gases ideal and real");
  // The slash goes without leaving a space in its place.
  EXPECT_EQ(PropuestaPorTitulo("Acids/bases", folder.path()), "Acidsbases");
  EXPECT_EQ(PropuestaPorTitulo("", folder.path()), "");
}

TEST(ProposedName, NumberedWhenCollectionsOfThatNameExist) {
  struct Case {
    std::vector<const char*> present;
    const char* proposal;
  } cases[] = {
      {{}, "Gases"},
      {{"Gases.txt", "Other.col"}, "Gases"},
      {{"Gases.col"}, "Gases01"},
      {{"Gases.col", "Gases01.col"}, "Gases02"},
      // The first test is for any collection whose name begins with the title.
      {{"Gases and liquids.col"}, "Gases01"},
      {{"Gases.COL"}, "Gases01"},
  };
  for (const Case& c : cases) {
    TempFolder folder;
    // The files are written empty, since only their names matter to the proposal.
    for (const char* name : c.present) folder.Write(name, "");
    EXPECT_EQ(PropuestaPorTitulo("Gases", folder.path()), c.proposal)
        << (c.present.empty() ? "" : c.present[0]);
  }
}

TEST(ProposedName, TitleItselfWhenAllNinetyNineNumbersAreTaken) {
  TempFolder folder;
  folder.Write("T.col", "");
  // Numbers below ten take a leading zero, so the names run T01 to T09 and then T10 to T99.
  for (int n = 1; n <= 99; ++n)
    folder.Write("T" + std::string(n < 10 ? "0" : "") + std::to_string(n) + ".col", "");
  EXPECT_EQ(PropuestaPorTitulo("T", folder.path()), "T");
}

}  // namespace
