// SPDX-License-Identifier: MIT
// The translation service's answer parser never crashes, and what it returns
// is written back as one line.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "localization/AutoTranslate.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto text =
      kv::parseTranslationAnswer(std::string_view(reinterpret_cast<const char*>(data), size));
  if (text && kv::escapeLineBreaks(*text).find('\n') != std::string::npos) std::abort();
  return 0;
}
