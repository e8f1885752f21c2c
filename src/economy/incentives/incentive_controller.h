// Asks the shared incentive holder for the record of one spot of a screen.
#pragma once

#include <optional>

#include "economy/incentives/incentive_dto.h"
#include "platform/scene/component.h"

namespace diraraz {

class IncentiveController : public Component {
 public:
  explicit IncentiveController(int spot) : spot_(spot) {}

  // An occasion of the spot. False, and nothing counted, while the holder has no records.
  bool Judge();

  // The record that the last judge with records chose, if it chose one.
  const std::optional<diraraz::IncentiveDto>& IncentiveDto() const { return incentiveDto_; }

  // The player accepts the chosen record.
  void Last() const;
  // Opens the record's link, if it is a web link: the server's text goes to the desktop as it is.
  void OpenUrl() const;

  int Spot() const { return spot_; }

 private:
  int spot_;
  std::optional<diraraz::IncentiveDto> incentiveDto_;
};

}  // namespace diraraz
