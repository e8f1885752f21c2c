// Settles a round that has ended: gathers the result, counts it in the player's records, tells the
// server, and opens the result dialog. No answer of a server is waited for beyond a time limit.
#pragma once

#include <optional>

#include "foundation/save/room_type.h"
#include "online/records/result_response.h"
#include "platform/scene/routine.h"
#include "table/round_result.h"

namespace diraraz {

class DirarazManager;

// Corrects the rows for the turns that players were away and, at the end of a game, for the bonus
// of its missions, which it leaves in `TableMode::MissionList`. Offline the response is blank.
void ApplyResultResponse(RoundResult& result, const ResultResponse& response);

class RoundEndSequence {
 public:
  explicit RoundEndSequence(DirarazManager& director) : director_(director) {}

  // A `reproduction` counts nothing and asks no server of a computer game for anything.
  Routine Run(bool reproduction);

  // For developers: shows a made-up end of a game with three missions.
  void DebugMasterBonusResult();

  // An online table is told these by its room.
  std::optional<RoomType> roomType;
  std::optional<ResultResponse> resultResponse;

 private:
  Routine AwaitRoomResult();
  Routine Report(RoundEndPlayerData user);
  Routine RequestCoins(int rank);
  Routine PostLimitResult(int points);
  void UpdateSave() const;

  DirarazManager& director_;
  RoundResult result_;
};

}  // namespace diraraz
