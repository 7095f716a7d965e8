// SPDX-License-Identifier: MIT
// Runtime: the platform the game logic runs on. It owns the clocks, the timed
// tasks, the clip library and the current scene, and drives one frame at a time:
//   1. game time advances by dt (scaled by timeScale);
//   2. fixed ticks run, one per `fixedDelta` of game time that has accumulated;
//   3. every shown component's frame step runs with the scaled dt;
//   4. timed tasks whose delay has passed run, in start order;
//   5. animation clips advance.
// The window calls frame() with real elapsed time, the script driver with 1/60 s.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/Animation.h"
#include "platform/ColourMap.h"
#include "platform/Log.h"
#include "platform/PrefStore.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/Scene.h"
#include "platform/Services.h"
#include "platform/TimedTask.h"

namespace kv {

struct RuntimeServices {
  PrefStore& store;
  Random& random;
  Log& log;
  const Resources& resources;
  Audio& audio;
  Device& device;
};

class Runtime {
 public:
  static constexpr float kScreenWidth = 540;
  static constexpr float kScreenHeight = 960;

  Runtime(RuntimeServices services, ClipLibrary clips, float fixedDelta = 0.02F);
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;
  Runtime(Runtime&&) = delete;
  Runtime& operator=(Runtime&&) = delete;

  PrefStore& store() { return services_.store; }
  Random& random() { return services_.random; }
  Log& log() { return services_.log; }
  const Resources& resources() const { return services_.resources; }
  Audio& audio() { return services_.audio; }
  Device& device() { return services_.device; }
  Scheduler& tasks() { return tasks_; }
  const ClipLibrary& clips() const { return clips_; }
  // The look the player chose, which a renderer applies to every colour it draws.
  ColourMap& colours() { return colours_; }

  // Starts a timed task (the caller of a task factory starts what it gets back).
  void start(TimedTask task) { tasks_.start(std::move(task)); }

  // Scene loading by name: the builder makes the tree and its components.
  using SceneBuilder = std::function<std::unique_ptr<Scene>(Runtime&)>;
  void registerScene(const std::string& name, SceneBuilder builder);
  // Replaces the current scene: at once when there is none; otherwise at the next
  // frame boundary (the end of the current frame, or the start of the next one
  // when called between frames), after the scene's start steps have all run.
  void loadScene(const std::string& name);
  Scene* scene() { return scene_.get(); }

  void frame(float dt);
  void applicationPause(bool paused);
  // While the clock is held (a pause menu is up), a frame moves nothing: no game
  // time, no fixed ticks, no frame steps, no timed tasks, no clips, as if no
  // frame ran, which is how the game stands while it is in the background. Input
  // between frames still reaches the scene. A new scene starts with it released.
  void holdClock(bool held) { held_ = held; }
  bool clockHeld() const { return held_; }

  double time() const { return time_; }
  double unscaledTime() const { return unscaledTime_; }
  std::uint64_t frameCount() const { return frame_; }
  float fixedDelta() const { return fixedDelta_; }
  float timeScale = 1.0F;
  float lastFrameTime() const { return lastDt_; }
  float lastUnscaledFrameTime() const { return lastUnscaledDt_; }

  // Reduced motion: every clip shows its last frame at once (see advanceAnimations).
  bool reduceMotion() const { return reduceMotion_; }
  void setReduceMotion(bool on) { reduceMotion_ = on; }
  // The share of its own size at which every text of the scenes is drawn (the
  // player's text size): the hosts that draw and measure text read it each frame,
  // and the scene's layout steps give the texts their room, so a change shows at
  // once, on every screen, with no scene rebuilt.
  float textScale() const { return textScale_; }
  void setTextScale(float scale);

 private:
  void switchScene();

  RuntimeServices services_;
  ClipLibrary clips_;
  ColourMap colours_;
  Scheduler tasks_;
  float fixedDelta_;
  double time_ = 0;
  double unscaledTime_ = 0;
  double fixedTime_ = 0;
  std::uint64_t frame_ = 0;
  float lastDt_ = 0;
  float lastUnscaledDt_ = 0;
  float textScale_ = 1;
  bool reduceMotion_ = false;
  bool switching_ = false;
  bool held_ = false;
  std::map<std::string, SceneBuilder> builders_;
  std::string pendingScene_;
  std::unique_ptr<Scene> scene_;
  AnimatedObjects animated_;
};

}  // namespace kv
