/*
 * Pins the wire form of the online records by decoding hand-written MessagePack bytes and
 * comparing the fields, and by encoding a few records back to hex. A record travels as an array
 * whose items follow a fixed order, so moving an item changes what the other side reads. The bytes
 * of one member are nested in several of the larger messages. The last tests leave the wire and
 * check the rules of a player's connection status and of the turn times.
 */
#include <gmock/gmock.h>

#include "base/hex.h"
#include "base/record_codec.h"
#include "lobby/limit/limit_kyoku_init.h"
#include "online/life_time_setting.h"
#include "online/records/join_records.h"
#include "online/records/play_records.h"
#include "online/records/result_response.h"

namespace diraraz {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::Optional;
using testing::Pair;

// "n" of grade 3 at seat 1 of room "r", who is away in mid-turn with 2 and 8 seconds left.
const std::string kMember = " 95 A1 72 03 01 A1 6E 94 C3 CA 40 00 00 00 CA 41 00 00 00 02 ";

TEST(HubRecordsTest, AMemberTravelsWithoutWhatOnlyTheServerKnows) {
  const RoomMember blank = RoomMember::Create();
  EXPECT_TRUE(blank.IsDefault());
  // FF is -1, the missing seat, and AC announces twelve bytes of text: three kana of three bytes
  // each, then " -1".
  EXPECT_EQ(ToHex(ToBytes(blank)),
            "95 A0 00 FF AC " + ToHex("ゲスト -1") + " 94 C2 CA 00 00 00 00 CA 00 00 00 00 00");

  // Five items arrive for eleven fields; the last six are not sent and keep their defaults of ""
  // and -1.
  const auto member = DecodeHex<RoomMember>(kMember);
  EXPECT_THAT(member, FieldsAre("r", 3, 1, "n", testing::_, "", -1, -1, "", -1, -1));
  EXPECT_FALSE(member.IsDefault());
  // The id is built from fields that did not travel, so the received seat 1 and name "n" leave no
  // trace in it.
  EXPECT_EQ(member.MemberId(), "_-1");
  const GameStatus status = member.gameStatus.value();
  EXPECT_THAT(
      std::tie(status.isMyTurn, status.onePlayLifeTime, status.reserveLifeTime, status.connectType),
      FieldsAre(true, 2, 8, ConnectType::Disconnect));
}

TEST(HubRecordsTest, ReadsTheAnswersToJoining) {
  const auto joined = DecodeHex<JoinResult>("94" + kMember + "A1 78 A1 68 CA 41 F0 00 00");
  EXPECT_THAT(std::tie(joined.RoomMember.RoomId, joined.Rule, joined.HostName, joined.TimeLimitSec),
              FieldsAre("r", "x", "h", 30));
  // An array that ends early is accepted and leaves the defaults in place, but a nil where the
  // member belongs is an error.
  EXPECT_EQ(DecodeHex<JoinResult>("90").RoomMember.RoomId, "");
  EXPECT_THROW(DecodeHex<JoinResult>("91 C0"), DecodeError);

  // FF reads as -1, which is the value of RoomType::Friend.
  EXPECT_THAT(DecodeHex<ComebackResult>("94" + kMember + "A1 78 FF 02"),
              FieldsAre(testing::_, "x", RoomType::Friend, 2));
  EXPECT_THAT(DecodeHex<JoinResponse>("92 91" + kMember + "03"),
              FieldsAre(Optional(testing::SizeIs(1)), 3));
  // Unlike the member of a JoinResult, this list may be nil and then comes out as an empty
  // optional.
  EXPECT_FALSE(DecodeHex<JoinResponse>("92 C0 03").Members);
}

TEST(HubRecordsTest, ReadsWhatIsSaidDuringARound) {
  // Seven items are announced for six fields; the surplus "x" is skipped without an error.
  const auto pack = DecodeHex<GamePack>("97 C0 02 0A 03 05 91" + kMember + "A1 78");
  EXPECT_THAT(pack, FieldsAre(testing::_, KyokuState::NextKyokuWait, 10, 3, 5,
                              Optional(testing::SizeIs(1))));
  EXPECT_FALSE(DecodeHex<GamePack>("95 C0 00 00 00 00").Members);

  const Command played{
      .playerId = 1, .turn = 7, .data = {20}, .type = {CommandType::One}, .jokerTransform = {}};
  // Hex 14 is card value 20. The command's four items fill playerId, turn, data and type, while
  // jokerTransform stays empty.
  EXPECT_THAT(DecodeHex<ActResponse>("92 90 91 94 01 07 91 14 91 01").CommandList,
              ElementsAre(played));
  EXPECT_THAT(DecodeHex<StampResponse>("92 02 21"), FieldsAre(2, 33));
}

TEST(HubRecordsTest, AResultKeepsItsMissionsInTheOrderSent) {
  // Key 7 is sent before key 0, so a container sorted by key would turn the two round and fail
  // here.
  const auto counts = ElementsAre(Pair(MissionType::Pass, 2), Pair(MissionType::Double, 0.5));
  EXPECT_THAT(
      DecodeHex<ResultResponse>(
          "99 A1 31 05 C3 92 00 CA 3F 00 00 00 81 03 82 07 02 00 CA 3F 00 00 00 "
          "81 03 09 04 C0 92 01 02"),
      FieldsAre("1", 5, true, ElementsAre(0, 0.5), ElementsAre(Pair(3, counts)),
                ElementsAre(Pair(3, 9)), 4, testing::Eq(std::nullopt), Optional(FieldsAre(1, 2))));
}

TEST(HubRecordsTest, AScoreAttackSaveHoldsItsEventAndThenItsRound) {
  const LimitKyokuInit save{.eventId = 7, .kyokuInit = KyokuInit()};
  EXPECT_EQ(ToHex(ToBytes(save)), "92 07 " + ToHex(ToBytes(KyokuInit())));
}

TEST(GameStatusTest, LogsEveryChangeButThoseAmongTheConnected) {
  GameStatus status;
  status.SetConnectType(ConnectType::Ready);
  status.SetConnectType(ConnectType::Disconnect, DateTime(2024, 1, 1, 10, 7, 5));
  // Repeating a state adds no entry. The log therefore holds state 2 at minute 7, second 5, and
  // state 3 at 8:30, without leading zeros.
  status.SetConnectType(ConnectType::Disconnect);
  status.SetConnectType(ConnectType::Comeback, DateTime(2024, 1, 1, 10, 8, 30));
  EXPECT_FALSE(status.IsConnect() || status.IsDisConnect());
  EXPECT_EQ(status.GetLog(), "2|7:5~3|8:30");
  // Reading the log empties it.
  EXPECT_EQ(status.GetLog(), "");
}

TEST(GameStatusTest, AfterSixUnansweredCallsTheMovesCountAsMadeWhileAway) {
  const auto pass = DecodeHex<Command>("94 00 00 90 91 00");
  const auto run = DecodeHex<Command>("94 00 00 93 00 04 08 91 03");
  GameStatus status;
  status.AddNoResponseValue(5);
  // Five calls are one short of the limit, so this run still belongs to a connected player.
  status.AddDisconnectHandCount(run);
  EXPECT_TRUE(status.IsConnect());

  status.AddNoResponseValue(1);
  EXPECT_EQ(status.connectType, ConnectType::NoResponse);
  EXPECT_EQ(status.disconnectWaitTime, 2.8f);
  status.AddDisconnectHandCount(run);
  status.AddDisconnectHandCount(pass);
  EXPECT_FLOAT_EQ(status.disconnectHandCount, 3.33f);
}

TEST(LifeTimeSettingTest, TheTurnTimesGrowWithTheTimeRuleAndAnUnknownRuleIsTheFirst) {
  struct Case {
    int timeRule;
    float onePlay, reserve, mostPerTurn;
  };
  // Rule r gives r + 1 times the values of rule 0, as in 3 * 3.5 = 10.5 for rule 2; 3 and -1 are
  // out of range and fall back to rule 0.
  for (const Case& c : {Case{0, 3.5f, 13, 6.5f}, Case{1, 7, 26, 13}, Case{2, 10.5f, 39, 19.5f},
                        Case{3, 3.5f, 13, 6.5f}, Case{-1, 3.5f, 13, 6.5f}}) {
    EXPECT_EQ(LifeTimeSetting::GetOnePlayTime(c.timeRule), c.onePlay) << c.timeRule;
    EXPECT_EQ(LifeTimeSetting::GetDefaultUserHaveTime(c.timeRule), c.reserve) << c.timeRule;
    EXPECT_EQ(LifeTimeSetting::GetOnePlayUseHaveTime(c.timeRule), c.mostPerTurn) << c.timeRule;
  }
}

}  // namespace
}  // namespace diraraz
