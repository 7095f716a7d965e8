// SPDX-License-Identifier: MIT
// The web-link table fed arbitrary bytes: it loads only plain web addresses, or
// fails with a ContentError.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/GameContent.h"
#include "platform/ContentError.h"
#include "platform/Services.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  try {
    const kv::WebLinks links = kv::GameContent::parseLinks(text, "fuzz.json");
    for (const auto& [type, url] : links.byType) {
      if (!kv::isWebAddress(url)) std::abort();
    }
    if (!kv::isWebAddress(links.adPrivacyPolicy)) std::abort();
  } catch (const kv::ContentError&) {
  }
  return 0;
}
