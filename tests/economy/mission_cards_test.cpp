// The mission cards on a screen of their own, against the development server.
#include <set>

#include <QQuickItem>
#include <gmock/gmock.h>

#include "economy/coins/login_bonus_manager.h"
#include "economy/missions/mission_bingo_manager.h"
#include "economy/missions/mission_card.h"
#include "foundation/save/save_data.h"
#include "foundation/settings/debug_switch.h"
#include "platform/scene/app.h"
#include "platform/ui/quick/item_ref.h"
#include "server/user_custom.h"
#include "support/layout_checks.h"
#include "support/sight.h"
#include "support/test_server.h"

namespace diraraz {
namespace {

using testing::ElementsAre;
using enum MissionBingoRecordType;
using Missions = MissionBingoRecord;

constexpr char kMissionBingo[] = "Stamp/MissionBingo";
// Reports a single cleared mission, whereas the request above claims the rewards for completed
// lines.
constexpr char kMissionClear[] = "Stamp/MissionClear";

struct CardScene : Component, Singleton<CardScene> {
  CardScene() : Singleton(this) {
    // Gives the back key its effect in this scene: the tests press Escape and expect the frontmost
    // dialog to close, unless a claim is still running.
    App::BackPressed().Subscribe(*this, [] { DialogOpenClose::CloseFrontmost(); });
  }

  // The view must be declared before the manager, which is constructed with it and destroyed
  // first.
  ui::Screen view{"tests/economy/MissionCardScene.qml"};
  MissionBingoManager missions{view, false, {}};
};

// A scene without a mission manager, to which a test can switch in order to end the one with the
// cards.
struct Elsewhere : Component {};

// The card table leaves for the title, where the try button's way is taken.
struct TableCards : Component {
  ui::Screen view{"tests/economy/MissionCardScene.qml"};
  MissionBingoManager missions{view, true, {.toTitle = [] { Scenes::Load("Title"); }}};
};

struct TitleCards : Component, Singleton<TitleCards> {
  TitleCards() : Singleton(this) {}

  ui::Screen view{"tests/economy/MissionCardScene.qml"};
  // Counts how often the manager sends the player to the records, so that a test can tell one
  // visit from a repeated one.
  int recordsOpened = 0;
  MissionBingoManager missions{view, false, {.records = [this] { ++recordsOpened; }}};
};

// The beginner card done and paid, and the bingo card's cells 1, 2, 3 and 6 shown as clear.
void ReachBingoCard() {
  for (int type = 0; type <= static_cast<int>(Complete3Missions); ++type) {
    Missions::SetKey(MissionBingoRecordType{type}, Missions::kShowBingoCard);
  }
  // 0 means that the beginner reward is paid and no bingo line is yet; -1 would still count as the
  // beginner card.
  SaveData::MissionRewardLineSave.Set(0);
  for (const auto type :
       {PlaySingle3Times, PlayOnline9Times, PlayLimitOnce, UseStampOrEffectOnce}) {
    // A cell's number is its mission type minus 4, as LoginFor3Days has type 4 and cell 0.
    // Clearing that cell next completes both the top row (0, 1, 2) and the left column (0, 3, 6).
    Missions::SetKey(type, Missions::kShowBingoCard);
  }
}

TEST(MissionCardLinesTest, LinesThroughNewCellsComeRowsFirst) {
  const auto done = [](std::vector<int> cells) {
    // Captures the cells by copy because the returned function is used after the parameter is
    // gone.
    return [cells](int cell) { return std::ranges::find(cells, cell) != cells.end(); };
  };
  using enum BingoLineName;
  // Cells count row by row from 0. Only lines through a newly cleared cell are returned: with 0
  // new, both the row and the column; with 1 new, just the row, although the column is complete
  // too.
  EXPECT_THAT(MissionCard::LinesThrough(done({0, 1, 2, 3, 6}), {0}), ElementsAre(RowUp, ColLeft));
  EXPECT_THAT(MissionCard::LinesThrough(done({0, 1, 2, 3, 6}), {1}), ElementsAre(RowUp));
  EXPECT_THAT(MissionCard::LinesThrough(done({0, 1, 2, 4, 6, 8}), {4}),
              ElementsAre(BackSlash, Slash));
  // Three rows, three columns and two diagonals.
  EXPECT_EQ(MissionCard::CountLines(done({0, 1, 2, 3, 4, 5, 6, 7, 8})), 8);
  EXPECT_EQ(MissionCard::NextReward(8).id, 58) << "after the last line, the last reward again";
}

class MissionCardsTest : public testing::Test {
 protected:
  // The server and the app are members, so the scene is already booted when this body prepares the
  // save data. Each test calls SetUp on the manager afterwards, once that data is in place.
  MissionCardsTest() {
    ReachBingoCard();
    MissionBingoManager::SetNetworkConnected(true);
    UserCustom::SetGenerateId("me");
  }

