#include "video/SelectTypeVideo.h"

#include "controller/Controller.h"
#include "localization/LanguagesManager.h"
#include "video/VideoCommon.h"

namespace kv {

using video::setShown;

namespace {

void setInteractable(ViewObject* o, bool on) {
  if (o != nullptr && o->button) o->button->interactable = on;
}

void showPicture(ViewObject* o, const std::string& sprite) {
  video::setSprite(o, sprite);
}

ViewObject* firstChild(ViewObject* o) {
  return o != nullptr && o->childCount() > 0 ? &o->child(0) : nullptr;
}

}  // namespace

std::string gamePicture(const Controller& c, int game) {
  if (game < 0 || game >= static_cast<int>(c.gamesShops.size())) return c.nonePicked;
  return c.gamesShops[static_cast<std::size_t>(game)].img;
}

std::string gameName(const Controller& c, int game) {
  if (game < 0 || game >= static_cast<int>(c.gamesShops.size())) return {};
  return c.gamesShops[static_cast<std::size_t>(game)].nameProduct;
}

void SelectTypeVideo::start() {
  if (StreamTypeDropdown == nullptr || !StreamTypeDropdown->dropdown) return;
  // Streams come in the video types' kinds: 0 none chosen, 1 to 8 without a game, 9 a game stream.
  const LanguagesManager& lang = controller->languagesManager();
  auto& options = StreamTypeDropdown->dropdown->options;
  for (std::size_t v = 0; v < options.size(); ++v) {
    options[v] =
        v == 0 ? lang.text("UI_STREAM_CHOOSETYPE") : StreamTypeText(lang, static_cast<int>(v));
  }
}

std::string SelectTypeVideo::StreamTypeText(const LanguagesManager& lang, int v) {
  return v == 9 ? lang.text("UI_STREAM_GAMESTREAM") : lang.text("DROPDOWN" + std::to_string(v));
}

void SelectTypeVideo::Dropdown_indexChanged(int index) {
  Controller& c = *controller;
  c.index = index;
  c.prefs().setInt("index", index);
  if (index == 0) {
    // No type: everything stays covered; the game already chosen is kept.
    for (ViewObject* bg : BGs) setShown(bg, true);
    setInteractable(CreateVideo, false);
    return;
  }
  for (ViewObject* bg : BGs) setShown(bg, false);
  if (index == 9) {
    c.selectedGame = 100;  // this type needs a game from the library
  } else {
    if (!BGs.empty()) setShown(BGs[0], true);
    c.selectedGame = GameContent::kNoGameVideo;
    if (!c.createVideo.divs_.empty() && !c.createVideo.divs_[0].gameObjects.empty()) {
      showPicture(c.createVideo.divs_[0].gameObjects[0], gamePicture(c, GameContent::kNoGameVideo));
    }
  }
  setInteractable(CreateVideo, true);
}

void SelectTypeVideo::DropDown_StreamIndexChanged(int v) {
  Controller& c = *controller;
  indexSelectedTypeStream = v;
  c.index2 = v;
  if (v == 0) {
    showPicture(firstChild(SelectGame), c.nonePicked);
    c.selectedGameToStream = 100;
    setShown(SelectGame, false);
    setShown(Galka, false);
  } else if (v == 9) {
    setShown(SelectGame, true);
    if (c.selectedGameToStream == GameContent::kNoGameVideo) {
      c.selectedGameToStream = 100;
      showPicture(firstChild(SelectGame), c.nonePicked);
    }
    setShown(Galka, c.selectedGameToStream != 100);
  } else {
    setShown(SelectGame, false);
    setShown(Galka, true);
    c.selectedGameToStream = GameContent::kNoGameVideo;
  }
}

void SelectTypeVideo::Do(const std::string& type) {
  if (type != "SelectedType") return;
  Controller& c = *controller;
  if (indexSelectedTypeStream == 9 && c.selectedGameToStream == 100) {
    c.Notification(18);
    return;
  }
  setShown(SelectType, false);
  // With no stream type chosen the stream's game is 100, which names no game:
  // the picture shows that nothing is picked.
  showPicture(SelectedTypeOrGameOfStream, gamePicture(c, c.selectedGameToStream));
}

}  // namespace kv
