// Scenes and their components.
//
// A scene owns its UI tree and its components (Behaviours). Loading a scene runs
// every creation step before any scene-start step. Frame steps (scaled frame time)
// and fixed-tick steps run only while the component's object is shown.
// Components live on objects built with the scene; objects copied at run time
// carry no components.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/ViewObject.h"

namespace kv {

class Runtime;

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
  virtual void update(float /*dt*/) {}
  virtual void fixedUpdate() {}
  // The app goes to the background (true) or comes back (false).
  virtual void applicationPause(bool /*paused*/) {}

  ViewObject& object() const { return *object_; }

 private:
  ViewObject* object_;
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
    components_.push_back(std::move(component));
    return ref;
  }

  // Creation steps of all components, then their scene-start steps.
  void begin();
  void update(float dt);
  void fixedUpdate();
  void applicationPause(bool paused);

  const std::vector<std::unique_ptr<Behaviour>>& components() const { return components_; }

 private:
  std::string name_;
  float width_;
  float height_;
  std::unique_ptr<ViewObject> root_;
  std::vector<std::unique_ptr<Behaviour>> components_;
};

}  // namespace kv
