/*
 * Judges one spot against the shared records and keeps the chosen record, on which accepting and
 * opening the link then act.
 */
#include "economy/incentives/incentive_controller.h"

#include "economy/incentives/incentive.h"
#include "foundation/dialogs/link_dialog.h"

namespace diraraz {

bool IncentiveController::Judge() {
  const std::shared_ptr<Incentive> incentive = Incentive::DefaultIncentive();
  // Returning here leaves an earlier choice in place, so go by the result.
  if (!incentive || !incentive->IncentiveDtoList() || incentive->IncentiveDtoList()->empty()) {
    return false;
  }
  incentiveDto_ = incentive->Judge(spot_);
  return incentiveDto_.has_value();
}

void IncentiveController::Last() const {
  if (incentiveDto_) Incentive::Last(*incentiveDto_);
}

void IncentiveController::OpenUrl() const {
  if (incentiveDto_) LinkDialog::OpenWebUrl(incentiveDto_->url);
}

}  // namespace diraraz
