// SPDX-License-Identifier: MIT
// JobController: the side jobs, a clicker screen between videos. Every tap on
// the work area pays the shown job's rate; 170 paid taps lock the work area for
// a five-minute break; a rewarded ad clears the break or doubles the pay for a
// minute. Each job's rate can be upgraded for money.
//
// The controller sits on an object of its own that is always shown, so the
// break and the double pay count down while the job screens are closed.
//
// EffectJobMoving: one of the pictures that fly off a tap. They are made once at
// start from a template and reused; the job controller runs their frame step.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/FeatureContext.h"
#include "core/GameContent.h"
#include "platform/Scene.h"
#include "platform/Types.h"

namespace kv {

class LanguagesManager;
class Random;

// The job screens, filled by the screen builder. The navigator switches between
// the two panels; the job controller reads the cards and the work area.
struct JobScreenRefs {
  ViewObject* JobsSelect = nullptr;    // the job list panel
  std::vector<ViewObject*> JobsPanel;  // the job cards of the list, in job order
  ViewObject* JobWorkArea = nullptr;   // the work area (kWorkAreaBreak: the break overlay)
};

// What the jobs ask of the features above them; set by the controller.
struct JobHooks {
  std::function<void()> noMoney;                   // the shops' no-money feedback
  std::function<void(const std::string&)> showAd;  // a rewarded ad for "X2Money" / "ResetTimeJob"
};

class EffectJobMoving {
 public:
  // Velocities are whole units per second; one unit is this many pixels.
  static constexpr float kPixelsPerUnit = 60;

  // `move` is shared by all effects: once one has started, all of them move.
  EffectJobMoving(ViewObject& object, bool& move) : object_(&object), move_(&move) {}

  void StartMotion(Random& random);
  // The frame step of a shown effect.
  void update(float dt);

  ViewObject& object() const { return *object_; }
  Vec2 randomVector;

 private:
  ViewObject* object_;
  bool* move_;
};

class JobController final : public Behaviour {
 public:
  static constexpr int kClicksPerShift = 170;
  static constexpr float kBreakSeconds = 300;
  static constexpr std::size_t kEffects = 20;
  static constexpr std::size_t kStoredJobs = 3;  // jobs whose rate and price persist
  // A job card's children by position (the builder makes them in this order):
  // 2 the rate, 3 the work button, 4 the lock mark (child 1 of it: its caption);
  // the work area's child 7 is the break.
  static constexpr std::size_t kCardRate = 2;
  static constexpr std::size_t kCardWork = 3;
  static constexpr std::size_t kCardLock = 4;
  static constexpr std::size_t kLockCaption = 1;
  static constexpr std::size_t kWorkAreaBreak = 7;

  struct JobsVariants {
    float costToUpgrade = 0;
    float revenuePerClick = 0;
    std::string nameJob;  // jobs 0 to 2 take the texts of their job keys
    std::string jobIMG;
    int LVLJob = 1;
    Color colorJob;
    std::vector<std::string> jobEffects;
  };

  JobController(ViewObject& object, FeatureContext& context, LanguagesManager& languagesManager,
                JobScreenRefs& screens, JobHooks hooks)
      : Behaviour(object),
        languagesManager(&languagesManager),
        context_(context),
        screens_(screens),
        hooks_(std::move(hooks)) {}

  void start() override;
  void update(float dt) override;

  // A job card of the list was pressed; its name is the job number.
  void JobID(ViewObject& jobButton);
  void JobClick();
  void UpgradeJob();
  void X2BonusOneMinute();
  void ResetTime();

  // The job list: every card's rate, and with `levelLocks` its lock by level.
  void RefreshJobList(bool levelLocks);
  // The work area opens: the arrows rest while the upgrade is out of reach.
  void RefreshArrowsOnOpen();

  // The break's lock bar has run out: the taps count from zero again and the
  // overlay goes. Nothing changes while no break is running.
  static void ReleaseBreak(PrefStore& store, JobScreenRefs& screens);

  // The next upgrade price from the current one: rounded to a tenth, times 1.5,
  // rounded to a tenth again (halves to even).
  static float nextUpgradePrice(float price);

  int selectedJob = 0;
  std::vector<JobsVariants> jobsVariants;  // index = job number

  ViewObject* IcoOfJob = nullptr;
  ViewObject* UpgradeArrow1 = nullptr;
  ViewObject* UpgradeArrow2 = nullptr;
  ViewObject* TextUpgradeJob = nullptr;
  ViewObject* ClickArea = nullptr;
  ViewObject* TextNameJob = nullptr;
  ViewObject* LVLAround = nullptr;
  ViewObject* LVLText = nullptr;
  // The level badge takes the job's colour; its texts take whichever of these
  // two inks reads better on it (the job colours run from light orange to purple).
  Color badgeDarkInk = Color::rgb(0x000000);
  Color badgeLightInk = Color::rgb(0xFFFFFF);
  // The ink for a text on `background`.
  Color badgeInk(const Color& background) const;
  ViewObject* X2BonusNow = nullptr;
  ViewObject* RevenuePerClick = nullptr;
  ViewObject* AdToX2 = nullptr;
  ViewObject* TapsLeft = nullptr;   // the shift's taps left before the break
  ViewObject* TapGain = nullptr;    // what the last tap paid, popping up on each tap
  ViewObject* BreakLeft = nullptr;  // the break's time left
  ViewObject* effectTemplate = nullptr;
  ViewObject* poolEffects = nullptr;
  std::vector<ViewObject*> clickEffects;  // the created effects
  LanguagesManager* languagesManager;

  bool effectsMove = false;  // the effects' shared `move`: set by the first tap, never cleared
  const std::vector<EffectJobMoving>& effects() const { return effects_; }

 private:
  JobsVariants* shownJob();
  void showJobTexts(const JobsVariants& job);
  void setArrows(bool affordable);
  void startArrows();
  void showBreak();
  std::string rateText(float rate) const;
  std::string withNumber(std::string_view key, const std::string& number) const;
  void showShiftAndBreakLeft();
  void showTapGain(float pay);

  FeatureContext& context_;
  JobScreenRefs& screens_;
  JobHooks hooks_;
  std::vector<EffectJobMoving> effects_;
};

}  // namespace kv
