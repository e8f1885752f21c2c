/*
 * Pins down NGWord::BanNameCheck, which returns true for a name that may be used and false for one
 * that is refused.
 */
#include "records/name/ng_word.h"

#include <gtest/gtest.h>

namespace diraraz {
namespace {

TEST(NGWordTest, RefusesAWordAnywhereInTheName) {
  for (const char* name :
       {"バカ", "ばかり", "ﾊﾞｶ", "大富豪", "CPU1", "a<b", "a\tb", "１ＳＥＸ", "a$"}) {
    EXPECT_FALSE(NGWord::BanNameCheck(name)) << name;
  }
}

TEST(NGWordTest, RefusesANameOfBlanks) {
  for (const char* name : {"", " ", "\u3000\u3000", "\u3164\u2001\v", " \x1D\x1C\x1C"}) {
    EXPECT_FALSE(NGWord::BanNameCheck(name)) << name;
  }
}

// Letter case and inner blanks count: a lower-case first letter or a space between lets a word
// pass.
TEST(NGWordTest, NeitherFoldsNorTrims) {
  for (const char* name :
       {"たろう", "fUCK", "ｆＵＣＫ", "ば か", "\u3000あ", "a\v", "\x1D", "a\rb"}) {
    EXPECT_TRUE(NGWord::BanNameCheck(name)) << name;
  }
}

}  // namespace
}  // namespace diraraz
