// The tracking-consent step. A desktop has no authorisation to ask for, so the step ends at once
// and its explanation is never shown.
#pragma once

#include <functional>
#include <string_view>

namespace diraraz {

class ATTManager {
 public:
  // What the player reads before a system that does ask puts its question.
  struct LanguageContent {
    static bool IsJp();
    void SetUp();

    std::string_view title;
    std::string_view message;
    std::string_view button;
  };

  void Check(const std::function<void()>& finishAction) const;

  LanguageContent mainContent;
};

}  // namespace diraraz
