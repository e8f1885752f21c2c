#include "table/results/results.h"

#include "session/table_mode.h"
#include "table/results/bonus/friend_bonus_dialog.h"
#include "table/results/bonus/result_final_bonus_dialog.h"
#include "table/results/endless_state.h"
#include "table/results/final/result_final_dialog.h"
#include "table/results/round/result_round_dialog.h"

namespace diraraz {

Results::Results(ui::View view, ResultHost& host) : view_(std::move(view)), host_(host) {}

Results::~Results() = default;

void Results::Open(RoundResult result) {
  resultFinalDialog_.reset();
  resultFinalBonusDialog_.reset();
  friendBonusDialog_.reset();
  result_ = std::move(result);
  EndlessState::Get().IsEndlessMode = result_.isFinal && result_.isEndless;

  resultRoundDialog_ = std::make_unique<ResultRoundDialog>(
      view_.Template("resultRoundDialog").Instantiate(), host_, result_);
  resultRoundDialog_->Open(
      [this] { TableMode::BonusMode() ? OpenResultBonusDialog() : OpenResultFinalDialog(); });
}

void Results::SetNextRoundWaitText(std::string_view text) const {
  if (resultRoundDialog_) resultRoundDialog_->SetNextRoundWaitText(text);
}

void Results::HideLeaveMatching() const {
  if (resultRoundDialog_) resultRoundDialog_->HideLeaveMatching();
  if (resultFinalDialog_) resultFinalDialog_->HideLeaveMatching();
}

void Results::OpenResultBonusDialog() {
  friendBonusDialog_ = std::make_unique<FriendBonusDialog>(
      view_.Template("friendBonusDialog").Instantiate(), host_, result_);
  friendBonusDialog_->Open([this] { OpenResultFinalBonusDialog(); });
}

void Results::OpenResultFinalBonusDialog() {
  resultFinalBonusDialog_ = std::make_unique<ResultFinalBonusDialog>(
      view_.Template("resultFinalBonusDialog").Instantiate(), host_, result_);
  resultFinalBonusDialog_->Open([this] { OpenResultFinalDialog(); });
}

void Results::OpenResultFinalDialog() {
  resultFinalDialog_ = std::make_unique<ResultFinalDialog>(
      view_.Template("resultFinalDialog").Instantiate(), host_, result_);
  resultFinalDialog_->Open();
}

}  // namespace diraraz
