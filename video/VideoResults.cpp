// SPDX-License-Identifier: MIT
#include "video/VideoResults.h"

#include <cstdint>
#include <limits>

#include "core/Denomination.h"
#include "core/NicknamesData.h"
#include "core/StoreKeys.h"
#include "localization/LanguagesManager.h"
#include "platform/NumberFormat.h"
#include "platform/Saturate.h"
#include "video/VideoProduction.h"
#include "video/VideoViews.h"

namespace kv {

namespace {

// The new followers of the video on screen: the int key as it always was, and
// past its range (a big channel) the whole count in a float key beside it.
void storeFollowersPlus(PrefStore& p, std::int64_t count) {
  // The int key holds the count cut to the int range. The float key is written when the cut
  // changed the value, and also whenever it already exists, so an earlier video's large count
  // can't linger there. For example, 3,000,000,000 stores 2147483647 and 3e9; a later 500 stores
  // 500 in both.
  const std::int32_t fits = clampToInt(count);
  p.setInt(keys::FollowersPlus, fits);
  if (fits != count || p.hasKey(keys::FollowersPlusLarge))
    p.setFloat(keys::FollowersPlusLarge, static_cast<float>(count));
}

// Reads back what storeFollowersPlus wrote. An int key at its maximum may be an exact count or a
// cut one, so only then is the float key consulted. Counts from that key carry float precision:
// just above the int range, neighbouring floats are 256 apart.
std::int64_t storedFollowersPlus(const PrefStore& p) {
  const std::int32_t fits = p.getInt(keys::FollowersPlus);
  if (fits == std::numeric_limits<std::int32_t>::max() && p.hasKey(keys::FollowersPlusLarge))
    return truncToInt64(p.getFloat(keys::FollowersPlusLarge));
  return fits;
}

}  // namespace

using namespace video;

// Context, languages, production and the tables are held by reference, so they must outlive this
// object. The nicknames entry refers to the pointer itself, so a pointer set after construction is
// still seen.
VideoResults::VideoResults(FeatureContext& context, const LanguagesManager& lang,
                           VideoProduction& production, Tables tables, Hooks hooks)
    : ctx_(context),
      lang_(lang),
      production_(production),
      tables_(tables),
      hooks_(std::move(hooks)) {}

// Must run again whenever refs, top or skillRows change, because the lists built here are separate
// copies of their pointers. Clearing skillsOBJS first keeps a second run from doubling the rows.
void VideoResults::indexScreens() {
  EndScreenComm = resultLabels(refs);
  Top3VidsOBJS = topVideoObjects(top);
  skillsOBJS.clear();
  for (const SkillRowRefs& r : skillRows) skillsOBJS.push_back(r.row);
}

std::string VideoResults::tr(std::string_view key) const {
  return lang_.text(std::string(key));
}

// Builds the input without changing anything. Each stored stage is filled only when its flag in
// the store is nonzero; ShowVideoResults raises those flags and BookVideoResults lowers them. The
// result points into this object and its tables, so it should be used at once and not kept.
ResultsInput VideoResults::gatherInput() const {
  const PrefStore& p = ctx_.store;
  const VideoProduction& v = production_;
  ResultsInput in;
  in.followers = p.getFloat(keys::Followers);
  in.sponsored = v.sponsoredToVideo;
  in.pointsToDistribute = v.pointsToDistribute;
  in.skillPointsToDistribute = v.skillPointsToDistribute;
  in.videoType = v.index;
  in.requestedQualites = &requestedQualites;
  in.counters = {v.cameraPoints,  v.montagePoints,    v.voicePoints,
                 v.qualityPoints, v.BackgroundPoints, v.MusicPoints,
                 v.HumorPoints,   v.CreativityPoints, v.LampPoints};
  if (p.getInt(keys::CommentResults) != 0) {
    std::array<int, kResultCategories> stored{};
    // Nine categories share one array: 0 to 5 are the requested points and 6 to 8 the requested
    // skills, so skill 1 sits at index 7. ShowVideoResults writes the keys with the same split,
    // and the two must stay in step.
    for (int i = 0; i < 6; ++i)
      stored[static_cast<std::size_t>(i)] = p.getInt(keys::requestedPoints(i));
    for (int k = 0; k < 3; ++k)
      stored[static_cast<std::size_t>(6 + k)] = p.getInt(keys::requestedSkills(k));
    in.storedRequests = stored;
  }
  if (p.getInt(keys::CommentsForVideo) != 0) {
    std::pair<std::array<std::string, 3>, std::array<std::string, 3>> stored;
    for (int s = 0; s < 3; ++s) {
      stored.first[static_cast<std::size_t>(s)] = p.getString(keys::comment(s));
      stored.second[static_cast<std::size_t>(s)] = p.getString(keys::nick(s));
    }
    in.storedComments = stored;
  }
  if (p.getInt(keys::ValuesOfVideo) != 0) {
    in.storedNumbers = StoredNumbers{storedFollowersPlus(p),     p.getFloat(keys::Views),
                                     p.getFloat(keys::Comments), p.getFloat(keys::Likes),
                                     p.getFloat(keys::Dislikes), p.getFloat(keys::Revenue)};
  }
  for (std::size_t s = 0; s < 3; ++s) {
    // Rows 7 to 9 hold the comment texts. Before the first display the vector may be shorter, and
    // the previous comments then keep their defaults.
    if (7 + s < endScreenComments.size()) in.previousComments[s] = endScreenComments[7 + s].comment;
    in.storedKinds[s] = p.getInt(keys::commentKind(static_cast<int>(s)));
  }
  in.comments = &commentsTypes;
  in.nicks = tables_.nicknames != nullptr ? &tables_.nicknames->nicks : nullptr;
  const auto& games = tables_.gamesShops;
  in.gameFeatured = v.selectedGame >= 0 && v.selectedGame < static_cast<int>(games.size()) &&
                    games[static_cast<std::size_t>(v.selectedGame)].boosted;
  const int partner = p.getInt(keys::PartnersInt);
  // 100 means no partner, and it is excluded explicitly because a table with more than 100 entries
  // would make it a valid index. The advertiser below follows the same rule.
  if (partner != 100 && partner >= 0 && partner < static_cast<int>(tables_.partners.size()))
    in.partner = &tables_.partners[static_cast<std::size_t>(partner)];
  const int ad = v.selectedAD;
  if (ad != 100 && ad >= 0 && ad < static_cast<int>(tables_.adTypes.size()))
    in.advertiser = &tables_.adTypes[static_cast<std::size_t>(ad)];
  in.recordBreakdown = recordBreakdown;
  return in;
}

void VideoResults::ShowVideoResults() {
  PrefStore& p = ctx_.store;
  // Row layout used throughout: 0 to 5 are the numbers, 6 the video's name, 7 to 9 the comments.
  // Growing the vector first makes the indexing below valid.
  if (endScreenComments.size() < 10) endScreenComments.resize(10);
  const ResultsOutcome o = computeResults(gatherInput(), ctx_.random);

  // The stages, stored so that a reopened video shows the same.
  if (o.requestsDrawn) {
    for (int i = 0; i < 6; ++i)
      p.setInt(keys::requestedPoints(i), o.requested[static_cast<std::size_t>(i)]);
    for (int k = 0; k < 3; ++k)
      p.setInt(keys::requestedSkills(k), o.requested[static_cast<std::size_t>(6 + k)]);
  }
  auto& variables = commentsTypes.commentsVariables;
  // Low and buff end up as opposites for each category; the loop stops at the shorter of the two
  // lists.
  for (std::size_t i = 0; i < kResultCategories && i < variables.size(); ++i) {
    variables[i].Low = o.low[i];
    variables[i].buff = !o.low[i];
  }
  if (o.commentsShown) {
    for (std::size_t s = 0; s < 3; ++s) {
      endScreenComments[7 + s].comment = o.comments[s];
      setText(refs.nicks[s], o.nicks[s]);
    }
    // Comments are stored only when newly made; restored ones are just shown. With placed at 2,
    // kinds go to slots 0 and 1, while text and nick are written for all three slots.
    if (o.commentsMade) {
      for (std::size_t m = 0; m < o.placed; ++m)
        p.setInt(keys::commentKind(static_cast<int>(m)), o.kinds[m]);
      for (int s = 0; s < 3; ++s) {
        p.setString(keys::comment(s), o.comments[static_cast<std::size_t>(s)]);
        p.setString(keys::nick(s), o.nicks[static_cast<std::size_t>(s)]);
      }
    }
  }
  // Comment colours by their kinds.
  for (std::size_t s = 0; s < 3; ++s) {
    const int kind = o.kinds[s];
    ViewObject* card = refs.comments[s] != nullptr ? refs.comments[s]->parent() : nullptr;
    // A kind of 0 or less, or one past the colour table, leaves the card's colour as it is.
    if (kind > 0 && card != nullptr && card->image &&
        kind < static_cast<int>(tables_.clrs.size())) {
      card->image->color = tables_.clrs[static_cast<std::size_t>(kind)];
    }
  }
  // The flags go up after the values they vouch for are written, so the next gatherInput takes
  // these stages from the store.
  p.setInt(keys::CommentResults, 1);
  p.setInt(keys::CommentsForVideo, 1);
  for (const auto& [skill, experience] : o.skillGains) gainSkill(skill, experience);

  // These members are what BookVideoResults later adds to the totals. The follower count stays a
  // 64-bit integer here and becomes a float only for its label row.
  views = o.views;
  commentsVideo = o.commentCount;
  likes = o.likes;
  dislikes = o.dislikes;
  followersPlus = o.followersPlus;
  revenue = o.revenue;
  const std::array<float, 6> numbers = {
      views, commentsVideo, likes, dislikes, static_cast<float>(followersPlus), revenue};
  for (std::size_t i = 0; i < numbers.size(); ++i) endScreenComments[i].value = numbers[i];
  endScreenComments[6].valueToString = production_.NameVideo;

  // Guarded by firstDisplay so that reopening the same results doesn't enter the video among the
  // best ones again.
  if (o.firstDisplay)
    UpdateTopVideos(views, commentsVideo, likes, dislikes, followersPlus, revenue);
  p.setInt(keys::ValuesOfVideo, 1);
  storeFollowersPlus(p, followersPlus);
  p.setFloat(keys::Views, views);
  p.setFloat(keys::Comments, commentsVideo);
  p.setFloat(keys::Likes, likes);
  p.setFloat(keys::Dislikes, dislikes);
  p.setFloat(keys::Revenue, revenue);
  if (o.firstDisplay) {
    breakdown = o.breakdown;
    if (o.breakdown) p.setString(keys::ResultsBreakdown, o.breakdown->serialize());
  } else {
    // A video whose results an older build stored has no breakdown: the panel says so.
    breakdown = ResultBreakdown::parse(p.getString(keys::ResultsBreakdown));
  }

  // The labels, each by what it shows.
  for (std::size_t i = 0; i < refs.numbers.size(); ++i)
    setText(refs.numbers[i], formatGeneral(endScreenComments[i].value));
  setText(refs.name, endScreenComments[6].valueToString);
  for (std::size_t s = 0; s < 3; ++s) setText(refs.comments[s], endScreenComments[7 + s].comment);
  setSprite(refs.gamePicture,
            production_.shownPicture(production_.selectedGame, production_.index));
  setShown(refs.panel, true);
  setShown(production_.recording.panel, false);

  ChannelExperience();
  // The compact-number components run last, once the labels above hold their full numbers.
  for (Denomination* d : EndScreenCounters) {
    if (d != nullptr) d->DenominationText();
  }
}

// Call after ShowVideoResults: the cards are decided from the label texts it sets. Like buttons
// hidden by ClickLike come back here.
void VideoResults::finishDisplay() {
  for (ViewObject* like : LikesBTN) setShown(like, true);
  ShowCommentCards();
  PresentBreakdown();
}

// Only the comments there are get a card; with none, a line says so.
void VideoResults::ShowCommentCards() {
  bool any = false;
  for (ViewObject* comment : refs.comments) {
    if (comment == nullptr || comment->parent() == nullptr) continue;
    // The label's own text decides, not endScreenComments. With texts in two labels and the third
    // empty, two cards show, the third is hidden and so is the no-comments line.
    const std::string* text = comment->readableText();
    const bool has = text != nullptr && !text->empty();
    setShown(comment->parent(), has);
    any = any || has;
  }
  setShown(refs.noComments, !any);
  fitToShown(refs.body);
}

// Only hides the button; the like count and the store stay untouched.
void VideoResults::ClickLike(ViewObject& likeButton) {
  likeButton.setActive(false);
}

// Adds the members set by ShowVideoResults, not the stored numbers, so the results must have been
// shown in this session before they are booked.
void VideoResults::BookVideoResults() {
  PrefStore& p = ctx_.store;
  p.setFloat(keys::Followers, p.getFloat(keys::Followers) + static_cast<float>(followersPlus));
  p.setFloat(keys::Money, p.getFloat(keys::Money) + revenue);
  p.setInt(keys::AllVideos, p.getInt(keys::AllVideos) + 1);
  // With the stage flags at 0, the next gatherInput leaves its stored stages empty. The old
  // numbers and texts stay under their keys but are not read until a flag is raised again.
  for (std::string_view key :
       {keys::ValuesOfVideo, keys::CommentResults, keys::CommentsForVideo, keys::VideoRecording})
    p.setInt(key, 0);
  p.setString(keys::ResultsBreakdown, "");  // the breakdown belongs to the video just booked
  p.setFloat(keys::VideosViews, p.getFloat(keys::VideosViews) + views);
  production_.clearForNextVideo();
  revenue = 0;
}

}  // namespace kv
