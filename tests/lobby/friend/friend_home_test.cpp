/*
 * Plays the friend match home from the title screen to the start of a game, in each window of
 * BothLayouts. The fixture runs the app against a test server and swaps the lobby for a
 * FakeLobbyRoom: the screens put their requests into it, and the tests emit join, member and
 * comeback answers by hand. A test therefore goes in a fixed order: enter the home, fill in the
 * form, press a button, then answer the request just recorded. Free functions at the top and near
 * the end measure the layout and tell where keyboard focus stands.
 */
#include <array>
#include <string>
#include <vector>

#include <QGuiApplication>
#include <QQuickItem>
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "base/string_format.h"
#include "engine/rule_set.h"
#include "foundation/rules/rule_setting_manager.h"
#include "foundation/save/save_data.h"
#include "foundation/scenes/title_requests.h"
#include "lobby/friend/friend_home_manager.h"
#include "lobby/friend/friend_setting_manager.h"
#include "lobby/home/fake_lobby_room.h"
#include "platform/os/clipboard.h"
#include "platform/scene/scenes.h"
#include "platform/ui/keys.h"
#include "session/table_mode.h"
#include "support/layout_checks.h"
#include "support/sight.h"
#include "support/table_windows.h"
#include "support/test_server.h"
#include "support/title.h"

namespace diraraz {
namespace {

using RequestType = FriendGameSettingData::RequestType;

// The narrowest landscape window: its canvas is a little over 800 units wide.
constexpr WindowSize kNarrowWindow{721, 720};

// Every control of the create tab, on the canvas and clear of the others; in a landscape window
// the two panes reach across the room.
void ExpectTheCreateTabLaidOut(WindowSize window) {
  ExpectLaidOut({"back", "help", "nameButton", "tabButtons", "roomName", "passWord",
                 "playerCountToggle", "timeRuleToggle", "bonusRuleToggle", "bonusHelp", "sns",
                 "friendFirstPlay", "stampSaleButton", "button"});
  if (IsLandscape(window)) {
    EXPECT_GE(WidthShare({"nameButton", "tabButtons"}), 0.6);
    EXPECT_GE(WidthShare({"roomName", "playerCountToggle"}), 0.6);
  }
}

void ExpectTheJoinTabLaidOut(WindowSize window) {
  ExpectLaidOut({"back", "help", "nameButton", "tabButtons", "roomName", "passWord", "button"});
  if (IsLandscape(window)) {
    EXPECT_GE(WidthShare({"roomName", "button"}), 0.6);
  }
}

// In a landscape window the seats stand beside the room, not under it.
void ExpectTheMembersLaidOut(WindowSize window) {
  ExpectLaidOut({"topText", "memberNum", "friendRoomName", "friendPassword", "seat0", "seat1",
                 "seat2", "seat3", "matchingGameWait", "cancel"});
  // at(0) throws when nothing bears the name, so a missing control ends the test instead of being
  // read out of bounds.
  const QRectF room = DrawnBox(sight::WithName("friendPassword").at(0));
  const QRectF seat = DrawnBox(sight::WithName("seat2").at(0));
  if (IsLandscape(window)) {
    EXPECT_GT(seat.left(), room.right());
  } else {
    EXPECT_GT(seat.top(), room.bottom());
  }
}

// The window size is the test parameter, so each body runs once per layout and branches on
// IsLandscape where the two differ.
class FriendHomeTest : public testing::TestWithParam<WindowSize> {
 protected:
  FriendHomeTest() {
    ReachQuietTitle(app);
    server.NameTheUser("ゆうき");
  }

  // From the title's tile to the home, past the first visit's welcome.
  void EnterHome(bool picture = false) {
    // Installed before the scene is opened. Until this runs, room is null, so EnterHome must come
    // before Answer or any other use of it.
    room = FakeLobbyRoom::Install();
    app.TapAndSettle("フレンド");
    app.WaitForScene("FriendHome");
    app.WaitFor("フレンド対戦へようこそ");
    app.Settle();
    if (picture) ScreenshotOnce(app, GetParam(), "friend_home_welcome");
    app.TapAndSettle("はじめる");
  }

  void Fill(std::string_view field, std::string_view text) {
    // The tap gives the field focus, and Type sends its text to whatever is being edited.
    app.Tap(app.Find(field));
    app.Type(text);
    app.Settle();
  }

