#include "base/text.h"

#include <gmock/gmock.h>

#include "base/zenkaku_convert.h"

namespace diraraz {
namespace {

using testing::ElementsAre;

TEST(Text, SplitKeepsEmptyPiecesAndJoinUndoesIt) {
  EXPECT_THAT(Split(",a,,b,", ","), ElementsAre("", "a", "", "b", ""));
  EXPECT_THAT(Split({}, ","), ElementsAre(""));
  // These three characters share their first two bytes.
  EXPECT_THAT(Split("。、「", "、"), ElementsAre("。", "「"));
  EXPECT_EQ(Join(Split(",a,,b,", ","), ","), ",a,,b,");
  EXPECT_EQ(Join(std::vector{1, -20}, "_"), "1_-20");
}

TEST(Text, ReplaceDoesNotLookAtWhatItPutIn) {
  EXPECT_EQ(Replace("aXa", "a", "aa"), "aaXaa");
  EXPECT_EQ(Replace("abc", "", "x"), "abc");
}

TEST(Text, TrimKnowsTheIdeographicSpace) {
  EXPECT_EQ(Trim(" 　\t大 富豪　\r\n"), "大 富豪");
  EXPECT_EQ(Trim("　 　"), "");
}

TEST(Text, LengthsCountUtf16Units) {
  EXPECT_EQ(Utf16Length("aéあ😀"), 5);
  EXPECT_EQ(Utf16Prefix("あ😀い", 2), "あ");
  EXPECT_EQ(Utf16Prefix("あ😀い", 3), "あ😀");
}

TEST(Text, PercentEncodingLeavesOnlyUnreservedCharacters) {
  EXPECT_EQ(PercentEncode("aZ9-._~ +&=/\nあ"), "aZ9-._~%20%2B%26%3D%2F%0A%E3%81%82");
}

TEST(Text, OnlyDigitsBecomeFullWidth) {
  EXPECT_EQ(ZenkakuConvert::Convert("Lv10 第3.9回"), "Lv１０ 第３.９回");
}

}  // namespace
}  // namespace diraraz
