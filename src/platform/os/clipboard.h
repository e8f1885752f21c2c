#pragma once

#include <string>

namespace diraraz {

// The desktop's clipboard. It needs the running app.
class Clipboard {
 public:
  static std::string Text();
  static void SetText(const std::string& text);
};

}  // namespace diraraz
