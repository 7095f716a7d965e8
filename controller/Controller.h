// SPDX-License-Identifier: MIT
// Controller: the centre of the main scene. It holds the references to every
// panel and content table, the state of the video being prepared and the game
// clocks, and most of the player's operations. Each subsystem folder defines the
// operations it owns (controller/ the start-up, frame loop and the navigator's routes;
// localization/ the language operations; economy/ the shops; ...), so this one
// class does not grow into one file.
//
// Fields that are references to scene objects are set by the scene builder.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Denomination.h"
#include "core/Effects.h"
#include "core/FeatureContext.h"
#include "core/GameContent.h"
#include "core/Navigator.h"
#include "core/ScreenFeature.h"
#include "economy/JobController.h"
#include "economy/Milestones.h"
#include "economy/Newspaper.h"
#include "economy/Purchases.h"
#include "economy/Shops.h"
#include "localization/LanguageSelection.h"
#include "onboarding/SettingsMenu.h"
#include "onboarding/Tutorial.h"
#include "platform/Runtime.h"
#include "platform/Scene.h"
#include "platform/TimedTask.h"
#include "platform/ViewObject.h"
#include "services/Advertising.h"
#include "services/GamesReports.h"
#include "services/NotificationManager.h"
#include "services/Rewards.h"
#include "stream/Bars.h"
#include "stream/Stream.h"
#include "video/VideoProduction.h"
#include "video/VideoResults.h"

namespace kv {

// The tag of every full-screen screen panel, so a jump to the recording panel
// from anywhere (the HUD's chip) can close whatever screen is open.
inline constexpr const char* kScreenTag = "Screen";

class Advertising;
class ChannelAndCharacter;
class GamesService;
class LanguagesManager;
class LanguagesController;
class NicknamesData;
class StreamController;
class Denomination;
class SaveFiles;
class SelectTypeVideo;

// What the controller needs from outside the scene.
struct ControllerServices {
  Runtime& runtime;
  LanguagesManager& languagesManager;
  GamesService& gamesService;
  Advertising& advertising;
  const GameContent& content;
};

class Controller final : public Behaviour {
  // The owners come first: the names below refer into them. Each feature is
  // built with the context, which hands it what it may use.
  Effects effects_;
  Navigator navigator_;  // the screens' routes (controller/Routes.cpp)
  FeatureContext context_;
  Milestones milestones_;  // the follower milestones screen
  Stream stream_;          // the live stream
  BarsSetUp bars_;         // what every fill bar reads and tells
  CounterSetUp counters_;  // what every counter label reads
  // The economy: the shops, the purchase table behind BuyBTN, the newspaper and the job screens.
  Shops shops_;
  Purchases purchases_;
  Newspaper newspaper_;
  JobScreenRefs jobScreens_;
  VideoProduction production_;  // the video being set up and the one in production
  VideoResults results_;        // a finished video's results, the top videos, experience
  Rewards rewards_;             // rewarded videos and the skip interstitial
  GamesReports gamesReports_;   // achievements and leaderboards
  ReminderTexts reminders_;     // the reminder texts by language index
  LanguageSelection language_;  // the language the player reads and its selection panel
  Tutorial tutorial_;           // the tutorial's dialogues
  SettingsMenu settings_;       // the settings panel: sound, music, links, the save as one file
  // The screens of their own (scenes/Screens.cpp lists them), in the list's order.
  std::vector<std::unique_ptr<ScreenFeature>> screens_;

 public:
  Controller(ViewObject& object, ControllerServices services);
  ~Controller() override;
  Controller(const Controller&) = delete;
  Controller& operator=(const Controller&) = delete;
  Controller(Controller&&) = delete;
  Controller& operator=(Controller&&) = delete;

  // --- lifecycle (controller/ControllerLifecycle.cpp) ---
  void awake() override;
  void start() override;
  void update(float dt) override;
  void fixedUpdate() override;
  // Asks the screens of their own in turn (the pause menu answers).
  bool pauseRequested() override;
  void inputDeviceUsed(InputDevice device) override;
  void OnSignIn(bool success) { gamesReports_.OnSignIn(success); }

