// SPDX-License-Identifier: MIT
// The content lists of the main scene that take their texts from the language
// files, and their lengths. The scene sizes the lists from here and the content
// check holds every language file to the same lengths, so a list can only grow
// together with the files.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "controller/Controller.h"
#include "platform/Resources.h"

namespace kv::contentlists {

inline constexpr std::size_t kTips = 20;
inline constexpr std::size_t kQualityComments = 5;  // each of the 18 quality comment families
inline constexpr std::size_t kBasicComments = 15;
inline constexpr std::size_t kChatLines = 20;
inline constexpr std::size_t kDonationLines = 10;
inline constexpr std::size_t kTutorialRows = 43;     // steps 0 to 42
inline constexpr std::size_t kNotifications = 23;    // popup ids 0 to 22
inline constexpr std::size_t kDropdownOptions = 10;  // video types 0 to 9
inline constexpr std::size_t kJobs = 3;
inline constexpr std::size_t kAdSlogans = 12;     // one per advertiser
inline constexpr std::size_t kAchievements = 14;  // achievement numbers 0 to 13 (0 is not one)

// A family of text keys and the length of the list that receives it.
struct Family {
  std::string prefix;
  std::size_t length;
};

// Every family the language pass reads, with its list length.
std::vector<Family> families();

// The tutorial rows of Content/tutorial.json: exactly the steps 0 to 42 in
// order, the last one ending its dialogue (so the tutorial can finish), the
// dialogues fitting the hooks and the pictures drawn. Throws ContentError
// naming the row and the rule otherwise.
std::vector<Controller::TutorialTexts> loadTutorialRows(const Resources& resources);
// The dialogues of the rows fit the hooks: the row before every hook step ends
// a dialogue, and every other dialogue begins at a hook step (or at row 0).
void checkTutorialDialogues(const std::vector<Controller::TutorialTexts>& rows,
                            const std::string& file);
// Every picture of the rows is a sprite of Content/sprites.json.
void checkTutorialPictures(const std::vector<Controller::TutorialTexts>& rows,
                           const Resources& resources, const std::string& file);

}  // namespace kv::contentlists
