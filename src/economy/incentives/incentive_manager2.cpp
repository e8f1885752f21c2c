#include "economy/incentives/incentive_manager2.h"

#include <set>

#include "base/outside_text.h"
#include "economy/incentives/incentive.h"
#include "platform/scene/app_state.h"

namespace diraraz {
namespace {

constexpr int kTitleLimit = 24;
constexpr int kButtonLimit = 12;
constexpr std::string_view kYesFallback = "開く";
constexpr std::string_view kNoFallback = "閉じる";

struct PopupState {
  bool openFlag = false;   // A popup has opened in this run.
  std::set<int> SpotList;  // The spots with `onceFlag` asked in this run.
};

std::string ButtonText(std::string_view text, std::string_view fallback) {
  return BoundedText(text.empty() ? fallback : text, kButtonLimit);
}

}  // namespace

IncentiveManager2::IncentiveManager2(const ui::View& view, int spot, bool onceFlag)
    : IncentiveController(spot),
      incentiveDialog_(view, {.waitOpen = true}),
      titleText_(view.Label("title")),
      messageText_(view.Label("message")),
      yesButton_(view.Button("yes")),
      noButton_(view.Button("no")),
      onceFlag_(onceFlag) {
  incentiveDialog_.CloseOn("no");
  yesButton_.OnClick(*this, [this] { Yes(); });
}

// The spot counts as asked before anything is fetched, so that a failed fetch uses it up too.
void IncentiveManager2::Start() {
  PopupState& state = AppState<PopupState>();
  if (state.openFlag) return;
  if (onceFlag_ && !state.SpotList.insert(Spot()).second) return;
  Incentive::SetDefaultIncentive(Bind([this](const IncentiveJson*) { DefaultSet(); }));
}

void IncentiveManager2::DefaultSet() {
  if (Judge()) ShowDilog();
}

void IncentiveManager2::ShowDilog() {
  const diraraz::IncentiveDto& dto = *IncentiveDto();
  titleText_.SetText(BoundedText(dto.title, kTitleLimit));
  messageText_.SetText(BoundedText(dto.message, kNoticeLimit));
  yesButton_.SetText(ButtonText(dto.textOk, kYesFallback));
  noButton_.SetText(ButtonText(dto.textNg, kNoFallback));
  incentiveDialog_.Open();
  AppState<PopupState>().openFlag = true;
}

// A link that is not a web link is only logged; the acceptance counts all the same.
void IncentiveManager2::Yes() {
  OpenUrl();
  Last();
  incentiveDialog_.Close();
}

}  // namespace diraraz
