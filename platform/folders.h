#pragma once
// The folders the program works with.

#include <filesystem>

namespace folders {

using Path = std::filesystem::path;

// The folder of the running executable: the program folder, which holds
// lang/, img/ and the educational-system files.
Path ExecutableFolder();

// The user's configuration folder ($XDG_CONFIG_HOME, else ~/.config).
Path UserConfigFolder();

// The program's own temporary folder: private to the user (mode 0700, owned
// by the user, not a link), so that no other user can plant or remove files
// in it, unlike the shared system temporary folder. $XDG_RUNTIME_DIR/quillomar
// when the session has a runtime folder, else $XDG_CACHE_HOME (or ~/.cache)
// /quillomar/tmp. Created on first use; empty when no such folder can be made.
Path PrivateTempFolder();

// A session without a runtime folder ($XDG_RUNTIME_DIR unset or not an
// absolute path, as without a login manager) gets one for this process and
// the programs it starts: `folder`, made private to the user, or else
// $XDG_CACHE_HOME (or ~/.cache)/quillomar/runtime. The window system
// library wants one and warns on every start without it. Call it before
// the library starts; a runtime folder the session has is left as it is.
// The program's own temporary folder stays where it would have been.
void ProvideRuntimeFolder(const Path& folder = {});

// Whether `folder` is a real folder owned by this user with no access for
// group and others (creating it with those rights when missing).
bool EnsurePrivateFolder(const Path& folder);

}  // namespace folders
