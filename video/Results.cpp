// The results of a finished video and their booking when the panel is closed.
// The results go through three stored stages (requested points, comments,
// numbers), so reopening them, also after a restart, shows the same video.
#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

#include "controller/Controller.h"
#include "core/Denomination.h"
#include "core/NicknamesData.h"
#include "platform/NumberFormat.h"
#include "platform/Saturate.h"
#include "services/GamesService.h"
#include "video/ResultBreakdown.h"
#include "video/VideoCommon.h"

namespace kv {

using namespace video;

namespace {

// The same index runs through requested, counters, low and the first nine commentsVariables, so an
// entry moved in one of them must move in all.
constexpr std::size_t kCategories = 9;  // 0-5 production qualities, 6-8 skill qualities
// These kinds are stored with the comments and later index clrs for the card colour, so changing a
// value also changes how an already stored video is coloured.
constexpr int kNegative = 2, kPositive = 3, kNeutral = 4;

// Returns a reference into the list, or to a shared empty string when the list is empty; in that
// case no random number is drawn. The upper bound of range() is exclusive here, which keeps the
// index below size().
template <class List>
const std::string& pick(Controller& c, const List& list) {
  static const std::string none;
  if (list.empty()) return none;
  return list[static_cast<std::size_t>(
      c.runtime().random().range(0, static_cast<int>(list.size())))];
}

// int(x) ÷ divisor, as a float: the adjustments move by whole steps only. In 64
// bits, because views pass the range of an int on a big channel.
float step(float x, int divisor) {
  // Both the cast and the division drop fractions: step(1000, 7) gives 142, and step(5, 7) gives
  // 0, so a number smaller than its divisor does not move.
  return static_cast<float>(truncToInt64(x) / divisor);
}

// A whole number of followers from a to b: the bounds come from views, so they
// may lie beyond an int; the draw itself stays within one.
std::int64_t drawCount(Controller& c, std::int64_t a, std::int64_t b) {
  constexpr std::int64_t kTop =
      std::numeric_limits<std::int32_t>::max() - 1;  // b + 1 must still be an int
  return drawInt(c, clampToInt(std::min(a, kTop)), clampToInt(std::min(b, kTop)));
}

}  // namespace

// Three stored flags decide what is drawn and what is read back: CommentResults for the requests,
// CommentsForVideo for texts and nicks, ValuesOfVideo for the numbers. BookVideoResults clears all
// three, and only then does the next call make a new video's results. The method also leaves
// views, followersPlus and revenue in members for that booking.
void Controller::ShowVideoResults() {
  PrefStore& p = prefs();
  // This is the count before the video's gain, because followersPlus is added only at booking.
  const float F = p.getFloat("Followers");
  // The terms are written down only while the numbers are made; a reopened video reads them back.
  const bool firstDisplay = p.getInt("ValuesOfVideo") == 0;
  ResultBreakdown made;
  BreakdownRecorder rec(firstDisplay && recordBreakdown ? &made : nullptr);

  // 1. What the video type asks for.
  std::array<int, kCategories> requested{};
  if (p.getInt("CommentResults") != 0) {
    for (int i = 0; i < 6; ++i)
      requested[static_cast<std::size_t>(i)] = p.getInt("Points" + std::to_string(i));
    for (int k = 0; k < 3; ++k)
      requested[static_cast<std::size_t>(6 + k)] = p.getInt("Skills" + std::to_string(k));
  } else {
    // With 60 points to distribute q is 10, and each of the six qualities then asks for 7 to 12.
    const int q = pointsToDistribute / 6;
    for (int i = 0; i < 6; ++i) {
      requested[static_cast<std::size_t>(i)] = q + drawInt(*this, -3, 2);
      p.setInt("Points" + std::to_string(i), requested[static_cast<std::size_t>(i)]);
    }
    // With no valid type the three skill requests stay 0, so any counter that is not negative
    // meets them.
    if (index >= 0 && index < static_cast<int>(requestedQualites.size())) {
      const RequestedQualites& t = requestedQualites[static_cast<std::size_t>(index)];
      // The skill points are shared among the skills this type asks for: 10 points over 2 skills
      // give k = 5 and requests of 3 to 6. SkillsToSettings holds skill numbers 0 to 2, which land
      // in slots 6 to 8; a skill not listed keeps request 0.
      const int k = skillPointsToDistribute / t.ValuestoMinDegree;
      for (int j = 0; j < t.ValuestoMinDegree && j < static_cast<int>(t.SkillsToSettings.size());
           ++j) {
        requested[static_cast<std::size_t>(6 + t.SkillsToSettings[static_cast<std::size_t>(j)])] =
            k + drawInt(*this, -2, 1);
      }
    }
    // All three are stored, zeros included, so that a reopened video reads back the same set it
    // was judged by.
    for (int k = 0; k < 3; ++k)
      p.setInt("Skills" + std::to_string(k), requested[static_cast<std::size_t>(6 + k)]);
  }

  // 2. Verdicts, recomputed on every display from the stored requests.
  const std::array<int, kCategories> counters = {cameraPoints,  montagePoints,    voicePoints,
                                                 qualityPoints, BackgroundPoints, MusicPoints,
                                                 HumorPoints,   CreativityPoints, LampPoints};
  std::array<bool, kCategories> low{};
  auto& variables = commentsTypes.commentsVariables;
  for (std::size_t i = 0; i < kCategories; ++i) {
    // Reaching the request exactly counts as met: 8 points against a request of 8 is not low.
    low[i] = counters[i] < requested[i];
    rec.verdict(static_cast<int>(i), requested[i], counters[i], !low[i]);
    // Low and buff are always opposite for these entries. The comment choice below reads them, and
    // entries past the ninth keep the flags they had.
    if (i < variables.size()) {
      variables[i].Low = low[i];
      variables[i].buff = !low[i];
    }
  }

  // 3. Comments, for channels past 50 followers.
  if (endScreenComments.size() < 10) endScreenComments.resize(10);
  if (F > 50) {
    if (p.getInt("CommentsForVideo") != 0) {
      for (int s = 0; s < 3; ++s) {
        // Slots 7 to 9 hold the comment texts; the matching nick labels sit three places further
        // on, at 10 to 12.
        endScreenComments[static_cast<std::size_t>(7 + s)].comment =
            p.getString("Comment" + std::to_string(s));
        setText(element(EndScreenComm, static_cast<std::size_t>(10 + s)),
                p.getString("Nick" + std::to_string(s)));
      }
    } else {
      // Counts the comments placed so far. Callers must check m <= 2 before place(), since a
      // fourth comment would go past slot 9.
      int m = 0;
      auto place = [&](const std::string& text, int kind) {
        endScreenComments[static_cast<std::size_t>(7 + m)].comment = text;
        // The key "comment0" holds the kind while "Comment0" holds the text; the two differ only
        // in the case of the first letter.
        p.setInt("comment" + std::to_string(m), kind);
        ++m;
      };
      for (const CommentsVariables& v : variables) {
        // Both draws are made for each entry, even once three comments are placed. They run from 0
        // to 100 inclusive: u decides whether the entry speaks at all (60 values of 101), t
        // whether it speaks to the point or with a general comment.
        const int t = drawInt(*this, 0, 100);
        const int u = drawInt(*this, 0, 100);
        if (v.Low && u > 40 && m <= 2) {
          // A missed quality gets its own negative comment for 41 of 101 values of t; a met one
          // below gets its positive comment for 61 of 101, so praise is more often specific than
          // blame.
          if (t > 59) {
            place(pick(*this, v.commentsNegative), kNegative);
          } else {
            place(pick(*this, commentsTypes.basicallyComments), kNeutral);
          }
        }
        if (v.buff && u > 40 && m <= 2) {
          if (t > 39) {
            place(pick(*this, v.commentsPositive), kPositive);
          } else {
            place(pick(*this, commentsTypes.basicallyComments), kNeutral);
          }
        }
        // Only an entry past the nine judged ones can have neither flag, and it takes a free slot
        // without asking u.
        if (!v.Low && !v.buff && m <= 2)
          place(pick(*this, commentsTypes.basicallyComments), kNeutral);
      }
      static const std::vector<std::string> noNicks;
      const std::vector<std::string>& nicks = nicknames != nullptr ? nicknames->nicks : noNicks;
      for (int s = 0; s < 3; ++s) {
        p.setString("Comment" + std::to_string(s),
                    endScreenComments[static_cast<std::size_t>(7 + s)].comment);
        // Each slot draws on its own, so two comments may carry the same nick.
        const std::string& nick = pick(*this, nicks);
        setText(element(EndScreenComm, static_cast<std::size_t>(10 + s)), nick);
        p.setString("Nick" + std::to_string(s), nick);
      }
    }
  }

  // 4. Comment colours by their stored kinds.
  for (int s = 0; s < 3; ++s) {
    const int kind = p.getInt("comment" + std::to_string(s));
    ViewObject* label = element(EndScreenComm, static_cast<std::size_t>(7 + s));
    ViewObject* card = label != nullptr ? label->parent() : nullptr;
    // Kind 0 means none was stored, and the card then keeps its colour. The upper check keeps a
    // stored kind within clrs.
    if (kind != 0 && card != nullptr && card->image && kind > 0 &&
        kind < static_cast<int>(clrs.size())) {
      card->image->color = clrs[static_cast<std::size_t>(kind)];
    }
  }

  // 5.
  p.setInt("CommentResults", 1);
  // Set only after the requests, texts and nicks are stored, so a set flag means there is
  // something to read back.
  p.setInt("CommentsForVideo", 1);

  // 6. Base numbers by the follower bracket.
  const float S = static_cast<float>(sponsoredToVideo);
  // Without sponsoring this returns 0 and draws nothing. With 12000 followers, S = 100 and a draw
  // of 1200 it adds 1000 views.
  auto sponsoredViews = [&]() {
    return S < 1 ? 0.0F : F / rt_.random().range(900.0F, 1600.0F) * S;
  };
  float V = 0, C = 0, L = 0, D = 0;
  std::int64_t Nplus = 0;
  // This block also runs for a reopened video; its results are then replaced by the stored numbers
  // in step 7.
  if (F < 50) {
    // Up to 10 followers the views do not depend on the followers, so even a channel with none
    // gets 5 to 19.
    V = F > 10 ? F * rt_.random().range(1.0F, 3.0F) : static_cast<float>(drawInt(*this, 5, 19));
    rec.start(Measure::Views, TermKind::Base, V);
    Nplus = drawInt(*this, 0, 14);
    C = 0;
    L = V / static_cast<float>(drawInt(*this, 5, 14));
    D = V / static_cast<float>(drawInt(*this, 15, 19));
  } else {
    // The promotion's views are added to the followers' own; both draws keep their order.
    const bool middle = F < 10000;
    const float E = sponsoredViews();
    const float fromFollowers =
        F * (middle ? rt_.random().range(0.7F, 2.5F) : rt_.random().range(0.3F, 1.5F));
    V = E + fromFollowers;
    rec.start(Measure::Views, TermKind::Base, fromFollowers);
    if (S >= 1) rec.moved(Measure::Views, TermKind::Promotion, fromFollowers, V);
    if (middle) {
      // 2100 views bring 70 to 299 new followers. The smallest V here is about 35, which still
      // leaves the lower bound below the upper one.
      Nplus = drawCount(*this, truncToInt64(V) / 30, truncToInt64(V) / 7 - 1);
      // Comments follow the followers, not the views, so a promotion raises likes and dislikes but
      // not the comment count.
      C = F / static_cast<float>(drawInt(*this, 10, 19));
      L = V / static_cast<float>(drawInt(*this, 5, 14));
      D = V / static_cast<float>(drawInt(*this, 14, 24));
    } else {
      // A big channel gains relatively fewer: 7000 views bring 100 to 199 followers.
      Nplus = drawCount(*this, truncToInt64(V) / 70, truncToInt64(V) / 35 - 1);
      C = F / static_cast<float>(drawInt(*this, 12, 19));
      L = V / static_cast<float>(drawInt(*this, 5, 14));
      D = V / static_cast<float>(drawInt(*this, 20, 24));
    }
  }
  rec.start(Measure::Comments, TermKind::Base, C);
  rec.start(Measure::Likes, TermKind::Base, L);
  rec.start(Measure::Dislikes, TermKind::Base, D);
  rec.start(Measure::Followers, TermKind::Base, static_cast<double>(Nplus));
  // Notes how one push moved all five numbers.
  auto pushed = [&](TermKind kind, int category, auto&& push) {
    // The old values must be copied before push() runs, because it changes the captured numbers in
    // place.
    const std::int64_t n0 = Nplus;
    const float v0 = V, c0 = C, l0 = L, d0 = D;
    push();
    rec.moved(Measure::Followers, kind, static_cast<double>(n0), static_cast<double>(Nplus),
              category);
    rec.moved(Measure::Views, kind, v0, V, category);
    rec.moved(Measure::Comments, kind, c0, C, category);
    rec.moved(Measure::Likes, kind, l0, L, category);
    rec.moved(Measure::Dislikes, kind, d0, D, category);
  };

  float R = 0;
  if (!firstDisplay) {
    // 7. The numbers of this video are already final.
    Nplus = p.getInt("FollowersPlus");
    V = p.getFloat("Views");
    C = p.getFloat("Comments");
    L = p.getFloat("Likes");
    D = p.getFloat("Dislikes");
    R = p.getFloat("Revenue");
  } else {
    // 8. Each quality pushes the numbers by its verdict.
    for (std::size_t i = 0; i < kCategories; ++i) {
      // The pushes compound, each working on what the one before left: 1000 views missed with
      // divisor 10 become 900, and a met quality with divisor 10 then makes 990.
      pushed(TermKind::Quality, static_cast<int>(i), [&] {
        if (low[i]) {
          Nplus -= Nplus / drawInt(*this, 7, 13);
          V -= step(V, drawInt(*this, 6, 13));
          C -= step(C, drawInt(*this, 7, 16));
          L -= step(L, drawInt(*this, 10, 24));
          // Dislikes move against the other four: up for a missed quality, down for a met one.
          D += step(D, drawInt(*this, 10, 24));
        } else {
          Nplus += Nplus / drawInt(*this, 9, 16);
          V += step(V, drawInt(*this, 9, 18));
          C += step(C, drawInt(*this, 7, 24));
          L += step(L, drawInt(*this, 13, 29));
          D -= step(D, drawInt(*this, 10, 19));
        }
      });
      // Inside the first-display branch, so reopening the panel does not grant the skill again.
      if (!low[i] && i >= 6) NewLVLSkill(static_cast<int>(i) - 6);
    }
    // 9. A game featured by the newspaper draws more viewers.
    if (selectedGame >= 0 && selectedGame < static_cast<int>(gamesShops.size()) &&
        gamesShops[static_cast<std::size_t>(selectedGame)].boosted) {
      // Category -1 marks a push that belongs to no quality. Its divisors are smaller, so it
      // weighs more: views gain about a seventh to a third, against an eighteenth to a ninth for a
      // met quality.
      pushed(TermKind::FeaturedGame, -1, [&] {
        Nplus += Nplus / drawInt(*this, 4, 7);
        V += step(V, drawInt(*this, 3, 7));
        C += step(C, drawInt(*this, 5, 12));
        L += step(L, drawInt(*this, 6, 14));
        D -= step(D, drawInt(*this, 5, 9));
      });
    }
    // 10. Revenue: the partner program pays per whole block of views, the advertiser a fee.
    const int partner = p.getInt("PartnersInt");
    if (partner != 100 && partner >= 0 && partner < static_cast<int>(partners.size())) {
      const PartnersInfo& program = partners[static_cast<std::size_t>(partner)];
      // The number of blocks is rounded to the nearest, not down: 2600 views at 1000 per block pay
      // for 3.
      R = static_cast<float>(roundHalfEven(V / static_cast<float>(program.viewsPerRevenue))) *
          program.revenuePerView;
      rec.moved(Measure::Revenue, TermKind::Partner, 0, R);
    }
    if (selectedAD != 100 && selectedAD >= 0 && selectedAD < static_cast<int>(adTypes.size())) {
      const ADType& a = adTypes[static_cast<std::size_t>(selectedAD)];
      const float fee = rt_.random().range(a.RevenueMin, a.RevenueMax);
      float x = fee;
      // The bonus is a whole number too: a fee of 100.5 with divisor 4 gains 25 and becomes 125.5.
      if (a.adBoosted) x += step(x, drawInt(*this, 2, 5));
      // The fee alone would have brought R to `withFee`; the featured bonus did the rest.
      const float before = R;
      const float withFee = before + fee;
      R += x;
      rec.moved(Measure::Revenue, TermKind::Advertiser, before, withFee);
      if (a.adBoosted) rec.moved(Measure::Revenue, TermKind::FeaturedAdvertiser, withFee, R);
    }
  }

  // 11.
  auto roundOff = [&](Measure m, float& x) {
    const float before = x;
    x = static_cast<float>(roundHalfEven(x));
    rec.rounded(m, before, x);
  };
  roundOff(Measure::Views, V);
  roundOff(Measure::Comments, C);
  roundOff(Measure::Likes, L);
  roundOff(Measure::Dislikes, D);
  roundOff(Measure::Revenue, R);
  rec.rounded(Measure::Followers, static_cast<double>(Nplus),
              static_cast<double>(clampToInt(Nplus)));
  // BookVideoResults adds views, followersPlus and revenue to the channel, so these members must
  // hold the final rounded values before the panel can be closed.
  views = V;
  commentsVideo = C;
  likes = L;
  dislikes = D;
  followersPlus = clampToInt(Nplus);
  revenue = R;

  // 12.
  const std::array<float, 6> numbers = {V, C, L, D, static_cast<float>(followersPlus), R};
  // The order of numbers is the order of the labels 0 to 5 on the panel; slot 6 takes the video's
  // name.
  for (std::size_t i = 0; i < numbers.size(); ++i) endScreenComments[i].value = numbers[i];
  endScreenComments[6].valueToString = NameVideo;

  // 13, 14.
  if (firstDisplay) UpdateTopVideos(V, C, L, D, followersPlus, R);
  p.setInt("ValuesOfVideo", 1);
  // On a reopened video this writes back the values just read, which are already rounded and so do
  // not change.
  p.setInt("FollowersPlus", followersPlus);
  p.setFloat("Views", V);
  p.setFloat("Comments", C);
  p.setFloat("Likes", L);
  p.setFloat("Dislikes", D);
  p.setFloat("Revenue", R);
  if (firstDisplay) {
    breakdown = recordBreakdown ? std::optional<ResultBreakdown>(made) : std::nullopt;
    if (recordBreakdown) p.setString("ResultsBreakdown", made.serialize());
  } else {
    // A video whose results an older build stored has no breakdown: the panel says so.
    breakdown = ResultBreakdown::parse(p.getString("ResultsBreakdown"));
  }

  // 15. Display.
  for (std::size_t i = 0; i < 10; ++i) {
    // The label's own name decides which field of its slot is shown: number, name or comment. A
    // label with another name is left alone.
    ViewObject* label = element(EndScreenComm, i);
    if (label == nullptr) continue;
    if (label->name == "Text") {
      setText(label, formatGeneral(endScreenComments[i].value));
    } else if (label->name == "Video Name") {
      setText(label, endScreenComments[i].valueToString);
    } else if (label->name == "Comment") {
      setText(label, endScreenComments[i].comment);
    }
  }
  setSprite(element(EndScreenComm, 13), gamePicture(*this, selectedGame));
  setShown(CommentsPanel, true);
  setShown(RecordingPanelOBJ, false);

  // 16-19.
  ChannelExperience();
  for (Denomination* d : EndScreenCounters) {
    if (d != nullptr) d->DenominationText();
  }
  if (p.getInt("educationStep") == 33) ShowStep(33);
  // ClickLike hides a button once pressed, so each opening of the panel has to bring them back.
  for (ViewObject* like : LikesBTN) setShown(like, true);
  // Has to follow the display step, because it judges each card by the text its label now carries.
  ShowCommentCards();
  PresentBreakdown();
}

// Only the comments there are get a card; with none, a line says so.
void Controller::ShowCommentCards() {
  bool any = false;
  for (std::size_t s = 0; s < 3; ++s) {
    ViewObject* comment = element(EndScreenComm, 7 + s);
    if (comment == nullptr || comment->parent() == nullptr) continue;
    const std::string* text = comment->readableText();
    // A label without readable text counts as having no comment, and its whole card is hidden.
    const bool has = text != nullptr && !text->empty();
    setShown(comment->parent(), has);
    any = any || has;
  }
  if (CommentsPanel != nullptr) setShown(CommentsPanel->childNamed("NoComments"), !any);
}

// Needs the members left by ShowVideoResults. It first adds them to the stored totals, then clears
// the video's state, and last checks the achievements against the new follower total.
void Controller::BookVideoResults() {
  PrefStore& p = prefs();
  p.setFloat("Followers", p.getFloat("Followers") + static_cast<float>(followersPlus));
  p.setFloat("Money", p.getFloat("Money") + revenue);
  p.setInt("AllVideos", p.getInt("AllVideos") + 1);
  for (const char* key : {"ValuesOfVideo", "CommentResults", "CommentsForVideo", "VideoRecording"})
    p.setInt(key, 0);
  p.setString("ResultsBreakdown", "");  // the breakdown belongs to the video just booked
  p.setFloat("VideosViews", p.getFloat("VideosViews") + views);
  cameraPoints = montagePoints = voicePoints = qualityPoints = BackgroundPoints = MusicPoints = 0;
  HumorPoints = CreativityPoints = LampPoints = 0;
  sponsoredToVideo = 0;
  // Must come after the money has been booked above, or the video would earn nothing.
  revenue = 0;
  // Refills both point pools, matching the nine counters just set to zero, for the next video.
  pointsSkill = skillPointsToDistribute;
  pointsQuality = pointsToDistribute;
  // Follower achievements, each granted once.
  static constexpr std::pair<float, int> kMilestones[] = {{100000.0F, 6},    {500000.0F, 7},
                                                          {1000000.0F, 8},   {10000000.0F, 10},
                                                          {50000000.0F, 11}, {100000000.0F, 12}};
  // One booking can pass several thresholds: going from 400000 to 1200000 followers grants 7 and 8
  // together. The stored "ach" key keeps a later booking from granting them again.
  for (const auto& [threshold, n] : kMilestones) {
    const std::string key = "ach" + std::to_string(n);
    if (p.getFloat("Followers") >= threshold && p.getInt(key) != 1) {
      if (n < static_cast<int>(Achievements.size()))
        GetTheAch(Achievements[static_cast<std::size_t>(n)]);
      p.setInt(key, 1);
      Notification(12);
    }
  }
  AnnounceUnlockedOffers();
}

// Only hides the button; the video's like count stays as it is.
void Controller::ClickLike(ViewObject& likeButton) {
  likeButton.setActive(false);
}

}  // namespace kv
