// Every seat but the user's. In a computer game it thinks and moves by itself. Online and in the
// tutorials its moves come from elsewhere, and it only shows them.
#pragma once

#include "cpu/ai_parameter.h"
#include "table/seats/player_controller_base.h"

namespace diraraz {

class PlayerControllerAuto final : public PlayerControllerBase {
 public:
  PlayerControllerAuto(ui::View view, SeatHost& host);

  void SetTurnEffect(bool act) override;
  void PassOrSkipTurnHide() override { SetTurnMarker(false); }
  void SetTurnPositionChange(bool normal) override;
  void SetCommand(std::vector<Command> commands) override;
  void SetStampMuteButton(bool act) override;

  // The next search gets the smallest budget.
  void SetAIFasterMode();

 private:
  // True when the developer takes the offer to pick from.
  bool LeaveToDebugger(const std::vector<Command>& commands);
  Routine Think(std::vector<Command> commands);
  Routine AskSearch(std::vector<Command> commands);
  void Select(const Command& command);
  void SetStampMuteIcon() const;
  void ClickStampMuteButton() const;

  // The thinking routine, its search and the answer all end together.
  Owner thinking_;

  // Made at the first thought and kept for the round, over which the seat grows careless.
  std::optional<AIParameter> aiParameter_;
};

}  // namespace diraraz
