/*
 * Calls the game service directly, without a network, and checks its replies either as exact
 * MessagePack bytes or decoded into the JSON records. Each request names an action and carries
 * text fields, among them the player's id. The accounts live in a temporary folder of the test's
 * own, so a second service opened on the same folder stands for a restart or another process. The
 * tests edit content and accounts in place of operators and passing days. Online results and
 * rounds are booked by calling the service itself, and their effects are read back through
 * requests.
 */
#include "devserver/game_service.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "base/hex.h"
#include "base/record_codec.h"
#include "base/text.h"
#include "lobby/limit/limit_ranking_json.h"
#include "records/records/record_json.h"
#include "server/takeover/device_change_json.h"
#include "support/temp_folder.h"

namespace diraraz::devserver {
namespace {

using testing::EndsWith;
using testing::StartsWith;

using Fields = decltype(Request::fields);

class GameServiceTest : public testing::Test {
 protected:
  // The id overwrites any generate_id in the fields, and an empty one stands for a caller without
  // an account. Only the body is returned, so a test of the status has to call Answer itself.
  std::string Bytes(std::string action, std::string id = "", Fields fields = {}) {
    fields["generate_id"] = std::move(id);
    return service->Answer({std::move(action), std::move(fields)}).body;
  }
  std::string Hex(std::string action, std::string id = "", Fields fields = {}) {
    return ToHex(Bytes(std::move(action), std::move(id), std::move(fields)));
  }

  // The fields that redeem a new code of this player's.
  Fields Issue(const std::string& id) {
    const auto reply = FromBytes<DeviceChangeJson>(Bytes("Device/CreateChangeCode", id));
    return {{"name", reply.name}, {"password", reply.password}};
  }
  // A refusal arrives as a number in errorCode while error stays empty, so an error text here
  // fails the test by itself.
  int Redeem(const std::string& id, const Fields& code) {
    const auto reply = FromBytes<DeviceChangeJson>(Bytes("Device/ExecuteDeviceChange", id, code));
    EXPECT_EQ(reply.error, "");
    return static_cast<int>(reply.errorCode);
  }
  // The expected bytes are a list of one empty string, the reply without an error. The version
  // matters to the redeem tests, which compare those of the two saves.
  void Upload(const std::string& id, const std::string& senseki, const std::string& ver = "1.5") {
    EXPECT_EQ(Hex("Save/SetUserSave", id, {{"ver", ver}, {"senseki", senseki}}), "91 A0");
  }

