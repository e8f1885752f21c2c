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
  EXPECT_EQ(BoundedRichText("<b>abcdef</b>", 8), "<b>abcd…");
  EXPECT_EQ(BoundedRichText("ab<color=red>c", 8), "ab…");
}

TEST(OutsideText, PiecesBreakAtLinesAndKeepEveryCharacter) {
  EXPECT_THAT(RichTextPieces("", 4), ElementsAre());
  EXPECT_THAT(RichTextPieces("ab\ncd\nef", 6), ElementsAre("ab\ncd", "ef"));
  EXPECT_THAT(RichTextPieces("abcdefg", 3), ElementsAre("abc", "def", "g"));
  EXPECT_THAT(RichTextPieces("abcd<b>e</b>", 6), ElementsAre("abcd", "<b>e", "</b>"));
  EXPECT_THAT(RichTextPieces("あ😀い", 2), ElementsAre("あ", "😀", "い"));

  std::string huge;
  for (int line = 0; huge.size() < (2 << 20); ++line) huge += "第" + std::to_string(line) + "条\n";
  const std::vector<std::string> pieces = RichTextPieces(huge, kPieceLimit);
  EXPECT_THAT(pieces, Each(ResultOf(Utf16Length, testing::Le(kPieceLimit))));
  EXPECT_EQ(Join(pieces, "\n") + "\n", huge);
}

}  // namespace
}  // namespace diraraz
