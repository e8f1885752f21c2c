// What the result dialogs share. Each is built for one result, and takes its view along when it
// ends. Their views are `ResultFrame`s.
#pragma once

#include <algorithm>
#include <vector>

#include "foundation/dialogs/dialog_open_close.h"
#include "table/results/result_host.h"
#include "table/round_result.h"

namespace diraraz {

class ResultDialogBase : public Owner {
 public:
  // Takes away the way out of the wait for an online room, which the dialog may offer.
  void HideLeaveMatching() const;

 protected:
  using Action = ResultActions::Action;
  using Standings = std::vector<const RoundEndPlayerData*>;

  // The result must outlast the dialog.
  ResultDialogBase(ui::View view, ResultHost& host, const RoundResult& result);
  ~ResultDialogBase();

  // The players in ascending order of a key. Equal ones keep the engine's order.
  template <class Key>
  Standings OrderBy(Key key) const {
    Standings order;
    for (const RoundEndPlayerData& data : result_.data) order.push_back(&data);
    std::ranges::stable_sort(order, {}, [&key](const auto* data) { return key(*data); });
    return order;
  }

  // A new row, at a place counted from 0 at the top.
  ui::View AddRow(int place) const;

  // The grade to show beside a name, or -1 for none.
  int GradeOf(const RoundEndPlayerData& data) const;

  // Gives a button its action, if there is one. The buttons keep their room in the dialog from the
  // start, so that nothing jumps, but neither show nor answer before `ShowControls`.
  void Offer(std::string_view button, const Action& action) const;
  void OfferNextDialog(std::string_view button, Action open);
  void OfferToLeaveMatching() const;
  void ShowControls() const { frame_.Set("controlsShown", true); }

  const ResultActions& Actions() const { return host_.GetResultActions(); }

  const ui::View view_;
  const ui::View frame_;
  ResultHost& host_;
  const RoundResult& result_;
  DialogOpenClose dialogOpenClose_;
};

}  // namespace diraraz
