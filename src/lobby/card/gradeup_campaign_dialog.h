// Explains the grade-up campaign: what it multiplies, for which grades, and when it runs.
#pragma once

#include "foundation/dialogs/dialog_open_close.h"

namespace diraraz {

struct OnlineJson;

class GradeupCampaignDialog : public Owner {
 public:
  explicit GradeupCampaignDialog(ui::View view);

  // Stays shut without a campaign, or when its dates cannot be read.
  void Open();

  // The explanation, rich text.
  static std::string InfoText(int dayNeed, int bonus);
  // "M/d HH:mm～M/d HH:mm", or nothing when a date cannot be read.
  static std::optional<std::string> DateText(std::string_view start, std::string_view end);

 private:
  DialogOpenClose dialog_;
  ui::Label infoText_;
  ui::Label dateText_;
  ui::Image minGradeIcon_;
  ui::Image maxGradeIcon_;
};

}  // namespace diraraz
