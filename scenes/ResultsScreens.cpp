// SPDX-License-Identifier: MIT
// The screens after a video is made: the results (the numbers and the
// comments), the top videos and the skills, each with the layout step that
// grows its boxes at a larger text size.
#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "controller/Controller.h"
#include "core/Denomination.h"
#include "scenes/BuiltLayout.h"
#include "scenes/MainScene.h"
#include "scenes/Panels.h"
#include "scenes/Ui.h"
#include "stream/Bars.h"

namespace kv {

using namespace ui;

namespace {

// The parts of the results that move with the text size.
struct ResultsLayout {
  ViewObject* header;
  ViewObject* picture;
  ViewObject* name;
  ViewObject* body;     // the scroll area of the numbers and the comments
  ViewObject* content;  // its content
  std::array<ViewObject*, 6> cells;
  std::array<ViewObject*, 6> captions;
  std::array<ViewObject*, 6> values;
  struct Comment {
    ViewObject* card;
    ViewObject* nick;
    ViewObject* text;
    ViewObject* like;
  };
  std::array<Comment, 3> comments;
  ViewObject* noComments;
};

// At a larger text size the header grows for a name on two lines, the six
// numbers stand in two columns with taller captions and values, the comments'
// cards grow with their lines, and the numbers and comments scroll below the
// header where they no longer fit the screen.
void growResults(const ResultsLayout& r, float s) {
  constexpr float kTop = 182;
  constexpr float kBottom = 864;  // above the way back
  const float headerH = resultsHeaderHeight(s);
  const float nameH = headerH - 16;
  place(*r.header, 15, kTop, 510, headerH);
  place(*r.picture, 10, (headerH - 80) / 2, 80, 80);
  // The name stops short of the breakdown toggle, which grows with the text.
  place(*r.name, 100, 8, 500 - 150 * s - 100 - 8, nameH);
  const float bodyTop = kTop + headerH + 10;
  place(*r.body, 0, bodyTop, 540, kBottom - bodyTop);
  const float captionH = 28 * s;
  const float cellH = 4 + captionH + 42 * s + 4;
  for (std::size_t i = 0; i < r.cells.size(); ++i) {
    place(*r.cells[i], 15 + static_cast<float>(i % 2) * 258,
          static_cast<float>(i / 2) * (cellH + 6), 252, cellH);
    place(*r.captions[i], 6, 4, 240, captionH);
    place(*r.values[i], 6, 4 + captionH, 240, 42 * s);
  }
  const float commentsTop = 3 * (cellH + 6);
  const float nickH = 36 * s;
  // Three lines of the longest comments ("avec une bande-son pareille...").
  const float textH = 72 + 100 * (s - 1);
  const float cardH = 8 + nickH + textH + 8;
  for (std::size_t k = 0; k < r.comments.size(); ++k) {
    const ResultsLayout::Comment& c = r.comments[k];
    place(*c.card, 15, commentsTop + static_cast<float>(k) * (cardH + 10), 510, cardH);
    place(*c.nick, 64, 8, 340, nickH);
    place(*c.text, 64, 8 + nickH, 364, textH);
    place(*c.like, 440, (cardH - 56) / 2, 56, 56);
  }
  place(*r.noComments, 15, commentsTop, 510, 80 * s);
  place(*r.content, 0, 0, 540, commentsTop + 3 * (cardH + 10) - 10);
}

}  // namespace

float resultsHeaderHeight(float textScale) {
  return 96 + 48 * std::max(0.0F, textScale - 1);
}

// The results: 0-5 the numbers ("Text", each with its compact-number component),
// 6 the name, 7-9 the comments (their parents the coloured cards), 10-12 the
// nicknames, 13 the game's picture; a like button on every comment. The numbers
// and the comments stand in a body under the header that scrolls when a larger
// text size makes them taller than the screen.
void buildResultsPanel(MainSceneBuild& b) {
  Controller& c = b.controller;
  ResultsRefs& r = c.results().refs;
  ViewObject& panelRoot = *c.CommentsPanel;
  c.endScreenComments.assign(10, {});
  const char* entryNames[] = {"views",   "comments", "likes",     "dislikes",  "followers",
                              "revenue", "name",     "comment 1", "comment 2", "comment 3"};
  for (std::size_t i = 0; i < 10; ++i) c.endScreenComments[i].name = entryNames[i];
  c.EndScreenCounters.clear();
  ResultsLayout laidOut{};
  ViewObject& head = panel(panelRoot, "Header", 15, 182, 510, 96, palette::kPanel, 18);
  r.gamePicture = &picture(head, "GamePicture", c.nonePicked, 10, 8, 80, 80);
  // The name stops short of the breakdown toggle, which sits on this row.
  r.name = &label(head, "Video Name", "", 100, 8, 240, 80, 26, palette::kInk, HAlign::Left);
  r.name->text->bold = true;
  constexpr float kBodyTop = 288;
  ViewObject& body = node(panelRoot, "Body", 0, kBodyTop, 540, 864 - kBodyTop);
  body.scrolls = true;
  body.clips = true;
  body.blocksInput = true;
  ViewObject& content = node(body, "Content", 0, 0, 540, 864 - kBodyTop);
  laidOut.header = &head;
  laidOut.picture = r.gamePicture;
  laidOut.name = r.name;
  laidOut.body = &body;
  laidOut.content = &content;
  const std::pair<const char*, const char*> numbers[] = {
      {"Views", "UI_RESULTS_VIEWS"},         {"Comments", "UI_RESULTS_COMMENTS"},
      {"Likes", "UI_RESULTS_LIKES"},         {"Dislikes", "UI_RESULTS_DISLIKES"},
      {"Followers", "UI_RESULTS_FOLLOWERS"}, {"Revenue", "UI_RESULTS_REVENUE"}};
  for (std::size_t i = 0; i < 6; ++i) {
    const float x = 15 + static_cast<float>(i % 3) * 172;
    const float y = static_cast<float>(i / 3) * 84;
    ViewObject& cell = panel(content, numbers[i].first, x, y, 166, 78, palette::kPanel, 14);
    laidOut.captions[i] =
        &b.translate(label(cell, "Caption", numbers[i].first, 6, 4, 154, 28, 17, palette::kInkSoft),
                     numbers[i].second);
    ViewObject& value =
        label(cell, "Text", "0", 6, 32, 154, 42, 28, i == 5 ? palette::kPositive : palette::kInk);
    value.text->bold = true;
    r.numbers[i] = &value;
    c.EndScreenCounters.push_back(&b.scene.add<Denomination>(value, c.counters()));
    laidOut.cells[i] = &cell;
    laidOut.values[i] = &value;
  }
  c.LikesBTN.clear();
  for (std::size_t s = 0; s < 3; ++s) {
    const float y = 174 + static_cast<float>(s) * 134;
    ViewObject& card = panel(content, "Comment" + std::to_string(s), 15, y, 510, 124,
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
    laidOut.comments[s] = {&card, &nick, r.comments[s], &like};
  }
  r.noComments = &b.translate(label(content, "NoComments", "No one has commented yet.", 15, 174,
                                    510, 80, 22, palette::kInkSoft),
                              "UI_RESULTS_NOCOMMENTS");
  r.noComments->setActive(false);
  laidOut.noComments = r.noComments;
  auto built = std::make_shared<BuiltLayout>();
  built->keep({&head, r.gamePicture, r.name, &body, &content, r.noComments});
  for (std::size_t i = 0; i < 6; ++i)
    built->keep({laidOut.cells[i], laidOut.captions[i], laidOut.values[i]});
  for (const ResultsLayout::Comment& k : laidOut.comments)
    built->keep({k.card, k.nick, k.text, k.like});
  r.body = &content;
  b.scene.onTextScale([laidOut, built](float s) {
    built->restore();
    if (s > 1) growResults(laidOut, s);
    fitToShown(laidOut.content);
  });
  c.results().indexScreens();
}

namespace {

// The parts of a top video card that move with the text size.
struct TopCardLayout {
  ViewObject* card;
  ViewObject* picture;
  ViewObject* name;
  ViewObject* rank;
  std::array<ViewObject*, 6> fields;
  std::array<ViewObject*, 6> captions;
  std::array<ViewObject*, 6> values;
  ViewObject* empty;
  ViewObject* emptyRank;
};

struct TopVideosLayout {
  std::vector<TopCardLayout> cards;
  ViewObject* tipCard = nullptr;
  ViewObject* tipCaption = nullptr;
  ViewObject* tip = nullptr;
  ViewObject* content = nullptr;  // of the scroll area the cards and the tip stand in
};

// At a larger text size a card's six numbers take its whole width under a
// smaller picture, with taller captions and values; the tip gets more lines,
// and the list scrolls where the cards and the tip no longer fit the screen.
void growTopVideos(const TopVideosLayout& t, float s) {
  constexpr float kPicture = 64;
  constexpr float kHead = 12 + kPicture + 8;
  const float captionH = 22 * s;
  const float valueH = 32 * s;
  const float fieldH = captionH + valueH + 4;
  const float cardH = kHead + 2 * fieldH + 8;
  for (std::size_t k = 0; k < t.cards.size(); ++k) {
    const TopCardLayout& c = t.cards[k];
    place(*c.card, 15, static_cast<float>(k) * (cardH + 10), 510, cardH);
    place(*c.picture, 12, 12, kPicture, kPicture);
    const float rankW = 46 * s;
    place(*c.rank, 12 + kPicture + 8, 12, rankW, kPicture);
    const float nameX = 12 + kPicture + 8 + rankW + 4;
    place(*c.name, nameX, 12, 498 - nameX, kPicture);
    // The middle column holds the longest captions ("Commentaires", "Подписчики").
    constexpr float kColumnX[] = {12, 166, 350};
    constexpr float kColumnW[] = {146, 176, 148};
    for (std::size_t f = 0; f < 6; ++f) {
      const float w = kColumnW[f % 3];
      place(*c.fields[f], kColumnX[f % 3], kHead + static_cast<float>(f / 3) * fieldH, w, fieldH);
      place(*c.captions[f], 0, 0, w, captionH);
      place(*c.values[f], 0, captionH, w, valueH);
    }
    const float rankH = 44 * s;
    place(*c.empty, 40, 12 + rankH + 4, 430, cardH - rankH - 28);
    place(*c.emptyRank, 0, -(rankH + 4), 430, rankH);
  }
  const float tipTop = static_cast<float>(t.cards.size()) * (cardH + 10);
  const float captionTipH = 26 * s;
  // Room for the longest tip of every language (five lines at 150 %).
  const float tipH = 70 + 240 * (s - 1);
  place(*t.tipCaption, 14, 6, 480, captionTipH);
  place(*t.tip, 14, 6 + captionTipH + 4, 482, tipH);
  const float tipCardH = 6 + captionTipH + 4 + tipH + 8;
  place(*t.tipCard, 15, tipTop, 510, tipCardH);
  place(*t.content, 0, 0, 540, tipTop + tipCardH);
}

}  // namespace

// The three best videos: in a card 0 the picture, 1 the name, 2 the rank, 3-8 the
// six numbers (child 1 of each the value); then the tip. They stand in a list
// that scrolls when a larger text size makes them taller than the screen.
void buildTopVideosPanel(MainSceneBuild& b) {
  Controller& c = b.controller;
  ViewObject& top = *c.PanelTop3Vids;
  TopVideosRefs& r = c.results().top;
  c.Top3Counters.clear();
  const std::pair<const char*, const char*> fields[] = {
      {"Views", "UI_TOP_VIEWS"},         {"Comments", "UI_TOP_COMMENTS"},
      {"Likes", "UI_TOP_LIKES"},         {"Dislikes", "UI_TOP_DISLIKES"},
      {"Followers", "UI_TOP_FOLLOWERS"}, {"Revenue", "UI_TOP_REVENUE"}};
  constexpr float kListTop = 182;
  constexpr float kListH = 862 - kListTop;  // above the way back
  ViewObject& list = node(top, "List", 0, kListTop, 540, kListH);
  list.scrolls = true;
  list.clips = true;
  list.blocksInput = true;
  ViewObject& content = node(list, "Content", 0, 0, 540, kListH);
  TopVideosLayout laidOut;
  laidOut.content = &content;
  auto built = std::make_shared<BuiltLayout>();
  built->keep({&content});
  for (int s = 0; s < 3; ++s) {
    ViewObject& card = panel(content, "Top" + std::to_string(s), 15, static_cast<float>(s) * 190,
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
    TopCardLayout cardLayout{&card, refs.picture, refs.name, &rank, {}, {}, {}, nullptr, nullptr};
    for (std::size_t f = 0; f < 6; ++f) {
      const float x = 96 + static_cast<float>(f % 3) * 136;
      const float y = 58 + static_cast<float>(f / 3) * 58;
      ViewObject& field = node(card, fields[f].first, x, y, 130, 54);
      ViewObject& caption = b.translate(label(field, "Caption", fields[f].first, 0, 0, 130, 22, 15,
                                              palette::kInkSoft, HAlign::Left),
                                        fields[f].second);
      ViewObject& value =
          label(field, "Value", "0", 0, 22, 130, 32, 22, palette::kInk, HAlign::Left);
      refs.values[f] = &value;
      refs.videoParts.push_back(&field);
      c.Top3Counters.push_back(&b.scene.add<Denomination>(value, c.counters()));
      cardLayout.fields[f] = &field;
      cardLayout.captions[f] = &caption;
      cardLayout.values[f] = &value;
      built->keep({&field, &caption, &value});
    }
    // What an empty rank shows instead of a video.
    refs.empty = &b.translate(
        label(card, "Empty", "No video here yet", 40, 56, 430, 104, 22, palette::kInkSoft),
        "UI_TOP_EMPTY");
    // An empty rank's number stands centred over its note, not where a video's picture would end.
    ViewObject& emptyRank = label(*refs.empty, "Rank", "#" + std::to_string(s + 1), 0, -44, 430, 40,
                                  24, palette::kGoldInk);
    emptyRank.text->bold = true;
    refs.empty->setActive(false);
    cardLayout.empty = refs.empty;
    cardLayout.emptyRank = &emptyRank;
    built->keep({&card, refs.picture, refs.name, &rank, refs.empty, &emptyRank});
    laidOut.cards.push_back(cardLayout);
  }
  ViewObject& tipCard =
      panel(content, "TipCard", 15, 754 - kListTop, 510, 108, palette::kPanelDark, 18);
  ViewObject& tipCaption = b.translate(
      label(tipCard, "Caption", "Tip", 14, 6, 480, 26, 17, palette::kGold, HAlign::Left),
      "UI_TOP_TIP");
  r.tip = &label(tipCard, "Tip", "", 14, 32, 482, 70, 19, palette::kInkOnDark, HAlign::Left);
  laidOut.tipCard = &tipCard;
  laidOut.tipCaption = &tipCaption;
  laidOut.tip = r.tip;
  built->keep({&tipCard, &tipCaption, r.tip});
  b.scene.onTextScale([laidOut, built](float s) {
    built->restore();
    if (s > 1) growTopVideos(laidOut, s);
  });
  c.results().indexScreens();
}

namespace {

// The parts of a skill row that move with the text size.
struct SkillRowLayout {
  ViewObject* row;
  ViewObject* name;
  ViewObject* levelCaption;
  ViewObject* level;
  ViewObject* barBack;
  ViewObject* bar;
  ViewObject* needCaption;
  ViewObject* need;
};

// At a larger text size the hint takes two lines and the rows move down by it
// into the room between them, the level's caption widens beside its number, and
// the caption of the experience still needed takes the width its number leaves.
void growSkillsPanel(ViewObject& hint, const std::vector<SkillRowLayout>& rows, float s) {
  const float hintH = 56 * s;
  place(hint, 20, 180, 500, hintH);
  const float top = 180 + hintH + 8;
  constexpr float kRowH = 188;
  constexpr float kLowest = 862;  // above the way back
  const float gap = std::min(12.0F, (kLowest - top - 3 * kRowH) / 2);
  for (std::size_t j = 0; j < rows.size(); ++j) {
    const SkillRowLayout& r = rows[j];
    place(*r.row, 15, top + static_cast<float>(j) * (kRowH + gap), 510, kRowH);
    place(*r.name, 110, 10, 380, 44);
    const float levelW = 100 * s;
    place(*r.levelCaption, 110, 54, levelW, 40);
    place(*r.level, 110 + levelW + 4, 54, 100, 40);
    place(*r.barBack, 16, 102, 478, 26);
    place(*r.bar, 16, 102, 478, 26);
    const float needW = std::min(250 * s, 340.0F);
    place(*r.needCaption, 16, 134, needW, 44);
    place(*r.need, 16 + needW + 4, 134, 478 - needW - 4, 44);
  }
}

}  // namespace

// A skill row: 5 holds the level (0) and the bar (1), 6 the experience still needed (0).
void buildSkillsPanel(MainSceneBuild& b) {
  Controller& c = b.controller;
  ViewObject& skills = *c.SkillsPanel;
  ViewObject& hint = b.translate(label(skills, "Hint", "Good videos level up your skills", 20, 180,
                                       500, 40, 20, palette::kInkSoft),
                                 "UI_SKILLS_HINT");
  // Rows by skill index, each named after the quality it grows from, as the
  // skills are named everywhere else (the newspaper, the setup rows).
  const std::pair<const char*, const char*> rows[] = {{"UI_SKILLS_HUMOR", "icon_humor"},
                                                      {"UI_SKILLS_CREATIVITY", "icon_creativity"},
                                                      {"UI_SKILLS_LAMP", "icon_lamp"}};
  auto& skillRows = c.results().skillRows;
  skillRows.clear();
  std::vector<SkillRowLayout> laidOut;
  auto built = std::make_shared<BuiltLayout>();
  built->keep({&hint});
  for (std::size_t j = 0; j < 3; ++j) {
    ViewObject& row = panel(skills, "Skill" + std::to_string(j), 15,
                            228 + static_cast<float>(j) * 206, 510, 194, palette::kPanel, 20);
    ViewObject& name = b.translate(
        label(row, "Name", "", 110, 14, 380, 40, 28, palette::kInk, HAlign::Left), rows[j].first);
    name.text->bold = true;
    picture(row, "Icon", rows[j].second, 16, 16, 80, 80);
    ViewObject& levelCaption = b.translate(
        label(row, "LevelCaption", "Level", 110, 58, 100, 36, 20, palette::kInkSoft, HAlign::Left),
        "UI_SKILLS_LEVEL");
    ViewObject& barBack = panel(row, "BarBack", 16, 112, 478, 26, palette::kBackground, 13);
    ViewObject& needCaption = b.translate(label(row, "NeedCaption", "To next level", 16, 148, 250,
                                                36, 20, palette::kInkSoft, HAlign::Left),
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
    laidOut.push_back(
        {&row, &name, &levelCaption, refs.level, &barBack, &bar, &needCaption, refs.need});
    built->keep({&row, &name, &levelCaption, refs.level, &barBack, &bar, &needCaption, refs.need});
  }
  b.scene.onTextScale([&hint, laidOut, built](float s) {
    built->restore();
    if (s > 1) growSkillsPanel(hint, laidOut, s);
  });
  c.results().indexScreens();
}

}  // namespace kv
