/*
 * Drives the record screen through its three tabs and checks what it shows, stores and asks of the
 * server. The single tab reads local counters, the online tab fetches a text, stores it as the
 * local copy and shows that copy, and the friend tab lists saved games. Badges are read when the
 * screen is built and cleared when it is used, so tests change saved data first, then reload, then
 * open a tab. What the screen remembers, such as its built rows and a successful fetch, ends with
 * a reload, while the stored data lives on.
 */
#include "records/records/record_manager.h"

#include <regex>

#include <gmock/gmock.h>

#include "foundation/dialogs/common_dialogs.h"
#include "foundation/save/mission_bingo_record.h"
#include "foundation/save/save_data.h"
#include "foundation/scenes/scene_change.h"
#include "foundation/settings/debug_switch.h"
#include "server/user_custom.h"
#include "session/record_content.h"
#include "support/driver.h"
#include "support/sight.h"
#include "support/test_server.h"
#include "support/wire.h"

namespace diraraz {
namespace {

using Tab = RecordManager::RecordTabType;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr char kGetOnlineRecord[] = "Online/GetOnlineRecord";
// The number of figures in a full tab; twice as many would mean that old rows stayed beside the
// new ones.
constexpr int kFigureCount = 31;

// The view comes first because the manager's nodes are taken from it. The footer icon is passed
// separately, since it lies outside the records node.
struct RecordScene : Component, Singleton<RecordScene> {
  RecordScene() : Singleton(this) {}

  ui::Screen view{"tests/records/RecordScene.qml"};
  CommonDialogs dialogs;
  RecordManager records{view.Child("records"), view.Child("footerFlagIcon")};
};

// The scene is registered under the name Title so that a later change to the title scene builds a
// new RecordScene. The id is set first, before a screen exists that could send a request.
void Boot() {
  UserCustom::SetGenerateId("me");
  Scenes::Register("Title", [] { Scenes::Add<RecordScene>(); });
  Scenes::Load("Title");
}

// The shown figures, each as its row's name and value without the unit's markup.
std::vector<std::pair<std::string, std::string>> Figures() {
  // A name label and its value label share a parent, so each value is looked up from its own name
  // and not by position.
  std::vector<std::pair<std::string, std::string>> figures;
  for (const ui::Node& name : sight::WithName("mainName")) {
    const std::string value = ui::View(name.Parent()).Label("countName").Text();
    figures.emplace_back(ui::Label(name).Text(),
                         std::regex_replace(value, std::regex("<[^>]*>"), ""));
  }
  return figures;
}

// A missing figure comes back as a text that matches no expected value, so the failed comparison
// says what happened.
std::string Figure(std::string_view name) {
  for (const auto& [shown, value] : Figures()) {
    if (shown == name) return value;
  }
  return "(not shown)";
}

class RecordManagerTest : public testing::Test {
 protected:
  static RecordManager& Records() { return RecordScene::Instance()->records; }

  void Open(Tab tab) {
    Records().Open(tab);
    app.Settle();
  }

  // A new screen, which reads the stored badges.
  void Reload() {
    SceneChange::LoadAtOnce(SceneName::Title);
    app.Step(3);
  }

  void AnswerRecord(const std::string& record) {
    server.Answer(kGetOnlineRecord, Wire{kNil, record}.bytes);
  }

