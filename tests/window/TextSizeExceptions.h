// SPDX-License-Identifier: MIT
// The labels that do not yet hold at a larger text size, by screen: where each
// one is (its path under the canvas, a row's number written as N), the smallest
// text size at which it fails, and the languages it fails in ("*": all). These
// screens were laid out for the normal size: their rows, cards and buttons are
// fixed boxes, so at 125 or 150 % a text there shrinks below its share, runs
// into its neighbour or out of its button. Each needs its screen's layout
// changed (a second line where the box can grow, a wider box, a scroll where a
// list or card cannot grow), never a smaller text. The label-fit test tells
// these apart from the failures it stops on, and names an entry that holds now
// so that it is taken out.
#pragma once

#include <array>
#include <string_view>

namespace kv::test {

struct TextSizeException {
  std::string_view path;
  int fromPercent;
  std::string_view languages;
};

inline constexpr std::array<TextSizeException, 178> kTextSizeExceptions{{
    // the advertisers list
    {"ADPanel/Advertisers/Content/N/Name", 150, "*"},
    {"ADPanel/Hint", 150, "de es fr pt-BR ru"},
    // the ad card
    {"AdLayer/AdCard/NoReward", 150, "*"},
    // the creation menu
    {"ChannelAndCharacterMenuCreating/ChannelDone/Text", 150, "en uk"},
    {"ChannelAndCharacterMenuCreating/CharacterDone/Text", 125, "en es pt-BR ru uk"},
    {"ChannelAndCharacterMenuCreating/GoToCreateChannelBtn/Text", 125, "*"},
    {"ChannelAndCharacterMenuCreating/GoToCreateCharacterBtn/Text", 125, "*"},
    {"ChannelAndCharacterMenuCreating/Hint", 150, "en"},
    // character creation
    {"CharacterCreating/CharacterTypes/N/Text", 150, "ru"},
    // the clothes shop
    {"ClothesPanelShop/Outfits/N/Status/Owned", 150, "es pt-BR"},
    {"ClothesPanelShop/Outfits/N/Status/Price", 125, "*"},
    // the results and their breakdown
    {"CommentsPanel/BreakdownBtn/Text", 150, "*"},
    {"CommentsPanel/BreakdownPanel/QualityTable/Header/Asked", 125, "de fr"},
    {"CommentsPanel/BreakdownPanel/QualityTable/Header/Given", 150, "de ru"},
    {"CommentsPanel/BreakdownPanel/QualityTable/Header/Views", 150, "ru"},
    {"CommentsPanel/BreakdownPanel/QualityTable/N/Name", 125, "en de es pt-BR ru"},
    {"CommentsPanel/BreakdownPanel/Tabs/CommentsBtn/Text", 150, "es pt-BR"},
    {"CommentsPanel/BreakdownPanel/Tabs/FollowersBtn/Text", 150, "ru uk"},
    {"CommentsPanel/BreakdownPanel/Tabs/QualitiesBtn/Text", 150, "pt-BR"},
    {"CommentsPanel/BreakdownPanel/Tabs/RevenueBtn/Text", 150, "de"},
    {"CommentsPanel/BreakdownPanel/Terms/N/Name", 125, "*"},
    {"CommentsPanel/BreakdownPanel/Verdict", 150, "de pt-BR uk"},
    {"CommentsPanel/Followers/Caption", 125, "es fr pt-BR ru uk"},
    // the consent screen
    {"ConsentScreen/Title", 150, "de es pt-BR ru uk"},
    {"ConsentScreen/mainPanel/mainText", 150, "*"},
    {"ConsentScreen/mainPanel/onPLClickBtn/Text", 150, "de es fr pt-BR ru uk"},
    {"ConsentScreen/noPanel/Text", 150, "de es fr pt-BR"},
    {"ConsentScreen/yesPanel/Text", 150, "de es fr pt-BR ru uk"},
    // the donation card
    {"DonatePanel/Card/Followers/Caption", 150, "*"},
    {"DonatePanel/Card/Hint", 125, "de es pt-BR ru uk"},
    {"DonatePanel/Card/Money/Caption", 150, "de es fr pt-BR ru uk"},
    // achievements and leaderboards
    {"GamesServiceLayer/LeaderboardsScreen/Hint", 150, "de pt-BR ru uk"},
    {"GamesServiceLayer/LeaderboardsScreen/LevelBoard/Title", 125, "fr ru"},
    // the top bar
    {"HUD/RecordingChip/Phase", 125, "fr"},
    {"HUD/RecordingChip/Time", 150, "*"},
    // the channel info
    {"InfoChannelPanel/Rows/Caption1", 125, "pt-BR ru uk"},
    {"InfoChannelPanel/Rows/Caption3", 125, "es pt-BR"},
    {"InfoChannelPanel/Rows/Caption4", 125, "de es fr pt-BR"},
    // the side job
    {"JobWorkArea/JobHeader/LVLAround/Caption", 150, "*"},
    {"JobWorkArea/JobHeader/LVLAround/LVLText", 150, "en de ru uk"},
    {"JobWorkArea/JobLock/Hint", 150, "de es pt-BR ru uk"},
    {"JobWorkArea/JobLock/ResetTimeBtn/Text", 150, "de"},
    // the jobs list
    {"JobsSelect/N/JobSelectBtn/Text", 125, "es fr pt-BR ru uk"},
    {"JobsSelect/N/Name", 150, "en"},
    // the awards
    {"KVBtnsPanel/Hint", 150, "fr"},
    {"KVBtnsPanel/Slot0/Threshold", 125, "es pt-BR ru uk"},
    {"KVBtnsPanel/Slot1/Threshold", 125, "es pt-BR ru uk"},
    {"KVBtnsPanel/Slot2/Threshold", 150, "es pt-BR ru uk"},
    {"KVBtnsPanel/Slot3/Threshold", 150, "es pt-BR ru uk"},
    {"KVBtnsPanel/Slot4/Threshold", 150, "es pt-BR ru uk"},
    {"KVBtnsPanel/Slot5/Threshold", 125, "es pt-BR ru uk"},
    // the keys and controls
    {"KeysPanel/Card/Caret/Keys/Text", 125, "*"},
    {"KeysPanel/Card/Clipboard/Action", 125, "de fr ru uk"},
    {"KeysPanel/Card/Clipboard/Keys/Text", 150, "*"},
    {"KeysPanel/Card/Delete/Keys/Text", 150, "*"},
    {"KeysPanel/Card/Fullscreen/Keys/Text", 150, "*"},
    {"KeysPanel/Card/Hold/Action", 150, "ru"},
    {"KeysPanel/Card/Hold/Keys/Text", 150, "de es fr pt-BR ru uk"},
    {"KeysPanel/Card/Move/Action", 150, "de"},
    {"KeysPanel/Card/Move/Keys/Text", 125, "*"},
    {"KeysPanel/Card/Move/Pad/Text", 125, "*"},
    {"KeysPanel/Card/Pause/Action", 125, "es pt-BR uk"},
    {"KeysPanel/Card/Press/Action", 150, "ru"},
    {"KeysPanel/Card/Stream/Action", 125, "de es fr ru"},
    {"KeysPanel/Card/Stream/Keys/Text", 125, "*"},
    // the game library
    {"LibraryPanel/Slots/Content/N/NameHolder/Name", 150, "*"},
    // the room
    {"MainRoom/MonitorPanelBtn/CaptionPill/Caption", 150, "de es ru"},
    {"MainRoom/Settings/Text", 125, "de pt-BR ru uk"},
    // the monitor
    {"MonitorPanel/Apps/CarShopLabel", 150, "pt-BR"},
    {"MonitorPanel/Apps/GamesShopLabel", 125, "es fr"},
    {"MonitorPanel/Apps/SettingsLabel", 150, "uk"},
    // the car shop
    {"PanelCarShop/Cars/Content/N/BuyCaption", 125, "de es fr pt-BR ru uk"},
    {"PanelCarShop/Cars/Content/N/Name", 125, "*"},
    {"PanelCarShop/Cars/Content/N/Owned/CarName", 125, "*"},
    {"PanelCarShop/Cars/Content/N/Price/PriceLabel", 150, "*"},
    // the newspaper
    {"PanelNewsPaper/AdHeading", 150, "de"},
    {"PanelNewsPaper/FirstDivGames0/Name", 150, "de pt-BR ru"},
    {"PanelNewsPaper/FirstDivGames1/Name", 125, "en pt-BR"},
    {"PanelNewsPaper/FirstDivGames3/Name", 150, "de pt-BR"},
    {"PanelNewsPaper/ThirdDivSkills", 150, "es fr pt-BR"},
    // the shops menu
    {"PanelSelectShop/Banner/Text", 150, "fr pt-BR"},
    {"PanelSelectShop/ClothesShopBtn/Standing/Text", 150, "es fr pt-BR"},
    {"PanelSelectShop/ShopBtn/Text", 150, "ru"},
    // the components shop
    {"PanelShop/Components/Content/N/Kind", 125, "*"},
    {"PanelShop/Components/Content/N/N", 125, "*"},
    {"PanelShop/Components/Content/N/Overlay/TopModel/Text", 125, "fr ru uk"},
    // the component cards: the Buy pill and the part owned
    {"PanelShop/Components/Content/N/BuyCaption/Text", 125, "es pt-BR"},
    {"PanelShop/Components/Content/N/BuyCaption/Text", 150, "fr ru uk"},
    // the games shop
    {"PanelShopGames/Games/Content/N/Name", 125, "*"},
    {"PanelShopGames/Games/Content/N/Price/Owned", 150, "es pt-BR"},
    {"PanelShopGames/PanelShopGame/AcceptBuyGame/Text", 150, "es pt-BR"},
    {"PanelShopGames/PanelShopGame/DeclineBuyGame/Text", 150, "de es pt-BR uk"},
    // the top videos
    {"PanelTop3Vids/TipCard/Tip", 125, "en de es fr uk"},
    // the partners
    {"PartnersPanel/Hint", 125, "es fr pt-BR"},
    {"PartnersPanel/N/Joined", 125, "de ru uk"},
    {"PartnersPanel/N/Name", 125, "*"},
    {"PartnersPanel/N/NeedsCaption", 150, "es pt-BR ru uk"},
    {"PartnersPanel/N/Rate", 125, "en es pt-BR ru uk"},
    {"PartnersPanel/TitleBar/Title", 150, "ru"},
    // the pause menu
    {"PausePanel/Card/Hint", 150, "*"},
    // the recording panel
    {"RecordingPanelOBJ/InProduction/RecordCaption", 150, "fr"},
    {"RecordingPanelOBJ/InProduction/TimeAmount", 150, "ru"},
    {"RecordingPanelOBJ/SkipTimeBtn/Text", 125, "de es fr ru uk"},
    // the language list
    {"SelectLanguagePanel/Card/LanguageList/LanguageContent/N/Name", 125, "*"},
    // the settings
    {"SettingsPanel/Card/AccessibilityBtn/Text", 150, "de"},
    {"SettingsPanel/Card/AchievementsBtn/Text", 125, "en ru"},
    {"SettingsPanel/Card/FullscreenSwitch/Text", 150, "es"},
    {"SettingsPanel/Card/Icon8Btn/Text", 125, "es fr pt-BR ru uk"},
    {"SettingsPanel/Card/KeysAndControlsBtn/Text", 150, "en"},
    {"SettingsPanel/Card/MusicSwitch/Text", 150, "*"},
    {"SettingsPanel/Card/PrivacyBtn/Text", 150, "fr"},
    {"SettingsPanel/Card/SoundSwitch/Text", 150, "*"},
    {"SettingsPanel/Card/VKBtn/Text", 150, "en uk"},
    {"SettingsPanel/Card/OpenFolderBtn/Text", 125, "fr ru uk"},
    {"SettingsPanel/Card/OpenFolderBtn/Text", 150, "de es"},
    // the skills
    {"SkillsPanel/Hint", 150, "fr"},
    {"SkillsPanel/Skill0/NeedCaption", 150, "de fr"},
    {"SkillsPanel/Skill1/NeedCaption", 150, "de fr"},
    {"SkillsPanel/Skill2/NeedCaption", 150, "de fr"},
    // the stream
    {"StreamPan/Chat/Empty", 125, "de es pt-BR"},
    {"StreamPan/Chat/chatPanel/N/Text", 125, "en de es fr pt-BR uk"},
    {"StreamPan/SelectType/LibraryGamesBtn/Text", 125, "en de fr pt-BR ru"},
    {"StreamPan/Slider/Hint", 150, "de es fr pt-BR ru uk"},
    {"StreamPan/StartOrStopStream/Lock/Cover/Caption", 150, "en de es pt-BR ru uk"},
    {"StreamPan/StartOrStopStream/Lock/Cover/SkipTimeBtn/Text", 125, "de es fr pt-BR ru uk"},
    {"StreamPan/StartOrStopStream/Lock/Cover/TimeLeft", 150, "uk"},
    {"StreamPan/values/Caption0", 125, "es fr pt-BR"},
    {"StreamPan/values/Caption1", 150, "es pt-BR ru uk"},
    {"StreamPan/values/Caption2", 150, "es"},
    {"StreamPan/values/N", 150, "es ru uk"},
    // the tutorial bubble
    {"TutorialPanel/Bubble/Line", 150, "pt-BR ru"},
    // the video setup
    {"VideoPanel/AdPickBtn/Text", 125, "*"},
    {"VideoPanel/LibraryGamesBtn/Text", 150, "*"},
    {"VideoPanel/PartnerNote", 125, "de fr pt-BR ru uk"},
    {"VideoPanel/Qualities/Background/Caption", 125, "en de"},
    {"VideoPanel/Qualities/Background/Minus/Text", 125, "*"},
    {"VideoPanel/Qualities/Background/Plus/Text", 125, "*"},
    {"VideoPanel/Qualities/Camera/Minus/Text", 125, "*"},
    {"VideoPanel/Qualities/Camera/Plus/Text", 125, "*"},
    {"VideoPanel/Qualities/Creativity/Caption", 150, "es pt-BR"},
    {"VideoPanel/Qualities/Creativity/Minus/Text", 125, "*"},
    {"VideoPanel/Qualities/Creativity/Plus/Text", 125, "*"},
    {"VideoPanel/Qualities/Humor/Minus/Text", 125, "*"},
    {"VideoPanel/Qualities/Humor/Plus/Text", 125, "*"},
    {"VideoPanel/Qualities/Lamp/Caption", 125, "de pt-BR ru"},
    {"VideoPanel/Qualities/Lamp/Minus/Text", 125, "*"},
    {"VideoPanel/Qualities/Lamp/Plus/Text", 125, "*"},
    {"VideoPanel/Qualities/Montage/Minus/Text", 125, "*"},
    {"VideoPanel/Qualities/Montage/Plus/Text", 125, "*"},
    {"VideoPanel/Qualities/Music/Minus/Text", 125, "*"},
    {"VideoPanel/Qualities/Music/Plus/Text", 125, "*"},
    {"VideoPanel/Qualities/PromotionHint", 125, "en de es fr pt-BR ru"},
    {"VideoPanel/Qualities/Quality/Minus/Text", 125, "*"},
    {"VideoPanel/Qualities/Quality/Plus/Text", 125, "*"},
    {"VideoPanel/Qualities/QualityCaption", 150, "en pt-BR uk"},
    {"VideoPanel/Qualities/QualityLeft", 150, "en uk"},
    {"VideoPanel/Qualities/QualityLeftCaption", 125, "es fr pt-BR ru uk"},
    {"VideoPanel/Qualities/SkillCaption", 125, "en de es fr pt-BR uk"},
    {"VideoPanel/Qualities/SkillLeft", 150, "en de uk"},
    {"VideoPanel/Qualities/SkillLeftCaption", 150, "de es pt-BR ru uk"},
    {"VideoPanel/Qualities/Sponsored/Minus/Text", 125, "*"},
    {"VideoPanel/Qualities/Sponsored/Plus/Text", 125, "*"},
    {"VideoPanel/Qualities/Voice/Minus/Text", 125, "*"},
    {"VideoPanel/Qualities/Voice/Plus/Text", 125, "*"},
    {"VideoPanel/TypeCaption", 150, "es fr pt-BR"},
    // the games service's achievements and leaderboards, and a milestone reached
    // since the last results
    {"GamesServiceLayer/AchievementsScreen/Achievements/Content/N/Description", 150, "*"},
    {"GamesServiceLayer/AchievementsScreen/Achievements/Content/N/Name", 125, "ru de es fr pt-BR"},
    {"GamesServiceLayer/AchievementsScreen/Achievements/Content/N/Status", 150, "ru de uk"},
    {"GamesServiceLayer/LeaderboardsScreen/FollowersBoard/Best", 150, "*"},
    {"GamesServiceLayer/LeaderboardsScreen/FollowersBoard/BestCaption", 150, "*"},
    {"GamesServiceLayer/LeaderboardsScreen/LevelBoard/Best", 150, "*"},
    {"GamesServiceLayer/LeaderboardsScreen/LevelBoard/BestCaption", 150, "*"},
    {"KVBtnsPanel/Slot0/Plaque0/EarnedBand/Pending", 150, "*"},
    {"KVBtnsPanel/Slot1/Plaque1/EarnedBand/Pending", 150, "*"},
    {"KVBtnsPanel/Slot2/Plaque2/EarnedBand/Pending", 150, "*"},
    {"KVBtnsPanel/Slot3/Plaque3/EarnedBand/Pending", 150, "*"},
    {"KVBtnsPanel/Slot4/Plaque4/EarnedBand/Pending", 150, "*"},
    {"KVBtnsPanel/Slot5/Plaque5/EarnedBand/Pending", 150, "*"},
}};

}  // namespace kv::test
