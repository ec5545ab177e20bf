#include "platform/files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <memory>

#include "tests/support/small_disk.h"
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

TEST(Files, ReplacingAFileKeepsItsPermissions) {
  TempFolder dir;
  const auto path = dir.Write("private.col", "old");
  for (const auto perms :
       {std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
        std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
            std::filesystem::perms::group_read | std::filesystem::perms::others_read}) {
    std::filesystem::permissions(path, perms);
    ASSERT_TRUE(files::WriteFileAtomic(path, "new"));
    EXPECT_EQ(std::filesystem::status(path).permissions(), perms);
  }
}

TEST(Files, WritingThroughALinkReplacesItsTargetAndKeepsTheLink) {
  TempFolder dir;
  std::filesystem::create_directory(dir.path() / "real");
  const auto target = dir.Write("real/set.col", "old");
  const auto link = dir.path() / "set.col";
  std::filesystem::create_symlink("real/set.col", link);
  // A chain of links, the last one relative to its own folder.
  const auto link2 = dir.path() / "again.col";
  std::filesystem::create_symlink(link, link2);
  ASSERT_TRUE(files::WriteFileAtomic(link2, "new"));
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_TRUE(std::filesystem::is_symlink(link2));
  EXPECT_EQ(files::ReadWholeFile(target), "new");
  // No temporary file is left beside the link or the target.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 3);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path() / "real"), {}), 1);
}

TEST(Files, LeftoversOfAnEarlierCutShortSaveGo) {
  TempFolder dir;
  const auto old_time = std::filesystem::file_time_type::clock::now() - std::chrono::hours(2);
  const auto leftover = dir.Write(".set.col.a1B2c3", "half");
  std::filesystem::last_write_time(leftover, old_time);
  // What is not a temporary file of this very file stays: another file's,
  // a name of another shape, and a save that may still be running.
  const auto other = dir.Write(".other.col.a1B2c3", "half");
  std::filesystem::last_write_time(other, old_time);
  const auto shape = dir.Write(".set.col.bak", "mine");
  std::filesystem::last_write_time(shape, old_time);
  const auto running = dir.Write(".set.col.Zz9Yy8", "in progress");
  // An old one that a save of another instance holds locked.
  const auto locked = dir.Write(".set.col.L0cked", "in progress");
  std::filesystem::last_write_time(locked, old_time);
  const int held = open(locked.c_str(), O_RDONLY);
  ASSERT_EQ(flock(held, LOCK_EX), 0);
  // A writer of many files into a folder of its own skips the look.
  ASSERT_TRUE(
      files::WriteFileAtomic(dir.path() / "set.col", "new", nullptr, files::Limpieza::Ninguna));
  EXPECT_TRUE(files::FileExists(leftover));
  ASSERT_TRUE(files::WriteFileAtomic(dir.path() / "set.col", "new"));
  EXPECT_FALSE(std::filesystem::exists(leftover));
  for (const auto& kept : {other, shape, running, locked})
    EXPECT_TRUE(files::FileExists(kept)) << kept;
  close(held);
  EXPECT_EQ(files::QuitarTemporalesViejos(dir.path() / "set.col"), 1);
  EXPECT_FALSE(files::FileExists(locked));
}

