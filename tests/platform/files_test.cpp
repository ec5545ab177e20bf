#include "platform/files.h"

#include <gtest/gtest.h>

#include "tests/support/test_support.h"

namespace {

using testing_support::TempFolder;

TEST(Files, WriteThenReadGivesTheSameBytes) {
  TempFolder dir;
  std::string bytes;
  for (int i = 0; i < 100000; ++i) bytes += static_cast<char>(i * 7);
  const auto path = dir.path() / "data.bin";
  ASSERT_TRUE(files::WriteFileAtomic(path, bytes));
  EXPECT_EQ(files::ReadWholeFile(path), bytes);
  ASSERT_TRUE(files::WriteFileAtomic(path, "short"));
  EXPECT_EQ(files::ReadWholeFile(path), "short");
  // Only the file itself is left in the folder.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

TEST(Files, AFailedWriteLeavesWhatWasThereAndNoTemporaryFile) {
  TempFolder dir;
  // The final rename cannot replace a folder: the write fails at its last step.
  const auto target = dir.path() / "c.col";
  std::filesystem::create_directory(target);
  dir.Write("c.col/inside.txt", "kept");
  std::string error;
  EXPECT_FALSE(files::WriteFileAtomic(target, "new", &error));
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(files::ReadWholeFile(target / "inside.txt"), "kept");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

TEST(Files, WritingIntoAMissingFolderFailsCleanly) {
  TempFolder dir;
  EXPECT_FALSE(files::WriteFileAtomic(dir.path() / "nope" / "x.txt", "x"));
}

TEST(Files, ExistenceRenameDeleteAndFolders) {
  TempFolder dir;
  const auto a = dir.Write("a.txt", "A");
  EXPECT_TRUE(files::FileExists(a));
  EXPECT_FALSE(files::FolderExists(a));
  EXPECT_FALSE(files::ReadWholeFile(dir.path() / "missing"));
  EXPECT_FALSE(files::ReadWholeFile(dir.path()));  // a folder is not a file
  ASSERT_TRUE(files::RenameFile(a, dir.path() / "b.txt"));
  EXPECT_FALSE(files::FileExists(a));
  EXPECT_TRUE(files::DeleteFile(dir.path() / "b.txt"));
  EXPECT_FALSE(files::DeleteFile(dir.path() / "b.txt"));
  EXPECT_TRUE(files::CreateFolder(dir.path() / "x" / "y"));
  EXPECT_TRUE(files::FolderExists(dir.path() / "x" / "y"));
}

}  // namespace
