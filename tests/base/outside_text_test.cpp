/*
 * Covers text from outside on its way to the screen: cutting rich text to a length, cleaning names
 * and splitting long texts into pieces. Lengths count UTF-16 units, not bytes, and tags count
 * towards them.
 */
#include "base/outside_text.h"

#include <gmock/gmock.h>

#include "base/text.h"

namespace diraraz {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::ResultOf;

TEST(OutsideText, RichTextIsNeverCutWithinATag) {
  EXPECT_EQ(BoundedRichText("<b>ab</b>", 9), "<b>ab</b>");
  // The ellipsis counts as well: 3 for the tag, 4 letters and 1 make 8. In the next case the limit
  // falls inside the tag, so the cut moves back before it.
  EXPECT_EQ(BoundedRichText("<b>abcdef</b>", 8), "<b>abcd…");
  EXPECT_EQ(BoundedRichText("ab<color=red>c", 8), "ab…");
}

TEST(OutsideText, ANameShowsWithoutControlOrDirectionCharacters) {
  struct Case {
    const char* name;
    const char* shown;
  };
  const Case cases[] = {
      {"\u202Eevil", "evil"},              // would read "live"
      {"あお\nい", "あおい"},              // would take two lines
      {"あ\u2028お\u2029い", "あおい"},    // so would these
      {"\r\tた\aろ\x1Bう\x7F", "たろう"},  // would show boxes
      {"a\u0080b\u009Fc", "abc"},
      {"\u2066x\u2069\u2067y\u2068\u202Az\u202B\u202C\u202D", "xyz"},
      {"\n\u202E\u2069\x1B", "ゲスト"},
      {"", "ゲスト"},
      {"ゆうき　Ａ😀", "ゆうき　Ａ😀"},
      {"\u200Eあ\u2060い\u2065\u2027", "\u200Eあ\u2060い\u2065\u2027"},  // their neighbours stay
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ShownName(c.name), c.shown) << c.name;
    EXPECT_EQ(HasHiddenCharacters(c.name), ShownName(c.name) != c.name && *c.name) << c.name;
  }
}

TEST(OutsideText, AShownNameIsBoundedAfterItIsCleaned) {
  // Fourteen characters shrink to ten once the four marks are gone, so nothing is cut; the eleven
  // letters below become nine and an ellipsis.
  EXPECT_EQ(ShownName("\u202E\u202E\u202E\u202Eあいうえおかきくけこ"), "あいうえおかきくけこ");
  EXPECT_EQ(ShownName("あいうえおかきくけこさ"), "あいうえおかきくけ…");
  EXPECT_EQ(ShownText("", kRoomNameLimit), "") << "only a name has a stand-in";
  EXPECT_EQ(ShownText("\xE2\x80", 4), "\xE2\x80") << "a broken character passes as it is";
}

TEST(OutsideText, PiecesBreakAtLinesAndKeepEveryCharacter) {
  EXPECT_THAT(RichTextPieces("", 4), ElementsAre());
  EXPECT_THAT(RichTextPieces("ab\ncd\nef", 6), ElementsAre("ab\ncd", "ef"));
  EXPECT_THAT(RichTextPieces("abcdefg", 3), ElementsAre("abc", "def", "g"));
  EXPECT_THAT(RichTextPieces("abcd<b>e</b>", 6), ElementsAre("abcd", "<b>e", "</b>"));
  // The emoji takes two units, so it fills a piece alone and is not split.
  EXPECT_THAT(RichTextPieces("あ😀い", 2), ElementsAre("あ", "😀", "い"));

  std::string huge;
  for (int line = 0; huge.size() < (2 << 20); ++line) huge += "第" + std::to_string(line) + "条\n";
  const std::vector<std::string> pieces = RichTextPieces(huge, kPieceLimit);
  EXPECT_THAT(pieces, Each(ResultOf(Utf16Length, testing::Le(kPieceLimit))));
  // The line break between two pieces belongs to neither, nor does the last piece keep its own;
  // joining with "\n" and adding one restores the text.
  EXPECT_EQ(Join(pieces, "\n") + "\n", huge);
}

}  // namespace
}  // namespace diraraz
