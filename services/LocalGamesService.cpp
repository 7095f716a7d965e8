// SPDX-License-Identifier: MIT
#include "services/LocalGamesService.h"

#include <algorithm>
#include <chrono>
#include <ctime>

namespace kv {

namespace {

// Record keys: "ach:<id>" = date; "best:<board>" = score; "hist:<board>:n" =
// number of bests; "hist:<board>:<i>" = "<score> <date>". Scores are text, as
// they are 64-bit.
std::string achievementKey(const std::string& id) {
  return "ach:" + id;
}
std::string bestKey(const std::string& board) {
  return "best:" + board;
}
std::string historyKey(const std::string& board, int i) {
  return "hist:" + board + ":" + std::to_string(i);
}
std::string historyCountKey(const std::string& board) {
  return "hist:" + board + ":n";
}

// Accepts a row's score only if the whole text is used: "12x" stops after two of three characters
// and gives nothing, as do empty text and numbers beyond 64 bits.
std::optional<std::int64_t> parseScore(const std::string& s) {
  try {
    std::size_t used = 0;
    const long long v = std::stoll(s, &used);
    if (used != s.size()) return std::nullopt;
    return v;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

}  // namespace

std::string LocalGamesService::systemToday() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  // The date is the player's local one, so it changes at local midnight.
  std::tm local{};
  localtime_r(&now, &local);
  char buf[16];
  std::strftime(buf, sizeof buf, "%Y-%m-%d", &local);
  return buf;
}

LocalGamesService::LocalGamesService(Log& log, PrefStore& records, Setup setup)
    : log_(log), records_(records), setup_(std::move(setup)) {}

bool LocalGamesService::knows(const std::vector<std::string>& list, const std::string& id) const {
  return std::find(list.begin(), list.end(), id) != list.end();
}

void LocalGamesService::signIn(Done done) {
  // signedIn_ changes when poll runs this, not at the call. Answers run in the order asked, so a
  // report queued right after a sign-in already sees its result.
  pending_.emplace_back([this, done = std::move(done)] {
    signedIn_ = !setup_.offline;
    if (!signedIn_) log_.info("games service: offline, sign-in failed");
    if (done) done(signedIn_);
  });
}

void LocalGamesService::reportProgress(const std::string& achievement, double percent, Done done) {
  // The arguments are copied into the answer, which runs after the caller's strings may be gone.
  pending_.emplace_back([this, achievement, percent, done = std::move(done)] {
    bool ok = signedIn_ && !setup_.offline && knows(setup_.achievements, achievement);
    // Progress short of 100 is accepted and changes nothing that this service shows.
    if (ok && percent >= 100 && record(achievement)) {
      // Repeating an earned achievement still answers true, but record returns false for it, so it
      // is not announced again.
      unlocks_.push_back(achievement);
    }
    if (done) done(ok);
  });
}

void LocalGamesService::reportScore(const std::string& leaderboard, std::int64_t score, Done done) {
  pending_.emplace_back([this, leaderboard, score, done = std::move(done)] {
    const bool ok = signedIn_ && !setup_.offline && knows(setup_.leaderboards, leaderboard);
    if (ok) record(leaderboard, score);
    if (done) done(ok);
  });
}

void LocalGamesService::poll() {
  if (pending_.empty()) return;  // polled every frame; moving a deque allocates
  // An answer may ask for something new, as a sign-in that sends reports does; that request lands
  // in the emptied queue and waits for the next poll.
  auto due = std::move(pending_);
  pending_.clear();
  for (auto& answer : due) answer();
}

bool LocalGamesService::record(const std::string& achievement) {
  const std::string key = achievementKey(achievement);
  // The first date stands; later reports never overwrite it.
  if (records_.hasKey(key)) return false;
  records_.setString(key, setup_.today());
  ++version_;
  return true;
}

void LocalGamesService::record(const std::string& leaderboard, std::int64_t score) {
  const auto current = best(leaderboard);
  // Only a higher score is kept, so the history rises strictly. With a best of 500, reports of 400
  // or 500 change nothing, while 650 adds a row.
  if (current && current->score >= score) return;
  const std::string date = setup_.today();
  records_.setString(bestKey(leaderboard), std::to_string(score));
  const int n = records_.getInt(historyCountKey(leaderboard));
  records_.setString(historyKey(leaderboard, n), std::to_string(score) + " " + date);
  // Rows are numbered from 0, so the old count is the new row's index. The count is raised after
  // the row is written, as history reads only rows below it.
  records_.setInt(historyCountKey(leaderboard), n + 1);
  ++version_;
}

std::optional<std::string> LocalGamesService::earnedOn(const std::string& achievement) const {
  const std::string key = achievementKey(achievement);
  if (!records_.hasKey(key)) return std::nullopt;
  return records_.getString(key);
}

std::optional<LocalGamesService::Score> LocalGamesService::best(
    const std::string& leaderboard) const {
  const auto entries = history(leaderboard);
  if (entries.empty()) return std::nullopt;
  // Rows are appended only for higher scores, so the last readable one is the best.
  return entries.back();
}

std::vector<LocalGamesService::Score> LocalGamesService::history(
    const std::string& leaderboard) const {
  std::vector<Score> out;
  const int n = records_.getInt(historyCountKey(leaderboard));
  for (int i = 0; i < n; ++i) {
    const std::string row = records_.getString(historyKey(leaderboard, i));
    const auto space = row.find(' ');
    // For "1200 2026-12-23" the space is at 4: the score is the first four characters and the date
    // starts at 5. Without a space the whole row is parsed and may pass as a number, so the check
    // below also needs the space.
    const auto score = parseScore(row.substr(0, space));
    // A row that does not read back (a damaged file) is skipped rather than shown wrong.
    if (!score || space == std::string::npos) continue;
    out.push_back({*score, row.substr(space + 1)});
  }
  return out;
}

}  // namespace kv
