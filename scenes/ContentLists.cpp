// SPDX-License-Identifier: MIT
#include "scenes/ContentLists.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>

#include "economy/JobController.h"
#include "localization/TextKeys.h"
#include "onboarding/Tutorial.h"
#include "platform/ContentError.h"
#include "platform/ContentJson.h"
#include "scenes/MainScene.h"
#include "stream/StreamController.h"

namespace kv {

namespace contentlists {

// Prepares the content lists the main scene's controller works from. buildContentLists gives most
// of them a fixed number of empty entries, while the tutorial rows are read from JSON by
// loadTutorialRows and the jobs are copied from the loaded content. The tutorial rows are checked
// first for shape, then for how their dialogues meet the hook steps, then for their pictures, and
// the first broken rule throws ContentError. families() pairs key prefixes with the same length
// constants that size the lists, so both sides change together.
std::vector<Family> families() {
  namespace k = textkeys;
  std::vector<Family> out = {
      {std::string(k::kTip), kTips},
      {std::string(k::kComment), kBasicComments},
      {std::string(k::kChat), kChatLines},
      {std::string(k::kDonation), kDonationLines},
      {std::string(k::kTutorial), kTutorialRows},
      {std::string(k::kNotification), kNotifications},
      {std::string(k::kDropdown), kDropdownOptions},
      {std::string(k::kAdSlogan), kAdSlogans},
      {std::string(k::kAchievementName), kAchievements},
      {std::string(k::kAchievementDescription), kAchievements},
  };
  // Two families per quality, matching the two comment vectors that buildContentLists creates for
  // each prefix.
  for (std::string_view quality : k::kQualityPrefixes) {
    out.push_back({std::string(quality) + std::string(k::kNegative), kQualityComments});
    out.push_back({std::string(quality) + std::string(k::kPositive), kQualityComments});
  }
  return out;
}

std::vector<Controller::TutorialTexts> loadTutorialRows(const Resources& resources) {
  using nlohmann::json;
  const std::string file = "Content/tutorial.json";
  const json doc = readContentJson(resources, file);
  if (!doc.is_object() || !doc.contains("rows") || !doc["rows"].is_array()) {
    throw ContentError(file, "/rows", "must be an array");
  }
  const json& rows = doc["rows"];
  // The exact count also guarantees that out has a last element when its endDialog is read after
  // the loop.
  if (rows.size() != kTutorialRows) {
    throw ContentError(file, "/rows",
                       "needs exactly " + std::to_string(kTutorialRows) + " rows, has " +
                           std::to_string(rows.size()));
  }
  std::vector<Controller::TutorialTexts> out;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const std::string where = "/rows/" + std::to_string(i);
    const json& row = rows[i];
    if (!row.is_object()) throw ContentError(file, where, "must be an object");
    // The type test comes before the conversion, so a string or a fraction is reported here as a
    // content error. As row 7 must carry step 7, a swapped, repeated or skipped row fails, and the
    // later checks can use the index as the step number.
    if (!row.contains("step") || !row["step"].is_number_integer() ||
        row["step"].get<long long>() != static_cast<long long>(i)) {
      throw ContentError(file, where + "/step",
                         "must be " + std::to_string(i) + " (rows are the steps in order)");
    }
    if (!row.contains("endDialog") || !row["endDialog"].is_boolean()) {
      throw ContentError(file, where + "/endDialog", "must be true or false");
    }
    Controller::TutorialTexts t;
    t.endDialog = row["endDialog"].get<bool>();
    // A missing or null sprite leaves the name empty, which checkTutorialPictures takes as a row
    // without a picture.
    if (row.contains("sprite") && !row["sprite"].is_null()) {
      if (!row["sprite"].is_string())
        throw ContentError(file, where + "/sprite", "must be a sprite name or null");
      t.spriteOfStepTutorial = row["sprite"].get<std::string>();
    }
    out.push_back(std::move(t));
  }
  // Needs its own test: the second loop of checkTutorialDialogues only judges rows that have a row
  // after them.
  if (!out.back().endDialog) {
    throw ContentError(file, "/rows/" + std::to_string(kTutorialRows - 1) + "/endDialog",
                       "must be true, or the tutorial can never finish");
  }
  checkTutorialDialogues(out, file);
  checkTutorialPictures(out, resources, file);
  return out;
}

namespace {

bool isHookStep(std::size_t step) {
  return std::ranges::any_of(tutorial::kHookSteps,
                             [step](int hook) { return static_cast<std::size_t>(hook) == step; });
}

}  // namespace

// Checks both directions. If step 5 is a hook step, row 4 must end its dialogue; if it is not, row
// 4 must not end it.
void checkTutorialDialogues(const std::vector<Controller::TutorialTexts>& rows,
                            const std::string& file) {
  for (int hook : tutorial::kHookSteps) {
    // A hook at step 0 has no row before it: -1 becomes the largest size_t, so the range test
    // below skips it, as it does a hook beyond the rows.
    const auto before = static_cast<std::size_t>(hook - 1);
    if (before < rows.size() && !rows[before].endDialog) {
      throw ContentError(
          file, "/rows/" + std::to_string(before) + "/endDialog",
          "must be true: step " + std::to_string(hook) +
              " begins a dialogue of its own, and a tap here would run straight into it");
    }
  }
  for (std::size_t i = 1; i < rows.size(); ++i) {
    if (rows[i - 1].endDialog && !isHookStep(i)) {
      throw ContentError(file, "/rows/" + std::to_string(i - 1) + "/endDialog",
                         "must be false: no hook starts a dialogue at step " + std::to_string(i) +
                             ", so the tutorial would stop there");
    }
  }
}

void checkTutorialPictures(const std::vector<Controller::TutorialTexts>& rows,
                           const Resources& resources, const std::string& file) {
  const nlohmann::json sprites = readContentJson(resources, "Content/sprites.json");
  std::set<std::string> names;
  // Malformed entries are passed over without an error. Their names are then absent from the set,
  // so a row that uses one is reported below.
  if (sprites.is_object() && sprites.contains("sprites") && sprites["sprites"].is_array()) {
    for (const auto& sprite : sprites["sprites"]) {
      if (sprite.is_object() && sprite.contains("name") && sprite["name"].is_string())
        names.insert(sprite["name"].get<std::string>());
    }
  }
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const std::string& picture = rows[i].spriteOfStepTutorial;
    if (!picture.empty() && !names.contains(picture)) {
      throw ContentError(file, "/rows/" + std::to_string(i) + "/sprite",
                         "'" + picture + "' is not a picture of Content/sprites.json");
    }
  }
}

}  // namespace contentlists

