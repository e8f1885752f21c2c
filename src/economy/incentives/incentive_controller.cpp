#include "economy/incentives/incentive_controller.h"

#include "economy/incentives/incentive.h"
#include "platform/os/open_url.h"

namespace diraraz {

bool IncentiveController::Judge() {
  const std::shared_ptr<Incentive> incentive = Incentive::DefaultIncentive();
  if (!incentive || !incentive->IncentiveDtoList() || incentive->IncentiveDtoList()->empty()) {
    return false;
  }
  chosen_ = incentive->Judge(spot_);
  return chosen_.has_value();
}

void IncentiveController::Last() const {
  if (chosen_) Incentive::Last(*chosen_);
}

void IncentiveController::OpenUrl() const {
  if (chosen_) OpenWebUrl(chosen_->url);
}

}  // namespace diraraz
