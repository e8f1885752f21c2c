/*
 * Fills and opens the campaign's explanation from the lobby record. Open writes the texts and
 * grade icons first and shows the dialog last, so a failed step leaves it shut. The two static
 * text builders depend only on their arguments.
 */
#include "lobby/card/gradeup_campaign_dialog.h"

#include <fmt/format.h>

#include "base/date_time.h"
#include "base/log.h"
#include "foundation/sprites/sprite_manager.h"
#include "session/lobby_state.h"

namespace diraraz {

GradeupCampaignDialog::GradeupCampaignDialog(ui::View view)
    : dialog_(view),
      infoText_(view.Label("infoText")),
      dateText_(view.Label("dateText")),
      minGradeIcon_(view.Image("minGradeIcon")),
      maxGradeIcon_(view.Image("maxGradeIcon")) {
  dialog_.CloseOn("close");
}

std::string GradeupCampaignDialog::InfoText(int dayNeed, int bonus) {
  const std::string rate = OnlineJson::PlayDayBonus::GetBonusRateString(bonus);
  // Without a required number of days the sentence about playing that many days is dropped, and
  // only the rate is filled in.
  if (dayNeed <= 0) {
    return fmt::format(
        "期間中は<color=#FFD130>1位時の獲得ランク数値が{}倍に！</color>\n"
        "毎日プレイしてどんどんランクアップしよう！",
        rate);
  }
  return fmt::format(
      "期間中のオンライン{}日以上プレイで\n<color=#FFD130>1位時の獲得ランク数値が{}倍に！</color>\n"
      "毎日プレイしてどんどんランクアップしよう！",
      dayNeed, rate);
}

std::optional<std::string> GradeupCampaignDialog::DateText(std::string_view start,
                                                           std::string_view end) {
  // The start is parsed first, and a failure there is logged without looking at the end.
  const std::optional<DateTime> from = DateTime::Parse(start);
  if (!from) {
    LogError("TryParseError {}", start);
    return std::nullopt;
  }
  const std::optional<DateTime> to = DateTime::Parse(end);
  if (!to) {
    LogError("TryParseError {}", end);
    return std::nullopt;
  }
  // Neither date carries its year: 5 January 09:00 to 31 January 23:59 gives "1/5 09:00～1/31
  // 23:59".
  return from->Format("M/d HH:mm") + "～" + to->Format("M/d HH:mm");
}

void GradeupCampaignDialog::Open() {
  const auto& json = LobbyState::Get().OnlineJsonData;
  if (!json || !json->playDayBonus) return;
  const OnlineJson::PlayDayBonus& bonus = *json->playDayBonus;
  infoText_.SetRichText(InfoText(bonus.day_need, bonus.bonus));
  const std::optional<std::string> dates = DateText(bonus.start_datetime, bonus.end_datetime);
  // Leaves before dialog_.Open(), though the info text has already been replaced by then.
  if (!dates) return;
  dateText_.SetText(*dates);
  minGradeIcon_.SetPicture(SpriteManager::GetGradeSprite(bonus.min_grade));
  maxGradeIcon_.SetPicture(SpriteManager::GetGradeSprite(bonus.max_grade));
  dialog_.Open();
}

}  // namespace diraraz
