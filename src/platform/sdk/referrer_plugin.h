// The store's account of the link that led to this install.
#pragma once

#include <functional>
#include <string>

#include "platform/scene/owner.h"

namespace diraraz {

class ReferrerPlugin {
 public:
  static ReferrerPlugin& Get();
  virtual ~ReferrerPlugin() = default;

  // Answers once, in a later frame, with the referrer, the time of the click and the time at which
  // the install began, joined by commas. Throws when the store cannot be asked.
  virtual void GetReferrer(const Owner& owner,
                           std::function<void(const std::string& message)> onReceive) = 0;
};

}  // namespace diraraz
