/*
 * Prepares a lobby record for use and answers questions about it. `Init` turns the durations in
 * the reply into end times, which the getters for remaining time then read.
 */
#include "session/records/online_json.h"

#include <algorithm>

#include "base/numbers.h"
#include "base/zenkaku_convert.h"
#include "foundation/save/save_data.h"

namespace diraraz {

std::string OnlineJson::PlayDayBonus::GetBonusRateString(int bonus) {
  constexpr int kPercent = 100;
  const int decimals = bonus % kPercent == 0 ? 0 : 1;
  return ZenkakuConvert::Convert(FormatFixed(static_cast<double>(bonus) / kPercent, decimals));
}

void OnlineJson::Init() {
  for (auto& info : infoList) {
    if (info) info->SetEndTime();
  }
  if (eventInfo) eventInfo->SetEndTime();
  // Once no video pays, the countdown is not started.
  if (OnlineVideoActive()) onlineVideoEndTime.SetIn(dailyRestTime);
  for (const MstRoomDto& room : Get(RoomType::d).mstRoomDtoList) {
    SaveData::SetOnlineRule(RoomType::d, static_cast<int>(room.date_type), room.rule);
  }
}

const OnlineJson::OnlineInfo& OnlineJson::Get(RoomType roomType) const {
  // Static, because callers receive a reference that must outlive the call.
  static const OnlineInfo kBlank;
  const int index = static_cast<int>(roomType);
  const bool present = index >= 0 && index < std::ssize(infoList) && infoList[index];
  return present ? *infoList[index] : kBlank;
}

bool OnlineJson::OnlineVideoActive() const {
  // With steps up to 5 and 10 videos, a count of 7 is past the first but still paid by the second.
  const auto stillPays = [this](const auto& step) { return online_video_count < step.max_count; };
  return onlineVideoDailyMax > 0 && std::ranges::any_of(onlineVideoList, stillPays);
}

bool OnlineJson::OnlineVideoVideoWatchActive() const {
  return OnlineVideoActive() && online_video_daily_count < onlineVideoDailyMax;
}

}  // namespace diraraz