  // The server is declared before the app because the app's launch options come from it; it is
  // also destroyed after the app.
  TestServer server;
  Driver app{{.boot = Boot, .launch = server.Launch()}};
};

// The first opening counts the mission once. Reopening on the same tab or tapping that tab again
// adds nothing, and the single tab sends no request.
TEST_F(RecordManagerTest, TheSingleTabShowsEveryFigureAndCountsTheMissionOnlyOnATabChange) {
  RecordContent::Single().SetKey(RecordType::TotalKyoku, 1);
  RecordContent::Single().SetKey(RecordType::TotalRoundNum, 3);
  SaveData::FriendRecordFooterFlag.Set(true);
  // The flag was set after the first screen had read its badges, so only a new screen can show it.
  Reload();
  const ui::Node footerFlagIcon = RecordScene::Instance()->view.Child("footerFlagIcon");
  EXPECT_TRUE(footerFlagIcon.IsShown());

  Records().Open();
  app.Settle();
  app.Screenshot("records_single");
  EXPECT_EQ(Figures().size(), kFigureCount);
  EXPECT_EQ(Figure("プレイ数"), "1回");
  EXPECT_EQ(Figure("ラウンド数"), "3回");
  // No placings are stored, so the average falls back to 0 instead of dividing by zero.
  EXPECT_EQ(Figure("平均順位"), "0.00位");
  EXPECT_EQ(MissionBingoRecord::GetKey(MissionBingoRecordType::CheckYourRecord), 1);
  EXPECT_FALSE(footerFlagIcon.IsShown());
  EXPECT_FALSE(SaveData::FriendRecordFooterFlag.Get());

  // The rows are those of the first showing, and reopening the same tab counts nothing.
  RecordContent::Single().SetKey(RecordType::TotalKyoku, 5);
  app.TapAndSettle("閉じる");
  Records().Open(Tab::Single);
  app.Settle();
  EXPECT_EQ(Figure("プレイ数"), "1回");
  app.Tap("シングル");
  app.Settle();
  EXPECT_EQ(MissionBingoRecord::GetKey(MissionBingoRecordType::CheckYourRecord), 1);
  EXPECT_EQ(server.Count(kGetOnlineRecord), 0);
}

// The stored copy starts with 7 games, which tells the old copy apart from the 12 of the later
// answer.
TEST_F(RecordManagerTest, AFailedFetchShowsTheOldCopyAndTheNextSuccessBuildsTheTabAfresh) {
  RecordContent::Online().SetInheritanceString("7ↇ21");
  app.AllowError(kGetOnlineRecord);
  Open(Tab::Single);
  server.Script(kGetOnlineRecord, Fault::ErrorText);
  app.Tap("オンライン");
  app.WaitFor("取得できませんでした");
  app.Settle();
  app.Screenshot("records_online_failed");
  EXPECT_EQ(Figure("プレイ数"), "7回");
  app.TapAndSettle("閉じる");
  EXPECT_EQ(Records().TabOnShow(), Tab::Online);

  // The fetch starts on a change of tab, so the test leaves the online tab and comes back to ask
  // again.
  app.Tap("シングル");
  app.Settle();
  server.Script(kGetOnlineRecord, Fault::None);
  // The values at index 0 and index 8 are both 12; the second one feeds the count of first places.
  AnswerRecord("12ↇ40ↇ0ↇ0ↇ0ↇ0ↇ0ↇ0ↇ12");
  app.Tap("オンライン");
  app.Settle();
  EXPECT_FALSE(app.Sees("取得できませんでした"));
  EXPECT_EQ(Figure("プレイ数"), "12回");
  EXPECT_EQ(Figure("１位回数"), "12回");
  EXPECT_EQ(Figures().size(), kFigureCount) << "the old rows are gone";
  EXPECT_THAT(server.Last(kGetOnlineRecord).fields,
              ElementsAre(testing::Key("generateId"), testing::Key("ver")));

  // One success is enough for the screen's life.
  app.Tap("フレンド");
  app.Settle();
  app.Tap("オンライン");
  app.Settle();
  // One failed and one successful request. The third visit to the online tab sends none.
  EXPECT_EQ(server.Count(kGetOnlineRecord), 2);
}

TEST_F(RecordManagerTest, AnEmptyRecordClearsTheCopyAndAnAnswerAfterTheScreenIsStillStored) {
  RecordContent::Online().SetKey(RecordType::TotalKyoku, 9);
  // An empty text is a valid answer that means no record, unlike a failed fetch, which keeps the
  // old copy.
  AnswerRecord("");
  Open(Tab::Online);
  EXPECT_EQ(Figure("プレイ数"), "0回");
  EXPECT_EQ(RecordContent::Online().GetKey(RecordType::TotalKyoku), 0);

  // The first screen has already fetched with success and would not ask again; a new one does.
  Reload();
  server.Script(kGetOnlineRecord, Fault::Silence);
  app.AllowLag(true);
  Records().Open(Tab::Online);
  // The request reaches the server on the client's own thread, whatever the frames do meanwhile.
  WaitInRealTime(app, [&] { return server.Count(kGetOnlineRecord) == 2; });
  // The screen that asked goes away while its request is still waiting. The answer is then stored
  // without it, which the wait below sees as a count of 4.
  Reload();
  AnswerRecord("4");
  app.AllowLag(false);
  app.WaitUntil([] { return RecordContent::Online().GetKey(RecordType::TotalKyoku) == 4; });
  app.Settle();
  EXPECT_FALSE(app.Sees("プレイ数")) << "the new screen opened nothing";
}

TEST_F(RecordManagerTest, FriendRowsColourTheOwnPlayerAndShowNamesAsTheyStand) {
  // The number before the players is the index of the own player, here 2 for the third row; -1 in
  // the next game marks nobody. The separator characters in the names come out as 〓, while markup
  // is shown as plain text.
  SaveData::AddFriendRecord(
      2, {{"<b>はな</b>", 3200}, {"ↇたろうↂ", 0}, {"じぶん", -150}, {"ↈ", 1000}});
  SaveData::AddFriendRecord(-1, {{"ひとり", 10}});
  Reload();
  // The nodes are taken after the reload, because the earlier ones belong to the scene that was
  // replaced.
  const ui::View dialog = RecordScene::Instance()->view.Child("records").Child("recordDialog");
  EXPECT_TRUE(dialog.Child("friendTabFlagIcon").IsActive());

  Open(Tab::Friend);
  app.Screenshot("records_friend");
  EXPECT_FALSE(dialog.Child("friendTabFlagIcon").IsActive());
  EXPECT_FALSE(SaveData::FriendRecordTabFlag.Get());
  EXPECT_FALSE(SaveData::FriendRecordFooterFlag.Get());

  // The name's line, inside the row's frame.
  const auto lineOf = [](std::string_view name) {
    for (const ui::Node& label : sight::WithName("nameText")) {
      if (ui::Label(label).Text() == name) return ui::View(label.Parent());
    }
    // Records the failure and goes on with an empty view, so the message names the missing player.
    ADD_FAILURE() << name << " is not shown";
    return ui::View();
  };
  const auto frameColour = [&](std::string_view name) {
    return lineOf(name).Parent().GetText("color");
  };
  constexpr std::string_view kOwnFrame = "#5c4a1c";
  EXPECT_EQ(frameColour("じぶん"), kOwnFrame);
  EXPECT_EQ(lineOf("じぶん").Label("pointNumText").Text(), "-150pt");
  for (const char* other : {"<b>はな</b>", "〓たろう〓", "〓", "ひとり"}) {
    EXPECT_NE(frameColour(other), kOwnFrame) << other;
  }
  EXPECT_EQ(lineOf("〓たろう〓").Label("pointNumText").Text(), "0pt");
  EXPECT_TRUE(app.Sees("<b>はな</b>"));
  // A game of one player fills one row; the others stay blank.
  EXPECT_EQ(
      std::ranges::count_if(sight::WithName("nameText"),
                            [](const ui::Node& name) { return !ui::Label(name).Text().empty(); }),
      5);
}

TEST_F(RecordManagerTest, WithoutFriendGamesTheTabHoldsOnlyTheNotice) {
  Open(Tab::Friend);
  app.Screenshot("records_friend_empty");
  EXPECT_TRUE(app.Sees("フレンド対戦の記録はまだありません"));
  EXPECT_THAT(sight::WithName("timeText"), IsEmpty());
  EXPECT_THAT(sight::WithName("nameText"), IsEmpty());
}

#ifdef DIRARAZ_DEBUG_TOOLS
TEST_F(RecordManagerTest, TheDevelopersAidsActWithTheSwitchOn) {
  RecordContent::Single().SetKey(RecordType::TotalKyoku, 3);
  // The switch has to be on before the screen is built and its tools are tapped.
  DebugSwitch::Set(true);
  Reload();
  Open(Tab::Single);
  app.Screenshot("records_debug");
  app.Tap("フレンド追加");
  ASSERT_EQ(SaveData::GetFriendRecord().size(), 1u);
  EXPECT_EQ(SaveData::GetFriendRecord()[0].players[3].name, "ddd");
  app.Tap("移行テスト");
  // 51 matches twenty-six counters of one digit each with twenty-five separators between them.
  EXPECT_EQ(app.TimesLogged("r = 51"), 1) << "twenty-six counters";
  EXPECT_EQ(RecordContent::Single().GetKey(RecordType::TotalKyoku), 3) << "carried through";
  EXPECT_EQ(SaveData::GetFriendRecord().size(), 0u) << "the friend games are not among the texts";
  // The replacement's texts come from the screen.
  RecordScene::Instance()
      ->view.Child("records")
      .Child("recordTools")
      .Set("debug_recordString", "8ↇ2");
  // The text sets only two counters, so the rest become 0. A scene change follows the replacement.
  app.Tap("記録差替");
  EXPECT_THAT(RecordContent::Single().GetInheritanceString(), testing::StartsWith("8ↇ2ↇ0ↇ"));
  app.WaitUntil([] { return SceneChange::IsActive(); });
}
#endif

}  // namespace
}  // namespace diraraz
