// SPDX-License-Identifier: MIT
#include "app/game/Simulator.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <limits>
#include <map>
#include <optional>
#include <sstream>
#include <vector>

#include "app/game/Game.h"
#include "app/game/Headless.h"
#include "core/StoreKeys.h"
#include "platform/HoldRepeat.h"
#include "platform/NumberFormat.h"
#include "platform/Random.h"
#include "platform/Saturate.h"
#include "platform/ScriptDriver.h"
#include "services/HouseAds.h"
#include "video/ResultBreakdown.h"

namespace kv {

namespace {

constexpr std::array<double, 5> kMilestones = {10, 100, 1000, 10000, 100000};
constexpr double kSampleEvery = 30;        // seconds of game time between CSV rows
constexpr double kStallLimit = 30 * 60.0;  // no purchase and no new follower this long: a dead end
constexpr int kKinds = 10;

// The player pace: what a person's actions cost in game time. docs/balance.md
// gives the source of each figure.
constexpr double kReactSeconds = 0.8;        // find the control, move the pointer, click
constexpr double kTapAgainSeconds = 0.15;    // the same control again: the pointer is there
constexpr double kTypeSecondsPerChar = 0.3;  // about 40 words a minute
constexpr double kReadResultsSeconds = 6;    // read a video's results
constexpr double kReadPopupSeconds = 2;      // read a message or a short panel

struct Sample {
  double time = 0;
  double money = 0;
  double followers = 0;
  int level = 0;
  int videos = 0;
  int purchases = 0;
  int streams = 0;
  double jobMoney = 0;
};

std::string minutes(double seconds) {
  std::ostringstream o;
  o.setf(std::ios::fixed);
  o.precision(1);
  o << seconds / 60 << " min";
  return o.str();
}

// Everything the run measures.
// What drove a run's growth: the breakdown terms of every video, summed by kind;
// the qualities split into those met and those missed.
struct GrowthTerms {
  static constexpr int kKindsOfTerm = static_cast<int>(TermKind::Rounding) + 1;
  std::array<double, kKindsOfTerm> followers{}, views{}, revenue{};
  double qualityMetFollowers = 0, qualityMissedFollowers = 0;
  double qualityMetViews = 0, qualityMissedViews = 0;
  int videos = 0;
  std::string last;  // the stored breakdown counted last, so a video counts once

  void count(const std::string& stored) {
    if (stored.empty() || stored == last) return;
    const auto b = ResultBreakdown::parse(stored);
    if (!b) return;
    last = stored;
    ++videos;
    auto add = [&](Measure m, std::array<double, kKindsOfTerm>& into, double* met, double* missed) {
      for (const auto& t : b->of(m)) {
        into[static_cast<std::size_t>(t.kind)] += t.amount;
        if (t.kind == TermKind::Quality && met != nullptr) {
          (b->qualities[static_cast<std::size_t>(t.category)].met ? *met : *missed) += t.amount;
        }
      }
    };
    add(Measure::Followers, followers, &qualityMetFollowers, &qualityMissedFollowers);
    add(Measure::Views, views, &qualityMetViews, &qualityMissedViews);
    add(Measure::Revenue, revenue, nullptr, nullptr);
  }
};

struct Record {
  std::vector<Sample> samples;
  GrowthTerms growth;
  std::array<std::optional<double>, kMilestones.size()> milestoneAt;
  std::array<std::optional<double>, kKinds> kindFirstBought;
  std::vector<double> purchaseTimes;
  std::vector<std::string> problems;  // dead ends and refused actions
  bool brokenNumber = false;
  int purchases = 0;
  int streams = 0;
  double jobMoney = 0;
  double rewardedMoney = 0;
  double rewardedFollowers = 0;
  double streamMoney = 0, streamFollowers = 0;
  int adsWatched = 0;
  // The most ads the network showed in any game hour, and the most of one
  // placement within its own interval (1 when its frequency cap held).
  int mostAdsInAnHour = 0;
  int adsPerHourCap = 0;
  std::string adCapBroken;
  double lastProgress = 0;  // game time of the last purchase or follower gain
  double lastFollowers = 0;
};

// The game, driven through the same commands a play script uses.
class Session {
 public:
  Session(Game& game, Record& record, bool paced)
      : game_(game), host_(game, false), driver_(host_, out_), record_(record), paced_(paced) {}

  bool paced() const { return paced_; }
  // A pause a person takes (reading, looking); nothing at the instant pace.
  void pause(double seconds) {
    if (paced_) wait(seconds);
  }
  Game& game() { return game_; }

  double now() { return game_.runtime().time(); }
  PrefStore& store() { return game_.runtime().store(); }
  const GameContent& content() const { return game_.content(); }

  // A command the player expects to work; a refusal is noted as a problem.
  bool act(const std::string& line) {
    if (tryAct(line)) return true;
    note("refused: " + lastError_);
    return false;
  }
  // A command that may fairly be refused (a press on something out of reach).
  bool tryAct(const std::string& line) {
    if (paced_) spendPersonsTime(line);
    out_.str("");
    const bool ok = driver_.runLine(line);
    if (!ok) {
      lastError_ = out_.str();
      while (!lastError_.empty() && lastError_.back() == '\n') lastError_.pop_back();
    }
    return ok;
  }
  // What a query prints after " = ".
  std::string query(const std::string& line) {
    out_.str("");
    driver_.runLine(line);
    std::string s = out_.str();
    const auto eq = s.find(" = ");
    s = eq == std::string::npos ? std::string() : s.substr(eq + 3);
    while (!s.empty() && s.back() == '\n') s.pop_back();
    return s;
  }
  double number(const std::string& key) {
    const auto v = parseFloat(query("get " + key));
    return v ? *v : 0;
  }
  bool shown(const std::string& sel) { return query("shown " + sel) == "yes"; }

  // Game time passes in steps, with a sample whenever one is due.
  void wait(double seconds) {
    while (seconds > 1e-9) {
      const double step = std::min(seconds, 5.0);
      std::ostringstream cmd;
      cmd.precision(17);
      cmd << "wait " << step;
      tryAct(cmd.str());
      seconds -= step;
      sampleIfDue();
      record_.growth.count(store().getString(keys::ResultsBreakdown));
    }
  }

