// SPDX-License-Identifier: MIT
// Achievements and leaderboards through the local games service: what is
// reported and when, what the service records, and reports made offline.
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <limits>

#include "platform/Layout.h"
#include "platform/PersistentStore.h"
#include "support/MainSceneFixture.h"

namespace kv::test {
namespace {

// Runs the main scene's controller against the local games service and reads the outcome in three
// places: the stored marks and saved scores, the service's own records, and the log. Tests put
// progress into the store, launch the scene or call a controller check, then poll the service,
// since a request is answered only on a later poll. The store, the records and the log outlive a
// relaunch, which lets a test compare what happened before and after it. AchievementToast adds
// frames of play to the same setup to time the unlock toast, and the last test runs the service
// alone over a file.
class GamesReports : public MainSceneFixture {
 protected:
  // Leaves launch() to each test: the sign-in at launch already checks the stored level, so LVL
  // has to be in the store before it.
  void SetUp() override { store.setInt("FirstLoad", 1); }
  Controller& c() { return controller(); }
  const std::string& id(std::size_t n) { return testContent().achievements[n]; }
  const std::string& levelBoard() { return testContent().serviceSettings.LeaderBoard; }
  const std::string& followersBoard() { return testContent().serviceSettings.followerLeaderboard; }
  // Lets the service answer what was asked (its answers come on later frames).
  void answer() {
    // Two polls, because an answer can lead to a new request: the sign-in answered by the first
    // makes the level check report, and that report is answered by the second.
    games.poll();
    games.poll();
  }
  // Counts exact log lines instead of looking for one, so that a repeated report (2) can be told
  // from a single one (1).
  int granted(std::size_t n) {
    int count = 0;
    for (const auto& line : log.all()) count += line.text == "Ach granted: " + id(n) ? 1 : 0;
    return count;
  }
};

// Level 9 lies just under the first threshold and 10 right on it, so reaching the level is enough.
// Level 50 earns all five in a single check, the lower ones included.
TEST_F(GamesReports, LevelAchievementsAreMarkedAndReportedWhenDue) {
  struct Case {
    int level;
    std::vector<int> earned;
  };
  for (const Case& k : {Case{9, {}}, Case{10, {1}}, Case{20, {1, 2}}, Case{50, {1, 2, 3, 4, 5}}}) {
    // The store, the records and the log are emptied in place between cases. The levels rise, so a
    // mark or grant left from level 10 would satisfy the level 20 case even if nothing had been
    // reported there.
    store = PrefStore{};
    store.setInt("FirstLoad", 1);
    store.setInt("LVL", k.level);
    gameRecords = PrefStore{};
    log = Log{};
    launch();  // the sign-in checks the level
    answer();
    for (int n = 1; n <= 5; ++n) {
      const bool due = std::find(k.earned.begin(), k.earned.end(), n) != k.earned.end();
      EXPECT_EQ(store.getInt("ach" + std::to_string(n)), due ? 1 : 0)
          << "level " << k.level << ", ach" << n;
      EXPECT_EQ(granted(static_cast<std::size_t>(n)) > 0, due)
          << "level " << k.level << ", ach" << n;
      EXPECT_EQ(games.earnedOn(id(static_cast<std::size_t>(n))).has_value(), due);
    }
  }
}

// Launching at level 9 makes the sign-in report nothing, so the first grant can only come from the
// check at 10. The check at 12 adds none, and the sign-in after relaunch() brings the count to 2.
TEST_F(GamesReports, ALaterCheckDoesNotReportAgainButASignInDoes) {
  store.setInt("LVL", 9);
  launch();
  answer();
  store.setInt("LVL", 10);
  c().CheckLVLForAchievement();
  answer();
  EXPECT_EQ(granted(1), 1);
  store.setInt("LVL", 12);
  c().CheckLVLForAchievement();
  answer();
  EXPECT_EQ(granted(1), 1);
  relaunch();
  answer();
  EXPECT_EQ(granted(1), 2) << "every sign-in sends what was earned again";
  EXPECT_EQ(games.earnedOn(id(1)), "2026-12-23") << "the first date is kept";
}

TEST_F(GamesReports, ScoresAreSentOnlyWhenTheyGrow) {
  launch();
  answer();
  store.setInt("LVL", 3);
  store.setFloat("Followers", 150.7F);
  c().CheckLeaderBoardScore();
  answer();
  EXPECT_EQ(store.getInt("LVLONSAVE"), 3);
  // The saved value keeps its fraction while the service receives a whole number: 150.7 is saved,
  // 150 is sent.
  EXPECT_FLOAT_EQ(store.getFloat("FollowersOnSave"), 150.7F);
  ASSERT_TRUE(games.best(followersBoard()).has_value());
  EXPECT_EQ(games.best(followersBoard())->score, 150) << "the fraction is dropped";
  EXPECT_EQ(games.best(levelBoard())->score, 3);

  // The first call finds nothing changed; the second finds 151.2 against the saved 150.7 and sends
  // 151. The level stayed at 3, so its board keeps one entry: each score is compared on its own.
  c().CheckLeaderBoardScore();
  store.setFloat("Followers", 151.2F);
  c().CheckLeaderBoardScore();
  answer();
  const auto history = games.history(followersBoard());
  ASSERT_EQ(history.size(), 2U) << "sent again only once it grew";
  EXPECT_EQ(history[1].score, 151);
  EXPECT_EQ(games.history(levelBoard()).size(), 1U);
}

TEST_F(GamesReports, AFollowersScorePastTheLongLimitSaturates) {
  launch();
  answer();
  // Fits a float, whose limit is about 3.4e38, but is far beyond the 64-bit limit of about 9.2e18.
  // Converting it directly would be undefined in C++, so it has to be clamped first.
  store.setFloat("Followers", 3e38F);
  c().CheckLeaderBoardScore();
  answer();
  ASSERT_TRUE(games.best(followersBoard()).has_value());
  EXPECT_EQ(games.best(followersBoard())->score, std::numeric_limits<std::int64_t>::max());
}

// A different score grows before each command, so the value found on the board must have been sent
// by that command and not by the one before.
TEST_F(GamesReports, OpeningEitherScreenSendsWhatGrew) {
  launch();
  answer();
  store.setInt("LVL", 4);
  c().SocialBtns("Achievements");
  answer();
  EXPECT_EQ(games.screen(), LocalGamesService::Screen::Achievements);
  EXPECT_EQ(games.best(levelBoard())->score, 4);
  // Closed so that the next screen() result belongs to the next command alone; the last check, for
  // None, depends on this too.
  games.closeScreen();
  store.setFloat("Followers", 900);
  c().SocialBtns("Leaderboard");
  answer();
  EXPECT_EQ(games.screen(), LocalGamesService::Screen::Leaderboards);
  EXPECT_EQ(games.best(followersBoard())->score, 900);
  games.closeScreen();
  store.setInt("LVL", 5);
  c().SocialBtns("Settings");
  answer();
  EXPECT_EQ(games.screen(), LocalGamesService::Screen::None);
  EXPECT_EQ(store.getInt("LVLONSAVE"), 4) << "any other command does nothing";
}

TEST_F(GamesReports, OfflineReportsFailButTheMarksStayAndASignInResendsThem) {
  // Shares the log and the records with the fixture's service and differs in being offline, so
  // what it fails to record can later be looked up through games as well.
  LocalGamesService offline(
      log, gameRecords,
      {testContent().achievements, games.leaderboards(), true, [] { return std::string("d"); }});
  // The old services and scene go before the LanguagesManager they were built with is replaced.
  // The new services need the new manager, and the scene factory needs the new services by the
  // time loadScene runs.
  services.reset();
  rt.reset();
  lang = std::make_unique<LanguagesManager>(store, testResources(), log);
  services = std::make_unique<MainSceneServices>(MainSceneServices{
      *lang, offline, ads, testContent(), testNicknames(), nullptr, nullptr, &ads, &offline});
  rt = std::make_unique<Runtime>(
      RuntimeServices{store, *random, log, testResources(), audio, device}, testClips());
  rt->registerScene("Main", [this](Runtime& r) { return buildMainScene(r, *services); });
  store.setInt("LVL", 10);
  store.setFloat("Followers", 40);
  rt->loadScene("Main");
  // Polled by name, since answer() polls the fixture's online service and would leave these
  // requests waiting.
  offline.poll();
  offline.poll();
  EXPECT_TRUE(log.contains("games service: offline, sign-in failed"));
  EXPECT_EQ(store.getInt("ach1"), 0) << "a failed sign-in checks nothing";
  // Called by hand because the failed sign-in skipped the check. The mark and the saved score are
  // written although both reports fail, and that decides what is sent once back online.
  c().CheckLVLForAchievement();
  c().CheckLeaderBoardScore();
  offline.poll();
  EXPECT_EQ(store.getInt("ach1"), 1) << "marked as earned locally";
  EXPECT_EQ(granted(1), 0);
  EXPECT_FALSE(log.contains("success"));
  EXPECT_FALSE(offline.earnedOn(id(1)).has_value());
  EXPECT_FALSE(offline.best(levelBoard()).has_value());
  EXPECT_EQ(store.getInt("LVLONSAVE"), 10) << "a failed score waits until it grows";

  // Drops the scene that uses the offline service before launch() builds one on the online
  // service.
  rt.reset();
  launch();  // back online
  answer();
  EXPECT_EQ(granted(1), 1);
  // LVL is 10 and so is LVLONSAVE, so no score goes out and the board stays empty, whereas the
  // achievement was sent again by the sign-in.
  c().CheckLeaderBoardScore();
  answer();
  EXPECT_FALSE(games.best(levelBoard()).has_value()) << "the level did not grow";
}

TEST_F(GamesReports, AnAnswerForASceneThatIsGoneIsDropped) {
  launch();
  answer();
  c().GetTheAch(id(3));
  c().CheckLeaderBoardScore();
  store.setInt("LVL", 2);
  c().CheckLeaderBoardScore();
  // The service outlives the scene: it still records the report, but the answer has no controller
  // left to log for. A callback that used the old controller here would touch a destroyed object.
  relaunch();  // the restart drops the scene while the answers are on the way
  answer();
  EXPECT_TRUE(games.earnedOn(id(3)).has_value()) << "the service took the report";
  EXPECT_EQ(granted(3), 0) << "the scene that asked is gone";
  EXPECT_FALSE(log.contains("success"));
}

TEST_F(GamesReports, TheServiceRefusesIdentifiersItDoesNotKnow) {
  launch();
  answer();
  std::vector<bool> answers;
  games.reportProgress("someone.else", 100, [&](bool ok) { answers.push_back(ok); });
  games.reportScore("unknown_board_0001", 5, [&](bool ok) { answers.push_back(ok); });
  // A known identifier at 50 percent is answered true, so success means the report was accepted,
  // not that the achievement is earned. Refusals wait for the poll like any other answer, in the
  // order of the requests.
  games.reportProgress(id(3), 50, [&](bool ok) { answers.push_back(ok); });
  EXPECT_TRUE(answers.empty()) << "answers come later";
  games.poll();
  EXPECT_EQ(answers, (std::vector<bool>{false, false, true}));
  EXPECT_FALSE(games.earnedOn(id(3)).has_value()) << "50 percent is not earned";
}

// Opened from the settings card, which covers the HUD, a service screen covers
// the whole window: nothing of the card shows or takes a tap.
TEST_F(GamesReports, TheServiceScreensCoverTheWholeWindow) {
  store.setInt("SelectedLanguage", 0);
  launch();
  answer();
  c().OpenSettingsPanel();
  run(1);
  for (const char* command : {"Achievements", "Leaderboard"}) {
    c().SocialBtns(command);
    answer();
    frame();
    // Compared through std::string, because == between two char pointers would compare addresses
    // and not the text.
    const char* name =
        command == std::string("Achievements") ? "AchievementsScreen" : "LeaderboardsScreen";
    ViewObject& screen = obj(name);
    ASSERT_TRUE(screen.shown()) << name;
    // The window is 540 by 960: x 270 is its middle, and y 2 and 958 lie two units inside its top
    // and bottom edges.
    for (float y : {2.0F, 48.0F, 95.0F, 958.0F}) {
      ViewObject* top = hitTest(rt->scene()->root(), 540, 960, 270, y);
      ASSERT_NE(top, nullptr);
      // The hit may be a part deep inside the screen, so the parents are climbed until the screen
      // is met. For an object outside it the climb ends at null and the check fails, naming what
      // was hit.
      const ViewObject* o = top;
      while (o != nullptr && o != &screen) o = o->parent();
      EXPECT_EQ(o, &screen) << name << " at y " << y << ": " << top->path();
    }
    games.closeScreen();
    frame();
  }
}

// Followers won between results (a stream, a reward) reach a milestone before
// its achievement, which comes only with the next results: the milestones
// screen and the achievements screen both say so, then both say earned.
TEST_F(GamesReports, AMilestoneReachedBetweenResultsReadsAlikeOnBothScreens) {
  store.setInt("SelectedLanguage", 0);
  launch();
  answer();
  // Past the 100K of achievement 6 but short of the half million of achievement 7. Writing the
  // store directly skips the results, which are what grants the achievement.
  store.setFloat("Followers", 150000);
  const std::string pending = "Comes with next results";
  auto milestone = [&](const char* line) {
    return obj("KVBtnsPanel/Slot0/Plaque0/EarnedBand/" + std::string(line)).shown();
  };
  auto achievement = [&] {
    c().SocialBtns("Achievements");
    answer();
    frame();
    std::string status = obj("AchievementsScreen/Achievements/Content/6/Status").text->text;
    games.closeScreen();
    frame();
    return status;
  };
  c().ButtonsCall("KVButtons");
  run(1);
  EXPECT_TRUE(milestone("Pending"));
  EXPECT_FALSE(milestone("Earned"));
  EXPECT_EQ(obj("KVBtnsPanel/Slot0/Plaque0/EarnedBand/Pending").text->text, pending);
  EXPECT_EQ(achievement(), pending);
  // Read after the screen was closed: the object and the text it was last given are still there.
  EXPECT_EQ(obj("AchievementsScreen/Achievements/Content/7/Status").text->text, "Locked")
      << "not reached";
  c().ButtonsCall("ExitKVButtons");
  run(1);

  c().BookVideoResults();
  answer();
  EXPECT_EQ(store.getInt("ach6"), 1);
  c().ButtonsCall("KVButtons");
  run(1);
  EXPECT_TRUE(milestone("Earned"));
  EXPECT_FALSE(milestone("Pending"));
  // rfind with position 0 can match only at the start, so this checks that the status begins with
  // Earned and a line break.
  EXPECT_EQ(achievement().rfind("Earned\n", 0), 0U);
}

class AchievementToast : public GamesReports {
 protected:
  void SetUp() override {
    GamesReports::SetUp();
    store.setInt("SelectedLanguage", 0);
    launch();
    answer();
  }
  // Reports straight to the service, past the controller's checks and stored marks, so a test can
  // unlock any achievement at a chosen moment.
  void earn(std::size_t n) {
    games.reportProgress(id(n), 100, {});
    answer();
  }
  ViewObject& toast() { return obj("AchievementToast"); }
  std::string toastName() { return obj("AchievementToast/Name").text->text; }
  // How long popup 12 stays up (it grows with its text's length).
  double popupTime() { return Effects::readingSeconds(c().Notifications[12]) + 0.5; }
  // Seconds of play until the toast shows, or -1 within `limit`.
  double untilShown(double limit) {
    // Looks before it advances, so a toast already up gives 0. Callers ask for more than 0, which
    // rejects both that and the -1 of a toast that never came.
    for (double t = 0; t < limit; t += kFrame) {
      if (toast().shown()) return t;
      frame();
    }
    return -1;
  }
};

// The toast waits for a popup that is up, then tells every unlock in turn, each
// for its whole time, in the HUD's band, clear of the screen's title.
TEST_F(AchievementToast, WaitsForThePopupAndTellsEachUnlockInTurn) {
  c().Notification(12);
  run(0.5);
  earn(6);
  earn(7);
  run(1);
  EXPECT_FALSE(toast().shown()) << "the popup is up";
  const double waited = untilShown(popupTime() + 1);
  ASSERT_GT(waited, 0) << "shown once the popup is down";
  EXPECT_EQ(toastName(), "100K strong");
  const Rect place = screenRect(toast(), 540, 960);
  EXPECT_LE(place.y + place.h, screenRect(obj("HUD"), 540, 960).h) << "over the HUD's band";
  // The first toast is still up after 3.4 s and replaced by 3.6 s, which brackets its display time
  // without relying on an exact frame.
  run(3.4);
  EXPECT_TRUE(toast().shown());
  EXPECT_EQ(toastName(), "100K strong");
  run(0.2);
  EXPECT_EQ(toastName(), "Half a million") << "the second unlock is not lost";
  EXPECT_TRUE(toast().shown());
}

// A popup that comes while the toast is up is not drawn under it: the toast
// steps aside and comes back for its whole time; a card whose title is in the
// toast's place (the settings) holds it back until it closes.
TEST_F(AchievementToast, StepsAsideForAPopupAndATitle) {
  earn(6);
  frame();
  ASSERT_TRUE(toast().shown());
  // Uses up 2 s of the toast's time. Had it only resumed after the popup, it would be gone well
  // before the 3.4 s run below ends.
  run(2);
  c().Notification(12);
  frame();
  EXPECT_FALSE(toast().shown());
  ASSERT_GT(untilShown(popupTime() + 1), 0);
  run(3.4);
  EXPECT_TRUE(toast().shown()) << "the full time again";
  run(0.2);
  EXPECT_FALSE(toast().shown());

  c().OpenSettingsPanel();
  run(1);
  earn(7);
  // Longer than a toast lasts, so the unlock is shown to be held back and not used up behind the
  // panel.
  run(4);
  EXPECT_FALSE(toast().shown()) << "the settings' title is there";
  c().CloseSettingsPanel();
  EXPECT_GT(untilShown(2), 0);
  EXPECT_EQ(toastName(), "Half a million");
}

TEST(GamesServiceRecords, SurviveARestartInTheirOwnFile) {
  const auto dir =
      std::filesystem::temp_directory_path() / ("kelvane-games-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  Log log;
  const LocalGamesService::Setup setup{
      {"a.one", "a.two"}, {"board_levels_00001"}, false, [] { return std::string("2026-12-23"); }};
  {
    // The block ends the service first and then the store it writes to, in reverse order of
    // declaration, so the file is closed before it is opened again below.
    PersistentStore file(dir, log, {}, "games.sqlite3");
    LocalGamesService games(log, file.prefs(), setup);
    games.signIn({});
    games.reportProgress("a.two", 100, {});
    games.reportScore("board_levels_00001", 7, {});
    // Lower than the 7 before it, so it leaves no entry; the history becomes 7, 9.
    games.reportScore("board_levels_00001", 5, {});
    games.reportScore("board_levels_00001", 9, {});
    games.poll();
    games.poll();
  }
  PersistentStore file(dir, log, {}, "games.sqlite3");
  LocalGamesService games(log, file.prefs(), setup);
  EXPECT_EQ(games.earnedOn("a.two"), "2026-12-23");
  EXPECT_FALSE(games.earnedOn("a.one").has_value());
  const auto history = games.history("board_levels_00001");
  ASSERT_EQ(history.size(), 2U) << "only new bests are kept";
  EXPECT_EQ(history[0].score, 7);
  EXPECT_EQ(history[1].score, 9);
  EXPECT_TRUE(std::filesystem::exists(dir / "games.sqlite3"));
  EXPECT_FALSE(std::filesystem::exists(dir / "prefs.sqlite3")) << "apart from the game's store";
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace kv::test
