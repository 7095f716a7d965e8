// SPDX-License-Identifier: MIT
// Scenes and their components.
//
// A scene owns its UI tree and its components (Behaviours). Loading a scene runs
// every creation step before any scene-start step. Frame steps (scaled frame time)
// and fixed-tick steps run only while the component's object is shown.
// Components live on objects built with the scene; objects copied at run time
// carry no components.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/ViewObject.h"

namespace kv {

class Runtime;

// The immediate-mode overlay: drawn over the scene in screen pixels every time
// the window draws, by components that ask for it (a diagnostics label).
class GuiOverlay {
 public:
  virtual ~GuiOverlay() = default;
  virtual int width() const = 0;  // the screen, in pixels
  virtual int height() const = 0;
  // A label in `rect` (pixels from the upper left), aligned to its upper left.
  virtual void label(const Rect& rect, int fontSize, Color color, const std::string& text) = 0;
};

// The device a player used last: hints show its keys or its buttons.
enum class InputDevice { Keyboard, Pad };

class Behaviour {
 public:
  explicit Behaviour(ViewObject& object) : object_(&object) {}
  virtual ~Behaviour() = default;
  Behaviour(const Behaviour&) = delete;
  Behaviour& operator=(const Behaviour&) = delete;
  Behaviour(Behaviour&&) = delete;
  Behaviour& operator=(Behaviour&&) = delete;

  virtual void awake() {}
  virtual void start() {}
  // A component without a frame or tick step is passed by instead of having its
  // object's visibility tested every frame: it says so with noFrameStep() /
  // noTickStep(), or the empty default step says so the first time it runs.
  virtual void update(float /*dt*/) { noFrameStep(); }
  virtual void fixedUpdate() { noTickStep(); }
  // The app goes to the background (true) or comes back (false).
  virtual void applicationPause(bool /*paused*/) {}
  // The pause key (Escape where nothing goes back, a controller's Start): true
  // when this component answered it (opened or closed a pause menu).
  virtual bool pauseRequested() { return false; }
  // A key or a controller button was used; runs between frames, also while the clock is held.
  virtual void inputDeviceUsed(InputDevice /*device*/) {}
  // A press begins (a tap, a held pointer, Space, Enter, a controller's A, a key
  // that holds a control), before the control hears it; `target` is what it
  // lands on, or none. Runs also for hidden components: a control latched by an
  // earlier press lets go when another is pressed.
  // Only components that say so with hearPresses() are asked: a press is told
  // before every tap, and most components have nothing to do with it.
  virtual void pressBegins(const ViewObject* /*target*/) {}
  // Draws on the immediate-mode overlay (only where a window draws one).
  virtual void OnGUI(GuiOverlay& /*overlay*/) {}

  ViewObject& object() const { return *object_; }
  bool hearsPresses() const { return hearsPresses_; }
  bool hasFrameStep() const { return updates_; }
  bool hasTickStep() const { return ticks_; }

 protected:
  void hearPresses() { hearsPresses_ = true; }
  void noFrameStep() { updates_ = false; }
  void noTickStep() { ticks_ = false; }

 private:
  ViewObject* object_;
  bool updates_ = true;
  bool ticks_ = true;
  bool hearsPresses_ = false;
};

class Scene {
 public:
  Scene(std::string name, float width, float height);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  Scene(Scene&&) = delete;
  Scene& operator=(Scene&&) = delete;

  const std::string& name() const { return name_; }
  ViewObject& root() { return *root_; }
  const ViewObject& root() const { return *root_; }
  float width() const { return width_; }
  float height() const { return height_; }

  template <class T, class... Args>
  T& add(ViewObject& object, Args&&... args) {
    auto component = std::make_unique<T>(object, std::forward<Args>(args)...);
    T& ref = *component;
    frameSteps_.add(component.get());
    tickSteps_.add(component.get());
    if (component->hearsPresses()) pressListeners_.push_back(component.get());
    components_.push_back(std::move(component));
    return ref;
  }

  // Creation steps of all components, then their scene-start steps.
  void begin();
  void update(float dt);
  void fixedUpdate();
  void applicationPause(bool paused);
  // Asks the components in creation order; the first that answers ends the question.
  bool pauseRequested();
  void inputDeviceUsed(InputDevice device);
  void pressBegins(const ViewObject* target);
  // The overlay steps of the shown components.
  void OnGUI(GuiOverlay& overlay);

  const std::vector<std::unique_ptr<Behaviour>>& components() const { return components_; }

  // Layout steps that follow the player's text size. The boxes of a screen are
  // drawn for the normal size; a step gives its rows, cards and buttons the room
  // their texts take at a larger one (scale 1.25 is 125 %), so a text wraps or
  // scrolls instead of being shrunk back. Each runs once the scene is built and
  // again at every change of the size, in the order they were added.
  using TextScaleStep = std::function<void(float scale)>;
  void onTextScale(TextScaleStep step) { textScaleSteps_.push_back(std::move(step)); }
  void applyTextScale(float scale);

 private:
  std::string name_;
  float width_;
  float height_;
  std::unique_ptr<ViewObject> root_;
  std::vector<std::unique_ptr<Behaviour>> components_;
  // The components that may still have a frame (or tick) step, in creation
  // order, and which of them had their object shown when the tree last changed:
  // while no object is shown, hidden, moved or added, a step runs over those
  // alone instead of asking every hidden component again.
  struct StepList {
    std::vector<Behaviour*> all;
    std::vector<std::size_t> shown;  // positions in `all`
    std::uint64_t builtAt = 0;       // the visibility version `shown` was made at; 0: stale
    void add(Behaviour* c) {
      all.push_back(c);
      builtAt = 0;
    }
  };
  template <class Step, class Has>
  static void runSteps(StepList& list, Step step, Has has);
  StepList frameSteps_;
  StepList tickSteps_;
  std::vector<TextScaleStep> textScaleSteps_;
  std::vector<Behaviour*> pressListeners_;  // the components that hear presses begin
};

}  // namespace kv
