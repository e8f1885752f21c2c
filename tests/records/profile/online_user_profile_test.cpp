/*
 * Follows a player's online statistics from the server's reply to the profile dialog. The first
 * tests call MakeInfo, which turns a record, a name, the lobby and a room type into finished texts
 * without a window. The dialog tests boot a scene, pass a record through SetInfo and look for
 * those texts on the screen. The last ones send GetUserProfile to a canned server and check the
 * request, the decoded row and which callback is called. The dialog tests depend on the global
 * lobby state, which must be filled before SetInfo is called.
 */
#include <cmath>
#include <limits>
#include <vector>

#include <QQuickItem>
#include <gmock/gmock.h>

#include "foundation/save/save_data.h"
#include "lobby/home/online_home_manager_base.h"
#include "platform/os/device.h"
#include "platform/ui/quick/item_ref.h"
#include "records/profile/online_user_profile_dialog.h"
#include "server/user_custom.h"
#include "support/driver.h"
#include "support/layout_checks.h"
#include "support/request_test.h"
#include "support/sight.h"
#include "support/wire.h"

namespace diraraz {
namespace {

using Dto = OnlineRankingJson::RankingDto;
using Info = OnlineUserProfileDialog::Info;
using Row = OnlineUserProfileDialog::Row;
using testing::ElementsAre;
using testing::Field;
using testing::FloatEq;

// Four room kinds with a room of a name of their own each, and three grades, the last without end.
LobbyState SmallLobby() {
  // A record's place in infoList is its room type, so the first belongs to RoomType::a and the
  // last to RoomType::d. The grades stand at the place of their id in the same way.
  OnlineJson json;
  for (const char* name : {"ルームA", "ルームB", "ルームC", "ルームD"}) {
    OnlineJson::OnlineInfo info;
    info.mstRoomDtoList = {{.id = 1, .active = 1, .name = name}};
    json.infoList.emplace_back(std::move(info));
  }
  json.mstGradeDtoList = {{.id = 0, .need = 30}, {.id = 1, .need = 60}, {.id = 2, .need = 0}};
  LobbyState lobby;
  lobby.OnlineJsonData = std::move(json);
  return lobby;
}

TblUserOnlineDto Graded(int grade, int points) {
  TblUserOnlineDto stats;
  stats.grade = grade;
  stats.grade_point = points;
  return stats;
}

// The fill is points divided by need, held between 0 and 1, while the text keeps the raw points:
// 90 of 60 fills the meter to 1 but reads 90/60. A need of 0 gives an empty meter instead of a
// division by zero.
TEST(OnlineUserProfileInfo, TheMeterShowsThePointsAgainstTheNeedOfTheGrade) {
  struct Case {
    int grade;
    int points;
    std::string icon;
    float fill;
    std::string text;
  };
  const Case cases[] = {
      {-1, 10, "grades/0", 1.0f / 3, "10/30"},  // Below the lowest grade counts as it.
      {1, 90, "grades/1", 1, "90/60"},          // Past the need, the meter stays full.
      {1, -5, "grades/1", 0, "-5/60"},
      {2, 25, "grades/2", 0, "25/0"},  // The top grade has no need.
      {3, 25, "grades/3", 0, "25/0"},  // Beyond the lobby's list.
      {40, 7, "grades/11", 0, "7/0"},  // Beyond every icon.
  };
  const LobbyState lobby = SmallLobby();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.grade);
    const Info info =
        OnlineUserProfileDialog::MakeInfo(Graded(c.grade, c.points), "x", lobby, RoomType::d);
    EXPECT_EQ(info.gradeSprite, c.icon);
    EXPECT_THAT(info.meterFill, FloatEq(c.fill));
    EXPECT_EQ(info.gradePoint, c.text);
  }

  // Without the lobby record, or for a kind of room that it lacks, nothing is needed.
  LobbyState shortLobby = SmallLobby();
  // Two records are left, for a and b, so RoomType::c at place 2 lies past the end.
  shortLobby.OnlineJsonData->infoList.resize(2);
  for (const LobbyState& other : {LobbyState(), shortLobby}) {
    const Info info = OnlineUserProfileDialog::MakeInfo(Graded(0, 10), "x", other, RoomType::c);
    EXPECT_EQ(info.gradePoint, "10/0");
    EXPECT_EQ(info.meterFill, 0);
  }
}

