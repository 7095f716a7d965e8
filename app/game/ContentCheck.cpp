// SPDX-License-Identifier: MIT
#include <filesystem>

#include "app/game/Game.h"
#include "app/game/Headless.h"
#include "app/window/Sprites.h"
#include "core/NicknamesData.h"
#include "localization/LanguageFileCheck.h"
#include "localization/LanguagesController.h"
#include "localization/LanguagesManager.h"
#include "localization/TextKeys.h"
#include "localization/TextTranslator.h"
#include "platform/ContentError.h"
#include "scenes/ContentLists.h"
#include "scenes/MainScene.h"
#include "services/HouseAds.h"
#include "services/LocalGamesService.h"
#include "services/LocalNotifications.h"

namespace kv {

namespace {

// The text keys of the labels the main scene and the consent screen register for translation, found
// by building the scene in memory (nothing runs). Empty when the content it
// needs does not load; those files report their own problems.
std::vector<LookedUpKey> sceneLabelKeys(const Resources& resources) {
  std::vector<LookedUpKey> keys;
  try {
    const GameContent content = GameContent::load(resources);
    const std::vector<std::string> nicknames = NicknamesData::load(resources);
    // A missing clips file only ends the key search here: checkContent loads the same file in a
    // step of its own and reports it there.
    auto clipsText = resources.loadText("Content/clips.json");
    if (!clipsText) return keys;
    Log log;
    PrefStore store;
    // A fixed seed, so whatever the scene builders draw at random comes out the same on each
    // check.
    SeededRandom random(1);
    SilentAudio audio;
    LoggingDevice device(log);
    LanguagesManager lang(store, resources, log);
    // The games service gets a store apart from the player's, as it does in Game::launch.
    PrefStore records;
    LocalGamesService games(log, records,
                            {content.achievements, {}, false, [] { return std::string(); }});
    HouseAds ads(log, {});
    DesktopNotifications notifications(log, {});
    // With the desktop providers, so the labels of their screens are checked too.
    MainSceneServices services{.languagesManager = lang,
                               .gamesService = games,
                               .advertising = ads,
                               .content = content,
                               .nicknames = nicknames,
                               .notifications = &notifications,
                               .houseAds = &ads,
                               .localGames = &games};
    // Declared after the stores, services and device it is given, so it is destroyed before them.
    Runtime rt(RuntimeServices{store, random, log, resources, audio, device},
               ClipLibrary::fromJson(*clipsText, "Content/clips.json"));
    // Both scenes are built before the first pass of the loop, and the list keeps them alive until
    // the loop ends. A ContentError from either one therefore yields no keys at all.
    for (const std::unique_ptr<Scene>& scene :
         {buildMainScene(rt, services), buildConsentScene(rt, services)}) {
      LanguagesController* front = LanguagesController::ofTranslationObject(*scene);
      if (front == nullptr) continue;
      for (ViewObject* label : front->TextToTranslate) {
        // A label with no translator has no key to check and is passed over. The path goes along
        // with the key so that a problem can name the label that needs it.
        if (const TextTranslator* t = front->translatorOf(*label))
          keys.push_back({t->key, "the label " + label->path()});
      }
    }
  } catch (const ContentError&) {
    // All or nothing: keys gathered before the throw are dropped, so the caller never works from
    // half a list.
    keys.clear();
  }
  return keys;
}

// Gathers what the language files must satisfy: the language codes, the key families, and single
// keys paired with the place that looks them up. The comparison itself is left to
// checkLanguageFiles.
std::vector<std::string> checkLanguages(const std::filesystem::path& root,
                                        const Resources& resources) {
  std::vector<std::string> codes;
  try {
    // The loop refers to a member of the temporary GameContent, which keeps the whole object alive
    // until the loop ends. If the load throws, no pass has run and codes is still empty.
    for (const LanguageRow& row : GameContent::load(resources).languages)
      codes.push_back(row.languageCode);
  } catch (const ContentError&) {
    // languages.json reports its own problem; the files are still checked.
  }
  std::vector<LanguageFamily> families;
  for (const auto& f : contentlists::families()) families.push_back({f.prefix, f.length});
  std::vector<LookedUpKey> lookedUp;
  for (std::string_view key : textkeys::kSingleKeys)
    lookedUp.push_back({std::string(key), "the code"});
  for (LookedUpKey& k : sceneLabelKeys(resources)) lookedUp.push_back(std::move(k));
  return checkLanguageFiles(root / "Languages", codes, families, lookedUp);
}

}  // namespace

// Each table is loaded in its own step, so one broken file does not hide the problems of the next.
// The loaded values are thrown away; only the messages matter, and an empty result means that no
// step found anything.
std::vector<std::string> checkContent(const std::filesystem::path& resourcesRoot) {
  std::vector<std::string> problems;
  const Resources resources(resourcesRoot);
  // Runs one check and turns its ContentError into one line of the result. The rest of that step
  // is skipped after a throw, and an exception of another type still leaves checkContent.
  auto attempt = [&](auto&& fn) {
    try {
      fn();
    } catch (const ContentError& e) {
      problems.emplace_back(e.what());
    }
  };
  attempt([&] { (void)GameContent::load(resources); });
  attempt([&] { (void)NicknamesData::load(resources); });
  attempt([&] {
    auto text = resources.loadText("Content/clips.json");
    if (!text) throw ContentError("Content/clips.json", "(file)", "cannot be read");
    (void)ClipLibrary::fromJson(*text, "Content/clips.json");
  });
  attempt([&] { (void)contentlists::loadTutorialRows(resources); });
  attempt([&] {
    auto text = resources.loadText("Content/sprites.json");
    if (!text) throw ContentError("Content/sprites.json", "(file)", "cannot be read");
    // Sprite problems are collected in a list, so one run can report several. Each gets the file's
    // name in front: "x" becomes "Content/sprites.json: x".
    std::vector<std::string> found;
    (void)window::SpriteBook::fromJson(*text, found);
    for (std::string& p : found) problems.push_back("Content/sprites.json: " + p);
  });
  for (std::string& p : checkLanguages(resourcesRoot, resources)) problems.push_back(std::move(p));
  return problems;
}

}  // namespace kv