  // --- screen navigator (owned by `Navigator`; its rows are in controller/Routes.cpp) ---
  void ButtonsCall(const std::string& name) { navigator_.ButtonsCall(name); }
  TimedTask Wait(const std::string& name, float delay) { return navigator_.Wait(name, delay); }
  Navigator& navigator() { return navigator_; }
  void OffBackground() { effects_.OffBackground(); }

  // --- UI effects and timed actions (owned by `Effects`) ---
  void Notification(int id) { effects_.Notification(id); }
  void EnableAnimations(const std::vector<ViewObject*>& objects, const std::string& type) {
    effects_.EnableAnimations(objects, type);
  }
  void ZastavkaFade(const std::string& type) { effects_.ZastavkaFade(type); }
  static TimedTask OffObj(ViewObject& target, float delay) {
    return Effects::OffObj(target, delay);
  }
  static TimedTask Animation(ViewObject& target, float delay, const std::string& anim) {
    return Effects::Animation(target, delay, anim);
  }
  static TimedTask EnableComponentAnimation(ViewObject& target, float delay) {
    return Effects::EnableComponentAnimation(target, delay);
  }
  static TimedTask InteratciableBTN(ViewObject& target, float delay) {
    return Effects::InteratciableBTN(target, delay);
  }
  void PlaySound(int source) { effects_.PlaySound(source); }  // 0 click, 1 alert, 2 purchase
  Effects& effects() { return effects_; }
  FeatureContext& context() { return context_; }
  LanguageSelection& languageSelection() { return language_; }
  Rewards& rewards() { return rewards_; }
  GamesReports& gamesReports() { return gamesReports_; }
  Stream& liveStream() { return stream_; }
  Tutorial& tutorial() { return tutorial_; }
  SettingsMenu& settingsMenu() { return settings_; }
  const BarsSetUp& bars() const { return bars_; }
  Shops& shops() { return shops_; }
  Newspaper& newspaper() { return newspaper_; }
  Milestones& milestones() { return milestones_; }
  const Purchases& purchases() const { return purchases_; }  // the rows BuyBTN dispatches on
  JobScreenRefs& jobScreens() { return jobScreens_; }
  JobHooks jobHooks();  // what the job controller asks of the other features
  const CounterSetUp& counters() const { return counters_; }

  VideoProduction& production() { return production_; }
  VideoResults& results() { return results_; }

  // --- state of this scene (initial values as a fresh scene has them) ---
  float time = 0;                                // seconds towards the next in-game day
  int& index = production_.index;                // selected video type
  int& lastpick = language_.lastpick;            // language row last picked; 999 = none
  int& selectedGame = production_.selectedGame;  // game of the next video; 100 = none
  int& selectedGameToStream = stream_.selectedGameToStream;
  std::string& NameVideo = production_.NameVideo;
  bool& stream = stream_.panelOpen;  // the stream panel is open (the library returns there)

  // Values shared with the other components of the game.
  std::int64_t& followersPlus = results_.followersPlus;
  int& selectedAD = production_.selectedAD;
  // The point pools and counters of the video being set up (video/VideoProduction).
  int& sponsoredToVideo = production_.sponsoredToVideo;
  int& pointsToDistribute = production_.pointsToDistribute;
  int& skillPointsToDistribute = production_.skillPointsToDistribute;
  int& pointsQuality = production_.pointsQuality;
  int& pointsSkill = production_.pointsSkill;
  int& cameraPoints = production_.cameraPoints;
  int& montagePoints = production_.montagePoints;
  int& voicePoints = production_.voicePoints;
  int& qualityPoints = production_.qualityPoints;
  int& BackgroundPoints = production_.BackgroundPoints;
  int& MusicPoints = production_.MusicPoints;
  int& HumorPoints = production_.HumorPoints;
  int& CreativityPoints = production_.CreativityPoints;
  int& LampPoints = production_.LampPoints;
  std::int64_t& bonusMoneyVid = rewards_.bonusMoneyVid;
  std::int64_t& bonusFollowersVid = rewards_.bonusFollowersVid;