  // The join answer of the last request, with the rules of a room.
  void Answer(std::string roomId, int playerId, std::string rule, std::string hostName = "あおい") {
    // Echoes the settings of the latest request, so one must have been sent already: back() on an
    // empty list is undefined. An empty roomId stands for a refusal.
    RoomMember member = RoomMember::Create(roomId);
    member.PlayerId = playerId;
    member.Name = "ゆうき";
    // Only an answer with both a room and a seat makes the player a member; a refusal or a search
    // leaves self as it was.
    if (!roomId.empty() && playerId >= 0) room->self = member;
    room->join.Emit(JoinResult{.RoomMember = member,
                               .Rule = std::move(rule),
                               .HostName = std::move(hostName),
                               .friendGameSettingData = room->requests.back()});
    app.Settle();
  }

  // Whether a text of the members' dialog holds these words; the form under it holds them too.
  bool MembersDialogShows(std::string_view words) const {
    const ui::Node dialog = app.Find("matchingDialog");
    for (const std::string& text : sight::Texts()) {
      if (text.find(words) == std::string::npos) continue;
      for (ui::Node node : sight::WithText(text)) {
        // Climbs from the text through its parents; meeting the dialog on the way proves that the
        // text lies inside it, while a match in the form runs out of parents.
        for (; node; node = node.Parent()) {
          if (node == dialog) return true;
        }
      }
    }
    return false;
  }

  static std::string Rules() { return StringFormat::Serialize(RuleSet::CreateDefaultRuleSet()); }

