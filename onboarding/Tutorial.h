// The tutorial's fixed step numbers: where the dialogues that wait for the
// player begin, and where the tutorial ends. The rows themselves (which line
// ends a dialogue, which shows a picture) are content: Content/tutorial.json.
#pragma once

#include <array>

namespace kv::tutorial {

// The steps a hook shows when the player does what the dialogue before asked:
// a game bought (25), the games shop left (26), the video set-up opened (27),
// a recording started (29), rendering finished (32), the results opened (33).
inline constexpr std::array<int, 6> kHookSteps = {25, 26, 27, 29, 32, 33};
// Reaching this step opens the reward panel by itself.
inline constexpr int kRewardPanelStep = 39;
// The step after the last row: the tutorial is finished.
inline constexpr int kFinished = 43;
// The achievement the finished tutorial earns, by its index in the list.
inline constexpr int kAchievement = 13;

}  // namespace kv::tutorial
