// SPDX-License-Identifier: MIT
#include "video/SelectTypeVideo.h"

#include "core/StoreKeys.h"
#include "localization/LanguagesManager.h"
#include "localization/TextFamilies.h"
#include "localization/TextKeys.h"
#include "video/VideoProduction.h"
#include "video/VideoViews.h"

namespace kv {

using video::setShown;

namespace {

// An object that is null or carries no button is passed over, so a screen built without the create
// button still works.
void setInteractable(ViewObject* o, bool on) {
  if (o != nullptr && o->button) o->button->interactable = on;
}

void showPicture(ViewObject* o, const std::string& sprite) {
  video::setSprite(o, sprite);
}

// Gives null when the object is null or has no children; child 0 is where the game chooser keeps
// its picture.
ViewObject* firstChild(ViewObject* o) {
  return o != nullptr && o->childCount() > 0 ? &o->child(0) : nullptr;
}

}  // namespace

void SelectTypeVideo::start() {
  NameStreamTypes(production->languages());
}

void SelectTypeVideo::NameStreamTypes(const LanguagesManager& lang) {
  if (StreamTypeDropdown == nullptr || !StreamTypeDropdown->dropdown) return;
  // Streams come in the video types' kinds: 0 none chosen, 1 to 8 without a game, 9 a game stream.
  auto& options = StreamTypeDropdown->dropdown->options;
  // Only the texts of existing options change; none are added or removed, so an option's position
  // stays the type number handed to DropDown_StreamIndexChanged.
  for (std::size_t v = 0; v < options.size(); ++v) {
    options[v] = v == 0 ? lang.text(std::string(textkeys::kStreamChooseType))
                        : StreamTypeText(lang, static_cast<int>(v));
  }
}

// Types 1 to 8 take their names from the same text family that fills the video type dropdown; 9
// has a text of its own.
std::string SelectTypeVideo::StreamTypeText(const LanguagesManager& lang, int v) {
  return v == 9 ? lang.text(std::string(textkeys::kGameStream))
                : lang.text(familyKey(textkeys::kDropdown, static_cast<std::size_t>(v)));
}

void SelectTypeVideo::Dropdown_indexChanged(int index) {
  VideoProduction& c = *production;
  c.index = index;
  // Stored before the early return below, so going back to 0 is remembered too.
  c.context().store.setInt(keys::index, index);
  if (index == 0) {
    // No type: everything stays covered; the game already chosen is kept.
    for (ViewObject* bg : BGs) setShown(bg, true);
    setInteractable(CreateVideo, false);
    return;
  }
  // Every overlay comes off first; a type without a game then puts overlay 0 back over the game
  // chooser.
  for (ViewObject* bg : BGs) setShown(bg, false);
  if (index == 9) {
    c.selectedGame = 100;  // this type needs a game from the library
  } else {
    if (!BGs.empty()) setShown(BGs[0], true);
    // This mark differs from 100, so readyToRecord does not ask for a game.
    c.selectedGame = GameContent::kNoGameVideo;
    showPicture(c.setup.gamePicture, c.shownPicture(GameContent::kNoGameVideo, index));
  }
  // The button opens as soon as a type is chosen; name, game and points are checked later by
  // readyToRecord.
  setInteractable(CreateVideo, true);
}

void SelectTypeVideo::DropDown_StreamIndexChanged(int v) {
  VideoProduction& c = *production;
  // Kept here for Do, while stream_ holds references, so the assignments below change the stream's
  // own fields directly.
  indexSelectedTypeStream = v;
  stream_.index2 = v;
  if (v == 0) {
    showPicture(firstChild(SelectGame), c.nonePicked);
    stream_.selectedGameToStream = 100;
    setShown(SelectGame, false);
    setShown(Galka, false);
  } else if (v == 9) {
    setShown(SelectGame, true);
    // Coming from types 1 to 8 the game still holds the no-game mark, which would pass for a
    // chosen game. It goes back to 100; a real game is kept.
    if (stream_.selectedGameToStream == GameContent::kNoGameVideo) {
      stream_.selectedGameToStream = 100;
      showPicture(firstChild(SelectGame), c.nonePicked);
    }
    setShown(Galka, stream_.selectedGameToStream != 100);
  } else {
    setShown(SelectGame, false);
    setShown(Galka, true);
    stream_.selectedGameToStream = GameContent::kNoGameVideo;
  }
}

void SelectTypeVideo::Do(const std::string& type) {
  if (type != "SelectedType") return;
  VideoProduction& c = *production;
  // A game stream without a game is refused and the chooser stays open.
  if (indexSelectedTypeStream == 9 && stream_.selectedGameToStream == 100) {
    c.context().effects.Notification(18);
    return;
  }
  setShown(SelectType, false);
  // With no stream type chosen the stream's game is 100, which names no game:
  // the picture shows that nothing is picked.
  showPicture(SelectedTypeOrGameOfStream,
              c.shownPicture(stream_.selectedGameToStream, indexSelectedTypeStream));
}

}  // namespace kv
