// SPDX-License-Identifier: MIT
// Bars: drives the fill of an indicator image. Which quantity it shows is chosen
// by its object's tag or name, tried in this order:
//   tag "Skills"    skill progress; the object's name is the skill index
//   tag "EXPBar"    the channel's experience
//   tag "BuffJob"   the doubled job income left (of 60 s)
//   tag "StreamIco" the stream time left (of 180 s); settles a stream whose time is up
//   tag "StreamCooldown" the stream cooldown left (of 300 s), shown only
//   name "Lock"     the stream cooldown (of 300 s); unlocks the start button when it ends
//   name "JobLock"  the job cooldown (of 300 s); unlocks the job area when it ends
// The shown fill eases towards its target at `speed`. A bar only draws: when
// a timer is out it asks its owner to act (the stream, the job), in the same
// frame and after the fill. The releasing actions happen once, because each
// changes the state that triggers it.
#pragma once

#include <functional>

#include "platform/PrefStore.h"
#include "platform/Scene.h"

namespace kv {

class Stream;

// What every bar is handed at set-up: where the quantities are, and whom to
// tell when a timer is out.
struct BarsSetUp {
  PrefStore& store;
  Stream& stream;
  // The job's cooldown is out: the job area is released if it is still locked.
  std::function<void()> jobCooldownOver;
};

class Bars final : public Behaviour {
 public:
  enum class Kind {
    Skill,
    Experience,
    JobBuff,
    StreamTime,
    StreamCooldown,
    StreamLock,
    JobLock,
    None
  };

  Bars(ViewObject& object, const BarsSetUp& setUp, float speed)
      : Behaviour(object), speed(speed), setUp_(setUp) {}

  void update(float dt) override { Handle(dt); }
  void Handle(float dt);

  // The kind an object's tag and name select.
  static Kind kindOf(const ViewObject& o);

  const BarsSetUp& setUp() const { return setUp_; }

  float speed;  // how fast the shown fill follows its target

 private:
  void fillTowards(float target, float dt);
  void skill(float dt);
  void streamTime(float dt);
  void streamLock(float dt);
  void jobLock(float dt);

  const BarsSetUp& setUp_;
};

}  // namespace kv