// A file written piece by piece onto a disk that fills up: the writing
// stops at the first failure and says why, the file of that name from
// before stays whole and no temporary file is left; given room, the same
// pieces replace it.
TEST(Files, AWritingThatRunsOutOfRoomKeepsTheOldFileAndSaysWhy) {
  if (testing_support::RanAgainAsNamespaceRoot()) return;
  TempFolder dir;
  const testing_support::SmallDisk disk(dir.path() / "disk", 64);
  if (!disk.ok()) GTEST_SKIP() << "no small disk here: " << disk.reason();
  const auto path = disk.path() / "sheet.pdf";
  ASSERT_TRUE(files::WriteFileAtomic(path, "the sheet printed before"));
  const auto write = [&](int pieces, size_t size, int& accepted) {
    const std::string piece(size, 'x');
    files::EscrituraAtomica writing(path);
    for (accepted = 0; accepted < pieces && writing.Escribir(piece); ++accepted) {
    }
    const bool whole = writing.Confirmar();
    return std::make_pair(whole, writing.Error());
  };
  // Large pieces are written as they come: the first that does not fit
  // stops the writing.
  int accepted = 0;
  EXPECT_EQ(write(10, 100000, accepted), std::make_pair(false, ENOSPC));
  EXPECT_LT(accepted, 10);
  EXPECT_EQ(files::ReadWholeFile(path), "the sheet printed before");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(disk.path()), {}), 1);

  // Every byte gathered fits, and the last ones fail only as the file is
  // put in place.
  disk.Fill(12 * 1024);
  EXPECT_EQ(write(20, 1000, accepted), std::make_pair(false, ENOSPC));
  EXPECT_EQ(accepted, 20);
  EXPECT_EQ(files::ReadWholeFile(path), "the sheet printed before");
  std::string error;
  EXPECT_FALSE(files::WriteFileAtomic(path, std::string(20000, 'y'), &error));
  EXPECT_EQ(error, std::strerror(ENOSPC));

  std::filesystem::remove(disk.path() / "filler");
  EXPECT_EQ(write(20, 1000, accepted), std::make_pair(true, 0));
  EXPECT_EQ(files::ReadWholeFile(path)->size(), 20000u);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(disk.path()), {}), 1);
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

// Running programs share a use of a file: one knows it is alone only when
// every other use has ended, however the other program ended.
TEST(Files, AUseIsAloneOnlyWhenEveryOtherHasEnded) {
  TempFolder dir;
  const auto lock = dir.path() / "uses";
  {
    files::UsoCompartido a(lock), b(lock);
    ASSERT_TRUE(a.Tomado());
    ASSERT_TRUE(b.Tomado());
    EXPECT_FALSE(a.SoloYo());
  }
  // Another program holds a use until it is killed.
  const pid_t otro = fork();
  if (otro == 0) {
    files::UsoCompartido suyo(lock);
    for (;;) pause();
  }
  bool otro_lo_usa = false;
  for (int i = 0; i < 500 && !otro_lo_usa; ++i) {  // until the other has taken its use
    otro_lo_usa = !files::UsoCompartido(lock).SoloYo();
    if (!otro_lo_usa) usleep(2000);
  }
  EXPECT_TRUE(otro_lo_usa);
  files::UsoCompartido mio(lock);
  kill(otro, SIGKILL);
  waitpid(otro, nullptr, 0);
  EXPECT_TRUE(mio.SoloYo());
  EXPECT_FALSE(files::UsoCompartido(dir.path() / "no folder" / "uses").Tomado());
}

// Asking whether others hold a use, or trying to hold it alone, never lets
// go of one's own: A holds a use, B joins and is told of A, A ends, and C
// that joins then is told of B. Three uses, each its own open file.
TEST(Files, AUseThatAskedAboutTheOthersStillHoldsItsOwn) {
  TempFolder dir;
  const auto lock = dir.path() / "uses";
  auto a = std::make_unique<files::UsoCompartido>(lock);
  files::UsoCompartido b(lock);
  ASSERT_TRUE(a->Tomado());
  ASSERT_TRUE(b.Tomado());
  EXPECT_TRUE(b.OtrosLoUsan());
  EXPECT_TRUE(a->OtrosLoUsan());
  a.reset();
  files::UsoCompartido c(lock);
  EXPECT_TRUE(c.OtrosLoUsan());
  EXPECT_FALSE(c.SoloYo());
  EXPECT_FALSE(b.SoloYo());
  // Neither failed try gave its use up.
  EXPECT_TRUE(b.OtrosLoUsan());
  EXPECT_TRUE(c.OtrosLoUsan());
  EXPECT_FALSE(files::UsoCompartido(lock).SoloYo());
}

}  // namespace
