// SPDX-License-Identifier: MIT
// The video steps that reach past the video feature: the navigator's screen
// change when recording starts, and the tutorial steps the production shows.
// Each runs the owners in the order the player sees them.
#include <stdexcept>

#include "controller/AutoPlay.h"
#include "controller/Controller.h"
#include "core/StoreKeys.h"
#include "economy/Milestones.h"
#include "onboarding/SettingsLayout.h"
#include "platform/NumberFormat.h"
#include "video/SelectTypeVideo.h"
#include "video/VideoViews.h"

namespace kv {

// A set-up that is not ready stops here, before the name is taken. ButtonsCall only schedules the
// change of panels, so startRecording runs at once and has already been called when
// OpenRecordingPanel follows half a second later.
void Controller::CreateVideoBTN() {
  if (!production_.readyToRecord()) return;
  production_.takeName();
  ButtonsCall("RecordingPanel");
  production_.startRecording();
  if (prefs().getInt(keys::educationStep) == 29) ShowStep(29);
}

void Controller::RecordingPanel(const std::string& type) {
  production_.RecordingPanel(type);
  if (type == "OnResults" && prefs().getInt(keys::educationStep) == 32) ShowStep(32);
}

void Controller::RecordingTimeUp(ViewObject& label) {
  // Goes through this class's RecordingPanel rather than production_'s, because the check for
  // tutorial step 32 is made there.
  if (production_.PhaseChange(label)) RecordingPanel("OnResults");
}

void Controller::ReopenRecording() {
  production_.ReopenRecording(settingsPanel.size() > settingslayout::kHiddenOnReopen
                                  ? settingsPanel[settingslayout::kHiddenOnReopen]
                                  : nullptr);
}

void Controller::ShowVideoResults() {
  results_.ShowVideoResults();
  if (prefs().getInt(keys::educationStep) == 33) ShowStep(33);
  results_.finishDisplay();
}

void Controller::BookVideoResults() {
  // Booking comes first, so the milestones are tested against the follower count as stored after
  // it. One video may pass several thresholds; each then gets its own achievement and
  // notification.
  results_.BookVideoResults();
  PrefStore& p = prefs();
  // Follower achievements, each granted once.
  for (const auto& [threshold, n] : kFollowerMilestones) {
    const std::string key = keys::achievement(n);
    if (p.getFloat(keys::Followers) >= threshold && p.getInt(key) != 1) {
      if (n < static_cast<int>(Achievements.size()))
        GetTheAch(Achievements[static_cast<std::size_t>(n)]);
      // The flag is stored even when the list has no entry n, so the notification for a milestone
      // is not repeated after later videos.
      p.setInt(key, 1);
      Notification(12);
    }
  }
  AnnounceUnlockedOffers();
}

namespace {

// The library slot an entry stands for (its name), or null for anything else.
Controller::LibraryGame* slotOf(Controller& c, const ViewObject& entry) {
  // With 12 slots the names "0" to "11" give a slot and "12" gives null. The pointer leads into
  // libraryGames, so it must not be kept across a change of that list's size.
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
  const GamePickerRefs& picker = production_.picker;
  // The entry is kept, not its game: AcceptSelectGame hands it to SelectGame, which looks the slot
  // up anew. The entry must therefore outlive the open popup.
  reservedGame = &entry;
  video::setShown(picker.popup, true);
  video::setText(picker.gameName, slot->nameGame);
  if (slot->idGame < 0 || slot->idGame >= static_cast<int>(gamesShops.size())) return;
  const GamesShop& game = gamesShops[static_cast<std::size_t>(slot->idGame)];
  // The same check as the games shop's buy dialog: it only informs, nothing is blocked.
  const int recommended[3] = {game.recommendedCPU, game.recommendedGPU, game.recommendedRAM};
  // Runs parallel to recommended: k = 1 pairs kind 2 with recommendedGPU and with the picker's
  // second name and icon. The kinds skip 1, so k cannot stand in for them.
  const int kinds[3] = {0, 2, 3};  // processor, graphics card, memory
  for (std::size_t k = 0; k < 3; ++k)
    ShowRequirement(kinds[k], recommended[k], picker.productNames[k], picker.statusIcons[k]);
}

void Controller::AcceptSelectGame() {
  if (reservedGame != nullptr) SelectGame(*reservedGame);
}

// The object is switched off 0.5 s later, which leaves the closing animation time to be seen. The
// game chosen before stays chosen.
void Controller::DeclineSelectGame() {
  EnableAnimations(PanelSelectGame, "off");
  if (PanelSelectGameOBJ != nullptr) rt_.start(OffObj(*PanelSelectGameOBJ, 0.5F));
}

void Controller::SelectGame(ViewObject& entry) {
  LibraryGame* slot = slotOf(*this, entry);
  // A slot named "-" is refused before anything changes, so the earlier choice stays and the
  // window is not closed here.
  if (slot == nullptr || slot->nameGame == "-") return;
  const int game = slot->idGame;
  (stream ? selectedGameToStream : selectedGame) = game;
  if (PanelSelectGameOBJ != nullptr && PanelSelectGameOBJ->animation) {
    PanelSelectGameOBJ->animation->play("fade_half_img_color_down");
  }
  auto background = [](const LibraryGame& s) -> ViewObject* {
    ViewObject* grand = s.iconGame != nullptr && s.iconGame->parent() != nullptr
                            ? s.iconGame->parent()->parent()
                            : nullptr;
    return grand != nullptr && grand->childCount() > 0 ? &grand->child(0) : nullptr;
  };
  auto paint = [this](ViewObject* o, std::size_t colour) {
    if (o != nullptr && o->image && colour < clrs.size()) o->image->color = clrs[colour];
  };
  // Every slot is reset before the chosen one is painted. Without the reset the earlier choice
  // would stay highlighted, and in the reverse order the new one would lose its colour.
  for (const LibraryGame& s : libraryGames) paint(background(s), 0);
  paint(background(*slot), 1);
  EnableAnimations(PanelSelectGame, "off");
  const std::string picture = video::gamePicture(gamesShops, game, nonePicked);
  if (stream) {
    if (selectTypeVideo != nullptr) {
      ViewObject* chooser = selectTypeVideo->SelectGame;
      if (chooser != nullptr && chooser->childCount() > 0)
        video::setSprite(&chooser->child(0), picture);
      video::setShown(selectTypeVideo->Galka, true);
    }
  } else {
    video::setSprite(production_.setup.gamePicture, picture);
  }
  if (PanelSelectGameOBJ != nullptr) rt_.start(OffObj(*PanelSelectGameOBJ, 0.5F));
  PlaySound(0);
}

namespace {

// The "Plus" button of the quality row whose count label is `count`.
ViewObject* plusOfRow(ViewObject* count) {
  // Climbs from the label to its box and on to the row, then looks for the button there; a missing
  // level gives null.
  ViewObject* box = count != nullptr ? count->parent() : nullptr;
  ViewObject* row = box != nullptr ? box->parent() : nullptr;
  return row != nullptr ? row->childNamed("Plus") : nullptr;
}

}  // namespace

AutoCreateVideo& placeAutoCreateVideo(Scene& scene) {
  Controller* c = nullptr;
  for (const auto& comp : scene.components()) {
    if (auto* found = dynamic_cast<Controller*>(comp.get())) c = found;
  }
  // Checked before the holder is added, so a failed call leaves the scene as it was.
  if (c == nullptr || c->selectTypeVideo == nullptr) {
    throw std::logic_error(
        "the automatic video loop needs the main scene's controller and video setup");
  }
  ViewObject& holder = c->object().addChild("AutoCreateVideo");
  // The actions hold a bare pointer to the controller, so it must live as long as the loop can
  // call them.
  AutoCreateVideo::Actions actions{
      [c](const std::string& name) { c->ButtonsCall(name); },
      [c](ViewObject& pressed) { c->BuyBTN(pressed); },
      [c] { c->CreateVideoBTN(); },
  };
  auto& a =
      scene.add<AutoCreateVideo>(holder, c->production(), *c->selectTypeVideo, std::move(actions));
  const SetupPanelRefs& setup = c->production().setup;
  // The indices follow the order of the set-up's quality rows; if that order changes, these lines
  // must change with it.
  a.PlusCamera = plusOfRow(setup.qualityCounts[0]);
  a.PlusMontage = plusOfRow(setup.qualityCounts[1]);
  a.PlusVoice = plusOfRow(setup.qualityCounts[2]);
  a.PlusQuality = plusOfRow(setup.qualityCounts[3]);
  a.PlusBackground = plusOfRow(setup.qualityCounts[4]);
  a.PlusMusic = plusOfRow(setup.qualityCounts[5]);
  a.PlusHumor = plusOfRow(setup.skillCounts[0]);
  a.NameVideo = setup.nameLabel != nullptr ? setup.nameLabel->parent() : nullptr;
  // The entry lies two levels above its icon, matching the child(1).child(0) path in
  // PressLibraryEntry. Without a first slot or its icon the field is not set here.
  if (!c->libraryGames.empty() && c->libraryGames[0].iconGame != nullptr) {
    ViewObject* frame = c->libraryGames[0].iconGame->parent();
    a.LibraryFirstGame = frame != nullptr ? frame->parent() : nullptr;
  }
  a.AcceptSelectGame = c->production().picker.accept;
  return a;
}

}  // namespace kv
