#pragma once
// A small disk of its own for the tests of what a full disk does: a tmpfs
// of a few KiB on a folder of the test. The test process first takes a
// mount namespace of its own (once), so that the mount is seen by nothing
// else on the machine and goes away with the process. That needs root, as
// CI runs the tests; run as another user, a test runs itself again under
// `unshare -rm` (a user namespace in which it is root), see
// RanAgainAsNamespaceRoot.

#include <cstdint>
#include <filesystem>
#include <string>

namespace testing_support {

class SmallDisk {
 public:
  SmallDisk(const std::filesystem::path& folder, int kib);
  ~SmallDisk();
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;

  // Why there is none ("" when it is there).
  const std::string& reason() const { return reason_; }
  bool ok() const { return reason_.empty(); }
  const std::filesystem::path& path() const { return folder_; }
  // Fills it with a file of its own until no byte is left, then gives
  // `leave` bytes back (rounded to whole pages of memory).
  void Fill(std::uintmax_t leave = 0) const;
  // Mounts it again read-only: nothing on it can be written any more, by
  // root neither. "" when done, else why not.
  std::string MakeReadOnly() const;

 private:
  std::filesystem::path folder_;
  std::string reason_;
  bool mounted_ = false;
};

// Not root: runs the running test again, alone, in a user namespace where
// it is root (`unshare -rm`) and checks that it passed there; true when it
// did, and the caller then returns. False as root, or where user
// namespaces cannot be had (the test then finds no small disk and skips).
bool RanAgainAsNamespaceRoot();

}  // namespace testing_support