  // --- content, copied from the shipped tables at creation ---
  std::vector<SkillRow> skills;                                  // skillsStatistic.skills
  std::array<std::string, 6>& channelInfo = shops_.channelInfo;  // the channel-info rows' values
  std::vector<PartnersInfo>& partners = shops_.partners;
  std::vector<std::string>& Achievements = gamesReports_.Achievements;
  std::vector<Shop>& ShopStruct = shops_.ShopStruct;       // component kinds 0 to 9
  std::vector<GamesShop>& gamesShops = shops_.gamesShops;  // games by game number
  std::vector<CarShop>& carShop = shops_.carShop;
  std::vector<ClothesShop>& clothesShop_ = shops_.clothesShop_;  // outfits by character type
  std::vector<ADType>& adTypes = shops_.adTypes;                 // advertisers

  // The game library's slots, in buying order (the video setup picks a game from them).
  using LibraryGame = kv::LibraryGame;
  std::vector<LibraryGame>& libraryGames = shops_.libraryGames;

  // --- shared assets and scene references ---
  std::array<ViewObject*, 3>& sources = effects_.sources;  // 0 click, 1 alert, 2 purchase
  std::vector<Color> clrs;                                 // colour table
  ViewObject* MainRoom = nullptr;
  ViewObject* MonitorPanel = nullptr;
  ViewObject*& Zastavka = effects_.Zastavka;
  ViewObject*& SelectLanguagePanel = language_.refs.SelectLanguagePanel;
  // Screens the navigator switches between.
  ViewObject*& VideoPanel = production_.setup.panel;
  ViewObject*& RecordingPanelOBJ = production_.recording.panel;
  ViewObject*& CommentsPanel = results_.refs.panel;
  ViewObject*& SkillsPanel = results_.SkillsPanel;
  ViewObject* PanelNewsPaper = nullptr;
  ViewObject* LibraryPanel = nullptr;
  ViewObject* PanelSelectShop = nullptr;
  ViewObject* PanelShop = nullptr;
  ViewObject* PanelShopGames = nullptr;
  ViewObject* PanelCarShop = nullptr;
  ViewObject* ClothesPanelShop = nullptr;
  ViewObject*& PanelTop3Vids = results_.top.panel;
  ViewObject* PartnersPanel = nullptr;
  ViewObject* ADPanel = nullptr;
  ViewObject* InfoChannelPanel = nullptr;
  ViewObject* KVBtnsPanel = nullptr;
  ViewObject*& JobsSelect = jobScreens_.JobsSelect;
  std::vector<ViewObject*>& JobsPanel = jobScreens_.JobsPanel;  // the job cards, in job order
  ViewObject*& JobWorkArea = jobScreens_.JobWorkArea;
  ViewObject*& StreamPan = stream_.refs.StreamPan;
  ViewObject*& StreamChoiceText = stream_.refs.StreamChoiceText;  // the confirmed type and game
  ViewObject*& SelectTypeVideo = production_.hub.panel;           // the hub panel
  std::vector<ViewObject*>& KVBTNSOBJS =
      milestones_.KVBTNSOBJS;  // follower milestones, 100K to 100M
  std::vector<ViewObject*>& recordingPanel = production_.recordingPanel;  // by element
  // The creation screens (their behaviour belongs to the channel and character forms).
  ViewObject* ChannelAndCharacterMenuCreating = nullptr;
  ViewObject* ChannelCreating = nullptr;
  ViewObject* CharacterCreating = nullptr;
  std::vector<ViewObject*> ChannelAndCharacterMenuCreatingOBJ;
  // The popup.
  ViewObject*& NotificationPanel = effects_.NotificationPanel;
  ViewObject*& NotificationText = effects_.NotificationText;
  std::vector<std::string>& Notifications = effects_.Notifications;
  LanguagesController*& languagesController = language_.refs.languagesController;
  NicknamesData* nicknames = nullptr;

