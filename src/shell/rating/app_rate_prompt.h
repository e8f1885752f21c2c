#pragma once

#include <array>

#include "foundation/dialogs/dialog_open_close.h"

namespace diraraz {

// The five stars with their send button, and the help that a middling rating leads to.
class AppRatePrompt : public Owner {
 public:
  static constexpr int kStarCount = 5;

  explicit AppRatePrompt(const ui::Node& place);

  void OpenAppRate();
  bool IsShown() const { return appRateDialog_.IsActive() || appRateHelpDialog_.IsActive(); }

 private:
  static constexpr int kNoStar = -1;

  void ChangeStar(int index);
  void PushAppRate();

  ui::Screen view_;
  DialogOpenClose appRateDialog_{view_.Child("appRateDialog")};
  DialogOpenClose appRateHelpDialog_{view_.Child("appRateHelpDialog")};
  ui::Button appRateButton_{view_.Button("send")};
  std::array<ui::Button, kStarCount> stars_;
  int nowStarIndex_ = kNoStar;
};

}  // namespace diraraz
