#include "stream/Bars.h"

#include <algorithm>
#include <string>

#include "controller/Controller.h"
#include "platform/NumberFormat.h"
#include "stream/StreamController.h"

namespace kv {

namespace {

constexpr float kBuffLength = 60;    // seconds of doubled job income
constexpr float kJobCooldown = 300;  // seconds of the job's cooldown

}  // namespace

Bars::Kind Bars::kindOf(const ViewObject& o) {
  if (o.tag == "Skills") return Kind::Skill;
  if (o.tag == "EXPBar") return Kind::Experience;
  if (o.tag == "BuffJob") return Kind::JobBuff;
  if (o.tag == "StreamIco") return Kind::StreamTime;
  if (o.name == "Lock") return Kind::StreamLock;
  if (o.name == "JobLock") return Kind::JobLock;
  return Kind::None;
}

void Bars::fillTowards(float target, float dt) {
  Image* image = object().image ? &*object().image : nullptr;
  if (image == nullptr) return;
  image->fillAmount += (target - image->fillAmount) * std::min(1.0F, std::max(0.0F, dt * speed));
}

void Bars::Handle(float dt) {
  PrefStore& p = controller->prefs();
  switch (kindOf(object())) {
    case Kind::Skill:
      skill(dt);
      break;
    case Kind::Experience: {
      const float exp = p.getFloat("EXP");
      fillTowards(exp == 0 ? 0 : exp / p.getFloat("EXPMAX"), dt);
      break;
    }
    case Kind::JobBuff: {
      const float left = p.getFloat("X2MoneyBonusJob");
      fillTowards(left > 0 ? left / kBuffLength : 0, dt);
      break;
    }
    case Kind::StreamTime:
      streamTime(dt);
      break;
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
  PrefStore& p = controller->prefs();
  const auto index = parseInt(object().name);
  if (!index) return;  // a skill bar must be named by its skill
  const std::string k = std::to_string(*index);
  const float exp = p.getFloat("SkillEXP" + k);
  if (exp == 0) {
    fillTowards(0, dt);
    return;
  }
  fillTowards(exp / p.getFloat("SkillNeedEXP" + k), dt);
}

void Bars::streamTime(float dt) {
  if (streamController == nullptr) return;
  StreamController& s = *streamController;
  if (s.StreamTime > 0) {
    fillTowards(s.StreamTime / StreamController::kStreamLength, dt);
    return;
  }
  fillTowards(1, dt);
  // The end of a stream is noticed here; a stream that has won a follower or
  // less runs on until it wins more or the player stops it.
  PrefStore& p = controller->prefs();
  if (p.getInt("ValuesUpdated") == 0 && s.FollowersPlus > 1) {
    s.StartedStream = false;
    s.UpdateValuesAfterStream();
    p.setInt("ValuesUpdated", 1);
  }
}

void Bars::streamLock(float dt) {
  const float delay = controller->prefs().getFloat("StreamDelay");
  if (delay > 0) {
    fillTowards(delay / StreamController::kCooldown, dt);
    return;
  }
  ViewObject* button = streamController != nullptr ? streamController->StartOrStopStream : nullptr;
  if (button == nullptr || button->childCount() < 3 || !button->child(2).activeSelf()) return;
  fillTowards(1, dt);
  button->child(2).setActive(false);
  if (button->button) button->button->interactable = true;
  streamController->ShowCaption("STARTSTREAM");
}

void Bars::jobLock(float dt) {
  PrefStore& p = controller->prefs();
  const float delay = p.getFloat("JobDelay");
  if (delay > 0) {
    fillTowards(delay / kJobCooldown, dt);
    return;
  }
  fillTowards(0, dt);
  if (p.getInt("JobBlocked") != 1) return;
  p.setInt("ClickJob", 0);
  p.setInt("JobBlocked", 0);
  ViewObject* area = controller->JobWorkArea;
  if (area != nullptr && area->childCount() > 7) area->child(7).setActive(false);
}

}  // namespace kv
