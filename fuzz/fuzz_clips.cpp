// SPDX-License-Identifier: MIT
// Content parsers fed arbitrary bytes: clip tables must fail with a ContentError or load.
#include <cstdint>
#include <string>

#include "platform/Animation.h"
#include "platform/ContentError.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  try {
    (void)kv::ClipLibrary::fromJson(text, "fuzz.json");
  } catch (const kv::ContentError&) {
  }
  return 0;
}
