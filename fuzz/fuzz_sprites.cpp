// SPDX-License-Identifier: MIT
// The picture table parser: any bytes give a book and a list of problems, never a crash.
#include <cstdint>
#include <string>
#include <vector>

#include "app/window/Sprites.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> problems;
  (void)kv::window::SpriteBook::fromJson(text, problems);
  return 0;
}
