// SPDX-License-Identifier: MIT
// The main scene with the window's own fonts, for tests that lay its texts out
// the way the window draws them.
#pragma once

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "app/window/Text.h"
#include "support/MainSceneFixture.h"

namespace kv::test {

class FontsFixture : public MainSceneFixture {
 protected:
  void SetUp() override {
    ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
    fonts = std::make_unique<window::Fonts>(log);
    ASSERT_TRUE(fonts->ok());
  }
  void TearDown() override {
    fonts.reset();
    TTF_Quit();
  }
  // The width the window's fonts give a text at `px`: the measure text layout takes.
  std::function<float(const std::string&)> widthAt(int px, bool bold) {
    return [this, px, bold](const std::string& s) {
      return s.empty() ? 0.0F : fonts->measure(s, px, bold);
    };
  }
  std::unique_ptr<window::Fonts> fonts;
};

}  // namespace kv::test