TEST(OnlineUserProfileInfo, OnlyTheRoomsOfEarlierPeriodsAreNamed) {
  const LobbyState lobby = SmallLobby();
  // The result is optional: no value for the current room d, but an empty text for an earlier room
  // whose name the lobby cannot give.
  const auto roomName = [](const LobbyState& from, RoomType type) {
    return OnlineUserProfileDialog::MakeInfo({}, "x", from, type).roomName;
  };
  EXPECT_EQ(roomName(lobby, RoomType::a), "ルームA");
  EXPECT_EQ(roomName(lobby, RoomType::c), "ルームC");
  EXPECT_EQ(roomName(lobby, RoomType::d), std::nullopt);
  EXPECT_EQ(roomName(LobbyState(), RoomType::b), "") << "shown, but empty";
}

TEST(OnlineUserProfileInfo, EveryKindOfRankingHasItsRowAndAnEmptyNameIsAGuest) {
  const LobbyState lobby = SmallLobby();
  const Info empty = OnlineUserProfileDialog::MakeInfo({}, "", lobby, RoomType::d);
  EXPECT_EQ(empty.name, "ゲスト");
  // A player without a game.
  EXPECT_THAT(
      empty.rows,
      ElementsAre(
          Row{"累計ＰＴ", "0<size=20>pt</size>"}, Row{"プレイ数", "0<size=20>回</size>"},
          Row{"平均順位", "0.000<size=20>位</size>"}, Row{"大富豪数", "0<size=20>回</size>"},
          Row{"富豪以上回数", "0<size=20>回</size>"}, Row{"１位率", "0.000<size=20>％</size>"},
          Row{"２位以上率", "0.000<size=20>％</size>"}, Row{"最大連勝数", "0<size=20>回</size>"},
          Row{"大富豪率", "0.000<size=20>％</size>"}, Row{"平均ＰＴ", "0<size=20>pt</size>"},
          Row{"最高ＰＴ", "0<size=20>pt</size>"}));

  TblUserOnlineDto stats;
  stats.total_kyoku = 40;
  // Differs from the best streak below, so that the row's 5 can only come from max_winning.
  stats.now_winning = 2;
  stats.max_winning = 5;
  stats.total_tensu = 1234;
  // Rates are stored as fractions and shown times 100: 0.25 reads 25.000. The fractions used here
  // are exact in binary, so the three decimals hold no rounding error.
  stats.average_top = 0.25f;
  stats.average_rentai = 0.5f;
  stats.average_greatmillionaire = 0.125f;
  stats.average_rank = 2.25f;
  // Shown as 30: the average is cut to a whole number, not rounded to 31.
  stats.average_tensu = 30.85f;
  const Info played = OnlineUserProfileDialog::MakeInfo(stats, "<b>x</b>", lobby, RoomType::d);
  // Tags in a name are passed on as they are; it is left to the label to show them as plain text.
  EXPECT_EQ(played.name, "<b>x</b>");
  EXPECT_THAT(played.rows, ElementsAre(Field(&Row::value, "1234<size=20>pt</size>"),
                                       Field(&Row::value, "40<size=20>回</size>"),
                                       Field(&Row::value, "2.250<size=20>位</size>"), testing::_,
                                       testing::_, Field(&Row::value, "25.000<size=20>％</size>"),
                                       Field(&Row::value, "50.000<size=20>％</size>"),
                                       Field(&Row::value, "5<size=20>回</size>"),
                                       Field(&Row::value, "12.500<size=20>％</size>"),
                                       Field(&Row::value, "30<size=20>pt</size>"), testing::_));
}

// The singleton lets a test reach the scene that the driver has booted. The view comes before the
// dialog, which is built on one of its nodes.
struct ProfileScene : Component, Singleton<ProfileScene> {
  ProfileScene() : Singleton(this) {}

  ui::Screen view{"tests/records/profile/ProfileScene.qml"};
  OnlineUserProfileDialog profile{view.Child("profileDialog")};
};

class OnlineUserProfileDialogTest : public testing::Test {
 protected:
  // The scene has already booted when this body runs, since the driver is a member. That is early
  // enough, as the needs and room names are looked up when a profile is shown.
  OnlineUserProfileDialogTest() { LobbyState::Get() = SmallLobby(); }

