/*
 * Checks that LeerNombreSYSEDU returns the raw text between the first <NOMSYS> and the </NOMSYS>
 * after it. It returns an empty string for reversed or unclosed tags, no tags, a missing file or
 * an empty path.
 */
#include "core/educational_system.h"

#include <gtest/gtest.h>

#include "tests/support/test_support.h"

namespace {

using testing_support::TempFolder;

TEST(EducationalSystems, NameIsTheTextBetweenTheFirstTags) {
  TempFolder folder;
  struct Case {
    const char* contents;
    const char* name;
  } cases[] = {
      {"<NOMSYS>Secondary school</NOMSYS><ASIG></ASIG>", "Secondary school"},
      {"x<NOMSYS> A-level </NOMSYS><NOMSYS>Other</NOMSYS>", " A-level "},
      {"<NOMSYS></NOMSYS>", ""},
      {"</NOMSYS>reversed<NOMSYS>", ""},
      {"<NOMSYS>no end tag", ""},
      {"no tags at all", ""},
  };
  for (const Case& c : cases) {
    // Each case rewrites the same file, so only its own contents are read.
    const auto path = folder.Write("system.sed", c.contents);
    EXPECT_EQ(LeerNombreSYSEDU(path), c.name) << c.contents;
  }
  EXPECT_EQ(LeerNombreSYSEDU(folder.path() / "missing.sed"), "");
  EXPECT_EQ(LeerNombreSYSEDU(""), "");
}

}  // namespace
