// SPDX-License-Identifier: MIT
// VideoResults: a finished video's results, from the computation to the labels
// and the store, their booking when the player leaves them, the three best
// videos, channel and skill experience, and the breakdown of why the numbers
// came out as they did.
//
// The results go through three stored stages (requested points, comments,
// numbers), so reopening them, also after a restart, shows the same video.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/FeatureContext.h"
#include "core/GameContent.h"
#include "video/BreakdownPanelRefs.h"
#include "video/ResultBreakdown.h"
#include "video/ResultsComputation.h"
#include "video/ResultsScreens.h"

namespace kv {

class Denomination;
class LanguagesManager;
class NicknamesData;
class VideoProduction;

class VideoResults {
 public:
  // The tables the results read, live (the newspaper marks games and advertisers).
  struct Tables {
    const std::vector<GamesShop>& gamesShops;
    const std::vector<ADType>& adTypes;
    const std::vector<PartnersInfo>& partners;
    NicknamesData* const& nicknames;
    const std::vector<Color>& clrs;
  };
  // What a new channel level sets off beyond the video feature.
  struct Hooks {
    std::function<void()> newLevel;
  };

  VideoResults(FeatureContext& context, const LanguagesManager& lang, VideoProduction& production,
               Tables tables, Hooks hooks);

  // The tips the top videos screen shows one of (sized by the scene).
  std::vector<std::string> tips;
  // The language pass: the tips.
  void fillTips(const LanguagesManager& texts);

  // --- the results ("ResultsVideo") ---
  // What the computation is given: the store's stages and the video in memory.
  ResultsInput gatherInput() const;
  // Computes, stores and shows the results, up to the compact numbers.
  void ShowVideoResults();
  // The rest of the display: the like buttons, the comment cards, the breakdown.
  void finishDisplay();
  void ShowCommentCards();
  void ClickLike(ViewObject& likeButton);
  // Books followers, money and views and frees the channel for the next video.
  void BookVideoResults();

  // --- top videos, experience, skills ---
  void UpdateTopVideos(float v, float c, float l, float d, std::int64_t followers, float r);
  void RefreshTopVideos();
  void ChannelExperience();
  void NewLVLSkill(int type);
  void RefreshSkillRows();

  // --- the breakdown ---
  void Breakdown();
  void BreakdownOf(const std::string& measure);
  void PresentBreakdown();

  // --- state (the controller's fields of the same names refer here) ---
  std::int64_t followersPlus = 0;  // past the range of an int on a big channel
  float views = 0, commentsVideo = 0, likes = 0, dislikes = 0, revenue = 0;
  std::vector<EndScreenComments> endScreenComments;
  CommentsTypes commentsTypes;
  std::vector<RequestedQualites> requestedQualites;  // what each video type asks, by type
  bool recordBreakdown = true;               // off only to prove the results do not depend on it
  std::optional<ResultBreakdown> breakdown;  // of the results on screen; none for an older video

  // --- screens ---
  ResultsRefs refs;
  std::vector<ViewObject*> EndScreenComm;        // the results labels by position, from `refs`
  std::vector<Denomination*> EndScreenCounters;  // the compact-number components of the numbers
  std::vector<ViewObject*> LikesBTN;             // like buttons of the three comments
  TopVideosRefs top;
  std::vector<ViewObject*> Top3VidsOBJS;    // the cards, then the tip, from `top`
  std::vector<Denomination*> Top3Counters;  // per card, the six field labels' components
  ViewObject* SkillsPanel = nullptr;
  std::vector<SkillRowRefs> skillRows;  // by skill index
  std::vector<ViewObject*> skillsOBJS;  // the rows themselves
  BreakdownPanelRefs breakdownPanel;
  // Lays the named objects out by position once the builder has set them.
  void indexScreens();

 private:
  void gainSkill(int type, int experience);
  std::string tr(std::string_view key) const;
  void fillTerms(const ResultBreakdown& b, Measure m);
  void fillQualities(const ResultBreakdown& b);
  std::string termName(const BreakdownTerm& t, const ResultBreakdown& b) const;
  std::string categoryName(int category) const;
  std::string listText(const std::vector<std::string>& names) const;
  std::string verdictText(const ResultBreakdown& b) const;

  FeatureContext& ctx_;
  const LanguagesManager& lang_;
  VideoProduction& production_;
  Tables tables_;
  Hooks hooks_;
};

}  // namespace kv