void buildContentLists(MainSceneBuild& b) {
  using namespace contentlists;
  Controller& c = b.controller;
  c.Tips.assign(kTips, {});
  c.commentsTypes.commentsVariables.clear();
  // Cleared above and refilled in prefix order, so a second build does not append duplicates.
  for (std::string_view quality : textkeys::kQualityPrefixes) {
    c.commentsTypes.commentsVariables.push_back({std::string(quality),
                                                 std::vector<std::string>(kQualityComments),
                                                 std::vector<std::string>(kQualityComments)});
  }
  c.commentsTypes.basicallyComments.assign(kBasicComments, {});
  // Can throw, leaving the lists above already replaced and those below untouched.
  c.TutorialTexts_ = loadTutorialRows(b.runtime.resources());
  c.Notifications.assign(kNotifications, {});
  c.newsStruct.divs_ = {{"Games", {}}, {"Advertiser", {}}, {"Skill", {std::string()}}};
  if (c.streamController != nullptr) {
    c.streamController->chatTexts.assign(kChatLines, {});
    c.streamController->DonateTexts.assign(kDonationLines, {});
  }
  // Without a job controller the job variants are skipped, like the chat and donation lists
  // without a stream controller.
  if (c.jobController != nullptr) {
    auto& jobs = c.jobController->jobsVariants;
    jobs.clear();
    for (const JobRow& row : b.services.content.jobs) {
      jobs.push_back({0, 0, row.nameJob, row.jobIMG, row.LVLJob, row.colorJob, row.jobEffects});
    }
  }
}

}  // namespace kv