  static void Show(const TblUserOnlineDto& stats, const std::shared_ptr<Dto>& row, bool isUser,
                   RoomType type) {
    UserOnlineJson json;
    json.userOnline = stats;
    ProfileScene::Instance()->profile.SetInfo(json, row, isUser, 0, type);
  }

  Driver app{{.boot = BootScene<ProfileScene>}};
};

TEST_F(OnlineUserProfileDialogTest, TheOwnRowGoesByTheLocalNameAndAnotherPlayersNameIsShownAsItIs) {
  SaveData::UserName.Set("わたし");
  TblUserOnlineDto stats = Graded(1, 20);
  stats.name = "サーバーの名前";
  stats.total_kyoku = 12;
  stats.total_tensu = 420;
  stats.average_top = 0.25f;
  // The row is shared with the dialog, which writes the local name into it when isUser is true.
  // The change is therefore visible here afterwards, and the server's name is gone from the row.
  auto own = std::make_shared<Dto>();
  own->name = stats.name;
  Show(stats, own, true, RoomType::d);
  app.Settle();
  app.Screenshot("online_user_profile_own");
  EXPECT_TRUE(app.Sees("わたし"));
  EXPECT_FALSE(app.Sees("サーバーの名前"));
  EXPECT_EQ(own->name, "わたし") << "the ranking row keeps the name";
  EXPECT_TRUE(app.Sees("20/60"));
  EXPECT_FALSE(app.Sees("ルームD"));
  app.TapAndSettle("閉じる");
  EXPECT_FALSE(app.Sees("わたし"));

  stats = Graded(0, 12);
  stats.name = "サーバーの名前";
  auto other = std::make_shared<Dto>();
  // As long as a name may be, so that the label shows all of it.
  other->name = "<b>x</b>ↂↇ";
  // With isUser false the name comes from the ranking row and not from the statistics, and the row
  // stays unchanged. The tags in it must appear literally.
  Show(stats, other, false, RoomType::a);
  app.Settle();
  app.Screenshot("online_user_profile_other");
  EXPECT_TRUE(app.Sees("<b>x</b>ↂↇ"));
  EXPECT_EQ(other->name, "<b>x</b>ↂↇ");
  EXPECT_TRUE(app.Sees("ルームA"));
  EXPECT_TRUE(app.Sees("12/30"));
  EXPECT_TRUE(app.Sees("最高ＰＴ"));
}

TEST_F(OnlineUserProfileDialogTest, TheWidestFiguresStayInTheirRows) {
  // The lowest int has the longest text an int can have, eleven characters with its sign.
  TblUserOnlineDto huge = Graded(0, std::numeric_limits<int>::min());
  huge.total_tensu = std::numeric_limits<int>::min();
  huge.average_rank = 3.4e38f;
  // Times 100 this is -3.4e38, still within a float but far below the lowest int; the row then
  // shows the lowest int with three decimals.
  huge.average_top = -3.4e36f;
  huge.average_tensu = -3.4e38f;
  Show(huge, std::make_shared<Dto>(), false, RoomType::d);
  app.Settle();
  app.Screenshot("online_user_profile_huge_figures");
  EXPECT_TRUE(app.Sees("-2147483648pt"));
  EXPECT_TRUE(app.Sees("-2147483648.000％"));
}

// In a landscape window the figures stand in two columns, each read from the top down.
TEST(OnlineUserProfileInALandscapeWindow, TheFiguresStandInTwoColumnsReadDownwards) {
  // No fixture is used here because the driver needs another window, so the lobby is filled by
  // hand.
  LobbyState::Get() = SmallLobby();
  Driver app({.boot = BootScene<ProfileScene>, .window = kLandscapeWindow});
  UserOnlineJson json;
  json.userOnline = Graded(1, 20);
  ProfileScene::Instance()->profile.SetInfo(json, std::make_shared<Dto>(), false, 0, RoomType::d);
  app.Settle();
  const QList<QQuickItem*> rows = ui::ItemOf(app.Find("statsList")).childItems();
  // The second and the last row are read below and must be different ones.
  ASSERT_GE(rows.size(), 4);
  // Rows are compared in scene coordinates, so the result does not depend on how they are nested.
  const auto box = [](const QQuickItem* row) { return row->mapRectToScene(row->boundingRect()); };
  EXPECT_NEAR(box(rows[1]).left(), box(rows[0]).left(), 1) << "the second under the first";
  EXPECT_GT(box(rows[1]).top(), box(rows[0]).bottom());
  EXPECT_GT(box(rows.back()).left(), box(rows[0]).right()) << "the last in the second column";
  std::vector<ui::Node> shown = sight::WithName("value");
  shown.push_back(app.Find("close"));
  // The close button is checked together with the figures, so that the two columns do not push it
  // out of place.
  ExpectLaidOut(shown);
}

