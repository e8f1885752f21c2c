#include "records/name/ng_word.h"

#include <algorithm>
#include <string>

#include "base/text.h"

namespace diraraz {
namespace {

constexpr std::string_view kWords[] = {
    // Separators and markup.
    "'", "\"", ",", "=", "$", "%", "<", ">", "\n", "\r\n", "\t",
    // Words that would pass for a notice of the game.
    "離席", "代走", "cpu", "CPU", "ＣＰＵ", "Cpu", "富豪", "貧民",
    // Abuse and obscenity in katakana,
    "アナル", "アホ", "ウンコ", "ウンチ", "オシッコ", "オチンチン", "オッパイ", "キチガイ",
    "キンタマ", "クソ", "クンニ", "ゴミ", "コロナ", "ザコ", "セックス", "センズリ", "チンカス",
    "チンゲ", "チンコ", "チンチン", "チンポ", "バカ", "パンツ", "ペニス", "ボケ", "マンゲ",
    "マンコ", "ヤリマン",
    // in hiragana,
    "あなる", "あほ", "うんこ", "うんち", "おしっこ", "おちんちん", "おっぱい", "きちがい",
    "きんたま", "くそ", "くんに", "ごみ", "ころな", "ざこ", "せっくす", "せんずり", "ちんかす",
    "ちんげ", "ちんこ", "ちんちん", "ちんぽ", "ばか", "ぱんつ", "ぺにす", "ぼけ", "まんげ",
    "まんこ", "やりまん",
    // in half-width katakana,
    "ｱﾅﾙ", "ｱﾎ", "ｳﾝｺ", "ｳﾝﾁ", "ｵｼｯｺ", "ｵﾁﾝﾁﾝ", "ｵｯﾊﾟｲ", "ｷﾁｶﾞｲ", "ｷﾝﾀﾏ", "ｸｿ", "ｸﾝﾆ", "ｺﾞﾐ", "ｺﾛﾅ",
    "ｻﾞｺ", "ｾｯｸｽ", "ｾﾝｽﾞﾘ", "ﾁﾝｶｽ", "ﾁﾝｹﾞ", "ﾁﾝｺ", "ﾁﾝﾁﾝ", "ﾁﾝﾎﾟ", "ﾊﾞｶ", "ﾊﾟﾝﾂ", "ﾍﾟﾆｽ", "ﾎﾞｹ",
    "ﾏﾝｹﾞ", "ﾏﾝｺ", "ﾔﾘﾏﾝ",
    // with kanji,
    "マン毛", "まん毛", "下痢", "我慢汁", "亀頭", "死", "乳", "馬鹿", "包茎", "勃起", "雑魚",
    "阿呆", "金玉", "低脳", "殺", "糞",
    // in English,
    "Asshole", "fuck", "sex", "FUCK", "SEX", "asshole", "Fuck", "Sex", "ASSHOLE",
    // and in full-width letters.
    "ａｓｓｈｏｌｅ", "ｆｕｃｋ", "ｓｅｘ", "Ａｓｓｈｏｌｅ", "Ｆｕｃｋ", "Ｓｅｘ", "ＦＵＣＫ",
    "ＳＥＸ", "ＡＳＳＨＯＬＥ"};

// What does not count as a visible character. The third entry is blank only as a whole.
constexpr std::string_view kSpaceKeyward[] = {
    "\t",     "\v",     " \x1D\x1C\x1C", " ",      "\u2002", "\u2003", "\u2004",
    "\u2005", "\u2006", "\u2007",        "\u2008", "\u2009", "\u200A", "\u202F",
    "\u205F", "\u3000", "\u3164",        "\u2000", "\u2001"};

bool IsBlank(std::string_view name) {
  std::string left(name);
  for (const std::string_view space : kSpaceKeyward) left = Replace(left, space, "");
  return left.empty();
}

}  // namespace

std::span<const std::string_view> NGWord::Data() { return kWords; }

bool NGWord::BanNameCheck(std::string_view name) {
  const auto occurs = [name](std::string_view word) { return name.find(word) != name.npos; };
  return std::ranges::none_of(Data(), occurs) && !IsBlank(name);
}

}  // namespace diraraz
