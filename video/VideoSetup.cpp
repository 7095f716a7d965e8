// The hub's stream lock and the game chooser of the library
// (the details popup with its hardware check, and the choice itself).
#include "controller/Controller.h"
#include "platform/NumberFormat.h"
#include "video/SelectTypeVideo.h"
#include "video/VideoCommon.h"

namespace kv {

using namespace video;

// The stream entry is the chooser's second child and its third child is the lock mark. At 999
// followers the mark shows and the button is dead; at 1000 both flip. Nothing here watches the
// count, so call it again after followers change.
void Controller::RefreshStreamEntryLock() {
  if (SelectTypeVideo == nullptr || SelectTypeVideo->childCount() < 2) return;
  ViewObject& streamEntry = SelectTypeVideo->child(1);
  const bool open = prefs().getFloat("Followers") >= 1000;
  if (streamEntry.childCount() > 2) streamEntry.child(2).setActive(!open);
  if (streamEntry.button) streamEntry.button->interactable = open;
}

namespace {

// The library slot an entry stands for (its name), or null for anything else.
Controller::LibraryGame* slotOf(Controller& c, const ViewObject& entry) {
  // The object's name is the slot index: an entry named "4" maps to libraryGames[4]. The returned
  // pointer goes into the vector and is valid only until that is resized.
  const auto slot = parseInt(entry.name);
  if (!slot || *slot < 0 || *slot >= static_cast<int>(c.libraryGames.size())) return nullptr;
  return &c.libraryGames[static_cast<std::size_t>(*slot)];
}

}  // namespace

void Controller::PressLibraryEntry(ViewObject& entry) {
  if (entry.childCount() < 2 || entry.child(1).childCount() < 1) return;
  const ViewObject& icon = entry.child(1).child(0);
  if (!icon.image || !icon.image->enabled) return;  // an empty slot
  LibraryGame* slot = slotOf(*this, entry);
  if (slot == nullptr) return;
  // Pressing only remembers the entry; the game is chosen when AcceptSelectGame passes it to
  // SelectGame.
  reservedGame = &entry;
  setShown(PanelSelectGameOBJ, true);
  setText(element(PanelSelectGame, 2), slot->nameGame);
  // A slot without a valid game number still opens the popup with its name, but the hardware rows
  // are not refreshed.
  if (slot->idGame < 0 || slot->idGame >= static_cast<int>(gamesShops.size())) return;
  const GamesShop& game = gamesShops[static_cast<std::size_t>(slot->idGame)];
  // The same check as the games shop's buy dialog: it only informs, nothing is blocked.
  auto status = [this](std::size_t i) {
    ViewObject* holder = element(PanelSelectGame, i);
    return holder != nullptr && holder->childCount() > 0 ? &holder->child(0) : nullptr;
  };
  // The three rows repeat every six elements: requirement labels at 7, 13 and 19, status holders
  // at 3, 9 and 15. A holder that is missing or has no children gives a null status.
  ShowRequirement(0, game.recommendedCPU, element(PanelSelectGame, 7), status(3));
  ShowRequirement(2, game.recommendedGPU, element(PanelSelectGame, 13), status(9));
  ShowRequirement(3, game.recommendedRAM, element(PanelSelectGame, 19), status(15));
}

void Controller::AcceptSelectGame() {
  if (reservedGame != nullptr) SelectGame(*reservedGame);
}

// Closes without choosing; reservedGame keeps the entry until another is pressed.
void Controller::DeclineSelectGame() {
  EnableAnimations(PanelSelectGame, "off");
  if (PanelSelectGameOBJ != nullptr) rt_.start(OffObj(*PanelSelectGameOBJ, 0.5F));
}

void Controller::SelectGame(ViewObject& entry) {
  LibraryGame* slot = slotOf(*this, entry);
  // A slot named "-" is refused before anything changes, so the earlier choice and the open popup
  // stay.
  if (slot == nullptr || slot->nameGame == "-") return;
  const int game = slot->idGame;
  (stream ? selectedGameToStream : selectedGame) = game;
  if (PanelSelectGameOBJ != nullptr && PanelSelectGameOBJ->animation) {
    PanelSelectGameOBJ->animation->play("fade_half_img_color_down");
  }
  // The highlight is the first child of the icon's grandparent. A break in that chain gives null,
  // which paint skips.
  auto background = [](const LibraryGame& s) -> ViewObject* {
    ViewObject* grand = s.iconGame != nullptr && s.iconGame->parent() != nullptr
                            ? s.iconGame->parent()->parent()
                            : nullptr;
    return grand != nullptr && grand->childCount() > 0 ? &grand->child(0) : nullptr;
  };
  auto paint = [this](ViewObject* o, std::size_t colour) {
    if (o != nullptr && o->image && colour < clrs.size()) o->image->color = clrs[colour];
  };
  // Every slot is reset to colour 0 before the chosen one gets colour 1. The loop covers the
  // chosen slot too, so the reverse order would erase its highlight.
  for (const LibraryGame& s : libraryGames) paint(background(s), 0);
  paint(background(*slot), 1);
  EnableAnimations(PanelSelectGame, "off");
  // The stream flag decides both which selection was set above and which screen shows the picture.
  if (stream) {
    if (selectTypeVideo != nullptr) {
      ViewObject* chooser = selectTypeVideo->SelectGame;
      if (chooser != nullptr && chooser->childCount() > 0)
        setSprite(&chooser->child(0), gamePicture(*this, game));
      setShown(selectTypeVideo->Galka, true);
    }
  } else {
    setSprite(production_.setup.gamePicture, gamePicture(*this, game));
  }
  if (PanelSelectGameOBJ != nullptr) rt_.start(OffObj(*PanelSelectGameOBJ, 0.5F));
  PlaySound(0);
}

}  // namespace kv