  // The folder is declared first because the service is built on its path and must be gone before
  // the folder is.
  TempFolder data;
  // It is optional so that emplace can end one service and open the next on the same folder.
  std::optional<GameService> service{data.Path()};
};

TEST_F(GameServiceTest, RepliesHaveTheAgreedBytes) {
  const std::string user = Hex("User/Register", "", {{"language", "L"}, {"model", "M"}});
  EXPECT_THAT(user, StartsWith("92 A0 9D 00 D9 20 ")) << "a row of 13 with an id of 32";
  // The two timestamps, marked by D7 FF and D6 FF, change from run to run, so their bytes are
  // matched by pattern or left open. The strings before them are "1" and the language "L".
  EXPECT_THAT(user, testing::ContainsRegex("A1 31 A1 4C A0 A0 D7 FF( ..){8} D6 FF"));
  EXPECT_THAT(user, EndsWith("A0 A1 4D 00"));
  // A byte takes three characters here, so 60 characters are 20 bytes: six of headers and the
  // first 14 characters of the id. Two registrations must already differ there.
  EXPECT_NE(Hex("User/Register").substr(0, 60), user.substr(0, 60));

  EXPECT_EQ(Hex("Video/GetCoin", "a", {{"rank", "2"}}),
            "95 A0 CA 00 00 00 00 05 05 91 95 01 01 00 1E 64");

  service->EditContent([](Content& content) {
    content.Sleep(2, "z");
    content.BanFor(9);
  });
  // Each row has ten members. The "z" and the float 2.0, written CA 40 00 00 00, are what Sleep(2,
  // "z") put into every mode. Printing the mode in decimal gives the right byte as long as it is
  // below 10.
  const auto row = [](int mode) {
    return fmt::format("9A 00 {:02} A0 A0 A0 A0 00 00 A1 7A CA 40 00 00 00 ", mode);
  };
  // 94 announces a list of four rows. The fifth row stands outside it as a member of its own,
  // followed by the 9 of BanFor.
  EXPECT_EQ(Hex("Online/GetManagerList"),
            "96 A0 94 " + row(0) + row(1) + row(2) + row(3) + row(0) + "09 00 C0");
}

TEST_F(GameServiceTest, WithoutAnIdOnlyWhatConcernsNoAccountIsAnswered) {
  EXPECT_EQ(Hex("Device/GetUserRestore"), "92 A0 00");
  EXPECT_THAT(Hex("News/GetNews"), StartsWith("92 A0 94 97 01"));
  EXPECT_THAT(Hex("Ad/GetAdList"), StartsWith("92 A0 93 97 01 01 01 C3 64 00 A0"));
  // Sixteen members are one too many for the one-byte list header, hence DC with a two-byte
  // length.
  EXPECT_THAT(Hex("General/GetGeneralList"), StartsWith("92 A0 94 DC 00 10 01 C3"));
  EXPECT_EQ(Bytes("Save/SetUserSave"),
            "\x91\xAC"
            "no player id");
  EXPECT_EQ(service->Answer({"No/Such", {}}).status, 404);
}

TEST_F(GameServiceTest, AccountsSurviveARestart) {
  // The quotes and the statement inside the id must be stored and found again as plain text.
  const std::string id = "'; DROP TABLE accounts; --";
  Upload(id, "s");
  Bytes("Online/UpdateUserName", id, {{"name", "N"}});
  Bytes("User/UpdateUserDeleteRequest", id);

  // The old service is destroyed before the new one is built, so whatever is found below was read
  // from the folder.
  service.emplace(data.Path());

  EXPECT_EQ(Hex("Save/GetUserSave", id), "92 A0 98 A1 73 A0 A0 A1 4E A0 A0 A0 A0");
  EXPECT_THAT(Hex("User/NewLogin", id), EndsWith(" 01"));
  EXPECT_EQ(Hex("Save/GetUserSave", "other"), "92 A0 C0");
}

TEST_F(GameServiceTest, OnlyRequestedDeletionsAreCompleted) {
  Upload("stays", "s");
  Bytes("User/UpdateUserDeleteRequest", "leaves");

  // A second service does the deleting while the fixture's own stays open, and the fixture's must
  // then report the outcome. The last byte of a login is 00 without a request, 01 once requested
  // and 02 when completed.
  EXPECT_EQ(GameService(data.Path()).CompleteDeletions(), 1);
  EXPECT_THAT(Hex("User/NewLogin", "leaves"), EndsWith(" 02"));
  EXPECT_THAT(Hex("User/NewLogin", "stays"), EndsWith(" 00"));
}

TEST_F(GameServiceTest, ARedeemMovesTheAccountAndGuardsItsSaveUntilItIsAcknowledged) {
  Upload("old", "o");
  Upload("new", "n");
  const Fields code = Issue("old");

  const std::string save = "98 A1 6F A0 A0 A0 A0 A0 A0 A0";
  EXPECT_EQ(Hex("Device/ExecuteDeviceChange", "new", code), "97 A0 A0 A0 A0 C3 00 " + save);
  EXPECT_EQ(Hex("Device/GetUserRestore", "new"), "92 A0 01");
  // Until the device acknowledges the moved save, an upload is refused with "restore". Otherwise
  // the device could overwrite the save it has just received with its old one.
  EXPECT_EQ(Bytes("Save/SetUserSave", "new"), "\x91\xA7restore");
  EXPECT_EQ(Hex("Save/GetUserSave", "new"), "92 A0 " + save);

  Bytes("Device/SetRestoreZero", "new");
  Upload("new", "o2");
  EXPECT_EQ(Redeem("third", code), 1) << "a code works once";
}

// The steps build on each other: each clears the obstacle before it and meets the next. The order
// therefore also fixes which code wins when several apply, and a refused attempt must not use the
// code up.
TEST_F(GameServiceTest, EachObstacleToARedeemHasItsCode) {
  Fields code = Issue("old");
  EXPECT_EQ(Redeem("new", {}), 1);
  EXPECT_EQ(Redeem("new", {{"name", code["name"]}, {"password", "wrong"}}), 1);
  // Nobody has uploaded a save yet, which gives 3. Later, redeeming one's own code gives 4, and a
  // save of version 1.5 against the issuer's 1.6 gives 5.
  EXPECT_EQ(Redeem("new", code), 3);
  Upload("old", "o", "1.6");
  EXPECT_EQ(Redeem("old", code), 4);
  Upload("new", "n", "1.5");
  EXPECT_EQ(Redeem("new", code), 5);
  Upload("new", "n", "1.6");
  Bytes("User/UpdateUserDeleteRequest", "old");
  EXPECT_EQ(Redeem("new", code), 6);
  service->EditAccount("old", [](Account& account) { account.takeoverExpiry = {}; });
  // The deletion request from the step before still stands, so an expired code is reported ahead
  // of it.
  EXPECT_EQ(Redeem("new", code), 2);
}

TEST_F(GameServiceTest, CoinsThatArePaidOnceAreRefusedTheSecondTime) {
  const auto balance = [&] { return FromBytes<VideoJson>(Bytes("Video/GetMstCoin", "a")).coin; };
  // Both rounds expect the same balance: the first pays 80 in all and the second must add nothing.
  for (int round = 0; round < 2; ++round) {
    Bytes("Coin/GetLoginBonus", "a");
    Bytes("Video/GetDailyVideoCoin", "a", {{"id", "1"}});
    Bytes("Video/GetCoin", "a", {{"video", "1"}});
    Bytes("Video/GetCoin", "a", {{"rank", "5"}});
    EXPECT_EQ(balance(), 50 + 30) << "the login bonus is paid with an online result";
  }
}

TEST_F(GameServiceTest, TheLoginBonusIsPaidOnceADayWithTheResultThatShowsIt) {
  const auto title = [&] { return FromBytes<CoinJson>(Bytes("Coin/GetLoginBonus", "p")); };
  const auto book = [&] { return service->BookOnlineResult(RoomType::d, {{"p", 1, 120}})[0]; };
  // A booked result is one text joined by dollar signs, and the login bonus is its ninth field,
  // index 8.
  const auto shown = [](const std::string& result) { return Split(result, "$").at(8); };

  const CoinJson granted = title();
  EXPECT_TRUE(granted.isLoginBonus);
  EXPECT_EQ(granted.loginCount, 1);
  EXPECT_EQ(granted.coin, 0) << "the title shows nothing, and so pays nothing";
  EXPECT_FALSE(title().isLoginBonus) << "once a day";

  const std::string first = book();
  // After the table of seven days come the day with its coins, the count of days and the new
  // balance, split by equals signs.
  EXPECT_EQ(shown(first), "1%50,2%50,3%60,4%70,5%75,6%80,7%85=1%50=1=50");
  EXPECT_THAT(first, StartsWith("50$"));
  EXPECT_EQ(shown(book()), "") << "the day's later games";
  EXPECT_EQ(title().coin, 50);

  // A new day whose first game comes before any visit of the title counts the day itself.
  service->EditAccount("p", [](Account& account) {
    // Both dates move back, one for the day's count and one for the payment, so that today is new
    // to each. The next game then counts day 2 and brings 50 + 50 = 100.
    account.lastBonusDay = account.lastBonusDay.AddDays(-1);
    account.lastOnlineBonusDay = account.lastOnlineBonusDay.AddDays(-1);
  });
  EXPECT_THAT(shown(book()), EndsWith("=2%50=2=100"));
  const CoinJson after = title();
  EXPECT_FALSE(after.isLoginBonus);
  EXPECT_EQ(after.coin, 100);
}

TEST_F(GameServiceTest, OnlineVideosPayByTierUntilTheDayIsSpent) {
  const auto claim = [&] { return FromBytes<VideoJson>(Bytes("Video/GetOnlineVideoCoin", "a")); };
  for (int video = 0; video < 3; ++video) EXPECT_EQ(claim().getCoin, 20);
  EXPECT_FALSE(claim().error.empty()) << "three a day";
  EXPECT_EQ(FromBytes<OnlineJson>(Bytes("Online/GetOnline", "a")).online_video_daily_count, 3);

  // Clearing the date resets the day's count but not the tier, so the next video pays 30 and the
  // balance is 3 × 20 + 30 = 90.
  service->EditAccount("a", [](Account& account) { account.lastOnlineVideoDay = {}; });
  EXPECT_EQ(FromBytes<OnlineJson>(Bytes("Online/GetOnline", "a")).online_video_daily_count, 0);
  const VideoJson next = claim();
  EXPECT_EQ(next.getCoin, 30) << "the second tier";
  EXPECT_EQ(next.coin, 90) << "a new account won nothing in a past score event";
}

TEST_F(GameServiceTest, TheScoreAttackRanksEachPlayersBest) {
  service->EditContent([](Content& content) { content.scoreAttackRivals.clear(); });
  // The score is also sent as the rule, so that a stored rule shows which result it came from.
  const auto score = [&](const char* id, const char* event, const char* tensu) {
    return Hex("Limit/LimitResult", id, {{"event_id", event}, {"tensu", tensu}, {"rule", tensu}});
  };
  EXPECT_EQ(score("a", "1", "7"), "93 A0 01 00");
  // The last member is the best score before this result: 0 the first time, then 7. Event 2 is not
  // running, so its 99 is answered with zeros and must not appear in the ranking.
  EXPECT_EQ(score("a", "1", "3"), "93 A0 01 07");
  EXPECT_EQ(score("a", "2", "99"), "93 A0 00 00");
  score("b", "1", "9");

  EXPECT_EQ(Hex("Limit/GetLimitRanking", "a", {{"event_id", "1"}}),
            "95 A0 92 94 02 A0 01 09 94 01 A0 02 07 94 01 A0 02 07 02 C0");
  // A1 37 is the text "7": the rule kept is that of the best result, not of the later 3.
  EXPECT_EQ(Hex("Limit/GetLimitRankingRule", "b", {{"user_id", "1"}}), "92 A0 A1 37");
}

TEST_F(GameServiceTest, TheEventBeforeRanksWithRivalsAndPaysItsRewardOnce) {
  service->EditContent([](Content& content) {
    // The rival has a score for each event, 50 for the running one and 30 for the one before, so
    // the test can tell which was ranked.
    content.scoreAttackRivals = {
        {.userId = 100, .name = "r", .points = 50, .previousPoints = 30, .rule = "theirs"}};
    content.scoreAttackRewards = {{1, 0, 1000}, {3, 0, 500}};
  });
  Bytes("Limit/LimitResult", "a", {{"event_id", "1"}, {"tensu", "70"}, {"rule", "mine"}});
  // The score of 70 is sent before this call, while event 1 still runs. Afterwards event 1 is the
  // one before, whose reward falls due when its ranking is read.
  service->EditContent([](Content& content) { content.NextScoreAttack(); });
  const auto ranking = [&](const char* event) {
    return FromBytes<LimitRankingJson>(Bytes("Limit/GetLimitRanking", "a", {{"event_id", event}}));
  };

  const LimitRankingJson before = ranking("1");
  ASSERT_EQ(before.rankingDtoList.size(), 2);
  EXPECT_EQ(before.rankingDtoList[1].max_tensu, 30);
  EXPECT_EQ(before.myRank, 1);
  ASSERT_TRUE(before.limitRankingReward && before.limitRankingReward->reward);
  EXPECT_EQ(before.limitRankingReward->reward->reward_num, 1000);
  EXPECT_EQ(FromBytes<VideoJson>(Bytes("Video/GetMstCoin", "a")).coin, 1000);
  // The reward's record is still sent the second time, but with nothing in it, so the two pointers
  // have to be checked apart.
  EXPECT_FALSE(ranking("1").limitRankingReward->reward) << "paid once";

  const LimitRankingJson running = ranking("2");
  ASSERT_EQ(running.rankingDtoList.size(), 1) << "the player has not played this event yet";
  EXPECT_EQ(running.myRank, 0);
  EXPECT_FALSE(running.limitRankingReward);

  const auto rule = [&](const char* user) {
    return FromBytes<LimitRankingOneJson>(
               Bytes("Limit/GetLimitRankingRule", "a", {{"user_id", user}, {"event_id", "1"}}))
        .rule;
  };
  // An id of -1 asks for the caller's own rule, while 100 is the rival's.
  EXPECT_EQ(rule("-1"), "mine");
  EXPECT_EQ(rule("100"), "theirs");
  EXPECT_EQ(Hex("Limit/LimitResult", "a", {{"event_id", "2"}, {"tensu", "5"}, {"rule", "5"}}),
            "93 A0 01 00")
      << "a new event begins without a best";
  EXPECT_EQ(ranking("1").rankingDtoList[0].max_tensu, 70) << "the event before keeps its best";
  EXPECT_EQ(rule("-1"), "mine");
}

}  // namespace
}  // namespace diraraz::devserver

