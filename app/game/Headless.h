// SPDX-License-Identifier: MIT
// Headless play: the game on a virtual clock that moves only when a script says
// so, in frames of 1/60 s, with no window and no sound.
#pragma once

#include "app/game/Game.h"
#include "platform/ScriptDriver.h"

namespace kv {

// Vibration and links are written to the log, so scripts can see them.
class LoggingDevice final : public Device {
 public:
  explicit LoggingDevice(Log& log) : log_(log) {}
  void vibrate() override { log_.info("vibrate"); }
  void openUrl(const std::string& url) override { log_.info("open url " + url); }
  void openFolder(const std::string& folder) override {
    log_.info("open folder " + fileUrl(folder));
  }

 private:
  Log& log_;
};

// F11 and Alt+Enter: the stored choice of fullscreen flips (the host applies it).
bool toggleFullscreen(PrefStore& store);

class HeadlessHost final : public ScriptHost {
 public:
  static constexpr double kFrame = 1.0 / 60.0;

  // A script's host writes the store after every command, so a script's files
  // show what it did; the balance simulator throws its store away and skips that.
  explicit HeadlessHost(Game& game, bool flushAfterCommand = true);
  Runtime& runtime() override { return game_.runtime(); }
  void advance(double seconds) override;
  void afterCommand() override {
    if (flushAfterCommand_) game_.flush();
  }
  void background() override { game_.background(); }
  void foreground() override { game_.foreground(); }
  bool quitRequested() const override { return game_.quitRequested(); }
  void restart() override {
    keys_.reset();
    game_.restart();
  }
  KeyInput* keyInput() override { return &keys_; }
  // No screen, but the choice is recorded as a window would apply it, so a
  // play script can check what F11 and the settings' switch did.
  std::optional<bool> fullscreen() override;

 private:
  Game& game_;
  bool flushAfterCommand_;
  KeyInput keys_{Runtime::kScreenWidth, Runtime::kScreenHeight};
  double owed_ = 0;  // game time asked for but not yet run as whole frames
};

}  // namespace kv
