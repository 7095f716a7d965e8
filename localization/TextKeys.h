// SPDX-License-Identifier: MIT
// The text keys the game code reads straight from the text table. Code looks
// them up through these names, and the content check proves every language
// file holds each of them, so a key can only be renamed here and in the files.
//
// Static labels of the UI carry their own keys (registered by the scene); they
// are not listed here.
#pragma once

#include <array>
#include <string_view>

#include "core/CountdownTextKeys.h"

namespace kv::textkeys {

// --- single keys ---
inline constexpr std::string_view kHumor = "HUMOR";
inline constexpr std::string_view kLamp = "LAMP";
inline constexpr std::string_view kCreativity = "CREATIVITY";
inline constexpr std::string_view kSkillToBoost = "SKILLTOBOOST";
inline constexpr std::string_view kNoPartnerProgram = "DONTSELECTEDPARTNERPROGRAM";
inline constexpr std::string_view kPartnerProgram = "SELECTEDPARTNERPROGRAM";
inline constexpr std::string_view kJobConstruction = "JOBCONSTRUCTION";
inline constexpr std::string_view kJobWaiter = "JOBWAITER";
inline constexpr std::string_view kJobDelivery = "JOBDELIVERY";
inline constexpr std::string_view kStartStream = "STARTSTREAM";
inline constexpr std::string_view kStopStream = "STOPSTREAM";
inline constexpr std::string_view kTalkStream = "UI_STREAM_TALKSTREAM";  // a stream of no type
inline constexpr std::string_view kRenderingVideo = "RENDERINGVIDEO";
inline constexpr std::string_view kRecordingVideo = "RECORDINGVIDEO";
inline constexpr std::string_view kVideoFinished = "VIDEOFINISHED";
inline constexpr std::string_view kHours = "HRS";
inline constexpr std::string_view kDaysAgo = "DAYSAGO";
inline constexpr std::string_view kFrom = "OT";
inline constexpr std::string_view kFollowers = "FOLLOWERS";
inline constexpr std::string_view kBuyUpgrade = "BUYUPGRADE";
// the save as one file
inline constexpr std::string_view kSaveExported = "SAVE_EXPORTED";
inline constexpr std::string_view kSaveImporting = "SAVE_IMPORTING";
inline constexpr std::string_view kSaveCancelled = "SAVE_CANCELLED";
inline constexpr std::string_view kSaveNotFound = "SAVE_NOTFOUND";
inline constexpr std::string_view kSaveFailed = "SAVE_FAILED";
// the results' breakdown
inline constexpr std::string_view kBreakdownWhy = "BREAKDOWN_WHY";
inline constexpr std::string_view kBreakdownBack = "BREAKDOWN_BACK";
inline constexpr std::string_view kBreakdownBase = "BREAKDOWN_BASE";
inline constexpr std::string_view kBreakdownPromotion = "BREAKDOWN_PROMOTION";
inline constexpr std::string_view kBreakdownFeaturedGame = "BREAKDOWN_FEATUREDGAME";
inline constexpr std::string_view kBreakdownPartner = "BREAKDOWN_PARTNER";
inline constexpr std::string_view kBreakdownAdvertiser = "BREAKDOWN_ADVERTISER";
inline constexpr std::string_view kBreakdownFeaturedAdvertiser = "BREAKDOWN_FEATUREDADVERTISER";
inline constexpr std::string_view kBreakdownRounding = "BREAKDOWN_ROUNDING";
inline constexpr std::string_view kBreakdownTotal = "BREAKDOWN_TOTAL";
inline constexpr std::string_view kBreakdownMissed = "BREAKDOWN_MISSED";
inline constexpr std::string_view kBreakdownAllMet = "BREAKDOWN_ALLMET";
inline constexpr std::string_view kBreakdownBest = "BREAKDOWN_BEST";
inline constexpr std::string_view kBreakdownAnd = "BREAKDOWN_AND";
inline constexpr std::string_view kBreakdownMissing = "BREAKDOWN_MISSING";
inline constexpr std::string_view kSaveNotSaving = "SAVE_NOT_SAVING";
inline constexpr std::string_view kSaveChoosing = "SAVE_CHOOSING";
inline constexpr std::string_view kSaveImportFailed = "SAVE_IMPORT_FAILED";
inline constexpr std::string_view kBreakdownUnreadable = "BREAKDOWN_UNREADABLE";
inline constexpr std::string_view kBreakdownNoRevenue = "BREAKDOWN_NOREVENUE";
// Platform services: the ad card and the games service's screens.
inline constexpr std::string_view kAdBadge = "ADBADGE";
inline constexpr std::string_view kAdRewardIn = "ADREWARDIN";
inline constexpr std::string_view kAdEarned = "ADEARNED";
inline constexpr std::string_view kAdCloseIn = "ADCLOSEIN";
inline constexpr std::string_view kAdThanks = "ADTHANKS";
inline constexpr std::string_view kAchievementEarned = "ACHEARNED";
// How the language writes a date: {d}, {m}, {y}.
inline constexpr std::string_view kDateFormat = "UI_DATE_FORMAT";
inline constexpr std::string_view kAchievementLocked = "ACHLOCKED";
inline constexpr std::string_view kAchievementProgress = "ACHPROGRESS";
// Reached in play, granted with the next video's results.
inline constexpr std::string_view kAchievementPending = "ACHPENDING";
inline constexpr std::string_view kBoardEmpty = "BOARDEMPTY";
// The shops: a partner program's rate and where the player stands in each shop.
inline constexpr std::string_view kPartnersPays = "UI_PARTNERS_PAYS";
inline constexpr std::string_view kPartsBought = "UI_SELECTSHOP_PARTS_BOUGHT";
inline constexpr std::string_view kOutfitsOwned = "UI_SELECTSHOP_OUTFITS_OWNED";
// Saying what is going on: the stream's cooldown, the side job's shift and break.
inline constexpr std::string_view kStreamCooldownLeft = "STREAM_COOLDOWN_LEFT";
inline constexpr std::string_view kJobRate = "JOB_RATE";
inline constexpr std::string_view kJobTapsLeft = "JOB_TAPS_LEFT";
inline constexpr std::string_view kJobBreakLeft = "JOB_BREAK_LEFT";
inline constexpr std::string_view kJobOpensAt = "JOB_OPENS_AT";
// The component shop: the part of a kind owned now.
inline constexpr std::string_view kShopOwned = "SHOP_OWNED";
inline constexpr std::string_view kShopOwnedNone = "SHOP_OWNED_NONE";
// The save as one file: the import asked first, and what came in.
inline constexpr std::string_view kSaveConfirm = "SAVE_CONFIRM";
inline constexpr std::string_view kSaveImported = "SAVE_IMPORTED";
// The recording chip of the HUD and the recording panel's title, by phase.
inline constexpr std::string_view kChipRecording = "UI_CHIP_RECORDING";
inline constexpr std::string_view kChipReady = "UI_CHIP_READY";
inline constexpr std::string_view kChipRendering = "UI_CHIP_RENDERING";
inline constexpr std::string_view kChipOpen = "UI_CHIP_OPEN";
inline constexpr std::string_view kRecordingTitle = "UI_RECORDING_TITLE";
inline constexpr std::string_view kRecordingTitleReady = "UI_RECORDING_TITLE_READY";
inline constexpr std::string_view kRecordingTitleRendering = "UI_RECORDING_TITLE_RENDERING";
// The stream type chooser: its placeholder, and the type that streams a game.
inline constexpr std::string_view kStreamChooseType = "UI_STREAM_CHOOSETYPE";
inline constexpr std::string_view kGameStream = "UI_STREAM_GAMESTREAM";
// The accessibility screen's switches and a muted volume.
inline constexpr std::string_view kAccessOn = "UI_ACCESS_ON";
inline constexpr std::string_view kAccessOff = "UI_ACCESS_OFF";
inline constexpr std::string_view kAccessMuted = "UI_ACCESS_MUTED";
// The hints of the pause menu and the keys screen, for the keyboard and for a controller.
inline constexpr std::string_view kPauseHintKeys = "UI_PAUSE_HINT_KEYS";
inline constexpr std::string_view kPauseHintPad = "UI_PAUSE_HINT_PAD";
inline constexpr std::string_view kKeysHintKeys = "UI_KEYS_HINT_KEYS";
inline constexpr std::string_view kKeysHintPad = "UI_KEYS_HINT_PAD";

// The nine quality categories' names, in their fixed order (the breakdown's rows).
inline constexpr std::array<std::string_view, 9> kQualityNames = {
    "UI_VIDEO_CAMERA",  "UI_VIDEO_MONTAGE",    "UI_VIDEO_VOICE",
    "UI_VIDEO_QUALITY", "UI_VIDEO_BACKGROUND", "UI_VIDEO_MUSIC",
    "UI_VIDEO_HUMOR",   "UI_VIDEO_CREATIVITY", "UI_VIDEO_LAMP",
};

// Every single key above: the content check requires each in every file.
inline constexpr std::array kSingleKeys = {
    kHumor,
    kLamp,
    kCreativity,
    kSkillToBoost,
    kNoPartnerProgram,
    kPartnerProgram,
    kJobConstruction,
    kJobWaiter,
    kJobDelivery,
    kStartStream,
    kStopStream,
    kTalkStream,
    kTimeLeft,
    kMin,
    kSec,
    kRenderingVideo,
    kRecordingVideo,
    kVideoFinished,
    kHours,
    kDaysAgo,
    kFrom,
    kFollowers,
    kBuyUpgrade,
    kSaveExported,
    kSaveImporting,
    kSaveCancelled,
    kSaveNotFound,
    kSaveFailed,
    kBreakdownWhy,
    kBreakdownBack,
    kBreakdownBase,
    kBreakdownPromotion,
    kBreakdownFeaturedGame,
    kBreakdownPartner,
    kBreakdownAdvertiser,
    kBreakdownFeaturedAdvertiser,
    kBreakdownRounding,
    kBreakdownTotal,
    kBreakdownMissed,
    kBreakdownAllMet,
    kBreakdownBest,
    kBreakdownAnd,
    kBreakdownMissing,
    kSaveNotSaving,
    kSaveChoosing,
    kSaveImportFailed,
    kBreakdownUnreadable,
    kBreakdownNoRevenue,
    kAdBadge,
    kAdRewardIn,
    kAdEarned,
    kAdCloseIn,
    kAdThanks,
    kAchievementEarned,
    kDateFormat,
    kAchievementLocked,
    kAchievementProgress,
    kAchievementPending,
    kBoardEmpty,
    kPartnersPays,
    kPartsBought,
    kOutfitsOwned,
    kStreamCooldownLeft,
    kJobRate,
    kJobTapsLeft,
    kJobBreakLeft,
    kJobOpensAt,
    kShopOwned,
    kShopOwnedNone,
    kSaveConfirm,
    kSaveImported,
    kChipRecording,
    kChipReady,
    kChipRendering,
    kChipOpen,
    kRecordingTitle,
    kRecordingTitleReady,
    kRecordingTitleRendering,
    kStreamChooseType,
    kGameStream,
    kAccessOn,
    kAccessOff,
    kAccessMuted,
    kPauseHintKeys,
    kPauseHintPad,
    kKeysHintKeys,
    kKeysHintPad,
    kQualityNames[0],
    kQualityNames[1],
    kQualityNames[2],
    kQualityNames[3],
    kQualityNames[4],
    kQualityNames[5],
    kQualityNames[6],
    kQualityNames[7],
    kQualityNames[8],
};

// --- families: a prefix followed by the entry's index in decimal, from 0 ---
inline constexpr std::string_view kTip = "TIP";
inline constexpr std::string_view kComment = "COMMENT";
inline constexpr std::string_view kChat = "CHATTEXTS";
inline constexpr std::string_view kDonation = "DONATETEXT";
inline constexpr std::string_view kTutorial = "TUTORIALTEXTS";
inline constexpr std::string_view kNotification = "NOTIFICATION";
inline constexpr std::string_view kDropdown = "DROPDOWN";
inline constexpr std::string_view kNegative = "NEGATIVE";
inline constexpr std::string_view kPositive = "POSITIVE";
inline constexpr std::string_view kAdSlogan = "ADSLOGAN";               // by advertiser number
inline constexpr std::string_view kAchievementName = "ACHNAME";         // by achievement number
inline constexpr std::string_view kAchievementDescription = "ACHDESC";  // what it asks, by number

// The nine quality categories in their fixed order; each names two comment
// families, prefix + kNegative and prefix + kPositive.
inline constexpr std::array<std::string_view, 9> kQualityPrefixes = {
    "CAMERA", "MONTAGE", "VOICE", "QUALITY", "BACKGROUND", "MUSIC", "HUMOR", "CREATIVITY", "LAMP",
};

}  // namespace kv::textkeys
