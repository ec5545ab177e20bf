#pragma once
// What the options tests share: the settings section they write under and a
// store that refuses every write.

#include <string_view>

#include "platform/settings_store.h"

namespace options_test {

inline constexpr const char* kApp = "QuillomarTest";

class StoreLleno : public MemorySettingsStore {
 public:
  bool Save(std::string_view, std::string_view, std::string_view, std::string_view) override {
    ++intentos;
    return false;
  }
  int intentos = 0;
};

}  // namespace options_test
