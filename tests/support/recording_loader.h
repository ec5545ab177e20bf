// A picture loader for tests that records the bytes of every picture the
// pages are handed, each drawn as a dot.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/surface.h"
#include "platform/files.h"

namespace testing_support {

class RecordingLoader : public PictureLoader {
 public:
  // Which files it loads: those that start as a GIF does, or with
  // `anyBytes` every file that holds bytes (which of them the platform's
  // decoders draw is theirs to tell).
  explicit RecordingLoader(bool anyBytes = false) : anyBytes_(anyBytes) {}

  std::unique_ptr<Picture> Load(const std::filesystem::path& file) override {
    const std::optional<std::string> bytes = files::ReadWholeFile(file);
    if (!bytes || bytes->empty() || (!anyBytes_ && !bytes->starts_with("GIF"))) return nullptr;
    loaded.push_back(*bytes);
    return std::make_unique<Dot>();
  }

  std::vector<std::string> loaded;

 private:
  struct Dot : Picture {
    double WidthPixels() const override { return 1; }
    double HeightPixels() const override { return 1; }
  };
  bool anyBytes_;
};

}  // namespace testing_support
