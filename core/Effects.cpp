// SPDX-License-Identifier: MIT
// Popup messages, named fade clips, the fade overlay and the delayed actions.
#include "core/Effects.h"

#include <algorithm>

#include "platform/Utf8.h"

namespace kv {

void Effects::PlaySound(int source) {
  if (source < 0 || source >= static_cast<int>(sources.size())) return;
  ViewObject* s = sources[static_cast<std::size_t>(source)];
  if (s != nullptr && s->sound) rt_.audio().play(*s->sound);
}

bool Effects::PopupUp() const {
  // Read from where the panel is, not a flag: it counts as hidden only at a top
  // offset of -199 or below, where "notification_down" leaves it.
  return NotificationPanel != nullptr && NotificationPanel->rect.offsetMax.y > -199;
}

bool Effects::PopupComing() const {
  if (PopupUp()) return true;
  if (NotificationPanel == nullptr || !NotificationPanel->animation) return false;
  const AnimationPlayer& slide = *NotificationPanel->animation;
  return slide.playing && slide.clip == "notification_up";
}

float Effects::readingSeconds(std::string_view message) {
  std::size_t letters = 0;
  for (std::size_t i = 0; i < message.size();) {
    if (!decodeUtf8At(message, i)) ++i;
    ++letters;
  }
  return std::max(kShortestPopup, kPopupLead + static_cast<float>(letters) / kLettersPerSecond);
}

void Effects::Notification(int id) {
  if (NotificationPanel == nullptr || NotificationText == nullptr) return;
  // A popup asked for while one is up takes its place: the player reads the
  // newest reason, for the full time, and the panel stays where it is.
  const bool up = PopupUp();
  const int shown = ++popupsShown_;
  NotificationPanel->setActive(true);
  if (NotificationPanel->animation) {
    AnimationPlayer& slide = *NotificationPanel->animation;
    const bool goingDown = slide.playing && slide.clip == "notification_down";
    if (!up || goingDown) slide.play("notification_up");
  }
  bool same = false;
  if (NotificationText->text) {
    const bool known = id >= 0 && id < static_cast<int>(Notifications.size());
    const std::string& message =
        known ? Notifications[static_cast<std::size_t>(id)] : std::string();
    same = up && NotificationText->text->text == message;
    NotificationText->text->text = message;
    if (PopupTextChanged) PopupTextChanged();
  }
  // Only the latest popup's fades run; those of the one it replaced lapse.
  auto latest = [this, shown](TimedTask task) {
    return TimedTask{task.delay,
                     [this, shown, action = std::move(task.action)] {
                       if (popupsShown_ == shown) action();
                     },
                     std::move(task.label)};
  };
  rt_.start(latest(Animation(*NotificationText, up ? 0.0F : 0.4F, "text_color_fade_up")));
  const float read = NotificationText->text ? readingSeconds(NotificationText->text->text) : 0;
  rt_.start(latest(Animation(*NotificationText, read, "text_color_fade_down")));
  rt_.start(latest(Animation(*NotificationPanel, read + 0.5F, "notification_down")));
  // The same message again (a held button refused on every repeat) only stays up longer.
  if (same) return;
  PlaySound(1);
  rt_.device().vibrate();
}

void Effects::EnableAnimations(const std::vector<ViewObject*>& objects, const std::string& type) {
  const bool on = type == "on";
  if (!on && type != "off") return;
  for (ViewObject* o : objects) {
    if (o == nullptr || !o->animation) continue;
    if (o->image) {
      if (o->image->filled) {
        o->animation->play(on ? "fillamount_up" : "fillamount_down");
      } else {
        o->animation->play(on ? "Fade_img_color" : "FadeDown_img_color");
      }
    } else if (o->text) {
      o->animation->play(on ? "text_color_fade_up" : "text_color_fade_down");
    } else if (o->richText) {
      o->animation->play(on ? "Rtxt_color_fade_up" : "Rtxt_color_fade_down");
    }
  }
}

void Effects::ZastavkaFade(const std::string& type) {
  if (Zastavka == nullptr || !Zastavka->animation) return;
  if (type == "Up") {
    Zastavka->animation->play("Fade_img_color");
  } else if (type == "Down") {
    Zastavka->animation->play("FadeDown_img_color");
  }
}

void Effects::OffBackground() {
  if (Zastavka != nullptr) Zastavka->setActive(false);
}

TimedTask Effects::OffObj(ViewObject& target, float delay) {
  return {delay, [&target] { target.setActive(false); }, "OffObj " + target.name};
}

TimedTask Effects::Animation(ViewObject& target, float delay, const std::string& anim) {
  return {delay,
          [&target, anim] {
            if (target.animation) target.animation->play(anim);
          },
          "Animation " + anim + " on " + target.name};
}

TimedTask Effects::EnableComponentAnimation(ViewObject& target, float delay) {
  return {delay,
          [&target] {
            if (target.animation) target.animation->enabled = true;
          },
          "EnableComponentAnimation " + target.name};
}

TimedTask Effects::InteratciableBTN(ViewObject& target, float delay) {
  return {delay,
          [&target] {
            if (target.button) target.button->interactable = true;
          },
          "InteratciableBTN " + target.name};
}

}  // namespace kv
