// The test for every text that other players get to see: names, room names and passphrases.
//
// Every client has to reach the same verdict, so it is a plain search for substrings, which folds
// neither case nor width and trims nothing.
#pragma once

#include <span>
#include <string_view>

namespace diraraz {

class NGWord {
 public:
  static std::span<const std::string_view> Data();

  // True when the name is acceptable: it holds none of the words, and more than blanks.
  static bool BanNameCheck(std::string_view name);
};

}  // namespace diraraz
