#include "table/results/result_dialog_base.h"

#include "lobby/friend/friend_setting_manager.h"
#include "session/table_mode.h"

namespace diraraz {
namespace {

std::string_view GameText() {
  if (TableMode::FriendOnlineMode()) return "フレンド";
  if (TableMode::OnlineMode()) return "オンライン";
  if (TableMode::TutorialMode()) return "チュートリアル";
  return TableMode::LimitMode() ? "スコアアタック" : "シングル";
}

}  // namespace

ResultDialogBase::ResultDialogBase(ui::View view, ResultHost& host, const RoundResult& result)
    : view_(std::move(view)),
      frame_(view_.Child("frame")),
      host_(host),
      result_(result),
      dialogOpenClose_(frame_) {
  frame_.Label("gameText").SetText(GameText());
}

ResultDialogBase::~ResultDialogBase() {
  if (view_) view_.Destroy();
}

ui::View ResultDialogBase::AddRow(int place) const {
  const ui::View rows = frame_.Child("rows");
  rows.Set("count", static_cast<int>(result_.data.size()));
  const ui::View row = view_.Template("rowTemplate").Instantiate(rows.Child("firstPlace"));
  row.SetPosition({0, -row.Size().y * static_cast<float>(place)});
  return row;
}

int ResultDialogBase::GradeOf(const RoundEndPlayerData& data) const {
  return TableMode::RankedOnlineMode() ? host_.GetOnlineGrade(data.playerId) : -1;
}

void ResultDialogBase::Offer(std::string_view button, const Action& action) const {
  if (!action) return;
  frame_.Button(button).SetActive(true);
  frame_.Button(button).OnClick(*this, action);
}

void ResultDialogBase::OfferNextDialog(std::string_view button, Action open) {
  Offer(button, [this, open = std::move(open)] {
    open();
    dialogOpenClose_.Close();
  });
}

void ResultDialogBase::HideLeaveMatching() const {
  frame_.Button("onlineMatchingLeaveButton").SetActive(false);
}

void ResultDialogBase::OfferToLeaveMatching() const {
  if (TableMode::OnlineMatchingWaitMode() && !FriendSettingManager::FriendActive()) {
    Offer("onlineMatchingLeaveButton", Actions().leaveMatching);
  }
}

}  // namespace diraraz
