#pragma once

#include <string_view>

namespace diraraz {

class ApplicationExtensions {
 public:
  static constexpr int kNewer = 1;
  static constexpr int kSame = 0;
  static constexpr int kOlder = -1;
  static constexpr int kUnreadable = -2;

  // How the dotted version `target` stands to `compare`. The first number that differs decides, or
  // else the length: "1.2.0" is newer than "1.2", and any version is newer than the empty text.
  // Only a part that has to be compared can make the result `kUnreadable`.
  static int CompareVersion(std::string_view target, std::string_view compare);
};

}  // namespace diraraz
