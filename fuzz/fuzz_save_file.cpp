// SPDX-License-Identifier: MIT
// Save files fed arbitrary bytes: each must be refused with a SaveFileError or read whole.
#include <cstdint>
#include <string>

#include "app/game/SaveFile.h"
#include "platform/Resources.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const kv::GameContent content = kv::GameContent::load(kv::Resources(KELVANE_RESOURCE_DIR));
  const std::string text(reinterpret_cast<const char*>(data), size);
  try {
    (void)kv::readSaveText(text, "fuzz.json", content);
  } catch (const kv::SaveFileError&) {
  }
  return 0;
}
