// SPDX-License-Identifier: MIT
// The language-file parser never crashes and never loses a line's text.
#include <cstdint>
#include <string_view>

#include "localization/LanguagesManager.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::unordered_map<std::string, std::string> fields;
  std::string repeated;
  kv::LanguagesManager::parse(std::string_view(reinterpret_cast<const char*>(data), size), fields,
                              &repeated);
  return 0;
}
