// The badge beside the field that names the states in force: revolution, 11-back, omen and down
// number. Several take turns on it. Its view is a `BoardIndicators`.
#pragma once

#include "platform/ui/view.h"
#include "table/effects/carousel.h"

namespace diraraz {

class GM;

class BoardEffectStatus {
 public:
  explicit BoardEffectStatus(ui::View indicators);

  void SetUp(const GM& gM);

 private:
  void UpdateLayout(std::string_view sprite) const;

  ui::Node badge_;
  Carousel sprites_;
};

}  // namespace diraraz
