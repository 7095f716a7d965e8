// SPDX-License-Identifier: MIT
#include "stream/Stream.h"

#include <algorithm>
#include <cmath>

#include "core/Denomination.h"
#include "core/NicknamesData.h"
#include "core/StoreKeys.h"
#include "localization/LanguagesManager.h"
#include "localization/TextKeys.h"
#include "platform/NumberFormat.h"

namespace kv {

namespace {

void setShown(ViewObject* o, bool shown) {
  if (o != nullptr) o->setActive(shown);
}

void setLabel(ViewObject& o, const std::string& text) {
  if (o.text) o.text->text = text;
  if (o.richText) o.richText->text = text;
}

// A whole number from a to b, both ends included.
int drawInt(Random& random, int a, int b) {
  return random.range(a, b + 1);
}

// A text drawn uniformly from `texts`; none from an empty list.
const std::string& pickText(Random& random, const std::vector<std::string>& texts) {
  static const std::string kNone;
  if (texts.empty()) return kNone;
  return texts[static_cast<std::size_t>(random.range(0, static_cast<int>(texts.size())))];
}

// How the audience reacts in one zone of the track: the range of the viewer
// change r (as divisors of maxViewers) and the divisor ranges of the gains.
struct Zone {
  bool gaining;
  float rFrom, rTo;  // r is drawn between maxViewers / rFrom and maxViewers / rTo
  int nFrom, nTo;    // gaining: followers r / n; losing: dislikes v' / n
  int mFrom, mTo;    // gaining only: likes v' / m
};

// By distance from the centre, the first row whose border |x| exceeds wins;
// |x| of 20 or less is the centre.
const Zone& zoneAt(float x) {
  static const Zone kOuter{false, 60, 30, 30, 39, 0, 0};
  static const Zone kFar{false, 80, 60, 45, 54, 0, 0};
  static const Zone kMiddle{true, 90, 70, 20, 39, 50, 69};
  static const Zone kNear{true, 65, 45, 10, 29, 40, 49};
  static const Zone kCentre{true, 50, 30, 5, 24, 30, 44};
  if (x < -90 || x > 90) return kOuter;
  if (x < -60 || x > 60) return kFar;
  if (x < -30 || x > 30) return kMiddle;
  if (x < -20 || x > 20) return kNear;
  return kCentre;
}

}  // namespace

Stream::Stream(const FeatureContext& context, LanguagesManager& texts, StreamHooks hooks)
    : context_(context), texts_(texts), hooks_(std::move(hooks)) {}

void Stream::update(float dt) {
  PrefStore& p = context_.store;
  // The cooldown runs whether or not a stream runs; it may end slightly below 0.
  const float delay = p.getFloat(keys::StreamDelay);
  if (delay > 0) p.setFloat(keys::StreamDelay, delay - dt);
  if (StartedStream) moveKnob(dt);
  showCooldownLeft();
}

void Stream::fixedUpdate() {
  if (!StartedStream) return;
  const float tick = context_.runtime.fixedDelta();
  StreamTime -= tick;
  time += tick;
  if (time > kScoringInterval) {
    CheckPositionPolzunok();
    time = 0;
  }
}

void Stream::moveKnob(float dt) {
  ViewObject* knob = refs.Polzunok;
  if (knob == nullptr) return;
  float& x = knob->localPosition.x;
  if (RightMove) {
    ChangedDirectionX = xDirection + 3;
    x += static_cast<float>(ChangedDirectionX) * speed * dt;
    LeftMove = false;
  } else if (LeftMove) {
    ChangedDirectionX = xDirection - 3;
    x += static_cast<float>(ChangedDirectionX) * speed * dt;
    RightMove = false;
  } else {
    x += direction.x * speed * dt;  // the drift has no vertical part
  }
  if (x >= kTrackEnd) {
    knob->localPosition = {kTrackEnd, 0};
  } else if (x <= -kTrackEnd) {
    knob->localPosition = {-kTrackEnd, 0};
  }
}

void Stream::Do(const std::string& command) {
  if (command == "StartStream") {
    if (StartedStream) {
      stopStream();
    } else {
      startStream();
    }
  } else if (command == "ToLeft") {
    LeftMove = true;
  } else if (command == "ToRight") {
    RightMove = true;
  }
}

void Stream::startStream() {
  PrefStore& p = context_.store;
  // Every stream earns from zero: a second stream must not book the first one's takings again.
  FollowersPlus = Money = Likes = Dislikes = viewersStreamToFollow = RevenueDonate = 0;
  donations = 0;
  setShown(refs.Summary, false);
  const float followers = p.getFloat(keys::Followers);
  maxViewers = followers / 10;
  viewersStream = followers / static_cast<float>(drawInt(context_.random, 50, 100));
  StartedStream = true;
  StreamTime = kStreamLength;
  ShowCaption(std::string(textkeys::kStopStream));
  p.setInt(keys::ValuesUpdated, 0);
  setShown(refs.RightSide, true);
  setShown(refs.LeftSide, true);
  setShown(refs.ExitStream, false);
  showCounters();
}

void Stream::stopStream() {
  // Settlement, if the stream earned enough, is left to the stream-time bar.
  StreamTime = 0;
  context_.store.setFloat(keys::StreamDelay, kCooldown);
  StartedStream = false;
  setShown(refs.ExitStream, true);
  // One that won a follower or less is never settled, so nothing else would end
  // it on the panel: it shows as a stream that is not running (the button stays usable).
  if (FollowersPlus <= 1) {
    ShowCaption(std::string(textkeys::kStartStream));
    setShown(refs.RightSide, false);
    setShown(refs.LeftSide, false);
  }
}

void Stream::UpdateValuesAfterStream() {
  PrefStore& p = context_.store;
  p.setFloat(keys::Money, p.getFloat(keys::Money) + Money);
  p.setFloat(keys::Followers, p.getFloat(keys::Followers) + FollowersPlus);
  p.setFloat(keys::StreamDelay, kCooldown);
  setShown(refs.StartLock, true);
  setShown(refs.LeftSide, false);
  setShown(refs.RightSide, false);
  setShown(refs.ExitStream, true);
  showSummary();
}

void Stream::SkipTime() {
  if (hooks_.offerCooldownSkip) hooks_.offerCooldownSkip();
}

void Stream::CheckPositionPolzunok() {
  Random& random = context_.random;
  const float followers = context_.store.getFloat(keys::Followers);
  const float cap = followers / static_cast<float>(drawInt(random, 7, 11));
  const float x = refs.Polzunok != nullptr ? refs.Polzunok->localPosition.x : 0;
  const Zone& zone = zoneAt(x);
  const float v = viewersStream;
  const float r = random.range(maxViewers / zone.rFrom, maxViewers / zone.rTo);
  float followersWon = 0;
  float likesWon = 0;
  float dislikesWon = 0;
  if (zone.gaining) {
    viewersStream = std::min(v + r, cap);
    viewersStreamToFollow = r;
    followersWon = r / static_cast<float>(drawInt(random, zone.nFrom, zone.nTo));
    likesWon = viewersStream / static_cast<float>(drawInt(random, zone.mFrom, zone.mTo));
  } else {
    // A loss is floored at no viewers before the cap applies.
    viewersStream = std::min(std::max(v - r, 0.0F), cap);
    dislikesWon = viewersStream / static_cast<float>(drawInt(random, zone.nFrom, zone.nTo));
  }

  xDirection = drawInt(random, -2, 1);
  direction = {static_cast<float>(xDirection), 0};

  if (viewersStream >= cap / 10 && drawInt(random, 0, 6) == 1) {
    const int a = drawInt(random, 11, 20);
    const int b = drawInt(random, 40, 59);
    const float amount = random.range(viewersStreamToFollow / static_cast<float>(b),
                                      viewersStreamToFollow / static_cast<float>(a));
    RevenueDonate = amount;
    Money += amount;
    ++donations;
    NewDonate(amount);
  }

  FollowersPlus += followersWon;
  Likes += likesWon;
  Dislikes += dislikesWon;
  showCounters();

  const int lines = drawInt(random, 0, 2);
  for (int i = 0; i <= lines; ++i) {
    if (viewersStream > 0) postChatLine(static_cast<std::size_t>(i));
  }
}

void Stream::showCounters() {
  const float shown[] = {viewersStream, FollowersPlus, Money, Likes, Dislikes};
  const std::vector<ViewObject*>& values = refs.values;
  for (std::size_t i = 0; i < values.size() && i < std::size(shown); ++i) {
    if (values[i] == nullptr) continue;
    setLabel(*values[i], formatGeneral(shown[i]));
    DenominationText(*values[i]);
  }
}

// Followers and donations are counted whole; money keeps its cents, in the
// compact form once it no longer fits.
void Stream::showSummary() {
  if (refs.Summary == nullptr) return;
  auto set = [](ViewObject* label, const std::string& text) {
    if (label != nullptr) setLabel(*label, text);
  };
  set(refs.SummaryFollowers,
      "+" + formatGeneral(static_cast<std::int64_t>(std::lround(FollowersPlus))));
  const std::string money =
      Money < 1000 ? formatFixed(Money, 2) : CompactNumber(Money).value_or("");
  set(refs.SummaryMoney, "+" + money + " <sprite=0>");
  set(refs.SummaryDonations, formatGeneral(static_cast<std::int64_t>(donations)));
  refs.Summary->setActive(true);
}

void Stream::ClearPanel() {
  if (StartedStream) return;
  setShown(refs.Summary, false);
  for (ViewObject* value : refs.values) {
    if (value == nullptr) continue;
    setLabel(*value, formatGeneral(0.0F));
    DenominationText(*value);
  }
  for (ViewObject* line : refs.chatPanel) {
    if (line == nullptr) continue;
    if (line->animation) line->animation->stop();
    if (line->image) line->image->color.a = 0;
  }
  for (ViewObject* label : refs.chatLabels) {
    if (label != nullptr) setLabel(*label, "");
  }
  if (ViewObject* banner = refs.DonateBanner) {
    if (banner->animation) banner->animation->stop();
    if (banner->image) banner->image->color.a = 0;
  }
  if (refs.DonateLabel != nullptr) setLabel(*refs.DonateLabel, "");
}

void Stream::showCooldownLeft() {
  ViewObject* label = refs.CooldownLeft;
  if (label == nullptr || !label->text || !StartLockShown()) return;
  std::string text = texts_.text(std::string(textkeys::kStreamCooldownLeft));
  const std::string clock = CountdownClock(context_.store.getFloat(keys::StreamDelay));
  if (const auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, clock);
  if (label->text->text != text) label->text->text = text;
}

const std::string& Stream::pickNick() {
  static const std::string kNobody;
  if (nicknamesData == nullptr || nicknamesData->nicks.empty()) return kNobody;
  return nicknamesData->pick(context_.random);
}

void Stream::postChatLine(std::size_t line) {
  if (line >= refs.chatPanel.size() || refs.chatPanel[line] == nullptr) return;
  ViewObject& o = *refs.chatPanel[line];
  if (o.animation) o.animation->playDefault();
  const std::string& nick = pickNick();
  const std::string& message = pickText(context_.random, chatTexts);
  ViewObject* label = line < refs.chatLabels.size() ? refs.chatLabels[line] : nullptr;
  if (label != nullptr) setLabel(*label, "[" + nick + "] " + message);
}

void Stream::NewDonate(float amount) {
  if (refs.DonateBanner == nullptr) return;
  if (refs.DonateBanner->animation) refs.DonateBanner->animation->playDefault();
  const std::string& nick = pickNick();
  const std::string& message = pickText(context_.random, DonateTexts);
  if (refs.DonateLabel != nullptr) {
    setLabel(*refs.DonateLabel, "[" + nick + "] " + message + " - " + formatFixed(amount, 1));
  }
}

void Stream::ShowCaption(const std::string& key) {
  if (refs.StartCaption == nullptr) return;
  setLabel(*refs.StartCaption, texts_.text(key));
  // The caption is a translated label: it keeps showing this key after a language change.
  if (hooks_.keepTranslated) hooks_.keepTranslated(*refs.StartCaption, key);
}

void Stream::CheckStreamEnd() {
  // A stream that has won a follower or less runs on until it wins more or the player stops it.
  PrefStore& p = context_.store;
  if (p.getInt(keys::ValuesUpdated) == 0 && FollowersPlus > 1) {
    StartedStream = false;
    UpdateValuesAfterStream();
    p.setInt(keys::ValuesUpdated, 1);
  }
}

bool Stream::StartLockShown() const {
  return refs.StartLock != nullptr && refs.StartLock->activeSelf();
}

void Stream::ReleaseStartLock() {
  setShown(refs.StartLock, false);
  ViewObject* button = refs.StartOrStopStream;
  if (button != nullptr && button->button) button->button->interactable = true;
  ShowCaption(std::string(textkeys::kStartStream));
}

void Stream::RefreshStartLock() {
  ViewObject* button = refs.StartOrStopStream;
  if (button == nullptr) return;
  const bool cooling = context_.store.getFloat(keys::StreamDelay) > 0;
  if (ViewObject* lock = refs.StartLock) {
    // A cooldown that ran out while the panel was closed ends as the lock bar ends
    // it, caption included: the button must not offer to end a stream that is over.
    if (!cooling && lock->activeSelf()) ShowCaption(std::string(textkeys::kStartStream));
    lock->setActive(cooling);
  }
  if (button->button) button->button->interactable = !cooling;
}

}  // namespace kv
