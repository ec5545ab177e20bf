#pragma once
// Paths shown to the user: messages, captions and menu items are
// Windows-1252 text, while paths are native (UTF-8 on Linux). Characters the
// code page lacks show as "?"; the path itself is never rebuilt from this.

#include <filesystem>
#include <string>

std::string PathText(const std::filesystem::path& path);