  // --- localization (owned by `LanguageSelection`; what each feature fills when the
  // language changes is subscribed in controller/LanguageFlow.cpp) ---
  // The language table of the selection panel; the position is the language index.
  using LanguagesManagement = kv::LanguagesManagement;
  using CommentsVariables = kv::CommentsVariables;  // the results' comment content (video/)
  using CommentsTypes = kv::CommentsTypes;
  using TutorialTexts = kv::TutorialTexts;  // a row of the tutorial's step table
  using Divs = kv::NewsDivs;                // the newspaper's texts (economy/Newspaper.h)
  using NewsStruct = kv::NewsStruct;

  void SelectLanguageOfGame(ViewObject& row) { language_.SelectLanguageOfGame(row); }
  void ApplyLanguage() { language_.ApplyLanguage(); }
  void CallSelectLanguage() { language_.CallSelectLanguage(); }
  TimedTask Do(float delay, const std::string& name) { return language_.Do(delay, name); }

  std::vector<LanguagesManagement>& languagesManagement = language_.languagesManagement;
  ViewObject*& LanguageContent = language_.refs.LanguageContent;  // the rows, by language index
  // Lists the language pass fills (their lengths come with the scene; the popup
  // texts, `Notifications`, sit with the popup above).
  std::vector<std::string>& Tips = results_.tips;
  CommentsTypes& commentsTypes = results_.commentsTypes;
  std::vector<TutorialTexts>& TutorialTexts_ = tutorial_.TutorialTexts_;
  NewsStruct& newsStruct = newspaper_.newsStruct;  // entry 2, info 0: the featured skill's caption
  ViewObject*& Dropdown = production_.setup.typeChoice;  // the video type choice
  std::array<std::string, 2>& notificationsCreateVideo =
      production_.notificationsCreateVideo;  // 0 no partner program, 1 joined
  StreamController* streamController = nullptr;
  JobController* jobController = nullptr;

  // --- services ---
  Runtime& runtime() { return rt_; }
  PrefStore& prefs() { return rt_.store(); }
  LanguagesManager& languagesManager() { return lang_; }
  const GameContent& content() const { return content_; }

  // --- seams into later subsystems, called by start-up and the clocks ---
  // localization: every feature fills its texts; the first-start language panel
  void LoadingLanguageTextsToGame() { language_.LoadingLanguageTextsToGame(); }
  void StartLanguageStep() { language_.StartLanguageStep(); }
  void RefreshShopDisplay();  // economy: fill the shop panels from the store
  // economy: the newspaper. NewsRefresh applies the stored edition or draws a
  // new one; CheckNews is the daily check.
  void NewsRefresh() { newspaper_.NewsRefresh(); }
  void CheckNews() { newspaper_.CheckNews(); }
  void ShowStep(int numberText) { tutorial_.ShowStep(numberText); }  // onboarding: a tutorial step
  void RecordingPanel(const std::string& type);  // video: production or finished look (VideoFlow)
  // The time-left label's step once no time is left (controller/VideoFlow.cpp).
  void RecordingTimeUp(ViewObject& label);
  // Content refreshes of the screens the navigator opens.
  void RefreshClothesCards() { shops_.RefreshClothesCards(); }
  void RefreshJobArrows();
  void RefreshJobCards();
  void RefreshJobRevenueLabels();
  void RefreshStreamEntryLock() { production_.RefreshStreamEntryLock(); }
  void RefreshStreamStartLock();  // stream (controller/StreamFlow.cpp): the lock on opening
  void ShowStreamChoice();        // stream: the confirmed stream type and game, on the stream panel
  void
  RecordingChipPressed();  // the HUD's chip: opens the recording panel, unless a stream is live
  void RefreshSkillRows() { results_.RefreshSkillRows(); }
  void RefreshNewspaper() { newspaper_.RefreshNewspaper(); }
  // The shop display's newspaper label that the day clock updates.
  ViewObject* newspaperDateLabel() const { return newspaper_.dateLabel(); }
  void RefreshLibrary() { shops_.RefreshLibrary(); }
  void OpenRecordingPanel() { production_.OpenRecordingPanel(); }
  void ReopenRecording();
  void ShowVideoResults();  // controller/VideoFlow.cpp: the results, then the tutorial step
  // controller/VideoFlow.cpp: books the results, then the follower achievements and offers.
  void BookVideoResults();
  void ShowCommentCards() { results_.ShowCommentCards(); }
  // The partner programs' rates, in words of the current language.
  void RefreshPartnerRates() { shops_.RefreshPartnerRates(); }
  void RefreshAdvertiserCards() { shops_.RefreshAdvertiserCards(); }
  void ShowChosenAdvertiser() { shops_.ShowChosenAdvertiser(); }
  void OpenVideoSetup() { production_.OpenVideoSetup(); }
  void RefreshMontageIcon() { shops_.RefreshMontageIcon(); }
  void RefreshCarCards() { shops_.RefreshCarCards(); }
  void RefreshTopVideos() { results_.RefreshTopVideos(); }
  void RefreshChannelInfo() { shops_.RefreshChannelInfo(); }
  void ShowKVButtons() { milestones_.ShowKVButtons(); }
  // Library entries as the video setup uses them (pressed through BuyBTN).
  // controller/VideoFlow.cpp: the library (economy) meets the video and the stream.
  void PressLibraryEntry(ViewObject& entry);  // opens the game details popup
  void AcceptSelectGame();
  void DeclineSelectGame();
  void SelectGame(ViewObject& entry);

