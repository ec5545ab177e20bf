/*
 * Builds a tmpfs of a chosen size on a test folder, inside a mount namespace the process takes
 * once. It can fill that tmpfs and remount it read-only. SmallDisk records in reason_ why it could
 * not mount, and Fill and MakeReadOnly act on the mounted folder. RanAgainAsNamespaceRoot lets a
 * non-root run repeat the current test under unshare -rm, where the constructor can succeed.
 */
#include "tests/support/small_disk.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace testing_support {

namespace {

// The process's own mount namespace, with nothing in it shared with the
// machine's: "" once it is there, else why not.
const std::string& NamespacePropio() {
  // A function-local static, so unshare and the private remount of / happen once per process and
  // later disks reuse the result; MS_PRIVATE keeps their mounts from propagating out.
  static const std::string motivo = []() -> std::string {
    if (unshare(CLONE_NEWNS) != 0) return std::string("unshare: ") + std::strerror(errno);
    if (mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
      return std::string("mount --make-rprivate /: ") + std::strerror(errno);
    return "";
  }();
  return motivo;
}

}  // namespace

SmallDisk::SmallDisk(const std::filesystem::path& folder, int kib) : folder_(folder) {
  if (geteuid() != 0) {
    reason_ = "a disk of its own needs root (or a run under unshare -rm)";
    return;
  }
  reason_ = NamespacePropio();
  if (!reason_.empty()) return;
  std::error_code ec;
  std::filesystem::create_directories(folder_, ec);
  // For example, kib 64 gives "size=64k,mode=0700".
  const std::string opciones = "size=" + std::to_string(kib) + "k,mode=0700";
  if (mount("tmpfs", folder_.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, opciones.c_str()) != 0) {
    reason_ = std::string("mount -t tmpfs: ") + std::strerror(errno);
    return;
  }
  mounted_ = true;
}

SmallDisk::~SmallDisk() {
  // MNT_DETACH unmounts even while files on the disk are still open.
  if (mounted_) umount2(folder_.c_str(), MNT_DETACH);
}

void SmallDisk::Fill(std::uintmax_t leave) const {
  const std::string relleno = (folder_ / "filler").string();
  const int fd = open(relleno.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
  ASSERT_GE(fd, 0) << std::strerror(errno);
  std::vector<char> ceros(4096, 0);
  // Counts from the current end, so a second Fill continues the same file.
  off_t total = lseek(fd, 0, SEEK_END);
  for (;;) {
    const ssize_t n = write(fd, ceros.data(), ceros.size());
    // A full disk makes write fail or return 0; partial writes are still counted.
    if (n <= 0) break;
    total += n;
  }
  if (leave > 0) {
    EXPECT_EQ(
        ftruncate(fd, total > static_cast<off_t>(leave) ? total - static_cast<off_t>(leave) : 0),
        0);
  }
  close(fd);
}

std::string SmallDisk::MakeReadOnly() const {
  if (!mounted_) return "there is no disk: " + reason_;
  // MS_REMOUNT changes the flags of the existing tmpfs; nosuid and nodev are passed again so the
  // remount keeps them.
  if (mount("tmpfs", folder_.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV,
            nullptr) != 0)
    return std::string("mount -o remount,ro: ") + std::strerror(errno);
  return "";
}

bool RanAgainAsNamespaceRoot() {
  if (geteuid() == 0) return false;
  if (std::system("unshare -rm true > /dev/null 2>&1") != 0) return false;
  std::vector<char> exe(4096, '\0');
  // The buffer is zero-filled and readlink writes at most size-1 bytes, so the path stays
  // terminated.
  if (readlink("/proc/self/exe", exe.data(), exe.size() - 1) <= 0) return false;
  const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
  const std::string command = "unshare -rm '" + std::string(exe.data()) + "' --gtest_filter='" +
                              info->test_suite_name() + "." + info->name() + "'";
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  return true;
}

}  // namespace testing_support
