// SPDX-License-Identifier: MIT
// Creating the channel and the character, and the start that follows from them.
#include "onboarding/ChannelAndCharacter.h"
#include "support/MainSceneFixture.h"

namespace kv::test {
namespace {

class Creation : public MainSceneFixture {
 protected:
  void SetUp() override {
    store.setInt("FirstLoad", 1);
    launch();
  }
  ChannelAndCharacter& cc() { return *controller().channelAndCharacter; }
  ViewObject& menuElement(std::size_t i) {
    return *controller().ChannelAndCharacterMenuCreatingOBJ[i];
  }
  // The text of the popup asked for since the last call; lets it go by.
  std::string popup() {
    std::string shown = controller().NotificationText->text->text;
    controller().NotificationText->text->text.clear();
    run(4.5);
    return shown;
  }
  const std::string& note(int id) {
    return controller().Notifications[static_cast<std::size_t>(id)];
  }
};

TEST_F(Creation, ChannelRefusalsComeInOrderAndStoreNothing) {
  struct Case {
    const char* icon;
    const char* name;
    int popupId;
  };
  const Case cases[] = {{nullptr, "", 15}, {nullptr, "Mapleworks", 15}, {"ChannelIcons/5", "", 16}};
  for (const Case& k : cases) {
    if (k.icon != nullptr) cc().SelectIconChannel(obj(k.icon));
    obj("NameChannel").input->text = k.name;
    cc().CreateChannel();
    EXPECT_EQ(popup(), note(k.popupId)) << k.name;
    EXPECT_FALSE(store.hasKey("CreatedChannel"));
    EXPECT_FALSE(store.hasKey("NameChannel"));
  }
  obj("NameChannel").input->text = " ";  // blanks count as a name
  cc().CreateChannel();
  EXPECT_EQ(store.getInt("CreatedChannel"), 1);
  EXPECT_EQ(store.getString("NameChannel"), " ");
  EXPECT_EQ(store.getInt("selectedIcoChannel"), 5);
  run(0.6);
  EXPECT_TRUE(controller().ChannelAndCharacterMenuCreating->activeSelf());
  EXPECT_FALSE(menuElement(2).activeSelf());
  EXPECT_FALSE(menuElement(3).activeSelf());
  EXPECT_TRUE(menuElement(0).activeSelf());
  EXPECT_FALSE(menuElement(4).activeSelf()) << "the character is still missing";
}

// Each form's Back returns to the menu with nothing created, the entry still offered.
TEST_F(Creation, BackFromAFormReturnsToTheMenuCreatingNothing) {
  for (const std::string form : {"Channel", "Character"}) {
    SCOPED_TRACE(form);
    controller().ButtonsCall("GoToCreate" + form);
    run(0.6);
    ViewObject& back = obj("Exit" + form + "CreatingBtn");
    ASSERT_TRUE(back.shown() && back.button && back.button->onClick);
    back.button->onClick(back);
    run(0.6);
    EXPECT_TRUE(controller().ChannelAndCharacterMenuCreating->activeSelf());
    EXPECT_FALSE(obj(form + "Creating").activeSelf());
    EXPECT_FALSE(store.hasKey("Created" + form));
    EXPECT_TRUE(menuElement(form == "Channel" ? 2 : 0).activeSelf());
  }
}

TEST_F(Creation, OnlyTheLastPickedIconKeepsThePickedColour) {
  const auto& clrs = controller().clrs;
  ViewObject& five = obj("ChannelIcons/5");
  ViewObject& three = obj("ChannelIcons/3");
  cc().SelectIconChannel(five);
  cc().SelectIconChannel(three);
  EXPECT_FLOAT_EQ(five.image->color.g, clrs[6].g);
  EXPECT_FLOAT_EQ(three.image->color.g, clrs[4].g);
  cc().SelectIconChannel(three);
  EXPECT_FLOAT_EQ(three.image->color.g, clrs[4].g);
  EXPECT_EQ(cc().selectedIco, 3);
}

TEST_F(Creation, ALookPickedSurvivesARestartButTheCharacterIsNotCreated) {
  cc().SelectGender(obj("CharacterTypes/0"));
  cc().SelectGender(obj("CharacterTypes/1"));
  EXPECT_EQ(store.getInt("CharacterType"), 1);
  EXPECT_EQ(store.getInt("0Clothes"), 1);
  EXPECT_EQ(cc().CharacterIco[0]->image->sprite, controller().clothesShop_[1].gender[0].img);
  EXPECT_EQ(obj("CharacterLooks/4").child(1).image->sprite,
            controller().clothesShop_[1].gender[4].img);
  cc().CreateCharacter();
  EXPECT_EQ(popup(), note(19));
  cc().SelectIconCharacter(obj("CharacterLooks/4"));
  EXPECT_EQ(store.getInt("selectedIcoCharacter"), 4);
  cc().CreateCharacter();
  EXPECT_EQ(popup(), note(20));
  EXPECT_FALSE(store.hasKey("CreatedCharacter"));
  relaunch();
  EXPECT_EQ(cc().selectedChar, 4);
  EXPECT_TRUE(controller().ChannelAndCharacterMenuCreating->activeSelf());
  EXPECT_TRUE(menuElement(0).activeSelf());
  EXPECT_FALSE(menuElement(4).activeSelf());
}

TEST_F(Creation, BothCreatedOfferContinueAndLaterStartsOpenTheDesktop) {
  store.setInt("CreatedChannel", 1);
  relaunch();
  EXPECT_FALSE(menuElement(2).activeSelf()) << "a restart keeps the created channel";
  EXPECT_TRUE(menuElement(0).activeSelf());
  cc().SelectIconCharacter(obj("CharacterLooks/2"));
  obj("NameCharacter").input->text = "Rin";
  cc().CreateCharacter();
  EXPECT_FALSE(menuElement(4).activeSelf());
  run(0.6);
  EXPECT_TRUE(menuElement(4).activeSelf());
  EXPECT_FALSE(controller().CharacterCreating->activeSelf());
  EXPECT_EQ(store.getString("CharacterName"), "Rin");
  cc().ResumeGame();
  run(0.6);
  EXPECT_TRUE(controller().MonitorPanel->activeSelf());
  EXPECT_FALSE(controller().ChannelAndCharacterMenuCreating->activeSelf());
  relaunch();
  EXPECT_TRUE(controller().MonitorPanel->activeSelf());
  EXPECT_FALSE(controller().ChannelAndCharacterMenuCreating->activeSelf());
}

// A finished entry stays on the menu, showing what was made.
TEST_F(Creation, AFinishedEntryShowsWhatWasMade) {
  controller().SelectLanguagePanel->setActive(false);
  cc().SelectIconChannel(obj("ChannelIcons/5"));
  obj("NameChannel").input->text = "Mapleworks";
  cc().CreateChannel();
  run(1.2);
  ViewObject& done = obj("ChannelAndCharacterMenuCreating/ChannelDone");
  EXPECT_TRUE(done.shown());
  EXPECT_FALSE(obj("ChannelAndCharacterMenuCreating/CharacterDone").activeSelf());
  EXPECT_EQ(obj("ChannelDone/Name").text->text, "Mapleworks");
  EXPECT_EQ(obj("ChannelDone/Plate/Picture").image->sprite, cc().channelSprite(5));
  EXPECT_FALSE(menuElement(2).activeSelf()) << "the button gives way to the card";
}

}  // namespace
}  // namespace kv::test
