// SPDX-License-Identifier: MIT
#include "economy/JobController.h"

#include <algorithm>
#include <cmath>

#include "core/Denomination.h"
#include "core/StoreKeys.h"
#include "localization/LanguagesManager.h"
#include "localization/TextKeys.h"
#include "platform/NumberFormat.h"
#include "platform/Random.h"

namespace kv {

namespace {

// An object may carry a plain label, a rich one or both; whichever exist get the same text.
void setText(ViewObject* o, const std::string& text) {
  if (o == nullptr) return;
  if (o->text) o->text->text = text;
  if (o->richText) o->richText->text = text;
}

// Scales by ten, rounds to a whole number and scales back: 1.26 becomes 12.6, then 13, then 1.3.
double roundToTenth(double value) {
  return roundHalfEven(value * 10.0) / 10.0;
}

}  // namespace

// Sends the picture off from the centre with a fresh random velocity. The moving flag is shared by
// the effects that start() creates, so the first tap lets the whole pool move, each with its own
// vector.
void EffectJobMoving::StartMotion(Random& random) {
  object_->localPosition = Vec2{0, 0};
  const int x = random.range(-5, 5);
  const int y = random.range(-5, 5);
  randomVector = Vec2{static_cast<float>(x), static_cast<float>(y)};
  *move_ = true;
}

// The vector is a speed in units per second: with (3, -2) and a dt of 0.1 the picture shifts by
// 0.3 and -0.2 units, times kPixelsPerUnit, whatever the frame rate.
void EffectJobMoving::update(float dt) {
  if (!*move_) return;
  object_->localPosition.x += randomVector.x * dt * kPixelsPerUnit;
  object_->localPosition.y += randomVector.y * dt * kPixelsPerUnit;
}

// Rounds to tenths both before and after growing by half. A price of 1.24 becomes 1.2, then 1.8;
// without the first rounding it would give 1.9.
float JobController::nextUpgradePrice(float price) {
  const auto rounded = static_cast<float>(roundToTenth(static_cast<double>(price)));
  const float grown = rounded * 1.5F;
  return static_cast<float>(roundToTenth(static_cast<double>(grown)));
}

// The break overlay covers the work area; its lock bar ends the break and only
// runs while the overlay is shown.
void JobController::showBreak() {
  ViewObject* area = screens_.JobWorkArea;
  if (area != nullptr && area->childCount() > kWorkAreaBreak)
    area->child(kWorkAreaBreak).setActive(true);
}

// Does nothing unless a break is on, so a shift in progress keeps its tap count. The count must go
// back to 0 together with the flag, or JobClick would go on refusing taps as if the shift were
// still full.
void JobController::ReleaseBreak(PrefStore& store, JobScreenRefs& screens) {
  if (store.getInt(keys::JobBlocked) != 1) return;
  store.setInt(keys::ClickJob, 0);
  store.setInt(keys::JobBlocked, 0);
  ViewObject* area = screens.JobWorkArea;
  if (area != nullptr && area->childCount() > kWorkAreaBreak)
    area->child(kWorkAreaBreak).setActive(false);
}

// Stored pay and prices replace the ones in jobsVariants for the first kStoredJobs jobs; later
// entries keep the values they came with.
void JobController::start() {
  PrefStore& p = context_.store;
  for (std::size_t j = 0; j < jobsVariants.size() && j < kStoredJobs; ++j) {
    jobsVariants[j].revenuePerClick = p.getFloat(keys::jobRevenue(static_cast<int>(j)));
    jobsVariants[j].costToUpgrade = p.getFloat(keys::jobUpgradeCost(static_cast<int>(j)));
  }
  // A break that was running when the game closed shows again.
  if (p.getInt(keys::JobBlocked) == 1) showBreak();
  // The pictures that fly off a tap are made once and reused: a tap never creates an object.
  if (effectTemplate == nullptr || poolEffects == nullptr) return;
  // Both lists are emptied and refilled together, so the same position in each stands for the same
  // picture.
  clickEffects.clear();
  effects_.clear();
  effects_.reserve(kEffects);
  for (std::size_t i = 0; i < kEffects; ++i) {
    ViewObject& copy = ViewObject::instantiate(*effectTemplate, *poolEffects);
    copy.name = "Effect" + std::to_string(i);
    copy.setActive(true);
    clickEffects.push_back(&copy);
    effects_.emplace_back(copy, effectsMove);
  }
}

void JobController::update(float dt) {
  PrefStore& p = context_.store;
  const float bonus = p.getFloat(keys::X2MoneyBonusJob);
  // The last step may end slightly below 0, which JobClick treats like 0: pay is doubled only
  // while the value is above it.
  if (bonus > 0) p.setFloat(keys::X2MoneyBonusJob, bonus - dt);
  // Counted down while it is 0 or more, so it settles just below 0 and the
  // lock bar sees it as run out.
  const float delay = p.getFloat(keys::JobDelay);
  if (delay >= 0) p.setFloat(keys::JobDelay, delay - dt);
  // With reduced motion the tap pictures stand where a tap put them.
  if (!context_.runtime.reduceMotion()) {
    for (EffectJobMoving& e : effects_) {
      if (e.object().shown()) e.update(dt);
    }
  }
  // Comes after the countdown, so the break label shows the time as it stands in this frame.
  showShiftAndBreakLeft();
}

// "0.05 (coin) per tap": what one tap pays, in words.
std::string JobController::rateText(float rate) const {
  return withNumber(textkeys::kJobRate, formatFixed(rate, 2));
}

// Replaces the first "{0}" of the translated text; a translation without it is returned unchanged
// and the number does not appear.
std::string JobController::withNumber(std::string_view key, const std::string& number) const {
  std::string text = languagesManager->text(std::string(key));
  if (const auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, number);
  return text;
}

// The work area says how many taps the shift has left, and the break how long it lasts.
void JobController::showShiftAndBreakLeft() {
  const PrefStore& p = context_.store;
  auto show = [](ViewObject* label, const std::string& text) {
    // Runs on each update, so a label is written only when its text really differs.
    if (label != nullptr && label->text && label->text->text != text) label->text->text = text;
  };
  if (TapsLeft != nullptr && TapsLeft->shown()) {
    // Held at 0 so that a stored count above the shift length cannot show as a negative number.
    const int left = std::max(0, kClicksPerShift - p.getInt(keys::ClickJob));
    show(TapsLeft, withNumber(textkeys::kJobTapsLeft, std::to_string(left)));
  }
  if (BreakLeft != nullptr && BreakLeft->shown())
    show(BreakLeft,
         withNumber(textkeys::kJobBreakLeft, CountdownClock(p.getFloat(keys::JobDelay))));
}

void JobController::showTapGain(float pay) {
  if (TapGain == nullptr || !TapGain->richText) return;
  TapGain->richText->text = "+" + formatFixed(pay, 2) + " <sprite=0>";
  if (TapGain->animation) {
    TapGain->animation->stop();  // every tap starts the pop-up again
    TapGain->animation->playDefault();
  }
}

// Gives null until a valid job is selected, so callers must check. The pointer leads into
// jobsVariants itself, which is how UpgradeJob changes the job and not a copy.
JobController::JobsVariants* JobController::shownJob() {
  if (selectedJob < 0 || static_cast<std::size_t>(selectedJob) >= jobsVariants.size())
    return nullptr;
  return &jobsVariants[static_cast<std::size_t>(selectedJob)];
}

void JobController::showJobTexts(const JobsVariants& job) {
  setText(TextUpgradeJob, languagesManager->text(std::string(textkeys::kBuyUpgrade)) + " " +
                              formatGeneral(job.costToUpgrade));
  setText(RevenuePerClick, rateText(job.revenuePerClick));
}

void JobController::startArrows() {
  for (ViewObject* arrow : {UpgradeArrow1, UpgradeArrow2}) {
    if (arrow != nullptr && arrow->animation) arrow->animation->playDefault();
  }
}

// Stopping the clip alone would leave the arrows at whatever fill it had reached, so the fill is
// also set to 0.
void JobController::setArrows(bool affordable) {
  if (affordable) {
    startArrows();
    return;
  }
  for (ViewObject* arrow : {UpgradeArrow1, UpgradeArrow2}) {
    if (arrow == nullptr) continue;
    if (arrow->animation) arrow->animation->stop();
    if (arrow->image) arrow->image->fillAmount = 0;
  }
}

namespace {

// The standard sRGB decoding of a channel from 0 to 1 into linear light: a short straight part
// near black, a power curve above it. A channel of 0.5 gives about 0.214.
float channelLight(float c) {
  return c <= 0.04045F ? c / 12.92F : std::pow((c + 0.055F) / 1.055F, 2.4F);
}

// The weights add up to 1, so black gives 0 and white gives 1. Alpha plays no part.
float luminance(const Color& c) {
  return 0.2126F * channelLight(c.r) + 0.7152F * channelLight(c.g) + 0.0722F * channelLight(c.b);
}

}  // namespace

Color JobController::badgeInk(const Color& background) const {
  // The ink whose contrast ratio with the background is the higher.
  const float bg = luminance(background) + 0.05F;
  // The 0.05 added to each luminance is the contrast formula's own offset and keeps the division
  // valid for pure black. With black and white inks on a mid grey of 0.214, dark scores 0.264 /
  // 0.05 = 5.3 and light 1.05 / 0.264 = 4.0, so dark wins; a tie also goes to dark.
  const float dark = luminance(badgeDarkInk) + 0.05F;
  const float light = luminance(badgeLightInk) + 0.05F;
  return bg / dark >= light / bg ? badgeDarkInk : badgeLightInk;
}

// Opens the job whose number is the button's name. The selection made here is what taps, upgrades
// and arrows later reach through shownJob, and the checks come first so that a refused press
// leaves the former job selected.
void JobController::JobID(ViewObject& jobButton) {
  const auto j = parseInt(jobButton.name);
  if (!j || *j < 0 || static_cast<std::size_t>(*j) >= jobsVariants.size()) return;
  // A card locked by level cannot be opened, whatever reached it.
  if (jobButton.button && !jobButton.button->interactable) return;
  selectedJob = *j;
  const JobsVariants& job = jobsVariants[static_cast<std::size_t>(*j)];
  if (IcoOfJob != nullptr && IcoOfJob->image) IcoOfJob->image->sprite = job.jobIMG;
  setText(TextNameJob, job.nameJob);
  if (LVLAround != nullptr && LVLAround->image) {
    LVLAround->image->color = job.colorJob;
    for (const auto& text : LVLAround->children())
      if (text->text) text->text->color = badgeInk(job.colorJob);
  }
  setText(LVLText, std::to_string(job.LVLJob));
  // Hides the gain left over from a tap on the job shown before.
  if (TapGain != nullptr && TapGain->richText) TapGain->richText->color.a = 0;
  showJobTexts(job);
  Random& random = context_.random;
  // Each pooled picture returns to the centre and draws its image independently, so several may
  // look alike. A job without pictures leaves the former ones in place.
  for (ViewObject* effect : clickEffects) {
    effect->localPosition = Vec2{0, 0};
    if (effect->image && !job.jobEffects.empty()) {
      effect->image->sprite = job.jobEffects[static_cast<std::size_t>(
          random.range(0, static_cast<int>(job.jobEffects.size())))];
    }
  }
  // Arrows are only started here; RefreshArrowsOnOpen is the one that stops them when the money is
  // short.
  if (context_.store.getFloat(keys::Money) >= job.costToUpgrade) startArrows();
}

// A tap pays the shown job's rate, counts towards the shift and, when it is the last one, starts
// the break.
void JobController::JobClick() {
  PrefStore& p = context_.store;
  // A full shift is refused before anything is paid or counted, until ReleaseBreak sets the count
  // back to 0.
  if (p.getInt(keys::ClickJob) >= kClicksPerShift) {
    context_.effects.Notification(21);
    return;
  }
  JobsVariants* job = shownJob();
  if (job == nullptr) return;
  if (!effects_.empty()) {
    Random& random = context_.random;
    const auto e = static_cast<std::size_t>(random.range(0, static_cast<int>(kEffects)));
    // The remainder keeps the index inside the list whatever its length. A picture still in flight
    // may be drawn again and simply restarts from the centre.
    EffectJobMoving& effect = effects_[e % effects_.size()];
    effect.object().localPosition = Vec2{0, 0};
    effect.StartMotion(random);
    // Reduced motion: no flight, the picture appears at once where its flight
    // would have taken it in a moment, and stays still.
    if (context_.runtime.reduceMotion()) {
      // For a vector of (3, -2) the picture is placed 1.2 and -0.8 units from the centre, times
      // kPixelsPerUnit.
      constexpr float kStillAfterSeconds = 0.4F;
      const float reach = EffectJobMoving::kPixelsPerUnit * kStillAfterSeconds;
      effect.object().localPosition =
          Vec2{effect.randomVector.x * reach, effect.randomVector.y * reach};
    }
  }
  // The bonus doubles this payment only and leaves the job's rate alone: 0.05 pays 0.10 while it
  // lasts.
  const float pay =
      p.getFloat(keys::X2MoneyBonusJob) > 0 ? job->revenuePerClick * 2 : job->revenuePerClick;
  p.setFloat(keys::Money, p.getFloat(keys::Money) + pay);
  showTapGain(pay);
  if (p.getFloat(keys::Money) >= job->costToUpgrade) startArrows();
  const int clicks = p.getInt(keys::ClickJob) + 1;
  p.setInt(keys::ClickJob, clicks);
  context_.effects.PlaySound(0);
  // Counting by one and refusing full shifts above means this is met once a shift, on its last
  // tap, which is still paid. JobBlocked is stored so that start() can show the break again.
  if (clicks == kClicksPerShift) {
    context_.log.info("YEAP");
    p.setFloat(keys::JobDelay, kBreakSeconds);
    p.setInt(keys::JobBlocked, 1);
    showBreak();
  }
}

void JobController::UpgradeJob() {
  PrefStore& p = context_.store;
  JobsVariants* job = shownJob();
  if (job == nullptr) return;
  if (p.getFloat(keys::Money) < job->costToUpgrade) {
    if (hooks_.noMoney) hooks_.noMoney();
    return;
  }
  context_.effects.PlaySound(2);
  // The old price must be taken before it is raised on the next line, or the player would pay for
  // the following upgrade.
  p.setFloat(keys::Money, p.getFloat(keys::Money) - job->costToUpgrade);
  job->costToUpgrade = nextUpgradePrice(job->costToUpgrade);
  // The rate is not rounded, only its label is: 0.05 grows to 0.0675. As prices grow by 1.5 and
  // pay by 1.35, each further upgrade takes about 1.11 times as many taps to earn.
  job->revenuePerClick *= 1.35F;
  // Jobs past kStoredJobs have no store keys here, so their upgrade changes only jobsVariants.
  if (static_cast<std::size_t>(selectedJob) < kStoredJobs) {
    p.setFloat(keys::jobUpgradeCost(selectedJob), job->costToUpgrade);
    p.setFloat(keys::jobRevenue(selectedJob), job->revenuePerClick);
  }
  showJobTexts(*job);
  // Judged against the new price, so the arrows stop when the purchase has used up the money for
  // another.
  setArrows(p.getFloat(keys::Money) >= job->costToUpgrade);
}

// Only passes the request on with the name of the reward; no bonus time is added here, and without
// the hook nothing happens.
void JobController::X2BonusOneMinute() {
  if (hooks_.showAd) hooks_.showAd("X2Money");
}

// Works the same way: the break itself is untouched by this call.
void JobController::ResetTime() {
  if (hooks_.showAd) hooks_.showAd("ResetTimeJob");
}

// With levelLocks false only the pay rates are rewritten, and locks, work buttons and presses stay
// as they were.
void JobController::RefreshJobList(bool levelLocks) {
  const int level = context_.store.getInt(keys::LVL);
  const auto& cards = screens_.JobsPanel;
  for (std::size_t k = 0; k < jobsVariants.size() && k < cards.size(); ++k) {
    ViewObject* card = cards[k];
    if (card == nullptr) continue;
    if (card->childCount() > kCardRate)
      setText(&card->child(kCardRate), rateText(jobsVariants[k].revenuePerClick));
    if (!levelLocks) continue;
    // Reaching the level is enough: a job of level 5 is locked at 4 and open at 5.
    const bool locked = level < jobsVariants[k].LVLJob;
    if (card->childCount() > kCardLock) {
      ViewObject& lock = card->child(kCardLock);
      lock.setActive(locked);
      if (lock.childCount() > kLockCaption)
        setText(&lock.child(kLockCaption),
                withNumber(textkeys::kJobOpensAt, std::to_string(jobsVariants[k].LVLJob)));
    }
    // The work button gives way to the lock mark, which stands in its place.
    if (card->childCount() > kCardWork) card->child(kCardWork).setActive(!locked);
    // JobID reads this same flag to turn away a locked card.
    if (card->button) card->button->interactable = !locked;
  }
}

// Completes JobID, which only starts arrows: here they are only stopped, and money equal to the
// price leaves them running.
void JobController::RefreshArrowsOnOpen() {
  const JobsVariants* job = shownJob();
  if (job != nullptr && context_.store.getFloat(keys::Money) < job->costToUpgrade) setArrows(false);
}

}  // namespace kv
