// SPDX-License-Identifier: MIT
#include "platform/Utf8.h"

#include <array>

namespace kv {

// Reads UTF-8 one code point at a time and rebuilds text from it. Both typedText and
// escapeForOutput loop over decodeUtf8At, remembering where each sequence began so they can copy
// its original bytes. The decoder moves `i` on even when it fails, so those loops end; it reads
// s[i] at once, so `i` must be below the size.
std::optional<char32_t> decodeUtf8At(std::string_view s, std::size_t& i) {
  const auto lead = static_cast<unsigned char>(s[i]);
  const std::size_t start = i++;
  if (lead < 0x80U) return lead;
  std::size_t len = 0;
  char32_t cp = 0;
  char32_t least = 0;  // the smallest code point that needs this many bytes
  if ((lead & 0xE0U) == 0xC0U) {
    len = 2, cp = lead & 0x1FU, least = 0x80;
  } else if ((lead & 0xF0U) == 0xE0U) {
    len = 3, cp = lead & 0x0FU, least = 0x800;
  } else if ((lead & 0xF8U) == 0xF0U) {
    len = 4, cp = lead & 0x07U, least = 0x10000;
  } else {
    return std::nullopt;
  }
  if (start + len > s.size()) return std::nullopt;
  for (std::size_t k = 1; k < len; ++k) {
    const auto c = static_cast<unsigned char>(s[start + k]);
    if ((c & 0xC0U) != 0x80U) return std::nullopt;
    // Each continuation byte adds six bits: C3 A9 gives 3, then (3 << 6) | 0x29 = 0xE9.
    cp = (cp << 6U) | (c & 0x3FU);
  }
  // C0 80 would give 0, below the least 0x80 for two bytes, and is refused.
  if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return std::nullopt;
  i = start + len;
  return cp;
}

std::string typedText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t start = i;
    const auto cp = decodeUtf8At(text, i);
    if (cp && !isControl(*cp)) out.append(text.substr(start, i - start));
  }
  return out;
}

std::string escapeForOutput(std::string_view text) {
  constexpr std::array<char, 17> kHex{"0123456789ABCDEF"};
  auto hex2 = [&](unsigned v) { return std::string{kHex[(v >> 4U) & 0xFU], kHex[v & 0xFU]}; };
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t start = i;
    const auto cp = decodeUtf8At(text, i);
    if (!cp) {
      // Only this byte was consumed, so decoding resumes at the next one.
      out += "\\x" + hex2(static_cast<unsigned char>(text[start]));
    } else if (*cp == '\\' || *cp == '"') {
      out += '\\';
      out += static_cast<char>(*cp);
    } else if (*cp == '\n') {
      out += "\\n";
    } else if (*cp == '\r') {
      out += "\\r";
    } else if (*cp == '\t') {
      out += "\\t";
    } else if (isControl(*cp)) {
      out += "\\u00" + hex2(static_cast<unsigned>(*cp));
    } else {
      out.append(text.substr(start, i - start));
    }
  }
  return out;
}

}  // namespace kv