  void sampleIfDue() {
    while (now() >= nextSample_) {
      takeSample();
      nextSample_ += kSampleEvery;
    }
  }

  void takeSample() {
    PrefStore& p = store();
    Sample s;
    s.time = now();
    s.money = p.getFloat(keys::Money);
    s.followers = p.getFloat(keys::Followers);
    s.level = p.getInt(keys::LVL);
    s.videos = p.getInt(keys::AllVideos);
    s.purchases = record_.purchases;
    s.streams = record_.streams;
    s.jobMoney = record_.jobMoney;
    if (!std::isfinite(s.money) || !std::isfinite(s.followers) || s.money < -1 || s.followers < 0) {
      record_.brokenNumber = true;
      note("a number broke at " + minutes(s.time) + ": money " +
           formatGeneral(static_cast<float>(s.money)) + ", followers " +
           formatGeneral(static_cast<float>(s.followers)));
    }
    for (std::size_t m = 0; m < kMilestones.size(); ++m) {
      if (!record_.milestoneAt[m] && s.followers >= kMilestones[m]) record_.milestoneAt[m] = s.time;
    }
    if (s.followers > record_.lastFollowers) {
      record_.lastFollowers = s.followers;
      record_.lastProgress = s.time;
    }
    record_.samples.push_back(s);
  }

  void bought() {
    ++record_.purchases;
    record_.purchaseTimes.push_back(now());
    record_.lastProgress = now();
  }

  void note(const std::string& problem) {
    if (record_.problems.size() < 20) record_.problems.push_back(problem);
    if (record_.problems.size() == 1 && std::getenv("KELVANE_SIMULATE_DEBUG") != nullptr) {
      out_.str("");
      driver_.runLine("screen");
      std::cerr << "simulate: " << problem << " at " << minutes(now()) << "; the screen:\n"
                << out_.str();
    }
  }

  Record& record() { return record_; }

 private:
  // Every press, pick, hold and typed text first costs a reaction; typing costs
  // its characters too. Releasing a held control and waiting cost nothing more.
  void spendPersonsTime(const std::string& line) {
    const auto space = line.find(' ');
    const std::string verb = line.substr(0, space);
    if (verb != "press" && verb != "choose" && verb != "hold" && verb != "type") return;
    const std::string target = line.substr(0, line.find(' ', space + 1));
    double seconds = target == lastTarget_ ? kTapAgainSeconds : kReactSeconds;
    lastTarget_ = target;
    if (verb == "type" && space != std::string::npos) {
      const auto text = line.find(' ', space + 1);
      if (text != std::string::npos)
        seconds += kTypeSecondsPerChar * static_cast<double>(line.size() - text - 1);
    }
    wait(seconds);
  }

  Game& game_;
  HeadlessHost host_;
  std::ostringstream out_;
  ScriptDriver driver_;
  Record& record_;
  std::string lastError_;
  double nextSample_ = 0;
  bool paced_ = false;
  std::string lastTarget_;  // the verb and control of the last paced action
};

// A player who learned the game: an even spread of the points, the skill points
// on the one skill the type asks for, the best open advertiser and partner
// program, the cheapest next component whenever it is affordable, a game for the
// newspaper's featured Let's Plays, promotion with part of the money once the
// channel is big enough, and the side job while a video records; it watches no ads.
// The `ads` player plays the same and also watches every ad it is offered; the
// `lazy` one makes a video at a time with its points spread at random, and
// neither works nor streams nor watches ads.
enum class Style { Player, Ads, Lazy };

class Player {
 public:
  Player(Session& s, Style style, std::uint64_t seed)
      : s_(s), style_(style), spreadRandom_(seed ^ 0x5eedULL) {}

  void opening() {
    s_.act("press onYesClickBtn");
    s_.act("press onCloseClickBtn");
    s_.wait(0.1);
    s_.act("press LanguageContent/0");
    s_.act("press ApplyLanguageBtn");
    s_.wait(1.1);
    s_.act("press GoToCreateChannelBtn");
    s_.wait(1);
    s_.act("press ChannelIcons/3");
    s_.act("type NameChannel Balance Lab");
    s_.act("press CreateChannelBtn");
    s_.wait(1);
    s_.act("press GoToCreateCharacterBtn");
    s_.wait(1);
    s_.act("press CharacterLooks/2");
    s_.act("type NameCharacter Sim");
    s_.act("press CreateCharacterBtn");
    s_.wait(1);
    s_.act("press ResumeGameBtn");
    s_.wait(1);
    // The tutorial is a new player's; this one knows the game.
    while (s_.shown("TutorialPanel") && s_.tryAct("press TutorialPanel")) s_.wait(0.6);
    // The later dialogues open on purchases and screens and would cover what it plays.
    s_.act("set int educationStep 43");
  }

  // One round: shop, programs, one video.
  void round() {
    shop();
    choosePartner();
    makeVideo();
  }

 private:
  double money() { return s_.number("Money"); }
  double followers() { return s_.number("Followers"); }

  void open(const std::string& button) {
    s_.act("press " + button);
    s_.wait(1);
  }

  // --- purchases ---
  struct Offer {
    double cost;
    int kind;  // component kind, or -1 for a game
    int game;
  };

  std::optional<Offer> cheapestComponent(const std::array<bool, kKinds>& skip) {
    std::optional<Offer> best;
    for (int k = 0; k < kKinds; ++k) {
      if (skip[static_cast<std::size_t>(k)]) continue;
      const auto& products = s_.content().ShopStruct[static_cast<std::size_t>(k)].dateProduct;
      const auto level = static_cast<std::size_t>(s_.number("Shop0" + std::to_string(k)));
      if (level >= products.size()) continue;
      const double cost = products[level].cost;
      if (!best || cost < best->cost) best = Offer{cost, k, -1};
    }
    return best;
  }

