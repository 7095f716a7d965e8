// The screen navigator. A call fades the overlay in; half a second later, under
// the overlay, the branch of the name switches panels and refreshes the one it
// opens; then the overlay fades out and is hidden half a second after that.
// Calls are neither queued nor merged: each runs its own task.
#include "controller/Controller.h"

namespace kv {

namespace {

void show(ViewObject* o) {
  if (o != nullptr) o->setActive(true);
}
void hide(ViewObject* o) {
  if (o != nullptr) o->setActive(false);
}
// Not an exchange: the first argument opens and the second closes, so their order matters at each
// call. Each is checked for null on its own, so a missing panel does not stop the other from
// switching.
void swap(ViewObject* shown, ViewObject* hidden) {
  show(shown);
  hide(hidden);
}
// An index past the end gives null, which hide() ignores, so a creation menu with fewer entries
// simply has less to hide.
ViewObject* element(const std::vector<ViewObject*>& list, std::size_t i) {
  return i < list.size() ? list[i] : nullptr;
}

}  // namespace

// The switch itself is left to the task from Wait(), so the caller gets control back while the old
// panel is still open. Code placed after a ButtonsCall therefore runs before the branch, as the
// start of the recording does in CreateVideoBTN.
void Controller::ButtonsCall(const std::string& name) {
  rt_.start(Wait(name, 0.5F));
  ZastavkaFade("Up");
  show(Zastavka);
  PlaySound(0);
}

// Builds the delayed part of a call without starting it; ButtonsCall hands it to rt_. The closure
// copies name because the caller's string may be gone when the delay ends. With a delay of 0.5 the
// branch runs 0.5 s after the press and OffBackground 1.0 s after it.
TimedTask Controller::Wait(const std::string& name, float delay) {
  return TimedTask{delay,
                   [this, name] {
                     runBranch(name);
                     ZastavkaFade("Down");
                     rt_.start(TimedTask{0.5F, [this] { OffBackground(); }, "OffBackground"});
                   },
                   "Wait " + name};
}

// The names in the order they are matched; the first match runs.
void Controller::runBranch(const std::string& name) {
  PrefStore& p = prefs();
  // Settled before the branches are tested, so a branch that changes stream does not alter it.
  // LibraryGames and ExitLibrary use it: with stream true, both deal with StreamPan.
  ViewObject* const streamOrVideo = stream ? StreamPan : VideoPanel;
  const auto& menu = ChannelAndCharacterMenuCreatingOBJ;
  // A name that matches no branch changes no panel, yet the overlay still fades in and out around
  // it.
  if (name == "MonitorPanel") {
    swap(MonitorPanel, MainRoom);
  } else if (name == "ClothesShop") {
    swap(ClothesPanelShop, PanelSelectShop);
    RefreshClothesCards();
  } else if (name == "ExitClothesShop") {
    swap(PanelSelectShop, ClothesPanelShop);
  } else if (name == "CreateChannel") {
    show(ChannelAndCharacterMenuCreating);
    hide(ChannelCreating);
    hide(element(menu, 2));
    hide(element(menu, 3));
    ShowResumeWhenCreated();
  } else if (name == "GoToCreateChannel") {
    swap(ChannelCreating, ChannelAndCharacterMenuCreating);
  } else if (name == "GoToCreateCharacter") {
    swap(CharacterCreating, ChannelAndCharacterMenuCreating);
  } else if (name == "CreateCharacter") {
    show(ChannelAndCharacterMenuCreating);
    hide(CharacterCreating);
    hide(element(menu, 0));
    hide(element(menu, 1));
    ShowResumeWhenCreated();
  } else if (name == "ResumeGame") {
    swap(MonitorPanel, ChannelAndCharacterMenuCreating);
    ShowStep(p.getInt("educationStep"));
  } else if (name == "JobSelect") {
    swap(JobWorkArea, JobsSelect);
    RefreshJobArrows();
  } else if (name == "JobsSelect") {
    swap(JobsSelect, MonitorPanel);
    RefreshJobCards();
  } else if (name == "SelectTypeVideo") {
    swap(SelectTypeVideo, MonitorPanel);
    RefreshStreamEntryLock();
  } else if (name == "Skills") {
    swap(SkillsPanel, MonitorPanel);
    RefreshSkillRows();
  } else if (name == "NewsPaper") {
    swap(PanelNewsPaper, MonitorPanel);
    RefreshNewspaper();
  } else if (name == "LibraryGames") {
    swap(LibraryPanel, streamOrVideo);
    RefreshLibrary();
  } else if (name == "RecordingPanel") {
    show(RecordingPanelOBJ);
    OpenRecordingPanel();
  } else if (name == "ResultsVideo") {
    swap(CommentsPanel, RecordingPanelOBJ);
    ShowVideoResults();
  } else if (name == "JobExit") {
    swap(JobsSelect, JobWorkArea);
    // Coming back from the work area ends in RefreshJobList(false), where opening the list from
    // the monitor passes true.
    RefreshJobRevenueLabels();
  } else if (name == "JobsSelectExit") {
    swap(MonitorPanel, JobsSelect);
  } else if (name == "ExitStreamPanel") {
    swap(SelectTypeVideo, StreamPan);
    // From here on a picked library game goes to the video's selectedGame again, not to
    // selectedGameToStream.
    stream = false;
  } else if (name == "StreamPanelJoin") {
    swap(StreamPan, SelectTypeVideo);
    stream = true;
    RefreshStreamStartLock();
  } else if (name == "SelectTypeExit") {
    swap(MonitorPanel, SelectTypeVideo);
  } else if (name == "AdPick") {
    swap(ADPanel, VideoPanel);
    RefreshAdvertiserCards();
  } else if (name == "Video") {
    hide(SelectTypeVideo);
    if (p.getInt("VideoRecording") != 0) {
      show(RecordingPanelOBJ);
      ReopenRecording();
    } else {
      show(VideoPanel);
      OpenVideoSetup();
      if (p.getInt("educationStep") == 27) ShowStep(27);
    }
  } else if (name == "Shop") {
    swap(PanelShop, PanelSelectShop);
    RefreshMontageIcon();
  } else if (name == "PanelSelectShop") {
    swap(PanelSelectShop, MonitorPanel);
  } else if (name == "ExitPanelSelectShop") {
    swap(MonitorPanel, PanelSelectShop);
  } else if (name == "House") {
    // Only the overlay fades.
  } else if (name == "GamesShop") {
    swap(PanelShopGames, MonitorPanel);
    // The gameBought hook shows this step at a purchase. When AllBuyedGames is already above 0,
    // opening the shop shows it too, so a player who owns a game need not buy another to get on.
    if (p.getInt("educationStep") == 25 && p.getInt("AllBuyedGames") > 0) ShowStep(25);
  } else if (name == "CarShop") {
    swap(PanelCarShop, MonitorPanel);
    RefreshCarCards();
  } else if (name == "Top3Videos") {
    swap(PanelTop3Vids, MonitorPanel);
    RefreshTopVideos();
  } else if (name == "Partners") {
    swap(PartnersPanel, MonitorPanel);
    RefreshPartnerRates();
  } else if (name == "ChannelInfo") {
    swap(InfoChannelPanel, MonitorPanel);
    RefreshChannelInfo();
  } else if (name == "ExitVideo") {
    swap(MonitorPanel, VideoPanel);
  } else if (name == "ExitCarShop") {
    swap(MonitorPanel, PanelCarShop);
  } else if (name == "KVButtons") {
    swap(KVBtnsPanel, MonitorPanel);
    ShowKVButtons();
  } else if (name == "ExitKVButtons") {
    swap(MonitorPanel, KVBtnsPanel);
  } else if (name == "ExitTop3Videos") {
    swap(MonitorPanel, PanelTop3Vids);
  } else if (name == "ExitLibrary") {
    swap(streamOrVideo, LibraryPanel);
  } else if (name == "ADPickExit") {
    swap(VideoPanel, ADPanel);
    ShowChosenAdvertiser();
  } else if (name == "ExitShop") {
    swap(PanelSelectShop, PanelShop);
  } else if (name == "ExitGamesShop") {
    swap(MonitorPanel, PanelShopGames);
    if (p.getInt("educationStep") == 26) ShowStep(26);
  } else if (name == "ExitResultsPanel") {
    swap(MonitorPanel, CommentsPanel);
    BookVideoResults();
  } else if (name == "RecordingChip") {
    // From any screen: whatever is open closes, and the recording panel opens.
    if (ViewObject* canvas = RecordingPanelOBJ != nullptr ? RecordingPanelOBJ->parent() : nullptr) {
      // The recording panel is a child of this canvas too, so if it carries the tag the loop hides
      // it as well; showing it has to come afterwards. Only direct children are looked at, and the
      // three panels below are hidden by name whatever their tag.
      for (const auto& child : canvas->children()) {
        if (child->tag == kScreenTag) hide(child.get());
      }
    }
    hide(MainRoom);
    hide(MonitorPanel);
    hide(PanelSelectGameOBJ);
    show(RecordingPanelOBJ);
    ReopenRecording();
  } else if (name == "ExitRecordingPanel") {
    swap(MonitorPanel, RecordingPanelOBJ);
  } else if (name == "ExitPartners") {
    swap(MonitorPanel, PartnersPanel);
  } else if (name == "ExitNewsPaper") {
    swap(MonitorPanel, PanelNewsPaper);
  } else if (name == "ExitSkills") {
    swap(MonitorPanel, SkillsPanel);
  } else if (name == "ExitMonitorPanel") {
    swap(MainRoom, MonitorPanel);
  } else if (name == "ExitCreateVideo") {
    swap(MonitorPanel, VideoPanel);
    sponsoredToVideo = 0;  // the points already given stay
  } else if (name == "ExitChannelInfo") {
    swap(MonitorPanel, InfoChannelPanel);
  }
}

// Each threshold belongs to the button at the same index and counts as soon as it is reached
// exactly. At 600000 followers buttons 0 and 1 open (100000 and 500000), while button 2, at
// 1000000, is left as it was.
void Controller::ShowKVButtons() {
  // Milestones are only ever revealed here; their hidden state comes from the scene.
  static constexpr float kThresholds[] = {1e5F, 5e5F, 1e6F, 1e7F, 5e7F, 1e8F};
  const float followers = prefs().getFloat("Followers");
  for (std::size_t i = 0; i < KVBTNSOBJS.size() && i < std::size(kThresholds); ++i) {
    if (followers >= kThresholds[i]) show(KVBTNSOBJS[i]);
  }
}

}  // namespace kv
