/*
 * Checks that the picture names worked out from card ids, ranks, jobs and settings lead to images
 * that exist, and that the skins can be put on real controls. Card pictures depend on the stored
 * design and back, so the tests set these before asking. A value outside its range gives an empty
 * name, while a stored choice outside its range falls back to the first one.
 */
#include "foundation/sprites/sprite_manager.h"

#include <gtest/gtest.h>

#include "engine/card.h"
#include "support/driver.h"

namespace diraraz::SpriteManager {
namespace {

class SpriteManagerTest : public testing::Test {
 protected:
  static void Choose(int design, int back) {
    SettingManager::SetKey(SettingType::CardDesign, design);
    SettingManager::SetKey(SettingType::CardBack, back);
  }

  Driver app_{{.boot = [] {}}};
};

TEST_F(SpriteManagerTest, EveryPictureThatCanBeAskedForExists) {
  std::vector<std::string> pictures = GetCardDesign(SettingType::CardDesign);
  // Faces and backs are named after the chosen design, so the whole set is gathered again for each
  // design.
  for (int design = 0; design < kCardDesignCount; ++design) {
    Choose(design, 0);
    for (int id = 0; id < kMaxCardNum; ++id) pictures.push_back(GetCardSprite(id));
    for (const auto& back : GetCardDesign(SettingType::CardBack)) pictures.push_back(back);
    pictures.push_back(GetCardEffectSprite());
  }
  for (int category = 0; category <= 17; ++category)
    pictures.push_back(GetRuleIconSprite(category));
  for (int rank = 1; rank <= kMaxPlayerCount; ++rank) pictures.push_back(GetRankSprite(rank));
  // Runs until the first unknown job, so a job added at the end is covered without a change here.
  for (int job = 0; IsKnown(Job{job}); ++job) pictures.push_back(GetJobSprite(Job{job}));
  // The logo types have gaps: 11, 26, 33 and 34 are left out.
  for (const auto& [first, last] : {std::pair{10, 10}, {12, 25}, {27, 32}, {35, 44}}) {
    for (int type = first; type <= last; ++type) pictures.push_back(GetLogoSprite(type));
  }
  pictures.insert(pictures.end(),
                  {GetIconStampSprite(true), GetIconStampSprite(false), GetText("ICON_Stump_On")});

  for (std::size_t i = 0; i < pictures.size(); ++i) {
    // The index is printed as well, because a missing picture may have an empty name that says
    // nothing.
    EXPECT_TRUE(ui::Image::Exists(pictures[i])) << "Picture " << i << ": " << pictures[i];
  }
}

TEST_F(SpriteManagerTest, WhatIsOutOfRangeHasNoPicture) {
  for (const std::string& picture :
       {GetCardSprite(kWildSymbol), GetCardSprite(kMaxCardNum), GetRankSprite(0), GetRankSprite(5),
        GetRuleIconSprite(-1), GetJobSprite(Job{5}), GetLogoSprite(0), GetText("nothing")}) {
    EXPECT_EQ(picture, "");
  }
}

TEST_F(SpriteManagerTest, CardsFollowTheChoiceOrFallBackToTheFirst) {
  Choose(1, 2);
  EXPECT_EQ(GetCardSprite(7), "cards/1/face_7");
  // The watch variant keeps to design 0 whatever the player chose.
  EXPECT_EQ(GetCardSpriteWatch(7), "cards/0/face_7");
  EXPECT_EQ(GetCardBackSprite(), "cards/1/back_2");

  // Design and back fall back separately: a back one past the last becomes 0 within design 1, and
  // design -1 becomes 0 while back 1 is kept.
  Choose(1, kCardBackCount);
  EXPECT_EQ(GetCardBackSprite(), "cards/1/back_0");
  Choose(-1, 1);
  EXPECT_EQ(GetCardBackSprite(), "cards/0/back_1");
}

TEST_F(SpriteManagerTest, TheDeckIsLaidOutBySuit) {
  // The first three pairs fit 13 * (id % 4) + (id / 4 + 2) % 13. Id 43 gives 39 + 12 = 51, and id
  // 44 gives 0 + 13 % 13 = 0. Id 52 keeps its own number.
  for (const auto& [id, place] : {std::pair{44, 0}, {0, 2}, {43, 51}, {52, 52}}) {
    EXPECT_EQ(GetImageSortNumber(id), place);
  }
}

// A skin that the kit lacks is a QML error, which fails the test.
TEST_F(SpriteManagerTest, TheKitHasEverySkin) {
  const ui::Screen form("tests/kit/FormSheet.qml");
  const ui::Button button = form.Button("back");
  TriangleButton entry{.button = button};
  for (const bool active : {false, true}) {
    ButtonSetting(button, active);
    ButtonSettingRed(button, active);
    ButtonSetting5(button, active);
    DropdownSetting(form.Dropdown("dropdown"), active);
    DropdownSetting5(form.Dropdown("dropdown"), active);
    TriangleButtonSetting(entry, active);
  }
  EXPECT_TRUE(entry.isActive);

  // Without a button the call must do nothing, not even note the state.
  TriangleButton absent;
  TriangleButtonSetting(absent, true);
  EXPECT_FALSE(absent.isActive);
}

}  // namespace
}  // namespace diraraz::SpriteManager