  // Declared before app, whose initialiser calls Launch() on it; the server also outlives the app
  // that way.
  TestServer server;
  Driver app{{.launch = server.Launch(), .window = GetParam()}};
  std::shared_ptr<FakeLobbyRoom> room;
};

INSTANTIATE_TEST_SUITE_P(Windows, FriendHomeTest, BothLayouts(),
                         [](const auto& info) { return WindowName(info.param); });

TEST_P(FriendHomeTest, ARoomIsMadeWithTheChosenOptionsAndStartsWhenTheTableIsFull) {
  // Endless rounds are set before the home opens, so the checks below show that entering it
  // replaces them with kForcedRoundMax.
  RuleSettingManager::SetRuleKey(RuleType::RoundMax, 1, kEndlessRoundMax);
  EnterHome(/*picture=*/true);
  ScreenshotOnce(app, GetParam(), "friend_home_create");
  {
    // Alone in its row the rules button is wide, and its glyph still keeps to its caption's words.
    const ui::View rules = app.Find("createLayout").Child("rules");
    const ui::View glyph = rules.Child("glyph");
    const ui::View caption = rules.Child("caption");
    // The words are centred in the caption, so half the spare width lies to their left: at x 40,
    // width 100 and implicit width 60 they begin at 60.
    const float wordsLeft =
        caption.GetFloat("x") + (caption.GetFloat("width") - caption.GetFloat("implicitWidth")) / 2;
    EXPECT_NEAR(wordsLeft - glyph.GetFloat("x") - glyph.GetFloat("width"),
                rules.GetFloat("spacing"), 1);
  }
  EXPECT_EQ(RuleSettingManager::GetRuleKey(RuleType::RoundMax, 1),
            FriendHomeManager::kForcedRoundMax);
  EXPECT_EQ(SaveData::OverrideRoundRule.Get(), "1");

  app.TapAndSettle("2人");
  app.TapAndSettle("7秒/26秒");
  Fill("roomName", "ひみつきち");
  Fill("passWord", "さくら");
  app.TapAndSettle("作成する");
  // Asserted because front() below needs an entry; it also shows that one press sends one request.
  ASSERT_EQ(room->requests.size(), 1U);
  const FriendGameSettingData& made = room->requests.front();
  EXPECT_EQ(made.requestType, RequestType::Create);
  EXPECT_EQ(made.roomName, "ひみつきち");
  EXPECT_EQ(made.passWord, "さくら");
  EXPECT_EQ(made.cpuCount, 2);
  EXPECT_EQ(made.timeRule, 1);
  EXPECT_TRUE(made.isBonus) << "bonus is on by default";
  // The rules travel as text, so they are read back and compared with what the rule settings hold
  // now.
  EXPECT_EQ(StringFormat::Deserialize<RuleSet>(made.rule)->Get(RuleType::RoundMax),
            RuleSettingManager::GetRuleSet(false).Get(RuleType::RoundMax));
  EXPECT_EQ(room->roomType, RoomType::Friend);

  Answer("room-1", 0, Rules());
  // One person and two computer players fill three of the four seats, hence 3/4 below; the second
  // person makes it 4/4.
  room->Members({Seated(0, "ゆうき")}, 2);
  app.Settle();
  EXPECT_TRUE(MembersDialogShows("ひみつきち")) << "the room's name, to tell the friends";
  EXPECT_TRUE(MembersDialogShows("さくら")) << "and its passphrase";
  ScreenshotOnce(app, GetParam(), "friend_home_members_waiting");
  EXPECT_TRUE(app.Sees("3/4"));
  EXPECT_TRUE(app.Sees("メンバーを待っています"));
  EXPECT_TRUE(app.Sees("ＣＰＵ"));

  room->Members({Seated(0, "ゆうき"), Seated(1, "<b>あおい</b>")}, 2);
  app.Step();
  ScreenshotOnce(app, GetParam(), "friend_home_members");
  EXPECT_TRUE(app.Sees("4/4"));
  EXPECT_TRUE(app.Sees("メンバーが集まりました"));
  EXPECT_TRUE(app.Sees("<b>あおい</b>")) << "a peer's name is plain text";
  EXPECT_FALSE(app.CanTap("キャンセル"));
  // A member list that shrinks after the table was full, to show that the late change is ignored.
  room->Members({Seated(0, "ゆうき")}, 2);
  app.Step();
  EXPECT_TRUE(app.Sees("4/4")) << "nothing changes once the table is complete";

  // No tap leads here: the full table goes on to the game by itself.
  app.WaitForScene("Game", 5);
  EXPECT_TRUE(TableMode::FriendOnlineMode());
  EXPECT_EQ(SaveData::RoomIdSave.Get(), "room-1");
}

TEST_P(FriendHomeTest, APeersNameShowsWithoutWhatWouldTurnOrBreakIt) {
  EnterHome();
  Fill("roomName", "ひみつきち");
  Fill("passWord", "さくら");
  app.TapAndSettle("作成する");
  Answer("room-1", 0, Rules());
  // U+202E would reverse the text after it; the other name hides a line break, a bell, an escape
  // and the control character U+0085 between and behind its letters.
  const std::vector<RoomMember> members = {Seated(0, "ゆうき"), Seated(1, "\u202Eevil"),
                                           Seated(2, "あお\nい\a\x1B\u0085")};
  room->Members(members, 0);
  app.Settle();
  ScreenshotOnce(app, GetParam(), "friend_home_members_cleaned");
  const auto shown = [&](int seat) {
    return ui::Label(app.Find(fmt::format("seat{}", seat)).Child("name")).Text();
  };
  EXPECT_EQ(shown(1), "evil");
  EXPECT_EQ(shown(2), "あおい");

  room->Members({members[0], members[1], members[2], Seated(3, "\u2066\n\u2069")}, 0);
  app.Step();
  EXPECT_EQ(shown(3), "ゲスト") << "a name of nothing to show";
}

TEST_P(FriendHomeTest, ARefusedRequestSaysWhyAndKeepsTheTypedWords) {
  EnterHome();
  Fill("roomName", "ひみつきち");
  Fill("passWord", "さくら");
  struct Case {
    RequestType type;
    std::string rule;
    std::string_view text;
  };
  // In the join answer "-1" means that the name is taken and an empty rule means failure, which
  // reads differently for a creation and a search. The last entry has a room but rules that can't
  // be parsed.
  const Case cases[] = {
      {RequestType::Create, "-1", "他のルームで使用されています。"},
      {RequestType::Create, "", "作成に失敗しました"},
      {RequestType::Search, "", "ルームが見つかりません"},
      {RequestType::Create, "not a rule set", "作成に失敗しました"},
  };
  // Announced ahead of the loop, because the unreadable rules in its last turn raise this error.
  app.AllowError("The rules of the friend room cannot be read");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    if (c.type == RequestType::Search) app.TapAndSettle("ルームに参加");
    app.Tap(c.type == RequestType::Search ? "検索する" : "作成する");
    // Lets the request reach the fake room first, since Answer copies the newest one.
    app.Settle();
    // A room whose rules do not read was made all the same; it is left.
    Answer(c.rule == "not a rule set" ? "room-9" : "", 0, c.rule);
    app.WaitFor(c.text);
    if (c.type == RequestType::Create && c.rule == "-1")
      ScreenshotOnce(app, GetParam(), "friend_home_in_use");
    EXPECT_FALSE(FriendSettingManager::FriendActive());
    app.TapAndSettle("閉じる");
    EXPECT_EQ(ui::TextField(app.Find("roomName")).Text(), "ひみつきち");
    // The next case creates a room again, and its button is on the other tab.
    if (c.type == RequestType::Search) app.TapAndSettle("ルームを作る");
  }
  // Four refusals but one departure: the first three answers carried no room to leave.
  EXPECT_EQ(std::ranges::count(room->calls, "Leave"), 1) << "only the room that was made is left";
  EXPECT_FALSE(app.Sees("マッチング"));
}

TEST_P(FriendHomeTest, ASearchShowsTheRoomAndItsRulesBeforeTheJoin) {
  EnterHome();
  app.TapAndSettle("ルームに参加");
  ScreenshotOnce(app, GetParam(), "friend_home_join");
  Fill("roomName", "ひみつきち");
  Fill("passWord", "さくら");
  app.TapAndSettle("検索する");
  ASSERT_EQ(room->requests.back().requestType, RequestType::Search);
  // A search sends neither rules nor computer players; those belong to the host's room.
  EXPECT_EQ(room->requests.back().rule, "");
  EXPECT_EQ(room->requests.back().cpuCount, 0);

  RuleSet theirs = RuleSet::CreateDefaultRuleSet();
  // A value set by hand, so that the 7 read back from CustamRule can be traced to this answer.
  theirs.Set(RuleType::RoundMax, 7);
  // The room is found but no seat is taken yet, so this must open the room check and not the
  // members' dialog.
  Answer("room-3", RoomMember::kNoSeat, StringFormat::Serialize(theirs), "<i>あおい</i>");
  ScreenshotOnce(app, GetParam(), "friend_home_room_check");
  EXPECT_TRUE(app.Sees("<i>あおい</i>")) << "the host's name is plain text";
  EXPECT_TRUE(app.Sees("ひみつきち"));
  EXPECT_EQ(FriendSettingManager::CustamRule()->Get(RuleType::RoundMax), 7);
  app.TapAndSettle("ルール");
  EXPECT_FALSE(app.CanTap("プレイ")) << "the found room's rules are only shown";
  app.PressEscape();
  app.Settle();

  app.TapAndSettle("参加する");
  EXPECT_EQ(room->requests.back().requestType, RequestType::Join);
  EXPECT_EQ(room->requests.back().passWord, "さくら");
  // The newest request is now the join, and this answer brings seat 1, which opens the members'
  // dialog.
  Answer("room-3", 1, StringFormat::Serialize(theirs));
  EXPECT_TRUE(app.Sees("マッチング"));
  room->Members({Seated(0, "あおい"), Seated(1, "ゆうき")}, 0);
  app.Settle();
  EXPECT_TRUE(app.Sees("2/4"));
  // Looked up within the dialog, as the form beneath has a rules button of its own.
  app.Tap(app.Find("matchingDialog").Button("rules"));
  app.Settle();
  EXPECT_TRUE(app.Sees("※フレンド対戦のカスタムルールです")) << "the joined room's own rules";
  app.PressEscape();
  app.Settle();

  app.TapAndSettle("キャンセル");
  EXPECT_EQ(std::ranges::count(room->calls, "Leave"), 1);
  EXPECT_FALSE(app.Sees("マッチング"));
  app.TapAndSettle("ルームを作る");
  EXPECT_FALSE(FriendSettingManager::FriendActive()) << "a tab switch drops a found room";
}

TEST_P(FriendHomeTest, FieldsBlockTheButtonsUntilTheyHoldAcceptableWords) {
  // Values outside the options are stored before the home reads them. The request at the end must
  // carry the defaults instead: 0, 0 and a bonus.
  SaveData::FriendPlayerCountSetting.Set(7);
  SaveData::FriendTimeRuleSetting.Set(-1);
  SaveData::FriendBonusRuleSetting.Set(5);
  EXPECT_EQ(FriendHomeManager::GetSettingCPUCount(), 0) << "an unknown option is the default";
  EnterHome();
  // Finds the row anew at each call, so the two readings compare its place before and after the
  // form is filled in.
  const auto bonusRow = [&] { return app.Find("bonusRuleToggle").CanvasPosition().y; };
  const float emptyFormsBonusRow = bonusRow();

  // A full-width and an ordinary space: not empty, yet nothing a friend could read, so the warning
  // appears.
  Fill("roomName", "　 ");
  ScreenshotOnce(app, GetParam(), "friend_home_warning");
  EXPECT_TRUE(app.Sees(FriendSettingManager::kBannedText));
  EXPECT_FALSE(app.CanTap("作成する"));

  // Sets the text directly, without key presses; the warning must follow the field's content
  // however it changes.
  ui::TextField(app.Find("roomName")).SetText("ひみつきち");
  app.Settle();
  EXPECT_FALSE(app.Sees(FriendSettingManager::kBannedText));
  EXPECT_FALSE(app.CanTap("コピーして誘う")) << "an empty passphrase blocks without a word";
  Fill("passWord", "さくら");
  EXPECT_EQ(bonusRow(), emptyFormsBonusRow) << "the form stays put as it is filled in";
  app.TapAndSettle("コピーして誘う");
  ScreenshotOnce(app, GetParam(), "friend_home_copied");
  EXPECT_EQ(Clipboard::Text(), FriendSettingManager::ShareText("ひみつきち", "さくら"));
  EXPECT_THAT(Clipboard::Text(),
              testing::HasSubstr("ルーム名「ひみつきち」、あいことば「さくら」"));
  app.TapAndSettle("閉じる");

  app.TapAndSettle("作成する");
  ASSERT_EQ(room->requests.size(), 1U);
  EXPECT_EQ(room->requests[0].cpuCount, 0);
  EXPECT_EQ(room->requests[0].timeRule, 0);
  EXPECT_TRUE(room->requests[0].isBonus);
  EXPECT_EQ(SaveData::FriendRoomNameSave.Get(), "ひみつきち");
}

TEST_P(FriendHomeTest, AGoneGameIsDeclaredOverAndTheShopIsOneTapAway) {
  // Edited before the home is entered; the 3 comes back in the dialog's sentence as ３回.
  server.Edit([](devserver::Content& content) { content.lobby.free_friend_stamp = 3; });
  EnterHome();
  app.TapAndSettle("ボーナスについて");
  ScreenshotOnce(app, GetParam(), "friend_home_bonus_help");
  EXPECT_TRUE(app.Sees("パスした回数が多かった"));
  if (IsLandscape(GetParam())) {
    const ui::View missions = app.Find("nodeParent");
    // Content no taller than its view has nothing to scroll. This is asked in landscape only,
    // where the list stands beside the text.
    EXPECT_LE(missions.GetFloat("contentHeight"), missions.GetFloat("height"))
        << "beside the words about them, all nine missions show without a scroll";
  }
  app.Tap(app.Find("helpFrame").Child("close"));
  app.Settle();
  app.TapAndSettle("スタンプ無料");
  ScreenshotOnce(app, GetParam(), "friend_home_free_stamps");
  EXPECT_TRUE(app.Sees("フレンド対戦３回の間"));
  app.Tap(app.Find("friendFirstPlayDialog").Child("close"));
  app.Settle();

  // A saved room id answered by an empty comeback is a game that no longer exists; the id must be
  // cleared, or it would go on pointing there.
  SaveData::RoomIdSave.Set("room-old");
  room->comeback.Emit(ComebackResult{});
  app.WaitFor("対戦に復帰できません");
  EXPECT_EQ(SaveData::RoomIdSave.Get(), "");
  app.TapAndSettle("閉じる");

  app.TapAndSettle("スタンプショップ");
  app.WaitForScene("Title");
  app.Settle();
  // The shop opens on the title scene, and the request flag must be used up by then, or it would
  // still ask for the shop afterwards.
  EXPECT_FALSE(TitleRequests::Get().IsForceStampShopOpen);
  EXPECT_TRUE(app.Sees("エフェクト"));
}

TEST_P(FriendHomeTest, ASeatInARunningGameLeadsBackIntoItWithoutTheMembersDialog) {
  EnterHome();
  Fill("roomName", "ひみつきち");
  Fill("passWord", "さくら");
  app.TapAndSettle("作成する");
  // A room without a seat in answer to a creation means that the player already sits in a running
  // game: the home saves the id and asks to come back, with no members' dialog.
  Answer("room-5", RoomMember::kNoSeat, Rules());
  EXPECT_EQ(std::ranges::count(room->calls, "Comeback"), 1);
  EXPECT_EQ(SaveData::RoomIdSave.Get(), "room-5");
  EXPECT_FALSE(app.Sees("マッチング"));

  // The comeback supplies what the join lacked, seat 2 and one computer player, and that count
  // must reach FriendSettingManager.
  RoomMember seat = RoomMember::Create("room-5");
  seat.PlayerId = 2;
  room->comeback.Emit(ComebackResult{
      .RoomMember = seat, .Rule = Rules(), .RoomType = RoomType::Friend, .CpuNum = 1});
  app.WaitForScene("Game", 5);
  EXPECT_TRUE(TableMode::FriendOnlineMode());
  EXPECT_EQ(FriendSettingManager::CPUCount(), 1);
}

// Both tabs and the members' dialog, in the window of the test and then in two more, each taken at
// once without a reload.
TEST_P(FriendHomeTest, EveryControlLiesOnTheCanvasAndTheFormUsesTheRoom) {
  server.Edit([](devserver::Content& content) { content.lobby.free_friend_stamp = 3; });
  EnterHome();
  Fill("roomName", "ひみつきち");
  Fill("passWord", "さくら");
  ExpectTheCreateTabLaidOut(GetParam());
  app.TapAndSettle("ルームに参加");
  ExpectTheJoinTabLaidOut(GetParam());
  app.TapAndSettle("ルームを作る");

  app.TapAndSettle("作成する");
  Answer("room-1", 0, Rules());
  room->Members({Seated(0, "ゆうき"), Seated(1, "あおい")}, 0);
  app.Settle();
  ExpectTheMembersLaidOut(GetParam());

  // A portrait window turns landscape, a landscape one portrait and back to the narrowest shape.
  const std::array<WindowSize, 2> windows = IsLandscape(GetParam())
                                                ? std::array{kPortraitWindow, kNarrowWindow}
                                                : std::array{kNarrowWindow, kWideWindow};
  // The members' dialog stays open through both sizes, each measured after a single step, so the
  // layout must follow the window without being rebuilt.
  for (const WindowSize window : windows) {
    SCOPED_TRACE(WindowName(window));
    app.Resize(window.width, window.height);
    app.Step();
    ExpectTheMembersLaidOut(window);
  }
  app.TapAndSettle("キャンセル");
  // The form lay beneath the dialog during the resizes and must fit the last window once
  // uncovered.
  ExpectTheCreateTabLaidOut(windows.back());
}

// Where the ring stands: the control's name, a tab's words, or the text field being edited.
std::string RingStop() {
  // The key ring's own focus comes first. A control without a name is told by its words, which is
  // how the tabs and options appear in the expected list.
  if (const ui::Node focus = ui::Keys::Focus()) {
    const std::string name = sight::NameOf(focus);
    return name.empty() ? focus.GetText("text") : name;
  }
  // An item being edited may itself be unnamed, so the nearest named ancestor stands for it. With
  // no focused item the loop is skipped and the result is empty.
  for (auto* item = qobject_cast<QQuickItem*>(QGuiApplication::focusObject()); item;
       item = item->parentItem()) {
    if (!item->objectName().isEmpty()) return item->objectName().toStdString();
  }
  return {};
}

// The ring reads the player's name and the tabs, then the room's name and passphrase through
// before its options, though they stand side by side in a landscape window, and the buttons last.
TEST_P(FriendHomeTest, TheKeysReadTheFieldsThroughBeforeTheOptions) {
  EnterHome();
  Fill("roomName", "ひみつきち");
  Fill("passWord", "さくら");
  // From the field being edited on to the title bar's back button, then once round.
  for (int press = 0; press < 30 && RingStop() != "back"; ++press) app.PressKeys("Tab");
  std::vector<std::string> ring;
  // The ring has 19 stops besides "back", so 30 presses suffice for a full round, and the bound
  // ends the loop should "back" never return.
  for (int press = 0; press < 30; ++press) {
    app.PressKeys("Tab");
    if (RingStop() == "back") break;
    ring.push_back(RingStop());
  }
  EXPECT_THAT(ring, testing::ElementsAre("help", "nameButton", "ルームを作る", "ルームに参加",
                                         "roomName", "passWord", "2人", "3人", "4人", "3.5秒/13秒",
                                         "7秒/26秒", "10.5秒/39秒", "なし", "あり", "bonusHelp",
                                         "sns", "rules", "stampSaleButton", "button"));
}

}  // namespace
}  // namespace diraraz
