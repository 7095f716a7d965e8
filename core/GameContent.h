// SPDX-License-Identifier: MIT
// Content tables shipped with the game (Resources/Content/*.json), loaded and
// checked once at start. A broken table stops the game with a ContentError that
// names the file, the entry (a JSON pointer) and the rule.
//
// The records are read-only content; the few in-memory flags (`boosted`,
// `adBoosted`, `busted`, `buyed`, `adPicked`) live on the copies the Controller keeps.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "core/RequestedQualities.h"
#include "platform/Resources.h"
#include "platform/Types.h"

namespace kv {

struct SkillRow {
  std::string NameSkill;
  int PointsSkill = 0;
  int lvl = 1;
  float needEXP = 100;
  bool busted = false;  // featured by the newspaper
};

// A component kind and its products in purchase order (index = level).
struct DateProduct {
  std::string name;
  float cost = 0;
  int Points = 0;
  std::string img;
};
struct Shop {
  std::string nameProduct;
  std::string textKey;  // the kind's name in the text table
  std::vector<DateProduct> dateProduct;
};

struct GamesShop {
  std::string nameProduct;
  float cost = 0;
  bool buyed = false;
  bool boosted = false;  // featured by the newspaper
  bool black = false;
  bool white = false;
  std::string img;
  int recommendedCPU = 0;
  int recommendedGPU = 0;
  int recommendedRAM = 0;
  bool forSale = true;
};

struct CarShop {
  std::string carName;
  std::string carType;
  float cost = 0;
  bool buyed = false;
  std::string img;
};

struct Gender {
  std::string name;
  float cost = 0;
  bool buyed = false;
  std::string img;
};
struct ClothesShop {
  std::string genderText;
  std::string textKey;
  std::vector<Gender> gender;
};

struct PartnersInfo {
  std::string name;
  int viewsPerRevenue = 1000;
  float FollowersNeed = 0;
  float revenuePerView = 0;
};

struct ADType {
  std::string adName;
  std::string adIMG;
  bool adBoosted = false;  // featured by the newspaper
  bool adPicked = false;
  float RevenueMin = 0;
  float RevenueMax = 0;
  int FollowersMin = 0;
};

// A side job as the content gives it; its rate per tap and upgrade price live in
// the store (the first-start values are the game's, not the table's).
struct JobRow {
  std::string nameJob;  // a designer label: the player reads the job's text key
  std::string jobIMG;
  int LVLJob = 1;                       // player level needed to take the job
  Color colorJob;                       // the level badge
  std::vector<std::string> jobEffects;  // pictures that fly off a tap
};

struct ChannelIcon {
  std::string img;
  std::string title;
};

struct LanguageRow {
  std::string languageCode;
  std::string displayName;
};

// Web pages opened in the browser; every address is an http or https address.
struct WebLinks {
  std::map<std::string, std::string> byType;  // "Icon8", "Privacy", "VK", "Site"
  std::string adPrivacyPolicy;                // the advertising network's privacy policy
};

// Identifiers of the game's registration with the ad network and the games
// service: settings of the build, checked at load and never logged or shown.
// How often the house ad network shows ads to one player, as ad networks limit
// it: at most `perHour` ads in any game hour, and each placement (the place in
// the game that asks for the ad) at most once in its own interval.
struct AdPacing {
  // The placements: the reward panel's money and followers, the recording's
  // skip interstitial, the job's break reset and double pay, the stream's delay.
  static constexpr std::array<const char*, 6> kPlacements = {
      "Money", "Followers", "SkipTime", "ResetTimeJob", "X2Money", "StreamDelay"};
  int perHour = 3600;
  std::map<std::string, double> everySeconds;  // by placement; 0: no interval
  double intervalOf(const std::string& placement) const {
    const auto it = everySeconds.find(placement);
    return it == everySeconds.end() ? 0 : it->second;
  }
};

struct ServiceSettings {
  std::string APP_KEY;              // 48 hexadecimal digits
  std::string LeaderBoard;          // the level leaderboard, 18 characters
  std::string followerLeaderboard;  // the followers leaderboard, 18 characters
  AdPacing adPacing;
};

struct GameContent {
  static constexpr int kNoGameVideo = 50;  // the game of videos whose type needs no game
  static constexpr int kStandInGame = 47;  // replaces a lost game of a video in production

  std::vector<SkillRow> skills;
  std::vector<Shop> ShopStruct;
  std::vector<GamesShop> gamesShops;
  int librarySlots = 0;
  std::vector<CarShop> carShop;
  std::vector<ClothesShop> clothesShop_;
  std::vector<PartnersInfo> partners;
  std::vector<ADType> adTypes;
  std::vector<JobRow> jobs;  // by job number
  std::vector<ChannelIcon> channelIcons;
  std::vector<std::string> achievements;  // games-service ids by achievement number
  std::vector<LanguageRow> languages;
  std::vector<RequestedQualites> requestedQualites;  // by video type
  WebLinks links;
  ServiceSettings serviceSettings;
  std::vector<std::string> pushNotificationsTexts;  // the reminder text by language index

  // Loads every table; throws ContentError on the first broken rule.
  static GameContent load(const Resources& resources);
  // The web links from the text of Content/links.json; throws ContentError.
  static WebLinks parseLinks(const std::string& text,
                             const std::string& file = "Content/links.json");
  // The job table from the text of Content/jobs.json; throws ContentError.
  static std::vector<JobRow> parseJobs(const std::string& text,
                                       const std::string& file = "Content/jobs.json");
};

}  // namespace kv
