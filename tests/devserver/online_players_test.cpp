/*
 * Checks the made-up players of the online ranking, the caller's own row, and the request that
 * serves both. The first three tests call the row functions directly on a shared sample content;
 * the last sends requests to a service and compares its answers with those same functions. The
 * rows have to agree between the list and the single lookup, because the server builds no
 * different row for a player than a direct call does.
 */
#include "devserver/online_players.h"

#include <algorithm>
#include <array>
#include <set>

#include <gmock/gmock.h>

#include "base/record_codec.h"
#include "devserver/game_service.h"
#include "records/online/user_online_json.h"
#include "support/temp_folder.h"

namespace diraraz::devserver::online_players {
namespace {

// Built on the first call and then shared; the static object keeps the returned reference valid
// until the program ends.
const Content& Samples() {
  static const Content content = Content::Samples();
  return content;
}

TEST(OnlinePlayersTest, EveryPublicRoomTypeHasEnoughConsistentPlayersToScroll) {
  const int grades = static_cast<int>(Samples().lobby.mstGradeDtoList.size());
  for (RoomType type : {RoomType::a, RoomType::b, RoomType::c, RoomType::d}) {
    SCOPED_TRACE(static_cast<int>(type));
    const std::vector<TblUserOnlineDto> rows = Rows(Samples(), type);
    ASSERT_GE(rows.size(), 120u);
    // Sets drop duplicates, so comparing their sizes with the row count and the grade count shows
    // that no id repeats and that no grade is left out.
    std::set<int> ids, gradesSeen;
    int idle = 0, rareWinners = 0, oddNames = 0;
    for (const TblUserOnlineDto& row : rows) {
      ids.insert(row.user_id);
      gradesSeen.insert(row.grade);
      EXPECT_EQ(row.total_top + row.total_second + row.total_third + row.total_fourth,
                row.total_kyoku);
      EXPECT_EQ(row.total_rentai, row.total_top + row.total_second);
      EXPECT_EQ(row.total_millionaire_or_more, row.total_greatmillionaire + row.total_millionaire);
      EXPECT_LE(row.max_tensu, row.total_tensu);
      EXPECT_GE(row.grade_point, 0);
      // A player without games must have an average rank of 0, outside the 1 to 4 that real places
      // allow.
      if (row.total_kyoku == 0) {
        ++idle;
        EXPECT_EQ(row.average_rank, 0);
      } else {
        EXPECT_THAT(row.average_rank, testing::AllOf(testing::Ge(1), testing::Le(4)));
      }
      // An average_top of 0.004 gives 0.4 and counts, 0.02 gives 2 and does not. The first
      // condition keeps out players who have no games at all.
      if (row.total_kyoku > 0 && row.average_top * 100 < 1) ++rareWinners;
      if (std::ranges::any_of(std::array{"<", "ↂ", "ↇ", "ↈ"}, [&](const char* odd) {
            return row.name.find(odd) != std::string::npos;
          })) {
        ++oddNames;
      }
    }
    EXPECT_EQ(ids.size(), rows.size()) << "user ids are unique";
    EXPECT_EQ(static_cast<int>(gradesSeen.size()), grades) << "the top grade included";
    EXPECT_GE(idle, 2);
    EXPECT_GE(rareWinners, 2);
    EXPECT_GE(oddNames, 4);
  }
}

TEST(OnlinePlayersTest, APlayerIsTheSameOnEveryCallAndHasOtherFiguresInAnotherRoomType) {
  const std::vector<TblUserOnlineDto> rows = Rows(Samples(), RoomType::d);
  // Index 42 relies on the list being longer; the test above asserts at least 120 rows for this
  // room type.
  const TblUserOnlineDto& some = rows[42];
  const std::optional<TblUserOnlineDto> again = Row(Samples(), RoomType::d, some.user_id);
  ASSERT_TRUE(again);
  // Comparing the encoded bytes covers the whole record at once, without naming its fields.
  EXPECT_EQ(ToBytes(*again), ToBytes(some));
  const std::optional<TblUserOnlineDto> elsewhere = Row(Samples(), RoomType::a, some.user_id);
  ASSERT_TRUE(elsewhere);
  EXPECT_EQ(elsewhere->name, some.name);
  EXPECT_NE(elsewhere->total_tensu, some.total_tensu);

  // The made-up ids run from kFirstUserId to kFirstUserId + kCount - 1, so these are the nearest
  // ids on either side.
  EXPECT_FALSE(Row(Samples(), RoomType::d, kFirstUserId - 1));
  EXPECT_FALSE(Row(Samples(), RoomType::d, kFirstUserId + kCount));
  EXPECT_FALSE(Row(Samples(), RoomType::Friend, some.user_id));
  EXPECT_TRUE(Rows(Samples(), RoomType::Max).empty());
}

TEST(OnlinePlayersTest, TheOwnRowTakesTheAccountsGradeWithinItsGradeAndItsRankedGames) {
  const std::vector<MstGradeDto>& grades = Samples().lobby.mstGradeDtoList;
  Account account;
  account.number = 7;
  account.user.name = "わたし";
  account.coin = 320;
  // The account keeps its grade points as one sum, and the row splits it: 5 more than the total
  // for argument 2 becomes grade 3 with 5 points inside that grade.
  account.gradePoint = MstGradeDto::GetGradeTotalNeedPoint(grades, 2) + 5;
  account.onlineGames = 12;

  const TblUserOnlineDto ranked = OwnRow(Samples(), account, RoomType::d);
  EXPECT_EQ(ranked.user_id, 7);
  EXPECT_EQ(ranked.name, "わたし");
  EXPECT_EQ(ranked.coin, 320);
  EXPECT_EQ(ranked.grade, 3);
  EXPECT_EQ(ranked.grade_point, 5);
  EXPECT_EQ(ranked.total_kyoku, 12);

  // The ranked games are shown for room type d alone of the two asked here; b has the same grade
  // but 0 games.
  const TblUserOnlineDto earlier = OwnRow(Samples(), account, RoomType::b);
  EXPECT_EQ(earlier.grade, 3);
  EXPECT_EQ(earlier.total_kyoku, 0);
}

TEST(OnlinePlayersTest, TheServerAnswersForTheCallerForAMadeUpPlayerAndForAnotherAccount) {
  TempFolder data;
  GameService service{data.Path()};
  service.EditAccount("other", [](Account& account) { account.user.name = "となり"; });
  service.EditAccount("player", [](Account& account) {
    account.user.name = "わたし";
    account.onlineGames = 3;
  });
  // A userId of -1 asks for the caller's own row. The room type goes out as a plain number, so
  // values outside the public types, such as 4 and -1, can be sent too.
  const auto ask = [&](int userId, int roomType, const std::string& caller = "player") {
    return FromBytes<UserOnlineJson>(service
                                         .Answer({"Online/GetUserOnline",
                                                  {{"generateId", caller},
                                                   {"userId", std::to_string(userId)},
                                                   {"platform", "0"},
                                                   {"roomType", std::to_string(roomType)}}})
                                         .body);
  };
  const auto nameOf = [](const UserOnlineJson& json) {
    return json.userOnline ? json.userOnline->name : "no row";
  };

  const UserOnlineJson own = ask(-1, 3);
  EXPECT_EQ(own.error, "");
  EXPECT_EQ(nameOf(own), "わたし");
  EXPECT_EQ(own.userOnline->total_kyoku, 3);

  const UserOnlineJson madeUp = ask(kFirstUserId + 20, 1);
  EXPECT_EQ(ToBytes(madeUp.userOnline.value()),
            ToBytes(Row(Samples(), RoomType::b, kFirstUserId + 20).value()));

  // The id of an account is not chosen by the test, so it is learned by asking as that account,
  // then used in a request from "player".
  const int otherId = ask(-1, 3, "other").userOnline->user_id;
  EXPECT_NE(otherId, own.userOnline->user_id);
  EXPECT_EQ(nameOf(ask(otherId, 0)), "となり");

  EXPECT_EQ(ask(kFirstUserId + kCount, 3).error, "no such player");
  EXPECT_EQ(ask(-1, 4).error, "no such room type");
  EXPECT_EQ(ask(-1, -1).error, "no such room type");
}

}  // namespace
}  // namespace diraraz::devserver::online_players
