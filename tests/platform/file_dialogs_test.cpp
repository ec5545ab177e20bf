#include "platform/file_dialogs.h"

#include <gtest/gtest.h>

namespace {

TEST(FileDialogs, FilterSplitsIntoPairsAndDropsALonelyDescription) {
  const auto pairs = SplitFilter("Collections  (*.col)|*.col|All files  (*.*)|*.*|");
  ASSERT_EQ(pairs.size(), 2u);
  EXPECT_EQ(pairs[0].description, "Collections  (*.col)");
  EXPECT_EQ(pairs[0].pattern, "*.col");
  EXPECT_EQ(pairs[1].pattern, "*.*");
  EXPECT_EQ(SplitFilter("Text|*.txt|Orphan").size(), 1u);
  EXPECT_TRUE(SplitFilter("").empty());
}

TEST(FileDialogs, ProposedNameIsThePartAfterTheLastSeparator) {
  EXPECT_EQ(ProposedFileName("C:\\Work\\Set 1.COL"), "Set 1.COL");
  EXPECT_EQ(ProposedFileName("/home/ana/Gases.col"), "Gases.col");
  EXPECT_EQ(ProposedFileName("Gases02"), "Gases02");
  EXPECT_EQ(ProposedFileName(""), "");
}

TEST(FileDialogs, RecorderAnswersFromItsQueuesAndCancelsWhenEmpty) {
  RecordingDialogs d;
  FileDialogs* previous = InstallFileDialogs(&d);
  d.save_answers.push_back("/tmp/a.col");
  EXPECT_EQ(Dialogs().Save("f|*.col", "Save", "/tmp", "Gases"), "/tmp/a.col");
  EXPECT_TRUE(Dialogs().Save("f|*.col", "Save", "/tmp", "").empty());
  EXPECT_TRUE(Dialogs().Open("f|*.col", "Open", "/tmp").empty());
  ASSERT_EQ(d.asked.size(), 3u);
  EXPECT_TRUE(d.asked[0].save);
  EXPECT_EQ(d.asked[0].proposed, "Gases");
  EXPECT_FALSE(d.asked[2].save);
  InstallFileDialogs(previous);
  EXPECT_TRUE(Dialogs().Open("f|*.col", "Open", "/tmp").empty());
}

}  // namespace
