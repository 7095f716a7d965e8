// SPDX-License-Identifier: MIT
#include "scenes/TextRoom.h"

#include <string_view>
#include <vector>

#include "platform/Utf8.h"

namespace kv::ui {

namespace {

// How wide a letter of the window's sans font is, as a share of its size. The
// guesses lean wide: a text that gets a line too many leaves a little room
// under it, one that gets a line too few would be drawn smaller.
float letterWidth(char32_t c) {
  if (c == U' ') return 0.27F;
  if (std::u32string_view(U"iljtfrI.,:;'!|()[]\u00AB\u00BB").find(c) != std::u32string_view::npos)
    return 0.36F;
  if (std::u32string_view(U"mwMW\u0416\u0428\u0429\u042E\u041C\u042B\u0424\u0436\u0448\u0449\u044E"
                          U"\u043C\u044B\u0444\u2014")
          .find(c) != std::u32string_view::npos)
    return 0.92F;
  if ((c >= U'A' && c <= U'Z') || (c >= 0x0410 && c <= 0x042F)) return 0.7F;
  return 0.6F;
}

}  // namespace

// Breaks greedily between words, as the window lays text out.
int estimatedLines(std::string_view text, float px, float width) {
  std::vector<float> words{0};
  for (std::size_t i = 0; i < text.size();) {
    const auto c = decodeUtf8At(text, i);
    if (c == U' ') {
      words.push_back(0);
    } else if (c == U'\n') {
      words.push_back(-1);  // a break of its own
      words.push_back(0);
    } else {
      words.back() += letterWidth(c.value_or(U'?')) * px;
    }
  }
  const float space = letterWidth(U' ') * px;
  int lines = 1;
  float used = 0;
  for (const float w : words) {
    if (w < 0) {
      ++lines;
      used = 0;
      continue;
    }
    const float need = used > 0 ? used + space + w : w;
    if (need <= width || used == 0) {
      used = need;
    } else {
      ++lines;
      used = w;
    }
    // A word longer than the line runs on over the next ones.
    while (used > width) {
      ++lines;
      used -= width;
    }
  }
  return lines;
}

}  // namespace kv::ui
