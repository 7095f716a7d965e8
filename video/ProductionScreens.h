// SPDX-License-Identifier: MIT
// The objects of the video setup panel and of the recording panel that the
// production fills, by what each one shows. The scene builder sets them.
//
// Both panels are also addressed by position (the setup panel's groups and the
// recording panel's elements); those positions are the constants below, and
// `setupGroups` / `recordingElements` lay the named objects out by them, so the
// builder and the game agree on one table.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "platform/ViewObject.h"

namespace kv {

struct SetupPanelRefs {
  ViewObject* panel = nullptr;                 // `VideoPanel`
  ViewObject* gamePicture = nullptr;           // the video's game, or the nothing-picked picture
  ViewObject* advertiserPicture = nullptr;     // the chosen advertiser, likewise
  std::array<ViewObject*, 3> skillCounts{};    // Humor, Creativity, Lamp
  ViewObject* skillPointsLeft = nullptr;       // a rich label: the count and the points icon
  std::array<ViewObject*, 6> qualityCounts{};  // Camera, Montage, Voice, Quality, Background, Music
  ViewObject* qualityPointsLeft = nullptr;
  ViewObject* nameLabel = nullptr;         // what the create button checks; its parent is the input
  ViewObject* sponsorshipInput = nullptr;  // the promotion amount
  ViewObject* partnerNote = nullptr;       // whether a partner program pays for the views
  ViewObject* createButton = nullptr;
  ViewObject* typeChoice = nullptr;  // the video type dropdown, its options by type
};

struct RecordingPanelRefs {
  ViewObject* panel = nullptr;          // `RecordingPanelOBJ`
  ViewObject* frame = nullptr;          // element 0
  ViewObject* gamePicture = nullptr;    // 1: its animation player runs while recording
  ViewObject* inProduction = nullptr;   // 2: shown until the video is finished
  ViewObject* resultsButton = nullptr;  // 3: shown when it is finished
  ViewObject* recordBar = nullptr;      // 4: fill, animation and colour cycler
  ViewObject* renderBar = nullptr;      // 5: fill and animation
  ViewObject* skipButton = nullptr;     // 6: shown while a skip ad is ready
  ViewObject* gameName = nullptr;       // 7
  ViewObject* phase = nullptr;          // 8: "recording" or "rendering"
};

// The hub, where the player goes to a video or a live stream.
struct HubRefs {
  ViewObject* panel = nullptr;        // `SelectTypeVideo`
  ViewObject* streamEntry = nullptr;  // a button, open from 1000 followers
  ViewObject* streamLock = nullptr;   // over the stream entry while it is closed
};

// The game details popup of the library, laid out as the games shop's buy dialog.
struct GamePickerRefs {
  ViewObject* popup = nullptr;  // `PanelSelectGameOBJ`
  ViewObject* gameName = nullptr;
  // The recommended processor, graphics card and memory: the product's name and
  // whether the owned one meets it.
  std::array<ViewObject*, 3> productNames{};
  std::array<ViewObject*, 3> statusIcons{};
  ViewObject* accept = nullptr;   // "AcceptSelectGame"
  ViewObject* decline = nullptr;  // "DeclineSelectGame"
};

namespace picker {
// Positions in the popup's element list (`PanelSelectGame`), shared with the buy dialog.
inline constexpr std::size_t kGameName = 2, kAccept = 20, kDecline = 21, kElements = 22;
inline constexpr std::size_t kStatus[3] = {3, 9, 15};  // holders; child 0 is the icon
inline constexpr std::size_t kProduct[3] = {7, 13, 19};
}  // namespace picker

// The setup panel's groups as the scene's authors know them.
struct CreateVideo {
  struct divs {
    std::string nameDiv;  // a label for the scene's authors
    std::vector<ViewObject*> gameObjects;
  };
  std::vector<divs> divs_;
};

namespace setup {
inline constexpr std::size_t kGameGroup = 0, kAdvertiserGroup = 1, kSkillGroup = 2,
                             kQualityGroup = 3, kNameGroup = 4, kSponsorshipGroup = 5,
                             kPartnerGroup = 6, kGroups = 7;
inline constexpr std::size_t kSkillPointsLeft = 3;    // in the skill group, after the counts
inline constexpr std::size_t kQualityPointsLeft = 6;  // in the quality group, after the counts
// A quality row's children: its caption, "Plus", "Minus", and the box whose child 0 is the count.
inline constexpr std::size_t kRowCountBox = 3;
}  // namespace setup

namespace recording {
inline constexpr std::size_t kFrame = 0, kGamePicture = 1, kInProduction = 2, kResults = 3,
                             kRecordBar = 4, kRenderBar = 5, kSkip = 6, kGameName = 7, kPhase = 8,
                             kElements = 9;
}  // namespace recording

inline CreateVideo setupGroups(const SetupPanelRefs& r) {
  using namespace setup;
  CreateVideo c;
  c.divs_.resize(kGroups);
  const char* names[kGroups] = {
      "game",       "advertiser",  "skill qualities", "production qualities",
      "video name", "sponsorship", "partner note"};
  for (std::size_t g = 0; g < kGroups; ++g) c.divs_[g].nameDiv = names[g];
  c.divs_[kGameGroup].gameObjects = {r.gamePicture};
  c.divs_[kAdvertiserGroup].gameObjects = {r.advertiserPicture};
  auto& skill = c.divs_[kSkillGroup].gameObjects;
  skill.assign(r.skillCounts.begin(), r.skillCounts.end());
  skill.insert(skill.begin() + kSkillPointsLeft, r.skillPointsLeft);
  auto& quality = c.divs_[kQualityGroup].gameObjects;
  quality.assign(r.qualityCounts.begin(), r.qualityCounts.end());
  quality.insert(quality.begin() + kQualityPointsLeft, r.qualityPointsLeft);
  c.divs_[kNameGroup].gameObjects = {r.nameLabel};
  c.divs_[kSponsorshipGroup].gameObjects = {r.sponsorshipInput};
  c.divs_[kPartnerGroup].gameObjects = {r.partnerNote};
  return c;
}

inline std::vector<ViewObject*> recordingElements(const RecordingPanelRefs& r) {
  using namespace recording;
  std::vector<ViewObject*> e(kElements, nullptr);
  e[kFrame] = r.frame;
  e[kGamePicture] = r.gamePicture;
  e[kInProduction] = r.inProduction;
  e[kResults] = r.resultsButton;
  e[kRecordBar] = r.recordBar;
  e[kRenderBar] = r.renderBar;
  e[kSkip] = r.skipButton;
  e[kGameName] = r.gameName;
  e[kPhase] = r.phase;
  return e;
}

}  // namespace kv
