// The games service: sign-in, achievements and leaderboards.
// The desktop build has no online service; LocalGamesService signs in at once
// (the answer arrives on a later frame, as a real service's would) and writes
// every report to the log, so play scripts can see what was sent.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/Log.h"

namespace kv {

class GamesService {
 public:
  virtual ~GamesService() = default;
  // Asks the local user to sign in; `done` receives the success flag later.
  virtual void signIn(std::function<void(bool)> done) = 0;
  virtual void reportAchievement(const std::string& id) = 0;
  virtual void reportScore(const std::string& board, long long score) = 0;
  // Delivers pending answers; called once per frame on the game thread.
  virtual void poll() = 0;
};

class LocalGamesService final : public GamesService {
 public:
  explicit LocalGamesService(Log& log, bool signInSucceeds = true) : log_(log), succeeds_(signInSucceeds) {}
  void signIn(std::function<void(bool)> done) override { pending_.push_back(std::move(done)); }
  void reportAchievement(const std::string& id) override { log_.info("games service: achievement " + id); }
  void reportScore(const std::string& board, long long score) override {
    log_.info("games service: score " + std::to_string(score) + " on " + board);
  }
  void poll() override {
    auto answers = std::move(pending_);
    pending_.clear();
    for (auto& done : answers) done(succeeds_);
  }

 private:
  Log& log_;
  bool succeeds_;
  std::vector<std::function<void(bool)>> pending_;
};

}  // namespace kv
