// Spreading the quality and skill points over the nine rows of the setup panel,
// and the promotion money.
#include <array>
#include <cmath>

#include "controller/Controller.h"
#include "platform/NumberFormat.h"
#include "platform/Saturate.h"
#include "video/VideoCommon.h"

namespace kv {

using namespace video;

namespace {

constexpr int kMaxSponsorship = 10000;

// The counter a row's name stands for, and whether it spends skill points.
struct Row {
  int* counter = nullptr;
  bool skill = false;
};

Row rowNamed(Controller& c, const std::string& name) {
  const std::pair<const char*, Row> rows[] = {
      {"Camera", {&c.cameraPoints, false}},
      {"Montage", {&c.montagePoints, false}},
      {"Voice", {&c.voicePoints, false}},
      {"Quality", {&c.qualityPoints, false}},
      {"Background", {&c.BackgroundPoints, false}},
      {"Music", {&c.MusicPoints, false}},
      {"Humor", {&c.HumorPoints, true}},
      {"Creativity", {&c.CreativityPoints, true}},
      {"Lamp", {&c.LampPoints, true}},
  };
  for (const auto& [rowName, row] : rows) {
    if (name == rowName) return row;
  }
  return {};
}

// The count label of a row: child 3, child 0.
const std::string* countShown(const ViewObject& row) {
  if (row.childCount() < 4 || row.child(3).childCount() < 1) return nullptr;
  return row.child(3).child(0).readableText();
}

}  // namespace

void Controller::QualityPointsDistribution(ViewObject& pressed) {
  PlaySound(0);
  ViewObject* rowObject = pressed.parent();
  const std::string rowName = rowObject != nullptr ? rowObject->name : std::string();
  const Row row = rowNamed(*this, rowName);
  const bool plus = pressed.name == "Plus";
  const bool minus = pressed.name == "Minus";
  if (row.counter != nullptr && (plus || minus)) {
    int& pool = row.skill ? pointsSkill : pointsQuality;
    if (plus) {
      if (pool < 1) {
        Notification(3);
      } else {
        ++*row.counter;
        --pool;
      }
    } else {
      const std::string* shown = countShown(*rowObject);
      if (shown == nullptr || *shown != "0") {
        --*row.counter;
        ++pool;
      }
    }
  } else if (rowName == "Sponsored") {
    if (plus) {
      // One more unit only while the money covers it whole: the promotion is
      // taken from the money when recording starts, and must never leave it below 0.
      const float money = prefs().getFloat("Money");
      if (money >= static_cast<float>(sponsoredToVideo) + 1.0F &&
          sponsoredToVideo < kMaxSponsorship) {
        ++sponsoredToVideo;
      } else {
        Notification(5);
      }
    } else if (minus && sponsoredToVideo > 0) {
      --sponsoredToVideo;
    }
  }
  RefreshPointLabels();
}

void Controller::RefreshPointLabels() {
  setText(group(*this, 2, 3), std::to_string(pointsSkill) + " <sprite=0>");
  setText(group(*this, 3, 6), std::to_string(pointsQuality) + " <sprite=0>");
  const std::array<int, 3> skill = {HumorPoints, CreativityPoints, LampPoints};
  for (std::size_t i = 0; i < skill.size(); ++i)
    setText(group(*this, 2, i), std::to_string(skill[i]));
  const std::array<int, 6> quality = {cameraPoints,  montagePoints,    voicePoints,
                                      qualityPoints, BackgroundPoints, MusicPoints};
  for (std::size_t i = 0; i < quality.size(); ++i)
    setText(group(*this, 3, i), std::to_string(quality[i]));
  setText(group(*this, 5, 0), std::to_string(sponsoredToVideo));
}

void Controller::SponsoredVideo(ViewObject& input) {
  if (!input.input) return;
  const auto typed = parseInt(input.input->text);
  if (!typed) return;  // not a whole number: nothing changes
  const float money = prefs().getFloat("Money");
  if (*typed < 1) {
    sponsoredToVideo = 0;
  } else if (money < static_cast<float>(*typed)) {
    sponsoredToVideo = truncToInt(money);  // truncated, so never more than the money
  } else {
    sponsoredToVideo = *typed;
  }
  setText(group(*this, 5, 0), std::to_string(sponsoredToVideo));
}

}  // namespace kv
