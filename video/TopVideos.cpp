// The channel's three best videos by views, and the top videos panel.
#include "controller/Controller.h"
#include "core/Denomination.h"
#include "platform/NumberFormat.h"
#include "video/VideoCommon.h"

namespace kv {

using namespace video;

namespace {

std::string slotKey(int slot, int field) {
  return "Vid" + std::to_string(slot) + std::to_string(field);
}

void copySlot(PrefStore& p, int from, int to) {
  for (int f = 0; f < 6; ++f) p.setFloat(slotKey(to, f), p.getFloat(slotKey(from, f)));
  const std::string a = "Vid" + std::to_string(from);
  const std::string b = "Vid" + std::to_string(to);
  p.setInt(b + "SelectedGame", p.getInt(a + "SelectedGame"));
  p.setString(b + "Name", p.getString(a + "Name"));
}

}  // namespace

void Controller::UpdateTopVideos(float v, float c, float l, float d, int followers, float r) {
  PrefStore& p = prefs();
  auto write = [&](int slot) {
    const float fields[6] = {v, c, l, d, static_cast<float>(followers), r};
    for (int f = 0; f < 6; ++f) p.setFloat(slotKey(slot, f), fields[f]);
    p.setInt("Vid" + std::to_string(slot) + "SelectedGame", selectedGame);
    p.setString("Vid" + std::to_string(slot) + "Name", NameVideo);
  };
  // Strict comparisons throughout: a slot whose views equal the slot below it is
  // overwritten rather than moved down.
  if (v > p.getFloat("Vid00")) {
    if (p.getFloat("Vid10") > p.getFloat("Vid20")) copySlot(p, 1, 2);
    if (p.getFloat("Vid00") > p.getFloat("Vid10")) copySlot(p, 0, 1);
    write(0);
  } else if (v > p.getFloat("Vid10")) {
    if (p.getFloat("Vid10") > p.getFloat("Vid20")) copySlot(p, 1, 2);
    write(1);
  } else if (v > p.getFloat("Vid20")) {
    write(2);
  }
}

void Controller::RefreshTopVideos() {
  PrefStore& p = prefs();
  for (int s = 0; s < 3; ++s) {
    ViewObject* card = element(Top3VidsOBJS, static_cast<std::size_t>(s));
    if (card == nullptr || card->childCount() < 9) continue;
    for (int f = 0; f < 6; ++f) {
      ViewObject& field = card->child(static_cast<std::size_t>(3 + f));
      if (field.childCount() < 2) continue;
      setText(&field.child(1), formatGeneral(p.getFloat(slotKey(s, f))));
      const std::size_t counter = static_cast<std::size_t>(s * 6 + f);
      if (counter < Top3Counters.size() && Top3Counters[counter] != nullptr)
        Top3Counters[counter]->DenominationText();
    }
    setText(&card->child(1), p.getString("Vid" + std::to_string(s) + "Name"));
    setSprite(&card->child(0),
              gamePicture(*this, p.getInt("Vid" + std::to_string(s) + "SelectedGame")));
    // A rank no video has reached shows that it is free, not a row of zeros.
    const bool empty =
        p.getFloat(slotKey(s, 0)) <= 0 && p.getString("Vid" + std::to_string(s) + "Name").empty();
    for (std::size_t i = 0; i < 9; ++i) {
      if (i != 2) setShown(&card->child(i), !empty);
    }
    if (card->childCount() > 9) setShown(&card->child(9), empty);
  }
  if (ViewObject* tip = element(Top3VidsOBJS, 3); tip != nullptr && !Tips.empty()) {
    setText(tip,
            Tips[static_cast<std::size_t>(rt_.random().range(0, static_cast<int>(Tips.size())))]);
  }
}

}  // namespace kv
