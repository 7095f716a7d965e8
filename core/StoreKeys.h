// SPDX-License-Identifier: MIT
// StoreKeys: the name of every key the game keeps in its store, in one place.
//
// Game logic reads and writes the store only through these names, so a mistyped key
// fails the build instead of reading a fallback forever. The strings are the stored
// data's own: changing one would orphan what an existing save holds under it.
// The catalogue of their types and ranges (core/KeyCatalogue.cpp) is built from the
// same names.
#pragma once

#include <string>
#include <string_view>

namespace kv::keys {

// --- set-up and identity ---
inline constexpr std::string_view FirstLoad = "FirstLoad";
inline constexpr std::string_view JobRevenueStart = "JobRevenueStart";
inline constexpr std::string_view CharacterDoesntCreated = "CharacterDoesntCreated";
inline constexpr std::string_view CreatedChannel = "CreatedChannel";
inline constexpr std::string_view CreatedCharacter = "CreatedCharacter";
inline constexpr std::string_view NameChannel = "NameChannel";
inline constexpr std::string_view CharacterName = "CharacterName";
inline constexpr std::string_view selectedIcoChannel = "selectedIcoChannel";
inline constexpr std::string_view CharacterType = "CharacterType";
inline constexpr std::string_view selectedIcoCharacter = "selectedIcoCharacter";

// --- progress ---
inline constexpr std::string_view Money = "Money";
inline constexpr std::string_view Followers = "Followers";
inline constexpr std::string_view LVL = "LVL";
inline constexpr std::string_view EXP = "EXP";
inline constexpr std::string_view EXPMAX = "EXPMAX";
inline constexpr std::string_view Points = "Points";
inline constexpr std::string_view SkillPoints = "SkillPoints";
inline constexpr std::string_view TimeInGame = "TimeInGame";
inline constexpr std::string_view AllVideos = "AllVideos";
inline constexpr std::string_view VideosViews = "VideosViews";

// --- clock and news ---
inline constexpr std::string_view Day = "Day";
inline constexpr std::string_view DatePost = "DatePost";
inline constexpr std::string_view DateEndPost = "DateEndPost";
inline constexpr std::string_view NewsRefreshed = "NewsRefreshed";
inline constexpr std::string_view ADTypeBuff = "ADTypeBuff";
inline constexpr std::string_view BuffSkillInt = "BuffSkillInt";

// --- the video in production ---
inline constexpr std::string_view VideoRecording = "VideoRecording";
inline constexpr std::string_view TimeRecording = "TimeRecording";
// The running phase's length and which phase it was measured for, for the panel's bars.
inline constexpr std::string_view RecordingPhaseTotal = "RecordingPhaseTotal";
inline constexpr std::string_view RecordingPhaseOf = "RecordingPhaseOf";
inline constexpr std::string_view NameVideo = "NameVideo";
inline constexpr std::string_view GameSelected = "GameSelected";
inline constexpr std::string_view ADSelected = "ADSelected";
inline constexpr std::string_view SponsoredToVideo = "SponsoredToVideo";
inline constexpr std::string_view CameraPoints = "CameraPoints";
inline constexpr std::string_view MontagePoints = "MontagePoints";
inline constexpr std::string_view VoicePoints = "VoicePoints";
inline constexpr std::string_view QualityPoints = "QualityPoints";
inline constexpr std::string_view BackgroundPoints = "BackgroundPoints";
inline constexpr std::string_view MusicPoints = "MusicPoints";
inline constexpr std::string_view HumorPoints = "HumorPoints";
inline constexpr std::string_view CreativityPoints = "CreativityPoints";
inline constexpr std::string_view LampPoints = "LampPoints";
// The chosen video type (a row of the requested-qualities table).
inline constexpr std::string_view index = "index";

// --- results of the finished video ---
inline constexpr std::string_view ValuesOfVideo = "ValuesOfVideo";
inline constexpr std::string_view Views = "Views";
inline constexpr std::string_view Comments = "Comments";
inline constexpr std::string_view Likes = "Likes";
inline constexpr std::string_view Dislikes = "Dislikes";
inline constexpr std::string_view Revenue = "Revenue";
inline constexpr std::string_view FollowersPlus = "FollowersPlus";
// The same count when it outgrows the int key (which then holds the int's limit).
inline constexpr std::string_view FollowersPlusLarge = "FollowersPlusLarge";
inline constexpr std::string_view CommentResults = "CommentResults";
inline constexpr std::string_view CommentsForVideo = "CommentsForVideo";
inline constexpr std::string_view ResultsBreakdown = "ResultsBreakdown";

// --- economy ---
inline constexpr std::string_view AllBuyedGames = "AllBuyedGames";
inline constexpr std::string_view PartnersInt = "PartnersInt";

// --- jobs ---
inline constexpr std::string_view ClickJob = "ClickJob";
inline constexpr std::string_view JobBlocked = "JobBlocked";
inline constexpr std::string_view JobDelay = "JobDelay";
inline constexpr std::string_view X2MoneyBonusJob = "X2MoneyBonusJob";

// --- streaming ---
inline constexpr std::string_view StreamDelay = "StreamDelay";
inline constexpr std::string_view ValuesUpdated = "ValuesUpdated";

// --- tutorial and games service ---
inline constexpr std::string_view educationStep = "educationStep";
inline constexpr std::string_view education = "education";
inline constexpr std::string_view LVLONSAVE = "LVLONSAVE";
inline constexpr std::string_view FollowersOnSave = "FollowersOnSave";

// --- settings, language, consent ---
inline constexpr std::string_view SoundOn = "SoundOn";
inline constexpr std::string_view MusicOn = "MusicOn";
// The volumes in percent (0..100, full when absent); a muted switch above still wins.
inline constexpr std::string_view EffectsVolume = "EffectsVolume";
inline constexpr std::string_view MusicVolume = "MusicVolume";
// The text size in percent, one of 100, 125 and 150 (100 when absent).
inline constexpr std::string_view TextSize = "TextSize";
inline constexpr std::string_view ReduceMotion = "ReduceMotion";  // 1: fades and pulses are instant
// The look: the high-contrast theme (0 off, 1 on) and the colour-safe palette
// (0 off, 1 for red-green, 2 for blue-yellow colour vision).
inline constexpr std::string_view HighContrast = "HighContrast";
inline constexpr std::string_view ColourSafePalette = "ColourSafePalette";
// The row of the language list the player picked, and the code of the language shown.
inline constexpr std::string_view SelectedLanguage = "SelectedLanguage";
inline constexpr std::string_view SelectedLanguage_ = "SelectedLanguage_";
inline constexpr std::string_view result_gdpr = "result_gdpr";
inline constexpr std::string_view result_gdpr_sdk = "result_gdpr_sdk";

// --- the window and the ways to press (1 = on) ---
// The window fills the screen (the desktop's fullscreen), restored at the next start.
inline constexpr std::string_view Fullscreen = "Fullscreen";
// A held press repeats the tap of the side job and the steppers at a fixed rate.
inline constexpr std::string_view HoldRepeatsTaps = "HoldRepeatsTaps";
// A control that is held down latches on one press and lets go on the next.
inline constexpr std::string_view ToggleInsteadOfHold = "ToggleInsteadOfHold";

// --- families: one key per index, the index written in decimal before or after a
// fixed part ("Shop0" + 3 is "Shop03", 2 + "Clothes" is "2Clothes") ---
struct Family {
  std::string_view prefix;
  std::string_view suffix;

