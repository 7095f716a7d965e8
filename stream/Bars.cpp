// SPDX-License-Identifier: MIT
#include "stream/Bars.h"

#include <algorithm>
#include <string>

#include "core/StoreKeys.h"
#include "platform/NumberFormat.h"
#include "stream/Stream.h"

namespace kv {

namespace {

// On each update the object's kind selects a quantity, which becomes a target fraction that the
// image's fill eases towards. Most quantities are read from the store, the remaining stream time
// from the Stream itself. Three kinds also act once their timer is at zero or below: one lets the
// Stream settle, the two locks release what they cover.
constexpr float kBuffLength = 60;    // seconds of doubled job income
constexpr float kJobCooldown = 300;  // seconds of the job's cooldown

}  // namespace

Bars::Kind Bars::kindOf(const ViewObject& o) {
  if (o.tag == "Skills") return Kind::Skill;
  if (o.tag == "EXPBar") return Kind::Experience;
  if (o.tag == "BuffJob") return Kind::JobBuff;
  if (o.tag == "StreamIco") return Kind::StreamTime;
  if (o.tag == "StreamCooldown") return Kind::StreamCooldown;
  if (o.name == "Lock") return Kind::StreamLock;
  if (o.name == "JobLock") return Kind::JobLock;
  return Kind::None;
}

void Bars::fillTowards(float target, float dt) {
  Image* image = object().image ? &*object().image : nullptr;
  if (image == nullptr) return;
  // Covers a share of the remaining gap, capped at all of it so a long frame cannot overshoot:
  // with speed 5 and dt 0.1, a fill of 0.2 aimed at 1 moves to 0.6.
  image->fillAmount += (target - image->fillAmount) * std::min(1.0F, std::max(0.0F, dt * speed));
}

void Bars::Handle(float dt) {
  PrefStore& p = setUp_.store;
  switch (kindOf(object())) {
    case Kind::Skill:
      skill(dt);
      break;
    case Kind::Experience: {
      const float exp = p.getFloat(keys::EXP);
      // Zero experience skips the division, so 0 / 0 cannot reach the fill.
      fillTowards(exp == 0 ? 0 : exp / p.getFloat(keys::EXPMAX), dt);
      break;
    }
    case Kind::JobBuff: {
      const float left = p.getFloat(keys::X2MoneyBonusJob);
      fillTowards(left > 0 ? left / kBuffLength : 0, dt);
      break;
    }
    case Kind::StreamTime:
      streamTime(dt);
      break;
    case Kind::StreamCooldown: {
      const float delay = p.getFloat(keys::StreamDelay);
      // A timer can end slightly below 0, which counts as empty; 150 s left of 300 gives 0.5.
      fillTowards(delay > 0 ? delay / Stream::kCooldown : 0, dt);
      break;
    }
    case Kind::StreamLock:
      streamLock(dt);
      break;
    case Kind::JobLock:
      jobLock(dt);
      break;
    case Kind::None:
      break;
  }
}

void Bars::skill(float dt) {
  PrefStore& p = setUp_.store;
  const auto index = parseInt(object().name);
  if (!index) return;  // a skill bar must be named by its skill
  const std::string k = std::to_string(*index);
  const float exp = p.getFloat(keys::skillExp(k));
  if (exp == 0) {
    fillTowards(0, dt);
    return;
  }
  fillTowards(exp / p.getFloat(keys::skillNeedExp(k)), dt);
}

void Bars::streamTime(float dt) {
  Stream& s = setUp_.stream;
  if (s.StreamTime > 0) {
    fillTowards(s.StreamTime / Stream::kStreamLength, dt);
    return;
  }
  // With no time left the bar heads back to full, not to empty.
  fillTowards(1, dt);
  // The end of a stream is noticed here.
  s.CheckStreamEnd();
}

void Bars::streamLock(float dt) {
  const float delay = setUp_.store.getFloat(keys::StreamDelay);
  if (delay > 0) {
    fillTowards(delay / Stream::kCooldown, dt);
    return;
  }
  // The visible lock is the guard: releasing hides it, so later calls stop here.
  if (!setUp_.stream.StartLockShown()) return;
  fillTowards(1, dt);
  setUp_.stream.ReleaseStartLock();
}

void Bars::jobLock(float dt) {
  const float delay = setUp_.store.getFloat(keys::JobDelay);
  if (delay > 0) {
    fillTowards(delay / kJobCooldown, dt);
    return;
  }
  fillTowards(0, dt);
  // This runs on every update while the cooldown is out, so the callback must tolerate repeats.
  if (setUp_.jobCooldownOver) setUp_.jobCooldownOver();
}

}  // namespace kv