  // --- economy: purchases, library, partners and advertisers (owned by `Shops`) ---
  // The one press handler of every purchase and choice button: the click sound,
  // then the first matching row of the purchase table (controller/EconomyFlow.cpp).
  void BuyBTN(ViewObject& pressed) {
    PlaySound(0);
    purchases_.press(pressed);
  }
  void BuyComponent(ViewObject& componentButton) { shops_.BuyComponent(componentButton); }
  void NoMoney() { shops_.NoMoney(); }  // money counter shake, the alert sound and the popup
  void OpenBuyGameDialog(ViewObject& gameButton) { shops_.OpenBuyGameDialog(gameButton); }
  void BuyGame(ViewObject& gameButton) { shops_.BuyGame(gameButton); }
  void CloseBuyGameDialog() { shops_.CloseBuyGameDialog(); }
  void JoinPartner(ViewObject& row) { shops_.JoinPartner(row); }
  void ChooseAdvertiser(ViewObject& row) { shops_.ChooseAdvertiser(row); }
  void BuyCar(ViewObject& carButton) { shops_.BuyCar(carButton); }
  void PressClothes(ViewObject& outfitButton) { shops_.PressClothes(outfitButton); }
  // The recommended-hardware check of a game: fills a requirement's name label and status image.
  void ShowRequirement(int kind, int recommended, ViewObject* nameLabel, ViewObject* statusImage) {
    shops_.ShowRequirement(kind, recommended, nameLabel, statusImage);
  }
  // Run when a video's results are closed, after its followers are booked: tells
  // the player about the first newly open advertiser and partner program, one each.
  void AnnounceUnlockedOffers() { shops_.AnnounceUnlockedOffers(); }
  void OpenSettingsPanel() { settings_.Open(); }  // onboarding: the settings panel (via BuyBTN)
  void CloseSettingsPanel() { settings_.Close(); }
  // Shows the continue button of the creation menu once channel and character exist.
  void ShowResumeWhenCreated();

  // The shop screens' references (economy/Shops.h says what each one is).
  ViewObject*& MoneyText = shops_.refs.MoneyText;
  ViewObject*& MontageIcon = shops_.refs.MontageIcon;
  ViewObject*& PanelShopGame = shops_.refs.PanelShopGame;
  std::vector<ViewObject*>& PanelBuyGame = shops_.refs.PanelBuyGame;
  ViewObject*& reservedGame = shops_.reservedGame;
  std::array<std::string, 2>& states = shops_.states;  // requirement met / not met
  std::vector<ViewObject*>& CarShopOBJS = shops_.refs.CarShopOBJS;
  std::vector<ViewObject*>& ClothesOBJS = shops_.refs.ClothesOBJS;
  std::vector<ViewObject*>& PartnersOBJS = shops_.refs.PartnersOBJS;
  using AdRow = kv::AdRow;
  std::vector<AdRow>& AdObjs = shops_.refs.AdObjs;
  ViewObject*& chosenAdvertiserImage = shops_.refs.chosenAdvertiserImage;
  VisualShop*& visualShop = shops_.refs.visualShop;
  ChannelAndCharacter* channelAndCharacter = nullptr;

