// SPDX-License-Identifier: MIT
// The job table fed arbitrary bytes: it must load or fail with a ContentError.
#include <cstdint>
#include <string>

#include "core/GameContent.h"
#include "platform/ContentError.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  try {
    (void)kv::GameContent::parseJobs(text, "fuzz.json");
  } catch (const kv::ContentError&) {
  }
  return 0;
}
