// SPDX-License-Identifier: MIT
// The navigator's rows: what each name a button calls switches, and what it
// refreshes. Rows are matched in this order; a screen of its own adds its rows
// itself (ScreenFeature::addRoutes), after these.
#include "controller/Controller.h"
#include "core/StoreKeys.h"
#include "onboarding/CreationLayout.h"

namespace kv {

namespace {

ViewObject* element(const std::vector<ViewObject*>& list, std::size_t i) {
  return i < list.size() ? list[i] : nullptr;
}

// Whatever full-screen screen is open closes, so that the HUD's chip can jump from anywhere.
void closeEveryScreen(ViewObject* canvas) {
  if (canvas == nullptr) return;
  for (const auto& child : canvas->children()) {
    if (child->tag == kScreenTag) hidePanel(child.get());
  }
}

}  // namespace

// Registers the rows; no panel switches here. A row is a name, the panels to show, the panels to
// hide and a callback for the rest. The panels are given as addresses of the controller's fields,
// so the controller must stay in place as long as the navigator keeps the rows.
void Controller::addRoutes() {
  Navigator& nav = navigator_;
  // A reference to a member, so the callbacks that capture it by reference still reach the list
  // after this method returns, and they find its entries as they are when the row runs.
  const auto& menu = ChannelAndCharacterMenuCreatingOBJ;
  // The library returns to the panel it was opened from.
  auto streamOrVideo = [this] { return stream ? StreamPan : VideoPanel; };
  // The step is read at each call, since it moves on after the rows are added. Callbacks copy this
  // lambda, as they do streamOrVideo: a reference to either local would dangle once addRoutes
  // returns.
  auto tutorialStep = [this] { return prefs().getInt(keys::educationStep); };

  nav.add({"MonitorPanel", {&MonitorPanel}, {&MainRoom}, nullptr});
  nav.add(
      {"ClothesShop", {&ClothesPanelShop}, {&PanelSelectShop}, [this] { RefreshClothesCards(); }});
  nav.add({"ExitClothesShop", {&PanelSelectShop}, {&ClothesPanelShop}, nullptr});
  // The callback removes the entry for the finished form, then lets ShowResumeWhenCreated decide
  // on the continue button. That needs CreatedCharacter and CreatedChannel both stored as 1, so
  // the player may make the two in either order.
  nav.add({"CreateChannel", {&ChannelAndCharacterMenuCreating}, {&ChannelCreating}, [this, &menu] {
             hidePanel(element(menu, creationlayout::kChannelButton));
             hidePanel(element(menu, creationlayout::kChannelMark));
             ShowResumeWhenCreated();
           }});
  nav.add({"GoToCreateChannel", {&ChannelCreating}, {&ChannelAndCharacterMenuCreating}, nullptr});
  nav.add(
      {"GoToCreateCharacter", {&CharacterCreating}, {&ChannelAndCharacterMenuCreating}, nullptr});
  // Back from a form to the menu, nothing created (what was typed stays for a second try).
  nav.add({"ExitChannelCreating", {&ChannelAndCharacterMenuCreating}, {&ChannelCreating}, nullptr});
  nav.add(
      {"ExitCharacterCreating", {&ChannelAndCharacterMenuCreating}, {&CharacterCreating}, nullptr});
  nav.add(
      {"CreateCharacter", {&ChannelAndCharacterMenuCreating}, {&CharacterCreating}, [this, &menu] {
         hidePanel(element(menu, creationlayout::kCharacterButton));
         hidePanel(element(menu, creationlayout::kCharacterMark));
         ShowResumeWhenCreated();
       }});
  nav.add({"ResumeGame", {&MonitorPanel}, {&ChannelAndCharacterMenuCreating}, [this, tutorialStep] {
             ShowStep(tutorialStep());
           }});
  nav.add({"JobSelect", {&JobWorkArea}, {&JobsSelect}, [this] { RefreshJobArrows(); }});
  nav.add({"JobsSelect", {&JobsSelect}, {&MonitorPanel}, [this] { RefreshJobCards(); }});
  nav.add({"SelectTypeVideo", {&SelectTypeVideo}, {&MonitorPanel}, [this] {
             RefreshStreamEntryLock();
           }});
  nav.add({"Skills", {&SkillsPanel}, {&MonitorPanel}, [this] { RefreshSkillRows(); }});
  nav.add({"NewsPaper", {&PanelNewsPaper}, {&MonitorPanel}, [this] { RefreshNewspaper(); }});
  // The hide list is empty because the panel to close depends on stream, which is known only when
  // the row runs; the callback picks it. ExitLibrary does the same in reverse, so stream has to
  // keep its value while the library is open.
  nav.add({"LibraryGames", {&LibraryPanel}, {}, [this, streamOrVideo] {
             hidePanel(streamOrVideo());
             RefreshLibrary();
           }});
  nav.add({"RecordingPanel", {&RecordingPanelOBJ}, {}, [this] { OpenRecordingPanel(); }});
  nav.add({"ResultsVideo", {&CommentsPanel}, {&RecordingPanelOBJ}, [this] { ShowVideoResults(); }});
  nav.add({"JobExit", {&JobsSelect}, {&JobWorkArea}, [this] { RefreshJobRevenueLabels(); }});
  nav.add({"JobsSelectExit", {&MonitorPanel}, {&JobsSelect}, nullptr});
  nav.add({"ExitStreamPanel", {&SelectTypeVideo}, {&StreamPan}, [this] { stream = false; }});
  // With stream true the library opens from StreamPan and a picked game goes to
  // selectedGameToStream. RefreshStreamStartLock also clears what the last stream left on the
  // panel and writes the chosen type anew.
  nav.add({"StreamPanelJoin", {&StreamPan}, {&SelectTypeVideo}, [this] {
             stream = true;
             RefreshStreamStartLock();
           }});
  nav.add({"SelectTypeExit", {&MonitorPanel}, {&SelectTypeVideo}, nullptr});
  nav.add({"AdPick", {&ADPanel}, {&VideoPanel}, [this] { RefreshAdvertiserCards(); }});
  // A video in production reopens its recording panel instead of a new set-up.
  nav.add({"Video", {}, {&SelectTypeVideo}, [this, tutorialStep] {
             // Neither panel stands in the row's show list, because the stored VideoRecording
             // decides between them at the time of the call; any value but 0 leads to the
             // recording panel.
             if (prefs().getInt(keys::VideoRecording) != 0) {
               showPanel(RecordingPanelOBJ);
               ReopenRecording();
             } else {
               showPanel(VideoPanel);
               OpenVideoSetup();
               if (tutorialStep() == 27) ShowStep(27);
             }
           }});
  nav.add({"Shop", {&PanelShop}, {&PanelSelectShop}, [this] {
             RefreshMontageIcon();
             shops().RefreshComponentParts();
           }});
  nav.add({"PanelSelectShop", {&PanelSelectShop}, {&MonitorPanel}, nullptr});
  nav.add({"ExitPanelSelectShop", {&MonitorPanel}, {&PanelSelectShop}, nullptr});
  nav.add({"House", {}, {}, nullptr});  // only the overlay fades
  nav.add({"GamesShop", {&PanelShopGames}, {&MonitorPanel}, [this, tutorialStep] {
             if (tutorialStep() == 25 && prefs().getInt(keys::AllBuyedGames) > 0) ShowStep(25);
           }});
  nav.add({"CarShop", {&PanelCarShop}, {&MonitorPanel}, [this] { RefreshCarCards(); }});
  nav.add({"Top3Videos", {&PanelTop3Vids}, {&MonitorPanel}, [this] { RefreshTopVideos(); }});
  nav.add({"Partners", {&PartnersPanel}, {&MonitorPanel}, [this] { RefreshPartnerRates(); }});
  nav.add({"ChannelInfo", {&InfoChannelPanel}, {&MonitorPanel}, [this] { RefreshChannelInfo(); }});
  nav.add({"ExitVideo", {&MonitorPanel}, {&VideoPanel}, nullptr});
  nav.add({"ExitCarShop", {&MonitorPanel}, {&PanelCarShop}, nullptr});
  nav.add({"KVButtons", {&KVBtnsPanel}, {&MonitorPanel}, [this] { ShowKVButtons(); }});
  nav.add({"ExitKVButtons", {&MonitorPanel}, {&KVBtnsPanel}, nullptr});
  nav.add({"ExitTop3Videos", {&MonitorPanel}, {&PanelTop3Vids}, nullptr});
  nav.add({"ExitLibrary", {}, {}, [this, streamOrVideo] {
             showPanel(streamOrVideo());
             hidePanel(LibraryPanel);
           }});
  nav.add({"ADPickExit", {&VideoPanel}, {&ADPanel}, [this] { ShowChosenAdvertiser(); }});
  nav.add({"ExitShop", {&PanelSelectShop}, {&PanelShop}, nullptr});
  nav.add({"ExitGamesShop", {&MonitorPanel}, {&PanelShopGames}, [this, tutorialStep] {
             if (tutorialStep() == 26) ShowStep(26);
           }});
  // Results are booked on leaving the panel, not on opening it: ResultsVideo displays them, and
  // this row's callback then checks the follower milestones and grants their achievements.
  nav.add({"ExitResultsPanel", {&MonitorPanel}, {&CommentsPanel}, [this] { BookVideoResults(); }});
  // From any screen: whatever is open closes, and the recording panel opens.
  nav.add({"RecordingChip", {}, {}, [this] {
             // Closing comes first: the recording panel is a child of the same canvas, so if
             // tagged it is hidden with the rest and has to be shown again below.
             // RecordingChipPressed turns a press away during a live stream, so clearing stream is
             // meant for a stream panel that is open without one.
             closeEveryScreen(RecordingPanelOBJ != nullptr ? RecordingPanelOBJ->parent() : nullptr);
             stream = false;  // the stream panel, if it was open, is closed now
             hidePanel(MainRoom);
             hidePanel(MonitorPanel);
             hidePanel(PanelSelectGameOBJ);
             showPanel(RecordingPanelOBJ);
             ReopenRecording();
           }});
  // Leads to the monitor wherever the chip was pressed; the screen the player came from is not
  // remembered.
  nav.add({"ExitRecordingPanel", {&MonitorPanel}, {&RecordingPanelOBJ}, nullptr});
  nav.add({"ExitPartners", {&MonitorPanel}, {&PartnersPanel}, nullptr});
  nav.add({"ExitNewsPaper", {&MonitorPanel}, {&PanelNewsPaper}, nullptr});
  nav.add({"ExitSkills", {&MonitorPanel}, {&SkillsPanel}, nullptr});
  nav.add({"ExitMonitorPanel", {&MainRoom}, {&MonitorPanel}, nullptr});
  // The points already given to the video stay.
  nav.add({"ExitCreateVideo", {&MonitorPanel}, {&VideoPanel}, [this] { sponsoredToVideo = 0; }});
  nav.add({"ExitChannelInfo", {&MonitorPanel}, {&InfoChannelPanel}, nullptr});
}

}  // namespace kv
