// The result dialogs at the card table: tells them of the game, and ties their buttons to its
// exits.
#pragma once

#include "table/results/results.h"

namespace diraraz {

class DirarazManager;

class TableResults final : private ResultHost {
 public:
  TableResults(const ui::View& view, DirarazManager& director);

  // A mode adds the actions that are its own, before the round ends.
  ResultActions actions;
  Results dialogs;

 private:
  const GM& Engine() const override;
  std::string RoundTextOnlyNum() const override;
  const ResultActions& GetResultActions() const override { return actions; }
  int GetOnlineGrade(int playerId) const override;
  void ShowResultInterstitial() override;
  bool IsInterstitialLoading() const override;

  DirarazManager& director_;
};

}  // namespace diraraz
