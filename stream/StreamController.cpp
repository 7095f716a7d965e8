#include "stream/StreamController.h"

#include <algorithm>

#include "controller/Controller.h"
#include "core/Denomination.h"
#include "core/NicknamesData.h"
#include "localization/LanguagesController.h"
#include "localization/LanguagesManager.h"
#include "localization/TextTranslator.h"
#include "platform/NumberFormat.h"

namespace kv {

namespace {

void setShown(ViewObject* o, bool shown) {
  if (o != nullptr) o->setActive(shown);
}

void setLabel(ViewObject& o, const std::string& text) {
  if (o.text) o.text->text = text;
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

void StreamController::update(float dt) {
  PrefStore& p = controller->prefs();
  // The cooldown runs whether or not a stream runs; it may end slightly below 0.
  const float delay = p.getFloat("StreamDelay");
  if (delay > 0) p.setFloat("StreamDelay", delay - dt);
  if (StartedStream) moveKnob(dt);
}

void StreamController::fixedUpdate() {
  if (!StartedStream) return;
  const float tick = controller->runtime().fixedDelta();
  StreamTime -= tick;
  time += tick;
  if (time > kScoringInterval) {
    CheckPositionPolzunok();
    time = 0;
  }
}

void StreamController::moveKnob(float dt) {
  if (Polzunok == nullptr) return;
  float& x = Polzunok->localPosition.x;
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
    Polzunok->localPosition = {kTrackEnd, 0};
  } else if (x <= -kTrackEnd) {
    Polzunok->localPosition = {-kTrackEnd, 0};
  }
}

void StreamController::Do(const std::string& command) {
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

void StreamController::startStream() {
  PrefStore& p = controller->prefs();
  // Every stream earns from zero: a second stream must not book the first one's takings again.
  FollowersPlus = Money = Likes = Dislikes = viewersStreamToFollow = RevenueDonate = 0;
  const float followers = p.getFloat("Followers");
  maxViewers = followers / 10;
  viewersStream = followers / static_cast<float>(drawInt(controller->runtime().random(), 50, 100));
  StartedStream = true;
  StreamTime = kStreamLength;
  ShowCaption("STOPSTREAM");
  p.setInt("ValuesUpdated", 0);
  setShown(RightSide, true);
  setShown(LeftSide, true);
  setShown(ExitStream, false);
  showCounters();
}

void StreamController::stopStream() {
  // Settlement, if the stream earned enough, is left to the stream-time bar.
  StreamTime = 0;
  controller->prefs().setFloat("StreamDelay", kCooldown);
  StartedStream = false;
  setShown(ExitStream, true);
}

void StreamController::UpdateValuesAfterStream() {
  PrefStore& p = controller->prefs();
  p.setFloat("Money", p.getFloat("Money") + Money);
  p.setFloat("Followers", p.getFloat("Followers") + FollowersPlus);
  p.setFloat("StreamDelay", kCooldown);
  if (StartOrStopStream != nullptr && StartOrStopStream->childCount() > 2)
    StartOrStopStream->child(2).setActive(true);
  setShown(LeftSide, false);
  setShown(RightSide, false);
  setShown(ExitStream, true);
}

void StreamController::SkipTime() {
  controller->AnothesScriptsShowAD("StreamDelay");
}

void StreamController::CheckPositionPolzunok() {
  Random& random = controller->runtime().random();
  const float followers = controller->prefs().getFloat("Followers");
  const float cap = followers / static_cast<float>(drawInt(random, 7, 11));
  const float x = Polzunok != nullptr ? Polzunok->localPosition.x : 0;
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

void StreamController::showCounters() {
  const float shown[] = {viewersStream, FollowersPlus, Money, Likes, Dislikes};
  for (std::size_t i = 0; i < values.size() && i < std::size(shown); ++i) {
    if (values[i] == nullptr) continue;
    setLabel(*values[i], formatGeneral(shown[i]));
    DenominationText(*values[i]);
  }
}

const std::string& StreamController::pickNick() {
  static const std::string kNobody;
  if (nicknamesData == nullptr || nicknamesData->nicks.empty()) return kNobody;
  return nicknamesData->pick(controller->runtime().random());
}

void StreamController::postChatLine(std::size_t line) {
  if (line >= chatPanel.size() || chatPanel[line] == nullptr) return;
  ViewObject& o = *chatPanel[line];
  if (o.animation) o.animation->playDefault();
  const std::string& nick = pickNick();
  const std::string& message = pickText(controller->runtime().random(), chatTexts);
  if (o.childCount() > 0) setLabel(o.child(0), "[" + nick + "] " + message);
}

void StreamController::NewDonate(float amount) {
  if (DonatePanel == nullptr || DonatePanel->childCount() < 2) return;
  ViewObject& banner = DonatePanel->child(1);
  if (banner.animation) banner.animation->playDefault();
  const std::string& nick = pickNick();
  const std::string& message = pickText(controller->runtime().random(), DonateTexts);
  if (banner.childCount() > 0) {
    setLabel(banner.child(0), "[" + nick + "] " + message + " - " + formatFixed(amount, 1));
  }
}

void StreamController::ShowCaption(const std::string& key) {
  if (StartOrStopStream == nullptr || StartOrStopStream->childCount() == 0) return;
  ViewObject& caption = StartOrStopStream->child(0);
  setLabel(caption, controller->languagesManager().text(key));
  // The caption is a translated label: it keeps showing this key after a language change.
  if (controller->languagesController != nullptr) {
    if (TextTranslator* t = controller->languagesController->translatorOf(caption)) t->key = key;
  }
}

}  // namespace kv