  // --- tutorial (owned by `Tutorial`; its hooks in controller/OnboardingFlow.cpp) ---
  // A tap on the dialogue panel: the next line, or the end of the dialogue.
  void NextStep() { tutorial_.NextStep(); }
  // True when `step` continues a dialogue rather than beginning one, i.e. the
  // game was closed while that dialogue was on screen.
  bool TutorialStepContinuesDialogue(int step) const {
    return tutorial_.StepContinuesDialogue(step);
  }
  ViewObject*& TutorialPanel = tutorial_.TutorialPanel;  // the dialogue panel, bound to NextStep
  TutorialParts& TutorialOBJS = tutorial_.TutorialOBJS;  // the panel's parts, by name

  // --- video production: setup, points, recording, results, top videos, skills (video/) ---
  using EndScreenComments = kv::EndScreenComments;  // a row of the results table
  void CreateVideoBTN();  // controller/VideoFlow.cpp: the checks, the navigator, the tutorial
  // A "Plus" or "Minus" of a quality row.
  void QualityPointsDistribution(ViewObject& pressed) {
    production_.QualityPointsDistribution(pressed);
  }
  void SponsoredVideo(ViewObject& input) { production_.SponsoredVideo(input); }  // typed promotion
  void RefreshPointLabels() { production_.RefreshPointLabels(); }  // counts and pools of the setup
  void ClickLike(ViewObject& likeButton) { results_.ClickLike(likeButton); }
  // Skill experience from a video that met the skill.
  void NewLVLSkill(int type) { results_.NewLVLSkill(type); }
  // Channel experience from every display of a video's results.
  void ChannelExperience() { results_.ChannelExperience(); }
  // Enters the video whose results are shown into the three best, by views.
  void UpdateTopVideos(float v, float c, float l, float d, std::int64_t followers, float r) {
    results_.UpdateTopVideos(v, c, l, d, followers, r);
  }

  std::vector<RequestedQualites>& requestedQualites = results_.requestedQualites;  // by type
  CreateVideo& createVideo = production_.createVideo;  // the setup panel by group
  kv::SelectTypeVideo* selectTypeVideo =
      nullptr;                   // the type choosers (the hub panel is `SelectTypeVideo`)
  int& index2 = stream_.index2;  // the stream type (only written)
  ViewObject*& PanelSelectGameOBJ = production_.picker.popup;  // the library's game details
  std::vector<ViewObject*>& PanelSelectGame = production_.PanelSelectGame;  // its elements
  std::string& nonePicked = production_.nonePicked;  // picture of a slot where nothing is chosen
  bool& boostTime = rewards_.boostTime;              // the next interstitial shown is the skip ad
  float& views = results_.views;
  float& commentsVideo = results_.commentsVideo;
  float& likes = results_.likes;
  float& dislikes = results_.dislikes;
  float& revenue = results_.revenue;
  std::vector<EndScreenComments>& endScreenComments = results_.endScreenComments;
  std::vector<ViewObject*>& EndScreenComm = results_.EndScreenComm;  // results labels by index
  std::vector<Denomination*>& EndScreenCounters = results_.EndScreenCounters;  // of labels 0-5
  std::vector<ViewObject*>& LikesBTN = results_.LikesBTN;  // like buttons of the three comments
  std::vector<ViewObject*>& Top3VidsOBJS = results_.Top3VidsOBJS;    // cards 0-2, then the tip
  std::vector<Denomination*>& Top3Counters = results_.Top3Counters;  // six per card
  std::vector<ViewObject*>& skillsOBJS = results_.skillsOBJS;        // skill rows by skill index