class GetUserProfileTest : public RequestTest {
 protected:
  static constexpr std::string_view kPath = "/Android/Online/GetUserOnline";

  GetUserProfileTest() { UserCustom::SetGenerateId("id7"); }

  // Asks once and tells what came back: the row, or "failed".
  std::string Ask(int platform, int userId, RoomType type) {
    std::string outcome = "none";
    // The callbacks refer to the local outcome, so Settle must come before the return. If neither
    // is called, the outcome stays "none".
    OnlineHomeManagerBase::GetUserProfile(
        owner,
        [&](const UserOnlineJson& json) {
          outcome = json.userOnline ? json.userOnline->name : "no row";
        },
        [&] { outcome = "failed"; }, platform, userId, type);
    Settle();
    return outcome;
  }

  Owner owner;
};

TEST_F(GetUserProfileTest, AsksForThePlayerOfTheRowAndReadsTheRow) {
  // The first nine keys of a statistics row.
  server.Answer(std::string(kPath),
                Wire{kNil, Wire{10042, 1, "ミナト", "Japanese", 500, 0, 0, 4, 17}}.bytes);
  TblUserOnlineDto row;
  OnlineHomeManagerBase::GetUserProfile(
      owner, [&](const UserOnlineJson& json) { row = json.userOnline.value(); }, [] {}, 1, 10042,
      RoomType::c);
  Settle();
  EXPECT_THAT(server.Requests(),
              ElementsAre(fmt::format("{} generateId=id7&userId=10042&ver={}&platform=1&roomType=2",
                                      kPath, Device::AppVersion())));
  // The reply holds an empty error followed by the row, whose values are read by position: 10042
  // is the user, 1 the platform, 4 the grade and 17 its points. Fields after the ninth keep their
  // defaults, as total_kyoku shows.
  EXPECT_EQ(row.user_id, 10042);
  EXPECT_EQ(row.platform, 1);
  EXPECT_EQ(row.name, "ミナト");
  EXPECT_EQ(row.grade, 4);
  EXPECT_EQ(row.grade_point, 17);
  EXPECT_EQ(row.total_kyoku, 0);

  // The canned answer serves again. A negative id is sent as it stands, without a check on this
  // side.
  EXPECT_EQ(Ask(0, -1, RoomType::d), "ミナト");
  EXPECT_THAT(server.Requests().back(), testing::HasSubstr("userId=-1&"));
}

TEST_F(GetUserProfileTest, AnErrorTextOrNoAnswerFailsAndAGoneOwnerHearsNothing) {
  server.Answer(std::string(kPath), Wire{"no such player"}.bytes);
  EXPECT_EQ(Ask(0, 5, RoomType::d), "failed");
  server.Answer(std::string(kPath), "", 500);
  EXPECT_EQ(Ask(0, 5, RoomType::d), "failed");
  // No error and no row is still a success, so the first callback is called with an empty
  // userOnline.
  server.Answer(std::string(kPath), Wire{kNil, kNil}.bytes);
  EXPECT_EQ(Ask(0, 5, RoomType::d), "no row");

  bool heard = false;
  {
    // This owner ends at the closing brace, before Settle lets the answer in, so neither the
    // success nor the failure callback may be called.
    Owner gone;
    OnlineHomeManagerBase::GetUserProfile(
        gone, [&](const UserOnlineJson&) { heard = true; }, [&] { heard = true; }, 0, 5,
        RoomType::d);
  }
  Settle();
  EXPECT_FALSE(heard);
}

}  // namespace
}  // namespace diraraz
