// SPDX-License-Identifier: MIT
#include "core/Denomination.h"

#include <cmath>

#include "core/CountdownTextKeys.h"
#include "core/StoreKeys.h"
#include "platform/NumberFormat.h"

namespace kv {

namespace {

// Past the trillions: two decimals of the mantissa and the power of ten, "1.23e16".
std::string scientific(double v) {
  int exponent = static_cast<int>(std::floor(std::log10(v)));
  double mantissa = v / std::pow(10.0, exponent);
  // The mantissa is written with two decimals; one that rounds up to 10 moves the exponent.
  if (formatFixed(mantissa, 2).rfind("10", 0) == 0) {
    ++exponent;
    mantissa = v / std::pow(10.0, exponent);
  }
  return formatFixed(mantissa, 2) + "e" + std::to_string(exponent);
}

}  // namespace

std::optional<std::string> CompactNumber(float v) {
  if (!std::isfinite(v)) return std::nullopt;
  if (v < 1000.0F) return formatFixed(v, 1);
  if (v <= 999999.0F) return formatFixed(v / 1000.0F, 2) + "k";
  // The millions take the fractions just below a million too: 999999.5 reads "1.00m".
  if (v <= 1000000000.0F) return formatFixed(v / 1000000.0F, 2) + "m";
  // The same pattern on, each range ending at "1000.00" of its own suffix.
  const double d = v;
  if (d <= 1e12) return formatFixed(d / 1e9, 2) + "b";
  if (d <= 1e15) return formatFixed(d / 1e12, 2) + "t";
  return scientific(d);
}

std::optional<std::string> CompactPastBillion(double v) {
  if (!(v > 1e9)) return std::nullopt;
  return CompactNumber(static_cast<float>(v));
}

void Denomination::showCompact(float value) {
  if (!object().text) return;
  std::string& label = object().text->text;
  if (!shownText_.empty() && value == shownValue_ && label == shownText_) return;
  if (auto t = CompactNumber(value)) {
    label = *t;
    shownValue_ = value;
    shownText_ = label;
  }
}

// The label's name, fixed with the scene, decides once what the counter does.
void Denomination::awake() {
  const std::string& name = object().name;
  role_ = name == "Money"        ? Role::Money
          : name == "Followers"  ? Role::Followers
          : name == "LVLText"    ? Role::Level
          : name == "TimeAmount" ? Role::Countdown
                                 : Role::None;
  if (role_ == Role::None) noTickStep();
}

void Denomination::fixedUpdate() {
  const PrefStore& p = setUp_.store;
  switch (role_) {
    case Role::Money:
      showCompact(p.getFloat(keys::Money));
      break;
    case Role::Followers:
      showCompact(p.getFloat(keys::Followers));
      break;
    case Role::Level:
      if (object().text) {
        const int level = p.getInt(keys::LVL);
        std::string& label = object().text->text;
        if (shownText_.empty() || level != shownLevel_ || label != shownText_) {
          label = std::to_string(level);
          shownLevel_ = level;
          shownText_ = label;
        }
      }
      break;
    case Role::Countdown:
      stepCountdown();
      break;
    case Role::None:
      break;
  }
}

void Denomination::stepCountdown() {
  const auto& text = setUp_.text;
  const float t = setUp_.store.getFloat(keys::TimeRecording);
  if (t <= 0) {
    // The phase that ran out is the production's to change.
    if (timeUp) timeUp(object());
    return;
  }
  // Exactly 60 s (or not a number) matches no case: the label keeps its text for this tick.
  if (!(t < 60) && !(t > 60)) return;
  if (!object().text) return;
  // The label changes once a second: the words and whole numbers it was made
  // from are kept, and it is made again only when one of them moves.
  const bool underMinute = t < 60;
  const float m = underMinute ? 0 : std::floor(t / 60);
  const float s = underMinute ? std::floor(t) : std::floor(t) - 60 * m;
  static const std::string kLeftKey{textkeys::kTimeLeft};
  static const std::string kSecKey{textkeys::kSec};
  static const std::string kMinKey{textkeys::kMin};
  const std::string& left = text(kLeftKey);
  const std::string& sec = text(kSecKey);
  const std::string& min = underMinute ? left : text(kMinKey);
  std::string& label = object().text->text;
  Countdown& c = countdown_;
  if (!shownText_.empty() && label == shownText_ && c.underMinute == underMinute &&
      c.minutes == m && c.seconds == s && c.left == left && c.sec == sec &&
      (underMinute || c.min == min))
    return;
  label = underMinute
              ? left + ": " + formatGeneral(s) + " " + sec
              : left + ": " + formatGeneral(m) + " " + min + " " + formatGeneral(s) + " " + sec;
  c = Countdown{underMinute, m, s, left, sec, underMinute ? std::string() : min};
  shownText_ = label;
}

void Denomination::DenominationText() {
  kv::DenominationText(object());
}

std::string CountdownClock(float seconds) {
  const int s = seconds > 0 ? static_cast<int>(std::ceil(seconds)) : 0;
  const int rest = s % 60;
  return std::to_string(s / 60) + ":" + (rest < 10 ? "0" : "") + std::to_string(rest);
}

void DenominationText(ViewObject& o) {
  if (o.text) {
    if (auto v = parseFloat(o.text->text)) {
      if (auto t = CompactNumber(*v)) o.text->text = *t;
    }
  } else if (o.richText) {
    if (auto v = parseFloat(o.richText->text)) {
      if (auto t = CompactNumber(*v)) o.richText->text = *t + " <sprite=0>";
    }
  }
}

}  // namespace kv
