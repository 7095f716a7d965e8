// SPDX-License-Identifier: MIT
// The main scene with the window's own fonts, for tests that lay its texts out
// the way the window draws them.
#pragma once

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <memory>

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
  std::unique_ptr<window::Fonts> fonts;
};

}  // namespace kv::test
