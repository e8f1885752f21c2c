// Asks for a rating, once an install, after enough games and a good final place. The server says
// how many games, which place, and what each number of stars leads to.
//
//   Item { objectName: "appRate" }  // Above the final result.
//
//   AppRateController appRate_{view_.Child("appRate")};
#pragma once

#include <memory>

#include "platform/ui/node.h"
#include "table/table_add_ons.h"

namespace diraraz {

class AppRatePrompt;

class AppRateController : public TableAddOns::Rating {
 public:
  // The view is loaded into `place` only if the prompt opens.
  explicit AppRateController(ui::Node place);
  ~AppRateController() override;

  // Once for each final result. `rank` is 1 for the winner.
  void AppRateOpenCheck(int rank) override;

  // Whether the prompt, or the help that follows it, is on screen.
  bool IsAppRateOpen() const;

 private:
  ui::Node place_;
  std::unique_ptr<AppRatePrompt> prompt_;
};

}  // namespace diraraz
