/*
 * Copies the room member's state into the seat and passes its game status on to the gauges.
 */
#include "table/seats/player_online_info.h"

#include <fmt/core.h>

#include "table/seats/player_controller_base.h"

namespace diraraz {

void PlayerOnlineInfo::Init(const PlayerControllerBase& seat, const SeatHost& host) {
  const ui::View& view = seat.View();
  // The next place is numbered by the gauges already built, starting at "gaugePlace0". A second
  // Init for the same view therefore finds no further place and adds no duplicates.
  const auto nextPlace = [this] { return fmt::format("gaugePlace{}", lifeTimeGauges.size()); };
  while (view.Has(nextPlace())) {
    const ui::View gauge = view.Template("gauge").Instantiate(view.Child(nextPlace()));
    lifeTimeGauges.push_back(std::make_unique<LifeTimeGauge>(gauge, seat, host));
  }
}

void PlayerOnlineInfo::SetUpdate(const RoomMember& member) {
  roomMember = member;
  if (!member.gameStatus) return;
  for (const auto& gauge : lifeTimeGauges) gauge->SetValue(*member.gameStatus);
}

bool PlayerOnlineInfo::ComebackEndAble() const {
  if (!roomMember.gameStatus) return false;
  const ConnectType type = roomMember.gameStatus->connectType;
  return type == ConnectType::Disconnect || type == ConnectType::Comeback;
}

}  // namespace diraraz
