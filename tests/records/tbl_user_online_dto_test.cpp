/*
 * Decodes one MessagePack record of 46 elements into a row, compares a selection of its members
 * with their keys, and encodes the row again to get the same bytes.
 */
#include "records/online/tbl_user_online_dto.h"

#include <gmock/gmock.h>

#include "base/hex.h"
#include "base/record_codec.h"

namespace diraraz {
namespace {

using testing::FieldsAre;

TEST(TblUserOnlineDtoTest, ReadsAndWritesItsFortySixKeys) {
  // An integer is its own key, and a date-time so many seconds after the start of 1970.
  const std::string bytes = FromHex(
      "DC 00 2E 00 01 A1 6E A1 6C 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F 10 11 12 13 14 15 16 17 18 "
      "19 "
      "1A 1B 1C 1D 1E 1F 20 21 CA 3E 80 00 00 CA 3F 00 00 00 CA 40 00 00 00 CA C0 40 00 00 "
      "CA 3F 80 00 00 27 28 D6 FF 00 00 00 29 D6 FF 00 00 00 2A D6 FF 00 00 00 2B "
      "D6 FF 00 00 00 2C D6 FF 00 00 00 2D");
  // DC 00 2E announces 46 elements. Keys 34 to 38 are floats, so CA 3E 80 00 00 at key 34 must
  // arrive as 0.25, and keys 41 to 45 are timestamps of as many seconds.
  const auto row = FromBytes<TblUserOnlineDto>(bytes);
  EXPECT_THAT(std::tie(row.name, row.grade, row.kyoku, row.total_kyoku, row.total_tensu,
                       row.total_millionaire_or_more, row.max_winning, row.max_tensu,
                       row.average_top, row.average_tensu, row.total_play_time),
              FieldsAre("n", 7, 10, 15, 19, 29, 32, 33, 0.25f, -3.0f, 40));
  EXPECT_EQ(row.insert_datetime.UnixSeconds(), 45);
  // Also catches a member not compared above that gets lost or changes its type on the way.
  EXPECT_EQ(ToHex(ToBytes(row)), ToHex(bytes));
}

}  // namespace
}  // namespace diraraz