  // --- settings, sound and links (owned by `SettingsMenu`) ---
  // The sound and music switches: the control's tag, "Sound" or "Music", picks the switch.
  void Settings(ViewObject& pressed) { settings_.Settings(pressed); }
  // Applies the stored switches to the sources at start.
  void RefreshSounds() { settings_.RefreshSounds(); }
  // Opens a web page: "Icon8", "Privacy", "VK" or "Site"; any other type does nothing.
  void Links(const std::string& type) { settings_.Links(type); }

  // --- screens of their own (each owns its state and routes; scenes/Screens.cpp lists them) ---
  // Keeps `screen` for the scene's life and adds its routes to the navigator.
  ScreenFeature& adopt(std::unique_ptr<ScreenFeature> screen);
  const std::vector<std::unique_ptr<ScreenFeature>>& screens() const { return screens_; }
  // The adopted screen of type T; nullptr when the scene has none.
  template <class T>
  T* screen() const {
    for (const auto& s : screens_) {
      if (auto* found = dynamic_cast<T*>(s.get())) return found;
    }
    return nullptr;
  }

  ViewObject*& SettingsPanel = settings_.refs.SettingsPanel;
  // The panel's parts, all faded out on closing (onboarding/SettingsLayout.h:
  // the icons and captions the switches recolour; 9 is hidden by the recording
  // panel when a finished video is reopened).
  std::vector<ViewObject*>& settingsPanel = settings_.refs.settingsPanel;
  // Sound objects: 0 carries the music source, 5, 6 and 7 the three sound-effect sources.
  std::vector<ViewObject*>& Audio = settings_.refs.Audio;

  // --- the save as one file (owned by `SettingsMenu`) ---
  void ExportSave() { settings_.ExportSave(); }  // writes the whole channel to a file, says where
  // Checks a save file; a sound one replaces the save and the game restarts on it.
  void ImportSave() { settings_.ImportSave(); }
  SaveFiles*& saveFiles = settings_.saveFiles;          // the host's side; none without one
  ViewObject*& SaveStatus = settings_.refs.SaveStatus;  // the line that answers the two buttons
  // --- why a video did well or not (video/ResultBreakdownPanel.cpp) ---
  // Turns the results card over to the breakdown, and back.
  void Breakdown() { results_.Breakdown(); }
  // "Views" ... "Revenue", or "Qualities".
  void BreakdownOf(const std::string& measure) { results_.BreakdownOf(measure); }
  void PresentBreakdown() { results_.PresentBreakdown(); }  // of the results on screen
  bool& recordBreakdown = results_.recordBreakdown;  // off only to prove the results don't need it
  std::optional<ResultBreakdown>& breakdown = results_.breakdown;  // none for an older video
  BreakdownPanelRefs& breakdownPanel = results_.breakdownPanel;

  // --- advertising and rewards (owned by `Rewards`, services/Rewards.cpp) ---
  void InitAds() { rewards_.InitAds(); }
  // A reward panel offer; its name is the reward.
  void DonateTypeSet(ViewObject& offer) { rewards_.DonateTypeSet(offer); }
  // "ResetTimeJob", "X2Money" or "StreamDelay".
  void AnothesScriptsShowAD(const std::string& type) { rewards_.AnothesScriptsShowAD(type); }
  void SkipTime() { rewards_.SkipTime(); }  // the recording panel's skip button
  // "Donate" opens the reward panel, "ExitDonate" closes it.
  void InteractDonate(const std::string& command) { rewards_.InteractDonate(command); }
  // The provider's events go to `Rewards`, its listener; these reach them by name.
  void onRewardedVideoLoaded(bool precache) { rewards_.onRewardedVideoLoaded(precache); }
  void onRewardedVideoFailedToLoad() { rewards_.onRewardedVideoFailedToLoad(); }
  void onRewardedVideoShowFailed() { rewards_.onRewardedVideoShowFailed(); }
  void onRewardedVideoShown() { rewards_.onRewardedVideoShown(); }
  void onRewardedVideoClicked() { rewards_.onRewardedVideoClicked(); }
  void onRewardedVideoClosed(bool finished) { rewards_.onRewardedVideoClosed(finished); }
  void onRewardedVideoFinished(double amount, const std::string& name) {
    rewards_.onRewardedVideoFinished(amount, name);
  }
  void onRewardedVideoExpired() { rewards_.onRewardedVideoExpired(); }
  void onInterstitialLoaded(bool precache) { rewards_.onInterstitialLoaded(precache); }
  void onInterstitialFailedToLoad() { rewards_.onInterstitialFailedToLoad(); }
  void onInterstitialShowFailed() { rewards_.onInterstitialShowFailed(); }
  void onInterstitialShown() { rewards_.onInterstitialShown(); }
  void onInterstitialClosed() { rewards_.onInterstitialClosed(); }
  void onInterstitialClicked() { rewards_.onInterstitialClicked(); }
  void onInterstitialExpired() { rewards_.onInterstitialExpired(); }