  static MissionBingoManager& Cards() { return CardScene::Instance()->missions; }

  // Declared before the app, which takes its launch settings from the server and must be gone
  // before it.
  TestServer server;
  Driver app{{.boot = BootScene<CardScene>, .launch = server.Launch()}};
};

// The eight rewards of a whole card, claimed at once, stand in lines side by side in a landscape
// window, so that all of them and the button fit the panel.
TEST_F(MissionCardsTest, AWholeCardsRewardsFitALandscapeWindowInLines) {
  app.Resize(kLandscapeWindow.width, kLandscapeWindow.height);
  // Fills all nine bingo cells to their needs, so the saved lines go from 0 to 8 in a single
  // claim.
  for (int type = static_cast<int>(LoginFor3Days); type <= static_cast<int>(Complete8Missions);
       ++type) {
    Missions::UpdateKey(MissionBingoRecordType{type}, Missions::Need(MissionBingoRecordType{type}));
  }
  Cards().SetUp();
  Cards().MissionCardOpen();
  app.WaitFor("報酬を獲得しました！");
  app.Settle();
  EXPECT_EQ(SaveData::MissionRewardLineSave.Get(), 8);

  // A row shows its coins or its stamp; the card under the dialog has parts of those names too.
  const ui::Node rewards = app.Find("nodeParent");
  std::vector<QRectF> boxes;
  for (const std::string_view part : {"coinObje", "stampScale"}) {
    for (const ui::Node& node : sight::WithName(part)) {
      const ui::Node row = node.Parent();
      // Comparing the row's parent keeps out nodes of the same name on the card below. As a row
      // shows either coins or a stamp, it gives exactly one box.
      if (node.IsShown() && row.Parent() == rewards) boxes.push_back(DrawnBox(row));
    }
  }
  ASSERT_EQ(boxes.size(), 8u);
  const QQuickItem& panel = ui::ItemOf(ui::View(app.Find("rewardFrame")).Child("title").Parent());
  const QRectF panelBox = panel.mapRectToScene(panel.boundingRect());
  std::set<qreal> lefts;
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    lefts.insert(boxes[i].left());
    EXPECT_TRUE(panelBox.contains(boxes[i])) << "reward " << i << " lies off the panel";
    // Compares each pair of boxes once, by looking only at the earlier ones.
    for (std::size_t j = 0; j < i; ++j) EXPECT_FALSE(boxes[i].intersects(boxes[j]));
  }
  // Three different left edges mean at least three columns; a single column would have one.
  EXPECT_GE(lefts.size(), 3u) << "the rewards stand side by side";
  ExpectLaidOut({"nodeParent", "rewardClose"});
}

// The bingo card's reward lines stand clear of its next reward, and all of them on the panel, in
// every shape of window: beside the cells in a landscape one, under them in a portrait one.
TEST_F(MissionCardsTest, TheBingoCardsRewardLinesStandClearOfItsNextReward) {
  Cards().SetUp();
  Cards().MissionCardOpen();
  app.WaitFor("ミッションをクリアしてラインをそろえよう！");
  for (const WindowSize window : {kLandscapeWindow, WindowSize{1000, 800}, kPortraitWindow}) {
    SCOPED_TRACE(testing::Message() << window.width << "x" << window.height);
    app.Resize(window.width, window.height);
    app.Settle();
    // Looked up and measured again for each window, after the layout has settled, since positions
    // from the previous size no longer hold.
    const ui::View card = app.Find("card");
    const QRectF next = DrawnBox(card.Child("nextRewardStampObje").Parent());
    const QQuickItem& panel = ui::ItemOf(card.Child("title").Parent());
    const QRectF panelBox = panel.mapRectToScene(panel.boundingRect());
    EXPECT_TRUE(panelBox.contains(next));
    int lines = 0;
    for (const ui::Node& text : sight::WithName("lineNumText")) {
      if (!text.IsShown()) continue;
      const QRectF line = DrawnBox(text.Parent());
      ++lines;
      EXPECT_TRUE(panelBox.contains(line)) << "line " << lines << " lies off the panel";
      EXPECT_FALSE(line.intersects(next)) << "line " << lines << " lies under the next reward";
    }
    // Guards the loop above, which would pass without checking anything if no line were shown.
    EXPECT_EQ(lines, 8);
  }
}

// One new clear completes a row and a column: one claim for both lines, and both rewards shown.
TEST_F(MissionCardsTest, TwoNewLinesMakeOneClaimAndTheFailedOneIsMadeAgain) {
  // Reaches the need of three logins and so clears cell 0, the one cell missing from both lines.
  Missions::UpdateKey(LoginFor3Days, 3);
  // Set before the card opens, because opening it starts the claim.
  server.Script(kMissionBingo, Fault::Http500);
  app.AllowError(kMissionBingo);
  Cards().SetUp();
  Cards().MissionCardOpen();
  app.Wait(0.5);
  app.PressEscape();
  app.Wait(0.5);
  EXPECT_TRUE(Cards().IsAnyDialogOpen()) << "the back key waits for the claim";
  app.WaitUntil([&] { return server.Count(kMissionBingo) == 1; });
  // Both lines travel in one request, and the retry further down must send the same value. The
  // mission type 4 is LoginFor3Days.
  EXPECT_EQ(server.Last(kMissionBingo).Text("mission_bingo"), "3");
  EXPECT_EQ(server.Count(kMissionClear), 1);
  EXPECT_EQ(server.Last(kMissionClear).Text("mission_type"), "4");
  app.Wait(0.2);
  app.PressEscape();
  app.Settle();
  EXPECT_FALSE(Cards().AnyActive());
  // The saved line count moves only after a successful claim. Staying at 0 is what makes the next
  // opening claim the same lines again.
  EXPECT_EQ(SaveData::MissionRewardLineSave.Get(), 0);

  server.Script(kMissionBingo, Fault::None);
  // Read after the failure and before the retry, so the 20 coins checked below come from the
  // second claim alone.
  const int coins = SaveData::Coin();
  app.TapAndSettle("ミッションビンゴ");
  app.WaitFor("報酬を獲得しました！");
  EXPECT_EQ(server.Count(kMissionBingo), 2);
  EXPECT_EQ(server.Last(kMissionBingo).Text("mission_bingo"), "3");
  EXPECT_EQ(server.Count(kMissionClear), 1) << "a shown clear is reported once";
  EXPECT_EQ(SaveData::MissionRewardLineSave.Get(), 2);
  EXPECT_EQ(SaveData::Coin(), coins + 20);
}

TEST_F(MissionCardsTest, AClaimAnsweredAfterTheSceneHasGoneKeepsOnlyTheBalance) {
  Missions::UpdateKey(LoginFor3Days, 3);
  // The request arrives and is counted, but no answer follows, which keeps the claim open while
  // the scene changes.
  server.Script(kMissionBingo, Fault::Silence);
  app.AllowLag(true);
  Cards().SetUp();
  Cards().MissionCardOpen();
  WaitInRealTime(app, [&] { return server.Count(kMissionBingo) == 1; });

  Scenes::Register("Elsewhere", [] { Scenes::Add<Elsewhere>(); });
  Scenes::Load("Elsewhere");
  app.Step(2);
  // The manager must really be gone, or the answer would be handled by a living card.
  ASSERT_FALSE(MissionBingoManager::Instance());
  server.Script(kMissionBingo, Fault::None);
  WaitInRealTime(app, [] { return SaveData::Coin() == 20; });
  app.Step(3);
  EXPECT_EQ(SaveData::MissionRewardLineSave.Get(), 0) << "no dialog showed the rewards";
}

// Only the login that clears the mission opens the card.
TEST_F(MissionCardsTest, TheThirdLoginOpensTheCard) {
  Cards().SetUp();
  // Starts at 1 so that two bonus days reach the need of 3. The first reply is both the first ever
  // and a bonus day, yet must count one login: counted twice, it would open the card too early.
  Missions::UpdateKey(LoginFor3Days, 1);
  const CoinJson bonusDay{.isLoginBonus = true};
  LoginBonusManager::Success(bonusDay);
  app.Settle();
  EXPECT_FALSE(Cards().AnyActive()) << "two logins of three";

  LoginBonusManager::Success(bonusDay);
  app.WaitFor("ミッションをクリアしてラインをそろえよう！");
  EXPECT_TRUE(Missions::IsShown(LoginFor3Days));
}

TEST_F(MissionCardsTest, ATryButtonOnTheTableIsTakenAtTheTitle) {
  Scenes::Register("Table", [] { Scenes::Add<TableCards>(); });
  Scenes::Register("Title", [] { Scenes::Add<TitleCards>(); });
  Scenes::Load("Table");
  app.Step(2);
  // Opened from the table, where following a try button means leaving for the title first.
  MissionBingoManager::Instance()->MissionCardOpen();
  app.Wait(0.5);
  // Finds the mission's text, then the button within the same parent, because other missions have
  // try buttons of the same name.
  app.Tap(ui::View(sight::WithText("戦績を確認する").front().Parent()).Child("tryButton"));
  app.WaitUntil([] { return static_cast<bool>(TitleCards::Instance()); });
  EXPECT_EQ(TitleCards::Instance()->recordsOpened, 0) << "the title has not reached the server";

  // The choice made on the table outlives that scene and is carried out by SetUp on the title,
  // which also uses it up: the second SetUp opens nothing.
  TitleCards::Instance()->missions.SetUp();
  EXPECT_EQ(TitleCards::Instance()->recordsOpened, 1);
  TitleCards::Instance()->missions.SetUp();
  EXPECT_EQ(TitleCards::Instance()->recordsOpened, 1) << "taken once";
}

TEST_F(MissionCardsTest, TheDeveloperButtonsAreHiddenWithoutDebugMode) {
  Cards().SetUp();
  Cards().MissionCardOpen();
  app.Settle();
  // Proves that the card is open; without it, the missing button would mean nothing.
  EXPECT_TRUE(app.Sees("ミッションをクリアしてラインをそろえよう！"));
  EXPECT_FALSE(app.Sees("コイン+100"));
}

#ifdef DIRARAZ_DEBUG_TOOLS
TEST(MissionCardsDebugTest, TheDeveloperButtonsAdvanceMissionsWithTheSwitchOn) {
  // Does not use the fixture, because the switch has to be on before the scene is built.
  Driver app{{.boot = [] {
    DebugSwitch::Set(true);
    BootScene<CardScene>();
  }}};
  ReachBingoCard();
  MissionBingoManager::SetNetworkConnected(true);
  auto& cards = CardScene::Instance()->missions;
  cards.SetUp();
  cards.MissionCardOpen();
  app.Wait(0.2);
  app.TapAndSettle("コイン+100");
  app.TapAndSettle("ログイン+1");
  // Both values stay below their needs of 200 and 3, so the buttons advance the counters without
  // clearing a mission.
  EXPECT_EQ(Missions::GetKey(Use200Coins), 100);
  EXPECT_EQ(Missions::GetKey(LoginFor3Days), 1);
  EXPECT_FALSE(app.Sees("報酬を獲得しました！")) << "they open nothing";
}
#endif

}  // namespace
}  // namespace diraraz