  void shop() {
    std::array<bool, kKinds> skip{};
    bool inShop = false;
    for (int guard = 0; guard < 40; ++guard) {
      auto offer = cheapestComponent(skip);
      if (!offer || offer->cost > money()) break;
      if (!inShop) {
        open("PanelSelectShopBtn");
        open("ShopBtn");
        inShop = true;
      }
      const std::string key = "Shop0" + std::to_string(offer->kind);
      const double before = s_.number(key);
      s_.act("press PanelShop/Components/Content/" + std::to_string(offer->kind));
      if (s_.number(key) > before) {
        s_.bought();
        auto& first = s_.record().kindFirstBought[static_cast<std::size_t>(offer->kind)];
        if (!first) first = s_.now();
      } else {
        skip[static_cast<std::size_t>(offer->kind)] = true;  // its pair must catch up first
      }
    }
    if (inShop) {
      open("ExitShopBtn");
      open("ExitPanelSelectShopBtn");
    }
    buyGames();
  }

  bool owned(int game) { return s_.number("Shop1" + std::to_string(game)) >= 1; }

  // A game when the newspaper features it or when a cheap one would open Let's Plays.
  void buyGames() {
    const auto& games = s_.content().gamesShops;
    std::optional<int> want;
    for (int slot = 0; slot < 4; ++slot) {
      const int g = truncToInt(s_.number(std::to_string(slot) + "iconGame"));
      if (g < 0 || g >= static_cast<int>(games.size()) ||
          !games[static_cast<std::size_t>(g)].forSale || owned(g)) {
        continue;
      }
      if (games[static_cast<std::size_t>(g)].cost <= 0.5 * money()) {
        if (!want ||
            games[static_cast<std::size_t>(g)].cost < games[static_cast<std::size_t>(*want)].cost)
          want = g;
      }
    }
    if (!want) {
      for (std::size_t g = 0; g < games.size(); ++g) {
        if (!games[g].forSale || owned(static_cast<int>(g))) continue;
        if (games[g].cost <= 0.25 * money() &&
            (!want || games[g].cost < games[static_cast<std::size_t>(*want)].cost)) {
          want = static_cast<int>(g);
        }
      }
    }
    if (!want) return;
    open("GamesShopBtn");
    s_.act("press PanelShopGames/Games/Content/" + std::to_string(*want));
    s_.act("press AcceptBuyGame");
    s_.wait(0.6);
    if (owned(*want)) s_.bought();
    open("ExitGamesShopBtn");
  }

  // --- programs ---
  void choosePartner() {
    const auto& partners = s_.content().partners;
    int best = -1;
    for (std::size_t i = 0; i < partners.size(); ++i) {
      if (followers() >= partners[i].FollowersNeed) best = static_cast<int>(i);
    }
    if (best < 0 || truncToInt(s_.number("PartnersInt")) == best) return;
    open("PartnersBtn");
    s_.act("press PartnersPanel/Partners/Content/" + std::to_string(best));
    open("ExitPartnersBtn");
  }

  int bestAdvertiser() {
    const auto& ads = s_.content().adTypes;
    int best = -1;
    for (std::size_t i = 0; i < ads.size(); ++i) {
      if (followers() >= ads[i].FollowersMin) best = static_cast<int>(i);
    }
    return best;
  }

  // --- the video ---
  std::optional<int> featuredOwnedGame() {
    for (int slot = 0; slot < 4; ++slot) {
      const int g = truncToInt(s_.number(std::to_string(slot) + "iconGame"));
      if (g >= 0 && owned(g)) return g;
    }
    return std::nullopt;
  }

  std::optional<int> librarySlotOf(int game) {
    const int n = truncToInt(s_.number("AllBuyedGames"));
    for (int slot = 0; slot < n; ++slot) {
      if (truncToInt(s_.number("PositionInLibrary" + std::to_string(slot))) == game) return slot;
    }
    return std::nullopt;
  }

  void spread(const std::vector<std::string>& rows, int points) {
    if (rows.empty()) return;
    const auto n = static_cast<int>(rows.size());
    std::vector<int> gives(rows.size());
    if (style_ == Style::Lazy) {
      for (int k = 0; k < points; ++k) ++gives[static_cast<std::size_t>(spreadRandom_.range(0, n))];
    } else {
      for (int i = 0; i < n; ++i)
        gives[static_cast<std::size_t>(i)] = points / n + (i < points % n ? 1 : 0);
    }
    for (std::size_t i = 0; i < rows.size(); ++i) give(rows[i], gives[i]);
  }

  // `count` points on one row: taps at the instant pace; at the player pace a few
  // taps, or the stepper held just long enough for its repeats to make the count
  // (holding and letting go click nothing themselves).
  void give(const std::string& row, int count) {
    const std::string plus = "VideoPanel/Setup/Content/Qualities/" + row + "/Plus";
    if (!s_.paced() || count < 3) {
      for (int k = 0; k < count; ++k) s_.act("press " + plus);
      return;
    }
    if (!s_.act("hold " + plus)) return;
    s_.wait(HoldRepeat::kFirstDelay + (count - 1) * HoldRepeat::kInterval +
            HoldRepeat::kInterval / 2);
    s_.act("release " + plus);
  }

