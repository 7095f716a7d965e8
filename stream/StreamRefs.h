// SPDX-License-Identifier: MIT
// The objects of the stream panel that the stream reads and writes, filled by
// the panel's builder.
#pragma once

#include <vector>

#include "platform/ViewObject.h"

namespace kv {

struct StreamRefs {
  ViewObject* StreamPan = nullptr;         // the stream panel
  ViewObject* StreamChoiceText = nullptr;  // the label of the confirmed type and game
  ViewObject* Polzunok = nullptr;      // the slider knob; its local x is the measure of the game
  ViewObject* DonatePanel = nullptr;   // the donation popup
  ViewObject* DonateBanner = nullptr;  // its banner (default clip)
  ViewObject* DonateLabel = nullptr;   // the banner's label
  ViewObject* StartOrStopStream = nullptr;  // the start/stop button
  ViewObject* StartCaption = nullptr;       // its caption label
  ViewObject* StartLock = nullptr;          // its lock overlay, shown during the cooldown
  ViewObject* CooldownLeft = nullptr;       // the lock's label of the time left
  ViewObject* RightSide = nullptr;          // the press areas, shown only while a stream runs
  ViewObject* LeftSide = nullptr;
  ViewObject* ExitStream = nullptr;  // leaves the stream panel; hidden while a stream runs
  std::vector<ViewObject*>
      values;  // counters: 0 viewers, 1 followers, 2 money, 3 likes, 4 dislikes
  std::vector<ViewObject*> chatPanel;   // chat lines (default clip), at least 3
  std::vector<ViewObject*> chatLabels;  // the label of each chat line, in the same order
  // What a settled stream earned, shown until the next stream starts or the panel is opened again.
  ViewObject* Summary = nullptr;
  ViewObject* SummaryFollowers = nullptr;  // its value labels
  ViewObject* SummaryMoney = nullptr;
  ViewObject* SummaryDonations = nullptr;
};

}  // namespace kv