  std::string operator()(int i) const { return (*this)(std::to_string(i)); }
  // For callers that already hold the index as text (a shop row's name).
  std::string operator()(std::string_view i) const {
    std::string key;
    key.reserve(prefix.size() + i.size() + suffix.size());
    key.append(prefix).append(i).append(suffix);
    return key;
  }
};

inline constexpr Family shopLevel{"Shop0", ""};  // components of kind N owned (a level)
inline constexpr Family gameOwned{"Shop1", ""};  // game N bought (a flag)
inline constexpr Family skillLevel{"SkillLVL", ""};
inline constexpr Family skillExp{"SkillEXP", ""};
inline constexpr Family skillNeedExp{"SkillNeedEXP", ""};
// What the running video's type asks of quality N and skill N, once results are shown.
inline constexpr Family requestedPoints{"Points", ""};
inline constexpr Family requestedSkills{"Skills", ""};
// The comments shown with the results: the text, its author, its kind.
inline constexpr Family comment{"Comment", ""};
inline constexpr Family nick{"Nick", ""};
inline constexpr Family commentKind{"comment", ""};
inline constexpr Family positionInLibrary{"PositionInLibrary", ""};
inline constexpr Family carOwned{"CarBuyed", ""};
inline constexpr Family jobRevenue{"revenueJob", ""};
inline constexpr Family jobUpgradeCost{"costToUpgradeJob", ""};
inline constexpr Family achievement{"ach", ""};
inline constexpr Family clothesOwned{"", "Clothes"};
inline constexpr Family partnerOpen{"", "PartnersType"};
inline constexpr Family adTypeOpen{"", "AdType"};
inline constexpr Family newsGame{"", "iconGame"};  // the game shown in news slot N

// The three best videos: "Vid" + rank + (field digit | "Name" | "SelectedGame" |
// "Type"). The type came later: a save without it shows the video's game.
inline constexpr std::string_view kTopVideoPrefix = "Vid";
inline constexpr std::string_view kTopVideoName = "Name";
inline constexpr std::string_view kTopVideoGame = "SelectedGame";
inline constexpr std::string_view kTopVideoType = "Type";
inline std::string topVideo(int rank) {
  return std::string(kTopVideoPrefix) + std::to_string(rank);
}
inline std::string topVideoField(int rank, int field) {
  return topVideo(rank) + std::to_string(field);
}
inline std::string topVideoName(int rank) {
  return topVideo(rank) + std::string(kTopVideoName);
}
inline std::string topVideoGame(int rank) {
  return topVideo(rank) + std::string(kTopVideoGame);
}
inline std::string topVideoType(int rank) {
  return topVideo(rank) + std::string(kTopVideoType);
}

}  // namespace kv::keys
