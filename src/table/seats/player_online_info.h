// What a seat knows of its member of the online room, and the gauges that show that member's time.
#pragma once

#include <memory>
#include <vector>

#include "online/records/room_member.h"
#include "table/seats/gauges/life_time_gauge.h"

namespace diraraz {

struct PlayerOnlineInfo {
  // Builds a gauge in each place that the seat's view has for one. Only an online table does.
  void Init(const PlayerControllerBase& seat, const SeatHost& host);

  void SetUpdate(const RoomMember& member);

  // The server still counts the member as away.
  bool ComebackEndAble() const;

  RoomMember roomMember;
  std::vector<std::unique_ptr<LifeTimeGauge>> lifeTimeGauges;
};

}  // namespace diraraz