  void makeVideo() {
    open("SelectTypeVideoBtn");
    open("VideoBtn");
    if (!s_.shown("VideoPanel")) {
      // A video is still in production from before: see it through.
      finishVideo();
      return;
    }
    // A Let's Play of a featured game, else a type that asks for one skill, in turn.
    const auto game = style_ == Style::Lazy ? std::nullopt : featuredOwnedGame();
    static constexpr std::array<std::pair<int, const char*>, 3> kSingleSkill = {
        {{8, "Humor"}, {2, "Creativity"}, {3, "Lamp"}}};
    const auto& single = kSingleSkill[static_cast<std::size_t>(videos_ % kSingleSkill.size())];
    const int type = game ? 9 : single.first;
    s_.act("choose VideoPanel/Setup/Content/Dropdown " + std::to_string(type));
    if (game) {
      if (auto slot = librarySlotOf(*game)) {
        open("VideoPanel/Setup/Content/LibraryGamesBtn");
        s_.act("press LibraryPanel/Slots/Content/" + std::to_string(*slot));
        s_.act("press AcceptSelectGame");
        s_.wait(0.6);
        open("ExitLibraryBtn");
      }
    }
    const int ad = bestAdvertiser();
    if (ad >= 0 && ad != chosenAd_) {
      open("VideoPanel/Setup/Content/AdPickBtn");
      if (s_.act("press ADPanel/Advertisers/Content/" + std::to_string(ad))) chosenAd_ = ad;
      open("ADPickExitBtn");
    }
    const int points = truncToInt(s_.number("Points"));
    const int skillPoints = truncToInt(s_.number("SkillPoints"));
    spread({"Camera", "Montage", "Voice", "Quality", "Background", "Music"}, points);
    if (type == 9) {
      spread({"Humor", "Creativity", "Lamp"}, skillPoints);
    } else {
      spread({single.second}, skillPoints);
    }
    if (followers() >= 2000) {
      const auto promotion = truncToInt64(0.15 * money());
      if (promotion > 0) s_.act("type SponsoredInput " + std::to_string(promotion));
    }
    s_.act("type VideoName Video " + std::to_string(videos_ + 1));
    const double videosBefore = s_.number("AllVideos");
    if (!s_.act("press CreateVideo") || s_.number("VideoRecording") == 0) {
      s_.note("the video could not be created at " + minutes(s_.now()));
      open("ExitCreateVideoBtn");
      return;
    }
    s_.wait(1);
    finishVideo();
    if (s_.number("AllVideos") > videosBefore) ++videos_;
  }

  // Recording and rendering move on only while their countdown is on screen:
  // the player works the side job meanwhile and looks back when it should be done.
  void finishVideo() {
    for (int guard = 0; guard < 20 && !s_.shown("ResultsVideoBtn"); ++guard) {
      if (style_ == Style::Ads && s_.number("TimeRecording") > 6 && s_.shown("SkipTimeBtn") &&
          s_.tryAct("press SkipTimeBtn")) {
        watchAd(false);
        continue;
      }
      const double left = s_.number("TimeRecording");
      // A lazy player, or one with little time left, waits at the countdown.
      if (style_ != Style::Lazy && left > 3) {
        open("ExitRecordingPanelBtn");
        pastime(left);
        open("SelectTypeVideoBtn");
        open("VideoBtn");
      } else {
        s_.wait(std::max(left, 0.0) + 0.1);
      }
    }
    if (!s_.act("press ResultsVideoBtn")) return;
    s_.wait(1);
    s_.pause(kReadResultsSeconds);
    s_.record().growth.count(s_.store().getString(keys::ResultsBreakdown));
    open("ExitResultsPanelBtn");
    // Whatever the results announced goes away with a tap or in time.
    s_.wait(0.5);
    s_.pause(kReadPopupSeconds);
  }

  // While a video records: a live stream when one is open and the wait is long
  // enough, rewarded videos for the `ads` player, and the side job for the rest.
  void pastime(double seconds) {
    const double until = s_.now() + seconds;
    if (seconds >= 60 && canStream()) stream();
    if (style_ == Style::Ads) {
      while (s_.now() + 20 < until && watchRewardedVideo()) {
      }
    }
    if (s_.now() + 1 < until) work(until - s_.now());
  }

  // Controls that a build without the feature does not have are left alone.
  bool exists(const std::string& sel) { return !s_.query("shown " + sel).empty(); }

  bool canStream() {
    // A stream now and then: it pays far less than the videos it holds up.
    constexpr double kStreamEvery = 20 * 60.0;
    if (lastStream_ >= 0 && s_.now() - lastStream_ < kStreamEvery) return false;
    return followers() >= 1000 && s_.number("StreamDelay") <= 0 && exists("StreamPanelJoinBtn") &&
           exists("StartOrStopStream");
  }

  // One whole stream of a type that needs no game, played by pressing the two
  // areas in turn, then back to the desktop.
  void stream() {
    open("SelectTypeVideoBtn");
    if (!s_.tryAct("press StreamPanelJoinBtn")) {
      open("SelectTypeExitBtn");
      return;
    }
    s_.wait(1);
    if (s_.shown("StreamTypeDropdown")) {  // the type stays chosen for the next stream
      s_.act("choose StreamTypeDropdown 2");
      s_.act("press SelectedTypeBtn");
    }
    lastStream_ = s_.now();
    const double moneyBefore = money(), followersBefore = followers();
    if (!s_.tryAct("press StartOrStopStream")) {
      open("ExitStreamPanelBtn");
      open("SelectTypeExitBtn");
      return;
    }
    for (int guard = 0; guard < 400 && s_.number("ValuesUpdated") == 0; ++guard) {
      const char* side = guard % 2 == 0 ? "RightSide" : "LeftSide";
      if (!s_.tryAct(std::string("hold ") + side)) {
        s_.wait(1);
        continue;
      }
      s_.wait(0.5);
      s_.tryAct(std::string("release ") + side);
      s_.wait(0.5);
    }
    if (s_.number("ValuesUpdated") != 0) ++s_.record().streams;
    s_.record().streamMoney += money() - moneyBefore;
    s_.record().streamFollowers += followers() - followersBefore;
    s_.wait(0.5);
    open("ExitStreamPanelBtn");
    open("SelectTypeExitBtn");
  }

  // A rewarded video, watched to the end: the `ads` player takes money and
  // followers in turn, as often as an ad is ready. True when an ad was watched.
  bool watchRewardedVideo() {
    if (!exists("DonateBtn") || !s_.tryAct("press DonateBtn")) return false;
    s_.wait(0.6);
    s_.pause(kReadPopupSeconds);
    const bool forFollowers = style_ == Style::Ads && s_.record().adsWatched % 2 == 1;
    bool watched = false;
    if (s_.tryAct(std::string("press Canvas/DonatePanel/Card/") +
                  (forFollowers ? "Followers" : "Money"))) {
      s_.wait(0.2);
      watched = watchAd(true);
    }
    s_.tryAct("press ExitDonateBtn");
    s_.wait(0.6);
    return watched;
  }

