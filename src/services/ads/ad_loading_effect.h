// The cover with a spinner that blocks the screen, dialogs included, while an ad is prepared. It
// begins hidden, and is built only when it is first needed.
#pragma once

#include <optional>

#include "platform/scene/component.h"
#include "platform/ui/view.h"

namespace diraraz {

class AdLoadingEffect : public Component {
 public:
  // What is shown and hidden.
  ui::Node Cover();
  bool IsActive() const { return view_ && view_->IsActive(); }

 private:
  void Update() override;

  std::optional<ui::Screen> view_;
  ui::Node loadingImage_;
  float rotateTimer_ = 0;
};

}  // namespace diraraz
