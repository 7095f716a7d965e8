// SPDX-License-Identifier: MIT
#include "video/RecordingChip.h"

#include <algorithm>
#include <cmath>

#include "core/StoreKeys.h"
#include "localization/LanguagesManager.h"
#include "localization/TextKeys.h"
#include "video/VideoProduction.h"

namespace kv {

namespace {

// Turns the stored phase and time left into what the chip shows each frame and, while the
// recording panel is open, into its bars and titles. update reads both values and passes them to
// phaseDone, which keeps the phase's full length in the store, and to refreshPanel, which fills
// the bars from the share done. In both, texts, sprites and active flags are written only when
// they differ.
void setText(ViewObject* o, const std::string& text) {
  if (o != nullptr && o->text && o->text->text != text) o->text->text = text;
}

bool isShown(const ViewObject* o) {
  return o != nullptr && o->shown();
}

// Whole seconds left, rounded up.
int wholeSecondsLeft(float seconds) {
  // Rounding up keeps the clock off 0 until the time has run out, and the clamp covers a countdown
  // that is below 0.
  return std::max(0, static_cast<int>(std::ceil(seconds)));
}

// The language keys the chip and the panel read every frame, made once.
const std::string kChipRecording{textkeys::kChipRecording}, kChipReady{textkeys::kChipReady},
    kChipRendering{textkeys::kChipRendering}, kChipOpen{textkeys::kChipOpen},
    kTitle{textkeys::kRecordingTitle}, kTitleReady{textkeys::kRecordingTitleReady},
    kTitleRendering{textkeys::kRecordingTitleRendering};

}  // namespace

// 64.2 counts as 65 seconds, so 1 minute and a rest of 5, which needs the extra zero to read
// "1:05".
std::string RecordingChip::clockText(float seconds) {
  const int s = wholeSecondsLeft(seconds);
  const int rest = s % 60;
  return std::to_string(s / 60) + ":" + (rest < 10 ? "0" : "") + std::to_string(rest);
}

void RecordingChip::markPhase(bool byMark) {
  byMark_ = byMark;
  for (ViewObject* o : {phaseLabel, dot}) {
    if (o != nullptr) o->setActive(!byMark);
  }
  if (mark != nullptr) mark->setActive(byMark);
}

const std::string& RecordingChip::clock(float seconds) {
  // clockSeconds_ starts at -1, which wholeSecondsLeft cannot return, so the first call always
  // builds the text.
  if (const int s = wholeSecondsLeft(seconds); s != clockSeconds_) {
    clockSeconds_ = s;
    clock_ = clockText(seconds);
  }
  return clock_;
}

// A phase first seen with 54 seconds left stores 54 as its length; at 40.5 left the share is 1 -
// 40.5 / 54 = 0.25.
float RecordingChip::phaseDone(int phase, float left) {
  PrefStore& p = production_.context().store;
  float total = p.getFloat(kPhaseTotalKey);
  // A new phase starts a new length, and so does more time left than the length on record, which
  // would otherwise give a negative share.
  if (p.getInt(kPhaseOfKey) != phase || left > total) {
    total = std::max(left, 0.0F);
    p.setFloat(kPhaseTotalKey, total);
    p.setInt(kPhaseOfKey, phase);
  }
  // A phase without length counts as done, which also avoids dividing by 0.
  if (total <= 0) return 1;
  return std::clamp(1 - left / total, 0.0F, 1.0F);
}

void RecordingChip::update(float /*dt*/) {
  PrefStore& p = production_.context().store;
  const LanguagesManager& lang = production_.languages();
  const int phase = p.getInt(keys::VideoRecording);
  const float left = p.getFloat(keys::TimeRecording);
  const bool finished = phase == 2 && left <= 0;
  const bool panelShown = isShown(production_.recording.panel);
  // Called for the length it records, even with the panel closed. Otherwise a panel opened halfway
  // would take the time left then as the whole phase and start its bar empty.
  if (phase == 1 || phase == 2) phaseDone(phase, left);

  if (chip != nullptr) {
    // Not over the recording panel or the results, which say it all themselves.
    const bool show = (phase == 1 || phase == 2) && !panelShown && !isShown(resultsPanel_);
    if (chip->activeSelf() != show) chip->setActive(show);
    if (show) {
      setText(phaseLabel, lang.text(phase == 1 ? kChipRecording
                                    : finished ? kChipReady
                                               : kChipRendering));
      // By mark, the finished chip's tick stands beside the time run out: the
      // word for opening it does not fit beside the mark.
      setText(timeLabel, finished && !byMark_ ? lang.text(kChipOpen) : clock(left));
      // The sprite follows the phase in word mode too, so markPhase only has to switch visibility.
      if (mark != nullptr && mark->image) {
        const std::string_view sprite = phase == 1 ? kMarkRecording
                                        : finished ? kMarkReady
                                                   : kMarkRendering;
        if (mark->image->sprite != sprite) mark->image->sprite = std::string(sprite);
      }
    }
  }
  if (panelShown) refreshPanel(phase, left);
}

void RecordingChip::refreshPanel(int phase, float left) {
  const LanguagesManager& lang = production_.languages();
  const bool finished = phase == 2 && left <= 0;
  auto bar = [](ViewObject* o) -> Image* {
    return o != nullptr && o->image ? &*o->image : nullptr;
  };
  Image* record = bar(production_.recording.recordBar);
  Image* render = bar(production_.recording.renderBar);
  const float done = phase == 1 || phase == 2 ? phaseDone(phase, left) : 0;
  // In phase 2 this bar stays full while the rendering bar fills.
  if (record != nullptr) record->fillAmount = phase == 1 ? done : phase == 2 ? 1 : 0;
  if (render != nullptr) render->fillAmount = phase == 2 ? (finished ? 1 : done) : 0;
  setText(panelTitle, lang.text(phase == 1 ? kTitle : finished ? kTitleReady : kTitleRendering));
  setText(videoTitle, production_.context().store.getString(keys::NameVideo));
  if (readyNote != nullptr && readyNote->activeSelf() != finished) readyNote->setActive(finished);
}

}  // namespace kv
