/*
 * Swaps ASCII digits for full-width ones byte by byte, which leaves multi-byte UTF-8 characters
 * intact because none of their bytes falls in the digit range.
 */
#include "base/zenkaku_convert.h"

namespace diraraz {

std::string ZenkakuConvert::Convert(std::string_view num) {
  constexpr std::string_view kDigits[] = {"０", "１", "２", "３", "４",
                                          "５", "６", "７", "８", "９"};
  std::string text;
  for (const char byte : num) {
    if (byte >= '0' && byte <= '9') {
      text += kDigits[byte - '0'];
    } else {
      text += byte;
    }
  }
  return text;
}

}  // namespace diraraz
