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

 private:
  Log& log_;
};

class HeadlessHost final : public ScriptHost {
 public:
  static constexpr double kFrame = 1.0 / 60.0;

  explicit HeadlessHost(Game& game) : game_(game) {}
  Runtime& runtime() override { return game_.runtime(); }
  void advance(double seconds) override;
  void afterCommand() override { game_.flush(); }
  void background() override { game_.background(); }
  void foreground() override { game_.foreground(); }
  void restart() override { game_.restart(); }

 private:
  Game& game_;
  double owed_ = 0;  // game time asked for but not yet run as whole frames
};

}  // namespace kv
