// SPDX-License-Identifier: MIT
// The screens of video production: the hub, the setup panel's groups and rows,
// the game details popup of the library, the stream type chooser, the finished
// parts of the recording panel, the results, the top videos and the skills.
#include "controller/Controller.h"
#include "core/Denomination.h"
#include "platform/HoldRepeat.h"
#include "scenes/MainScene.h"
#include "scenes/Panels.h"
#include "scenes/Ui.h"
#include "stream/Bars.h"
#include "video/SelectTypeVideo.h"

namespace kv {

using namespace ui;

namespace {

constexpr Color kCover =
    Color{0.93F, 0.945F, 0.97F, 0.82F};  // a blocking overlay: the panel colour, see-through

ViewObject& cover(ViewObject& parent, const std::string& name, float x, float y, float w, float h) {
  ViewObject& o = panel(parent, name, x, y, w, h, kCover, 14);
  o.blocksInput = true;
  return o;
}

ViewObject& dropdown(ViewObject& parent, const std::string& name, float x, float y, float w,
                     float h, std::size_t options) {
  ViewObject& o = panel(parent, name, x, y, w, h, palette::kPanel, 12);
  o.dropdown = Dropdown{};
  o.dropdown->options.assign(options, "");
  return o;
}

// The hub: child 0 the title bar, child 1 the stream entry (its child 2 the lock),
// then the video entry and the way back.
void buildHub(MainSceneBuild& b, SelectTypeVideo*& component) {
  Controller& c = b.controller;
  ViewObject& hub = screen(b, "SelectTypeVideo", "UI_HUB_TITLE", "What's next?", "", "");
  ViewObject& stream = navButton(b, hub, "StreamPanelJoin", "UI_HUB_STREAM", "Go live", 70, 480,
                                 400, 150, palette::kAccentAlt);
  place(stream.child(0), 100, 0, 290, 150);
  picture(stream, "Icon", "icon_stream", 20, 40, 70, 70);
  // The lock hides the entry below it and says on its own what is locked and until
  // when: the entry's caption seen through a veil read grey on grey.
  ViewObject& lock = panel(stream, "StreamLock", 0, 0, 400, 150, Color::rgb(0x2A3146), 37);
  // A cover that takes the press itself: it is not drawn greyed out with the
  // entry it locks, so its reason reads in full white.
  lock.blocksInput = true;
  picture(lock, "Padlock", "icon_lock", 30, 45, 60, 60);
  b.translate(label(lock, "Title", "Go live", 100, 12, 290, 86, 28, palette::kInkOnDark),
              "UI_HUB_STREAM")
      .text->bold = true;
  b.translate(
      label(lock, "Caption", "At 1000 followers", 100, 100, 290, 40, 22, palette::kInkOnDark),
      "UI_HUB_STREAMLOCKED");
  ViewObject& video = navButton(b, hub, "Video", "UI_HUB_RECORD", "Record a video", 70, 280, 400,
                                150, palette::kAccent);
  place(video.child(0), 100, 0, 290, 150);
  picture(video, "Icon", "icon_video", 20, 40, 70, 70);
  navButton(b, hub, "SelectTypeExit", "UI_HUB_BACK", "Back", 150, 872, 240, 68,
            palette::kPanelDark);
  HubRefs& refs = c.production().hub;
  refs.panel = &hub;
  refs.streamEntry = &stream;
  refs.streamLock = &lock;
  component = &b.scene.add<SelectTypeVideo>(
      hub, c.production(), SelectTypeVideo::StreamChoice{c.selectedGameToStream, c.index2});
  c.selectTypeVideo = component;
}

// A quality row: its caption, "Plus", "Minus", then the count box (setup::kRowCountBox), in
// that order, its child 0 the count.
ViewObject& qualityRow(MainSceneBuild& b, ViewObject& parent, const std::string& name,
                       const std::string& key, const std::string& caption, float x, float y,
                       ViewObject*& count) {
  Controller& c = b.controller;
  ViewObject& row = node(parent, name, x, y, 250, 42);
  // The caption ends a few pixels short of Minus, so a long one that shrinks never touches it.
  b.translate(label(row, "Caption", caption, 0, 0, 118, 42, 20, palette::kInk, HAlign::Left), key);
  ViewObject& plus = button(row, "Plus", "+", 214, 3, 34, 36, palette::kAccentAlt);
  ViewObject& minus = button(row, "Minus", "-", 124, 3, 34, 36, palette::kPanelDark);
  for (ViewObject* btn : {&plus, &minus}) {
    btn->button->onClick = [&c](ViewObject& pressed) { c.QualityPointsDistribution(pressed); };
    b.scene.add<HoldRepeat>(*btn);
  }
  ViewObject& box = panel(row, "Count", 162, 3, 48, 36, palette::kPanel, 8);
  count = &label(box, "Value", "0", 0, 0, 48, 36, 22, palette::kInk);
  count->text->bold = true;
  return row;
}

void buildSetupPanel(MainSceneBuild& b, SelectTypeVideo& stv) {
  Controller& c = b.controller;
  ViewObject& video = *c.VideoPanel;
  SetupPanelRefs& r = c.production().setup;

  // The type.
  b.translate(
      label(video, "TypeCaption", "Video type", 20, 182, 160, 44, 22, palette::kInk, HAlign::Left),
      "UI_VIDEO_TYPE");
  ViewObject& type = dropdown(video, "Dropdown", 180, 182, 340, 44, 10);
  type.dropdown->onValueChanged = [&stv](ViewObject&, int v) { stv.Dropdown_indexChanged(v); };
  c.production().setup.typeChoice = &type;

  // The game and the advertiser.
  ViewObject& gameCard = panel(video, "GameSlot", 15, 234, 250, 84, palette::kPanel, 14);
  ViewObject& gamePic = picture(gameCard, "GamePicture", c.nonePicked, 8, 8, 68, 68);
  r.gamePicture = &gamePic;
  ViewObject& adCard = panel(video, "AdvertiserSlot", 275, 234, 250, 84, palette::kPanel, 14);
  ViewObject& adPic = picture(adCard, "AdvertiserPicture", c.nonePicked, 8, 8, 68, 68);
  r.advertiserPicture = &adPic;
  c.chosenAdvertiserImage = &adPic;
  if (ViewObject* chooseGame = video.childNamed("LibraryGamesBtn")) {
    place(*chooseGame, 100, 244, 155, 64);
    video.adopt(video.detach(*chooseGame));  // drawn above its card
  }
  if (ViewObject* chooseAd = video.childNamed("AdPickBtn")) {
    place(*chooseAd, 360, 244, 155, 64);
    video.adopt(video.detach(*chooseAd));
  }
  for (ViewObject* o : {video.childNamed("LibraryGamesBtn"), video.childNamed("AdPickBtn")}) {
    if (o != nullptr && o->childCount() > 0 && o->child(0).text) o->child(0).text->size = 20;
  }

  // The production qualities (left) and the skill qualities (right).
  ViewObject& rows = node(video, "Qualities", 0, 326, 540, 340);
  b.translate(label(rows, "QualityCaption", "Quality points", 15, 0, 250, 30, 22, palette::kInk,
                    HAlign::Left),
              "UI_VIDEO_QUALITYPOINTS")
      .text->bold = true;
  b.translate(label(rows, "QualityLeftCaption", "Points left:", 15, 30, 150, 28, 18,
                    palette::kInkSoft, HAlign::Left),
              "UI_VIDEO_QUALITYLEFT");
  r.qualityPointsLeft =
      &richLabel(rows, "QualityLeft", "", 171, 30, 94, 28, 20, palette::kInk, HAlign::Left);
  r.qualityPointsLeft->richText->icons = {"inline_points"};
  const std::pair<const char*, const char*> production[] = {
      {"Camera", "UI_VIDEO_CAMERA"},         {"Montage", "UI_VIDEO_MONTAGE"},
      {"Voice", "UI_VIDEO_VOICE"},           {"Quality", "UI_VIDEO_QUALITY"},
      {"Background", "UI_VIDEO_BACKGROUND"}, {"Music", "UI_VIDEO_MUSIC"}};
  for (std::size_t i = 0; i < 6; ++i) {
    qualityRow(b, rows, production[i].first, production[i].second, production[i].first, 15,
               62 + static_cast<float>(i) * 46, r.qualityCounts[i]);
  }
  b.translate(label(rows, "SkillCaption", "Skill points", 275, 0, 250, 30, 22, palette::kInk,
                    HAlign::Left),
              "UI_VIDEO_SKILLPOINTS")
      .text->bold = true;
  b.translate(label(rows, "SkillLeftCaption", "Skill points left:", 275, 30, 170, 28, 18,
                    palette::kInkSoft, HAlign::Left),
              "UI_VIDEO_SKILLLEFT");
  r.skillPointsLeft =
      &richLabel(rows, "SkillLeft", "", 445, 30, 80, 28, 20, palette::kInk, HAlign::Left);
  r.skillPointsLeft->richText->icons = {"inline_points"};
  const std::pair<const char*, const char*> skills[] = {{"Humor", "UI_VIDEO_HUMOR"},
                                                        {"Creativity", "UI_VIDEO_CREATIVITY"},
                                                        {"Lamp", "UI_VIDEO_LAMP"}};
  for (std::size_t i = 0; i < 3; ++i) {
    qualityRow(b, rows, skills[i].first, skills[i].second, skills[i].first, 275,
               62 + static_cast<float>(i) * 46, r.skillCounts[i]);
  }

  // The promotion: the row's count box is the amount's input.
  b.translate(label(rows, "PromotionCaption", "Promotion", 275, 206, 250, 30, 22, palette::kInk,
                    HAlign::Left),
              "UI_VIDEO_PROMOTION")
      .text->bold = true;
  ViewObject& sponsored = node(rows, "Sponsored", 275, 240, 250, 42);
  picture(sponsored, "Coin", "icon_money", 0, 5, 32, 32);
  ViewObject& plus = button(sponsored, "Plus", "+", 210, 3, 38, 36, palette::kAccentAlt);
  ViewObject& minus = button(sponsored, "Minus", "-", 40, 3, 38, 36, palette::kPanelDark);
  for (ViewObject* btn : {&plus, &minus}) {
    btn->button->onClick = [&c](ViewObject& pressed) { c.QualityPointsDistribution(pressed); };
    b.scene.add<HoldRepeat>(*btn);
  }
  ViewObject& amount = textInput(sponsored, "SponsoredInput", "0", 82, 3, 124, 36, 10);
  amount.input->text = "0";
  amount.input->onEndEdit = [&c](ViewObject& input, const std::string&) {
    c.SponsoredVideo(input);
  };
  r.sponsorshipInput = &amount;
  b.translate(label(rows, "PromotionHint", "Money to promote the video", 275, 284, 250, 26, 16,
                    palette::kInkSoft, HAlign::Left),
              "UI_VIDEO_PROMOTIONHINT");

  // What the partner program makes of the views.
  r.partnerNote = &label(video, "PartnerNote", "", 15, 668, 510, 36, 18, palette::kInkSoft);

  // The name: the input shows what is typed; its child label holds the name the
  // create button checks, copied from the input when editing ends.
  ViewObject& name = textInput(video, "VideoName", "Video title...", 15, 708, 510, 52, 60);
  b.translate(name, "UI_VIDEO_NAMEPLACEHOLDER");
  b.translate(label(video, "NameCaption", "Title", 15, 0, 0, 0, 1), "UI_VIDEO_NAME")
      .setActive(false);
  ViewObject& nameLabel = label(name, "Text", "", 12, 0, 486, 52, 22, palette::kInk, HAlign::Left);
  nameLabel.text->color.a = 0;  // the input draws the text itself
  name.input->onEndEdit = [&nameLabel](ViewObject&, const std::string& text) {
    nameLabel.text->text = text;
  };
  r.nameLabel = &nameLabel;

  ViewObject& create =
      button(video, "CreateVideo", "Create video", 120, 774, 300, 80, palette::kPositive);
  b.translate(create.child(0), "UI_VIDEO_CREATE");
  create.button->onClick = [&c](ViewObject&) { c.CreateVideoBTN(); };
  create.button->interactable = false;  // until a type is chosen
  stv.CreateVideo = &create;
  r.createButton = &create;

  // Until a type is chosen everything is covered; the game chooser also for the types without a
  // game.
  stv.BGs = {&cover(video, "GameCover", 15, 234, 250, 84),
             &cover(video, "QualitiesCover", 0, 326, 540, 340)};
  c.production().indexScreens();
}

// The game details popup of the library, laid out like the games shop's buy
// dialog (the positions are video/ProductionScreens.h's `picker`).
void buildSelectGamePopup(MainSceneBuild& b) {
  Controller& c = b.controller;
  GamePickerRefs& r = c.production().picker;
  ViewObject& root = screenPanel(b.canvas, "PanelSelectGameOBJ", Color{0.04F, 0.05F, 0.09F, 0.6F});
  root.setActive(false);
  ViewObject& card = panel(root, "Card", 40, 240, 460, 490, palette::kPanel, 24);
  std::vector<ViewObject*>& e = c.PanelSelectGame;
  e.assign(picker::kElements, nullptr);
  e[0] = &card;
  e[1] = &b.translate(
      label(card, "Heading", "Recommended hardware", 20, 80, 420, 36, 20, palette::kInkSoft),
      "UI_LIBRARY_RECOMMENDED");
  r.gameName = &label(card, "GameName", "", 20, 20, 420, 56, 30, palette::kInk);
  r.gameName->text->bold = true;
  e[picker::kGameName] = r.gameName;
  const std::pair<const char*, const char*> kinds[] = {{"UI_LIBRARY_PROCESSOR", "Processor"},
                                                       {"UI_LIBRARY_GRAPHICSCARD", "Graphics card"},
                                                       {"UI_LIBRARY_MEMORY", "Memory"}};
  for (std::size_t k = 0; k < 3; ++k) {
    const std::size_t base = picker::kStatus[k];  // the row's elements follow its status holder
    const float y = 130 + static_cast<float>(k) * 90;
    ViewObject& row = panel(card, std::string("Requirement") + std::to_string(k), 20, y, 420, 80,
                            palette::kBackground, 14);
    ViewObject& status = node(row, "Status", 12, 16, 48, 48);
    ViewObject& icon = picture(status, "Icon", c.states[0], 0, 0, 48, 48);
    ViewObject& kind = b.translate(
        label(row, "Kind", kinds[k].second, 72, 6, 330, 30, 18, palette::kInkSoft, HAlign::Left),
        kinds[k].first);
    ViewObject& product =
        label(row, "ProductName", "", 72, 36, 330, 36, 22, palette::kInk, HAlign::Left);
    product.text->bold = true;
    e[base] = &status;
    e[base + 1] = &kind;
    e[base + 2] = &row;
    e[base + 3] = &icon;
    e[picker::kProduct[k]] = &product;
    e[base + 5] = &row;
    r.statusIcons[k] = &icon;
    r.productNames[k] = &product;
  }
  auto bind = [&c](ViewObject& btn) {
    btn.button->onClick = [&c](ViewObject& pressed) { c.BuyBTN(pressed); };
  };
  ViewObject& accept =
      button(card, "AcceptSelectGame", "Select", 240, 410, 200, 60, palette::kPositive);
  b.translate(accept.child(0), "UI_LIBRARY_SELECT");
  bind(accept);
  ViewObject& decline =
      button(card, "DeclineSelectGame", "Cancel", 20, 410, 200, 60, palette::kPanelDark);
  b.translate(decline.child(0), "UI_LIBRARY_CANCEL");
  bind(decline);
  e[picker::kAccept] = r.accept = &accept;
  e[picker::kDecline] = r.decline = &decline;
  c.PanelSelectGameOBJ = &root;
}

// The stream panel's type chooser: a card over the stream controls, which it
// keeps out of reach until a type is confirmed (the way back stays free).
void buildStreamTypeChooser(MainSceneBuild& b, SelectTypeVideo& stv) {
  Controller& c = b.controller;
  if (c.StreamPan == nullptr) return;
  ViewObject& pan = *c.StreamPan;
  ViewObject& shown = picture(pan, "SelectedTypeOrGameOfStream", c.nonePicked, 20, 184, 80, 80);
  b.translate(label(pan, "TypeCaption", "Stream type", 110, 182, 300, 32, 18, palette::kInkSoft,
                    HAlign::Left),
              "UI_STREAM_TYPE");
  ViewObject& galka = picture(pan, "Galka", "icon_check", 440, 196, 56, 56);
  galka.setActive(false);
  ViewObject& chooser = cover(pan, "SelectType", 0, 272, 540, 588);
  chooser.image->cornerRadius = 0;
  panel(chooser, "Card", 30, 20, 480, 300, palette::kPanel, 20);
  b.translate(label(chooser, "Caption", "Choose a type", 50, 30, 440, 40, 22, palette::kInk),
              "UI_STREAM_CHOOSETYPE");
  ViewObject& type = dropdown(chooser, "StreamTypeDropdown", 50, 80, 440, 48, 10);
  type.dropdown->onValueChanged = [&stv](ViewObject&, int v) {
    stv.DropDown_StreamIndexChanged(v);
  };
  // The game chooser: child 0 the chosen game's picture, then its caption.
  ViewObject& game = button(chooser, "LibraryGamesBtn", "", 50, 144, 300, 70, palette::kAccentAlt);
  picture(game, "Picture", c.nonePicked, 6, 6, 58, 58);
  ViewObject& gameCaption =
      label(game, "Text", "Choose game", 70, 0, 230, 70, 24, palette::kInkOnDark);
  gameCaption.text->bold = true;
  b.translate(gameCaption, "UI_STREAM_CHOOSEGAME");
  game.button->onClick = [&c](ViewObject&) { c.ButtonsCall("LibraryGames"); };
  game.setActive(false);
  ViewObject& confirm =
      button(chooser, "SelectedTypeBtn", "Confirm", 170, 234, 200, 64, palette::kPositive);
  b.translate(confirm.child(0), "UI_STREAM_CONFIRM");
  confirm.button->onClick = [&stv, &c](ViewObject&) {
    stv.Do("SelectedType");
    c.ShowStreamChoice();
  };
  stv.SelectGame = &game;
  stv.SelectType = &chooser;
  stv.Galka = &galka;
  stv.SelectedTypeOrGameOfStream = &shown;
  stv.StreamTypeDropdown = &type;
}

// The results: 0-5 the numbers ("Text", each with its compact-number component),
// 6 the name, 7-9 the comments (their parents the coloured cards), 10-12 the
// nicknames, 13 the game's picture; a like button on every comment.
void buildResultsPanel(MainSceneBuild& b) {
  Controller& c = b.controller;
  ResultsRefs& r = c.results().refs;
  ViewObject& panelRoot = *c.CommentsPanel;
  c.endScreenComments.assign(10, {});
  const char* entryNames[] = {"views",   "comments", "likes",     "dislikes",  "followers",
                              "revenue", "name",     "comment 1", "comment 2", "comment 3"};
  for (std::size_t i = 0; i < 10; ++i) c.endScreenComments[i].name = entryNames[i];
  c.EndScreenCounters.clear();
  ViewObject& head = panel(panelRoot, "Header", 15, 182, 510, 96, palette::kPanel, 18);
  r.gamePicture = &picture(head, "GamePicture", c.nonePicked, 10, 8, 80, 80);
  // The name stops short of the breakdown toggle, which sits on this row.
  r.name = &label(head, "Video Name", "", 100, 8, 240, 80, 26, palette::kInk, HAlign::Left);
  r.name->text->bold = true;
  const std::pair<const char*, const char*> numbers[] = {
      {"Views", "UI_RESULTS_VIEWS"},         {"Comments", "UI_RESULTS_COMMENTS"},
      {"Likes", "UI_RESULTS_LIKES"},         {"Dislikes", "UI_RESULTS_DISLIKES"},
      {"Followers", "UI_RESULTS_FOLLOWERS"}, {"Revenue", "UI_RESULTS_REVENUE"}};
  for (std::size_t i = 0; i < 6; ++i) {
    const float x = 15 + static_cast<float>(i % 3) * 172;
    const float y = 288 + static_cast<float>(i / 3) * 84;
    ViewObject& cell = panel(panelRoot, numbers[i].first, x, y, 166, 78, palette::kPanel, 14);
    b.translate(label(cell, "Caption", numbers[i].first, 6, 4, 154, 28, 17, palette::kInkSoft),
                numbers[i].second);
    ViewObject& value =
        label(cell, "Text", "0", 6, 32, 154, 42, 28, i == 5 ? palette::kPositive : palette::kInk);
    value.text->bold = true;
    r.numbers[i] = &value;
    c.EndScreenCounters.push_back(&b.scene.add<Denomination>(value, c.counters()));
  }
  c.LikesBTN.clear();
  for (std::size_t s = 0; s < 3; ++s) {
    const float y = 462 + static_cast<float>(s) * 134;
    ViewObject& card = panel(panelRoot, "Comment" + std::to_string(s), 15, y, 510, 124,
                             c.clrs.size() > 4 ? c.clrs[4] : palette::kCommentGeneral, 16);
    picture(card, "Avatar", "icon_viewer", 12, 12, 44, 44);
    ViewObject& nick = label(card, "Nick", "", 64, 8, 340, 36, 20, palette::kInk, HAlign::Left);
    nick.text->bold = true;
    r.nicks[s] = &nick;
    r.comments[s] = &label(card, "Comment", "", 64, 44, 360, 72, 20, palette::kInk, HAlign::Left);
    ViewObject& like =
        button(card, "ClickLikeBtn", "", 440, 34, 56, 56, palette::kPanel, palette::kAccent);
    picture(like, "Heart", "icon_like", 8, 8, 40, 40);
    like.button->onClick = [&c](ViewObject& pressed) { c.ClickLike(pressed); };
    c.LikesBTN.push_back(&like);
  }
  r.noComments = &b.translate(label(panelRoot, "NoComments", "No one has commented yet.", 15, 462,
                                    510, 80, 22, palette::kInkSoft),
                              "UI_RESULTS_NOCOMMENTS");
  r.noComments->setActive(false);
  c.results().indexScreens();
}

// The three best videos: in a card 0 the picture, 1 the name, 2 the rank, 3-8 the
// six numbers (child 1 of each the value); then the tip.
void buildTopVideosPanel(MainSceneBuild& b) {
  Controller& c = b.controller;
  ViewObject& top = *c.PanelTop3Vids;
  TopVideosRefs& r = c.results().top;
  c.Top3Counters.clear();
  const std::pair<const char*, const char*> fields[] = {
      {"Views", "UI_TOP_VIEWS"},         {"Comments", "UI_TOP_COMMENTS"},
      {"Likes", "UI_TOP_LIKES"},         {"Dislikes", "UI_TOP_DISLIKES"},
      {"Followers", "UI_TOP_FOLLOWERS"}, {"Revenue", "UI_TOP_REVENUE"}};
  for (int s = 0; s < 3; ++s) {
    ViewObject& card = panel(top, "Top" + std::to_string(s), 15, 182 + static_cast<float>(s) * 190,
                             510, 180, palette::kPanel, 18);
    TopVideoCard& refs = r.cards[static_cast<std::size_t>(s)];
    refs.card = &card;
    refs.picture = &picture(card, "GamePicture", c.nonePicked, 12, 12, 76, 76);
    refs.name = &label(card, "Name", "", 154, 12, 346, 40, 24, palette::kInk, HAlign::Left);
    refs.name->text->bold = true;
    ViewObject& rank = label(card, "Rank", "#" + std::to_string(s + 1), 100, 12, 46, 40, 24,
                             palette::kGoldInk, HAlign::Left);
    rank.text->bold = true;
    refs.videoParts = {refs.picture, refs.name, &rank};
    for (std::size_t f = 0; f < 6; ++f) {
      const float x = 96 + static_cast<float>(f % 3) * 136;
      const float y = 58 + static_cast<float>(f / 3) * 58;
      ViewObject& field = node(card, fields[f].first, x, y, 130, 54);
      b.translate(label(field, "Caption", fields[f].first, 0, 0, 130, 22, 15, palette::kInkSoft,
                        HAlign::Left),
                  fields[f].second);
      ViewObject& value =
          label(field, "Value", "0", 0, 22, 130, 32, 22, palette::kInk, HAlign::Left);
      refs.values[f] = &value;
      refs.videoParts.push_back(&field);
      c.Top3Counters.push_back(&b.scene.add<Denomination>(value, c.counters()));
    }
    // What an empty rank shows instead of a video.
    refs.empty = &b.translate(
        label(card, "Empty", "No video here yet", 40, 56, 430, 104, 22, palette::kInkSoft),
        "UI_TOP_EMPTY");
    // An empty rank's number stands centred over its note, not where a video's picture would end.
    label(*refs.empty, "Rank", "#" + std::to_string(s + 1), 0, -44, 430, 40, 24, palette::kGoldInk)
        .text->bold = true;
    refs.empty->setActive(false);
  }
  ViewObject& tipCard = panel(top, "TipCard", 15, 754, 510, 108, palette::kPanelDark, 18);
  b.translate(label(tipCard, "Caption", "Tip", 14, 6, 480, 26, 17, palette::kGold, HAlign::Left),
              "UI_TOP_TIP");
  r.tip = &label(tipCard, "Tip", "", 14, 32, 482, 70, 19, palette::kInkOnDark, HAlign::Left);
  c.results().indexScreens();
}

// A skill row: 5 holds the level (0) and the bar (1), 6 the experience still needed (0).
void buildSkillsPanel(MainSceneBuild& b) {
  Controller& c = b.controller;
  ViewObject& skills = *c.SkillsPanel;
  b.translate(label(skills, "Hint", "Good videos level up your skills", 20, 180, 500, 40, 20,
                    palette::kInkSoft),
              "UI_SKILLS_HINT");
  // Rows by skill index, each named after the quality it grows from, as the
  // skills are named everywhere else (the newspaper, the setup rows).
  const std::pair<const char*, const char*> rows[] = {{"UI_SKILLS_HUMOR", "icon_humor"},
                                                      {"UI_SKILLS_CREATIVITY", "icon_creativity"},
                                                      {"UI_SKILLS_LAMP", "icon_lamp"}};
  auto& skillRows = c.results().skillRows;
  skillRows.clear();
  for (std::size_t j = 0; j < 3; ++j) {
    ViewObject& row = panel(skills, "Skill" + std::to_string(j), 15,
                            228 + static_cast<float>(j) * 206, 510, 194, palette::kPanel, 20);
    b.translate(label(row, "Name", "", 110, 14, 380, 40, 28, palette::kInk, HAlign::Left),
                rows[j].first)
        .text->bold = true;
    picture(row, "Icon", rows[j].second, 16, 16, 80, 80);
    b.translate(
        label(row, "LevelCaption", "Level", 110, 58, 100, 36, 20, palette::kInkSoft, HAlign::Left),
        "UI_SKILLS_LEVEL");
    panel(row, "BarBack", 16, 112, 478, 26, palette::kBackground, 13);
    b.translate(label(row, "NeedCaption", "To next level", 16, 148, 250, 36, 20, palette::kInkSoft,
                      HAlign::Left),
                "UI_SKILLS_TONEXT");
    ViewObject& level = node(row, "Level", 0, 0, 510, 194);
    SkillRowRefs refs;
    refs.row = &row;
    refs.level = &label(level, "Value", "1", 210, 58, 100, 36, 24, palette::kInk, HAlign::Left);
    refs.level->text->bold = true;
    // The bar is named by its skill: that is how its fill finds the skill's experience.
    ViewObject& bar = panel(level, std::to_string(j), 16, 112, 478, 26, palette::kPositive, 13);
    bar.image->filled = true;
    bar.image->fillAmount = 0;
    bar.tag = "Skills";
    refs.bar = &bar;
    b.scene.add<Bars>(bar, c.bars(), kBarSpeed);
    ViewObject& need = node(row, "Need", 0, 0, 510, 194);
    refs.need = &label(need, "Value", "", 270, 148, 224, 36, 22, palette::kInk, HAlign::Right);
    refs.need->text->bold = true;
    skillRows.push_back(refs);
  }
  c.results().indexScreens();
}

}  // namespace

void buildVideoProduction(MainSceneBuild& b) {
  Controller& c = b.controller;
  c.requestedQualites = b.services.content.requestedQualites;
  SelectTypeVideo* stv = nullptr;
  buildHub(b, stv);
  buildSetupPanel(b, *stv);
  buildStreamTypeChooser(b, *stv);
  buildResultsPanel(b);
  buildResultsBreakdown(b);
  buildTopVideosPanel(b);
  buildSkillsPanel(b);
  buildSelectGamePopup(b);
}

}  // namespace kv
