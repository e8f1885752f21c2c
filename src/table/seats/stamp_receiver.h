// Shows the stamps that reach one seat, one at a time: a stamp that comes while another still plays
// there is dropped.
#pragma once

#include <optional>

#include "platform/scene/owner.h"
#include "platform/ui/view.h"

namespace diraraz {

class StampReceiver : public Owner {
 public:
  explicit StampReceiver(ui::Node place) : place_(std::move(place)) {}

  // Ids count from 1.
  void ShowStamp(int id);
  bool IsPlaying() const;

 private:
  ui::Node place_;
  std::optional<ui::Screen> animationEventReceiver_;
};

}  // namespace diraraz