  // The ad that a press opened, watched to its end and closed; what it gave is
  // counted as the ads' share. False when no ad came up.
  bool watchAd(bool rewarded) {
    if (!s_.shown("AdCard")) return false;
    const double moneyBefore = money(), followersBefore = followers();
    s_.wait(rewarded ? 16 : 5.2);
    s_.tryAct("press AdCloseBtn");
    s_.wait(0.2);
    Record& r = s_.record();
    ++r.adsWatched;
    if (money() > moneyBefore) r.rewardedMoney += money() - moneyBefore;
    if (followers() > followersBefore) r.rewardedFollowers += followers() - followersBefore;
    return true;
  }

  // The side job for about `seconds`: taps five times a second until the break.
  void work(double seconds) {
    const double until = s_.now() + seconds;
    // The break's bar on the job screen shows how long it still runs; once it has
    // run out, opening the screen lifts the lock.
    if (s_.number("JobBlocked") != 0 && s_.number("JobDelay") > 0) {
      s_.wait(seconds);
      return;
    }
    open("JobsSelectBtn");
    open("JobsSelect/0/JobSelectBtn");
    upgradeJob();
    if (style_ == Style::Ads && s_.shown("X2BonusOneMinuteBtn") &&
        s_.tryAct("press X2BonusOneMinuteBtn")) {
      s_.wait(0.2);
      watchAd(true);
    }
    while (s_.now() + 0.2 < until && s_.number("JobBlocked") == 0) {
      const double before = money();
      if (!s_.tryAct("press JobClickBtn")) break;
      s_.record().jobMoney += std::max(0.0, money() - before);
      s_.wait(0.2);
    }
    open("JobExitBtn");
    open("JobsSelectExitBtn");
    if (s_.now() < until) s_.wait(until - s_.now());
  }

  void upgradeJob() {
    const double cost = s_.number("costToUpgradeJob0");
    if (cost > 0 && cost <= 0.3 * money()) {
      const double rate = s_.number("revenueJob0");
      s_.act("press UpgradeJobBtn");
      if (s_.number("revenueJob0") > rate) s_.bought();
    }
  }