namespace diraraz::devserver {
namespace {

TEST_F(GameServiceTest, AnOnlineResultIsBookedByPlaceAndDays) {
  // Each place changes the grade points by the grade's own row, and the lowest grades lose none.
  const std::vector<std::string> texts = service->BookOnlineResult(
      RoomType::d, {{"first", 1, 120}, {"second", 2, 80}, {"fourth", 4, -40}});
  ASSERT_EQ(texts.size(), 3);
  // The day's first game brings the login bonus, which these players have not had yet.
  constexpr std::string_view kBonus = "1%50,2%50,3%60,4%70,5%75,6%80,7%85=1%50=1=50";
  EXPECT_THAT(texts[0], StartsWith("50$0$30,45,60,"));
  // Before the room's name stand the new grade points, their change, the place and the score: 20,
  // +20, 1 and 120.
  EXPECT_THAT(texts[0], EndsWith(fmt::format("$20$20$1$120$ランクマッチ${}$0$0$0$0$0$0", kBonus)));
  EXPECT_THAT(texts[1], EndsWith(fmt::format("$10$10$2$80$ランクマッチ${}$0$0$0$0$0$0", kBonus)));
  EXPECT_THAT(texts[2], EndsWith(fmt::format("$0$0$4$-40$ランクマッチ${}$0$0$0$0$0$0", kBonus)))
      << "the lowest grade loses none";

  service->EditAccount("first", [](Account& account) {
    // 135 is 30 + 45 + 60, the first three numbers of the table in the result, and just reaches
    // grade 3, counted from 0. The last place then costs 7 and leaves 128.
    account.gradePoint = 135;
    // With four games behind the player the next booking is the fifth. Its 50 coins join the 50 of
    // the login bonus, hence the 100 at the start of the text.
    account.onlineGames = 4;
  });
  EXPECT_EQ(service->GradeOf("first"), 3);
  const std::string later = service->BookOnlineResult(RoomType::d, {{"first", 4, 0}})[0];
  EXPECT_THAT(later, testing::HasSubstr("$128$-7$4$")) << "the last place of the fourth grade";
  EXPECT_THAT(later, StartsWith("100$50$")) << "the fifth game pays its reward";
  EXPECT_THAT(later, testing::HasSubstr("$ランクマッチ$$"))
      << "the bonus comes with the day's first game";

  service->SetGameRunning("first", true);
  EXPECT_EQ(service->RunningServerNo("first"), GameService::kHubServerNo);
  EXPECT_EQ(service->RunningServerNo("second"), 0);
  service->SetGameRunning("first", false);
  EXPECT_EQ(service->RunningServerNo("first"), 0);
}

}  // namespace
}  // namespace diraraz::devserver

