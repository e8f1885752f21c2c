// The palette on a table. The table is a computer game that is taken for an online one once it
// has been dealt, since the stamps ask for nothing else of the table.
#include <gmock/gmock.h>

#include "base/string_format.h"
#include "economy/stamps/stamp_log.h"
#include "foundation/save/mission_bingo_record.h"
#include "foundation/settings/setting_manager.h"
#include "lobby/friend/friend_setting_manager.h"
#include "session/lobby_state.h"
#include "session/stamps/stamp_shop_state.h"
#include "support/single_game.h"
#include "table/cards/card.h"

namespace diraraz {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The game is started and dealt as a computer game first, and only then is the mode switched. The
// stamp lists and the mode are in place before SetEnable, whose argument is worked out from the
// state at that moment. Sending is replaced by a list, so a test reads which ids went out and in
// what order.
class StampPaletteTest : public testing::Test {
 protected:
  StampPaletteTest() {
    game.Start();
    game.WaitForTurn();
    StampShopState::Get().haveStampIdList = {1, 2, 3, 4, 5, 6, 34, 35, 36};
    StampShopState::Get().notHaveStampIdList = {7, 8};
    TableMode::SetMode(GameMode::Online);
    Card::SetOrderByRandomIds(kMaxCardNum);
    Palette().send = [this](int id) { sent.push_back(id); };
    Palette().SetEnable(StampSelectManager::Active());
  }

  static StampSelectManager& Palette() { return GameRoot::Instance()->stampSelectManager; }

  // Gives the ids of the current page alone, in the order shown.
  static std::vector<int> Cells() {
    std::vector<int> ids;
    for (const StampScrollNode* cell : Palette().ScrollContent().Shown()) ids.push_back(cell->Id());
    return ids;
  }

  void OpenPalette() {
    app().TapNamed("stampOpenButton");
    app().Settle();
  }

  Driver& app() { return game.app; }

  SingleGame game;
  std::vector<int> sent;
};

TEST_F(StampPaletteTest, SendsAStampRestsAndPutsItFirst) {
  OpenPalette();
  app().Screenshot("stamps_palette");
  // Nine stamps are owned and a page takes eight, so 36 is alone on the second page. Going on from
  // there returns to page 0, and going back from page 0 leads to page 1.
  EXPECT_THAT(Cells(), ElementsAre(1, 2, 3, 4, 5, 6, 34, 35));
  app().TapNamed("nextPage");
  EXPECT_THAT(Cells(), ElementsAre(36));
  app().TapNamed("nextPage");
  EXPECT_EQ(Palette().NowPage(), 0);
  app().TapNamed("previousPage");
  EXPECT_EQ(Palette().NowPage(), 1);

  app().TapNamed("stampCell");
  app().Settle();
  EXPECT_THAT(sent, ElementsAre(36));
  EXPECT_EQ(MissionBingoRecord::GetKey(MissionBingoRecordType::UseStampOrEffectOnce), 1);
  EXPECT_FALSE(app().Sees("次へ"));
  EXPECT_TRUE(Palette().IsSleeping());
  app().Screenshot("stamps_palette_resting");

  // While it rests, nothing opens and nothing is sent.
  app().TapNamed("stampOpenButton");
  // This goes past the button, so the rest must be kept by the sending itself and not just by the
  // closed palette.
  Palette().Stamp(2);
  app().Wait(2.5);
  EXPECT_FALSE(app().Sees("次へ"));
  EXPECT_THAT(sent, ElementsAre(36));
  EXPECT_THAT(StampLog::Load(), ElementsAre(36));

  // The rest ends between the two waits: it still holds after 2.5 seconds and is over after 0.6
  // more.
  app().Wait(0.6);
  EXPECT_FALSE(Palette().IsSleeping());
  OpenPalette();
  // The stamp just sent leads the first page and pushes 35 on to the second.
  EXPECT_THAT(Cells(), ElementsAre(36, 1, 2, 3, 4, 5, 6, 34));
}

TEST_F(StampPaletteTest, TheSettingHidesTheButtonAndStopsTheStamps) {
  OpenPalette();
  // The setting changes while the palette is open, so it has to close the palette as well as take
  // the button away.
  SettingManager::SetKey(SettingType::Stamp, SettingManager::kOff);
  app().Settle();
  EXPECT_FALSE(app().Sees("次へ"));
  EXPECT_FALSE(app().CanTap("スタンプ"));
  Palette().Stamp(3);
  EXPECT_THAT(sent, IsEmpty());

  SettingManager::SetKey(SettingType::Stamp, SettingManager::kOn);
  // The button needs a frame to come back before it can be tapped.
  app().Step();
  OpenPalette();
  EXPECT_TRUE(app().Sees("次へ"));
}

TEST_F(StampPaletteTest, APageOfAllStampsHidesThePageControls) {
  // Eight is the edge: the page is full, yet there is no second one to turn to.
  StampShopState::Get().haveStampIdList = {1, 2, 3, 4, 5, 6, 7, 8};
  OpenPalette();
  EXPECT_THAT(Cells(), ElementsAre(1, 2, 3, 4, 5, 6, 7, 8));
  EXPECT_FALSE(app().Sees("次へ"));
}

TEST_F(StampPaletteTest, AFriendRoomWithFreeStampsLendsTheOthersToo) {
  const std::vector<int> owned = {1, 2, 3, 4, 5, 6, 34, 35, 36};
  std::vector<int> all = owned;
  all.insert(all.end(), {7, 8});
  // The offer alone changes nothing. Only with the custom rule set below does the room lend, and a
  // value of 0 ends it again.
  LobbyState::Get().OnlineJsonData.emplace().free_friend_stamp = 2;
  EXPECT_EQ(Palette().UseableStamps(), owned) << "a public room";

  FriendSettingManager::SetCustamRule(StringFormat::Serialize(RuleSet::CreateDefaultRuleSet()));
  EXPECT_EQ(Palette().UseableStamps(), all);
  LobbyState::Get().OnlineJsonData->free_friend_stamp = 0;
  EXPECT_EQ(Palette().UseableStamps(), owned);
}

// A stamp room lends every stamp only to a player who owns one.
TEST_F(StampPaletteTest, WithoutAStampOfItsOwnThePaletteStaysEmpty) {
  // This makes a list that is known and empty, which differs from having no list at all.
  StampShopState::Get().haveStampIdList.emplace();
  LobbyState::Get().OnlineJsonData.emplace().free_friend_stamp = 2;
  FriendSettingManager::SetCustamRule(StringFormat::Serialize(RuleSet::CreateDefaultRuleSet()));
  OpenPalette();
  EXPECT_THAT(Cells(), IsEmpty());
}

TEST_F(StampPaletteTest, AComputerGameHasNoStamps) {
  TableMode::SetMode(GameMode::CPU);
  Palette().Open();
  app().Settle();
  EXPECT_FALSE(app().Sees("次へ"));

  // Switching the setting off and on again must not bring the button to a table that has no
  // stamps.
  SettingManager::SetKey(SettingType::Stamp, SettingManager::kOff);
  SettingManager::SetKey(SettingType::Stamp, SettingManager::kOn);
  app().Step();
  EXPECT_FALSE(app().CanTap("スタンプ"));
}

}  // namespace
}  // namespace diraraz
