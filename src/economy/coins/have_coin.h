// A label that shows the coin balance, or "-" while the server has not told it during this visit.
#pragma once

#include <string>

#include "platform/scene/component.h"
#include "platform/ui/controls.h"

namespace diraraz {

class HaveCoin : public Component {
 public:
  explicit HaveCoin(ui::Label haveCoinText) : haveCoinText_(std::move(haveCoinText)) {}

 private:
  void Update() override;

  ui::Label haveCoinText_;
  std::string shown_;
};

}  // namespace diraraz