  std::string& DonateType = rewards_.DonateType;  // the reward of the next finished video
  ViewObject*& DonatePanel = rewards_.refs.DonatePanel;
  // The reward panel's animated parts (services/RewardPanelLayout.h places its amount labels).
  std::vector<ViewObject*>& DonatePanelOBJSToAnim = rewards_.refs.DonatePanelOBJSToAnim;
  std::string& APP_KEY = rewards_.APP_KEY;  // a setting of the build: never logged or shown

  // --- achievements and leaderboards (owned by `GamesReports`, services/GamesReports.cpp) ---
  void GetTheAch(const std::string& id) { gamesReports_.GetTheAch(id); }
  // Grants the level achievements that are due.
  void CheckLVLForAchievement() { gamesReports_.CheckLVLForAchievement(); }
  // Reports level and followers when they grew.
  void CheckLeaderBoardScore() { gamesReports_.CheckLeaderBoardScore(); }
  // "Achievements" or "Leaderboard".
  void SocialBtns(const std::string& command) { gamesReports_.SocialBtns(command); }
  std::string& LeaderBoard = gamesReports_.LeaderBoard;  // settings of the build
  std::string& followerLeaderboard = gamesReports_.followerLeaderboard;

  // --- reminder texts by language index (read by services/NotificationManager) ---
  using PushNotificationsText = kv::PushNotificationsText;
  std::vector<PushNotificationsText>& pushNotificationsTexts = reminders_.pushNotificationsTexts;
  const ReminderTexts& reminderTexts() const { return reminders_; }

 private:
  // Wraps an answer of an outside service so that it does nothing once this
  // controller is gone (a restart can drop a scene with answers still on the way).
  template <class F>
  auto whileAlive(F f) {
    return [alive = std::weak_ptr<bool>(alive_), f = std::move(f)](auto&&... args) {
      if (alive.lock()) f(std::forward<decltype(args)>(args)...);
    };
  }
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);

  void addRoutes();               // the navigator's rows (controller/Routes.cpp)
  StreamHooks streamHooks();      // what the stream asks of the controller
  void releaseJobLockWhenDue();   // the job lock bar's timer is out
  TutorialHooks tutorialHooks();  // what the tutorial asks of the controller
  void setUpEconomy();  // the shops' hooks and the purchase table (controller/EconomyFlow.cpp)
  void writeFirstLaunchDefaults();
  void writeJobDefaults();
  void fillChannelInfo();
  void fillSkillRows();
  void subscribeToLanguage();  // the features that show texts (controller/LanguageFlow.cpp)
  void wireServices();  // the services' hooks into other features (controller/ServicesFlow.cpp)
  void computeRewardSizes() { rewards_.computeRewardSizes(); }
  void startGamesService() { gamesReports_.signIn(); }
  void countTimeInGame(float dt);

  // `TimeInGame` summed in a double: a float sum of frame times drifts ahead and,
  // past 2^19 s, stops growing at 60 frames a second. Only the rounding to the
  // key's float is stored; the sum restarts from the store when the stored value
  // is not the one written last (a first frame, another writer).
  double timeInGame_ = 0;
  std::optional<float> timeInGameWritten_;

  Runtime& rt_;
  LanguagesManager& lang_;
  const GameContent& content_;
};

}  // namespace kv
