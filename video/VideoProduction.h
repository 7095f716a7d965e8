// SPDX-License-Identifier: MIT
// VideoProduction: the video being set up and the one in production. It owns
// the point pools and the nine counters, the promotion amount, the type, game,
// advertiser and name of the next video, the setup and recording panels, and
// the production's two timed phases: the recording time drawn when recording
// starts and the rendering time drawn when it runs out.
//
// A video in production is frozen into the store, so a restart finds it again;
// the counters in memory are only the setup's until then.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/FeatureContext.h"
#include "core/GameContent.h"
#include "video/ProductionScreens.h"

namespace kv {

class Advertising;
class LanguagesManager;

class VideoProduction {
 public:
  // The tables it shows pictures and names from, live (the newspaper marks them).
  struct Tables {
    const std::vector<GamesShop>& gamesShops;
    const std::vector<ADType>& adTypes;
  };

  VideoProduction(FeatureContext& context, const LanguagesManager& lang, Advertising& ads,
                  Tables tables);

  FeatureContext& context() { return ctx_; }
  const LanguagesManager& languages() const { return lang_; }
  const std::vector<GamesShop>& gamesShops() const { return tables_.gamesShops; }
  // What the video's game slot shows: the game's picture and name, or for a type that
  // needs no game the type's own.
  std::string shownPicture(int game, int type) const;
  std::string shownName(int game, int type) const;

  // --- the pools, read from the store at start ---
  void loadPools();
  // A video in production comes back from the keys recording froze it into.
  void restore();
  // After its results are booked: the counters empty, the pools full again.
  void clearForNextVideo();

  // --- setup ---
  void OpenVideoSetup();  // the panel's groups from the counters and the choices
  void QualityPointsDistribution(ViewObject& pressed);  // a "Plus" or "Minus" of a quality row
  // Whether that press would step its count (false: it would be refused, or do nothing).
  bool StepTaken(const ViewObject& pressed) const;
  void SponsoredVideo(ViewObject& input);  // the promotion amount was typed
  void RefreshPointLabels();

  // --- recording ---
  // The checks of the create button, in order; the first that fails shows its
  // popup and gives false.
  bool readyToRecord();
  void takeName();  // the video is named by what its name input holds
  // Takes the promotion money, freezes the video into the store, draws the
  // recording time and shows the recording panel's production look.
  void startRecording();
  void RecordingPanel(const std::string& type);  // "OffResults" or "OnResults"
  void OpenRecordingPanel();
  void ReopenRecording(ViewObject* settingsElement9);
  // The time-left label's step once no time is left: recording turns into
  // rendering; a finished rendering writes the label and gives true (the
  // panel then shows the finished look).
  bool PhaseChange(ViewObject& label);

  // --- state (the controller's fields of the same names refer here) ---
  int index = 0;           // video type
  int selectedGame = 100;  // game of the next video; 100 = none
  int selectedAD = 100;    // advertiser of the next video; 100 = none
  std::string NameVideo;
  int sponsoredToVideo = 0;
  int pointsToDistribute = 0;
  int skillPointsToDistribute = 0;
  int pointsQuality = 0;
  int pointsSkill = 0;
  int cameraPoints = 0, montagePoints = 0, voicePoints = 0, qualityPoints = 0, BackgroundPoints = 0,
      MusicPoints = 0, HumorPoints = 0, CreativityPoints = 0, LampPoints = 0;
  std::array<std::string, 2> notificationsCreateVideo;  // 0 no partner program, 1 joined
  // The language pass: the type choice's options, the partner notes.
  void fillTypeChoice(const LanguagesManager& texts);
  void fillPartnerNotes(const LanguagesManager& texts);
  std::string nonePicked = "none_picked";  // picture of a slot where nothing is chosen

  // --- screens ---
  HubRefs hub;
  void RefreshStreamEntryLock();  // the stream entry opens at 1000 followers
  SetupPanelRefs setup;
  GamePickerRefs picker;
  std::vector<ViewObject*> PanelSelectGame;  // the game popup's elements by position
  RecordingPanelRefs recording;
  CreateVideo createVideo;                  // the setup panel by group, from `setup`
  std::vector<ViewObject*> recordingPanel;  // the recording panel by element, from `recording`
  // Lays the named objects out by position once the builder has set them.
  void indexScreens();

 private:
  // The counters and the store keys that freeze them while the video is made.
  struct FrozenCounter {
    std::string_view key;
    int VideoProduction::*field;
  };
  static const FrozenCounter kFrozen[9];
  // What a "Plus" or "Minus" steps: a quality row's counter and its pool, or the promotion.
  struct Step {
    int VideoProduction::*counter = nullptr;
    int VideoProduction::*pool = nullptr;
    bool promotion = false;
    bool plus = false;
    bool minus = false;
  };
  static Step stepOf(const ViewObject& pressed);

  FeatureContext& ctx_;
  const LanguagesManager& lang_;
  Advertising& ads_;
  Tables tables_;
};

}  // namespace kv
