#include "table/results/final/grade_meter.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include <fmt/core.h>

#include "foundation/sprites/sprite_manager.h"
#include "services/analytics/adjust_event_controller.h"
#include "session/records/online_json.h"

namespace diraraz {
namespace {

constexpr double kOnlineAnimeSec = 1;
constexpr int kOnlineAnimeFrame = 30;
constexpr int kBadgesOnEachSide = 2;

}  // namespace

GradeMeter::GradeMeter(ui::View view, ui::Template banner, OnlineResult result)
    : view_(std::move(view)), gradeUpDownDialog_(std::move(banner)), result_(std::move(result)) {}

void GradeMeter::InitOnlineAnime() const {
  view_.SetActive(true);
  view_.Child("gradeParent").SetActive(HasRow(GradeAt(PointsBefore())));
  SetGrade(PointsBefore());

  if (result_.addGetGradePoint > 0) {
    const ui::Label gradeBonusGetText = view_.Label("gradeBonusGetText");
    gradeBonusGetText.SetRichText(
        fmt::format("ボーナス<color=#FFDD3F><size=18>{}</size></color>倍！",
                    OnlineJson::PlayDayBonus::GetBonusRateString(result_.bonus)));
    gradeBonusGetText.SetActive(true);
  }
  if (CountsADay()) {
    view_.Label("gradeBonusDayCountBeforeText").SetText(std::to_string(result_.dayCountBefore));
    view_.Label("gradeBonusDayCountAfterText").SetText(std::to_string(result_.dayCountAfter));
    view_.Label("gradeBonusDayMaxText")
        .SetRichText(fmt::format("/{}<size=15>日</size>", result_.dayNeed));
    view_.Child("gradeBonusDayRoot").SetActive(true);
  }
}

Routine GradeMeter::OnlineAnime() {
  const int before = GradeAt(PointsBefore());
  const int after = GradeAt(result_.gradePoint);
  if (!HasRow(before) || !HasRow(after)) co_return;

  if (result_.getGradePoint != 0) {
    view_.Child("gradeMeterLight").SetActive(true);
    for (int step = 0; step < kOnlineAnimeFrame; ++step) {
      SetGrade(std::lerp(PointsBefore(), result_.gradePoint, 1.0 * step / kOnlineAnimeFrame));
      co_await Seconds(kOnlineAnimeSec / kOnlineAnimeFrame);
    }
    view_.Child("gradeMeterLight").SetActive(false);
  }
  SetGrade(result_.gradePoint);

  if (after != before) OpenBanner(after, after > before);
  if (after > before) RankUp(after);
}

bool GradeMeter::IsBannerShowing() const { return IsShowing(gradeUpDownDialog_); }

void GradeMeter::PlayDayBonusAnime() const {
  if (CountsADay()) view_.Animator("gradeBonusDayAnimetor").Play("Play");
}

void GradeMeter::RankUp(int grade) { AdjustEventController::SendGrade(grade + 1); }

int GradeMeter::PointsBefore() const {
  const std::int64_t points = std::int64_t{result_.gradePoint} - result_.getGradePoint;
  return static_cast<int>(std::clamp<std::int64_t>(points, INT_MIN, INT_MAX));
}

int GradeMeter::GradeAt(int points) const {
  return MstGradeDto::GetGrade(result_.mstGrade, points);
}

bool GradeMeter::CountsADay() const {
  return result_.dayNeed > 0 && result_.dayCountBefore < result_.dayCountAfter &&
         result_.dayCountBefore < result_.dayNeed;
}

void GradeMeter::SetGrade(double points) const {
  const int grade = GradeAt(static_cast<int>(points));
  if (!HasRow(grade)) return;
  const int need = result_.mstGrade[grade].need;
  const double earned = points - MstGradeDto::GetGradeTotalNeedPoint(result_.mstGrade, grade - 1);

  view_.Image("gradeImage").SetPicture(SpriteManager::GetGradeSprite(grade));
  view_.Image("gradeMeter").SetFill(need > 0 ? static_cast<float>(earned / need) : 1);
  view_.Label("gradePointText")
      .SetRichText(
          fmt::format("<color=#FFDD3F>{}</color>/{}", static_cast<std::int64_t>(earned), need));
}

// The new grade stands in the middle of its neighbours.
void GradeMeter::OpenBanner(int grade, bool rises) {
  std::vector<std::string> badges;
  for (int shown = grade - kBadgesOnEachSide; shown <= grade + kBadgesOnEachSide; ++shown) {
    badges.push_back(HasRow(shown) ? SpriteManager::GetGradeSprite(shown) : "");
  }
  const ui::View& banner = gradeUpDownDialog_->view;
  banner.Set("gradeIconList", badges);
  banner.Label("gradeUpDownText").SetText(rises ? "ランクアップ" : "ランクダウン");
  banner.Animator("gradeUpDownAnimator").Play(rises ? "Grade Up" : "Grade Down");
  gradeUpDownDialog_->Open();
}

}  // namespace diraraz
