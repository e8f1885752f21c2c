/*
 * Checks the UTF-8 string helpers against fixed inputs and results. The tests share no state, so
 * each can be read and run on its own. Lengths are counted in UTF-16 units although the strings
 * themselves are held as UTF-8.
 */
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
  // The emoji is a surrogate pair of two units. A limit of 2 would cut it in half, so the prefix
  // ends after あ; a limit of 3 has room for both.
  EXPECT_EQ(Utf16Prefix("あ😀い", 2), "あ");
  EXPECT_EQ(Utf16Prefix("あ😀い", 3), "あ😀");
}

TEST(Text, WordsAreKeptWholeForWrapping) {
  constexpr std::string_view kJoiner = "\u2060";
  const auto joined = [&](std::string_view text) { return Replace(text, "|", kJoiner); };
  struct Case {
    std::string_view text;
    std::string_view kept;  // "|" stands for a word joiner.
  };
  // Joiners go inside a katakana run and after a digit, as in １|回, but not where katakana meets
  // hiragana or kanji.
  for (const Case& c : {
           Case{"スタンプかエフェクトを１回使う", "ス|タ|ン|プかエ|フ|ェ|ク|トを１|回使う"},
           Case{"スタンプ・エフェクト", "ス|タ|ン|プ・エ|フ|ェ|ク|ト"},
           Case{"200コイン使う", "2|0|0|コ|イ|ン使う"},
           Case{"ミッションを\n８つクリア", "ミ|ッ|シ|ョ|ンを\n８|つク|リ|ア"},
           Case{"Lv 3 ok", "Lv 3 ok"},
           Case{"", ""},
       }) {
    EXPECT_EQ(KeepWordsWhole(c.text), joined(c.kept)) << c.text;
  }
}

TEST(Text, PercentEncodingLeavesOnlyUnreservedCharacters) {
  EXPECT_EQ(PercentEncode("aZ9-._~ +&=/\nあ"), "aZ9-._~%20%2B%26%3D%2F%0A%E3%81%82");
}

TEST(Text, OnlyDigitsBecomeFullWidth) {
  EXPECT_EQ(ZenkakuConvert::Convert("Lv10 第3.9回"), "Lv１０ 第３.９回");
}

}  // namespace
}  // namespace diraraz
