/*
 * Builds the rows in the order of the old ranks; one timed routine then slides them into the new
 * order, starts their counts and shows the controls. Open wires the ways on before it starts that
 * routine, so they are ready when the controls appear. Both orders are sorted from one round
 * result.
 */
#include "table/results/round/result_round_dialog.h"

#include <fmt/core.h>

#include "base/zenkaku_convert.h"
#include "engine/gm.h"
#include "foundation/sound/sound_manager.h"
#include "platform/scene/timers.h"
#include "session/table_mode.h"

namespace diraraz {
namespace {

constexpr double kOldOrderWait = 1.5;
constexpr float kSlideTime = 0.5f;
constexpr double kEffectWait = 4.0 / 3;
constexpr int kRoundsOfASet = 3;

int HighestFirst(Job job) { return -static_cast<int>(job); }

Routine Slide(ui::Node row, Vec2 target) {
  return Tween(kSlideTime, [row, target, from = row.Position()](float share) {
    row.SetPosition(Lerp(from, target, share));
    row.Set("moved", share);
  });
}

}  // namespace

ResultRoundDialog::ResultRoundDialog(ui::View view, ResultHost& host, const RoundResult& result)
    : ResultDialogBase(std::move(view), host, result) {
  const auto oldOrder = OrderBy([](const auto& data) { return HighestFirst(data.beforeJob); });
  for (int place = 0; const RoundEndPlayerData* data : oldOrder) {
    rows_.emplace_back(AddRow(place++), *data, GradeOf(*data));
  }
  ShowRound();
}

void ResultRoundDialog::Open(Action afterGame) {
  OfferWaysOn(std::move(afterGame));
  dialogOpenClose_.Open();
  StartRoutine(*this, SetUp());
}

void ResultRoundDialog::SetNextRoundWaitText(std::string_view text) const {
  frame_.Label("nextRoundWaitText").SetText(text);
}

void ResultRoundDialog::ShowRound() const {
  frame_.Label("title").SetText(host_.RoundTextOnlyNum());
  if (!result_.isEndless) return;

  // Gives 3, 2 and 1 for rounds 0, 1 and 2, then 3 again for round 3, so the text never says 0.
  const int rest = kRoundsOfASet - host_.Engine().board.round % kRoundsOfASet;
  const ui::Label restRoundText = frame_.Label("restRoundText");
  restRoundText.SetText(fmt::format("順位確定まであと{}ラウンド", ZenkakuConvert::Convert(rest)));
  restRoundText.SetActive(true);
  frame_.Button("finalResultButton").SetText("順位発表へ");
}

void ResultRoundDialog::OfferWaysOn(Action afterGame) {
  // A lesson gets no buttons here; SetUp calls continueTutorial for it instead.
  if (TableMode::TutorialMode()) return;
  if (TableMode::CPUMode()) Offer("defectReportButton", Actions().defectReport);
  OfferToLeaveMatching();

  // Tested before the online mode, so a finished online game offers the next dialog instead of the
  // wait.
  if (host_.Engine().gameEnd) {
    OfferNextDialog(TableMode::BonusMode() ? "bonusButton" : "finalResultButton",
                    std::move(afterGame));
  } else if (TableMode::OnlineMode()) {
    frame_.Child("nextRoundWait").SetActive(true);
  } else {
    Offer("nextRoundButton", Actions().nextKyoku);
  }
}

Routine ResultRoundDialog::SetUp() {
  co_await Seconds(kOldOrderWait);
  SlideIntoNewOrder();
  // The slides run as routines of their own, so their time is waited out here, before the count.
  co_await Seconds(kSlideTime + kEffectWait);

  SoundManager::PlaySe(Sound::Name::count);
  for (const ResultRoundNode& row : rows_) row.StartRoleUp();
  ShowControls();
  if (TableMode::TutorialMode() && Actions().continueTutorial) Actions().continueTutorial();
}

void ResultRoundDialog::SlideIntoNewOrder() const {
  // Every position is read before the first slide starts to change them.
  std::vector<Vec2> places;
  for (const ResultRoundNode& row : rows_) places.push_back(row.view.Position());

  const auto newOrder = OrderBy([](const auto& data) { return HighestFirst(data.afterJob); });
  for (const ResultRoundNode& row : rows_) {
    // Compares addresses, so a row must refer to the same record that OrderBy points to. A player
    // now third heads for places[2].
    const auto place = std::ranges::find(newOrder, &row.data) - newOrder.begin();
    StartRoutine(*this, Slide(row.view, places[place]));
  }
}

}  // namespace diraraz
