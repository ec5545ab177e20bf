/*
 * Turns a native path into Windows-1252 text for display.
 */
#include "platform/path_text.h"

#include "platform/cp1252.h"

std::string PathText(const std::filesystem::path& path) {
  return cp1252::FromUtf8(path.string());
}
