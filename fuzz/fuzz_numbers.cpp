// SPDX-License-Identifier: MIT
// Number parsing and the custom formats: no crash, and what parses re-formats.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/NumberFormat.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (auto v = kv::parseFloat(text)) {
    const std::string written = kv::formatGeneral(*v);
    if (std::isfinite(*v)) {
      auto back = kv::parseFloat(written);
      if (!back) std::abort();  // the game must read back what it writes
    }
    (void)kv::formatFixed(*v, 2);
  }
  (void)kv::parseInt(text);
  (void)kv::formatCustom(text, 1234.5);
  return 0;
}
