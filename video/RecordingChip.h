// SPDX-License-Identifier: MIT
// RecordingChip: the HUD's view of the video in production. The HUD is on every
// screen, so the phase changes (recording, rendering, finished) are driven from
// it (its hidden "TimeAmount" label carries the countdown step) and a video
// never stalls while the player is elsewhere. The chip shows the phase and the
// time left and opens the recording panel when tapped; while that panel is
// shown, this fills its two bars from the countdowns, titles it by phase, and
// shows the finished look. Where the phase's word does not fit (a larger text
// size), the chip tells the phase by a mark instead, one shape per phase.
#pragma once

#include <string_view>

#include "core/StoreKeys.h"
#include "platform/Scene.h"

namespace kv {

class VideoProduction;

class RecordingChip final : public Behaviour {
 public:
  // The store keys of the running phase's length, so the bars fill from where
  // they were after a restart.
  static constexpr std::string_view kPhaseTotalKey = keys::RecordingPhaseTotal;
  static constexpr std::string_view kPhaseOfKey = keys::RecordingPhaseOf;

  // `resultsPanel` is the results screen, which the chip stays off.
  RecordingChip(ViewObject& hud, VideoProduction& production, ViewObject* const& resultsPanel)
      : Behaviour(hud), production_(production), resultsPanel_(resultsPanel) {}
  void update(float dt) override;

  // The marks of the phases, drawn by shape so that colour is not all that
  // tells them apart.
  static constexpr std::string_view kMarkRecording = "chip_recording";
  static constexpr std::string_view kMarkRendering = "chip_rendering";
  static constexpr std::string_view kMarkReady = "chip_ready";

  // "1:05": minutes and seconds left, rounded up.
  static std::string clockText(float seconds);

  // Shows the phase by its mark beside the time (true) or by its word above it.
  // The phase label keeps the word either way.
  void markPhase(bool byMark);

  ViewObject* chip = nullptr;        // the button
  ViewObject* phaseLabel = nullptr;  // its first line
  ViewObject* timeLabel = nullptr;   // its second line
  ViewObject* dot = nullptr;         // beside the phase's word
  ViewObject* mark = nullptr;        // the phase's mark, in place of the word and its dot
  ViewObject* panelTitle = nullptr;  // the recording panel's title
  ViewObject* videoTitle = nullptr;  // the recording panel's line with the video's name
  ViewObject* readyNote = nullptr;   // the recording panel's finished look

 private:
  // The share of the current phase done, 0..1.
  float phaseDone(int phase, float left);
  void refreshPanel(int phase, float left);
  // clockText(left), made again only when its whole second changes (it is asked every frame).
  const std::string& clock(float seconds);

  VideoProduction& production_;
  ViewObject* const& resultsPanel_;
  bool byMark_ = false;
  int clockSeconds_ = -1;
  std::string clock_;
};

}  // namespace kv
