/*
 * Checks which room LobbyState::GetNowRoom picks for a room type. The tests write the record
 * straight into the shared LobbyState and then ask, with no server involved. Most types go by the
 * player's grade and the row ids, while room d goes by the stage of the month. The last test needs
 * LobbyState to hold no record for room a when it starts.
 */
#include <gmock/gmock.h>

#include "session/lobby_state.h"
#include "support/frame_test.h"

namespace diraraz {
namespace {

using testing::Field;
using testing::Optional;

class NowRoomTest : public FrameTest {
 protected:
  // Creates the data, the four places and the type's own record on demand, and keeps what is
  // already there. The room type's number is the index into infoList. The returned reference
  // points into that list and outlives later calls, since resizing to the same four entries moves
  // nothing.
  static OnlineJson::OnlineInfo& Info(RoomType roomType) {
    std::optional<OnlineJson>& json = LobbyState::Get().OnlineJsonData;
    if (!json) json.emplace();
    json->infoList.resize(4);
    auto& info = json->infoList[static_cast<int>(roomType)];
    if (!info) info.emplace();
    return *info;
  }

  static MstRoomDto Row(int id, int grade, int active, DateType stage = DateType::First) {
    return {.id = id, .active = active, .grade = grade, .date_type = stage};
  }

  // Also fails on an empty result, so a test needs no separate check that a room was found.
  static auto HasId(int id) { return Optional(Field(&MstRoomDto::id, id)); }
};

TEST_F(NowRoomTest, GradeRoomsAreWalkedFromTheNewestUntilOneIsOutOfReachOrClosed) {
  OnlineJson::OnlineInfo& info = Info(RoomType::a);
  info.grade = 6;
  // The rows are out of order on purpose: the walk goes by id, 3, 2, 1, not by position. At grade
  // 6, rooms 3 and 2 are within reach and room 1 asks for 9, so the walk stops and 2 is the
  // answer.
  info.mstRoomDtoList = {Row(1, 9, 1), Row(3, 0, 1), Row(2, 5, 1)};
  EXPECT_THAT(LobbyState::Get().GetNowRoom(RoomType::a), HasId(2));
  info.grade = 9;
  EXPECT_THAT(LobbyState::Get().GetNowRoom(RoomType::a), HasId(1));
  // Index 2 is the row with id 2, so the call must leave the list's order alone. Closing it ends
  // the walk at 3, even though room 1 behind it is open and within reach at grade 9.
  info.mstRoomDtoList[2].active = 0;
  EXPECT_THAT(LobbyState::Get().GetNowRoom(RoomType::a), HasId(3));
}

TEST_F(NowRoomTest, RoomDGoesByTheStageOfTheMonth) {
  OnlineJson::OnlineInfo& info = Info(RoomType::d);
  info.dateType = DateType::Middle;
  // Two rows match the Middle stage, and the one with the higher id, 9, is taken. The overload
  // with a second argument also hands the stage back.
  info.mstRoomDtoList = {Row(5, 0, 1, DateType::First), Row(7, 0, 1, DateType::Middle),
                         Row(9, 0, 1, DateType::Middle)};
  DateType stage{};
  EXPECT_THAT(LobbyState::Get().GetNowRoom(RoomType::d, stage), HasId(9));
  EXPECT_EQ(stage, DateType::Middle);
  // No row carries the Final stage, so there is no room rather than one of another stage.
  info.dateType = DateType::Final;
  EXPECT_EQ(LobbyState::Get().GetNowRoom(RoomType::d), std::nullopt);
}

TEST_F(NowRoomTest, NoRecordOrNoRowsIsNoRoom) {
  EXPECT_EQ(LobbyState::Get().GetNowRoom(RoomType::a), std::nullopt);
  Info(RoomType::b);
  EXPECT_EQ(LobbyState::Get().GetNowRoom(RoomType::b), std::nullopt);
  // Info(RoomType::b) has sized the list by now, so c has a place in it but no record, a different
  // gap from b's record without rows.
  EXPECT_EQ(LobbyState::Get().GetNowRoom(RoomType::c), std::nullopt);
}

}  // namespace
}  // namespace diraraz
