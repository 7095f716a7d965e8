// SPDX-License-Identifier: MIT
// UTF-8 as it comes from outside (typed text, script lines, stored strings):
// decoded strictly, so what the game keeps and prints is always well formed.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kv {

// Decodes the code point at `i` and moves `i` past it. A malformed sequence
// (bad lead or continuation byte, cut short, overlong, a surrogate, beyond
// U+10FFFF) gives nullopt and moves `i` past its first byte only.
std::optional<char32_t> decodeUtf8At(std::string_view s, std::size_t& i);

// C0 controls, DEL and the C1 controls: nothing a player means to type.
constexpr bool isControl(char32_t cp) {
  return cp < 0x20 || (cp >= 0x7F && cp <= 0x9F);
}

// What a text input keeps of typed text: the well-formed code points that are
// not controls, in order; everything else is dropped.
std::string typedText(std::string_view text);

// Text for a line of output: `\`, `"` and the controls escaped (\n, \r, \t, or
// \u00XX), each byte of a malformed sequence as \xHH, the rest as it is.
std::string escapeForOutput(std::string_view text);

}  // namespace kv