  Session& s_;
  Style style_;
  SeededRandom spreadRandom_;
  int videos_ = 0;
  int chosenAd_ = -1;
  double lastStream_ = -1;
};

// --- output ---

void writeCsv(const std::filesystem::path& file, const Record& r) {
  std::ofstream out(file);
  out << "time_s,money,followers,level,videos,purchases,streams,job_money\n";
  out.precision(10);
  for (const Sample& s : r.samples) {
    out << s.time << ',' << s.money << ',' << s.followers << ',' << s.level << ',' << s.videos
        << ',' << s.purchases << ',' << s.streams << ',' << s.jobMoney << '\n';
  }
}

std::string svgText(double x, double y, const std::string& text, const char* anchor = "start",
                    int size = 12, const char* colour = "#333") {
  std::ostringstream o;
  o << "<text x=\"" << x << "\" y=\"" << y << "\" font-size=\"" << size << "\" fill=\"" << colour
    << "\" text-anchor=\"" << anchor << "\" font-family=\"sans-serif\">" << text << "</text>\n";
  return o.str();
}

// Three charts over game time: followers (log scale) with the milestones,
// money (log scale) with each component kind's first purchase, and the level.
void writeSvg(const std::filesystem::path& file, const Record& r, double hours,
              const std::string& title) {
  constexpr double kW = 900, kLeft = 70, kRight = 20, kChartH = 200, kGap = 50, kTop = 40;
  const double plotW = kW - kLeft - kRight;
  const double tMax = std::max(hours * 3600, 1.0);
  auto x = [&](double t) { return kLeft + plotW * std::clamp(t / tMax, 0.0, 1.0); };
  std::ostringstream svg;
  svg.precision(6);
  const double height = kTop + 3 * (kChartH + kGap);
  svg << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << kW << "\" height=\"" << height
      << "\" viewBox=\"0 0 " << kW << ' ' << height
      << "\">\n<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n";
  svg << svgText(kW / 2, 24, title, "middle", 16);

  struct Series {
    const char* name;
    const char* colour;
    bool log;
    double (*value)(const Sample&);
  };
  const std::array<Series, 3> series = {{
      {"followers", "#2b6cb0", true, [](const Sample& s) { return s.followers; }},
      {"money", "#2f855a", true, [](const Sample& s) { return s.money; }},
      {"level", "#b7791f", false, [](const Sample& s) { return static_cast<double>(s.level); }},
  }};
  for (std::size_t c = 0; c < series.size(); ++c) {
    const Series& se = series[c];
    const double top = kTop + static_cast<double>(c) * (kChartH + kGap);
    double vMax = 1;
    for (const Sample& s : r.samples) vMax = std::max(vMax, se.value(s));
    const double lMax = se.log ? std::ceil(std::log10(vMax + 1)) : std::ceil(vMax);
    const double span = std::max(lMax, 1.0);
    auto y = [&](double v) {
      const double u = se.log ? std::log10(std::max(v, 0.0) + 1) : v;
      return top + kChartH - kChartH * std::clamp(u / span, 0.0, 1.0);
    };
    svg << "<rect x=\"" << kLeft << "\" y=\"" << top << "\" width=\"" << plotW << "\" height=\""
        << kChartH << "\" fill=\"none\" stroke=\"#999\"/>\n";
    svg << svgText(kLeft, top - 6, std::string(se.name) + (se.log ? " (log scale)" : ""), "start",
                   13, se.colour);
    // Axis marks: powers of ten on the log charts, whole steps on the level chart.
    const int marks = static_cast<int>(span);
    const int every = se.log ? 1 : std::max(1, marks / 5);
    for (int m = 0; m <= marks; m += every) {
      const double v = se.log ? std::pow(10.0, m) - 1 : m;
      const double yy = y(v);
      svg << "<line x1=\"" << kLeft - 4 << "\" y1=\"" << yy << "\" x2=\"" << kLeft << "\" y2=\""
          << yy << "\" stroke=\"#999\"/>\n";
      svg << svgText(
          kLeft - 6, yy + 4,
          se.log ? formatGeneral(static_cast<float>(std::pow(10.0, m))) : std::to_string(m), "end",
          11);
    }
    svg << "<polyline fill=\"none\" stroke=\"" << se.colour << "\" stroke-width=\"2\" points=\"";
    for (const Sample& s : r.samples) svg << x(s.time) << ',' << y(se.value(s)) << ' ';
    svg << "\"/>\n";
    if (c == 0) {
      for (std::size_t m = 0; m < kMilestones.size(); ++m) {
        if (!r.milestoneAt[m]) continue;
        const double xx = x(*r.milestoneAt[m]);
        svg << "<line x1=\"" << xx << "\" y1=\"" << top << "\" x2=\"" << xx << "\" y2=\""
            << top + kChartH << "\" stroke=\"#c53030\" stroke-dasharray=\"4 3\"/>\n";
        svg << svgText(xx + 3, top + 14 + 14 * static_cast<double>(m % 2),
                       formatGeneral(static_cast<float>(kMilestones[m])), "start", 11, "#c53030");
      }
    }
    if (c == 1) {
      for (int k = 0; k < kKinds; ++k) {
        const auto& t = r.kindFirstBought[static_cast<std::size_t>(k)];
        if (!t) continue;
        const double xx = x(*t);
        svg << "<line x1=\"" << xx << "\" y1=\"" << top + kChartH - 14 << "\" x2=\"" << xx
            << "\" y2=\"" << top + kChartH << "\" stroke=\"#6b46c1\" stroke-width=\"2\"/>\n";
        svg << svgText(xx, top + kChartH - 17 - 11 * static_cast<double>(k % 3), std::to_string(k),
                       "middle", 10, "#6b46c1");
      }
      svg << svgText(kLeft + plotW, top - 6, "purple marks: first purchase of component kind N",
                     "end", 11, "#6b46c1");
    }
    // Time axis in minutes.
    const double step = hours <= 1.5 ? 600 : 1800;
    for (double t = 0; t <= tMax + 1; t += step) {
      svg << svgText(x(t), top + kChartH + 14, std::to_string(static_cast<int>(t / 60)), "middle",
                     10);
    }
    svg << svgText(kLeft + plotW, top + kChartH + 28, "game time, minutes", "end", 11);
  }
  svg << "</svg>\n";
  std::ofstream(file) << svg.str();
}

double longestStretchWithoutPurchase(const Record& r, double end) {
  double longest = 0;
  double from = 0;
  for (double t : r.purchaseTimes) {
    if (t > end) break;
    longest = std::max(longest, t - from);
    from = t;
  }
  return std::max(longest, end - from);
}

// Which terms of the results made the run's followers, views and money.
std::string growthSummary(const GrowthTerms& g) {
  if (g.videos == 0) return "growth by term: no video results were read\n";
  auto amount = [](double v) {
    return (v >= 0 ? "+" : "") + formatGeneral(truncToInt64(std::round(v)));
  };
  auto at = [](const auto& a, TermKind k) { return a[static_cast<std::size_t>(k)]; };
  std::ostringstream o;
  o << "growth by term over " << g.videos << " videos:\n";
  o << "  followers: base " << amount(at(g.followers, TermKind::Base)) << ", qualities met "
    << amount(g.qualityMetFollowers) << ", qualities missed " << amount(g.qualityMissedFollowers)
    << ", featured game " << amount(at(g.followers, TermKind::FeaturedGame)) << "\n";
  o << "  views: base " << amount(at(g.views, TermKind::Base)) << ", promotion "
    << amount(at(g.views, TermKind::Promotion)) << ", qualities met " << amount(g.qualityMetViews)
    << ", qualities missed " << amount(g.qualityMissedViews) << ", featured game "
    << amount(at(g.views, TermKind::FeaturedGame)) << "\n";
  o << "  revenue: partner program " << amount(at(g.revenue, TermKind::Partner)) << ", advertisers "
    << amount(at(g.revenue, TermKind::Advertiser)) << ", featured advertisers "
    << amount(at(g.revenue, TermKind::FeaturedAdvertiser)) << "\n";
  return o.str();
}

// Where the run's money and followers came from. The videos' share is what their
// results added (less the newspaper's featured game and advertiser, which are
// the newspaper's); the others are the counters' changes around each action.
std::string incomeSummary(const Record& r) {
  const GrowthTerms& g = r.growth;
  auto sum = [](const auto& a) {
    double t = 0;
    for (double v : a) t += v;
    return t;
  };
  auto at = [](const auto& a, TermKind k) { return a[static_cast<std::size_t>(k)]; };
  const double newsFollowers = at(g.followers, TermKind::FeaturedGame);
  const double newsMoney = at(g.revenue, TermKind::FeaturedAdvertiser);
  auto pair = [](double money, double followers) {
    return formatFixed(money, 0) + " money, " + formatFixed(followers, 0) + " followers";
  };
  std::ostringstream o;
  o << "income: videos " << pair(sum(g.revenue) - newsMoney, sum(g.followers) - newsFollowers)
    << "; job " << pair(r.jobMoney, 0) << "; streams " << pair(r.streamMoney, r.streamFollowers)
    << "; ads " << pair(r.rewardedMoney, r.rewardedFollowers) << "; newspaper "
    << pair(newsMoney, newsFollowers) << '\n';
  return o.str();
}

// What the ad network showed against its caps: no more in any game hour than
// the hourly cap, no placement twice within its interval.
void checkAdCaps(const HouseAds& ads, Record& r) {
  const auto& shows = ads.shows();
  const AdPacing& pacing = ads.pacing();
  r.adsPerHourCap = pacing.perHour;
  for (std::size_t i = 0; i < shows.size(); ++i) {
    int inHour = 0;
    for (std::size_t j = i; j < shows.size() && shows[j].time < shows[i].time + 3600; ++j) ++inHour;
    r.mostAdsInAnHour = std::max(r.mostAdsInAnHour, inHour);
    for (std::size_t j = i + 1; j < shows.size(); ++j) {
      if (shows[j].placement != shows[i].placement) continue;
      const double gap = shows[j].time - shows[i].time;
      if (gap + 1e-6 < pacing.intervalOf(shows[i].placement) && r.adCapBroken.empty())
        r.adCapBroken = shows[i].placement + " again after " + formatFixed(gap, 1) + " s";
      break;
    }
  }
  if (r.mostAdsInAnHour > pacing.perHour && r.adCapBroken.empty())
    r.adCapBroken = std::to_string(r.mostAdsInAnHour) + " ads in one hour";
}

}  // namespace

int simulate(const SimulateOptions& options, std::ostream& summary) {
  std::filesystem::create_directories(options.out);
  const auto dataDir = options.out / "data";
  std::filesystem::remove_all(dataDir);
  GameOptions go;
  go.dataDir = dataDir;
  go.resources = options.resources;
  go.seed = options.seed;
  go.autoplay = options.strategy == "autoplay";
  // The run's data folder is thrown away: its store is written once, when the game
  // closes, instead of a tenth of a second after every change (a fixed clock
  // never lets a write come due).
  go.wallClock = [] { return PersistentStore::WallClock::time_point{}; };
  Log log;
  SilentAudio audio;
  LoggingDevice device(log);
  Record record;
  const auto started = std::chrono::steady_clock::now();
  {
    Game game(go, log, audio, device);
    // The automatic loop plays by itself: its few set-up presses take no time.
    Session session(game, record, options.pace == "player" && options.strategy != "autoplay");
    const double end = options.hours * 3600;
    if (options.strategy != "autoplay") {
      const Style style = options.strategy == "ads"    ? Style::Ads
                          : options.strategy == "lazy" ? Style::Lazy
                                                       : Style::Player;
      Player player(session, style, options.seed);
      player.opening();
      if (options.startFollowers > 0)
        session.act("set float Followers " + std::to_string(options.startFollowers));
      while (session.now() < end && record.problems.size() < 20) {
        player.round();
        session.sampleIfDue();
        if (session.now() - record.lastProgress > kStallLimit) {
          session.note("dead end: no purchase and no new follower for " + minutes(kStallLimit) +
                       " before " + minutes(session.now()));
          break;
        }
      }
    } else {
      // The automatic loop plays a Let's Play of library slot 0: the game the
      // tutorial has a new player buy is bought here the way a player would.
      session.act("press onYesClickBtn");
      session.act("press onCloseClickBtn");
      session.wait(0.1);
      session.act("set int CreatedChannel 1");
      session.act("set int CreatedCharacter 1");
      session.act("set int SelectedLanguage 0");
      // Past the tutorial, as the player strategy is: its dialogues would block the purchase.
      session.act("set int educationStep 43");
      if (options.startFollowers > 0)
        session.act("set float Followers " + std::to_string(options.startFollowers));
      session.act("restart");
      session.act("press GamesShopBtn");
      session.wait(1);
      session.act("press PanelShopGames/Games/Content/5");
      session.act("press AcceptBuyGame");
      session.wait(0.6);
      session.act("press ExitGamesShopBtn");
      while (session.now() < end) session.wait(std::min(60.0, end - session.now()));
    }
    session.takeSample();
    checkAdCaps(game.ads(), record);
  }
  const double wall =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::filesystem::remove_all(dataDir);

  writeCsv(options.out / "progress.csv", record);
  const std::string title =
      "Kelvane balance: seed " + std::to_string(options.seed) + ", strategy " + options.strategy +
      ", pace " + (options.strategy == "autoplay" ? std::string("instant") : options.pace) + ", " +
      formatGeneral(static_cast<float>(options.hours)) + " h";
  writeSvg(options.out / "progress.svg", record, options.hours, title);

  const Sample last = record.samples.empty() ? Sample{} : record.samples.back();
  summary << "simulate: " << title << ", " << formatFixed(last.time / 3600, 2)
          << " h of game time in " << formatFixed(wall, 1) << " s\n";
  summary << "followers:";
  for (std::size_t m = 0; m < kMilestones.size(); ++m) {
    summary << ' ' << formatGeneral(static_cast<float>(kMilestones[m])) << " at "
            << (record.milestoneAt[m] ? minutes(*record.milestoneAt[m]) : std::string("-"));
    if (m + 1 < kMilestones.size()) summary << ',';
  }
  summary << "\nend: " << formatGeneral(static_cast<float>(last.followers)) << " followers, "
          << formatFixed(last.money, 0) << " money, level " << last.level << ", " << last.videos
          << " videos (" << formatFixed(last.videos / std::max(last.time / 3600, 1e-9), 1)
          << " per hour), " << last.purchases << " purchases, " << formatFixed(last.jobMoney, 0)
          << " money from the side job, " << record.streams << " streams, "
          << formatFixed(record.rewardedMoney, 0) << " money from rewarded videos\n";
  summary << incomeSummary(record);
  summary << "ads: " << record.adsWatched << " watched, at most " << record.mostAdsInAnHour
          << " shown in one game hour (cap " << record.adsPerHourCap << "), caps "
          << (record.adCapBroken.empty() ? "held" : "broken: " + record.adCapBroken) << '\n';
  const double stretchEnd = record.milestoneAt[4] ? *record.milestoneAt[4] : last.time;
  summary << "longest stretch without a purchase"
          << (record.milestoneAt[4] ? " before 100000 followers" : "") << ": "
          << minutes(longestStretchWithoutPurchase(record, stretchEnd)) << '\n';
  summary << "first purchase of each component kind:";
  for (int k = 0; k < kKinds; ++k) {
    const auto& t = record.kindFirstBought[static_cast<std::size_t>(k)];
    summary << ' ' << k << ": " << (t ? minutes(*t) : std::string("-"));
    if (k + 1 < kKinds) summary << ',';
  }
  summary << '\n';
  // Purchases in the first 15 minutes against the videos made by then.
  int early = 0;
  for (double t : record.purchaseTimes) early += t <= 900 ? 1 : 0;
  int earlyVideos = 0;
  for (const Sample& s : record.samples) {
    if (s.time <= 900) earlyVideos = s.videos;
  }
  // The most videos made between two purchases (or since the start) in the first 15 minutes.
  int mostVideosBetween = 0;
  {
    double from = 0;
    auto videosAt = [&record](double t) {
      int v = 0;
      for (const Sample& s : record.samples) {
        if (s.time <= t) v = s.videos;
      }
      return v;
    };
    std::vector<double> marks;
    for (double t : record.purchaseTimes) {
      if (t <= 900) marks.push_back(t);
    }
    marks.push_back(900);
    for (double t : marks) {
      mostVideosBetween = std::max(mostVideosBetween, videosAt(t) - videosAt(from));
      from = t;
    }
  }
  summary << growthSummary(record.growth);
  summary << "first 15 min: " << early << " purchases, " << earlyVideos << " videos, at most "
          << mostVideosBetween << " videos between two purchases\n";
  if (record.problems.empty()) {
    summary << "dead ends: none\n";
  } else {
    for (const auto& p : record.problems) summary << "problem: " << p << '\n';
  }
  summary << "wrote " << (options.out / "progress.csv").string() << " and "
          << (options.out / "progress.svg").string() << '\n';
  return record.problems.empty() && !record.brokenNumber ? 0 : 1;
}

}  // namespace kv