namespace diraraz::devserver {
namespace {

// The reply's length byte 65 is 101 in decimal: 26 digits and 25 separators of three bytes each.
TEST_F(GameServiceTest, TheOnlineRecordCountsEachRankedRoundAndTheGame) {
  // Twenty-six zeros, joined by a character of three bytes.
  EXPECT_EQ(Hex("Online/GetOnlineRecord", "p"),
            "92 A0 D9 65 " + ToHex("0ↇ0ↇ0ↇ0ↇ0ↇ0ↇ0ↇ0ↇ0ↇ0ↇ0ↇ0ↇ0ↇ0ↇ0ↇ0ↇ0ↇ0ↇ0ↇ0ↇ0ↇ0ↇ0ↇ0ↇ0ↇ0"));

  const RoundEndPlayerData first{.beforeJob = Job::Commoner, .afterJob = Job::GreatMillionaire};
  RoundEndPlayerData last{.beforeJob = Job::GreatMillionaire, .afterJob = Job::GreatMillionaire};
  last.afterRankDisconnect = 1;
  last.afterPointDisconnect = 230;
  // Both players book the first round, but only p books the one that ends the game, which
  // separates the counts of rounds from those of games.
  service->BookOnlineRound({{"p", first}, {"q", first}}, /*gameEnd=*/false);
  service->BookOnlineRound({{"p", last}}, /*gameEnd=*/true);

  const auto record = [&](const std::string& id) {
    return FromBytes<RecordJson>(Bytes("Online/GetOnlineRecord", id)).record.value_or("");
  };
  // Two rounds ended as 大富豪, begun as 平民 and as 大富豪, and a game won with 230 points.
  EXPECT_EQ(record("p"), "1ↇ2ↇ1ↇ2ↇ0ↇ0ↇ0ↇ0ↇ1ↇ0ↇ0ↇ0ↇ1ↇ1ↇ1ↇ0ↇ1ↇ0ↇ0ↇ1ↇ0ↇ0ↇ0ↇ0ↇ230ↇ230");
  // q has one round and no finished game, so its first field and the closing points stay 0 where p
  // has 1 and 230.
  EXPECT_EQ(record("q"), "0ↇ1ↇ0ↇ1ↇ0ↇ0ↇ0ↇ0ↇ0ↇ0ↇ0ↇ0ↇ0ↇ0ↇ0ↇ0ↇ1ↇ0ↇ0ↇ0ↇ0ↇ0ↇ0ↇ0ↇ0ↇ0");
}

}  // namespace
}  // namespace diraraz::devserver
