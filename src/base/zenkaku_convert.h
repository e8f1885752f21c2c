// Full-width digits, which sit better in Japanese sentences.
#pragma once

#include <string>
#include <string_view>

namespace diraraz {

class ZenkakuConvert {
 public:
  // Changes the digits only: "Lv3.5" becomes "Lv３.５".
  static std::string Convert(std::string_view num);
  static std::string Convert(int num) { return Convert(std::to_string(num)); }
};

}  // namespace diraraz
