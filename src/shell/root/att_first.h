#pragma once

#include "platform/scene/component.h"
#include "shell/root/att_manager.h"

namespace diraraz {

// The first scene. It passes through the tracking-consent step and hands over to the root, even
// when that step fails.
class ATTFirst : public Component {
 private:
  void Awake() override;

  ATTManager attManager_;
};

}  // namespace diraraz