namespace kv {

namespace {

// The figures of one run that the table shows, read back from its summary.
struct SeedRow {
  std::uint64_t seed = 0;
  int status = 0;
  std::string milestones[3];  // 1000, 10000 and 100000 followers
  std::string videosPerHour, firstQuarter, longestStretch, lastKind, ads, wall;
};

// The latest of the component kinds' first purchases, or "-" when one was never bought.
std::string lastKindBought(const std::string& line) {
  double latest = 0;
  std::size_t at = 0;
  int kinds = 0;
  while ((at = line.find(": ", at)) != std::string::npos) {
    at += 2;
    const auto v = parseFloat(line.substr(at, line.find(' ', at) - at));
    if (!v) return "-";
    latest = std::max(latest, static_cast<double>(*v));
    ++kinds;
  }
  return kinds == kKinds ? formatFixed(latest, 1) + " min" : "-";
}

std::string after(const std::string& text, const std::string& mark, char stop) {
  const auto at = text.find(mark);
  if (at == std::string::npos) return "-";
  const auto from = at + mark.size();
  return text.substr(from, text.find(stop, from) - from);
}

double medianOf(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  return n % 2 == 1 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

}  // namespace

int simulateSeeds(const SimulateOptions& options, std::uint64_t first, std::uint64_t last,
                  std::ostream& table) {
  const auto started = std::chrono::steady_clock::now();
  std::vector<std::pair<std::uint64_t, pid_t>> children;
  table.flush();
  std::cout.flush();
  for (std::uint64_t seed = first; seed <= last; ++seed) {
    SimulateOptions one = options;
    one.seed = seed;
    one.out = options.out / ("seed-" + std::to_string(seed));
    std::filesystem::create_directories(one.out);
    const pid_t pid = fork();
    if (pid < 0) {
      table << "simulate: could not start the run of seed " << seed << '\n';
      continue;
    }
    if (pid == 0) {
      int status = 1;
      {
        std::ofstream summary(one.out / "summary.txt");
        status = simulate(one, summary);
      }
      _exit(status);
    }
    children.emplace_back(seed, pid);
  }
  std::vector<SeedRow> rows;
  for (const auto& [seed, pid] : children) {
    int status = 0;
    waitpid(pid, &status, 0);
    SeedRow row;
    row.seed = seed;
    row.status = WIFEXITED(status) ? WEXITSTATUS(status) : 1;
    std::ifstream in(options.out / ("seed-" + std::to_string(seed)) / "summary.txt");
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    row.milestones[0] = after(text, " 1000 at ", ',');
    row.milestones[1] = after(text, " 10000 at ", ',');
    row.milestones[2] = after(text, " 100000 at ", '\n');
    row.wall = after(text, " h of game time in ", '\n');
    row.videosPerHour = after(text, " videos (", ' ');
    const std::string quarter = after(text, "first 15 min: ", '\n');
    row.firstQuarter = quarter.substr(0, quarter.find(" purchases")) + ", " +
                       after(quarter, " purchases, ", ' ') + ", " + after(quarter, "at most ", ' ');
    const std::string stretch = after(text, "longest stretch without a purchase", '\n');
    row.longestStretch = stretch.substr(std::min(stretch.size(), stretch.rfind(": ") + 2));
    row.lastKind = lastKindBought(after(text, "first purchase of each component kind:", '\n'));
    row.ads = after(text, "\nads: ", ' ');
    rows.push_back(row);
  }
  const double wall =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  table << "strategy " << options.strategy << ", pace " << options.pace << ", "
        << formatGeneral(static_cast<float>(options.hours)) << " h per seed\n";
  table << "| seed | 1000 | 10 000 | 100 000 | videos/h | first 15 min: purchases, videos, most "
           "videos between purchases | longest stretch without a purchase | last kind first "
           "bought | ads watched | wall | status |\n"
        << "|---|---|---|---|---|---|---|---|---|---|---|\n";
  std::array<std::vector<double>, 3> reached;
  int failed = 0;
  for (const SeedRow& r : rows) {
    table << "| " << r.seed;
    for (std::size_t m = 0; m < 3; ++m) {
      table << " | " << r.milestones[m];
      const auto v = parseFloat(r.milestones[m].substr(0, r.milestones[m].find(' ')));
      reached[m].push_back(v ? *v : std::numeric_limits<double>::infinity());
    }
    table << " | " << r.videosPerHour << " | " << r.firstQuarter << " | " << r.longestStretch
          << " | " << r.lastKind << " | " << r.ads << " | " << r.wall << " | "
          << (r.status == 0 ? "ok" : "problems") << " |\n";
    failed += r.status == 0 ? 0 : 1;
  }
  table << "| median";
  for (const auto& v : reached) {
    table << " | "
          << (std::isfinite(medianOf(v)) ? formatFixed(medianOf(v), 1) + " min" : std::string("-"));
  }
  table << " | | | | | | | |\n";
  table << "all " << rows.size() << " seeds in " << formatFixed(wall, 1)
        << " s of wall time; each run's summary is in " << options.out.string()
        << "/seed-N/summary.txt\n";
  return failed == 0 && !rows.empty() ? 0 : 1;
}

}  // namespace kv
